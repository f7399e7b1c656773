#pragma once
// The runners on a single. After a single to the outfield has been recorded
// and told, the runners move by base state: by the hitting flip card's
// singles-advance codes, the outfield arm check, the kind of single, the
// runners' speed, the singles advance chart and the managers' answers, with
// throws home or to third and the batter taking a base on the throw. On an
// infield single every runner moves up one base.
//
// A singles-advance code has two words: the one before the parenthesis rules
// with fewer than two outs, the one inside with two outs ("2nd (A-3rd)").
// An "OF CK" mark on a code does not change its words.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The word of a singles-advance code that rules with these outs; nothing for
// a text without the "word (word)" form.
std::optional<std::string> SinglesAdvanceWord(std::string_view code, int16_t outs);

// Runners on second or third (base states 2 to 7) on an outfield single.
void AdvanceRunnersOnSingle(Game& g);
void AdvanceRunnerFromSecondOnSingle(Game& g);
void ScoreRunnerFromThirdOnSingle(Game& g);
void AdvanceRunnersOnSingleFirstAndThird(Game& g);
void AdvanceRunnersOnSingleFirstAndSecond(Game& g);
void AdvanceRunnersOnSingleSecondAndThird(Game& g);
void AdvanceRunnersOnSingleBasesLoaded(Game& g);
void SendLeadRunnerHomeOnSingle(Game& g);
void SendRunnerHomeFromSecondOnSingle(Game& g);

// The runner on first alone on an outfield single, with his try for third.
void AdvanceRunnerFromFirstOnSingle(Game& g);
void SendRunnerToThirdOnSingle(Game& g);
void CheckFirstToThirdOnSingle(Game& g);
// The first-to-third cells of chart 7 (right and center field, speeds A and
// B); nothing for any other fielder, speed or arm.
std::optional<int16_t> FirstToThirdValue(int16_t fielder, int16_t speed, int16_t arm);
void ResolveThrowToThirdOnSingle(Game& g);

// The throw home on a single and the runners behind it.
void ResolveThrowHomeOnSingleWithRunnerOnFirst(Game& g);
void ResolveThrowHomeOnSingle(Game& g);
void AdvanceRunnersBehindThrowHome(Game& g);
void AdvanceBatterOnThrowHome(Game& g);
// Chart 19 (TrailingRunnerAdvance) with its wait; nothing in quick play.
void ShowTrailingRunnerChart(Game& g);

// An infield single: the runner on first alone goes to second; for base
// states 2 to 7 every runner moves up one base. The caller puts the batter on
// first afterwards (MoveRunnerToSecondOnInfieldSingle does it itself).
void AdvanceRunnersOnInfieldSingle(Game& g);
void MoveRunnerToSecondOnInfieldSingle(Game& g);

}  // namespace tvr
