/*
 * Runs the registry on two factories, one making a dialog titled from the context, the other a
 * label that ignores it. The fixture registers both anew for each test.
 */
#include "common/ui/window_registry.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>

#include "common/ui/dialog_test_support.h"

namespace tvr {
namespace {

// What a program's factories make their windows from.
struct Context {
  QString greeting;
};

class WindowRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    windows.Add("frmHello", "Hello", [](Context& c, QWidget* parent) -> std::unique_ptr<QWidget> {
      auto window = std::make_unique<QDialog>(parent);
      window->setWindowTitle(c.greeting);
      return window;
    });
    windows.Add("frmLabel", "A Label", [](Context&, QWidget* parent) { return std::make_unique<QLabel>(parent); });
  }
  WindowRegistry<Context> windows;
  Context context{"Hello"};
};

TEST_F(WindowRegistryTest, WindowsAreFoundByIdWithoutRegardToCaseInTheirOrder) {
  ASSERT_EQ(windows.Windows().size(), 2u);
  EXPECT_EQ(windows.Windows()[0].id, "frmHello");
  EXPECT_EQ(windows.Windows()[1].title, "A Label");
  for (const char* id : {"frmHello", "FRMHELLO", "FrmHello"}) {
    ASSERT_NE(windows.Find(id), nullptr) << id;
    EXPECT_EQ(windows.Find(id)->title, "Hello");
  }
  // One letter short, then one letter long: neither a prefix nor an extension counts as a match.
  EXPECT_EQ(windows.Find("frmHell"), nullptr);
  EXPECT_EQ(windows.Find("frmHelloo"), nullptr);
  // The null factory is never called: the id differs only in case, so Add throws before it stores
  // anything.
  EXPECT_THROW(windows.Add("FRMLABEL", "Again", nullptr), std::logic_error);
  EXPECT_EQ(windows.Windows().size(), 2u);
}

TEST_F(WindowRegistryTest, AWindowIsMadeFreshFromTheContextAsTheKindAskedFor) {
  QWidget parent;
  // Declared after the parent, so both windows are destroyed first and the parent does not delete
  // them again.
  const std::unique_ptr<QDialog> first = windows.Make<QDialog>("frmhello", context, &parent);
  const std::unique_ptr<QDialog> second = windows.Make<QDialog>("frmHello", context, &parent);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->windowTitle(), "Hello");
  EXPECT_EQ(first->parentWidget(), &parent);
  EXPECT_EQ(windows.Make("frmLabel", context)->parentWidget(), nullptr);

  // The label is made before the cast to QDialog fails; the registry's unique_ptr still owns it
  // then and deletes it.
  EXPECT_THROW(windows.Make<QDialog>("frmLabel", context), std::logic_error);
  EXPECT_THROW(windows.Make("frmNone", context), std::logic_error);
}

}  // namespace
}  // namespace tvr
