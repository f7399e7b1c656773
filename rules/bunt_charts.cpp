#include "rules/bunt_charts.h"

#include <array>
#include <string_view>

namespace tvr {

namespace {

constexpr std::array<std::string_view, 5> kRatings = {"Ex", "Vg", "Fr", "Md", "Pr"};

// The highest roll of each row in a rating's column; every roll above the
// last bound is the chart's bottom row. A row that a rating lacks repeats
// the bound before it.
struct SacrificeColumn {
  int16_t sacrifice, speedCheck, leadRunnerOut, strikeout;  // above: pop-up or double play
};
constexpr std::array<SacrificeColumn, 5> kSacrificeColumns = {{
    /* Ex */ {63, 65, 65, 65},
    /* Vg */ {55, 63, 64, 65},
    /* Fr */ {51, 55, 62, 65},
    /* Md */ {42, 46, 61, 65},
    /* Pr */ {21, 25, 56, 65},
}};

struct SqueezeColumn {
  int16_t runScores, missed, outAtHome, strikeout;  // above: double play
};
constexpr std::array<SqueezeColumn, 5> kSqueezeColumns = {{
    /* Ex */ {43, 53, 55, 64},
    /* Vg */ {41, 53, 55, 64},
    /* Fr */ {35, 53, 55, 64},
    /* Md */ {33, 53, 55, 64},
    /* Pr */ {31, 53, 55, 64},
}};

// The red die below which a runner of speed A, B, C is put out.
constexpr std::array<int16_t, 3> kSpeedLimits = {/* A */ 2, /* B */ 5, /* C */ 8};

// The fielder of each red die.
constexpr std::array<int16_t, 10> kBuntFielders = {
    5, 5,     // 0-1 third baseman
    1, 1, 1,  // 2-4 pitcher
    3, 3,     // 5-6 first baseman
    2, 2, 2,  // 7-9 catcher
};

// Chart 12: the columns by rating, the rows by chart row (speed check in the
// second picture row).
constexpr std::array<int, 5> kSacrificeColumnLeft = {14, 71, 129, 187, 245};
constexpr std::array<int, 5> kSacrificeColumnWidth = {58, 58, 58, 58, 42};
constexpr std::array<int, 5> kSacrificeRowTop = {
    /* sacrifice */ 61, /* lead runner out */ 96, /* strikeout */ 113, /* pop-up or double play */ 130,
    /* speed check */ 79};
constexpr int kSacrificeRowHeight = 17;

// Chart 23: the columns by rating, the rows by outcome.
constexpr std::array<int, 5> kSqueezeColumnLeft = {20, 73, 126, 179, 232};
constexpr int kSqueezeColumnWidth = 52;
constexpr std::array<int, 5> kSqueezeRowTop = {68, 85, 102, 119, 136};
constexpr int kSqueezeRowHeight = 18;

bool OnChart(int16_t roll) { return roll >= 11 && roll <= 66; }

}  // namespace

std::optional<int> BuntRatingColumn(std::string_view rating) {
  for (size_t i = 0; i < kRatings.size(); ++i)
    if (kRatings[i] == rating) return static_cast<int>(i);
  return std::nullopt;
}

std::optional<SacrificeBuntRow> SacrificeBuntChartRow(std::string_view rating, int16_t diceRoll) {
  const std::optional<int> column = BuntRatingColumn(rating);
  if (!column || !OnChart(diceRoll)) return std::nullopt;
  const SacrificeColumn& c = kSacrificeColumns[static_cast<size_t>(*column)];
  if (diceRoll <= c.sacrifice) return SacrificeBuntRow::Sacrifice;
  if (diceRoll <= c.speedCheck) return SacrificeBuntRow::SpeedCheck;
  if (diceRoll <= c.leadRunnerOut) return SacrificeBuntRow::LeadRunnerOut;
  if (diceRoll <= c.strikeout) return SacrificeBuntRow::Strikeout;
  return SacrificeBuntRow::PopUpOrDoublePlay;
}

std::optional<SqueezeOutcome> SuicideSqueezeChartOutcome(std::string_view rating, int16_t diceRoll) {
  const std::optional<int> column = BuntRatingColumn(rating);
  if (!column || !OnChart(diceRoll)) return std::nullopt;
  const SqueezeColumn& c = kSqueezeColumns[static_cast<size_t>(*column)];
  if (diceRoll <= c.runScores) return SqueezeOutcome::RunScores;
  if (diceRoll <= c.missed) return SqueezeOutcome::MissedRunnerOut;
  if (diceRoll <= c.outAtHome) return SqueezeOutcome::RunnerOutAtHome;
  if (diceRoll <= c.strikeout) return SqueezeOutcome::Strikeout;
  return SqueezeOutcome::DoublePlay;
}

bool BuntLeadRunnerPutOut(int16_t speedLetter, int16_t decisionDie) {
  if (speedLetter < 'A' || speedLetter > 'C') return true;
  return decisionDie < kSpeedLimits[static_cast<size_t>(speedLetter - 'A')];
}

int16_t BuntFielderForDie(int16_t decisionDie) {
  if (decisionDie < 0 || decisionDie > 9) return 0;
  return kBuntFielders[static_cast<size_t>(decisionDie)];
}

std::optional<ChartCell> SacrificeBuntChartCell(std::string_view rating, SacrificeBuntRow row) {
  const std::optional<int> column = BuntRatingColumn(rating);
  if (!column) return std::nullopt;
  const auto c = static_cast<size_t>(*column);
  return ChartCell{kSacrificeColumnLeft[c], kSacrificeRowTop[static_cast<size_t>(row)], kSacrificeColumnWidth[c],
                   kSacrificeRowHeight};
}

std::optional<ChartCell> SuicideSqueezeChartCell(std::string_view rating, SqueezeOutcome outcome) {
  const std::optional<int> column = BuntRatingColumn(rating);
  if (!column) return std::nullopt;
  return ChartCell{kSqueezeColumnLeft[static_cast<size_t>(*column)], kSqueezeRowTop[static_cast<size_t>(outcome)],
                   kSqueezeColumnWidth, kSqueezeRowHeight};
}

}  // namespace tvr
