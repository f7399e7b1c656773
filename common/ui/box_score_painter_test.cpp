#include "common/ui/box_score_painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPrinter>
#include <filesystem>
#include <fstream>

#include "common/ui/dialog_test_support.h"
#include "common/ui/report_grid_painter.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

BoxScorePage SmallPage() {
  BoxScorePage page;
  page.AddEmpty();
  page.Add(30, "BLUE JAYS @ YANKEES", 12);
  page.AddEmpty();
  page.Rows.push_back({8, {{25, "AB"}, {30, "R"}, {36, "H"}}});
  page.Rows.push_back({8, {{2, "Leadoff cf"}, {25, "4"}, {30, "1"}, {36, "2"}}});
  return page;
}

bool HasInk(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(BoxScorePainter, PageIsTheDesignedSizeAndGrowsForLongRows) {
  testing_support::EnsureQtApplication();
  const QImage image = BoxScoreImage(SmallPage());
  EXPECT_EQ(image.size(), BoxScorePageSize());
  EXPECT_TRUE(HasInk(image));
  BoxScorePage wide = SmallPage();
  wide.Add(184, "E");  // the E column of a 30-inning line score
  EXPECT_GT(BoxScoreImage(wide).width(), BoxScorePageSize().width());
}

TEST(BoxScorePainter, PrintingToAFileWritesAPdf) {
  testing_support::EnsureQtApplication();
  const fs::path file = fs::temp_directory_path() / ("tvr_box_score_" + std::to_string(::getpid()) + ".pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  ASSERT_TRUE(PrintBoxScorePage(printer, SmallPage()));
  std::ifstream in(file, std::ios::binary);
  std::string head(5, '\0');
  in.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  fs::remove(file);
}

// A grid's picture is printed at 2540 / 1440 / 3 of its size on screen: a
// picture one inch wide on screen (96 pixels) takes 0.588 inches of paper.
TEST(BoxScorePainter, GridPicturesArePrintedAtAboutThreeFifthsOfTheirScreenSize) {
  testing_support::EnsureQtApplication();
  const QSizeF size = GridPrintSize(QImage(96, 192, QImage::Format_RGB32), 1200, 600);
  EXPECT_NEAR(size.width(), 1200 * 2540.0 / 1440 / 3, 1e-6);
  EXPECT_NEAR(size.height(), 2 * 600 * 2540.0 / 1440 / 3, 1e-6);
}

TEST(ReportGridPainter, WholeGridOrBlockWithHiddenRowsLeftOut) {
  testing_support::EnsureQtApplication();
  ReportGrid grid(4, 3, 300, 750);
  grid.RowHeights[2] = 0;
  grid.At(1, 1).Text = "K";
  const QFont font("Sans Serif", 9);
  const QImage whole = ReportGridImage(grid, font);
  EXPECT_EQ(whole.size(), QSize(3 * 50 + 1, 3 * 20 + 1));
  const QImage block = ReportGridImage(grid, font, GridBlock{1, 1, 3, 2});
  EXPECT_EQ(block.size(), QSize(2 * 50 + 1, 2 * 20 + 1));
  EXPECT_TRUE(HasInk(block));
}

// Without the grid-lines box ticked an empty grid's picture is blank; with
// it the lines are drawn.
TEST(ReportGridPainter, GridLinesOnlyWhenAskedFor) {
  testing_support::EnsureQtApplication();
  const ReportGrid grid(3, 3, 300, 750);
  const QFont font("Sans Serif", 9);
  EXPECT_FALSE(HasInk(ReportGridImage(grid, font, std::nullopt, false)));
  EXPECT_TRUE(HasInk(ReportGridImage(grid, font, std::nullopt, true)));
}

}  // namespace
}  // namespace tvr
