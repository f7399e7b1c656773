#include "game/plays/line_drives.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

using Resolve = void (*)(Game&);
constexpr Resolve kFielders[7] = {nullptr,
                                  nullptr,
                                  nullptr,
                                  ResolveLineDriveToFirst,
                                  ResolveLineDriveToSecond,
                                  ResolveLineDriveToThird,
                                  ResolveLineDriveToShort};

class LineDrive : public testing_support::OutPlayFixture {};

TEST_F(LineDrive, TheDrawnInInfieldAgainstTheRunnerGoingOnContact) {
  // Runner on third going on contact, infield in (InfieldIn 1 or corners in);
  // the double play's code takes the place of the line out's.
  const struct {
    int fielder;
    int16_t die;
    bool cornersOnly;
    const char* codes;
    int16_t outsAfter;  // one out before
    bool chart15;
    bool single;
  } cases[] = {
      // The third baseman doubles him up whatever the die.
      {5, 9, false, "DP 5U", 0, false, false},
      {3, 4, false, "DP 3-5", 0, false, false},
      {4, 4, false, "DP 4-5", 0, false, false},
      {6, 7, false, "DP 6-5", 0, false, false},
      // Above the fielder's limit: chart 15, then the out or the single.
      {3, 5, false, "LO 3", 2, true, false},
      {4, 6, false, "LO 4", 2, true, false},
      {6, 8, false, "SNG 8", 1, true, true},
      {4, 9, false, "SNG 9", 1, true, true},
      // Corners in only: the middle infielders play back.
      {5, 2, true, "DP 5U", 0, false, false},
      {4, 2, true, "LO 4", 2, false, false},
  };
  for (const auto& c : cases) {
    Prepare(3, 1);
    GameState& s = game.state;
    s.InfieldIn = c.cornersOnly ? 0 : 1;
    s.CornersIn = c.cornersOnly;
    s.RunOnContact = true;
    s.DecisionDieValue = c.die;
    kFielders[c.fielder](game);
    const std::string what = std::to_string(c.fielder) + " die " + std::to_string(c.die);
    // The double-play code takes the place of the line out's; the single
    // through the drawn-in infield is scored as one.
    EXPECT_EQ(Codes(), c.codes) << what;
    EXPECT_EQ(s.Outs, c.outsAfter) << what;
    EXPECT_EQ(shown.Saw("chart 15"), c.chart15) << what;
    EXPECT_EQ(s.VisitorHits, c.single ? 1 : 0) << what;
    if (c.single) {
      EXPECT_EQ(s.RunnerNameFirst, "DKKESSINGER") << what;
    }
    if (c.outsAfter == 0) {
      // Doubled up: the line out costs nothing, the double play gives 1.67.
      EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 6.67f) << what;
      EXPECT_EQ(s.HomeBatting, 1) << what;
    }
    if (!c.single && c.outsAfter == 2) {
      EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.33f) << what;
    }
  }
}

TEST_F(LineDrive, TheDoublePlayOnContactGivesTheEnduranceBack) {
  Prepare(6, 0);
  GameState& s = game.state;
  s.InfieldIn = 1;
  s.RunOnContact = true;
  s.DecisionDieValue = 0;
  ResolveLineDriveToShort(game);
  EXPECT_EQ(Codes(), "DP 6-5");
  EXPECT_EQ(s.Outs, 2);
  EXPECT_EQ(Bases(), "- DYOUNG -");
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 6.67f);
  EXPECT_TRUE(shown.Saw("line TO DOUBLE UP UNDLEY"));
}

TEST_F(LineDrive, TheRunnerAtTheFieldersBaseIsDoubledOffOnALowDie) {
  const struct {
    int fielder;
    int bases;
    int16_t die;
    int16_t range;  // of the middle infielder
    const char* codes;
    const char* after;
  } cases[] = {
      {3, 1, 3, 3, "DP 3U", "- - -"},         {3, 1, 4, 3, "LO 3", "- - FJENKINS"},
      {3, 2, 0, 3, "LO 3", "- DYOUNG -"},     {5, 6, 2, 3, "DP 5U", "- DYOUNG -"},
      {6, 2, 1, 2, "DP 6-4", "- - -"},        {6, 2, 1, 3, "LO 6", "- DYOUNG -"},
      {4, 5, 0, 4, "DP 6-4", "- - FJENKINS"}, {4, 5, 0, 5, "LO 4", "- DYOUNG FJENKINS"},
  };
  for (const auto& c : cases) {
    range["AWEIS"] = c.range;
    range["BHARRELSON"] = c.range;
    Prepare(c.bases, 0);
    GameState& s = game.state;
    s.DecisionDieValue = c.die;
    const int16_t doublePlays = MetsDoublePlays();
    kFielders[c.fielder](game);
    const std::string what = std::to_string(c.fielder) + " bases " + std::to_string(c.bases) + " die " +
                             std::to_string(c.die) + " range " + std::to_string(c.range);
    EXPECT_EQ(Codes(), c.codes) << what;
    EXPECT_EQ(Bases(), c.after) << what;
    const bool doubledOff = std::string(c.codes).starts_with("DP");
    EXPECT_EQ(s.Outs, doubledOff ? 2 : 1) << what;
    EXPECT_EQ(shown.Saw("chart 34"), doubledOff) << what;
    EXPECT_EQ(MetsDoublePlays() - doublePlays, doubledOff ? 1 : 0) << what;
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, doubledOff ? 6.0f : 4.33f) << what;
    // The middle infielders' range is read with a runner on second.
    const bool rangeRead = (c.fielder == 4 || c.fielder == 6);
    bool checkingLine = false;
    for (const std::string& line : Lines())
      checkingLine |= line.starts_with("CHECKING ") && line.ends_with(" FOR RANGE PLAY");
    EXPECT_EQ(checkingLine, rangeRead) << what;
  }
}

TEST_F(LineDrive, TheHitAndRunRunnerIsDoubledOffFirst) {
  Prepare(1, 0);
  const int16_t doublePlays = MetsDoublePlays();
  GameState& s = game.state;
  s.HitAndRunOn = 1;
  s.DecisionDieValue = 2;
  ResolveLineDriveToFirst(game);
  // The hit-and-run double-off; first base is empty then, so no second one.
  EXPECT_EQ(Codes(), "LO 3");
  EXPECT_EQ(s.Outs, 2);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_TRUE(shown.Saw("chart 24"));
  EXPECT_TRUE(shown.Saw("line ENKINS IS DOUBLED OFF FIRST"));
  EXPECT_FALSE(shown.Saw("chart 34"));
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.66f);
  EXPECT_EQ(MetsDoublePlays() - doublePlays, 1);
}

TEST_F(LineDrive, ThreeOutsOnOneLinerAreATriplePlayNotADoublePlay) {
  // First and third, no out, hit and run: the batter, the runner on third
  // doubled off, then the runner on first at the first baseman's bag.
  Prepare(4, 0);
  GameState& s = game.state;
  s.HitAndRunOn = 1;
  s.DecisionDieValue = 1;
  const int16_t doublePlays = MetsDoublePlays();
  const int outs = SeaverOuts();
  ResolveLineDriveToFirst(game);
  EXPECT_EQ(Codes(), "DP 3U");
  EXPECT_EQ(SeaverOuts() - outs, 3);
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_EQ(MetsDoublePlays(), doublePlays);
}

TEST_F(LineDrive, ARunnerDoubledOffForTheThirdOutIsNotLeftOnBase) {
  const struct {
    int fielder;
    int bases;
    int16_t outs;
    int16_t die;
    bool onContact;  // infield in, the runner on third going
    bool hitAndRun;
    int16_t leftOnBase;
  } cases[] = {
      {3, 1, 1, 3, false, false, 0},  // doubled up at first
      {3, 5, 1, 0, false, false, 1},  // at first; the runner on second stays
      {5, 7, 1, 2, false, false, 2},  // at third with the bases loaded
      {6, 2, 1, 1, false, false, 0},  // at second, range 2
      {3, 6, 1, 4, true, false, 1},   // the runner from third on contact
      {3, 4, 0, 1, false, true, 0},   // third on the hit and run, then first
  };
  range["BHARRELSON"] = 2;
  for (const auto& c : cases) {
    Prepare(c.bases, c.outs);
    GameState& s = game.state;
    s.DecisionDieValue = c.die;
    s.InfieldIn = c.onContact ? 1 : 0;
    s.RunOnContact = c.onContact;
    s.HitAndRunOn = c.hitAndRun ? 1 : 0;
    const int16_t before = Team("CUBS").GameLeftOnBase;
    kFielders[c.fielder](game);
    const std::string what = std::to_string(c.fielder) + " bases " + std::to_string(c.bases);
    EXPECT_EQ(s.HomeBatting, 1) << what;
    EXPECT_EQ(Team("CUBS").GameLeftOnBase - before, c.leftOnBase) << what;
  }
}

TEST_F(LineDrive, TheThirdOutEndsThePlay) {
  Prepare(7, 2);
  GameState& s = game.state;
  s.HitAndRunOn = 1;
  s.DecisionDieValue = 0;
  const int outs = SeaverOuts();
  ResolveLineDriveToThird(game);
  EXPECT_EQ(Codes(), "LO 5");
  EXPECT_EQ(SeaverOuts() - outs, 1);
  EXPECT_FALSE(shown.Saw("chart 24") || shown.Saw("chart 34"));
}

TEST_F(LineDrive, NoErrorIsPossible) {
  Prepare(0, 0);
  game.state.ErrorCheckFlag = 1;
  game.state.DecisionDieValue = 0;
  ResolveLineDriveToShort(game);
  EXPECT_EQ(game.state.ErrorCheckFlag, 0);
  EXPECT_EQ(game.state.Outs, 1);
}

TEST_F(LineDrive, TheDoubleOffWithNobodyOnMakesNoOut) {
  Prepare(0, 0);
  ResolveLineDriveDoublePlay(game);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.0f);
  const struct {
    int bases;
    const char* after;
  } cases[] = {{4, "- - FJENKINS"}, {5, "- - FJENKINS"}, {2, "- - -"}, {7, "- DYOUNG FJENKINS"}};
  for (const auto& c : cases) {
    Prepare(c.bases, 0);
    ResolveLineDriveDoublePlay(game);
    EXPECT_EQ(Bases(), c.after) << c.bases;
    EXPECT_EQ(game.state.Outs, 1);
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 5.33f);
  }
}

// The runner doubled off for the third out ends the half-inning: the bases
// are cleared and the other side comes to bat.
TEST_F(LineDrive, TheDoubleOffForTheThirdOutEndsTheHalfInning) {
  Prepare(4, 2);
  ResolveLineDriveDoublePlay(game);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_EQ(game.state.HomeBatting, 1);
  EXPECT_EQ(game.state.Outs, 0);
}

}  // namespace
}  // namespace tvr
