/*
 * Binds the base window to its own id and home-club start.
 */
#include "statistics/ui/score_sheet_window.h"

namespace tvr::stats {

FrmSta10::FrmSta10(const GameState& handOff, QWidget* parent) : FrmTVR12(handOff, kId, FirstSheet::HomeClub, parent) {}

}  // namespace tvr::stats
