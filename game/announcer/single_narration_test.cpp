// Singles to the outfield and through the infield as the announcer tells
// them, with the single's code and closing remark.

#include <gtest/gtest.h>

#include "common/formats/game_side.h"
#include "game/announcer/hit_narration.h"
#include "game/announcer/narration.h"
#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

using testing_support::NarrationFixture;
using LineList = std::vector<std::string>;

// Runs the telling of singles against scripted wording rolls and compares the lines on the screen
// log, the score-sheet code and, in many tests, whether the script was used up. Tests change the
// state held in told, queue rolls in the order the call draws them, then make the call; the table
// loops first clear what they are about to check, as log and score sheet keep what earlier calls
// wrote. The set-up's three team hits and one batter hit keep the closing remark plain, so a last
// roll of 85 with the bases empty gives the "single for" line. Infield singles, tested last, draw
// a new die and mark a chart.
class SingleNarration : public NarrationFixture {
 protected:
  void SetUp() override {
    NarrationFixture::SetUp();
    told.state.DayNight = "NIGHT";
    told.state.VisitorHits = 3;
    BatterHasHits(1);
  }
};

// Each call runs with AnnouncerSpeed at 1 and must leave its code and no line at all. The mark
// passed as the second argument is 0 in some rows and -1 in others, and the code depends only on
// the field: 7 for left, 8 for center, 9 for right.
TEST_F(SingleNarration, QuickPlayWritesOnlyTheCode) {
  struct Case {
    void (*call)(Game&);
    const char* code;
  };
  // The ground singles take only the game and fit the pointer as they are; the others need a
  // second argument, so a captureless lambda supplies it and still converts to the same function
  // pointer.
  const Case cases[] = {
      {[](Game& g) { NarrateLinerSingleToLeft(g, 0); }, "SNG 7"},
      {[](Game& g) { NarrateLinerSingleToCenter(g, -1); }, "SNG 8"},
      {[](Game& g) { NarrateLinerSingleToRight(g, 0); }, "SNG 9"},
      {NarrateGroundSingleToLeft, "SNG 7"},
      {NarrateGroundSingleToCenter, "SNG 8"},
      {NarrateGroundSingleToRight, "SNG 9"},
      {[](Game& g) { NarrateArmCheckSingleToLeft(g, 0); }, "SNG 7"},
      {[](Game& g) { NarrateArmCheckSingleToCenter(g, 0); }, "SNG 8"},
      {[](Game& g) { NarrateArmCheckSingleToRight(g, -1); }, "SNG 9"},
  };
  told.state.AnnouncerSpeed = 1;
  for (const Case& c : cases) {
    // The cell is emptied before each call because neighbouring rows can expect the same code, and
    // a leftover "SNG 7" would hide a call that wrote nothing.
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
  }
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(wording.script.empty());
}

// Liner singles by the flip-card tag, the batter's side and the die; the
// closing roll 85 with none out gives the leadoff remark.
TEST_F(SingleNarration, LinerSinglesByTagSideAndDie) {
  struct Case {
    void (*call)(Game&, int16_t);
    const char* tag;
    int16_t side;
    int16_t die;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
  };
  // The rolls are listed in drawing order. In {3, 2, 85} the 3 is the opening roll, the 2 picks
  // the phrase for the tag "hs" and the 85 picks the remark. The "aa" rows have no phrase roll
  // because the batter's side and the die choose the line: to center, 'L' with die 2 goes to left
  // center and 'R' with die 0 to right center.
  const Case cases[] = {
      {NarrateLinerSingleToCenter, "", 'R', 0, {3, 85}, {"BASE HIT, CENTER FIELD"}, "SNG 8"},
      {NarrateLinerSingleToCenter, "aa", 'L', 2, {3, 85}, {"KESSINGER SLICES IT INTO LEFT CENTER"}, "SNG 8"},
      {NarrateLinerSingleToCenter,
       "aa",
       'R',
       0,
       {3, 85},
       {"KESSINGER TAKES IT THE OTHER WAY INTO RIGHT CENTER"},
       "SNG 8"},
      {NarrateLinerSingleToCenter,
       "hs",
       'R',
       0,
       {3, 2, 85},
       {"HARD HIT INTO CENTER FIELD - GEE CAN'T CATCH UP TO IT"},
       "SNG 8"},
      {NarrateLinerSingleToCenter, "av", 'R', 0, {3, 4, 85}, {"LINED, OVER ARRELSON INTO CENTER"}, "SNG 8"},
      {NarrateLinerSingleToCenter, "bl", 'R', 0, {3, 1, 85}, {"KESSINGER POPS ONE INTO SHALLOW CENTER"}, "SNG 8"},
      {NarrateLinerSingleToLeft, "hs", 'R', 0, {3, 0, 85}, {"KESSINGER LINES ONE INTO LEFT"}, "SNG 7"},
      {NarrateLinerSingleToLeft, "aa", 'L', 9, {3, 85}, {"KESSINGER SPRAYS IT DOWN THE LEFT FIELD LINE"}, "SNG 7"},
      // right draws no opening roll; 'R' is its tested side
      {NarrateLinerSingleToRight, "aa", 'R', 7, {85}, {"KESSINGER HITS IT TOWARD THE RIGHT FIELD LINE"}, "SNG 9"},
      {NarrateLinerSingleToRight, "av", 'L', 0, {4, 85}, {"LINED, OVER EIS INTO RIGHT"}, "SNG 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.die));
    screen.log.clear();
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    told.play.SingleHitCode = c.tag;
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    // Assigning replaces the whole script, so rolls that a failed case left behind cannot shift
    // the draws of the next one.
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call(told, 0);
    LineList expected = c.lines;
    expected.push_back("A LEADOFF SINGLE FOR KESSINGER");
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(Codes(), c.code);
    // An empty script shows that the call drew as many rolls as the row lists. An extra or a
    // missing draw would move every later roll in the stream, even where the lines happen to
    // match.
    EXPECT_TRUE(wording.script.empty());
  }
}

// The special lines need both the home team's name and the mark -1. The last part keeps the mark
// and changes only the team, and the ordinary opener comes back.
TEST_F(SingleNarration, StarredSingleAtTheRockiesParkOnly) {
  told.state.HomeTeamName = "ROCKIES";
  Roll({3, 85});
  NarrateLinerSingleToCenter(told, -1);
  EXPECT_EQ(Lines(), (LineList{"SOFT LINER, CENTER FIELD", "IT FALLS IN. . .",
                               "GEE WAS PLAYING DEEP TO COMPENSATE FOR THE VAST GROUND HERE AT COORS",
                               "A LEADOFF SINGLE FOR KESSINGER"}));
  // The arm-check call: the same lines, no cut-off line.
  screen.log.clear();
  // With DoubleCheck at -1 an arm-check single can end on the fielder cutting the ball off, as the
  // arm-check test below shows. Setting it here proves that the starred telling leaves that line
  // out.
  told.play.OutfieldCheck.DoubleCheck = -1;
  Roll({85});
  NarrateArmCheckSingleToRight(told, -1);
  EXPECT_EQ(Lines(),
            (LineList{"SOFT LINER, RIGHT FIELD", "IT FALLS IN. . .",
                      "JUST TO MUCH GROUND FOR WOBODA TO COVER HERE AT COORS", "A LEADOFF SINGLE FOR KESSINGER"}));
  // Elsewhere the starred single is told like any other.
  screen.log.clear();
  told.state.HomeTeamName = "METS";
  Roll({3, 85});
  NarrateLinerSingleToCenter(told, -1);
  EXPECT_EQ(Lines().front(), "BASE HIT, CENTER FIELD");
}

TEST_F(SingleNarration, GroundSinglesByRollAndSituation) {
  struct Case {
    void (*call)(Game&);
    int bases;
    int16_t outs;
    std::vector<int> rolls;
    LineList lines;
  };
  // The first roll picks the ground-ball line and the 85 at the end, present only with the bases
  // empty, picks the remark. On a bad hop a roll in between names the fielder: 10 and 49 give the
  // second baseman and 50 the shortstop, so the two 49 and 50 rows pin the boundary.
  const Case cases[] = {
      {NarrateGroundSingleToRight,
       0,
       1,
       {88, 85},
       {"GROUND BALL, INTO RIGHT FIELD", "A LITTLE SEEING EYE GROUND BALL THAT MADE IT THRU",
        "A ONE OUT SINGLE FOR KESSINGER"}},
      {NarrateGroundSingleToCenter,
       0,
       0,
       {89, 85},
       {"GROUND BALL, INTO CENTER FIELD", "A LITTLE SEEING, EYE GROUND BALL THAT MADE IT THRU",
        "A LEADOFF SINGLE FOR KESSINGER"}},
      // a runner on: no seeing-eye line, and the ending writes no remark
      {NarrateGroundSingleToCenter, 1, 0, {89}, {"GROUND BALL, INTO CENTER FIELD"}},
      // left: the seeing-eye line goes by the outs
      {NarrateGroundSingleToLeft,
       1,
       0,
       {90},
       {"GROUND BALL, INTO LEFT FIELD", "A LITTLE SEEING-EYE GROUND BALL THAT MADE IT THRU"}},
      {NarrateGroundSingleToCenter,
       0,
       2,
       {95, 85},
       {"GROUND BALL UP THE MIDDLE", "AND OVER THE BAG INTO CENTER FIELD", "A TWO OUT SINGLE FOR KESSINGER"}},
      // the bad hop names the second baseman or the shortstop
      {NarrateGroundSingleToLeft,
       0,
       0,
       {99, 10, 85},
       {"GROUND BALL", "BAD HOP! OVER EIS", "A LEADOFF SINGLE FOR KESSINGER"}},
      {NarrateGroundSingleToLeft,
       0,
       0,
       {99, 49, 85},
       {"GROUND BALL", "BAD HOP! OVER EIS", "A LEADOFF SINGLE FOR KESSINGER"}},
      {NarrateGroundSingleToRight,
       0,
       0,
       {98, 50, 85},
       {"GROUND BALL", "A WICKED HOP OVER ARRELSON!", "A LEADOFF SINGLE FOR KESSINGER"}},
  };
  // The play is marked as a ground ball because the ending reads it when runners are on: it then
  // writes the code alone, where a ball in the air would add "BASE HIT!".
  told.state.GroundBallPlay = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rolls.front());
    screen.log.clear();
    told.state.VisitorScoreSheet[19] = {"", "", ""};
    PutRunners(c.bases);
    // PutRunners works on the fixture's game, while the narration reads told, so the base state
    // has to be copied across before the call.
    told.state.BaseState = game.state.BaseState;
    told.state.Outs = c.outs;
    wording.script.assign(c.rolls.begin(), c.rolls.end());
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(wording.script.empty());
    EXPECT_FALSE(Codes().empty());
  }
}

TEST_F(SingleNarration, ArmCheckSinglesAndTheCutOffLine) {
  struct Case {
    void (*call)(Game&, int16_t);
    int16_t side;
    int16_t die;
    int16_t doubleChecked;
    LineList lines;
  };
  // The first two rows differ only in DoubleCheck, so the cut-off line hangs on that value alone.
  // The die 4 row has it at -1 as well and still shows no second line, since its phrase is a
  // closing one.
  const Case cases[] = {
      {NarrateArmCheckSingleToRight,
       'R',
       0,
       -1,
       {"KESSINGER TAKES IT THE OTHER WAY INTO RIGHT CENTER", "WOBODA CUTS IT OFF"}},
      {NarrateArmCheckSingleToRight, 'R', 0, 0, {"KESSINGER TAKES IT THE OTHER WAY INTO RIGHT CENTER"}},
      // a marked line ends the call at once
      {NarrateArmCheckSingleToRight, 'R', 4, -1, {"KESSINGER SLICES IT INTO RIGHT CENTER"}},
      {NarrateArmCheckSingleToCenter,
       'L',
       9,
       -1,
       {"KESSINGER SHOOTS IT INTO RIGHT CENTER", "GEE FIELDS IT - HE READ IT PERFECTLY"}},
      {NarrateArmCheckSingleToLeft, 'L', 7, -1, {"KESSINGER PULLS IT DOWN THE LINE", "ONES GETS TO IT QUICKLY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die);
    screen.log.clear();
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    told.play.OutfieldCheck.DoubleCheck = c.doubleChecked;
    // Only the remark's roll is queued: the side and the die choose the phrase of an arm-check
    // single.
    Roll({85});
    c.call(told, 0);
    LineList expected = c.lines;
    expected.push_back("A LEADOFF SINGLE FOR KESSINGER");
    EXPECT_EQ(Lines(), expected);
  }
}

// No roll is queued because a runner on base rules out the remark; the fixed line takes its place.
// The ending must also leave the field it was given in FielderPosition[0].
TEST_F(SingleNarration, EndingWithRunnersOnAfterABallInTheAir) {
  PutRunners(1);
  told.state.BaseState = 1;
  told.state.FlyBallPlay = 1;
  NarrateSingleEnding(told, 9);
  EXPECT_EQ(Lines(), (LineList{"BASE HIT!"}));
  EXPECT_EQ(Codes(), "SNG 9");
  EXPECT_EQ(told.state.FielderPosition[0], 9);
}

// A ground single with runners on gets no remark, but its code all the same,
// whether the card's cell or the play made it a ground ball.
TEST_F(SingleNarration, EndingWithRunnersOnAfterAGroundBallWritesTheCodeAlone) {
  for (const bool cardSaysGround : {true, false}) {
    SCOPED_TRACE(cardSaysGround);
    screen.log.clear();
    // The cell of the batter at the plate is the inning's base index plus his batting slot. It is
    // cleared on both passes, as each expects the same code.
    told.state.VisitorScoreSheet[told.state.ScoreSheetInningBase + told.state.VisitorBattingSlot] = {};
    PutRunners(1);
    told.state.BaseState = 1;
    // Exactly one of the two flags is set on each pass, so either one by itself must be enough to
    // keep "BASE HIT!" away.
    told.play.GroundHitFlag = cardSaysGround ? 1 : 0;
    told.state.GroundBallPlay = cardSaysGround ? 0 : 1;
    NarrateSingleEnding(told, 7);
    EXPECT_EQ(Lines(), LineList{});
    EXPECT_EQ(Codes(), "SNG 7");
  }
}

TEST_F(SingleNarration, EndingWithAnErrorCheckPendingWritesItsCodeOnce) {
  // The ending is called directly here, so the batter's name that its remark tells has to be
  // loaded first.
  LoadBatterName(told);
  told.state.ErrorCheckFlag = 1;
  Roll({85});
  NarrateSingleEnding(told, 8);
  EXPECT_EQ(Codes(), "SNG 8");
  EXPECT_EQ(Lines(), (LineList{"A LEADOFF SINGLE FOR KESSINGER"}));
}

// The remarks by inning, team hits, the batter's hits, the field and the roll.
TEST_F(SingleNarration, RemarksOnTheBattersAndTheTeamsHits) {
  struct Case {
    // The half inning is in the fraction: 6.0 has the visitors batting in the sixth and 6.5 the
    // home team, which is why the rows ending in .5 are the ones with homeBats set.
    float inning;
    int16_t teamHits;
    int16_t batterHits;
    int16_t field;
    int roll;
    bool homeBats;
    const char* line;
  };
  // The rows run from the team's remarks to the batter's. A first team hit is told by how late it
  // comes, 2.0, 5.0 or 6.0. Many hits count as early at 2.5 but no longer at 3.0. After that the
  // batter's own count, the field and the roll decide: his third hit to left is told as a plain
  // single on 40 and on 90, but to right as his third hit even on 99.
  const Case cases[] = {
      {6.0f, 1, 1, 8, 50, false, "THE NO HIT BID IS OVER!"},
      {6.5f, 1, 1, 8, 50, true, "THERE WILL NOT BE A NO HITTER HERE TODAY!"},
      {5.0f, 1, 1, 8, 50, false, "IT TOOK A WHILE BUT THE CUBS HAVE THEIR FIRST HIT"},
      {2.0f, 1, 1, 7, 20, false, "THAT'S THE FIRST HIT FOR THE CUBS"},
      {2.0f, 11, 1, 8, 50, false, "THE CUBS ALREADY HAVE THEIR ELEVENTH HIT!"},
      {2.5f, 12, 1, 8, 50, true, "THAT GIVES THE METS THEIR TWELVTH HIT AT THIS EARLY STAGE OF THE BALLGAME"},
      // 3.0 with many hits: no early-stage line
      {3.0f, 12, 1, 9, 20, false, "KESSINGER HAS A BASE-KNOCK"},
      // a third hit to right: the batter's count whatever the roll
      {2.0f, 3, 3, 9, 99, false, "KESSINGER HAS HIS THIRD HIT OF THE NIGHT"},
      {2.0f, 3, 3, 7, 40, false, "KESSINGER ROUNDS FIRST AND HE'LL HOLD WITH A SINGLE"},
      {2.0f, 3, 4, 8, 50, false, "KESSINGER NOW HAS A FOUR HIT NIGHT!"},
      {2.0f, 3, 3, 7, 90, false, "IT'LL BE A HIT FOR KESSINGER"},
      {2.0f, 3, 2, 8, 10, false, "KESSINGER HAS HIS SECOND HIT OF THE GAME"},
      {2.0f, 3, 1, 8, 40, false, "KESSINGER IS ABOARD"},
      {2.0f, 3, 1, 9, 65, false, "KESSINGER HAS A SINGLE"},
      {2.0f, 3, 1, 7, 60, false, "IT'LL BE A HIT FOR KESSINGER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    screen.log.clear();
    told.state.InningValue = c.inning;
    if (c.homeBats) {
      SetBattingSide(told.state, Side::Home);
      told.state.HomeBattingSlot = 1;
      told.state.HomeHits = c.teamHits;
    } else {
      SetBattingSide(told.state, Side::Visitors);
      told.state.VisitorHits = c.teamHits;
    }
    LoadBatterName(told);
    BattingRecord r = Batting(c.homeBats ? "METS" : "CUBS", c.homeBats ? "TAGEE" : "DKKESSINGER");
    r.GameSingles = c.batterHits;
    // The other hit counts are zeroed so that the batter's total for the game is exactly the row's
    // batterHits, whatever the season's record held before.
    r.GameDoubles = r.GameTriples = r.GameHomeRuns = 0;
    // The record is stored after the name was loaded and before the ending runs, so the remark has
    // to work from the count written here.
    WriteBattingRecord(
        PlayerFileName(season, c.homeBats ? "METS" : "CUBS", c.homeBats ? "TAGEE" : "DKKESSINGER", PlayerFile::Batting),
        r, true);
    Roll({c.roll});
    NarrateSingleEnding(told, c.field);
    EXPECT_EQ(Lines(), LineList{c.line});
  }
}

TEST_F(SingleNarration, FiveHitsOnlyByDayOrByNight) {
  BatterHasHits(5);
  // "DUSK" stands for any value that is neither of the two known words. The roll of 10 is the same
  // on all three passes, so only DayNight can account for the missing line.
  for (const char* dn : {"DAY", "NIGHT", "DUSK"}) {
    screen.log.clear();
    told.state.DayNight = dn;
    LoadBatterName(told);
    Roll({10});
    NarrateSingleEnding(told, 9);
    const LineList expected = std::string(dn) == "DAY"     ? LineList{"KESSINGER HAS RAPPED OUT FIVE HITS TODAY!"}
                              : std::string(dn) == "NIGHT" ? LineList{"KESSINGER HAS RAPPED OUT FIVE HITS TONIGHT!"}
                                                           : LineList{};
    EXPECT_EQ(Lines(), expected) << dn;
  }
}

// Adds no set-up of its own: an infield single's expected lines end with the play and carry no
// remark, so the night game and the hit counts do not matter.
class InfieldSingleNarration : public NarrationFixture {};

TEST_F(InfieldSingleNarration, PlayByFielderAndANewDie) {
  struct Case {
    int16_t fielder;
    int die;
    const char* mark;
    LineList lines;
  };
  // The die separates the plays of one fielder: the third baseman has a hard grounder on 9 and a
  // slow roller on 2. The mark is the chart rectangle that must be highlighted for that pair.
  const Case cases[] = {
      {3, 0, "mark 288,182,44,19", {"HARD GROUNDER DOWN THE LINE", "LENDENON KNOCKS IT DOWN", "HE HAS NO PLAY!"}},
      {5, 9, "mark 112,163,44,19", {"HARD GROUNDER DOWN THE LINE", "CHARLES KNOCKS IT DOWN", "HE HAS NO PLAY!"}},
      {4, 7, "mark 288,125,44,19", {"HARD GROUNDER UP THE MIDDLE", "EIS CAN ONLY KNOCK IT DOWN!"}},
      {6, 8, "mark 112,277,44,19", {"HARD GROUNDER UP THE MIDDLE", "ARRELSON CAN ONLY KNOCK IT DOWN!"}},
      {5, 2, "mark 112,87,44,19", {"SLOW ROLLER TO CHARLES", "HE DOUBLE-CLUTCHES", "AND MAKES A LATE THROW!"}},
      {6,
       0,
       "mark 112,182,44,19",
       {"GROUNDER TO THE LEFT SIDE", "DEEP INTO THE HOLE", "ARRELSON'S THROW IS OFF LINE!"}},
  };
  for (const Case& c : cases) {
    // Fielder and die make one number for the trace: 59 is the third baseman with die 9.
    SCOPED_TRACE(c.fielder * 10 + c.die);
    screen.log.clear();
    told.state.FielderPosition[0] = c.fielder;
    // The old die is 5, a value no row rolls, so the check after the call can pass only if a new
    // die replaced it.
    told.state.DecisionDieValue = 5;
    // The count is taken before the call because the new die must come from the wording script; a
    // draw from the game's dice would change the results of later plays.
    const size_t diceLeft = dice.Left();
    Roll({c.die});
    NarrateInfieldSingle(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(screen.Saw("chart 42"));
    EXPECT_TRUE(screen.Saw(c.mark));
    EXPECT_EQ(told.state.DecisionDieValue, c.die);
    // The game's own dice are not touched.
    EXPECT_EQ(dice.Left(), diceLeft);
  }
}

TEST_F(InfieldSingleNarration, AHandRollingSideRollsTheNewDie) {
  told.state.VisitorManualDice = true;
  ManualDiceRoll roll;
  // The red die of the hand roll becomes the new decision die. With the first baseman, 9 gives the
  // slow roller, where the scripted die 0 above gave the hard grounder.
  roll.Red = 9;
  screen.manualRolls.push_back(roll);
  told.state.FielderPosition[0] = 3;
  NarrateInfieldSingle(told);
  EXPECT_EQ(told.state.DecisionDieValue, 9);
  EXPECT_EQ(Lines(), (LineList{"SLOW ROLLER TO LENDENON", "HE DOESN'T PICK IT UP!"}));
}

}  // namespace
}  // namespace tvr
