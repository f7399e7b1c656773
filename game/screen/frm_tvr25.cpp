/*
 * Sets up the shared question window with "Yes" and "No" buttons, then publishes the base window's
 * controls through its own members.
 */
#include "game/screen/frm_tvr25.h"

namespace tvr {

namespace {

const QuestionWindow::Design kDesign{"Manager Decision?", 2490, 1965, "Yes", "Y", "No", "N", true};

}  // namespace

FrmTVR25::FrmTVR25(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent),
      DECISION(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("FrmTVR25");
}

}  // namespace tvr
