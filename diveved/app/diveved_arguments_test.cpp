// DIVEVED given a command line it does not take says what it takes and does
// nothing else: no season is read, no file written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/process/run_program_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

TEST(DivevedArguments, AreRefusedWithTheUsageAndNothingIsWritten) {
  const fs::path root = fs::temp_directory_path() / ("tvr_diveved_args_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const std::vector<std::vector<std::string>> commandLines = {
      {"--help"}, {"--season", "1"}, {"--season", "x", "--play-to", "5"}, {"-platform", "xcb"}, {"95"}};
  for (const auto& args : commandLines) {
    const RunResult run =
        RunProgram(DIVEVED_EXECUTABLE, args, {"TVR_HOME=" + root.string(), "QT_QPA_PLATFORM=offscreen"},
                   root.parent_path() / ("tvr_diveved_args_" + std::to_string(::getpid()) + ".log"));
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 2) << args[0];
    EXPECT_NE(run.output.find("usage: DIVEVED [--season CODE --play-to GAME]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Nothing was played or written."), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(root)) << args[0];
  }
  fs::remove_all(root);
  fs::remove(root.parent_path() / ("tvr_diveved_args_" + std::to_string(::getpid()) + ".log"));
}

}  // namespace
}  // namespace tvr
