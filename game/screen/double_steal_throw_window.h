#pragma once
// frmTVR22: a human fielding side chooses the base to throw to on a double
// steal, "2" or "3"; it cannot decline.

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR22 : public QuestionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR22";
  static constexpr const char* kTitle = "Double Steal?";

  explicit FrmTVR22(GameState& state, QWidget* parent = nullptr);

  QPlainTextEdit* const DOUBLES;  // the question
  QPushButton* const Command1;    // "Try for 2nd"
  QPushButton* const Command2;    // "Try for 3rd"
};

}  // namespace tvr
