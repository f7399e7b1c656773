#pragma once
// frmTVR25: the batter's try for a triple, answered "Y" or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR25 : public QuestionWindow {
  Q_OBJECT

 public:
  explicit FrmTVR25(GameState& state, QWidget* parent = nullptr);

  QPlainTextEdit* const DECISION;  // the question
  QPushButton* const Command1;     // "Yes"
  QPushButton* const Command2;     // "No"
};

}  // namespace tvr
