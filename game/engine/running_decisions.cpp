#include "game/engine/running_decisions.h"

#include <string>

#include "common/formats/game_side.h"
#include "rules/runner_decisions.h"

namespace tvr {

namespace {

enum class Decider { Fielding, Batting };

struct Question {
  const char* text;
  Decider decider;
  // The answer a person's side gets without the window when no throw is
  // possible (AdvanceThreshold 0); empty: the window is shown all the same.
  const char* answerWithoutThrow;
  void (*computerAnswer)(GameState&);
  // The semi-computer side's chance to reverse the computer's "Y" and "N";
  // empty: the computer's answer stands.
  const char* overrideYes;
  const char* overrideNo;
};

constexpr Question kDefenseTryForThird = {
    "DEFENSE TRY FOR THIRD?", Decider::Fielding, "N", DecideCmDefenseTryForThird, "", ""};
constexpr Question kDefenseTryForHome = {"DEFENSE TRY FOR HOME?",
                                         Decider::Fielding,
                                         "N",
                                         DecideCmDefenseTryForHome,
                                         "CM will try to throw out runner at home, override?",
                                         "CM will not try to throw out runner at home, override?"};
constexpr Question kOffenseTryForThird = {
    "OFFENSE TRY FOR THIRD?", Decider::Batting, "Y", DecideCmOffenseTryForThird, "", ""};
constexpr Question kTryToScore = {"TRY TO SCORE?",
                                  Decider::Batting,
                                  "Y",
                                  DecideCmTryToScore,
                                  "CM will try to score, override?",
                                  "CM will not try to score, override?"};
constexpr Question kTryForSecond = {"TRY FOR SECOND?",
                                    Decider::Batting,
                                    "",
                                    DecideCmTryForSecond,
                                    "CM will try for second, override?",
                                    "CM will not try for second, override?"};
constexpr Question kTryForThird = {"TRY FOR THIRD?",
                                   Decider::Batting,
                                   "",
                                   DecideCmTryForThird,
                                   "CM will try for third, override?",
                                   "CM will not try for third, override?"};

struct ManagerFlags {
  bool computer;
  bool semi;
};

ManagerFlags FlagsOf(const GameState& s, Decider decider) {
  const Side side = decider == Decider::Batting ? BattingSide(s) : FieldingSide(s);
  const bool semi = Of(s, side, sides::SemiComputer);
  return {Of(s, side, sides::ComputerManaged) || semi, semi};
}

std::string ComputerLetter(Game& g, const Question& q) {
  g.state.DecisionLetter.clear();
  q.computerAnswer(g.state);
  return g.state.DecisionLetter;
}

void Ask(Game& g, const Question& q) {
  GameState& s = g.state;
  s.DecisionLetter.clear();
  const ManagerFlags flags = FlagsOf(s, q.decider);
  const bool quick = IsQuickPlay(g);
  if (!flags.computer && !quick) {
    const std::string withoutThrow = q.answerWithoutThrow;
    if (!withoutThrow.empty() && s.AdvanceThreshold == 0) {
      s.DecisionLetter = withoutThrow;
      return;
    }
    // Where no person can answer, the screen gives the computer's letter.
    const std::string computer = ComputerLetter(g, q);
    s.DecisionLetter = g.screen.AskManagerQuestion(ManagerQuestion::Advance, q.text, computer);
    return;
  }
  // A computer side, or quick play, where nobody is asked.
  s.DecisionLetter = ComputerLetter(g, q);
  const std::string overrideYes = q.overrideYes;
  if (quick || !flags.semi || overrideYes.empty()) return;
  const bool computerSaidYes = s.DecisionLetter == "Y";
  const bool reverse = g.screen.AskYesNo(computerSaidYes ? q.overrideYes : q.overrideNo, "TVR", false);
  // One letter assigned as a character: GCC 12 warns wrongly (-Wrestrict)
  // about a short literal assigned here.
  if (reverse) s.DecisionLetter = computerSaidYes ? 'N' : 'Y';
}

}  // namespace

void AskDefenseTryForThird(Game& g) { Ask(g, kDefenseTryForThird); }
void AskDefenseTryForHome(Game& g) { Ask(g, kDefenseTryForHome); }
void AskOffenseTryForThird(Game& g) { Ask(g, kOffenseTryForThird); }
void AskTryToScore(Game& g) { Ask(g, kTryToScore); }
void AskTryForSecond(Game& g) { Ask(g, kTryForSecond); }
void AskTryForThird(Game& g) { Ask(g, kTryForThird); }

}  // namespace tvr
