#include "common/ui/box_score_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

BoxScorePage OneLinePage() {
  BoxScorePage page;
  page.Add(30, "BLUE JAYS @ YANKEES", 12);
  return page;
}

// The page moves in its frame by the negated bar values, in twips; the bars
// reach past the page's edges, so it can be moved out of sight.
TEST(BoxScoreWindow, ScrollBarsMoveThePageByTheirTwips) {
  testing_support::EnsureQtApplication();
  FrmTVR62 window(OneLinePage());
  struct Bar {
    QScrollBar* bar;
    int minimum, maximum;
  };
  for (const Bar& b : {Bar{window.HscrBoxScore, -120, 32767}, Bar{window.VscrBoxScore, 0, 20000}}) {
    EXPECT_EQ(b.bar->minimum(), b.minimum);
    EXPECT_EQ(b.bar->maximum(), b.maximum);
    EXPECT_EQ(b.bar->singleStep(), 100);
    EXPECT_EQ(b.bar->pageStep(), 1000);
    EXPECT_EQ(b.bar->value(), 0);
  }
  // Its designed place until a bar is first moved.
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(15, 0));
  window.HscrBoxScore->setValue(-120);
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, 0));
  window.VscrBoxScore->setValue(20000);
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, -20000));
  // A page drawn again stays where the bars put it.
  window.ShowPage(OneLinePage());
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, -20000));
  EXPECT_TRUE(window.lblProblems->isHidden());
}

}  // namespace
}  // namespace tvr
