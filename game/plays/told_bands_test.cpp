// The lines of the plays that a wording draw chooses, at the edges of their
// bands: each row a draw (or a few) and the lines it must tell, with the
// draws on both sides of every edge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"
#include "game/engine/scripted_wording_test_support.h"
#include "game/engine/season_rules.h"
#include "game/plays/bunts.h"
#include "game/plays/dispatch.h"
#include "game/plays/doubles.h"
#include "game/plays/popups.h"
#include "game/plays/running_game.h"
#include "game/plays/squeezes.h"
#include "game/plays/steal_test_support.h"
#include "game/plays/steals.h"
#include "game/plays/triples.h"

namespace tvr {
namespace {

using testing_support::ScriptedWording;
using testing_support::WordingDraw;
using Draws = std::vector<WordingDraw>;
using LineList = std::vector<std::string>;

// The steal plays, shown, with FJENKINS (shown ENKINS) on first, DYOUNG on
// second and RHUNDLEY on third as the bases say; JGROTE (ROTE) catches, TSEAVER (EAVER)
// pitches.
class StealBands : public testing_support::StealFixture {
 protected:
  void SetUp() override {
    StealFixture::SetUp();
    Runner("FJENKINS", 3, 6);
    start = sg.state;
  }
  // The state as set up, shown, runners by the base state and the steal's
  // runner and target chosen by them; the wording scripted.
  void Fresh(int baseState, const Draws& draws) {
    sg.state = start;
    PutRunners(baseState);
    Show();
    testing_support::ShareGame(told, sg);
    told.steal = {};
    SetStealRunnerByBaseState(told);
    asked.log.clear();
    wording.Script(draws);
  }
  LineList Lines() const { return testing_support::AnnouncerLines(asked.log); }

  GameState start;
  ScriptedWording wording;
  Game told{dice, wording, asked};
};

// The call of the runner as he goes: 0-32, 33-65, 66-99.
TEST_F(StealBands, TheRunnerIsCalledByTheThirdOfHisDraw) {
  struct Case {
    int draw;
    const char* call;
  };
  const Case cases[] = {
      {0, "ENKINS IS GOING"},    {32, "ENKINS IS GOING"},   {33, "THERE GOES ENKINS"},
      {65, "THERE GOES ENKINS"}, {66, "ENKINS IS RUNNING"}, {99, "ENKINS IS RUNNING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Fresh(1, {{c.draw}, {0}, {0}});
    Jump(1, 1, 5);
    StealRoll(5, 3, 3);
    told.state.StealChosenByManager = true;
    told.state.AutoStealActive = false;
    ResolveStealAttempt(told);
    EXPECT_EQ(testing_support::LinesAmong(Lines(), {"ENKINS IS GOING", "THERE GOES ENKINS", "ENKINS IS RUNNING"}),
              LineList{c.call});
    EXPECT_TRUE(wording.script.empty());
  }
}

// The safe runner: the throw's line by the base he steals, then the safe
// line.
TEST_F(StealBands, TheStolenBaseIsToldByItsTwoDraws) {
  struct Case {
    int bases;
    Draws draws;  // the throw, the safe call
    LineList lines;
  };
  const Case cases[] = {
      {1, {{32}, {29}}, {"THE THROW TO SECOND", "HE IS SAFE!"}},
      {1, {{33}, {30}}, {"HERE'S THE THROW", "ENKINS HAS IT STOLEN"}},
      {2, {{0}, {64}}, {"THE THROW TO THIRD", "OUNG HAS IT STOLEN"}},
      {2, {{65}, {65}}, {"HERE'S THE THROW", "OUNG IS IN THERE, IT LOOKED LIKE HE SLID UNDER THE TAG"}},
      {1, {{66}, {74}}, {"ROTE FIRES TO SECOND", "ENKINS IS IN THERE, IT LOOKED LIKE HE SLID UNDER THE TAG"}},
      {2, {{99}, {75}}, {"ROTE FIRES TO THIRD", "THE THROW BY ROTE IS TOO LATE"}},
      {3, {{32}, {99}}, {"THE THROW TO HOME", "THE THROW BY ROTE IS TOO LATE"}},
      // home: no line for the catcher's band
      {3, {{66}, {0}}, {"HE IS SAFE!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.front().value);
    Fresh(c.bases, c.draws);
    ResolveStolenBase(told, false);
    LineList lines = Lines();
    ASSERT_FALSE(lines.empty());
    lines.pop_back();  // the stolen base number
    EXPECT_EQ(lines, c.lines) << c.bases;
    EXPECT_TRUE(wording.script.empty());
  }
}

// The out on the bases: the first line's draw, then the second's.
TEST_F(StealBands, TheOutIsToldByItsTwoDraws) {
  struct Case {
    void (*narrate)(Game&);
    int bases;
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {NarrateOutAtSecondOnSteal, 1, {{32}, {32}}, {"THE THROW TO SECOND", "HE'S OUT AT SECOND!"}},
      {NarrateOutAtSecondOnSteal, 1, {{33}, {33}}, {"HERE'S THE THROW", "ENKINS IS OUT BY A MILE!"}},
      {NarrateOutAtSecondOnSteal, 1, {{65}, {65}}, {"HERE'S THE THROW", "ENKINS IS OUT BY A MILE!"}},
      {NarrateOutAtSecondOnSteal, 1, {{66}, {66}}, {"ROTE FIRES TO SECOND", "THEY GOT HIM!"}},
      {NarrateOutAtThirdOnSteal, 2, {{0}, {99}}, {"THE THROW TO THIRD", "HE'S RUNG OUT TO DRY!"}},
      {NarrateOutAtThirdOnSteal, 2, {{99}, {40}}, {"ROTE FIRES TO THIRD", "OUNG IS OUT BY A CITY MILE!"}},
      {NarrateOutAtHomeOnSteal, 3, {{10}, {0}}, {"THE PITCH", "HE'S OUT AT HOME!"}},
      {NarrateOutAtHomeOnSteal, 3, {{50}, {50}}, {"HERE'S THE THROW TO THE PLATE", "UNDLEY IS OUT BY A MILE!"}},
      {NarrateOutAtHomeOnSteal, 3, {{90}, {90}}, {"EAVER DELIVERS TO THE PLATE", "THEY NAIL HIM!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.front().value);
    Fresh(c.bases, c.draws);
    c.narrate(told);
    EXPECT_EQ(Lines(), c.lines) << c.bases;
    EXPECT_TRUE(wording.script.empty());
  }
}

// The batted-ball plays, shown: the CUBS bat (DKKESSINGER, shown KESSINGER,
// at the plate; FJENKINS, DYOUNG and RHUNDLEY on first, second and third as
// the bases say), TSEAVER (EAVER) pitches to JGROTE (ROTE).
class PlayBands : public testing_support::OutPlayFixture {
 protected:
  // A fresh play with these bases and outs; the wording scripted.
  void Fresh(int bases, int16_t outs, const Draws& draws) {
    Prepare(bases, outs, false);
    testing_support::ShareGame(told, game);
    wording.Script(draws);
  }
  LineList Lines() const { return testing_support::AnnouncerLines(shown.log); }

  ScriptedWording wording;
  Game told{dice, wording, shown};
};

// The sacrifice's opener by the third of its draw; the same thirds tell
// every other line of a sacrifice.
TEST_F(PlayBands, TheSacrificeOpensByTheThirdOfItsDraw) {
  struct Case {
    int draw;
    const char* opener;
  };
  const Case cases[] = {
      {0, "KESSINGER IS BUNTING"},     {32, "KESSINGER IS BUNTING"}, {33, "KESSINGER IS GONNA BUNT"},
      {65, "KESSINGER IS GONNA BUNT"}, {66, "KESSINGER SQUARES"},    {99, "KESSINGER SQUARES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    Fresh(1, 0, {{c.draw}});
    dice.Push(5);  // red, white 1, black 1: the sacrifice succeeds
    dice.Push(0);
    dice.Push(0);
    dice.Push(3);  // the fielder
    ResolveBunt(told);
    const LineList lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), c.opener);
  }
}

// The lines after the opener draw their thirds afresh: the sacrifice that
// works, fielded by the pitcher (the fielder's die 3), and the squeeze
// missed.
TEST_F(PlayBands, TheBuntsLaterLinesGoByTheThirdsOfTheirDraws) {
  struct Case {
    void (*play)(Game&);
    int bases;
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {SqueezeMissedRunnerOut, 3, {{32}, {33}}, {"KESSINGER MISSES THE BUNT!", "UNDLEY IS HUNG OUT TO DRY!, OH MY..."}},
      {SqueezeMissedRunnerOut, 3, {{33}, {32}}, {"THE BUNT IS MISSED!", "UNDLEY IS A DEAD DUCK!"}},
      {SqueezeMissedRunnerOut, 3, {{65}, {66}}, {"THE BUNT IS MISSED!", "UNDLEY IS HISTORY!, OH DOCTOR..."}},
      {SqueezeMissedRunnerOut,
       3,
       {{66}, {65}},
       {"KESSINGER DOES'NT MAKE CONTACT!", "UNDLEY IS HUNG OUT TO DRY!, OH MY..."}},
      {StrikeOutBunting, 1, {{49}}, {"HE BUNTS THROUGH IT FOR STRIKE THREE"}},
      {StrikeOutBunting, 1, {{50}}, {"IT'S BUNTED FOUL KESSINGER IS OUT ON STRIKES"}},
      {SacrificeAdvancesRunnerFromFirst,
       1,
       {{33}, {66}, {33}},
       {"IT'S BUNTED IN FRONT OF THE MOUND", "EAVER LOOKS AT SECOND AND FIRES TO FIRST",
        "CREDIT KESSINGER WITH A SACRIFICE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Fresh(c.bases, 0, c.draws);
    told.state.FielderPosition[0] = 1;
    LoadFielderName(told);
    c.play(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(wording.script.empty());
  }
}

// The squeeze turned into a double play, by its roll of 0 to 99 from the
// game's dice: to 49 the pop-up and the runner doubled off third, from 50
// the runner out at the plate and the batter at first.
TEST_F(PlayBands, TheSqueezeDoublePlayIsToldByItsRoll) {
  const LineList poppedUp = {"HE POPS IT UP", "EAVER THROWS TO THIRD", "DOUBLE PLAY!"};
  const LineList atThePlate = {"IT'S BUNTED RIGHT TO EAVER", "UNDLEY IS OUT AT THE PLATE!",
                               "THEY THROW TO FIRST, DOUBLE PLAY!"};
  const struct {
    int roll;
    const LineList& lines;
  } cases[] = {{0, poppedUp}, {49, poppedUp}, {50, atThePlate}, {99, atThePlate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    Fresh(3, 0, {});
    told.state.FielderPosition[0] = 1;
    LoadFielderName(told);
    dice.Push(c.roll);
    SqueezeDoublePlay(told);
    const LineList lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(LineList(lines.begin(), lines.begin() + 3), c.lines);
  }
}

// The infield fly: its opener, then the out by a second draw.
TEST_F(PlayBands, TheInfieldFlyIsToldByItsTwoDraws) {
  struct Case {
    int16_t outs;
    Draws draws;
    const char* opener;
    const char* out;
  };
  const Case cases[] = {
      {0, {{29}, {19}}, "POPPED UP", "ONE AWAY"},
      {0, {{30}, {20}}, "HIT STRAIGHT UP IN THE INFIELD", "ONE DOWN"},
      {1, {{49}, {39}}, "HIT STRAIGHT UP IN THE INFIELD", "TWO DOWN"},
      {0, {{50}, {40}}, "POPPED HIM UP", "EAVER GETS THE FIRST OUT"},
      {1, {{74}, {54}}, "POPPED HIM UP", "EAVER GETS THE SECOND OUT"},
      {0, {{75}, {55}}, "THIS IS A POP UP", "OUT NUMBER ONE"},
      {1, {{94}, {69}}, "THIS IS A POP UP", "OUT NUMBER TWO"},
      {0, {{95}, {70}}, "A MAJOR LEAGUE POP UP!", "KESSINGER IS THE FIRST OUT"},
      {1, {{99}, {84}}, "A MAJOR LEAGUE POP UP!", "KESSINGER IS THE SECOND OUT"},
      {0, {{0}, {85}}, "POPPED UP", "ONE MAN IS DOWN"},
      {1, {{0}, {99}}, "POPPED UP", "TWO MEN ARE DOWN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draws.front().value);
    Fresh(5, c.outs, c.draws);
    ApplyInfieldFlyRule(told);
    EXPECT_EQ(Lines(), (LineList{c.opener, "THE INFIELD FLY RULE IS CALLED", c.out})) << c.draws.back().value;
  }
}

// The runner from first on a double: the defense's choice, then the throw
// home, the call at the plate and the batter taking third (die 5 to 7), each
// a draw of its own few lines.
TEST_F(PlayBands, TheThrowHomeOnADoubleIsToldLineByDraw) {
  struct Case {
    const char* defense;
    int die;  // the decision die against the threshold 5
    Draws draws;
    LineList lines;
  };
  const Case cases[] = {
      {"N", 5, {{0, 3}}, {"THE THROW GOES TO SECOND", "KESSINGER IS IN AT SECOND"}},
      {"N", 5, {{1, 3}}, {"ENKINS SCORES UNCONTESTED", "KESSINGER SLIDES INTO SECOND WITH A DOUBLE"}},
      {"N", 5, {{2, 3}}, {"ENKINS SCORES", "KESSINGER HAS A DOUBLE"}},
      {"Y",
       6,
       {{0, 4}, {0, 2}, {0, 3}},
       {"HERE'S THE THROW HOME", "ENKINS IS SAFE!", "KESSINGER GOES TO THIRD ON THE THROW"}},
      {"Y",
       6,
       {{1, 4}, {1, 2}, {1, 3}},
       {"HERE'S THE RELAY THROW TO THE PLATE", "ENKINS IS IN THERE WITH A HEAD FIRST DIVE!",
        "KESSINGER ENDS UP AT THIRD ON THE THROW"}},
      {"Y",
       7,
       {{2, 4}, {0, 2}, {2, 3}},
       {"THE THROW GOES HOME", "ENKINS IS SAFE!", "KESSINGER GOES ALL THE WAY TO THIRD"}},
      {"Y", 2, {{3, 4}, {0, 2}}, {"THERE WILL BE A PLAY AT HOME", "ENKINS IS OUT AT THE PLATE!"}},
      {"Y", 2, {{3, 4}, {1, 2}}, {"THERE WILL BE A PLAY AT HOME", "ENKINS IS GUNNED DOWN!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Fresh(1, 0, c.draws);
    told.state.AdvanceThreshold = 5;
    if (std::string(c.defense) == "Y") dice.Push(c.die);
    shown.managerAnswers = {c.defense};
    ResolvePlayAtPlateOnDouble(told, 1);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(wording.script.empty());
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// The batter's line after the runners' on a triple: one of six by a draw of
// 0 to 5; the first names him at its end.
TEST_F(PlayBands, TheTriplesBatterLineIsOneOfSix) {
  const char* const lines[] = {
      "IT'LL BE A TRIPLE FOR KESSINGER",         "KESSINGER IS SAFE AT THIRD!",
      "KESSINGER IS IN AT THIRD WITH A TRIPLE!", "KESSINGER SLIDES INTO THIRD WITH A TRIPLE!",
      "KESSINGER HAS A STAND UP TRIPLE!",        "KESSINGER GOES INTO THIRD WITH A TRIPLE!",
  };
  for (int draw = 0; draw < 6; ++draw) {
    Fresh(1, 0, {{draw, 6}});
    AdvanceRunnersOnTriple(told);
    const LineList told = Lines();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), lines[draw]);
  }
}

// The wild pitch (decision die 0-7) and the passed ball (8-9), each told by
// one of two phrases, whose number (1 or 2) is kept.
TEST_F(PlayBands, TheWildPitchAndThePassedBallAreToldByPhraseOneOrTwo) {
  struct Case {
    int16_t die;
    int draw;
    LineList lines;
  };
  const Case cases[] = {
      {7, 0, {"EAVER THROWS IT TO THE SCREEN! ", "EAVER IS CHARGED WITH A WILD PITCH"}},
      {7, 1, {"EAVER'S PITCH BOUNCES IN FRONT OF ROTE", "EAVER IS CHARGED WITH A WILD PITCH"}},
      {8, 0, {"THE PITCH GETS AWAY FROM ROTE ! ", "ROTE IS CHARGED WITH A PASSED BALL"}},
      {8,
       1,
       {"THE PITCH GETS AWAY FROM ROTE", "AND WILL GO ALL THE WAY TO THE BACK STOP! ",
        "ROTE IS CHARGED WITH A PASSED BALL"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.die * 10 + c.draw);
    Fresh(0, 0, {{c.draw, 2}});
    told.state.DecisionDieValue = c.die;
    ResolveWildPitchOrPassedBall(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(told.state.PhraseRollValue, c.draw + 1);
  }
}

}  // namespace
}  // namespace tvr
