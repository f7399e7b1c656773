/*
 * Turns a CardSheetModel into a filled QTableWidget and shows it in a modal dialog.
 * ShowCardImageWindow has the hitter or pitcher model built, FrmTVR60::Draw passes it to
 * FillCardGrid, and the model's Problem text, if there is one, goes into a label laid over the
 * grid. FillCardGrid works in passes that depend on their order: sizes, then items, then merged
 * spans, then pictures. The constructor leaves both grid and label hidden, so a window shows no
 * card until Draw has run.
 */
#include "game/screen/card_view_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>

#include "common/ui/widgets.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

constexpr int kDefaultRowHeight = 16;  // pixels, for rows without a height of their own

// The length is passed explicitly and each byte becomes one Latin-1 character, so text with bytes
// above 127 is not read as UTF-8.
QString Text(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

Qt::Alignment ToQtAlignment(CellAlign align) {
  switch (align) {
    case CellAlign::LeftTop:
      return Qt::AlignLeft | Qt::AlignTop;
    case CellAlign::LeftBottom:
      return Qt::AlignLeft | Qt::AlignBottom;
    case CellAlign::Centre:
      return Qt::AlignCenter;
    case CellAlign::RightCentre:
      return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::RightBottom:
      return Qt::AlignRight | Qt::AlignBottom;
    // Default shares the left-centre result, so a cell and a column that both leave the alignment
    // open still get a definite one.
    case CellAlign::LeftCentre:
    case CellAlign::Default:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace

void FillCardGrid(QTableWidget& grid, const CardSheetModel& m) {
  grid.setUpdatesEnabled(false);
  // The same grid can be filled again with another card. Merges left from the last one would hide
  // cells of the new one, so they go before any text is set.
  grid.clearSpans();
  grid.clear();
  grid.setRowCount(CardSheetModel::kRows);
  grid.setColumnCount(CardSheetModel::kColumns);
  for (int c = 0; c < CardSheetModel::kColumns; ++c) grid.setColumnWidth(c, Twips(m.ColumnWidth[c]));
  for (int r = 0; r < CardSheetModel::kRows; ++r)
    grid.setRowHeight(r, m.RowHeight[r] > 0 ? Twips(m.RowHeight[r]) : kDefaultRowHeight);
  // The model picks white or a light grey, #d4d0c8. The colour is used twice: in the style sheet
  // for the area behind the cells, and below for cells without a Back colour of their own.
  const QColor background = m.WhiteBackground ? QColor(Qt::white) : QColor(212, 208, 200);
  grid.setStyleSheet(
      QString("QTableWidget { background-color: %1; gridline-color: #c0c0c0; border: 1px solid #404040; }")
          .arg(background.name()));
  const QFont base = grid.font();
  for (int r = 0; r < CardSheetModel::kRows; ++r) {
    for (int c = 0; c < CardSheetModel::kColumns; ++c) {
      const CardSheetCell& cell = m.Cells[r][c];
      auto* item = new QTableWidgetItem(Text(cell.Text));
      // Each cell starts from a fresh copy of the grid's font, so a family or size set for one
      // cell does not carry over to the next.
      QFont f = base;
      if (!cell.Font.empty()) f.setFamily(WindowFontFamily(Text(cell.Font)));
      if (cell.Size > 0) f.setPointSizeF(cell.Size);
      f.setBold(cell.Bold);
      item->setFont(f);
      item->setForeground(cell.Fore ? ToQColor(*cell.Fore) : QColor(Qt::black));
      item->setBackground(cell.Back ? ToQColor(*cell.Back) : background);
      // A cell's own alignment wins; Default hands the choice to its column.
      item->setTextAlignment(ToQtAlignment(cell.Align != CellAlign::Default ? cell.Align : m.ColumnAlign[c]));
      // The grid takes ownership of the item and deletes it when it is cleared or refilled.
      grid.setItem(r, c, item);
    }
  }
  // Free merging: neighbouring cells of a mergeable row with the same text
  // show as one.
  for (int r = 0; r < CardSheetModel::kRows; ++r) {
    if (!m.Mergeable[r]) continue;
    // The first and last columns never merge. With 11 columns, c runs from 1 to 9. A name repeated
    // in columns 2 to 7 starts at c = 2, stops with end = 8 and gets a span of 6; the search then
    // goes on from column 8. Empty cells stay single, however many stand side by side.
    for (int c = 1; c < CardSheetModel::kColumns - 1;) {
      int end = c + 1;
      while (end < CardSheetModel::kColumns - 1 && !m.Cells[r][c].Text.empty() &&
             m.Cells[r][end].Text == m.Cells[r][c].Text)
        ++end;
      if (end - c > 1) grid.setSpan(r, c, 1, end - c);
      c = end;
    }
  }
  // Pictures (the club's logo) over their cells; a merged pair shows one.
  for (int r = 0; r < CardSheetModel::kRows; ++r) {
    for (int c = 0; c < CardSheetModel::kColumns; ++c) {
      const CardSheetCell& cell = m.Cells[r][c];
      if (cell.Picture.empty()) continue;
      if (c > 0 && grid.columnSpan(r, c) == 1 && m.Cells[r][c - 1].Picture == cell.Picture && m.Mergeable[r] &&
          m.Cells[r][c - 1].Text == cell.Text)
        continue;
      // The path is read as UTF-8, unlike the card texts. A picture that cannot be loaded is
      // skipped and the cell keeps its text.
      QPixmap picture(QString::fromStdString(cell.Picture));
      if (picture.isNull()) continue;
      // Created without a parent because setCellWidget hands it to the grid. Its transparent
      // background lets the cell's colour show around the picture.
      auto* label = new QLabel;
      label->setPixmap(picture);
      label->setAlignment(ToQtAlignment(cell.PictureAlign));
      label->setStyleSheet("background: transparent;");
      grid.setCellWidget(r, c, label);
    }
  }
  grid.setUpdatesEnabled(true);
}

FrmTVR60::FrmTVR60(QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(7230, 5475));
  PaintBackground(this, kDarkGreen);
  CardSheet = new QTableWidget(CardSheetModel::kRows, CardSheetModel::kColumns, this);
  CardSheet->setObjectName("CardSheet");
  // The card's own frame columns go a little past the grid's right edge, as
  // they do in the main window's card grids.
  CardSheet->setGeometry(TwipsRect(190, 172, 6850, 5130));
  CardSheet->hide();
  CardSheet->horizontalHeader()->hide();
  CardSheet->verticalHeader()->hide();
  // Qt widens any section below the header's minimum size, which would spoil the card's narrowest
  // columns and rows.
  CardSheet->horizontalHeader()->setMinimumSectionSize(1);
  CardSheet->verticalHeader()->setMinimumSectionSize(1);
  CardSheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CardSheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CardSheet->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CardSheet->setSelectionMode(QAbstractItemView::NoSelection);
  CardSheet->setFocusPolicy(Qt::NoFocus);
  CardSheet->setFont(MakeFont("MS Sans Serif", 8));
  // Placed by Draw, which knows the grid's final geometry; until then it stays hidden.
  lblProblem = new QLabel(this);
  lblProblem->setObjectName("lblProblem");
  lblProblem->setWordWrap(true);
  lblProblem->setStyleSheet("color: #ff0000;");
  lblProblem->hide();
}

void FrmTVR60::Draw(const CardSheetModel& m) {
  FillCardGrid(*CardSheet, m);
  CardSheet->show();
  // A card that cannot be read leaves its grid empty below the name row;
  // why stands there.
  const QRect grid = CardSheet->geometry();
  lblProblem->setText(Text(m.Problem));
  lblProblem->setGeometry(grid.left() + 8, grid.top() + grid.height() / 2, grid.width() - 16, 48);
  // Set both ways, so drawing a readable card after an unreadable one takes the old message away.
  lblProblem->setVisible(!m.Problem.empty());
  lblProblem->raise();
}

void ShowCardImageWindow(Game& g, CardKind kind, std::string_view playerName, std::string_view teamName,
                         QWidget* parent) {
  // The card is drawn whole before any event runs, so no second drawing can
  // start meanwhile; a card that cannot be read is told in the window.
  FrmTVR60 window(parent);
  window.Draw(kind == CardKind::Hitter ? HitterCardSheet(g, playerName, teamName)
                                       : PitcherCardSheet(g, playerName, teamName));
  CentreOnScreen(&window);
  // Blocks until the user closes the window. The window lives on the stack, so no pointer to it
  // may be kept after this call.
  window.exec();
}

}  // namespace tvr
