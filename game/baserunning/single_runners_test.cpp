// Singles to the outfield and the runners on them: the outfield check, the
// runners by base state and singles-advance code, the throws home and to
// third, and the infield single.

#include "game/baserunning/single_runners.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/baserunning/outfield_singles.h"
#include "game/engine/baserunning_test_support.h"
#include "game/engine/runner_moves.h"
#include "game/engine/stat_recorders.h"

namespace tvr {
namespace {

using namespace testing_support;

class Singles : public BaseRunningFixture {
 protected:
  // The fielder is written into the play before the single is resolved, because the fielder rules
  // read him from there. A number other than 7, 8 or 9 resolves nothing.
  void SingleTo(int16_t fielder) {
    game.state.FielderPosition[0] = fielder;
    if (fielder == 7) ResolveSingleToLeft(game, false);
    if (fielder == 8) ResolveSingleToCenter(game, false);
    if (fielder == 9) ResolveSingleToRight(game, false);
  }
  int16_t CubsGameField(const char* code, BattingField field) { return CubsField(code, field); }
};

// The outs pick the word: "2nd (A-3rd)" reads "2nd" with one out and "A-3rd" with two. Stray
// blanks and a trailing mark are dropped, and a text without parentheses gives no word rather than
// a wrong one.
TEST_F(Singles, CodesAreReadByTheirWordsWhateverTheirMarks) {
  EXPECT_EQ(SinglesAdvanceWord("2nd (A-3rd)", 1), "2nd");
  EXPECT_EQ(SinglesAdvanceWord("2nd (A-3rd)", 2), "A-3rd");
  EXPECT_EQ(SinglesAdvanceWord("AB-cd (AB-cd) OF CK", 0), "AB-cd");
  EXPECT_EQ(SinglesAdvanceWord("  cd  (Hm) ", 2), "Hm");
  EXPECT_EQ(SinglesAdvanceWord("R1 1", 0), std::nullopt);
  EXPECT_EQ(SinglesAdvanceWord("", 0), std::nullopt);
}

// ---------------------------------------------------------- by base state

struct SingleCase {
  // One single from a given start. Fields left out of a row keep their defaults, so a row names
  // just what matters to it: speed C for everybody, arm B and no special kind of single.
  const char* what;
  int16_t baseState;
  int16_t outs;
  int16_t fielder;
  // r1 is the code for a runner on first alone, spR1 for the runner from first behind another, and
  // spR2 for the runner from second.
  std::string r1{}, spR1{}, spR2{};
  std::string speeds = "CCCC";  // third, second, first, batter
  std::string arms = "B";
  bool popUp = false, hitAndRun = false, rangeCheckHit = false;
  int armBand = 0;  // 0 no arm check, 1 its single band, 2 its low band
  std::vector<int> dice{};
  // Written as third, second, first, with a dash for an empty base.
  std::string bases;  // third second first afterwards
  int runs;
  // Outs added by the play, not the total, as the rows start from different counts.
  int outsMade;
};

// Many rows carry codes or speeds that would give another result if the wrong rule were used. The
// loaded pop-up has "Hm (Hm)" and speed A throughout, yet brings in one run; the loaded hit and
// run has "2nd (2nd)", yet its runner from first reaches third.
TEST_F(Singles, RunnersMoveByBaseStateCodeAndKindOfSingle) {
  const std::vector<SingleCase> cases = {
      {.what = "bases empty: the batter to first",
       .baseState = 0,
       .outs = 0,
       .fielder = 8,
       .r1 = "2nd (2nd)",
       .bases = "- - DKKESSINGER",
       .runs = 0,
       .outsMade = 0},
      {.what = "a runner on third always scores",
       .baseState = 3,
       .outs = 1,
       .fielder = 7,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .bases = "- - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "loaded, pop-up single: one run, still loaded",
       .baseState = 7,
       .outs = 1,
       .fielder = 8,
       .spR1 = "3rd (3rd)",
       .spR2 = "Hm (Hm)",
       .speeds = "AAAA",
       .popUp = true,
       .bases = "DYOUNG FJENKINS DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "loaded, hit and run: two runs, first to third",
       .baseState = 7,
       .outs = 0,
       .fielder = 9,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .hitAndRun = true,
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 2,
       .outsMade = 0},
      {.what = "loaded, Hm code: two runs",
       .baseState = 7,
       .outs = 0,
       .fielder = 9,
       .spR1 = "2nd (2nd)",
       .spR2 = "Hm (Hm)",
       .bases = "- FJENKINS DKKESSINGER",
       .runs = 2,
       .outsMade = 0},
      {.what = "second and third, one-base single",
       .baseState = 6,
       .outs = 0,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "Hm (Hm)",
       .rangeCheckHit = true,
       .bases = "DYOUNG - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "second and third, range-check hit with two outs: both run",
       .baseState = 6,
       .outs = 2,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .rangeCheckHit = true,
       .bases = "- - DKKESSINGER",
       .runs = 2,
       .outsMade = 0},
      {.what = "first and second, cd (Hm), two outs: scores outright",
       .baseState = 5,
       .outs = 2,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (Hm)",
       .bases = "- FJENKINS DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, Hm (Hm), 2nd (A-3rd), two outs, speed B",
       .baseState = 5,
       .outs = 2,
       .fielder = 8,
       .spR1 = "2nd (A-3rd)",
       .spR2 = "Hm (Hm)",
       .speeds = "CCBC",
       .bases = "- FJENKINS DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, Hm (Hm), 2nd (A-3rd), two outs, speed A",
       .baseState = 5,
       .outs = 2,
       .fielder = 8,
       .spR1 = "2nd (A-3rd)",
       .spR2 = "Hm (Hm)",
       .speeds = "CCAC",
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, unknown lead code: by the fielder, right field",
       .baseState = 5,
       .outs = 0,
       .fielder = 9,
       .spR1 = "2nd (2nd)",
       .spR2 = "xx",
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, unknown trailing code: by the fielder, left field",
       .baseState = 5,
       .outs = 0,
       .fielder = 7,
       .spR1 = "3rd (2nd)",
       .spR2 = "Hm (Hm)",
       .speeds = "CCAC",
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, arm single band, speed C",
       .baseState = 5,
       .outs = 1,
       .fielder = 8,
       .spR1 = "3rd (3rd)",
       .spR2 = "Hm (Hm)",
       .armBand = 1,
       .bases = "DYOUNG FJENKINS DKKESSINGER",
       .runs = 0,
       .outsMade = 0},
      {.what = "first and second, arm single band, speed B",
       .baseState = 5,
       .outs = 1,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .speeds = "CBCC",
       .armBand = 1,
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and second, arm low band: the batter is nailed",
       .baseState = 5,
       .outs = 0,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .armBand = 2,
       .bases = "FJENKINS - -",
       .runs = 1,
       .outsMade = 1},
      {.what = "first and third, the trailing code",
       .baseState = 4,
       .outs = 1,
       .fielder = 8,
       .spR1 = "AB-3rd (3rd)",
       .spR2 = "cd (cd)",
       .speeds = "CCBC",
       .bases = "FJENKINS - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and third, one-base single",
       .baseState = 4,
       .outs = 1,
       .fielder = 8,
       .spR1 = "3rd (3rd)",
       .spR2 = "cd (cd)",
       .speeds = "CCAC",
       .rangeCheckHit = true,
       .bases = "- FJENKINS DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
      {.what = "first and third, arm low band",
       .baseState = 4,
       .outs = 1,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (cd)",
       .armBand = 2,
       .bases = "FJENKINS - -",
       .runs = 1,
       .outsMade = 1},
      {.what = "second alone, range-check hit, one out: stops at third",
       .baseState = 2,
       .outs = 1,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "Hm (Hm)",
       .speeds = "CACC",
       .rangeCheckHit = true,
       .bases = "DYOUNG - DKKESSINGER",
       .runs = 0,
       .outsMade = 0},
      {.what = "second alone, arm single band, speed C: no run",
       .baseState = 2,
       .outs = 1,
       .fielder = 8,
       .spR1 = "2nd (2nd)",
       .spR2 = "Hm (Hm)",
       .armBand = 1,
       .bases = "DYOUNG - DKKESSINGER",
       .runs = 0,
       .outsMade = 0},
      {.what = "second alone, cd (Hm) with two outs scores",
       .baseState = 2,
       .outs = 2,
       .fielder = 7,
       .spR1 = "2nd (2nd)",
       .spR2 = "cd (Hm)",
       .bases = "- - DKKESSINGER",
       .runs = 1,
       .outsMade = 0},
  };
  for (const SingleCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row left in the play, and so has to come before the flags and codes
    // below are set.
    game.play = PerPlayValues{};
    GameState& s = game.state;
    // The arm check's result is planted here instead of being rolled. Checked without the low-band
    // flag means the single band, so armBand 1 sets one flag and armBand 2 sets both.
    s.OutfieldArmChecked = c.armBand != 0 ? -1 : 0;
    game.play.OutfieldCheck.ArmCheckLowBand = c.armBand == 2 ? -1 : 0;
    s.PopUpPlay = c.popUp ? 1 : 0;
    s.HitAndRunOn = c.hitAndRun ? 1 : 0;
    s.RangeCheckDone = c.rangeCheckHit ? 1 : 0;
    // The score starts level at zero, so the runs read afterwards are this row's own.
    s.TeamRuns = {0, 0};
    Speeds(c.speeds.substr(0, 1), c.speeds.substr(1, 1), c.speeds.substr(2, 1), c.speeds.substr(3, 1));
    Arms(c.arms);
    VisitorsBatWith(c.outs);
    PutRunners(c.baseState);
    Codes(c.r1, c.spR1, c.spR2);
    Dice(c.dice);
    SingleTo(c.fielder);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(), c.runs);
    EXPECT_EQ(s.Outs - c.outs, c.outsMade);
    // A queued die that was not rolled would mean the play took a shorter path than the row
    // intends.
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(Singles, TheLinesTellTheRunnersMoves) {
  // Lines and charts appear only when the game is shown; in quick play the log would stay empty
  // and the checks below could not pass.
  ShowGame();
  VisitorsBatWith(1);
  PutRunners(7);
  Codes("", "3rd (3rd)", "Hm (Hm)");
  game.state.PopUpPlay = 1;
  SingleTo(8);
  EXPECT_TRUE(SawLine("ONE RUN SCORES"));
  EXPECT_TRUE(SawLine("THE BASES REMAIN LOADED"));

  // The log is emptied so that chart 24 and the lines checked next can only come from the second
  // single.
  shown.log.clear();
  game.play = PerPlayValues{};
  game.state.PopUpPlay = 0;
  game.state.HitAndRunOn = 1;
  // The first single moved the runners and put the batter on first, so the bases are filled again.
  PutRunners(7);
  SingleTo(9);
  EXPECT_TRUE(shown.Saw("chart 24"));
  // The told names lack the first two letters of the stored ones: DYOUNG is told as OUNG.
  EXPECT_TRUE(SawLine("UNDLEY AND OUNG SCORE"));
  EXPECT_TRUE(SawLine("ENKINS GOES ALL THE WAY TO THIRD"));
}

TEST_F(Singles, AWinningRunEndsThePlayWithTheBatterOnFirst) {
  // Bottom of the 9th, tied, bases loaded: the run from third ends the game
  // before anyone else scores.
  ShowGame();
  GameState& s = game.state;
  // Tied at 3 in the bottom of the ninth, so a single run decides the game.
  HomeBatsInTheNinth(3, 3);
  Runners("JGROTE", "AWEIS", "TSEAVER");
  // "Hm (Hm)" would bring the runner from second in outright. A final 4 rather than 5 therefore
  // shows that the play stopped at the first run.
  Codes("", "3rd (3rd)", "Hm (Hm)");
  SingleTo(8);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  // This line is told before the run is scored; anything told after the winning run would replace
  // it as the last line.
  EXPECT_EQ(Lines().back(), "HERE'S ONE RUN");
  // Nobody is lost: the batter takes first and the runners behind move up
  // only as far as he forces them.
  EXPECT_EQ(Bases(), "AWEIS TSEAVER TAGEE");
}

// ------------------------------------------------- the runner on first alone

struct FirstCase {
  // The same idea as the table above, reduced to one runner, so a single code and a single speed
  // are enough.
  const char* what;
  int16_t outs;
  int16_t fielder;
  std::string code;
  std::string runnerSpeed;
  bool hitAndRun, rangeCheckHit;
  int armBand;
  std::string bases;
  int outsMade;
};

// The outs and the speed work together: with "A-3rd (AB-3rd)" a runner of speed B stops at second
// with one out, as only A may go on, and reaches third with two. The hit-and-run row uses speed D
// and "2nd (2nd)" to show that neither holds him back.
TEST_F(Singles, TheRunnerFromFirstByCodeSpeedAndFielder) {
  const std::vector<FirstCase> cases = {
      {"range-check hit, one out", 1, 8, "3rd (3rd)", "A", false, true, 0, "- FJENKINS DKKESSINGER", 0},
      {"range-check hit, two outs", 2, 8, "2nd (2nd)", "C", false, true, 0, "FJENKINS - DKKESSINGER", 0},
      {"hit and run", 0, 7, "2nd (2nd)", "D", true, false, 0, "FJENKINS - DKKESSINGER", 0},
      {"2nd (2nd)", 2, 9, "2nd (2nd)", "A", false, false, 0, "- FJENKINS DKKESSINGER", 0},
      {"2nd (A-3rd), two outs, speed A", 2, 7, "2nd (A-3rd)", "A", false, false, 0, "FJENKINS - DKKESSINGER", 0},
      {"2nd (A-3rd), one out, speed A", 1, 7, "2nd (A-3rd)", "A", false, false, 0, "- FJENKINS DKKESSINGER", 0},
      {"A-3rd (AB-3rd), one out, speed B", 1, 8, "A-3rd (AB-3rd)", "B", false, false, 0, "- FJENKINS DKKESSINGER", 0},
      {"A-3rd (AB-3rd), two outs, speed B", 2, 8, "A-3rd (AB-3rd)", "B", false, false, 0, "FJENKINS - DKKESSINGER", 0},
      {"AB-3rd (3rd), none out, speed C", 0, 9, "AB-3rd (3rd)", "C", false, false, 0, "- FJENKINS DKKESSINGER", 0},
      {"AB-3rd (3rd), two outs, speed D", 2, 9, "AB-3rd (3rd)", "D", false, false, 0, "FJENKINS - DKKESSINGER", 0},
      {"AB-3rd (AB-3rd), two outs, speed C", 2, 9, "AB-3rd (AB-3rd)", "C", false, false, 0, "- FJENKINS DKKESSINGER",
       0},
      {"3rd (3rd), speed D", 0, 7, "3rd (3rd)", "D", false, false, 0, "FJENKINS - DKKESSINGER", 0},
      {"AB-cd, speed C stops without a try", 1, 9, "AB-cd (AB-cd)", "C", false, false, 0, "- FJENKINS DKKESSINGER", 0},
      {"a code off the list: right field sends every runner", 0, 9, "3rd (2nd)", "C", false, false, 0,
       "FJENKINS - DKKESSINGER", 0},
      {"a code off the list: center field, speed C", 0, 8, "3rd (2nd)", "C", false, false, 0, "- FJENKINS DKKESSINGER",
       0},
      {"arm single band, speed B", 0, 8, "2nd (2nd)", "B", false, false, 1, "FJENKINS - DKKESSINGER", 0},
      {"arm single band, speed C", 0, 8, "3rd (3rd)", "C", false, false, 1, "- FJENKINS DKKESSINGER", 0},
      {"arm low band: the batter is nailed", 0, 8, "2nd (2nd)", "C", false, false, 2, "FJENKINS - -", 1},
  };
  for (const FirstCase& c : cases) {
    SCOPED_TRACE(c.what);
    game.play = PerPlayValues{};
    GameState& s = game.state;
    s.HitAndRunOn = c.hitAndRun ? 1 : 0;
    s.RangeCheckDone = c.rangeCheckHit ? 1 : 0;
    // As in the table by base state, -1 marks the arm check as made and the low-band flag tells
    // the two bands apart.
    s.OutfieldArmChecked = c.armBand != 0 ? -1 : 0;
    game.play.OutfieldCheck.ArmCheckLowBand = c.armBand == 2 ? -1 : 0;
    // The letters are given for third, second and first in that order, so the runner under test is
    // the last of them.
    Speeds("C", "C", c.runnerSpeed);
    VisitorsBatWith(c.outs);
    PutRunners(1);
    Codes(c.code);
    SingleTo(c.fielder);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(s.Outs - c.outs, c.outsMade);
    // In none of these rows does the runner from first come all the way home.
    EXPECT_EQ(Runs(), 0);
  }
}

TEST_F(Singles, TheRunnerFromFirstIsToldOnTheScreen) {
  ShowGame();
  VisitorsBatWith(1);
  PutRunners(1);
  Codes("3rd (3rd)");
  // A range-check hit with one out is a one-base single: he moves to second without a line or a
  // chart, although "3rd (3rd)" would have sent him further.
  game.state.RangeCheckDone = 1;
  SingleTo(8);
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(shown.Saw("chart 24"));

  shown.log.clear();
  game.state.HitAndRunOn = 1;
  game.state.RangeCheckDone = 0;
  PutRunners(1);
  SingleTo(8);
  // The hit and run shows its chart. The next part reaches the same line through a range-check hit
  // with two outs, where chart 24 has to stay away.
  EXPECT_TRUE(shown.Saw("chart 24"));
  EXPECT_TRUE(SawLine("ENKINS WILL GO TO THIRD EASILY"));

  shown.log.clear();
  VisitorsBatWith(2);
  game.state.RangeCheckDone = 1;
  game.state.HitAndRunOn = 0;
  PutRunners(1);
  SingleTo(8);
  EXPECT_FALSE(shown.Saw("chart 24"));
  EXPECT_TRUE(SawLine("ENKINS WILL GO TO THIRD EASILY"));

  shown.log.clear();
  // The range-check mark has to be off again, or the single would be settled before the code is
  // read.
  game.state.RangeCheckDone = 0;
  VisitorsBatWith(1);
  Speeds("C", "C", "C");
  PutRunners(1);
  Codes("AB-cd (AB-cd)");
  SingleTo(9);
  EXPECT_TRUE(SawLine("ENKINS WILL STOP AT SECOND"));
  // Speed C is outside the "AB" of the code, so there is no try for third and its chart is not
  // consulted.
  EXPECT_FALSE(shown.Saw("chart 7"));
}

// --------------------------------------------------- the try for third

class TryForThird : public Singles {
 protected:
  // A runner of speed A on first; the visitors five runs down in the 3rd, so
  // that the computer sends him.
  void SetUpTry(int16_t outs, int16_t fielder, const std::string& fielderArm) {
    Speeds("C", "C", "A");
    Arms(fielderArm);
    VisitorsBatWith(outs);
    // The first number is the visitors' score and they are at bat, which makes them the side that
    // is five runs behind.
    game.state.TeamRuns = {0, 5};
    PutRunners(1);
    // Speed A is covered by "AB" and the word ends in "cd", so with any number of outs he tries
    // for third instead of being placed there.
    Codes("AB-cd (AB-cd)");
    game.state.FielderPosition[0] = fielder;
  }
};

TEST_F(TryForThird, ThresholdsOfTheFirstToThirdCells) {
  // Rows are the runner's speed, A then B, and columns the arm, A to D. A weaker arm lowers the
  // threshold and a slower runner raises it: in right field speed A runs from 3 against arm A to 0
  // against arm D, and speed B starts at 6.
  const int16_t right[2][4] = {{3, 2, 1, 0}, {6, 5, 4, 3}};
  const int16_t center[2][4] = {{7, 6, 4, 3}, {9, 8, 6, 5}};
  for (int speed = 0; speed < 2; ++speed)
    for (int arm = 0; arm < 4; ++arm) {
      EXPECT_EQ(FirstToThirdValue(9, 'A' + speed, 'A' + arm), right[speed][arm]);
      EXPECT_EQ(FirstToThirdValue(8, 'A' + speed, 'A' + arm), center[speed][arm]);
      // Left field has no cells at all, and neither has speed C, so both must give nothing rather
      // than a threshold of 0, which would mean a free advance.
      EXPECT_EQ(FirstToThirdValue(7, 'A' + speed, 'A' + arm), std::nullopt);
    }
  EXPECT_EQ(FirstToThirdValue(9, 'C', 'A'), std::nullopt);
}

TEST_F(TryForThird, NoThrowPossibleAndNoThrowMade) {
  // Right field, arm D: threshold 0, so the offense is not asked; the
  // computer's defense does not throw at 0.
  ShowGame();
  SetUpTry(1, 9, "D");
  // The deficit from the setup is taken away, so the runner goes because of the threshold of 0 and
  // not because his side is far behind.
  game.state.TeamRuns = {0, 0};
  SingleTo(9);
  EXPECT_EQ(game.state.AdvanceThreshold, 0);
  EXPECT_TRUE(SawLine("ENKINS IS TRYING FOR THIRD"));
  EXPECT_TRUE(SawLine("ENKINS IS IN AT THIRD"));
  EXPECT_EQ(Bases(), "FJENKINS - DKKESSINGER");
}

TEST_F(TryForThird, ThrownOutOnADroppedThrowCheckThatFindsNoError) {
  ShowGame();
  SetUpTry(1, 8, "C");  // threshold 4
  // The decision die of 0 opens the dropped-throw check; the black die then settles it, and a 6
  // here finds no error, so the out stands. Queued dice are one below the face for the black die.
  Dice({0, 5});         // decision die 0, black die 6
  const float endurance = game.state.HomePitcherEndurance;
  SingleTo(8);
  EXPECT_TRUE(shown.Saw("chart 1"));
  EXPECT_EQ(game.state.FielderPosition[0], 5);  // the third baseman takes the throw
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Bases(), "- - DKKESSINGER");
  EXPECT_TRUE(SawLine("KESSINGER STAYED AT FIRST"));
  // Over the whole play the pitcher ends 0.67 lower. The value is taken before the single so that
  // both adjustments fall inside the comparison.
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, endurance - 1.0f + 0.33f);
}

TEST_F(TryForThird, SafeOnADieOfFiveTheBatterTakesSecond) {
  SetUpTry(1, 8, "C");
  // Center field, speed A and arm C give a threshold of 4, so a die of 5 is above it and he is
  // safe. The batter uses the throw to take second, which leaves first empty.
  Dice({5});
  SingleTo(8);
  EXPECT_EQ(Bases(), "FJENKINS DKKESSINGER -");
  EXPECT_EQ(game.state.Outs, 1);
}

TEST_F(TryForThird, TheThirdOutEndsItWithoutTheBatterMoving) {
  ShowGame();
  SetUpTry(2, 8, "D");  // threshold 3
  // The 2 is below the threshold of 3, so he is out, and with two already out the half inning
  // ends.
  Dice({2});
  SingleTo(8);
  // The change of sides has already happened when the test looks: the outs are back at 0 and the
  // bases are cleared, so a count of 3 would not be found here.
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(game.state.InningValue, 2.5f);
  // Chart 19 belongs to the advance behind a throw, and after the third out there is nobody left
  // to advance.
  EXPECT_FALSE(shown.Saw("chart 19"));
  EXPECT_EQ(Bases(), "- - -");
}

// -------------------------------------------------------- throws home

class ThrowHome : public Singles {
 protected:
  void SetUpThrow(int baseState, int16_t outs, const std::string& leadSpeed, const std::string& fielderArm) {
    // Only the runner on second varies. His speed and the outfielder's arm set the threshold: B
    // against arm C gives 1, B against arm A gives 3, and C against arm A with two outs gives 7.
    Speeds("C", leadSpeed, "C", "C");
    Arms(fielderArm);
    VisitorsBatWith(outs);
    PutRunners(baseState);
    // "cd (cd)" sends the lead runner with any number of outs, so each test built on this setup
    // reaches the throw home rather than an outright score.
    Codes("", "3rd (3rd)", "cd (cd)");
  }
};

TEST_F(ThrowHome, TheDefenseLetsTheThrowBeCutOff) {
  // No die is queued, because without a throw there is nothing to roll: the run scores and the
  // runner from first goes on to third.
  SetUpThrow(5, 1, "B", "C");  // threshold 1: sent, and not thrown at
  SingleTo(8);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Bases(), "FJENKINS - DKKESSINGER");
}

TEST_F(ThrowHome, SafeAtThePlateAndTheBatterNailedOnTheSecondRoll) {
  SetUpThrow(5, 1, "B", "A");  // threshold 3
  // The 9 is above the threshold of 3, so the run is in. The second die concerns the batter alone,
  // whose out leaves both the run and the runner on third in place.
  Dice({9, 5});                // the throw, then the batter's new die
  SingleTo(8);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Bases(), "FJENKINS - -");
}

TEST_F(ThrowHome, OutAtThePlateTheRunnersBehindMoveUpOne) {
  SetUpThrow(5, 1, "B", "A");
  // The 2 is below the threshold of 3, so he is out at the plate. It is the second out, and the
  // play goes on for the two men behind him.
  Dice({2});
  const float endurance = game.state.HomePitcherEndurance;
  SingleTo(8);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(game.state.Outs, 2);
  EXPECT_EQ(Bases(), "- FJENKINS DKKESSINGER");
  EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, endurance - 1.0f + 0.33f);
}

TEST_F(ThrowHome, TheThirdOutAtThePlateMovesNobody) {
  // The 9th batter hits with two outs, so the computer sends a slow runner.
  Speeds("C", "C", "C", "C");
  Arms("A");  // threshold 7
  VisitorsBatWith(2);
  // The batting slot counts in the computer's decision; with a runner of speed C and a threshold
  // as high as 7 it is what gets him sent.
  game.state.VisitorBattingSlot = 9;
  Runners("", "DYOUNG", "EBANKS");
  Codes("", "3rd (3rd)", "cd (cd)");
  Dice({3});
  // Read before the play, since the check below is on what this half inning adds.
  const int16_t leftOnBase = Team("CUBS").GameLeftOnBase;
  SingleTo(8);
  EXPECT_EQ(Runs(), 0);
  EXPECT_EQ(game.state.InningValue, 2.5f);
  EXPECT_EQ(Bases(), "- - -");
  // The runner from first and the batter, safe on his single, stay on base.
  EXPECT_EQ(Team("CUBS").GameLeftOnBase, leftOnBase + 2);
}

// A safe run at the plate that wins the game stops the play: the die that
// would send the batter on to the speed read and a new roll moves nobody.
TEST_F(ThrowHome, AWinningRunAtThePlateStopsThePlay) {
  ShowGame();
  GameState& s = game.state;
  // Both sides are taken from the computer, so the answers queued below are used in order, the
  // offense's first and the defense's second.
  s.VisitorComputerManaged = false;
  s.HomeComputerManaged = false;
  HomeBatsInTheNinth(3, 3);
  s.Outs = 1;
  Runners("", "AWEIS", "");
  Codes("", "3rd (3rd)", "cd (cd)");
  shown.managerAnswers = {"Y", "Y"};  // sent home, and thrown at
  // Just one die is queued, for the throw. A play that went on to the batter would need another
  // one.
  Dice({9});
  SingleTo(8);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_FALSE(shown.Saw("chart 19"));
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(ThrowHome, TheRunnerFromSecondAlone) {
  SetUpThrow(2, 1, "B", "C");
  SingleTo(8);
  EXPECT_EQ(Runs(), 1);
  EXPECT_EQ(Bases(), "- - DKKESSINGER");

  // The same runner against the stronger arm: the threshold rises from 1 to 3, so this time the
  // throw is made and needs a die. The 6 is above it and he is safe.
  SetUpThrow(2, 1, "B", "A");
  Dice({6});
  SingleTo(8);
  // The score is not reset between the two parts, so 2 is one run from each. The batter stands on
  // second because the throw let him move up.
  EXPECT_EQ(Runs(), 2);
  EXPECT_EQ(Bases(), "- DKKESSINGER -");
}

TEST_F(ThrowHome, ADieOfZeroBringsTheCatchersDroppedThrowCheck) {
  ShowGame();
  SetUpThrow(2, 1, "B", "A");
  // The 0 calls for the dropped-throw check on the catcher, who becomes the play's fielder as
  // position 2. The black 5 finds no error, so the runner is out and the batter keeps first.
  Dice({0, 4});  // decision die 0, black die 5
  SingleTo(8);
  EXPECT_TRUE(shown.Saw("chart 1"));
  EXPECT_EQ(game.state.FielderPosition[0], 2);
  EXPECT_TRUE(SawLine("OUNG IS OUT!"));
  EXPECT_EQ(Bases(), "- - DKKESSINGER");
}

// ----------------------------------------------------- infield singles

TEST_F(Singles, EveryRunnerMovesUpOneBaseOnAnInfieldSingle) {
  ShowGame();
  VisitorsBatWith(0);
  PutRunners(7);
  AdvanceRunnersOnInfieldSingle(game);
  // First base is empty because this routine leaves the batter to its caller.
  EXPECT_EQ(Bases(), "DYOUNG FJENKINS -");
  EXPECT_EQ(Runs(), 1);
  // The whole log is compared, so the runners who merely move up must not be told; only the run
  // is.
  EXPECT_EQ(Lines(), std::vector<std::string>{"UNDLEY SCORES"});

  shown.log.clear();
  PutRunners(2);
  AdvanceRunnersOnInfieldSingle(game);
  EXPECT_EQ(Bases(), "DYOUNG - -");
  EXPECT_TRUE(Lines().empty());

  PutRunners(1);
  // Unlike the routine above, this one puts the batter on first itself, so he must not be placed a
  // second time.
  MoveRunnerToSecondOnInfieldSingle(game);
  EXPECT_EQ(Bases(), "- FJENKINS DKKESSINGER");
  EXPECT_TRUE(SawLine("ENKINS WILL BE AT SECOND"));
}

// ------------------------------------------------------ the outfield check

class OutfieldCheck : public Singles {
 protected:
  // Prepares an outfield check whose result depends on the given code and on the center fielder's
  // range. It writes into the per-play values and queues a die, so a test has to clear the play
  // before calling it and push further dice after it.
  void SetUpCheck(int baseState, const std::string& singlesCode, int16_t range) {
    // The parameter hides the fixture's table of the same name, hence the explicit this. The
    // rating takes effect when the player cards are written on the next line.
    this->range["TAGEE"] = range;
    WritePlayerCards();
    // The check draws card 0 (the die pushed below); only that card is needed.
    FieldingCardRow card;
    card.singles = singlesCode;
    // With the other cards gone, the draw cannot land on a different code.
    db->Execute("DELETE FROM FlipCardFielding");
    db->Execute(
        "INSERT INTO FlipCardFielding (CARDID, RANGE, BP, OPT_STEAL, Error, OF_CK_SNG, OF_CK_DBL) VALUES (0, ?, ?, ?, "
        "?, ?, ?)",
        {card.range, card.bp, card.steal, card.error, card.singles, card.doubles});
    VisitorsBatWith(1);
    PutRunners(baseState);
    // The mark on the first two codes calls for the check and does not alter their words.
    Codes("2nd (2nd) OF CK", "2nd (2nd) OF CK", "Hm (Hm)");
    game.play.LinerSingleFlag = 1;
    game.play.SingleHitCode = "hs";
    dice.Push(0);  // the fielding flip card
  }
  // These counts add up over the game, so the tests read them before and after a single and
  // compare the difference.
  int16_t Singles() { return CubsField(kBatter, BattingField::GameSingles); }
  int16_t Doubles() { return CubsField(kBatter, BattingField::GameDoubles); }
};

TEST_F(OutfieldCheck, NoCheckWithTheBasesEmpty) {
  VisitorsBatWith(0);
  PutRunners(0);
  // The codes carry the mark and would ask for the check; the empty bases alone have to prevent
  // it.
  Codes("2nd (2nd) OF CK", "2nd (2nd) OF CK");
  SingleTo(8);
  EXPECT_EQ(Bases(), "- - DKKESSINGER");
  EXPECT_EQ(game.play.OutfieldCheck.SingleCheck, 0);
}

TEST_F(OutfieldCheck, TheFieldersRangeAgainstTheCode) {
  struct RangeCase {
    std::string code;
    int16_t range;
    bool doubled;
  };
  // The fielder cuts the ball off when his range is below the number: against "< 3" a range of 2
  // holds it to a single, while 3 lets it through for a double. "DNMP" beats even a range of 1,
  // "MP" is reached even with 4, and a trailing "Z" does not change how the number is read.
  const RangeCase cases[] = {{"< 3", 3, true}, {"< 3", 2, false}, {"DNMP", 1, true},
                             {"MP", 4, false}, {"< 4", 3, false}, {"< 2 Z", 2, true}};
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.code + " against " + std::to_string(c.range));
    game.play = PerPlayValues{};
    SetUpCheck(2, c.code, c.range);
    const int16_t singles = Singles(), doubles = Doubles();
    SingleTo(8);
    EXPECT_EQ(Doubles() - doubles, c.doubled ? 1 : 0);
    EXPECT_EQ(Singles() - singles, c.doubled ? 0 : 1);
    EXPECT_EQ(game.play.InTheGapFlag, c.doubled ? 1 : 0);
    // The runner from second is home either way, so the bases differ only in where the batter
    // stands.
    EXPECT_EQ(Bases(), c.doubled ? "- DKKESSINGER -" : "- - DKKESSINGER");
  }
}

TEST_F(OutfieldCheck, TheArmDecidesByItsBands) {
  struct ArmCase {
    std::string arm;
    int die;
    const char* outcome;  // "out", "single", "double"
  };
  // The rows sit on the edges of the bands. Arm A gives an out up to 3, a single up to 7 and a
  // double from 8. The unknown arm X is tried with a 2, where B would give an out, C a single and
  // D a double, so the single shows that it is read as C.
  const ArmCase cases[] = {{"B", 2, "out"},    {"B", 3, "single"}, {"B", 6, "double"}, {"A", 3, "out"},
                           {"A", 7, "single"}, {"A", 8, "double"}, {"C", 1, "out"},    {"C", 2, "single"},
                           {"D", 0, "out"},    {"D", 1, "single"}, {"D", 2, "double"}, {"X", 2, "single"}};
  for (const ArmCase& c : cases) {
    SCOPED_TRACE(c.arm + " with " + std::to_string(c.die));
    game.play = PerPlayValues{};
    // This mark is kept in the game state and not in the per-play values, so the reset above does
    // not clear it.
    game.state.OutfieldArmChecked = 0;
    Arms(c.arm);
    game.state.FielderArmLetter = 0;  // an arm off the scale counts as C
    SetUpCheck(1, "Arm", 3);
    // Pushed after the setup, which has already queued the card draw; the other way round the draw
    // would take this die.
    dice.Push(c.die);
    const int16_t singles = Singles(), doubles = Doubles();
    const std::string outcome = c.outcome;
    SingleTo(8);
    EXPECT_EQ(game.state.OutfieldArmChecked, -1);
    // An out still credits a single: the batter had his hit before he was thrown out going
    // further.
    EXPECT_EQ(Singles() - singles, outcome == "double" ? 0 : 1);
    EXPECT_EQ(Doubles() - doubles, outcome == "double" ? 1 : 0);
    if (outcome == "out") {
      EXPECT_EQ(game.state.Outs, 2);
      EXPECT_EQ(Bases(), "FJENKINS - -");
    } else if (outcome == "single") {
      // The single band leaves this flag set and the batter on first, with the runner stopping at
      // second.
      EXPECT_EQ(game.play.GroundHitFlag, 1);
      EXPECT_EQ(Bases(), "- FJENKINS DKKESSINGER");
    } else {
      EXPECT_EQ(game.state.Outs, 1);
    }
  }
}

// The arm check of a single is made on the outfielder the ball went to, and
// what follows stays his: the single or the double its die gives is told
// into his field, coded with his position, and he stays the fielder of the
// play (an error on it is his). Left field throws with arm A (single band
// from 4, double band from 8), center and right with D (1 and 2).
TEST_F(OutfieldCheck, TheArmCheckAndItsHitStayWithTheOutfielderTheBallWentTo) {
  struct Case {
    int16_t fielder;
    int die;
    const char* code;
    const char* field;     // named by a line of the play ("" for none)
    const char* notField;  // named by none
  };
  // The 5 is used for both left and right field because it separates their arms: a single against
  // arm A but a double against arm D. Reading the wrong man's arm would change the code.
  const Case cases[] = {{7, 5, "SNG 7", "LEFT", "RIGHT"}, {7, 8, "DBL 7", "LEFT", "RIGHT"},
                        {8, 1, "SNG 8", "", "RIGHT"},     {8, 2, "DBL 8", "", "RIGHT"},
                        {9, 1, "SNG 9", "RIGHT", "LEFT"}, {9, 5, "DBL 9", "RIGHT", "LEFT"}};
  ShowGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " with " + std::to_string(c.die));
    game.play = PerPlayValues{};
    game.state.OutfieldArmChecked = 0;
    // The same batter hits in each case, so his cell is emptied; otherwise the first code found
    // there would be the one from the case before.
    game.state.VisitorScoreSheet[game.state.ScoreSheetInningBase + game.state.VisitorBattingSlot] = {};
    shown.log.clear();
    // The arms are set before the setup call, since that is where the player cards are written.
    arm["CJONES"] = "A";
    arm["TAGEE"] = arm["RSWOBODA"] = "D";
    SetUpCheck(1, "Arm", 3);
    dice.Push(c.die);
    SingleTo(c.fielder);
    EXPECT_EQ(FirstCode(), c.code);
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder);
    const bool doubled = c.code[0] == 'D';
    // Whoever fielded the ball, the batter has to stand on the base his hit is worth: second for a
    // "DBL" code, first for an "SNG" code.
    EXPECT_EQ(doubled ? game.state.RunnerNameSecond : game.state.RunnerNameFirst, kBatter);
    const std::vector<std::string> lines = Lines();
    const auto names = [&lines](const std::string& word) {
      return std::any_of(lines.begin(), lines.end(),
                         [&word](const std::string& l) { return l.find(word) != std::string::npos; });
    };
    // The center-field rows name no field of their own, so for them only the absence of the wrong
    // field is checked.
    if (*c.field != '\0') EXPECT_TRUE(names(c.field)) << testing::PrintToString(lines);
    EXPECT_FALSE(names(c.notField)) << testing::PrintToString(lines);
  }
}

TEST_F(OutfieldCheck, TheSingleBandShowsTheOutfieldCheckChart) {
  ShowGame();
  SetUpCheck(1, "Arm", 3);
  // Follows the card draw queued by the setup, and lands in the single band.
  dice.Push(3);
  SingleTo(8);
  EXPECT_TRUE(shown.Saw("chart 28"));
  EXPECT_EQ(FirstCode(), "SNG 8");
}

TEST_F(OutfieldCheck, AZMarkerScoresEveryRunnerAheadOfAFastRunnerOnFirst) {
  VisitorsBatWith(1);
  Codes("", "2nd (2nd)", "Hm (Hm)");
  // The marker and the flag in the loop are planted by hand, so no card is drawn and no range is
  // compared.
  game.FieldingCard.OutfieldCheck[0] = "Z";
  for (const char* speed : {"A", "B"}) {
    SCOPED_TRACE(speed);
    // Each speed starts from no runs and from a newly set flag, so the second pass does not
    // inherit anything from the first.
    game.state.TeamRuns = {0, 0};
    game.play.OutfieldCheck.DoubleCheck = -1;
    Speeds("C", "C", speed);
    PutRunners(5);
    SingleTo(8);
    // Only speed A brings both runners in. Speed B, which counts as fast in the arm check's single
    // band, is not enough here: the runner from second scores on "Hm (Hm)" and the one from first
    // stops at second on "2nd (2nd)".
    if (std::string(speed) == "A") {
      EXPECT_EQ(Runs(), 2);
      EXPECT_EQ(Bases(), "- - DKKESSINGER");
    } else {
      EXPECT_EQ(Runs(), 1);
      EXPECT_EQ(Bases(), "- FJENKINS DKKESSINGER");
    }
  }
}

}  // namespace
}  // namespace tvr
