// DIVEVED started from a shell in some other folder runs in the data root,
// as the suite's other programs do: its windows name their pictures (the
// cover picture, the splash logo) by themselves, and find them there.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "common/process/run_program_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DivevedStart, RunsInTheDataRootWhereverItIsStartedFrom) {
  const fs::path root = fs::canonical(fs::temp_directory_path()) / ("tvr_diveved_start_" + std::to_string(::getpid()));
  const fs::path elsewhere = root.string() + "_elsewhere";
  const fs::path log = root.string() + ".log";
  fs::remove_all(root);
  fs::remove_all(elsewhere);
  fs::create_directories(elsewhere);
  // A data root with no season yet: DIVEVED shows its windows all the same.
  fs::create_directories(root);
  std::ofstream(root / "TVRCoverNoTitle.gif") << "GIF89a";

  const pid_t pid =
      SpawnProgram(DIVEVED_EXECUTABLE, {},
                   {"TVR_HOME=" + root.string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"}, log, elsewhere);
  ASSERT_GT(pid, 0);
  // Once the window module is mapped the start is over and the windows,
  // with their pictures, are being made.
  const fs::path process = "/proc/" + std::to_string(pid);
  bool windows = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!windows && std::chrono::steady_clock::now() < deadline) {
    windows = ReadAll(process / "maps").find("libDIVEVED_windows.so") != std::string::npos;
    if (!windows) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::error_code ec;
  const fs::path folder = fs::read_symlink(process / "cwd", ec);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);

  ASSERT_TRUE(windows) << "DIVEVED showed no window:\n" << ReadAll(log);
  EXPECT_EQ(folder, root);
  // The name the windows load the cover picture by.
  EXPECT_TRUE(fs::is_regular_file(folder / "TVRCoverNoTitle.gif")) << folder;
  fs::remove_all(root);
  fs::remove_all(elsewhere);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
