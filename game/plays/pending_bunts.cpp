// The short game's plays whose own rules come with later work. Each stands in
// with the plainest play, so a game can be played through.

#include "game/engine/current_play.h"
#include "game/plays/card_result.h"
#include "game/plays/running_game.h"
#include "game/plays/walks_strikeouts.h"

namespace tvr {

// TODO: the bunt and squeeze charts replace this: the batter swings away.
void ResolveBunt(Game& g) {
  ResolvePlateAppearance(g);
  ClearCurrentPlay(g);
}

// TODO: the intentional walk's own play replaces this plain walk.
void ResolveIntentionalWalk(Game& g) { RecordWalk(g); }

}  // namespace tvr
