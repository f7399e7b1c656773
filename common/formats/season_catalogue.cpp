#include "common/formats/season_catalogue.h"

namespace tvr {

namespace {
constexpr LeagueSeason kSeasons[kLeagueSeasonCount] = {
    {1, 1995, League::American, "95", "al"},  {2, 1995, League::National, "95", "nl"},
    {3, 1996, League::American, "96", "al"},  {4, 1996, League::National, "96", "nl"},
    {5, 1971, League::American, "71", "al"},  {6, 1971, League::National, "71", "nl"},
    {7, 2002, League::American, "02", "al"},  {8, 2002, League::National, "02", "nl"},
    {9, 1964, League::American, "64", "al"},  {10, 1964, League::National, "64", "nl"},
    {11, 1969, League::National, "69", "nl"}, {12, 1969, League::American, "69", "al"},
    {13, 2004, League::American, "04", "al"}, {14, 2004, League::National, "04", "nl"},
    {15, 1977, League::American, "77", "al"}, {16, 1977, League::National, "77", "nl"},
    {17, 1997, League::National, "97", "nl"}, {18, 1997, League::American, "97", "al"},
    {19, 1962, League::National, "62", "nl"}, {20, 1962, League::American, "62", "al"},
    {21, 1956, League::National, "56", "nl"}, {22, 1956, League::American, "56", "al"},
};
}  // namespace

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

}  // namespace tvr
