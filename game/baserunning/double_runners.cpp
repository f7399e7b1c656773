// The runners on a double to the outfield, by base state.

#include "game/baserunning/double_runners.h"

#include <string>

#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/doubles.h"

namespace tvr {

namespace {

constexpr int16_t kRunnerOnFirstAlone = 1;
constexpr int16_t kFirstAndThird = 4;
constexpr int16_t kBasesLoaded = 7;

bool LowBand(const Game& g) { return g.play.OutfieldCheck.ArmCheckLowBand != 0; }
bool ArmCheckGaveTheDouble(const Game& g) { return g.state.OutfieldArmChecked != 0 && !LowBand(g); }

// After the arm check's low band the batter, on second, is thrown out.
void LowBandThrow(Game& g) {
  if (LowBand(g)) ThrowOutBatterAtSecond(g);
}

void SayBatterUnlessLowBand(Game& g, std::string_view text) {
  if (!LowBand(g)) SayBatter(g, text);
}

// The runner from second went back to tag up on a ball he misread, when his
// speed is not A or B: he reaches only third. (A runner of speed D, whom the
// charts do not rate, is taken as the slowest rated runner.)
void MisreadOrScore(Game& g, std::string_view scoreLine) {
  GameState& s = g.state;
  MakeActiveRunner(g, kSecondBase);
  CheckRunnerSpeed(g, 0);
  if (IsSpeedAOrB(s.RunnerSpeedLetter)) {
    Say(g, std::string(scoreLine) + Surname(s.RunnerNameSecond));
    ScoreRunnerFrom(g, kSecondBase, false);
  } else {
    SayRunner(g, kSecondBase, " MISREADS THE FLYBALL");
    Say(g, "AND GOES BACK TO SECOND TO TAG UP");
    Say(g, "HE WILL ONLY MAKE IT TO THIRD");
    MoveRunner(s, kSecondBase, kThirdBase);
  }
  SayBatter(g, " HEADS INTO SECOND, HE HAS A DOUBLE");
  PutBatterOn(g, kSecondBase);
}

// The runner from first behind the runners who scored.
void AdvanceTrailingRunner(Game& g, int16_t baseState) {
  g.state.CurrentBatterName = BatterAtPlate(g);
  if (TrailingRunnerTestHolds(g))
    SendTrailingRunnerHomeOnDouble(g);
  else
    AdvanceTrailingRunnerOnDouble(g, baseState);
}

}  // namespace

bool MisreadTestHolds(const Game& g) {
  const bool zMarker = g.FieldingCard.OutfieldCheck[1] == "Z";
  return (zMarker && g.play.OutfieldCheck.SingleCheck != 0 && g.state.Outs < 2) || ArmCheckGaveTheDouble(g);
}

bool TrailingRunnerTestHolds(const Game& g) {
  const bool zMarker = g.FieldingCard.OutfieldCheck[0] == "Z";
  return (zMarker && g.play.OutfieldCheck.SingleCheck != 0) || ArmCheckGaveTheDouble(g);
}

void AdvanceRunnersOnDouble(Game& g) {
  GameState& s = g.state;
  const float inning = s.InningValue;
  switch (s.BaseState) {
    case 0:
      PutBatterOn(g, kSecondBase);
      break;
    case 1:
      AdvanceRunnerOnDoubleFirstOnly(g);
      break;
    case 2:
      if (MisreadTestHolds(g)) {
        ResolveMisreadOnDoubleSecondOnly(g);
        break;
      }
      SayRunner(g, kSecondBase, " WILL SCORE");
      SayBatterUnlessLowBand(g, " SLIDES INTO SECOND WITH A DOUBLE");
      ScoreRunnerFrom(g, kSecondBase, false);
      PutBatterOn(g, kSecondBase);
      LowBandThrow(g);
      break;
    case 3:
      SayRunner(g, kThirdBase, " SCORES");
      SayBatterUnlessLowBand(g, " IS AT SECOND WITH A DOUBLE");
      ScoreRunnerFrom(g, kThirdBase, false);
      PutBatterOn(g, kSecondBase);
      LowBandThrow(g);
      break;
    case 4:
      AdvanceRunnersOnDoubleFirstAndThird(g);
      break;
    case 5:
      AdvanceRunnersOnDoubleFirstAndSecond(g);
      break;
    case 6: {
      if (MisreadTestHolds(g)) {
        ResolveMisreadOnDoubleSecondAndThird(g);
        break;
      }
      const std::string line =
          "THIS WILL SCORE BOTH " + Surname(s.RunnerNameThird) + " AND " + Surname(s.RunnerNameSecond);
      if (ScoreRunnerFrom(g, kThirdBase, true) || ScoreRunnerFrom(g, kSecondBase, true)) break;
      Say(g, line);
      SayBatterUnlessLowBand(g, " HEADS INTO SECOND, HE HAS A DOUBLE");
      PutBatterOn(g, kSecondBase);
      LowBandThrow(g);
      break;
    }
    case 7:
      AdvanceRunnersOnDoubleBasesLoaded(g);
      break;
    default:
      break;
  }
  if (s.InningValue == inning) PlaceBatterAfterWinningRun(g, kSecondBase);
}

void AdvanceRunnerOnDoubleFirstOnly(Game& g) {
  if (g.state.HitAndRunOn == 1)
    ScoreRunnerFromFirstOnHitAndRunDouble(g);
  else
    AdvanceRunnerFromFirstOnDouble(g, kRunnerOnFirstAlone);
}

void ScoreRunnerFromFirstOnHitAndRunDouble(Game& g) {
  if (!IsQuickPlay(g)) {
    ShowHitAndRunChart(g);
    SayRunner(g, kFirstBase, " WILL SCORE EASILY");
    Say(g, "AND " + Surname(BatterAtPlate(g)) + " HEADS INTO SECOND WITH A STAND UP DOUBLE");
  }
  ScoreRunnerFrom(g, kFirstBase, false);
  PutBatterOn(g, kSecondBase);
}

void AdvanceRunnersOnDoubleFirstAndThird(Game& g) {
  if (g.state.HitAndRunOn == 1) {
    if (!IsQuickPlay(g)) ShowHitAndRunChart(g);
    if (ScoreRunnerFrom(g, kThirdBase, true) || ScoreRunnerFrom(g, kFirstBase, true)) return;
    PutBatterOn(g, kSecondBase);
    Say(g, "TWO RUNS WILL SCORE");
    return;
  }
  Say(g, "ONE RUN SCORES");
  ScoreRunnerFrom(g, kThirdBase, false);
  PutBatterOn(g, kSecondBase);
  CheckGameOver(g);
  if (g.state.GameOver == 1) return;
  AdvanceTrailingRunner(g, kFirstAndThird);
}

void AdvanceRunnersOnDoubleBasesLoaded(Game& g) {
  if (ScoreRunnerFrom(g, kThirdBase, true) || ScoreRunnerFrom(g, kSecondBase, true)) return;
  Say(g, "TWO RUNS SCORE");
  // The routines of the runner from first all end with the batter on second;
  // he stands there from now on, as with runners on first and third.
  PutBatterOn(g, kSecondBase);
  AdvanceTrailingRunner(g, kBasesLoaded);
}

void ResolveMisreadOnDoubleSecondOnly(Game& g) { MisreadOrScore(g, "THIS WILL SCORE "); }

void ResolveMisreadOnDoubleSecondAndThird(Game& g) {
  GameState& s = g.state;
  Say(g, "THIS WILL SCORE " + Surname(s.RunnerNameThird));
  if (ScoreRunnerFrom(g, kThirdBase, true)) return;
  MisreadOrScore(g, "THIS WILL ALSO SCORE ");
}

}  // namespace tvr
