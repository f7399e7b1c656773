#pragma once
// Outs, the change of sides, the line score and the end of the game. Every
// routine that puts a batter or runner out calls RecordOut; the third out
// changes sides there, with all of its bookkeeping in that one place.
//
// InningValue is 0 for the top of the 1st, 0.5 for its bottom, n for the
// top of inning n + 1; it only ever holds multiples of 0.5, so it is
// compared exactly.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// The inning value at which a game stops whatever the score: the third out
// of the bottom of the 30th inning.
inline constexpr float kLastInningValue = 30.0f;

// One out: credited to the fielding side's pitcher; the third ends the
// half-inning (left on base, line score, inning value, the 30-inning stop,
// the end of a quick-played stretch, the starter's endurance bonus, the
// change of sides and the half-inning values). An out past the third is
// taken back from the pitcher.
void RecordOut(Game& g);

// BaseState from the three runner flags; a flag other than 0 or 1 leaves it
// as it was.
void UpdateBaseState(Game& g);

// Sets GameOver once the result is decided: the home team ahead during the
// bottom half of the 9th inning or later, or the visitors ahead right after
// a bottom half from the 9th inning on. A tie plays on.
void CheckGameOver(Game& g);
// CheckGameOver, then let pending window events run.
void CheckGameOverAndYield(Game& g);

// Stores the runs of the current half-inning in its line score (innings
// 1..30); nothing from the inning value 30.0 on.
void UpdateLineScore(Game& g);

// A starter who finishes the 4th inning (seasons of the older rules) or the
// 7th inning with few runs against him gains 3 endurance.
void ApplyStarterEnduranceBonus(Game& g);

// Ends a quick-played stretch: the settings it saved come back.
void EndQuickPlay(Game& g);

// Empties the four steal-signal slots.
void ClearSignalSlots(Game& g);

}  // namespace tvr
