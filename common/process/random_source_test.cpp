/*
 * Checks that equal seeds repeat their draws, that unusable scripted draws throw, and that a fixed
 * seed still varies with the work.
 */
#include "common/process/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace tvr {
namespace {

TEST(RandomSource, SameSeedSameDrawsAndEveryFaceComesUp) {
  SeededRandom a(42), b(42);
  std::array<int, 6> seen{};
  for (int i = 0; i < 6000; ++i) {
    int x = a.Below(6);
    ASSERT_EQ(x, b.Below(6));
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 6);
    ++seen[x];
  }
  // Even draws put about 1000 of the 6000 on each face; the fixed seed keeps the counts the same
  // every run.
  for (int n : seen) EXPECT_GT(n, 800);
}

TEST(RandomSource, ScriptedDrawsFailLoudly) {
  ScriptedRandom r{3, 9};
  EXPECT_EQ(r.Below(6), 3);
  EXPECT_THROW(r.Below(6), std::logic_error);  // 9 does not fit a die
  EXPECT_THROW(r.Below(6), std::logic_error);  // ran out
}

TEST(RandomSource, FixedSeedDependsOnTheWork) {
  ::setenv("TVR_SEED", "7", 1);
  // Repeats only while TVR_SEED is set, since the clock seeds the run otherwise.
  EXPECT_EQ(SeedForRun("5:12"), SeedForRun("5:12"));
  EXPECT_NE(SeedForRun("5:12"), SeedForRun("5:13"));
  ::unsetenv("TVR_SEED");
}

}  // namespace
}  // namespace tvr
