/*
 * Finds a club's city in the table Teams by league-season code and trimmed name, and makes the
 * texts shown when there is none. TeamCityOrName builds on LookUpTeamCity and folds its "not
 * listed" and "no city" answers into the club's name.
 */
#include "common/storage/team_city.h"

#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"

namespace tvr {

bool IsAllStarClub(std::string_view teamName) {
  const std::string name = ToUpperAscii(TrimBlanks(teamName));
  // The size test comes first because size() is unsigned: for "CUBS", 4 - 5 would wrap round.
  return name.size() >= 5 && name.compare(name.size() - 5, 5, "STARS") == 0;
}

std::optional<std::string> LookUpTeamCity(Database& db, std::string_view teamName, int leagueSeasonCode) {
  const std::string team = TrimBlanks(teamName);
  if (IsAllStarClub(team)) return team;
  // The season's own league first, then its other league once: 1 pairs with
  // 2, 21 with 22.
  for (int code : {leagueSeasonCode, OtherLeagueCode(leagueSeasonCode)}) {
    auto row = db.QueryFirst("SELECT TeamCity FROM Teams WHERE LeagueID = ? AND Team = ? ORDER BY rowid LIMIT 1",
                             {int64_t{code}, team}, "Teams");
    // A listed club without a city answers "", not nullopt, and ends the search before the other
    // league.
    if (row) return row->OptionalText("TeamCity").value_or("");
  }
  return std::nullopt;
}

std::string TeamCityOrName(Database& db, std::string_view teamName, int leagueSeasonCode) {
  const std::string city = TrimBlanks(LookUpTeamCity(db, teamName, leagueSeasonCode).value_or(""));
  return city.empty() ? TrimBlanks(teamName) : city;
}

std::string TeamNotFoundMessage(std::string_view teamName, int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  const std::string which = season ? std::to_string(season->year) : "league-season " + std::to_string(leagueSeasonCode);
  return "The club \"" + TrimBlanks(teamName) + "\" is in neither league of the " + which +
         " season in the table Teams.";
}

}  // namespace tvr
