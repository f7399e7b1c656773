// The start of DIVEVED that follows a start GAME refused puts back the files
// the launch changed and ends the run. Killed at any of its calls and started
// again, it leaves the season as one start never stopped leaves it: the
// files and rows of the root as they were before the launch (but for the
// run's end), the person told why once, and no game readied by itself.

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/root_files_test_support.h"
#include "common/storage/stopped_games.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::DifferingEntries;
using testing_support::DifferingFiles;
using testing_support::FilesOf;
using testing_support::RowsOf;

class RefusedStartKillTrials : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::canonical(fs::temp_directory_path()) / ("tvr_refused_kill_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    refused_ = root_.string() + ".refused";
    log_ = root_.string() + ".log";
    control_ = root_.string() + ".control";
    Clear();
  }
  void TearDown() override { Clear(); }
  void Clear() {
    for (const fs::path& place : {root_, refused_, log_, control_}) fs::remove_all(place);
  }

  // Each program does its part and starts none: the test takes the cycle
  // from one to the next.
  std::vector<std::string> Environment() const {
    return {"TVR_HOME=" + root_.string(), "TVR_SEED=31", "TVR_END_WHEN_STOPPED=1", "TVR_NO_LAUNCH=1",
            "QT_QPA_PLATFORM=offscreen"};
  }
  RunResult Step(const char* program, const std::vector<std::string>& args = {}) {
    return RunProgram(program, args, Environment(), log_);
  }

  // The calls of DIVEVED that change a file are counted by
  // libcrash_point.so (tools/crash_point), which stops it at the call its
  // control file names: the calls counted, the call to stop at (0: none),
  // whether it is stopped, its process.
  void HoldAt(uint64_t call) {
    char control[64] = {};
    std::memcpy(control + 8, &call, sizeof call);
    WriteFileWhole(control_, std::string(control, sizeof control), false);
  }
  uint64_t CallsCounted() {
    uint64_t calls = 0;
    std::memcpy(&calls, ReadWholeFile(control_).data(), sizeof calls);
    return calls;
  }
  std::vector<std::string> CountedEnvironment() const {
    std::vector<std::string> env = Environment();
    env.push_back("TVR_CRASH_POINT=" + control_.string());
    env.push_back(std::string("LD_PRELOAD=") + CRASH_POINT_LIBRARY);
    return env;
  }
  // DIVEVED started with no arguments, stopped at `call` and killed there
  // unless it ends first: whether it was killed.
  bool StartKilledAt(uint64_t call) {
    HoldAt(call);
    const pid_t pid = SpawnProgram(DIVEVED_EXECUTABLE, {}, CountedEnvironment(), log_);
    if (pid < 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    if (!WIFSTOPPED(status)) return false;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
  }

  int NextGame() const { return ReadAutoSeries(root_ / "TVR95" / "AutoSeries", 1).NextGameNumber; }

  // How many times the output tells the person that a game could not start.
  static int TimesTold(const std::string& output) {
    int told = 0;
    for (size_t at = output.find("could not start"); at != std::string::npos;
         at = output.find("could not start", at + 1))
      ++told;
    return told;
  }

  // A run whose `gameOfRun`-th game GAME refuses (its visitors' lineup
  // files are gone), left as GAME leaves it; then the next start of DIVEVED
  // killed at each of its calls and started again.
  void KillEveryCall(int gameOfRun) {
    // Only the season the run plays, so that each trial's copy is quick.
    const RunResult made =
        MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root_, log_, {"TVR95", "TVR.db", "activeDir", "PlaySpeed"});
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
    // The run starts at the first game from the season's next on whose
    // broken club plays no game of the run before the refused one.
    const fs::path series = root_ / "TVR95" / "AutoSeries";
    const auto schedule = ReadSchedule(*ScheduleFile(root_ / "TVR95", 1));
    const auto playsBefore = [&schedule, gameOfRun](int first) {
      const int16_t club = schedule[first + gameOfRun - 2].VisitorScheduleId;
      for (int game = first; game < first + gameOfRun - 1; ++game)
        if (schedule[game - 1].VisitorScheduleId == club || schedule[game - 1].HomeScheduleId == club) return true;
      return false;
    };
    int first = NextGame();
    while (playsBefore(first)) ++first;
    AutoSeriesRecord record = ReadAutoSeries(series, 1);
    record.NextGameNumber = static_cast<int16_t>(first);
    WriteAutoSeries(series, 1, record);
    const int refused = first + gameOfRun - 1;
    const auto visitors = Database(root_ / "TVR.db")
                              .QueryFirst("SELECT Team FROM Teams WHERE LeagueID = 1 AND ScheduleID = ?",
                                          {int64_t{schedule[refused - 1].VisitorScheduleId}}, "Teams");
    ASSERT_TRUE(visitors.has_value());
    for (const char* hand : {"L", "R"})
      fs::remove(LineupFilePath(root_ / "TVR95", TrimBlanks(visitors->Text("Team")), hand));

    // The run readies its games one after another; the games before the
    // refused one are played and posted.
    const std::vector<std::string> run{"--season", "1", "--play-to", std::to_string(refused + 1)};
    // What the root holds before the refused game's launch.
    testing_support::RootFiles files;
    testing_support::RootRows rows;
    for (int game = first; game <= refused; ++game) {
      if (game == refused) {
        files = FilesOf(root_);
        rows = RowsOf(root_ / "TVR.db");
      }
      const RunResult readied = game == first ? Step(DIVEVED_EXECUTABLE, run) : Step(DIVEVED_EXECUTABLE);
      ASSERT_TRUE(readied.exited && readied.code == 0) << readied.output;
      const RunResult played = Step(GAME_EXECUTABLE);
      if (game == refused) break;
      ASSERT_TRUE(played.exited && played.code == 0) << played.output;
      const RunResult posted = Step(DERIZOZ_EXECUTABLE);
      ASSERT_TRUE(posted.exited && posted.code == 0) << posted.output;
    }
    {
      Database db(root_ / "TVR.db");
      ASSERT_TRUE(StoppedGameOf(db, 1).has_value()) << ReadWholeFile(log_);
    }
    fs::copy(root_, refused_, fs::copy_options::recursive);

    // The start never stopped, its calls counted: the files and rows as
    // before the launch but for the state file, whose run has ended.
    HoldAt(0);
    const RunResult once = RunProgram(DIVEVED_EXECUTABLE, {}, CountedEnvironment(), log_);
    ASSERT_TRUE(once.exited) << once.output;
    ASSERT_EQ(TimesTold(once.output), 1) << once.output;
    const uint64_t calls = CallsCounted();
    ASSERT_GT(calls, 0u) << "no call of DIVEVED was counted";
    const auto endedFiles = FilesOf(root_);
    const auto endedRows = RowsOf(root_ / "TVR.db");
    const std::string stateFile = fs::relative(*SeasonFolderPath(root_, "TVR95/") / *GameStateFileName(1), root_);
    ASSERT_TRUE(files.contains(stateFile)) << stateFile;
    {
      auto want = files, got = endedFiles;
      want.erase(stateFile);
      got.erase(stateFile);
      ASSERT_EQ(DifferingFiles(want, got), "");
      ASSERT_EQ(DifferingEntries(rows, endedRows), "");
    }
    GameState state;
    LoadGameState(state, root_);
    ASSERT_EQ(state.GameMode, 0);
    ASSERT_EQ(NextGame(), refused);

    // Each trial starts from the refused run's root, put back from its copy.
    testing_support::KeptRoot refusedRoot(root_, refused_);
    int killed = 0;
    for (uint64_t call = 1; call <= calls; ++call) {
      SCOPED_TRACE("killed at call " + std::to_string(call) + " of " + std::to_string(calls));
      refusedRoot.PutBack();
      if (StartKilledAt(call)) ++killed;
      const std::string before = ReadWholeFile(log_);
      const RunResult again = Step(DIVEVED_EXECUTABLE);
      // Told once, and the root as the start never stopped leaves it: a
      // game readied again by itself would change the state file and the
      // series record.
      EXPECT_EQ(TimesTold(before) + TimesTold(again.output), 1) << before << "\n--\n" << again.output;
      EXPECT_EQ(DifferingFiles(endedFiles, refusedRoot.Files()), "");
      EXPECT_EQ(DifferingEntries(endedRows, RowsOf(root_ / "TVR.db")), "");
      if (::testing::Test::HasFailure()) return;
    }
    // A start counts a few calls more or fewer as the database's log grows:
    // the last calls may lie past the end of one.
    EXPECT_GE(killed, static_cast<int>(calls) * 9 / 10);
  }

  fs::path root_, refused_, log_, control_;
};

TEST_F(RefusedStartKillTrials, TheFirstGameOfARun) { KillEveryCall(1); }

TEST_F(RefusedStartKillTrials, TheSecondGameOfARun) { KillEveryCall(2); }

}  // namespace
}  // namespace tvr
