/*
 * Drives real FrmAbout dialogs through key presses and a button click, then reads back their
 * labels, visibility and message. The hooks of the box are replaced where a test would otherwise
 * depend on the machine's own tools.
 */
#include "common/ui/about_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"

namespace tvr {
namespace {

TEST(AboutBox, ShowsTitleAndVersionAndClosesWithEnterOrEsc) {
  testing_support::EnsureQtApplication();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    FrmAbout about("TVR Game");
    EXPECT_EQ(about.windowTitle(), "About TVR Game");
    EXPECT_EQ(about.lblTitle->text(), "TVR Game");
    EXPECT_EQ(about.lblVersion->text(), "Version 6.0.0");
    about.show();
    testing_support::LookAt(about, "about_box");
    // show() rather than exec() opens the box, so the test runs on to send the key; the key closes
    // it, hence a new box for each.
    QTest::keyClick(&about, key);
    EXPECT_FALSE(about.isVisible()) << key;
  }
}

TEST(AboutBox, WithoutAnInformationToolItSaysSo) {
  testing_support::EnsureQtApplication();
  FrmAbout about("TVR Diveved");
  about.SystemInfoPrograms = {"no-such-system-information-tool"};
  QString shown, title;
  about.ShowMessage = [&](const QString& text, const QString& t) { shown = text, title = t; };
  about.cmdSysInfo->click();
  EXPECT_EQ(shown, "System Information Is Unavailable At This Time");
  EXPECT_EQ(title, "TVR Diveved");
}

}  // namespace
}  // namespace tvr
