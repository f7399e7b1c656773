#include "common/ui/program_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <string>

#include "common/ui/about_box.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_look_test_support.h"

namespace tvr {
namespace {

QImage Pixels(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

std::string NameOf(Program program) { return std::string(ProgramFileName(program)); }

// The icon as a window of the running program shows it.
class ProgramIconTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureQtApplication(); }
  void TearDown() override { QApplication::setWindowIcon(QIcon()); }
};

TEST_F(ProgramIconTest, EachProgramHasAPictureOfItsOwnAtEverySize) {
  for (const Program program : kPrograms) {
    SCOPED_TRACE(NameOf(program));
    EXPECT_EQ(ProgramNamed(ProgramFileName(program)), program);
    for (const int size : {16, 32, 36, 64}) {
      const QImage icon = DrawProgramIcon(program, size);
      ASSERT_EQ(icon.size(), QSize(size, size));
      // A tile with rounded corners: the corner is clear, the middle is drawn.
      EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
      EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
    }
    for (const Program other : kPrograms) {
      if (other == program) continue;
      EXPECT_NE(DrawProgramIcon(program, 32), DrawProgramIcon(other, 32)) << "the same as " << NameOf(other);
    }
  }
  for (const char* name : {"game", "TVR", "common_tests", ""}) EXPECT_FALSE(ProgramNamed(name)) << name;
}

// Every window of the program carries its icon, and the about box shows it
// beside the program's title.
TEST_F(ProgramIconTest, WindowsAndTheAboutBoxShowTheRunningProgramsIcon) {
  for (const Program program : kPrograms) {
    SCOPED_TRACE(NameOf(program));
    UseProgramIcon(program);
    QMainWindow window;
    window.show();
    EXPECT_EQ(Pixels(window.windowIcon().pixmap(32)), DrawProgramIcon(program, 32));
    FrmAbout about("TVR " + QString::fromStdString(NameOf(program)), &window);
    EXPECT_EQ(Pixels(about.windowIcon().pixmap(32)), DrawProgramIcon(program, 32));
    EXPECT_EQ(about.picIcon->geometry(), QRect(16, 16, 36, 36));
    EXPECT_EQ(Pixels(about.picIcon->pixmap()), DrawProgramIcon(program, 36));
    if (program == Program::Game) {
      about.show();
      testing_support::LookAt(about, "about_box_icon");
    }
  }
}

}  // namespace
}  // namespace tvr
