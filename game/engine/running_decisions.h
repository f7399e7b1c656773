#pragma once
// The managers' base-running questions. Each leaves "Y" or "N" in
// DecisionLetter: a side a person manages answers in the Manager Decision
// window, a computer-managed side takes the computer manager's answer, and a
// semi-computer side takes it and may reverse it in a message box. In quick
// play nobody is asked: the computer manager answers for both sides.

#include "game/engine/game.h"

namespace tvr {

// The fielding side: throw behind the runner?
void AskDefenseTryForThird(Game& g);
void AskDefenseTryForHome(Game& g);
// The batting side: send the runner?
void AskOffenseTryForThird(Game& g);
void AskTryToScore(Game& g);
void AskTryForSecond(Game& g);
void AskTryForThird(Game& g);

}  // namespace tvr
