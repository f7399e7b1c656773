// The runner from first on a double: he scores, stops at third or is sent
// home against a throw; the batter ends on second.

#include <array>
#include <string>

#include "game/baserunning/double_runners.h"
#include "game/engine/advance_charts.h"
#include "game/engine/dice.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runner_ratings.h"
#include "game/engine/runners.h"
#include "game/engine/running_decisions.h"
#include "game/engine/stat_recorders.h"
#include "game/plays/doubles.h"

namespace tvr {

namespace {

constexpr std::array<const char*, 6> kRunnerHeldLines = {" PULLS UP AT THIRD",
                                                         " WILL LUMBER INTO THIRD AND STOP THERE",
                                                         " STOPS AT THIRD, HE WAS REALLY LUMBERING AROUND THE BASES!",
                                                         " WILL STOP AT THIRD",
                                                         " STOPS AT THIRD",
                                                         " IS BEING HELD AT THIRD"};

// A double that a fly-ball range check made, to center, left or right.
bool IsRangeCheckDouble(const GameState& s) {
  return s.PlayEventFlags[1] != 0 || s.PlayEventFlags[2] != 0 || s.PlayEventFlags[3] != 0;
}

// A roll of 1 to 6 from the wording stream, kept in PhraseRollValue as
// rolled (not as the 0 to 5 drawn).
int DrawOneToSix(Game& g) {
  g.state.PhraseRollValue = static_cast<int16_t>(DrawPhrase(g, 6) + 1);
  return g.state.PhraseRollValue;
}

void SayScoringLines(Game& g) {
  SayRunner(g, kFirstBase, " WILL SCORE");
  SayBatter(g, " SLIDES INTO SECOND WITH A DOUBLE");
}

void SayHeldLines(Game& g, bool batterLine) {
  if (IsQuickPlay(g)) return;
  SayRunner(g, kFirstBase, kRunnerHeldLines[DrawOneToSix(g) - 1]);
  if (!batterLine) return;
  const std::string name = Surname(BatterAtPlate(g));
  switch (DrawOneToSix(g)) {
    case 1:
      return Say(g, name + " GOES INTO SECOND WITH A DOUBLE");
    case 2:
      return Say(g, name + " HAS A DOUBLE");
    case 3:
      return Say(g, name + " SLIDES INTO SECOND WITH A DOUBLE");
    case 4:
      return Say(g, "AND " + name + " IS IN AT SECOND WITH A DOUBLE");
    case 5:
      return Say(g, "IN AT SECOND WITH A DOUBLE IS " + name);
    default:
      return Say(g, name + " IS SAFE AT SECOND WITH A DOUBLE!");
  }
}

// The runner from first scores; third and first are empty, the batter on
// second.
void RunnerHome(Game& g) {
  GameState& s = g.state;
  ScoreRunnerFrom(g, kFirstBase, false);
  ClearBase(s, kThirdBase);
  PutBatterOn(g, kSecondBase);
}

// The runner from first stops at third; the batter on second.
void RunnerHeld(Game& g) {
  MoveRunner(g.state, kFirstBase, kThirdBase);
  PutBatterOn(g, kSecondBase);
}

void ReadSpeedOfRunnerOnFirst(Game& g) {
  MakeActiveRunner(g, kFirstBase);
  ReadRunnerSpeed(g);
}

void ScoreWithSpeed(Game& g, int16_t baseState, bool speedBCounts) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  ReadSpeedOfRunnerOnFirst(g);
  if (IsRangeCheckDouble(s)) return AdvanceRunnerFromFirstOnRangeCheckDouble(g);
  const int16_t speed = s.RunnerSpeedLetter;
  if (speed == kSpeedA || (speedBCounts && speed == kSpeedB)) {
    SayScoringLines(g);
    RunnerHome(g);
    return;
  }
  SendRunnerFromFirstOnDouble(g, baseState);
}

}  // namespace

void SendRunnerFromFirstOnDouble(Game& g, int16_t baseState) {
  GameState& s = g.state;
  ReadSpeedOfRunnerOnFirst(g);
  if (IsRangeCheckDouble(s)) return ScoreRunnerFromFirstOnDouble(g, baseState);
  CheckDoublesBaseRunner(g, 0);
  if (s.AdvanceThreshold == 0)
    s.DecisionLetter = "Y";
  else
    AskTryToScore(g);
  if (s.DecisionLetter != "Y") return HoldRunnerAtThirdOnDouble(g, baseState);
  if (!IsQuickPlay(g)) {
    const std::string name = Surname(s.RunnerNameFirst);
    switch (DrawPhrase(g, 3)) {
      case 0:
        Say(g, name + " IS COMING HOME");
        break;
      case 1:
        Say(g, "THEY'RE SENDING " + name + " HOME");
        break;
      default:
        Say(g, name + " IS TRYING TO SCORE");
        break;
    }
  }
  ResolvePlayAtPlateOnDouble(g, baseState);
}

void HoldRunnerAtThirdOnDouble(Game& g, int16_t baseState) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  ReadSpeedOfRunnerOnFirst(g);
  if (IsRangeCheckDouble(s)) return ScoreRunnerFromFirstOnDouble(g, baseState);
  SayHeldLines(g, g.play.OutfieldCheck.ArmCheckLowBand == 0);
  RunnerHeld(g);
}

void ScoreFastRunnerFromFirstOnDouble(Game& g, int16_t baseState) { ScoreWithSpeed(g, baseState, false); }

void ScoreRunnerFromFirstOnDouble(Game& g, int16_t baseState) { ScoreWithSpeed(g, baseState, true); }

void AdvanceRunnerFromFirstOnRangeCheckDouble(Game& g) {
  GameState& s = g.state;
  s.CurrentBatterName = BatterAtPlate(g);
  if (g.play.OffTheWallFlag == 1 && (s.PlayEventFlags[2] != 0 || s.PlayEventFlags[3] != 0)) {
    SayScoringLines(g);
    RunnerHome(g);
    return;
  }
  // The ball in the gap to center, and any range-check double the cases
  // above leave open, which would otherwise leave the batter off the bases:
  // the runner scores with speed A or B, else he stops at third.
  if (IsSpeedAOrB(s.RunnerSpeedLetter)) {
    SayScoringLines(g);
    RunnerHome(g);
  } else {
    SayHeldLines(g, true);
    RunnerHeld(g);
  }
}

void SendTrailingRunnerHomeOnDouble(Game& g) {
  GameState& s = g.state;
  MakeActiveRunner(g, kFirstBase);
  CheckThirdToHome(g);
  AskTryToScore(g);
  if (s.DecisionLetter == "N") return RunnerHeld(g);
  AskDefenseTryForHome(g);
  bool safe = true;
  if (s.DecisionLetter != "N") {
    CheckRunnerSpeedAdvance(g, 0);
    safe = s.AdvanceFlag == 1;
  }
  if (safe) {
    Say(g, "THIS WILL ALSO SCORE " + Surname(s.RunnerNameFirst));
    RunnerHome(g);
    return;
  }
  SayRunner(g, kFirstBase, " IS OUT AT THE PLATE");
  ClearBase(s, kThirdBase);
  ClearBase(s, kFirstBase);
  PutBatterOn(g, kSecondBase);
  RecordOut(g);
}

}  // namespace tvr
