#include "game/announcer/team_city.h"

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"

namespace tvr {

namespace {

// A missing city costs the line its city, not the game: the user hears of it
// once, not at every half-inning.
void ReportOnce(Game& g, const std::string& message) {
  if (g.CityLookupProblemReported) return;
  g.CityLookupProblemReported = true;
  g.screen.ShowMessageBox(message, "TVR", GameScreen::MessageIcon::Exclamation);
}

}  // namespace

void GetTeamCity(Game& g, std::string_view clubName, int leagueSeasonCode, std::string& city) {
  // The suite's one lookup: an all-star club answers with its own name
  // without the database.
  if (IsAllStarClub(clubName)) {
    city = TrimBlanks(clubName);
    return;
  }
  if (g.database == nullptr) {
    ReportOnce(g, "The club cities cannot be looked up: no database is open.");
    return;
  }
  try {
    if (auto found = LookUpTeamCity(*g.database, clubName, leagueSeasonCode))
      city = *found;
    else
      ReportOnce(g, TeamNotFoundMessage(clubName, leagueSeasonCode));
  } catch (const DatabaseError& e) {
    ReportOnce(g, e.what());
  }
}

std::string GetHomeTeamCity(Game& g) {
  std::string city;
  GetTeamCity(g, g.state.HomeTeamName, g.state.LeagueSeasonCode, city);
  return city;
}

std::string GetVisitorTeamCity(Game& g) {
  std::string city;
  GetTeamCity(g, g.state.VisitorTeamName, g.state.LeagueSeasonCode, city);
  return city;
}

}  // namespace tvr
