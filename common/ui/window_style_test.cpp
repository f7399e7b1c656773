#include "common/ui/window_style.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "common/ui/dialog_test_support.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

// A window with a list that takes the keys as it shows and a button after
// it, every widget of it drawn in `style`.
struct ListWindow {
  explicit ListWindow(QStyle* style) : styleKept(style) {
    list = new QComboBox(&window);
    list->addItems({"1995 AL", "1995 NL"});
    list->setGeometry(10, 40, 160, 26);
    button = new QPushButton("OK", &window);
    button->setGeometry(10, 80, 80, 26);
    window.resize(200, 120);
    for (QWidget* w : window.findChildren<QWidget*>()) w->setStyle(style);
    window.setStyle(style);
  }
  // The list as it is drawn now.
  QImage List() const { return list->grab().toImage(); }
  void Show() {
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    list->setFocus(Qt::ActiveWindowFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->hasFocus());
  }
  // Tab and Shift+Tab bring the keys back to the list, as a person's keys do.
  void TabThereAndBack() {
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(list->hasFocus());
  }

  std::unique_ptr<QStyle> styleKept;
  QDialog window;
  QComboBox* list;
  QPushButton* button;
};

// The list that holds the keys shows it as the window shows, as it does
// once Tab and Shift+Tab have brought the keys back to it; the platform's
// style alone draws it so only after Tab. (After a menu or a box: the
// desktop tour.)
TEST(WindowStyle, TheControlHoldingTheKeysShowsItFromTheWindowsShowing) {
  testing_support::EnsureQtApplication();
  {
    ListWindow plain(QStyleFactory::create("Fusion"));
    ASSERT_NO_FATAL_FAILURE(plain.Show());
    const QImage shown = plain.List();
    ASSERT_NO_FATAL_FAILURE(plain.TabThereAndBack());
    ASSERT_TRUE(shown != plain.List()) << "the platform's style draws the focus only after Tab";
  }
  ListWindow window(MakeWindowStyle(QStyleFactory::create("Fusion")));
  ASSERT_NO_FATAL_FAILURE(window.Show());
  const QImage shown = window.List();
  ASSERT_NO_FATAL_FAILURE(window.TabThereAndBack());
  EXPECT_TRUE(shown == window.List())
      << "the list as its window shows is drawn otherwise than once Tab and Shift+Tab brought the keys back to it";
}

}  // namespace
}  // namespace tvr
