// The lines of the plays that a wording draw chooses, at the edges of their
// bands: each row a draw (or a few) and the lines it must tell, with the
// draws on both sides of every edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/engine/scripted_wording_test_support.h"
#include "game/plays/running_game.h"
#include "game/plays/steal_test_support.h"
#include "game/plays/steals.h"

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
  LineList Lines() const {
    LineList lines;
    for (const std::string& e : asked.log)
      if (e.starts_with("line ")) lines.push_back(e.substr(5));
    return lines;
  }
  // The lines written that are one of `choices`.
  LineList LinesOf(const LineList& choices) const {
    LineList found;
    for (const std::string& line : Lines())
      if (std::find(choices.begin(), choices.end(), line) != choices.end()) found.push_back(line);
    return found;
  }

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
    EXPECT_EQ(LinesOf({"ENKINS IS GOING", "THERE GOES ENKINS", "ENKINS IS RUNNING"}), LineList{c.call});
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

}  // namespace
}  // namespace tvr
