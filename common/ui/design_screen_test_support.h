#pragma once
// The tests of where windows open look at them on a screen of the size the
// designs are drawn for, 1280 x 1024, where every window of the suite fits:
// the screen of Qt's test platform is 800 x 800, narrower than the programs'
// main windows, and a window that does not fit keeps its corner on the screen
// rather than its middle in the screen's. Such a test runs alone in a
// process of its own whose test platform shows that screen.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/process/run_program_test_support.h"

namespace tvr::testing_support {

// Whether the calling test goes on here: true in the process of its own that
// this starts for it on the design's screen (this test program again, run
// for that test alone); false in the process that started it, where the
// test takes that run's outcome (failed with its output, or passed) and ends.
inline bool RunsOnTheDesignScreen() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  const char* alone = std::getenv("TVR_TEST_ALONE");
  if (alone != nullptr && name == alone) return true;

  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path();
  const std::string stem = "tvr_design_screen_" + std::to_string(::getpid());
  const fs::path config = folder / (stem + ".json"), output = folder / (stem + ".txt");
  std::ofstream(config) << R"({"screens": [{"name": "design", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                        << R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})";
  std::error_code ec;
  const RunResult run =
      RunProgram(fs::read_symlink("/proc/self/exe", ec), {"--gtest_filter=" + name},
                 {"TVR_TEST_ALONE=" + name, "QT_QPA_PLATFORM=offscreen:configfile=" + config.string()}, output);
  fs::remove(config, ec);
  fs::remove(output, ec);
  if (!run.exited || run.code != 0)
    ADD_FAILURE() << name << " failed on the design's screen:\n" << run.output;
  else if (run.output.find("[  PASSED  ] 1 test.") == std::string::npos)
    ADD_FAILURE() << name << " did not run on the design's screen:\n" << run.output;
  return false;
}

}  // namespace tvr::testing_support
