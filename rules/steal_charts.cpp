#include "rules/steal_charts.h"

#include <array>
#include <cctype>
#include <string>

namespace tvr {

namespace {

struct StolenBaseRow {
  float rating;
  StolenBaseChartRow row;
};

// Chart 11 from the top: the first row takes 3 and more, the last -5 and
// less.
constexpr std::array<StolenBaseRow, 17> kStolenBaseChart = {{
    {3.0f, {65, 64, 488}},  /* 3 or more */
    {2.5f, {64, 62, 470}},  /* 2.5 */
    {2.0f, {62, 61, 452}},  /* 2 */
    {1.5f, {61, 55, 434}},  /* 1.5 */
    {1.0f, {55, 53, 416}},  /* 1 */
    {0.5f, {53, 51, 398}},  /* 0.5 */
    {0.0f, {52, 46, 380}},  /* 0 */
    {-0.5f, {46, 44, 362}}, /* -0.5 */
    {-1.0f, {44, 42, 344}}, /* -1 */
    {-1.5f, {42, 41, 326}}, /* -1.5 */
    {-2.0f, {41, 35, 308}}, /* -2 */
    {-2.5f, {35, 33, 290}}, /* -2.5 */
    {-3.0f, {33, 32, 272}}, /* -3 */
    {-3.5f, {32, 26, 254}}, /* -3.5 */
    {-4.0f, {26, 24, 236}}, /* -4 */
    {-4.5f, {24, 22, 218}}, /* -4.5 */
    {-5.0f, {22, 21, 200}}, /* -5 or less */
}};

struct JumpRow {
  int16_t stealNumber;
  JumpChartRow row;
};

// Chart 46 from the top: the first row takes 6 and more, the last -3 and
// less (never a jump).
constexpr std::array<JumpRow, 10> kJumpChart = {{
    {6, {65, 34, 249}},  /* 6 or more */
    {5, {63, 32, 232}},  /* 5 */
    {4, {54, 31, 215}},  /* 4 */
    {3, {51, 25, 198}},  /* 3 */
    {2, {43, 23, 181}},  /* 2 */
    {1, {35, 21, 164}},  /* 1 */
    {0, {23, 14, 147}},  /* 0 */
    {-1, {15, 12, 130}}, /* -1 */
    {-2, {12, 11, 113}}, /* -2 */
    {-3, {0, 0, 96}},    /* -3 or less: never */
}};

// Chart 44: the highest decision die that still makes a pickoff on a roll of
// 11 or 12 (above it a balk), and what a 13 gives.
struct PickoffBalkRow {
  std::string_view rating;
  int16_t lastPickoffDie;  // -1: never a pickoff on 11..12
  PickoffBalkResult onThirteen;
  ChartCell pickoffCell;
  ChartCell balkCell;
};
constexpr std::array<PickoffBalkRow, 5> kPickoffBalkChart = {{
    {"Ex", 9, PickoffBalkResult::Pickoff, {72, 87, 53}, {72, 87, 53}},    /* 11..13 pickoff */
    {"Vg", 7, PickoffBalkResult::Neither, {125, 87, 53}, {125, 104, 53}}, /* die 0-7 pickoff, 8-9 balk */
    {"Fr", 4, PickoffBalkResult::Neither, {178, 87, 53}, {178, 104, 53}}, /* die 0-4 pickoff, 5-9 balk */
    {"Md", 1, PickoffBalkResult::Neither, {231, 87, 59}, {231, 104, 59}}, /* die 0-1 pickoff, 2-9 balk */
    {"Pr", -1, PickoffBalkResult::Balk, {290, 104, 58}, {290, 104, 58}},  /* 11..13 balk */
}};

const PickoffBalkRow* PickoffBalkRowOf(std::string_view rating) {
  for (const PickoffBalkRow& row : kPickoffBalkChart)
    if (row.rating == rating) return &row;
  return nullptr;
}

struct StealHomeBand {
  int16_t low, high;
  StealHomeResult result;
  int16_t rowTop;
};
// Chart 25; 27..30 never come up.
constexpr std::array<StealHomeBand, 4> kStealHomeChart = {{
    {11, 15, StealHomeResult::Balk, 73},            /* balk */
    {16, 26, StealHomeResult::Pickoff, 90},         /* the runner on third picked off */
    {31, 41, StealHomeResult::StolenBase, 107},     /* he steals home */
    {42, 66, StealHomeResult::CaughtStealing, 124}, /* out at the plate */
}};

// Chart 6: the highest total by the catcher's range rating 1..4.
constexpr std::array<int16_t, 4> kWildPitchHighestTotal = {3, 5, 7, 9};
constexpr int16_t kWildPitchLowestTotal = -7;

// The automatic steal numbers in the order they are looked for.
struct AutoStealNumber {
  std::string_view text;
  int16_t value;
};
constexpr std::array<AutoStealNumber, 11> kAutoStealNumbers = {{
    {"-2", -2},
    {"-1", -1},
    {"0", 0},
    {"+1", 1},
    {"+2", 2},
    {"+3", 3},
    {"+4", 4},
    {"+5", 5},
    {"+6", 6},
    {"+7", 7},
    {"+8", 8},
}};

struct ScoreWindow {
  int firstInningIndex;  // whole part of the inning value: 0 = 1st inning
  int lowest, highest;
};
// From the last band back: the first whose inning index is reached applies.
constexpr std::array<ScoreWindow, 3> kScoreWindows = {{
    {8, -1, 2}, /* 9th and extra innings */
    {6, -2, 3}, /* 7th and 8th */
    {0, -3, 4}, /* 1st to 6th */
}};

}  // namespace

std::optional<StolenBaseChartRow> StolenBaseChartRowOf(float rating) {
  if (rating >= kStolenBaseChart.front().rating) return kStolenBaseChart.front().row;
  if (rating <= kStolenBaseChart.back().rating) return kStolenBaseChart.back().row;
  for (const StolenBaseRow& row : kStolenBaseChart)
    if (row.rating == rating) return row.row;
  return std::nullopt;
}

bool StolenBaseChartSafe(float rating, bool olderSeason, int16_t roll) {
  const std::optional<StolenBaseChartRow> row = StolenBaseChartRowOf(rating);
  if (!row) return false;
  return roll >= 16 && roll <= (olderSeason ? row->olderLimit : row->newerLimit);
}

JumpChartRow JumpChartRowOf(int16_t stealNumber) {
  for (const JumpRow& row : kJumpChart)
    if (stealNumber >= row.stealNumber) return row.row;
  return kJumpChart.back().row;
}

bool JumpChartGoes(int16_t stealNumber, int16_t targetBase, int16_t roll) {
  const JumpChartRow row = JumpChartRowOf(stealNumber);
  const int16_t limit = targetBase == 2 ? row.toSecond : targetBase == 3 ? row.toThird : 0;
  return roll <= limit;
}

PickoffBalkResult PickoffBalkChart(std::string_view balkRating, int16_t roll, int16_t decisionDie) {
  const PickoffBalkRow* row = PickoffBalkRowOf(balkRating);
  if (row == nullptr) {
    // A rating outside the five letters: 12 picks off, 11 balks.
    if (roll == 12) return PickoffBalkResult::Pickoff;
    if (roll == 11) return PickoffBalkResult::Balk;
    return PickoffBalkResult::Neither;
  }
  if (roll == 13) return row->onThirteen;
  if (roll != 11 && roll != 12) return PickoffBalkResult::Neither;
  return decisionDie <= row->lastPickoffDie ? PickoffBalkResult::Pickoff : PickoffBalkResult::Balk;
}

std::optional<ChartCell> PickoffBalkChartCell(std::string_view balkRating, int16_t roll, int16_t decisionDie) {
  const PickoffBalkRow* row = PickoffBalkRowOf(balkRating);
  if (row == nullptr) return std::nullopt;
  const PickoffBalkResult result = PickoffBalkChart(balkRating, roll, decisionDie);
  if (result == PickoffBalkResult::Pickoff) return row->pickoffCell;
  if (result == PickoffBalkResult::Balk) return row->balkCell;
  return std::nullopt;
}

StealHomeResult StealHomeChart(int16_t roll) {
  for (const StealHomeBand& band : kStealHomeChart)
    if (roll >= band.low && roll <= band.high) return band.result;
  return StealHomeResult::Neither;
}

std::optional<int16_t> StealHomeChartRowTop(int16_t roll) {
  for (const StealHomeBand& band : kStealHomeChart)
    if (roll >= band.low && roll <= band.high) return band.rowTop;
  return std::nullopt;
}

std::optional<int16_t> WildPitchHighestTotal(int16_t catcherRating) {
  if (catcherRating < 1 || catcherRating > 4) return std::nullopt;
  return kWildPitchHighestTotal[catcherRating - 1];
}

bool WildPitchOrPassedBallHappens(int16_t total, int16_t catcherRating) {
  const std::optional<int16_t> highest = WildPitchHighestTotal(catcherRating);
  return highest && total >= kWildPitchLowestTotal && total <= *highest;
}

bool IsWildPitchDie(int16_t decisionDie) { return decisionDie >= 0 && decisionDie <= 7; }

int16_t AutoStealNumberOf(std::string_view part) {
  for (const AutoStealNumber& number : kAutoStealNumbers)
    if (part.find(number.text) != std::string_view::npos) return number.value;
  return 0;
}

bool AutoStealScoreWindowAllows(float inningValue, int margin) {
  // The home half (n + 0.5) belongs to the same inning as the visitors' (n).
  const int inning = static_cast<int>(inningValue);
  if (inningValue < 0) return true;
  for (const ScoreWindow& window : kScoreWindows)
    if (inning >= window.firstInningIndex) return margin >= window.lowest && margin <= window.highest;
  return true;
}

int16_t AutoStealQualifyingNumber(int16_t autoStealNumber, int16_t outs) {
  if (outs == 0) return static_cast<int16_t>(autoStealNumber + 1);
  if (outs == 2) return static_cast<int16_t>(autoStealNumber - 1);
  return autoStealNumber;
}

std::optional<int16_t> CatcherArmRatingOf(std::string_view armLetter) {
  std::string letter;
  for (char c : armLetter)
    if (c != ' ') letter += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'E') return std::nullopt;
  return static_cast<int16_t>(letter[0] - 'A' - 2);
}

}  // namespace tvr
