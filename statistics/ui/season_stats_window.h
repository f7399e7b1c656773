#pragma once
// frmSta3, the "Season Stats" window: the report chooser and its month and
// team choosers on the toolbar, the report surfaces (the picture PicStats and
// the grid MSFlexGrid1 inside it, scrolled by two bars) and the toolbar's
// Exit, Save Report, Print Report and Convert Stat Report Image. Every report
// is computed afresh by statistics/reports when it is chosen.

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/storage/database.h"
#include "common/ui/design_scroll_bar.h"
#include "statistics/posting/stats_program.h"
#include "statistics/reports/report_page.h"
#include "statistics/reports/stats_grid.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QPainter;
class QPrinter;
class QTableWidget;
class QToolBar;

namespace tvr::stats {

// The program-wide selection the team and totals pages read: the team they
// work on and the column they sort by. It outlives the window.
struct ReportSelection {
  std::string WorkingTeamName;
  int ReportSortColumn = 0;
};

// The dialogs of the window, so tests can answer them.
class SeasonStatsDialogs {
 public:
  virtual ~SeasonStatsDialogs() = default;
  // The save dialog ("Save Stat Report", bitmaps); nothing when cancelled.
  virtual std::optional<QString> AskSaveFile(QWidget* parent) = 0;
  // The print dialog sets up `printer`; false when cancelled.
  virtual bool AskPrint(QWidget* parent, QPrinter& printer) = 0;
  // Information icon, OK.
  virtual void Inform(QWidget* parent, const QString& title, const QString& text) = 0;
  // The picture conversion window, modal.
  virtual void ShowConverter(QWidget* parent) = 0;
};

class QtSeasonStatsDialogs : public SeasonStatsDialogs {
 public:
  std::optional<QString> AskSaveFile(QWidget* parent) override;
  bool AskPrint(QWidget* parent, QPrinter& printer) override;
  void Inform(QWidget* parent, const QString& title, const QString& text) override;
  void ShowConverter(QWidget* parent) override;
};

// The picture surface: a white page the leader pages are drawn on, kept
// whole whatever part of it is scrolled into view.
class ReportPicture : public QWidget {
  Q_OBJECT

 public:
  explicit ReportPicture(QWidget* parent);
  void Cls();
  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

// One text of a leader page: at print column `column` (column n starts n - 1
// character cells of its font from the left edge), its line's top `top`
// twips from the top of the page.
struct PlacedText {
  int column = 0;
  int top = 0;
  double points = 8;
  bool bold = true;
  bool underline = false;
  std::string text;
};

// The height of a line of text in a font of `points` points, in twips: the
// line pitch of the report picture's face, whatever face stands in for it
// here, so that the blocks keep their places on every screen.
int LinePitchTwips(double points);

// Where a leader page puts its texts: the title, then each block's title
// and ranked lines from the block's row top down.
std::vector<PlacedText> LeaderPageLayout(const ReportPage& page);

// Draws a leader page (title and blocks of ranked lines) on a surface whose
// twip is `pixelsPerTwip` device pixels.
void DrawLeaderPage(QPainter& painter, const ReportPage& page, double pixelsPerTwip);

// A grid of text rows as the team pages give it: the title merged over row
// 0, the headers in row 1, the rows below; colours by "No Color Grid".
StatsGrid GridOfPage(const ReportPage& page, bool noColorGrid);

class FrmSta3 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmSta3";
  static constexpr const char* kTitle = "Season Stats";
  static constexpr const char* kSelect = "____SELECT____";

  // The reports of ComboStats in list order.
  enum Report {
    kNone = 0,
    kStandings,
    kStandingsAverages,
    kTeamHitting,
    kTeamHittingPitchers,
    kTeamPitching,
    kLeagueHitting,
    kLeaguePitching,
    kLeadersHitting1,
    kLeadersHitting2,
    kLeadersPitching,
  };

  // The season is the one the main window shows (`p`), never re-read from
  // activeDir. `dialogs` nullptr: the system's dialogs.
  FrmSta3(const StatsProgram& p, Database& db, ReportSelection& selection, SeasonStatsDialogs* dialogs = nullptr,
          QWidget* parent = nullptr);
  ~FrmSta3() override;

  // The toolbar's buttons: 2 Exit, 4 Save Report, 6 Print Report, 9 Convert
  // Stat Report Image (nullptr for the others).
  QAction* Toolbar1Button(int index) const;
  // The report chosen in ComboStats.
  Report ChosenReport() const;
  // The grid as the last grid report left it.
  const StatsGrid& ShownGrid() const { return shownGrid_; }

  // The toolbar's commands.
  void SaveReport();
  void PrintReport();
  // True, and the team asked for, for a team report without its team.
  bool TeamReportWithoutItsTeam();

  QToolBar* Toolbar1;
  QComboBox* ComboStats;
  QComboBox* cmbMonth;
  QComboBox* ComboTeams;
  QCheckBox* ckb_nocolorgrid;
  QCheckBox* chbx_gridlines;
  QFrame* picStatFrame;
  ReportPicture* PicStats;
  QTableWidget* MSFlexGrid1;
  DesignScrollBar* VScroll1;
  DesignScrollBar* HScroll1;

 private:
  void ReportChosen();
  void MonthChosen();
  void TeamChosen();
  void GridClicked(int column);
  void SetReportChoosers(const char* code);
  void ShowStandings(bool withAverages);
  void ShowLeagueTotals(bool pitching);
  void ShowTeamPage();
  void ShowLeaderPage(Report report);
  // Runs a page routine; a failure is shown and the window stays open.
  void Draw(const std::function<void()>& page);
  void ShowGrid(const StatsGrid& grid);
  ReportPage LeaderPage(Report report);
  // The picture of the grid's cells: all of them, or the selected block with
  // row 0 and column 0 when more than one cell is selected; grid lines as
  // "Print Grid Lines" says.
  QImage GridPicture();
  void SaveGrid();
  void SavePicture(const QImage& picture);
  void Inform(const QString& title, const QString& text);

  const StatsProgram& p_;
  Database& db_;
  ReportSelection& selection_;
  SeasonStatsDialogs* dialogs_;
  QtSeasonStatsDialogs qtDialogs_;
  std::array<QAction*, 10> toolbarButtons_{};
  StatsGrid shownGrid_;
};

}  // namespace tvr::stats
