/*
 * Configures the shared question window with fixed captions, letters and sizes, leaving the asking
 * and answering to the base class.
 */
#include "game/screen/steal_question_window.h"

#include "common/ui/window_frame.h"

namespace tvr {

// QuestionWindow is constructed before the members, so its buttons can be fetched here; Command1
// and Command2 are const pointers and must be set in this list.
FrmTVR63::FrmTVR63(GameState& state, QWidget* parent)
    : QuestionWindow(state,
                     Design{.caption = kTitle,
                            .widthTwips = 4200,
                            .heightTwips = 1300,
                            .firstCaption = "Yes",
                            .firstLetter = "Y",
                            .secondCaption = "No",
                            .secondLetter = "N",
                            .questionBox = false,
                            .buttonWidthTwips = 1200,
                            .buttonHeightTwips = 500},
                     parent),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("frmTVR63");
  SetWindowFrame(*this, {.closeBox = false, .taskBar = false});
}

}  // namespace tvr
