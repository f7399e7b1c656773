#include "rules/home_run_depth.h"

#include <array>

namespace tvr {

namespace {

using D = HomeRunDepth;

// Depth by band and die; the locator's rows are the same bands.
constexpr std::array<std::array<D, 10>, 3> kDepth = {{
    /* power 0-1 */ {D::JustOver, D::JustOver, D::JustOver, D::JustOver, D::JustOver, D::JustOver, D::JustOver,
                     D::JustOver, D::IntoTheStands, D::IntoTheStands},
    /* power 2-3 */
    {D::JustOver, D::JustOver, D::JustOver, D::IntoTheStands, D::IntoTheStands, D::IntoTheStands, D::IntoTheStands,
     D::IntoTheStands, D::DeepInTheSeats, D::DeepInTheSeats},
    /* power 4+ */
    {D::JustOver, D::JustOver, D::IntoTheStands, D::IntoTheStands, D::IntoTheStands, D::IntoTheStands,
     D::DeepInTheSeats, D::DeepInTheSeats, D::DeepInTheSeats, D::Monster},
}};

// The die a pulled ball is read with, by band and die as rolled.
constexpr std::array<std::array<int16_t, 10>, 3> kPulledDie = {{
    /* power 0-1: 8-9 become 0 */ {0, 1, 2, 3, 4, 5, 6, 7, 0, 0},
    /* power 2-3: 3-7 become 1, 8-9 become 4 */ {0, 1, 2, 1, 1, 1, 1, 1, 4, 4},
    /* power 4+: 2-5 become 0, 6-8 become 4, 9 becomes 7 */ {0, 1, 0, 0, 0, 0, 4, 4, 4, 7},
}};

// The locators' columns by band; the right-hand locator's middle column lies
// midway between its outer two, one cell width from each.
constexpr std::array<int, 3> kLeftLocatorX = {38, 86, 130};
constexpr std::array<int, 3> kRightLocatorX = {440, 484, 528};
constexpr int kLocatorTop = 362;
constexpr int kLocatorRowHeight = 19;
constexpr int kLocatorCellWidth = 44;

bool OnDie(int16_t die) { return die >= 0 && die <= 9; }

}  // namespace

std::optional<int> HomeRunPowerBand(int16_t power) {
  if (power < 0) return std::nullopt;
  if (power <= 1) return 0;
  if (power <= 3) return 1;
  return 2;
}

int16_t PulledHomeRunDie(int16_t power, int16_t decisionDie) {
  const std::optional<int> band = HomeRunPowerBand(power);
  if (!band || !OnDie(decisionDie)) return decisionDie;
  return kPulledDie[static_cast<size_t>(*band)][static_cast<size_t>(decisionDie)];
}

std::optional<HomeRunDepth> HomeRunDepthFor(int16_t power, int16_t decisionDie) {
  const std::optional<int> band = HomeRunPowerBand(power);
  if (!band || !OnDie(decisionDie)) return std::nullopt;
  return kDepth[static_cast<size_t>(*band)][static_cast<size_t>(decisionDie)];
}

std::optional<ChartCell> HomeRunLocatorCell(int16_t power, int16_t decisionDie, bool leftHandLocator) {
  const std::optional<int> band = HomeRunPowerBand(power);
  const std::optional<HomeRunDepth> depth = HomeRunDepthFor(power, decisionDie);
  if (!band || !depth) return std::nullopt;
  const auto column = static_cast<size_t>(*band);
  return ChartCell{leftHandLocator ? kLeftLocatorX[column] : kRightLocatorX[column],
                   kLocatorTop + kLocatorRowHeight * static_cast<int>(*depth), kLocatorCellWidth, kLocatorRowHeight};
}

}  // namespace tvr
