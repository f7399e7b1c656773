#pragma once
// What DERIZOZ hands its window module (libDERIZOZ_windows.so) when it shows
// a window: plain values only. The module reads the hand-over again, opens
// the season's database, walks the after-game dialogue or shows the main
// window, and returns DERIZOZ's exit code.

namespace tvr::stats {

inline constexpr const char* kDerizozWindowsModule = "libDERIZOZ_windows.so";
inline constexpr const char* kDerizozWindowsEntry = "TvrDerizozWindows";

struct DerizozWindowStart {
  int argc = 0;
  char** argv = nullptr;
  // The data root, already the current folder, with any interrupted posting
  // finished.
  const char* dataRoot = nullptr;
};

}  // namespace tvr::stats
