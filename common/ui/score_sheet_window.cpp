#include "common/ui/score_sheet_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinter>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/pages/score_sheet_grid.h"
#include "common/ui/box_score_painter.h"
#include "common/ui/grid_reports.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/report_grid_painter.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

QFont GridFont() {
  // A little condensed, so that most codes ("GO 3U", "DBL 9") keep to one
  // line of their inning's cell; a longer one takes two.
  QFont font = MakeFont("Bookman Old Style", 9.75);
  font.setStretch(QFont::SemiCondensed);
  font.setWeight(QFont::DemiBold);
  return font;
}

// The block selected on the screen, when it is more than one cell.
std::optional<GridBlock> SelectedBlock(const QTableWidget& shown) {
  const auto ranges = shown.selectedRanges();
  if (ranges.size() != 1) return std::nullopt;
  const QTableWidgetSelectionRange& r = ranges.first();
  if (r.rowCount() * r.columnCount() <= 1) return std::nullopt;
  return GridBlock{r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
}

}  // namespace

QImage MakeGridPicture(const ReportGrid& grid, const QTableWidget& shown, bool gridLines) {
  return ReportGridImage(grid, GridFont(), SelectedBlock(shown), gridLines);
}

FrmTVR12::FrmTVR12(const GameState& s, QWidget* parent) : FrmTVR12(s, kId, FirstSheet::SideAtBat, parent) {}

FrmTVR12::FrmTVR12(const GameState& s, const char* id, FirstSheet first, QWidget* parent)
    : QDialog(parent), s_(s), first_(first), grid_(kScoreSheetRows, kScoreSheetColumns, 0, 0) {
  setObjectName(id);
  setWindowTitle("Score Sheet");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(15270, 11085));
  CentreOnScreen(this);  // not over the window it opens from, wherever that was moved
  PaintBackground(this, kDarkGreen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The bar is as high as the team chooser on it needs in its Arial 10.5,
  // with the bar's own margins: a few pixels over the design's 420 twips,
  // which would cut the chooser.
  Toolbar1 = new QToolBar(this);
  UseSystemColours(Toolbar1);  // its commands read badly in dark text on the green
  // Buttons 2, 4, 6 and 8 are the commands, the others spacers.
  Toolbar1->addSeparator();
  QAction* exit = Toolbar1->addAction("Exit");
  Toolbar1->addSeparator();
  ComboScoreSheet = new QComboBox(Toolbar1);
  ComboScoreSheet->setFont(MakeFont("Arial", 10.5));
  ComboScoreSheet->setFixedWidth(Twips(3324));
  Toolbar1->addWidget(ComboScoreSheet);
  Toolbar1->addSeparator();
  QAction* save = Toolbar1->addAction("Save Score Sheet");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction("Print Score Sheet");
  Toolbar1->addSeparator();
  QAction* convert = Toolbar1->addAction("Convert Image");
  // Score sheets are always saved and printed with their grid lines.
  chbx_gridlines = new QCheckBox("Print Grid Lines", this);
  chbx_gridlines->setChecked(true);
  chbx_gridlines->hide();
  layout->addWidget(Toolbar1);

  MSFlexGrid1 = new QTableWidget(kScoreSheetRows, kScoreSheetColumns, this);
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setFont(GridFont());
  MSFlexGrid1->setStyleSheet("QTableWidget { gridline-color: #404040; background: white; }");
  // The grid is the window's width less 100 twips wide, from its left edge.
  auto* gridRow = new QHBoxLayout;
  gridRow->setContentsMargins(0, 0, Twips(100), 0);
  gridRow->addWidget(MSFlexGrid1);
  layout->addLayout(gridRow, 1);

  ChooseSaveFile = StandardSaveDialog(this, "Save Stat Report");
  AskPrinter = StandardPrintDialog(this);
  ShowError = StandardErrorBox(this);
  ShowConverter = [this] {
    FrmConverter converter(this);
    converter.exec();
    Activate();  // closing the converter activates the window again
  };
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(save, &QAction::triggered, this, [this] { SaveGrid(); });
  connect(print, &QAction::triggered, this, [this] { PrintGrid(); });
  connect(convert, &QAction::triggered, this, [this] { ShowConverter(); });
  connect(ComboScoreSheet, &QComboBox::activated, this, [this] { ComboScoreSheetClick(); });
  Activate();
}

void FrmTVR12::Activate() {
  // The chooser is emptied first, so each activation leaves the two names once.
  ComboScoreSheet->clear();
  ComboScoreSheet->addItem(Text(s_.HomeTeamName));
  ComboScoreSheet->addItem(Text(s_.VisitorTeamName));
  ComboScoreSheet->setCurrentIndex(first_ == FirstSheet::SideAtBat && s_.VisitorBatting == 1 ? 1 : 0);
  ComboScoreSheetClick();
}

void FrmTVR12::ComboScoreSheetClick() {
  const std::string chosen = Cp1252(ComboScoreSheet->currentText());
  if (chosen == s_.HomeTeamName) {
    HomeSheetShown = true;
    VisitorSheetShown = false;
  } else if (chosen == s_.VisitorTeamName) {
    VisitorSheetShown = true;
    HomeSheetShown = false;
  } else {
    return;
  }
  DrawScoreSheet();
}

void FrmTVR12::DrawScoreSheet() {
  if (!HomeSheetShown && !VisitorSheetShown) return;
  grid_ = tvr::DrawScoreSheet(s_, VisitorSheetShown ? Side::Visitors : Side::Home);
  ShowGrid();
}

void FrmTVR12::ShowGrid() { ShowReportGrid(*MSFlexGrid1, grid_, GridFont()); }

void FrmTVR12::SaveGrid() {
  const QImage picture = MakeGridPicture(grid_, *MSFlexGrid1, chbx_gridlines->isChecked());
  // The picture is also left on the clipboard, as the grid routines always did.
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(picture);
  SaveReportPicture(picture, ChooseSaveFile, ShowError, "TVR");
}

void FrmTVR12::PrintGrid() {
  PrintCancelled = true;
  PrintReport(
      AskPrinter,
      [this](QPrinter& printer, QString* error) {
        PrintCancelled = false;
        const QImage picture = MakeGridPicture(grid_, *MSFlexGrid1, chbx_gridlines->isChecked());
        if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(picture);
        return PrintPicture(printer, picture, error);
      },
      ShowError);
}

void ShowScoreSheetWindow(const GameState& s, QWidget* parent) {
  FrmTVR12 window(s, parent);
  window.exec();
}

}  // namespace tvr
