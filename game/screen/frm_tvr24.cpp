/*
 * Configures the shared question window for a "Yes" or "No" answer and keeps the base window's box
 * and buttons as members.
 */
#include "game/screen/frm_tvr24.h"

namespace tvr {

namespace {

const QuestionWindow::Design kDesign{"Manager Decision?", 2610, 1875, "Yes", "Y", "No", "N", true};

}  // namespace

FrmTVR24::FrmTVR24(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent),
      DECISION(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("FrmTVR24");
}

}  // namespace tvr
