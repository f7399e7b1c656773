#include "common/ui/grid_reports.h"

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <algorithm>
#include <optional>

#include "common/number_format.h"
#include "common/ui/report_grid_painter.h"
#include "common/ui/text.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// The grid alignment codes 0..9.
constexpr Qt::Alignment kAlignments[] = {
    /* 0 left top */ Qt::AlignLeft | Qt::AlignTop,
    /* 1 left centre */ Qt::AlignLeft | Qt::AlignVCenter,
    /* 2 left bottom */ Qt::AlignLeft | Qt::AlignBottom,
    /* 3 centre top */ Qt::AlignHCenter | Qt::AlignTop,
    /* 4 centre centre */ Qt::AlignCenter,
    /* 5 centre bottom */ Qt::AlignHCenter | Qt::AlignBottom,
    /* 6 right top */ Qt::AlignRight | Qt::AlignTop,
    /* 7 right centre */ Qt::AlignRight | Qt::AlignVCenter,
    /* 8 right bottom */ Qt::AlignRight | Qt::AlignBottom,
    /* 9 general */ Qt::AlignLeft | Qt::AlignVCenter,
};

QImage ToClipboard(const QImage& picture) {
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(picture);
  return picture;
}

}  // namespace

ReportGrid GridOfTable(const QTableWidget& table) {
  ReportGrid grid(table.rowCount(), table.columnCount(), 0, 0);
  for (int r = 0; r < table.rowCount(); ++r)
    grid.RowHeights[static_cast<size_t>(r)] = table.isRowHidden(r) ? 0 : table.rowHeight(r) * kTwipsPerPixel;
  for (int c = 0; c < table.columnCount(); ++c)
    grid.ColumnWidths[static_cast<size_t>(c)] = table.isColumnHidden(c) ? 0 : table.columnWidth(c) * kTwipsPerPixel;
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int c = 0; c < table.columnCount(); ++c) {
      const QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr) continue;
      ReportCell& cell = grid.At(r, c);
      cell.Text = Cp1252(item->text());
      cell.Bold = item->font().bold();
      cell.Red = item->foreground().color() == QColor(255, 0, 0);
      cell.Centred = (item->textAlignment() & Qt::AlignHCenter) != 0;
    }
  }
  return grid;
}

QImage CopyGrid(const QTableWidget& table) { return ToClipboard(ReportGridImage(GridOfTable(table), table.font())); }

QImage CopySelectedPictureToClipboard(const QTableWidget& table) {
  const auto ranges = table.selectedRanges();
  std::optional<GridBlock> block;
  if (ranges.size() == 1 && ranges.first().rowCount() * ranges.first().columnCount() > 1) {
    const auto& r = ranges.first();
    block = GridBlock{r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
  }
  return ToClipboard(ReportGridImage(GridOfTable(table), table.font(), block));
}

void SetGridTitle(QTableWidget& table, const std::vector<std::string>& captions) {
  const int columns = std::max(1, table.columnCount());
  for (size_t i = 0; i < captions.size(); ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    if (row >= table.rowCount()) break;
    if (table.item(row, column) == nullptr) table.setItem(row, column, new QTableWidgetItem);
    table.item(row, column)->setText(Text(captions[i]));
  }
}

void SetColAlign(QTableWidget& table, const std::vector<int>& align) {
  for (size_t c = 0; c < align.size() && static_cast<int>(c) < table.columnCount(); ++c) {
    const int code = align[c] >= 0 && align[c] <= 9 ? align[c] : 9;
    for (int r = 0; r < table.rowCount(); ++r) {
      if (table.item(r, static_cast<int>(c)) == nullptr) table.setItem(r, static_cast<int>(c), new QTableWidgetItem);
      table.item(r, static_cast<int>(c))->setTextAlignment(kAlignments[code]);
    }
  }
}

void SetColSize(QTableWidget& table, const std::vector<double>& percentages) {
  const double width = table.width() * kTwipsPerPixel;
  for (size_t c = 0; c < percentages.size() && static_cast<int>(c) < table.columnCount(); ++c)
    table.setColumnWidth(static_cast<int>(c), Twips(static_cast<int>(RoundHalfEven(percentages[c] * width / 100))));
}

}  // namespace tvr
