#pragma once
// GAME's windows by id, for the screen to open: each window class names its
// id and title (kId, kTitle) and is registered here once. The main window
// is not among them: the screen owns the one it plays on.

#include "common/ui/window_registry.h"
#include "game/engine/game.h"

namespace tvr {

using GameWindows = WindowRegistry<Game>;

void RegisterGameWindows(GameWindows& windows);

}  // namespace tvr
