#pragma once
// What GAME hands its window module (libGAME_windows.so) when the game is
// shown on the screen: plain values only. The module plays the game whole
// (the QApplication, the windows, the loop and the final save) and returns
// GAME's exit code.

#include <cstdint>

namespace tvr {

inline constexpr const char* kGameWindowsModule = "libGAME_windows.so";
inline constexpr const char* kGameWindowsEntry = "TvrGameWindows";

struct GameWindowStart {
  enum class Kind : int {
    OnScreen = 0,           // game modes 0 and 1: the board and manual games
    QuickWithLineScore = 1  // quick play with the Quick Play Linescore window
  };
  Kind kind = Kind::OnScreen;
  int argc = 0;
  char** argv = nullptr;
  const char* dataRoot = nullptr;  // the data root, already the current folder
  uint64_t seed = 0;
  // False under TVR_WRITE_THROUGH=1: every change is written at once.
  bool fileUnit = true;
};

}  // namespace tvr
