/*
 * Enters GAME's windows in a registry, each under its class's own id and title together with a
 * function that makes it on request. RegisterGameWindows calls one template per class, and no
 * window is built until the registry is asked for it.
 */
#include "game/screen/game_windows.h"

#include <memory>
#include <type_traits>

#include "game/screen/base_running_question_window.h"
#include "game/screen/computer_manager_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/manual_dice_window.h"
#include "game/screen/settings_exit_window.h"
#include "game/screen/steal_question_window.h"
#include "game/screen/stretch_for_triple_window.h"

namespace tvr {

namespace {

// A window is made from the whole game, from its state or from nothing but
// its parent, whichever its constructor takes.
template <class W>
void Add(GameWindows& windows) {
  windows.Add(W::kId, W::kTitle, [](Game& g, QWidget* parent) -> std::unique_ptr<QWidget> {
    // The choice is made at compile time, so the constructor calls that W does not have are never
    // compiled. The order matters: a class that accepted both the game and its state would get the
    // whole game.
    if constexpr (std::is_constructible_v<W, Game&, QWidget*>)
      return std::make_unique<W>(g, parent);
    else if constexpr (std::is_constructible_v<W, GameState&, QWidget*>)
      return std::make_unique<W>(g.state, parent);
    else
      return std::make_unique<W>(parent);
  });
}

}  // namespace

void RegisterGameWindows(GameWindows& windows) {
  Add<FrmTVR3>(windows);
  Add<FrmTVR4>(windows);
  Add<FrmTVR9>(windows);
  Add<FrmTVR14>(windows);
  Add<FrmTVR20>(windows);
  Add<FrmTVR22>(windows);
  Add<FrmTVR24>(windows);
  Add<FrmTVR25>(windows);
  Add<FrmTVR63>(windows);
  Add<FrmInfieldIn>(windows);
  Add<DialogExit>(windows);
}

}  // namespace tvr
