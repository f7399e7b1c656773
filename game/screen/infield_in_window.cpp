#include "game/screen/infield_in_window.h"

namespace tvr {

namespace {

// The caption is the question. The answer is the caller's to keep, so
// DecisionLetter is left as it was.
const QuestionWindow::Design kDesign{.caption = FrmInfieldIn::kTitle,
                                     .widthTwips = 2340,
                                     .heightTwips = 1005,
                                     .firstCaption = "Yes",
                                     .firstLetter = "Y",
                                     .secondCaption = "No",
                                     .secondLetter = "N",
                                     .questionBox = false,
                                     .buttonWidthTwips = 735,
                                     .buttonHeightTwips = 615,
                                     .setsDecisionLetter = false};

}  // namespace

FrmInfieldIn::FrmInfieldIn(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent), cmdYes(FirstButton()), cmdNo(SecondButton()) {
  setObjectName("frmInfieldIn");
}

bool FrmInfieldIn::Ask() { return QuestionWindow::Ask("") == "Y"; }

}  // namespace tvr
