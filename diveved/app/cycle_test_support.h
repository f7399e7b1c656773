#pragma once
// For the tests that run the suite's programs on a data root: the programs
// start each other and end, so a run is over only once none of them is seen.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace tvr {

// Whether a program runs with `root` as its folder: the suite's programs
// run in the data root, so this finds the run's programs and no others.
inline bool AnyProgramRunsIn(const std::filesystem::path& root) {
  std::error_code ec;
  for (const auto& process : std::filesystem::directory_iterator("/proc", ec)) {
    const std::filesystem::path cwd = std::filesystem::read_symlink(process.path() / "cwd", ec);
    if (!ec && cwd == root) return true;
  }
  return false;
}

// Waits until no program of the run is seen for a second.
inline void WaitForTheRunToEnd(const std::filesystem::path& root) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
  for (int quiet = 0; quiet < 20 && std::chrono::steady_clock::now() < deadline;) {
    quiet = AnyProgramRunsIn(root) ? 0 : quiet + 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace tvr
