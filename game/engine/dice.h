#pragma once
// The board game's dice: white and black read together as 11..66 (white the
// tens), the red decision die 0..9. They are rolled by the computer from
// g.rng (animation frames from g.wording, so that showing a game never
// changes it) or entered by hand in the Manual Dice window when the batting
// side rolls its own dice. Where no person can roll (a headless screen) the
// computer rolls.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

// The plate-appearance roll: white, black and red; a red 0 calls for the
// error check.
void RollAtBatDice(Game& g);
// The Manual Dice window for white, black and red. False when no person
// rolled (the caller rolls instead).
bool EnterDiceManually(Game& g);
// The batting side rolls its dice by hand.
bool BattingSideRollsByHand(const Game& g);
// White and black for a chart, then the wait for Enter.
void RollPlayDice(Game& g);
// The red die, by hand or by the computer.
void RollDecisionDie(Game& g);
void RollDecisionDieAuto(Game& g);
// The computer's roll of the red die drawn from `source`, shown as every
// roll of it is: the dice pictures cleared, the dice sound, the red die, a
// tick of the dice timer and the wait for Enter. A die that only picks the
// telling of a play is drawn from g.wording.
void RollDecisionDieAuto(Game& g, RandomSource& source);
// `RollDecisionDieForCheck`: a fresh red die for a check, entered in the
// Manual Dice window (red die alone, then shown with the chart pause) when
// the batting side rolls its own dice, else rolled.
void RollDecisionDieForCheck(Game& g);
// The black die alone.
void RollBlackDie(Game& g);
// Six silent rolls of white and black; the sixth pair stands.
void RollWhiteAndBlackDice(Game& g);

void PlayDiceRollSound(Game& g);
void ShowWhiteDie(Game& g);
void ShowBlackDie(Game& g);
void ShowDecisionDie(Game& g);
void ClearDicePictures(Game& g);

// Rolls the red die and sets AdvanceFlag by RunnerSpeedLetter. Mode 1 takes
// 3 from the die, mode 3 adds 5 (stored back in DecisionDieValue).
void CheckRunnerSpeedAdvance(Game& g, int16_t mode);
// Rolls the red die and sets AdvanceFlag by RunnerSpeedLetter against
// FielderArmLetter.
void CheckRunnerSpeedVsArm(Game& g);
// Rolls the red die (and the black die after a red 0) and sets
// ThresholdSuccessFlag when the red die is at least AdvanceThreshold.
void CheckDecisionDieThreshold(Game& g);

// The tables behind the two speed checks. Letters are character codes
// ('A' .. 'D').
bool RunnerSpeedAdvances(int16_t shiftedDie, int16_t speedLetter);
// The lowest die with which a runner of this speed beats this arm; nothing
// for a letter outside the table.
std::optional<int16_t> SpeedVsArmThreshold(int16_t speedLetter, int16_t armLetter);

// The crowd at the start of the bottom of the seventh when the home team
// trails.
void PlayRallySounds(Game& g);

}  // namespace tvr
