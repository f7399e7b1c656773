#pragma once
// The clubs' cities for the out lines, looked up afresh each time a line
// names one (DIVEVED may change the table between games). The lookup itself
// is the suite's one (LookUpTeamCity, common/storage/team_city.h), all-star
// clubs answering with their own names; this adds what the lines need: the
// game's two clubs, and a city that cannot be found becomes an empty text so
// that the line is still spoken.

#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The club's city in `city`; when no league of the season knows the club,
// or the database cannot be read, `city` keeps what the caller passed and the
// problem is reported once per game run (a message box titled "TVR").
void GetTeamCity(Game& g, std::string_view clubName, int leagueSeasonCode, std::string& city);

// The home club's and the visitors' cities; empty when not found.
std::string GetHomeTeamCity(Game& g);
std::string GetVisitorTeamCity(Game& g);

}  // namespace tvr
