/*
 * Gives the shared question window its "Yes" and "No" design and binds the base window's controls
 * to this class's members.
 */
#include "game/screen/frm_tvr9.h"

namespace tvr {

namespace {

const QuestionWindow::Design kDesign{"Manager Decision?", 2670, 1785, "Yes", "Y", "No", "N", true};

}  // namespace

FrmTVR9::FrmTVR9(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent),
      DECISION(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("FrmTVR9");
}

}  // namespace tvr
