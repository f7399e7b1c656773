#include "statistics/ui/season_stats_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "common/storage/file_io.h"
#include "common/storage/fingerprint_test_support.h"
#include "common/ui/box_score_window.h"
#include "common/ui/design_screen_test_support.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/file_dialog_test_support.h"
#include "common/ui/painted_texts_test_support.h"
#include "common/ui/printed_pdf_test_support.h"
#include "common/ui/shown_colours_test_support.h"
#include "common/ui/window_controls_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "common/ui/window_place_test_support.h"
#include "common/ui/window_units.h"
#include "statistics/reports/leader_pages.h"
#include "statistics/reports/season_reports_test_support.h"
#include "statistics/ui/main_window.h"
#include "statistics/ui/progress_window.h"
#include "statistics/ui/score_sheet_window.h"

namespace tvr::stats {
namespace {

using testing_support::PostedSeasonFixture;

// Answers the window's dialogs from a script.
struct ScriptedDialogs : SeasonStatsDialogs {
  std::optional<QString> AskSaveFile(QWidget*) override {
    ++saveAsked;
    return saveAs;
  }
  bool AskPrint(QWidget*, QPrinter& printer) override {
    ++printAsked;
    if (!printOk) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  }
  void Inform(QWidget*, const QString& title, const QString& text) override {
    said.push_back((title + ": " + text).toStdString());
  }
  void ShowConverter(QWidget*) override { ++converters; }

  std::optional<QString> saveAs;
  bool printOk = true;
  QString pdf;
  int saveAsked = 0, printAsked = 0, converters = 0;
  std::vector<std::string> said;
};

void Screenshot(QWidget& window, const std::string& name) { tvr::testing_support::LookAt(window, name); }

// True when nothing is drawn on the picture.
bool IsBlank(const QImage& image) {
  const QRgb white = QColor(Qt::white).rgb();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != white) return false;
  return true;
}

std::vector<std::string> Items(const QComboBox* box) {
  std::vector<std::string> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i).toStdString());
  return items;
}

class SeasonStatsWindow : public PostedSeasonFixture {
 protected:
  void SetUp() override {
    PostedSeasonFixture::SetUp();
    tvr::testing_support::EnsureQtApplication();
    program = Program();
  }
  std::unique_ptr<FrmSta3> Open() { return std::make_unique<FrmSta3>(program, *db, selection, &dialogs); }
  static std::string Cell(const FrmSta3& w, int row, int col) {
    const QTableWidgetItem* item = w.MSFlexGrid1->item(row, col);
    return item ? item->text().toStdString() : "";
  }
  static void Choose(QComboBox* box, const char* text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
  }
  fs::path Temp(const char* name) const { return root / name; }

  StatsProgram program;
  ReportSelection selection;
  ScriptedDialogs dialogs;
};

TEST_F(SeasonStatsWindow, OpensWithNothingChosenAndTheLeaguesClubsListed) {
  db->Execute("INSERT INTO Teams (LeagueID, Team) VALUES (1, 'AL All Stars')");
  auto w = Open();
  w->show();
  EXPECT_EQ(w->windowTitle(), "Season Stats");
  EXPECT_EQ(Items(w->ComboStats),
            (std::vector<std::string>{"____SELECT____", "Standings", "Standings BAVG/ERA", "Team Stats Hitting",
                                      "Team Stats Hitting (Pitchers)", "Team Stats Pitching", "League Totals Hitting",
                                      "League Totals Pitching", "League Leaders Hitting Pg_1",
                                      "League Leaders Hitting Pg_2", "League Leaders Pitching"}));
  EXPECT_EQ(w->ComboStats->currentIndex(), 0);
  EXPECT_FALSE(w->cmbMonth->isVisible());
  EXPECT_FALSE(w->ComboTeams->isVisible());
  EXPECT_FALSE(w->MSFlexGrid1->isVisible());
  EXPECT_EQ(w->cmbMonth->currentText(), "Season");
  EXPECT_EQ(w->cmbMonth->currentData().toInt(), 0);
  EXPECT_EQ(w->cmbMonth->itemText(9), "November");
  EXPECT_EQ(w->cmbMonth->itemData(9).toInt(), 11);
  EXPECT_EQ(w->cmbMonth->itemData(1).toInt(), 3);
  const std::vector<std::string> teams = Items(w->ComboTeams);
  ASSERT_EQ(teams.size(), 15u);  // "____SELECT____" and the 14 clubs, no all-star club
  EXPECT_EQ(teams[0], "____SELECT____");
  EXPECT_EQ(teams[1], "TIGERS");
  EXPECT_EQ(w->ComboTeams->currentIndex(), 0);
  EXPECT_FALSE(w->ckb_nocolorgrid->isChecked());
  EXPECT_TRUE(w->chbx_gridlines->isChecked());
  EXPECT_EQ(w->Toolbar1Button(2)->text(), "Exit");
  EXPECT_EQ(w->Toolbar1Button(4)->text(), "Save Report");
  EXPECT_EQ(w->Toolbar1Button(6)->text(), "Print Report");
  EXPECT_EQ(w->Toolbar1Button(9)->text(), "Convert Stat Report Image");
  EXPECT_EQ(w->Toolbar1Button(3), nullptr);

  // Scrolled to the end, the picture's bottom meets the frame's.
  w->VScroll1->setValue(w->VScroll1->maximum());
  EXPECT_EQ(w->VScroll1->DesignValue(), 6103);
  EXPECT_EQ(w->PicStats->geometry().bottom(), w->picStatFrame->rect().bottom());
  // The picture is narrower than its frame: the bar across runs from 0 down
  // to -540, and at its end the picture stands 540 twips right of the
  // frame's edge.
  EXPECT_EQ(w->HScroll1->DesignMinimum(), 0);
  EXPECT_EQ(w->HScroll1->DesignMaximum(), -540);
  EXPECT_EQ(w->PicStats->x(), 0);
  w->HScroll1->setValue(w->HScroll1->maximum());
  EXPECT_EQ(w->HScroll1->DesignValue(), -540);
  EXPECT_EQ(w->PicStats->x(), tvr::Twips(540));
  w->Toolbar1Button(9)->trigger();
  EXPECT_EQ(dialogs.converters, 1);
}

// The window with each report shown is also held to its accepted copies
// (window_controls_reports.txt): the grid's cells, looks and rows, and the
// choosers each report shows.
TEST_F(SeasonStatsWindow, EveryReportDrawsItsPage) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  auto w = Open();
  w->show();
  const tvr::testing_support::window_controls::StandIn folder(root.string(), "<root>");
  std::vector<tvr::testing_support::AcceptedEntry> shown;
  const auto look = [&](const std::string& name) {
    const std::vector<tvr::testing_support::AcceptedEntry> own =
        tvr::testing_support::WindowControls("frmSta3@" + name, *w);
    shown.insert(shown.end(), own.begin(), own.end());
  };
  struct Case {
    FrmSta3::Report report;
    bool grid, teams, months;
    int rows, cols;
    const char* title;
    std::vector<int> widths = {};  // twips, as the page's design gives its columns
  };
  const std::vector<int> standings = {2000, 650, 650, 700, 650, 700, 700, 700};
  std::vector<int> leagueHitting = {2000, 700, 700};
  leagueHitting.resize(14, 600);
  const Case cases[] = {
      {FrmSta3::kStandings, true, false, true, 21, 8, "1995 AMERICAN LEAGUE STANDINGS(Season)", standings},
      {FrmSta3::kStandingsAverages,
       true,
       false,
       true,
       21,
       10,
       "1995 AMERICAN LEAGUE STANDINGS(Season)",
       {2000, 650, 650, 700, 650, 700, 700, 700, 700, 700}},
      {FrmSta3::kLeagueHitting, true, false, false, 18, 14, "1995 AMERICAN LEAGUE HITTING TOTALS", leagueHitting},
      {FrmSta3::kLeaguePitching,
       true,
       false,
       false,
       18,
       8,
       "1995 AMERICAN LEAGUE PITCHING TOTALS",
       {2000, 700, 700, 600, 800, 800, 1500, 800}},
      {FrmSta3::kLeadersHitting1, false, false, false, 0, 0, ""},
      {FrmSta3::kLeadersHitting2, false, false, false, 0, 0, ""},
      {FrmSta3::kLeadersPitching, false, false, false, 0, 0, ""},
  };
  // Every row of a page is 350 twips high.
  const auto sizes = [&w](const std::string& name, const std::vector<int>& widths) {
    return tvr::testing_support::GridSizeDifferences(
        {{name, w->MSFlexGrid1, widths, std::vector<int>(static_cast<size_t>(w->MSFlexGrid1->rowCount()), 350)}});
  };
  for (const Case& c : cases) {
    w->ComboStats->setCurrentIndex(c.report);
    const std::string name = w->ComboStats->currentText().toStdString();
    EXPECT_EQ(w->MSFlexGrid1->isVisible(), c.grid) << name;
    EXPECT_EQ(w->ComboTeams->isVisible(), c.teams) << name;
    EXPECT_EQ(w->cmbMonth->isVisible(), c.months) << name;
    if (c.grid) {
      EXPECT_EQ(w->MSFlexGrid1->rowCount(), c.rows) << name;
      EXPECT_EQ(w->MSFlexGrid1->columnCount(), c.cols) << name;
      EXPECT_EQ(Cell(*w, 0, 0), c.title) << name;
      EXPECT_EQ(w->MSFlexGrid1->columnSpan(0, 0), c.cols) << name;
      // Each row's colour as the grid paints it, where the person reads it.
      QTableWidget& grid = *w->MSFlexGrid1;
      for (int r = 0; r < grid.rowCount(); ++r) {
        if (grid.columnSpan(r, 0) > 1) continue;
        for (int col = 0; col < grid.columnCount(); ++col) {
          const QTableWidgetItem* item = grid.item(r, col);
          if (item == nullptr || item->background().style() == Qt::NoBrush) continue;
          EXPECT_EQ(tvr::testing_support::Named(tvr::testing_support::PaintedBackOf(grid, r, col)),
                    tvr::testing_support::Named(item->background().color()))
              << name << " row " << r << " column " << col;
        }
      }
      EXPECT_EQ(sizes(name, c.widths), "");
    } else {
      // The leader pages draw on the picture.
      EXPECT_FALSE(IsBlank(w->PicStats->Image())) << name;
    }
    Screenshot(*w, "season_stats_" + std::to_string(c.report));
    look(std::to_string(c.report));
  }
  EXPECT_TRUE(dialogs.said.empty()) << dialogs.said.front();

  // A team report waits for its team showing nothing of the report before
  // (neither the grid nor the picture); then its page.
  for (FrmSta3::Report before : {FrmSta3::kStandings, FrmSta3::kLeadersHitting1}) {
    w->ComboStats->setCurrentIndex(before);
    w->ComboStats->setCurrentIndex(FrmSta3::kTeamPitching);
    EXPECT_FALSE(w->MSFlexGrid1->isVisible()) << before;
    EXPECT_TRUE(IsBlank(w->PicStats->Image())) << before;
  }
  EXPECT_TRUE(w->ComboTeams->isVisible());
  EXPECT_FALSE(w->cmbMonth->isVisible());
  EXPECT_EQ(w->ComboTeams->currentText(), "____SELECT____");
  Choose(w->ComboTeams, "YANKEES");
  EXPECT_TRUE(w->MSFlexGrid1->isVisible());
  EXPECT_EQ(selection.WorkingTeamName, "YANKEES");
  EXPECT_EQ(selection.ReportSortColumn, 0);
  EXPECT_EQ(Cell(*w, 0, 0), "1995 YANKEES PITCHING STATS");
  EXPECT_EQ(sizes("team pitching", {2000, 500, 500, 600, 500, 500, 500, 500, 500, 500, 700, 500, 500, 500, 700, 800}),
            "");
  Screenshot(*w, "season_stats_5_team");
  look("5_team");
  for (FrmSta3::Report report : {FrmSta3::kTeamHitting, FrmSta3::kTeamHittingPitchers}) {
    w->ComboStats->setCurrentIndex(report);
    Choose(w->ComboTeams, "TIGERS");
    EXPECT_NE(Cell(*w, 0, 0).find("TIGERS HITTING STATS"), std::string::npos) << Cell(*w, 0, 0);
    EXPECT_EQ(sizes("team hitting", {2000, 500, 600, 700, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500}), "");
    Screenshot(*w, "season_stats_" + std::to_string(report) + "_team");
    look(std::to_string(report) + "_team");
  }
  tvr::testing_support::ExpectAcceptedCopies("statistics/ui/testdata/window_controls_reports.txt", shown,
                                             "The controls of Season Stats with each report shown");
}

// The blocks of a leader page: the titles of a row stand level but the first
// block's, whose empty line above it is one of the page title's size; a block
// ends above the title of the block below it, whatever face draws them.
TEST_F(SeasonStatsWindow, LeaderPageBlocksStandLevelAndClearOfEachOther) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  struct Block {
    int column, titleTop, bottom;
  };
  std::vector<tvr::testing_support::AcceptedEntry> placed;
  size_t pageNumber = 0;
  for (const ReportPage& page : {HittingLeadersPage1(*db, *program.SeasonPath(), program.LeagueSeasonCode),
                                 PitchingLeadersPage(*db, *program.SeasonPath(), program.LeagueSeasonCode)}) {
    SCOPED_TRACE(page.title);
    ++pageNumber;
    const std::vector<PlacedText> texts = LeaderPageLayout(page);
    ASSERT_FALSE(texts.empty());
    const PlacedText& title = texts.front();
    EXPECT_EQ(title.text, page.title);
    std::vector<Block> blocks;
    std::map<int, int> titleTopOfRow;  // by the row's top on the page
    size_t section = 0;
    for (size_t i = 1; i < texts.size(); ++i) {
      const PlacedText& t = texts[i];
      if (t.underline) {
        ASSERT_LT(section, page.sections.size());
        const bool first = section == 0;
        const int rowTop = page.sections[section++].top;
        // The first block's title stands lower by a 12-point line less an
        // 8-point one.
        const int level = first ? t.top - (LinePitchTwips(12) - LinePitchTwips(8)) : t.top;
        const auto [known, added] = titleTopOfRow.emplace(rowTop, level);
        EXPECT_EQ(known->second, level) << t.text << " stands off its row";
        if (first) EXPECT_EQ(t.top, rowTop + LinePitchTwips(12)) << t.text;
        blocks.push_back({t.column, t.top, t.top + LinePitchTwips(t.points)});
        // The page title ends above every block.
        EXPECT_LE(title.top + LinePitchTwips(title.points), t.top) << t.text;
      } else {
        ASSERT_FALSE(blocks.empty());
        blocks.back().bottom = std::max(blocks.back().bottom, t.top + LinePitchTwips(t.points));
      }
    }
    ASSERT_EQ(section, page.sections.size());
    for (const Block& upper : blocks)
      for (const Block& lower : blocks)
        if (lower.column == upper.column && lower.titleTop > upper.titleTop) {
          EXPECT_LE(upper.bottom, lower.titleTop) << "column " << upper.column;
        }
    // Every line of ten ranks is there, the last one within the picture.
    for (const Block& b : blocks) EXPECT_LE(b.bottom, 16093);
    // Each text where the page places it, in its size and look.
    for (size_t i = 0; i < texts.size(); ++i) {
      const PlacedText& t = texts[i];
      char name[160];
      std::snprintf(name, sizeof name, "page%zu/%03zu", pageNumber, i);
      placed.emplace_back(name, std::to_string(t.column) + "," + std::to_string(t.top) + "," +
                                    std::to_string(t.points) + (t.bold ? ",bold" : "") +
                                    (t.underline ? ",underline" : "") + "," +
                                    tvr::testing_support::FingerprintText(tvr::testing_support::Fingerprint(t.text)));
    }
  }
  tvr::testing_support::ExpectAcceptedCopies("statistics/ui/testdata/leader_page_layout.txt", placed,
                                             "The places of the leader pages' texts");
}

// A print column n is the n-th character cell of the font in effect: it
// starts n - 1 cells from the page's left edge, on the picture and on the
// printer alike.
TEST(LeaderPageDrawing, EveryTextStartsAtTheCellOfItsPrintColumn) {
  tvr::testing_support::EnsureQtApplication();
  ReportPage page;
  page.title = "1995 AMERICAN LEAGUE HITTING LEADERS";
  for (const auto& [column, top] : {std::pair{2, 1000}, {42, 1000}, {82, 3500}})
    page.sections.push_back({"Batting Average", top, column, {{" 1: ", "BOGGS", ".359"}, {"10: ", "PUCKETT", ".314"}}});
  const std::vector<PlacedText> placed = LeaderPageLayout(page);
  for (const int dotsPerInch : {96, 600}) {
    SCOPED_TRACE(dotsPerInch);
    tvr::testing_support::PaintedTexts device(dotsPerInch);
    QPainter painter(&device);
    DrawLeaderPage(painter, page, dotsPerInch / 1440.0);
    painter.end();
    const auto& texts = device.Texts();
    ASSERT_EQ(texts.size(), placed.size());
    for (size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(placed[i].text + " at column " + std::to_string(placed[i].column));
      EXPECT_EQ(texts[i].text.toStdString(), placed[i].text);
      const double cell = QFontMetricsF(texts[i].font, &device).averageCharWidth();
      EXPECT_NEAR(texts[i].at.x() / cell, placed[i].column - 1, 1e-6);
    }
  }
}

TEST_F(SeasonStatsWindow, AMonthRedrawsTheStandingsOnly) {
  auto w = Open();
  w->ComboStats->setCurrentIndex(FrmSta3::kStandings);
  Choose(w->cmbMonth, "May");
  EXPECT_EQ(Cell(*w, 0, 0), "1995 AMERICAN LEAGUE STANDINGS(May)");
  w->ComboStats->setCurrentIndex(FrmSta3::kStandingsAverages);
  EXPECT_EQ(Cell(*w, 0, 0), "1995 AMERICAN LEAGUE STANDINGS(May)");
  Choose(w->cmbMonth, "June");
  EXPECT_EQ(Cell(*w, 0, 0), "1995 AMERICAN LEAGUE STANDINGS(June)");
  // The longest month's title stands whole over the page.
  Choose(w->cmbMonth, "September");
  Screenshot(*w, "season_stats_2_september");
  w->ComboStats->setCurrentIndex(FrmSta3::kStandings);
  Screenshot(*w, "season_stats_1_september");
  w->ComboStats->setCurrentIndex(FrmSta3::kStandingsAverages);
  Choose(w->cmbMonth, "June");
  // "____SELECT____" keeps the month chooser; a month then draws nothing.
  w->ComboStats->setCurrentIndex(FrmSta3::kNone);
  EXPECT_FALSE(w->cmbMonth->isHidden());
  EXPECT_TRUE(w->MSFlexGrid1->isHidden());
  Choose(w->cmbMonth, "July");
  EXPECT_TRUE(w->MSFlexGrid1->isHidden());

  // With a leader page or a team page shown a month changes nothing.
  w->ComboStats->setCurrentIndex(FrmSta3::kLeadersPitching);
  const QImage leaders = w->PicStats->Image().copy();
  Choose(w->cmbMonth, "August");
  EXPECT_EQ(w->PicStats->Image(), leaders);
  w->ComboStats->setCurrentIndex(FrmSta3::kTeamPitching);
  Choose(w->ComboTeams, "YANKEES");
  Choose(w->cmbMonth, "May");
  EXPECT_EQ(Cell(*w, 0, 0), "1995 YANKEES PITCHING STATS");
  EXPECT_FALSE(w->MSFlexGrid1->isHidden());
}

TEST_F(SeasonStatsWindow, AClickOnAColumnSortsTheTotalsAndTeamPages) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  auto w = Open();
  w->ComboStats->setCurrentIndex(FrmSta3::kLeagueHitting);
  emit w->MSFlexGrid1->cellClicked(2, 0);  // the first column: nothing
  EXPECT_EQ(selection.ReportSortColumn, 0);
  emit w->MSFlexGrid1->cellClicked(2, 11);  // R
  EXPECT_EQ(selection.ReportSortColumn, 10);
  EXPECT_EQ(Cell(*w, 2, 0), "TIGERS");  // 3 + 3 + 1 runs, the most
  EXPECT_EQ(Cell(*w, 2, 11), "7");

  w->ComboStats->setCurrentIndex(FrmSta3::kTeamPitching);
  emit w->MSFlexGrid1->cellClicked(2, 4);  // no team chosen yet: nothing
  EXPECT_EQ(selection.ReportSortColumn, 10);
  Choose(w->ComboTeams, "YANKEES");
  EXPECT_EQ(selection.ReportSortColumn, 0);
  emit w->MSFlexGrid1->cellClicked(2, 4);
  EXPECT_EQ(selection.ReportSortColumn, 1);
}

TEST_F(SeasonStatsWindow, SavesAndPrintsWhatIsShownAndCancelDoesNothing) {
  auto w = Open();
  w->show();
  // "____SELECT____": the whole picture.
  dialogs.saveAs = QString::fromStdString(Temp("picture.bmp").string());
  w->Toolbar1Button(4)->trigger();
  QImage saved(*dialogs.saveAs);
  EXPECT_EQ(saved.size(), w->PicStats->size());
  // A name typed without ".bmp" gets it.
  dialogs.saveAs = QString::fromStdString(Temp("typed").string());
  w->Toolbar1Button(4)->trigger();
  EXPECT_FALSE(fs::exists(Temp("typed")));
  EXPECT_EQ(QImage(*dialogs.saveAs + ".bmp").size(), w->PicStats->size());

  // The standings grid, without grid lines; the window keeps its lines.
  w->ComboStats->setCurrentIndex(FrmSta3::kStandings);
  w->chbx_gridlines->setChecked(false);
  dialogs.saveAs = QString::fromStdString(Temp("grid.bmp").string());
  w->Toolbar1Button(4)->trigger();
  const QImage grid(*dialogs.saveAs);
  EXPECT_EQ(grid.height(), 21 * w->MSFlexGrid1->rowHeight(0) + 2 * w->MSFlexGrid1->frameWidth());
  EXPECT_TRUE(w->MSFlexGrid1->showGrid());
  // With the lines ticked the same grid comes out with them.
  w->chbx_gridlines->setChecked(true);
  dialogs.saveAs = QString::fromStdString(Temp("lined.bmp").string());
  w->Toolbar1Button(4)->trigger();
  const QImage lined(*dialogs.saveAs);
  EXPECT_EQ(lined.size(), grid.size());
  EXPECT_NE(lined, grid);
  w->chbx_gridlines->setChecked(false);
  // One cell selected: still the whole grid.
  w->MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(4, 2, 4, 2), true);
  dialogs.saveAs = QString::fromStdString(Temp("one.bmp").string());
  w->Toolbar1Button(4)->trigger();
  EXPECT_EQ(QImage(*dialogs.saveAs).size(), grid.size());
  w->MSFlexGrid1->clearSelection();
  // A block of cells: only those rows and columns with the first row and column.
  w->MSFlexGrid1->setRangeSelected(QTableWidgetSelectionRange(3, 1, 6, 3), true);
  dialogs.saveAs = QString::fromStdString(Temp("block.bmp").string());
  w->Toolbar1Button(4)->trigger();
  const QImage block(*dialogs.saveAs);
  EXPECT_EQ(block.height(), 5 * w->MSFlexGrid1->rowHeight(0) + 2 * w->MSFlexGrid1->frameWidth());
  EXPECT_LT(block.width(), grid.width());
  EXPECT_FALSE(w->MSFlexGrid1->isRowHidden(10));

  // Cancelled: nothing saved, nothing said. A team report without a team
  // asks for no file but for its team.
  dialogs.saveAs.reset();
  w->Toolbar1Button(4)->trigger();
  EXPECT_TRUE(dialogs.said.empty());
  w->ComboStats->setCurrentIndex(FrmSta3::kTeamHitting);
  const int asked = dialogs.saveAsked;
  w->Toolbar1Button(4)->trigger();
  EXPECT_EQ(dialogs.saveAsked, asked);
  EXPECT_EQ(dialogs.said, std::vector<std::string>{"TVR: Please Select Team"});
  dialogs.said.clear();
  // A file that cannot be written is named.
  dialogs.saveAs = QString::fromStdString((root / "no such folder" / "x.bmp").string());
  w->ComboStats->setCurrentIndex(FrmSta3::kNone);
  w->Toolbar1Button(4)->trigger();
  ASSERT_EQ(dialogs.said.size(), 1u);
  EXPECT_EQ(dialogs.said[0].rfind("SAVE STAT REPORT: ", 0), 0u) << dialogs.said[0];

  // Printing: a cancelled dialog prints nothing; otherwise a page comes out.
  w->ComboStats->setCurrentIndex(FrmSta3::kStandings);
  dialogs.pdf = QString::fromStdString(Temp("standings.pdf").string());
  dialogs.printOk = false;
  w->Toolbar1Button(6)->trigger();
  EXPECT_FALSE(fs::exists(Temp("standings.pdf")));
  dialogs.printOk = true;
  w->Toolbar1Button(6)->trigger();
  EXPECT_GT(fs::file_size(Temp("standings.pdf")), 0u);
  // The grid's picture on the page, the leader page's text.
  EXPECT_TRUE(tvr::testing_support::PdfHoldsAPicture(tvr::ReadWholeFile(Temp("standings.pdf")))) << "printed blank";
  w->ComboStats->setCurrentIndex(FrmSta3::kLeadersPitching);
  dialogs.pdf = QString::fromStdString(Temp("leaders.pdf").string());
  w->Toolbar1Button(6)->trigger();
  EXPECT_GT(fs::file_size(Temp("leaders.pdf")), 0u);
  EXPECT_TRUE(tvr::testing_support::PdfHoldsText(tvr::ReadWholeFile(Temp("leaders.pdf")))) << "printed blank";
  EXPECT_EQ(dialogs.printAsked, 3);
  // A team report without its team, and "____SELECT____", print nothing,
  // ask for no printer and say what is missing.
  dialogs.said.clear();
  w->ComboStats->setCurrentIndex(FrmSta3::kTeamPitching);
  dialogs.pdf = QString::fromStdString(Temp("team.pdf").string());
  w->Toolbar1Button(6)->trigger();
  EXPECT_FALSE(fs::exists(Temp("team.pdf")));
  w->ComboStats->setCurrentIndex(FrmSta3::kNone);
  dialogs.pdf = QString::fromStdString(Temp("nothing.pdf").string());
  w->Toolbar1Button(6)->trigger();
  EXPECT_FALSE(fs::exists(Temp("nothing.pdf")));
  EXPECT_EQ(dialogs.printAsked, 3);
  EXPECT_EQ(dialogs.said, (std::vector<std::string>{"TVR: Please Select Team", "TVR: Please Select Report"}));
  // A leader page saves the whole picture, drawing and all.
  w->ComboStats->setCurrentIndex(FrmSta3::kLeadersHitting2);
  dialogs.saveAs = QString::fromStdString(Temp("leaders.bmp").string());
  w->Toolbar1Button(4)->trigger();
  const QImage page(*dialogs.saveAs);
  EXPECT_EQ(page.size(), w->PicStats->size());
  EXPECT_FALSE(IsBlank(page));
}

// The system's save dialog: it opens in the data root, the program's current
// folder, and a bare name is the bitmap of that name, which the dialog asks
// about before it replaces one that is there.
TEST_F(SeasonStatsWindow, TheSaveDialogOpensInTheDataRootAndAsksBeforeABareNameReplacesABitmap) {
  const fs::path previous = fs::current_path();
  fs::current_path(root);
  {
    FrmSta3 w(program, *db, selection);
    w.show();
    tvr::testing_support::ExpectBitmapSaveDialog([&] { w.Toolbar1Button(4)->trigger(); }, "Save Stat Report", root);
  }
  fs::current_path(previous);
}

// A team page's rows: each takes its own row's colour; TOTALS too on the
// pitching page (odd below an even number of pitchers, white below an odd
// number), the empty row's on the hitting page (the other way round). The
// empty row above TOTALS stays as the grid has it.
TEST(GridOfPage, RowsTakeTheirOwnRowsColourAndTheEmptyRowNone) {
  const Rgb odd{175, 228, 245};
  struct Case {
    int players;
    bool hitting;
    std::optional<Rgb> totals;
  };
  for (const Case& c : {Case{2, false, odd}, Case{1, false, kWhiteRgb}, Case{2, true, kWhiteRgb}, Case{1, true, odd}}) {
    SCOPED_TRACE(c.hitting ? "hitting" : "pitching");
    ReportPage page;
    page.title = "1995 YANKEES PITCHING STATS";
    page.totalsTakeTheEmptyRowsColour = c.hitting;
    page.headers = {"Pitcher", "G"};
    for (int i = 0; i < c.players; ++i) page.rows.push_back({"P" + std::to_string(i), "1"});
    page.rows.push_back({"", ""});
    page.rows.push_back({"TOTALS", " "});
    const StatsGrid grid = GridOfPage(page, false);
    ASSERT_EQ(grid.Rows(), c.players + 4);
    EXPECT_EQ(grid.At(2, 1).back, std::optional<Rgb>(kWhiteRgb));
    EXPECT_EQ(grid.At(c.players + 2, 1).back, std::nullopt) << c.players;
    EXPECT_EQ(grid.At(c.players + 3, 0).back, c.totals) << c.players;
    EXPECT_EQ(grid.At(c.players + 3, 1).back, c.totals) << c.players;
  }
}

// ------------------------------------------------------------ main window

struct YesPrompts : MainWindowPrompts {
  void Inform(QWidget*, const QString& title, const QString& text) override {
    said.push_back((title + ": " + text).toStdString());
  }
  bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
    asked.push_back((title + ": " + text).toStdString());
    return answer;
  }
  bool answer = true;
  std::vector<std::string> said, asked;
};

TEST_F(SeasonStatsWindow, TheMainWindowOpensItAndClearsTheSeasonItShows) {
  PostDemoGames();
  ASSERT_FALSE(HasFatalFailure());
  YesPrompts prompts;
  MainWindowServices services;
  services.database = db.get();
  services.prompts = &prompts;
  services.seasonStatsDialogs = &dialogs;
  StatsProgram p = Program();
  p.LeagueSeasonCode = 0;  // as at start-up from the menu
  FrmSta1 main(p, services);
  main.ComboSeason->setCurrentIndex(main.ComboSeason->findText("1995 AL"));
  ASSERT_EQ(p.LeagueSeasonCode, 1);
  Screenshot(main, "derizoz_main_window");

  // "Season Stats" opens the window modally over the main window.
  bool shown = false;
  auto watch = tvr::testing_support::WhenModalShown<FrmSta3>([&](FrmSta3* w) {
    shown = w->ComboTeams->count() == 15;
    w->Toolbar1Button(2)->trigger();
  });
  main.sitem->trigger();
  EXPECT_TRUE(shown);

  // Another program choosing another season meanwhile does not redirect the clear.
  WriteActiveDir(root, CurrentSeason{3, "TVR96/"});
  prompts.answer = false;
  main.cssitem->trigger();
  EXPECT_EQ(Team("YANKEES").Wins, 2);
  prompts.answer = true;
  main.cssitem->trigger();
  EXPECT_EQ(prompts.asked, (std::vector<std::string>(2, "Clear Season Stats: Are You Sure?")));
  EXPECT_TRUE(prompts.said.empty()) << prompts.said.front();
  EXPECT_EQ(Team("YANKEES").Wins, 0);
  EXPECT_EQ(Count("QPLog"), 0);
  EXPECT_TRUE(main.isEnabled());

  // Opened again after another season is chosen, it lists that league's clubs.
  db->Execute("INSERT INTO Teams (LeagueID, Team) VALUES (2, 'CUBS'), (2, 'NL Stars')");
  main.ComboSeason->setCurrentIndex(main.ComboSeason->findText("1995 NL"));
  ASSERT_EQ(p.LeagueSeasonCode, 2);
  std::vector<std::string> listed;
  auto again = tvr::testing_support::WhenModalShown<FrmSta3>([&](FrmSta3* w) {
    listed = Items(w->ComboTeams);
    w->Toolbar1Button(2)->trigger();
  });
  main.sitem->trigger();
  EXPECT_EQ(listed, (std::vector<std::string>{"____SELECT____", "CUBS"}));
}

// The windows of DERIZOZ, each made for the posted season.
class DerizozWindows : public SeasonStatsWindow {
 protected:
  void SetUp() override {
    SeasonStatsWindow::SetUp();
    services.database = db.get();
    services.prompts = &prompts;
    services.seasonStatsDialogs = &dialogs;
  }
  std::vector<tvr::testing_support::FrameCase> Windows() {
    return {
        {"frmSta1", [&] { return std::make_unique<FrmSta1>(program, services); }, {}},
        {"frmSta3", [&] { return Open(); }, {}},
        {"frmSta10", [&] { return std::make_unique<FrmSta10>(handOff); }, {}},
        {"frmSta11", [] { return std::make_unique<FrmSta11>(); }, {}},
    };
  }

  YesPrompts prompts;
  MainWindowServices services;
  const GameState handOff;
};

// DERIZOZ's main window and Season Stats take their toolbars' pictures from
// their image lists; the score sheet's design gives its toolbar none.
TEST_F(DerizozWindows, EveryToolbarOfDerizozHasThePicturesOfItsDesign) {
  EXPECT_EQ(tvr::testing_support::ToolbarPictureDifferences(Windows(), {"frmSta1", "frmSta3"}), "");
}

// The size of every window of DERIZOZ, the place and size of its controls
// and the widths of its grids' columns, as the designs give them.
TEST_F(DerizozWindows, EveryWindowOfDerizozKeepsItsAcceptedGeometry) {
  tvr::testing_support::ExpectAcceptedCopies("statistics/ui/testdata/window_geometry.txt",
                                             tvr::testing_support::WindowGeometry(Windows()),
                                             "The geometry of DERIZOZ's windows");
}

// Every window's size, and the places, sizes and font sizes of the controls
// whose designs give them, in the main window, Season Stats and the wait
// window. (The score sheet's design gives its size only in its grid's
// columns, held with the grids.)
TEST_F(DerizozWindows, EveryWindowOfDerizozHasTheSizesOfItsDesign) {
  using tvr::testing_support::DesignedSize;
  constexpr int kNotGiven = DesignedSize::kNotGiven;
  const std::vector<DesignedSize> rows = {
      {"frmSta1", "frmSta1", kNotGiven, kNotGiven, 15270, 11220, 8.25},
      {"frmSta1/Toolbar1", "Toolbar1", kNotGiven, kNotGiven, kNotGiven, 840},
      {"frmSta1/Toolbar1/Text1", "Text1", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 10.5},
      {"frmSta1/Toolbar1/ComboSeason", "ComboSeason", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 10.5},
      {"frmSta3", "frmSta3", kNotGiven, kNotGiven, 13590, 10905, 0, "height", 722,
       "the design's outer height less a caption, which leaves HScroll1 (10560 + 228) whole"},
      {"frmSta3/Toolbar1", "Toolbar1", kNotGiven, kNotGiven, kNotGiven, 420},
      {"frmSta3/ComboStats", "ComboStats", 2730, 15, 3510, kNotGiven, 10.5},
      {"frmSta3/cmbMonth", "cmbMonth", 6495, 15, 2268, kNotGiven, 10.5},
      {"frmSta3/ComboTeams", "ComboTeams", 6510, 30, 2268, kNotGiven, 10.5},
      {"frmSta3/ckb_nocolorgrid", "ckb_nocolorgrid", 9390, 45, 1635, 345, 8.25},
      {"frmSta3/chbx_gridlines", "chbx_gridlines", 11145, 45, 2415, 345, 8.25},
      {"frmSta3/picStatFrame", "picStatFrame", 300, 576, 12975, 9990},
      {"frmSta3/picStatFrame/PicStats", "PicStats", 0, 0, 12435, 16093, 8.25},
      {"frmSta3/picStatFrame/PicStats/MSFlexGrid1", "MSFlexGrid1", 0, 0, 7245, 6720},
      {"frmSta3/VScroll1", "VScroll1", 13200, 576, 255, 9990},
      {"frmSta3/HScroll1", "HScroll1", 270, 10560, 13185, 228},
      {"frmSta11", "frmSta11", kNotGiven, kNotGiven, 3660, 945},
      {"frmSta11/lblMessage", "lblMessage", kNotGiven, kNotGiven, kNotGiven, kNotGiven, 8.25},
  };
  EXPECT_EQ(tvr::testing_support::ControlSizeDifferences(Windows(), rows), "");
}

// What every window of DERIZOZ shows and lets the person do: its controls'
// captions, states, fonts and colours, its lists and grids, and its
// commands.
TEST_F(DerizozWindows, EveryWindowOfDerizozKeepsItsAcceptedControls) {
  tvr::testing_support::ExpectAcceptedCopies("statistics/ui/testdata/window_controls.txt",
                                             tvr::testing_support::WindowControls(Windows()),
                                             "The controls of DERIZOZ's windows");
}

// Where DERIZOZ's windows open, on a screen of the designs' size: the main
// window in the middle of the screen, and every window its design puts
// there (Season Stats, the box score, the score sheet, Please Wait) there
// too, wherever the person moved the main window.
TEST_F(DerizozWindows, EveryWindowDesignedForTheMiddleOfTheScreenOpensThere) {
  if (!tvr::testing_support::RunsOnTheDesignScreen()) return;
  FrmSta1 main(program, services);
  main.show();
  EXPECT_TRUE(tvr::testing_support::CentredOnTheScreen(main));
  main.move(30, 20);
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<QWidget>()>>> windows = {
      {"frmSta3", [&] { return std::make_unique<FrmSta3>(program, *db, selection, &dialogs, &main); }},
      {"frmTVR62", [&] { return std::make_unique<FrmTVR62>(BoxScorePage{}, &main); }},
      {"frmSta10", [&] { return std::make_unique<FrmSta10>(handOff, &main); }},
      {"frmSta11", [&] { return std::make_unique<FrmSta11>(&main); }},
  };
  for (const auto& [id, make] : windows) {
    const std::unique_ptr<QWidget> window = make();
    window->show();
    EXPECT_TRUE(tvr::testing_support::CentredOnTheScreen(*window)) << id;
  }
  // Please Wait as the main window's own commands show it.
  ::testing::AssertionResult wait = ::testing::AssertionFailure() << "Please Wait was not shown";
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<tvr::FrmSta11*>(w); shown != nullptr && shown->isVisible()) {
        wait = tvr::testing_support::CentredOnTheScreen(*shown);
        poll.stop();
      }
  });
  poll.start();
  main.ComboSeason->setCurrentIndex(main.ComboSeason->findText("1995 AL"));
  main.cssitem->trigger();
  EXPECT_TRUE(wait);
}

// "Season Stats": a close box, no other button, and it cannot be moved.
TEST_F(SeasonStatsWindow, HasItsFrame) {
  const std::unique_ptr<FrmSta3> window = Open();
  EXPECT_EQ(tvr::testing_support::FrameDifferences("FrmSta3", *window, {.movable = false}), "");
}

}  // namespace
}  // namespace tvr::stats
