/*
 * Runs the weather routines over tables of cases, with records built in memory, so no weather file
 * is needed. Many values sit on the edges of the speed and temperature bands, where a shifted
 * limit would show first. The two wind tables overlap on purpose: they pin down where the
 * single-fly effect and the game-wide effect differ, namely in a calm, for a fielder away from the
 * wind and at a speed outside the bands.
 */
#include "game/cards/weather.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// Sets just the wind; the other fields keep the record's defaults, so tests of the announcement
// fill them in themselves.
WeatherRecord Wind(int16_t direction, int16_t speed) {
  WeatherRecord w;
  w.WindDirection = direction;
  w.WindSpeed = speed;
  return w;
}

// One speed serves all directions. It must be missing from the text for direction 0, and
// directions just outside 0..8 must give an empty text instead of reading past the sentences.
TEST(Weather, WindTextByDirection) {
  const struct {
    int16_t direction;
    const char* text;
  } cases[] = {
      {0, "There is no wind"},
      {1, "The wind is blowing out to left at 12 mph"},
      {2, "The wind is blowing out to center at 12 mph"},
      {3, "The wind is blowing out to right at 12 mph"},
      {4, "The wind is blowing left to right at 12 mph"},
      {5, "The wind is blowing in from left at 12 mph"},
      {6, "The wind is blowing in from center at 12 mph"},
      {7, "The wind is blowing in from right at 12 mph"},
      {8, "The wind is blowing from right to left at 12 mph"},
      {9, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetWindText(Wind(c.direction, 12)), c.text) << c.direction;
}

TEST(Weather, AnnouncementKeepsTheTimeOfDayAsStored) {
  WeatherRecord w = Wind(0, 0);
  w.TimeOfDay = "DAY  ";
  // The park name is stored with trailing blanks, which must be gone before the four dots, unlike
  // the blanks of the time of day.
  w.ParkName = "FENWAY PARK                   ";
  w.Temperature = 72;
  EXPECT_EQ(WeatherAnnouncementText(w),
            "THE WEATHER FOR THIS DAY   GAME HERE AT FENWAY PARK....There is no wind....The temperature is 72 "
            "degrees....");
  // The same record is changed step by step, so the park and the 72 degrees carry over into the
  // next two texts.
  w.TimeOfDay = "NIGHT";
  w.WindDirection = 6;
  w.WindSpeed = 27;
  EXPECT_EQ(WeatherAnnouncementText(w),
            "THE WEATHER FOR THIS NIGHT GAME HERE AT FENWAY PARK....The wind is blowing in from center at 27 "
            "mph....The temperature is 72 degrees....");
  // With an unknown direction the wind sentence drops out and the rest of the line stays whole.
  w.WindDirection = 11;
  EXPECT_EQ(WeatherAnnouncementText(w),
            "THE WEATHER FOR THIS NIGHT GAME HERE AT FENWAY PARK....The temperature is 72 degrees....");
}

TEST(Weather, WindEffectOnADeepFly) {
  // windEffect 99 stands for "left as it was".
  const struct {
    int16_t direction, speed, fielder, gust, expected;
  } cases[] = {
      {1, 12, 7, 0, 2},                                       // out to left, fly to left
      {1, 12, 9, 0, 99},                                      // out to left, fly to right: unchanged
      {6, 27, 8, 0, -5},                                      // in from center
      {4, 20, 9, 0, 2},                                       // left to right, toward right
      {4, 20, 8, 0, 0},                                       // crosswind, center field: 0, not unchanged
      {4, 9, 7, 0, 0},                                        // crosswind below 10 mph
      {4, 10, 7, 0, -1},                                      // crosswind, left fielder loses
      {4, 19, 9, 5, 6},  {8, 15, 9, 0, -1},                   // right to left, right fielder loses
      {8, 25, 7, 0, 2},  {8, 25, 8, 0, 0},  {0, 0, 8, 0, 0},  // dome: the gust adjustment
      {0, 3, 7, 5, 5},   {3, 4, 7, 0, 0},                     // 0..4 mph gives the gust for every fielder
      {3, 4, 9, -5, -5}, {3, 5, 9, 0, 1},                     // 5 gives +1 blowing out toward the fielder
      {7, 9, 9, 0, -1},  {2, 14, 8, 0, 2},  {2, 15, 8, 0, 3},
      {2, 24, 8, 0, 4},  {5, 30, 7, 0, -5}, {5, 31, 7, 0, 99},  // impossible speed
      {5, -1, 7, 0, 99}, {0, 10, 7, 0, 99},                     // no wind but a speed
      {2, 20, 8, 5, 9},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComputeWindEffect(Wind(c.direction, c.speed), c.fielder, c.gust, 99), c.expected)
        << "direction " << c.direction << " speed " << c.speed << " fielder " << c.fielder;
}

TEST(Weather, GeneralWindEffect) {
  // Direction 1 at 27 mph gives 5 for the right fielder too, where the single-fly routine would
  // leave its value alone. The last row adds the gust: in from left at 10 mph is 5 - 2 = 3.
  const struct {
    int16_t direction, speed, fielder, gust, expected;
  } cases[] = {
      {2, 7, 0, 0, 1},                                        // out to center at 7
      {1, 27, 9, 0, 5},                                       // whatever the fielder
      {7, 12, 7, 0, -2}, {3, 4, 9, 0, 0},                     // calm gives 0, not the gust
      {0, 12, 7, 5, 0},  {1, 31, 7, 0, 0}, {4, 20, 9, 0, 2},  // crosswinds use the last fielder
      {4, 20, 8, 0, 0},  {5, 10, 7, 5, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetWindEffect(Wind(c.direction, c.speed), c.fielder, c.gust), c.expected)
        << "direction " << c.direction << " speed " << c.speed;
}

TEST(Weather, TemperatureEnduranceAdjustment) {
  // The pairs 55 and 56, 77 and 78, and 90 and 91 stand on either side of each limit. "DAY"
  // appears with and without its stored blanks and must count as a day game both ways.
  const struct {
    int16_t temperature;
    const char* timeOfDay;
    int16_t expected;
  } cases[] = {
      {40, "DAY  ", 0}, {55, "DAY  ", 0},  {56, "DAY  ", 2},  {77, "NIGHT", 2}, {78, "DAY  ", 0},
      {90, "DAY  ", 0}, {91, "DAY  ", -4}, {91, "NIGHT", -2}, {104, "DAY", -4}, {72, "NIGHT", 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComputeTemperatureEnduranceAdjustment(c.temperature, c.timeOfDay), c.expected)
        << c.temperature << " " << c.timeOfDay;
}

TEST(Weather, SeasonYearOfEveryLeagueSeason) {
  // Place 0 is a filler so that the index equals the code. Each year covers two neighbouring
  // codes, for example 1995 for 1 and 2.
  const char* years[23] = {"",     "1995", "1995", "1996", "1996", "1971", "1971", "2002",
                           "2002", "1964", "1964", "1969", "1969", "2004", "2004", "1977",
                           "1977", "1997", "1997", "1962", "1962", "1956", "1956"};
  for (int code = 1; code <= 22; ++code) EXPECT_EQ(GetSeasonYear(code), years[code]) << code;
  // The codes just outside 1..22 give an empty text, not a year.
  EXPECT_EQ(GetSeasonYear(0), "");
  EXPECT_EQ(GetSeasonYear(23), "");
}

}  // namespace
}  // namespace tvr
