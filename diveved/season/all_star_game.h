#pragma once
// The all-star game: the season's two all-star teams in the host club's park
// on a July day, played by hand.

#include <filesystem>
#include <optional>
#include <string>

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

// The position players each all-star team needs for a game: nine where the
// game has a designated hitter, else eight; 0 outside 1..22.
int AllStarPositionPlayersNeeded(int leagueSeasonCode);

// Why the all-star teams of the season cannot play yet (the first team short
// of a pitcher or of position players, with what it has); empty when both can.
std::string AllStarTeamsShortOfAGame(const std::filesystem::path& seasonFolder, int leagueSeasonCode);

// Prepares both all-star rosters and the home team's weather record, saves
// the state and starts GAME. Nothing (a message says why) when an all-star
// team cannot field a side yet.
std::optional<LaunchResult> StartAllStarGame(Diveved& d);

}  // namespace tvr
