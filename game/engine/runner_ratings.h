#pragma once
// A runner's speed and an outfielder's throwing arm, read from their hitter
// cards (the card of the side the player faces as a batter). Every
// base-running decision compares the two. The letters are kept as character
// codes, 'A' (65) fastest or strongest to 'D' (68); a card letter outside
// A-D leaves the rating as it was.

#include <cstdint>
#include <string_view>

#include "common/formats/game_side.h"
#include "game/engine/game.h"

namespace tvr {

// The character code of a card's rating letter (trimmed, upper-cased), or
// `previous` for anything but A-D.
int16_t RatingLetterCode(std::string_view cardField, int16_t previous);

// `ReadRunnerSpeed`: RunnerSpeedLetter of the runner in RunnerName (the
// active runner), silently. CurrentBatterNameLength is left at his file-stem
// length (at most 7).
void ReadRunnerSpeed(Game& g);
// `CheckRunnerSpeed`: the same after the line "CHECKING FOR POSSIBLE BASE
// ADVANCE BY " and his surname (written even with the play-by-play text off;
// never in quick play or with `silent` nonzero). CurrentBatterNameLength is
// left at the full length of his trimmed name.
void CheckRunnerSpeed(Game& g, int16_t silent);

// `ReadFielderArm`: FielderArmLetter of the side's fielder at
// FielderPosition[0], after the line "TRYING TO ADVANCE ON THE ARM OF " and
// his surname (not in quick play). A position that no batting slot holds
// reads no card and leaves the letter as it was.
void ReadFielderArm(Game& g, Side side);
// The side in the field.
void ReadFieldingSideArm(Game& g);

}  // namespace tvr
