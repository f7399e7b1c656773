/*
 * Runs the picture, logo and GIF makers and reads their output back through Qt's own image loader,
 * so a file counts as good only if an independent decoder accepts it. The fixture tests write into
 * a scratch folder that is created before and deleted after each of them, and compare the files
 * found there with the name list, the chart table or the Teams rows. The GIF encoder tests need no
 * folder: they encode small pictures in memory, one to be decoded pixel by pixel and the others to
 * be refused.
 */
#include "seasondata/pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <algorithm>

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "rules/chart_table.h"
#include "seasondata/gif_writer.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests that run at the same time out of each
    // other's folder.
    root = fs::temp_directory_path() / ("tvr_pictures_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An aborted run skips TearDown, and a later process can get the same id, so leftovers are
    // cleared before the folder is made.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(PicturesTest, EveryPictureTheWindowsLoadIsWrittenAndReadsBack) {
  WriteGamePictures(root);
  const std::vector<std::string> names = GamePictureNames();
  // The cover, 6 white and 6 black faces, 10 red and 10 pitcher's die
  // faces, and the 58 charts.
  EXPECT_EQ(names.size(), 33u + 58u);
  for (const char* name : {"TVRCoverNoTitle.gif", "WDIEONE.gif", "WDIESIX.gif", "BDIETHR.gif", "BDIEFIV.gif",
                           "rzertensidedie.bmp", "rnintensidedie.bmp", "PDie_M3.gif", "PDie_2D.gif", "PDie_R.gif"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string bytes = ReadWholeFile(root / name);
    // The extension decides which signature the file must open with: three bytes "GIF", or two
    // bytes "BM" for a bitmap.
    const bool gif = name.ends_with(".gif");
    EXPECT_EQ(bytes.substr(0, gif ? 3 : 2), gif ? "GIF" : "BM");
    QImage image;
    // Stops the test at the first unreadable file, since the size checks below mean nothing
    // without a loaded image.
    ASSERT_TRUE(image.load(QString::fromStdString((root / name).string()))) << "Qt cannot read it";
    const bool cover = name == "TVRCoverNoTitle.gif";
    const bool die = name.starts_with("WDIE") || name.starts_with("BDIE") || name.ends_with("tensidedie.bmp") ||
                     name.starts_with("PDie_");
    if (!cover && !die) continue;  // a chart: see below
    EXPECT_EQ(image.width(), cover ? kCoverWidth : kDieSize);
    EXPECT_EQ(image.height(), cover ? kCoverHeight : kDieSize);
  }
  // The dice faces differ from one another.
  QImage one(QString::fromStdString((root / "WDIEONE.gif").string()));
  QImage six(QString::fromStdString((root / "WDIESIX.gif").string()));
  // Both faces are brought to one pixel format first, so that a difference in how they were loaded
  // cannot pass for a difference in the drawing.
  EXPECT_NE(one.convertToFormat(QImage::Format_RGB32), six.convertToFormat(QImage::Format_RGB32));
}

TEST_F(PicturesTest, TheSameMakerWritesTheSameBytes) {
  // Lies inside root, so TearDown removes the second set along with the first.
  const fs::path again = root / "again";
  fs::create_directories(again);
  WriteGamePictures(root);
  WriteGamePictures(again);
  for (const std::string& name : GamePictureNames())
    EXPECT_EQ(ReadWholeFile(root / name), ReadWholeFile(again / name)) << name;
}

// Every chart of the game's chart table, at the size of its window's client
// area, white where the game marks no cell.
TEST_F(PicturesTest, EveryChartIsWrittenAtItsWindowsSize) {
  WriteGamePictures(root);
  for (const ChartTableEntry& chart : ChartTable()) {
    SCOPED_TRACE(chart.pictureFile);
    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString((root / chart.pictureFile).string())));
    // The chart table holds its client sizes in units of which fifteen make a pixel: a clientWidth
    // of 6000 asks for a picture 400 pixels wide.
    EXPECT_EQ(image.width(), chart.clientWidth / 15);
    EXPECT_EQ(image.height(), chart.clientHeight / 15);
  }
  // The SP outs chart's die-0 cell, which the game inverts, is drawn with
  // its border and text on white.
  QImage spOuts(QString::fromStdString((root / "SPOuts.gif").string()));
  spOuts = spOuts.convertToFormat(QImage::Format_RGB32);
  // The cell's left edge is at x = 89, so x = 129 falls inside it, while the check below samples
  // the edge itself in the same row, y = 64. The mask drops the alpha byte that pixel() returns
  // with the colour.
  EXPECT_EQ(spOuts.pixel(89 + 40, 56 + 8) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_NE(spOuts.pixel(89, 56 + 8) & 0xFFFFFF, 0xFFFFFFu);  // the border
}

TEST_F(PicturesTest, CardLogosAreDrawnForEveryScheduledClubAndNamedInTeams) {
  Database db(root / "TVR.db", Database::OpenMode::CreateIfMissing);
  db.Execute("INSERT INTO Teams (LeagueID, ScheduleID, Team, TeamCity) VALUES (1, 3, 'Red Sox', 'Boston')");
  db.Execute("INSERT INTO Teams (LeagueID, ScheduleID, Team, TeamCity) VALUES (2, 3, 'Red Sox', 'Boston')");
  // A row without a ScheduleID is not a scheduled club, so its CardLogo must stay NULL, while both
  // Red Sox rows, one per league, must get the same stem.
  db.Execute("INSERT INTO Teams (LeagueID, ScheduleID, Team, TeamCity) VALUES (1, NULL, 'AL Stars', 'AL Stars')");
  WriteCardLogos(db, root);
  EXPECT_EQ(CardLogoStem("Red Sox"), "RED_SOX");
  for (const DbRow& row : db.Query("SELECT Team, CardLogo FROM Teams ORDER BY rowid")) {
    if (row.Text("Team") == "AL Stars")
      EXPECT_TRUE(row.IsNull("CardLogo"));
    else
      EXPECT_EQ(row.Text("CardLogo"), "RED_SOX");
  }
  QImage top, bottom;
  ASSERT_TRUE(top.load(QString::fromStdString((root / "Card Logos" / "RED_SOX_A.gif").string())));
  ASSERT_TRUE(bottom.load(QString::fromStdString((root / "Card Logos" / "RED_SOX_B.gif").string())));
  EXPECT_EQ(top.size(), QSize(133, 20));
  EXPECT_EQ(bottom.size(), QSize(133, 16));
}

TEST(GifWriter, EncodesThePaletteAndPixelsExactly) {
  IndexedPicture picture;
  picture.width = 3;
  picture.height = 2;
  picture.palette = {0xFF0000, 0x00FF00, 0x0000FF};  // padded to four colours in the file
  picture.pixels = {0, 1, 2, 2, 1, 0};
  const std::string bytes = EncodeGif(picture);
  QImage image;
  ASSERT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()), "GIF"));
  ASSERT_EQ(image.size(), QSize(3, 2));
  // The second row is the first one reversed, so swapped rows or mirrored columns would show up as
  // wrong colours.
  const QRgb expected[2][3] = {{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)},
                               {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, expected[y][x] & 0xFFFFFF) << x << "," << y;
}

TEST(GifWriter, RefusesAPictureThatDoesNotHoldTogether) {
  IndexedPicture good;
  good.width = 2;
  good.height = 1;
  good.palette = {0, 0xFFFFFF};
  good.pixels = {0, 1};
  struct Case {
    const char* what;
    IndexedPicture picture;
  };
  // Each case copies the good picture and breaks one thing only, so a refusal can be put down to
  // that one fault.
  std::vector<Case> cases;
  cases.push_back({"short pixels", good});
  cases.back().picture.pixels.pop_back();
  cases.push_back({"empty palette", good});
  cases.back().picture.palette.clear();
  cases.push_back({"index past the palette", good});
  // A palette of two colours allows the indexes 0 and 1, which makes 2 the first one out of range.
  cases.back().picture.pixels[1] = 2;
  cases.push_back({"too many colours", good});
  // One more than the 256 colours a GIF palette can hold; the pixels still point at valid entries,
  // so the count alone is wrong.
  cases.back().picture.palette.resize(257);
  for (const Case& c : cases) EXPECT_THROW(EncodeGif(c.picture), std::invalid_argument) << c.what;
}

}  // namespace
}  // namespace tvr::demo
