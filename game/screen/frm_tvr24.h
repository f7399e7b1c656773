#pragma once
// frmTVR24: the double-steal question to a human batting side, answered "Y"
// or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR24 : public QuestionWindow {
  Q_OBJECT

 public:
  explicit FrmTVR24(GameState& state, QWidget* parent = nullptr);

  QPlainTextEdit* const DECISION;  // the question
  QPushButton* const Command1;     // "Yes"
  QPushButton* const Command2;     // "No"
};

}  // namespace tvr
