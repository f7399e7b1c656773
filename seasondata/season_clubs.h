#pragma once
// The clubs of the 22 league-seasons as the season data names them: each
// club's schedule number, folder name (the Teams.Team value), city and the
// length of its season, and the all-star clubs of every season.

#include <string>
#include <string_view>
#include <vector>

namespace tvr::demo {

struct SeasonClub {
  int scheduleId;    // the club's number in the season's schedule file
  const char* team;  // nickname in capitals, also the club's folder name
};

// The clubs of a league-season in the order of its Teams rows (by schedule
// number). Empty for a code outside 1..22.
const std::vector<SeasonClub>& ClubsOf(int leagueSeasonCode);

// Games each club plays, as the season catalogue gives them; 0 outside it.
int SeasonLength(int leagueSeasonCode);

// The other league of the same season (the catalogue's OtherLeagueCode).
int PartnerCode(int leagueSeasonCode);

// The codes whose clubs share one schedule file (the catalogue's
// ScheduleCodes); empty outside the catalogue.
std::vector<int> ScheduleCodes(int leagueSeasonCode);

// The club's city as box scores and ballpark cards name it ("ST. LOUIS");
// upper case. The city of a club depends on the season year.
std::string TeamCity(std::string_view team, int year);

// The all-star clubs. Their names end in "Stars" and name their folders.
inline constexpr const char* kAlAllStars = "AL All Stars";
inline constexpr const char* kNlAllStars = "NL All Stars";

// The all-star club of a league-season's own league.
const char* AllStarTeamOf(int leagueSeasonCode);

// The all-star game of a season: the home club and the club whose park hosts
// it (the host's park, factors and league go into the home all-star club's
// weather record and ballpark card).
struct AllStarGame {
  const char* homeTeam;
  const char* visitingTeam;
  const char* hostClub;  // the Teams.Team value of the host club
};
AllStarGame AllStarGameOf(int leagueSeasonCode);

}  // namespace tvr::demo
