// The steals that involve two runners or home plate: the double steal with
// runners on first and second, the throw through to second with runners on
// first and third, and the steal of home.

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/dice.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"
#include "game/engine/waits.h"
#include "game/plays/pickoffs.h"
#include "game/plays/steals.h"
#include "rules/steal_charts.h"

namespace tvr {

namespace {

constexpr int16_t kStealHomeChart = 25;
constexpr int kStealHomeCellX = 151;
constexpr int kStealHomeCellWidth = 83;
constexpr int kStealHomeCellHeight = 18;
// A computer-managed defense throws at the runner going to second on 0..9
// of a hundred.
constexpr int16_t kThrowToSecondHighestRoll = 9;
// A runner needs this SBF to try for home.
constexpr int16_t kStealHomeLowestGrade = 2;
// The throw-through's steal of home: a decision die up to this is an out.
constexpr int16_t kThrowThroughOutHighestDie = 4;

bool FullyComputerManaged(const GameState& s, Side side) {
  return Of(s, side, sides::ComputerManaged) && !Of(s, side, sides::SemiComputer);
}

// The defense picks the runner it throws at.
void DefenseChoosesThrow(Game& g, const std::string& question) {
  GameState& s = g.state;
  s.PhraseRollValue = static_cast<int16_t>(g.rng.Below(100));
  const std::string computerLetter = s.PhraseRollValue <= kThrowToSecondHighestRoll ? "2" : "3";
  std::string letter = computerLetter;
  if (!Fielding(s, sides::ComputerManaged)) letter = g.screen.AskDoubleStealBase(question, computerLetter);
  // The window answers only "2" or "3".
  if (letter != "2" && letter != "3") letter = computerLetter;
  s.DecisionLetter = letter;
  if (letter == "2") {
    s.DoubleStealChoiceSecond = 1;
    s.StealRunnerName = s.RunnerNameFirst;
  } else {
    s.DoubleStealChoiceThird = 1;
    s.StealRunnerName = s.RunnerNameSecond;
  }
}

// A question of the throw-through window: the caption is the question.
bool AskThrowThroughQuestion(Game& g, const std::string& question, bool computerAnswer) {
  return g.screen.AskStealQuestion(question, computerAnswer);
}

}  // namespace

void ResolveDoubleStealChoice(Game& g) {
  GameState& s = g.state;
  const bool shown = StealShown(g);
  if (s.StrikeoutOnPlayFlag == 1) {
    if (shown) Say(g, "BOTH RUNNERS ARE GOING");
    s.DecisionLetter.clear();
    DefenseChoosesThrow(g, "DEFENSE TRY FOR SECOND OR THIRD(2,3)");
  } else {
    s.DecisionLetter.clear();
    if (!Batting(s, sides::ComputerManaged))
      s.DecisionLetter = g.screen.AskManagerQuestion(ManagerQuestion::DoubleSteal, "DOUBLE STEAL", "N");
    if (s.DecisionLetter != "Y") {
      s.StealRunnerName = s.RunnerNameSecond;
    } else {
      s.StrikeoutOnPlayFlag = 1;
      if (shown) Say(g, "BOTH RUNNERS ARE GOING");
      s.DecisionLetter.clear();
      DefenseChoosesThrow(g, "DEFENSE TRY FOR SECOND OR THIRD");
    }
  }
  if (Fielding(s, sides::ComputerManaged) && shown) Say(g, "TRYING FOR " + Surname(s.StealRunnerName));
}

bool ResolveThrowThrough(Game& g) {
  GameState& s = g.state;
  const bool throws =
      FullyComputerManaged(s, FieldingSide(s)) ||
      AskThrowThroughQuestion(g, TrimBlanks(Fielding(s, sides::TeamName)) + " throw tru to second?", true);
  s.DecisionLetter = throws ? "Y" : "N";
  if (!throws) {
    ResolveStolenBase(g, false);
    return true;
  }
  const bool goesHome = !FullyComputerManaged(s, BattingSide(s)) &&
                        AskThrowThroughQuestion(g, TrimBlanks(Batting(s, sides::TeamName)) + " Steal Home?", false);
  s.DecisionLetter = goesHome ? "Y" : "N";
  if (goesHome) {
    g.steal.TargetBase = 4;
    // The runner from third is the one who tries for home: the lines and his
    // stolen base or caught stealing name him.
    s.StealRunnerName = s.RunnerNameThird;
  }
  return false;
}

void ResolveStealOfHome(Game& g) {
  GameState& s = g.state;
  if (s.BaseState == 4) {
    const std::string fromFirst = s.RunnerNameFirst;
    RollDecisionDie(g);
    if (s.DecisionDieValue <= kThrowThroughOutHighestDie) {
      ResolveCaughtStealing(g);
    } else {
      ResolveStolenBase(g, false);
      if (s.StealThrowMade == 1) {
        // The runner from first stole second on the same play.
        const std::string fromThird = s.StealRunnerName;
        s.StealRunnerName = fromFirst;
        AddStolenBase(g);
        s.StealRunnerName = fromThird;
      }
    }
    return EndStealAttempt(g);
  }
  if (g.steal.RunnerGrade < kStealHomeLowestGrade) {
    if (StealShown(g)) Say(g, Surname(s.StealRunnerName) + " HOLDS");
    return EndStealWithRunnerHolding(g);
  }
  RollStealDice(g);
  if (StealShown(g)) ShowStealHomeChart(g);
  switch (StealHomeChart(s.DiceRoll)) {
    case StealHomeResult::Balk:
      ResolveBalk(g);
      break;
    case StealHomeResult::Pickoff:
      ResolvePickoffOfLeadRunner(g);
      break;
    case StealHomeResult::StolenBase:
      ResolveStolenBase(g, false);
      break;
    case StealHomeResult::CaughtStealing:
      ResolveCaughtStealing(g);
      break;
    case StealHomeResult::Neither:
      break;
  }
  EndStealAttempt(g);
}

void ShowStealHomeChart(Game& g) {
  ShowChart(g, kStealHomeChart);
  if (!StealShown(g)) return;
  if (const std::optional<int16_t> top = StealHomeChartRowTop(g.state.DiceRoll))
    g.screen.InvertChartRectangle(kStealHomeCellX, *top, kStealHomeCellWidth, kStealHomeCellHeight);
  g.screen.ProcessEvents();
  WaitForEnterAndCloseChart(g);
}

}  // namespace tvr
