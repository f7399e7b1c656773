#pragma once
// A game on a data root for tests: no display, no program started, its own
// connection to the root's database and seeded dice.

#include <cstdint>
#include <filesystem>

#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"

namespace tvr::testing_support {

struct HeadlessGame {
  HeadlessGame(const std::filesystem::path& root, uint64_t seed)
      : rng(seed), wording(seed + 1), db(root / "TVR.db"), g(rng, wording, screen) {
    launcher.answer = LaunchResult::Status::Skipped;
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
  }
  SeededRandom rng;
  SeededRandom wording;
  HeadlessScreen screen;
  RecordingLauncher launcher;
  Database db;
  Game g;
};

}  // namespace tvr::testing_support
