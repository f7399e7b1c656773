#pragma once
// The announcer's calls of strikeouts, walks and hit batsmen.

#include <cstdint>
#include <string>

#include "game/engine/game.h"

namespace tvr {

// Told on the screen only, after the strikeout's statistics and its "K",
// before the out is recorded: one to three phrase lines chosen by a roll
// (the strike-out part of a strike-out-throw-out with hit and run on), the
// pitcher's strikeout count now and then, a line when a runner is left on
// third, and the out line at the third out.
void NarrateStrikeout(Game& g);
// "THAT'S THE FIRST STRIKEOUT FOR " ..., by the pitcher's game strikeouts
// (`n`); empty for none.
std::string StrikeoutCountLine(int16_t strikeouts, const std::string& pitcher);

// Told on the screen only, before the runners move: the ball-four lines
// and one line on the new situation. CurrentBatterName names the next
// batter afterwards.
void NarrateWalk(Game& g);

// In every mode: the batter's hit by pitch is counted in his file, a roll
// is drawn and ErrorCheckFlag cleared; the lines only on the screen.
void NarrateHitByPitch(Game& g);

}  // namespace tvr
