#pragma once
// The fielding ratings a play needs at the moment it happens, read from the
// player's own hitter card: the range of the fielder who makes the play and
// the double-play rating of the infielder who takes the throw at second
// (the pivot man), of either side's fielders. The card read is the one for
// the hand of the other team's pitcher (the fielding ratings are the same on
// both).

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "game/engine/game.h"

namespace tvr {

// `LoadFielderRange`: the range rating of the side's fielder at
// FielderPosition[0] into FielderPosition[1], after the line
// "CHECKING <surname> FOR RANGE PLAY" (not in quick play or when `quiet`).
// In the seasons with a second position rating a player away from his first
// listed position gets his second range, when he has one. A position that no
// batting slot holds reads no card and leaves the rating as it was.
void LoadFielderRange(Game& g, Side side, bool quiet);
// The side in the field.
void LoadFieldingSideFielderRange(Game& g, bool quiet);

// `LoadPivotDpRating`: the double-play rating of the side's pivot man for a
// ball to FielderPosition[0] (3 to 6): the shortstop for a ball to first or
// second, the second baseman for a ball to third or short; his line
// "<surname> DP Rating is <n>" unless quick play. A decision die of 1 on a
// ball to a middle infielder sends him to second himself: chart 26,
// PivotManOutFlag -1 and 0 without reading a card. A fielder outside 3 to 6,
// or a pivot man no slot holds, gives 0.
int16_t LoadPivotDpRating(Game& g, Side side);
// The side in the field.
int16_t LoadFieldingSidePivotDpRating(Game& g);

// `FindFieldingRosterRecord`: the fielding team's roster record of the
// player with this lineup name; nothing when the roster lacks him.
std::optional<RosterRecord> FindFieldingRosterRecord(Game& g, std::string_view playerName);

}  // namespace tvr
