#pragma once
// When the offense computer manager sends in a pinch runner or a pinch
// hitter, and which bench hitter it weighs: situation rules read as rows,
// and the batting ranking a roster record gives in a situation. No rule
// reads a file or writes the game state.

#include <cstdint>
#include <string_view>

#include "common/formats/player_files.h"
#include "rules/offense_play_tables.h"

namespace tvr {

// The ninth inning (not extra innings), the batting side tied or one run
// behind, a runner on first alone or on second alone.
bool PinchRunnerSituation(const OffenseSituation& x);

// From the seventh inning on: the situations in which a pinch hitter for a
// batter who is not the pitcher is weighed.
bool PinchHitterSituation(const OffenseSituation& x);

// Which bench hitter is weighed: the best bat whatever he plays (a fielder
// who can take the batter's position is listed for later), or only one who
// can play the batter's position himself.
enum class PinchHitChooser { None, BenchBat, Fielding };
PinchHitChooser ChoosePinchHitChooser(const OffenseSituation& x);

// The batting ranking of a roster record in a situation: with a runner in
// scoring position (base state 2 or more) or without, against the opposing
// pitcher's hand ("L" or "R", upper-cased here). 0 for any other hand.
int16_t SituationRanking(const RosterRecord& record, int16_t baseState, std::string_view opposingHand);

// The pitcher due up is batted for: by his endurance, the inning, the
// margin and the roll.
bool PinchHitForPitcher(const OffenseSituation& x);

// From the eighth inning on with a lead of one to three runs: a closer is
// wanted on the mound, so the pitcher due up is batted for.
bool PinchHitForCloserSituation(const OffenseSituation& x);

}  // namespace tvr
