// The pitch that gets away: the pitcher's wild-pitch rating and the decision
// die against the catcher's range decide whether it does; a new die decides
// whether the pitcher (wild pitch) or the catcher (passed ball) is charged.
// Every runner moves up one base.

#include "game/plays/wild_pitches.h"

#include <array>
#include <string>

#include "common/storage/file_io.h"
#include "game/engine/card_readers.h"
#include "game/engine/dice.h"
#include "game/engine/fielder_ratings.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/dispatch.h"
#include "rules/steal_charts.h"

namespace tvr {

namespace {

constexpr int16_t kWildPitchChart = 6;
constexpr int16_t kPitcher = 1;
constexpr int16_t kCatcher = 2;

// Chart 6's row of the catcher's rating 1..4.
constexpr std::array<int, 4> kCatcherRowTop = {61, 79, 98, 117};
constexpr int kCatcherRowX = 67;
constexpr int kCatcherRowWidth = 117;
constexpr int kCatcherRowHeight = 18;

std::string FielderNameAt(Game& g, int16_t position) {
  g.state.FielderPosition[0] = position;
  LoadFielderName(g);
  return TrimBlanks(g.state.FielderName);
}

void TellThePitch(Game& g, bool wildPitch) {
  const std::string pitcher = FielderNameAt(g, kPitcher);
  const std::string catcher = FielderNameAt(g, kCatcher);
  const bool firstPhrase = DrawPhrase(g, 2) == 0;
  g.state.PhraseRollValue += 1;
  if (wildPitch) {
    Say(g, firstPhrase ? pitcher + " THROWS IT TO THE SCREEN! " : pitcher + "'S PITCH BOUNCES IN FRONT OF " + catcher);
  } else if (firstPhrase) {
    Say(g, "THE PITCH GETS AWAY FROM " + catcher + " ! ");
  } else {
    Say(g, "THE PITCH GETS AWAY FROM " + catcher);
    Say(g, "AND WILL GO ALL THE WAY TO THE BACK STOP! ");
  }
}

}  // namespace

int16_t ReadPitcherWildPitchRating(Game& g) {
  ReadCardResult(g);
  const int16_t rating = g.PitcherCardBuffer.WildPitchRating;
  if (!IsQuickPlay(g)) {
    SayForced(g, Surname(FieldingPitcher(g)) + " WP Rating = " + std::to_string(rating));
    WaitAnnouncerDelay(g);
  }
  return rating;
}

bool CheckWildPitchPassedBall(Game& g) {
  GameState& s = g.state;
  const int16_t rating = ReadPitcherWildPitchRating(g);
  s.FielderPosition[0] = kCatcher;
  const int16_t die = s.DecisionDieValue;
  LoadFieldingSideFielderRange(g, false);
  const int16_t catcherRating = s.FielderPosition[1];
  const int16_t total = static_cast<int16_t>(die + rating);
  if (!IsQuickPlay(g)) {
    Say(g, "Total WP/PB Rating is " + std::to_string(total));
    ShowChart(g, kWildPitchChart);
    if (catcherRating >= 1 && catcherRating <= 4)
      g.screen.InvertChartRectangle(kCatcherRowX, kCatcherRowTop[catcherRating - 1], kCatcherRowWidth,
                                    kCatcherRowHeight);
    WaitForEnterAndCloseChart(g);
  }
  if (!WildPitchOrPassedBallHappens(total, catcherRating)) return false;
  RollDecisionDie(g);
  return true;
}

void ResolveWildPitchOrPassedBall(Game& g) {
  GameState& s = g.state;
  const bool quick = IsQuickPlay(g);
  const bool wildPitch = IsWildPitchDie(s.DecisionDieValue);
  // The play leaves the fielder of the play as it found him, shown or not.
  const int16_t fielder = s.FielderPosition[0];
  if (!quick) TellThePitch(g, wildPitch);

  if (wildPitch)
    AddPitcherWildPitch(g);
  else
    ChargePassedBall(g);

  const bool first = s.RunnerOnFirst == 1, second = s.RunnerOnSecond == 1, third = s.RunnerOnThird == 1;
  if (third) {
    const std::string runner = s.RunnerNameThird;
    SayRunner(g, kThirdBase, " SCORES");
    ClearBase(s, kThirdBase);
    // A run on a passed ball is unearned; no run is batted in either way.
    ScoreRun(g, runner, false, wildPitch ? 0 : 1);
  }
  if (first && second) {
    Say(g, "RUNNERS GO TO SECOND AND THIRD");
  } else if (second) {
    SayRunner(g, kSecondBase, " GOES TO THIRD");
  } else if (first) {
    SayRunner(g, kFirstBase, " GOES TO SECOND");
  }
  if (second) MoveRunner(s, kSecondBase, kThirdBase);
  if (first) MoveRunner(s, kFirstBase, kSecondBase);

  if (!quick) {
    if (wildPitch)
      Say(g, FielderNameAt(g, kPitcher) + " IS CHARGED WITH A WILD PITCH");
    else
      Say(g, FielderNameAt(g, kCatcher) + " IS CHARGED WITH A PASSED BALL");
  }
  s.FielderPosition[0] = fielder;
  if (!quick) LoadFielderName(g);
}

}  // namespace tvr
