// Which generator serves a home club, by schedule id and by name.

#include <gtest/gtest.h>

#include "diveved/weather/park_weather.h"

namespace tvr {
namespace {

TEST(HomeParkDispatch, ByName) {
  EXPECT_EQ(HomeParkByName(1, "  RED SOX "), Club::RedSox);
  EXPECT_EQ(HomeParkByName(1, "red sox"), std::nullopt);
  EXPECT_EQ(HomeParkByName(1, "REDSOX"), std::nullopt);
  for (int code : {9, 20, 22}) EXPECT_EQ(HomeParkByName(code, "ATHLETICS"), Club::Royals) << code;
  for (int code : {5, 12}) EXPECT_EQ(HomeParkByName(code, "ATHLETICS"), Club::Athletics) << code;
  EXPECT_EQ(HomeParkByName(9, "ANGELS"), Club::Dodgers);
  EXPECT_EQ(HomeParkByName(15, "ANGELS"), Club::Angels);
  EXPECT_EQ(HomeParkByName(21, "BRAVES"), Club::Brewers);
  EXPECT_EQ(HomeParkByName(6, "BRAVES"), Club::Braves);
  EXPECT_EQ(HomeParkByName(8, "BREWERS"), Club::Brewers);
  EXPECT_EQ(HomeParkByName(19, "COLT45S"), Club::Astros);
  EXPECT_EQ(HomeParkByName(12, "PILOTS"), Club::Mariners);
  EXPECT_EQ(HomeParkByName(14, "DIAMONDBACKS"), Club::Diamondbacks);
  // An interleague game of 1964 or 1969 at a club of the other league.
  EXPECT_EQ(HomeParkByName(9, "CUBS"), Club::Cubs);
  EXPECT_EQ(HomeParkByName(11, "ROYALS"), Club::Royals);
  EXPECT_EQ(HomeParkByName(17, "CUBS"), std::nullopt);
  EXPECT_EQ(HomeParkByName(18, "YANKEES"), std::nullopt);
}

TEST(HomeParkDispatch, ByScheduleId) {
  EXPECT_EQ(HomeParkByScheduleId(1, 14), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(1, 15), Club::Athletics);
  EXPECT_EQ(HomeParkByScheduleId(1, 28), Club::Orioles);
  EXPECT_EQ(HomeParkByScheduleId(4, 14), Club::Cubs);
  EXPECT_EQ(HomeParkByScheduleId(7, 30), Club::DevilRays);
  EXPECT_EQ(HomeParkByScheduleId(13, 30), Club::DevilRays);
  EXPECT_EQ(HomeParkByScheduleId(13, 31), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(12, 12), Club::Mariners);
  EXPECT_EQ(HomeParkByScheduleId(20, 3), Club::Dodgers);
  EXPECT_EQ(HomeParkByScheduleId(22, 7), Club::Royals);
  EXPECT_EQ(HomeParkByScheduleId(21, 5), Club::Brewers);
  EXPECT_EQ(HomeParkByScheduleId(10, 9), Club::Astros);
  EXPECT_EQ(HomeParkByScheduleId(5, 0), std::nullopt);
  EXPECT_EQ(HomeParkByScheduleId(17, 1), std::nullopt);
}

// A club reaches the same generator by its id and by its name.
TEST(HomeParkDispatch, NameAndIdAgree) {
  struct Case {
    int code, id;
    const char* name;
  };
  for (Case c : {Case{9, 1, "ATHLETICS"}, Case{9, 2, "ANGELS"}, Case{10, 7, "BRAVES"}, Case{10, 9, "COLT45S"},
                 Case{12, 12, "PILOTS"}, Case{7, 16, "BREWERS"}, Case{15, 9, "RANGERS"}, Case{22, 7, "ATHLETICS"}})
    EXPECT_EQ(HomeParkByScheduleId(c.code, c.id), HomeParkByName(c.code, c.name)) << c.name;
}

}  // namespace
}  // namespace tvr
