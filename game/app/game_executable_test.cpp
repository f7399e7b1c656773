// GAME run as a user runs it: the built executable on a demo data root made
// by make-demo-season, its result read back from the game-state file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/run_program_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class GameExecutable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new fs::path(fs::temp_directory_path() / ("tvr_game_executable_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, *root_, Log());
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    fs::remove(Log());
    delete root_;
  }
  static const fs::path& Root() { return *root_; }
  static fs::path Log() { return fs::path(root_->string() + ".log"); }

  // Leaves game 1 of 1995 AL ready for quick play (or another play mode),
  // as DIVEVED would.
  static void ReadyGame(const char* mode = "2") {
    const RunResult ready =
        RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, {Root().string(), "--ready-game", "1", "1", mode}, {}, Log());
    ASSERT_TRUE(ready.exited && ready.code == 0) << ready.output;
  }
  // Every file of the data root with the time it was last written.
  static std::vector<std::pair<std::string, fs::file_time_type>> Snapshot() {
    std::vector<std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::recursive_directory_iterator(Root()))
      if (entry.is_regular_file()) files.emplace_back(entry.path().string(), entry.last_write_time());
    std::sort(files.begin(), files.end());
    return files;
  }
  static RunResult RunGame() {
    return RunProgram(GAME_EXECUTABLE, {},
                      {"TVR_HOME=" + Root().string(), "TVR_SEED=4711", "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"},
                      Log());
  }
  static fs::path StateFile() {
    const CurrentSeason season = ReadActiveDir(Root());
    return SeasonStateFilePath(Root(), "TVRVAL", season.LeagueSeasonCode, season.SeasonFolder);
  }

  static fs::path* root_;
};
fs::path* GameExecutable::root_ = nullptr;

TEST_F(GameExecutable, PlaysAQuickGameToTheEnd) {
  ASSERT_NO_FATAL_FAILURE(ReadyGame());
  const RunResult game = RunGame();
  ASSERT_TRUE(game.exited) << "GAME ended by signal " << game.code << "\n" << game.output;
  ASSERT_EQ(game.code, 0) << game.output;

  GameState saved;
  LoadGameState(saved, Root());
  EXPECT_EQ(saved.LeagueSeasonCode, 1);
  EXPECT_EQ(saved.GameOver, 1);
  EXPECT_EQ(saved.ResumeMarker, 0);
  EXPECT_NE(saved.TeamRuns[0], saved.TeamRuns[1]);
  // Innings 1..30 of the line score.
  auto runs = [](const auto& line) { return std::accumulate(line.begin() + 1, line.begin() + 31, 0); };
  EXPECT_EQ(runs(saved.VisitorLineScore), saved.TeamRuns[0]);
  EXPECT_EQ(runs(saved.HomeLineScore), saved.TeamRuns[1]);
}

// game-summary, which the crash trials read a data root by: the line score of
// the game in the state file (nine innings at least, one more for each
// extra inning begun) with the final score of a finished game, the next and
// the last game of a schedule, and a run's games with the league's clubs.
TEST_F(GameExecutable, GameSummaryReadsTheLineScoreTheScheduleAndARun) {
  ASSERT_NO_FATAL_FAILURE(ReadyGame());
  const auto summary = [](std::vector<std::string> args) {
    args.insert(args.begin(), Root().string());
    const RunResult run = RunProgram(GAME_SUMMARY_EXECUTABLE, args, {}, Log());
    EXPECT_TRUE(run.exited && run.code == 0) << run.output;
    return run.output;
  };
  // Game 1 readied for quick play is behind; readied for an automatic run
  // and not yet posted, it is still to come.
  EXPECT_EQ(summary({"--next-game", "1"}), "2\n");
  ASSERT_NO_FATAL_FAILURE(ReadyGame("3"));
  EXPECT_EQ(summary({"--next-game", "1"}), "1\n");
  // So it is without a database, where nothing can have been posted.
  fs::rename(Root() / "TVR.db", Root() / "TVR.db.kept");
  EXPECT_EQ(summary({"--next-game", "1"}), "1\n");
  fs::rename(Root() / "TVR.db.kept", Root() / "TVR.db");
  EXPECT_EQ(summary({"--last-game", "1"}), "1008\n");

  GameState s;
  LoadGameState(s, Root());
  s.VisitorTeamName = "BLUE JAYS";
  s.HomeTeamName = "YANKEES";
  s.VisitorLineScore = {};
  s.HomeLineScore = {};
  s.VisitorLineScore[2] = 3;
  s.VisitorLineScore[11] = 1;
  s.HomeLineScore[4] = 2;
  s.HomeLineScore[9] = 1;
  s.TeamRuns = {4, 3};
  s.VisitorHits = 9;
  s.VisitorErrors = 0;
  s.HomeHits = 11;
  s.HomeErrors = 2;
  s.GameOver = 0;
  s.InningValue = 10.5f;  // the bottom of the 11th
  SaveGameState(s, Root());
  EXPECT_EQ(summary({}),
            "                1  2  3  4  5  6  7  8  9 10 11   R  H  E\n"
            "BLUE JAYS       0  3  0  0  0  0  0  0  0  0  1   4  9  0\n"
            "YANKEES         0  0  0  2  0  0  0  0  1  0  0   3 11  2\n"
            "The game is not over.\n");
  s.GameOver = 1;
  s.InningValue = 11.0f;  // the 11th closed
  SaveGameState(s, Root());
  EXPECT_EQ(summary({}),
            "                1  2  3  4  5  6  7  8  9 10 11   R  H  E\n"
            "BLUE JAYS       0  3  0  0  0  0  0  0  0  0  1   4  9  0\n"
            "YANKEES         0  0  0  2  0  0  0  0  1  0  0   3 11  2\n"
            "Final: BLUE JAYS 4, YANKEES 3\n");
  s.TeamRuns = {3, 4};
  s.HomeLineScore[11] = 1;
  s.VisitorLineScore[11] = 0;
  s.InningValue = 10.5f;  // won in the bottom of the 11th
  SaveGameState(s, Root());
  EXPECT_EQ(summary({}),
            "                1  2  3  4  5  6  7  8  9 10 11   R  H  E\n"
            "BLUE JAYS       0  3  0  0  0  0  0  0  0  0  0   3  9  0\n"
            "YANKEES         0  0  0  2  0  0  0  0  1  0  1   4 11  2\n"
            "Final: YANKEES 4, BLUE JAYS 3\n");
  s.GameOver = 0;
  s.InningValue = 3.0f;  // the top of the 4th
  SaveGameState(s, Root());
  EXPECT_EQ(summary({}),
            "                1  2  3  4  5  6  7  8  9   R  H  E\n"
            "BLUE JAYS       0  3  0  0  0  0  0  0  0   3  9  0\n"
            "YANKEES         0  0  0  2  0  0  0  0  1   4 11  2\n"
            "The game is not over.\n");

  // The clubs by winning percentage, more wins first among equals, then as
  // the league lists them; the files as they were afterwards.
  const fs::path folder = *SeasonFolderPath(Root(), ReadActiveDir(Root()).SeasonFolder);
  std::vector<std::pair<fs::path, std::string>> kept;
  for (const auto& [team, wins, losses] : {std::tuple{"ROYALS", 2, 1}, std::tuple{"TIGERS", 0, 4},
                                           std::tuple{"YANKEES", 10, 5}, std::tuple{"ANGELS", 1, 3}}) {
    const fs::path file = PlayerFileName(folder, team, TeamFile::Team);
    std::ifstream in(file, std::ios::binary);
    kept.emplace_back(file, std::string(std::istreambuf_iterator<char>(in), {}));
    TeamRecord record = ReadTeamRecord(file);
    record.Wins = static_cast<int16_t>(wins);
    record.Losses = static_cast<int16_t>(losses);
    WriteTeamRecord(file, record);
  }
  EXPECT_EQ(summary({"--run", "1", "1", "3"}),
            "\n"
            "                  W    L\n"
            "YANKEES          10    5\n"
            "ROYALS            2    1\n"
            "ANGELS            1    3\n"
            "ATHLETICS         0    0\n"
            "MARINERS          0    0\n"
            "WHITE SOX         0    0\n"
            "RANGERS           0    0\n"
            "TWINS             0    0\n"
            "RED SOX           0    0\n"
            "TIGERS            0    4\n"
            "INDIANS           0    0\n"
            "BLUE JAYS         0    0\n"
            "BREWERS           0    0\n"
            "ORIOLES           0    0\n");
  for (const auto& [file, bytes] : kept) std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Under a fixed seed a game is drawn from the seed, its season and its game
// number: the same game played again is the same game, and a later game of
// a series between the same clubs in the same month is another one.
TEST_F(GameExecutable, UnderOneSeedEachGameNumberIsAGameOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(ReadyGame());
  const CurrentSeason season = ReadActiveDir(Root());
  const fs::path folder = *SeasonFolderPath(Root(), season.SeasonFolder);
  const fs::path readied = Root().string() + "_readied";
  fs::remove_all(readied);
  fs::copy(folder, readied, fs::copy_options::recursive);
  // The readied game played as game `number`; its plays as the score
  // sheets and the line score hold them.
  auto play = [&](int number) {
    fs::remove_all(folder);
    fs::copy(readied, folder, fs::copy_options::recursive);
    AutoSeriesRecord series = ReadAutoSeries(AutoSeriesFile(folder), season.LeagueSeasonCode);
    series.NextGameNumber = static_cast<int16_t>(number + 1);
    WriteAutoSeries(AutoSeriesFile(folder), season.LeagueSeasonCode, series);
    const RunResult game = RunGame();
    EXPECT_TRUE(game.exited && game.code == 0) << game.output;
    GameState saved;
    LoadGameState(saved, Root());
    std::string plays;
    for (const ScoreSheetTable* sheet : {&saved.VisitorScoreSheet, &saved.HomeScoreSheet})
      for (const auto& cell : *sheet)
        for (const std::string& code : cell) plays += code + "|";
    for (const auto* line : {&saved.VisitorLineScore, &saved.HomeLineScore})
      for (int16_t runs : *line) plays += std::to_string(runs) + ",";
    return plays;
  };
  const std::string first = play(1);
  EXPECT_EQ(play(1), first) << "the same game again";
  EXPECT_NE(play(4), first) << "game 4 of the series replayed game 1";
  fs::remove_all(readied);
}

// A damaged state file or activeDir stops GAME before it plays, with a
// message naming the file; it never crashes.
TEST_F(GameExecutable, RefusesADamagedStateFileByName) {
  auto rewrite = [](const fs::path& file, auto change) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    std::string contents = text.str();
    change(contents);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
  };
  struct Case {
    const char* what;
    bool stateFile;  // else activeDir
    void (*change)(std::string&);
  } cases[] = {
      {"cut short", true, [](std::string& s) { s.resize(s.size() / 2); }},
      {"emptied", true, [](std::string& s) { s.clear(); }},
      {"a line past the last value", true, [](std::string& s) { s += "\"surplus\"\r\n"; }},
      {"a text where the first number stands", true,
       [](std::string& s) { s.replace(0, s.find('\n'), "\"ninety-five\"\r"); }},
      {"activeDir damaged", false, [](std::string& s) { s = "garbage\r\n"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ReadyGame());
    const fs::path damaged = c.stateFile ? StateFile() : ActiveDirPath(Root());
    rewrite(damaged, c.change);
    const RunResult game = RunGame();
    ASSERT_TRUE(game.exited) << "GAME ended by signal " << game.code << "\n" << game.output;
    EXPECT_NE(game.code, 0) << game.output;
    EXPECT_NE(game.output.find(damaged.string()), std::string::npos) << game.output;
  }
}

// GAME takes no arguments: given any, it says what it takes and leaves the
// waiting game and every file as they were.
TEST_F(GameExecutable, RefusesArgumentsAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(ReadyGame());
  const auto before = Snapshot();
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"dt"}, {"-platform", "xcb"}}) {
    SCOPED_TRACE(args.front());
    const RunResult game = RunProgram(
        GAME_EXECUTABLE, args, {"TVR_HOME=" + Root().string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"}, Log());
    ASSERT_TRUE(game.exited) << game.output;
    EXPECT_EQ(game.code, 2) << game.output;
    EXPECT_NE(game.output.find("usage: GAME"), std::string::npos) << game.output;
  }
  EXPECT_EQ(Snapshot(), before);
}

// A game played on the screen loads GAME's windows from the module beside
// it; a quick game loads no window library at all (diveved_cycle_tests).
TEST_F(GameExecutable, ShowsAGameOnTheScreenThroughItsWindowModule) {
  ASSERT_NO_FATAL_FAILURE(ReadyGame("0"));
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(Log().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::setenv("TVR_HOME", Root().c_str(), 1);
    ::setenv("TVR_NO_LAUNCH", "1", 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(GAME_EXECUTABLE, GAME_EXECUTABLE, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(pid, 0);
  // The game waits for the player: its windows are up once the module and
  // Qt's widgets are mapped and it is still running.
  auto mapped = [pid] {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  };
  std::string maps;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (std::chrono::steady_clock::now() < deadline) {
    maps = mapped();
    if (maps.find("libGAME_windows.so") != std::string::npos && maps.find("libQt6Widgets") != std::string::npos) break;
    if (::waitpid(pid, nullptr, WNOHANG) == pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const bool running = ::waitpid(pid, nullptr, WNOHANG) == 0;
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  std::ifstream in(Log());
  std::ostringstream output;
  output << in.rdbuf();
  EXPECT_TRUE(running) << output.str();
  EXPECT_NE(maps.find("libGAME_windows.so"), std::string::npos) << output.str();
  EXPECT_NE(maps.find("libQt6Widgets"), std::string::npos) << output.str();
}

// A GAME whose window module is missing says which and ends with 1, having
// played and written nothing.
TEST_F(GameExecutable, NamesAMissingWindowModuleAndWritesNothing) {
  const fs::path bin = Root().string() + "_bin";
  fs::create_directories(bin);
  fs::copy_file(GAME_EXECUTABLE, bin / "GAME", fs::copy_options::overwrite_existing);
  ASSERT_NO_FATAL_FAILURE(ReadyGame("0"));
  const auto before = Snapshot();
  const RunResult game = RunProgram(
      bin / "GAME", {}, {"TVR_HOME=" + Root().string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"}, Log());
  fs::remove_all(bin);
  ASSERT_TRUE(game.exited) << game.output;
  EXPECT_EQ(game.code, 1) << game.output;
  EXPECT_NE(game.output.find((bin / "libGAME_windows.so").string() + " cannot be loaded"), std::string::npos)
      << game.output;
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace tvr
