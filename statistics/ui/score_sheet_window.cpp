#include "statistics/ui/score_sheet_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "common/file_io.h"
#include "common/ui/box_score_painter.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/report_grid_painter.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"

namespace tvr::stats {

namespace {

constexpr int kRows = 44;
constexpr int kColumns = 32;
constexpr int kShownRowHeight = 500;    // twips
constexpr int kDefaultRowHeight = 300;  // the substitutes' rows
constexpr int kNameWidth = 2000;
constexpr int kLetterWidth = 700;
constexpr int kInningWidth = 750;
constexpr int kSubstitutesHeadingRow = 28;
constexpr int kFirstSubstituteRow = 29;

std::string WithoutPrefix(const std::string& name) { return name.size() > 2 ? name.substr(2) : ""; }

// `GetCode`: batting slot 1..9 as the letter "A".."I".
std::string GetCode(int code) {
  return code >= 1 && code <= 9 ? std::string(1, static_cast<char>('A' + code - 1)) : "";
}

QFont GridFont() {
  QFont font("Bookman Old Style");
  if (!QFontDatabase::hasFamily("Bookman Old Style")) font.setStretch(QFont::Condensed);
  font.setPointSizeF(9.75);
  font.setWeight(QFont::DemiBold);
  return font;
}

std::optional<GridBlock> SelectedBlock(const QTableWidget& shown) {
  const auto ranges = shown.selectedRanges();
  if (ranges.size() != 1) return std::nullopt;
  const QTableWidgetSelectionRange& r = ranges.first();
  if (r.rowCount() * r.columnCount() <= 1) return std::nullopt;
  return GridBlock{r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
}

}  // namespace

ReportGrid ScoreSheetGrid(const GameState& s, Side side) {
  ReportGrid grid(kRows, kColumns, kDefaultRowHeight, kInningWidth);
  grid.RowHeights[0] = kShownRowHeight;
  grid.ColumnWidths[0] = kNameWidth;
  grid.ColumnWidths[1] = kLetterWidth;
  grid.MergedColumns = {0, 1};
  grid.At(0, 0) = {"Batters", true, false, false};
  grid.At(0, 1) = {"PH Subs", false, false, true};
  for (int column = 2; column < kColumns; ++column)
    grid.At(0, column) = {std::to_string(column - 1), false, false, true};
  for (int row = 1; row <= 27; ++row) {
    // The second and third row of a slot show only when a code needs them.
    grid.RowHeights[static_cast<size_t>(row)] = row % 3 == 1 ? kShownRowHeight : 0;
    const size_t used = static_cast<size_t>((row - 1) / 3 + (side == Side::Visitors ? 1 : 10));
    grid.At(row, 0) = {used < s.GamePlayersUsed.size() ? WithoutPrefix(TrimBlanks(s.GamePlayersUsed[used])) : "", true,
                       false, false};
    grid.At(row, 1) = {GetCode((row + 2) / 3), false, false, true};
    for (int column = 2; column < kColumns; ++column) grid.At(row, column) = {"", false, true, true};
  }
  const ScoreSheetTable& sheet = Of(s, side, sides::ScoreSheet);
  for (int inning = 1; inning <= 30; ++inning) {
    for (int slot = 1; slot <= 9; ++slot) {
      const auto& cell = sheet[static_cast<size_t>((inning - 1) * 9 + slot)];
      for (int code = 0; code < 3; ++code) {
        const std::string text = TrimBlanks(cell[static_cast<size_t>(code)]);
        const int row = 3 * slot - 2 + code;
        if (code > 0 && text.empty()) continue;
        grid.At(row, inning + 1).Text = text;
        if (code > 0) grid.RowHeights[static_cast<size_t>(row)] = kShownRowHeight;
      }
    }
  }
  grid.RowHeights[kSubstitutesHeadingRow] = kShownRowHeight;
  grid.At(kSubstitutesHeadingRow, 0).Text = "Pinch Hitter/Subs";
  grid.At(kSubstitutesHeadingRow, 1).Text = "Code";
  grid.At(kSubstitutesHeadingRow, 2).Text = "Inn";
  int row = kFirstSubstituteRow;
  for (const auto& entry : Of(s, side, sides::SubstitutionLog)) {
    if (row >= kRows) break;
    if (TrimBlanks(entry[0]).empty()) continue;
    grid.At(row, 0).Text = WithoutPrefix(entry[0]);
    grid.At(row, 1).Text = GetCode(static_cast<int>(std::strtod(entry[1].c_str(), nullptr)));
    grid.At(row, 2).Text = std::to_string(static_cast<int>(std::floor(std::strtod(entry[2].c_str(), nullptr) + 1)));
    ++row;
  }
  for (int r = kSubstitutesHeadingRow; r < kRows; ++r)
    for (int column = 1; column < kColumns; ++column) grid.At(r, column).Centred = true;
  return grid;
}

FrmSta10::FrmSta10(const GameState& handOff, QWidget* parent)
    : QDialog(parent), s_(handOff), grid_(kRows, kColumns, 0, 0) {
  setObjectName(kId);
  setWindowTitle("Score Sheet");
  setModal(true);
  setFixedSize(TwipsSize(15270, 11085));
  PaintBackground(this, kDarkGreen);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Toolbar1 = new QToolBar(this);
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
  MSFlexGrid1 = new QTableWidget(kRows, kColumns, this);
  MSFlexGrid1->horizontalHeader()->hide();
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setFont(GridFont());
  MSFlexGrid1->setStyleSheet("QTableWidget { gridline-color: #404040; background: white; }");
  layout->addWidget(MSFlexGrid1, 1);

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

void FrmSta10::Activate() {
  // The chooser is emptied first, so each activation leaves the two names once.
  ComboScoreSheet->clear();
  ComboScoreSheet->addItem(Text(s_.HomeTeamName));
  ComboScoreSheet->addItem(Text(s_.VisitorTeamName));
  ComboScoreSheet->setCurrentIndex(0);
  ComboScoreSheetClick();
}

void FrmSta10::ComboScoreSheetClick() {
  const std::string chosen = Cp1252(ComboScoreSheet->currentText());
  Side side;
  if (chosen == s_.HomeTeamName)
    side = Side::Home;
  else if (chosen == s_.VisitorTeamName)
    side = Side::Visitors;
  else
    return;
  grid_ = ScoreSheetGrid(s_, side);
  ShowReportGrid(*MSFlexGrid1, grid_, GridFont());
}

QImage FrmSta10::Picture() const {
  const QImage picture = ReportGridImage(grid_, GridFont(), SelectedBlock(*MSFlexGrid1), chbx_gridlines->isChecked());
  // The picture is also left on the clipboard, as the grid routines always did.
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(picture);
  return picture;
}

void FrmSta10::SaveGrid() { SaveReportPicture(Picture(), ChooseSaveFile, ShowError, "TVR"); }

void FrmSta10::PrintGrid() {
  PrintReport(
      AskPrinter, [this](QPrinter& printer, QString* error) { return PrintPicture(printer, Picture(), error); },
      ShowError);
}

}  // namespace tvr::stats
