#pragma once
// frmTVR24: the double-steal question to a human batting side, answered "Y"
// or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR24 : public ManagerDecisionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR24";

  explicit FrmTVR24(GameState& state, QWidget* parent = nullptr);
};

}  // namespace tvr
