#include "common/ui/backdrop_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_caption.h"
#include "common/ui/window_units.h"

namespace tvr {
namespace {

void Activate(QWidget& window) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
}

TEST(Backdrop, IsAPlainDarkGreyScreenWithoutControlBoxOrTaskBarEntry) {
  testing_support::EnsureQtApplication();
  TVRFrame backdrop;
  EXPECT_EQ(backdrop.objectName(), "TVRFrame");
  EXPECT_EQ(backdrop.windowTitle(), "Tolvara II");
  EXPECT_EQ(backdrop.palette().color(QPalette::Window), QColor(0x40, 0x40, 0x40));
  const Qt::WindowFlags flags = backdrop.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(backdrop.windowType(), Qt::Tool);  // no task bar entry
  // No control; its caption is its frame's.
  for (const QObject* child : backdrop.children())
    EXPECT_TRUE(IsOwnCaption(*child)) << child->objectName().toStdString();
  EXPECT_GT(OwnCaptionHeight(backdrop), 0);
  backdrop.ShowBackdrop();
  EXPECT_TRUE(backdrop.isVisible());
  EXPECT_TRUE(backdrop.isMaximized());
  // The whole free area of the screen, with or without a window manager to maximise it.
  EXPECT_TRUE(backdrop.frameGeometry().contains(QGuiApplication::primaryScreen()->availableGeometry()));
  // Activated outside an out-of-town run it stays.
  Activate(backdrop);
  EXPECT_TRUE(backdrop.isVisible());
}

TEST(Backdrop, KeepsOutOfSightWhileTheOutOfTownFlagIsSet) {
  testing_support::EnsureQtApplication();
  bool outOfTown = true;
  TVRFrame backdrop([&outOfTown] { return outOfTown; });
  backdrop.ShowBackdrop();
  EXPECT_FALSE(backdrop.isVisible());

  // The flag is read at each activation, not when the backdrop is made.
  outOfTown = false;
  backdrop.ShowBackdrop();
  ASSERT_TRUE(backdrop.isVisible());
  outOfTown = true;
  Activate(backdrop);
  EXPECT_FALSE(backdrop.isVisible());

  // Hidden, it does not come back when the main window changes state.
  QWidget mainWindow;
  mainWindow.showMinimized();
  backdrop.FollowMainWindow(mainWindow);
  EXPECT_FALSE(backdrop.isVisible());
}

TEST(Backdrop, FollowsTheMainWindowsMinimisingAndRestoring) {
  testing_support::EnsureQtApplication();
  TVRFrame backdrop;
  backdrop.ShowBackdrop();
  QWidget mainWindow;
  mainWindow.show();
  mainWindow.showMinimized();
  backdrop.FollowMainWindow(mainWindow);
  EXPECT_TRUE(backdrop.isMinimized());
  mainWindow.showNormal();
  backdrop.FollowMainWindow(mainWindow);
  EXPECT_FALSE(backdrop.isMinimized());
  EXPECT_TRUE(backdrop.isMaximized());
}

}  // namespace
}  // namespace tvr
