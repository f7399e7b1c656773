/*
 * Builds the base-running question window by handing its size to ManagerDecisionWindow.
 */
#include "game/screen/base_running_question_window.h"

namespace tvr {

FrmTVR9::FrmTVR9(GameState& state, QWidget* parent) : ManagerDecisionWindow(state, 2670, 1785, parent) {
  setObjectName("FrmTVR9");
}

}  // namespace tvr
