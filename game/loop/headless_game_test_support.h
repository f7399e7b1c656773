#pragma once
// A game on a data root for tests: no display, no program started, its own
// connection to the root's database and seeded dice.

#include <cstdint>
#include <filesystem>
#include <functional>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/play_speed.h"
#include "game/engine/take_back.h"
#include "seasondata/scheduled_game.h"

namespace tvr::testing_support {

// On a screen of the test's choosing.
template <typename Screen>
struct HeadlessGameOn {
  HeadlessGameOn(const std::filesystem::path& root, uint64_t seed)
      : rng(seed), wording(seed + 1), db(root / "TVR.db"), g(rng, wording, screen) {
    launcher.answer = LaunchResult::Status::Skipped;
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
  }
  SeededRandom rng;
  SeededRandom wording;
  Screen screen;
  RecordingLauncher launcher;
  Database db;
  Game g;
};

using HeadlessGame = HeadlessGameOn<HeadlessScreen>;

// A manual game (game mode 1) of the schedule of league-season 1 with both
// sides managed by hand, no dice rolled by hand and no wait for Enter, at
// these play speeds; `adjust` changes the state further before it is saved.
inline void PrepareHandManagedGame(const std::filesystem::path& root, int gameNumber, int32_t announcerSpeed,
                                   int32_t chartSpeed, const std::function<void(GameState&)>& adjust = {}) {
  demo::PrepareScheduledGame(root, 1, gameNumber, 1);
  GameState s;
  LoadGameState(s, root);
  s.VisitorComputerManaged = s.HomeComputerManaged = false;
  s.VisitorSemiComputer = s.HomeSemiComputer = false;
  s.VisitorManualDice = s.HomeManualDice = false;
  s.ManualChartsOn = false;
  if (adjust) adjust(s);
  SaveGameState(s, root);
  WritePlaySpeed(root, announcerSpeed, chartSpeed);
}

// The next game starts from clean game parts, as after posting: the game
// lines of the root's current game are deleted.
inline void ClearGameParts(const std::filesystem::path& root) {
  SeededRandom rng(1), wording(2);
  HeadlessScreen screen;
  Game g(rng, wording, screen);
  g.dataRoot = root;
  LoadGameState(g.state, root);
  if (auto folder = SeasonFolderPath(root, g.state.SeasonFolder)) g.seasonFolder = *folder;
  DeleteCurrentGameStats(g);
}

}  // namespace tvr::testing_support
