#pragma once
// The files of the source tree that tests read: the accepted copies of what
// the code makes (golden pages, accepted fingerprints) and the code itself.
// They are found from the tree's root as the build names it (TVR_SOURCE_DIR,
// which every test group is given), never from __FILE__, which a compiler
// cache may leave relative to the build folder, nor from the folder a test
// runs in.
//
// TVR_UPDATE_GOLDEN=1 (or UPDATE_GOLDEN=1) writes the accepted copies afresh
// from what the code makes now; look at the difference before keeping it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace tvr::testing_support {

// `relative` (as "game/boxscore/testdata/x.txt") in the source tree.
inline std::filesystem::path SourcePath(std::string_view relative) {
  return std::filesystem::path(TVR_SOURCE_DIR) / relative;
}

// Whether this run writes the accepted copies afresh.
inline bool UpdatingAcceptedCopies() {
  for (const char* variable : {"TVR_UPDATE_GOLDEN", "UPDATE_GOLDEN"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && std::string_view(value) == "1") return true;
  }
  return false;
}

// The bytes of a file of the tree, or nothing when it cannot be read.
inline bool ReadSourceFile(std::string_view relative, std::string& bytes) {
  std::ifstream in(SourcePath(relative), std::ios::binary);
  if (!in) return false;
  std::stringstream all;
  all << in.rdbuf();
  bytes = all.str();
  return true;
}

// Writes an accepted copy afresh (its folder made when missing).
inline void WriteAcceptedCopy(std::string_view relative, const std::string& bytes) {
  const std::filesystem::path file = SourcePath(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// `actual` against the whole-output file `relative` of the tree.
inline void ExpectGoldenFile(std::string_view relative, const std::string& actual) {
  if (UpdatingAcceptedCopies()) {
    WriteAcceptedCopy(relative, actual);
    return;
  }
  std::string expected;
  ASSERT_TRUE(ReadSourceFile(relative, expected))
      << SourcePath(relative) << " is missing; run with TVR_UPDATE_GOLDEN=1 to make it";
  EXPECT_EQ(expected, actual) << "differs from " << SourcePath(relative);
}

}  // namespace tvr::testing_support
