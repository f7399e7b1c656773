// Stand-ins for the error checks until the errors subsystem lands: every
// check finds no error.

#include "game/announcer/fly_narration.h"
#include "game/errors/error_checks.h"

namespace tvr {

// TODO: the fielder's error rating against the fielding flip card's HIT
// value, with the outfield and infield hit-error runner moves.
void CheckErrorOnHit(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the receiving fielder's error rating against the STL value.
void CheckDroppedThrowError(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the outfielder's error rating against the fielding flip card's HIT
// value, and the triple's error play.
void CheckErrorOnTriple(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the outfielder's error rating against the HIT value, with the one-
// and two-base error plays of a double.
void CheckOutfieldErrorOnDouble(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the fielder's error rating against the GB or POP value (the foul
// pop's drop included), with the one- and two-base error plays.
void CheckGroundBallError(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the outfielder's error rating against the FB value, with the
// two-base error play of a fly.
void CheckFlyBallError(Game& g) { g.state.ErrorCheckFlag = 0; }

// TODO: the calls of a dropped long fly and deep fly; until they are
// written such a drop is scored as a medium fly's.
void NarrateErrorOnFairlyDeepFly(Game& g) { ScoreDroppedFlyBall(g); }
void NarrateErrorOnDeepFly(Game& g) { ScoreDroppedFlyBall(g); }

}  // namespace tvr
