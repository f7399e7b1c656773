#pragma once
// The four base-advance charts: the runner's speed against the outfielder's
// arm (or speed alone) gives AdvanceThreshold, the lowest decision die with
// which the runner is safe (0 always safe and no throw, 10 never safe). Each
// chart routine shows its chart, reads the ratings, marks the cell and sets
// the threshold; in quick play only the ratings and the threshold.
//
// The charts have no row for speed D: for such a runner (or a letter
// outside A-D) nothing is marked and the threshold is 10, so that a slow
// runner is never made safe by a threshold left over from another runner.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

inline constexpr int16_t kNeverSafeThreshold = 10;

// Chart numbers of the chart table.
inline constexpr int16_t kSinglesAdvanceChart = 7;
inline constexpr int16_t kThirdToHomeChart = 8;
inline constexpr int16_t kFlyBallAdvanceChart = 9;
inline constexpr int16_t kDoublesRunnerChart = 30;

// The cells of the charts, by speed and arm letter codes; nothing outside
// speed A-C and arm A-D.
std::optional<int16_t> FlyBallAdvanceValue(int16_t speed, int16_t arm);
std::optional<int16_t> ThirdToHomeValue(int16_t speed);
std::optional<int16_t> DoublesRunnerValue(int16_t speed, int16_t arm, bool twoOutsHalf);
std::optional<int16_t> SinglesAdvanceValue(int16_t speed, int16_t arm, bool centerFielder);

// `CheckFlyBallAdvance`: chart 9 for the active runner against the fielder
// at FielderPosition[0].
void CheckFlyBallAdvance(Game& g);
// `CheckThirdToHome`: chart 8, speed alone.
void CheckThirdToHome(Game& g);
// `CheckDoublesBaseRunner`: chart 30; `fewerOutsHalf` nonzero takes the
// fewer-than-two-outs half whatever the outs, 0 the half of Outs.
void CheckDoublesBaseRunner(Game& g, int16_t fewerOutsHalf);
// `CheckSinglesRunnerAdvance`: chart 7, the center-fielder half for
// FielderPosition[0] 8, the left-or-right half otherwise.
void CheckSinglesRunnerAdvance(Game& g);

}  // namespace tvr
