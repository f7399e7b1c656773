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

class SlowRollerNarration : public OutCallFixture {};

TEST_F(SlowRollerNarration, QuickPlayWritesTheCodeAndDrawsOnlyTheRollsThatDecideIt) {
  struct Case {
    Call call;
    int bases;
    int16_t die;
    int16_t hitAndRun;
    char speed;
    std::vector<int> rolls;  // drawn in quick play too
    const char* code;
  };
  const Case cases[] = {
      {NarrateSlowRollerToFirst, 0, 3, 0, 'C', {50}, "GO 3-1"},
      {NarrateSlowRollerToFirst, 0, 4, 0, 'C', {50}, "GO 3U"},
      {NarrateSlowRollerToSecond, 0, 0, 0, 'C', {}, "GO 4-3"},
      {NarrateSlowRollerToThird, 0, 0, 0, 'C', {}, "GO 5-3"},
      {NarrateSlowRollerToShort, 0, 0, 0, 'C', {}, "GO 6-3"},
      {NarrateSlowRollerToCatcher, 0, 0, 0, 'C', {}, "GO 2-3"},
      {NarrateSlowRollerToPitcher, 0, 0, 0, 'C', {}, "GO 1-3"},
      {NarrateSlowRollerToShortRunnerOnFirst, 1, 0, 0, 'B', {10}, "FC 6-4"},
      {NarrateSlowRollerToThirdRunnerOnFirst, 1, 0, 0, 'B', {10}, "GO 5-3"},
      // The second baseman's hit-and-run line needs no roll; the others draw one.
      {NarrateSlowRollerToSecondRunnerOnFirst, 1, 0, 1, 'C', {}, "GO 4-3"},
      {NarrateSlowRollerToFirstRunnerOnFirst, 1, 0, 1, 'C', {10}, "GO 3-1"},
      {NarrateSlowRollerToCatcherRunnerOnFirst, 5, 0, 0, 'C', {10}, "GO 2-3"},
      {NarrateSlowRollerToShortRunnerToThird, 2, 0, 0, 'C', {}, "GO 6-3"},
      {NarrateSlowRollerToCatcherRunnerToThird, 2, 0, 0, 'C', {}, "GO 2-3"},
      {NarrateSlowRollerToPitcherRunnersAdvance, 4, 0, 0, 'C', {}, "GO 1-3"},
      {NarrateSlowRollerToPitcherForceAtHome, 7, 0, 0, 'C', {}, "GO 1-2"},
      {NarrateSlowRollerToFirstRunnerHolds, 3, 0, 0, 'C', {}, "GO 3U"},
      {NarrateSlowRollerToSecondSafeAtPlate, 6, 0, 0, 'C', {}, "FC 4-2"},
      {NarrateSlowRollerToThirdOutAtPlate, 3, 0, 0, 'C', {}, "GO 5-2"},
      {NarrateSlowRollerToShortRunScores, 7, 0, 0, 'C', {}, "GO 6-3"},
      {NarrateSlowRollerToCatcherRunScores, 3, 0, 0, 'C', {}, "GO 2-3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Situation(c.bases, 1);
    QuickPlay();
    told.state.DecisionDieValue = c.die;
    told.state.HitAndRunOn = c.hitAndRun;
    told.state.RunnerSpeedLetter = c.speed;
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(screen.log.empty()) << "no line, no chart";
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

TEST_F(SlowRollerNarration, BasesEmptyCallsByRollAndTheirOutLine) {
  struct Case {
    Call call;
    int16_t outs;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
    bool outLine;
    int16_t fielderLeft;
  };
  const Case cases[] = {
      // A phrase that tells the out spares the out line, except at the third out.
      {NarrateSlowRollerToThird,
       1,
       {20, 98},
       {"KESSINGER DRIBBLES ONE DOWN TO THIRD", "CHARLES CHARGES IT - HIGH THROW!", "LENDENON BRINGS IT DOWN!"},
       "GO 5-3",
       false,
       3},
      {NarrateSlowRollerToThird,
       2,
       {20, 99},
       {"KESSINGER DRIBBLES ONE DOWN TO THIRD", "CHARLES BAREHANDS - THE THROW'S WIDE!", "LENDENON MAKES THE STRETCH!"},
       "GO 5-3",
       true,
       3},
      {NarrateSlowRollerToThird,
       0,
       {12, 12},
       {"HIGH CHOPPER TOWARDS THIRD", "BAREHANDED PICK-UP BY  CHARLES", "HE SNAPS IT OVER TO FIRST - IN TIME!"},
       "GO 5-3",
       false,
       5},
      {NarrateSlowRollerToThird,
       0,
       {4, 75},
       {"HIGH CHOP OFF THE PLATE", "CHARLES FIELDS AND GUNS IT TO FIRST"},
       "GO 5-3",
       true,
       5},
      {NarrateSlowRollerToSecond,
       1,
       {24, 13},
       {"KESSINGER DRIBBLES ONE DOWN TO SECOND", "BAREHANDED PICK-UP BY EIS",
        "HE SNAPS IT OVER TO FIRST - IN TIME TO GET KESSINGER"},
       "GO 4-3",
       false,
       4},
      {NarrateSlowRollerToSecond,
       1,
       {70, 99},
       {"A LITTLE SQUIBBER", "EIS CHARGES, HIS THROW IS WIDE", "LENDENON STAYS ON THE BAG!"},
       "GO 4-3",
       false,
       3},
      {NarrateSlowRollerToShort,
       0,
       {44, 99},
       {"KESSINGER DRIBBLES ONE TOWARDS SHORT", "ARRELSON CHARGES , HIS THROW IS LOW!",
        "LENDENON SCOOPS IT ON ONE HOP!"},
       "GO 6-3",
       false,
       3},
      {NarrateSlowRollerToShort,
       0,
       {60, 50},
       {"HIGH BOUNCER TO SHORT", "ARRELSON PICKS IT UP", "HE QUICKLY THROWS TO LENDENON"},
       "GO 6-3",
       true,
       3},
      {NarrateSlowRollerToShort,
       0,
       {80, 24},
       {"CHECK SWING, SLOW GROUND BALL", "BAREHANDED PICK-UP BY ARRELSON",
        "HE SNAPS IT OVER TO FIRST - IN TIME TO GET KESSINGER BY A STEP"},
       "GO 6-3",
       false,
       6},
      {NarrateSlowRollerToCatcher,
       0,
       {95, 30},
       {"KESSINGER BUNTS", "ROTE WILL PLAY IT", "HE THROWS HIM OUT"},
       "GO 2-3",
       false,
       2},
      {NarrateSlowRollerToCatcher,
       0,
       {90, 60},
       {"A LITTLE EXCUSE ME ROLLER IN FRONT OF THE PLATE", "ROTE PICKS IT UP", "HE FIRES TO FIRST"},
       "GO 2-3",
       true,
       2},
      {NarrateSlowRollerToPitcher,
       1,
       {45, 80},
       {"SLOW ROLLER TO EAVER", "EAVER FIELDS AND GUNS IT TO FIRST"},
       "GO 1-3",
       true,
       1},
      {NarrateSlowRollerToPitcher,
       1,
       {70, 0},
       {"HIT SLOWLY TO EAVER", "EAVER IS OFF THE MOUND AND MAKES A BARE HANDED PICK-UP", "HE GETS HIM"},
       "GO 1-3",
       false,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(0, c.outs);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderLeft);
    EXPECT_EQ(told.state.Outs, c.outs) << "the call records no out";
  }
}

TEST_F(SlowRollerNarration, FirstBasemanGoesToTheBagOrTossesToThePitcherByTheDie) {
  struct Case {
    int16_t die;
    std::vector<int> rolls;
    LineList lines;
    const char* mark;
    const char* code;
    bool outLine;
    int16_t fielderLeft;
  };
  const Case cases[] = {
      {3,
       {25, 10},
       {"SLOW ROLLER TO FIRST", "LENDENON WAITS FOR IT", "HE TOSSES TO EAVER"},
       "mark 97,48,44,19",
       "GO 3-1",
       true,
       1},
      {0,
       {0, 50},
       {"KESSINGER DRIBBLES ONE DOWN TO FIRST", "LENDENON IS UP WITH IT", "HE TOSSES TO EAVER"},
       "mark 97,48,44,19",
       "GO 3-1",
       false,
       1},
      {4,
       {10, 85},
       {"HIGH CHOPPER , FIRST BASE", "LENDENON FIELDS AND TAGS KESSINGER"},
       "mark 141,48,88,19",
       "GO 3U",
       false,
       3},
      {9,
       {62, 20},
       {"KESSINGER BUNTS", "LENDENON CHARGES IT - GLOVES IT", "AND HE'LL TAKE IT TO FIRST HIMSELF"},
       "mark 141,48,88,19",
       "GO 3U",
       true,
       3},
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

TEST_F(SlowRollerNarration, RunnerOnFirstForcedOrTheOutAtFirstBySpeedAndHitAndRun) {
  struct Fielder {
    Call call;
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
        SCOPED_TRACE(std::string(f.force) + " " + letter + " hit and run " + std::to_string(hitAndRun));
        Situation(1, 1);
        told.state.RunnerSpeedLetter = letter;
        told.state.HitAndRunOn = hitAndRun;
        Script({40, 60});
        f.call(told);
        const bool force = hitAndRun == 0 && std::string(f.forceLetters).find(letter) != std::string::npos;
        EXPECT_EQ(Codes(), force ? f.force : f.out);
        EXPECT_FALSE(OutLineAskedFor());
      }
    }
  }
  // The lines of the force, of the out at first, and the second baseman's
  // one hit-and-run line.
  Situation(1, 0);
  told.state.RunnerSpeedLetter = 'B';
  Script({40, 60});
  NarrateSlowRollerToShortRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"SLOW ROLLER TO SHORT", "ARRELSON FIELDS AND THROWS TO SECOND",
                               "ENKINS IS OUT AT SECOND", "KESSINGER IS ON WITH A FIELDERS CHOICE"}));
  Situation(5, 0);
  told.state.RunnerSpeedLetter = 'C';
  Script({95, 10});
  NarrateSlowRollerToThirdRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"KESSINGER BUNTS", "CHARLES WILL PLAY IT", "HE GOES TO SECOND", "THEY GET THE FORCE!",
                               "KESSINGER IS ON AT FIRST"}));
  Situation(1, 0);
  told.state.RunnerSpeedLetter = 'A';
  Script({10, 70});
  NarrateSlowRollerToFirstRunnerOnFirst(told);
  EXPECT_EQ(Lines(),
            (LineList{"HIGH CHOPPER", "LENDENON IS UP WITH IT", "ENKINS WILL MOVE UP", "HE GETS THE OUT AT FIRST"}));
  Situation(1, 0);
  told.state.HitAndRunOn = 1;
  Script({92});
  NarrateSlowRollerToSecondRunnerOnFirst(told);
  EXPECT_EQ(Lines(), (LineList{"A SWINGING BUNT", "CHARGED BY EIS - HE HAS TO GO TO FIRST FOR THE OUT THERE"}));
  EXPECT_TRUE(RollsUsed());
  // The play routine's own decision is the play told.
  Situation(1, 0);
  told.state.RunnerSpeedLetter = 'A';
  told.play.SlowRollerForcePlay = 2;
  Script({10, 10});
  NarrateSlowRollerToShortRunnerOnFirst(told);
  EXPECT_EQ(Codes(), "FC 6-4");
}

TEST_F(SlowRollerNarration, RunnersMovingUpOnTheOutAtFirst) {
  struct Case {
    Call call;
    int bases;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  const Case cases[] = {
      {NarrateSlowRollerToShortRunnerToThird,
       2,
       {40, 70},
       {"SLOW ROLLER TO SHORT", "ARRELSON IS UP WITH IT", "OUNG WILL MOVE UP", "HE GETS THE OUT AT FIRST"},
       "GO 6-3"},
      // Two blanks before the second baseman's name.
      {NarrateSlowRollerToSecondRunnerToThird,
       2,
       {40, 0},
       {"SLOW ROLLER TO  EIS", "CHARGED BY EIS", "HIS ONLY PLAY IS AT FIRST", "KESSINGER IS OUT"},
       "GO 4-3"},
      {NarrateSlowRollerToCatcherRunnerToThird,
       2,
       {0, 10},
       {"HIGH CHOPPER IN FRONT OF THE PLATE", "GRABBED BY ROTE", "HIS ONLY PLAY IS AT FIRST", "KESSINGER IS OUT"},
       "GO 2-3"},
      {NarrateSlowRollerToCatcherRunnerOnFirst,
       1,
       {35, 60},
       {"SLOW ROLLER UP THE THIRD BASELINE", "ROTE FIELDS AND THROWS TO FIRST", "KESSINGER IS OUT AT FIRST",
        "ENKINS GOES TO SECOND"},
       "GO 2-3"},
      {NarrateSlowRollerToCatcherRunnerOnFirst,
       5,
       {65, 60},
       {"HIT SLOWLY UP THE FIRST BASELINE", "ROTE IS UP WITH IT", "RUNNERS WILL MOVE UP", "HE GETS THE OUT AT FIRST"},
       "GO 2-3"},
      // Nothing of the runner on third.
      {NarrateSlowRollerToPitcherRunnersAdvance,
       4,
       {95, 60},
       {"KESSINGER BUNTS", "EAVER IS UP WITH IT", "HE FIRES TO FIRST", "ENKINS GOES TO SECOND"},
       "GO 1-3"},
      {NarrateSlowRollerToPitcherRunnersAdvance,
       5,
       {0, 20},
       {"HIGH CHOPPER", "CHARGED BY EAVER", "HE GETS HIM", "RUNNERS MOVE UP"},
       "GO 1-3"},
      {NarrateSlowRollerToPitcherForceAtHome,
       7,
       {40, 30},
       {"SLOW ROLLER TO EAVER", "EAVER PLAYS IT", "HE THROWS HIM OUT AT THE PLATE"},
       "GO 1-2"},
      {NarrateSlowRollerToCatcherRunScores,
       3,
       {92, 80},
       {"A SWINGING BUNT", "ROTE FIELDS AND GUNS IT TO FIRST", "UNDLEY SCORES"},
       "GO 2-3"},
  };
  for (const Case& c : cases) {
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

TEST_F(SlowRollerNarration, RunnerOnThirdHoldsIsOutIsSafeOrScores) {
  struct Case {
    Call call;
    int bases;
    int opener;
    LineList lines;
    const char* code;
    int16_t fielderLeft;
  };
  const Case cases[] = {
      {NarrateSlowRollerToSecondSafeAtPlate,
       3,
       10,
       {"HIGH CHOPPER", "FIELDED BY EIS", "THERE'S A PLAY AT THE PLATE!", "UNDLEY IS SAFE AT THE PLATE!",
        "KESSINGER IS ON WITH A FIELDERS CHOICE"},
       "FC 4-2",
       4},
      {NarrateSlowRollerToThirdSafeAtPlate,
       6,
       40,
       {"SLOW ROLLER TO THIRD", "FIELDED BY CHARLES", "THERE'S A PLAY AT THE PLATE!", "UNDLEY IS SAFE!",
        "KESSINGER IS ON WITH A FIELDERS CHOICE"},
       "FC 5-2",
       5},
      {NarrateSlowRollerToShortOutAtPlate,
       3,
       40,
       {"SLOW ROLLER TO SHORT", "CHARGED BY ARRELSON", "UNDLEY IS COMING HOME", "THE THROW IS THERE",
        "HE'S OUT AT THE PLATE!"},
       "GO 6-2",
       6},
      {NarrateSlowRollerToThirdOutAtPlate,
       7,
       70,
       {"HIT SLOWLY TO THIRD", "CHARGED BY CHARLES", "UNDLEY IS COMING HOME", "THE THROW IS THERE!",
        "HE'S OUT AT THE PLATE!"},
       "GO 5-2",
       5},
      {NarrateSlowRollerToFirstOutAtPlate,
       3,
       93,
       {"A SWINGING BUNT", "CHARGED BY LENDENON", "UNDLEY IS COMING HOME", "THE THROW IS THERE",
        "HE'S OUT AT THE PLATE!"},
       "GO 3-2",
       3},
      {NarrateSlowRollerToFirstRunnerHolds,
       4,
       97,
       {"KESSINGER BUNTS", "LENDENON IS UP WITH IT", "UNDLEY IS HOLDING AT THIRD", "LENDENON TAKES IT TO THE BAG"},
       "GO 3U",
       3},
      {NarrateSlowRollerToShortRunnerHolds,
       6,
       96,
       {"A SWINGING BUNT", "ARRELSON IS UP WITH IT", "UNDLEY IS HOLDING AT THIRD",
        "ARRELSON FIELDS AND THROWS IT TO FIRST"},
       "GO 6-3",
       6},
      // The first baseman's sure out names the pitcher covering.
      {NarrateSlowRollerToFirstRunScores,
       3,
       5,
       {"HIGH CHOPPER", "LENDENON IS UP WITH IT", "UNDLEY IS COMING HOME", "HE GOES TO EAVER AT FIRST",
        "HE TOOK THE SURE OUT", "IT'S NOW 1 TO 0"},
       "GO 3-1",
       1},
      {NarrateSlowRollerToSecondRunScores,
       7,
       31,
       {"SLOW ROLLER TO SECOND", "EIS IS UP WITH IT", "UNDLEY IS COMING HOME", "EIS FIELDS AND THROWS IT TO FIRST",
        "HE TOOK THE SURE OUT", "IT'S NOW 1 TO 0"},
       "GO 4-3",
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // No out line whatever the outs.
    Situation(c.bases, 2);
    told.state.TeamRuns = {0, 0};
    Script({c.opener});
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderLeft);
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

TEST_F(SlowRollerNarration, TheNewScoreNamesTheLeadingSideFirst) {
  struct Case {
    Side batting;
    int16_t battingRuns;
    int16_t otherRuns;
    const char* line;
  };
  const Case cases[] = {
      {Side::Visitors, 2, 2, "IT'S NOW 3 TO 2"},
      {Side::Visitors, 1, 3, "IT'S NOW 3 TO 2"},
      {Side::Home, 2, 3, "IT'S NOW 3 TO 3"},
      {Side::Home, 4, 0, "IT'S NOW 5 TO 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Situation(3, 0);
    SetBattingSide(told.state, c.batting);
    Runs(told.state, c.batting) = c.battingRuns;
    Runs(told.state, OtherSide(c.batting)) = c.otherRuns;
    Script({0});
    NarrateSlowRollerToThirdRunScores(told);
    EXPECT_EQ(Lines().back(), c.line);
  }
}

}  // namespace
}  // namespace tvr
