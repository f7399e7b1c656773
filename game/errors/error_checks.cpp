// The error checks of each play family: the rating of the fielder judged,
// the decision, and the outcome that fits the play.

#include "game/errors/error_checks.h"

#include <array>
#include <string>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/baserunning/runner_moves.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_decision.h"
#include "game/errors/infield_errors.h"
#include "game/errors/outfield_errors.h"
#include "game/errors/throw_errors.h"
#include "game/plays/foul_pops.h"

namespace tvr {

namespace {

constexpr int16_t kStolenBaseErrorChart = 27;

bool IsError(const GameState& s) { return s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2; }

// ---- The wild pickoff throw's call.

// The throw's line after the pitcher's name, by a roll 0..99 (its band's
// highest roll first), to first or to second.
struct PickoffThrowBand {
  int16_t highest;
  const char* toFirst;
  const char* toSecond;
};
constexpr std::array<PickoffThrowBand, 6> kPickoffThrows = {{
    {19, " FIRES A THROW TO FIRST", " FIRES A THROW TO SECOND"},
    {39, " SPINS AND THROWS TO FIRST", " SPINS AND THROWS TO SECOND"},
    {59, " LOOKS OVER AT THE RUNNER ON FIRST - AND TOSSES OVER THERE",
     " LOOKS OVER AT THE RUNNER ON SECOND - AND TOSSES OVER THERE"},
    {69, " TURNS AND THROWS TO FIRST", " TURNS AND THROWS TO SECOND"},
    {89, " THROWS TO FIRST IN A CAT LIKE MOTION", " THROWS TO SECOND IN A CAT LIKE MOTION"},
    {99, " STEPS OFF THE RUBBER AND FIRES THE BALL TO FIRST", " STEPS OFF THE RUBBER AND FIRES THE BALL TO SECOND"},
}};

// How the ball gets away; the third band names the baseman instead.
constexpr int16_t kSailsOverBand = 2;
constexpr std::array<PickoffThrowBand, 4> kPickoffMisses = {{
    {14, "IT GOES UNDER THE GLOVE OF THE FIRST BASEMAN!", "IT GOES UNDER THE GLOVE OF THE SECOND BASEMAN!"},
    {48, "IT KICKS OFF THE FIRST BASEMANS GLOVE!", "IT KICKS OFF THE SECOND BASEMANS GLOVE!"},
    {83, "BAD THROW!", "BAD THROW!"},
    {99, "HE THROWS IT INTO THE STANDS!", "HE THROWS IT INTO CENTER FIELD!"},
}};

template <size_t N>
int BandOf(const std::array<PickoffThrowBand, N>& bands, int16_t roll) {
  for (size_t i = 0; i < N; ++i)
    if (roll <= bands[i].highest) return static_cast<int>(i);
  return static_cast<int>(N) - 1;
}

// The runners' line by base state (first, second, third: $1, $2, $3), for a
// one-base and a two-base error; the states without a runner on first or
// second have none.
struct PickoffRunnerLines {
  const char* oneBase;
  const char* twoBases;
};
constexpr std::array<PickoffRunnerLines, 8> kPickoffRunnerLines = {{
    /* 0 */ {nullptr, nullptr},
    /* 1 */ {"$1 GOES INTO SECOND", "$1 GOES TO THIRD"},
    /* 2 */ {"$2 GOES TO THIRD!", "$2 SCORES!"},
    /* 3 */ {nullptr, nullptr},
    /* 4 */ {"$3 SCORES! $1 IS SAFE AT SECOND", "$3 SCORES! $1 IS SAFE AT THIRD"},
    /* 5 */ {"$2 GOES TO THIRD! $1 IS SAFE AT SECOND", "$2 SCORES! $1 IS SAFE AT THIRD"},
    /* 6 */ {nullptr, nullptr},
    /* 7 */ {nullptr, nullptr},
}};

constexpr int16_t kPitcherPosition = 1;
constexpr int16_t kFirstBasemanPosition = 3;
constexpr int16_t kSecondBasemanPosition = 4;

// `NarrateErrorOnPickoffThrow`: the pitcher's throw, how it gets away, where
// the runners go and who is charged, before the runners move. Nothing in
// quick play.
void NarrateErrorOnPickoffThrow(Game& g) {
  if (IsQuickPlay(g)) return;
  GameState& s = g.state;
  const int16_t thrower = s.FielderPosition[0];
  const int16_t throwRoll = DrawPhrase(g, 100);
  s.CurrentBatterName = BatterAtPlate(g);
  LoadFielderName(g);
  const ErrorLineNames names = ErrorLineNamesNow(g);
  const int16_t bases = s.BaseState >= 0 && s.BaseState <= 7 ? s.BaseState : 0;
  const bool toFirst = bases == 1 || bases == 4;
  const bool toSecond = bases == 2 || bases == 5;
  if (toFirst || toSecond) {
    const PickoffThrowBand& line = kPickoffThrows[BandOf(kPickoffThrows, throwRoll)];
    Say(g, TrimBlanks(s.FielderName) + (toFirst ? line.toFirst : line.toSecond));
    const int miss = BandOf(kPickoffMisses, DrawPhrase(g, 100));
    Say(g, toFirst ? kPickoffMisses[miss].toFirst : kPickoffMisses[miss].toSecond);
    if (miss == kSailsOverBand) {
      s.FielderPosition[0] = toFirst ? kFirstBasemanPosition : kSecondBasemanPosition;
      LoadFielderName(g);
      Say(g, TrimBlanks(s.FielderName) + " HAD THE BALL SAIL OVER HIS HEAD");
      s.FielderPosition[0] = kPitcherPosition;
    }
  }
  const PickoffRunnerLines& runners = kPickoffRunnerLines[bases];
  SayErrorLine(g, s.ErrorCheckFlag == 2 ? runners.twoBases : runners.oneBase, names);
  s.FielderPosition[0] = thrower;
  LoadFielderName(g);
  WriteErrorChargeLine(g);
}

// The rating line and the decision, with the bases as they stand.
void Decide(Game& g) {
  ReadFieldingSideErrorRating(g, 0);
  DecideFieldingError(g);
  UpdateBaseState(g);
}

}  // namespace

void CheckGroundBallError(Game& g) {
  GameState& s = g.state;
  Decide(g);
  if (!IsError(s)) return;
  if (s.FoulPopPlay == 1) return ResolveDroppedFoulPop(g);
  s.InningErrorFlag = 1;
  if (s.ErrorCheckFlag == 1)
    ResolveOneBaseError(g);
  else
    ResolveTwoBaseError(g);
}

void CheckFlyBallError(Game& g) {
  GameState& s = g.state;
  Decide(g);
  if (!IsError(s)) return;
  if (s.FoulPopPlay == 1) return ResolveDroppedFoulPop(g);
  s.InningErrorFlag = 1;
  ResolveTwoBaseError(g);
}

void CheckErrorOnHit(Game& g) {
  GameState& s = g.state;
  Decide(g);
  const bool infieldSingle = g.play.InfieldSingleErrorCheck != 0;
  if (s.ErrorCheckFlag == 1) {
    if (infieldSingle)
      ResolveInfieldSingleOneBaseError(g);
    else
      ResolveOutfieldHitErrorOneBase(g);
  } else if (s.ErrorCheckFlag == 2) {
    if (infieldSingle)
      ResolveInfieldSingleTwoBaseError(g);
    else
      ResolveTwoBaseOutfieldHitError(g);
  }
}

void CheckErrorOnTriple(Game& g) {
  Decide(g);
  if (IsError(g.state)) ResolveTripleError(g);
}

void CheckBuntError(Game& g, int16_t throwToAnotherBase) {
  GameState& s = g.state;
  ReadFieldingSideErrorRating(g, 0);
  g.play.ErrorCheckKind.Bunt = 1;
  DecideFieldingError(g);
  UpdateBaseState(g);
  if (IsError(s)) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g) && throwToAnotherBase == 0) NarrateBuntErrorToFirst(g);
    if (!IsQuickPlay(g) && throwToAnotherBase == 1) NarrateBuntErrorToBase(g);
    if (s.ErrorCheckFlag == 1)
      AdvanceRunnersOneBaseOnError(g);
    else
      AdvanceRunnersTwoBasesOnError(g);
  }
  g.play.ErrorCheckKind.Bunt = 0;
}

void CheckStolenBaseError(Game& g) {
  GameState& s = g.state;
  RollDecisionDie(g);
  if (s.DecisionDieValue != 0) {
    s.FielderPosition[0] = 2;
  } else {
    if (!IsQuickPlay(g)) {
      ShowChart(g, kStolenBaseErrorChart);
      WaitForEnterAndCloseChart(g);
    }
    // The fielder covering second: the shortstop against a left-handed
    // batter, the second baseman against a right-handed one.
    if (s.BatterSideCode == 'L') s.FielderPosition[0] = 6;
    if (s.BatterSideCode == 'R') s.FielderPosition[0] = 4;
  }
  ReadFieldingSideErrorRating(g, 0);
  g.play.ErrorCheckKind.Steal = 1;
  DecideFieldingError(g);
  UpdateBaseState(g);
  if (s.ErrorCheckFlag == 1) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g)) NarrateErrorOnStealThrow(g);
    AdvanceRunnersOnStealError(g);
  }
  g.play.ErrorCheckKind.Steal = 0;
}

void CheckDroppedThrowError(Game& g) {
  GameState& s = g.state;
  g.play.ErrorCheckKind.DroppedThrow = 1;
  Decide(g);
  if (s.ErrorCheckFlag == 1) {
    s.InningErrorFlag = 1;
    if (!IsQuickPlay(g)) NarrateDroppedThrowError(g);
  }
  g.play.ErrorCheckKind.DroppedThrow = 0;
}

void CheckPickoffThrowError(Game& g) {
  GameState& s = g.state;
  Decide(g);
  if (!IsError(s)) return;
  s.InningErrorFlag = 1;
  NarrateErrorOnPickoffThrow(g);
  const bool twoBases = s.ErrorCheckFlag == 2;
  auto scoreFrom = [&g, &s](int base) {
    const std::string runner = RunnerName(s, base);
    Batting(s, sides::ErrorRunners)[0] = runner;
    ClearBase(s, base);
    ScoreRun(g, runner, false, -1);
  };
  auto move = [&s](int from, int to) { MoveRunner(s, from, to); };
  switch (s.BaseState) {
    case 1:
      move(1, twoBases ? 3 : 2);
      break;
    case 2:
      if (twoBases)
        scoreFrom(2);
      else
        move(2, 3);
      break;
    case 4:
      scoreFrom(3);
      move(1, twoBases ? 3 : 2);
      break;
    case 5:
      if (twoBases) {
        scoreFrom(2);
        move(1, 3);
      } else {
        move(2, 3);
        move(1, 2);
      }
      break;
    default:
      // With third base taken behind a runner on second nobody moves.
      break;
  }
}

}  // namespace tvr
