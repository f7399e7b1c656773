#pragma once
// A test of what a process does once (how its heap first grows, which
// folders it has already cleared of left temporaries) sees the process as
// the tests before it left it when the whole test program runs at once. Such
// a test runs alone in a process of its own, as ctest runs every test,
// whichever way the test program is run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/process/run_program_test_support.h"

namespace tvr::testing_support {

// Whether the calling test goes on here: true in the process of its own that
// this starts for it (this test program again, run for that test alone);
// false in the process that started it, where the test takes that run's
// outcome (failed with its output, skipped or passed) and ends.
inline bool RunsInAProcessOfItsOwn() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string name = std::string(test->test_suite_name()) + "." + test->name();
  const char* alone = std::getenv("TVR_TEST_ALONE");
  if (alone != nullptr && name == alone) return true;

  std::vector<std::string> environment = {"TVR_TEST_ALONE=" + name};
  if (const char* platform = std::getenv("QT_QPA_PLATFORM"))
    environment.push_back(std::string("QT_QPA_PLATFORM=") + platform);
  std::error_code ec;
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("tvr_alone_" + std::to_string(::getpid()) + ".txt");
  const RunResult run =
      RunProgram(std::filesystem::read_symlink("/proc/self/exe", ec), {"--gtest_filter=" + name}, environment, output);
  std::filesystem::remove(output, ec);
  if (!run.exited || run.code != 0)
    ADD_FAILURE() << name << " failed in a process of its own:\n" << run.output;
  else if (run.output.find("[  SKIPPED ]") != std::string::npos)
    [&run] { GTEST_SKIP() << "skipped in a process of its own:\n" << run.output; }();
  else if (run.output.find("[  PASSED  ] 1 test.") == std::string::npos)
    ADD_FAILURE() << name << " did not run in a process of its own:\n" << run.output;
  return false;
}

}  // namespace tvr::testing_support
