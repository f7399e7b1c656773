/*
 * Resolves a fly ball caught by one of the three outfielders. One shared routine first settles a
 * possible error, then charges the pitcher, makes the call and records the batter's out. If the
 * side is not retired and a runner stands on third, it goes on to the tag-up, which is the same
 * for all four base states apart from its texts. Results pass between the steps through the game
 * state, above all the fielder, the base state, the outs and the decision letter, so the order of
 * the steps matters.
 */
#include "game/plays/fly_outs.h"

#include <string>

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/running_decisions.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"
#include "game/plays/long_flies.h"

namespace tvr {

namespace {

// Charged for the batter's out and again if the runner is thrown out at the plate.
constexpr float kOutEndurance = 0.67f;
constexpr int16_t kNormalFlyBaseAdvanceChart = 32;

struct TagUpTexts {
  const char* holds;
  const char* tagsUp;
  const char* safe;
  const char* out;
  bool tagLineAfterThrow;  // the first-and-third call waits for the throw
};

constexpr TagUpTexts kThirdOnly = {" WILL STAY PUT AT THIRD", " WILL TAG AND HE'S COMING HOME", "HE SCORES!",
                                   "HE IS OUT!", false};
constexpr TagUpTexts kFirstAndThird = {" WILL BLUFF BUT HE STAYS AT THIRD", " IS GONNA TAG AND HE'S GONNA TRY TO SCORE",
                                       "HE IS SAFE AT THE PLATE!", "HE IS OUT AT THE PLATE!", true};
constexpr TagUpTexts kSecondAndThird = {" WILL NOT ATTEMPT TO SCORE", " IS TAGGING UP, HERE'S THE THROW", "HE SCORES",
                                        "HE IS CALLED OUT AT THE PLATE! WHAT A THROW!", false};
constexpr TagUpTexts kBasesLoaded = {" WILL NOT TRY TO SCORE", " IS TAGGING UP", "HE IS SAFE AT THE PLATE!",
                                     "HE IS OUT!", false};

// Reads the fielder from the state, so he must be set before a tag-up begins.
std::string FlyCode(const GameState& s) { return "FLY " + std::to_string(s.FielderPosition[0]); }

bool RunnerOnThird(int16_t baseState) { return baseState == 3 || baseState == 4 || baseState == 6 || baseState == 7; }

// The runner on third tags up; the runners behind him stay where they are,
// whether he scores or is thrown out.
void TagUpFromThird(Game& g, const TagUpTexts& texts) {
  GameState& s = g.state;
  MakeActiveRunner(g, kThirdBase);
  CheckFlyBallAdvance(g);
  // A threshold of zero needs no decision: the runner goes without being asked.
  if (s.AdvanceThreshold != 0) {
    AskTryToScore(g);
  } else {
    s.DecisionLetter = "Y";
  }
  if (s.DecisionLetter == "N") {
    SayRunner(g, kThirdBase, texts.holds);
    RecordScoreSheetCode(g, FlyCode(s), 0);
    return;
  }
  if (!texts.tagLineAfterThrow) SayRunner(g, kThirdBase, texts.tagsUp);
  CheckRunnerSpeedVsArm(g);
  g.screen.ProcessEvents();
  WaitChartDelay(g);
  if (texts.tagLineAfterThrow) SayRunner(g, kThirdBase, texts.tagsUp);
  // The scoring path returns here, before the extra endurance charge and the fly code below.
  if (s.AdvanceFlag == 1) {
    ScoreSacrificeFlyFromThird(g, texts.safe);
    return;
  }
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  Say(g, texts.out);
  ClearBase(s, kThirdBase);
  RecordScoreSheetCode(g, FlyCode(s), 0);
  // With the batter's out before it, a double play of the team in the field.
  AddTeamDoublePlay(g);
  // The out comes last, after the base is cleared and the code is written, as it may end the half
  // inning.
  RecordOut(g);
}

void ResolveFlyOut(Game& g, int16_t fielder, void (*flyOutCall)(Game&)) {
  GameState& s = g.state;
  s.FlyBallPlay = 1;
  // A flag still at 1 after the error check ends the play, as does a 2 from before or from the
  // check itself. Neither records an out.
  if (s.ErrorCheckFlag == 1) {
    CheckFlyBallError(g);
    if (s.ErrorCheckFlag == 1) return;
  }
  if (s.ErrorCheckFlag == 2) return;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  flyOutCall(g);
  // Refreshed before the out, because the tag-up below is chosen by this value.
  UpdateBaseState(g);
  const std::string code = "FLY " + std::to_string(fielder);
  // A short fly's call writes its own code.
  if (s.Outs == 2 && s.ShortFlyFlag == 0) RecordScoreSheetCode(g, code, 0);
  RecordOut(g);
  if (s.ShortFlyFlag == 1) return;
  // Set after the short fly has left, for the tag-up to build its code from.
  s.FielderPosition[0] = fielder;
  if (s.Outs == 0) return;
  if (!RunnerOnThird(s.BaseState)) {
    RecordScoreSheetCode(g, code, 0);
    return;
  }
  ShowChart(g, kNormalFlyBaseAdvanceChart);
  WaitForEnterAndCloseChart(g);
  switch (s.BaseState) {
    case 3:
      TagUpOnFlyOutThirdOnly(g);
      break;
    case 4:
      TagUpOnFlyOutFirstAndThird(g);
      break;
    case 6:
      TagUpOnFlyOutSecondAndThird(g);
      break;
    // Only base state 7 gets here, since the test above lets through just 3, 4, 6 and 7.
    default:
      TagUpOnFlyOutBasesLoaded(g);
      break;
  }
}

}  // namespace

void ResolveFlyOutToLeft(Game& g) { ResolveFlyOut(g, 7, NarrateFlyOutToLeft); }
void ResolveFlyOutToCenter(Game& g) { ResolveFlyOut(g, 8, NarrateFlyOutToCenter); }
void ResolveFlyOutToRight(Game& g) { ResolveFlyOut(g, 9, NarrateFlyOutToRight); }

void TagUpOnFlyOutThirdOnly(Game& g) { TagUpFromThird(g, kThirdOnly); }
void TagUpOnFlyOutFirstAndThird(Game& g) { TagUpFromThird(g, kFirstAndThird); }
void TagUpOnFlyOutSecondAndThird(Game& g) { TagUpFromThird(g, kSecondAndThird); }
void TagUpOnFlyOutBasesLoaded(Game& g) { TagUpFromThird(g, kBasesLoaded); }

}  // namespace tvr
