#pragma once
// frmTVR9: the base-running questions to a human manager (send the runner,
// throw to a base), answered "Y" or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR9 : public QuestionWindow {
  Q_OBJECT

 public:
  explicit FrmTVR9(GameState& state, QWidget* parent = nullptr);

  QPlainTextEdit* const DECISION;  // the question
  QPushButton* const Command1;     // "Yes"
  QPushButton* const Command2;     // "No"
};

}  // namespace tvr
