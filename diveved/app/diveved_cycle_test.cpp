// A whole automatic run as a person starts it, through the built programs:
// DIVEVED starts GAME, GAME hands each game to DERIZOZ, DERIZOZ posts it and
// starts DIVEVED again, until the run's last game. No display is used.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/database.h"
#include "common/game_state_file.h"
#include "common/run_program_test_support.h"
#include "common/schedule_files.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Whether a program runs with `root` as its folder: the suite's programs
// run in the data root, so this finds the run's programs and no others.
bool AnyProgramRunsIn(const fs::path& root) {
  std::error_code ec;
  for (const auto& process : fs::directory_iterator("/proc", ec)) {
    const fs::path cwd = fs::read_symlink(process.path() / "cwd", ec);
    if (!ec && cwd == root) return true;
  }
  return false;
}

TEST(AutomaticRun, ThirtyGamesArePlayedAndPostedOnceEachAndTheRunEnds) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("tvr_cycle_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path log = root.string() + ".log";
  const RunResult made = RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, {root.string()}, {}, log);
  ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  const fs::path series = root / "TVR95" / "AutoSeries";
  const int first = ReadAutoSeries(series, 1).NextGameNumber;

  const RunResult run = RunProgram(
      DIVEVED_EXECUTABLE, {"--season", "1", "--play-to", std::to_string(first + 30)},
      {"TVR_HOME=" + root.string(), "TVR_SEED=21", "TVR_END_WHEN_STOPPED=1", "QT_QPA_PLATFORM=offscreen"}, log);
  ASSERT_TRUE(run.exited && run.code == 0) << run.output;
  // The programs start each other and end; the run is over when none has
  // been seen for a second (one is briefly hard to see while it starts the next).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  for (int quiet = 0; quiet < 20 && std::chrono::steady_clock::now() < deadline;) {
    quiet = AnyProgramRunsIn(root) ? 0 : quiet + 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_FALSE(AnyProgramRunsIn(root)) << "a program of the run is still running";

  EXPECT_EQ(ReadAutoSeries(series, 1).NextGameNumber, first + 30);
  Database db(root / "TVR.db");
  const auto posted =
      db.QueryFirst("SELECT COUNT(*) AS n, MIN(Game) AS low, MAX(Game) AS high FROM PostedGames WHERE seasonLeague = 1",
                    {}, "PostedGames");
  ASSERT_TRUE(posted.has_value());
  EXPECT_EQ(posted->Int("n"), 30);
  EXPECT_EQ(posted->Int("low"), first);
  EXPECT_EQ(posted->Int("high"), first + 29);
  const auto logged = db.QueryFirst("SELECT COUNT(*) AS n FROM QPLog WHERE seasonLeague = 1", {}, "QPLog");
  EXPECT_EQ(logged->Int("n"), 30);
  GameState state;
  LoadGameState(state, root);
  EXPECT_EQ(state.GameMode, 0);
  fs::remove_all(root);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
