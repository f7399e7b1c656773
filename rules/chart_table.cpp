/*
 * Holds the chart book and the rows of the infield error-description charts as constant tables,
 * and answers lookups by scanning them from the top. For an error description,
 * ErrorDescriptionChartCell checks the die and base state, then takes the first row whose chart,
 * die range, base group and flag all fit, and turns its top into a rectangle. InBaseStateGroup
 * decides the base part and FlagFits the flag part. Nothing is changed at run time, so calls are
 * independent of each other.
 */
#include "rules/chart_table.h"

#include <array>

namespace tvr {

namespace {

// 58 is the numbers 1 to 60 without 17 and 18. The size must follow the list: with fewer rows it
// would still compile, but the entries left over would have number 0 and LookUpChart(0) would find
// one.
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

// Short names that keep a table row on one line. kA and kB split the eight base states between
// them, and so do kC and kD; a die that depends on the bases therefore needs both rows of one
// pair.
constexpr BaseStateGroup kAny = BaseStateGroup::Any;
constexpr BaseStateGroup kA = BaseStateGroup::FirstBaseEmpty;
constexpr BaseStateGroup kB = BaseStateGroup::RunnerOnFirst;
constexpr BaseStateGroup kC = BaseStateGroup::CatcherPitcherSecondRow;
constexpr BaseStateGroup kD = BaseStateGroup::CatcherPitcherFirstRow;
constexpr SlowGrounder kEither = SlowGrounder::Any;

// The overloads fill in the condition that a row does not name with Any. An enum class does not
// convert to a number, so the type of the fourth argument picks the overload without ambiguity.
constexpr ErrorDescriptionRow Row(int16_t chart, int16_t from, int16_t to, int16_t top) {
  return {chart, from, to, kAny, kEither, top};
}
constexpr ErrorDescriptionRow Row(int16_t chart, int16_t from, int16_t to, BaseStateGroup bases, int16_t top) {
  return {chart, from, to, bases, kEither, top};
}
// A row depends on the bases or on the flag; no overload takes both.
constexpr ErrorDescriptionRow Row(int16_t chart, int16_t from, int16_t to, SlowGrounder slow, int16_t top) {
  return {chart, from, to, kAny, slow, top};
}

// The rows of a chart must not overlap, or their order would decide the result. Mixing pairs does
// that: base states 3 and 6 belong to kA as well as kC. Two rows may share a top, as a slow
// grounder's 3 at third base does with 1 and 2 at 36.
constexpr std::array<ErrorDescriptionRow, 59> kErrorDescriptionRows = {{
    /* 52: third base */
    Row(52, 0, 0, 2),
    Row(52, 1, 2, 36),
    Row(52, 3, 3, SlowGrounder::Yes, 36),
    Row(52, 3, 3, SlowGrounder::No, 56),
    Row(52, 4, 4, 92),
    Row(52, 5, 6, kA, 126),
    Row(52, 5, 6, kB, 144),
    Row(52, 7, 8, kA, 162),
    Row(52, 7, 8, kB, 180),
    Row(52, 9, 9, kA, 218),
    Row(52, 9, 9, kB, 236),
    /* 53: shortstop */
    Row(53, 0, 0, 2),
    Row(53, 1, 1, 36),
    Row(53, 2, 4, 54),
    Row(53, 5, 6, 89),
    Row(53, 7, 8, kA, 126),
    Row(53, 7, 8, kB, 144),
    Row(53, 9, 9, kA, 180),
    Row(53, 9, 9, kB, 198),
    /* 54: second base */
    Row(54, 0, 0, 2),
    Row(54, 1, 2, 36),
    Row(54, 3, 6, 54),
    Row(54, 7, 7, kA, 92),
    Row(54, 7, 7, kB, 108),
    Row(54, 8, 8, kA, 126),
    Row(54, 8, 8, kB, 144),
    Row(54, 9, 9, 180),
    /* 55: first base */
    Row(55, 0, 0, 2),
    Row(55, 1, 3, 18),
    Row(55, 4, 6, 36),
    Row(55, 7, 8, kA, 72),
    Row(55, 7, 8, kB, 90),
    Row(55, 9, 9, 126),
    /* 56: catcher */
    Row(56, 0, 1, kD, 2),
    Row(56, 0, 1, kC, 20),
    Row(56, 2, 4, kD, 36),
    Row(56, 2, 4, kC, 54),
    Row(56, 5, 9, kD, 72),
    Row(56, 5, 9, kC, 90),
    /* 57: pitcher; a slow grounder's 4 reads as 1-3, another 4 has the row
       below them */
    Row(57, 0, 0, kD, 2),
    Row(57, 0, 0, kC, 20),
    Row(57, 1, 3, 38),
    Row(57, 4, 4, SlowGrounder::Yes, 38),
    Row(57, 4, 4, SlowGrounder::No, 56),
    Row(57, 5, 6, kA, 74),
    Row(57, 5, 6, kB, 92),
    Row(57, 7, 8, kA, 110),
    Row(57, 7, 8, kB, 128),
    Row(57, 9, 9, kD, 146),
    Row(57, 9, 9, kC, 164),
}};

// A flag other than 0 counts as slow. With flag 0, Yes compares true with false and fails, while
// No compares false with false and fits.
bool FlagFits(SlowGrounder slow, int16_t flag) {
  return slow == SlowGrounder::Any || (slow == SlowGrounder::Yes) == (flag != 0);
}

}  // namespace

// The span points at a table with static lifetime, so it stays valid for the whole run.
std::span<const ChartTableEntry> ChartTable() { return kChartTable; }

// Scans because the number is not the index: chart 19 stands at index 16. The entry is returned as
// a copy, and its pictureFile points to a string literal that outlives it.
std::optional<ChartTableEntry> LookUpChart(int16_t chartNumber) {
  for (const ChartTableEntry& entry : kChartTable)
    if (entry.number == chartNumber) return entry;
  return std::nullopt;
}

bool InBaseStateGroup(BaseStateGroup group, int16_t baseState) {
  // A state outside 0 to 7 is not refused here: 8 would count as a runner on first, so callers
  // check the range before.
  const bool firstBaseEmpty = baseState == 0 || baseState == 2 || baseState == 3 || baseState == 6;
  // This split cuts across the one above: 5 has a runner on first and is in the second row, 3 has
  // first base empty and is there too.
  const bool secondRow = baseState == 3 || baseState == 5 || baseState == 6;
  switch (group) {
    case BaseStateGroup::Any:
      return true;
    case BaseStateGroup::FirstBaseEmpty:
      return firstBaseEmpty;
    case BaseStateGroup::RunnerOnFirst:
      return !firstBaseEmpty;
    case BaseStateGroup::CatcherPitcherSecondRow:
      return secondRow;
    case BaseStateGroup::CatcherPitcherFirstRow:
      return !secondRow;
  }
  // Reached only by a value that is none of the enumerators.
  return false;
}

std::span<const ErrorDescriptionRow> ErrorDescriptionRows() { return kErrorDescriptionRows; }

// Chart 52, die 5, base state 1 and flag 0: the first row for 5 to 6 wants first base empty and
// fails, the next one fits and gives top 144. A caller that leaves the flag out gets the slow
// grounder's row, so die 3 of chart 52 gives 36 and not 56.
std::optional<ChartRect> ErrorDescriptionChartCell(int16_t chartNumber, int16_t decisionDie, int16_t baseState,
                                                   int16_t flag) {
  // The base state has to be checked here, since InBaseStateGroup would put 8 in a group.
  if (decisionDie < 0 || decisionDie > 9 || baseState < 0 || baseState > 7) return std::nullopt;
  for (const ErrorDescriptionRow& row : kErrorDescriptionRows)
    if (row.chart == chartNumber && decisionDie >= row.dieFrom && decisionDie <= row.dieTo &&
        InBaseStateGroup(row.bases, baseState) && FlagFits(row.slowGrounder, flag))
      return ChartRect{86, row.top, 34, 18};
  // A chart without rows in the table, such as 58, ends here.
  return std::nullopt;
}

}  // namespace tvr
