// A quick game killed at any moment, then started again with the same seed,
// leaves the season exactly as the game played once; a disk that refuses to
// take the files leaves it as it was, with a message naming the file.

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/posting.h"
#include "common/storage/root_files_test_support.h"
#include "common/storage/stopped_games.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using Files = testing_support::RootFiles;

class GameKillTrials : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("tvr_game_kill_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, *root_, Log());
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
    const RunResult ready =
        RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, {root_->string(), "--ready-game", "1", "7", "2"}, {}, Log());
    ASSERT_TRUE(ready.exited && ready.code == 0) << ready.output;
    const CurrentSeason season = ReadActiveDir(*root_);
    season_ = new fs::path(*root_ / season.SeasonFolder);
    before_ = new Files(Snapshot());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    fs::remove(Log());
    fs::remove(Control());
    delete root_;
    delete season_;
    delete before_;
  }
  static fs::path Log() { return fs::path(root_->string() + ".log"); }

  // Every file GAME may change: the data root's own files and the season
  // folder's (the database holds no row of a game being played).
  static Files Snapshot() {
    Files files;
    for (const auto& e : fs::directory_iterator(*root_))
      if (e.is_regular_file() && e.path().filename().string().rfind("TVR.db", 0) != 0)
        files[e.path().filename()] = ReadWholeFile(e.path());
    for (const auto& e : fs::recursive_directory_iterator(*season_))
      if (e.is_regular_file() && e.path().parent_path().filename() != kPostingStagingFolder)
        files[e.path().lexically_relative(*root_)] = ReadWholeFile(e.path());
    return files;
  }
  // The rows of each table of the suite in TVR.db that holds any, as text,
  // but for the notes of stopped games.
  using Rows = std::map<std::string, std::string>;
  static Rows DatabaseRows() {
    Database db(*root_ / "TVR.db");
    std::vector<std::string> tables = Database::TableNames();
    for (const std::string_view table : PostingTableNames()) tables.emplace_back(table);
    Rows rows;
    for (const std::string& table : tables) {
      if (table == "StoppedGames" || !db.HasTable(table)) continue;
      std::string text;
      db.ForEachRow("SELECT * FROM \"" + table + "\"", {}, table, [&text](const DbCursor& row) {
        for (int i = 0; i < row.ColumnCount(); ++i) {
          if (!row.AppendText(i, text)) text += "NULL";
          text += '|';
        }
        text += '\n';
      });
      if (!text.empty()) rows[table] = text;
    }
    return rows;
  }
  // The tables whose rows differ, named, for a failure message.
  static std::string DifferingTables(const Rows& want, const Rows& got) {
    std::string names;
    for (const auto& [table, text] : want)
      if (!got.contains(table) || got.at(table) != text) names += table + " ";
    for (const auto& [table, text] : got)
      if (!want.contains(table)) names += table + " ";
    return names;
  }
  // Puts back the files that differ (GAME changes a few dozen of them).
  static void Restore(const Files& files) {
    const Files now = Snapshot();
    for (const auto& [name, bytes] : now)
      if (!files.contains(name)) fs::remove(*root_ / name);
    for (const auto& [name, bytes] : files)
      if (!now.contains(name) || now.at(name) != bytes) WriteFileWhole(*root_ / name, bytes, false);
  }
  // The differences, named, for a failure message.
  static std::string Differences(const Files& want, const Files& got) {
    return testing_support::DifferingFiles(want, got);
  }

  static std::vector<std::string> Environment() {
    return {"TVR_HOME=" + root_->string(), "TVR_SEED=4711", "TVR_NO_LAUNCH=1"};
  }
  static RunResult RunGame() { return RunProgram(GAME_EXECUTABLE, {}, Environment(), Log()); }

  // The moments of a game are its calls that change a file or start a
  // program, counted by libcrash_point.so (tools/crash_point), which holds
  // the game at the call its control file names: a loaded machine slows the
  // game and the trial alike. The control file: the calls counted, the call
  // to hold at (0: none), whether the game is held, its process.
  static fs::path Control() { return fs::path(root_->string() + ".control"); }
  static void HoldAt(uint64_t call) {
    char control[64] = {};
    std::memcpy(control + 8, &call, sizeof call);
    WriteFileWhole(Control(), std::string(control, sizeof control), false);
  }
  static uint64_t CallsCounted() {
    uint64_t calls = 0;
    std::memcpy(&calls, ReadWholeFile(Control()).data(), sizeof calls);
    return calls;
  }
  static std::vector<std::string> CountedEnvironment() {
    std::vector<std::string> env = Environment();
    env.push_back("TVR_CRASH_POINT=" + Control().string());
    env.push_back(std::string("LD_PRELOAD=") + CRASH_POINT_LIBRARY);
    return env;
  }

  // How one game ended: killed at its held call, or on its own.
  struct Ending {
    bool killed = false;
    int status = 0;
  };
  // Starts GAME held at `call` and kills it there, unless it ends first.
  static Ending RunGameAndKillAt(uint64_t call) {
    HoldAt(call);
    const pid_t pid = SpawnProgram(GAME_EXECUTABLE, {}, CountedEnvironment(), Log());
    Ending ending;
    if (pid < 0) return ending;
    while (::waitpid(pid, &ending.status, WUNTRACED) < 0 && errno == EINTR) {
    }
    if (WIFSTOPPED(ending.status)) {
      ::kill(pid, SIGKILL);
      while (::waitpid(pid, &ending.status, 0) < 0 && errno == EINTR) {
      }
      ending.killed = WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGKILL;
    }
    return ending;
  }

  static fs::path* root_;
  static fs::path* season_;
  static Files* before_;
};
fs::path* GameKillTrials::root_ = nullptr;
fs::path* GameKillTrials::season_ = nullptr;
Files* GameKillTrials::before_ = nullptr;

TEST_F(GameKillTrials, AGameKilledAnywhereAndRunAgainCountsEveryPlayOnce) {
  // Played once, its calls counted.
  Restore(*before_);
  HoldAt(0);
  const RunResult once = RunProgram(GAME_EXECUTABLE, {}, CountedEnvironment(), Log());
  ASSERT_TRUE(once.exited && once.code == 0) << once.output;
  uint64_t calls = CallsCounted();
  ASSERT_GT(calls, 0u) << "no call of the game was counted";
  const Files played = Snapshot();
  ASSERT_NE(Differences(*before_, played), "");

  // Written through, change by change, the same game leaves the same files.
  Restore(*before_);
  std::vector<std::string> through = Environment();
  through.push_back("TVR_WRITE_THROUGH=1");
  const RunResult plain = RunProgram(GAME_EXECUTABLE, {}, through, Log());
  ASSERT_TRUE(plain.exited && plain.code == 0) << plain.output;
  ASSERT_EQ(Differences(played, Snapshot()), "");

  // Kills spread over the whole game, its first call and its last
  // included: trial k kills at a call of the k-th of as many equal parts of
  // the game's calls. A game counts a few calls more or fewer as the
  // database's log grows and is copied: the count is that of the last game
  // played whole (each game played again is counted too).
  constexpr int kTrials = 100;
  std::mt19937 pick(20261213);
  int killedMidway = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    Restore(*before_);
    const uint64_t first = calls * trial / kTrials + 1;
    const uint64_t last = std::max(first, calls * (trial + 1) / kTrials);
    const uint64_t call = std::uniform_int_distribution<uint64_t>(first, last)(pick);
    SCOPED_TRACE("killed at call " + std::to_string(call) + " of " + std::to_string(calls));
    const Ending ending = RunGameAndKillAt(call);
    if (ending.killed) {
      ++killedMidway;
    } else {
      ASSERT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0) << ReadWholeFile(Log());
      calls = CallsCounted();
    }
    // The next start finishes a unit whose list was committed; a game not
    // finished then is played again from its start.
    Database db(*root_ / "TVR.db");
    FinishPendingPostings(db);
    GameState state;
    LoadGameState(state, *root_);
    if (state.GameOver != 1) {
      HoldAt(0);
      const RunResult again = RunProgram(GAME_EXECUTABLE, {}, CountedEnvironment(), Log());
      ASSERT_TRUE(again.exited && again.code == 0) << again.output;
      calls = CallsCounted();
    }
    ASSERT_EQ(Differences(played, Snapshot()), "");
  }
  // Nearly every trial stops a running game: one may pick a call past the
  // end of a game that makes a few fewer.
  EXPECT_GE(killedMidway, kTrials * 9 / 10);
  std::printf("kill trials: %d, %d killed while running, over the game's %llu calls\n", kTrials, killedMidway,
              static_cast<unsigned long long>(calls));
}

// A disk that takes no more bytes: the game is refused whole at its end,
// nothing is changed and the message names the file.
TEST_F(GameKillTrials, AFullDiskLeavesTheSeasonAsItWas) {
  Restore(*before_);
  std::vector<std::string> env = Environment();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    // Every write past 4 kB of a file fails as on a full disk: the game's
    // message still fits in its log, its state file does not.
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
      if (std::string_view(*e).substr(0, 4) != "TVR_") envp.push_back(*e);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = GAME_EXECUTABLE;
    char* argv[] = {program.data(), nullptr};
    ::execve(argv[0], argv, envp.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // The message names the file that could not take the bytes.
  const std::string output = ReadWholeFile(Log());
  EXPECT_NE(output.find(root_->string()), std::string::npos) << output;
  EXPECT_EQ(Differences(*before_, Snapshot()), "");
}

// Every player's files are checked before the first play: a card missing or
// damaged for a player who may never come in is reported at once, and
// nothing of the season is written. The game is noted for DIVEVED with the
// account naming the card, and nothing else of the database changes.
TEST_F(GameKillTrials, AMissingOrDamagedFileIsFoundBeforeThePlay) {
  struct Case {
    const char* extension;
    bool remove;  // else one result cell gets a line break
  } cases[] = {{".PIT", true}, {".hit", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    Restore(*before_);
    GameState state;
    LoadGameState(state, *root_);
    fs::path card;
    for (const auto& e : fs::directory_iterator(*season_ / TrimBlanks(state.HomeTeamName)))
      if (e.path().extension() == c.extension) card = e.path();
    ASSERT_FALSE(card.empty());
    const std::string bytes = ReadWholeFile(card);
    const Rows rows = DatabaseRows();
    if (c.remove) {
      fs::remove(card);
    } else {
      std::string damaged = bytes;
      damaged[66 + 20 * 15] = '\n';
      WriteFileWhole(card, damaged, false);
    }
    const RunResult game = RunGame();
    WriteFileWhole(card, bytes, false);
    EXPECT_TRUE(game.exited && game.code == 1) << game.output;
    EXPECT_NE(game.output.find(card.filename().string()), std::string::npos) << game.output;
    EXPECT_EQ(Differences(*before_, Snapshot()), "");
    EXPECT_EQ(DifferingTables(rows, DatabaseRows()), "");
    Database db(*root_ / "TVR.db");
    const auto noted = StoppedGameOf(db, state.LeagueSeasonCode);
    ASSERT_TRUE(noted.has_value()) << game.output;
    EXPECT_NE(noted->Reason.find(card.filename().string()), std::string::npos) << noted->Reason;
    ClearStoppedGame(db, state.LeagueSeasonCode);
  }
}

}  // namespace
}  // namespace tvr
