/*
 * Feeds the database line and then each season's caption to a single import window, comparing the
 * label's text with what was set.
 */
#include "import/ui/import_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "import/import_progress.h"
#include "import/season_files.h"

namespace tvr::import {
namespace {

// Every line the import writes into its "Please Wait..." window stands whole.
TEST(ImportWindow, ShowsEveryLineOfTheImportWhole) {
  // Qt requires an application object before any widget is constructed.
  testing_support::EnsureQtApplication();
  FrmSta11 window;
  std::vector<std::string> lines = {kImportingDatabaseLine};
  for (const ImportSeason& season : ImportSeasons()) lines.push_back(season.caption);
  // One fixed line plus the captions must exceed ten, so fewer than ten seasons stops the test
  // here.
  ASSERT_GT(lines.size(), 10u);
  for (const std::string& line : lines) {
    window.SetMessage(line);
    EXPECT_EQ(window.lblMessage->text().toStdString(), line);
    testing_support::LookAt(window, "tvrimport_please_wait");
  }
}

}  // namespace
}  // namespace tvr::import
