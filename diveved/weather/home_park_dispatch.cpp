// Which club generator serves the home club: by its schedule id on a
// scheduled game, by its name on any other game.

#include <span>
#include <string>

#include "common/storage/file_io.h"
#include "diveved/weather/park_weather.h"

namespace tvr {
namespace {

using enum Club;

// clang-format off
// Home schedule ids of each schedule, in id order from its first id.
constexpr Club kIds95AL[] = {Athletics, Mariners, Angels, Royals, WhiteSox, Rangers, Twins, RedSox, Yankees, Tigers,
                             Indians, BlueJays, Brewers, Orioles};  // 15..28
// The National League takes the lower ids and the American League continues from 15, so the two
// lists never share an id and each needs its own first id in kByIdMembers.
constexpr Club kIds95NL[] = {Giants, Dodgers, Rockies, Astros, Reds, Padres, Braves, Cardinals, Marlins, Phillies,
                             Pirates, Mets, Expos, Cubs};  // 1..14
// From here on ids start at 1 in each list, so the same id means a different club in the other
// league: id 1 is the Athletics here and the Giants in the National League list.
constexpr Club kIds71AL[] = {Athletics, Angels, Royals, WhiteSox, Twins, RedSox, Yankees, Senators, Tigers, Indians,
                             Brewers, Orioles};
constexpr Club kIds71NL[] = {Giants, Dodgers, Astros, Reds, Padres, Braves, Cardinals, Phillies, Pirates, Mets,
                             Expos, Cubs};
// Both leagues in one run of 30 ids. The first fourteen stand as in kIds95NL; after them 15 is the
// Diamondbacks, 16 the Brewers, 17 the Athletics and 30 the Devil Rays. Inserting a club anywhere
// but at the end shifts every later id to another park.
constexpr Club kIds02[] = {Giants, Dodgers, Rockies, Astros, Reds, Padres, Braves, Cardinals, Marlins, Phillies,
                           Pirates, Mets, Expos, Cubs, Diamondbacks, Brewers, Athletics, Mariners, Angels, Royals,
                           WhiteSox, Rangers, Twins, RedSox, Yankees, Tigers, Indians, BlueJays, Orioles, DevilRays};
// 1964 and 1962: the Athletics play in the Royals' park, the Angels in the
// Dodgers', the Braves in the Brewers', the Colt .45s in the Astros'.
constexpr Club kIds64AL[] = {Royals, Dodgers, WhiteSox, Twins, RedSox, Yankees, Senators, Tigers, Indians, Orioles};
// Id 7 is the Braves and id 9 the Colt .45s, entered under the parks they use.
constexpr Club kIds64NL[] = {Pirates, Cardinals, Cubs, Phillies, Giants, Dodgers, Brewers, Reds, Astros, Mets};
// The same twelve clubs as kIds71NL in another order, so the lists cannot be merged: id 1 is the
// Braves here and the Giants there.
constexpr Club kIds69NL[] = {Braves, Cubs, Reds, Astros, Dodgers, Expos, Mets, Phillies, Pirates, Padres, Giants,
                             Cardinals};
// The Pilots (12) play in the Mariners' park.
constexpr Club kIds69AL[] = {Athletics, Angels, Royals, WhiteSox, Twins, RedSox, Yankees, Senators, Tigers, Indians,
                             Orioles, Mariners};
constexpr Club kIds77AL[] = {Yankees, Orioles, RedSox, Tigers, Indians, Brewers, BlueJays, Royals, Rangers, WhiteSox,
                             Twins, Angels, Mariners, Athletics};
constexpr Club kIds77NL[] = {Phillies, Pirates, Cardinals, Cubs, Expos, Mets, Dodgers, Reds, Astros, Giants, Padres,
                             Braves};
// The clubs of kIds64NL under different ids; the Brewers' park at 5 is the Braves' and the Astros'
// at 8 the Colt .45s'.
constexpr Club kIds62NL[] = {Giants, Dodgers, Reds, Pirates, Brewers, Cardinals, Phillies, Astros, Cubs, Mets};
constexpr Club kIds62AL[] = {Yankees, Twins, Dodgers, Tigers, WhiteSox, Indians, Orioles, RedSox, Royals, Senators};
// The 1962 order without the Astros and Mets, which moves the Cubs from id 9 to id 8.
constexpr Club kIds56NL[] = {Giants, Dodgers, Reds, Pirates, Brewers, Cardinals, Phillies, Cubs};
// Id 7 is the Athletics, entered as the Royals, whose park they use.
constexpr Club kIds56AL[] = {Yankees, Tigers, WhiteSox, Indians, Orioles, RedSox, Royals, Senators};

// One schedule's numbering: clubs[0] has the id firstId and the rest follow without gaps. The span
// only refers to its array, which must outlive it; the constexpr arrays above last for the whole
// program.
struct ByIdMember {
  SeasonSet seasons;
  int firstId;
  std::span<const Club> clubs;
};
// The 1997 seasons (17, 18) have no schedule of their own here.
const ByIdMember kByIdMembers[] = {
    /* 1995 AL, 1996 AL */ {Seasons({1, 3}), 15, kIds95AL},
    /* 1995 NL, 1996 NL */ {Seasons({2, 4}), 1, kIds95NL},
    /* 1971 AL */          {Seasons({5}), 1, kIds71AL},
    /* 1971 NL */          {Seasons({6}), 1, kIds71NL},
    /* 2002, 2004: one schedule for both leagues */
                           {Seasons({7, 8, 13, 14}), 1, kIds02},
    /* 1964 AL */          {Seasons({9}), 1, kIds64AL},
    /* 1964 NL */          {Seasons({10}), 1, kIds64NL},
    /* 1969 NL */          {Seasons({11}), 1, kIds69NL},
    /* 1969 AL */          {Seasons({12}), 1, kIds69AL},
    /* 1977 AL */          {Seasons({15}), 1, kIds77AL},
    /* 1977 NL */          {Seasons({16}), 1, kIds77NL},
    /* 1962 NL */          {Seasons({19}), 1, kIds62NL},
    /* 1962 AL */          {Seasons({20}), 1, kIds62AL},
    /* 1956 NL */          {Seasons({21}), 1, kIds56NL},
    /* 1956 AL */          {Seasons({22}), 1, kIds56AL},
};

// A team name and the club whose park it plays in, which need not be the club of that name. Names
// are in capitals and are compared exactly.
struct NamedClub {
  const char* name;
  Club club;
};
constexpr NamedClub k95AL[] = {{"RANGERS", Rangers}, {"ATHLETICS", Athletics}, {"MARINERS", Mariners},
    {"ANGELS", Angels}, {"INDIANS", Indians}, {"ROYALS", Royals}, {"WHITE SOX", WhiteSox}, {"BREWERS", Brewers},
    {"TWINS", Twins}, {"RED SOX", RedSox}, {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers},
    {"BLUE JAYS", BlueJays}};
constexpr NamedClub k95NL[] = {{"PIRATES", Pirates}, {"CARDINALS", Cardinals}, {"CUBS", Cubs}, {"METS", Mets},
    {"EXPOS", Expos}, {"PHILLIES", Phillies}, {"GIANTS", Giants}, {"DODGERS", Dodgers}, {"BRAVES", Braves},
    {"REDS", Reds}, {"ASTROS", Astros}, {"PADRES", Padres}, {"MARLINS", Marlins}, {"ROCKIES", Rockies}};
constexpr NamedClub k71AL[] = {{"ATHLETICS", Athletics}, {"ANGELS", Angels}, {"INDIANS", Indians},
    {"ROYALS", Royals}, {"WHITE SOX", WhiteSox}, {"BREWERS", Brewers}, {"TWINS", Twins}, {"RED SOX", RedSox},
    {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers}, {"SENATORS", Senators}};
constexpr NamedClub k71NL[] = {{"PIRATES", Pirates}, {"CARDINALS", Cardinals}, {"CUBS", Cubs}, {"METS", Mets},
    {"EXPOS", Expos}, {"PHILLIES", Phillies}, {"GIANTS", Giants}, {"DODGERS", Dodgers}, {"BRAVES", Braves},
    {"REDS", Reds}, {"ASTROS", Astros}, {"PADRES", Padres}};
// The Brewers are listed here and not in k02NL. They are found either way, because the search goes
// through both lists.
constexpr NamedClub k02AL[] = {{"RANGERS", Rangers}, {"ATHLETICS", Athletics}, {"MARINERS", Mariners},
    {"ANGELS", Angels}, {"INDIANS", Indians}, {"ROYALS", Royals}, {"WHITE SOX", WhiteSox}, {"BREWERS", Brewers},
    {"TWINS", Twins}, {"RED SOX", RedSox}, {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers},
    {"BLUE JAYS", BlueJays}, {"DEVIL RAYS", DevilRays}};
constexpr NamedClub k02NL[] = {{"PIRATES", Pirates}, {"CARDINALS", Cardinals}, {"CUBS", Cubs}, {"METS", Mets},
    {"EXPOS", Expos}, {"PHILLIES", Phillies}, {"GIANTS", Giants}, {"DODGERS", Dodgers}, {"BRAVES", Braves},
    {"REDS", Reds}, {"ASTROS", Astros}, {"PADRES", Padres}, {"MARLINS", Marlins}, {"ROCKIES", Rockies},
    {"DIAMONDBACKS", Diamondbacks}};
// 1964 and 1962 share the lists; the shared parks are named by their owners.
constexpr NamedClub k64AL[] = {{"ATHLETICS", Royals}, {"ANGELS", Dodgers}, {"INDIANS", Indians},
    {"WHITE SOX", WhiteSox}, {"TWINS", Twins}, {"RED SOX", RedSox}, {"YANKEES", Yankees}, {"ORIOLES", Orioles},
    {"TIGERS", Tigers}, {"SENATORS", Senators}};
// The Colt .45s are spelled COLT45S, without blank or point; another spelling finds no park.
constexpr NamedClub k64NL[] = {{"PIRATES", Pirates}, {"CARDINALS", Cardinals}, {"CUBS", Cubs},
    {"PHILLIES", Phillies}, {"GIANTS", Giants}, {"DODGERS", Dodgers}, {"BRAVES", Brewers}, {"REDS", Reds},
    {"COLT45S", Astros}, {"METS", Mets}};
// PILOTS leads to the Mariners' park, in agreement with id 12 of kIds69AL.
constexpr NamedClub k69AL[] = {{"ATHLETICS", Athletics}, {"ANGELS", Angels}, {"INDIANS", Indians},
    {"ROYALS", Royals}, {"WHITE SOX", WhiteSox}, {"BREWERS", Brewers}, {"TWINS", Twins}, {"RED SOX", RedSox},
    {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers}, {"SENATORS", Senators}, {"PILOTS", Mariners}};
constexpr NamedClub k77AL[] = {{"ATHLETICS", Athletics}, {"ANGELS", Angels}, {"INDIANS", Indians},
    {"ROYALS", Royals}, {"WHITE SOX", WhiteSox}, {"BREWERS", Brewers}, {"TWINS", Twins}, {"RED SOX", RedSox},
    {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers}, {"RANGERS", Rangers}, {"MARINERS", Mariners},
    {"BLUE JAYS", BlueJays}};
// As in k64AL the Athletics lead to the Royals' park, and in k56NL the Braves lead to the
// Brewers'. The name lists and the id lists must agree on such shared parks, or a club's weather
// would depend on how its game was set up.
constexpr NamedClub k56AL[] = {{"ATHLETICS", Royals}, {"INDIANS", Indians}, {"WHITE SOX", WhiteSox},
    {"RED SOX", RedSox}, {"YANKEES", Yankees}, {"ORIOLES", Orioles}, {"TIGERS", Tigers}, {"SENATORS", Senators}};
constexpr NamedClub k56NL[] = {{"PIRATES", Pirates}, {"CARDINALS", Cardinals}, {"CUBS", Cubs},
    {"PHILLIES", Phillies}, {"GIANTS", Giants}, {"DODGERS", Dodgers}, {"BRAVES", Brewers}, {"REDS", Reds}};

// The American League list first, then the National League list. Both are
// searched in every season, so an interleague game of 1964 or 1969 at a home
// club of the other league still gets its park and weather.
struct ByNameMember {
  SeasonSet seasons;
  std::span<const NamedClub> american;
  std::span<const NamedClub> national;
};
// 1969 and 1977 reuse k71NL, since their National Leagues have the same twelve clubs and order
// does not matter in a search by name. Codes 17 and 18 are absent here too, so those seasons find
// no park by name.
const ByNameMember kByNameMembers[] = {
    /* 1995, 1996 */ {Seasons({1, 2, 3, 4}), k95AL, k95NL},
    /* 1971 */       {Seasons({5, 6}), k71AL, k71NL},
    /* 2002, 2004 */ {Seasons({7, 8, 13, 14}), k02AL, k02NL},
    /* 1964 */       {Seasons({9, 10}), k64AL, k64NL},
    /* 1969 */       {Seasons({11, 12}), k69AL, k71NL},
    /* 1977 */       {Seasons({15, 16}), k77AL, k71NL},
    /* 1962 */       {Seasons({19, 20}), k64AL, k64NL},
    /* 1956 */       {Seasons({21, 22}), k56AL, k56NL},
};
// clang-format on

}  // namespace

// The season picks the numbering, then the id's distance from firstId picks the club. With code 1,
// id 17 gives index 2, the Angels; with code 7 the same id gives index 16, the Athletics.
std::optional<Club> HomeParkByScheduleId(int leagueSeasonCode, int homeScheduleId) {
  for (const ByIdMember& member : kByIdMembers) {
    if (!InSeasons(member.seasons, leagueSeasonCode)) continue;
    const int index = homeScheduleId - member.firstId;
    // An id outside the season's list has no park: under code 1, id 14 gives index -1 and id 29
    // gives index 14, one past the end. The sign must be tested before the cast to size_t, which
    // would turn -1 into a huge index. No later member is tried, as each season code stands in one
    // member only.
    if (index < 0 || index >= static_cast<int>(member.clubs.size())) return std::nullopt;
    return member.clubs[static_cast<size_t>(index)];
  }
  return std::nullopt;
}

// Looks the trimmed name up in the lists of the season. The season matters as well as the name:
// "ATHLETICS" gives the Royals' park under code 9 but the Athletics' own under code 5.
std::optional<Club> HomeParkByName(int leagueSeasonCode, std::string_view homeTeamName) {
  const std::string name = TrimBlanks(homeTeamName);
  for (const ByNameMember& member : kByNameMembers) {
    if (!InSeasons(member.seasons, leagueSeasonCode)) continue;
    for (auto list : {member.american, member.national})
      for (const NamedClub& entry : list)
        if (name == entry.name) return entry.club;
    // The season was found but the name is in neither list, as with an empty name or one in small
    // letters. Lists of other seasons are not tried, since they may put the same name in another
    // park.
    return std::nullopt;
  }
  return std::nullopt;
}

// Takes the season from LeagueSeasonCode, so that must be set before the call. Without a park no
// weather is generated, and the empty result tells the caller so.
std::optional<Club> WeatherGenerator::GenerateHomeWeatherById(int16_t homeScheduleId) {
  std::optional<Club> club = HomeParkByScheduleId(LeagueSeasonCode, homeScheduleId);
  if (club) GenerateParkWeather(*club);
  return club;
}

// Differs from the id variant only in the lookup. A schedule id and a name that lead to the same
// club generate the weather of the same park.
std::optional<Club> WeatherGenerator::GenerateHomeWeatherByName(std::string_view homeTeamName) {
  std::optional<Club> club = HomeParkByName(LeagueSeasonCode, homeTeamName);
  if (club) GenerateParkWeather(*club);
  return club;
}

}  // namespace tvr
