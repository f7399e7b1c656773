// Slow rollers as the announcer tells them: the lines by roll, the codes in
// both modes, the force or the out by the runner's speed, the plays at the
// plate and the out line by each call's rule.

#include <gtest/gtest.h>

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

using Call = void (*)(Game&);

// Plays scripted slow rollers through the narration calls and checks what each leaves behind: the
// lines, the scoring code, the fielder noted in the state and whether the out line was asked for.
// The order is the same throughout: Situation sets bases and outs, the test adds whatever else the
// play turns on, Script queues the rolls, the call runs on the shared told, and the checks read
// told and screen. Codes are compared whole, so nothing of an earlier pass may remain when the
// next call runs. Quick play has its own test; the others run with lines.
class SlowRollerNarration : public OutCallFixture {};

// Quick play leaves out the lines and the chart but not every draw. The third baseman's
// bases-empty call draws two rolls when lines are told and none here, as its code is GO 5-3 either
// way. The first baseman's call still draws one of its two, and so do several calls with a runner
// on first.
TEST_F(SlowRollerNarration, QuickPlayWritesTheCodeAndDrawsOnlyTheRollsThatDecideIt) {
  struct Case {
    Call call;
    // A code for the runners, not a bit mask: the lines told elsewhere have 3 as a runner on third
    // and 4 as runners on first and third. Zero is bases empty and 7 bases loaded.
    int bases = 0;
    // Splits the first baseman's bases-empty call: 3 gives the toss to the pitcher, GO 3-1, and 4
    // the play he makes alone, GO 3U.
    int16_t die = 0;
    // A value of 1 takes the force away. With the default speed C the first baseman's row would be
    // FC 3-4; the hit and run turns it into GO 3-1.
    int16_t hitAndRun = 0;
    // The same letter can mean different plays by fielder: B is a force for the shortstop, FC 6-4,
    // but an out at first for the third baseman, GO 5-3.
    char speed = 'C';
    std::vector<int> rolls{};  // drawn in quick play too
    const char* code;
  };
  // Designated initializers must keep the order in which the fields are declared, so a new field
  // has to be named at the matching place in a row. Fields a row omits take the defaults above.
  const Case cases[] = {
      {.call = NarrateSlowRollerToFirst, .die = 3, .rolls = {50}, .code = "GO 3-1"},
      {.call = NarrateSlowRollerToFirst, .die = 4, .rolls = {50}, .code = "GO 3U"},
      {.call = NarrateSlowRollerToSecond, .code = "GO 4-3"},
      {.call = NarrateSlowRollerToThird, .code = "GO 5-3"},
      {.call = NarrateSlowRollerToShort, .code = "GO 6-3"},
      {.call = NarrateSlowRollerToCatcher, .code = "GO 2-3"},
      {.call = NarrateSlowRollerToPitcher, .code = "GO 1-3"},
      {.call = NarrateSlowRollerToShortRunnerOnFirst, .bases = 1, .speed = 'B', .rolls = {10}, .code = "FC 6-4"},
      {.call = NarrateSlowRollerToThirdRunnerOnFirst, .bases = 1, .speed = 'B', .rolls = {10}, .code = "GO 5-3"},
      // The second baseman's hit-and-run line needs no roll; the others draw one.
      {.call = NarrateSlowRollerToSecondRunnerOnFirst, .bases = 1, .hitAndRun = 1, .code = "GO 4-3"},
      {.call = NarrateSlowRollerToFirstRunnerOnFirst, .bases = 1, .hitAndRun = 1, .rolls = {10}, .code = "GO 3-1"},
      {.call = NarrateSlowRollerToCatcherRunnerOnFirst, .bases = 5, .rolls = {10}, .code = "GO 2-3"},
      {.call = NarrateSlowRollerToShortRunnerToThird, .bases = 2, .code = "GO 6-3"},
      {.call = NarrateSlowRollerToCatcherRunnerToThird, .bases = 2, .code = "GO 2-3"},
      {.call = NarrateSlowRollerToPitcherRunnersAdvance, .bases = 4, .code = "GO 1-3"},
      {.call = NarrateSlowRollerToPitcherForceAtHome, .bases = 7, .code = "GO 1-2"},
      {.call = NarrateSlowRollerToFirstRunnerHolds, .bases = 3, .code = "GO 3U"},
      {.call = NarrateSlowRollerToSecondSafeAtPlate, .bases = 6, .code = "FC 4-2"},
      {.call = NarrateSlowRollerToThirdOutAtPlate, .bases = 3, .code = "GO 5-2"},
      {.call = NarrateSlowRollerToShortRunScores, .bases = 7, .code = "GO 6-3"},
      {.call = NarrateSlowRollerToCatcherRunScores, .bases = 3, .code = "GO 2-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Situation(c.bases, 1);
    // Set again for each row, after Situation, so that the mode holds whatever the new situation
    // resets.
    QuickPlay();
    told.state.DecisionDieValue = c.die;
    told.state.HitAndRunOn = c.hitAndRun;
    told.state.RunnerSpeedLetter = c.speed;
    // A row without rolls queues nothing: its code has to come from the call and the state alone.
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(screen.log.empty()) << "no line, no chart";
    // Catches a queued roll that the call did not draw, such as the first baseman's 50.
    EXPECT_TRUE(RollsUsed());
    // Holds for the bases-empty calls as well, though several of them ask for the out line when
    // lines are told.
    EXPECT_FALSE(OutLineAskedFor());
  }
}

// Two rolls tell each play: the first picks the opening line, the second how the fielder handles
// it and how the throw ends. For the third baseman, 20 then 98 is a high throw brought down, while
// 12 then 12 is a barehanded pick-up. The second roll also bears on whether the out has been told
// already.
TEST_F(SlowRollerNarration, BasesEmptyCallsByRollAndTheirOutLine) {
  struct Case {
    Call call;
    int16_t outs = 0;
    // In drawing order: the opening line first, the fielding phrase second.
    std::vector<int> rolls;
    LineList lines;
    const char* code;
    // True where the call leaves the out to be told by the out line. The third baseman's 75 ends
    // with the ball on its way to first, so it is asked for; his 12 ends with "IN TIME!", so with
    // none out it is not.
    bool outLine;
    // Expected FielderPosition[0] after the call, by scoring position. In these rows it is the
    // last fielder the lines name: 5 when the third baseman's throw ends the story, 3 when the
    // first baseman is told taking it.
    int16_t fielderLeft;
  };
  const Case cases[] = {
      // A phrase that tells the out spares the out line, except at the third out.
      {.call = NarrateSlowRollerToThird,
       .outs = 1,
       .rolls = {20, 98},
       .lines = {"KESSINGER DRIBBLES ONE DOWN TO THIRD", "CHARLES CHARGES IT - HIGH THROW!",
                 "LENDENON BRINGS IT DOWN!"},
       .code = "GO 5-3",
       .outLine = false,
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToThird,
       .outs = 2,
       .rolls = {20, 99},
       .lines = {"KESSINGER DRIBBLES ONE DOWN TO THIRD", "CHARLES BAREHANDS - THE THROW'S WIDE!",
                 "LENDENON MAKES THE STRETCH!"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToThird,
       .rolls = {12, 12},
       .lines = {"HIGH CHOPPER TOWARDS THIRD", "BAREHANDED PICK-UP BY  CHARLES",
                 "HE SNAPS IT OVER TO FIRST - IN TIME!"},
       .code = "GO 5-3",
       .outLine = false,
       .fielderLeft = 5},
      {.call = NarrateSlowRollerToThird,
       .rolls = {4, 75},
       .lines = {"HIGH CHOP OFF THE PLATE", "CHARLES FIELDS AND GUNS IT TO FIRST"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderLeft = 5},
      {.call = NarrateSlowRollerToSecond,
       .outs = 1,
       .rolls = {24, 13},
       .lines = {"KESSINGER DRIBBLES ONE DOWN TO SECOND", "BAREHANDED PICK-UP BY EIS",
                 "HE SNAPS IT OVER TO FIRST - IN TIME TO GET KESSINGER"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderLeft = 4},
      {.call = NarrateSlowRollerToSecond,
       .outs = 1,
       .rolls = {70, 99},
       .lines = {"A LITTLE SQUIBBER", "EIS CHARGES, HIS THROW IS WIDE", "LENDENON STAYS ON THE BAG!"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToShort,
       .rolls = {44, 99},
       .lines = {"KESSINGER DRIBBLES ONE TOWARDS SHORT", "ARRELSON CHARGES , HIS THROW IS LOW!",
                 "LENDENON SCOOPS IT ON ONE HOP!"},
       .code = "GO 6-3",
       .outLine = false,
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToShort,
       .rolls = {60, 50},
       .lines = {"HIGH BOUNCER TO SHORT", "ARRELSON PICKS IT UP", "HE QUICKLY THROWS TO LENDENON"},
       .code = "GO 6-3",
       .outLine = true,
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToShort,
       .rolls = {80, 24},
       .lines = {"CHECK SWING, SLOW GROUND BALL", "BAREHANDED PICK-UP BY ARRELSON",
                 "HE SNAPS IT OVER TO FIRST - IN TIME TO GET KESSINGER BY A STEP"},
       .code = "GO 6-3",
       .outLine = false,
       .fielderLeft = 6},
      {.call = NarrateSlowRollerToCatcher,
       .rolls = {95, 30},
       .lines = {"KESSINGER BUNTS", "ROTE WILL PLAY IT", "HE THROWS HIM OUT"},
       .code = "GO 2-3",
       .outLine = false,
       .fielderLeft = 2},
      {.call = NarrateSlowRollerToCatcher,
       .rolls = {90, 60},
       .lines = {"A LITTLE EXCUSE ME ROLLER IN FRONT OF THE PLATE", "ROTE PICKS IT UP", "HE FIRES TO FIRST"},
       .code = "GO 2-3",
       .outLine = true,
       .fielderLeft = 2},
      {.call = NarrateSlowRollerToPitcher,
       .outs = 1,
       .rolls = {45, 80},
       .lines = {"SLOW ROLLER TO EAVER", "EAVER FIELDS AND GUNS IT TO FIRST"},
       .code = "GO 1-3",
       .outLine = true,
       .fielderLeft = 1},
      {.call = NarrateSlowRollerToPitcher,
       .outs = 1,
       .rolls = {70, 0},
       .lines = {"HIT SLOWLY TO EAVER", "EAVER IS OFF THE MOUND AND MAKES A BARE HANDED PICK-UP", "HE GETS HIM"},
       .code = "GO 1-3",
       .outLine = false,
       .fielderLeft = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(0, c.outs);
    Script(c.rolls);
    c.call(told);
    // The row lists the call's own lines only; the request for an out line is checked separately
    // below.
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderLeft);
    EXPECT_EQ(told.state.Outs, c.outs) << "the call records no out";
  }
}

// The die chooses who makes the out, and with it the code, the mark on the chart and the fielder
// left in the state; the rolls choose only the wording around it.
TEST_F(SlowRollerNarration, FirstBasemanGoesToTheBagOrTossesToThePitcherByTheDie) {
  struct Case {
    // Both sides of the split are covered at the edge and further out: 0 and 3 toss to the
    // pitcher, 4 and 9 keep the ball with the first baseman.
    int16_t die;
    std::vector<int> rolls;
    LineList lines;
    // Goes with the die's choice, not with the rolls: both toss rows share one mark and both
    // unassisted rows the other, over the same chart.
    const char* mark;
    const char* code;
    // Not readable from the last line alone: both toss rows end in the same words, yet the one
    // with second roll 10 asks for the out line and the one with 50 does not.
    bool outLine;
    int16_t fielderLeft;
  };
  const Case cases[] = {
      {.die = 3,
       .rolls = {25, 10},
       .lines = {"SLOW ROLLER TO FIRST", "LENDENON WAITS FOR IT", "HE TOSSES TO EAVER"},
       .mark = "mark 97,48,44,19",
       .code = "GO 3-1",
       .outLine = true,
       .fielderLeft = 1},
      {.die = 0,
       .rolls = {0, 50},
       .lines = {"KESSINGER DRIBBLES ONE DOWN TO FIRST", "LENDENON IS UP WITH IT", "HE TOSSES TO EAVER"},
       .mark = "mark 97,48,44,19",
       .code = "GO 3-1",
       .outLine = false,
       .fielderLeft = 1},
      {.die = 4,
       .rolls = {10, 85},
       .lines = {"HIGH CHOPPER , FIRST BASE", "LENDENON FIELDS AND TAGS KESSINGER"},
       .mark = "mark 141,48,88,19",
       .code = "GO 3U",
       .outLine = false,
       .fielderLeft = 3},
      {.die = 9,
       .rolls = {62, 20},
       .lines = {"KESSINGER BUNTS", "LENDENON CHARGES IT - GLOVES IT", "AND HE'LL TAKE IT TO FIRST HIMSELF"},
       .mark = "mark 141,48,88,19",
       .code = "GO 3U",
       .outLine = true,
       .fielderLeft = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die);
    Situation(0, 1);
    told.state.DecisionDieValue = c.die;
    Script(c.rolls);
    NarrateSlowRollerToFirst(told);
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_TRUE(screen.Saw("chart 49"));
    EXPECT_TRUE(screen.Saw(c.mark));
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderLeft);
  }
}

// The loops run every fielder against every speed letter with the hit and run off and on, checking
// codes only. Single plays after them check the wording, and the last one a decision made before
// the call.
TEST_F(SlowRollerNarration, RunnerOnFirstForcedOrTheOutAtFirstBySpeedAndHitAndRun) {
  struct Fielder {
    Call call;
    // Speed letters that give the force at second when no hit and run is on. Any other letter
    // tried gives the out at first, so A and D never force here.
    const char* forceLetters;
    const char* force;
    const char* out;
  };
  const Fielder fielders[] = {
      {NarrateSlowRollerToFirstRunnerOnFirst, "C", "FC 3-4", "GO 3-1"},
      {NarrateSlowRollerToSecondRunnerOnFirst, "BC", "FC 4-6", "GO 4-3"},
      {NarrateSlowRollerToThirdRunnerOnFirst, "C", "FC 5-4", "GO 5-3"},
      {NarrateSlowRollerToShortRunnerOnFirst, "BC", "FC 6-4", "GO 6-3"},
  };
  for (const Fielder& f : fielders) {
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      for (const int16_t hitAndRun : {0, 1}) {
        // The leading std::string makes each plus append text; the literals and the letter could
        // not be joined that way by themselves.
        SCOPED_TRACE(std::string(f.force) + " " + letter + " hit and run " + std::to_string(hitAndRun));
        Situation(1, 1);
        told.state.RunnerSpeedLetter = letter;
        told.state.HitAndRunOn = hitAndRun;
        // Two rolls are queued for every pass, though the second baseman's hit-and-run line draws
        // just one. A check that all rolls were used would therefore fail in this loop.
        Script({40, 60});
        f.call(told);
        // The rule under test: hit and run off, and the letter in the fielder's list. Shortstop
        // with B and no hit and run expects FC 6-4; the same B with it on expects GO 6-3.
        const bool force = hitAndRun == 0 && std::string(f.forceLetters).find(letter) != std::string::npos;
        EXPECT_EQ(Codes(), force ? f.force : f.out);
        EXPECT_FALSE(OutLineAskedFor());
      }
    }
  }
  // The lines of the force, of the out at first, and the second baseman's
  // one hit-and-run line.
  Situation(1, 0);
  // The last pass of the loop had the hit and run on. The force expected here needs it off again,
  // so this play also relies on the fresh situation.
  told.state.RunnerSpeedLetter = 'B';
  Script({40, 60});
  NarrateSlowRollerToShortRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"SLOW ROLLER TO SHORT", "ARRELSON FIELDS AND THROWS TO SECOND",
                               "ENKINS IS OUT AT SECOND", "KESSINGER IS ON WITH A FIELDERS CHOICE"}));
  // With more than one runner on, the force at second is still the play told, and the other runner
  // is not mentioned.
  Situation(5, 0);
  told.state.RunnerSpeedLetter = 'C';
  Script({95, 10});
  NarrateSlowRollerToThirdRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"KESSINGER BUNTS", "CHARLES WILL PLAY IT", "HE GOES TO SECOND", "THEY GET THE FORCE!",
                               "KESSINGER IS ON AT FIRST"}));
  Situation(1, 0);
  told.state.RunnerSpeedLetter = 'A';
  // Letter A is in no fielder's list, so the play is the out at first and the runner on first is
  // told moving up.
  Script({10, 70});
  NarrateSlowRollerToFirstRunnerOnFirst(told);
  EXPECT_EQ(Lines(),
            (LineList{"HIGH CHOPPER", "LENDENON IS UP WITH IT", "ENKINS WILL MOVE UP", "HE GETS THE OUT AT FIRST"}));
  Situation(1, 0);
  told.state.HitAndRunOn = 1;
  // One roll only, for the opening line; the line that follows is fixed, and the check on used
  // rolls below confirms the count.
  Script({92});
  NarrateSlowRollerToSecondRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"A SWINGING BUNT", "CHARGED BY EIS - HE HAS TO GO TO FIRST FOR THE OUT THERE"}));
  EXPECT_TRUE(RollsUsed());
  // The play routine's own decision is the play told.
  Situation(1, 0);
  told.state.RunnerSpeedLetter = 'A';
  // Set before the call, this outranks the letter: A alone would give the shortstop GO 6-3, but
  // the value 2 brings the force, FC 6-4.
  told.play.SlowRollerForcePlay = 2;
  Script({10, 10});
  NarrateSlowRollerToShortRunnerOnFirst(told);
  EXPECT_EQ(Codes(), "FC 6-4");
}

// These calls tell the out themselves and never ask for the out line in these rows. Who is on base
// shapes the wording: the catcher's call with second roll 60 sends one named runner to second on
// bases 1, but says "RUNNERS WILL MOVE UP" on bases 5.
TEST_F(SlowRollerNarration, RunnersMovingUpOnTheOutAtFirst) {
  struct Case {
    Call call;
    int bases;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  const Case cases[] = {
      {.call = NarrateSlowRollerToShortRunnerToThird,
       .bases = 2,
       .rolls = {40, 70},
       .lines = {"SLOW ROLLER TO SHORT", "ARRELSON IS UP WITH IT", "OUNG WILL MOVE UP", "HE GETS THE OUT AT FIRST"},
       .code = "GO 6-3"},
      // Two blanks before the second baseman's name.
      {.call = NarrateSlowRollerToSecondRunnerToThird,
       .bases = 2,
       .rolls = {40, 0},
       .lines = {"SLOW ROLLER TO  EIS", "CHARGED BY EIS", "HIS ONLY PLAY IS AT FIRST", "KESSINGER IS OUT"},
       .code = "GO 4-3"},
      {.call = NarrateSlowRollerToCatcherRunnerToThird,
       .bases = 2,
       .rolls = {0, 10},
       .lines = {"HIGH CHOPPER IN FRONT OF THE PLATE", "GRABBED BY ROTE", "HIS ONLY PLAY IS AT FIRST",
                 "KESSINGER IS OUT"},
       .code = "GO 2-3"},
      {.call = NarrateSlowRollerToCatcherRunnerOnFirst,
       .bases = 1,
       .rolls = {35, 60},
       .lines = {"SLOW ROLLER UP THE THIRD BASELINE", "ROTE FIELDS AND THROWS TO FIRST", "KESSINGER IS OUT AT FIRST",
                 "ENKINS GOES TO SECOND"},
       .code = "GO 2-3"},
      {.call = NarrateSlowRollerToCatcherRunnerOnFirst,
       .bases = 5,
       .rolls = {65, 60},
       .lines = {"HIT SLOWLY UP THE FIRST BASELINE", "ROTE IS UP WITH IT", "RUNNERS WILL MOVE UP",
                 "HE GETS THE OUT AT FIRST"},
       .code = "GO 2-3"},
      // Nothing of the runner on third.
      {.call = NarrateSlowRollerToPitcherRunnersAdvance,
       .bases = 4,
       .rolls = {95, 60},
       .lines = {"KESSINGER BUNTS", "EAVER IS UP WITH IT", "HE FIRES TO FIRST", "ENKINS GOES TO SECOND"},
       .code = "GO 1-3"},
      {.call = NarrateSlowRollerToPitcherRunnersAdvance,
       .bases = 5,
       .rolls = {0, 20},
       .lines = {"HIGH CHOPPER", "CHARGED BY EAVER", "HE GETS HIM", "RUNNERS MOVE UP"},
       .code = "GO 1-3"},
      {.call = NarrateSlowRollerToPitcherForceAtHome,
       .bases = 7,
       .rolls = {40, 30},
       .lines = {"SLOW ROLLER TO EAVER", "EAVER PLAYS IT", "HE THROWS HIM OUT AT THE PLATE"},
       .code = "GO 1-2"},
      {.call = NarrateSlowRollerToCatcherRunScores,
       .bases = 3,
       .rolls = {92, 80},
       .lines = {"A SWINGING BUNT", "ROTE FIELDS AND GUNS IT TO FIRST", "UNDLEY SCORES"},
       .code = "GO 2-3"},
  };
  for (const Case& c : cases) {
    // The second line names the fielder, which many openings do not, so it tells the rows apart in
    // a failure. Each row needs at least two lines for this.
    SCOPED_TRACE(c.lines[1]);
    Situation(c.bases, 1);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

// Once the opening is chosen nothing here is left to chance: the call itself fixes the fielder,
// the result at the plate or at first, and the code. A safe runner gives FC with the batter on
// first; a runner who is out gives GO with the throw to the catcher.
TEST_F(SlowRollerNarration, RunnerOnThirdHoldsIsOutIsSafeOrScores) {
  struct Case {
    Call call;
    int bases;
    // The single roll of these plays. At short 40 is a slow roller and 96 a swinging bunt; at
    // first 97 is a plain bunt.
    int opener;
    LineList lines;
    const char* code;
    // The fielder who started the play, even when the throw goes home, except where the first
    // baseman names the pitcher covering: that row leaves 1.
    int16_t fielderLeft;
  };
  const Case cases[] = {
      {.call = NarrateSlowRollerToSecondSafeAtPlate,
       .bases = 3,
       .opener = 10,
       .lines = {"HIGH CHOPPER", "FIELDED BY EIS", "THERE'S A PLAY AT THE PLATE!", "UNDLEY IS SAFE AT THE PLATE!",
                 "KESSINGER IS ON WITH A FIELDERS CHOICE"},
       .code = "FC 4-2",
       .fielderLeft = 4},
      {.call = NarrateSlowRollerToThirdSafeAtPlate,
       .bases = 6,
       .opener = 40,
       .lines = {"SLOW ROLLER TO THIRD", "FIELDED BY CHARLES", "THERE'S A PLAY AT THE PLATE!", "UNDLEY IS SAFE!",
                 "KESSINGER IS ON WITH A FIELDERS CHOICE"},
       .code = "FC 5-2",
       .fielderLeft = 5},
      {.call = NarrateSlowRollerToShortOutAtPlate,
       .bases = 3,
       .opener = 40,
       .lines = {"SLOW ROLLER TO SHORT", "CHARGED BY ARRELSON", "UNDLEY IS COMING HOME", "THE THROW IS THERE",
                 "HE'S OUT AT THE PLATE!"},
       .code = "GO 6-2",
       .fielderLeft = 6},
      {.call = NarrateSlowRollerToThirdOutAtPlate,
       .bases = 7,
       .opener = 70,
       .lines = {"HIT SLOWLY TO THIRD", "CHARGED BY CHARLES", "UNDLEY IS COMING HOME", "THE THROW IS THERE!",
                 "HE'S OUT AT THE PLATE!"},
       .code = "GO 5-2",
       .fielderLeft = 5},
      {.call = NarrateSlowRollerToFirstOutAtPlate,
       .bases = 3,
       .opener = 93,
       .lines = {"A SWINGING BUNT", "CHARGED BY LENDENON", "UNDLEY IS COMING HOME", "THE THROW IS THERE",
                 "HE'S OUT AT THE PLATE!"},
       .code = "GO 3-2",
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToFirstRunnerHolds,
       .bases = 4,
       .opener = 97,
       .lines = {"KESSINGER BUNTS", "LENDENON IS UP WITH IT", "UNDLEY IS HOLDING AT THIRD",
                 "LENDENON TAKES IT TO THE BAG"},
       .code = "GO 3U",
       .fielderLeft = 3},
      {.call = NarrateSlowRollerToShortRunnerHolds,
       .bases = 6,
       .opener = 96,
       .lines = {"A SWINGING BUNT", "ARRELSON IS UP WITH IT", "UNDLEY IS HOLDING AT THIRD",
                 "ARRELSON FIELDS AND THROWS IT TO FIRST"},
       .code = "GO 6-3",
       .fielderLeft = 6},
      // The first baseman's sure out names the pitcher covering.
      {.call = NarrateSlowRollerToFirstRunScores,
       .bases = 3,
       .opener = 5,
       .lines = {"HIGH CHOPPER", "LENDENON IS UP WITH IT", "UNDLEY IS COMING HOME", "HE GOES TO EAVER AT FIRST",
                 "HE TOOK THE SURE OUT", "IT'S NOW 1 TO 0"},
       .code = "GO 3-1",
       .fielderLeft = 1},
      {.call = NarrateSlowRollerToSecondRunScores,
       .bases = 7,
       .opener = 31,
       .lines = {"SLOW ROLLER TO SECOND", "EIS IS UP WITH IT", "UNDLEY IS COMING HOME",
                 "EIS FIELDS AND THROWS IT TO FIRST", "HE TOOK THE SURE OUT", "IT'S NOW 1 TO 0"},
       .code = "GO 4-3",
       .fielderLeft = 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // No out line whatever the outs.
    Situation(c.bases, 2);
    // The run-scoring rows announce a score, so both sides start from nothing; the run now coming
    // in makes it 1 TO 0.
    told.state.TeamRuns = {0, 0};
    // A second draw has no roll queued for it; the check below confirms that this one was taken.
    Script({c.opener});
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderLeft);
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

// The score told already counts the run coming in, so the batting side stands one higher than its
// stored runs. The larger number comes first whichever side owns it, and the line names no team.
TEST_F(SlowRollerNarration, TheNewScoreNamesTheLeadingSideFirst) {
  struct Case {
    Side batting;
    // Visitors and home both bat in the table, so the order of the numbers cannot pass by
    // following a fixed side. Visitors with 1 against 3 become 2, still behind, and the line is 3
    // TO 2; home with 2 against 3 draws level at 3 TO 3.
    int16_t battingRuns;
    int16_t otherRuns;
    const char* line;
  };
  const Case cases[] = {
      {.batting = Side::Visitors, .battingRuns = 2, .otherRuns = 2, .line = "IT'S NOW 3 TO 2"},
      {.batting = Side::Visitors, .battingRuns = 1, .otherRuns = 3, .line = "IT'S NOW 3 TO 2"},
      {.batting = Side::Home, .battingRuns = 2, .otherRuns = 3, .line = "IT'S NOW 3 TO 3"},
      {.batting = Side::Home, .battingRuns = 4, .otherRuns = 0, .line = "IT'S NOW 5 TO 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Situation(3, 0);
    // Must agree with the side whose runs are raised below, since the call adds the new run to the
    // batting side's total.
    SetBattingSide(told.state, c.batting);
    Runs(told.state, c.batting) = c.battingRuns;
    Runs(told.state, OtherSide(c.batting)) = c.otherRuns;
    // Picks the opening line only; the score does not depend on it.
    Script({0});
    NarrateSlowRollerToThirdRunScores(told);
    // The score is the closing line, so the wording of the play before it does not matter to this
    // test.
    EXPECT_EQ(Lines().back(), c.line);
  }
}

}  // namespace
}  // namespace tvr
