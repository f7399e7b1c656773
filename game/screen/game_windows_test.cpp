/*
 * Registers all of GAME's windows and makes them by id for a game with no real screen behind it.
 * One test holds the registry against a table of ids, titles and classes; the other makes windows
 * again and looks at the picture and colour of their buttons. Both start from the same struct,
 * which sets up the Qt application before a widget can be made.
 */
#include "game/screen/game_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <iterator>

#include "common/process/random_source.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

// GAME's windows, registered, and a game to make them for.
struct RegisteredWindows {
  RegisteredWindows() {
    testing_support::EnsureQtApplication();
    RegisterGameWindows(windows);
  }
  // The game is built from the two random sources and the screen, and members are built in the
  // order they are declared, so these must stay above it.
  SeededRandom rng{1}, wording{2};
  HeadlessScreen screen;
  Game g{rng, wording, screen};
  GameWindows windows;
};

TEST(GameWindows, EachWindowIsMadeByItsIdAndCarriesItsTitle) {
  RegisteredWindows made;
  GameWindows& windows = made.windows;
  Game& g = made.g;

  struct Case {
    const char* id;
    const char* title;
    const char* className;
  };
  const Case cases[] = {
      {"frmTVR3", "Settings/Exit", "tvr::FrmTVR3"},          {"frmTVR4", "Game Settings", "tvr::FrmTVR4"},
      {"frmTVR9", "Manager Decision?", "tvr::FrmTVR9"},      {"frmTVR14", "Computer Manager", "tvr::FrmTVR14"},
      {"frmTVR20", "Manual Dice", "tvr::FrmTVR20"},          {"frmTVR22", "Double Steal?", "tvr::FrmTVR22"},
      {"frmTVR24", "Manager Decision?", "tvr::FrmTVR24"},    {"frmTVR25", "Manager Decision?", "tvr::FrmTVR25"},
      {"frmTVR63", "Choose Base To Steal", "tvr::FrmTVR63"}, {"frmInfieldIn", "Bring Infield In?", "tvr::FrmInfieldIn"},
      {"DialogExit", "Exit Game", "tvr::DialogExit"},
  };
  // The sizes must agree, so a newly registered window fails here until it has a row in the table.
  ASSERT_EQ(windows.Windows().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Stops the test when an id is unknown, because the next line reads through the pointer.
    ASSERT_NE(windows.Find(c.id), nullptr);
    EXPECT_EQ(windows.Find(c.id)->title, c.title);
    const std::unique_ptr<QWidget> window = windows.Make(c.id, g);
    // The class name comes from Qt's meta object, so a window class without Q_OBJECT would report
    // its base class here and fail.
    EXPECT_STREQ(window->metaObject()->className(), c.className);
    // The title a window shows is the one it registered.
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_TRUE(SameWindowId(window->objectName().toStdString(), c.id)) << window->objectName().toStdString();
  }
}

// The graphical buttons carry a picture and the colour their design gives
// them; the others are plain buttons in the system's button colour.
TEST(GameWindows, EachButtonHasThePictureAndColourOfItsDesign) {
  RegisteredWindows made;
  GameWindows& windows = made.windows;
  Game& g = made.g;

  // The default colours are read from the running application's palette, since they vary with the
  // system and its style and cannot be written as constants.
  const QColor windowColour = QApplication::palette().color(QPalette::Base);
  const QColor buttonColour = QApplication::palette().color(QPalette::Button);
  const QColor white(255, 255, 255);
  struct Case {
    const char* id;
    const char* caption;
    bool picture;
    QColor back;
  };
  const Case cases[] = {
      {"DialogExit", "Exit and Delete Current Game", true, windowColour},
      {"DialogExit", "Exit and Continue Current Game Later", true, windowColour},
      {"frmTVR9", "Yes", true, white},
      {"frmTVR9", "No", true, white},
      {"frmTVR24", "Yes", true, white},
      {"frmTVR24", "No", true, white},
      {"frmTVR25", "Yes", true, white},
      {"frmTVR25", "No", true, white},
      {"frmTVR22", "Try for 2nd", true, white},
      {"frmTVR22", "Try for 3rd", true, white},
      {"frmInfieldIn", "Yes", false, buttonColour},  // graphical, of no picture or colour of its own
      {"frmInfieldIn", "No", false, buttonColour},
      {"frmTVR63", "Yes", false, buttonColour},
      {"frmTVR63", "No", false, buttonColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + c.caption);
    const std::unique_ptr<QWidget> window = windows.Make(c.id, g);
    // Stays null when no button has the caption, and the assertion below then ends the test before
    // the button is used.
    const QPushButton* button = nullptr;
    for (const QPushButton* b : window->findChildren<QPushButton*>())
      if (b->text() == c.caption) button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(!button->icon().isNull(), c.picture);
    // An icon made from a file name is not null even when the file cannot be loaded, so a pixmap
    // is asked for to prove that there is a picture.
    if (c.picture) EXPECT_FALSE(button->icon().pixmap(button->iconSize()).isNull());
    EXPECT_EQ(button->palette().color(QPalette::Button), c.back);
    // The caption still shows whole beside the picture.
    testing_support::LookAt(*window, std::string("graphical_buttons_") + c.id);
  }
}

}  // namespace
}  // namespace tvr
