/*
 * Checks the text-line form of a page: empty rows, padding to columns, and a row broken in two by
 * a long name.
 */
#include "common/box_score_model.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(BoxScoreModel, TextsStandAtTheirColumns) {
  BoxScorePage page;
  page.AddEmpty();
  page.Rows.push_back({8, {{2, "Doe ss"}, {25, "4"}, {30, "1"}}});
  page.Add(1, "  DP - Cubs 1");
  // The 17 blanks run from offset 7, after the name, to offset 24, column 25.
  EXPECT_EQ(BoxScoreTextLines(page),
            (std::vector<std::string>{"", " Doe ss" + std::string(17, ' ') + "4    1", "  DP - Cubs 1"}));
}

TEST(BoxScoreModel, ATextLeftOfTheRowsEndContinuesOnTheNextLine) {
  BoxScorePage page;
  page.Rows.push_back({8, {{2, "Averylongnameforthecolumn lf"}, {25, "4"}, {30, "0"}}});
  EXPECT_EQ(BoxScoreTextLines(page),
            (std::vector<std::string>{" Averylongnameforthecolumn lf", "                        4    0"}));
}

}  // namespace
}  // namespace tvr
