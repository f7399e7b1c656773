// The running game's plays whose own rules come with later work. Each stands
// in with the plainest play, so a game can be played through.

#include "game/plays/running_game.h"

namespace tvr {

// TODO: the automatic steal check and the steal signals replace this.
bool CheckAutoSteal(Game& g) { return false; }

// TODO: the steal attempt (jump, pickoff and balk charts, outcomes) replaces
// this: the runner does not go.
void ResolveStealAttempt(Game& g) { g.state.StealAttemptMade = 0; }

}  // namespace tvr
