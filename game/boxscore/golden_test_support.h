#pragma once
// Whole-output comparisons with the files under game/boxscore/testdata/.
// TVR_UPDATE_GOLDEN=1 writes the files afresh from what the code makes now;
// look at the difference before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tvr::testing_support {

inline std::filesystem::path GoldenFile(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "testdata" / name;
}

inline void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::filesystem::path file = GoldenFile(name);
  const char* update = std::getenv("TVR_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file << " is missing; run with TVR_UPDATE_GOLDEN=1 to make it";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(expected.str(), actual) << "differs from " << file;
}

}  // namespace tvr::testing_support
