// A start that is refused changes no file of the data root, the database
// included: while another program holds the root, when GAME is started on a
// game that is over or on a state that names no game, and when GAME finds a
// damaged state file.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/process/root_lock.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Every file of the root by path, with its bytes.
std::map<std::string, std::string> RootFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && !testing_support::IsLogIndex(e.path()))
      files[e.path().lexically_relative(root).string()] = ReadWholeFile(e.path());
  return files;
}

class RefusedStart : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::canonical(fs::temp_directory_path()) / ("tvr_refused_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    log_ = root_.string() + ".log";
    const RunResult made =
        RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, {root_.string(), "--ready-game", "1", "1", "2"}, {}, log_);
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  }
  void TearDown() override {
    fs::remove_all(root_);
    fs::remove(log_);
  }
  RunResult Run(const char* program) {
    return RunProgram(program, {}, {"TVR_HOME=" + root_.string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"},
                      log_);
  }
  fs::path root_, log_;
};

TEST_F(RefusedStart, WhileAnotherProgramHoldsTheRootEveryProgramSaysWhoAndChangesNothing) {
  const auto lock = TakeRootLock(root_, "test", nullptr);
  ASSERT_TRUE(lock);
  const auto before = RootFiles(root_);
  for (const char* program : {GAME_EXECUTABLE, DIVEVED_EXECUTABLE, DERIZOZ_EXECUTABLE}) {
    const RunResult run = Run(program);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 4) << program << ": " << run.output;
    // The program refused by its own name, and the holder.
    const std::string name = fs::path(program).filename().string();
    EXPECT_EQ(run.output.rfind(name + ": ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(name + " was not started"), std::string::npos) << run.output;
    EXPECT_NE(
        run.output.find("(process " + std::to_string(::getpid()) + ") is working on the data root " + root_.string()),
        std::string::npos)
        << run.output;
    EXPECT_EQ(RootFiles(root_), before) << program;
  }
}

TEST_F(RefusedStart, GameOnAGameThatIsOverChangesNothingAndSaysSo) {
  // The quick game is played once (nothing is started after it).
  const RunResult played = Run(GAME_EXECUTABLE);
  ASSERT_TRUE(played.exited && played.code == 0) << played.output;
  GameState state;
  LoadGameState(state, root_);
  ASSERT_EQ(state.GameOver, 1);
  const auto before = RootFiles(root_);
  const RunResult again = Run(GAME_EXECUTABLE);
  EXPECT_TRUE(again.exited);
  EXPECT_EQ(again.code, 3) << again.output;
  EXPECT_NE(again.output.find("is over; there is no game to play"), std::string::npos) << again.output;
  EXPECT_EQ(RootFiles(root_), before);
}

// The state a game deleted from GAME leaves (Exit Current Game) names no
// game: GAME started on it has none to play. It is no game that could not
// start: no note is left for DIVEVED, whose next start would otherwise take
// it for the last launch's game and put that launch's files back.
TEST_F(RefusedStart, GameOnAStateThatNamesNoGameChangesNothingAndSaysSo) {
  GameState state;
  LoadGameState(state, root_);
  ResetGameState(state);
  SaveGameState(state, root_);
  const auto before = RootFiles(root_);
  const RunResult run = Run(GAME_EXECUTABLE);
  EXPECT_TRUE(run.exited);
  EXPECT_EQ(run.code, 3) << run.output;
  EXPECT_NE(run.output.find("The game-state file names no game; there is no game to play."), std::string::npos)
      << run.output;
  EXPECT_EQ(RootFiles(root_), before);
}

// GAME on a game that is over, started by another program of the suite (the
// root handed over as a launch hands it): the person goes back to DIVEVED.
// Started by hand, it just ends. Either way nothing is changed.
TEST_F(RefusedStart, GameOnAGameThatIsOverHandsBackToDivevedWhenAnotherProgramStartedIt) {
  ASSERT_TRUE(Run(GAME_EXECUTABLE).code == 0);
  // GAME beside a DIVEVED that notes its start outside the root.
  const fs::path bin = root_.string() + ".bin";
  fs::create_directories(bin);
  fs::copy_file(GAME_EXECUTABLE, bin / "GAME");
  std::ofstream(bin / "DIVEVED") << "#!/bin/sh\necho started > \"$0.started\"\n";
  fs::permissions(bin / "DIVEVED", fs::perms::owner_all, fs::perm_options::add);
  const fs::path started = bin / "DIVEVED.started";
  const auto before = RootFiles(root_);
  struct Case {
    const char* how;
    std::vector<std::string> command;  // a shell's
    bool diveved;
  };
  const Case cases[] = {
      {"by hand", {"exec \"$0\"", (bin / "GAME").string()}, false},
      {"by a program",
       {"exec 9<\"$1\" && TVR_ROOT_LOCK_FD=9 exec \"$0\"", (bin / "GAME").string(), root_.string()},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    fs::remove(started);
    std::vector<std::string> args{"-c"};
    args.insert(args.end(), c.command.begin(), c.command.end());
    const RunResult run =
        RunProgram("/bin/sh", args, {"TVR_HOME=" + root_.string(), "QT_QPA_PLATFORM=offscreen"}, log_);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 3) << run.output;
    EXPECT_NE(run.output.find("is over; there is no game to play"), std::string::npos) << run.output;
    // The started DIVEVED is not waited for.
    for (int i = 0; i < 100 && c.diveved && !fs::exists(started); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(fs::exists(started), c.diveved);
    EXPECT_EQ(RootFiles(root_), before);
  }
  fs::remove_all(bin);
}

TEST_F(RefusedStart, GameOnADamagedStateFileChangesNothing) {
  const fs::path stateFile = *SeasonFolderPath(root_, "TVR95/") / *GameStateFileName(1);
  std::string text = ReadWholeFile(stateFile);
  text.resize(text.size() / 2);
  text += "\"not a number\r\n";
  WriteFileAtomically(stateFile, text);
  const auto before = RootFiles(root_);
  const RunResult run = Run(GAME_EXECUTABLE);
  EXPECT_TRUE(run.exited);
  EXPECT_NE(run.code, 0) << run.output;
  EXPECT_EQ(RootFiles(root_), before) << run.output;
}

}  // namespace
}  // namespace tvr
