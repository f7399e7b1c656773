#pragma once
// A demo data root of the 1995, 1977 and 1956 seasons for the tests of a
// suite that play whole games, made once when the suite starts and removed
// when it ends. `root_` is the suite's root.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "gtest/gtest.h"
#include "seasondata/demo_season.h"

namespace tvr::testing_support {

class DemoSeasonSuite : public ::testing::Test {
 protected:
  // Makes the root `<temp>/<name>_<process id>` from the maker's `seed`.
  static void MakeDemoRoot(const std::string& name, uint64_t seed) {
    root_ =
        new std::filesystem::path(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*root_);
    demo::DemoSeasonOptions options;
    options.seed = seed;
    options.years = {1995, 1977, 1956};
    demo::MakeDemoSeason(*root_, options);
  }
  static void TearDownTestSuite() {
    if (root_ == nullptr) return;
    std::filesystem::remove_all(*root_);
    delete root_;
    root_ = nullptr;
  }
  static const std::filesystem::path& Root() { return *root_; }

  static inline std::filesystem::path* root_ = nullptr;
};

}  // namespace tvr::testing_support
