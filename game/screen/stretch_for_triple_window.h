#pragma once
// frmTVR25: the batter's try for a triple, answered "Y" or "N".

#include "game/screen/question_window.h"

namespace tvr {

class FrmTVR25 : public ManagerDecisionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR25";

  explicit FrmTVR25(GameState& state, QWidget* parent = nullptr);
};

}  // namespace tvr
