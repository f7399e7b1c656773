#pragma once
// A game on a data root for tests: no display, no program started, its own
// connection to the root's database and seeded dice.

#include <cstdint>
#include <filesystem>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/engine/take_back.h"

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
