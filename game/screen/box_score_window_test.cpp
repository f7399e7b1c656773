// The box score and the score sheet of a seeded demo game: the pages as text,
// the windows, their pictures, their printing and their screenshots (saved
// under the build folder's screenshots/ to be looked at).

#include "common/ui/box_score_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <memory>

#include "common/pages/score_sheet_grid.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/printed_pdf_test_support.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/window_units.h"
#include "game/boxscore/box_score_renderer.h"
#include "game/boxscore/golden_test_support.h"
#include "game/engine/headless_screen.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/season_stats_window.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::ExpectGolden;

// One quick game of the demo season, played to its end.
struct DemoGame {
  // The two random sources get different seeds, 2024 and 2025 for a seed of 2024, so draws for
  // wording do not shift the draws of play.
  DemoGame(const fs::path& root, uint64_t seed) : rng(seed), wording(seed + 1), db(root / "TVR.db") {
    // The answer is set before PrepareGame, so a launch made while preparing gets Skipped as well.
    launcher.answer = LaunchResult::Status::Skipped;
    g.dataRoot = root;
    g.database = &db;
    g.launcher = &launcher;
    LoopStep step = PrepareGame(g);
    // The cap ends a game that never reaches one of the three closing steps; the GameOver
    // assertion in the first test then shows it.
    for (int guard = 0; guard < 100000; ++guard) {
      if (step == LoopStep::ProgramEnds || step == LoopStep::GameOverInMenu || step == LoopStep::CloseRequested) break;
      step = RunLoopStep(g, step);
    }
  }
  // The order of these members matters: g binds references to the random sources and the screen
  // and is given pointers to the launcher and the database, so it is declared last and destroyed
  // first.
  SeededRandom rng, wording;
  HeadlessScreen screen;
  RecordingLauncher launcher;
  Database db;
  Game g{rng, wording, screen};
};

// One played game serves the whole suite, since playing it is the slow part. Tests reach it
// through a const reference; one that needs another state copies it first.
class BoxScoreWindows : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() {
    MakeDemoRoot("tvr_box_score_windows", 5);
    demo::PrepareScheduledGame(Root(), 1, 3, 2);
    game_ = new DemoGame(Root(), 2024);
  }
  // The game holds the database opened under Root(), so it is deleted before the base class tears
  // the season down.
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
    DemoSeasonSuite::TearDownTestSuite();
  }
  void SetUp() override { testing_support::EnsureQtApplication(); }

  static const Game& G() { return game_->g; }
  // The process id in the name keeps test programs running at the same time from overwriting each
  // other's files.
  static fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("tvr_box_score_" + std::to_string(::getpid()) + "_" + name);
  }
  // Screenshots go beside the test program's folder, never into the sources.
  static void SaveScreenshot(QWidget& window, const std::string& name) {
    const fs::path folder =
        fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "screenshots";
    fs::create_directories(folder);
    window.show();
    // Pending layout and paint events run first, so the grab shows the finished window.
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QString::fromStdString((folder / name).string()), "PNG"));
  }

  static inline DemoGame* game_ = nullptr;
};

TEST_F(BoxScoreWindows, DemoGamePagesMatch) {
  // Stops here if the loop ended for another reason than a finished game; the golden texts would
  // only differ confusingly.
  ASSERT_EQ(G().state.GameOver, 1);
  const BoxScorePage page = RenderBoxScore(G());
  // front() is evaluated only when the check fails, so an empty list of problems is never
  // dereferenced.
  EXPECT_TRUE(page.Problems.empty()) << page.Problems.front();
  ExpectGolden("box_score_demo_game.txt", BoxScorePageText(page));
  ExpectGolden("score_sheet_demo_game.txt", ReportGridText(DrawScoreSheet(G().state, Side::Visitors), 13) + "\n" +
                                                ReportGridText(DrawScoreSheet(G().state, Side::Home), 13));
}

TEST_F(BoxScoreWindows, BoxScoreWindowSavesPrintsAndCancels) {
  FrmTVR62 window(RenderBoxScore(G()));
  SaveScreenshot(window, "box_score_window.png");
  // A child of a hidden window is never visible, so this check means something only because the
  // screenshot has already shown the window.
  EXPECT_FALSE(window.lblProblems->isVisible());
  EXPECT_GE(window.Picture().width(), 816);

  // Typed without an ending, the file gets the ".bmp" of the dialog's filter.
  window.ChooseSaveFile = [&] { return QString::fromStdString(Scratch("page").string()); };
  window.SaveBoxScorePicture();
  const fs::path bitmap = Scratch("page.bmp");
  EXPECT_FALSE(fs::exists(Scratch("page")));
  QImageReader reader(QString::fromStdString(bitmap.string()));
  // The reader goes by the bytes and not by the ending, so another format saved under ".bmp" fails
  // the next check.
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), "bmp");
  EXPECT_EQ(reader.read().size(), window.Picture().size());
  fs::remove(bitmap);

  const fs::path pdf = Scratch("page.pdf");
  // Cancel is tried first: after an accepted print the file would exist and the cancelled run
  // could prove nothing.
  for (bool accepted : {false, true}) {
    // The printer is set up for the PDF even when the answer is Cancel, so a print made despite
    // Cancel would leave a file to find.
    window.AskPrinter = [&](QPrinter& printer) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return accepted;
    };
    window.PrintBoxScore();
    // Cancel in the printer dialog prints nothing.
    EXPECT_EQ(fs::exists(pdf), accepted);
  }
  EXPECT_GT(fs::file_size(pdf), 1000u);
  EXPECT_TRUE(testing_support::PdfHoldsText(ReadWholeFile(pdf))) << "the box score printed blank";
  fs::remove(pdf);
}

TEST_F(BoxScoreWindows, ScoreSheetWindowOpensOnTheSideAtBatAndSavesTheSelection) {
  FrmTVR12 window(G().state);
  SaveScreenshot(window, "score_sheet_window.png");
  // The grid runs from the window's left edge, 100 twips short of its right.
  window.layout()->activate();
  EXPECT_EQ(window.MSFlexGrid1->geometry().left(), 0);
  EXPECT_EQ(window.MSFlexGrid1->width(), window.width() - Twips(100));
  // The expected sheet is taken from the game's final state, so the test holds whichever club
  // batted last.
  const bool visitorsBat = G().state.VisitorBatting == 1;
  EXPECT_EQ(window.VisitorSheetShown, visitorsBat);
  EXPECT_EQ(window.HomeSheetShown, !visitorsBat);
  // Every activation fills the chooser afresh: still the two clubs.
  window.ShowConverter = [] {};
  // The converter is replaced by an empty function before the trigger. The index counts every
  // action of the toolbar, separators included, so a new one ahead of it moves it.
  window.Toolbar1->actions()[8]->trigger();
  EXPECT_EQ(window.ComboScoreSheet->count(), 2);

  const fs::path whole = Scratch("sheet.bmp"), block = Scratch("block.bmp");
  window.ChooseSaveFile = [&] { return QString::fromStdString(whole.string()); };
  window.SaveGrid();
  // The first save has no selection and gives the whole grid. This one takes columns 0 to 4: one
  // of 2000 twips, one of 700 and three of 750, against thirty of 750 in the whole. Each width
  // becomes pixels before it is multiplied or added.
  window.MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(0, 0, 3, 4), true);
  window.ChooseSaveFile = [&] { return QString::fromStdString(block.string()); };
  window.SaveGrid();
  const QImage wholeImage(QString::fromStdString(whole.string())), blockImage(QString::fromStdString(block.string()));
  EXPECT_EQ(wholeImage.width(), Twips(2000) + Twips(700) + 30 * Twips(750) + 1);
  EXPECT_EQ(blockImage.width(), Twips(2000) + Twips(700) + 3 * Twips(750) + 1);
  EXPECT_LT(blockImage.height(), wholeImage.height());
  fs::remove(whole);
  fs::remove(block);

  bool asked = false;
  // The assignment records the call and yields true; negated, it answers Cancel.
  window.AskPrinter = [&](QPrinter&) { return !(asked = true); };
  window.PrintGrid();
  EXPECT_TRUE(asked);
  EXPECT_TRUE(window.PrintCancelled);
  // Printed, the page holds the sheet's picture.
  const fs::path pdf = Scratch("sheet.pdf");
  window.AskPrinter = [&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    return true;
  };
  window.PrintGrid();
  EXPECT_FALSE(window.PrintCancelled);
  EXPECT_TRUE(testing_support::PdfHoldsAPicture(ReadWholeFile(pdf))) << "the score sheet printed blank";
  fs::remove(pdf);
}

TEST_F(BoxScoreWindows, DefensiveRatingsShowTheFieldersOfTheChosenClub) {
  FrmTVR10 window(G());
  SaveScreenshot(window, "defensive_ratings_window.png");
  // It opens on the side in the field.
  const Side fielding = FieldingSide(G().state);
  // The chooser lists the home club at 0 and the visitors at 1.
  EXPECT_EQ(window.ComboDefense->currentIndex(), fielding == Side::Home ? 0 : 1);
  const DefensiveAlignment expected = ReadDefensiveAlignment(G(), fielding);
  for (size_t k = 0; k < 9; ++k) {
    EXPECT_EQ(window.DEFENSE->dname[k]->text().toStdString(), expected.Fielders[k].Name) << k;
    EXPECT_FALSE(window.DEFENSE->drate[k]->text().isEmpty()) << k;
  }
  EXPECT_TRUE(window.DEFENSE->Problems.isEmpty()) << window.DEFENSE->Problems.toStdString();
}

TEST_F(BoxScoreWindows, SeasonStatsCloseOnlyWithLowerCaseC) {
  FrmTVR64 window(G(), true, false, "", "", nullptr);
  SaveScreenshot(window, "season_stats_window.png");
  ASSERT_EQ(window.Strip().Rows.size(), 2u);
  // Both letters give the same Qt key code and differ only in the event's text, so a handler that
  // compared key codes would fail here.
  QTest::keyClick(&window, 'C');
  EXPECT_TRUE(window.isVisible());
  QTest::keyClick(&window, 'c');
  EXPECT_FALSE(window.isVisible());
}

// The chooser tells the sheets apart by the team's name, the home name
// first: two clubs of one name both show the home sheet, and a text that is
// neither name changes nothing.
TEST_F(BoxScoreWindows, ScoreSheetChooserGoesByTheClubsName) {
  // A copy is changed, because the played game is shared by the other tests. With the visitors at
  // bat the chooser stands on entry 1, yet the home sheet shows.
  GameState s = G().state;
  s.VisitorTeamName = s.HomeTeamName;
  s.VisitorBatting = 1;
  FrmTVR12 window(s);
  EXPECT_EQ(window.ComboScoreSheet->currentIndex(), 1);
  EXPECT_TRUE(window.HomeSheetShown);
  EXPECT_FALSE(window.VisitorSheetShown);

  FrmTVR12 other(G().state);
  const bool visitors = other.VisitorSheetShown;
  // An empty cell has no item, so it is read as an empty text both before and after the click.
  const QString shown = other.MSFlexGrid1->item(1, 0) ? other.MSFlexGrid1->item(1, 0)->text() : QString();
  other.ComboScoreSheet->addItem("NOBODY");
  // The two clubs hold entries 0 and 1, so the added name is entry 2. The handler is then called
  // directly, whatever signal the window connects.
  other.ComboScoreSheet->setCurrentIndex(2);
  other.ComboScoreSheetClick();
  EXPECT_EQ(other.VisitorSheetShown, visitors);
  EXPECT_EQ(other.HomeSheetShown, !visitors);
  EXPECT_EQ(other.MSFlexGrid1->item(1, 0) ? other.MSFlexGrid1->item(1, 0)->text() : QString(), shown);
}

// A saved score sheet leaves its picture on the clipboard too.
TEST_F(BoxScoreWindows, SavedScoreSheetStaysOnTheClipboard) {
  FrmTVR12 window(G().state);
  const fs::path file = Scratch("clip.bmp");
  window.ChooseSaveFile = [&] { return QString::fromStdString(file.string()); };
  window.SaveGrid();
  const QImage saved(QString::fromStdString(file.string()));
  // Asserted, not just expected, because the next line dereferences the clipboard.
  ASSERT_NE(QApplication::clipboard(), nullptr);
  EXPECT_EQ(QApplication::clipboard()->image().size(), saved.size());
  fs::remove(file);
}

}  // namespace
}  // namespace tvr
