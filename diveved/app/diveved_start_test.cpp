// DIVEVED started from a shell in some other folder runs in the data root,
// as the suite's other programs do: its windows name their pictures (the
// cover picture, the splash logo) by themselves, and find them there. A
// posting that a stop left half done is finished before DIVEVED reads the
// season.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DivevedStart, RunsInTheDataRootWhereverItIsStartedFrom) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("tvr_diveved_start_" + std::to_string(::getpid()));
  const fs::path elsewhere = root.string() + "_elsewhere";
  const fs::path log = root.string() + ".log";
  fs::remove_all(root);
  fs::remove_all(elsewhere);
  fs::create_directories(elsewhere);
  // A data root with no season yet: DIVEVED shows its windows all the same.
  fs::create_directories(root);
  std::ofstream(root / "TVRCoverNoTitle.gif") << "GIF89a";

  const pid_t pid =
      SpawnProgram(DIVEVED_EXECUTABLE, {},
                   {"TVR_HOME=" + root.string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"}, log, elsewhere);
  ASSERT_GT(pid, 0);
  // Once the window module is mapped the start is over and the windows,
  // with their pictures, are being made.
  const fs::path process = "/proc/" + std::to_string(pid);
  bool windows = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!windows && std::chrono::steady_clock::now() < deadline) {
    windows = ReadAll(process / "maps").find("libDIVEVED_windows.so") != std::string::npos;
    if (!windows) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::error_code ec;
  const fs::path folder = fs::read_symlink(process / "cwd", ec);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);

  ASSERT_TRUE(windows) << "DIVEVED showed no window:\n" << ReadAll(log);
  EXPECT_EQ(folder, root);
  // The name the windows load the cover picture by.
  EXPECT_TRUE(fs::is_regular_file(folder / "TVRCoverNoTitle.gif")) << folder;
  fs::remove_all(root);
  fs::remove_all(elsewhere);
  fs::remove(log);
}

// A posting stopped half way (a program killed once its list of files was
// committed, with some of them not yet renamed into place) is finished by
// DIVEVED's start as by every start of a program that writes a season's files
// as one unit: each staged file goes into place and the list is cleared.
// Otherwise DIVEVED would show and keep the season as it stood before the
// posting, and the next program that finished the list would put its old
// staged files over whatever had been written since.
TEST(DivevedStart, FinishesAPostingThatAStopLeftHalfDone) {
  const fs::path root =
      fs::canonical(fs::temp_directory_path()) / ("tvr_diveved_posting_" + std::to_string(::getpid()));
  const fs::path log = root.string() + ".log";
  fs::remove_all(root);
  const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root, log);
  ASSERT_TRUE(made.exited && made.code == 0) << made.output;

  // The posting: the season's next game moved on and a club's record with
  // one win more, as a game's posting changes them.
  const fs::path series = root / "TVR95" / "AutoSeries";
  const fs::path club = PlayerFileName(root / "TVR95", "YANKEES", TeamFile::Team);
  const std::string seriesBefore = ReadWholeFile(series), clubBefore = ReadWholeFile(club);
  AutoSeriesRecord record = ReadAutoSeries(series, 1);
  const int16_t nextGame = static_cast<int16_t>(record.NextGameNumber + 7);
  record.NextGameNumber = nextGame;
  WriteAutoSeries(series, 1, record);
  TeamRecord team = ReadTeamRecord(club);
  const int16_t wins = static_cast<int16_t>(team.Wins + 1);
  team.Wins = wins;
  WriteTeamRecord(club, team);
  PostingPlan plan;
  plan.Files = {{series, ReadWholeFile(series)}, {club, ReadWholeFile(club)}};

  struct Case {
    const char* what;
    PostingStep stoppedAfter;
    size_t index;
  };
  const Case cases[] = {
      {"stopped once the list was committed", PostingStep::Committed, 0},
      {"stopped once the first file was in place", PostingStep::FileMoved, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileWhole(series, seriesBefore, false);
    WriteFileWhole(club, clubBefore, false);
    {
      Database db(root / "TVR.db");
      EXPECT_THROW(CommitPosting(db, plan,
                                 [&c](PostingStep step, size_t index) {
                                   if (step == c.stoppedAfter && index == c.index) throw std::runtime_error("stopped");
                                 }),
                   std::runtime_error);
    }
    ASSERT_EQ(ReadTeamRecord(club).Wins, wins - 1) << "the last file is still staged";

    const RunResult started = RunProgram(
        DIVEVED_EXECUTABLE, {},
        {"TVR_HOME=" + root.string(), "TVR_END_WHEN_STOPPED=1", "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"}, log);
    EXPECT_TRUE(started.exited && started.code == 0) << started.output;
    EXPECT_EQ(ReadAutoSeries(series, 1).NextGameNumber, nextGame);
    EXPECT_EQ(ReadTeamRecord(club).Wins, wins);
    const auto listed =
        Database(root / "TVR.db").QueryFirst("SELECT COUNT(*) AS n FROM PendingFileMoves", {}, "PendingFileMoves");
    ASSERT_TRUE(listed.has_value());
    EXPECT_EQ(listed->Int("n"), 0) << "the list is cleared";
  }
  fs::remove_all(root);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
