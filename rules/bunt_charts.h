#pragma once
// The two bunt charts read against the batter's two-letter bunt rating: the
// sacrifice bunt chart (12) and the suicide squeeze chart (23), the fielder
// the red die sends the bunt to, the lead runner's speed check of the
// sacrifice chart, and where each chart cell lies on its picture.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tvr {

// The rows of the sacrifice bunt chart. The outcomes 0..3 of the chart are
// the rows without the speed check.
enum class SacrificeBuntRow : int16_t {
  Sacrifice = 0,          // the sacrifice succeeds
  LeadRunnerOut = 1,      // the lead runner is put out
  Strikeout = 2,          // the batter strikes out bunting
  PopUpOrDoublePlay = 3,  // pop-up or double play
  SpeedCheck = 4,         // the lead runner's speed decides between 0 and 1
};

// The squeeze chart's outcomes.
enum class SqueezeOutcome : int16_t {
  RunScores = 0,
  MissedRunnerOut = 1,
  RunnerOutAtHome = 2,
  Strikeout = 3,
  DoublePlay = 4,
};

// The column 0..4 of a bunt rating ("Ex", "Vg", "Fr", "Md", "Pr", exactly),
// nothing for any other text.
std::optional<int> BuntRatingColumn(std::string_view rating);

// The row a roll 11..66 falls in for a rating; nothing for an unknown
// rating or a roll off the chart.
std::optional<SacrificeBuntRow> SacrificeBuntChartRow(std::string_view rating, int16_t diceRoll);
std::optional<SqueezeOutcome> SuicideSqueezeChartOutcome(std::string_view rating, int16_t diceRoll);

// The speed check of the sacrifice chart: the lead runner (speed letter as a
// character code, 'A' fastest) is put out when the red die is below his
// limit; a runner of speed D, or of no known speed, always is.
bool BuntLeadRunnerPutOut(int16_t speedLetter, int16_t decisionDie);

// The fielder (1 pitcher, 2 catcher, 3 first baseman, 5 third baseman) a red
// die 0..9 sends the bunt to; 0 for a die off the die.
int16_t BuntFielderForDie(int16_t decisionDie);

// A cell of a chart picture, in pixels.
struct ChartCell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ChartCell&) const = default;
};

// The cells of the rating's column and the row (or outcome); nothing for an
// unknown rating.
std::optional<ChartCell> SacrificeBuntChartCell(std::string_view rating, SacrificeBuntRow row);
std::optional<ChartCell> SuicideSqueezeChartCell(std::string_view rating, SqueezeOutcome outcome);

}  // namespace tvr
