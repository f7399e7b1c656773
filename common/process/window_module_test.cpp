/*
 * Tries the loader on a real probe library beside the test program, then on four ways of getting
 * no entry, checking both the stored reason and the message built from it. A last run goes through
 * RunWindowModule, to see the exit code and the stderr text together.
 */
#include "common/process/window_module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/storage/data_root.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Must keep the layout of the probe module's own ProbeStart: the entry is called through a cast
// address, so no compiler or linker compares the two.
struct ProbeStart {
  int value;
};

constexpr const char* kProbe = "libwindow_module_probe.so";

TEST(WindowModule, RunsTheEntryOfTheModuleBesideTheProgram) {
  const ProbeStart start{41};
  EXPECT_EQ(RunWindowModule("TVR", kProbe, "TvrProbeEntry", start), 42);
}

// Each failure names the module by its full path and gives the loader's
// reason; the program then ends with 1 having shown nothing.
TEST(WindowModule, NamesAModuleThatCannotBeLoaded) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("tvr_window_module_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "libdamaged_windows.so") << "not a shared object";
  struct Case {
    const char* what;
    fs::path folder;
    const char* file;
    const char* entry;
    // A fragment looked for inside the problem text, not the whole of it.
    const char* reason;
  } cases[] = {
      {"missing", folder, "libnone_windows.so", "Entry", "No such file"},
      {"not a shared object", folder, "libdamaged_windows.so", "Entry", "libdamaged_windows.so"},
      {"no such entry", ProgramFolder(), kProbe, "TvrNoSuchEntry", "TvrNoSuchEntry"},
      {"a folder that is not a full path", "bin", kProbe, "TvrProbeEntry", "not known"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadedWindowModule module = LoadWindowModule(c.folder, c.file, c.entry);
    EXPECT_EQ(module.entry, nullptr);
    EXPECT_NE(module.problem.find(c.reason), std::string::npos) << module.problem;
    const std::string message = WindowModuleFailure("TVR", module);
    EXPECT_EQ(message.rfind("TVR: the window module ", 0), 0u) << message;
    EXPECT_NE(message.find((c.folder / c.file).string()), std::string::npos) << message;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunWindowModule("TVR", "libnone_windows.so", "Entry", ProbeStart{1}), 1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("libnone_windows.so cannot be loaded"), std::string::npos);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr
