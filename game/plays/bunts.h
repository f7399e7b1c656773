#pragma once
// The bunt. ResolveBunt (running_game.h) picks the kind of bunt by the bases:
// a sacrifice with the runner on first, on second, or on first and second,
// or the squeeze with a runner on third (squeezes.h). A sacrifice reads the
// sacrifice bunt chart (12) for one of four outcomes, each with its own
// routine per base situation. Every bunt ends the batter's turn, except a
// missed squeeze, after which he bats again.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The three sacrifices.
void BuntWithRunnerOnFirst(Game& g);
void BuntWithRunnersOnFirstAndSecond(Game& g);
void BuntWithRunnerOnSecond(Game& g);

// Lines, charts and highlights of a bunt are shown only in a game on the
// screen that is not an out-of-town game.
bool IsNarratingBunt(const Game& g);

// The dice of a bunt: red first, then white and black into DiceRoll; an
// automatic red 0 calls for the error check. A side that rolls by hand
// enters all three (not in quick play).
void RollBuntDice(Game& g);

// Chart 12: rolls, reads the batter's bunt rating and returns the outcome
// 0..3 (0 for a rating the chart does not know). Then a fresh red die
// (kept from the roll after a strikeout) picks the fielder into
// FielderPosition[0] and FielderName.
int16_t ReadSacrificeBuntChart(Game& g);

// The speed check of chart 12: true when the lead runner is put out.
bool CheckBuntRunnerSpeed(Game& g);

// A fielded bunt's code: kind (" SF ", " FO ", " GO ") + the fielder's
// part + the target base, which moves on by one when the fielder would
// throw to himself.
void RecordBuntScoreSheetCode(Game& g, std::string_view kind, std::string_view target);

// The strikeout bunting of a sacrifice and of a squeeze: the runners hold.
void StrikeOutBunting(Game& g);

// The twelve outcomes of the sacrifice.
void SacrificeAdvancesRunnerFromFirst(Game& g);
void SacrificeAdvancesRunnersFromFirstAndSecond(Game& g);
void SacrificeAdvancesRunnerFromSecond(Game& g);
void BuntLeadRunnerOutAtSecond(Game& g);
void BuntLeadRunnerOutAtThirdWithTwoOn(Game& g);
void BuntLeadRunnerOutAtThirdFromSecond(Game& g);
void BuntStrikeoutRunnerOnFirst(Game& g);
void BuntStrikeoutRunnersOnFirstAndSecond(Game& g);
void BuntStrikeoutRunnerOnSecond(Game& g);
void BuntPopUpOrDoublePlayRunnerOnFirst(Game& g);
void BuntPopUpOrDoublePlayRunnersOnFirstAndSecond(Game& g);
void BuntPopUpOrDoublePlayRunnerOnSecond(Game& g);

// ---- Shared by the squeeze.
// A line of a bunt (only while narrating).
void SayBuntLine(Game& g, const std::string& line);
// A phrase roll 0..99 from the wording stream while narrating, kept in
// PhraseRollValue; 0 otherwise.
int16_t BuntPhraseRoll(Game& g);
// The fresh red die of a check: by hand for a side that rolls its own dice
// (not in quick play), else the computer's.
void RollFreshBuntDie(Game& g);
// The fielding pitcher's endurance changes by `delta`.
void ChangeFieldingEndurance(Game& g, float delta);
// The error check of the bunt's throw (0 to first, 1 to another base), in
// every mode: true when the fielder erred and the error has moved everybody.
bool BuntThrowErred(Game& g, int16_t throwToAnotherBase);
// The batter's surname and the fielder's name as the lines use them.
std::string BuntBatterSurname(const Game& g);
std::string BuntFielder(const Game& g);

}  // namespace tvr
