#pragma once
// An outfielder's misplays: errors on singles, doubles and triples (the
// one-base and two-base hit-error charts 58 and 59) and dropped long and deep
// flies (chart 60). Each routine rolls what its chart needs, tells the
// misplay, and then plays the error to its end: every runner and the batter
// placed, scored or put out. The lines are skipped in quick play; dice,
// ratings, runs, outs, statistics and score-sheet codes are not.
//
// A run that ends the game stops the play where it is; the batter still
// takes the base of his hit so that no one of the half-inning is lost.

#include <cstdint>
#include <optional>

#include "game/engine/game.h"

namespace tvr {

// ---- Singles to the outfield. The error check of a hit hands over here;
// the runners still stand where they stood before the hit and the batter is
// on no base.

// `ResolveOutfieldHitErrorOneBase`: chart 58 by the outs. A throw at the
// lead runner scores every runner (with first base empty only the batter
// gains a base); a bobble gives the batter second, and with two outs a fast
// runner from first may try to score.
void ResolveOutfieldHitErrorOneBase(Game& g);
// `SendRunnerFromFirstAfterOutfieldError`: the runner on first's try for
// home (chart 7, then the offense decides); held, he stops at third.
void SendRunnerFromFirstAfterOutfieldError(Game& g);
// `ResolveThrowHomeAfterError`: the defense's throw home on the runner from
// first; the batter ends on second (no throw) or third.
void ResolveThrowHomeAfterError(Game& g);

// `ResolveTwoBaseOutfieldHitError`: chart 59. Every runner scores; the batter
// reaches third, or tries for home when his speed is A.
void ResolveTwoBaseOutfieldHitError(Game& g);
// `SendBatterHomeOnHitError`: the speed-A batter's try for home (chart 30,
// then the offense decides); held, he stops at third.
void SendBatterHomeOnHitError(Game& g);
// `ThrowBatterOutAtHome`: the defense's throw home on the batter.
void ThrowBatterOutAtHome(Game& g);

// ---- Doubles and triples.

// The error check of a double is CheckOutfieldErrorOnDouble (error_checks.h).
// A one-base error puts the batter on third behind every runner, a two-base
// error scores him too unless his speed is C.
void ResolveOutfieldDoubleErrorOneBase(Game& g);
void ResolveOutfieldDoubleErrorTwoBase(Game& g);
// `ResolveTripleError`: every runner and then the batter score.
void ResolveTripleError(Game& g);

// ---- Dropped long and deep flies (called by the dropped-fly call).

// Where a dropped fly sends each runner and the batter: the base reached (1
// to 3) or 4 for a run, nothing for an empty base.
struct DroppedFlyAdvance {
  std::optional<int> third, second, first, batter;
  bool operator==(const DroppedFlyAdvance&) const = default;
};
inline constexpr int kScores = 4;

// The moves of a long ("fairly deep") fly dropped: runners from second and
// first take two bases with two outs or speed A/B, the batter second when he
// is fast and it is free. Speeds are letter codes, 0 for an empty base.
DroppedFlyAdvance FairlyDeepFlyErrorAdvance(int16_t baseState, int16_t outs, int16_t batterSpeed, int16_t firstSpeed,
                                            int16_t secondSpeed);
// The moves of a deep fly dropped: every runner from second on scores, the
// runner from first too with speed A; the batter reaches second or third.
DroppedFlyAdvance DeepFlyErrorAdvance(int16_t baseState, int16_t outs, int16_t batterSpeed, int16_t firstSpeed);

// `NarrateErrorOnFairlyDeepFly` and `NarrateErrorOnDeepFly` are declared
// with the other error checks; these move the runners they told.
void AdvanceRunnersOnFairlyDeepFlyError(Game& g, int16_t batterSpeed, int16_t firstSpeed, int16_t secondSpeed);
void AdvanceRunnersOnDeepFlyError(Game& g, int16_t batterSpeed, int16_t firstSpeed);

}  // namespace tvr
