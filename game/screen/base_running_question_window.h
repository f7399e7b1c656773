#pragma once
// frmTVR9: the base-running questions to a human manager (send the runner,
// throw to a base), answered "Y" or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR9 : public ManagerDecisionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR9";

  explicit FrmTVR9(GameState& state, QWidget* parent = nullptr);
};

}  // namespace tvr
