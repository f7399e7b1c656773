/*
 * Settles a drive that may clear the fence. ResolveDeepFly adds the pitcher's home-run rating, the
 * park factor and the wind into one total, and DecideDeepFly holds it against the decision die. A
 * home run is scored at once; any other drive goes to the out for the field flag that is set, but
 * only when HitCredited is 1. The three field outs share ResolveDeepFlyOut, which can stop at an
 * error check and otherwise charges the pitcher and, with fewer than two outs, hands the runners
 * to AdvanceRunnersOnDeepFlyOut.
 */
#include "game/plays/deep_flies.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/cards/weather.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/home_runs.h"
#include "game/plays/long_flies.h"

namespace tvr {

namespace {

constexpr int16_t kDeepFlyChart = 5;
constexpr int16_t kDeepFlyBaseAdvanceChart = 33;
// Every deep fly holds the game this long, in quick play as well.
constexpr int32_t kDeepFlyPauseMilliseconds = 2000;

// Chart 5 by home-run total: the lowest die that is a home run (10: none)
// and the face that rerolls (-1: none). Each 2 of the total moves the band
// one face; an odd total rerolls the face below it.
struct DeepFlyRow {
  int16_t total;
  int16_t homeRunFrom;
  int16_t rerollFace;
};
// Total 3 makes 4 to 9 a home run and rerolls a 3; total 2 keeps the same band but a 3 is caught.
constexpr std::array<DeepFlyRow, 19> kDeepFlyChartRows = {{
    {9, 1, 0},  {8, 1, -1},  {7, 2, 1},  {6, 2, -1},  {5, 3, 2},   {4, 3, -1}, {3, 4, 3},
    {2, 4, -1}, {1, 5, 4},   {0, 5, -1}, {-1, 6, 5},  {-2, 6, -1}, {-3, 7, 6}, {-4, 7, -1},
    {-5, 8, 7}, {-6, 8, -1}, {-7, 9, 8}, {-8, 9, -1}, {-9, 10, 9},
}};

// Chart 5's cell for the total: x, width and height fixed, y by the total.
constexpr int kDeepFlyCellX = 78;
constexpr int kDeepFlyCellWidth = 44;
constexpr int kDeepFlyCellHeight = 14;

struct DeepFlyOutField {
  int16_t fielder;
  float endurance;
  void (*call)(Game&);
  const char* code;
  int16_t lowestChartState;  // chart 33 for base states from this one to 7
};
// Left and right start at state 2, so a lone runner on first brings up chart 33 only for a catch
// in center.
constexpr DeepFlyOutField kDeepFlyToLeft = {7, 0.67f, NarrateDeepFlyOutToLeft, "DF 7", 2};
// A drive caught in center costs the pitcher a little more.
constexpr DeepFlyOutField kDeepFlyToCenter = {8, 0.69f, NarrateDeepFlyOutToCenter, "DF 8", 1};
constexpr DeepFlyOutField kDeepFlyToRight = {9, 0.67f, NarrateDeepFlyOutToRight, "DF 9", 2};

void ResolveDeepFlyOut(Game& g, const DeepFlyOutField& field) {
  GameState& s = g.state;
  s.FlyBallPlay = 1;
  g.play.LongFlyFlag = 0;
  s.HitCredited = 0;
  // A deep drive counted as a hit by the hit dispatch is caught after all.
  if (s.DeepFlyHitPending == 1) Batting(s, sides::Hits) -= 1;
  s.DeepFlyLeft = 0;
  s.DeepFlyRight = 0;
  s.DeepFlyCenter = 0;
  // A flag still 1 after the check, or a 2, ends the play with no endurance charge, narration or
  // out. The hit and the field flags above are already settled by then.
  if (s.ErrorCheckFlag == 1) {
    CheckFlyBallError(g);
    if (s.ErrorCheckFlag == 1) return;
  }
  if (s.ErrorCheckFlag == 2) return;
  Fielding(s, sides::PitcherEndurance) -= field.endurance;
  // BaseState picks both the chart below and the runners' case, so it is refreshed first.
  UpdateBaseState(g);
  field.call(g);
  // The catch is the third out, so nobody can tag up and the runners' step is skipped.
  if (s.Outs == 2) {
    RecordScoreSheetCode(g, field.code, 0);
    RecordOut(g);
    return;
  }
  // AdvanceRunnersOnDeepFlyOut builds its score sheet code from this, and a direct caller of the
  // field outs may not have set it.
  s.FielderPosition[0] = field.fielder;
  if (s.BaseState >= field.lowestChartState && s.BaseState <= 7) {
    ShowChart(g, kDeepFlyBaseAdvanceChart);
    WaitForEnterAndCloseChart(g);
  }
  AdvanceRunnersOnDeepFlyOut(g);
}

}  // namespace

// Totals of 10 and up or -10 and down ignore the die. Between them the row decides: at total 1 a 5
// is a home run, a 4 rerolls and a 3 is caught.
DeepFlyDecision DecideDeepFly(int16_t homeRunTotal, int16_t decisionDie) {
  if (homeRunTotal >= 10) return DeepFlyDecision::HomeRun;
  if (homeRunTotal <= -10) return DeepFlyDecision::Caught;
  for (const DeepFlyRow& row : kDeepFlyChartRows) {
    if (row.total != homeRunTotal) continue;
    if (decisionDie >= row.homeRunFrom) return DeepFlyDecision::HomeRun;
    if (decisionDie == row.rerollFace) return DeepFlyDecision::Reroll;
    return DeepFlyDecision::Caught;
  }
  // Not reached while the table has a row for each total from -9 to 9.
  return DeepFlyDecision::Caught;
}

// Both texts are trimmed and uppercased first, so "LEFT " and "r" match.
std::optional<BatterSide> HomeRunFactorSide(std::string_view batterSide, std::string_view pitcherHand) {
  const std::string side = ToUpperAscii(TrimBlanks(batterSide));
  const std::string hand = ToUpperAscii(TrimBlanks(pitcherHand));
  // A pitcher of no known hand gives no park factor, whoever bats.
  if (hand != "L" && hand != "R") return std::nullopt;
  if (side == "LEFT") return BatterSide::Left;
  if (side == "RIGHT") return BatterSide::Right;
  // A switch hitter bats from the side opposite the pitcher's hand.
  if (side == "BOTH" && hand == "L") return BatterSide::Right;
  if (side == "BOTH" && hand == "R") return BatterSide::Left;
  return std::nullopt;
}

void HighlightDeepFly(Game& g, int16_t homeRunTotal) {
  if (IsQuickPlay(g)) return;
  const int total = std::clamp<int>(homeRunTotal, -10, 10);
  // Rows are 15 apart around total 0 at y 256: total 3 gives 211 and total 10 gives 106.
  g.screen.InvertChartRectangle(kDeepFlyCellX, 256 - 15 * total, kDeepFlyCellWidth, kDeepFlyCellHeight);
  g.screen.ProcessEvents();
}

// The home-run total plays no part in this second roll, and the new value stays in
// DecisionDieValue.
bool RerollForHomeRun(Game& g) {
  RollDecisionDie(g);
  return g.state.DecisionDieValue >= 5 && g.state.DecisionDieValue <= 9;
}

void ResolveDeepFly(Game& g, int16_t rerollFlag) {
  GameState& s = g.state;
  ReadCardResult(g);
  const std::string& pitcher = FieldingPitcher(g);
  s.CurrentBatterNameLength = static_cast<int16_t>(TrimBlanks(pitcher).size());

  const std::string& hand = Fielding(s, sides::PitcherThrows);
  const std::optional<BatterSide> side = HomeRunFactorSide(g.HitterCardBuffer.Bats, hand);
  // Stays 0 when no side is found; the rating and the wind still count.
  int16_t parkFactor = 0;
  if (side) {
    const bool right = *side == BatterSide::Right;
    parkFactor = right ? s.ParkHomeRunFactorRight : s.ParkHomeRunFactorLeft;
    const std::string batters = right ? "RHB" : "LHB";
    const int16_t rating = g.PitcherCardBuffer.HomeRunRating;
    SayForced(g, batters + " HOMERUN RATING FOR " + Surname(pitcher) + " = " + std::to_string(rating));
    SayForced(g, TrimBlanks(s.BallparkName) + " " + batters + " = " + std::to_string(parkFactor));
  }

  // The result depends on the fielder, so FielderPosition[0] must be set before the call. It is
  // stored before the total is summed.
  s.WindEffect = ComputeWindEffect(g.Weather, s.FielderPosition[0], g.WindShiftAdjustment, s.WindEffect);
  // A rating of 3, a park factor of 4 and a wind effect of 2 give 9.
  const int16_t total = static_cast<int16_t>(g.PitcherCardBuffer.HomeRunRating + parkFactor + s.WindEffect);
  if (!IsQuickPlay(g)) {
    SayForced(g, "WIND EFFECT = " + std::to_string(s.WindEffect));
    ShowChart(g, kDeepFlyChart);
    HighlightDeepFly(g, total);
  }
  // The fresh roll replaces the caller's die, so it must come before the decision.
  if (rerollFlag != 0 || s.HomerunRerollOn) RollDecisionDie(g);
  g.screen.Pause(kDeepFlyPauseMilliseconds);

  bool homeRun = false;
  switch (DecideDeepFly(total, s.DecisionDieValue)) {
    case DeepFlyDecision::HomeRun:
      homeRun = true;
      break;
    case DeepFlyDecision::Reroll:
      homeRun = RerollForHomeRun(g);
      break;
    case DeepFlyDecision::Caught:
      break;
  }
  if (homeRun) {
    Batting(s, sides::Hits) += 1;
    ScoreHomeRun(g);
    return;
  }
  // The caller plays the drive from here; no out is recorded and the runners stay put.
  if (s.HitCredited != 1) return;
  if (s.DeepFlyLeft == 1) {
    ResolveDeepFlyOutToLeft(g);
  } else if (s.DeepFlyRight == 1) {
    ResolveDeepFlyOutToRight(g);
  } else if (s.DeepFlyCenter == 1) {
    ResolveDeepFlyOutToCenter(g);
  }
}

void ResolveDeepFlyOutToLeft(Game& g) { ResolveDeepFlyOut(g, kDeepFlyToLeft); }
void ResolveDeepFlyOutToCenter(Game& g) { ResolveDeepFlyOut(g, kDeepFlyToCenter); }
void ResolveDeepFlyOutToRight(Game& g) { ResolveDeepFlyOut(g, kDeepFlyToRight); }

void AdvanceRunnersOnDeepFlyOut(Game& g) {
  GameState& s = g.state;
  const int16_t fielder = s.FielderPosition[0];
  const std::string code = "DF " + std::to_string(fielder);
  const std::string third = Surname(s.RunnerNameThird);
  // States 1 to 3 are a lone runner on first, second or third; 4 is first and third, 5 first and
  // second, 6 second and third, 7 all three. Only 0 and 3 record the out here, since the tag-up
  // calls in the other cases see to it.
  switch (s.BaseState) {
    case 0:
      RecordScoreSheetCode(g, code, 0);
      RecordOut(g);
      break;
    case 1:
      RecordScoreSheetCode(g, code, 0);
      ResolveTagUpFromFirst(g);
      break;
    case 2:
      RecordScoreSheetCode(g, code, 0);
      ResolveTagUpFromSecond(g);
      break;
    // With a runner on third the sacrifice fly is scored first, in place of the "DF" code, and
    // then the trailing runners are settled.
    case 3:
      ScoreSacrificeFlyFromThird(g, third + " TAGS UP AND HE'LL SCORE");
      RecordOut(g);
      break;
    case 4:
      ScoreSacrificeFlyFromThird(g, "THIS WILL SCORE " + third);
      ResolveTagUpFromFirst(g);
      break;
    case 5:
      RecordScoreSheetCode(g, code, 0);
      ResolveTagUpsFromFirstAndSecond(g);
      break;
    case 6:
      ScoreSacrificeFlyFromThird(g, third + " SCORES EASILY");
      ResolveTagUpFromSecondAfterRun(g);
      break;
    case 7:
      ScoreSacrificeFlyFromThird(g, third + " WILL SCORE");
      ResolveTagUpsFromFirstAndSecond(g);
      break;
    default:
      break;
  }
}

}  // namespace tvr
