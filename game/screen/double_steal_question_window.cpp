/*
 * Gives a ManagerDecisionWindow its dimensions and object name, adding no behaviour.
 */
#include "game/screen/double_steal_question_window.h"

namespace tvr {

FrmTVR24::FrmTVR24(GameState& state, QWidget* parent) : ManagerDecisionWindow(state, 2610, 1875, parent) {
  setObjectName("FrmTVR24");
}

}  // namespace tvr
