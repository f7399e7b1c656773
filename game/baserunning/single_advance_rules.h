#pragma once
// What decides the runners on an outfield single, shared by the routines of
// each base state: the kind of single, the arm check's band, the flip card's
// singles-advance codes and the rules they name.

#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// A pop-up single, or a range-check hit with fewer than two outs: every
// runner moves up one base.
bool IsOneBaseSingle(const GameState& s);
// The hit and run, or a range-check hit with two outs: every runner runs.
// With the hit and run (and no range-check hit) chart 24 is shown first.
bool IsRunningSingle(Game& g);
// The arm check ran and ended in its single band or its low band.
bool InArmCheckSingleBand(const Game& g);
bool InArmCheckLowBand(const Game& g);

// The code as "word (word)", without an "OF CK" mark; empty for a text that
// is not of that form.
std::string PlainSinglesAdvanceCode(std::string_view code);

// The runner from first on a single: where the code's word (or the fielder)
// sends him, by his speed letter.
enum class FirstRunnerGoes { Second, Third, TryForThird };
FirstRunnerGoes FirstRunnerByWord(std::string_view word, int16_t speed);
FirstRunnerGoes FirstRunnerByFielder(int16_t fielder, int16_t speed);
// Whether the word or the fielder rule reads the runner's speed.
bool WordReadsSpeed(std::string_view word);
bool FielderRuleReadsSpeed(int16_t fielder);

// The five trailing-runner codes (the runner from first behind a runner in
// scoring position) and the seven runner-on-first codes.
bool IsTrailingRunnerCode(std::string_view code);
bool IsRunnerOnFirstCode(std::string_view code);
// The three lead-runner codes (the runner from second).
bool IsLeadRunnerCode(std::string_view code);

// The runner from first, once the runner ahead of him is in: by the
// trailing-runner code, or by the fielder when `byFielder` is set or the
// code is none of the five (so that he is never left off the bases). His
// speed is read here unless `speedRead`. To third with `thirdLine`, else he
// stops at second with " ROUNDS SECOND AND GOES BACK TO THE BAG".
void MoveTrailingRunnerOnSingle(Game& g, bool byFielder, bool speedRead, std::string_view thirdLine);

}  // namespace tvr
