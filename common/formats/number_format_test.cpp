#include "common/formats/number_format.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(NumberFormat, RoundsHalfToEven) {
  const std::pair<double, long> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4, 2}, {2.6, 3}, {0.5, 0}};
  for (auto [in, out] : cases) EXPECT_EQ(RoundHalfEven(in), out) << in;
  EXPECT_EQ(RoundToInt16(1e9), 32767);
}

TEST(NumberFormat, RatesDropTheLeadingZero) {
  struct Case {
    double value;
    int decimals;
    const char* rate;
    const char* fixed;
  };
  const Case cases[] = {
      {0.2871, 3, ".287", "0.287"},
      {1.0, 3, "1.000", "1.000"},
      {3.456, 2, "3.46", "3.46"},
      {0.5, 1, ".5", "0.5"},
      {25, 1, "25.0", "25.0"},
      {-0.67, 2, "-.67", "-0.67"},
      // A fatigue a little under nothing shows no minus sign.
      {-0.04, 1, ".0", "0.0"},
      {-1e-7, 3, ".000", "0.000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatRate(c.value, c.decimals), c.rate) << c.value;
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed) << c.value;
  }
}

// Up to some decimals: a plain number drops a bare point ("9", not "9."); a
// mask such as "#.##" keeps the point, also after a whole number and alone.
TEST(NumberFormat, UpToSomeDecimalsWithOrWithoutThePoint) {
  struct Case {
    double value;
    int decimals;
    const char* shown;
    const char* withPoint;
  };
  const Case cases[] = {
      {9, 2, "9", "9."},       {6.333, 2, "6.33", "6.33"}, {0.333, 2, ".33", ".33"},   {12.67, 2, "12.67", "12.67"},
      {0, 2, "0", "."},        {1, 1, "1", "1."},          {1.5, 1, "1.5", "1.5"},     {0.5, 1, ".5", ".5"},
      {-0.5, 1, "-.5", "-.5"}, {-2.5, 1, "-2.5", "-2.5"},  {6.5, 2, "6.5", "6.5"},     {0.004, 2, "0", "."},
      {-0.004, 2, "0", "."},   {-2, 2, "-2", "-2."},       {10.67, 1, "10.7", "10.7"}, {1.44617, 2, "1.45", "1.45"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUpTo(c.value, c.decimals), c.shown) << c.value;
    EXPECT_EQ(FormatUpToWithPoint(c.value, c.decimals), c.withPoint) << c.value;
  }
}

}  // namespace
}  // namespace tvr
