#pragma once
// The all-star game: the season's two all-star teams in the host club's park
// on a July day, played by hand.

#include <optional>

#include "common/process/program_launcher.h"
#include "diveved/season/diveved.h"
#include "diveved/weather/park_weather_tables.h"

namespace tvr {

struct AllStarPairing {
  const char* home;
  const char* visitor;
  Club host;  // whose park and weather the game gets
};

// The same pairing and park for both codes of a season; nothing outside 1..22.
std::optional<AllStarPairing> AllStarPairingOf(int leagueSeasonCode);

// Prepares both all-star rosters and the home team's weather record, saves
// the state and starts GAME. Nothing (a message says why) when an all-star
// team has no players yet.
std::optional<LaunchResult> StartAllStarGame(Diveved& d);

}  // namespace tvr
