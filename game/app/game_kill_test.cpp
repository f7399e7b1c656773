// A quick game killed at any moment, then started again with the same seed,
// leaves the season exactly as the game played once; a disk that refuses to
// take the files leaves it as it was, with a message naming the file.

#include <errno.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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

namespace tvr {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

class GameKillTrials : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("tvr_game_kill_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    const RunResult made = RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, {root_->string()}, {}, Log());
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
        files[fs::relative(e.path(), *root_)] = ReadWholeFile(e.path());
    return files;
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
    std::string out;
    for (const auto& [name, bytes] : want)
      if (!got.contains(name) || got.at(name) != bytes) out += " " + name;
    for (const auto& [name, bytes] : got)
      if (!want.contains(name)) out += " +" + name;
    return out;
  }

  static std::vector<std::string> Environment() {
    return {"TVR_HOME=" + root_->string(), "TVR_SEED=4711", "TVR_NO_LAUNCH=1"};
  }
  static RunResult RunGame() { return RunProgram(GAME_EXECUTABLE, {}, Environment(), Log()); }

  // How one game ended: killed while it ran, or on its own after `ran`.
  struct Ending {
    bool killed = false;
    int status = 0;
    std::chrono::steady_clock::duration ran{};
  };
  // Starts GAME and kills it after `delay` unless it ends first.
  static Ending RunGameAndKill(std::chrono::microseconds delay) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = SpawnProgram(GAME_EXECUTABLE, {}, Environment(), Log());
    if (pid < 0) return {};
    // Waits on the process itself, so a game that ends first is seen
    // ending, with the time it took.
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
    const timespec wait{
        static_cast<time_t>(seconds.count()),
        static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(delay - seconds).count())};
    if (ended >= 0) {
      pollfd watch{ended, POLLIN, 0};
      while (::ppoll(&watch, 1, &wait, nullptr) < 0 && errno == EINTR) {
      }
      ::close(ended);
    } else {
      ::nanosleep(&wait, nullptr);
    }
    Ending ending;
    ending.killed = ::waitpid(pid, &ending.status, WNOHANG) == 0 && ::kill(pid, SIGKILL) == 0 &&
                    ::waitpid(pid, &ending.status, 0) == pid && WIFSIGNALED(ending.status);
    ending.ran = std::chrono::steady_clock::now() - start;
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
  // Played twice, the second time with the files warm, for the time a game takes.
  std::chrono::steady_clock::duration took{};
  for (int run = 0; run < 2; ++run) {
    Restore(*before_);
    const auto start = std::chrono::steady_clock::now();
    const RunResult once = RunGame();
    took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(once.exited && once.code == 0) << once.output;
  }
  const Files played = Snapshot();
  ASSERT_NE(Differences(*before_, played), "");

  // Written through, change by change, the same game leaves the same files.
  Restore(*before_);
  std::vector<std::string> through = Environment();
  through.push_back("TVR_WRITE_THROUGH=1");
  const RunResult plain = RunProgram(GAME_EXECUTABLE, {}, through, Log());
  ASSERT_TRUE(plain.exited && plain.code == 0) << plain.output;
  ASSERT_EQ(Differences(played, Snapshot()), "");

  // Kill times spread over the whole run, its start and its end included.
  // The run's length follows the games of the trials themselves (those that
  // end before their kill and those played again from the start), so that
  // a load coming or going keeps the kills inside the game.
  constexpr int kTrials = 100;
  std::vector<std::chrono::steady_clock::duration> recent{took};
  auto sawGame = [&recent](std::chrono::steady_clock::duration ran) {
    recent.push_back(ran);
    if (recent.size() > 7) recent.erase(recent.begin());
  };
  auto span = [&recent] {
    std::vector<std::chrono::steady_clock::duration> sorted = recent;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    return std::chrono::duration_cast<std::chrono::microseconds>(sorted[sorted.size() / 2]) * 12 / 10;
  };
  std::mt19937 pick(20261213);
  int killedMidway = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    Restore(*before_);
    const auto delay = std::chrono::microseconds(
        std::uniform_int_distribution<int64_t>(0, static_cast<int64_t>(span().count()))(pick));
    const Ending ending = RunGameAndKill(delay);
    if (ending.killed) {
      ++killedMidway;
    } else {
      ASSERT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0) << ReadWholeFile(Log());
      sawGame(ending.ran);
    }
    // The next start finishes a unit whose list was committed; a game not
    // finished then is played again from its start.
    Database db(*root_ / "TVR.db");
    FinishPendingPostings(db);
    GameState state;
    LoadGameState(state, *root_);
    if (state.GameOver != 1) {
      const auto start = std::chrono::steady_clock::now();
      const RunResult again = RunGame();
      ASSERT_TRUE(again.exited && again.code == 0) << again.output;
      sawGame(std::chrono::steady_clock::now() - start);
    }
    ASSERT_EQ(Differences(played, Snapshot()), "");
  }
  // Many trials must really have stopped a running game.
  EXPECT_GT(killedMidway, kTrials / 4);
  std::printf("kill trials: %d, %d killed while running; kills spread over %lld ms at the end\n", kTrials, killedMidway,
              static_cast<long long>(span().count() / 1000));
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
// nothing is written.
TEST_F(GameKillTrials, AMissingOrDamagedFileIsFoundBeforeThePlay) {
  struct Case {
    const char* extension;
    bool remove;  // else one result cell gets a control character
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
    if (c.remove) {
      fs::remove(card);
    } else {
      std::string damaged = bytes;
      damaged[66 + 20 * 15] = '\x01';
      WriteFileWhole(card, damaged, false);
    }
    const RunResult game = RunGame();
    WriteFileWhole(card, bytes, false);
    EXPECT_TRUE(game.exited && game.code == 1) << game.output;
    EXPECT_NE(game.output.find(card.filename().string()), std::string::npos) << game.output;
    EXPECT_EQ(Differences(*before_, Snapshot()), "");
  }
}

}  // namespace
}  // namespace tvr
