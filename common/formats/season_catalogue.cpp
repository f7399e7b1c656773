/*
 * Holds a fixed table of league-seasons and answers questions about it by code, by year and
 * league, or by a single fact. Both leagues of a year take their facts from one shared constant,
 * so they cannot disagree. The lookups rely on two rules of the table: a code is its row index
 * plus one, and the two leagues of a year are neighbours with the odd code first. A check at
 * compile time enforces both.
 */
#include "common/formats/season_catalogue.h"

#include <algorithm>

namespace tvr {

namespace {

// clang-format off
constexpr SeasonFacts k1995{.gamesPerClub = 144, .statsSlots = 28, .allStarHost = "RANGERS",
                            .designatedHitter = true,
                            .batterGradeAlwaysC = true, .catcherRatedByArm = true, .wildPitchOnDecisionDie = true};
// A fact not named here takes its default from SeasonFacts, as the games per club do in this one.
// Designated initializers must follow the order in which the members are declared, so a new fact
// goes in at its declared place.
constexpr SeasonFacts k1996{.statsSlots = 28, .allStarHost = "PHILLIES", .allStarNationalAtHome = true,
                            .designatedHitter = true,
                            .shortRelieversTireSooner = true};
constexpr SeasonFacts k1971{.statsSlots = 24, .allStarHost = "TIGERS",
                            .olderRules = true,
                            .plainPitcherCards = true, .averageInSecondText = true};
constexpr SeasonFacts k2002{.statsSlots = 30, .allStarHost = "BREWERS", .allStarNationalAtHome = true,
                            .designatedHitter = true, .combinedSchedule = true,
                            .shortRelieversTireSooner = true};
constexpr SeasonFacts k1964{.statsSlots = 24, .allStarHost = "METS", .allStarNationalAtHome = true,
                            .olderRules = true,
                            .plainPitcherCards = true, .averageInSecondText = true};
constexpr SeasonFacts k1969{.statsSlots = 24, .allStarHost = "SENATORS",
                            .olderRules = true};
constexpr SeasonFacts k2004{.statsSlots = 30, .allStarHost = "ASTROS", .allStarNationalAtHome = true,
                            .designatedHitter = true, .combinedSchedule = true, .combinedLineups = true,
                            .shortRelieversTireSooner = true};
constexpr SeasonFacts k1977{.statsSlots = 26, .allStarHost = "YANKEES",
                            .olderRules = true, .designatedHitter = true};
// The only season with scheduled and availabilityTables set to false.
constexpr SeasonFacts k1997{.statsSlots = 28, .allStarHost = "YANKEES",
                            .designatedHitter = true, .scheduled = false, .availabilityTables = false,
                            .interleagueOffersOtherLeague = false};
constexpr SeasonFacts k1962{.statsSlots = 20, .allStarHost = "SENATORS",
                            .olderRules = true, .interleagueOffersOtherLeague = false,
                            .averageInSecondText = true, .secondPositionRatings = true};
constexpr SeasonFacts k1956{.gamesPerClub = 154, .statsSlots = 16, .allStarHost = "SENATORS",
                            .olderRules = true, .interleagueOffersOtherLeague = false, .boardGames = false,
                            .averageInSecondText = true, .secondPositionRatings = true, .fiftiesParks = true};

// Which league has the odd code varies: the American in 1 to 10 and 13 to 16, the National in 11
// and 17 to 22. Read the league from the row, not from whether the code is odd. The years are not
// in order either.
constexpr LeagueSeason kSeasons[kLeagueSeasonCount] = {
    {1, 1995, League::American, "95", "al", k1995},  {2, 1995, League::National, "95", "nl", k1995},
    {3, 1996, League::American, "96", "al", k1996},  {4, 1996, League::National, "96", "nl", k1996},
    {5, 1971, League::American, "71", "al", k1971},  {6, 1971, League::National, "71", "nl", k1971},
    {7, 2002, League::American, "02", "al", k2002},  {8, 2002, League::National, "02", "nl", k2002},
    {9, 1964, League::American, "64", "al", k1964},  {10, 1964, League::National, "64", "nl", k1964},
    {11, 1969, League::National, "69", "nl", k1969}, {12, 1969, League::American, "69", "al", k1969},
    {13, 2004, League::American, "04", "al", k2004}, {14, 2004, League::National, "04", "nl", k2004},
    {15, 1977, League::American, "77", "al", k1977}, {16, 1977, League::National, "77", "nl", k1977},
    {17, 1997, League::National, "97", "nl", k1997}, {18, 1997, League::American, "97", "al", k1997},
    {19, 1962, League::National, "62", "nl", k1962}, {20, 1962, League::American, "62", "al", k1962},
    {21, 1956, League::National, "56", "nl", k1956}, {22, 1956, League::American, "56", "al", k1956},
};
// clang-format on

// The two leagues of a year stand side by side, the odd code first.
constexpr bool PairedByYear() {
  for (int i = 0; i < kLeagueSeasonCount; i += 2) {
    const LeagueSeason& a = kSeasons[i];
    const LeagueSeason& b = kSeasons[i + 1];
    if (a.code != i + 1 || b.code != i + 2 || a.year != b.year || a.league == b.league) return false;
  }
  return true;
}
// The even count is tested first; with an odd count PairedByYear would read one row past the end.
static_assert(kLeagueSeasonCount % 2 == 0 && PairedByYear());

}  // namespace

// Codes start at 1 and rows at 0, so code 22 is row 21. Codes outside the table give nothing.
std::optional<LeagueSeason> FindLeagueSeason(int code) {
  if (code < 1 || code > kLeagueSeasonCount) return std::nullopt;
  return kSeasons[code - 1];
}

std::optional<int> LeagueSeasonCodeOf(int year, League league) {
  for (const auto& s : kSeasons)
    if (s.year == year && s.league == league) return s.code;
  return std::nullopt;
}

std::string SeasonFolderName(const LeagueSeason& ls) { return std::string("TVR") + ls.yy; }

std::string LeagueAbbreviation(League league) { return league == League::American ? "AL" : "NL"; }

// The fact is passed as a pointer to a bool member, such as &SeasonFacts::combinedSchedule. An
// unknown code gives false, so false alone does not prove that the season exists.
bool SeasonHas(int code, bool SeasonFacts::*fact) {
  const auto season = FindLeagueSeason(code);
  return season && season->facts.*fact;
}

// Works by arithmetic on the pairing: 7 gives 8 and 8 gives 7. The code is not checked, so 0 gives
// -1; the caller must pass a code of the table.
int OtherLeagueCode(int code) { return code % 2 != 0 ? code + 1 : code - 1; }

// Code 7 gives 8, since 2002 has a combined schedule, while code 1 gives itself. An unknown code
// also comes back unchanged, because SeasonHas is false for it.
int SchedulePartnerCode(int code) {
  return SeasonHas(code, &SeasonFacts::combinedSchedule) ? OtherLeagueCode(code) : code;
}

std::vector<int> ScheduleCodes(int code) {
  const int partner = SchedulePartnerCode(code);
  if (partner == code) return {code};
  // The smaller code goes first, so 7 and 8 both give {7, 8}.
  return {std::min(code, partner), std::max(code, partner)};
}

std::vector<int> SeasonYearsNewestFirst() {
  std::vector<int> years;
  // Each year stands in two rows and is taken once.
  for (const auto& s : kSeasons)
    if (std::find(years.begin(), years.end(), s.year) == years.end()) years.push_back(s.year);
  // Sorting upwards through reverse iterators leaves the vector descending, from 2004 down to
  // 1956.
  std::sort(years.rbegin(), years.rend());
  return years;
}

}  // namespace tvr
