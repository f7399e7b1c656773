/*
 * Checks the balk and the pickoff of the lead runner on a fixture game whose runners are placed by
 * base state. The tests compare the bases, written third, second, first, along with runs, outs,
 * statistics and announcer lines. Rows of a table share one game, so whatever a play changes is
 * reset or measured as a difference before the next one.
 */
#include "game/plays/pickoffs.h"

#include <gtest/gtest.h>

#include "game/plays/steal_test_support.h"

namespace tvr {
namespace {

using testing_support::StealFixture;

class Pickoffs : public StealFixture {};

TEST_F(Pickoffs, BalkMovesEveryRunnerUpOneBase) {
  const struct {
    int baseState;
    const char* bases;
    int16_t runs;
  } cases[] = {
      {0, "- - -", 0},        {1, "- FJENKINS -", 0},      {2, "DYOUNG - -", 0}, {3, "- - -", 1},
      {4, "- FJENKINS -", 1}, {5, "DYOUNG FJENKINS -", 0}, {6, "DYOUNG - -", 1}, {7, "DYOUNG FJENKINS -", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baseState);
    PutRunners(c.baseState);
    GameState& s = sg.state;
    // Runs from earlier rows would otherwise add up; a run is expected just in states 3, 4, 6 and
    // 7, where third is taken.
    Runs(s, Side::Visitors) = 0;
    const int16_t earned = SeaverField(PitchingField::GameEarnedRuns);
    const int16_t rbi = Cubs("DKKESSINGER", BattingField::GameRunsBattedIn);
    ResolveBalk(sg);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(s, Side::Visitors), c.runs);
    // The run is charged to the pitcher as earned, yet the batter gets no run batted in for it.
    EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns) - earned, c.runs);
    EXPECT_EQ(Cubs("DKKESSINGER", BattingField::GameRunsBattedIn), rbi);
    EXPECT_EQ(s.StealThrowMade, 1);
    EXPECT_EQ(s.Outs, 1);
  }
}

TEST_F(Pickoffs, BalkCallNamesTheVisitingPitcherOnly) {
  Show();
  PutRunners(1);
  ResolveBalk(sg);
  EXPECT_TRUE(SawLine("A BALK HAS BEEN CALLED BY THE HOME PLATE UMPIRE!"));
  // With the home side batting the visitors' pitcher is on the mound, and the call then names him.
  SetBattingSide(sg.state, Side::Home);
  PutRunners(3);
  sg.state.RunnerNameThird = "TAGEE";
  ResolveBalk(sg);
  EXPECT_TRUE(SawLine("ENKINS HAS BEEN CALLED FOR A BALK!"));
  EXPECT_TRUE(SawLine("GEE SCORES"));
}

TEST_F(Pickoffs, LeadRunnerIsPickedOff) {
  const struct {
    int baseState;
    const char* bases;
    const char* lastLine;
  } cases[] = {
      {1, "- - -", "ENKINS WAS HUNG OUT TO DRY!"},
      {2, "- - -", "OUNG WAS TOO FAR OFF THE BAG!"},
      {4, "- - FJENKINS", "UNDLEY IS CAUGHT SLEEPING!"},
      {5, "- - FJENKINS", "OUNG WAS TOO FAR OFF THE BAG!"},
      {7, "- DYOUNG FJENKINS", "UNDLEY IS CAUGHT SLEEPING!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.baseState);
    Show();
    PutRunners(c.baseState);
    // Each pickoff adds an out, so the count goes back to 0 to keep a later row from ending the
    // half-inning.
    sg.state.Outs = 0;
    ResolvePickoffOfLeadRunner(sg);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(sg.state.Outs, 1);
    EXPECT_TRUE(SawLine(c.lastLine));
    EXPECT_FALSE(sg.state.InningEndedOnBases);
  }
}

TEST_F(Pickoffs, PickoffForTheThirdOut) {
  for (const bool afterStrikeout : {false, true}) {
    SCOPED_TRACE(afterStrikeout);
    GameState& s = sg.state;
    // The first pass ends the half-inning and changes sides, so the visitors must be put back at
    // bat for the second.
    SetBattingSide(s, Side::Visitors);
    PutRunners(1);
    s.Outs = 2;
    s.VisitorBattingSlot = 5;
    s.InningEndedOnBases = false;
    sg.play.StealAfterStrikeout = afterStrikeout ? 1 : 0;
    const int16_t atBats = Cubs("DKKESSINGER", BattingField::GameAtBats);
    ResolvePickoffOfLeadRunner(sg);
    EXPECT_EQ(s.HomeBatting, 1);  // the half-inning is over
    EXPECT_EQ(s.InningEndedOnBases, !afterStrikeout);
    // Slot 5 steps back to 4 so that the batter left at the plate comes up again; after a
    // strikeout his turn is used and the slot stays 5.
    EXPECT_EQ(s.VisitorBattingSlot, afterStrikeout ? 5 : 4);
    EXPECT_EQ(Cubs("DKKESSINGER", BattingField::GameAtBats), atBats);
  }
}

}  // namespace
}  // namespace tvr
