/*
 * Checks the control makers, the colour helpers and the grid placement on real Qt widgets, and
 * with them window centring and the unit conversions. The fixture makes the Qt application once
 * for the suite and gives each test a fresh window to serve as parent. Most tests read properties
 * straight back from controls never shown; the grid test shows its window and runs the event loop,
 * because scrolling depends on a finished layout.
 */
#include "common/ui/widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

class WidgetsTest : public ::testing::Test {
 protected:
  // A QWidget cannot be constructed before the application exists, and the fixture holds one as a
  // member, so this has to run before the first fixture object is made.
  static void SetUpTestSuite() { testing_support::EnsureQtApplication(); }
  QWidget window;
};

TEST_F(WidgetsTest, EveryControlIsTheParentsAtItsGeometryWithItsText) {
  const QRect place(4, 8, 120, 20);
  QButtonGroup group;
  QLabel* label = MakeLabel(&window, place, "Label");
  QPushButton* button = MakeButton(&window, "Button", place);
  QGroupBox* box = MakeGroupBox(&window, "Frame", place);
  QCheckBox* check = MakeCheckBox(&window, "Check", place);
  QRadioButton* radio = MakeRadioButton(&window, &group, "Radio", place);
  QComboBox* list = MakeComboBox(&window, {"1", "2", "3"}, place);
  struct Made {
    QWidget* control;
    QString shown;
    const char* text;
  };
  // The text is read here, while the concrete type is known, because each class has its own
  // getter. The combo box was given no text of its own and must show its first item, "1".
  const Made made[] = {{label, label->text(), "Label"}, {button, button->text(), "Button"},
                       {box, box->title(), "Frame"},    {check, check->text(), "Check"},
                       {radio, radio->text(), "Radio"}, {list, list->currentText(), "1"}};
  for (const Made& m : made) {
    SCOPED_TRACE(m.text);
    EXPECT_EQ(m.control->parentWidget(), &window);
    EXPECT_EQ(m.control->geometry(), place);
    EXPECT_EQ(m.shown, m.text);
  }
  EXPECT_EQ(group.buttons(), QList<QAbstractButton*>{radio});
  EXPECT_EQ(list->count(), 3);
  EXPECT_FALSE(list->isEditable());
}

TEST_F(WidgetsTest, AColouredLabelFillsOnlyWhenItsBackIsOpaque) {
  const QFont font = MakeFont("Arial", 7.5, true);
  EXPECT_DOUBLE_EQ(font.pointSizeF(), 7.5);
  EXPECT_TRUE(font.bold());
  QLabel* filled =
      MakeLabel(&window, QRect(0, 0, 50, 14), "R", BgrColor(kYellow), BgrColor(kDarkGreen), font, Qt::AlignCenter);
  QLabel* clear = MakeLabel(&window, QRect(0, 20, 50, 14), "H", BgrColor(kWhite), QColor(0, 0, 0, 0), font);
  EXPECT_TRUE(filled->autoFillBackground());
  EXPECT_EQ(filled->styleSheet(), "color: #ffff00; background-color: #008000;");
  EXPECT_EQ(filled->alignment(), Qt::AlignCenter);
  EXPECT_FALSE(clear->autoFillBackground());
  EXPECT_EQ(clear->styleSheet(), "color: #ffffff;");
  EXPECT_EQ(clear->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  // The style sheet names colours only, so the font set beside it must come through unchanged.
  EXPECT_EQ(clear->font(), font);

  QFrame* panel = MakePanel(&window, QRect(1, 2, 30, 40), QColor(66, 107, 74));
  EXPECT_EQ(panel->frameShape(), QFrame::Box);
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(66, 107, 74));
  EXPECT_TRUE(panel->autoFillBackground());
}

// A window opens in the middle of the screen's free area; one larger than
// the area keeps its top left corner on the screen.
TEST_F(WidgetsTest, AWindowIsCentredOnItsScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget small;
  small.setFixedSize(200, 100);
  CentreOnScreen(&small);
  // Both centres come from QRect::center, which works in whole pixels: 200 pixels starting at 0
  // have their centre at 99.
  EXPECT_EQ(QRect(small.pos(), small.size()).center(), area.center());
  QWidget large;
  large.setFixedSize(area.width() + 100, area.height() + 50);
  CentreOnScreen(&large);
  // Plain centring would put this window 50 pixels left of the area and 25 above it, with its
  // title bar out of reach.
  EXPECT_EQ(large.pos(), area.topLeft());
}

// Captions on a dark background in a light colour; a disabled one dimmer.
TEST_F(WidgetsTest, CaptionColourReachesTheControlsInAFrame) {
  QGroupBox frame("Frame");
  QCheckBox* on = MakeCheckBox(&frame, "1995 AL", QRect(0, 0, 100, 20));
  QCheckBox* off = MakeCheckBox(&frame, "1996 AL", QRect(0, 20, 100, 20));
  off->setEnabled(false);
  // Set after the check boxes were made, so the colour has to reach children that already exist.
  SetCaptionColour(&frame, Qt::white);
  EXPECT_EQ(on->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(frame.palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::white));
  const QColor dim = off->palette().color(QPalette::Disabled, QPalette::WindowText);
  // White darkened by 140 has a lightness of about 182: below full white, yet still in the light
  // half and readable on a dark background.
  EXPECT_LT(dim.lightness(), 255);
  EXPECT_GT(dim.lightness(), 128);
}

// A menu bar on a coloured window keeps the system's colours.
TEST_F(WidgetsTest, SystemColoursHoldOnAColouredWindow) {
  PaintBackground(&window, kDarkGreen);
  SetCaptionColour(&window, Qt::white);
  // Made after the window got its colours, so without UseSystemColours the bar would inherit the
  // white caption colour.
  QWidget bar(&window);
  UseSystemColours(&bar);
  EXPECT_EQ(bar.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
  EXPECT_EQ(bar.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
}

// A list filled again after the person scrolled it down is shown from its
// top, the current cell on the first row below the list and no row chosen,
// shown or not yet shown.
TEST_F(WidgetsTest, AListFilledAgainIsShownFromItsTop) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    QWidget list;
    list.resize(200, 120);
    QTableWidget* grid = MakeListGrid(&list, 30, 1, QRect(0, 0, 200, 120));
    for (int row = 0; row < 30; ++row) grid->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
    list.show();
    // The grid's scroll range is known once its layout has run; the scrolling below relies on it.
    QApplication::processEvents();
    grid->scrollToBottom();
    grid->selectRow(25);
    // Without this the final check for 0 would also pass on a grid that had never scrolled.
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    // In the second round the grid is hidden while the cell is placed, so a scroll put off until
    // showing would be caught too.
    if (!shown) list.hide();
    PlaceCurrentCellBelowList(*grid, 24);
    list.show();
    // Work the view has put off runs here, so the checks see what stays on screen.
    QApplication::processEvents();
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid->currentRow(), 24);
    EXPECT_TRUE(grid->selectedItems().isEmpty());
  }
}

TEST(WindowUnits, TwipsAreFifteenToAPixelAndColoursKeepRedInTheLowByte) {
  EXPECT_EQ(Twips(15270), 1018);
  // Each value is cut to whole pixels by itself: 279 / 15 = 18.6 gives 18 and 3252 / 15 = 216.8
  // gives 216. Taking the width from the converted edges would give 235 - 18 = 217.
  EXPECT_EQ(TwipsRect(279, 187, 3252, 705), QRect(18, 12, 216, 47));
  // The low byte 0x00 is red, the middle 0x80 green and the high 0xFF blue, the reverse of
  // QColor's argument order read as one hex number.
  EXPECT_EQ(BgrColor(0x00FF8000), QColor(0x00, 0x80, 0xFF));
}

}  // namespace
}  // namespace tvr
