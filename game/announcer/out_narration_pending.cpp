// The ground-ball out calls with their bookkeeping and their charts, ahead of
// their wording.
//
// TODO: the lines of every call (openers, throws, exclamations, runner lines
// and the phrase rolls that choose them). Until they come, a call keeps what
// decides or records the play: its score-sheet code in every mode, the
// charts it shows on screen, the rolls that are drawn in quick play too, the
// fielder it names where that is stored in quick play too, its out line, and
// for a double play the team's double play and the flag for the out line.
// A phrase that tells the out itself spares the out line at fewer than two
// outs; without the phrases none does, so the out line always follows.

#include <array>
#include <string>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/out_line.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/dispatch.h"

namespace tvr {

namespace {

constexpr int16_t kTwoOutForceChart = 48;
constexpr int16_t kFirstBaseChoiceChart = 49;

bool Shown(const Game& g) { return !IsQuickPlay(g); }

void Code(Game& g, const char* code) { RecordScoreSheetCode(g, code, 0); }

// A roll that only chooses wording or a fielder named in a line.
int16_t PhraseRoll(Game& g, int width = 100) {
  const auto roll = static_cast<int16_t>(g.wording.Below(width));
  g.state.PhraseRollValue = roll;
  return roll;
}

void NameFielder(Game& g, int16_t position) {
  g.state.FielderPosition[0] = position;
  LoadFielderName(g);
}

// ---- Out-line rules.
void EveryOut(Game& g) {
  if (Shown(g)) AnnounceOut(g);
}
// TODO: no out line at fewer than two outs after a phrase that tells it.
void UnlessTold(Game& g) { EveryOut(g); }
void ShortRemark(Game& g) {
  if (Shown(g)) NarrateOutsRemark(g);
}
// With one out before the play the double play ends the half-inning.
void DoublePlayEnding(Game& g, bool flagOnlyOnScreen = false) {
  if (g.state.Outs == 1) {
    if (!flagOnlyOnScreen || Shown(g)) g.play.DoublePlayTurned = -1;
    if (Shown(g)) AnnounceOut(g);
  }
  AddTeamDoublePlay(g);
}

bool RunnerOnFirst(const GameState& s) {
  return s.BaseState == 1 || s.BaseState == 4 || s.BaseState == 5 || s.BaseState == 7;
}

struct ChartCell {
  int left, top, width, height;
};
void MarkChartCell(Game& g, const ChartCell& cell) {
  g.screen.InvertChartRectangle(cell.left, cell.top, cell.width, cell.height);
}

// The two-out force at second of a grounder to second, third or short.
struct TwoOutForce {
  int16_t fielder;
  int16_t highestDie;  // the force is taken on a decision die of 0 to this
  ChartCell forceCell;
  ChartCell otherCell;
};
constexpr std::array<TwoOutForce, 3> kTwoOutForces = {{
    {4, 1, {54, 105, 87, 19}, {141, 105, 108, 19}},
    {5, 4, {54, 67, 87, 19}, {141, 67, 108, 19}},
    {6, 6, {54, 86, 87, 19}, {141, 86, 108, 19}},
}};

// Chart 48 on screen with two outs and a runner on first: true when the die
// makes it the force at second. Quick play never takes the force.
bool TwoOutForceTaken(Game& g, int16_t fielder) {
  const GameState& s = g.state;
  if (!Shown(g) || s.Outs != 2 || !RunnerOnFirst(s)) return false;
  const TwoOutForce* force = nullptr;
  for (const TwoOutForce& row : kTwoOutForces)
    if (row.fielder == fielder) force = &row;
  if (force == nullptr) return false;
  const bool taken = s.DecisionDieValue >= 0 && s.DecisionDieValue <= force->highestDie;
  ShowChart(g, kTwoOutForceChart);
  MarkChartCell(g, taken ? force->forceCell : force->otherCell);
  WaitForEnterAndCloseChart(g);
  return taken;
}

// The first baseman's choice on chart 49: the pitcher covers on a die of 0
// to `pitcherCoversHighest`, else he takes it himself.
bool PitcherCovers(Game& g, int16_t pitcherCoversHighest, int cellTop) {
  const GameState& s = g.state;
  const bool covers = s.DecisionDieValue >= 0 && s.DecisionDieValue <= pitcherCoversHighest;
  if (Shown(g)) {
    ShowChart(g, kFirstBaseChoiceChart);
    MarkChartCell(g, covers ? ChartCell{97, cellTop, 44, 19} : ChartCell{141, cellTop, 88, 19});
    WaitForEnterAndCloseChart(g);
  }
  return covers;
}

// The double-play code by the fielder the play routine left: 4 "DP 463",
// 6 "DP 643", another none.
void MiddleInfieldDoublePlayCode(Game& g) {
  const int16_t fielder = g.state.FielderPosition[0];
  if (fielder == 4) Code(g, "DP 463");
  if (fielder == 6) Code(g, "DP 643");
}

// The flip to the man covering second: he becomes the fielder named.
void SwapMiddleInfielder(Game& g) {
  int16_t& fielder = g.state.FielderPosition[0];
  if (fielder == 4)
    fielder = 6;
  else if (fielder == 6)
    fielder = 4;
  if (Shown(g)) LoadFielderName(g);
}

// Around the horn by a middle infielder, or to second himself.
void MiddleInfieldDoublePlay(Game& g, const char* unassistedCode, int16_t flipBelow) {
  if (g.play.PivotManOutFlag != 0) {
    Code(g, unassistedCode);
  } else if (PhraseRoll(g) >= flipBelow) {
    MiddleInfieldDoublePlayCode(g);
  } else {
    MiddleInfieldDoublePlayCode(g);
    SwapMiddleInfielder(g);
  }
  DoublePlayEnding(g);
}

}  // namespace

// ------------------------------------------------------------------ shared

void NarrateOutsRemark(Game& g) {
  GameState& s = g.state;
  const int16_t roll = PhraseRoll(g);
  if (s.Outs == 2) {
    AnnounceOut(g);
    return;
  }
  if (s.Outs != 0 && s.Outs != 1) return;
  // The outs after the play.
  const std::string word = s.Outs == 0 ? "ONE" : "TWO";
  g.screen.WriteAnnouncerLine(word + (roll <= 49 ? " DOWN" : " AWAY"));
}

void NarrateRelayBeaten(Game& g) {
  const int16_t fielder = g.state.FielderPosition[0];
  // The backhand phrase makes the man covering second the fielder named.
  if (PhraseRoll(g) <= 24) {
    g.state.FielderPosition[0] = fielder == 3 || fielder == 4 ? 6 : 4;
    if (Shown(g)) LoadFielderName(g);
  }
  switch (fielder) {
    case 3:
      Code(g, "FC 3-6");
      break;
    case 4:
      Code(g, "FC 4-6");
      break;
    case 5:
      Code(g, "FC 5-4");
      break;
    case 6:
      Code(g, "FC 6-4");
      break;
    default:
      Code(g, "FC ");
      break;
  }
}

// ----------------------------------------------------- hard grounders, one out

void NarrateHardGrounderToSecond(Game& g) {
  if (Shown(g)) LoadFielderName(g);
  if (TwoOutForceTaken(g, 4)) {
    Code(g, "FC 4-6");
    EveryOut(g);
    return;
  }
  NarrateHardGrounderToSecondContinued(g);
}
void NarrateHardGrounderToSecondContinued(Game& g) {
  Code(g, "GO 4-3");
  UnlessTold(g);
}

void NarrateHardGrounderToThird(Game& g) {
  if (Shown(g)) LoadFielderName(g);
  if (TwoOutForceTaken(g, 5)) {
    Code(g, "FC 5-4");
    EveryOut(g);
    return;
  }
  NarrateHardGrounderToThirdContinued(g);
}
void NarrateHardGrounderToThirdContinued(Game& g) {
  Code(g, "GO 5-3");
  UnlessTold(g);
}

void NarrateHardGrounderToShort(Game& g) {
  // The shortstop is named in quick play too.
  NameFielder(g, 6);
  if (TwoOutForceTaken(g, 6)) {
    Code(g, "FC 6-4");
    EveryOut(g);
    return;
  }
  NarrateHardGrounderToShortContinued(g);
}
void NarrateHardGrounderToShortContinued(Game& g) {
  Code(g, "GO 6-3");
  UnlessTold(g);
}

void NarrateHardGrounderToFirst(Game& g) {
  if (Shown(g)) LoadFielderName(g);
  if (PitcherCovers(g, 1, 67)) {
    if (Shown(g)) NameFielder(g, 1);
    Code(g, "GO 3-1");
  } else {
    Code(g, "GO 3U");
  }
  EveryOut(g);
}

void NarrateHardGrounderToPitcher(Game& g) {
  if (Shown(g)) NameFielder(g, 1);
  Code(g, "GO 1-3");
  EveryOut(g);
}

void NarrateHardGrounderToSecondRunnersAdvance(Game& g) {
  ShortRemark(g);
  Code(g, "GO 4-3");
}
void NarrateHardGrounderToThirdRunnersAdvance(Game& g) {
  ShortRemark(g);
  Code(g, "GO 5-3");
}
void NarrateHardGrounderToShortRunnersAdvance(Game& g) {
  ShortRemark(g);
  Code(g, "GO 6-3");
}
void NarrateHardGrounderToFirstRunnersAdvance(Game& g) {
  ShortRemark(g);
  Code(g, "GO 3U");
}

void NarrateHardGrounderToSecondRunnerHolds(Game& g) {
  ShortRemark(g);
  Code(g, "GO 4-3");
}
void NarrateHardGrounderToThirdRunnerHolds(Game& g) {
  ShortRemark(g);
  Code(g, "GO 5-3");
}
void NarrateHardGrounderToShortRunnersHold(Game& g) {
  ShortRemark(g);
  Code(g, "GO 6-3");
}
void NarrateHardGrounderToFirstRunnersHold(Game& g) {
  ShortRemark(g);
  Code(g, "GO 3U");
}

void NarrateHardGrounderToSecondForceAtHome(Game& g) {
  ShortRemark(g);
  Code(g, "FO 4-2");
}
void NarrateHardGrounderToThirdForceAtHome(Game& g) {
  ShortRemark(g);
  Code(g, "FO 5-2");
}
void NarrateHardGrounderToShortForceAtHome(Game& g) {
  ShortRemark(g);
  Code(g, "FO 6-2");
}
void NarrateHardGrounderToFirstForceAtHome(Game& g) {
  ShortRemark(g);
  Code(g, "FO 3-2");
}

void NarrateHardGrounderToSecondRunnerToThird(Game& g) { Code(g, "GO 4-3"); }
void NarrateHardGrounderToFirstRunnerToThird(Game& g) { Code(g, "GO 3-1"); }
void NarrateHardGrounderToThirdRunnerStays(Game& g) {
  ShortRemark(g);
  Code(g, "GO 5-3");
}
void NarrateHardGrounderToShortRunnerStays(Game& g) {
  ShortRemark(g);
  Code(g, "GO 6-3");
}

// ---------------------------------------------------- hard-grounder double plays

void NarrateHardGrounderToSecondDoublePlay(Game& g) {
  if (Shown(g)) LoadFielderName(g);
  MiddleInfieldDoublePlay(g, "DP 4-3", 55);
}
void NarrateHardGrounderToShortDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 6);
  MiddleInfieldDoublePlay(g, "DP 6-3", 60);
}
void NarrateHardGrounderToThirdDoublePlay(Game& g) {
  Code(g, "DP 543");
  DoublePlayEnding(g, true);
}
void NarrateHardGrounderToFirstDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 3);
  Code(g, "DP 343");
  DoublePlayEnding(g);
}

void NarrateHardGrounderToSecondDoublePlayHomeFirst(Game& g) {
  Code(g, "DP 423");
  DoublePlayEnding(g);
}
void NarrateHardGrounderToThirdDoublePlayHomeFirst(Game& g) {
  Code(g, "DP 523");
  DoublePlayEnding(g);
}
void NarrateHardGrounderToShortDoublePlayHomeFirst(Game& g) {
  if (Shown(g)) NameFielder(g, 6);
  Code(g, "DP 623");
  DoublePlayEnding(g);
}
// This one tells no out line and leaves the flag alone.
void NarrateHardGrounderToFirstDoublePlayHomeFirst(Game& g) {
  if (Shown(g)) NameFielder(g, 3);
  Code(g, "DP 323");
  AddTeamDoublePlay(g);
}

void NarrateHardGrounderToPitcherDoublePlay143(Game& g) {
  if (Shown(g)) NameFielder(g, 1);
  Code(g, "DP 143");
  AddTeamDoublePlay(g);
}
void NarrateHardGrounderToPitcherDoublePlay163(Game& g) {
  if (Shown(g)) NameFielder(g, 1);
  Code(g, "DP 163");
  AddTeamDoublePlay(g);
}
void NarrateHardGrounderToPitcherDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 1);
  if (g.state.BaseState == 1) Code(g, "DP 163");
  if (g.state.BaseState == 7) Code(g, "DP 123");
  AddTeamDoublePlay(g);
}

// --------------------------------------------------- routine grounders, one out

void NarrateRoutineGrounderToFirst(Game& g) {
  if (Shown(g)) NameFielder(g, 3);
  if (PitcherCovers(g, 3, 48)) {
    if (Shown(g)) NameFielder(g, 1);
    Code(g, "GO 3-1");
  } else {
    Code(g, "GO 3U");
  }
  UnlessTold(g);
}

void NarrateRoutineGrounderToSecond(Game& g) {
  if (Shown(g)) NameFielder(g, 4);
  if (TwoOutForceTaken(g, 4)) {
    PhraseRoll(g, 27);
    Code(g, "FC 4-6");
    EveryOut(g);
    return;
  }
  NarrateRoutineGrounderToSecondContinued(g);
}
void NarrateRoutineGrounderToSecondContinued(Game& g) {
  Code(g, "GO 4-3");
  UnlessTold(g);
}

void NarrateRoutineGrounderToThird(Game& g) {
  if (Shown(g)) NameFielder(g, 5);
  if (TwoOutForceTaken(g, 5)) {
    // One force phrase has him step on third himself.
    const int16_t roll = PhraseRoll(g, 58);
    Code(g, roll >= 18 && roll <= 25 ? "FC 5U" : "FC 5-4");
    EveryOut(g);
    return;
  }
  NarrateRoutineGrounderToThirdContinued(g);
}
void NarrateRoutineGrounderToThirdContinued(Game& g) {
  Code(g, "GO 5-3");
  EveryOut(g);
}

void NarrateRoutineGrounderToShort(Game& g) {
  // The shortstop is named in quick play too.
  NameFielder(g, 6);
  if (TwoOutForceTaken(g, 6)) {
    // One force phrase has him take second himself.
    const int16_t roll = PhraseRoll(g, 81);
    Code(g, roll >= 64 && roll <= 72 ? "FC 6U" : "FC 6-4");
    EveryOut(g);
    return;
  }
  NarrateRoutineGrounderToShortContinued(g);
}
void NarrateRoutineGrounderToShortContinued(Game& g) {
  Code(g, "GO 6-3");
  UnlessTold(g);
}

void NarrateRoutineGrounderToFirstOutAtFirst(Game& g) {
  GameState& s = g.state;
  if (Shown(g)) {
    NameFielder(g, 3);
    if (s.Outs != 2) NarrateRunnerRemark(g);
  }
  // This roll settles the code in every mode, so it comes from the play's
  // own dice: the score sheet is the same whether the game is shown or not.
  const int roll = g.rng.Below(100);
  s.PhraseRollValue = static_cast<int16_t>(roll);
  if (roll >= 33 && roll <= 62) {
    if (Shown(g)) NameFielder(g, 1);
    Code(g, "GO 3-1");
  } else {
    Code(g, "GO 3U");
  }
  EveryOut(g);
}

void NarrateRoutineGrounderToSecondOutAtFirst(Game& g) {
  if (Shown(g)) {
    NameFielder(g, 4);
    if (g.state.Outs != 2) NarrateRunnerRemark(g);
  }
  Code(g, "GO 4-3");
  EveryOut(g);
}

// Its twins make the out line after every out; so does this one (its
// callers never have two outs, so a two-out-only rule would never speak).
void NarrateRoutineGrounderToThirdOutAtFirst(Game& g) {
  if (Shown(g)) {
    NameFielder(g, 5);
    if (g.state.Outs != 2) NarrateRunnerRemark(g);
  }
  Code(g, "GO 5-3");
  EveryOut(g);
}

void NarrateRoutineGrounderToShortOutAtFirst(Game& g) {
  if (Shown(g)) {
    NameFielder(g, 6);
    if (g.state.Outs != 2) NarrateRunnerRemark(g);
  }
  Code(g, "GO 6-3");
  EveryOut(g);
}

void NarrateRoutineGrounderToPitcher(Game& g) {
  if (Shown(g)) NameFielder(g, 1);
  Code(g, "GO 1-3");
  EveryOut(g);
}

void NarrateRunnerRemark(Game& g) {
  if (g.state.HitAndRunOn == 1) ShowHitAndRunChart(g);
}

// ------------------------------------------ routine-grounder double plays, forces

void NarrateRoutineGrounderToSecondDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 4);
  MiddleInfieldDoublePlay(g, "DP 4-3", 60);
}
void NarrateRoutineGrounderToShortDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 6);
  MiddleInfieldDoublePlay(g, "DP 6-3", 60);
}
void NarrateRoutineGrounderToThirdDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 5);
  Code(g, "DP 543");
  DoublePlayEnding(g);
}
void NarrateRoutineGrounderToFirstDoublePlay(Game& g) {
  if (Shown(g)) NameFielder(g, 3);
  Code(g, "DP 343");
  DoublePlayEnding(g);
}

void NarrateRoutineGrounderToSecondForceOnly(Game& g) { Code(g, "FC 4-6"); }
void NarrateRoutineGrounderToThirdForceOnly(Game& g) { Code(g, "FC 5-4"); }
void NarrateRoutineGrounderToShortForceOnly(Game& g) { Code(g, "FC 6-4"); }
void NarrateRoutineGrounderToFirstForceOnly(Game& g) { Code(g, "FC 3-4"); }

void NarrateRoutineGrounderToSecondForceAtHome(Game& g) { Code(g, "FC 4-2"); }
void NarrateRoutineGrounderToThirdForceAtHome(Game& g) { Code(g, "FC 5-2"); }
void NarrateRoutineGrounderToShortForceAtHome(Game& g) { Code(g, "FC 6-2"); }
void NarrateRoutineGrounderToFirstForceAtHome(Game& g) { Code(g, "FC 3-2"); }

void NarrateRoutineGrounderToPitcherForceAtSecond(Game& g) { Code(g, "FO 1-4"); }
void NarrateRoutineGrounderToPitcherForceAtHome(Game& g) { Code(g, "FO 1-2"); }

}  // namespace tvr
