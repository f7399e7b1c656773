#pragma once
// frmTVR63: the throw-through questions of a double steal with runners on
// first and third, to the fielding side ("throw tru to second?") and then to
// the batting side ("Steal Home?"). The caption is the question; "Yes" gives
// "Y" and "No" "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR63 : public QuestionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR63";
  static constexpr const char* kTitle = "Choose Base To Steal";

  explicit FrmTVR63(GameState& state, QWidget* parent = nullptr);

  QPushButton* const Command1;  // "Yes"
  QPushButton* const Command2;  // "No"
};

}  // namespace tvr
