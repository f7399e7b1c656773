#pragma once
// The computer manager's answers to the base-running questions. Each reads
// AdvanceThreshold (the lowest die with which the runner is safe; 0 means no
// throw), the inning, the score, the outs and for one question the batting
// slot, and leaves "Y" or "N" in DecisionLetter. The offense goes when the
// threshold is low enough, the defense throws when it is high enough. No
// answer draws a number, reads a file or shows anything.
//
// All but DecideCmDefenseTryForThird expect DecisionLetter to be empty on
// entry: their rules run in bands and a "Y" or "N" already there stands as
// the answer.

#include "common/formats/game_state.h"

namespace tvr {

// The batting side: "TRY TO SCORE?", "TRY FOR SECOND?", "TRY FOR THIRD?"
// (also a batter stretching a double into a triple), "OFFENSE TRY FOR
// THIRD?".
void DecideCmTryToScore(GameState& s);
void DecideCmTryForSecond(GameState& s);
void DecideCmTryForThird(GameState& s);
void DecideCmOffenseTryForThird(GameState& s);
// The fielding side: "DEFENSE TRY FOR THIRD?", "DEFENSE TRY FOR HOME?".
void DecideCmDefenseTryForThird(GameState& s);
void DecideCmDefenseTryForHome(GameState& s);

}  // namespace tvr
