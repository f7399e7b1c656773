#pragma once
// GAME's Box Score window: the box score of the game at this moment in the
// programs' shared Box Score window (common/ui/box_score_window.h).

#include <QWidget>

#include "game/engine/game.h"

namespace tvr {

// Shows the Box Score window modally.
void ShowBoxScoreWindow(const Game& g, QWidget* parent);

}  // namespace tvr
