#pragma once
// frmInfieldIn: a fielding side managed by a person is asked before the
// rare-play chart, with a runner on third and fewer than two outs, whether
// to bring the infield in. "Yes" or "No"; the caller sets InfieldIn.

#include "game/screen/question_window.h"

namespace tvr {

class FrmInfieldIn : public QuestionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmInfieldIn";
  static constexpr const char* kTitle = "Bring Infield In?";

  explicit FrmInfieldIn(GameState& state, QWidget* parent = nullptr);

  // True for "Yes".
  bool Ask();

  QPushButton* const cmdYes;
  QPushButton* const cmdNo;
};

}  // namespace tvr
