#include "common/ui/grid_reports.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QTableWidget>
#include <cmath>

#include "common/pages/report_grid.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

TEST(GridReports, TitlesAlignmentsAndSizes) {
  testing_support::EnsureQtApplication();
  QTableWidget table(3, 4);
  table.resize(400, 200);
  // Cell numbers run along the rows: the fifth caption opens row 1.
  SetGridTitle(table, {"Player", "AB", "H", "AVG", "next row"});
  EXPECT_EQ(table.item(0, 3)->text(), "AVG");
  EXPECT_EQ(table.item(1, 0)->text(), "next row");
  SetColAlign(table, {1, 4, 7});
  EXPECT_EQ(table.item(2, 1)->textAlignment(), static_cast<int>(Qt::AlignCenter));
  EXPECT_EQ(table.item(2, 2)->textAlignment(), static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
  SetColSize(table, {50, 25});
  EXPECT_EQ(table.columnWidth(0), 200);
  EXPECT_EQ(table.columnWidth(1), 100);
}

TEST(GridReports, PicturesOfTheWholeTableOrTheSelectionReachTheClipboard) {
  testing_support::EnsureQtApplication();
  QTableWidget table(4, 3);
  for (int r = 0; r < 4; ++r) table.setRowHeight(r, 20);
  for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 50);
  table.setRowHidden(3, true);
  const QImage whole = CopyGrid(table);
  EXPECT_EQ(whole.size(), QSize(151, 61));
  table.setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  const QImage block = CopySelectedPictureToClipboard(table);
  EXPECT_EQ(block.size(), QSize(101, 41));
  ASSERT_NE(QApplication::clipboard(), nullptr);
  EXPECT_EQ(QApplication::clipboard()->image().size(), block.size());
}

// The picture of a grid shows each cell as the grid shows it, whatever its
// neighbours show: a code in red where the grid has it red, another text
// black; a bold cell in bold beside a plain one of the same text.
TEST(GridReports, ThePictureShowsEachCellInItsOwnColourAndWeight) {
  testing_support::EnsureQtApplication();
  QTableWidget table(1, 4);
  table.setFont(MakeFont("Arial", 9));
  table.setRowHeight(0, 24);
  const char* texts[] = {"K", "K", "GO 6-3", "GO 6-3"};
  for (int c = 0; c < 4; ++c) {
    table.setColumnWidth(c, 60);
    table.setItem(0, c, new QTableWidgetItem(texts[c]));
  }
  table.item(0, 0)->setForeground(QColor(255, 0, 0));
  QFont bold = table.font();
  bold.setBold(true);
  table.item(0, 2)->setFont(bold);
  const QImage picture = CopyGrid(table);

  // Within each cell, clear of its lines: the red ink and the dark ink.
  struct Ink {
    int red = 0, dark = 0;
  };
  const auto inkOf = [&](int column) {
    Ink ink;
    for (int x = column * 60 + 2; x < column * 60 + 58; ++x)
      for (int y = 2; y < 22; ++y) {
        const QColor p = picture.pixelColor(x, y);
        if (p.red() > 160 && p.green() < 100 && p.blue() < 100) ++ink.red;
        if (p.red() < 100 && p.green() < 100 && p.blue() < 100) ++ink.dark;
      }
    return ink;
  };
  EXPECT_GT(inkOf(0).red, 0);
  EXPECT_EQ(inkOf(0).dark, 0);
  EXPECT_EQ(inkOf(1).red, 0);
  EXPECT_GT(inkOf(1).dark, 0);
  EXPECT_GT(inkOf(2).dark, inkOf(3).dark + inkOf(3).dark / 5);  // bold: a fifth more ink at least
  EXPECT_EQ(inkOf(2).red + inkOf(3).red, 0);
}

// A code one pixel too wide for its cell's line takes two lines instead of
// being cut short to "GO ...": the cell's room is its width less its grid
// line and the item view's margins.
TEST(GridReports, ACodeTooWideForOneLineOfItsCellTakesTwo) {
  testing_support::EnsureQtApplication();
  const QFont font = MakeFont("Arial", 9);
  const int wide = static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance("GO 3U")));
  const int oneLine = QFontMetrics(font).height() + 4;
  for (const auto& [extra, lines] : {std::pair{6, 2}, std::pair{7, 1}}) {
    QTableWidget table;
    ReportGrid grid(1, 1, oneLine * kTwipsPerPixel, (wide + extra) * kTwipsPerPixel);
    grid.At(0, 0).Text = "GO 3U";
    ShowReportGrid(table, grid, font);
    EXPECT_EQ(table.rowHeight(0) >= 2 * QFontMetrics(font).height(), lines == 2) << extra;
  }
}

}  // namespace
}  // namespace tvr
