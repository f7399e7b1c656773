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
