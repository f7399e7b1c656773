/*
 * Runs the infield range checks on ground balls, grounders and infield singles and asserts which
 * infielder is tested, whether he makes the play, and what that does to bases, outs, hits, score
 * sheet and told lines. The helpers put the game into the state a check expects, with the batting
 * side, outs, runners and range flags set, and then call the check. A test first writes the batter
 * and the fielding card, then queues the dice, because the check uses them while it runs. Singles
 * start with the hit already counted and a play takes it away, while grounders start without one
 * and a ball that gets through adds it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using testing_support::BaseRunningFixture;
using testing_support::FieldingCardRow;

// The METS field: DCLENDENON first, AWEIS second, EKCHARLES third,
// BHARRELSON short. Runners by PutRunners: 1 FJENKINS, 2 DYOUNG,
// 3 RHUNDLEY; B the batter.
class InfieldRangeCheck : public BaseRunningFixture {
 protected:
  // WriteCards comes last so that the cards carry both new values; a call made before the
  // assignments would write the previous batter's side and power.
  void Batter(const char* bats, int16_t power) {
    batter.Bats = bats;
    batter.Power = power;
    WriteCards();
  }

  // Gives the bases in the order third, second, first, with a dash for an empty one. "2 1 -"
  // therefore means DYOUNG on third, FJENKINS on second and nobody on first. A base counts as
  // occupied only when its flag is exactly 1, whatever name is still stored there.
  std::string BaseLabels() const {
    const GameState& s = game.state;
    auto label = [&](int16_t flag, const std::string& name) -> std::string {
      if (flag != 1) return "-";
      if (name == "DKKESSINGER") return "B";
      if (name == "FJENKINS") return "1";
      if (name == "DYOUNG") return "2";
      if (name == "RHUNDLEY") return "3";
      // A name outside the known four is printed after a question mark, so a wrong or padded name
      // fails the comparison and shows itself in the test output.
      return "?" + name;
    };
    return label(s.RunnerOnThird, s.RunnerNameThird) + " " + label(s.RunnerOnSecond, s.RunnerNameSecond) + " " +
           label(s.RunnerOnFirst, s.RunnerNameFirst);
  }

  // Innings pitched are kept in fractional thirds, so the product is rounded rather than cut: a
  // stored value slightly under 0.3333 times 3 would otherwise truncate to 0 outs instead of 1.
  int PitcherOuts() { return static_cast<int>(std::lround(Pitching("METS", "TSEAVER").GameInningsPitched * 3)); }

  // A ground-ball single under a range check, counted for the batting side.
  void GroundSingle(void (*check)(Game&), int16_t outs, int baseState) {
    // The outs and runners are set before the flags and the call, since the check resolves the
    // play from whatever is in the state at that moment. Callers set DiceRoll, DecisionDieValue
    // and the queued dice beforehand.
    VisitorsBatWith(outs);
    PutRunners(baseState);
    // The single is already on the books when the check starts. A gem must bring this back to 0,
    // and a ball that gets by must leave it at 1.
    game.state.VisitorHits = 1;
    game.play.GroundHitFlag = 1;
    game.play.RangePlayActive = -1;
    check(game);
  }

  // An infield single under a range check with the bases empty, counted for
  // the batting side, no error due.
  void InfieldSingleUp() {
    // This helper only prepares the state. The caller queues the dice and runs the check itself,
    // because here the first die picks the infielder.
    VisitorsBatWith(0);
    PutRunners(0);
    game.state.VisitorHits = 1;
    game.state.ErrorCheckFlag = 0;
    game.play.RangePlayActive = -1;
    game.play.InfieldSingleRangePlay = -1;
  }
};

// Walks both sides of each power limit. To the left, a right-handed batter finds the shortstop up
// to power 3 and the third baseman from 4, while a left-handed one finds the third baseman at 0
// and the shortstop from 2. The opening line of the gem reveals which infielder was chosen.
TEST_F(InfieldRangeCheck, AGroundBallSingleMeetsTheInfielderOfTheBattersSideAndPower) {
  struct Case {
    void (*check)(Game&);
    const char* bats;
    int16_t power;
    const char* firstLine;  // of the gem with the bases empty on a ground ball
  };
  const char* kShortLeft = "SLAPPED INTO THE HOLE!";
  const char* kThirdLeft = "BULLET BETWEEN THIRD AND SHORT";
  const char* kSecondCenter = "HARD GROUND BALL";
  const char* kShortCenter = "HARD HIT GROUNDER INTO CENTER - NO!!";
  const char* kFirstRight = "GROUND SHOT RIGHT SIDE!";
  const char* kSecondRight = "THIS ONE'S SCORCHED";
  const Case cases[] = {
      {RangeCheckSingleLeft, "RIGHT", 1, kShortLeft},      {RangeCheckSingleLeft, "RIGHT", 3, kShortLeft},
      {RangeCheckSingleLeft, "RIGHT", 4, kThirdLeft},      {RangeCheckSingleLeft, "LEFT", 0, kThirdLeft},
      {RangeCheckSingleLeft, "LEFT", 2, kShortLeft},       {RangeCheckSingleLeft, "LEFT", 5, kShortLeft},
      {RangeCheckSingleCenter, "RIGHT", 1, kSecondCenter}, {RangeCheckSingleCenter, "RIGHT", 3, kShortCenter},
      {RangeCheckSingleCenter, "RIGHT", 4, kShortCenter},  {RangeCheckSingleCenter, "LEFT", 1, kShortCenter},
      {RangeCheckSingleCenter, "LEFT", 2, kSecondCenter},  {RangeCheckSingleCenter, "LEFT", 5, kSecondCenter},
      {RangeCheckSingleRight, "RIGHT", 1, kFirstRight},    {RangeCheckSingleRight, "RIGHT", 2, kSecondRight},
      {RangeCheckSingleRight, "RIGHT", 4, kSecondRight},   {RangeCheckSingleRight, "LEFT", 1, kSecondRight},
      {RangeCheckSingleRight, "LEFT", 3, kSecondRight},    {RangeCheckSingleRight, "LEFT", 4, kFirstRight},
  };
  ShowGame();
  Card("MP");
  for (const Case& c : cases) {
    Batter(c.bats, c.power);
    // The log is emptied for each case; otherwise a line told in an earlier case would satisfy
    // SawLine, since several cases share the same text.
    shown.log.clear();
    game.state.DiceRoll = 36;
    dice.Push(0);
    GroundSingle(c.check, 0, 0);
    EXPECT_TRUE(SawLine(c.firstLine)) << c.bats << " power " << c.power << " wanted " << c.firstLine;
    EXPECT_EQ(game.state.VisitorHits, 0) << c.bats << " power " << c.power;
  }
}

// DNMP lets the ball past the first baseman, so the hit stands, the batter holds first and the
// fielder of record becomes the right fielder, position 9. RangePlaysMade stays at 0 because the
// single was not changed.
TEST_F(InfieldRangeCheck, ABallThatGetsByTheInfielderIsASingleBehindHim) {
  dice.Seed(7);
  Batter("RIGHT", 1);
  Card("DNMP");
  GroundSingle(RangeCheckSingleRight, 0, 0);
  EXPECT_EQ(BaseLabels(), "- - B");
  EXPECT_EQ(game.state.FielderPosition[0], 9);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(game.RangePlaysMade, 0);
}

// Each case breaks one condition and keeps the other: a ball that is not on the ground with power
// 1, then a ground ball with power -1. Both must go directly to the right fielder's check. Players
// are told without their first initial, hence WOBODA, LENDENON and EIS.
TEST_F(InfieldRangeCheck, OnlyAGroundBallOfARatedPowerMeetsAnInfielder) {
  struct Case {
    bool groundBall;
    const char* bats;
    int16_t power;
  };
  const Case cases[] = {{false, "RIGHT", 1}, {true, "RIGHT", -1}};
  ShowGame();
  dice.Seed(7);
  Card("DNMP");
  for (const Case& c : cases) {
    Batter(c.bats, c.power);
    shown.log.clear();
    VisitorsBatWith(0);
    PutRunners(0);
    game.state.VisitorHits = 1;
    game.play.GroundHitFlag = c.groundBall ? 1 : 0;
    RangeCheckSingleRight(game);
    const std::string what = std::string(c.bats) + " power " + std::to_string(c.power);
    EXPECT_TRUE(SawLine("CHECKING WOBODA FOR RANGE PLAY")) << what;
    EXPECT_FALSE(SawLine("CHECKING LENDENON FOR RANGE PLAY")) << what;
    EXPECT_FALSE(SawLine("CHECKING EIS FOR RANGE PLAY")) << what;
  }
}

TEST_F(InfieldRangeCheck, DefensiveGemsByOutsAndBases) {
  // The rows use designated initializers, which must follow the declaration order, so a new field
  // has to be placed with that in mind. A row that leaves out outs, baseState, roll, die or
  // fielderAfter takes the default given here.
  struct Case {
    void (*check)(Game&);
    int16_t power;  // the batter bats right
    // The number of outs changes the result of the same ball. With first and third occupied, power
    // 4 to the left gives DP 543 and a run with nobody out, but no run with one out, as the double
    // play then ends the inning.
    int16_t outs = 0;
    int baseState = 0;
    // The roll chooses between plays: with the bases empty, 41 to the first baseman is LO 3 while
    // 36 is GO 3-1. The die matters in the two-out rows: with the bases full, 3 gives him LO 3 and
    // 9 gives GO 3-1.
    int16_t roll = 36, die = 5;
    const char* code;
    const char* bases;
    int runs;
    int outsMade;
    int16_t fielderAfter = 0;  // 0: the play's fielder
  };
  const auto L = RangeCheckSingleLeft;
  const auto C = RangeCheckSingleCenter;
  const auto R = RangeCheckSingleRight;
  const Case cases[] = {
      // First baseman (right, power 0-1).
      {.check = R, .power = 1, .roll = 41, .code = "LO 3", .bases = "- - -", .runs = 0, .outsMade = 1},
      {.check = R, .power = 1, .code = "GO 3-1", .bases = "- - -", .runs = 0, .outsMade = 1},
      {.check = R, .power = 1, .outs = 1, .baseState = 4, .code = "GO 3-1", .bases = "- 1 -", .runs = 1, .outsMade = 1},
      {.check = R, .power = 1, .baseState = 7, .code = "GO 3-1", .bases = "2 1 -", .runs = 1, .outsMade = 1},
      {.check = R,
       .power = 1,
       .outs = 2,
       .baseState = 7,
       .die = 3,
       .code = "LO 3",
       .bases = "- - -",
       .runs = 0,
       .outsMade = 1},
      {.check = R,
       .power = 1,
       .outs = 2,
       .baseState = 7,
       .die = 9,
       .code = "GO 3-1",
       .bases = "- - -",
       .runs = 0,
       .outsMade = 1},
      // Second baseman to the right side (power 2-3).
      {.check = R,
       .power = 2,
       .outs = 2,
       .baseState = 7,
       .die = 3,
       .code = "GO 4-3",
       .bases = "- - -",
       .runs = 0,
       .outsMade = 1},
      {.check = R, .power = 2, .baseState = 1, .code = "DP 463", .bases = "- - -", .runs = 0, .outsMade = 2},
      {.check = R, .power = 2, .baseState = 4, .code = "GO 4-3", .bases = "- 1 -", .runs = 1, .outsMade = 1},
      {.check = R, .power = 2, .baseState = 5, .code = "DP 463", .bases = "2 - -", .runs = 0, .outsMade = 2},
      {.check = R, .power = 2, .outs = 1, .baseState = 5, .code = "DP 463", .bases = "- - -", .runs = 0, .outsMade = 2},
      {.check = R, .power = 2, .baseState = 7, .code = "GO 4-3", .bases = "2 1 -", .runs = 1, .outsMade = 1},
      // Third baseman (left, power 4 and more).
      {.check = L, .power = 4, .baseState = 2, .code = "GO 5-3", .bases = "- 2 -", .runs = 0, .outsMade = 1},
      {.check = L, .power = 4, .baseState = 6, .code = "GO 5-3", .bases = "- 2 -", .runs = 1, .outsMade = 1},
      {.check = L, .power = 4, .baseState = 4, .code = "DP 543", .bases = "- - -", .runs = 1, .outsMade = 2},
      {.check = L, .power = 4, .outs = 1, .baseState = 4, .code = "DP 543", .bases = "- - -", .runs = 0, .outsMade = 2},
      {.check = L, .power = 4, .baseState = 7, .code = "DP 543", .bases = "2 - -", .runs = 1, .outsMade = 2},
      {.check = L, .power = 4, .outs = 1, .baseState = 7, .code = "DP 543", .bases = "- - -", .runs = 0, .outsMade = 2},
      // Shortstop in the hole (left, power 0-3).
      {.check = L, .power = 1, .baseState = 1, .code = "FO 6-4", .bases = "- - B", .runs = 0, .outsMade = 1},
      {.check = L, .power = 1, .baseState = 3, .code = "LO 6", .bases = "3 - -", .runs = 0, .outsMade = 1},
      {.check = L, .power = 1, .baseState = 5, .code = "FO 6-4", .bases = "2 - B", .runs = 0, .outsMade = 1},
      // With the bases full the third baseman's name is loaded in quick play too.
      {.check = L,
       .power = 1,
       .baseState = 7,
       .code = "FO 6-4",
       .bases = "2 - B",
       .runs = 1,
       .outsMade = 1,
       .fielderAfter = 5},
      // Second baseman up the middle (center, power 0-1).
      {.check = C, .power = 1, .roll = 66, .code = "LO 4", .bases = "- - -", .runs = 0, .outsMade = 1},
      {.check = C, .power = 1, .baseState = 1, .code = "FO 4-6", .bases = "- - B", .runs = 0, .outsMade = 1},
      {.check = C, .power = 1, .outs = 1, .baseState = 4, .code = "FO 4-6", .bases = "- - B", .runs = 1, .outsMade = 1},
      {.check = C, .power = 1, .baseState = 6, .code = "GO 4-3", .bases = "2 - -", .runs = 1, .outsMade = 1},
      // Shortstop up the middle (center, power 2 and more).
      {.check = C, .power = 2, .baseState = 2, .code = "GO 6-3", .bases = "2 - -", .runs = 0, .outsMade = 1},
      {.check = C, .power = 2, .baseState = 5, .code = "FO 6-4", .bases = "2 - B", .runs = 0, .outsMade = 1},
      {.check = C, .power = 2, .baseState = 7, .code = "FO 6-4", .bases = "2 - B", .runs = 1, .outsMade = 1},
      {.check = C,
       .power = 2,
       .outs = 2,
       .baseState = 5,
       .die = 8,
       .code = "GO 6-3",
       .bases = "- - -",
       .runs = 0,
       .outsMade = 1},
  };
  // MP makes the play at any rating, so every row ends in a gem and only the choice of play is
  // under test.
  Card("MP");
  for (const Case& c : cases) {
    Batter("RIGHT", c.power);
    const std::string what = std::string(c.code) + " outs " + std::to_string(c.outs) + " bases " +
                             std::to_string(c.baseState) + " power " + std::to_string(c.power);
    // Runs, pitcher's outs, runs batted in and double plays add up over the whole table, so each
    // case notes them first and compares differences.
    const int16_t runsBefore = Runs();
    const int pitcherOutsBefore = PitcherOuts();
    const int16_t rbiBefore = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t doublePlaysBefore = Team("METS").GameDoublePlays;
    const float endurance = game.state.HomePitcherEndurance;
    // With an inning base of 18 the play's code is read back from row 19. The row is blanked for
    // each case so that a code left from the one before cannot pass for this one's.
    game.state.ScoreSheetInningBase = 18;
    game.state.VisitorScoreSheet[19].fill(std::string(kScoreSheetCodeWidth, ' '));
    game.state.DiceRoll = c.roll;
    game.state.DecisionDieValue = c.die;
    // Raised on purpose so that the expectation of 0 further down proves that the gem clears it.
    game.state.ErrorCheckFlag = 1;
    dice.Push(0);
    GroundSingle(c.check, c.outs, c.baseState);

    const GameState& s = game.state;
    // An InningValue other than 2 means the play ended the half-inning. Outs can then no longer be
    // compared with the start, so the outs made are taken as what was missing to three: a double
    // play with one out gives 3 - 1 = 2.
    const bool sidesChanged = s.InningValue != 2.0f;
    EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[19][0]), c.code) << what;
    EXPECT_EQ(BaseLabels(), c.bases) << what;
    EXPECT_EQ(Runs() - runsBefore, c.runs) << what;
    EXPECT_EQ(sidesChanged ? 3 - c.outs : s.Outs - c.outs, c.outsMade) << what;
    EXPECT_EQ(PitcherOuts() - pitcherOutsBefore, c.outsMade) << what;
    EXPECT_EQ(Team("METS").GameDoublePlays - doublePlaysBefore, c.outsMade == 2 ? 1 : 0) << what;
    // Runs that score on a gem are not credited to the batter, so his runs batted in stay put even
    // in the rows where a runner comes home.
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn), rbiBefore) << what;
    EXPECT_EQ(s.VisitorHits, 0) << what;
    EXPECT_EQ(s.ErrorCheckFlag, 0) << what;
    // A gem costs the pitcher 0.67 of endurance for one out and 0.34 for a double play. The values
    // are floats, so they are compared within a small tolerance.
    EXPECT_NEAR(s.HomePitcherEndurance, endurance - (c.outsMade == 2 ? 0.34f : 0.67f), 1e-4) << what;
    // The play's fielder (the first figure of its code) and his range
    // rating, as the check loaded it: 3, every METS fielder's.
    EXPECT_EQ(s.FielderPosition[0], c.fielderAfter != 0 ? c.fielderAfter : c.code[3] - '0') << what;
    // The code's fourth character is the first fielder's number, for example 4 in both "GO 4-3"
    // and "DP 463", which is what the line before relies on; a new code must keep two letters and
    // a blank in front.
    EXPECT_EQ(s.FielderPosition[1], 3) << what;
  }
}

// A gem double play with one out ends the half-inning: every runner still
// on base is left on base, so plate appearances = runs + left on base + outs.
TEST_F(InfieldRangeCheck, ADoublePlayThatEndsTheInningLeavesItsRunnersOnBase) {
  struct Case {
    void (*check)(Game&);
    int16_t power;
    int baseState;
    const char* code;
    int leftOnBase;
  };
  const Case cases[] = {
      {RangeCheckSingleLeft, 4, 7, "DP 543", 2},   // bases full: the runners from second and third
      {RangeCheckSingleLeft, 4, 4, "DP 543", 1},   // first and third: the runner on third
      {RangeCheckSingleRight, 2, 5, "DP 463", 1},  // first and second: the runner from second
  };
  Card("MP");
  for (const Case& c : cases) {
    Batter("RIGHT", c.power);
    const std::string what = std::string(c.code) + " bases " + std::to_string(c.baseState);
    // The team's total carries over from case to case, so only the growth is compared. With the
    // bases full, the batter and the runner from first are the two outs, which leaves the runners
    // from second and third: 2.
    const int16_t leftBefore = Team("CUBS").GameLeftOnBase;
    const int16_t runsBefore = Runs();
    game.state.ScoreSheetInningBase = 18;
    game.state.VisitorScoreSheet[19].fill(std::string(kScoreSheetCodeWidth, ' '));
    game.state.DiceRoll = 36;
    game.state.DecisionDieValue = 5;
    dice.Push(0);
    GroundSingle(c.check, 1, c.baseState);
    EXPECT_EQ(TrimBlanks(game.state.VisitorScoreSheet[19][0]), c.code) << what;
    EXPECT_EQ(Runs(), runsBefore) << what;
    EXPECT_EQ(Team("CUBS").GameLeftOnBase - leftBefore, c.leftOnBase) << what;
  }
}

// A runner on first and nobody out gives the 463 double play. Outs go from 0 to 2 with the inning
// still open, so the pitcher's innings must rise by two thirds and not by one.
TEST_F(InfieldRangeCheck, AGemDoublePlayCreditsThePitcherWithBothOuts) {
  Card("MP");
  Batter("RIGHT", 2);
  const int before = PitcherOuts();
  dice.Push(0);
  GroundSingle(RangeCheckSingleRight, 0, 1);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(PitcherOuts() - before, 2);
}

// The lines must use the names as they stood before the runners were moved: DYOUNG starts on
// second and is told as moving to third, although the bases have changed by the end of the play.
TEST_F(InfieldRangeCheck, GemLinesNameThePlayersBeforeThePlay) {
  ShowGame();
  Card("MP");
  Batter("RIGHT", 2);
  game.state.DiceRoll = 36;
  dice.Push(0);
  GroundSingle(RangeCheckSingleRight, 0, 5);
  EXPECT_TRUE(SawLine("LINE SHOT ONE HOPS EIS"));
  EXPECT_TRUE(SawLine("OUNG MOVES OVER TO THIRD"));
  // Two outs from none leave the inning open, so the line that closes an inning must not be told.
  EXPECT_FALSE(SawLine("SLAMS THE DOOR SHUT ON THAT INNING"));

  shown.log.clear();
  Batter("RIGHT", 0);
  dice.Push(0);
  GroundSingle(RangeCheckSingleLeft, 0, 1);
  // The shortstop makes this play, but the line also names the third baseman the ball bounced
  // over, so both names have to be loaded for one gem.
  EXPECT_TRUE(SawLine("HIGH CHOPPER OVER CHARLES"));
  EXPECT_TRUE(SawLine("ARRELSON GETS TO IT!"));
}

// The force lines load the names of the fielders they name, only when they
// are told, save the third baseman's on the shortstop's force with the bases
// full: the last name loaded stays with FielderPosition [0].
TEST_F(InfieldRangeCheck, TheForceLinesLeaveTheLastFielderNamed) {
  const struct {
    const char* what;
    void (*check)(Game&);
    int16_t power;
    int baseState;
    bool shown;
    int16_t fielder;
    const char* name;
  } cases[] = {
      {"second baseman's force, told", RangeCheckSingleCenter, 1, 1, true, 6, "ARRELSON"},
      {"second baseman's force, quick", RangeCheckSingleCenter, 1, 5, false, 4, "EIS"},
      {"second baseman's force, bases full, quick", RangeCheckSingleCenter, 1, 7, false, 4, "EIS"},
      {"second baseman, no force", RangeCheckSingleCenter, 1, 2, true, 4, "EIS"},
      {"shortstop's force, told", RangeCheckSingleLeft, 1, 1, true, 6, "ARRELSON"},
      {"shortstop's force, bases full, told", RangeCheckSingleLeft, 1, 7, true, 6, "ARRELSON"},
      {"shortstop's force, bases full, quick", RangeCheckSingleLeft, 1, 7, false, 5, "CHARLES"},
      {"shortstop's force, first and second, quick", RangeCheckSingleLeft, 1, 5, false, 6, "ARRELSON"},
  };
  Card("MP");
  for (const auto& c : cases) {
    // A speed of 500 has the lines told and 1 is quick play. On a second baseman's force the told
    // line loads the shortstop, who takes the throw, leaving 6 and ARRELSON; in quick play the
    // second baseman, 4 and EIS, stays loaded.
    game.state.AnnouncerSpeed = c.shown ? 500 : 1;
    Batter("RIGHT", c.power);
    game.state.DiceRoll = 36;
    game.state.DecisionDieValue = 5;
    dice.Push(0);
    GroundSingle(c.check, 0, c.baseState);
    // Number and name are checked together, since a load that changed only one of them would leave
    // a fielder's number beside another man's name.
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder) << c.what;
    EXPECT_EQ(TrimBlanks(game.state.FielderName), c.name) << c.what;
  }
}

// With the play-by-play text off a shown gem puts up the range-play
// descriptions chart in place of its lines; with the text on it does not.
TEST_F(InfieldRangeCheck, TheDescriptionsChartStandsInForTheLinesWithTheTextOff) {
  // ShowGame is needed in both passes: the chart replaces lines that would have been told, so the
  // text setting has to be the only difference between them.
  ShowGame();
  Card("MP");
  Batter("RIGHT", 1);
  for (const bool textOn : {true, false}) {
    SCOPED_TRACE(textOn);
    game.state.AnnouncerTextOn = textOn;
    game.state.DiceRoll = 36;
    shown.log.clear();
    dice.Push(0);
    GroundSingle(RangeCheckSingleRight, 0, 0);
    EXPECT_EQ(shown.Saw("chart 21"), !textOn);
  }
}

// ---- Grounders under a range check.
class GrounderRangeCheck : public InfieldRangeCheck {
 protected:
  // Cards are rewritten only when the rating really changes. Ratings stay in the map between
  // cases, so a case must set the rating of the fielder it tests and cannot count on the starting
  // value.
  void Rate(const char* fielder, int16_t rating) {
    if (range[fielder] == rating) return;
    range[fielder] = rating;
    WritePlayerCards();
  }
  void Grounder(void (*check)(Game&)) {
    VisitorsBatWith(0);
    PutRunners(0);
    // A grounder is an out unless it gets through, so no hit is counted beforehand, unlike in
    // GroundSingle. A count of 1 after the check means that the check itself added the single.
    game.state.VisitorHits = 0;
    game.state.ErrorCheckFlag = 0;
    game.play.RangePlayActive = -1;
    game.state.ScoreSheetInningBase = 18;
    game.state.VisitorScoreSheet[19].fill(std::string(kScoreSheetCodeWidth, ' '));
    check(game);
  }
};

// A "< n" card is a play only for a rating below n: with "< 3" a first baseman rated 2 gets the
// out and one rated 3 lets it through. A drawn-in infield beats even MP on hard grounders, but
// drawn-in corners affect first and third and not second. Routine and slow grounders ignore both
// settings.
TEST_F(GrounderRangeCheck, TheBallGetsThroughByRangeOrADrawnInInfield) {
  struct Case {
    void (*check)(Game&);
    const char* fielder;
    const char* range;
    int16_t rating;
    int16_t infieldIn;
    bool cornersIn;
    const char* hitCode;  // "" when the infielder makes the play
    // Hard and routine grounders that get through belong to the outfielder behind: 9 past first, 7
    // past third, 8 up the middle. A slow one stays with the infielder, so the shortstop's is SNG
    // 6.
    int16_t hitFielder;
  };
  const Case cases[] = {
      {RangeCheckHardGrounderFirst, "DCLENDENON", "< 3", 2, 0, false, "", 0},
      {RangeCheckHardGrounderFirst, "DCLENDENON", "< 3", 3, 0, false, "SNG 9", 9},
      {RangeCheckHardGrounderFirst, "DCLENDENON", "MP", 1, 1, false, "SNG 9", 9},
      {RangeCheckHardGrounderFirst, "DCLENDENON", "MP", 1, 0, true, "SNG 9", 9},
      {RangeCheckHardGrounderThird, "EKCHARLES", "MP", 1, 0, true, "SNG 7", 7},
      {RangeCheckHardGrounderSecond, "AWEIS", "MP", 1, 0, true, "", 0},
      {RangeCheckHardGrounderSecond, "AWEIS", "MP", 1, 1, false, "SNG 8", 8},
      {RangeCheckHardGrounderShort, "BHARRELSON", "< 4", 4, 0, false, "SNG 8", 8},
      {RangeCheckRoutineGrounderThird, "EKCHARLES", "MP", 4, 1, true, "", 0},
      {RangeCheckRoutineGrounderThird, "EKCHARLES", "DNMP", 1, 0, false, "SNG 7", 7},
      {RangeCheckRoutineGrounderSecond, "AWEIS", "< 2", 1, 1, false, "", 0},
      {RangeCheckRoutineGrounderShort, "BHARRELSON", "< 2", 2, 0, false, "SNG 8", 8},
      {RangeCheckRoutineGrounderFirst, "DCLENDENON", "DNMP", 1, 0, false, "SNG 9", 9},
      {RangeCheckSlowGrounderShort, "BHARRELSON", "DNMP", 1, 0, false, "SNG 6", 6},
      {RangeCheckSlowGrounderFirst, "DCLENDENON", "< 4", 3, 1, true, "", 0},
      {RangeCheckSlowGrounderThird, "EKCHARLES", "< 4", 4, 0, false, "SNG 5", 5},
  };
  dice.Seed(11);
  for (const Case& c : cases) {
    Rate(c.fielder, c.rating);
    Card(c.range);
    game.state.InfieldIn = c.infieldIn;
    game.state.CornersIn = c.cornersIn;
    // On grounders this counter rises when the ball gets through, that is, when the check turns
    // the out into a single; an out leaves it alone.
    const int made = game.RangePlaysMade;
    Grounder(c.check);
    const std::string what = std::string(c.fielder) + " " + c.range + " rated " + std::to_string(c.rating);
    const GameState& s = game.state;
    const bool hit = *c.hitCode != '\0';
    EXPECT_EQ(s.VisitorHits, hit ? 1 : 0) << what;
    EXPECT_EQ(game.RangePlaysMade - made, hit ? 1 : 0) << what;
    if (hit) {
      EXPECT_EQ(TrimBlanks(s.VisitorScoreSheet[19][0]), c.hitCode) << what;
      EXPECT_EQ(s.FielderPosition[0], c.hitFielder) << what;
      EXPECT_EQ(BaseLabels(), "- - B") << what;
      EXPECT_EQ(s.Outs, 0) << what;
    } else {
      EXPECT_EQ(s.Outs, 1) << what;
    }
  }
}

// On the ballpark card the drawn-in infield plays no part: a hard grounder
// to a first baseman playing in is an out when the card says "OUT".
TEST_F(GrounderRangeCheck, TheBallparkCardDecidesWhateverTheInfieldPlays) {
  FieldingCardRow card;
  // DNMP together with a drawn-in infield would let the ball through on the fielding card alone.
  // An out in the "OUT" pass therefore proves that the ballpark card had the last word.
  card.range = "DNMP";
  card.bp = "( BP #  0)";
  UseFieldingCard(card);
  game.state.ParkEffectsOn = true;
  dice.Seed(11);
  for (const char* cell : {"OUT", "SINGLE"}) {
    SCOPED_TRACE(cell);
    // The whole column gets the same cell, so the result does not depend on which row the check
    // looks up.
    game.ParkCard.SinglesColumn.fill(cell);
    game.state.InfieldIn = 1;
    game.state.CornersIn = true;
    Grounder(RangeCheckHardGrounderFirst);
    const bool hit = std::string(cell) == "SINGLE";
    EXPECT_EQ(game.state.VisitorHits, hit ? 1 : 0);
    EXPECT_EQ(game.state.Outs, hit ? 0 : 1);
  }
  game.state.ParkEffectsOn = false;
  game.state.InfieldIn = 0;
  game.state.CornersIn = false;
}

TEST_F(GrounderRangeCheck, AGrounderThroughIsToldOnceWithItsChartRow) {
  ShowGame();
  Card("DNMP");
  // The fielding flip card, then the sixth pair of white and black: 5 and 1.
  dice.Push(0);
  // Queued dice count from 0, so 4 and 0 stand for 5 and 1, which the state holds as 51: white in
  // the tens, black in the units.
  dice.Push(4);
  dice.Push(0);
  Grounder(RangeCheckSlowGrounderShort);
  EXPECT_EQ(game.state.DiceRoll, 51);
  EXPECT_TRUE(shown.Saw("chart 22"));
  // The second figure is the one that changes with the kind of grounder: 278 for the slow one to
  // short here, 242 for the routine one below.
  EXPECT_TRUE(shown.Saw("mark 14,278,62,19"));
  EXPECT_TRUE(SawLine("HIGH BOUNCER OVER THE MOUND"));
  EXPECT_TRUE(SawLine("LENDENON HAS TO COME OFF THE BAG"));
  EXPECT_EQ(TrimBlanks(game.state.VisitorScoreSheet[19][0]), "SNG 6");

  shown.log.clear();
  dice.Push(0);
  Grounder(RangeCheckRoutineGrounderShort);
  EXPECT_TRUE(shown.Saw("mark 14,242,62,19"));
  // An exact count is used because SawLine would also pass if the hit were told twice.
  EXPECT_EQ(shown.Count("line BASE HIT CENTER FIELD"), 1);
  EXPECT_EQ(game.state.RangeCheckDone, 1);
}

// ---- The infield single under a range check.
TEST_F(InfieldRangeCheck, TheDecisionDiePicksTheInfielderOfAnInfieldSingle) {
  struct Case {
    int die;
    int16_t fielder;
    const char* code;
  };
  const Case cases[] = {{0, 3, "SNG 3"}, {4, 4, "SNG 4"}, {5, 6, "SNG 6"}, {7, 6, "SNG 6"}, {8, 5, "SNG 5"}};
  Card("DNMP");
  for (const Case& c : cases) {
    InfieldSingleUp();
    game.state.VisitorScoreSheet[19].fill(std::string(kScoreSheetCodeWidth, ' '));
    // The order matters: the check takes the infielder's die first and the flip card second.
    // Swapped, the card's 0 would send each case to the first baseman.
    dice.Push(c.die);
    dice.Push(0);
    RangeCheckInfieldSingle(game);
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder) << "die " << c.die;
    EXPECT_EQ(TrimBlanks(game.state.VisitorScoreSheet[19][0]), c.code) << "die " << c.die;
    EXPECT_EQ(game.state.VisitorHits, 1);
  }
}

// On the ballpark card the die that picked the infielder also decides the
// split: the first range is the hit, the rest his slow-roller out, shown on
// the descriptions chart when the play-by-play text is off.
TEST_F(InfieldRangeCheck, TheInfieldersDieDecidesTheBallparkSplit) {
  struct Case {
    int die;
    int16_t fielder;
    bool hit;
  };
  const Case cases[] = {{0, 3, true}, {4, 4, true}, {5, 6, false}, {9, 5, false}};
  FieldingCardRow card;
  card.range = "MP";
  card.bp = "( BP #  0)";
  UseFieldingCard(card);
  game.state.ParkEffectsOn = true;
  // One die serves twice. A 4 picks the second baseman and falls in 0-4, a hit; a 5 picks the
  // shortstop and falls in 5-9, an out. No second decision die is queued.
  game.ParkCard.SinglesColumn.fill("(0-4)SNG (5-9)OUT");
  ShowGame();
  game.state.AnnouncerTextOn = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die);
    InfieldSingleUp();
    shown.log.clear();
    dice.Push(c.die);
    dice.Push(0);
    RangeCheckInfieldSingle(game);
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder);
    EXPECT_EQ(game.state.VisitorHits, c.hit ? 1 : 0);
    EXPECT_EQ(game.state.Outs, c.hit ? 0 : 1);
    // The chart describes the play that was made, so it appears for the outs and must be absent
    // when the single stands.
    EXPECT_EQ(shown.Saw("chart 21"), !c.hit);
  }
  game.state.ParkEffectsOn = false;
  game.state.AnnouncerTextOn = true;
}

TEST_F(InfieldRangeCheck, AnInfielderWhoRunsDownAnInfieldSingleMakesTheSlowRollerOut) {
  // Every infielder is rated 3: "< 4" is a play for any of them.
  Card("< 4");
  dice.Seed(3);
  for (int n = 0; n < 6; ++n) {
    InfieldSingleUp();
    RangeCheckInfieldSingle(game);
    // The dice are seeded and not queued here, so the test reads back the die that was thrown and
    // works out the expected infielder from it: a 6, for example, must give the shortstop.
    const int16_t die = game.state.DecisionDieValue;
    const int16_t infielder = die == 0 ? 3 : die <= 4 ? 4 : die <= 7 ? 6 : 5;
    EXPECT_EQ(game.state.FielderPosition[0], infielder) << "die " << die;
    EXPECT_EQ(game.state.Outs, 1) << "die " << die;
    EXPECT_EQ(game.state.VisitorHits, 0) << "die " << die;
    EXPECT_EQ(BaseLabels(), "- - -") << "die " << die;
  }
}

}  // namespace
}  // namespace tvr
