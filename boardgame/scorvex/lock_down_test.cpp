/*
 * Checks that locking down a game changes the expected records and rows and no others, or leaves
 * the season as it was. The tests build a BoardSeason, enter game lines into a BoardProgram, call
 * LockDownGame and then read records, database rows or a snapshot back. Expected records are made
 * from copies read before the call, while the repeat, refusal and crash tests compare snapshots of
 * the season. A game must have its lines, its winner and loser and its entry boxes in agreement
 * before the call, or it is refused.
 */
#include "boardgame/scorvex/lock_down.h"

#include <gtest/gtest.h>

#include "boardgame/scorvex/board_test_support.h"
#include "common/storage/posting.h"

namespace tvr::board {
namespace {

using namespace testing_support;

struct Crash {};  // not an exception type the lock-down catches: the process "dies"

// Runs the lock-down with the fixture's own entry boxes and with no export root, so no export tree
// is written. Tests that change the entry boxes build the setup themselves instead. An empty hook
// lets the posting run through.
LockDownOutcome LockDown(BoardSeason& s, BoardProgram& p, PostingStepHook hook = {}) {
  LockDownSetup setup;
  setup.database = s.db.get();
  setup.stepHook = std::move(hook);
  return LockDownGame(p, FixtureEntry(), setup);
}

TEST(LockDown, ChangesExactlyTheFieldsOfTheGame) {
  BoardSeason s("fields");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  // These copies are taken before the posting. The expected records are made from them by changing
  // single fields, and whole records are then compared, so a change to a field not named here
  // fails the test too.
  const BattingRecord mattingly = s.Batting("YANKEES", "DMATTNGL");
  const BattingRecord williams = s.Batting("YANKEES", "BWILLIAM");
  const PitchingRecord key = s.Pitching("YANKEES", "JKEY");
  const PitchingRecord morris = s.Pitching("TIGERS", "JMORRIS");
  const TeamRecord yankees = s.Team("YANKEES"), tigers = s.Team("TIGERS");

  const LockDownOutcome out = LockDown(s, p);
  ASSERT_TRUE(out.Posted()) << out.message;
  EXPECT_EQ(out.winnerRecord, "3 - 2");
  EXPECT_EQ(out.loserRecord, "2 - 3");

  // Clubs: the result in the new game's slot, and LOB and DP of each club's own row.
  TeamRecord y = yankees, t = tigers;
  // The result goes into GameResults[5], the slot numbered like the new GamesPlayed, as 1 for a
  // win and 0 for a loss. The Yankees go from 2 - 2 to 3 - 2.
  y.Wins = 3, y.GamesPlayed = 5, y.GameResults[5] = 1, y.SeasonLeftOnBase = 25, y.SeasonDoublePlays = 2;
  t.Losses = 3, t.GamesPlayed = 5, t.GameResults[5] = 0, t.SeasonLeftOnBase = 27, t.SeasonDoublePlays = 1;
  EXPECT_EQ(s.Team("YANKEES"), y);
  EXPECT_EQ(s.Team("TIGERS"), t);

  // A hitter: the season part only, the game part as GAME left it.
  BattingRecord m = mattingly;
  // Season at bats count walks as well: 4 at bats and 1 walk add 5. Singles are what is left of
  // the hits after the extra-base hits, here 2 hits less a double and a home run, so 0.
  m.SeasonAtBats += 5, m.SeasonWalks += 1, m.SeasonSingles += 0, m.SeasonDoubles += 1, m.SeasonHomeRuns += 1;
  m.SeasonRunsBattedIn += 2, m.SeasonRunsScored += 1, m.GamesPlayed += 1, m.CurrentHitStreak = 4,
                                                                          m.LongestHitStreak = 4;
  EXPECT_EQ(s.Batting("YANKEES", "DMATTNGL"), m);
  BattingRecord w = williams;
  // BWILLIAM had no hit, so the current streak falls to 0, while the longest streak is expected to
  // stay as it was.
  w.SeasonAtBats += 3, w.SeasonRunsScored += 1, w.GamesPlayed += 1, w.CurrentHitStreak = 0;
  EXPECT_EQ(s.Batting("YANKEES", "BWILLIAM"), w);

  // Pitchers: 10.67 + 8 innings; 5.67 + 6.2 typed (six and one out) = 12.
  PitchingRecord k = key;
  k.SeasonInningsPitched = 18.67f, k.SeasonSinglesAllowed += 5, k.SeasonEarnedRuns += 3, k.SeasonRunsAllowed += 3;
  // GamesRested drops to 0 for a pitcher with a line in this game; SSTARTER below, who has none,
  // goes up instead.
  k.SeasonWins = 5, k.GamesPitched = 1, k.GamesStarted = 1, k.GamesRested = 0;
  EXPECT_EQ(s.Pitching("YANKEES", "JKEY"), k);
  PitchingRecord mo = morris;
  mo.SeasonInningsPitched = 12.0f, mo.SeasonSinglesAllowed += 7, mo.SeasonEarnedRuns += 5, mo.SeasonRunsAllowed += 5;
  mo.SeasonLosses = 3, mo.GamesPitched = 1, mo.GamesStarted = 1, mo.GamesRested = 0;
  EXPECT_EQ(s.Pitching("TIGERS", "JMORRIS"), mo);
  // Who did not pitch rests one game more; who did not bat is untouched.
  EXPECT_EQ(s.Pitching("YANKEES", "SSTARTER").GamesRested, 4);
  EXPECT_EQ(s.Batting("TIGERS", "LWHITAKR").SeasonAtBats, 90);

  // Rows: one per posted player and the game log.
  EXPECT_EQ(s.db->QueryFirst("SELECT COUNT(*) AS n FROM HitterStats")->Int("n"), 3);
  EXPECT_EQ(s.db->QueryFirst("SELECT COUNT(*) AS n FROM PitcherStats")->Int("n"), 4);
  // The row holds the season totals after the game, not the figures of the game alone, so it is
  // checked against the expected record.
  const auto row = s.db->QueryFirst("SELECT * FROM HitterStats WHERE Player = 'DMATTNGL'");
  EXPECT_EQ(row->Int("AtBats"), m.SeasonAtBats);
  EXPECT_EQ(row->Int("Month"), kMonth);
  const auto pitcher = s.db->QueryFirst("SELECT * FROM PitcherStats WHERE Player = 'JMORRIS'");
  EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(pitcher->Value("InningsPitched"))), 12.0f);
  // The row takes the earned runs. Earned runs and all runs both rose by 5 here, so it is the
  // unearned run of OPITCH in the next test that shows the difference.
  EXPECT_EQ(pitcher->Int("RunsAllowed"), mo.SeasonEarnedRuns);
  const auto log = s.db->QueryFirst("SELECT * FROM QPLog");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->Int("Game"), kGame);
  EXPECT_EQ(log->Text("VisitorTeam"), "TIGERS");
  EXPECT_EQ(log->Int("VisitorScore"), 1);
  EXPECT_EQ(log->Int("HomeScore"), 2);
  // The texts count this game already: JKEY had 4 wins before it, so his text says 5-2.
  EXPECT_EQ(log->Text("WinningPitcher"), "JKEY(W 5-2)");
  EXPECT_EQ(log->Text("LosingPitcher"), "JMORRIS(L 4-3)");
  EXPECT_EQ(log->Text("SavePitcher"), "JWETTELAND(S 2)");
  // Winning club first, in slot order.
  EXPECT_EQ(log->Text("PlayerHr1"), "DMATTNGL 1(11)");
  EXPECT_EQ(log->Text("PlayerHr2"), "DTRAMMEL 1(11)");
  // Two players homered, so the third column stays null rather than holding an empty text.
  EXPECT_TRUE(log->IsNull("PlayerHr3"));
  EXPECT_EQ(p.BoardHomeRunCount, 2);
}

TEST(LockDown, TenHomeRunHittersAreListedAndTheRowsHoldTheSeasonFigures) {
  BoardSeason s("homers");
  std::vector<std::pair<std::string, int16_t>> hitters;
  for (int i = 1; i <= 12; ++i) hitters.push_back({(i < 10 ? "H0" : "H") + std::to_string(i), 50});
  s.AddClub("ORIOLES", hitters, {{"OPITCH", 20.0f}});
  BoardProgram p = s.Program();
  p.BoardVisitorTeam = p.WinningTeam = "ORIOLES";
  p.BoardHomeTeam = p.LosingTeam = "TIGERS";
  p.BoardVisitorRuns = 12;
  p.BoardHomeRuns = 1;
  // Twelve home-run hitters on the winning club, the first with 3 hits (a double, a home run).
  for (const auto& [name, atBats] : hitters)
    p.lines.SetHitterGameLine("ORIOLES", Hitter(name, 4, 0, name == "H01" ? 3 : 1, name == "H01" ? 1 : 0, 1, 1, 1));
  p.lines.SetHitterGameLine("TIGERS", Hitter("DTRAMMEL", 4, 0, 1, 0, 1, 1, 1));
  PitcherGameLine winner = Pitcher("OPITCH", 1, "9", 1);
  winner.EarnedRuns = 0;  // the run was unearned
  winner.Win = winner.Starter = true;
  PitcherGameLine loser = Pitcher("JMORRIS", 1, "8", 12);
  loser.Loss = loser.Starter = true;
  p.lines.SetPitcherGameLine("ORIOLES", winner);
  p.lines.SetPitcherGameLine("TIGERS", loser);
  LockDownEntry e = FixtureEntry();
  e.VisitorTeam = "ORIOLES", e.HomeTeam = "TIGERS";
  e.VisitorInnings[0] = "12", e.VisitorInnings[4] = "0";
  e.HomeInnings[0] = "0", e.HomeInnings[3] = "0", e.HomeInnings[4] = "1";
  // These boxes must match the hitters' lines or the game is refused: 3 hits of H01 and 1 for each
  // of the other eleven make 14, and one run apiece makes 12.
  e.VisitorRuns = "12", e.VisitorHits = "14", e.HomeRuns = "1", e.HomeHits = "1";
  LockDownSetup setup;
  setup.database = s.db.get();
  const LockDownOutcome out = LockDownGame(p, e, setup);
  ASSERT_TRUE(out.Posted()) << out.message;

  // Winning club first, in slot order; the eleventh and later are left out.
  const auto log = s.db->QueryFirst("SELECT * FROM QPLog");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->Text("PlayerHr1"), "H01 1(11)");
  EXPECT_EQ(log->Text("PlayerHr10"), "H10 1(11)");
  // Thirteen players homered, twelve visitors and DTRAMMEL, but the list stops at ten. The winning
  // club fills it, so DTRAMMEL does not appear.
  EXPECT_EQ(p.BoardHomeRunCount, 10);
  // The visitors won with no save: the save column stays empty.
  EXPECT_EQ(log->Int("VisitorScore"), 12);
  EXPECT_EQ(log->Int("HomeScore"), 1);
  EXPECT_EQ(log->Text("WinningPitcher"), "OPITCH(W 5-2)");
  EXPECT_EQ(log->Text("LosingPitcher"), "JMORRIS(L 4-3)");
  EXPECT_TRUE(log->IsNull("SavePitcher"));
  // 3 hits with a double and a home run: one single.
  EXPECT_EQ(s.Batting("ORIOLES", "H01").SeasonSingles, 1);
  EXPECT_EQ(s.Batting("ORIOLES", "H01").SeasonDoubles, 1);
  // The row's RunsAllowed holds the earned runs; all runs go to the file only.
  const PitchingRecord o = s.Pitching("ORIOLES", "OPITCH");
  EXPECT_EQ(o.SeasonRunsAllowed, 1);
  EXPECT_EQ(o.SeasonEarnedRuns, 0);
  EXPECT_EQ(s.db->QueryFirst("SELECT RunsAllowed FROM PitcherStats WHERE Player = 'OPITCH'")->Int("RunsAllowed"), 0);
}

TEST(LockDown, SecondLockDownOfTheGameIsRefused) {
  BoardSeason s("twice");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  ASSERT_TRUE(LockDown(s, p).Posted());
  // Taken after the first posting, so equality below shows that the second call adds no further
  // result, row or rest day.
  const std::string after = s.Snapshot();
  const LockDownOutcome again = LockDown(s, p);
  EXPECT_FALSE(again.Posted());
  EXPECT_EQ(again.message, "Game already recorded");
  EXPECT_TRUE(s.Snapshot() == after);
}

TEST(LockDown, StoppedAtAnyStepLeavesTheSeasonAsBeforeOrFullyPosted) {
  BoardSeason reference("reference");
  // An uninterrupted run gives the state that a finished posting must reach.
  BoardProgram done = reference.Program();
  EnterFixtureGame(done);
  ASSERT_TRUE(LockDown(reference, done).Posted());

  // Every boundary of the posting in turn, until one run passes them all.
  for (int stopAt = 0;; ++stopAt) {
    // A fresh season for each stop, since a stopped run may end up posted and the game could then
    // not be locked down again.
    BoardSeason s("stop" + std::to_string(stopAt));
    const std::string before = s.Snapshot();
    BoardProgram p = s.Program();
    EnterFixtureGame(p);
    int step = 0;
    bool crashed = false;
    try {
      LockDown(s, p, [&](PostingStep, size_t) {
        // Counts the calls of the hook and throws at number stopAt, counted from 0: with 2, the
        // first two calls pass and the third throws.
        if (step++ == stopAt) throw Crash{};
      });
    } catch (const Crash&) {
      crashed = true;
    }
    // The next start finishes what a crash left after the commit.
    FinishPendingPostings(*s.db);
    // Read only after the recovery above: a stop before the commit leaves the season equal to
    // `before`, and a later one must be complete by now.
    const std::string after = s.Snapshot();
    if (after != before) {
      // Fully posted: the same files and rows as the uninterrupted run, with
      // only the data root's own name differing.
      std::string expected = reference.Snapshot();
      // The search starts again from the front after each replacement, so it ends only as long as
      // the new root does not contain the old one.
      for (size_t at; (at = expected.find(reference.root.string())) != std::string::npos;)
        expected.replace(at, reference.root.string().size(), s.root.string());
      EXPECT_TRUE(after == expected) << "stopped at boundary " << stopAt;
    }
    // The hook did not throw, so stopAt lies past the last boundary and all of them have been
    // tried. This is the loop's only normal way out.
    if (!crashed) break;
  }
}

TEST(LockDown, RefusalsChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(BoardSeason&, BoardProgram&, LockDownEntry&)> arrange;
    const char* message;  // the start of it
  };
  // A message is compared from its start, so the texts here may stop early. The add-up cases give
  // theirs in full, because the message has to name the differing figures.
  const Case cases[] = {
      {"no game number", [](BoardSeason&, BoardProgram&, LockDownEntry& e) { e.GameNumber = "0"; },
       "Need to enter Game#"},
      {"game in the log",
       [](BoardSeason& s, BoardProgram&, LockDownEntry&) {
         // Only the log row is added, without the game's posted mark, so the refusal has to come
         // from the log. The IsGamePosted check below still expects no mark.
         s.db->Execute("INSERT INTO QPLog (Game, seasonLeague) VALUES (?, ?)", {int64_t{kGame}, int64_t{kCode}});
       },
       "Game already recorded"},
      {"game past the schedule", [](BoardSeason&, BoardProgram&, LockDownEntry& e) { e.GameNumber = "11"; },
       "Game 11 is not in the schedule"},
      {"lines of a club not in the game",
       [](BoardSeason&, BoardProgram& p, LockDownEntry&) {
         p.lines.SetHitterGameLine("ORIOLES", Hitter("CRIPKEN", 4, 0, 1, 0, 0, 0, 0));
       },
       "Game lines were set for ORIOLES"},
      {"innings that are no number",
       [](BoardSeason&, BoardProgram& p, LockDownEntry&) {
         p.lines.SetPitcherGameLine("TIGERS", Pitcher("MHENNEMA", 2, "1.1.1", 0));
       },
       "The innings pitched of MHENNEMA"},
      {"a club with 162 results",
       [](BoardSeason& s, BoardProgram&, LockDownEntry&) {
         ChangeTeamRecord(PlayerFileName(s.Season(), "TIGERS", TeamFile::Team),
                          [](TeamRecord& t) { t.GamesPlayed = 162; });
       },
       "TIGERS already holds 162 results"},
      {"a total past 32767",
       [](BoardSeason& s, BoardProgram&, LockDownEntry&) {
         // Two more would reach 32767 exactly, so it takes a game that adds at least 3 to pass the
         // limit.
         ChangeBattingRecord(PlayerFileName(s.Season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting),
                             [](BattingRecord& b) { b.SeasonAtBats = 32765; });
       },
       "The season totals of DTRAMMEL would pass"},
      // The hitters' lines must add up to the line score, each difference named.
      {"the line score's hits above the hitters' lines",
       [](BoardSeason&, BoardProgram&, LockDownEntry& e) { e.HomeHits = "5"; },
       "The hitters' lines do not add up to the line score (YANKEES H: 2 in the hitters' lines, 5 in the line "
       "score). The game was not locked down."},
      {"one club's hitters' lines only",
       [](BoardSeason&, BoardProgram& p, LockDownEntry& e) {
         // Only DMATTNGL's line is left. It covers the runs and hits of the Yankees, so they are
         // not named, while the Tigers have 0 against 1 run and 3 hits.
         p.lines.ClearHitterGameLines();
         p.lines.SetHitterGameLine("YANKEES", Hitter("DMATTNGL", 4, 1, 2, 1, 1, 2, 2));
         e.VisitorHits = "3";
       },
       "The hitters' lines do not add up to the line score (TIGERS R: 0 in the hitters' lines, 1 in the line score; "
       "TIGERS H: 0 in the hitters' lines, 3 in the line score). The game was not locked down."},
      {"a missing player file",
       [](BoardSeason& s, BoardProgram&, LockDownEntry&) {
         fs::remove(PlayerFileName(s.Season(), "YANKEES", "BWILLIAM", PlayerFile::Batting));
       },
       "The game was not locked down:"},
  };
  for (const Case& c : cases) {
    BoardSeason s(std::string("refuse_") + std::to_string(&c - cases));
    BoardProgram p = s.Program();
    EnterFixtureGame(p);
    LockDownEntry entry = FixtureEntry();
    c.arrange(s, p, entry);
    // Taken after `arrange`, so what a case changes in the files or the log counts as the starting
    // state and not as something the refusal did.
    const std::string before = s.Snapshot();
    LockDownSetup setup;
    setup.database = s.db.get();
    const LockDownOutcome out = LockDownGame(p, entry, setup);
    EXPECT_FALSE(out.Posted()) << c.what;
    EXPECT_EQ(out.message.rfind(c.message, 0), 0u) << c.what << ": " << out.message;
    EXPECT_TRUE(s.Snapshot() == before) << c.what;
    EXPECT_FALSE(IsGamePosted(*s.db, kCode, kGame)) << c.what;
  }
}

TEST(LockDown, LinesFollowTheirClubWhenTheWinnerChanges) {
  BoardSeason s("flip");
  BoardProgram p = s.Program();
  EnterFixtureGame(p);
  // The runs corrected after the lines were typed: now the Tigers win 6-5.
  p.BoardVisitorRuns = 6;
  // The clubs trade places while the lines stay as typed, which works because a line is kept under
  // its club's name and not under winner or loser.
  p.WinningTeam = "TIGERS";
  p.LosingTeam = "YANKEES";
  ASSERT_TRUE(LockDown(s, p).Posted());
  EXPECT_EQ(s.Batting("YANKEES", "DMATTNGL").SeasonDoubles, 1);
  EXPECT_FALSE(fs::exists(s.Season() / "TIGERS" / "DMATTNGL.BST"));
  // A loser keeps no win or save; a winner no loss.
  EXPECT_EQ(s.Pitching("YANKEES", "JKEY").SeasonWins, 4);
  EXPECT_EQ(s.Pitching("YANKEES", "JWETTELAND").SeasonSaves, 1);
  EXPECT_EQ(s.Pitching("TIGERS", "JMORRIS").SeasonLosses, 2);
  EXPECT_EQ(s.Team("TIGERS").Wins, 3);
}

}  // namespace
}  // namespace tvr::board
