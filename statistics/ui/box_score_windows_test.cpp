#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTableWidget>
#include <filesystem>

#include "common/ui/about_box.h"
#include "common/ui/box_score_window.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "statistics/posting/posting_test_support.h"
#include "statistics/ui/main_window.h"
#include "statistics/ui/score_sheet_window.h"

namespace tvr::stats {
namespace {

void Screenshot(QWidget& window, const std::string& name) { tvr::testing_support::LookAt(window, name); }

// Keeps messages as "title: text" for the tests to read and answers no to questions, so nothing
// waits for a user.
struct Told : MainWindowPrompts {
  void Inform(QWidget*, const QString& title, const QString& text) override {
    said.push_back((title + ": " + text).toStdString());
  }
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
  std::vector<std::string> said;
};

class StatsBoxScoreWindows : public testing_support::FinishedGameFixture {
 protected:
  void SetUp() override {
    FinishedGameFixture::SetUp();
    tvr::testing_support::EnsureQtApplication();
    state.VisitorHits = 6;
    state.HomeHits = 8;
    state.VisitorStartingLineup[1] = "DTRAMMEL";
    state.VisitorStartingPositions[1] = 6;
    state.HomeStartingLineup[1] = "DMATTNGL";
    state.HomeStartingPositions[1] = 3;
    state.HomeScoreSheet[1][0] = "K";
    state.VisitorScoreSheet[1][0] = "HG2";
    // Comes after the changes to `state`, so that the saved game holds the line-ups and score
    // sheet marks the tests look for.
    SaveHandOff();
    fs::create_directories(root / "tvr95");
    program = Program();
  }

  // The window gets plain pointers to the fixture's database and prompts and callbacks that
  // capture the fixture, so it must not outlive the fixture.
  std::unique_ptr<FrmSta1> Open() {
    MainWindowServices services;
    services.database = db.get();
    services.prompts = &told;
    // Notes the dialog's object name and lets onShow inspect it while it exists, then returns
    // without running it modally.
    services.runWindow = [this](QDialog& window) {
      shown.push_back(window.objectName().toStdString());
      if (onShow) onShow(window);
    };
    // Records the viewer and document joined by a space and reports success without starting a
    // process.
    services.startViewer = [this](const fs::path& viewer, const fs::path& document) {
      started.push_back(viewer.string() + " " + document.string());
      return true;
    };
    auto w = std::make_unique<FrmSta1>(program, services);
    const int index = w->ComboSeason->findText("1995 AL");
    // findText gives -1 when the season is not in the list; the selection is then left as it was.
    if (index >= 0) w->ComboSeason->setCurrentIndex(index);
    return w;
  }

  StatsProgram program;
  Told told;
  std::vector<std::string> shown, started;
  std::function<void(QDialog&)> onShow;
};

TEST_F(StatsBoxScoreWindows, ShowBoxScoreDrawsTheHandedOverGame) {
  auto w = Open();
  std::string text;
  onShow = [&text](QDialog& window) {
    auto& box = dynamic_cast<FrmTVR62&>(window);
    text = BoxScorePageText(box.Page());
    Screenshot(box, "derizoz_box_score");
  };
  w->pgstatitem->trigger();
  // Also proves that the callback ran, since checks placed inside onShow would otherwise be
  // skipped silently.
  EXPECT_EQ(shown, (std::vector<std::string>{"frmTVR62"}));
  EXPECT_NE(text.find("TIGERS (2 -  3) @ YANKEES (4 -  1)"), std::string::npos) << text;
  // Position 6 in the line-up comes out as "ss".
  EXPECT_NE(text.find("Rammel ss"), std::string::npos) << text;
  // Clubs without a city in Teams keep their names on the line score.
  EXPECT_NE(text.find("\n TIGERS "), std::string::npos) << text;
  EXPECT_TRUE(told.said.empty());
}

TEST_F(StatsBoxScoreWindows, ShowScoreSheetOpensOnTheHomeClub) {
  auto w = Open();
  onShow = [](QDialog& window) {
    auto& sheet = dynamic_cast<FrmSta10&>(window);
    EXPECT_EQ(sheet.ComboScoreSheet->count(), 2);
    EXPECT_EQ(sheet.ComboScoreSheet->currentText(), "YANKEES");
    // The mark stored at [1][0] of the home score sheet appears in grid row 1, column 2. The
    // visitors' mark lands in the same cell after the switch, so a grid that was not redrawn would
    // still show K.
    EXPECT_EQ(sheet.Grid().At(1, 2).Text, "K");
    sheet.ComboScoreSheet->setCurrentIndex(1);
    sheet.ComboScoreSheetClick();
    EXPECT_EQ(sheet.Grid().At(1, 2).Text, "HG2");
    Screenshot(sheet, "derizoz_score_sheet");
  };
  w->mnuScoreSheet->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{"frmSta10"}));
}

TEST_F(StatsBoxScoreWindows, TheManualOpensByFullPathOrIsNamedWhenMissing) {
  auto w = Open();
  w->mnuHelp->trigger();
  ASSERT_EQ(told.said.size(), 1u);
  EXPECT_NE(told.said[0].find("TVRIIBoardCardManual.pdf"), std::string::npos);
  EXPECT_TRUE(started.empty());

  WriteFileAtomically(root / kManualFile, "%PDF-1.4");
  // Drops the message about the missing manual, so that what follows comes from the second trigger
  // alone.
  told.said.clear();
  w->mnuHelp->trigger();
  bool viewer = false;
  // The outcome depends on the machine: with one of the listed viewers installed the manual must
  // open, otherwise the user must be told to install one.
  for (const char* v : kDocumentViewers) viewer = viewer || fs::is_regular_file(v);
  if (viewer) {
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].substr(0, 1), "/");  // a full path, no shell
    EXPECT_TRUE(started[0].ends_with((root / kManualFile).string()));
    EXPECT_TRUE(told.said.empty());
  } else {
    EXPECT_EQ(told.said, (std::vector<std::string>{"TVR II: Please Install Acrobat Reader 5.0,6.0,7.0,8.0, or 9.0"}));
  }
}

TEST_F(StatsBoxScoreWindows, AboutShowsTheAboutBox) {
  auto w = Open();
  w->mnuAbout->trigger();
  EXPECT_EQ(shown, (std::vector<std::string>{FrmAbout::kId}));
}

}  // namespace
}  // namespace tvr::stats
