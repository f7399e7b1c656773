/*
 * Describes a two-button question as one constant design, hands it to QuestionWindow, and exposes
 * the base class's question box and buttons under this window's own member names.
 */
#include "game/screen/double_steal_throw_window.h"

namespace tvr {

namespace {

const QuestionWindow::Design kDesign{.caption = FrmTVR22::kTitle,
                                     .widthTwips = 2415,
                                     .heightTwips = 2370,
                                     .firstCaption = "Try for 2nd",
                                     .firstLetter = "2",
                                     .secondCaption = "Try for 3rd",
                                     .secondLetter = "3",
                                     // Drawn as a diamond is: second up from first, third left of second.
                                     .pictures = std::pair(QStyle::SP_ArrowUp, QStyle::SP_ArrowLeft)};

}  // namespace

// The base is constructed before the members, so its box and buttons can be fetched here; the
// pointers are const and cannot be set later.
FrmTVR22::FrmTVR22(GameState& state, QWidget* parent)
    : QuestionWindow(state, kDesign, parent),
      DOUBLES(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {
  setObjectName("FrmTVR22");
}

}  // namespace tvr
