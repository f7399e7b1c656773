#include "game/manager/computer_manager.h"

namespace tvr {

// TODO: the offense tables (steal, hit and run, bunt, pinch moves) replace
// this plain "hit away".
void DecideCmOffense(Game& g) { g.state.DecisionLetter = "H"; }

}  // namespace tvr
