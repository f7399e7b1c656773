/*
 * Checks the text form of a page and the heading strings against literal results. Pages are filled
 * by hand, with no files involved, so a failure points at placing, wrapping or wording.
 */
#include "common/pages/box_score_model.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(BoxScoreModel, TextsStandAtTheirColumns) {
  BoxScorePage page;
  page.AddEmpty();
  // "Doe ss" fills columns 2 to 7, so 17 blanks lead up to the "4" at 25 and four more to the "1"
  // at 30.
  page.Rows.push_back({8, {{2, "Doe ss"}, {25, "4"}, {30, "1"}}});
  page.Add(1, "  DP - Cubs 1");
  EXPECT_EQ(BoxScoreTextLines(page),
            (std::vector<std::string>{"", " Doe ss" + std::string(17, ' ') + "4    1", "  DP - Cubs 1"}));
}

TEST(BoxScoreModel, ATextLeftOfTheRowsEndContinuesOnTheNextLine) {
  BoxScorePage page;
  // The name ends at column 29, past 25, so the "4" wraps. The "0" at 30 then follows it on the
  // new line instead of wrapping again.
  page.Rows.push_back({8, {{2, "Averylongnameforthecolumn lf"}, {25, "4"}, {30, "0"}}});
  EXPECT_EQ(BoxScoreTextLines(page),
            (std::vector<std::string>{" Averylongnameforthecolumn lf", "                        4    0"}));
}

TEST(BoxScoreModel, TheYearLineIsCentredOverTheHeading) {
  struct Case {
    size_t length;
    bool allStar;
    std::string line;
  };
  // The odd lengths test rounding halves to even both ways: 22.5 goes down to 22, 23.5 up to 24.
  const Case cases[] = {
      {33, false, std::string(27, ' ') + "1995  "},                      // 16 + 11 + 4 + 16, cut to 33
      {33, true, std::string(28, ' ') + "1995" + std::string(16, ' ')},  // never cut
      {45, false, std::string(33, ' ') + "1995" + std::string(8, ' ')},  // 22 each side
      {47, false, std::string(35, ' ') + "1995" + std::string(8, ' ')},  // 24 each side
      {11, false, std::string(11, ' ')},                                 // the year cut off
      {0, false, ""},                                                    // no heading, no year
  };
  // The length is printed on failure to tell which case broke; 33 occurs twice, with and without
  // the all-star rule.
  for (const Case& c : cases) EXPECT_EQ(CentredYearLine("1995", c.length, c.allStar), c.line) << c.length;
}

TEST(BoxScoreModel, WeatherLinesTellDayParkWindAndTemperature) {
  WeatherRecord w;
  w.TimeOfDay = "NIGHT";
  w.ParkName = "TIGER STADIUM                 ";
  w.WindDirection = 6;
  w.WindSpeed = 12;
  w.Temperature = 71;
  EXPECT_EQ(HeadingWeatherLines("June", w),
            (std::array<std::string, 3>{"June Night game at TIGER STADIUM", "Wind was blowing in from center at 12 mph",
                                        "Temperature was 71 degrees"}));
  // The wind speed is still 12 here, and must not appear.
  w.WindDirection = 0;
  EXPECT_EQ(HeadingWeatherLines("", w)[0], " Night game at TIGER STADIUM");
  EXPECT_EQ(HeadingWeatherLines("", w)[1], "No Wind");
  // Reading a weather file refuses direction 9, but a record filled in code can hold it, so the
  // line must come out empty rather than index past the table.
  w.WindDirection = 9;
  EXPECT_EQ(HeadingWeatherLines("", w)[1], "");
  EXPECT_EQ(BoxScoreMonthName(7), "July");
  EXPECT_EQ(BoxScoreMonthName(13), "");
}

}  // namespace
}  // namespace tvr
