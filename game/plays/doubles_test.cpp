/*
 * Plays doubles against a scripted game and compares the bases, outs, runs, statistics and screen
 * log with what each case expects. The fixture puts the game into a known state, a test then
 * changes the few values its case is about, scripts or seeds the dice, queues the managers'
 * answers and calls one routine. Most tests walk a table of cases, so each pass has to start from
 * a fresh setup. The early tests go through the three whole double routines, and the later ones
 * call the base-running steps directly. Base strings list third, second and first in that order,
 * with "-" for an empty base.
 */
#include "game/plays/doubles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/hit_test_support.h"

namespace tvr {
namespace {

using testing_support::FieldingCardRow;
using testing_support::HitFixture;

// Shared setup for the double tests. SetUp puts the visitors at bat once, and Prepare does it
// again for every case, because a played double moves runners and can add outs.
class Double : public HitFixture {
 protected:
  void SetUp() override {
    HitFixture::SetUp();
    VisitorsBatWith(0);
  }

  // A double to the fielder with these hit-location flags and advance code.
  void Prepare(int bases, const std::string& code) {
    // Prepare must come before a case's own settings: it replaces all the per-play values and
    // resets the fielder, the endurance and the flags, so anything set earlier would be lost.
    VisitorsBatWith(0);
    PutRunners(bases);
    GameState& s = game.state;
    s.DoubleAdvanceCode = code;
    s.FielderPosition[0] = 8;
    s.ErrorCheckFlag = 0;
    s.HomePitcherEndurance = 5.0f;
    // The batter's cell is blanked, so any code read from it afterwards was written by the play
    // under test.
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    game.play = PerPlayValues{};
    // These flags live in the game state and not in the per-play values, so the reset above does
    // not reach them.
    s.OutfieldArmChecked = 0;
    s.FlyBallPlay = 0;
    for (int i = 1; i <= 9; ++i) s.PlayEventFlags[i] = 0;
  }

  // Tests take this count before and after a play and compare the difference, so the starting
  // value does not matter.
  int16_t Doubles() { return CubsField("DKKESSINGER", BattingField::GameDoubles); }
  int16_t Singles() { return CubsField("DKKESSINGER", BattingField::GameSingles); }
};

// With only a runner on first the first letter decides, so "O3" starts the check and "3O" does
// not. With base states 2, 5 and 7 the last letter decides, so "3O" starts it at 5 and "O3" does
// not. Empty bases never start it, even with "OO", nor does a play whose single check or arm check
// is already marked.
TEST_F(Double, TheAdvanceCodeStartsTheOutfieldCheck) {
  // The check holds nothing here ("DNM"): only whether it starts matters.
  FieldingCardRow card;
  card.singles = "< 3";
  card.doubles = "DNM";
  UseFieldingCard(card);
  const struct {
    int bases;
    const char* code;
    bool singleCheck;
    bool armChecked;
    bool starts;
  } cases[] = {
      {0, "OO", false, false, false}, {1, "O3", false, false, true},  {1, "3O", false, false, false},
      {5, "3O", false, false, true},  {5, "O3", false, false, false}, {2, "CO", false, false, true},
      {7, "AO", false, false, true},  {1, "O3", true, false, false},  {1, "O3", false, true, false},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, c.code);
    game.play.OutfieldCheck.SingleCheck = c.singleCheck ? -1 : 0;
    game.state.OutfieldArmChecked = c.armChecked ? -1 : 0;
    // The same seed for each case keeps the dice equal, so only the table values differ.
    dice.Seed(7);
    const int16_t doubles = Doubles();
    ResolveDoubleToCenter(game, 0);
    EXPECT_EQ(game.play.OutfieldCheck.DoubleCheck != 0, c.starts) << c.bases << " " << c.code;
    EXPECT_EQ(Doubles() - doubles, 1) << c.bases << " " << c.code;
  }
}

TEST_F(Double, TheOutfieldCheckHoldsTheBatterToASingleByTheDoublesCode) {
  // The center fielder's range rating against the card's doubles code (the
  // singles code only decides whether the arm check runs).
  const struct {
    // "MP" holds the batter at both ratings tried and "DNM" at neither. "< 3" is a strict
    // comparison: rating 2 makes a single, rating 3 leaves the double.
    const char* doublesCode;
    int16_t rangeRating;
    bool single;
  } cases[] = {
      {"MP", 1, true},   {"MP", 4, true},   {"DNM", 1, false}, {"DNM", 4, false}, {"< 3", 2, true},
      {"< 3", 3, false}, {"< 3", 4, false}, {"< 2", 1, true},  {"< 4", 3, true},  {"Arm", 0, false},
  };
  for (const auto& c : cases) {
    FieldingCardRow card;
    card.singles = "< 4";
    card.doubles = c.doublesCode;
    UseFieldingCard(card);
    // The rating is set before WritePlayerCards writes the cards; the arm and speed letters in
    // other tests follow the same order.
    range["TAGEE"] = c.rangeRating;
    WritePlayerCards();
    Prepare(1, "O3");
    game.state.FielderPosition[0] = 8;
    dice.Seed(11);
    const int16_t doubles = Doubles();
    const int16_t singles = Singles();
    ResolveDoubleToCenter(game, 0);
    const std::string what = std::string(c.doublesCode) + " range " + std::to_string(c.rangeRating);
    EXPECT_EQ(game.state.FielderPosition[1], c.rangeRating) << what;
    // Exactly one of the two counters may move, so a held double is not also counted as a double.
    EXPECT_EQ(Singles() - singles, c.single ? 1 : 0) << what;
    EXPECT_EQ(Doubles() - doubles, c.single ? 0 : 1) << what;
    EXPECT_EQ(game.state.FlyBallPlay, c.single ? 1 : 0) << what;
    // The double held to a single is scored as the single it became.
    EXPECT_EQ(TrimBlanks(BatterCell()[0]), c.single ? "SNG 8" : "DBL 8") << what;
  }
}

// The batter keeps his double in the statistics and on the score sheet although he is thrown out
// at second. The runner from first still reaches third.
TEST_F(Double, AnArmCheckInItsLowBandThrowsTheBatterOutAtSecond) {
  FieldingCardRow card;
  card.singles = "Arm";
  card.doubles = "< 3";
  UseFieldingCard(card);
  arm["TAGEE"] = "A";
  WritePlayerCards();
  Prepare(1, "O3");
  game.state.FielderPosition[0] = 8;
  // The dice are used in the order they are pushed. The 2 falls in arm A's low band, which sets up
  // the out.
  dice.Push(0);  // the fielding flip card
  dice.Push(2);  // the arm check's die: arm A's low band is 0-3
  const int16_t doubles = Doubles();
  ResolveDoubleToCenter(game, 0);
  EXPECT_NE(game.state.OutfieldArmChecked, 0);
  EXPECT_NE(game.play.OutfieldCheck.ArmCheckLowBand, 0);
  EXPECT_EQ(Doubles() - doubles, 1);
  EXPECT_EQ(Bases(), "FJENKINS - -");
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(FirstCode(), "DBL 8");
}

TEST_F(Double, TheCallFollowsWhereTheBallWentAndTheScoreSheetAlwaysHasIt) {
  const struct {
    void (*resolve)(Game&, int16_t);
    const char* flag;  // "dtl", "otw", "itg" or ""
    const char* code;
    int16_t fielderAfter;
  } cases[] = {
      {ResolveDoubleToCenter, "", "DBL 8", 8},    {ResolveDoubleToCenter, "dtl", "DBL 8", 8},
      {ResolveDoubleToCenter, "otw", "DBL 8", 8}, {ResolveDoubleToCenter, "itg", "DBL 8", 8},
      {ResolveDoubleToLeft, "", "DBL 7", 7},      {ResolveDoubleToLeft, "dtl", "DBL 7", 7},
      {ResolveDoubleToLeft, "otw", "DBL 7", 7},   {ResolveDoubleToLeft, "itg", "DBL 7", 7},
      {ResolveDoubleToRight, "", "DBL 9", 9},     {ResolveDoubleToRight, "dtl", "DBL 9", 9},
      {ResolveDoubleToRight, "otw", "DBL 9", 9},  {ResolveDoubleToRight, "itg", "DBL 9", 9},
  };
  // With nobody on base the advance letters play no part, so the cases differ only in the
  // direction and in where the ball went.
  for (const auto& c : cases) {
    Prepare(0, "33");
    const std::string flag = c.flag;
    // At most one of the three flags is set per case; an empty string leaves all of them at zero.
    game.play.GroundHitFlag = flag == "dtl";
    game.play.OffTheWallFlag = flag == "otw";
    game.play.InTheGapFlag = flag == "itg";
    // Prepare always names fielder 8, so the doubles to left and right need their own fielder here
    // for the code to read "DBL 7" or "DBL 9".
    game.state.FielderPosition[0] = c.fielderAfter;
    const int16_t doubles = Doubles();
    const int16_t allowed = SeaverField(PitchingField::GameDoublesAllowed);
    c.resolve(game, 0);
    const std::string what = std::string(c.code) + " " + flag;
    EXPECT_EQ(FirstCode(), c.code) << what;
    EXPECT_EQ(TrimBlanks(BatterCell()[1]), "") << what << ": written once";
    EXPECT_EQ(game.state.FielderPosition[0], c.fielderAfter) << what;
    EXPECT_EQ(Doubles() - doubles, 1) << what;
    EXPECT_EQ(SeaverField(PitchingField::GameDoublesAllowed) - allowed, 1) << what;
    // A double costs the pitcher one point of endurance, 5.0 down to 4.0.
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 4.0f) << what;
    EXPECT_EQ(Bases(), "- DKKESSINGER -") << what;
    // Only the gap double to center goes through the gap chart.
    EXPECT_EQ(game.play.GapChartUsed != 0, c.resolve == ResolveDoubleToCenter && flag == "itg") << what;
  }
}

// When the routine's own event flag is set (1 center, 2 left, 3 right) the call is skipped: no
// score sheet code and no gap chart. The statistics, the endurance charge and the batter's move to
// second still happen.
TEST_F(Double, ADoubleToldByItsRangeCheckIsOnlyRecorded) {
  const struct {
    void (*resolve)(Game&, int16_t);
    int member;
  } cases[] = {{ResolveDoubleToCenter, 1}, {ResolveDoubleToLeft, 2}, {ResolveDoubleToRight, 3}};
  for (const auto& c : cases) {
    Prepare(0, "33");
    game.state.AnnouncerSpeed = 500;
    // The gap flag would normally bring up the gap chart for center, so its absence below comes
    // from the event flag.
    game.play.InTheGapFlag = 1;
    game.state.PlayEventFlags[c.member] = 1;
    shown.log.clear();
    const int16_t doubles = Doubles();
    c.resolve(game, 0);
    EXPECT_EQ(FirstCode(), "") << c.member;
    EXPECT_EQ(Doubles() - doubles, 1) << c.member;
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, 4.0f) << c.member;
    EXPECT_FALSE(shown.Saw("chart 51")) << c.member;
    EXPECT_FALSE(shown.Saw("chart 28")) << c.member;
    EXPECT_EQ(Bases(), "- DKKESSINGER -") << c.member;
  }
}

// An error flag of 2 stops the play after the double is counted: the runner stays on third, no run
// scores and the batter is not placed on second.
TEST_F(Double, AnErrorAlreadyMadeLeavesTheRunnersToTheErrorPlay) {
  Prepare(3, "33");
  game.state.ErrorCheckFlag = 2;
  const int16_t doubles = Doubles();
  ResolveDoubleToRight(game, 0);
  EXPECT_EQ(Doubles() - doubles, 1);
  EXPECT_EQ(Bases(), "RHUNDLEY - -");
  EXPECT_EQ(game.state.TeamRuns[0], 0);
}

// A single check brings up chart 28 at base states 2 and 6 but not with a lone runner on first. An
// arm check brings it up even with the bases empty, and with neither check it stays away.
TEST_F(Double, ChartTwentyEightAfterAnOutfieldCheck) {
  const struct {
    int bases;
    bool singleCheck;
    bool armChecked;
    bool shown;
  } cases[] = {
      {2, true, false, true}, {6, true, false, true}, {1, true, false, false},
      {0, false, true, true}, {3, false, true, true}, {2, false, false, false},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, "33");
    game.state.AnnouncerSpeed = 500;
    game.play.OutfieldCheck.SingleCheck = c.singleCheck ? -1 : 0;
    game.state.OutfieldArmChecked = c.armChecked ? -1 : 0;
    shown.log.clear();
    shown.managerAnswers = {"N", "N", "N"};
    dice.Seed(3);
    ResolveDoubleToLeft(game, 0);
    EXPECT_EQ(shown.Saw("chart 28"), c.shown) << c.bases << " " << c.singleCheck << " " << c.armChecked;
  }
}

// The side picks the row and the die picks the column. Die 5 gives (238, 42) for a left-handed
// batter, whose first column ends at 2, but (150, 60) for a right-handed one, whose first column
// runs to 6.
TEST(GapDoubleChart, TheCellOfTheGapBySideAndDie) {
  for (int16_t die = 0; die <= 9; ++die) {
    const std::optional<ChartCell> left = GapDoubleChartCell('L', die);
    const std::optional<ChartCell> right = GapDoubleChartCell('R', die);
    // An assertion that stops the test, because both values are dereferenced next.
    ASSERT_TRUE(left && right);
    EXPECT_EQ(*left, (ChartCell{die <= 2 ? 150 : 238, 42})) << die;
    EXPECT_EQ(*right, (ChartCell{die <= 6 ? 150 : 238, 60})) << die;
    EXPECT_FALSE(GapDoubleChartCell('S', die));
  }
}

TEST_F(Double, TheGapChartIsMarkedOnlyOnTheScreen) {
  // Speed 1 and speed 500 must leave the same game state; only the mark on the chart depends on
  // the speed.
  for (bool quick : {true, false}) {
    Prepare(0, "33");
    GameState& s = game.state;
    s.AnnouncerSpeed = quick ? 1 : 500;
    // Die 1 with side R picks the cell (150, 60), the first two numbers of the expected mark.
    s.DecisionDieValue = 1;
    shown.log.clear();
    ShowGapDoubleChart(game);
    // The batter's card against this pitcher says he bats right.
    EXPECT_EQ(s.BatterSideCode, 'R');
    EXPECT_EQ(s.ChartNumber, 51);
    EXPECT_EQ(shown.Saw("mark 150,60,34,18"), !quick);
    EXPECT_EQ(game.play.GapChartUsed, -1);
    EXPECT_EQ(FirstCode(), "DBL 8");
  }
}

// ---- The runner from first

TEST_F(Double, TheRunnerFromFirstFollowsTheAdvanceLetters) {
  // The offense answers "N" whenever it is asked: a runner who is sent by
  // the chart (chart 30) is then held at third.
  const char* held = "FJENKINS DKKESSINGER -";
  // A runner held by his letter and one sent but stopped by the "N" both end on these bases; the
  // chart 30 column tells them apart.
  const char* scored = "- DKKESSINGER -";
  // A lone runner is sent for every letter but "3" unless his speed meets "A" or "B"; even an
  // empty code sends him. A trailing runner goes by the last letter, so "A3" holds him and "3A"
  // scores him. A low arm check retires the batter whatever the letters say. After an arm check
  // outside the low band, "33" sends the lone runner but holds the trailing one. A marked double
  // check sends both, even when "3A" would have scored him.
  const struct {
    bool trailing;
    const char* code;
    const char* speed;
    bool armChecked;
    bool lowBand;
    bool checkPending;
    bool chart30;
    const char* bases;
    int16_t outs;
  } cases[] = {
      {false, "3C", "A", false, false, false, false, held, 0},
      {false, "A3", "A", false, false, false, false, scored, 0},
      {false, "A3", "B", false, false, false, true, held, 0},
      {false, "B3", "B", false, false, false, false, scored, 0},
      {false, "B3", "C", false, false, false, true, held, 0},
      {false, "C3", "A", false, false, false, true, held, 0},
      {false, "O3", "A", false, false, false, true, held, 0},
      {false, "X3", "A", false, false, false, true, held, 0},
      {false, "", "A", false, false, false, true, held, 0},
      {false, "33", "A", true, true, false, false, "FJENKINS - -", 1},
      {false, "33", "A", true, false, false, true, held, 0},
      {false, "33", "A", false, false, true, true, held, 0},
      {true, "A3", "A", false, false, false, false, held, 0},
      {true, "3A", "A", false, false, false, false, scored, 0},
      {true, "3B", "B", false, false, false, false, scored, 0},
      {true, "3X", "A", false, false, false, true, held, 0},
      {true, "33", "A", true, true, false, false, "FJENKINS - -", 1},
      {true, "33", "A", true, false, false, false, held, 0},
      {true, "3A", "A", false, false, true, true, held, 0},
  };
  for (const auto& c : cases) {
    Prepare(1, c.code);
    GameState& s = game.state;
    s.AnnouncerSpeed = 500;
    speed["FJENKINS"] = c.speed;
    WritePlayerCards();
    s.OutfieldArmChecked = c.armChecked ? -1 : 0;
    game.play.OutfieldCheck.ArmCheckLowBand = c.lowBand ? -1 : 0;
    game.play.OutfieldCheck.DoubleCheck = c.checkPending ? -1 : 0;
    shown.log.clear();
    shown.managerAnswers = {"N"};
    // Runs are compared as a difference, so earlier cases that scored do not disturb this one.
    const int16_t runs = s.TeamRuns[0];
    if (c.trailing) {
      AdvanceTrailingRunnerOnDouble(game, 1);
    } else {
      AdvanceRunnerFromFirstOnDouble(game, 1);
    }
    const std::string what = std::string(c.trailing ? "trailing " : "") + "\"" + c.code + "\" speed " + c.speed +
                             (c.armChecked ? " arm" : "") + (c.lowBand ? " low" : "") +
                             (c.checkPending ? " check" : "");
    EXPECT_EQ(shown.Saw("chart 30"), c.chart30) << what;
    EXPECT_EQ(Bases(), c.bases) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
    // The conversion to std::string makes this compare the text and not the two pointers.
    EXPECT_EQ(s.TeamRuns[0] - runs, std::string(c.bases) == scored ? 1 : 0) << what;
  }
}

TEST_F(Double, RunnersOnFirstAndSecond) {
  GameState& s = game.state;
  // Both running on the hit and run.
  Prepare(5, "33");
  s.AnnouncerSpeed = 500;
  s.HitAndRunOn = 1;
  // The last letter "3" would hold the runner from first, but on the hit and run both score
  // without regard to it.
  AdvanceRunnersOnDoubleFirstAndSecond(game);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
  EXPECT_EQ(s.TeamRuns[0], 2);
  EXPECT_TRUE(SawLine("THIS WILL SCORE TWO"));
  EXPECT_TRUE(shown.Saw("chart 24"));
  // Otherwise the runner from second scores and the advance code rules the
  // runner from first.
  Prepare(5, "33");
  s.HitAndRunOn = 0;
  // The first half of the test scored two runs, so the count starts again from zero.
  s.TeamRuns = {0, 0};
  AdvanceRunnersOnDoubleFirstAndSecond(game);
  EXPECT_EQ(Bases(), "FJENKINS DKKESSINGER -");
  EXPECT_EQ(s.TeamRuns[0], 1);
  // The newest entry in the list of runs names the runner from second as the one who scored.
  EXPECT_EQ(s.RunsAgainstHomePitchers[1][s.RunsAgainstHomePitchersCount], "DYOUNG");
  EXPECT_TRUE(SawLine("ONE RUN IS IN"));
}

// The first run makes it 3 to 2 and ends the game, so the second runner may not move or score,
// even on the hit and run. The batter is still placed on second.
TEST_F(Double, AWinningRunFromSecondLeavesTheRunnerFromFirstWhereHeIs) {
  for (int16_t hitAndRun : {0, 1}) {
    Prepare(0, "C3");
    GameState& s = game.state;
    // Prepare puts the visitors at bat, so the home side's turn is set by hand after it.
    s.VisitorBatting = 0;
    s.HomeBatting = 1;
    s.InningValue = 8.5f;
    s.HomeBattingSlot = 1;
    s.TeamRuns = {2, 2};
    s.RunnerOnFirst = s.RunnerOnSecond = 1;
    s.RunnerNameFirst = "TSEAVER";
    s.RunnerNameSecond = "AWEIS";
    s.HitAndRunOn = hitAndRun;
    AdvanceRunnersOnDoubleFirstAndSecond(game);
    EXPECT_EQ(s.GameOver, 1) << hitAndRun;
    EXPECT_EQ(s.TeamRuns[1], 3) << hitAndRun;
    EXPECT_EQ(Bases(), "- TAGEE TSEAVER") << hitAndRun;
  }
}

// A die equal to the threshold is safe, so 5 and 7 score the run and 3 is an out. A safe 7 gives
// the batter third with no further roll, while 8 or 9 calls for his own die: speed A makes it on 4
// and is out on 3. With no throw he stays on second.
TEST_F(Double, ThePlayAtThePlate) {
  // The runner from first was sent home (base state 1, AdvanceThreshold 5);
  // the defense's answer, the die of the throw and, for a die of 8 or 9, a
  // second die against the batter's speed.
  const struct {
    const char* defense;
    std::vector<int> dice;  // red, (black after a red 0), then the batter's die
    const char* batterSpeed;
    const char* bases;
    int runs;
    int16_t outs;
    bool chart19;
  } cases[] = {
      {"N", {}, "C", "- DKKESSINGER -", 1, 0, false},    {"Y", {7}, "C", "DKKESSINGER - -", 1, 0, true},
      {"Y", {5}, "C", "DKKESSINGER - -", 1, 0, true},    {"Y", {3}, "C", "- DKKESSINGER -", 0, 1, true},
      {"Y", {9, 9}, "C", "- - -", 1, 1, true},           {"Y", {9, 4}, "A", "DKKESSINGER - -", 1, 0, true},
      {"Y", {8, 3}, "A", "- - -", 1, 1, true},           {"Y", {9, 8}, "B", "DKKESSINGER - -", 1, 0, true},
      {"Y", {0, 4}, "C", "- DKKESSINGER -", 0, 1, true},
  };
  for (const auto& c : cases) {
    Prepare(1, "C3");
    GameState& s = game.state;
    s.AnnouncerSpeed = 500;
    s.AdvanceThreshold = 5;
    s.TeamRuns = {0, 0};
    speed["DKKESSINGER"] = c.batterSpeed;
    batter.SpeedLetter = c.batterSpeed;
    WritePlayerCards();
    // Dice are pushed in rolling order, and the check that none are left proves no case rolled
    // fewer than listed.
    for (int d : c.dice) dice.Push(d);
    shown.log.clear();
    shown.managerAnswers = {c.defense};
    ResolvePlayAtPlateOnDouble(game, 1);
    std::string what = std::string(c.defense);
    for (int d : c.dice) what += " " + std::to_string(d);
    EXPECT_EQ(Bases(), c.bases) << what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
    EXPECT_EQ(shown.Saw("chart 19"), c.chart19) << what;
    EXPECT_EQ(dice.Left(), 0u) << what;
    // An out at the plate gives the pitcher back 0.33 of endurance; the batter being thrown out at
    // third does not.
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, c.runs == 0 ? 5.33f : 5.0f) << what;
  }
}

TEST_F(Double, TheCatcherMayDropTheThrowAfterARedZero) {
  Prepare(1, "C3");
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  s.AdvanceThreshold = 5;
  dice.Push(0);  // red
  dice.Push(4);  // black 5
  shown.managerAnswers = {"Y"};
  ResolvePlayAtPlateOnDouble(game, 1);
  EXPECT_TRUE(shown.Saw("chart 1"));
  // The catcher replaces the outfielder Prepare had named, since the possible error on the throw
  // is his.
  EXPECT_EQ(s.FielderPosition[0], 2);
  // No error found: he is out.
  EXPECT_EQ(s.Outs, 1);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
}

// The runners are put on base and the plate routine is called directly, so the bases they started
// from must be emptied whether the runner scores, is thrown out or is not thrown at. In the last
// case the batter ends on third, where another runner stood before.
TEST_F(Double, ThePlateClearsTheBasesTheRunnersLeft) {
  const struct {
    int bases;
    const char* defense;
    std::vector<int> dice;
    const char* after;
  } cases[] = {
      {4, "N", {}, "- DKKESSINGER -"},  {5, "N", {}, "- DKKESSINGER -"},  {7, "N", {}, "- DKKESSINGER -"},
      {7, "Y", {2}, "- DKKESSINGER -"}, {4, "Y", {7}, "DKKESSINGER - -"},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, "C3");
    GameState& s = game.state;
    s.AnnouncerSpeed = 500;
    s.AdvanceThreshold = 5;
    for (int d : c.dice) dice.Push(d);
    shown.managerAnswers = {c.defense};
    ResolvePlayAtPlateOnDouble(game, static_cast<int16_t>(c.bases));
    EXPECT_EQ(Bases(), c.after) << c.bases << " " << c.defense;
  }
}

// With two out, a die of 1 against threshold 5 retires the side and moves the inning on by half.
// The batter's try for third is then skipped, so chart 19 stays away.
TEST_F(Double, AThirdOutAtThePlateEndsThePlay) {
  Prepare(1, "C3");
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  s.Outs = 2;
  s.AdvanceThreshold = 5;
  const float inning = s.InningValue;
  dice.Push(1);
  shown.managerAnswers = {"Y"};
  ResolvePlayAtPlateOnDouble(game, 1);
  EXPECT_EQ(s.InningValue, inning + 0.5f);
  EXPECT_FALSE(shown.Saw("chart 19"));
  EXPECT_EQ(dice.Left(), 0u);
}

// The run counts first and the game ends there. With two out, a batter thrown out afterwards would
// have changed the outs or the inning, so both are checked for no change.
TEST_F(Double, TheWinningRunAtThePlateEndsTheGame) {
  GameState& s = game.state;
  Prepare(0, "C3");
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.InningValue = 8.5f;
  s.HomeBattingSlot = 1;
  s.TeamRuns = {2, 2};
  s.Outs = 2;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = s.HomeLineup[9];
  s.AnnouncerSpeed = 500;
  s.AdvanceThreshold = 5;
  // No second die is pushed: the game must end before the batter's roll.
  dice.Push(9);  // safe, and a die that would send the batter on
  shown.managerAnswers = {"Y"};
  ResolvePlayAtPlateOnDouble(game, 1);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 3);
  EXPECT_EQ(s.InningValue, 8.5f);
  EXPECT_EQ(s.Outs, 2);
  EXPECT_FALSE(shown.Saw("chart 19"));
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(Double, TheBatterGunnedDownAtSecond) {
  Prepare(0, "33");
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  // The routine expects the batter already standing on second, so he is put there by hand.
  s.RunnerOnSecond = 1;
  s.RunnerNameSecond = "DKKESSINGER";
  ThrowOutBatterAtSecond(game);
  EXPECT_EQ(Bases(), "- - -");
  EXPECT_EQ(s.Outs, 1);
  EXPECT_EQ(s.CurrentBatterName, "DKKESSINGER");
  EXPECT_TRUE(SawLine("KESSINGER IS GUNNED DOWN AT SECOND"));
}

}  // namespace
}  // namespace tvr
