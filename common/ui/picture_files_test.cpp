/*
 * Tests the picture functions and the converter window against real files in a temporary folder.
 * The file tests write a small drawn page and read it back through Qt or giflib, comparing pixels
 * where the format is lossless and sizes where it is JPEG. The window tests put lambdas in place
 * of dialog callbacks, so that no modal box waits for a person, then click buttons and type keys
 * and look at the boxes, the bar, the reports and the files.
 */
#include "common/ui/picture_files.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <optional>

#include "common/ui/dialog_test_support.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/window_look_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The folder's name holds the process id, so test processes running side by side do not share
// files. It is removed after each test, also when an ASSERT ended the test early.
class PictureFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before any drawing: text painted with QPainter, and the windows of the later tests,
    // need a Qt application.
    testing_support::EnsureQtApplication();
    folder = fs::temp_directory_path() / ("tvr_pictures_" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A report-like picture: white, black text, a red code, grey lines.
  static QImage Report() {
    // The format matters to the comparisons: QImage equality also looks at formats, so pictures
    // read back are converted to RGB32 first.
    QImage image(300, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(10, 10, 200, 80);
    p.setPen(Qt::red);
    p.drawText(20, 40, "6-4-3");
    p.setPen(Qt::black);
    p.drawText(20, 70, "Leadoff cf");
    return image;
  }

  fs::path folder;
};

TEST_F(PictureFilesTest, EveryFormatReadsBackAtItsSize) {
  const QImage report = Report();
  struct Case {
    PictureFormat format;
    const char* name;
    QByteArray qtFormat;
  } cases[] = {
      {PictureFormat::Bmp, "page.bmp", "bmp"},
      {PictureFormat::Jpeg, "page.jpg", "jpeg"},
      {PictureFormat::Gif, "page.gif", "gif"},
      // Saved exactly as typed: a name without an extension is still a bitmap.
      {PictureFormat::Bmp, "page", "bmp"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder / c.name;
    ASSERT_EQ(SavePicture(report, file, c.format), "") << c.name;
    QImageReader reader(QString::fromStdString(file.string()));
    // The format is judged by the bytes, so the file named "page" must still answer "bmp".
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), c.qtFormat) << c.name;
    const QImage back = reader.read();
    EXPECT_EQ(back.size(), report.size()) << c.name;
  }
  // A report has few colours: the GIF holds them exactly.
  QImage gif;
  ASSERT_EQ(LoadPicture(folder / "page.gif", gif), "");
  EXPECT_EQ(gif.convertToFormat(QImage::Format_RGB32), report);
}

TEST_F(PictureFilesTest, GiflibReadsTheGif) {
  ASSERT_EQ(SavePicture(Report(), folder / "page.gif", PictureFormat::Gif), "");
  int error = 0;
  // Read with giflib itself, a second decoder beside Qt's; the ASSERT below guards the later uses
  // of the pointer.
  GifFileType* gif = DGifOpenFileName((folder / "page.gif").c_str(), &error);
  ASSERT_NE(gif, nullptr) << GifErrorString(error);
  EXPECT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->SWidth, 300);
  EXPECT_EQ(gif->SHeight, 120);
  EXPECT_EQ(gif->ImageCount, 1);
  DGifCloseFile(gif, &error);
}

TEST_F(PictureFilesTest, FailuresNameTheFileAndWriteNothing) {
  QImage picture;
  const std::string missing = LoadPicture(folder / "none.bmp", picture);
  EXPECT_NE(missing.find("none.bmp"), std::string::npos) << missing;
  // The source fails to load, so the target is never opened and none.gif must not appear.
  EXPECT_NE(ConvertPicture(folder / "none.bmp", folder / "none.gif", PictureFormat::Gif), "");
  EXPECT_FALSE(fs::exists(folder / "none.gif"));
  EXPECT_NE(SavePicture(Report(), folder / "no folder" / "page.bmp", PictureFormat::Bmp), "");
}

TEST_F(PictureFilesTest, ConversionsRoundTrip) {
  ASSERT_EQ(SavePicture(Report(), folder / "Game12.bmp", PictureFormat::Bmp), "");
  ASSERT_EQ(ConvertPicture(folder / "Game12.bmp", folder / "Game12.gif", PictureFormat::Gif), "");
  ASSERT_EQ(ConvertPicture(folder / "Game12.gif", folder / "Back.bmp", PictureFormat::Bmp), "");
  ASSERT_EQ(ConvertPicture(folder / "Game12.bmp", folder / "Game12.jpg", PictureFormat::Jpeg, 65), "");
  ASSERT_EQ(ConvertPicture(folder / "Game12.jpg", folder / "Back2.bmp", PictureFormat::Bmp), "");
  QImage back, back2;
  ASSERT_EQ(LoadPicture(folder / "Back.bmp", back), "");
  ASSERT_EQ(LoadPicture(folder / "Back2.bmp", back2), "");
  // The way through GIF keeps each pixel because the page has no more than 256 colours; the way
  // through JPEG is compared by size.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), Report());
  EXPECT_EQ(back2.size(), Report().size());
}

TEST(PictureConverter, TargetNamesAndQuality) {
  const std::pair<const char*, const char*> names[] = {
      {"/data/Game12.bmp", "/data/Game12.gif"},
      {"/data/photo.jpeg", "/data/photo.gif"},
      {"/data/noext", "/data/noext.gif"},
  };
  for (const auto& [source, target] : names) EXPECT_EQ(ConversionTarget(source, ".gif"), fs::path(target)) << source;
  const std::pair<int, int> qualities[] = {{5, 20}, {20, 20}, {65, 65}, {130, 100}};
  for (const auto& [bar, quality] : qualities) EXPECT_EQ(ConversionQuality(bar), quality) << bar;
}

TEST_F(PictureFilesTest, ConverterWindowBrowsesConvertsAndAsksBeforeReplacing) {
  ASSERT_EQ(SavePicture(Report(), folder / "Game12.bmp", PictureFormat::Bmp), "");
  FrmConverter window;
  EXPECT_EQ(window.SSTab1->currentIndex(), 1);  // "BmpToGif"
  testing_support::LookAt(window, "picture_converter");
  window.ChooseFile = [&](const QString&, const QString&) {
    return QString::fromStdString((folder / "Game12.bmp").string());
  };
  std::vector<std::pair<QString, bool>> reports;
  window.Report = [&](const QString& text, const QString&, bool failed) { reports.emplace_back(text, failed); };
  int asked = 0;
  // Answers no to the first question and yes to the second. The first conversion asks nothing,
  // since Game12.gif is not there yet.
  window.ConfirmReplace = [&](const QString&) { return ++asked > 1; };
  window.Browse[1]->click();
  EXPECT_EQ(window.Target[1]->text().toStdString(), (folder / "Game12.gif").string());
  window.ConvertButton[1]->click();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(QString("Successful Conversion"), false));
  EXPECT_TRUE(fs::exists(folder / "Game12.gif"));
  // The target is there now: the first answer keeps it, the second replaces it.
  window.ConvertButton[1]->click();
  EXPECT_EQ(reports.size(), 1u);
  window.ConvertButton[1]->click();
  EXPECT_EQ(reports.size(), 2u);
  // An empty source is reported as an error.
  window.ConvertButton[0]->click();
  // Tab 0 was never browsed, so its boxes are empty and Convert reports that without touching a
  // file.
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_TRUE(reports[2].second);
  // The compression bar stops at 20.
  window.HScroll1->setValue(5);
  // setValue(5) runs the bar's handler before it returns, and the handler sets 20, which in turn
  // writes the box.
  EXPECT_EQ(window.HScroll1->value(), 20);
  EXPECT_EQ(window.Text9->text(), "20");
}

TEST(PictureConverter, TypedCompressionRatiosAreKeptInTheBarsRange) {
  // 99999999999 does not fit an int yet counts as a whole number above the range, while "6.5" and
  // "7x" are no whole numbers and give nothing.
  const std::pair<const char*, std::optional<int>> ratios[] = {
      {"65", 65},   {" 80 ", 80},         {"20", 20},  {"130", 130}, {"5", 20},   {"-3", 20},
      {"200", 130}, {"99999999999", 130}, {"abc", {}}, {"", {}},     {"6.5", {}}, {"7x", {}},
  };
  for (const auto& [text, ratio] : ratios) EXPECT_EQ(TypedCompressionRatio(text), ratio) << '"' << text << '"';
}

// The ratio box takes typing as well as the bar: a ratio typed in range
// moves the bar, one outside is kept in range when typed, one that is no
// number is told and converts nothing, and the typed ratio is the quality
// the picture is written with.
TEST_F(PictureFilesTest, TheCompressionRatioIsTypedAsWellAsSetWithTheBar) {
  ASSERT_EQ(SavePicture(Report(), folder / "Game12.bmp", PictureFormat::Bmp), "");
  FrmConverter window;
  std::vector<std::pair<QString, bool>> reports;
  window.Report = [&](const QString& text, const QString&, bool failed) { reports.emplace_back(text, failed); };
  window.ConfirmReplace = [](const QString&) { return true; };
  window.Source[3]->setText(QString::fromStdString((folder / "Game12.bmp").string()));
  window.Target[3]->setText(QString::fromStdString((folder / "Game12.jpg").string()));
  EXPECT_FALSE(window.Text9->isReadOnly());
  window.SSTab1->setCurrentIndex(3);
  testing_support::LookAt(window, "picture_converter_jpeg");
  // Keys are sent rather than setText called, because textEdited fires for a user's edits and not
  // for setText; selecting all makes the first key replace the old text.
  const auto type = [&](const char* text) {
    window.Text9->selectAll();
    QTest::keyClicks(window.Text9, text);
  };

  type("80");
  EXPECT_EQ(window.HScroll1->value(), 80);
  type("5");
  EXPECT_EQ(window.HScroll1->value(), 80);  // not yet a ratio of the bar's
  // Return finishes the editing, which raises 5 to 20 in the box and on the bar.
  QTest::keyClick(window.Text9, Qt::Key_Return);
  EXPECT_EQ(window.Text9->text(), "20");
  EXPECT_EQ(window.HScroll1->value(), 20);
  // On the way the bar follows "40" and then ignores "400"; the click itself brings it to 130
  // through Convert.
  type("400");
  window.ConvertButton[3]->click();  // kept in range on the way
  EXPECT_EQ(window.Text9->text(), "130");
  EXPECT_EQ(window.HScroll1->value(), 130);

  type("high");
  window.ConvertButton[3]->click();
  // The first of the two reports is the success of the conversion at 130.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1], std::make_pair(QString("The compression ratio \"high\" is not a whole number from 20 to 130; "
                                               "nothing was converted."),
                                       true));
  EXPECT_EQ(window.Text9->text(), "high");  // kept for mending

  std::uintmax_t sizes[2] = {};
  for (int i = 0; i < 2; ++i) {
    // Removed first so that the file found afterwards was written by this round, with no question
    // about replacing it.
    fs::remove(folder / "Game12.jpg");
    type(i == 0 ? "20" : "100");
    window.ConvertButton[3]->click();
    ASSERT_TRUE(fs::exists(folder / "Game12.jpg")) << i;
    sizes[i] = fs::file_size(folder / "Game12.jpg");
  }
  // Quality 20 must give a smaller JPEG than quality 100, which shows that the typed ratio reaches
  // the writer.
  EXPECT_LT(sizes[0], sizes[1]);
  EXPECT_EQ(reports.back(), std::make_pair(QString("Successful Conversion"), false));
}

}  // namespace
}  // namespace tvr
