#pragma once
// The values of the play under way and the decision captions that announce
// it; shared by the loop and the plays.

#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// Clears the values of the current play.
void ClearCurrentPlay(Game& g);

// The fielding or batting side's choice in its decision panel, then the
// announcer's pause. Nothing in quick play.
void ShowDefenseChoice(Game& g, std::string_view text);
void ShowOffenseChoice(Game& g, std::string_view text);

}  // namespace tvr
