// The runner on first alone on a single to the outfield, with his try for
// third against the throw.

#include <array>
#include <optional>

#include "common/formats/game_side.h"
#include "game/baserunning/outfield_singles.h"
#include "game/baserunning/single_advance_rules.h"
#include "game/baserunning/single_runners.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

// Decides how far a runner on first gets on a single and places him and the batter.
// AdvanceRunnerFromFirstOnSingle settles the easy cases itself and hands a contested try to
// SendRunnerToThirdOnSingle, which looks up a threshold, asks the offense and passes on to
// ResolveThrowToThirdOnSingle. The steps talk through GameState: speed and arm letters lead to
// AdvanceThreshold, then come DecisionLetter and the decision die. On each path the runner leaves
// first, or is given up as out, before the batter is put there.
constexpr int16_t kCatcherDropChart = 1;
constexpr int16_t kThirdBaseman = 5;
// The batter moves up behind the throw on exactly this die, whether the runner was safe or out.
constexpr int16_t kThrowDieForBatter = 5;

// The first-to-third cells of chart 7: rows speed A and B, columns arm A..D.
struct FirstToThirdHalf {
  int16_t fielder;
  // Indexed by speed letter and then arm letter, each counted from A.
  std::array<std::array<int16_t, 4>, 2> thresholds;
  std::array<int, 4> columnX;
};
// Speed B against arm C needs 4 with the ball at position 9 but 6 at position 8. A lower number
// favors the runner, and the 0 for speed A against arm D sends him without a question.
constexpr std::array<FirstToThirdHalf, 2> kFirstToThird = {{
    {9, {{{3, 2, 1, 0}, {6, 5, 4, 3}}}, {67, 111, 155, 199}},
    {8, {{{7, 6, 4, 3}, {9, 8, 6, 5}}}, {331, 375, 419, 463}},
}};
// The rows are 18 apart and a cell is 19 high, so neighboring cells share one line of the chart.
constexpr std::array<int, 2> kFirstToThirdRowY = {64, 82};
constexpr int kCellWidth = 44;
constexpr int kCellHeight = 19;

// The result points into the constant table and stays valid; it is null for a position without
// cells, such as 7.
const FirstToThirdHalf* FirstToThirdHalfOf(int16_t fielder) {
  for (const FirstToThirdHalf& half : kFirstToThird)
    if (half.fielder == fielder) return &half;
  return nullptr;
}

void SendRunnerToThird(Game& g) {
  // Spoken before the move, because the line finds the runner by the base he stands on. The caller
  // still has to place the batter.
  SayRunner(g, kFirstBase, " WILL GO ALL THE WAY TO THIRD");
  MoveRunner(g.state, kFirstBase, kThirdBase);
}

void StopRunnerAtSecond(Game& g) {
  SayRunner(g, kFirstBase, " WILL STOP AT SECOND");
  MoveRunner(g.state, kFirstBase, kSecondBase);
}

// The catcher's chart and the dropped-throw check on a decision die of 0
// with a black 5 or 6; true when an error made the runner safe.
bool DroppedThrowOnTag(Game& g, int16_t receiver) {
  GameState& s = g.state;
  if (s.DecisionDieValue != 0 || (s.BlackDieValue != 5 && s.BlackDieValue != 6)) return false;
  if (!IsQuickPlay(g)) ShowChart(g, kCatcherDropChart);
  // The error check works on this position, and it stays set to the receiver after the return.
  s.FielderPosition[0] = receiver;
  CheckDroppedThrowError(g);
  return s.ErrorCheckFlag == 1;
}

}  // namespace

std::optional<int16_t> FirstToThirdValue(int16_t fielder, int16_t speed, int16_t arm) {
  const FirstToThirdHalf* half = FirstToThirdHalfOf(fielder);
  // These tests guard the indexing below: speeds other than A and B, arms outside A to D and other
  // fielders give no value.
  if (half == nullptr || (speed != kSpeedA && speed != kSpeedB) || arm < 'A' || arm > 'D') return std::nullopt;
  return half->thresholds[speed - 'A'][arm - 'A'];
}

void AdvanceRunnerFromFirstOnSingle(Game& g) {
  GameState& s = g.state;
  if (IsOneBaseSingle(s)) {
    MoveRunner(s, kFirstBase, kSecondBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  if (IsRunningSingle(g)) {
    SayRunner(g, kFirstBase, " WILL GO TO THIRD EASILY");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  MakeActiveRunner(g, kFirstBase);
  ReadRunnerSpeed(g);
  const int16_t speed = s.RunnerSpeedLetter;
  FirstRunnerGoes goes;
  // The arm check's bands come before the advance code, and the code before the plain rule by
  // fielder and speed.
  if (InArmCheckSingleBand(g)) {
    goes = IsSpeedAOrB(speed) ? FirstRunnerGoes::Third : FirstRunnerGoes::Second;
  } else if (InArmCheckLowBand(g)) {
    SendRunnerToThird(g);
    PutBatterOn(g, kFirstBase);
    // The batter stands on first before he is thrown out stretching, so this branch returns
    // without the shared placement at the end.
    NailBatterStretchingSingle(g);
    return;
  } else if (IsRunnerOnFirstCode(g.play.SinglesAdvanceR1)) {
    goes = FirstRunnerByWord(*SinglesAdvanceWord(g.play.SinglesAdvanceR1, s.Outs), speed);
  } else {
    goes = FirstRunnerByFielder(s.FielderPosition[0], speed);
  }
  switch (goes) {
    case FirstRunnerGoes::TryForThird:
      // The contested try places the batter itself; the other two results leave that to the last
      // line.
      SendRunnerToThirdOnSingle(g);
      return;
    case FirstRunnerGoes::Third:
      SendRunnerToThird(g);
      break;
    case FirstRunnerGoes::Second:
      StopRunnerAtSecond(g);
      break;
  }
  PutBatterOn(g, kFirstBase);
}

void SendRunnerToThirdOnSingle(Game& g) {
  GameState& s = g.state;
  CheckFirstToThirdOnSingle(g);
  // The threshold must be fresh here: 0 skips the question and counts as a yes.
  if (s.AdvanceThreshold != 0)
    AskOffenseTryForThird(g);
  else
    s.DecisionLetter = 'Y';  // as a character: GCC 12 warns wrongly (-Wrestrict) about the literal
  if (s.DecisionLetter != "Y") {
    StopRunnerAtSecond(g);
    PutBatterOn(g, kFirstBase);
    return;
  }
  SayRunner(g, kFirstBase, " IS TRYING FOR THIRD");
  ResolveThrowToThirdOnSingle(g);
}

void CheckFirstToThirdOnSingle(Game& g) {
  GameState& s = g.state;
  if (!IsQuickPlay(g)) ShowChart(g, kSinglesAdvanceChart);
  // This call and the next supply the arm and speed letters that the lookup reads.
  ReadFieldingSideArm(g);
  CheckRunnerSpeed(g, 1);
  const int16_t speed = s.RunnerSpeedLetter;
  const int16_t arm = s.FielderArmLetter;
  const FirstToThirdHalf* half = FirstToThirdHalfOf(s.FielderPosition[0]);
  const std::optional<int16_t> value = FirstToThirdValue(s.FielderPosition[0], speed, arm);
  // A fielder on the chart with a C or D runner still gets the chart and the wait, just without a
  // marked cell.
  if (half != nullptr && !IsQuickPlay(g)) {
    if (value)
      g.screen.InvertChartRectangle(half->columnX[arm - 'A'], kFirstToThirdRowY[speed - 'A'], kCellWidth, kCellHeight);
    g.screen.ProcessEvents();
    WaitForEnterAndCloseChart(g);
  }
  // The chart has no cells for a try from left field: like a runner off a
  // chart, he would never be safe, rather than taking a threshold left over
  // from another play.
  s.AdvanceThreshold = value.value_or(kNeverSafeThreshold);
}

void ResolveThrowToThirdOnSingle(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  AskDefenseTryForThird(g);
  if (s.DecisionLetter == "N") {
    SayRunner(g, kFirstBase, " IS IN AT THIRD");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
    return;
  }
  Say(g, "HERE'S THE THROW TO THIRD");
  CheckDecisionDieThreshold(g);
  // Copied now so that the batter's step at the end goes by this throw, whatever later checks
  // leave in DecisionDieValue.
  const int16_t throwDie = s.DecisionDieValue;
  // A dropped throw at third is the third baseman's error.
  const bool dropped = DroppedThrowOnTag(g, kThirdBaseman);
  // A drop saves a runner whose die had failed, and the line of a clean arrival is then left out.
  if (s.ThresholdSuccessFlag == 1 || dropped) {
    if (!dropped && !IsQuickPlay(g))
      SayRunner(g, kFirstBase, DrawPhrase(g, 2) == 1 ? " IS IN THERE WITH A HEAD FIRST DIVE!" : " IS SAFE AT THIRD!");
    MoveRunner(s, kFirstBase, kThirdBase);
    PutBatterOn(g, kFirstBase);
  } else {
    if (!IsQuickPlay(g))
      SayRunner(g, kFirstBase, DrawPhrase(g, 2) == 1 ? " IS GUNNED DOWN AT THIRD!" : " IS OUT AT THIRD!");
    Fielding(s, sides::PitcherEndurance) += kRunnerThrownOutEndurance;
    PutBatterOn(g, kFirstBase);  // the runner from first is out
    RecordOut(g);
    if (s.Outs == 0) return;  // the third out
  }
  ShowTrailingRunnerChart(g);
  if (throwDie == kThrowDieForBatter) {
    if (!IsQuickPlay(g)) {
      static constexpr const char* kLines[] = {" GOES TO SECOND ON THE THROW", " ENDS UP AT SECOND ON THE THROW",
                                               " GOES ALL THE WAY TO SECOND"};
      SayBatter(g, kLines[DrawPhrase(g, 3)]);
    }
    // The batter is the runner on first by now, so this moves him and not the original runner.
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    SayBatter(g, " STAYED AT FIRST");
  }
}

}  // namespace tvr
