#include "common/ui/message_boxes.h"

#include <gtest/gtest.h>

#include <QScreen>

#include "common/ui/dialog_test_support.h"

namespace tvr {
namespace {

// A short question under a longer title: the box is as wide as the title
// bar needs (a plain box sizes itself by its text and cuts the title).
TEST(MessageBoxes, AreAsWideAsTheirTitle) {
  testing_support::EnsureQtApplication();
  struct Case {
    const char* title;
    const char* text;
  };
  const Case cases[] = {{"TVR Score Sheet", "Score Sheet?"},
                        {"TVR Game Stats", "Update Stats?"},
                        {"TVR BoxScore", "BoxScore?"},
                        {"TVR", "A long message that is wider than its title, as it is."}};
  for (const Case& c : cases) {
    const auto box =
        MakeMessageBox(nullptr, QMessageBox::Question, c.title, c.text, QMessageBox::Yes | QMessageBox::No);
    box->show();
    EXPECT_GE(box->width(), TitleBarWidth(c.title)) << c.title;
    EXPECT_EQ(box->windowTitle(), c.title);
    box->hide();
  }
}

// A box placed clear of a window keeps to the middle of the screen across
// and moves below the window, or above it where there is no room below.
TEST(MessageBoxes, StandClearOfAWindowShownUnderThem) {
  testing_support::EnsureQtApplication();
  QWidget wait;
  wait.resize(244, 63);
  const QRect screen = wait.screen()->availableGeometry();
  for (const bool atTheBottom : {false, true}) {
    QRect place(QPoint(0, 0), wait.size());
    place.moveCenter(screen.center());
    if (atTheBottom) place.moveBottom(screen.bottom() - 10);
    wait.move(place.topLeft());
    wait.show();
    const auto box = MakeMessageBox(nullptr, QMessageBox::Question, "TVR Leaders", "Update Leaders?",
                                    QMessageBox::Yes | QMessageBox::No);
    PlaceClearOf(*box, wait);
    box->show();
    EXPECT_FALSE(box->frameGeometry().intersects(wait.frameGeometry())) << atTheBottom;
    EXPECT_EQ(box->frameGeometry().top() > wait.frameGeometry().bottom(), !atTheBottom);
    EXPECT_NEAR(box->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    box->hide();
    wait.hide();
  }
}

}  // namespace
}  // namespace tvr
