#include "common/ui/box_score_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <set>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

BoxScorePage OneLinePage() {
  BoxScorePage page;
  page.Add(30, "BLUE JAYS @ YANKEES", 12);
  return page;
}

// The page moves in its frame by the negated bar values, in twips; the bars
// reach past the page's edges, so it can be moved out of sight.
TEST(BoxScoreWindow, ScrollBarsMoveThePageByTheirTwips) {
  testing_support::EnsureQtApplication();
  FrmTVR62 window(OneLinePage());
  struct Bar {
    QScrollBar* bar;
    int minimum, maximum;
  };
  for (const Bar& b : {Bar{window.HscrBoxScore, -120, 32767}, Bar{window.VscrBoxScore, 0, 20000}}) {
    EXPECT_EQ(b.bar->minimum(), b.minimum);
    EXPECT_EQ(b.bar->maximum(), b.maximum);
    EXPECT_EQ(b.bar->singleStep(), 100);
    EXPECT_EQ(b.bar->pageStep(), 1000);
    EXPECT_EQ(b.bar->value(), 0);
  }
  // Its designed place until a bar is first moved.
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(15, 0));
  window.HscrBoxScore->setValue(-120);
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, 0));
  window.VscrBoxScore->setValue(20000);
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, -20000));
  // A page drawn again stays where the bars put it.
  window.ShowPage(OneLinePage());
  EXPECT_EQ(window.PicBoxScoreDisplay->pos(), TwipsPoint(120, -20000));
  EXPECT_TRUE(window.lblProblems->isHidden());
}

// The colours of the design taken from the palette: the window on the
// active-border stand-in (Mid), the page picture on the window colour (Base)
// in the window-text colour (Text); in the usual scheme black on white.
TEST(BoxScoreWindow, ColoursComeFromTheSystemPalette) {
  testing_support::EnsureQtApplication();
  const auto inks = [](const QImage& picture) {
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y));
    return colours;
  };
  FrmTVR62 window(OneLinePage());
  EXPECT_EQ(window.Picture().pixelColor(0, 0), QColor(Qt::white));
  EXPECT_TRUE(inks(window.Picture()).count(QColor(Qt::black).rgb()));
  const QImage shot = window.grab().toImage();
  // Beside the frame, under the toolbar: the window's own background.
  EXPECT_EQ(shot.pixel(2, shot.height() / 2), window.palette().color(QPalette::Mid).rgb());

  QPalette scheme = window.palette();
  scheme.setColor(QPalette::Base, QColor(255, 255, 224));
  scheme.setColor(QPalette::Text, QColor(0, 0, 128));
  scheme.setColor(QPalette::Mid, QColor(180, 180, 180));
  window.setPalette(scheme);
  window.ShowPage(OneLinePage());
  EXPECT_EQ(window.Picture().pixelColor(0, 0), QColor(255, 255, 224));
  const std::set<QRgb> colours = inks(window.Picture());
  EXPECT_TRUE(colours.count(QColor(0, 0, 128).rgb()));
  EXPECT_FALSE(colours.count(QColor(Qt::black).rgb()));
  const QImage again = window.grab().toImage();
  EXPECT_EQ(again.pixel(2, again.height() / 2), QColor(180, 180, 180).rgb());
}

}  // namespace
}  // namespace tvr
