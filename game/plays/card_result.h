#pragma once
// The plate appearance on the cards: roll the dice, read the batter's and
// the pitcher's cards, look up the batter's result for the roll and route
// it: the rare play, a hit through the batter's grade, the hitting flip card
// and the pitcher's die, walks and strikeouts, every other code to the
// batted-ball dispatcher. Also the two scoring-position routines and the SP
// clutch hit chart (chart 16), and the chart steps shared by these routes.

#include <cstdint>
#include <optional>
#include <string>

#include "game/engine/game.h"
#include "game/engine/waits.h"

namespace tvr {

// Settles the plate appearance and returns; the loop then ends it. Each
// route returns as soon as its play is settled (the rare-play route also
// when the wild pitch ended the game).
void ResolvePlateAppearance(Game& g);

// Re-rolls for chart 16 and credits the chart's hit.
void ResolveClutchHitChart(Game& g);
// The hit of chart 16 for a power rating and a roll; nothing for a
// negative power.
std::optional<std::string> ClutchHitChartResult(int16_t power, int16_t diceRoll);

// Runners in scoring position and a flip-card number above the limit: the
// hit becomes a scoring-position out.
void ApplyScoringPositionGrade(Game& g);
// True when it turned the play into a scoring-position out (chart 41) and
// dispatched it.
bool RollScoringPositionOut(Game& g);

// ---- Chart steps of the play routes (ShowChart and WaitForEnterAndCloseChart
// are in waits.h; BattingSideRollsByHand in dice.h).
// The red die for a chart: the Manual Dice window with the red die alone
// when the batting side rolls by hand outside quick play, else the
// computer's roll.
void RollDecisionDieForChart(Game& g);

}  // namespace tvr
