#pragma once
// Leaves a data root with one scheduled game ready to be played, as DIVEVED's
// Play Game window leaves it before it starts GAME: activeDir naming the
// season, the game-state file with the play mode, both clubs and the month,
// the season's automatic-series record advanced past the game, and the home
// club's weather record for the game. The rosters are left as they are (the
// demo clubs start with every player active).

#include <cstdint>
#include <filesystem>
#include <string>

namespace tvr::demo {

struct PreparedGame {
  std::string visitorTeam;  // trimmed
  std::string homeTeam;     // trimmed
  std::string gameMonth;    // "APRIL" .. "SEPTEMBER"
  std::string timeOfDay;    // "DAY" or "NIGHT"
};

// `gameMode` as the Play Game entries set it: 0 board game, 1 manual game,
// 2 one quick game, 3 quick series, 4 quick games until the game's home club
// plays again, 5 quick games up to this game. A code outside 1..22, a mode
// outside 0..5, a game that is not in the season's schedule or a missing
// season folder or club is refused with std::invalid_argument or
// DataFileError before any file is written.
PreparedGame PrepareScheduledGame(const std::filesystem::path& dataRoot, int leagueSeasonCode, int gameNumber,
                                  int gameMode);

}  // namespace tvr::demo
