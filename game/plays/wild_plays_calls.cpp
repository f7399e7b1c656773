// The wild plays of the heat and of the umpires' calls: the temperature's
// play, the ejected batter, the ball that hits a runner, the obstruction or
// the hidden ball, the gem up the middle or the missed bag.

#include <optional>
#include <string>

#include "common/formats/game_side.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"
#include "game/plays/result_codes.h"
#include "game/plays/wild_plays.h"
#include "rules/card_codes.h"

namespace tvr {

namespace {

constexpr int16_t kSpOutsChart = 41;
constexpr int16_t kClutchHeat = 80;
constexpr int16_t kNoPitchHeat = 70;
constexpr int16_t kCatcher = 2;
constexpr int16_t kFirstBaseman = 3;
constexpr int16_t kSecondBaseman = 4;
constexpr int16_t kShortstop = 6;
constexpr int16_t kRightFielder = 9;

// The runner on `base` scores with the batter's run batted in.
void RunFrom(Game& g, int base) {
  GameState& s = g.state;
  const std::string runner = RunnerName(s, base);
  wild::LineOf(g, runner, " SCORES");
  ClearBase(s, base);
  wild::Run(g, runner, true);
}

// A run that ended the game: the batter keeps the base of his hit.
bool StopsTheGame(Game& g, int batterBase) {
  if (!wild::GameEnded(g)) return false;
  if (batterBase != 0) PlaceBatterAfterWinningRun(g, batterBase);
  return true;
}

}  // namespace

void ResolveRarePlayByTemperature(Game& g) {
  GameState& s = g.state;
  const int16_t degrees = g.Weather.Temperature;
  if (degrees >= kClutchHeat) {
    g.play.ClutchRollAnimated = -1;
    ResolveClutchHitChart(g);
    g.play.ClutchRollAnimated = 0;
  } else if (degrees >= kNoPitchHeat) {
    const Side side = BattingSide(s);
    wild::TakeBackAtBat(g);
    wild::SameBatterAgain(g, side);
  } else {
    wild::RollDecisionDieForWildPlay(g);
    ShowChart(g, kSpOutsChart);
    HighlightSPOuts(g);
    // The chart shown and the out played are the one chart 41.
    if (const std::optional<std::string> code = SpOutsCode(s.DecisionDieValue)) s.CardResult = *code;
    DispatchPlayCode(g, 0);
  }
}

void ResolveRarePlayBatterEjected(Game& g) {
  RequestReplacement(g.state, kReplaceNamedPlayer);
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  lines.Say({1});
  lines.Say({2, 3}, g.state.CurrentBatterName);
  AddBatterStrikeout(g);
  AddPitcherStrikeout(g);
  wild::Code(g, "K");
  RecordOut(g);
}

void ResolveRarePlayRunnerHitOrRundown(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = wild::Batter(g);
  Batting(s, sides::Hits) += 1;
  UpdateBaseState(g);
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  wild::Phrases lines(g);
  const bool runnerOnFirst = s.RunnerOnFirst == 1;
  if (runnerOnFirst) {
    lines.Say({10}, s.CurrentBatterName);
    lines.Say({11}, s.RunnerNameFirst);
    lines.Say({12}, s.CurrentBatterName);
    lines.Say({13}, s.RunnerNameFirst);
    lines.Say({14});
    wild::Code(g, "SNG 3");
  } else {
    lines.Say({4});
    lines.Say({5, 6, 7}, s.CurrentBatterName);
    lines.SayFielder({8}, kCatcher);
    lines.Say({9}, s.CurrentBatterName);
    wild::Code(g, "SNG 9");
  }
  switch (s.BaseState) {
    case 2:
      RunFrom(g, kSecondBase);
      break;
    case 3:
    case 4:
      RunFrom(g, kThirdBase);
      break;
    case 5:
      wild::LineOf(g, s.RunnerNameSecond, " GOES TO THIRD");
      MoveRunner(s, kSecondBase, kThirdBase);
      break;
    case 6:
      RunFrom(g, kThirdBase);
      if (StopsTheGame(g, kFirstBase)) return;
      RunFrom(g, kSecondBase);
      if (StopsTheGame(g, kFirstBase)) return;
      break;
    case 7:
      RunFrom(g, kThirdBase);
      wild::LineOf(g, s.RunnerNameSecond, " GOES TO THIRD");
      MoveRunner(s, kSecondBase, kThirdBase);
      break;
    default:
      break;
  }
  // The runner hit by the ball is out and the batter stands on first; with
  // first base empty the batter is the one run down.
  if (runnerOnFirst) PutBatterOn(g, kFirstBase);
  RecordOut(g);
  UpdateBaseState(g);
}

void ResolveRarePlayObstructionOrHiddenBall(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  if (s.BaseState == 1 && s.Outs < 2) {
    lines.Say({15});
    lines.SayFielder({16, 17}, kRightFielder);
    lines.SayFielder({18, 19}, kFirstBaseman);
    lines.Say({20});
    lines.Player2(s.RunnerNameFirst);
    lines.SayFielder({21, 22}, kFirstBaseman);
    lines.Say({23});
    wild::Code(g, "DP 9-3");
    ClearBase(s, kFirstBase);
    wild::FirstOutOfDoublePlay(g);
    RecordOut(g);
  } else {
    lines.Say({24});
    lines.Player2(s.CurrentBatterName);
    lines.SayFielder({25}, kFirstBaseman);
    lines.Say({26});
    lines.Say({27}, s.CurrentBatterName);
    lines.Say({28});
    wild::Code(g, "FO 3");
    RecordOut(g);
  }
  UpdateBaseState(g);
}

void ResolveRarePlayGemOrMissedBag(Game& g) {
  GameState& s = g.state;
  wild::Open(g, wild::kOutEndurance);
  wild::Phrases lines(g);
  if (s.RunnerOnFirst != 1) {
    lines.Say({29});
    lines.SayFielder({30, 31}, kSecondBaseman);
    lines.SayFielder({32, 33}, kShortstop);
    lines.Say({34, 35});
    wild::Code(g, "GO 4-6-3");
    if (s.RunnerOnThird == 1) RunFrom(g, kThirdBase);
    if (s.RunnerOnSecond == 1) {
      wild::LineOf(g, s.RunnerNameSecond, " MOVES UP TO THIRD");
      MoveRunner(s, kSecondBase, kThirdBase);
    }
    RecordOut(g);
    UpdateBaseState(g);
    return;
  }

  lines.Say({36}, s.CurrentBatterName);
  lines.Say({37});
  lines.Say({38}, s.CurrentBatterName);
  wild::CreditDouble(g);
  wild::Code(g, "DBL 8");
  const std::string fromFirst = s.RunnerNameFirst;
  const std::string fromSecond = s.RunnerOnSecond == 1 ? s.RunnerNameSecond : "";
  const std::string fromThird = s.RunnerOnThird == 1 ? s.RunnerNameThird : "";
  for (const std::string* runner : {&fromThird, &fromSecond, &fromFirst})
    if (!runner->empty()) wild::LineOf(g, *runner, " SCORES");
  wild::NameFielder(g, 4);
  wild::Line(g, "HOLD ON..........");
  wild::Line(g, s.FielderName + " IS APPEALING");
  wild::Line(g, s.FielderName + " SAYS THAT " + Surname(fromFirst) + " MISSED THE BAG");
  wild::Line(g, "THE UMP AT SECOND CALLS " + Surname(fromFirst) + " OUT");
  // With the bases loaded the game can end on either run; the runners not
  // yet home then stay where they are.
  const bool loaded = !fromThird.empty() && !fromSecond.empty();
  for (int base : {kThirdBase, kSecondBase}) {
    if (RunnerFlag(s, base) != 1) continue;
    const std::string runner = RunnerName(s, base);
    ClearBase(s, base);
    wild::Run(g, runner, true);
    if (loaded && StopsTheGame(g, kSecondBase)) return;
  }
  ClearBase(s, kFirstBase);
  PutBatterOn(g, kSecondBase);
  RecordOut(g);
  UpdateBaseState(g);
}

}  // namespace tvr
