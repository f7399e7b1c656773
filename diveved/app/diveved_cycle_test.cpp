// A whole automatic run as a person starts it, through the built programs:
// DIVEVED starts GAME, GAME hands each game to DERIZOZ, DERIZOZ posts it and
// starts DIVEVED again, until the run's last game. No display is used.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "diveved/app/cycle_test_support.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/season_choice.h"
#include "diveved/teams/all_star_draft.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The windows are in modules of their own: the programs of an automatic run
// load no Qt library at all. The dynamic loader's report of each process
// (LD_DEBUG=files) says what it loaded; each names the program it started.
void ExpectNoWindowLibraryLoaded(const fs::path& reports, int games) {
  std::map<std::string, int> processes;
  for (const auto& report : fs::directory_iterator(reports)) {
    std::ifstream in(report.path());
    std::ostringstream text;
    text << in.rdbuf();
    const std::string lines = text.str();
    for (const char* program : {"/DIVEVED", "/GAME", "/DERIZOZ"})
      if (lines.find(std::string(program) + " [0]") != std::string::npos) ++processes[program + 1];
    EXPECT_EQ(lines.find("libQt6"), std::string::npos) << report.path() << ":\n" << lines;
    EXPECT_EQ(lines.find("_windows.so"), std::string::npos) << report.path() << ":\n" << lines;
  }
  EXPECT_GE(processes["DIVEVED"], 2);
  EXPECT_EQ(processes["GAME"], games);
  EXPECT_EQ(processes["DERIZOZ"], games);
}

TEST(AutomaticRun, ThirtyGamesArePlayedAndPostedOnceEachAndTheRunEnds) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("tvr_cycle_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path log = root.string() + ".log";
  const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root, log);
  ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  const fs::path series = root / "TVR95" / "AutoSeries";
  const int first = ReadAutoSeries(series, 1).NextGameNumber;
  const fs::path loaded = root.string() + "_loaded";
  fs::create_directories(loaded);

  const RunResult run =
      RunProgram(DIVEVED_EXECUTABLE, {"--season", "1", "--play-to", std::to_string(first + 30)},
                 {"TVR_HOME=" + root.string(), "TVR_SEED=21", "TVR_END_WHEN_STOPPED=1", "QT_QPA_PLATFORM=offscreen",
                  "LD_DEBUG=files", "LD_DEBUG_OUTPUT=" + (loaded / "ld").string()},
                 log);
  ASSERT_TRUE(run.exited && run.code == 0) << run.output;
  // The programs start each other and end; the run is over when none has
  // been seen for a second (one is briefly hard to see while it starts the next).
  WaitForTheRunToEnd(root);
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
  ExpectNoWindowLibraryLoaded(loaded, 30);

  // Asked again for the same game, as a run started twice or a script run
  // again asks: the game is not included, so nothing is played or written.
  const fs::path stateFile = root / "TVR95" / "AutoSeries";
  const std::string seriesBefore = ReadWholeFile(stateFile);
  const RunResult again = RunProgram(
      DIVEVED_EXECUTABLE, {"--season", "1", "--play-to", std::to_string(first + 30)},
      {"TVR_HOME=" + root.string(), "TVR_SEED=21", "TVR_END_WHEN_STOPPED=1", "QT_QPA_PLATFORM=offscreen"}, log);
  EXPECT_TRUE(again.exited && again.code == 2) << again.output;
  EXPECT_NE(again.output.find("nothing to play"), std::string::npos) << again.output;
  WaitForTheRunToEnd(root);
  EXPECT_EQ(ReadWholeFile(stateFile), seriesBefore);
  EXPECT_EQ(Database(root / "TVR.db").QueryFirst("SELECT COUNT(*) AS n FROM PostedGames", {}, "PostedGames")->Int("n"),
            30);
  fs::remove_all(root);
  fs::remove_all(loaded);
  fs::remove(log);
}

// The season's two all-star teams drafted and their game played in quick
// play through GAME, on the all-star copies of the players' files.
TEST(AllStarGame, PlaysInQuickPlayOnTheAllStarCopies) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("tvr_all_star_" + std::to_string(::getpid()));
  fs::remove_all(root);
  const fs::path log = root.string() + ".log";
  const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root, log);
  ASSERT_TRUE(made.exited && made.code == 0) << made.output;

  QuietDivevedView view;
  RecordingLauncher launcher;
  Diveved d(root, view, launcher);
  ASSERT_TRUE(ChooseSeason(d, "1995 AL"));
  const fs::path folder = d.SeasonFolderPath();
  // Each team: a club's position players and five of its pitchers.
  for (const auto& [code, club] : {std::pair{1, "YANKEES"}, std::pair{2, "GIANTS"}}) {
    const ClubDraftLists lists = ShowDraftTeamRoster(folder, club);
    for (const std::string& batter : lists.batters)
      ASSERT_EQ(DraftAllStarBatter(folder, code, club, TrimBlanks(batter)), AllStarDraft::Drafted) << batter;
    for (size_t i = 0; i < 5 && i < lists.pitchers.size(); ++i)
      ASSERT_EQ(DraftAllStarPitcher(folder, code, club, TrimBlanks(lists.pitchers[i])), AllStarDraft::Drafted);
    EXPECT_LE(ShowAllStarRosterLists(folder, code).rosterSize, kAllStarRosterSize);
    // The team's lineups, as a person saves them in the Lineups window.
    for (const char* hand : {"L", "R"})
      WriteLineupFile(LineupFilePath(folder, AllStarFolderOf(code), hand),
                      ReadLineupFile(LineupFilePath(folder, club, hand)));
  }
  ASSERT_TRUE(StartAllStarGame(d).has_value());
  // Played in quick play rather than by hand.
  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root);
  state.GameMode = 2;
  SaveDivevedState(state, extras, root);

  const std::vector<std::string> env{"TVR_HOME=" + root.string(), "TVR_SEED=8", "TVR_NO_LAUNCH=1",
                                     "QT_QPA_PLATFORM=offscreen"};
  const RunResult game = RunProgram(GAME_EXECUTABLE, {}, env, log);
  ASSERT_TRUE(game.exited && game.code == 0) << game.output;
  LoadGameState(state, root);
  EXPECT_EQ(state.GameOver, 1);
  EXPECT_TRUE(state.AllStarGameFlag);
  // The game's lines are on the all-star copies; the clubs' own files are
  // untouched (DERIZOZ throws the all-star lines away, statistics tests).
  int atBats = 0;
  const Roster roster = ReadRoster(PlayerFileName(folder, kAmericanAllStars, TeamFile::Roster));
  for (const RosterRecord& r : roster.Hitters) {
    const std::string code = TrimBlanks(r.BatterCode);
    atBats += ReadBattingRecord(PlayerFileName(folder, kAmericanAllStars, code, PlayerFile::Batting)).GameAtBats;
    EXPECT_EQ(ReadBattingRecord(PlayerFileName(folder, "YANKEES", code, PlayerFile::Batting)).GameAtBats, 0) << code;
  }
  EXPECT_GT(atBats, 25);
  fs::remove_all(root);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
