// A start that is refused changes no file of the data root, the database
// included: while another program holds the root, when GAME is started on a
// game that is over, and when GAME finds a damaged state file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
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
      files[fs::relative(e.path(), root).string()] = ReadWholeFile(e.path());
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
