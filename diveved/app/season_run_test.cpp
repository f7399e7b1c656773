// Runs of a demo season through the built programs (DIVEVED, GAME, DERIZOZ):
// a game that cannot start stops its run there and says why, and a season's
// clubs take no more at-bats in their games than their cards hold.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/root_files_test_support.h"
#include "common/storage/stopped_games.h"
#include "diveved/app/cycle_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class SeasonRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ =
        fs::canonical(fs::temp_directory_path()) / ("tvr_season_run_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    log_ = root_.string() + ".log";
    const RunResult made = MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root_, log_);
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  }
  void TearDown() override {
    fs::remove_all(root_);
    fs::remove(log_);
  }

  // DIVEVED as a script starts it: a run of `code` up to `playTo` (or, with
  // none, a plain start), whose programs are waited for. The run's output.
  std::string Run(int code, int playTo) {
    std::vector<std::string> args;
    if (playTo > 0) args = {"--season", std::to_string(code), "--play-to", std::to_string(playTo)};
    RunProgram(DIVEVED_EXECUTABLE, args,
               {"TVR_HOME=" + root_.string(), "TVR_SEED=31", "TVR_END_WHEN_STOPPED=1", "QT_QPA_PLATFORM=offscreen"},
               log_);
    WaitForTheRunToEnd(root_);
    return ReadWholeFile(log_);
  }
  int NextGame(const fs::path& season, int code) { return ReadAutoSeries(season / "AutoSeries", code).NextGameNumber; }
  int64_t Posted(int code) {
    return Database(root_ / "TVR.db")
        .QueryFirst("SELECT COUNT(*) AS n FROM PostedGames WHERE seasonLeague = ?", {int64_t{code}}, "PostedGames")
        ->Int("n");
  }

  fs::path root_;
  fs::path log_;
};

TEST_F(SeasonRun, AGameThatCannotStartStopsTheRunSaysWhyAndIsNotReadiedAgain) {
  const fs::path season = root_ / "TVR95";
  const int first = NextGame(season, 1);
  // The first game whose clubs have not played since the run's start: its
  // visitors lose their lineup files, so the games before it are played.
  const auto schedule = ReadSchedule(*ScheduleFile(season, 1));
  std::set<int16_t> seen;
  int broken = first;
  for (; seen.size() < 4 || seen.count(schedule[broken - 1].VisitorScheduleId) ||
         seen.count(schedule[broken - 1].HomeScheduleId);
       ++broken)
    seen.insert({schedule[broken - 1].VisitorScheduleId, schedule[broken - 1].HomeScheduleId});
  const auto visitors = Database(root_ / "TVR.db")
                            .QueryFirst("SELECT Team FROM Teams WHERE LeagueID = 1 AND ScheduleID = ?",
                                        {int64_t{schedule[broken - 1].VisitorScheduleId}}, "Teams");
  ASSERT_TRUE(visitors.has_value());
  const std::string club = TrimBlanks(visitors->Text("Team"));
  for (const char* hand : {"L", "R"}) fs::remove(LineupFilePath(season, club, hand));

  const std::string told = Run(1, broken + 5);
  EXPECT_EQ(NextGame(season, 1), broken);
  EXPECT_EQ(Posted(1), broken - first);
  for (const std::string& part :
       {"Game " + std::to_string(broken) + " (" + club + " at ", std::string("could not start"),
        "The visitors' lineup (" + club + ") cannot be read from its lineup file",
        std::string("save the club's lineups again (Lineups)"),
        "The run has stopped; game " + std::to_string(broken) + " is the season's next game."})
    EXPECT_NE(told.find(part), std::string::npos) << part << "\n" << told;
  GameState state;
  LoadGameState(state, root_);
  EXPECT_EQ(state.GameMode, 0);
  Database db(root_ / "TVR.db");
  EXPECT_FALSE(StoppedGameOf(db, 1).has_value());

  // DIVEVED started again readies nothing by itself and has nothing more to
  // tell; the run asked for again stops at the same game and says so again.
  EXPECT_EQ(Run(1, 0).find("could not start"), std::string::npos);
  EXPECT_EQ(NextGame(season, 1), broken);
  EXPECT_EQ(Posted(1), broken - first);
  EXPECT_NE(Run(1, broken + 5).find("The run has stopped; game " + std::to_string(broken)), std::string::npos);
  EXPECT_EQ(NextGame(season, 1), broken);
  EXPECT_EQ(Posted(1), broken - first);
}

// A run stopped after its last game was posted, before the DIVEVED that
// DERIZOZ starts had saved the run's end, then asked for again with the same
// last game: nothing is left to play (or the season is over), and the start
// first finishes what the stop left, as every start of DIVEVED does, so that
// the season stands as a run never stopped leaves it.
TEST_F(SeasonRun, ARunAskedForAgainAfterAStopBehindItsLastPostingEndsAsAWholeRunEnds) {
  const fs::path season = root_ / "TVR95";
  const fs::path demo = root_.string() + "_demo";
  const fs::path whole = root_.string() + "_whole";
  fs::remove_all(demo);
  fs::copy(root_, demo, fs::copy_options::recursive);
  const int scheduled = static_cast<int>(ReadSchedule(*ScheduleFile(season, 1)).size());
  struct Case {
    const char* what;
    int first;  // the run's one game; 0: the season's next
    int code;
    std::string told;
  };
  const int next = NextGame(season, 1);
  const Case cases[] = {
      {"a run to the next game", 0, 2,
       "nothing to play: game " + std::to_string(next + 1) + " is next, and the run stops before game " +
           std::to_string(next + 1)},
      {"a run to the season's end", scheduled, 3, "Season Completed"},
  };
  // Each program does its part and starts none: the run stops where the
  // test stops starting them.
  const auto env = [](const fs::path& root) {
    return std::vector<std::string>{"TVR_HOME=" + root.string(), "TVR_SEED=31", "TVR_END_WHEN_STOPPED=1",
                                    "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root_);
    fs::copy(demo, root_, fs::copy_options::recursive);
    int first = next;
    if (c.first > 0) {
      AutoSeriesRecord record = ReadAutoSeries(season / "AutoSeries", 1);
      record.NextGameNumber = static_cast<int16_t>(first = c.first);
      WriteAutoSeries(season / "AutoSeries", 1, record);
    }
    const std::vector<std::string> run{"--season", "1", "--play-to", std::to_string(first + 1)};
    const std::pair<const char*, std::vector<std::string>> steps[] = {
        {DIVEVED_EXECUTABLE, run}, {GAME_EXECUTABLE, {}}, {DERIZOZ_EXECUTABLE, {}}};
    for (const auto& [program, args] : steps) {
      const RunResult step = RunProgram(program, args, env(root_), log_);
      ASSERT_TRUE(step.exited && step.code == 0) << program << "\n" << step.output;
    }
    ASSERT_EQ(Posted(1), 1);
    GameState state;
    LoadGameState(state, root_);
    ASSERT_EQ(state.GameOver, 1) << "the state file holds the game the run played";

    // On a copy, the start DERIZOZ makes ends the run: what a whole run leaves.
    fs::remove_all(whole);
    fs::copy(root_, whole, fs::copy_options::recursive);
    const RunResult ended = RunProgram(DIVEVED_EXECUTABLE, {}, env(whole), log_);
    ASSERT_TRUE(ended.exited && ended.code == 0) << ended.output;

    const RunResult again = RunProgram(DIVEVED_EXECUTABLE, run, env(root_), log_);
    EXPECT_TRUE(again.exited && again.code == c.code) << again.output;
    EXPECT_NE(again.output.find(c.told), std::string::npos) << again.output;
    LoadGameState(state, root_);
    EXPECT_EQ(state.GameOver, 0);
    EXPECT_EQ(testing_support::DifferingFiles(testing_support::FilesOf(whole), testing_support::FilesOf(root_)), "");
    EXPECT_EQ(NextGame(season, 1), first + 1);
    EXPECT_EQ(Posted(1), 1);
  }
  fs::remove_all(whole);
  fs::remove_all(demo);
}

// The automatic rosters pace a hitter's at-bats on his cards: a club whose
// games take more at-bats than its cards hold runs out of hitters who may
// play before its season ends. Both leagues of 2002 share one schedule.
TEST_F(SeasonRun, TheClubsGamesTakeNoMoreAtBatsThanTheirCardsHold) {
  const fs::path season = root_ / "TVR02";
  constexpr int kGames = 60;
  const int first = NextGame(season, 7);
  Run(7, first + kGames);
  ASSERT_EQ(NextGame(season, 7), first + kGames);
  double used = 0, held = 0;
  Database db(root_ / "TVR.db");
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID IN (7, 8)", {}, "Teams")) {
    const std::string club = TrimBlanks(row.Text("Team"));
    if (club.ends_with("Stars")) continue;
    const TeamRecord record = ReadTeamRecord(PlayerFileName(season, club, TeamFile::Team));
    const int games = record.Wins + record.Losses;
    double cardAtBats = 0;
    for (const RosterRecord& hitter : ReadRoster(PlayerFileName(season, club, TeamFile::Roster)).Hitters) {
      const BattingRecord b =
          ReadBattingRecord(PlayerFileName(season, club, TrimBlanks(hitter.BatterCode), PlayerFile::Batting));
      used += b.SeasonAtBats - b.SeasonWalks;
      for (const auto hand : {OpposingHand::Left, OpposingHand::Right})
        cardAtBats += ReadHitterCardFile(HitterCardPath(season, club, hand, hitter.BatterCode)).CardAtBats;
    }
    held += cardAtBats * games / 162;
  }
  ASSERT_GT(held, 0);
  // Within the pace's 3 %; far fewer would leave the cards' at-bats unplayed.
  EXPECT_LE(used / held, 1.03);
  EXPECT_GE(used / held, 0.94);
}

}  // namespace
}  // namespace tvr
