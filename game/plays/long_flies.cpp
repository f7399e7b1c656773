/*
 * Plays out a caught fly ball to the outfield and the baserunning that follows it. The three field
 * entry points share one template that settles errors first, charges the pitcher for the out and
 * gives the call; with two outs it ends there, otherwise the base state picks the tag-ups. A run
 * from third is scored before the batter's out is recorded, and the runner on second is settled
 * after that out. The functions pass data through the shared game state, so LongFlyFlag and
 * FielderPosition[0] must be set before a tag-up function is called.
 */
#include "game/plays/long_flies.h"

#include "common/formats/game_side.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/running_decisions.h"
#include "game/engine/score_sheet.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

// Endurance taken from the pitcher for each out: a catch costs 0.67, and a runner thrown out on
// the same play another 0.67, so 5.0 falls to 3.66.
constexpr float kOutEndurance = 0.67f;
constexpr int16_t kLongFlyBaseAdvanceChart = 31;

struct LongFlyField {
  int16_t fielder;
  const char* twoOutCode;
  int16_t lowestChartState;  // chart 31 for base states from this one to 7
};
// A runner on second never moves on a long fly to left, so the chart waits
// for a runner on third there.
constexpr LongFlyField kLongFlyToLeft = {7, "FLY 7", 3};
constexpr LongFlyField kLongFlyToCenter = {8, "FLY 8", 2};
constexpr LongFlyField kLongFlyToRight = {9, "FLY 9", 2};

// State 5, runners on first and second, is left out for left field because nobody is on third; for
// center and right it counts, since the runner on second may go.
bool ShowsLongFlyChart(const LongFlyField& field, int16_t baseState) {
  if (field.fielder == 7) return baseState == 3 || baseState == 4 || baseState == 6 || baseState == 7;
  return baseState >= field.lowestChartState && baseState <= 7;
}

// Everything but the call, which differs in its argument.
template <typename Call>
void ResolveLongFly(Game& g, const LongFlyField& field, Call call) {
  GameState& s = g.state;
  // Both flags are set before the error checks, so they hold even when an error ends the play
  // early.
  s.FlyBallPlay = 1;
  g.play.LongFlyFlag = 1;
  if (s.ErrorCheckFlag == 2) return;
  // CheckFlyBallError may change the flag: if it still reads 1 or has become 2, the play ends here
  // without an out; with another value the catch stands.
  if (s.ErrorCheckFlag == 1) {
    CheckFlyBallError(g);
    if (s.ErrorCheckFlag == 1 || s.ErrorCheckFlag == 2) return;
  }
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  UpdateBaseState(g);
  call();
  // The catch is the third out, so no run scores and nobody tags up.
  if (s.Outs == 2) {
    RecordScoreSheetCode(g, field.twoOutCode, 0);
    RecordOut(g);
    return;
  }
  // The tag-ups read the fielder from here, both for the score sheet code (7 gives "LF 7") and to
  // decide who tries.
  s.FielderPosition[0] = field.fielder;
  if (ShowsLongFlyChart(field, s.BaseState)) {
    ShowChart(g, kLongFlyBaseAdvanceChart);
    WaitForEnterAndCloseChart(g);
  }
  ResolveLongFlyTagUps(g);
}

// A runner tagging up is thrown out: the pitcher's endurance as for any out,
// and with the batter's out before it a double play of the team in the field.
void ThrowOutTaggingRunner(Game& g, int base, const char* line) {
  GameState& s = g.state;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  Say(g, line);
  ClearBase(s, base);
  AddTeamDoublePlay(g);
  // This comes last because a third out changes sides, and the endurance and the double play
  // belong to the team now in the field.
  RecordOut(g);
}

}  // namespace

void ResolveLongFlyToLeft(Game& g) {
  ResolveLongFly(g, kLongFlyToLeft, [&g] { NarrateLongFlyOutToLeft(g); });
}
void ResolveLongFlyToCenter(Game& g, int16_t starredParkPlay) {
  ResolveLongFly(g, kLongFlyToCenter, [&g, starredParkPlay] { NarrateLongFlyOutToCenter(g, starredParkPlay); });
}
void ResolveLongFlyToRight(Game& g) {
  ResolveLongFly(g, kLongFlyToRight, [&g] { NarrateLongFlyOutToRight(g); });
}

void ScoreSacrificeFlyFromThird(Game& g, const std::string& line) {
  GameState& s = g.state;
  RecordSacrificeFlyCode(g);
  AddBatterSacrificeFly(g);
  Say(g, line);
  // The name is copied before ClearBase empties third. The run batted in is recorded before
  // CurrentBatterName is overwritten with the runner, and the batter's name is not put back here.
  const std::string runner = s.RunnerNameThird;
  AddBatterRbi(g);
  s.CurrentBatterName = runner;
  AddRunScored(g);
  ChargeRunToPitcher(g, 0);
  // A sacrifice fly is no at-bat.
  RemoveBatterAtBat(g);
  Runs(s, BattingSide(s)) += 1;
  ClearBase(s, kThirdBase);
}

void ResolveLongFlyTagUps(Game& g) {
  GameState& s = g.state;
  const std::string code = "LF " + std::to_string(s.FielderPosition[0]);
  const std::string third = Surname(s.RunnerNameThird);
  // With a runner on third the score sheet gets the sacrifice fly code in place of the "LF" code,
  // so each play records one of the two.
  switch (s.BaseState) {
    case 0:
    case 1:
      // A runner on first holds.
      RecordScoreSheetCode(g, code, 0);
      RecordOut(g);
      break;
    case 2:
      RecordScoreSheetCode(g, code, 0);
      ResolveTagUpFromSecond(g);
      break;
    case 3:
      ScoreSacrificeFlyFromThird(g, third + " WILL SCORE");
      RecordOut(g);
      break;
    case 4:
      ScoreSacrificeFlyFromThird(g, "THIS WILL SCORE " + third);
      RecordOut(g);
      break;
    case 5:
      RecordScoreSheetCode(g, code, 0);
      ResolveTagUpsFromFirstAndSecond(g);
      break;
    case 6:
      ScoreSacrificeFlyFromThird(g, third + " WILL SCORE EASILY");
      ResolveTagUpFromSecondAfterRun(g);
      break;
    case 7:
      ScoreSacrificeFlyFromThird(g, third + " TAGS UP AND HE WILL SCORE");
      ResolveTagUpsFromFirstAndSecond(g);
      break;
    default:
      break;
  }
}

void ResolveTagUpFromSecond(Game& g) {
  GameState& s = g.state;
  RecordOut(g);
  // Outs is back at 0 when the catch ended the half-inning; with one out before the play it reads
  // 2 here and the runner may still go.
  if (s.Outs == 0) return;
  MakeActiveRunner(g, kSecondBase);
  ReadRunnerSpeed(g);
  const int16_t fielder = s.FielderPosition[0];
  if (g.play.LongFlyFlag == 1) {
    if (fielder == 8) {
      TryTagUpToThird(g);
    } else if (fielder == 9) {
      // ReadRunnerSpeed must have run for the active runner before this letter is compared.
      if (s.RunnerSpeedLetter == kSpeedA) {
        TryTagUpToThird(g);
      } else {
        SayRunner(g, kSecondBase, " WILL HOLD AT SECOND");
      }
    }
    return;
  }
  // On a deep fly the fields swap roles: left needs a throw, while center and right give the
  // runner third base without one.
  if (fielder == 7) {
    TryTagUpToThird(g);
  } else if (fielder == 8 || fielder == 9) {
    Say(g, "HE WILL BE SAFE AT THIRD!");
    MoveRunner(s, kSecondBase, kThirdBase);
  }
}

void ResolveTagUpFromSecondAfterRun(Game& g) { ResolveTagUpFromSecond(g); }

void ResolveTagUpFromFirst(Game& g) {
  GameState& s = g.state;
  RecordOut(g);
  if (s.Outs != 0 && g.play.LongFlyFlag == 0 && s.FielderPosition[0] == 8) TryTagUpToSecond(g);
}

void ResolveTagUpsFromFirstAndSecond(Game& g) {
  GameState& s = g.state;
  ResolveTagUpFromSecond(g);
  // Only a deep fly to center goes on, and there the runner on second has already moved to third
  // without a throw, so second base is free.
  if (g.play.LongFlyFlag != 0 || s.FielderPosition[0] != 8) return;
  // Nobody is left to tag up once the half-inning is over.
  if (s.Outs != 0 && s.RunnerOnFirst == 1) TryTagUpToSecond(g);
}

void TryTagUpToThird(Game& g) {
  GameState& s = g.state;
  CheckFlyBallAdvance(g);
  // A threshold of 0 sends the runner without asking; otherwise the answer in DecisionLetter
  // decides, and only "N" holds him.
  if (s.AdvanceThreshold != 0) {
    AskTryForThird(g);
  } else {
    s.DecisionLetter = "Y";
  }
  if (s.DecisionLetter == "N") {
    SayRunner(g, kSecondBase, " WILL NOT TRY TO ADVANCE TO THIRD");
    return;
  }
  SayRunner(g, kSecondBase, " IS GONNA TAG UP");
  CheckRunnerSpeedVsArm(g);
  g.screen.ProcessEvents();
  WaitChartDelay(g);
  if (s.AdvanceFlag == 1) {
    Say(g, "HE WILL BE SAFE AT THIRD!");
    MoveRunner(s, kSecondBase, kThirdBase);
  } else {
    ThrowOutTaggingRunner(g, kSecondBase, "HE IS OUT AT THIRD! THAT WAS A GREAT THROW!");
  }
}

void TryTagUpToSecond(Game& g) {
  GameState& s = g.state;
  MakeActiveRunner(g, kFirstBase);
  ReadRunnerSpeed(g);
  CheckFlyBallAdvance(g);
  // As in TryTagUpToThird, the offense is asked only when the threshold is not 0.
  if (s.AdvanceThreshold != 0) {
    AskTryForSecond(g);
  } else {
    s.DecisionLetter = "Y";
  }
  if (s.DecisionLetter == "N") {
    SayRunner(g, kFirstBase, " WILL STAY AT FIRST");
    return;
  }
  CheckRunnerSpeedVsArm(g);
  SayRunner(g, kFirstBase, " IS TAGGING UP, HERE COMES THE THROW");
  if (s.AdvanceFlag == 1) {
    Say(g, "HE IS SAFE AT SECOND!");
    MoveRunner(s, kFirstBase, kSecondBase);
  } else {
    ThrowOutTaggingRunner(g, kFirstBase, "THEY NAILED HIM! WHAT A THROW!");
  }
}

}  // namespace tvr
