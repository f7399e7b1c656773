/*
 * Plays out ground balls to the infielders and the pitcher, and infield singles. The four
 * infielders share two resolvers, hard and routine, which take their calls and rules from the
 * fielder's row in kInfielders. The error check may end a play early; otherwise the pitcher's
 * endurance is charged and the play branches on outs, bases and how far in the infield stands. The
 * handlers move runners by changing the base flags and names in GameState directly, lead runner
 * first. Whether a double play is made depends on the decision die, the pivot rating and the
 * batter's speed.
 */
#include "game/plays/grounders.h"

#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/ground_out_narration.h"
#include "game/announcer/hit_narration.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/dice.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/outs.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/infield_in.h"

namespace tvr {

namespace {

// An infielder's double play is first charged as one out and then partly given back: 0.67 - 0.33 =
// 0.34. That equals the cost of the pitcher's own double play, which is charged in one step.
constexpr float kOutEndurance = 0.67f;
constexpr float kDoublePlayEndurance = 0.33f;
constexpr float kPitcherDoublePlayEndurance = 0.34f;
constexpr float kInfieldSingleEndurance = 1.0f;

constexpr int16_t kDoublePlayChart = 13;
constexpr int16_t kInfieldInChart = 15;
constexpr int16_t kPivotManChart = 26;
constexpr int16_t kHardRunnerOnFirstChart = 36;
constexpr int16_t kRoutineRunnerOnFirstChart = 37;
constexpr int16_t kHardRunnersChart = 38;
constexpr int16_t kRoutineRunnersChart = 39;

constexpr int16_t kLeftSide = 76;   // "L"
constexpr int16_t kRightSide = 82;  // "R"

using Narration = void (*)(Game&);

// What the runner from second does when the batter is out at first.
enum class RunnerFromSecond { MovesUp, Stays, BySideAndDie };

// One infielder's share of the ground-ball plays.
struct Infielder {
  int16_t position;
  bool middle;  // second baseman or shortstop: the pivot-man error step, the +0.33 of every try
  // Hard grounders.
  Narration hardPlain;
  Narration hardRunnerOnSecond;
  RunnerFromSecond hardRunnerOnSecondMove;
  Narration hardRunnersHeld;
  Narration hardRunnersAdvance;
  Narration hardDoublePlay;
  Narration hardForceAtHome;
  Narration hardDoublePlayHomeFirst;
  const char* hardSecondAndThirdText;  // the runner from second while the run scores
  RunnerFromSecond hardSecondAndThirdMove;
  int16_t infieldInSingleFielder;  // the outfielder a ball through the drawn-in infield reaches
  void (*infieldInSingle)(Game&, bool);
  // A letter kept as a number and compared with RunnerSpeedLetter: 'A' for three of the
  // infielders, 'B' for the third baseman.
  int16_t loadedForceSpeed;  // the batter's speed that makes it the force at home alone
  // Routine grounders.
  Narration routinePlain;
  Narration routineOutAtFirst;
  Narration routineDoublePlay;
  Narration routineForceOnly;
  Narration routineForceAtHome;
  const char* routineSecondAndThirdText;  // nullptr: the call tells it, and no " SCORES" line
  RunnerFromSecond routineRunnerFromSecond;
};

// The rows must stay in the order 3, 4, 5, 6, because InfielderAt finds them by position - 3
// without looking at the position field. The values follow the order of the struct's fields; two
// narrations swapped by mistake would still compile.
const std::array<Infielder, 4> kInfielders = {{
    {3,
     false,
     NarrateHardGrounderToFirst,
     NarrateHardGrounderToFirstRunnerToThird,
     RunnerFromSecond::MovesUp,
     NarrateHardGrounderToFirstRunnersHold,
     NarrateHardGrounderToFirstRunnersAdvance,
     NarrateHardGrounderToFirstDoublePlay,
     NarrateHardGrounderToFirstForceAtHome,
     NarrateHardGrounderToFirstDoublePlayHomeFirst,
     " MOVES OVER TO THIRD",
     RunnerFromSecond::MovesUp,
     9,
     ResolveSingleToRight,
     'A',
     NarrateRoutineGrounderToFirst,
     NarrateRoutineGrounderToFirstOutAtFirst,
     NarrateRoutineGrounderToFirstDoublePlay,
     NarrateRoutineGrounderToFirstForceOnly,
     NarrateRoutineGrounderToFirstForceAtHome,
     " GOES TO THIRD",
     RunnerFromSecond::MovesUp},
    {4,
     true,
     NarrateHardGrounderToSecond,
     NarrateHardGrounderToSecondRunnerToThird,
     RunnerFromSecond::MovesUp,
     NarrateHardGrounderToSecondRunnerHolds,
     NarrateHardGrounderToSecondRunnersAdvance,
     NarrateHardGrounderToSecondDoublePlay,
     NarrateHardGrounderToSecondForceAtHome,
     NarrateHardGrounderToSecondDoublePlayHomeFirst,
     " MOVES UP TO THIRD",
     RunnerFromSecond::MovesUp,
     9,
     ResolveSingleToRight,
     'A',
     NarrateRoutineGrounderToSecond,
     NarrateRoutineGrounderToSecondOutAtFirst,
     NarrateRoutineGrounderToSecondDoublePlay,
     NarrateRoutineGrounderToSecondForceOnly,
     NarrateRoutineGrounderToSecondForceAtHome,
     " GOES TO THIRD",
     RunnerFromSecond::MovesUp},
    {5,
     false,
     NarrateHardGrounderToThird,
     NarrateHardGrounderToThirdRunnerStays,
     RunnerFromSecond::Stays,
     NarrateHardGrounderToThirdRunnerHolds,
     NarrateHardGrounderToThirdRunnersAdvance,
     NarrateHardGrounderToThirdDoublePlay,
     NarrateHardGrounderToThirdForceAtHome,
     NarrateHardGrounderToThirdDoublePlayHomeFirst,
     " HOLDS AT SECOND",
     RunnerFromSecond::Stays,
     7,
     ResolveSingleToLeft,
     'B',
     NarrateRoutineGrounderToThird,
     NarrateRoutineGrounderToThirdOutAtFirst,
     NarrateRoutineGrounderToThirdDoublePlay,
     NarrateRoutineGrounderToThirdForceOnly,
     NarrateRoutineGrounderToThirdForceAtHome,
     " HOLDS AT SECOND",
     RunnerFromSecond::Stays},
    {6,
     true,
     NarrateHardGrounderToShort,
     NarrateHardGrounderToShortRunnerStays,
     RunnerFromSecond::Stays,
     NarrateHardGrounderToShortRunnersHold,
     NarrateHardGrounderToShortRunnersAdvance,
     NarrateHardGrounderToShortDoublePlay,
     NarrateHardGrounderToShortForceAtHome,
     NarrateHardGrounderToShortDoublePlayHomeFirst,
     " HOLDS AT SECOND",
     RunnerFromSecond::Stays,
     8,
     ResolveSingleToCenter,
     'A',
     NarrateRoutineGrounderToShort,
     NarrateRoutineGrounderToShortOutAtFirst,
     NarrateRoutineGrounderToShortDoublePlay,
     NarrateRoutineGrounderToShortForceOnly,
     NarrateRoutineGrounderToShortForceAtHome,
     nullptr,
     RunnerFromSecond::BySideAndDie},
}};

const Infielder& InfielderAt(int16_t position) { return kInfielders[position - 3]; }

bool Shown(const Game& g) { return !IsQuickPlay(g); }

// A runner's line: his surname and the text; none in quick play.
void SayRunner(Game& g, int base, const char* text) {
  GameState& s = g.state;
  const std::string& name = RunnerName(s, base);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(name).size());
  if (Shown(g)) g.screen.WriteAnnouncerLine(Surname(name) + text);
}

// Overwrites whoever stands on `to` and leaves `from` empty. Runners must therefore be moved from
// the lead base back: 2 to 3 before 1 to 2, and the runner on third scored or put out before
// either.
void MoveUp(GameState& s, int from, int to) {
  RunnerFlag(s, to) = RunnerFlag(s, from);
  RunnerName(s, to) = RunnerName(s, from);
  RunnerFlag(s, from) = 0;
  RunnerName(s, from).clear();
}

void EmptyBase(GameState& s, int base) {
  RunnerFlag(s, base) = 0;
  RunnerName(s, base).clear();
}

// Replaces the name on first, so the runner who was there must already have moved up or be the one
// put out.
void BatterToFirst(Game& g) {
  g.state.RunnerNameFirst = BatterAtPlate(g);
  g.state.RunnerOnFirst = 1;
}

// The runner on third scores; his " SCORES" line unless `line` is off.
void RunScoresFromThird(Game& g, bool runBattedIn, bool line = true) {
  GameState& s = g.state;
  // Scoring also empties third, so callers do this before MoveUp(s, 2, 3); the other way round,
  // the runner from second would be the one to score.
  const std::string runner = s.RunnerNameThird;
  if (line) SayRunner(g, 3, " SCORES");
  ScoreRun(g, runner, runBattedIn, 0);
  EmptyBase(s, 3);
}

// The runners after a double play, the runner from first out at second. The
// run counts only when there were no outs before it; with one out the double
// play ends the half-inning first, and the runners not put out stay on base
// to be counted left there.
void DoublePlayRunners(Game& g, int16_t bases, int16_t outsBefore) {
  GameState& s = g.state;
  // Example with the bases loaded and no outs: the runner from third scores with no run batted in,
  // the runner from second reaches third, and first and second end empty. With one out only first
  // is cleared. `outsBefore` is passed in because ExtraOut may already have raised Outs.
  if (outsBefore == 0) {
    if (bases == 4 || bases == 7) RunScoresFromThird(g, false);
    if (bases == 5 || bases == 7) MoveUp(s, 2, 3);
    EmptyBase(s, 2);
  }
  EmptyBase(s, 1);
}

// The first out of a double play.
void ExtraOut(Game& g) {
  // RecordOut books the other out and has to come after this one, so that it sees the final count:
  // from one out, 2 here and then 3, which ends the half-inning.
  ++g.state.Outs;
  AddPitcherOut(g);
}

bool MovesUpFromSecond(const GameState& s, RunnerFromSecond rule) {
  switch (rule) {
    case RunnerFromSecond::MovesUp:
      return true;
    case RunnerFromSecond::Stays:
      return false;
    case RunnerFromSecond::BySideAndDie:
      // A die of 8 sends the runner to third behind a right-handed batter and holds him behind a
      // left-handed one; a die of 3 does the reverse. Any other side code holds him.
      return (s.BatterSideCode == kRightSide && s.DecisionDieValue >= 7 && s.DecisionDieValue <= 9) ||
             (s.BatterSideCode == kLeftSide && s.DecisionDieValue >= 0 && s.DecisionDieValue <= 6);
  }
  return false;
}

// The ground-ball error check, with the pivot-man step for a middle
// infielder. False when the play is over (an error settled it).
bool ErrorCheckLetsPlayGoOn(Game& g, int16_t fielder, bool pivotManStep) {
  GameState& s = g.state;
  // On entry 2 means that an error has already settled the play, 1 that a check is due, and
  // anything else that none is. After CheckGroundBallError a flag of 1 or 2 means an error;
  // otherwise the play goes on.
  if (s.ErrorCheckFlag == 2) return false;
  if (s.ErrorCheckFlag != 1) return true;
  // The bases with a runner on first, where a force at second brings in the pivot man. BaseState
  // must be fresh here, so the infielders' resolvers update it before the call.
  const bool forceOnSecond = s.BaseState == 1 || s.BaseState == 4 || s.BaseState == 5 || s.BaseState == 7;
  if (pivotManStep && forceOnSecond && s.Outs <= 1) {
    RollDecisionDie(g);
    if (s.DecisionDieValue == 0) {
      if (Shown(g)) {
        ShowChart(g, kPivotManChart);
        WaitForEnterAndCloseChart(g);
      }
      g.play.PivotManErrorFlag = -1;
      // On a die of 0 the other middle infielder is the one checked: the shortstop on a ball to
      // second, the second baseman on a ball to short. If no error comes of it, the fielder of the
      // ball is put back below.
      s.FielderPosition[0] = fielder == 4 ? 6 : 4;
    }
  }
  CheckGroundBallError(g);
  if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return false;
  s.FielderPosition[0] = fielder;
  return true;
}

void ShowSituationChart(Game& g, GrounderKind kind) {
  const int16_t bases = g.state.BaseState;
  if (bases == 0 || !Shown(g)) return;
  const bool hard = kind == GrounderKind::Hard;
  ShowChart(g, bases == 1 ? (hard ? kHardRunnerOnFirstChart : kRoutineRunnerOnFirstChart)
                          : (hard ? kHardRunnersChart : kRoutineRunnersChart));
  WaitForEnterAndCloseChart(g);
}

bool InfieldFullyIn(const GameState& s) { return s.InfieldIn == 1 && !s.CornersIn; }

// Run on contact with the whole infield in: the play at the plate.
bool RunOnContactTakesPlay(Game& g, int16_t kind) {
  const GameState& s = g.state;
  // Needs a runner on third and first base open. True means that ResolveInfieldInGrounder has
  // played it out and the caller must stop. Callers ask before their two-out branch, so the number
  // of outs plays no part in the choice.
  if (!InfieldFullyIn(s) || (s.BaseState != 3 && s.BaseState != 6) || !s.RunOnContact) return false;
  ResolveInfieldInGrounder(g, kind);
  return true;
}

// A hard grounder through the drawn-in infield: a die of 5 to 9 is a single.
bool BallGetsThroughDrawnInInfield(Game& g, const Infielder& at) {
  GameState& s = g.state;
  // The chart comes up whichever way the die falls. On 0 to 4 nothing else changes here and the
  // play goes on as a ground ball.
  ShowInfieldInChart(g);
  if (s.DecisionDieValue < 5 || s.DecisionDieValue > 9) return false;
  ++Batting(s, sides::Hits);
  s.FielderPosition[0] = at.infieldInSingleFielder;
  at.infieldInSingle(g, false);
  return true;
}

// ------------------------------------------------------------ hard grounders

// Whether a hard grounder's fielder counts as playing in.
bool HardDrawnIn(const GameState& s, const Infielder& at) {
  // With only the corners in, the third baseman counts as in and the middle infielders do not. The
  // first baseman counts as in too, except with bases 3 or 6, where he needs InfieldIn at 1.
  switch (at.position) {
    case 3:
      if (s.BaseState == 3 || s.BaseState == 6) return s.InfieldIn == 1;
      return s.InfieldIn == 1 || s.CornersIn;
    case 5:
      return s.InfieldIn == 1 || s.CornersIn;
    default:
      return InfieldFullyIn(s);
  }
}

// The double play of a try that was made (or of the hit and run's die of 7
// to 9): the call, the extra out, the runners by the bases, the last out.
void HardDoublePlayMade(Game& g, const Infielder& at, int16_t bases) {
  GameState& s = g.state;
  const int16_t outsBefore = s.Outs;
  at.hardDoublePlay(g);
  // On a try, a middle infielder's share was already added in HardDoublePlayTry, before the result
  // was known.
  if (!at.middle) Fielding(s, sides::PitcherEndurance) += kDoublePlayEndurance;
  ExtraOut(g);
  DoublePlayRunners(g, bases, outsBefore);
  RecordOut(g);
}

void HardDoublePlayTry(Game& g, const Infielder& at) {
  GameState& s = g.state;
  const int16_t bases = s.BaseState;
  // The batter has to beat the relay, so his speed is the one looked up for the chart and the
  // check.
  s.RunnerName = BatterAtPlate(g);
  if (at.middle) Fielding(s, sides::PitcherEndurance) += kDoublePlayEndurance;
  CheckRunnerSpeed(g, 0);
  if (Shown(g)) ShowHardGrounderDoublePlayChart(g);
  if (CheckHardGrounderDoublePlay(g)) {
    HardDoublePlayMade(g, at, bases);
    return;
  }
  // The runner from first is forced at second; the batter beats the relay.
  NarrateRelayBeaten(g);
  // Third is cleared first so that the runner from second can take it. Here the run is batted in,
  // unlike the run that scores on a double play.
  if (bases == 4 || bases == 7) RunScoresFromThird(g, true);
  if (bases == 5 || bases == 7) MoveUp(s, 2, 3);
  s.RunnerNameFirst = s.RunnerName;
  s.RunnerOnFirst = 1;
  RecordOut(g);
}

// Every runner but one on third moves up a base while the batter is out.
void RunnersAdvanceOnOut(Game& g, Narration call) {
  GameState& s = g.state;
  call(g);
  // Used with bases 1, 4 and 5, so second and third are not both taken and no runner is
  // overwritten. With first and third, the runner on third stays.
  if (RunnerFlag(s, 2) == 1) MoveUp(s, 2, 3);
  if (RunnerFlag(s, 1) == 1) MoveUp(s, 1, 2);
  RecordOut(g);
}

void HardHitAndRun(Game& g, const Infielder& at) {
  GameState& s = g.state;
  // A ball to a middle infielder turns on the die: 0 to 6 moves the runners up, 7 to 9 is a double
  // play with no speed check. On a ball to a corner man the runners move up whatever the die.
  if (at.middle) {
    if (s.DecisionDieValue >= 0 && s.DecisionDieValue <= 6) {
      RunnersAdvanceOnOut(g, at.hardRunnersAdvance);
      return;
    }
    if (Shown(g)) ShowHitAndRunChart(g);
    HardDoublePlayMade(g, at, s.BaseState);
    return;
  }
  if (Shown(g)) ShowHitAndRunChart(g);
  RunnersAdvanceOnOut(g, at.hardRunnersAdvance);
}

// Bases loaded with the infield in: the force at home alone for a batter of
// the fielder's speed, else home and then first.
void HardGrounderLoadedInfieldIn(Game& g, const Infielder& at) {
  GameState& s = g.state;
  s.RunnerName = BatterAtPlate(g);
  CheckRunnerSpeed(g, 0);
  if (s.RunnerSpeedLetter == at.loadedForceSpeed) {
    at.hardForceAtHome(g);
    // Only the names shift: the bases stay loaded, so the flags stay set. The order matters, since
    // each name must be copied on before the next one replaces it.
    s.RunnerNameThird = s.RunnerNameSecond;
    s.RunnerNameSecond = s.RunnerNameFirst;
    s.RunnerNameFirst = BatterAtPlate(g);
    RecordOut(g);
    return;
  }
  at.hardDoublePlayHomeFirst(g);
  Fielding(s, sides::PitcherEndurance) += kDoublePlayEndurance;
  // The runner from third is out at home, so the runner from second may overwrite him. The batter
  // is out at first, which stays empty.
  MoveUp(s, 2, 3);
  MoveUp(s, 1, 2);
  ExtraOut(g);
  RecordOut(g);
}

// A runner on third (and perhaps on second) with first base open.
void HardGrounderRunnerOnThird(Game& g, const Infielder& at) {
  GameState& s = g.state;
  if (HardDrawnIn(s, at)) {
    at.hardRunnersHeld(g);
    RecordOut(g);
    return;
  }
  // The resolver has dealt with two outs before this point, so the batter's out cannot end the
  // half-inning and the run counts whether it is booked before or after that out.
  if (s.BaseState == 3) {
    s.RunnerName = s.RunnerNameThird;
    at.hardPlain(g);
    RecordOut(g);
    RunScoresFromThird(g, true);
    EmptyBase(s, 2);
    EmptyBase(s, 1);
    return;
  }
  at.hardPlain(g);
  RunScoresFromThird(g, true);
  // Told while the runner is still on second, because SayRunner reads the name from the base and
  // MoveUp clears it.
  SayRunner(g, 2, at.hardSecondAndThirdText);
  if (MovesUpFromSecond(s, at.hardSecondAndThirdMove)) MoveUp(s, 2, 3);
  RecordOut(g);
}

void HardGrounderWithRunnersOn(Game& g, const Infielder& at) {
  GameState& s = g.state;
  switch (s.BaseState) {
    case 1:
    case 5:
      if (s.HitAndRunOn == 1)
        HardHitAndRun(g, at);
      else
        HardDoublePlayTry(g, at);
      return;
    case 4:
      // A drawn-in fielder takes precedence over the hit and run. The runner on third holds, the
      // runner on first goes to second and the batter is out.
      if (HardDrawnIn(s, at)) {
        at.hardRunnersHeld(g);
        MoveUp(s, 1, 2);
        RecordOut(g);
      } else if (s.HitAndRunOn == 1) {
        HardHitAndRun(g, at);
      } else {
        HardDoublePlayTry(g, at);
      }
      return;
    case 7:
      if (HardDrawnIn(s, at))
        HardGrounderLoadedInfieldIn(g, at);
      else
        HardDoublePlayTry(g, at);
      return;
    case 3:
    case 6:
      HardGrounderRunnerOnThird(g, at);
      return;
    default:
      return;
  }
}

void ResolveHardGrounderToInfielder(Game& g, int16_t fielder) {
  GameState& s = g.state;
  const Infielder& at = InfielderAt(fielder);
  s.GroundBallPlay = 1;
  s.FielderPosition[0] = fielder;
  // The order matters: the pivot-man step reads the base state, and the endurance is charged only
  // when no error has ended the play.
  UpdateBaseState(g);
  LoadFielderName(g);
  if (!ErrorCheckLetsPlayGoOn(g, fielder, at.middle)) return;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;

  // Corners drawn in do not move the middle infielders.
  const bool cornerFielder = !at.middle;
  // Stands before the two-out branch, so a ball can get through the drawn-in infield with two outs
  // as well. If it does not, the play continues in the branches below.
  if (InfieldFullyIn(s) || (cornerFielder && s.CornersIn)) {
    if (RunOnContactTakesPlay(g, 1)) return;
    if (BallGetsThroughDrawnInInfield(g, at)) return;
  }

  if (s.Outs == 2) {
    at.hardPlain(g);
    RecordOut(g);
    return;
  }
  ShowSituationChart(g, GrounderKind::Hard);
  switch (s.BaseState) {
    case 0:
      at.hardPlain(g);
      RecordOut(g);
      return;
    case 2:
      at.hardRunnerOnSecond(g);
      if (MovesUpFromSecond(s, at.hardRunnerOnSecondMove)) MoveUp(s, 2, 3);
      RecordOut(g);
      return;
    default:
      HardGrounderWithRunnersOn(g, at);
      return;
  }
}

// --------------------------------------------------------- routine grounders

bool RoutineDrawnIn(const GameState& s, const Infielder& at) {
  // Differs from the hard grounder at first base only: corners in also counts with a lone runner
  // on third, and with first and third the hit and run alone is enough.
  switch (at.position) {
    case 3:
      if (s.BaseState == 6) return s.InfieldIn == 1;
      return s.InfieldIn == 1 || s.CornersIn || (s.BaseState == 4 && s.HitAndRunOn == 1);
    case 5:
      return s.InfieldIn == 1 || s.CornersIn;
    default:
      return InfieldFullyIn(s);
  }
}

void RoutineDoublePlayTry(Game& g, const Infielder& at) {
  GameState& s = g.state;
  const int16_t bases = s.BaseState;
  const int16_t outsBefore = s.Outs;
  s.RunnerName = BatterAtPlate(g);
  CheckRunnerSpeed(g, 0);
  if (Shown(g)) ShowRoutineGrounderDoublePlayChart(g);
  if (CheckRoutineGrounderDoublePlay(g)) {
    // Given back only when the double play is made, to middle and corner men alike: it then costs
    // 0.34 in all, against 0.67 for the force alone.
    Fielding(s, sides::PitcherEndurance) += kDoublePlayEndurance;
    at.routineDoublePlay(g);
    DoublePlayRunners(g, bases, outsBefore);
    ExtraOut(g);
    RecordOut(g);
    return;
  }
  // Only the force at second: the batter is on first.
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(s.RunnerName).size());
  at.routineForceOnly(g);
  if (bases == 4 || bases == 7) RunScoresFromThird(g, true);
  if (bases == 5 || bases == 7) MoveUp(s, 2, 3);
  BatterToFirst(g);
  RecordOut(g);
}

void RoutineGrounderRunnerOnThird(Game& g, const Infielder& at) {
  GameState& s = g.state;
  if (RoutineDrawnIn(s, at)) {
    at.routineOutAtFirst(g);
    RecordOut(g);
    return;
  }
  if (s.BaseState == 3) {
    s.RunnerName = s.RunnerNameThird;
    at.routineOutAtFirst(g);
    RecordOut(g);
    RunScoresFromThird(g, true);
    EmptyBase(s, 2);
    EmptyBase(s, 1);
    return;
  }
  at.routineOutAtFirst(g);
  RecordOut(g);
  // The shortstop's call tells both runners itself.
  const bool lines = at.routineSecondAndThirdText != nullptr;
  // The shortstop's text is nullptr, so `lines` also keeps a null pointer away from SayRunner,
  // which appends the text to a string.
  RunScoresFromThird(g, true, lines);
  if (lines) SayRunner(g, 2, at.routineSecondAndThirdText);
  if (MovesUpFromSecond(s, at.routineRunnerFromSecond)) MoveUp(s, 2, 3);
}

void RoutineGrounderWithRunnersOn(Game& g, const Infielder& at) {
  GameState& s = g.state;
  switch (s.BaseState) {
    case 1:
    case 5:
      if (s.HitAndRunOn == 1) {
        if (Shown(g)) ShowHitAndRunChart(g);
        RunnersAdvanceOnOut(g, at.routineOutAtFirst);
      } else {
        RoutineDoublePlayTry(g, at);
      }
      return;
    case 4:
      if (RoutineDrawnIn(s, at)) {
        // The first baseman's hold comes with the hit-and-run chart.
        if (at.position == 3 && Shown(g)) ShowHitAndRunChart(g);
        at.routineOutAtFirst(g);
        MoveUp(s, 1, 2);
        RecordOut(g);
      } else {
        RoutineDoublePlayTry(g, at);
      }
      return;
    case 7:
      if (RoutineDrawnIn(s, at)) {
        at.routineForceAtHome(g);
        s.RunnerNameThird = s.RunnerNameSecond;
        s.RunnerNameSecond = s.RunnerNameFirst;
        s.RunnerNameFirst = BatterAtPlate(g);
        RecordOut(g);
      } else {
        RoutineDoublePlayTry(g, at);
      }
      return;
    case 3:
    case 6:
      RoutineGrounderRunnerOnThird(g, at);
      return;
    default:
      return;
  }
}

void ResolveRoutineGrounderToInfielder(Game& g, int16_t fielder) {
  GameState& s = g.state;
  const Infielder& at = InfielderAt(fielder);
  s.GroundBallPlay = 1;
  s.FielderPosition[0] = fielder;
  UpdateBaseState(g);
  if (!ErrorCheckLetsPlayGoOn(g, fielder, at.middle)) return;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  if (RunOnContactTakesPlay(g, 2)) return;

  if (s.Outs == 2) {
    at.routinePlain(g);
    RecordOut(g);
    return;
  }
  ShowSituationChart(g, GrounderKind::Routine);
  switch (s.BaseState) {
    case 0:
      at.routinePlain(g);
      RecordOut(g);
      return;
    case 2:
      at.routineOutAtFirst(g);
      if (MovesUpFromSecond(s, at.routineRunnerFromSecond)) MoveUp(s, 2, 3);
      RecordOut(g);
      return;
    default:
      RoutineGrounderWithRunnersOn(g, at);
      return;
  }
}

// ------------------------------------------------------------- double plays

struct DoublePlayLimits {
  int16_t corner;  // first or third baseman
  int16_t middle;  // second baseman or shortstop
};
// Rows by the batter's speed A, B, C.
constexpr std::array<DoublePlayLimits, 3> kHardDoublePlayLimits = {{{6, 9}, {9, 9}, {9, 9}}};
// A limit is the highest sum of die and pivot rating that still makes the double play. The -1
// leaves a single winning sum: a corner man's routine ball with a speed A batter needs exactly -1,
// for example a rating of -1 and a die of 0.
constexpr std::array<DoublePlayLimits, 3> kRoutineDoublePlayLimits = {{{-1, 2}, {2, 6}, {6, 9}}};

// The cells of chart 13 (45 x 19 pixels): the left edge by the half and the
// group, the top by the speed row.
constexpr std::array<int, 4> kDoublePlayCellLeft = {87, 131, 307, 351};  // hard corner, hard middle, routine ...
constexpr std::array<int, 3> kDoublePlayCellTop = {66, 84, 103};
constexpr int kDoublePlayCellWidth = 45;
constexpr int kDoublePlayCellHeight = 19;

std::optional<size_t> SpeedRow(int16_t speedLetter) {
  // 'A' gives row 0 and 'C' row 2. Another letter has no row, which leads to no marked cell and no
  // double play.
  if (speedLetter < 'A' || speedLetter > 'C') return std::nullopt;
  return static_cast<size_t>(speedLetter - 'A');
}

std::optional<bool> MiddleGroup(int16_t fielder) {
  // Positions outside 3 to 6, such as the pitcher's, belong to neither group and so get no limit.
  if (fielder == 3 || fielder == 5) return false;
  if (fielder == 4 || fielder == 6) return true;
  return std::nullopt;
}

void ShowDoublePlayChart(Game& g, GrounderKind kind) {
  GameState& s = g.state;
  ShowChart(g, kDoublePlayChart);
  if (IsQuickPlay(g)) return;
  const std::optional<size_t> row = SpeedRow(s.RunnerSpeedLetter);
  const std::optional<bool> middle = MiddleGroup(s.FielderPosition[0]);
  if (row && middle) {
    // Example: a routine grounder to short with a speed B batter gives column 2 + 1 = 3 and row 1,
    // the cell at 351, 84.
    const size_t column = (kind == GrounderKind::Routine ? 2 : 0) + (*middle ? 1 : 0);
    g.screen.InvertChartRectangle(kDoublePlayCellLeft[column], kDoublePlayCellTop[*row], kDoublePlayCellWidth,
                                  kDoublePlayCellHeight);
  }
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

bool CheckDoublePlay(Game& g, GrounderKind kind) {
  GameState& s = g.state;
  const int16_t rating = LoadFieldingSidePivotDpRating(g);
  const int total = rating + s.DecisionDieValue;
  const std::optional<int16_t> limit = DoublePlayLimit(kind, s.RunnerSpeedLetter, s.FielderPosition[0]);
  // Example for a hard ball to third with a speed A batter, limit 6: rating 1 and die 5 make 6, a
  // double play; die 6 makes 7, none. A sum under -1 fails too, and so does a missing limit.
  return limit && total >= -1 && total <= *limit;
}

}  // namespace

// ------------------------------------------------------------------ entries

void ResolveHardGrounderToFirst(Game& g) { ResolveHardGrounderToInfielder(g, 3); }
void ResolveHardGrounderToSecond(Game& g) { ResolveHardGrounderToInfielder(g, 4); }
void ResolveHardGrounderToThird(Game& g) { ResolveHardGrounderToInfielder(g, 5); }
void ResolveHardGrounderToShort(Game& g) { ResolveHardGrounderToInfielder(g, 6); }
void ResolveRoutineGrounderToFirst(Game& g) { ResolveRoutineGrounderToInfielder(g, 3); }
void ResolveRoutineGrounderToSecond(Game& g) { ResolveRoutineGrounderToInfielder(g, 4); }
void ResolveRoutineGrounderToThird(Game& g) { ResolveRoutineGrounderToInfielder(g, 5); }
void ResolveRoutineGrounderToShort(Game& g) { ResolveRoutineGrounderToInfielder(g, 6); }

void ResolveHardGrounderToPitcher(Game& g) {
  GameState& s = g.state;
  s.GroundBallPlay = 1;
  LoadFielderName(g);
  // The pitcher has no pivot-man step, so the base state is not needed yet and is updated only
  // afterwards.
  if (!ErrorCheckLetsPlayGoOn(g, 1, false)) return;
  UpdateBaseState(g);
  if (s.Outs == 2) {
    NarrateHardGrounderToPitcher(g);
    Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
    RecordOut(g);
    return;
  }
  switch (s.BaseState) {
    case 1:
    case 4:
    case 5:
    case 7: {
      const int16_t bases = s.BaseState;
      // No die, speed or pivot rating is consulted here: a runner on first with fewer than two
      // outs is enough for the double play. No run scores on it. With first and third the runner
      // on third holds; with the bases loaded he is one of the two put out.
      if (bases == 1 || bases == 7)
        NarrateHardGrounderToPitcherDoublePlay(g);
      else if (bases == 4)
        NarrateHardGrounderToPitcherDoublePlay163(g);
      else
        NarrateHardGrounderToPitcherDoublePlay143(g);
      Fielding(s, sides::PitcherEndurance) -= kPitcherDoublePlayEndurance;
      if (bases == 7) {
        // Forced at home: the others move up behind him.
        MoveUp(s, 2, 3);
        MoveUp(s, 1, 2);
      }
      if (bases == 5) MoveUp(s, 2, 3);
      EmptyBase(s, 1);
      ExtraOut(g);
      RecordOut(g);
      return;
    }
    default:
      NarrateHardGrounderToPitcher(g);
      Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
      RecordOut(g);
      return;
  }
}

void ResolveRoutineGrounderToPitcher(Game& g) {
  GameState& s = g.state;
  s.GroundBallPlay = 1;
  if (!ErrorCheckLetsPlayGoOn(g, 1, false)) return;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  if (s.Outs == 2) {
    NarrateRoutineGrounderToPitcher(g);
    RecordOut(g);
    return;
  }
  UpdateBaseState(g);
  // One out in each case. With first and third the runner on third holds while the runner from
  // first is forced; with the bases loaded the runner from third is forced and the names shift up
  // by one base.
  switch (s.BaseState) {
    case 1:
    case 4:
    case 5:
      NarrateRoutineGrounderToPitcherForceAtSecond(g);
      if (s.BaseState == 5) MoveUp(s, 2, 3);
      BatterToFirst(g);
      break;
    case 7:
      NarrateRoutineGrounderToPitcherForceAtHome(g);
      s.RunnerNameThird = s.RunnerNameSecond;
      s.RunnerNameSecond = s.RunnerNameFirst;
      s.RunnerNameFirst = BatterAtPlate(g);
      break;
    default:
      NarrateRoutineGrounderToPitcher(g);
      break;
  }
  RecordOut(g);
}

namespace {

// "SNG 3".."SNG 6" by the infielder; another position writes none.
void RecordInfieldSingleCode(Game& g, int16_t fielder) {
  static constexpr const char* kCodes[] = {"SNG 3", "SNG 4", "SNG 5", "SNG 6"};
  if (fielder >= 3 && fielder <= 6) RecordScoreSheetCode(g, kCodes[fielder - 3], 0);
}

}  // namespace

void ResolveInfieldSingle(Game& g) {
  GameState& s = g.state;
  // The hit and its cost are booked before the error check, so they stand even when an error ends
  // the play.
  Fielding(s, sides::PitcherEndurance) -= kInfieldSingleEndurance;
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  s.GroundBallPlay = 1;
  if (g.play.RangePlayActive == 0) {
    RollDecisionDieForCheck(g);
    const int16_t die = s.DecisionDieValue;
    // Splits the die values by fielder: 0 to first, 1 to 4 to second, 5 to 7 to short, 8 and 9 to
    // third. In a range play this is skipped and the fielder stays as already set.
    s.FielderPosition[0] = die == 0 ? 3 : die <= 4 ? 4 : die <= 7 ? 6 : 5;
    if (s.ErrorCheckFlag == 2) return;
    if (s.ErrorCheckFlag == 1) {
      // Kept because the check may change the position, and the code must name the man the ball
      // was hit to.
      const int16_t fielder = s.FielderPosition[0];
      CheckGroundBallError(g);
      if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) {
        // The single stays booked with the error, so the score sheet shows
        // it beside the error's code, as for a range play's infield single.
        RecordInfieldSingleCode(g, fielder);
        return;
      }
    }
  }
  // The slow rollers' range checks tell their own infield hits.
  if (Shown(g) && (g.play.RangePlayActive == 0 || g.play.InfieldSingleRangePlay != 0)) NarrateInfieldSingle(g);
  UpdateBaseState(g);
  if (s.BaseState == 0)
    s.RunnerOnFirst = 1;
  else if (s.BaseState == 1)
    MoveRunnerToSecondOnInfieldSingle(g);
  else
    AdvanceRunnersOnInfieldSingle(g);
  // Comes after the runners have moved, or the runner from first would lose his name to the
  // batter.
  BatterToFirst(g);
  RecordInfieldSingleCode(g, s.FielderPosition[0]);
  if (g.play.RangePlayActive != 0) {
    // Raised just for the CheckErrorOnHit call and lowered straight after it, so that it does not
    // carry over to a later play. A range play skipped the error check above, so its check is made
    // here.
    g.play.InfieldSingleErrorCheck = -1;
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) CheckErrorOnHit(g);
    g.play.InfieldSingleErrorCheck = 0;
  }
}

void ShowInfieldInChart(Game& g) {
  if (IsQuickPlay(g)) return;
  ShowChart(g, kInfieldInChart);
  WaitForEnterAndCloseChart(g);
}

std::optional<int16_t> DoublePlayLimit(GrounderKind kind, int16_t speedLetter, int16_t fielder) {
  const std::optional<size_t> row = SpeedRow(speedLetter);
  const std::optional<bool> middle = MiddleGroup(fielder);
  if (!row || !middle) return std::nullopt;
  const DoublePlayLimits& limits =
      kind == GrounderKind::Hard ? kHardDoublePlayLimits[*row] : kRoutineDoublePlayLimits[*row];
  return *middle ? limits.middle : limits.corner;
}

void ShowHardGrounderDoublePlayChart(Game& g) { ShowDoublePlayChart(g, GrounderKind::Hard); }
void ShowRoutineGrounderDoublePlayChart(Game& g) { ShowDoublePlayChart(g, GrounderKind::Routine); }
bool CheckHardGrounderDoublePlay(Game& g) { return CheckDoublePlay(g, GrounderKind::Hard); }
bool CheckRoutineGrounderDoublePlay(Game& g) { return CheckDoublePlay(g, GrounderKind::Routine); }

}  // namespace tvr
