/*
 * Renders the game's box score once, then blocks in the shared window until it closes.
 */
#include "game/screen/box_score_window.h"

#include "common/ui/box_score_window.h"
#include "game/boxscore/box_score_renderer.h"

namespace tvr {

void ShowBoxScoreWindow(const Game& g, QWidget* parent) {
  FrmTVR62 window(RenderBoxScore(g), parent);
  window.exec();
}

}  // namespace tvr
