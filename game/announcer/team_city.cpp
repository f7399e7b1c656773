#include "game/announcer/team_city.h"

#include "common/storage/database.h"
#include "game/cards/weather.h"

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
  // The two all-star clubs, as the game holds their names, answer with their
  // own name without the database; every other name is asked of `Teams`.
  const std::string club = TrimBlanks(clubName);
  if (club == "AL ALL STARS" || club == "NL ALL STARS") {
    city = club;
    return;
  }
  if (g.database == nullptr) {
    ReportOnce(g, "The club cities cannot be looked up: no database is open.");
    return;
  }
  try {
    if (auto found = QueryTeamCity(*g.database, club, leagueSeasonCode))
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
