/*
 * Answers two separate questions from constant tables: which picture and window size belong to a
 * chart number, and which rectangle of an error-description picture a die roll marks. The first is
 * a plain search, also open to callers as a begin/end pointer pair. The second picks a chart's row
 * set, indexes it by the die, chooses between two heights by base state, and lets the caller's
 * flag override two of the cells. Nothing here changes at run time, so calls may come in any
 * order, and a request outside the tables gives an empty optional.
 */
#include "game/cards/chart_table.h"

#include <array>
#include <iterator>

namespace tvr {

namespace {

// The size must match the number of rows. A larger size would fill the tail with default entries
// numbered 0, and LookUpChart(0) would then find one instead of nothing. Keep the numbers
// ascending, as the header promises callers that order.
constexpr std::array<ChartTableEntry, 58> kChartTable = {{
    {1, "CDErrorCheck.gif", 13185, 1515},
    {2, "DoublesBaseAdvanceGuide.gif", 7815, 4515},
    {3, "Strikeouts.gif", 4650, 1800},
    {4, "RarePlay.gif", 7965, 5580},
    {5, "DeepFly.gif", 2865, 9060},
    {6, "PassedBallWildPitch.gif", 3135, 3960},
    {7, "SinglesRunnerAdvance.gif", 7875, 4470},
    {8, "ThirdToHome.gif", 3075, 3975},
    {9, "FBBaseAdvance.gif", 4350, 2490},
    {10, "Fatigued.gif", 4875, 2775},
    {11, "StolenBaseAttempt.gif", 14235, 8310},
    {12, "SacrificeBunt.gif", 6930, 5760},
    {13, "DoublePlayCheck.gif", 7035, 4035},
    {14, "OptionalBPEffects.gif", 3735, 3270},
    {15, "InFieldInCheck.gif", 3765, 3780},
    {16, "SPClutchHitChart.gif", 4950, 2745},
    {19, "TrailingRunnerAdvance.gif", 8010, 1770},
    {20, "FielderGBSingleRangeChecks.gif", 9585, 3360},
    {21, "DescriptionsRPonHits.gif", 10575, 9105},
    {22, "HitsOnOutRangeCheck.gif", 6030, 9795},
    {23, "SuicideSqueeze.gif", 6360, 4725},
    {24, "HitAndRunAdjustment.gif", 6240, 7695},
    {25, "AttemptToStealHome.gif", 3975, 2820},
    {26, "PivotMan.gif", 7200, 2010},
    {27, "StolenBaseErrorCheck.gif", 5340, 3150},
    {28, "OCBaseAdvance.gif", 8835, 5715},
    {29, "SPFatigueAdjustment.gif", 15000, 9120},
    {30, "DoublesBaseRunnerCheck.gif", 7710, 3405},
    {31, "LongFlyBaseAdvance.gif", 4695, 2235},
    {32, "NormalFlyBaseAdvance.gif", 2430, 1755},
    {33, "DeepFlyBaseAdvance.gif", 3615, 2145},
    {34, "LineOutBaseAdvance.gif", 8100, 5310},
    {35, "SGRunner1st.gif", 6435, 2100},
    {36, "HGRunner1st.gif", 3480, 1620},
    {37, "RGRunner1st.gif", 3195, 1530},
    {38, "HGRunnerSP.gif", 13290, 3195},
    {39, "RGRunnerSP.gif", 13245, 2940},
    {40, "SGRunnerSP.gif", 13320, 3450},
    {41, "SPOuts.gif", 4050, 2865},
    {42, "InfieldSingles.gif", 11670, 6210},
    {43, "LowAverageBatterHitCheckChart.gif", 7785, 3990},
    {44, "PickOffBalkChart.gif", 5625, 3000},
    {45, "Abbreviations.gif", 13080, 9150},
    {46, "JumpChart.gif", 3750, 4635},
    {47, "PitcherDieGuideline.gif", 5895, 4500},
    {48, "2OutsForceAt2nd.gif", 3885, 2910},
    {49, "GBToFirstScoring.gif", 3555, 2355},
    {50, "HomerunLocatorCharts.gif", 13350, 7965},
    {51, "OptDoubleITGFieldDesc.gif", 5355, 1665},
    {52, "ThirdBaseErrorDesc.gif", 14145, 4305},
    {53, "ShortStopErrorDesc.gif", 14145, 3690},
    {54, "SecondBaseErrorDesc.gif", 14145, 3450},
    {55, "FirstBaseErrorDesc.gif", 14145, 2625},
    {56, "CatcherErrorDesc.gif", 14145, 2100},
    {57, "PitcherErrorDesc.gif", 14145, 3150},
    {58, "OutFieldHitErrorsOneBase.gif", 15525, 9930},
    {59, "OutFieldHitErrorsTwoBase.gif", 15795, 6135},
    {60, "OutFieldFlyBallErrors.gif", 15195, 6270},
}};

// Base-state groups of the description charts.
bool FirstBaseEmpty(int16_t baseState) { return baseState == 0 || baseState == 2 || baseState == 3 || baseState == 6; }
// Not the complement of FirstBaseEmpty: states 0 and 2 are in that group but take the first row
// here, while state 5 is outside it and takes the second.
bool CatcherPitcherSecondRow(int16_t baseState) { return baseState == 3 || baseState == 5 || baseState == 6; }

// One die's row: a fixed y, or two by a base-state group.
enum class Group : int8_t { None, FirstBase, CatcherPitcher };
struct DieRow {
  int16_t y;       // the row, or the first group's row (A, D)
  int16_t yOther;  // the second group's row (B, C)
  Group group;
};
constexpr DieRow Y(int16_t y) { return {y, y, Group::None}; }
// The order of the arguments matters: a serves base states 0, 2, 3 and 6, b the others. AB(126,
// 144) gives 126 in state 2 and 144 in state 1.
constexpr DieRow AB(int16_t a, int16_t b) { return {a, b, Group::FirstBase}; }
// Here c serves states 3, 5 and 6, and d the rest, so DC(2, 20) gives 20 in state 5.
constexpr DieRow DC(int16_t d, int16_t c) { return {d, c, Group::CatcherPitcher}; }

struct DescriptionRows {
  int16_t chart;
  std::array<DieRow, 10> rows;  // die 0..9
};

// Die 3 of the third-base chart and die 4 of the pitcher's chart look at
// the caller's flag; these rows are their "flag set" rows.
constexpr std::array<DescriptionRows, 6> kDescriptionRows = {{
    {52, {Y(2), Y(36), Y(36), Y(36), Y(92), AB(126, 144), AB(126, 144), AB(162, 180), AB(162, 180), AB(218, 236)}},
    {53, {Y(2), Y(36), Y(54), Y(54), Y(54), Y(89), Y(89), AB(126, 144), AB(126, 144), AB(180, 198)}},
    {54, {Y(2), Y(36), Y(36), Y(54), Y(54), Y(54), Y(54), AB(92, 108), AB(126, 144), Y(180)}},
    {55, {Y(2), Y(18), Y(18), Y(18), Y(36), Y(36), Y(36), AB(72, 90), AB(72, 90), Y(126)}},
    {56,
     {DC(2, 20), DC(2, 20), DC(36, 54), DC(36, 54), DC(36, 54), DC(72, 90), DC(72, 90), DC(72, 90), DC(72, 90),
      DC(72, 90)}},
    {57, {DC(2, 20), Y(38), Y(38), Y(38), Y(38), AB(74, 92), AB(74, 92), AB(110, 128), AB(110, 128), DC(146, 164)}},
}};

}  // namespace

// Scans rather than indexes because 17 and 18 are absent: chart 19 sits at index 16. The entry is
// returned by copy.
std::optional<ChartTableEntry> LookUpChart(int16_t chartNumber) {
  for (const ChartTableEntry& entry : kChartTable)
    if (entry.number == chartNumber) return entry;
  return std::nullopt;
}

const ChartTableEntry* ChartTableBegin() { return kChartTable.data(); }
// One past the last entry, for use as a loop bound and not to be dereferenced.
const ChartTableEntry* ChartTableEnd() { return kChartTable.data() + kChartTable.size(); }

std::optional<ChartRect> ErrorDescriptionChartCell(int16_t chartNumber, int16_t decisionDie, int16_t baseState,
                                                   int16_t thirdBaseFlag) {
  // Must come before the die is used as an index into ten rows. An unchecked base state would not
  // fail but would quietly fall into one of the groups.
  if (decisionDie < 0 || decisionDie > 9 || baseState < 0 || baseState > 7) return std::nullopt;
  for (const DescriptionRows& chart : kDescriptionRows) {
    if (chart.chart != chartNumber) continue;
    const DieRow& row = chart.rows[static_cast<size_t>(decisionDie)];
    int16_t y = row.y;
    // A row belongs to one group at most, so only one of these two tests can change y; a Y() row
    // passes both untouched.
    if (row.group == Group::FirstBase && !FirstBaseEmpty(baseState)) y = row.yOther;
    if (row.group == Group::CatcherPitcher && CatcherPitcherSecondRow(baseState)) y = row.yOther;
    // A hard-hit ball at the third baseman (flag 0) has a row of its own;
    // so has the pitcher's, which the chart gives the row below 1-3.
    if (thirdBaseFlag == 0 && ((chartNumber == 52 && decisionDie == 3) || (chartNumber == 57 && decisionDie == 4)))
      y = 56;
    // Only the top varies between cells. Chart 52, die 5, state 1 gives top 144; die 3 gives 36,
    // or 56 when the flag is 0.
    return ChartRect{86, y, 34, 18};
  }
  return std::nullopt;
}

}  // namespace tvr
