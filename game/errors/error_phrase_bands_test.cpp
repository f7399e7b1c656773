// The lines of the errors that a draw chooses (a wording roll, or the
// decision die of an error chart), at the edges of their bands: each row a
// draw and the lines it must tell, with the draws on both sides of every
// edge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcer/grounder_narration_test_support.h"
#include "game/engine/scripted_wording_test_support.h"
#include "game/engine/season_rules.h"
#include "game/errors/error_checks.h"
#include "game/errors/infield_errors.h"
#include "game/errors/outfield_errors.h"
#include "game/errors/pickoff_error_narration.h"
#include "game/errors/throw_errors.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::ScriptedWording;
using testing_support::WordingDraw;
using Draws = std::vector<WordingDraw>;

// The fielders as the lines name them: EAVER pitching, LENDENON at first,
// EIS at second, CHARLES at third, ARRELSON at short, GEE in center; the
// batter KESSINGER.
class ErrorBands : public testing_support::GrounderNarrationFixture {
 protected:
  // Tells `call` in the situation set on `told`, with these draws.
  LineList Tell(void (*call)(Game&), const Draws& draws) {
    testing_support::ShareGame(banded, told);
    banded.play = told.play;
    screen.log.clear();
    script.Script(draws);
    call(banded);
    EXPECT_TRUE(script.script.empty());
    return testing_support::AnnouncerLines(screen.log);
  }
  static LineList First(LineList lines, size_t count) {
    if (lines.size() > count) lines.resize(count);
    return lines;
  }

  ScriptedWording script;
  Game banded{dice, script, screen};
};

// The slow grounder's opener, then the charge line (0-49 and 50-99), with
// no error chart between (the error is neither described nor thrown away).
TEST_F(ErrorBands, TheSlowGroundersOpenerAndTheChargeLine) {
  struct Case {
    Draws draws;
    const char* opener;
    const char* charge;
  };
  const char* const kOn = "THAT'S AN ERROR ON EIS";
  const char* const kCharged = "EIS IS CHARGED WITH AN ERROR";
  const Case cases[] = {
      {{{19}, {49}}, "HIGH CHOPPER, TO EIS", kOn},
      {{{20}, {50}}, "SLOW ROLLER TO EIS", kCharged},
      {{{39}, {0}}, "SLOW ROLLER TO EIS", kOn},
      {{{40}, {99}}, "HIT SLOWLY TO EIS", kCharged},
      {{{54}, {49}}, "HIT SLOWLY TO EIS", kOn},
      {{{55}, {50}}, "A SWINGING BUNT, EIS WILL PLAY IT", kCharged},
      {{{59}, {49}}, "A SWINGING BUNT, EIS WILL PLAY IT", kOn},
      {{{60}, {50}}, "KESSINGER BUNTS - EIS CHARGES IT", kCharged},
      {{{64}, {49}}, "KESSINGER BUNTS - EIS CHARGES IT", kOn},
      {{{65}, {50}}, "HIGH BOUNCER TO EIS", kCharged},
      {{{74}, {49}}, "HIGH BOUNCER TO EIS", kOn},
      {{{75}, {50}}, "A LITTLE SQUIBBER TO EIS", kCharged},
      {{{79}, {49}}, "A LITTLE SQUIBBER TO EIS", kOn},
      {{{80}, {50}}, "A LITTLE TAPPER UP THE LINE TO EIS", kCharged},
      {{{89}, {49}}, "A LITTLE TAPPER UP THE LINE TO EIS", kOn},
      {{{90}, {50}}, "GROUNDED WEAKLY TO EIS", kCharged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.front().value);
    Situation(0, 0, 4);
    EXPECT_EQ(Tell(NarrateErrorOnSlowGrounder, c.draws), (LineList{c.opener, c.charge}));
  }
}

// The hard and the routine grounder's error: the opener's bands, then a
// charge line of their own (0-49, 50-99).
TEST_F(ErrorBands, TheFastGroundersOpenerAndChargeLine) {
  struct Case {
    void (*call)(Game&);
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {NarrateErrorOnHardGrounder, {{19}, {49}}, {"HIT HARD TO CHARLES", "THAT'S AN ERROR ON CHARLES"}},
      {NarrateErrorOnHardGrounder, {{20}, {50}}, {"HARD GROUNDER - CHARLES", "CHARLES IS CHARGED WITH AN ERROR"}},
      {NarrateErrorOnRoutineGrounder, {{24}, {49}}, {"GROUNDED TO CHARLES", "THAT'S AN ERROR ON CHARLES"}},
      {NarrateErrorOnRoutineGrounder,
       {{25}, {50}},
       {"HIT ON THE GROUND TO CHARLES", "CHARLES IS CHARGED WITH AN ERROR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(0, 0, 5);
    EXPECT_EQ(Tell(c.call, c.draws), c.lines);
  }
}

// The opener of a dropped short fly goes by the roll its caller drew, and
// by the outfielder.
TEST_F(ErrorBands, TheShortFlyOpenerByTheCallersRoll) {
  struct Case {
    int16_t roll;
    int16_t fielder;
    const char* opener;
  };
  const Case cases[] = {
      {14, 7, "BLOOPED TO LEFT"},
      {15, 8, "SHORT FLY BALL, CENTER FIELD"},
      {34, 9, "SHORT FLY BALL, RIGHT FIELD"},
      {35, 7, "THIS IS LIFTED INTO SHALLOW LEFT"},
      {54, 8, "THIS IS LIFTED INTO SHALLOW CENTER"},
      {55, 9, "A LITTLE FLARE INTO RIGHT"},
      {64, 7, "A LITTLE FLARE INTO LEFT"},
      {65, 8, "POPPED UP INTO CENTER"},
      {84, 9, "POPPED UP INTO RIGHT"},
      {85, 7, "BROKEN BAT BLOOPER"},
      {89, 8, "BROKEN BAT BLOOPER"},
      {90, 9, "WEAKLY HIT INTO RIGHT"},
  };
  for (const Case& c : cases) {
    Situation(0, 0, c.fielder);
    told.state.PhraseRollValue = c.roll;
    EXPECT_EQ(Tell(NarrateShortFlyErrorOpener, {}), LineList{c.opener}) << c.roll;
  }
}

// The two-base errors' throws: the hard grounder draws its own roll (80
// tells no throw: its next band starts at 81); the routine and the slow
// grounder's go by their caller's roll. The batter's two-base line follows
// (the bases are empty).
TEST_F(ErrorBands, TheTwoBaseThrowsByTheirRolls) {
  struct Case {
    void (*call)(Game&);
    int16_t roll;  // the caller's, or the draw of the hard grounder
    LineList throwLines;
  };
  const Case cases[] = {
      {NarrateTwoBaseErrorOnHardGrounder, 79, {"HE FIRES TO FIRST", "HE THROWS IT AWAY!", "IT ROLLS DOWN THE LINE!"}},
      {NarrateTwoBaseErrorOnHardGrounder, 80, {}},
      {NarrateTwoBaseErrorOnHardGrounder, 81, {"HE THROWS IT INTO THE DUGOUT!"}},
      {NarrateTwoBaseErrorOnRoutineGrounder, 79, {"HE THROWS IT OVER LENDENON!", "IT ROLLS DOWN THE LINE!"}},
      {NarrateTwoBaseErrorOnRoutineGrounder, 80, {"HE THROWS IT INTO THE DUGOUT!"}},
      {NarrateTwoBaseErrorOnSlowGrounder,
       79,
       {"HE THROWS IT AWAY!", "IT ROLLS DOWN THE LINE!", "KESSINGER WILL GO TO SECOND"}},
      {NarrateTwoBaseErrorOnSlowGrounder, 80, {"HE THROWS IT INTO THE DUGOUT!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    Situation(0, 0, 6);
    told.state.PhraseRollValue = c.roll;
    const bool draws = c.call == NarrateTwoBaseErrorOnHardGrounder;
    LineList expected = c.throwLines;
    expected.push_back("KESSINGER WILL BE IN AT SECOND");
    EXPECT_EQ(Tell(c.call, draws ? Draws{{c.roll}} : Draws{}), expected);
  }
}

// A two-base error on a routine or a slow grounder: the throw goes by the
// roll its call drew after the opener, then the charge line.
TEST_F(ErrorBands, TheTwoBaseThrowGoesByTheRollItsCallDrew) {
  struct Case {
    void (*call)(Game&);
    Draws draws;  // the opener, the throw, the charge
    LineList lines;
  };
  const Case cases[] = {
      {NarrateErrorOnRoutineGrounder,
       {{0}, {79}, {0}},
       {"GROUNDED TO CHARLES", "HE THROWS IT OVER LENDENON!", "IT ROLLS DOWN THE LINE!",
        "KESSINGER WILL BE IN AT SECOND", "THAT'S AN ERROR ON CHARLES"}},
      {NarrateErrorOnRoutineGrounder,
       {{0}, {80}, {99}},
       {"GROUNDED TO CHARLES", "HE THROWS IT INTO THE DUGOUT!", "KESSINGER WILL BE IN AT SECOND",
        "CHARLES IS CHARGED WITH AN ERROR"}},
      {NarrateErrorOnSlowGrounder,
       {{0}, {79}, {0}},
       {"HIGH CHOPPER, TO CHARLES", "HE THROWS IT AWAY!", "IT ROLLS DOWN THE LINE!", "KESSINGER WILL GO TO SECOND",
        "KESSINGER WILL BE IN AT SECOND", "THAT'S AN ERROR ON CHARLES"}},
      {NarrateErrorOnSlowGrounder,
       {{0}, {80}, {99}},
       {"HIGH CHOPPER, TO CHARLES", "HE THROWS IT INTO THE DUGOUT!", "KESSINGER WILL BE IN AT SECOND",
        "CHARLES IS CHARGED WITH AN ERROR"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[1]);
    Situation(0, 0, 5);
    told.state.ErrorCheckFlag = 2;
    EXPECT_EQ(Tell(c.call, c.draws), c.lines);
  }
}

// The one-base error on an infield single: the misplay by its draw.
TEST_F(ErrorBands, TheInfieldSinglesMisplayByItsDraw) {
  struct Case {
    int draw;
    const char* misplay;
  };
  const Case cases[] = {
      {20, "ARRELSON BOBBLES IT!"},
      {21, "ARRELSON CAN'T COME UP WITH IT CLEANLY!"},
      {89, "ARRELSON CAN'T COME UP WITH IT CLEANLY!"},
      {90, "ARRELSON DROPS IT! NOW HE CAN'T FIND IT!"},
  };
  for (const Case& c : cases) {
    Situation(0, 1, 6);
    LoadFielderName(told);
    EXPECT_EQ(First(Tell(ResolveInfieldSingleOneBaseError, {{c.draw}}), 1), LineList{c.misplay}) << c.draw;
  }
}

// A dropped throw: the drop (0-49, 50-99), then the charge line.
TEST_F(ErrorBands, TheDroppedThrowByItsDraw) {
  struct Case {
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {{{49}, {50}}, {"LENDENON DROPS THE BALL", "LENDENON IS CHARGED WITH AN ERROR"}},
      {{{50}, {49}}, {"LENDENON CAN'T HANG ON TO THE BALL", "THAT'S AN ERROR ON LENDENON"}},
  };
  for (const Case& c : cases) {
    Situation(0, 0, 3);
    EXPECT_EQ(Tell(NarrateDroppedThrowError, c.draws), c.lines) << c.draws.front().value;
  }
}

// A dropped fairly deep fly to center: the opener by the roll the play left
// (0-19, 20-24, 25-49, 50-74, 75-99), then the drop by a draw of its own
// (0-19, 20-99).
TEST_F(ErrorBands, TheDroppedDeepFlysOpenerAndDrop) {
  struct Case {
    int16_t roll;
    int drop;
    LineList lines;
  };
  const LineList kFindIt = {"GEE CAN'T FIND IT", "IT BOUNCES OUT OF HIS GLOVE!"};
  const LineList kThere = {"GEE IS THERE", "HE DROPS IT!"};
  const auto with = [](const char* opener, const LineList& drop) {
    LineList lines = {opener};
    lines.insert(lines.end(), drop.begin(), drop.end());
    return lines;
  };
  const Case cases[] = {
      {19, 19, with("WELL HIT TO CENTER FIELD", kFindIt)},
      {20, 20, with("KESSINGER JUST GOT UNDER THIS ONE", kThere)},
      {24, 0, with("KESSINGER JUST GOT UNDER THIS ONE", kFindIt)},
      {25, 99, with("LIFTED IN THE AIR TO FAIRLY DEEP CENTER FIELD", kThere)},
      {49, 19, with("LIFTED IN THE AIR TO FAIRLY DEEP CENTER FIELD", kFindIt)},
      {50, 20, with("LIFTED TO DEAD CENTER", kThere)},
      {74, 19, with("LIFTED TO DEAD CENTER", kFindIt)},
      {75, 20, with("LONG FLY BALL", kThere)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    Situation(0, 0, 8);
    told.state.PhraseRollValue = c.roll;
    EXPECT_EQ(First(Tell(NarrateErrorOnFairlyDeepFly, {{c.drop}}), 3), c.lines);
  }
}

// The outfielders' errors on hits, told by the error chart's decision die:
// the row marked and the misplay (the bases empty, two outs).
TEST_F(ErrorBands, TheOutfieldHitErrorsMisplayByTheDie) {
  struct Case {
    void (*call)(Game&);
    int16_t fielder;
    int die;
    const char* mark;
    LineList misplay;
    int bases = 0;
    int16_t offTheWall = 0;
  };
  const Case cases[] = {
      {ResolveTwoBaseOutfieldHitError,
       8,
       3,
       "mark 72,148,88,20",
       {"IT GOES THROUGH GEE'S LEGS!", "IT ROLLS TO THE WALL"}},
      {ResolveTwoBaseOutfieldHitError,
       8,
       4,
       "mark 72,169,88,20",
       {"GEE CHARGES IT -", "HE OVERRUNS THE BALL!", "HE RETRIEVES IT NEAR THE WALL"}},
      {ResolveTwoBaseOutfieldHitError,
       8,
       6,
       "mark 72,169,88,20",
       {"GEE CHARGES IT -", "HE OVERRUNS THE BALL!", "HE RETRIEVES IT NEAR THE WALL"}},
      {ResolveTwoBaseOutfieldHitError, 8, 7, "mark 72,190,88,20", {"GEE KICKS THE BALL INTO WIDE OPEN SPACE!"}},
      {ResolveOutfieldDoubleErrorOneBase, 8, 6, "mark 68,467,88,20", {"GEE KICKS THE BALL AROUND IN THE CORNER!"}},
      {ResolveOutfieldDoubleErrorOneBase, 8, 6, "mark 68,446,88,20", {"GEE PICKS IT UP AND FUMBLES THE BALL!"}, 0, 1},
      {ResolveOutfieldDoubleErrorOneBase,
       8,
       7,
       "mark 68,509,88,20",
       {"GEE IS TRYING TO NAIL THE RUNNER AT HOME", "GEE THROWS IT OVER THE CUT-OFF MAN!"},
       1},
      {ResolveOutfieldDoubleErrorOneBase,
       8,
       7,
       "mark 68,488,88,20",
       {"GEE IS TRYING TO NAIL KESSINGER AT SECOND", "IT SAILS OVER THE SECOND BASEMAN!"}},
      {ResolveOutfieldDoubleErrorTwoBase, 8, 7, "mark 72,211,88,20", {"GEE KICKS THE BALL NEAR THE WALL!"}},
      {ResolveOutfieldDoubleErrorTwoBase,
       8,
       8,
       "mark 72,316,88,20",
       {"GEE MAKES A HORRENDEOUS THROW -", "IT'S OVER THE SECOND BASEMANS HEAD!", "AND ROLLS AWAY FROM EVERYONE"}},
      {ResolveTripleError, 8, 6, "mark 68,551,88,20", {"GEE BOBBLES THE BALL"}},
      {ResolveTripleError, 7, 6, "mark 68,572,88,20", {"ONES IS IN THE CORNER", "ONES CAN'T DIG IT OUT!"}},
      {ResolveTripleError,
       8,
       7,
       "mark 68,593,88,20",
       {"GEE IS TRYING TO NAIL KESSINGER AT THIRD", "HE THROWS WILDLY OVER THIRD BASE!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.die) + " " + c.misplay.front());
    Situation(2, c.bases, c.fielder);
    told.play.OffTheWallFlag = c.offTheWall;
    dice.Push(c.die);
    const LineList lines = Tell(c.call, {});
    EXPECT_EQ(First(lines, c.misplay.size()), c.misplay);
    EXPECT_TRUE(screen.Saw(c.mark));
  }
}

// The fast batter sent home after a two-base error: the send (one line of
// three), the defense's choice (no throw: one of three; a throw: one of
// four, then the call at the plate, one of two each way).
TEST_F(ErrorBands, TheBatterSentHomeIsToldLineByDraw) {
  struct Case {
    void (*call)(Game&);
    std::vector<std::string> answers;
    int die;  // the decision die against the threshold 5; -1: none rolled
    Draws draws;
    LineList lines;
  };
  // The chart of the throw home is read first.
  const char* const kArm = "TRYING TO ADVANCE ON THE ARM OF GEE";
  const Case cases[] = {
      {SendBatterHomeOnHitError,
       {"Y", "N"},
       -1,
       {{0, 3}, {0, 3}},
       {kArm, "KESSINGER IS COMING HOME", "THE THROW GOES TO SECOND"}},
      {SendBatterHomeOnHitError,
       {"Y", "N"},
       -1,
       {{1, 3}, {1, 3}},
       {kArm, "THEY'RE SENDING KESSINGER HOME", "KESSINGER SCORES UNCONTESTED"}},
      {SendBatterHomeOnHitError,
       {"Y", "N"},
       -1,
       {{2, 3}, {2, 3}},
       {kArm, "KESSINGER IS TRYING TO SCORE", "KESSINGER SCORES"}},
      {ThrowBatterOutAtHome, {"Y"}, 6, {{0, 4}, {0, 2}}, {"HERE'S THE THROW HOME", "KESSINGER IS SAFE!"}},
      {ThrowBatterOutAtHome,
       {"Y"},
       6,
       {{1, 4}, {1, 2}},
       {"HERE'S THE RELAY THROW TO THE PLATE", "KESSINGER IS IN THERE WITH A HEAD FIRST DIVE!"}},
      {ThrowBatterOutAtHome, {"Y"}, 2, {{2, 4}, {0, 2}}, {"THE THROW GOES HOME", "KESSINGER IS OUT AT THE PLATE!"}},
      {ThrowBatterOutAtHome, {"Y"}, 2, {{3, 4}, {1, 2}}, {"THERE WILL BE A PLAY AT HOME", "KESSINGER IS GUNNED DOWN!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(0, 0, 8);
    told.state.VisitorComputerManaged = false;
    told.state.HomeComputerManaged = false;
    told.state.AdvanceThreshold = 5;
    screen.managerAnswers = c.answers;
    if (c.die >= 0) dice.Push(c.die);
    EXPECT_EQ(Tell(c.call, c.draws), c.lines);
    EXPECT_TRUE(screen.managerAnswers.empty());
  }
}

// A pickoff throw that gets away: the throw and the miss each by a draw of
// 0 to 99 (their bands as the accepted tables hold them).
TEST_F(ErrorBands, ThePickoffThrowAndItsMissAreDrawnFromAHundred) {
  Situation(0, 1, 1);
  told.state.ErrorCheckFlag = 1;
  EXPECT_EQ(Tell(NarrateErrorOnPickoffThrow, {{99}, {99}, {50}}),
            (LineList{"EAVER STEPS OFF THE RUBBER AND FIRES THE BALL TO FIRST", "HE THROWS IT INTO THE STANDS!",
                      "ENKINS GOES INTO SECOND", "EAVER IS CHARGED WITH AN ERROR"}));
}

}  // namespace
}  // namespace tvr
