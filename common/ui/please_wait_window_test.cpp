/*
 * Runs the please-wait window through both of its layouts in one test: title, placing, message,
 * empty range, clamped value and hidden bar, then a look at the messages written into it. A new
 * window is made for each layout, so no state passes from the first to the second.
 */
#include "common/ui/please_wait_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <string>
#include <vector>

#include "common/process/progress_sink.h"
#include "common/storage/season_export.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

TEST(PleaseWaitWindow, PlacesEachProgramsLineAndBarAndKeepsAnEmptyRangeStill) {
  testing_support::EnsureQtApplication();
  for (const FrmSta11::Layout* layout : {&FrmSta11::kStatistics, &FrmSta11::kImport}) {
    FrmSta11 window(*layout);
    EXPECT_EQ(window.windowTitle(), "Please Wait...");
    EXPECT_EQ(window.ProgressBar1->geometry(),
              TwipsRect(layout->bar.x(), layout->bar.y(), layout->bar.width(), layout->bar.height()));
    window.SetMessage("Updating Leaders");
    EXPECT_EQ(window.lblMessage->text(), "Updating Leaders");
    // A league with no clubs gives 0..0: the bar stays empty, not busy.
    window.SetRange(0, 0);
    EXPECT_LT(window.ProgressBar1->minimum(), window.ProgressBar1->maximum());
    // The empty range was widened to 0..1, so 5 is clamped to 1, the maximum compared below.
    window.SetValue(5);
    EXPECT_EQ(window.ProgressBar1->value(), window.ProgressBar1->maximum());
    window.ShowBar(false);
    // isHidden reads the bar's own flag; isVisible would be false here anyway, as the window has
    // not been shown yet.
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    window.ShowBar(true);
    // Every line DERIZOZ and Scorvex write stands whole (TVRImport's own
    // lines are measured beside its window).
    std::vector<std::string> lines = {kSavingGameStatsLine, kUpdatingLeadersLine, kClearingSeasonStatsLine};
    for (const SeasonExport& season : SeasonExports()) lines.push_back(season.message);
    for (const std::string& line : lines) {
      window.SetMessage(line);
      testing_support::LookAt(window, layout == &FrmSta11::kImport ? "scorvex_please_wait" : "derizoz_please_wait");
    }
  }
}

}  // namespace
}  // namespace tvr
