// The scroll bars of the box score and report windows run as their designs
// give them, and the page goes as far as they run.

#include "common/ui/box_score_frame.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>

#include "common/ui/box_score_window.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

TEST(DesignScrollBar, RunsOverTheDesignsRangeInEitherDirection) {
  testing_support::EnsureQtApplication();
  struct Case {
    DesignScrollBar::Range range;
    int startValue;  // the thumb at the start (left or top)
    int endValue;    // the thumb at the end
  };
  const Case cases[] = {
      {{-120, 32767, 100, 1000}, -120, 32767},  // a box score's bar across
      {{0, 20000, 100, 1000}, 0, 20000},        // its bar down
      {{0, -540, 100, 1000}, 0, -540},          // a report picture narrower than its frame
  };
  for (const Case& c : cases) {
    DesignScrollBar bar(Qt::Horizontal, c.range);
    EXPECT_EQ(bar.DesignValue(), 0) << c.range.maximum;
    EXPECT_EQ(bar.singleStep(), 100);
    EXPECT_EQ(bar.pageStep(), 1000);
    std::vector<int> changes;
    bar.Change = [&changes](int twips) { changes.push_back(twips); };
    bar.setValue(bar.minimum());
    EXPECT_EQ(bar.DesignValue(), c.startValue) << c.range.maximum;
    bar.setValue(bar.maximum());
    EXPECT_EQ(bar.DesignValue(), c.endValue) << c.range.maximum;
    // A small step to the right moves towards the end.
    bar.setValue(bar.minimum());
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.DesignValue(), c.startValue + (c.endValue > c.startValue ? 100 : -100)) << c.range.maximum;
    EXPECT_EQ(changes.back(), bar.DesignValue());
  }
}

TEST(BoxScoreFrame, TheBarsMoveThePageAsFarAsTheyRun) {
  testing_support::EnsureQtApplication();
  FrmTVR62 window(BoxScorePage{});
  EXPECT_EQ(window.HscrBoxScore->DesignMinimum(), -120);
  EXPECT_EQ(window.HscrBoxScore->DesignMaximum(), 32767);
  EXPECT_EQ(window.VscrBoxScore->DesignMinimum(), 0);
  EXPECT_EQ(window.VscrBoxScore->DesignMaximum(), 20000);
  // At its designed place until a bar moves it.
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(15, 0));
  EXPECT_EQ(window.PicBoxScoreFrame->geometry(), TwipsRect(180, 468, 12765, 9975));

  // At its minimum the bar across shows the page 120 twips right of the
  // frame's edge.
  window.HscrBoxScore->SetDesignValue(-120);
  EXPECT_EQ(window.PicBoxScoreDisplay->x(), Twips(120));
  window.HscrBoxScore->SetDesignValue(1000);
  EXPECT_EQ(window.PicBoxScoreDisplay->x(), -Twips(1000));
  // At 20000 the bar down has taken the page past its own height: the frame
  // shows only its own colour.
  window.VscrBoxScore->SetDesignValue(20000);
  EXPECT_EQ(window.PicBoxScoreDisplay->y(), -Twips(20000));
  EXPECT_LT(window.PicBoxScoreDisplay->geometry().bottom(), 0);
}

}  // namespace
}  // namespace tvr
