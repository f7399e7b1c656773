#include "common/ui/box_score_painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/ui/dialog_test_support.h"
#include "common/ui/printed_pdf_test_support.h"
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

// What `print` prints into a PDF file: the file's bytes, the file removed.
std::string PrintedPdf(const std::function<bool(QPrinter&)>& print) {
  const fs::path file = fs::temp_directory_path() / ("tvr_box_score_" + std::to_string(::getpid()) + ".pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  const bool printed = print(printer);
  std::ifstream in(file, std::ios::binary);
  std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  fs::remove(file);
  return printed ? pdf : "";
}
std::string PrintedPdf(const BoxScorePage& page) {
  return PrintedPdf([&](QPrinter& printer) { return PrintBoxScorePage(printer, page); });
}

TEST(BoxScorePainter, PrintingToAFileWritesAPdf) {
  testing_support::EnsureQtApplication();
  const std::string pdf = PrintedPdf(SmallPage());
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_TRUE(testing_support::PdfHoldsText(pdf)) << "the page printed blank";
  EXPECT_FALSE(testing_support::PdfHoldsAPicture(pdf));
}

// A grid's picture printed: the page holds it.
TEST(BoxScorePainter, APrintedPictureIsOnThePage) {
  testing_support::EnsureQtApplication();
  const QImage picture = BoxScoreImage(SmallPage());
  const std::string pdf = PrintedPdf([&](QPrinter& printer) { return PrintPicture(printer, picture); });
  ASSERT_FALSE(pdf.empty());
  EXPECT_TRUE(testing_support::PdfHoldsAPicture(pdf)) << "the page printed blank";
}

// A page as the stored box score draws it: its first line before any size is
// set, in the surface's font.
BoxScorePage GameNumberPage(int firstRowSize) {
  BoxScorePage page;
  page.Add(2, "GAME#: 3", firstRowSize);
  page.Add(30, "YANKEES (2 -  1) @ CUBS (1 -  2)", 12);
  page.Add(2, "Eter ss", 8);
  return page;
}

// The surface's font after a page: its own until a row sets a size, then its
// face at that size, bold.
TEST(BoxScorePainter, TheSurfacesFontHoldsUntilARowSetsASize) {
  testing_support::EnsureQtApplication();
  struct Case {
    std::vector<int> sizes;
    double points;  // 0: the surface's own font
  };
  const Case cases[] = {
      {{}, 0}, {{kSurfaceFont}, 0}, {{12}, 12}, {{kSurfaceFont, 12, 8}, 8}, {{12, 8, kSurfaceFont}, 8},
  };
  for (const QFont& start : {BoxScorePictureFont(), QFont("Sans Serif", 10)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(start.family().toStdString() + " " + std::to_string(c.sizes.size()));
      BoxScorePage page;
      for (int size : c.sizes) page.AddEmpty(size);
      const QFont after = BoxScoreFontAfter(page, start);
      EXPECT_EQ(after.family(), start.family());
      EXPECT_EQ(after.pointSizeF(), c.points == 0 ? start.pointSizeF() : c.points);
      EXPECT_EQ(after.bold(), c.points == 0 ? start.bold() : true);
    }
  }
  EXPECT_EQ(BoxScorePictureFont().pointSizeF(), 8.25);
  EXPECT_TRUE(BoxScorePictureFont().bold());
}

// The page drawn at 600 dots an inch, where 8.25 points and 8 are told
// apart (at a screen's 96 both come to 11 pixels).
QImage DrawnFine(const BoxScorePage& page, const QFont& start) {
  QImage image(3000, 600, QImage::Format_RGB32);
  constexpr int kDotsPerMetre = 600 * 10000 / 254;
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintBoxScore(painter, page, start);
  return image;
}

// A row of the surface's font is drawn in the size the surface has; a row of
// a set size in that size whatever the surface had.
TEST(BoxScorePainter, OnlyARowOfTheSurfacesFontFollowsTheSurfacesSize) {
  testing_support::EnsureQtApplication();
  QFont eight = BoxScorePictureFont();
  eight.setPointSizeF(8);
  EXPECT_NE(DrawnFine(GameNumberPage(kSurfaceFont), BoxScorePictureFont()),
            DrawnFine(GameNumberPage(kSurfaceFont), eight));
  EXPECT_EQ(DrawnFine(GameNumberPage(8), BoxScorePictureFont()), DrawnFine(GameNumberPage(8), eight));
  EXPECT_EQ(DrawnFine(GameNumberPage(kSurfaceFont), eight), DrawnFine(GameNumberPage(8), eight));
}

// The printer keeps its own face: the page sets only sizes and bold, so the
// picture's serif is nowhere in the printed file.
TEST(BoxScorePainter, PrintingKeepsThePrintersOwnFace) {
  testing_support::EnsureQtApplication();
  // The printer starts in the application's font, as every painter does.
  testing_support::ExpectOnlyThePrintersOwnFace(PrintedPdf(GameNumberPage(kSurfaceFont)));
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
