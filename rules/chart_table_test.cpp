#include "rules/chart_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tvr {
namespace {

TEST(ChartTable, HoldsEveryChartButTheThreeNumbersWithoutOne) {
  const std::optional<ChartTableEntry> first = LookUpChart(1);
  ASSERT_TRUE(first);
  EXPECT_STREQ(first->pictureFile, "CDErrorCheck.gif");
  EXPECT_EQ(ChartWindowWidth(first->clientWidth), 13385);
  EXPECT_EQ(ChartWindowHeight(first->clientHeight), 1649);
  ASSERT_TRUE(LookUpChart(60));
  EXPECT_STREQ(LookUpChart(60)->pictureFile, "OutFieldFlyBallErrors.gif");
  for (int16_t number : {0, 17, 18, -1, 61}) EXPECT_FALSE(LookUpChart(number)) << number;

  std::set<std::string> files;
  int16_t previous = 0;
  for (const ChartTableEntry& e : ChartTable()) {
    EXPECT_GT(e.number, previous);
    previous = e.number;
    files.insert(e.pictureFile);
  }
  EXPECT_EQ(files.size(), 58u);
}

// The rows of the infield error-description charts, by chart, die, base
// state and the caller's flag.
TEST(ChartTable, ErrorDescriptionRows) {
  struct Case {
    int16_t chart, die, baseState, flag;
    int top;
  };
  const Case cases[] = {
      {56, 0, 5, 1, 20},   // catcher, runners on first and second
      {56, 0, 4, 1, 2},    // catcher, first and third
      {57, 0, 6, 1, 20},   // pitcher, second and third
      {57, 9, 6, 1, 164},  //
      {57, 9, 0, 1, 146},  //
      {52, 3, 0, 1, 36},   // third base, a slow grounder
      {52, 3, 0, 0, 56},   // any other grounder: a row of its own
      {52, 5, 0, 0, 126},  // first base open
      {52, 5, 1, 0, 144},  // runner on first
      {53, 9, 7, 1, 198},  //
      {54, 9, 7, 1, 180},  // one row whatever the bases
      {55, 7, 2, 1, 72},   //
      {57, 4, 0, 1, 38},   // the pitcher's 4 on a slow grounder is a 1-3 row
      {57, 4, 0, 0, 56},   // ... and has a row of its own otherwise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chart) + " die " + std::to_string(c.die) + " bases " + std::to_string(c.baseState));
    const std::optional<ChartRect> cell = ErrorDescriptionChartCell(c.chart, c.die, c.baseState, c.flag);
    ASSERT_TRUE(cell);
    EXPECT_EQ(*cell, (ChartRect{86, c.top, 34, 18}));
  }
  EXPECT_FALSE(ErrorDescriptionChartCell(58, 0, 0));
  EXPECT_FALSE(ErrorDescriptionChartCell(52, 10, 0));
  EXPECT_FALSE(ErrorDescriptionChartCell(52, 0, 8));
}

// Every die, base state and flag of the six charts falls in exactly one row,
// so the lookup's first match is the only one.
TEST(ChartTable, EveryRollOfAnErrorDescriptionChartHasOneRow) {
  for (int16_t chart = 52; chart <= 57; ++chart)
    for (int16_t die = 0; die <= 9; ++die)
      for (int16_t bases = 0; bases <= 7; ++bases)
        for (int16_t flag : {0, 1}) {
          int matches = 0;
          for (const ErrorDescriptionRow& row : ErrorDescriptionRows()) {
            const bool slowFits =
                row.slowGrounder == SlowGrounder::Any || (row.slowGrounder == SlowGrounder::Yes) == (flag != 0);
            if (row.chart == chart && die >= row.dieFrom && die <= row.dieTo && InBaseStateGroup(row.bases, bases) &&
                slowFits)
              ++matches;
          }
          EXPECT_EQ(matches, 1) << chart << " die " << die << " bases " << bases << " flag " << flag;
        }
}

TEST(ChartTable, BaseStateGroups) {
  std::string a, b, c, d;
  for (int16_t bases = 0; bases <= 7; ++bases) {
    if (InBaseStateGroup(BaseStateGroup::FirstBaseEmpty, bases)) a += std::to_string(bases);
    if (InBaseStateGroup(BaseStateGroup::RunnerOnFirst, bases)) b += std::to_string(bases);
    if (InBaseStateGroup(BaseStateGroup::CatcherPitcherSecondRow, bases)) c += std::to_string(bases);
    if (InBaseStateGroup(BaseStateGroup::CatcherPitcherFirstRow, bases)) d += std::to_string(bases);
  }
  EXPECT_EQ(a, "0236");
  EXPECT_EQ(b, "1457");
  EXPECT_EQ(c, "356");
  EXPECT_EQ(d, "01247");
}

}  // namespace
}  // namespace tvr
