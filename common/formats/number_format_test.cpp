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
  EXPECT_EQ(FormatRate(0.2871), ".287");
  EXPECT_EQ(FormatRate(1.0), "1.000");
  EXPECT_EQ(FormatFixed(3.456, 2), "3.46");
}

}  // namespace
}  // namespace tvr
