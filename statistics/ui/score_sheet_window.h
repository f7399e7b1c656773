#pragma once
// frmSta10, DERIZOZ's Score Sheet window: the shared score sheet window over
// the game handed over, whose chooser always opens on the home club.

#include "common/formats/game_state.h"
#include "common/ui/score_sheet_window.h"

namespace tvr::stats {

class FrmSta10 : public FrmTVR12 {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmSta10";

  explicit FrmSta10(const GameState& handOff, QWidget* parent = nullptr);
};

}  // namespace tvr::stats
