#pragma once
// The batted-ball dispatcher, `DispatchBattedBallCode` (declared in
// dispatch.h beside the hit dispatcher): every card result that is not a hit.
// It draws the hitting flip card, reads the cell of the code's family and
// column, and calls the play routine of the fielder the cell names (or its
// range-check twin for an "RNG-" code). A code that offers a choice (a deep
// fly that may fall short, the batter card's own result against a plain out,
// a clutch code with runners in scoring position) is settled by the decision
// die or the bases, written back into CardResult and dispatched again.
//
// A cell that names no fielder the family's routines take sends the ball to
// the family's usual fielder (the shortstop for a grounder, pop-up or liner,
// the center fielder for a fly, the catcher for a foul pop), so that every
// batter is played out. A code that matches nothing is a DataFileError that
// names the card cell it came from.

#include <cstdint>
#include <string_view>

#include "game/plays/dispatch.h"

namespace tvr {

// The plain code that a "BTR" pair offers ("BTR/HG2" and "HG3/BTR" give
// "HG2" and "HG3"); empty for any other code.
std::string_view BatterPairPlainCode(std::string_view code);
// Whether a pair takes the batter card's own result: from the batter's card
// (flag 0) a decision die of 0 to 4 takes the first-named alternative, from
// the pitcher's card (flag nonzero) the empty bases do.
bool BatterPairTakesBatterResult(std::string_view code, int16_t pitcherCardFlag, int16_t decisionDie,
                                 int16_t baseState);

}  // namespace tvr
