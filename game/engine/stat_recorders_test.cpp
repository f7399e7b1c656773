/*
 * Runs the stat recorders against player and team files on disk and checks what reaches them. A
 * test puts the situation into g.state, reads the records it needs, calls recorders, then reads
 * the files again and compares. Where no other file or field may move, snapshots of the files are
 * compared as well. The situation decides who is charged: the side at bat and its slot give the
 * batter, the other side gives the pitcher and fielders. The run tables and the list of unearned
 * runners live in g.state, so they build up over several calls within a test.
 */
#include "game/engine/stat_recorders.h"

#include <functional>

#include "game/engine/stat_files_test_support.h"

namespace tvr {
namespace {

using testing_support::StatFilesFixture;

class StatRecorders : public StatFilesFixture {};

// What one recorder changes: one field of one file, nothing else.
struct RecorderCase {
  // Printed with a failure, since all cases share one loop.
  const char* name;
  std::function<void(Game&)> record;
  const char* team;
  const char* player;  // empty for the team file
  // Picks which file the loop looks in, and with that the record layout the offset belongs to.
  StatUndoFlags::Record kind;
  // Place of a 16-bit field within its record, as I16 and SetI16 take it.
  size_t offset;
  // New value minus old, so a recorder that takes something off has -1.
  int delta;
};

// Checks a recorder in three steps: one file differs, the named field in it moved by delta, and
// the rest of that file's bytes are the same. A recorder that also touched a second field would
// pass the first two steps and fail the third.
TEST_F(StatRecorders, EachRecorderChangesOneGameFieldOfTheRightFile) {
  using R = StatUndoFlags::Record;
  auto batting = [](BattingField f) { return OffsetOf(f); };
  auto pitching = [](PitchingField f) { return OffsetOf(f); };
  // The visitors bat, slot 3 (BWILLIAMS); the METS field with TSEAVER.
  const std::vector<RecorderCase> cases = {
      {"AddBatterAtBat", AddBatterAtBat, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameAtBats), 1},
      {"RemoveBatterAtBat", RemoveBatterAtBat, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameAtBats), -1},
      {"AddBatterSingle", AddBatterSingle, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameSingles), 1},
      {"AddBatterDouble", AddBatterDouble, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameDoubles), 1},
      {"AddBatterTriple", AddBatterTriple, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameTriples), 1},
      {"AddBatterHomeRun", AddBatterHomeRun, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameHomeRuns), 1},
      {"AddBatterSacrificeFly", AddBatterSacrificeFly, "CUBS", "BWILLIAMS", R::Batting,
       batting(BattingField::GameSacrificeFlies), 1},
      {"AddBatterWalk", AddBatterWalk, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameWalks), 1},
      {"AddBatterHitByPitch", AddBatterHitByPitch, "CUBS", "BWILLIAMS", R::Batting,
       batting(BattingField::GameHitByPitch), 1},
      {"AddBatterStrikeout", AddBatterStrikeout, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameStrikeouts),
       1},
      {"AddBatterRbi", AddBatterRbi, "CUBS", "BWILLIAMS", R::Batting, batting(BattingField::GameRunsBattedIn), 1},
      {"AddStolenBase", AddStolenBase, "CUBS", "RSSANTO", R::Batting, batting(BattingField::GameStolenBases), 1},
      {"AddCaughtStealing", AddCaughtStealing, "CUBS", "RSSANTO", R::Batting, batting(BattingField::GameCaughtStealing),
       1},
      {"AddRunScored", AddRunScored, "CUBS", "EBANKS", R::Batting, batting(BattingField::GameRunsScored), 1},
      {"ChargeFieldingError", ChargeFieldingError, "METS", "BHARRELSON", R::Batting, batting(BattingField::GameErrors),
       1},
      {"ChargePassedBall", ChargePassedBall, "METS", "JGROTE", R::Batting, batting(BattingField::GamePassedBalls), 1},
      {"AddPitcherSingleAllowed", AddPitcherSingleAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameSinglesAllowed), 1},
      {"AddPitcherDoubleAllowed", AddPitcherDoubleAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameDoublesAllowed), 1},
      {"AddPitcherTripleAllowed", AddPitcherTripleAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameTriplesAllowed), 1},
      {"AddPitcherHomeRunAllowed", AddPitcherHomeRunAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameHomeRunsAllowed), 1},
      {"AddPitcherWalkAllowed", AddPitcherWalkAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameWalks), 1},
      {"AddPitcherStrikeout", AddPitcherStrikeout, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameStrikeouts), 1},
      {"AddPitcherWildPitch", AddPitcherWildPitch, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameWildPitches), 1},
      {"AddPitcherRunAllowed", AddPitcherRunAllowed, "METS", "TSEAVER", R::Pitching,
       pitching(PitchingField::GameRunsAllowed), 1},
      {"AddTeamDoublePlay", AddTeamDoublePlay, "METS", "", R::Team, OffsetOf(TeamField::GameDoublePlays), 1},
  };
  for (const RecorderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set afresh for every case, because the restore at the end of the loop covers the files and
    // not the state. The slot serves the batter's recorders, the steal runner AddStolenBase and
    // AddCaughtStealing, the current name AddRunScored, and position 6 the error charged to
    // BHARRELSON.
    GameState& s = g.state;
    s.VisitorBattingSlot = 3;
    s.StealRunnerName = "RSSANTO";
    s.CurrentBatterName = "EBANKS";
    s.FielderPosition[0] = 6;
    const auto before = Snapshot();
    const fs::path file = c.kind == R::Team      ? TeamFilePath(c.team)
                          : c.kind == R::Batting ? BattingFile(c.team, c.player)
                                                 : PitchingFile(c.team, c.player);
    const RecordBytes old(before.at(file));
    c.record(g);
    const auto after = Snapshot();
    // An ASSERT, because the field checks below mean little if another file changed; it ends the
    // whole test, later cases included.
    ASSERT_EQ(Changed(before, after), std::vector<fs::path>{file});
    const RecordBytes now(after.at(file));
    EXPECT_EQ(now.I16(c.offset) - old.I16(c.offset), c.delta);
    // Only that field moved.
    RecordBytes expected = old;
    // Copies the new value into the old record, so a mismatch in the byte comparison must come
    // from some other byte.
    expected.SetI16(c.offset, now.I16(c.offset));
    EXPECT_EQ(expected.Bytes(), now.Bytes());
    // Every case starts from the same files.
    for (const auto& [path, bytes] : before) WriteFileAtomically(path, bytes);
  }
}

// With the flags turned round, the same recorders must charge the METS batter and the CUBS
// pitcher, the reverse of the case table above.
TEST_F(StatRecorders, RecordersFollowTheSideAtBat) {
  GameState& s = g.state;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.HomeBattingSlot = 10;  // stands for slot 1
  const int16_t atBats = Batting("METS", "TAGEE").GameAtBats;
  const int16_t walks = Pitching("CUBS", "FJENKINS").GameWalks;
  AddBatterAtBat(g);
  AddPitcherWalkAllowed(g);
  EXPECT_EQ(Batting("METS", "TAGEE").GameAtBats, atBats + 1);
  EXPECT_EQ(Pitching("CUBS", "FJENKINS").GameWalks, walks + 1);
  // TAGEE has five letters, so the 7 comes from the pitcher's name, which was looked up last.
  EXPECT_EQ(s.CurrentBatterNameLength, 7);  // FJENKINS cut to seven
}

// An out is worth 0.333, not an exact third: starting from 0, three outs give 0.999 rather than 1.
// The expected value is built by the same additions, one per out, so that its rounding follows the
// recorder's.
TEST_F(StatRecorders, OutsAddAThirdOfAnInningEach) {
  const float innings = Pitching("METS", "TSEAVER").GameInningsPitched;
  float expected = innings;
  for (int out = 0; out < 3; ++out) {
    AddPitcherOut(g);
    expected += 0.333f;
  }
  EXPECT_FLOAT_EQ(Pitching("METS", "TSEAVER").GameInningsPitched, expected);
  AddPitcherOut(g);
  RemovePitcherOut(g);
  // Adding and then taking off 0.333 can leave a float with different last bits, hence the
  // tolerance.
  EXPECT_NEAR(Pitching("METS", "TSEAVER").GameInningsPitched, expected, 1e-5);
}

// The number added is the count of occupied bases, so runners on first and third add 2 to the
// batting team's file. With the bases empty, no file may change at all.
TEST_F(StatRecorders, LeftOnBaseCountsTheRunnersStillOn) {
  struct Case {
    int16_t first, second, third;
    int16_t added;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 0, 0, 1}, {1, 0, 1, 2}, {0, 1, 1, 2}, {1, 1, 1, 3}};
  for (const Case& c : cases) {
    g.state.RunnerOnFirst = c.first;
    g.state.RunnerOnSecond = c.second;
    g.state.RunnerOnThird = c.third;
    const auto before = Snapshot();
    const int16_t lob = Team("CUBS").GameLeftOnBase;
    AddLeftOnBase(g);
    EXPECT_EQ(Team("CUBS").GameLeftOnBase, lob + c.added);
    if (c.added == 0) {
      EXPECT_TRUE(Changed(before, Snapshot()).empty());
    }
  }
}

// An error by position 1 goes to the lineup's player there or to the current pitcher, depending on
// the season code and league. TMCGRAW pitches but is not in the batting order, so the two ways
// lead to different players and the test can tell them apart.
TEST_F(StatRecorders, FieldingErrorFollowsTheDesignatedHitterRule) {
  GameState& s = g.state;
  s.FielderPosition[0] = 1;
  s.HomePitcher = "TMCGRAW";  // brought in, not yet in the batting order
  struct Case {
    int16_t seasonCode;
    int16_t slot9Position;
    const char* charged;
  };
  // 1969 NL: the lineup's position-1 player; 2004 AL park: the current pitcher.
  const Case cases[] = {{11, 1, "TSEAVER"}, {13, 10, "TMCGRAW"}};
  for (const Case& c : cases) {
    s.LeagueSeasonCode = c.seasonCode;
    s.HomeLeague = 0;
    // Slot 9 is TSEAVER's: a 1 makes him the lineup's pitcher, a 10 leaves nobody at position 1.
    s.HomePositions[9] = c.slot9Position;
    const int16_t errors = Batting("METS", c.charged).GameErrors;
    // Cleared each time, so that a true value must come from the call below.
    s.PlayErrorCharged = false;
    ChargeFieldingError(g);
    EXPECT_TRUE(s.PlayErrorCharged);
    EXPECT_EQ(Batting("METS", c.charged).GameErrors, errors + 1) << c.charged;
  }
  // A position nobody holds charges no player, but the play's error stands.
  s.LeagueSeasonCode = 11;
  s.HomePositions[9] = 10;
  const auto before = Snapshot();
  s.PlayErrorCharged = false;
  ChargeFieldingError(g);
  EXPECT_TRUE(s.PlayErrorCharged);
  EXPECT_TRUE(Changed(before, Snapshot()).empty());
  // No catcher in the lineup: no passed ball is recorded.
  s.HomePositions[7] = 0;
  ChargePassedBall(g);
  // The snapshot from before the error still serves, as that call changed no file.
  EXPECT_TRUE(Changed(before, Snapshot()).empty());
}

// Follows one pitcher through four runs on the same state, so the expectations are counted from
// the record read at the start. A second argument of 0 leaves the decision to the outs and errors
// of the inning, while -1 makes the run unearned outright.
TEST_F(StatRecorders, RunsAreEarnedUnlessAnErrorOrTheCallerSaysOtherwise) {
  GameState& s = g.state;
  s.VisitorBattingSlot = 7;  // RHUNDLEY at the plate
  const PitchingRecord start = Pitching("METS", "TSEAVER");

  // An ordinary run: earned, entered in the runs table.
  s.CurrentBatterName = "EBANKS";
  ChargeRunToPitcher(g, 0);
  PitchingRecord now = Pitching("METS", "TSEAVER");
  EXPECT_EQ(now.GameRunsAllowed, start.GameRunsAllowed + 1);
  EXPECT_EQ(now.GameEarnedRuns, start.GameEarnedRuns + 1);
  EXPECT_EQ(s.RunsAgainstHomePitchersCount, 1);
  // Both indexes start at 1: the first pitcher used, then the first run against him.
  EXPECT_EQ(s.RunsAgainstHomePitchers[1][1], "EBANKS");

  // Unearned by the caller's word: a run allowed, no earned run, nobody
  // added to the unearned runners, still in the runs table.
  s.CurrentBatterName = "RSSANTO";
  ChargeRunToPitcher(g, -1);
  now = Pitching("METS", "TSEAVER");
  EXPECT_EQ(now.GameRunsAllowed, start.GameRunsAllowed + 2);
  EXPECT_EQ(now.GameEarnedRuns, start.GameEarnedRuns + 1);
  EXPECT_EQ(s.UnearnedRunnerCount, 0);
  EXPECT_EQ(s.RunsAgainstHomePitchers[1][2], "RSSANTO");

  // Two outs after an error: the runners on base and the batter become
  // unearned runners; the scorer on third is one of them.
  s.Outs = 2;
  s.InningErrorFlag = 1;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = "JHHICKMAN";
  s.RunnerOnThird = 1;
  s.RunnerNameThird = "DYOUNG";
  s.CurrentBatterName = "DYOUNG";
  // CurrentBatterName holds the scorer here, while the batter's name comes from slot 7. The list
  // is filled in the order first, third, batter; second base is empty, which gives three names.
  // DYOUNG is among them, so his run is unearned.
  ChargeRunToPitcher(g, 0);
  now = Pitching("METS", "TSEAVER");
  EXPECT_EQ(now.GameRunsAllowed, start.GameRunsAllowed + 3);
  EXPECT_EQ(now.GameEarnedRuns, start.GameEarnedRuns + 1);
  ASSERT_EQ(s.UnearnedRunnerCount, 3);
  EXPECT_EQ(s.UnearnedRunners[1], "JHHICKMAN");
  EXPECT_EQ(s.UnearnedRunners[2], "DYOUNG");
  EXPECT_EQ(s.UnearnedRunners[3], "RHUNDLEY");
  // The next run of the same situation adds nobody twice.
  s.RunnerOnThird = 0;
  s.CurrentBatterName = "JHHICKMAN";
  // JHHICKMAN and RHUNDLEY are both listed already, so the count stays 3 and this run is unearned
  // too.
  ChargeRunToPitcher(g, 0);
  EXPECT_EQ(s.UnearnedRunnerCount, 3);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, start.GameEarnedRuns + 1);
}

// A full table in the state must not hold back the files: a run that no longer fits is still
// charged to the pitcher.
TEST_F(StatRecorders, FullTablesAreNeverWrittenPast) {
  GameState& s = g.state;
  s.CurrentBatterName = "EBANKS";
  const int16_t runsAllowed = Pitching("METS", "TSEAVER").GameRunsAllowed;
  // Nineteen runs meet eighteen places: the count stops at 18 while the pitcher's file takes all
  // 19.
  for (int run = 0; run < 19; ++run) ChargeRunToPitcher(g, -1);
  EXPECT_EQ(s.RunsAgainstHomePitchersCount, 18);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, runsAllowed + 19);
  // A pitcher past the table's twelve rows is charged, but not entered.
  s.HomePitchersUsedCount = 13;
  s.RunsAgainstHomePitchersCount = 0;
  ChargeRunToPitcher(g, -1);
  // The run count goes up even though pitcher 13 has no row for the name.
  EXPECT_EQ(s.RunsAgainstHomePitchersCount, 1);

  for (int i = 1; i <= 30; ++i) EXPECT_TRUE(AddUnearnedRunner(g, "R" + std::to_string(i)));
  // The list holds 30 names, so a new one is refused, and the false tells the caller that the
  // runner is not on it.
  EXPECT_FALSE(AddUnearnedRunner(g, "R31"));
  // A name already listed gives true even when the list is full, and takes no second place.
  EXPECT_TRUE(AddUnearnedRunner(g, "R7"));  // already there
  EXPECT_EQ(s.UnearnedRunnerCount, 30);
}

// One call must do the whole forced run: the RBI for the batter in slot 5, the run for the runner
// from third, a run and an earned run for the pitcher, and one more for the visitors' total. The
// test does not set CurrentBatterName, so the scorer has to come from RunnerNameThird.
TEST_F(StatRecorders, BasesLoadedWalkOrHitByPitchForcesInAChargedRun) {
  GameState& s = g.state;
  s.VisitorBattingSlot = 5;  // EBANKS
  s.RunnerOnFirst = s.RunnerOnSecond = s.RunnerOnThird = 1;
  s.RunnerNameFirst = "RSSANTO";
  s.RunnerNameSecond = "BWILLIAMS";
  s.RunnerNameThird = "GBBECKERT";
  const int16_t rbi = Batting("CUBS", "EBANKS").GameRunsBattedIn;
  const int16_t runs = Batting("CUBS", "GBBECKERT").GameRunsScored;
  const PitchingRecord pitcher = Pitching("METS", "TSEAVER");
  ScoreRunForcedByBasesLoaded(g);
  EXPECT_EQ(Batting("CUBS", "EBANKS").GameRunsBattedIn, rbi + 1);
  EXPECT_EQ(Batting("CUBS", "GBBECKERT").GameRunsScored, runs + 1);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, pitcher.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, pitcher.GameEarnedRuns + 1);
  EXPECT_EQ(s.TeamRuns[0], 1);
  EXPECT_EQ(s.RunsAgainstHomePitchers[1][1], "GBBECKERT");
}

TEST_F(StatRecorders, MissingFileIsNamed) {
  g.state.VisitorLineup[1] = "ZZNOBODY";
  try {
    AddBatterAtBat(g);
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    // Looks for the first seven letters, so the check holds whether or not the path cuts the name.
    EXPECT_NE(std::string(e.what()).find("ZZNOBOD"), std::string::npos) << e.what();
  }
  // The failed change must not leave a new file behind.
  EXPECT_FALSE(fs::exists(BattingFile("CUBS", "ZZNOBODY")));
}

}  // namespace
}  // namespace tvr
