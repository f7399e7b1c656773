/*
 * Runs a finished game through the posting and checks what it leaves in the season files and the
 * database. Most tests take a fresh season from the fixture, build a StatsProgram from the saved
 * hand-over, call one of the entry points and read files and rows back, so they see committed
 * results and not the working copy. Three tests go below the entry points and drive one step on a
 * SeasonFileSet in memory, where nothing is written. Refusals are judged by comparing the season
 * folder before and after, crashes by comparing with an uninterrupted run.
 */
#include "statistics/posting/post_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "common/storage/posting.h"
#include "statistics/posting/game_log.h"
#include "statistics/posting/posting_test_support.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/season_totals.h"
#include "statistics/posting/team_results.h"

namespace tvr::stats {
namespace {

using testing_support::kFixtureCode;
using testing_support::kFixtureGame;
using testing_support::kFixtureMonth;

// Gives these tests their own suite name, which the fixture also puts into the name of the
// temporary folder.
class PostFinishedGameTest : public testing_support::FinishedGameFixture {};

// The expected values are the fixture's season figures plus its game lines, so a change in
// MakeSeason has to be carried through here.
TEST_F(PostFinishedGameTest, PostsResultsDecisionsRestTotalsRowsAndTheGameLog) {
  StatsProgram p = Program();
  const PostingOutcome outcome = PostFinishedGame(p, Posting());
  ASSERT_EQ(outcome.status, PostingOutcome::Status::Posted) << outcome.message;
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(outcome.gameNumber, kFixtureGame);

  // Team results: the home win is each team's fifth result.
  const TeamRecord yankees = Team("YANKEES");
  const TeamRecord tigers = Team("TIGERS");
  // The clubs come in with four results, YANKEES 3-1 and TIGERS 2-2, so this game fills slot 5: 1
  // for the winner, 0 for the loser.
  EXPECT_EQ(yankees.Wins, 4);
  EXPECT_EQ(yankees.GamesPlayed, 5);
  EXPECT_EQ(yankees.GameResults[5], 1);
  EXPECT_EQ(tigers.Losses, 3);
  EXPECT_EQ(tigers.GamesPlayed, 5);
  EXPECT_EQ(tigers.GameResults[5], 0);
  EXPECT_EQ(tigers.SeasonDoublePlays, 1);
  EXPECT_EQ(tigers.GameDoublePlays, 0);
  // 20 left on base before the game plus 5 in it; the game field then goes back to 0.
  EXPECT_EQ(yankees.SeasonLeftOnBase, 25);
  EXPECT_EQ(yankees.GameLeftOnBase, 0);

  // Decisions, rest and appearances.
  const PitchingRecord key = Pitching("YANKEES", "JKEY");
  const PitchingRecord wetteland = Pitching("YANKEES", "JWETTELAND");
  const PitchingRecord idle = Pitching("YANKEES", "SSTARTER");
  const PitchingRecord morris = Pitching("TIGERS", "JMORRIS");
  EXPECT_EQ(key.SeasonWins, 5);
  // JKEY pitched 8 innings and was relieved, so the win brings no complete game.
  EXPECT_EQ(key.CompleteGames, 0);
  EXPECT_EQ(wetteland.SeasonSaves, 8);
  EXPECT_EQ(morris.SeasonLosses, 4);
  EXPECT_EQ(key.GamesRested, 0);
  EXPECT_EQ(wetteland.GamesRested, 0);
  EXPECT_EQ(morris.GamesRested, 0);
  // SSTARTER did not pitch, so 3 games of rest become 4, while the pitchers who were used drop to
  // 0.
  EXPECT_EQ(idle.GamesRested, 4);
  EXPECT_EQ(key.GamesPitched, 1);
  EXPECT_EQ(key.GamesStarted, 1);
  EXPECT_EQ(wetteland.GamesPitched, 1);
  EXPECT_EQ(wetteland.GamesStarted, 0);
  EXPECT_EQ(idle.GamesPitched, 0);

  // Season totals added, game lines zeroed.
  EXPECT_FLOAT_EQ(key.SeasonInningsPitched, 18.67f);
  // .33 + 1 = 1.33 here, as 10.67 + 8 = 18.67 for JKEY above.
  EXPECT_FLOAT_EQ(Pitching("TIGERS", "MHENNEMA").SeasonInningsPitched, 1.33f);
  EXPECT_EQ(key.GameInningsPitched, 0);
  EXPECT_EQ(morris.SeasonEarnedRuns, 5);
  EXPECT_EQ(morris.SeasonRunsAllowed, 5);
  EXPECT_EQ(morris.GameRunsAllowed, 0);
  const BattingRecord trammell = Batting("TIGERS", "DTRAMMEL");
  // 100 at bats plus 4 and 10 home runs plus 1; the hits in this game take the streak from 2 to 3.
  EXPECT_EQ(trammell.SeasonAtBats, 104);
  EXPECT_EQ(trammell.SeasonHomeRuns, 11);
  EXPECT_EQ(trammell.GameAtBats, 0);
  EXPECT_EQ(trammell.CurrentHitStreak, 3);
  EXPECT_EQ(trammell.GamesPlayed, 1);
  // Did not bat: streak kept, no game played. Walked only: streak ended.
  EXPECT_EQ(Batting("TIGERS", "LWHITAKR").CurrentHitStreak, 3);
  EXPECT_EQ(Batting("TIGERS", "LWHITAKR").GamesPlayed, 0);
  // CFIELDER has one hitless at bat and a walk in the game line, which takes the streak from 5 to
  // 0.
  EXPECT_EQ(Batting("TIGERS", "CFIELDER").CurrentHitStreak, 0);
  // Listed twice among the players used, one game played.
  EXPECT_EQ(Batting("YANKEES", "DMATTNGL").GamesPlayed, 1);

  // One row per rostered player, home team first, with the new totals.
  EXPECT_EQ(Count("HitterStats"), 6);
  // Three hitters on either club make the 6 rows above; the pitchers are 3 at home and 2 visiting.
  // LWHITAKR and SSTARTER get rows although they did not play.
  EXPECT_EQ(Count("PitcherStats"), 5);
  // Sorting by rowid shows the order in which the rows were inserted: index 0 is the first home
  // hitter and index 3 the first visiting one.
  const auto hitters = db->Query("SELECT * FROM HitterStats ORDER BY rowid");
  EXPECT_EQ(hitters[0].Text("Player"), "DMATTNGL");
  EXPECT_EQ(hitters[0].Int("Homeruns"), 17);
  EXPECT_EQ(hitters[0].Int("Game"), kFixtureGame);
  EXPECT_EQ(hitters[0].Int("Month"), kFixtureMonth);
  EXPECT_EQ(hitters[0].Int("seasonLeague"), kFixtureCode);
  EXPECT_EQ(hitters[3].Text("Player"), "DTRAMMEL");
  const auto morrisRow = db->QueryFirst("SELECT * FROM PitcherStats WHERE Player = 'JMORRIS'");
  ASSERT_TRUE(morrisRow);
  // The column holds earned runs. The fixture gives JMORRIS 5 earned and 5 allowed, so this value
  // alone does not tell the two apart.
  EXPECT_EQ(morrisRow->Int("RunsAllowed"), 5);
  // 5.67 + 7, held as a float in the record and widened to double for the column, hence the
  // tolerance.
  EXPECT_NEAR(std::get<double>(morrisRow->Value("InningsPitched")), 12.67, 1e-4);

  // The game log.
  ASSERT_EQ(Count("QPLog"), 1);
  const auto log = *db->QueryFirst("SELECT * FROM QPLog");
  EXPECT_EQ(log.Int("Game"), kFixtureGame);
  EXPECT_EQ(log.Int("Month"), kFixtureMonth);
  EXPECT_EQ(log.Text("VisitorTeam"), "TIGERS");
  EXPECT_EQ(log.Int("VisitorScore"), 3);
  EXPECT_EQ(log.Int("HomeScore"), 5);
  // The figures include this game: JKEY goes from 4-2 to 5-2, JMORRIS from 3-3 to 3-4, and
  // JWETTELAND from 7 saves to 8.
  EXPECT_EQ(log.Text("winningPitcher"), "JKEY(W 5-2)");
  EXPECT_EQ(log.Text("losingPitcher"), "JMORRIS(L 3-4)");
  EXPECT_EQ(log.Text("savePitcher"), "JWETTELAND(S 8)");
  // Home runs in this game, then the season total with the game counted in: 10 + 1 here and 15 + 2
  // below.
  EXPECT_EQ(log.Text("PlayerHr1"), "DTRAMMEL  1( 11)");
  EXPECT_EQ(log.Text("PlayerHr2"), "DMATTNGL  2( 17)");
  EXPECT_TRUE(log.IsNull("PlayerHr3"));

  EXPECT_TRUE(IsGamePosted(*db, kFixtureCode, kFixtureGame));
  EXPECT_TRUE(fs::exists(root / "export" / "TVR.db"));
}

// The hand-over on disk is the same both times, so the second run can know the game only from what
// the first one stored.
TEST_F(PostFinishedGameTest, PostingTheSameHandOverAgainChangesNothingAndSaysWhy) {
  StatsProgram first = Program();
  ASSERT_TRUE(PostFinishedGame(first, Posting()).Posted());
  // Taken after the first posting, so that a total added twice would show up as a changed file.
  const auto files = SeasonFiles();
  const int64_t rows = Count("HitterStats") + Count("PitcherStats") + Count("QPLog");

  const std::string why = "Game 5 of this season has already been posted (by DERIZOZ); it is not posted again.";
  // A new program, as after a restart: it reads the hand-over afresh and carries nothing over from
  // the first run.
  StatsProgram again = Program();
  const PostingOutcome second = PostFinishedGame(again, Posting());
  EXPECT_EQ(second.status, PostingOutcome::Status::AlreadyPosted);
  EXPECT_EQ(second.message, why);
  // Nor through the menu.
  StatsProgram menu = Program();
  EXPECT_EQ(SaveGameStats(menu, Posting()).message, why);

  EXPECT_EQ(SeasonFiles(), files);
  EXPECT_EQ(Count("HitterStats") + Count("PitcherStats") + Count("QPLog"), rows);
}

// SaveGameStats posts results, decisions, totals and player rows like the after-game posting, but
// SSTARTER stays at 3 games of rest and no log row appears. The game is still marked as posted.
TEST_F(PostFinishedGameTest, TheMenuPostingLeavesRestAndGameLogAlone) {
  StatsProgram p = Program();
  ASSERT_TRUE(SaveGameStats(p, Posting()).Posted());
  EXPECT_EQ(Team("YANKEES").Wins, 4);
  EXPECT_EQ(Pitching("YANKEES", "JKEY").SeasonWins, 5);
  EXPECT_EQ(Pitching("YANKEES", "SSTARTER").GamesRested, 3);
  // Count gives 0 for a table that does not exist as well as for an empty one.
  EXPECT_EQ(Count("QPLog"), 0);
  EXPECT_EQ(Count("HitterStats"), 6);
  EXPECT_TRUE(IsGamePosted(*db, kFixtureCode, kFixtureGame));
}

TEST_F(PostFinishedGameTest, ATiedGameAddsNoTeamResult) {
  state.TeamRuns = {5, 5};
  // The visitors already have 2 and 1 in their line score, so two more in the ninth agree with the
  // 5 in TeamRuns.
  state.VisitorLineScore[9] = 2;
  state.InningValue = 9.0f;
  // Program reads the file and not this member, so the changed state has to be saved first.
  SaveHandOff();
  StatsProgram p = Program();
  ASSERT_TRUE(PostFinishedGame(p, Posting()).Posted());
  // A tie uses no result slot, so both clubs stay at 4 games; the log row and the season totals
  // are posted all the same.
  EXPECT_EQ(Team("YANKEES").GamesPlayed, 4);
  EXPECT_EQ(Team("TIGERS").GamesPlayed, 4);
  EXPECT_EQ(Count("QPLog"), 1);
  EXPECT_EQ(Batting("TIGERS", "DTRAMMEL").SeasonHomeRuns, 11);
}

TEST_F(PostFinishedGameTest, AStarterListedAgainCountsOnceAndThePlaceholderGetsTheOtherAppearance) {
  state.VisitorPitchersUsed[3] = "JMORRIS";
  state.VisitorPitchersUsedCount = 3;
  SaveHandOff();
  StatsProgram p = Program();
  ASSERT_TRUE(PostFinishedGame(p, Posting()).Posted());
  // The repeated entry is renamed in the program's copy of the hand-over before appearances are
  // counted; otherwise JMORRIS would get 2 games pitched.
  EXPECT_EQ(p.handOff.VisitorPitchersUsed[3], "DUMMYPV");
  const PitchingRecord morris = Pitching("TIGERS", "JMORRIS");
  EXPECT_EQ(morris.GamesPitched, 1);
  EXPECT_EQ(morris.GamesStarted, 1);
  EXPECT_EQ(morris.SeasonLosses, 4);
  // The fixture writes no file for DUMMYPV, so being able to read it shows that the posting
  // created it. It is on no roster, so no innings are added to it.
  const PitchingRecord placeholder = Pitching("TIGERS", "DUMMYPV");
  EXPECT_EQ(placeholder.GamesPitched, 1);
  EXPECT_EQ(placeholder.GamesStarted, 0);
  EXPECT_EQ(placeholder.SeasonInningsPitched, 0);
}

// One way to make a posting refuse. The spoil step damages a freshly built season, and
// messageHolds is a piece of text the refusal must contain, so that it names the right cause.
struct RefusalCase {
  const char* what;
  std::function<void(testing_support::FinishedGameFixture&)> spoil;
  const char* messageHolds;
};

TEST_F(PostFinishedGameTest, ARefusedPostingWritesNothing) {
  const RefusalCase cases[] = {
      {"game number 0",
       [](auto& f) {
         // The game posted is the one before NextGameNumber, so 1 leads to game 0.
         AutoSeriesRecord series;
         series.NextGameNumber = 1;
         WriteAutoSeries(AutoSeriesFile(f.season()), kFixtureCode, series);
       },
       "Game 0 is not in the schedule"},
      {"a game past the schedule",
       [](auto& f) {
         // 12 leads to game 11, one past the ten games of the fixture's schedule.
         AutoSeriesRecord series;
         series.NextGameNumber = 12;
         WriteAutoSeries(AutoSeriesFile(f.season()), kFixtureCode, series);
       },
       "Game 11 is not in the schedule"},
      {"a 163rd result",
       [](auto& f) {
         // The record is read back, changed in one field and written again, so the TIGERS reach
         // the limit with their other figures intact.
         TeamRecord full = f.Team("TIGERS");
         full.GamesPlayed = 162;
         WriteTeamRecord(PlayerFileName(f.season(), "TIGERS", TeamFile::Team), full);
       },
       "The TIGERS already have 162 game results"},
      {"a missing player's file",
       [](auto& f) { fs::remove(PlayerFileName(f.season(), "YANKEES", "POWEILL", PlayerFile::Batting)); },
       "POWEILL.BST"},
      {"a season total past 32767",
       [](auto& f) {
         BattingRecord b = f.Batting("YANKEES", "BWILLIAM");
         // 32766 plus the 3 at bats of this game would be 32769, more than an int16_t can hold.
         b.SeasonAtBats = 32766;
         WriteBattingRecord(PlayerFileName(f.season(), "YANKEES", "BWILLIAM", PlayerFile::Batting), b);
       },
       "BWILLIAM"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt for each case, so the damage done by one does not reach the next.
    MakeSeason();
    c.spoil(*this);
    // Taken after the spoiling, so the comparison shows only what the posting itself did.
    const auto before = SeasonFiles();
    StatsProgram p = Program();
    const PostingOutcome outcome = PostFinishedGame(p, Posting());
    EXPECT_EQ(outcome.status, PostingOutcome::Status::Refused);
    EXPECT_NE(outcome.message.find(c.messageHolds), std::string::npos) << outcome.message;
    EXPECT_EQ(SeasonFiles(), before);
    EXPECT_EQ(Count("HitterStats") + Count("PitcherStats") + Count("QPLog") + Count("PostedGames"), 0);
  }
}

TEST_F(PostFinishedGameTest, DiscardingZeroesTheGameLinesAndPostsNothing) {
  StatsProgram p = Program();
  // Posted() reports here that the clearing was carried out; PostedGames stays empty, as checked
  // at the end.
  ASSERT_TRUE(DiscardGameLines(p, Posting()).Posted());
  const BattingRecord trammell = Batting("TIGERS", "DTRAMMEL");
  EXPECT_EQ(trammell.GameAtBats, 0);
  EXPECT_EQ(trammell.GameHomeRuns, 0);
  // The home run of the game is dropped and not added, so the total stays 10 and the streak stays
  // 2.
  EXPECT_EQ(trammell.SeasonHomeRuns, 10);
  EXPECT_EQ(trammell.CurrentHitStreak, 2);
  const PitchingRecord morris = Pitching("TIGERS", "JMORRIS");
  EXPECT_EQ(morris.GameInningsPitched, 0);
  EXPECT_EQ(morris.GameRunsAllowed, 0);
  EXPECT_EQ(morris.SeasonLosses, 3);
  EXPECT_EQ(Team("TIGERS").GameLeftOnBase, 0);
  EXPECT_EQ(Team("TIGERS").SeasonLeftOnBase, 0);
  EXPECT_EQ(Count("HitterStats") + Count("QPLog") + Count("PostedGames"), 0);
}

// The lines thrown away ("Update Stats?" answered No, or Clear Game Stats),
// the hand-over still names the game: neither posting takes its result
// without them, and nothing is marked posted.
TEST_F(PostFinishedGameTest, AGameWhoseLinesWereDiscardedIsNotPosted) {
  // Both entry points share one signature, so a plain function pointer lets the same checks run
  // over either.
  const struct {
    const char* road;
    PostingOutcome (*post)(StatsProgram&, const PostingSetup&);
  } roads[] = {{"the menu", &SaveGameStats}, {"the after-game dialogue", &PostFinishedGame}};
  for (const auto& road : roads) {
    SCOPED_TRACE(road.road);
    MakeSeason();
    StatsProgram discarding = Program();
    ASSERT_TRUE(DiscardGameLines(discarding, Posting()).Posted());
    // Taken after the discard, whose own changes to the files are expected.
    const auto before = SeasonFiles();
    StatsProgram p = Program();
    const PostingOutcome outcome = road.post(p, Posting());
    EXPECT_EQ(outcome.status, PostingOutcome::Status::Refused);
    EXPECT_EQ(outcome.message, "The lines of game 5 of this season were discarded; it is not posted.");
    EXPECT_EQ(SeasonFiles(), before);
    EXPECT_EQ(Team("YANKEES").Wins, 3);
    EXPECT_EQ(Count("HitterStats") + Count("PitcherStats") + Count("QPLog") + Count("PostedGames"), 0);
  }
}

TEST_F(PostFinishedGameTest, AModeOtherThanPostOrDiscardChangesNothing) {
  StatsProgram p = Program();
  SeasonFileSet files(season());
  std::vector<RowToInsert> rows;
  // Mode 2 is neither Post nor Discard, so the call returns before it loads a file or sets
  // CurrentTeam.
  PostOrDiscardGame(p, files, rows, 2, kFixtureGame, kFixtureMonth);
  EXPECT_TRUE(files.ChangedFiles().empty());
  EXPECT_TRUE(rows.empty());
}

TEST_F(PostFinishedGameTest, RestCountsFollowTheTeamsPostedGamesOnly) {
  StatsProgram p = Program();
  auto& used = p.handOff.HomePitchersUsed;
  // This list replaces the fixture's and leaves JKEY out, so JKEY rests in this test despite
  // having pitched in the fixture's game.
  used[1] = "JWETTELAND";
  used[2] = "JWETTELAND";  // entered twice
  // This code has neither a roster entry nor a file, and loading its record would throw a
  // DataFileError. The step must get past it.
  used[3] = "NOTONROSTER";
  p.handOff.HomePitchersUsedCount = 3;
  SeasonFileSet files(season());
  // Copied by value, because the reference that Pitching returns would follow the later changes.
  const int16_t keyBefore = files.Pitching("YANKEES", "JKEY").GamesRested;
  const int16_t idleBefore = files.Pitching("YANKEES", "SSTARTER").GamesRested;

  UpdatePitcherWorkload(p, files, "YANKEES", 2, StatsMode::Post);  // no side: nothing
  EXPECT_EQ(files.Pitching("YANKEES", "SSTARTER").GamesRested, idleBefore);
  UpdatePitcherWorkload(p, files, "YANKEES", 1, StatsMode::TextsOnly);  // drawing: no one rests
  EXPECT_EQ(files.Pitching("YANKEES", "SSTARTER").GamesRested, idleBefore);

  // Three posted games without pitching add 3: JKEY goes from 5 to 8 and SSTARTER from 3 to 6.
  // JWETTELAND is on the list each time and ends at 0.
  for (int game = 0; game < 3; ++game) UpdatePitcherWorkload(p, files, "YANKEES", 1, StatsMode::Post);
  EXPECT_EQ(files.Pitching("YANKEES", "JWETTELAND").GamesRested, 0);
  EXPECT_EQ(files.Pitching("YANKEES", "JKEY").GamesRested, keyBefore + 3);
  EXPECT_EQ(files.Pitching("YANKEES", "SSTARTER").GamesRested, idleBefore + 3);
  // The visitors' pitchers rest only by their own games.
  EXPECT_EQ(files.Pitching("TIGERS", "JMORRIS").GamesRested, Pitching("TIGERS", "JMORRIS").GamesRested);
}

TEST_F(PostFinishedGameTest, TheGameLogListsTenHomeRunHittersVisitorsFirstAndLeavesTheRestNull) {
  using testing_support::ClubFiles;
  using testing_support::Hitter;
  ClubFiles reds{"REDS", {}, {}, {}}, cubs{"CUBS", {}, {}, {}},
      quiet{"PIRATES", {{"NOHOMER", Hitter(4, 1, 0, 0, 40, 2, 0)}}, {}, {}};
  // Six visitors and six home hitters with a home run make twelve for ten columns, so H5 and H6 do
  // not get in.
  for (int i = 1; i <= 6; ++i) reds.hitters.push_back({"V" + std::to_string(i), Hitter(4, 0, 1, 0, 40, 0, 0)});
  // 27 before the game and 3 in it are expected as 3( 30). No totals are posted in this test, so
  // the log row has to add the game line to the season total itself.
  cubs.hitters.push_back({"H1", Hitter(4, 0, 3, 0, 40, 27, 0)});
  for (int i = 2; i <= 6; ++i) cubs.hitters.push_back({"H" + std::to_string(i), Hitter(4, 0, 1, 0, 40, 0, 0)});
  for (const ClubFiles& club : {reds, cubs, quiet}) AddClub(club);

  struct Case {
    const char* visitor;
    const char* home;
    std::vector<std::string> homers;  // PlayerHr1.. in order; the rest Null
  } cases[] = {
      {"REDS",
       "CUBS",
       {"V1  1( 1)", "V2  1( 1)", "V3  1( 1)", "V4  1( 1)", "V5  1( 1)", "V6  1( 1)", "H1  3( 30)", "H2  1( 1)",
        "H3  1( 1)", "H4  1( 1)"}},
      {"PIRATES", "PIRATES", {}},
  };
  for (const Case& c : cases) {
    StatsProgram p = Program();
    // The names are changed in this program's memory only; the saved hand-over still names the
    // fixture's clubs.
    p.handOff.VisitorTeamName = c.visitor;
    p.handOff.HomeTeamName = c.home;
    p.pitchersOfRecord = {};  // no decision at all: the three pitcher columns stay Null
    SeasonFileSet files(season());
    const RowToInsert row = WriteGameLogRow(p, files, kFixtureGame, kFixtureMonth);
    std::vector<std::string> homers;
    // A column that is to stay Null is left out of the row's values, so the names are checked
    // along with the values.
    for (const auto& [column, value] : row.Values) {
      EXPECT_EQ(column.find("Pitcher"), std::string::npos) << column;
      if (column.starts_with("PlayerHr")) {
        // The numbers must run from 1 without a gap: with nothing collected yet, the next column
        // has to be PlayerHr1.
        EXPECT_EQ(column, "PlayerHr" + std::to_string(homers.size() + 1));
        homers.push_back(std::get<std::string>(value));
      }
    }
    EXPECT_EQ(homers, c.homers) << c.visitor;
  }
}

// Thrown by the step hook to break off a posting midway. It does not derive from std::exception,
// so a handler for that type does not catch it.
struct SimulatedCrash {};

TEST_F(PostFinishedGameTest, AfterACrashAtAnyStepARestartPostsTheGameExactlyOnce) {
  // What one uninterrupted posting leaves.
  StatsProgram clean = Program();
  ASSERT_TRUE(PostFinishedGame(clean, Posting()).Posted());
  const auto expectedFiles = SeasonFiles();
  const int64_t expectedRows[] = {Count("HitterStats"), Count("PitcherStats"), Count("QPLog"), Count("PostedGames")};

  // There is no fixed end, so the test follows the posting if its number of steps changes. With N
  // hook calls, runs 0 to N-1 crash, and run N gets through and ends the loop.
  for (int crashAt = 0;; ++crashAt) {
    SCOPED_TRACE("crash after step " + std::to_string(crashAt));
    MakeSeason();
    int steps = 0;
    bool crashed = false;
    PostingSetup setup = Posting();
    setup.stepHook = [&](PostingStep, size_t) {
      // The count starts at 0, so crashAt 0 throws at the very first hook call.
      if (steps++ == crashAt) throw SimulatedCrash{};
    };
    StatsProgram first = Program();
    try {
      PostFinishedGame(first, setup);
    } catch (const SimulatedCrash&) {
      crashed = true;
    }
    // The restart: a new connection finishes what was committed, then the
    // hand-over, unchanged, is posted again.
    db = std::make_unique<Database>(root / "TVR.db");
    FinishPendingPostings(*db);
    StatsProgram restarted = Program();
    const PostingOutcome outcome = PostFinishedGame(restarted, Posting());
    // Posted and AlreadyPosted are both acceptable, since it depends on the crash point whether
    // the game was already committed.
    EXPECT_NE(outcome.status, PostingOutcome::Status::Refused) << outcome.message;

    // Equality with the clean run rules out both half a game and a game added twice.
    EXPECT_EQ(SeasonFiles(), expectedFiles);
    const int64_t rows[] = {Count("HitterStats"), Count("PitcherStats"), Count("QPLog"), Count("PostedGames")};
    EXPECT_TRUE(std::equal(std::begin(rows), std::end(rows), std::begin(expectedRows)));
    // Tested only after the checks, so the run that did not crash is compared as well.
    if (!crashed) break;
  }
}

}  // namespace
}  // namespace tvr::stats
