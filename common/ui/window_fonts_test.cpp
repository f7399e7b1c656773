// The designs' face names reach the carried faces whatever fonts the
// machine's font configuration shows: these tests also run under
// configurations that show only other fonts (the URW fonts, DejaVu), which
// would otherwise answer for those names.

#include "common/ui/window_fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <filesystem>

#include "common/ui/dialog_test_support.h"
#include "common/ui/widgets.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The family a font is shown in, without the maker that Qt adds in brackets
// where two makers' files share the name.
std::string Family(const QFontInfo& shown) { return shown.family().section(" [", 0, 0).toStdString(); }

TEST(WindowFonts, EveryDesignFaceIsShownInItsCarriedFace) {
  testing_support::EnsureQtApplication();
  const struct {
    const char* design;
    const char* shown;
  } cases[] = {
      {"MS Sans Serif", "Liberation Sans"},    {"Arial", "Liberation Sans"},       {"Sans Serif", "Liberation Sans"},
      {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"Monospace", "Liberation Mono"},
      {"Bookman Old Style", "URW Bookman"},    {"arial", "Liberation Sans"},
  };
  for (const auto& c : cases)
    for (const bool bold : {false, true}) {
      const QFontInfo shown(MakeFont(c.design, 9, bold));
      EXPECT_EQ(Family(shown), c.shown) << c.design << (bold ? " bold" : "");
      EXPECT_EQ(shown.bold(), bold) << c.design;
    }
  // A control without a font of its own shows the designs' system font.
  const QLabel label("Season Schedule");
  EXPECT_EQ(Family(QFontInfo(label.font())), "Liberation Sans");
  EXPECT_DOUBLE_EQ(label.font().pointSizeF(), kSystemPoints);
  // Other names are left to the font configuration.
  EXPECT_EQ(WindowFontFamily("Wingdings"), "Wingdings");
}

TEST(WindowFonts, AFaceThatCannotBeHadIsNamedAndItsNamesLeftToTheSystem) {
  testing_support::EnsureQtApplication();
  const fs::path empty = fs::path(::testing::TempDir()) / "tvr_window_fonts_none";
  fs::create_directories(empty);
  const CarriedFace absent{"Absent Sans", {"Absent Face"}, {"AbsentSans-Regular.ttf"}, {empty}, "fonts-absent"};
  const std::string told = UseWindowFonts({absent});
  for (const std::string& named :
       {std::string("Absent Sans"), std::string("AbsentSans-Regular.ttf"), empty.string(), std::string("fonts-absent")})
    EXPECT_NE(told.find(named), std::string::npos) << named << " in: " << told;
  EXPECT_EQ(WindowFontFamily("Absent Face"), "Absent Face");
  // The faces loaded before stay.
  EXPECT_EQ(WindowFontFamily("Arial"), "Liberation Sans");
  EXPECT_EQ(Family(QFontInfo(QApplication::font())), "Liberation Sans");
  fs::remove_all(empty);
}

}  // namespace
}  // namespace tvr
