#include "common/ui/message_boxes.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tvr
