#include "common/ui/please_wait_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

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
    window.SetValue(5);
    EXPECT_EQ(window.ProgressBar1->value(), window.ProgressBar1->maximum());
    window.ShowBar(false);
    EXPECT_TRUE(window.ProgressBar1->isHidden());
    // The longest lines its programs write stand whole.
    for (const char* line : {"Importing Database Stats", "Clearing Season Stats", "Exporting 95 Stats"}) {
      window.SetMessage(line);
      testing_support::LookAt(window, layout == &FrmSta11::kImport ? "tvrimport_please_wait" : "derizoz_please_wait");
    }
  }
}

}  // namespace
}  // namespace tvr
