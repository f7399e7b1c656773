#pragma once
// Long flies (LF) caught by an outfielder, and the tag-ups that long and
// deep flies share: the runner on third scores a sacrifice fly, the runner
// on second may tag for third, the runner on first for second on a deep fly
// to center. LongFlyFlag (1 long fly, 0 deep fly) and FielderPosition[0]
// decide who tries.
//
// `starredParkPlay` nonzero: the catch is the starred result of the home
// club's ballpark card (its park line).

#include <cstdint>
#include <string>

#include "game/engine/game.h"

namespace tvr {

void ResolveLongFlyToLeft(Game& g);
void ResolveLongFlyToCenter(Game& g, int16_t starredParkPlay);
void ResolveLongFlyToRight(Game& g);

// The tag-ups after a long fly with fewer than two outs, by the bases.
void ResolveLongFlyTagUps(Game& g);

// Each records the batter's out first, then settles the runner on second
// (and on first) unless that out ended the half-inning.
void ResolveTagUpFromSecond(Game& g);
void ResolveTagUpFromSecondAfterRun(Game& g);
void ResolveTagUpFromFirst(Game& g);
void ResolveTagUpsFromFirstAndSecond(Game& g);
// The runner on second tries for third, the runner on first for second:
// chart 9, the offense's question, the throw.
void TryTagUpToThird(Game& g);
void TryTagUpToSecond(Game& g);

// The runner on third scores on a caught fly: the sacrifice-fly code and
// statistic, `line` (not in quick play), his run with the batter's run
// batted in, no at-bat for the batter, third base empty.
void ScoreSacrificeFlyFromThird(Game& g, const std::string& line);

}  // namespace tvr
