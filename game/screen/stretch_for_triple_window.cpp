/*
 * Adds only constructor arguments and an object name to ManagerDecisionWindow.
 */
#include "game/screen/stretch_for_triple_window.h"

namespace tvr {

FrmTVR25::FrmTVR25(GameState& state, QWidget* parent) : ManagerDecisionWindow(state, 2490, 1965, parent) {
  setObjectName("FrmTVR25");
}

}  // namespace tvr
