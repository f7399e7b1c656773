// Hard grounders as the announcer tells them: the lines by roll, the code,
// the fielder named last and whether the out line follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/grounder_narration_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;

// Checks what the hard grounder calls tell, and what they leave in the game, for balls to the
// infielders and the pitcher. Most tests walk a table: Situation sets the outs, bases and fielder,
// the loop writes any further state the call reads, and the call then runs with scripted rolls
// before its lines, play code, out line and stored fielder are compared. The game state in told
// and the recorder in screen are shared by the rows of a test, so whatever a row depends on must
// be set before its call. Quick play has its own test, because there the same calls write a code
// and put nothing on screen.
class HardGrounderNarration : public testing_support::GrounderNarrationFixture {};

// One play and what it should produce. Rows use designated initializers, so a field left out takes
// its default here, or zero where none is given. The names must stay in declaration order, so a
// new field has to go into the rows at the matching place.
struct Case {
  const char* what;
  void (*call)(Game&);
  int16_t outs = 0;
  // A code for the occupied bases, not a bit mask: 0 is empty, 1, 2 and 3 are a lone runner on
  // that base, 4 is first and third, 5 is first and second, 6 is second and third, and 7 is
  // loaded. Reading it as bits would go wrong at 3, which is a runner on third alone.
  int bases = 0;
  int16_t fielder;  // as the play routine stores him
  // The side the batter hits from, which some opener lines depend on. With rolls 2 and 8 to
  // second, 'R' gives the slice line first, while 'B' gives no opener at all and the telling
  // starts with the fielder.
  int16_t side = 'R';
  // Decides between plays rather than between wordings. With two outs and a runner on first, 1
  // gives the force on a ball to second and 2 the out at first; at third base 4 gives the force
  // and the default 5 does not. With the first baseman fielding, 0 sends the pitcher to cover and
  // 2 lets him take it himself.
  int16_t die = 5;
  // The scripted rolls in the order the call draws them. In the plain grounder rows the first
  // picks the opener and the second the fielding and the throw, so swapping the two values tells
  // another play.
  std::vector<int> rolls;
  LineList lines;
  // The scorebook entry by position numbers, with 3U for a first baseman who makes the out alone.
  // A force names the man who took the throw: FC 4-6 is second baseman to shortstop.
  const char* code;
  // True when the separate out line is due after the listed lines. It is not itself part of lines.
  bool outLine;
  // The position left in FielderPosition[0] after the call. Telling a play can move it to the last
  // fielder named: a ball to second whose high throw brings in the first baseman starts at 4 and
  // ends at 3.
  int16_t fielderAfter;
};

// Covers the plain calls, where the out is usually at first and only a two-out force changes that.
// Several neighbouring rows differ in one input alone, so a failure in one of a pair points
// straight at the rule that input drives.
TEST_F(HardGrounderNarration, BasesEmptyOrTwoOuts) {
  // Rows 1 and 2 share rolls 50 and 20 and the same three lines, which already tell the out. With
  // one out the out line is therefore left off, but with two outs it still follows. At short, roll
  // 89 ends in a line that tells the out, so no out line is due, while roll 96 ends with the throw
  // and leaves the out to the out line. The die 1 rows at second show that two outs are not enough
  // for a force: bases 1 gives FC 4-6, bases 6 gives GO 4-3.
  const Case cases[] = {
      {.what = "continuation tells the out with one out: no out line",
       .call = NarrateHardGrounderToSecond,
       .outs = 1,
       .fielder = 4,
       .rolls = {50, 20},
       .lines = {"RIPPED ON THE GROUND", "RIGHT AT EIS", "HE THROWS HIM OUT"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderAfter = 4},
      {.what = "the same with two outs: the out line",
       .call = NarrateHardGrounderToSecond,
       .outs = 2,
       .fielder = 4,
       .rolls = {50, 20},
       .lines = {"RIPPED ON THE GROUND", "RIGHT AT EIS", "HE THROWS HIM OUT"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "the batter's side picks the opener",
       .call = NarrateHardGrounderToSecond,
       .fielder = 4,
       .rolls = {2, 8},
       .lines = {"KESSINGER SLICES A HARD GROUNDER TO SECOND", "EIS GETS A CONVENIENT HOP", "HE THROWS TO FIRST"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "no side, no opener line",
       .call = NarrateHardGrounderToSecond,
       .fielder = 4,
       .side = 'B',
       .rolls = {2, 8},
       .lines = {"EIS GETS A CONVENIENT HOP", "HE THROWS TO FIRST"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "the high throw brings in the first baseman",
       .call = NarrateHardGrounderToSecond,
       .fielder = 4,
       .rolls = {98, 85},
       .lines = {"GROUNDED SHARPLY OFF THE FIRST BASE SIDE OF THE MOUND", "EIS GRABS IT, HIS THROW IS HIGH!",
                 "LENDENON STAYS ON THE BAG!"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderAfter = 3},
      {.what = "two outs, runner on first, die 1: the force",
       .call = NarrateHardGrounderToSecond,
       .outs = 2,
       .bases = 1,
       .fielder = 4,
       .die = 1,
       .rolls = {20, 15},
       .lines = {"HARD GROUNDER", "FIELDED CLEANLY BY EIS", "HE UNDERHANDS TO ARRELSON FOR THE FORCE AT SECOND"},
       .code = "FC 4-6",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "die 2: the out at first",
       .call = NarrateHardGrounderToSecond,
       .outs = 2,
       .bases = 1,
       .fielder = 4,
       .die = 2,
       .rolls = {20, 0},
       .lines = {"HARD GROUNDER", "EIS GIVES GROUND", "HAS IT AND HE TOSSES TO FIRST FOR THE OUT"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "two outs, second and third, die 1: no chart, the out at first",
       .call = NarrateHardGrounderToSecond,
       .outs = 2,
       .bases = 6,
       .fielder = 4,
       .die = 1,
       .rolls = {20, 0},
       .lines = {"HARD GROUNDER", "EIS GIVES GROUND", "HAS IT AND HE TOSSES TO FIRST FOR THE OUT"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "third, the wide throw",
       .call = NarrateHardGrounderToThird,
       .fielder = 5,
       .rolls = {65, 87},
       .lines = {"KESSINGER HITS A GROUNDER TO THIRD", "CHARLES BACKHANDS IT - HIS THROW IS WIDE OF THE BAG!",
                 "LENDENON COMES OFF AND JUST BEATS KESSINGER TO FIRST!"},
       .code = "GO 5-3",
       .outLine = false,
       .fielderAfter = 3},
      {.what = "third, pulled",
       .call = NarrateHardGrounderToThird,
       .fielder = 5,
       .rolls = {60, 95},
       .lines = {"KESSINGER PULLS A HARD SHOT TO THE LEFT SIDE'", "CHARLES PLAYS IT OFF TO THE SIDE", "PLENTY OF TIME"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderAfter = 5},
      {.what = "third, die 4: the force",
       .call = NarrateHardGrounderToThird,
       .outs = 2,
       .bases = 4,
       .fielder = 5,
       .die = 4,
       .rolls = {0, 35},
       .lines = {"HIT HARD TO THIRD", "CHARLES HAS IT", "HE SIDE-ARMS IT TO EIS, THEY GET THE FORCE"},
       .code = "FC 5-4",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "third, die 5: the out at first",
       .call = NarrateHardGrounderToThird,
       .outs = 2,
       .bases = 4,
       .fielder = 5,
       .rolls = {0, 30},
       .lines = {"HIT HARD TO THIRD", "CHARLES HAS IT", "FIRES TO FIRST"},
       .code = "GO 5-3",
       .outLine = true,
       .fielderAfter = 5},
      {.what = "short, die 6: the force",
       .call = NarrateHardGrounderToShort,
       .outs = 2,
       .bases = 5,
       .fielder = 6,
       .die = 6,
       .rolls = {0, 25},
       .lines = {"GROUNDED HARD TO THE HOLE", "RIGHT AT ARRELSON", "THE FLIPS IT TO EIS AT SECOND"},
       .code = "FC 6-4",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "short, roll 89 tells the out",
       .call = NarrateHardGrounderToShort,
       .fielder = 6,
       .die = 7,
       .rolls = {0, 89},
       .lines = {"GROUNDED HARD TO THE HOLE", "ARRELSON KNOCKS IT DOWN", "HE RECOVERS", "HE GETS HIM"},
       .code = "GO 6-3",
       .outLine = false,
       .fielderAfter = 6},
      {.what = "short, roll 96 does not",
       .call = NarrateHardGrounderToShort,
       .fielder = 6,
       .die = 7,
       .rolls = {0, 96},
       .lines = {"GROUNDED HARD TO THE HOLE", "ARRELSON PLAYS IT OFF TO THE SIDE", "THE THROW TO FIRST"},
       .code = "GO 6-3",
       .outLine = true,
       .fielderAfter = 6},
      {.what = "first, die 0: the pitcher covers",
       .call = NarrateHardGrounderToFirst,
       .fielder = 3,
       .die = 0,
       .rolls = {90, 60},
       .lines = {"GROUNDED HARD TO FIRST", "LENDENON FIELDS IT", "HE FLIPS TO EAVER COVERING"},
       .code = "GO 3-1",
       .outLine = true,
       .fielderAfter = 1},
      {.what = "first, die 2: he takes it himself",
       .call = NarrateHardGrounderToFirst,
       .fielder = 3,
       .side = 'L',
       .die = 2,
       .rolls = {60, 30},
       .lines = {"KESSINGER PULLS A GROUD SHOT TO THE RIGHT SIDE'",
                 "LENDENON GRABS IT ON ONE KNEE AND TAKES IT HIMSELF"},
       .code = "GO 3U",
       .outLine = true,
       .fielderAfter = 3},
      {.what = "back to the pitcher",
       .call = NarrateHardGrounderToPitcher,
       .fielder = 1,
       .rolls = {0, 50},
       .lines = {"A COME-BACKER  - EAVER SPEARS IT", "HE FIRES TO FIRST"},
       .code = "GO 1-3",
       .outLine = true,
       .fielderAfter = 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    // Side and die are written for every row, defaults included, because the game object is
    // reused. Otherwise the 'B' of the row without an opener would still be in force for the rows
    // after it. Both must be in place before Check runs the call.
    told.state.BatterSideCode = c.side;
    told.state.DecisionDieValue = c.die;
    Check(c);
    // Compared after Check because the call itself may rewrite this slot. The row's starting
    // fielder went into the game through Situation.
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
    // The two-out force chart only with a runner on first, for second,
    // third and short.
    const bool runnerOnFirst = c.bases == 1 || c.bases == 4 || c.bases == 5 || c.bases == 7;
    // The chart belongs to the situation, not to its result: with two outs and bases 1 it is
    // expected for die 1, the force, and for die 2, the out at first. The test uses the starting
    // fielder, since fielderAfter may already name the man who took the throw. Rows without the
    // chart come after rows with it, so the screen log has to start fresh for each row, which the
    // fixture calls must see to.
    EXPECT_EQ(screen.Saw("chart 48"), c.outs == 2 && runnerOnFirst && c.fielder >= 4 && c.fielder <= 6);
  }
}

// The short remark counts the outs after the play; with two outs before it
// the out line speaks instead.
TEST_F(HardGrounderNarration, TheOutsRemarkByRollAndOuts) {
  // The number told is the outs before the play plus one, so 0 gives ONE and 1 gives TWO. The roll
  // picks the second word: 49 and 50 sit on either side of the switch from DOWN to AWAY, and 0 and
  // 99 are the two ends of the range.
  const struct {
    int16_t outs;
    int roll;
    const char* line;
  } cases[] = {{0, 49, "ONE DOWN"}, {0, 50, "ONE AWAY"}, {1, 0, "TWO DOWN"}, {1, 99, "TWO AWAY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Situation(c.outs, 1, 4);
    // Tell's result is false while the short remark is spoken and true when the out line takes its
    // place, as the two-out call below shows.
    EXPECT_FALSE(Tell(NarrateOutsRemark, {c.roll}));
    EXPECT_EQ(Lines(), LineList{c.line});
  }
  // Two outs before the play make this the third out. The roll of 10 would choose DOWN with fewer
  // outs, so the absence of a remark comes from the outs and not from the roll.
  Situation(2, 1, 4);
  EXPECT_TRUE(Tell(NarrateOutsRemark, {10}));
  // Kept in a named list so that the begin and end handed to std::count belong to the same object.
  // Only the absence of the remarks is checked, including the THREE forms that counting on from
  // two would give; the wording of the out line is left open.
  const LineList lines = Lines();
  for (const char* remark : {"ONE DOWN", "ONE AWAY", "TWO DOWN", "TWO AWAY", "THREE DOWN", "THREE AWAY"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), remark), 0) << remark;
}

// These calls tell a runner's move or hold along with the out and mostly finish with the short
// outs remark. The remark already counts the out, which is why the out line is expected only in
// the row that starts with two outs.
TEST_F(HardGrounderNarration, RunnersOnWithTheShortRemark) {
  // The single roll in a row goes to the closing remark: 10 with no outs gives ONE DOWN, 50 with
  // one out gives TWO AWAY. The call that moves the runner up to third has no remark and so lists
  // no roll. With two outs the roll of 0 brings no remark, and outLine is true instead. Runner
  // names are expected exactly as each call prints them, so the same man appears in two forms,
  // depending on the call.
  const Case cases[] = {
      {.what = "hit and run",
       .call = NarrateHardGrounderToSecondRunnersAdvance,
       .bases = 1,
       .fielder = 4,
       .rolls = {10},
       .lines = {"HARD GROUND BALL", "FIELDED BY EIS", "ENKINS WILL MAKE IT TO SECOND",
                 "EIS THROWS TO FIRST FOR THE OUT THERE", "ONE DOWN"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderAfter = 4},
      {.what = "both runners move",
       .call = NarrateHardGrounderToThirdRunnersAdvance,
       .outs = 1,
       .bases = 5,
       .fielder = 5,
       .rolls = {50},
       .lines = {"HARD GROUND BALL", "FIELDED BY CHARLES", "BOTH RUNNERS WILL ADVANCE",
                 "CHARLES THROWS TO FIRST FOR THE OUT", "TWO AWAY"},
       .code = "GO 5-3",
       .outLine = false,
       .fielderAfter = 5},
      {.what = "the runner's stored name",
       .call = NarrateHardGrounderToFirstRunnersAdvance,
       .bases = 4,
       .fielder = 3,
       .rolls = {49},
       .lines = {"HARD GROUND BALL", "FIELDED BY LENDENON", "FJENKINS WILL MAKE IT TO SECOND",
                 "LENDENON TAKES IT TO THE BAG HIMSELF", "ONE DOWN"},
       .code = "GO 3U",
       .outLine = false,
       .fielderAfter = 3},
      {.what = "runner on third alone: no runner line",
       .call = NarrateHardGrounderToFirstRunnersHold,
       .bases = 3,
       .fielder = 3,
       .rolls = {0},
       .lines = {"HARD GROUND BALL", "FIELDED BY LENDENON", "LENDENON TAKES IT TO THE BAG HIMSELF", "ONE DOWN"},
       .code = "GO 3U",
       .outLine = false,
       .fielderAfter = 3},
      {.what = "second and third hold",
       .call = NarrateHardGrounderToShortRunnersHold,
       .outs = 1,
       .bases = 6,
       .fielder = 6,
       .rolls = {99},
       .lines = {"HARD GROUND BALL", "FIELDED BY ARRELSON", "BOTH RUNNERS WILL HAVE TO HOLD",
                 "ARRELSON THROWS TO FIRST FOR THE OUT", "TWO AWAY"},
       .code = "GO 6-3",
       .outLine = false,
       .fielderAfter = 6},
      {.what = "the force at home",
       .call = NarrateHardGrounderToShortForceAtHome,
       .bases = 7,
       .fielder = 6,
       .rolls = {10},
       .lines = {"HARD GROUND BALL", "FIELDED BY ARRELSON", "UNDLEY IS HEADED FOR HOME",
                 "ARRELSON THROWS HOME FOR THE FORCE", "ONE DOWN"},
       .code = "FO 6-2",
       .outLine = false,
       .fielderAfter = 6},
      {.what = "the runner stays at second",
       .call = NarrateHardGrounderToThirdRunnerStays,
       .outs = 1,
       .bases = 2,
       .fielder = 5,
       .rolls = {0},
       .lines = {"GROUNDED HARD TO CHARLES", "HE FIRES TO FIRST FOR THE OUT", "OUNG HAD TO STAY AT SECOND", "TWO DOWN"},
       .code = "GO 5-3",
       .outLine = false,
       .fielderAfter = 5},
      {.what = "two outs: the out line in place of the remark",
       .call = NarrateHardGrounderToSecondRunnerHolds,
       .outs = 2,
       .bases = 4,
       .fielder = 4,
       .rolls = {0},
       .lines = {"HARD GROUND BALL", "FIELDED BY EIS", "RHUNDLEY WILL HAVE TO HOLD AT THIRD",
                 "EIS GOES TO FIRST FOR THE OUT"},
       .code = "GO 4-3",
       .outLine = true,
       .fielderAfter = 4},
      {.what = "the runner moves up to third: no remark",
       .call = NarrateHardGrounderToSecondRunnerToThird,
       .bases = 2,
       .fielder = 4,
       .rolls = {},
       .lines = {"SCORCHED ON THE GROUND TO EIS", "KESSINGER IS THROWN OUT", "OUNG MOVED UP TO THIRD ON THE PLAY"},
       .code = "GO 4-3",
       .outLine = false,
       .fielderAfter = 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    // Unlike the first test, this loop does not copy side or die into the game, so a row that
    // needs either would also need it written here, before Check.
    Check(c);
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
  }
  // The hit-and-run call to second leaves the name length at the runner's.
  Situation(0, 1, 4);
  Tell(NarrateHardGrounderToSecondRunnersAdvance, {10});
  // The call uses the shared name length for the runner and does not put the batter's back: 8 is
  // the length of the runner's stored name, while the batter's, KESSINGER, would be 9. Code that
  // prints the batter after this call has to set the length again.
  EXPECT_EQ(told.state.CurrentBatterNameLength, 8) << "FJENKINS";
}

TEST_F(HardGrounderNarration, DoublePlaysAndTheRelayBeaten) {
  // Adds to a plain row what only double plays need. The member told is the row's Case, so in the
  // loop c.told is the expectation while told alone is the fixture's game.
  struct DoublePlayCase {
    Case told;
    // True when the pivot man makes the out at second himself. Then the code has two numbers, DP
    // 4-3, in place of three such as DP 463.
    bool pivotUnassisted = false;
    // How much the call should add to the team's total: 1 for a double play and 0 when the relay
    // is beaten, where only the force counts.
    int teamDoublePlays;
  };
  // The code follows the ball, not the names told: in the row around the horn the shortstop is
  // never named, yet the code is DP 463 and the stored fielder stays 4. In the flip row he is
  // named, and the fielder becomes 6. The relay beaten rows carry an FC code because the batter is
  // safe. From one out a double play makes the third out, and the shortstop's call then brings the
  // out line, but the first baseman's home and first call does not, though it too starts with one
  // out.
  const DoublePlayCase cases[] = {
      {.told = {.what = "to second himself: no exclamation",
                .call = NarrateHardGrounderToSecondDoublePlay,
                .bases = 1,
                .fielder = 4,
                .rolls = {0},
                .lines = {"HIT HARD TO EIS", "HE GOES TO SECOND HIMSELF", "FIRES TO FIRST"},
                .code = "DP 4-3",
                .outLine = false,
                .fielderAfter = 4},
       .pivotUnassisted = true,
       .teamDoublePlays = 1},
      {.told = {.what = "the flip: the code before it, the pivot man named",
                .call = NarrateHardGrounderToSecondDoublePlay,
                .bases = 1,
                .fielder = 4,
                .rolls = {50, 30, 75},
                .lines = {"HARD GROUNDER UP THE MIDDLE", "EIS IS UP WITH IT", "HE FLIPS TO ARRELSON FOR ONE",
                          "THE RELAY TO FIRST", "TWO!"},
                .code = "DP 463",
                .outLine = false,
                .fielderAfter = 6},
       .teamDoublePlays = 1},
      {.told = {.what = "around the horn",
                .call = NarrateHardGrounderToSecondDoublePlay,
                .bases = 1,
                .fielder = 4,
                .rolls = {60, 60, 85},
                .lines = {"GROUNDED SHARPLY TO EIS", "TAILOR-MADE DOUBLE PLAY BALL", "THROWS TO SECOND, OUT",
                          "OVER TO FIRST", "AN EASY DOUBLE PLAY"},
                .code = "DP 463",
                .outLine = false,
                .fielderAfter = 4},
       .teamDoublePlays = 1},
      {.told = {.what = "short, with one out: the out line",
                .call = NarrateHardGrounderToShortDoublePlay,
                .outs = 1,
                .bases = 1,
                .fielder = 6,
                .rolls = {0, 65, 65},
                .lines = {"HIT HARD TO ARRELSON", "THROWS TO SECOND, OUT", "OVER TO FIRST", "TWO!"},
                .code = "DP 643",
                .outLine = true,
                .fielderAfter = 6},
       .teamDoublePlays = 1},
      {.told = {.what = "third to second to first",
                .call = NarrateHardGrounderToThirdDoublePlay,
                .bases = 1,
                .fielder = 5,
                .rolls = {0, 10, 80},
                .lines = {"LINED ON ONE HOP TO CHARLES", "HE BACKHANDS IT ", "THROWS TO SECOND FOR ONE",
                          "EIS WITH THE RELAY", "A FIVE FOUR THREE DOUBLE PLAY!"},
                .code = "DP 543",
                .outLine = false,
                .fielderAfter = 4},
       .teamDoublePlays = 1},
      {.told = {.what = "first to second and back",
                .call = NarrateHardGrounderToFirstDoublePlay,
                .bases = 1,
                .fielder = 3,
                .rolls = {80, 90, 96},
                .lines = {"HIT ON THE GROUND TO LENDENON", "HE FIRES TO SECOND", "THE THROW BACK TO FIRST",
                          "GOT HIM! A DOUBLE PLAY!"},
                .code = "DP 343",
                .outLine = false,
                .fielderAfter = 3},
       .teamDoublePlays = 1},
      {.told = {.what = "home, then the catcher to first",
                .call = NarrateHardGrounderToSecondDoublePlayHomeFirst,
                .bases = 7,
                .fielder = 4,
                .rolls = {20, 10, 90},
                .lines = {"HIT HARD RIGHT TO EIS", "HE BACKHANDS IT ", "THROWS TO HOME FOR ONE", "ROTE THROWS TO FIRST",
                          "THAT'S A TWIN KILLING"},
                .code = "DP 423",
                .outLine = false,
                .fielderAfter = 2},
       .teamDoublePlays = 1},
      {.told = {.what = "the first baseman's home and first: no out line with one out",
                .call = NarrateHardGrounderToFirstDoublePlayHomeFirst,
                .outs = 1,
                .bases = 7,
                .fielder = 3,
                .rolls = {40, 30, 0},
                .lines = {"GROUNDED TO LENDENON", "HE GOES TO HOME", "TO FIRST", "DOUBLE PLAY!"},
                .code = "DP 323",
                .outLine = false,
                .fielderAfter = 3},
       .teamDoublePlays = 1},
      {.told = {.what = "the pitcher, runners on first and second",
                .call = NarrateHardGrounderToPitcherDoublePlay143,
                .bases = 5,
                .fielder = 1,
                .rolls = {75},
                .lines = {"SCORCHED RIGHT BACK TO EAVER", "HE THROWS TO SECOND", "OVER TO FIRST", "DOUBLE PLAY!"},
                .code = "DP 143",
                .outLine = false,
                .fielderAfter = 1},
       .teamDoublePlays = 1},
      {.told = {.what = "the pitcher, bases loaded",
                .call = NarrateHardGrounderToPitcherDoublePlay,
                .bases = 7,
                .fielder = 1,
                .rolls = {60},
                .lines = {"LINED ON ONE HOP", "CONVENIENT HOP", "EAVER THROWS TO HOME", "THE THROW TO FIRST",
                          "DOUBLE PLAY!"},
                .code = "DP 123",
                .outLine = false,
                .fielderAfter = 1},
       .teamDoublePlays = 1},
      {.told = {.what = "the pitcher with other bases: no throw, no code",
                .call = NarrateHardGrounderToPitcherDoublePlay,
                .bases = 4,
                .fielder = 1,
                .rolls = {0},
                .lines = {"HIT HARD TO THE PITCHER", "CONVENIENT HOP", "THE THROW TO FIRST", "DOUBLE PLAY!"},
                .code = "",
                .outLine = false,
                .fielderAfter = 1},
       .teamDoublePlays = 1},
      {.told = {.what = "the relay beaten: the backhand names the relay man",
                .call = NarrateRelayBeaten,
                .bases = 1,
                .fielder = 4,
                .rolls = {0, 10, 40},
                .lines = {"LINED ON ONE HOP TO EIS", "HE BACKHANDS IT ", "THROWS TO SECOND FOR ONE",
                          "ARRELSON WITH THE RELAY", "SAFE AT FIRST", "KESSINGER WAS TOO QUICK DOWN THE LINE!"},
                .code = "FC 4-6",
                .outLine = false,
                .fielderAfter = 6},
       .teamDoublePlays = 0},
      {.told = {.what = "the relay beaten from third",
                .call = NarrateRelayBeaten,
                .outs = 1,
                .bases = 5,
                .fielder = 5,
                .rolls = {80, 80, 70},
                .lines = {"HIT ON THE GROUND TO CHARLES", "HE FIRES TO SECOND", "THE THROW TO FIRST",
                          "TOO LATE! KESSINGER IS ON AT FIRST"},
                .code = "FC 5-4",
                .outLine = false,
                .fielderAfter = 5},
       .teamDoublePlays = 0},
  };
  for (const DoublePlayCase& c : cases) {
    SCOPED_TRACE(c.told.what);
    Situation(c.told.outs, c.told.bases, c.told.fielder);
    // The game keeps its flags as -1 for true and 0 for false. This one is written on every row
    // because the first row sets it and the second makes the same call from the same situation:
    // left at -1, it would turn the flip to the shortstop back into the unassisted play. It has to
    // be set before Check.
    told.play.PivotManOutFlag = c.pivotUnassisted ? -1 : 0;
    // Read before the call so that the check is on the change. The row then holds whatever total
    // earlier rows have left behind.
    const int before = TeamDoublePlays();
    Check(c.told);
    EXPECT_EQ(told.state.FielderPosition[0], c.told.fielderAfter);
    EXPECT_EQ(TeamDoublePlays(), before + c.teamDoublePlays);
    // The flag goes with the out line, not with the double play: a double play with no outs leaves
    // it at 0 although the team's total goes up. Among these rows only the shortstop's, with one
    // out, expects -1. The rows after it expect 0 again, so the flag must not carry over between
    // rows.
    EXPECT_EQ(told.play.DoublePlayTurned, c.told.outLine ? -1 : 0);
    // The call adds to the team's double plays but leaves the outs alone, so a row that starts
    // with one out still has one afterwards, although two more have been told. Recording them in
    // the call as well would break this.
    EXPECT_EQ(told.state.Outs, c.told.outs) << "the call records no out";
  }
}

// Quick play must still reach the same decision as the full telling, since the code depends on it,
// while nothing is shown and the stored fielder does not move.
TEST_F(HardGrounderNarration, QuickPlayWritesOnlyTheCode) {
  // Rows are filled by position here, so a field added in the middle shifts the values after it.
  // There are no rolls or lines, because no wording is chosen.
  struct QuickCase {
    const char* what;
    void (*call)(Game&);
    int16_t outs;
    int bases;
    int16_t fielder;
    int16_t die;
    const char* code;
    int16_t fielderAfter;
  };
  // The die still counts: at second with two outs and bases 1, die 1 writes FC 4-6 just as on
  // screen. The fielder differs, though. On screen that force leaves 6, here it stays 4, and the
  // first baseman's die 0 play stays at 3 where the full telling moves it to 1, because no other
  // fielder is named.
  const QuickCase cases[] = {
      {"the two-out force is taken in quick play too", NarrateHardGrounderToSecond, 2, 1, 4, 1, "FC 4-6", 4},
      {"and at short", NarrateHardGrounderToShort, 2, 1, 6, 6, "FC 6-4", 6},
      {"first, die 0: the first baseman stays the fielder", NarrateHardGrounderToFirst, 0, 0, 3, 0, "GO 3-1", 3},
      {"a runner call without its remark", NarrateHardGrounderToThirdRunnerHolds, 0, 3, 5, 5, "GO 5-3", 5},
      {"a double play", NarrateHardGrounderToThirdDoublePlay, 1, 1, 5, 5, "DP 543", 5},
  };
  // Set once, ahead of the loop, so Situation must leave the speed as it is. If it were put back,
  // the calls would tell their lines and the empty log check would fail.
  told.state.AnnouncerSpeed = 1;
  for (const QuickCase& c : cases) {
    SCOPED_TRACE(c.what);
    Situation(c.outs, c.bases, c.fielder);
    told.state.DecisionDieValue = c.die;
    // Called directly, not through Check, as there are no scripted rolls and no lines to compare.
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    // Nothing at all may reach the screen, and that includes the force chart, which the two-out
    // rows at second and short would show in the full telling.
    EXPECT_TRUE(screen.log.empty());
    EXPECT_EQ(told.state.FielderPosition[0], c.fielderAfter);
  }
  // The third baseman's double play sets the out line's flag only on screen.
  EXPECT_EQ(told.play.DoublePlayTurned, 0);
}

}  // namespace
}  // namespace tvr
