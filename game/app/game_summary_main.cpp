// game-summary: prints the line score and the final score of the game in the
// current season's game-state file (the data root is TVR_HOME, or the first
// argument).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "common/data_root.h"
#include "common/file_io.h"
#include "common/game_state_file.h"

int main(int argc, char** argv) {
  const std::filesystem::path dataRoot = argc > 1 ? std::filesystem::path(argv[1]) : tvr::DataRoot();
  tvr::GameState s;
  try {
    tvr::LoadGameState(s, dataRoot);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "game-summary: %s\n", e.what());
    return 1;
  }
  // Innings begun, from InningValue (0 top of the 1st, +0.5 a half-inning);
  // a finished game whose last half-inning closed stands at the next whole value.
  const int begun = s.GameOver == 1 ? static_cast<int>(std::ceil(s.InningValue)) : static_cast<int>(s.InningValue) + 1;
  int innings = std::max(9, begun);
  innings = std::min(innings, 30);
  const std::string visitor = tvr::TrimBlanks(s.VisitorTeamName);
  const std::string home = tvr::TrimBlanks(s.HomeTeamName);
  std::printf("%-14s", "");
  for (int i = 1; i <= innings; ++i) std::printf("%3d", i);
  std::printf("   R  H  E\n");
  auto row = [&](const std::string& name, const auto& line, int runs, int hits, int errors) {
    std::printf("%-14s", name.c_str());
    for (int i = 1; i <= innings; ++i) std::printf("%3d", line[i]);
    std::printf("  %2d %2d %2d\n", runs, hits, errors);
  };
  row(visitor, s.VisitorLineScore, s.TeamRuns[0], s.VisitorHits, s.VisitorErrors);
  row(home, s.HomeLineScore, s.TeamRuns[1], s.HomeHits, s.HomeErrors);
  if (s.GameOver == 1) {
    const bool homeWins = s.TeamRuns[1] > s.TeamRuns[0];
    std::printf("Final: %s %d, %s %d\n", (homeWins ? home : visitor).c_str(), s.TeamRuns[homeWins ? 1 : 0],
                (homeWins ? visitor : home).c_str(), s.TeamRuns[homeWins ? 0 : 1]);
  } else {
    std::printf("The game is not over.\n");
  }
  return 0;
}
