// Dropped flies, foul pops and pop-ups as the announcer tells them: the
// ball, the drop, the runners' lines and who is charged, with the code.

#include <gtest/gtest.h>

#include "game/announcer/fly_narration.h"
#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

// Plays dropped flies, foul pops and infield pop-ups through the narration calls and compares the
// announcer's lines and the score sheet code with the expected ones. A case sets up the bases, the
// outs and the charged fielder, scripts the rolls, makes one call and then reads the results back.
// Scripted rolls are taken in order, so a case's list also fixes how many rolls its call may use.
// Quick play runs get an empty script and must still leave the code, and after a dropped fly the
// moved batter too.
class DroppedBallNarration : public OutCallFixture {
 protected:
  // The letter goes on the batter's card and not into the game state, because the dropped fly has
  // the speed read for the batter's name before it decides whether he takes second. Call this
  // before the narration.
  void BatterSpeed(const char* letter) {
    batter.SpeedLetter = letter;
    WriteCards();
  }
};

TEST_F(DroppedBallNarration, DroppedFlyByBasesOutsAndTheBattersSpeed) {
  struct Case {
    int16_t fielder;
    // A base state code, not a runner count: 4 is first and third, 5 first and second, 6 second
    // and third, 7 full.
    int bases = 0;
    int16_t outs = 0;
    // Only an "A" batter can take second, and then only with first base open or two outs. With a
    // runner on first and one out even he stops at first.
    const char* speed;
    // 1 takes the opener from the short fly's own lines; the drop is then still told from the
    // usual bands.
    int16_t shortFly = 0;
    // In order: the opener, the drop, the charge line. A liner, rolls 50 to 64, tells its own
    // drop, so its list is one roll shorter.
    std::vector<int> rolls;
    LineList lines;
    // The top edge follows the outs first: 191 with two outs whatever the bases, otherwise 149
    // with first base open and 170 with a runner there.
    const char* chartRow;
    const char* code;
  };
  // Several rolls sit on band edges. In the second case 30 is the first roll of the band ending at
  // 44, whose text names no field to fill in, so a left fielder still gets right center; 5 is
  // within the drop band ending at 19, and the fast batter with first open adds the line about
  // second.
  const Case cases[] = {
      {.fielder = 8,
       .outs = 2,
       .speed = "B",
       .rolls = {0, 20, 10},
       .lines = {"LAZY FLY BALL", "GEE IS THERE", "HE DROPS IT!", "THAT'S AN ERROR ON GEE"},
       .chartRow = "mark 158,191,143,20",
       .code = "E8"},
      // Right center, whatever the field.
      {.fielder = 7,
       .speed = "A",
       .rolls = {30, 5, 60},
       .lines = {"SKYED TO RIGHT CENTER", "ONES CAN'T FIND IT", "IT BOUNCES OUT OF HIS GLOVE!",
                 "KESSINGER WILL BE IN AT SECOND", "ONES IS CHARGED WITH AN ERROR"},
       .chartRow = "mark 158,149,143,20",
       .code = "E7"},
      // The liner tells its own drop; with a runner on first and one out the
      // batter stops at first, so nobody's line.
      {.fielder = 9,
       .bases = 1,
       .outs = 1,
       .speed = "A",
       .rolls = {55, 0},
       .lines = {"LINED TO RIGHT", "WOBODA IN HIS TRACKS - HE DROPS IT!", "THAT'S AN ERROR ON WOBODA"},
       .chartRow = "mark 158,170,143,20",
       .code = "E9"},
      {.fielder = 9,
       .bases = 1,
       .outs = 2,
       .speed = "A",
       .rolls = {15, 50, 99},
       .lines = {"HIGH FLY, RIGHT FIELD", "WOBODA IS THERE", "HE DROPS IT!", "ENKINS GOES ALL THE WAY TO THIRD",
                 "KESSINGER IS IN AT SECOND", "WOBODA IS CHARGED WITH AN ERROR"},
       .chartRow = "mark 158,191,143,20",
       .code = "E9"},
      {.fielder = 7,
       .bases = 4,
       .outs = 2,
       .speed = "A",
       .rolls = {60, 0},
       .lines = {"SOFT LINER, LEFT FIELD", "ONES IN HIS TRACKS - HE DROPS IT!", "UNDLEY SCORES!",
                 "ENKINS IS GOING TO THIRD", "AND KESSINGER IS IN AT SECOND", "THAT'S AN ERROR ON ONES"},
       .chartRow = "mark 158,191,143,20",
       .code = "E7"},
      {.fielder = 7,
       .bases = 3,
       .speed = "A",
       .rolls = {45, 50, 0},
       .lines = {"HIT WAY UP THERE", "THIS WILL COME DOWN SOMETIME!", "ONES IS THERE", "HE DROPS IT!",
                 "UNDLEY WILL SCORE EASILY!", "KESSINGER ENDS UP AT SECOND", "THAT'S AN ERROR ON ONES"},
       .chartRow = "mark 158,149,143,20",
       .code = "E7"},
      // With fewer than two outs the run from third is made without a line.
      {.fielder = 8,
       .bases = 6,
       .outs = 1,
       .speed = "C",
       .rolls = {65, 50, 0},
       .lines = {"TOWERING FLY BALL", "GEE IS THERE", "HE DROPS IT!", "THAT'S AN ERROR ON GEE"},
       .chartRow = "mark 158,149,143,20",
       .code = "E8"},
      {.fielder = 8,
       .bases = 7,
       .outs = 2,
       .speed = "C",
       .rolls = {80, 50, 0},
       .lines = {"FLY BALL, MEDIUM CENTER", "GEE IS THERE", "HE DROPS IT!", "THIS WILL SCORE AT LEAST TWO!",
                 "UNDLEY SCORES - OUNG SCORES", "ENKINS STOPS AT THIRD", "THAT'S AN ERROR ON GEE"},
       .chartRow = "mark 158,191,143,20",
       .code = "E8"},
      {.fielder = 8,
       .bases = 5,
       .outs = 2,
       .speed = "C",
       .rolls = {29, 50, 0},
       .lines = {"HIGH FLY, CENTER FIELD", "GEE IS THERE", "HE DROPS IT!", "OUNG IS COMING HOME - HE SCORES!",
                 "ENKINS GOES TO THIRD", "THAT'S AN ERROR ON GEE"},
       .chartRow = "mark 158,191,143,20",
       .code = "E8"},
      // A short fly's opener goes by the same roll.
      {.fielder = 8,
       .speed = "C",
       .shortFly = 1,
       .rolls = {0, 50, 0},
       .lines = {"BLOOPED TO CENTER", "GEE IS THERE", "HE DROPS IT!", "THAT'S AN ERROR ON GEE"},
       .chartRow = "mark 158,149,143,20",
       .code = "E8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front() + " bases " + std::to_string(c.bases));
    BatterSpeed(c.speed);
    // Needed in every round, since the call before it moved the runners and put the batter on
    // base.
    Situation(c.bases, c.outs);
    told.state.FielderPosition[0] = c.fielder;
    told.state.ShortFlyFlag = c.shortFly;
    Script(c.rolls);
    NarrateErrorOnFlyBall(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(screen.Saw("chart 60"));
    EXPECT_TRUE(screen.Saw(c.chartRow));
    EXPECT_EQ(Codes(), c.code);
    // Catches a call that takes fewer rolls than its case lists, such as a liner that skipped a
    // roll it should have used.
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

TEST_F(DroppedBallNarration, DroppedFlyInQuickPlayDrawsNothingAndStillMovesEveryone) {
  BatterSpeed("A");
  Situation(0, 0);
  QuickPlay();
  told.state.FielderPosition[0] = 9;
  // A marker value: it survives only if quick play makes no phrase roll.
  told.state.PhraseRollValue = 42;
  Script({});
  NarrateErrorOnFlyBall(told);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(told.state.PhraseRollValue, 42);
  EXPECT_EQ(Codes(), "E9");
  // The bases are empty, so first is open and speed A sends him to second. The move must not
  // depend on the lines being shown.
  EXPECT_EQ(told.state.RunnerOnSecond, 1) << "a fast batter takes second";
  // The base holds the batter's full name, two letters longer than the form used in the spoken
  // lines.
  EXPECT_EQ(told.state.RunnerNameSecond, "DKKESSINGER");
}

// The fielder charged beforehand must be the one named in the lines and in the code, and the call
// must leave him in place.
TEST_F(DroppedBallNarration, DroppedFoulPopIsTheChargedFieldersErrorInEveryBand) {
  struct Case {
    int16_t fielder;
    int roll;
    LineList lines;
    const char* code;
  };
  // The rolls 10, 50 and 95 reach the bands ending at 44, 89 and 99. Position 7 gets its code from
  // the outfield branch; 2, 3 and 5 fall through to the infield one.
  const Case cases[] = {
      // The ball drifts from fair ground; the catcher who was charged drops
      // it and keeps the error.
      {2, 95, {"POPS HIM UP, FAIR TERRITORY", "NOW IT DRIFTS INTO FOUL GROUND", "ROTE DROPPED THE BALL!"}, "E2"},
      {5, 10, {"POPPED UP, FOUL TERRITORY", "CHARLES DROPS IT!"}, "E5"},
      {3, 50, {"THIS ONE'S POPPED UP IN FOUL GROUND", "LENDENON DROPS IT!"}, "E3"},
      // A foul fly dropped down a line is the outfielder's error.
      {7, 0, {"POPPED UP, FOUL TERRITORY", "ONES DROPS IT!"}, "E7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fielder);
    for (const bool quick : {false, true}) {
      Situation(0, 0);
      if (quick) QuickPlay();
      told.state.FielderPosition[0] = c.fielder;
      // One roll picks the whole foul pop text, and no charge line follows it. Quick play must
      // draw none.
      Script(quick ? std::vector<int>{} : std::vector<int>{c.roll});
      NarrateErrorOnFoulPop(told);
      EXPECT_EQ(Lines(), quick ? LineList{} : c.lines);
      EXPECT_EQ(Codes(), c.code);
      EXPECT_EQ(told.state.FielderPosition[0], c.fielder);
      EXPECT_TRUE(RollsUsed());
    }
  }
}

TEST_F(DroppedBallNarration, DroppedPopUpTellsTheRunnersOneBaseOrHandsOverTheTwoBaseLines) {
  struct Case {
    int16_t fielder;
    int bases;
    // Goes into ErrorCheckFlag: 2 hands over to the two-base error's lines, while 1 gives the drop
    // and the one-base lines.
    int16_t errorLength;
    // The opener, the drop and the charge line for a one-base error; a two-base error has no drop
    // roll, so only two are listed.
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  // 35 opens the second opener band, and 79 is the last roll at which the fielder waits; 85 has
  // him stagger.
  const Case cases[] = {
      {.fielder = 4,
       .bases = 7,
       .errorLength = 1,
       .rolls = {0, 10, 0},
       .lines = {"POPPED UP", "EIS WAITS", "HE DROPPED THE BALL!", "THIS WILL SCORE UNDLEY!", "THE BASES REMAIN LOADED",
                 "THAT'S AN ERROR ON EIS"},
       .code = "E4"},
      // No blank between the runner from second and "GOES".
      {.fielder = 6,
       .bases = 6,
       .errorLength = 1,
       .rolls = {35, 85, 60},
       .lines = {"HIT STRAIGHT UP IN THE INFIELD", "ARRELSON STAGGERS UNDER IT", "HE DROPPED IT!",
                 "THIS WILL SCORE UNDLEY AND OUNGGOES TO THIRD!", "KESSINGER IS ON AT FIRST",
                 "ARRELSON IS CHARGED WITH AN ERROR"},
       .code = "E6"},
      {.fielder = 3,
       .bases = 4,
       .errorLength = 1,
       .rolls = {70, 0, 0},
       .lines = {"A MAJOR LEAGUE POP UP!", "LENDENON WAITS", "HE DROPPED THE BALL!",
                 "UNDLEY SCORES! - ENKINS IS SAFE AT SECOND", "AND KESSINGER WILL BE AT FIRST",
                 "THAT'S AN ERROR ON LENDENON"},
       .code = "E3"},
      {.fielder = 2,
       .bases = 0,
       .errorLength = 1,
       .rolls = {45, 79, 0},
       .lines = {"THIS IS A POP UP", "ROTE WAITS", "HE DROPPED THE BALL!", "KESSINGER WILL BE ON AT FIRST",
                 "THAT'S AN ERROR ON ROTE"},
       .code = "E2"},
      // The two-base error's own lines in place of the drop and the one-base lines.
      {.fielder = 5,
       .bases = 0,
       .errorLength = 2,
       .rolls = {75, 0},
       .lines = {"POPS HIM UP", "CHARLES FALLS DOWN!", "IT GOES OFF HIS GLOVE AND ROLLS AWAY!",
                 "KESSINGER WILL BE IN AT SECOND", "THAT'S AN ERROR ON CHARLES"},
       .code = "E5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    // The runners' lines are picked by the base state alone, so one out serves for all the cases.
    // The call moves nobody and tells the advance from the bases as set here.
    Situation(c.bases, 1);
    told.state.FielderPosition[0] = c.fielder;
    told.state.ErrorCheckFlag = c.errorLength;
    Script(c.rolls);
    NarrateErrorOnPopUp(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(RollsUsed());
  }
  // Quick play: the code alone.
  Situation(7, 1);
  QuickPlay();
  told.state.FielderPosition[0] = 6;
  Script({});
  NarrateErrorOnPopUp(told);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Codes(), "E6");
}

}  // namespace
}  // namespace tvr
