/*
 * Answers questions about a league-season code: which clubs play in it, under which schedule
 * numbers, where they are based and who meets in the all-star game. The club lists and cities are
 * fixed tables here, while season length, partner league, shared schedules and all-star facts come
 * from the season catalogue. The code picks a club list, and a nickname from that list together
 * with the season's year then picks the city. The tables are constant, so the order of calls does
 * not matter.
 */
#include "seasondata/season_clubs.h"

#include <algorithm>
#include <array>

#include "common/formats/season_catalogue.h"

namespace tvr::demo {

namespace {

using ClubList = std::vector<SeasonClub>;

// The numbers carry on from kNl9597, which ends at 14, so no number names two clubs when both
// leagues are put in one schedule.
const ClubList kAl9597 = {{15, "ATHLETICS"}, {16, "MARINERS"},  {17, "ANGELS"},  {18, "ROYALS"},  {19, "WHITE SOX"},
                          {20, "RANGERS"},   {21, "TWINS"},     {22, "RED SOX"}, {23, "YANKEES"}, {24, "TIGERS"},
                          {25, "INDIANS"},   {26, "BLUE JAYS"}, {27, "BREWERS"}, {28, "ORIOLES"}};
const ClubList kNl9597 = {{1, "GIANTS"},   {2, "DODGERS"}, {3, "ROCKIES"},   {4, "ASTROS"},  {5, "REDS"},
                          {6, "PADRES"},   {7, "BRAVES"},  {8, "CARDINALS"}, {9, "MARLINS"}, {10, "PHILLIES"},
                          {11, "PIRATES"}, {12, "METS"},   {13, "EXPOS"},    {14, "CUBS"}};
// This list and kNl71 both start at 1, so a number identifies a club only together with its
// league: 1 is ATHLETICS here and GIANTS there.
const ClubList kAl71 = {{1, "ATHLETICS"}, {2, "ANGELS"},   {3, "ROYALS"},   {4, "WHITE SOX"},
                        {5, "TWINS"},     {6, "RED SOX"},  {7, "YANKEES"},  {8, "SENATORS"},
                        {9, "TIGERS"},    {10, "INDIANS"}, {11, "BREWERS"}, {12, "ORIOLES"}};
const ClubList kNl71 = {{1, "GIANTS"},    {2, "DODGERS"},  {3, "ASTROS"},  {4, "REDS"},  {5, "PADRES"}, {6, "BRAVES"},
                        {7, "CARDINALS"}, {8, "PHILLIES"}, {9, "PIRATES"}, {10, "METS"}, {11, "EXPOS"}, {12, "CUBS"}};
const ClubList kAl0204 = {{17, "ATHLETICS"}, {18, "MARINERS"},  {19, "ANGELS"},  {20, "ROYALS"},    {21, "WHITE SOX"},
                          {22, "RANGERS"},   {23, "TWINS"},     {24, "RED SOX"}, {25, "YANKEES"},   {26, "TIGERS"},
                          {27, "INDIANS"},   {28, "BLUE JAYS"}, {29, "ORIOLES"}, {30, "DEVIL RAYS"}};
// BREWERS are in this list as 16 but in kAl9597 as 27, so a nickname alone does not tell a club's
// league.
const ClubList kNl0204 = {{1, "GIANTS"},  {2, "DODGERS"},   {3, "ROCKIES"},       {4, "ASTROS"},
                          {5, "REDS"},    {6, "PADRES"},    {7, "BRAVES"},        {8, "CARDINALS"},
                          {9, "MARLINS"}, {10, "PHILLIES"}, {11, "PIRATES"},      {12, "METS"},
                          {13, "EXPOS"},  {14, "CUBS"},     {15, "DIAMONDBACKS"}, {16, "BREWERS"}};
const ClubList kAl64 = {{1, "ATHLETICS"}, {2, "ANGELS"},   {3, "WHITE SOX"}, {4, "TWINS"},   {5, "RED SOX"},
                        {6, "YANKEES"},   {7, "SENATORS"}, {8, "TIGERS"},    {9, "INDIANS"}, {10, "ORIOLES"}};
const ClubList kNl64 = {{1, "PIRATES"}, {2, "CARDINALS"}, {3, "CUBS"}, {4, "PHILLIES"}, {5, "GIANTS"},
                        {6, "DODGERS"}, {7, "BRAVES"},    {8, "REDS"}, {9, "COLT45S"},  {10, "METS"}};
// The same twelve clubs as in kNl71, in another order: BRAVES are 1 here and 6 there. A schedule
// number must not be carried over from one season to another.
const ClubList kNl69 = {{1, "BRAVES"},  {2, "CUBS"},    {3, "REDS"},    {4, "ASTROS"},
                        {5, "DODGERS"}, {6, "EXPOS"},   {7, "METS"},    {8, "PHILLIES"},
                        {9, "PIRATES"}, {10, "PADRES"}, {11, "GIANTS"}, {12, "CARDINALS"}};
const ClubList kAl69 = {{1, "ATHLETICS"}, {2, "ANGELS"},   {3, "ROYALS"},   {4, "WHITE SOX"},
                        {5, "TWINS"},     {6, "RED SOX"},  {7, "YANKEES"},  {8, "SENATORS"},
                        {9, "TIGERS"},    {10, "INDIANS"}, {11, "ORIOLES"}, {12, "PILOTS"}};
const ClubList kAl77 = {{1, "YANKEES"}, {2, "ORIOLES"},   {3, "RED SOX"},   {4, "TIGERS"},    {5, "INDIANS"},
                        {6, "BREWERS"}, {7, "BLUE JAYS"}, {8, "ROYALS"},    {9, "RANGERS"},   {10, "WHITE SOX"},
                        {11, "TWINS"},  {12, "ANGELS"},   {13, "MARINERS"}, {14, "ATHLETICS"}};
const ClubList kNl77 = {{1, "PHILLIES"}, {2, "PIRATES"}, {3, "CARDINALS"}, {4, "CUBS"},
                        {5, "EXPOS"},    {6, "METS"},    {7, "DODGERS"},   {8, "REDS"},
                        {9, "ASTROS"},   {10, "GIANTS"}, {11, "PADRES"},   {12, "BRAVES"}};
// Nicknames have to match kCities letter for letter. COLT45S and ASTROS are separate names, so
// each needs its own row there, although both give HOUSTON.
const ClubList kNl62 = {{1, "GIANTS"},    {2, "DODGERS"},  {3, "REDS"},    {4, "PIRATES"}, {5, "BRAVES"},
                        {6, "CARDINALS"}, {7, "PHILLIES"}, {8, "COLT45S"}, {9, "CUBS"},    {10, "METS"}};
const ClubList kAl62 = {{1, "YANKEES"}, {2, "TWINS"},   {3, "ANGELS"},  {4, "TIGERS"},    {5, "WHITE SOX"},
                        {6, "INDIANS"}, {7, "ORIOLES"}, {8, "RED SOX"}, {9, "ATHLETICS"}, {10, "SENATORS"}};
const ClubList kNl56 = {{1, "GIANTS"}, {2, "DODGERS"},   {3, "REDS"},     {4, "PIRATES"},
                        {5, "BRAVES"}, {6, "CARDINALS"}, {7, "PHILLIES"}, {8, "CUBS"}};
const ClubList kAl56 = {{1, "YANKEES"}, {2, "TIGERS"},  {3, "WHITE SOX"}, {4, "INDIANS"},
                        {5, "ORIOLES"}, {6, "RED SOX"}, {7, "ATHLETICS"}, {8, "SENATORS"}};
// Fills slot 0 of kClubsByCode, so that a code is its own index, and gives ClubsOf something to
// refer to for a code out of range.
const ClubList kNone = {};

// By code 1..22; 1997 plays with the clubs of 1996, under the same numbers.
const std::array<const ClubList*, 23> kClubsByCode = {
    &kNone, &kAl9597, &kNl9597, &kAl9597, &kNl9597, &kAl71,   &kNl71,   &kAl0204, &kNl0204, &kAl64, &kNl64, &kNl69,
    &kAl69, &kAl0204, &kNl0204, &kAl77,   &kNl77,   &kNl9597, &kAl9597, &kNl62,   &kAl62,   &kNl56, &kAl56};

// Both years are inclusive. The rows of a club that moved must not overlap, because the first
// match wins: ANGELS are CALIFORNIA in 1996 and ANAHEIM in 1997.
struct CityRow {
  const char* team;
  int fromYear;  // the first season year of the city
  int toYear;    // the last one
  const char* city;
};

// A club with one city throughout has a single wide range, 1900 to 2004. A season after 2004 would
// get no city until the last years are raised.
const CityRow kCities[] = {
    {"ANGELS", 1961, 1965, "LOS ANGELES"},   {"ANGELS", 1966, 1996, "CALIFORNIA"},
    {"ANGELS", 1997, 2004, "ANAHEIM"},       {"ATHLETICS", 1955, 1967, "KANSAS CITY"},
    {"ATHLETICS", 1968, 2004, "OAKLAND"},    {"BRAVES", 1953, 1965, "MILWAUKEE"},
    {"BRAVES", 1966, 2004, "ATLANTA"},       {"GIANTS", 1900, 1957, "NEW YORK"},
    {"GIANTS", 1958, 2004, "SAN FRANCISCO"}, {"DODGERS", 1900, 1957, "BROOKLYN"},
    {"DODGERS", 1958, 2004, "LOS ANGELES"},  {"ASTROS", 1900, 2004, "HOUSTON"},
    {"COLT45S", 1900, 2004, "HOUSTON"},      {"BLUE JAYS", 1900, 2004, "TORONTO"},
    {"BREWERS", 1900, 2004, "MILWAUKEE"},    {"CARDINALS", 1900, 2004, "ST. LOUIS"},
    {"CUBS", 1900, 2004, "CHICAGO"},         {"WHITE SOX", 1900, 2004, "CHICAGO"},
    {"DEVIL RAYS", 1900, 2004, "TAMPA BAY"}, {"DIAMONDBACKS", 1900, 2004, "ARIZONA"},
    {"EXPOS", 1900, 2004, "MONTREAL"},       {"INDIANS", 1900, 2004, "CLEVELAND"},
    {"MARINERS", 1900, 2004, "SEATTLE"},     {"PILOTS", 1900, 2004, "SEATTLE"},
    {"MARLINS", 1900, 2004, "FLORIDA"},      {"METS", 1900, 2004, "NEW YORK"},
    {"YANKEES", 1900, 2004, "NEW YORK"},     {"ORIOLES", 1900, 2004, "BALTIMORE"},
    {"PADRES", 1900, 2004, "SAN DIEGO"},     {"PHILLIES", 1900, 2004, "PHILADELPHIA"},
    {"PIRATES", 1900, 2004, "PITTSBURGH"},   {"RANGERS", 1900, 2004, "TEXAS"},
    {"REDS", 1900, 2004, "CINCINNATI"},      {"RED SOX", 1900, 2004, "BOSTON"},
    {"ROCKIES", 1900, 2004, "COLORADO"},     {"ROYALS", 1900, 2004, "KANSAS CITY"},
    {"SENATORS", 1900, 2004, "WASHINGTON"},  {"TIGERS", 1900, 2004, "DETROIT"},
    {"TWINS", 1900, 2004, "MINNESOTA"},
};

}  // namespace

// The reference is to a table that lives as long as the program, so callers may keep it without
// copying.
const std::vector<SeasonClub>& ClubsOf(int leagueSeasonCode) {
  // The range is tested before the array is indexed. kClubsByCode must therefore keep
  // kLeagueSeasonCount + 1 entries if the catalogue grows.
  if (leagueSeasonCode < 1 || leagueSeasonCode > kLeagueSeasonCount) return kNone;
  return *kClubsByCode[static_cast<size_t>(leagueSeasonCode)];
}

int SeasonLength(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  return season ? season->facts.gamesPerClub : 0;
}

// Makes no range check of its own; a code outside the catalogue gets whatever OtherLeagueCode
// returns for it.
int PartnerCode(int leagueSeasonCode) { return OtherLeagueCode(leagueSeasonCode); }

std::vector<int> ScheduleCodes(int leagueSeasonCode) {
  if (!FindLeagueSeason(leagueSeasonCode)) return {};
  // The tvr:: prefix is needed: without it the name would find this function first, and it would
  // call itself without end.
  return tvr::ScheduleCodes(leagueSeasonCode);
}

// The name must be trimmed and in capitals, as in the club lists. ATHLETICS give KANSAS CITY for
// 1967 and OAKLAND for 1968; an unknown name, or a year outside the club's rows, gives an empty
// string.
std::string TeamCity(std::string_view team, int year) {
  for (const auto& row : kCities)
    if (team == row.team && year >= row.fromYear && year <= row.toYear) return row.city;
  return {};
}

// The league is read from the catalogue and not worked out from the code, since odd and even codes
// do not stand for fixed leagues: 1 is American but 11 is National.
const char* AllStarTeamOf(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return "";
  return season->league == League::American ? kAlAllStars : kNlAllStars;
}

AllStarGame AllStarGameOf(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  // Empty strings instead of null pointers, so that a caller can still build a std::string from
  // each field.
  if (!season) return {"", "", ""};
  const SeasonFacts& facts = season->facts;
  // The first name is the home club. The host is passed on as the catalogue has it, whichever
  // league is at home.
  return facts.allStarNationalAtHome ? AllStarGame{kNlAllStars, kAlAllStars, facts.allStarHost}
                                     : AllStarGame{kAlAllStars, kNlAllStars, facts.allStarHost};
}

}  // namespace tvr::demo
