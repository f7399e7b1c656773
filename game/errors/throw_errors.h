#pragma once
// The calls of errors made on a throw rather than on a batted ball being
// fielded: a receiver dropping a throw during a base-running play, a bunt
// thrown away, and the bad throw or the drop on a steal. They tell the
// misplay and where the runners go, charge the fielder in a line and note
// the infielder's code ("E1" .. "E6"; none for a steal). They move no runner:
// the error check that calls them does, right after.
//
// Call them in every mode: in quick play they write no line but note the
// same code, so the score sheet does not depend on whether the game is
// shown. FielderPosition[0] is the fielder charged, and each leaves it and
// FielderName as it found them.

#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// `NarrateDroppedThrowError`: the receiver at FielderPosition[0] drops it.
void NarrateDroppedThrowError(Game& g);
// `NarrateBuntErrorToFirst`: the fielder's throw to first gets away; the
// runners' lines follow ErrorCheckFlag (1 one base, 2 two bases).
void NarrateBuntErrorToFirst(Game& g);
// `NarrateBuntErrorToBase`: the throw to the lead runner's base gets away.
void NarrateBuntErrorToBase(Game& g);
// `NarrateErrorOnStealThrow`: the catcher's throw (FielderPosition[0] 2) or
// the covering infielder's drop on a steal.
void NarrateErrorOnStealThrow(Game& g);

// ---- The lines of the error calls. A text may name the runners on first,
// second and third ($1, $2, $3), the batter ($B) and the fielder ($F), by
// surname; the names are taken when the call begins, before anyone moves.
struct ErrorLineNames {
  std::string first, second, third, batter, fielder;
};
ErrorLineNames ErrorLineNamesNow(Game& g);
std::string FillErrorLine(std::string_view text, const ErrorLineNames& names);
// The filled line; nothing for a null text or in quick play.
void SayErrorLine(Game& g, const char* text, const ErrorLineNames& names);

// "THAT'S AN ERROR ON " + the fielder, or the fielder + " IS CHARGED WITH AN
// ERROR", by a fresh phrase roll; nothing in quick play.
void WriteErrorChargeLine(Game& g);

}  // namespace tvr
