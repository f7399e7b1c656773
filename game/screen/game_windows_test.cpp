#include "game/screen/game_windows.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <iterator>

#include "common/process/random_source.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

TEST(GameWindows, EachWindowIsMadeByItsIdAndCarriesItsTitle) {
  testing_support::EnsureQtApplication();
  SeededRandom rng(1), wording(2);
  HeadlessScreen screen;
  Game g(rng, wording, screen);
  GameWindows windows;
  RegisterGameWindows(windows);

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
  ASSERT_EQ(windows.Windows().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_NE(windows.Find(c.id), nullptr);
    EXPECT_EQ(windows.Find(c.id)->title, c.title);
    const std::unique_ptr<QWidget> window = windows.Make(c.id, g);
    EXPECT_STREQ(window->metaObject()->className(), c.className);
    // The title a window shows is the one it registered.
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_TRUE(SameWindowId(window->objectName().toStdString(), c.id)) << window->objectName().toStdString();
  }
}

}  // namespace
}  // namespace tvr
