// TVRImport takes no arguments: given any, it says so and imports nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/process/run_program_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Runs the built program once per argument against an empty scratch data root and expects exit
// code 2, the usage text and a root that is still empty. The log lies beside the root, not in it,
// since a file inside would fail the emptiness check.
TEST(TvrImportArguments, AreRefusedWithTheUsageAndNothingIsImported) {
  const fs::path root = fs::temp_directory_path() / ("tvr_import_args_" + std::to_string(::getpid()));
  const fs::path log = fs::temp_directory_path() / ("tvr_import_args_" + std::to_string(::getpid()) + ".log");
  fs::remove_all(root);
  fs::create_directories(root);
  for (const std::string arg : {"--help", "ZADUvuri", "-platform"}) {
    // TVR_HOME points the run at the scratch root, and the offscreen platform lets Qt start
    // without a display should an argument get past the refusal.
    const RunResult run =
        RunProgram(TVRIMPORT_EXECUTABLE, {arg}, {"TVR_HOME=" + root.string(), "QT_QPA_PLATFORM=offscreen"}, log);
    EXPECT_TRUE(run.exited);
    EXPECT_EQ(run.code, 2) << arg;
    EXPECT_NE(run.output.find("usage: TVRImport"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Nothing was imported or written."), std::string::npos) << run.output;
    EXPECT_TRUE(fs::is_empty(root)) << arg;
  }
  fs::remove_all(root);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
