#pragma once
// What DIVEVED hands its window module (libDIVEVED_windows.so) when it shows
// its main window: the command line, the data root and the state the start
// left in memory (read and cleared, not yet saved), as plain data that the
// module copies. The module shows the windows until a command starts a
// program or the window is closed, and returns DIVEVED's exit code.

#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"

namespace tvr {

inline constexpr const char* kDivevedWindowsModule = "libDIVEVED_windows.so";
inline constexpr const char* kDivevedWindowsEntry = "TvrDivevedWindows";

struct DivevedWindowStart {
  int argc = 0;
  char** argv = nullptr;
  const char* dataRoot = nullptr;
  const GameState* state = nullptr;
  const HandOverExtras* extras = nullptr;
  // An automatic run has just stopped: no splash window.
  bool sequenceEnded = false;
  bool showSplash = true;
  // A run that ended at a game GAME could not start: why, shown over the
  // main window. Null or empty for none.
  const char* stoppedAccount = nullptr;
};

}  // namespace tvr
