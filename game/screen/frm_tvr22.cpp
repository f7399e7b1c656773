/*
 * Configures the shared question window with the choices "Try for 2nd" and "Try for 3rd", and
 * keeps its box and buttons as members.
 */
#include "game/screen/frm_tvr22.h"

namespace tvr {

namespace {

const QuestionWindow::Design kDesign{"Double Steal?", 2415, 2370, "Try for 2nd", "2", "Try for 3rd", "3", false};

}  // namespace

FrmTVR22::FrmTVR22(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent),
      DOUBLES(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("FrmTVR22");
}

}  // namespace tvr
