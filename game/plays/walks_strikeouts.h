#pragma once
// The results that need no fielder: the strikeout, the walk and the hit by
// pitch, and the numbered walk and strikeout codes that let the pitcher's
// card overrule the batter's ("BB(-2)" .. "BB(3)", "K(-3)" .. "K(2)").

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

void RecordStrikeout(Game& g);
void RecordWalk(Game& g);
void AwardHitByPitch(Game& g);

// A numbered code in CardResult (a walk code may carry "*").
void ResolveStrikeoutWithNumber(Game& g);
void ResolveWalkWithNumber(Game& g);

// Whether a number counts at the rating level of the hitter card in the
// buffer.
bool IsStarredWalkNumber(const Game& g, int16_t n);
bool IsStarredStrikeoutNumber(const Game& g, int16_t n);

// The forced moves of a walk or a hit by pitch: the batter to first and
// every runner forced ahead of him one base. With the bases loaded the
// runner on third is replaced; the caller records his run first.
void ForceRunnersForBatter(Game& g);

}  // namespace tvr
