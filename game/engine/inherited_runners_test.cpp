#include "game/engine/inherited_runners.h"

#include "game/engine/outs.h"
#include "game/engine/stat_files_test_support.h"
#include "game/engine/stat_recorders.h"

namespace tvr {
namespace {

using testing_support::StatFilesFixture;

// The visitors bat in the top of the 3rd against the METS' starter TSEAVER,
// who put EBANKS on first and RSSANTO on second; TMCGRAW relieves him.
class InheritedRunners : public StatFilesFixture {
 protected:
  void SetUp() override {
    StatFilesFixture::SetUp();
    GameState& s = g.state;
    s.InningValue = 2.0f;
    s.HalfInningStart = 0;
    s.Outs = 1;
    s.BattersFacedByHomePitchers[1][4] = "RSSANTO";
    s.BattersFacedByHomePitchers[1][5] = "EBANKS";
    PutOnBase("EBANKS", "RSSANTO", "");
    starter = Pitching("METS", "TSEAVER");
    reliever = Pitching("METS", "TMCGRAW");
  }

  void PutOnBase(const char* first, const char* second, const char* third) {
    GameState& s = g.state;
    s.RunnerNameFirst = first;
    s.RunnerNameSecond = second;
    s.RunnerNameThird = third;
    s.RunnerOnFirst = *first ? 1 : 0;
    s.RunnerOnSecond = *second ? 1 : 0;
    s.RunnerOnThird = *third ? 1 : 0;
  }

  void ChangeHomePitcher(const char* reliever) {
    GameState& s = g.state;
    ++s.HomePitchersUsedCount;
    s.HomePitchersUsed[s.HomePitchersUsedCount] = reliever;
    s.HomePitcher = reliever;
    s.HomePitchingChanged = 1;
    s.HomePitcherEntryInning = s.InningValue;
    StoreInheritedRunners(g);
  }

  // The next batter (JHHICKMAN, slot 6) faces the reliever.
  void NextBatterFacesReliever() {
    g.state.VisitorBattingSlot = 6;
    g.state.BattersFacedByHomePitchers[g.state.HomePitchersUsedCount][6] = "JHHICKMAN";
  }

  void Scores(const char* runner, int16_t unearned) {
    g.state.CurrentBatterName = runner;
    AddRunScored(g);
    ChargeRunToPitcher(g, unearned);
    g.state.TeamRuns[0]++;
  }

  PitchingRecord starter;
  PitchingRecord reliever;
};

TEST_F(InheritedRunners, RunsOfRunnersLeftByTheStarterGoBackToHim) {
  ChangeHomePitcher("TMCGRAW");
  const GameState& s = g.state;
  EXPECT_EQ(s.VisitorInheritedRunnerNames[kInheritedFirst], "EBANKS");
  EXPECT_EQ(s.VisitorInheritedRunnerNames[kInheritedSecond], "RSSANTO");
  EXPECT_EQ(s.VisitorInheritedRunnerNames[kInheritedThird], "DUMMY");
  EXPECT_EQ(s.VisitorInheritedRunnerRuns[kInheritedFirst], Batting("CUBS", "EBANKS").GameRunsScored);
  NextBatterFacesReliever();
  // A double scores both.
  Scores("RSSANTO", 0);
  Scores("EBANKS", 0);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed + 2);

  CheckInheritedRunnerRuns(g);

  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 2);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, starter.GameEarnedRuns + 2);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameEarnedRuns, reliever.GameEarnedRuns);
  // A second check moves nothing more.
  CheckInheritedRunnerRuns(g);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 2);
}

TEST_F(InheritedRunners, EarnedAndUnearnedMoves) {
  struct Case {
    const char* what;
    bool onError;         // scored on an error in this play
    bool reachedOnError;  // in UnearnedRunners
  };
  const Case cases[] = {
      {"earned", false, false},
      {"scored on an error", true, false},
      {"reached on an error", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto files = Snapshot();
    const GameState state = g.state;
    if (c.reachedOnError) AddUnearnedRunner(g, "EBANKS");
    ChangeHomePitcher("TMCGRAW");
    NextBatterFacesReliever();
    if (c.onError) g.state.VisitorErrorRunners[0] = "EBANKS";
    Scores("EBANKS", c.onError ? -1 : 0);
    CheckInheritedRunnerRuns(g);
    const bool earned = !c.onError && !c.reachedOnError;
    EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 1);
    EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, starter.GameEarnedRuns + (earned ? 1 : 0));
    EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
    EXPECT_EQ(Pitching("METS", "TMCGRAW").GameEarnedRuns, reliever.GameEarnedRuns);
    EXPECT_TRUE(g.state.VisitorErrorRunners[0].empty());
    for (const auto& [path, bytes] : files) WriteFileAtomically(path, bytes);
    g.state = state;
  }
}

// A pinch runner never batted: his run goes to the pitcher who faced the
// batter whose slot he took, and the pitchers' runs still add up to the
// runs scored.
TEST_F(InheritedRunners, APinchRunnersRunGoesToThePitcherWhoFacedHisSlot) {
  GameState& s = g.state;
  s.VisitorLineup[5] = "PREGAN";  // runs for EBANKS (slot 5) on first
  PutOnBase("PREGAN", "RSSANTO", "");
  ChangeHomePitcher("TMCGRAW");
  NextBatterFacesReliever();
  Scores("PREGAN", 0);
  CheckInheritedRunnerRuns(g);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, starter.GameEarnedRuns + 1);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameEarnedRuns, reliever.GameEarnedRuns);
}

// A runner no pitcher is known to have faced: the run stays with the
// pitcher it was charged to rather than being taken from him alone.
TEST_F(InheritedRunners, ARunnerNobodyFacedKeepsHisRunWhereItWasCharged) {
  g.state.BattersFacedByHomePitchers[1][5].clear();
  ChangeHomePitcher("TMCGRAW");
  NextBatterFacesReliever();
  Scores("EBANKS", 0);
  CheckInheritedRunnerRuns(g);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameEarnedRuns, reliever.GameEarnedRuns + 1);
}

TEST_F(InheritedRunners, ChangeWithTheBasesEmptyMovesNothing) {
  PutOnBase("", "", "");
  ChangeHomePitcher("TMCGRAW");
  for (const std::string& name : g.state.VisitorInheritedRunnerNames) EXPECT_EQ(name, "DUMMY");
  NextBatterFacesReliever();
  g.state.BattersFacedByHomePitchers[1][6] = "JHHICKMAN";  // the starter faced him earlier
  Scores("JHHICKMAN", 0);                                  // a home run
  CheckInheritedRunnerRuns(g);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed);
  EXPECT_FALSE(fs::exists(BattingFile("CUBS", "DUMMY")));
}

TEST_F(InheritedRunners, RunOnTheThirdOutIsMovedAfterTheChangeOfSides) {
  ChangeHomePitcher("TMCGRAW");
  NextBatterFacesReliever();
  Scores("RSSANTO", 0);
  // The play ends the half-inning.
  GameState& s = g.state;
  s.InningValue = 2.5f;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.HalfInningStart = 1;
  s.VisitorErrorRunners[2] = "DKKESSINGER";
  CheckInheritedRunnerRuns(g);
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
  // The check is disarmed and the half-inning's tables are empty.
  EXPECT_EQ(s.HomePitchingChanged, 0);
  EXPECT_EQ(s.RunsAgainstHomePitchersCount, 0);
  for (const auto& row : s.BattersFacedByHomePitchers)
    for (const auto& name : row) EXPECT_TRUE(name.empty());
  for (const auto& row : s.RunsAgainstHomePitchers)
    for (const auto& name : row) EXPECT_TRUE(name.empty());
  for (const auto& name : s.VisitorInheritedRunnerNames) EXPECT_TRUE(name.empty());
  EXPECT_TRUE(s.VisitorErrorRunners[2].empty());
}

// The run moves as it was charged: an unearned run stays unearned, also when
// the unearned runners are gone by the time it is moved (the third out of
// the same play empties them) or when it was charged unearned without the
// runner being listed anywhere. Otherwise the reliever would lose an earned
// run he was never charged.
TEST_F(InheritedRunners, AMovedRunIsEarnedOnlyIfItWasChargedEarned) {
  const struct {
    const char* what;
    bool reachedOnError;  // in UnearnedRunners when he scores
    int16_t unearnedFlag;
    bool thirdOut;  // the play ends the half-inning
    bool earned;
  } cases[] = {
      {"reached on an error, third out", true, 0, true, false},
      {"charged unearned, third out", false, -1, true, false},
      {"charged unearned", false, -1, false, false},
      {"earned, third out", false, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto files = Snapshot();
    const GameState state = g.state;
    if (c.reachedOnError) AddUnearnedRunner(g, "EBANKS");
    ChangeHomePitcher("TMCGRAW");
    NextBatterFacesReliever();
    Scores("EBANKS", c.unearnedFlag);
    if (c.thirdOut) {
      g.state.Outs = 2;
      RecordOut(g);
      ASSERT_EQ(g.state.UnearnedRunnerCount, 0);
    }
    CheckInheritedRunnerRuns(g);
    EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 1);
    EXPECT_EQ(Pitching("METS", "TSEAVER").GameEarnedRuns, starter.GameEarnedRuns + (c.earned ? 1 : 0));
    EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
    EXPECT_EQ(Pitching("METS", "TMCGRAW").GameEarnedRuns, reliever.GameEarnedRuns);
    for (const auto& [path, bytes] : files) WriteFileAtomically(path, bytes);
    g.state = state;
  }
}

TEST_F(InheritedRunners, ASideWithOnePitcherIsNeverChecked) {
  GameState& s = g.state;
  s.HomePitchingChanged = 1;
  s.VisitorInheritedRunnerNames = {"EBANKS", "RSSANTO", "DUMMY"};
  s.VisitorInheritedRunnerRuns = {0, 0, 0};
  Scores("EBANKS", 0);
  const auto files = Snapshot();
  CheckInheritedRunnerRuns(g);
  EXPECT_TRUE(Changed(files, Snapshot()).empty());
  EXPECT_EQ(s.VisitorInheritedRunnerRuns[kInheritedFirst], 0);
}

}  // namespace
}  // namespace tvr
