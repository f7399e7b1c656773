#pragma once
// Rules shared by many GAME routines: which league-seasons use the
// designated hitter or play by the older rules, the rounding of innings
// pitched to thirds, the fielder who makes the current play and the position
// abbreviation of a batter.

#include <cstdint>
#include <string>

#include "game/engine/game.h"

namespace tvr {

// By league-season code and the home park's league (1 National League), as
// the season catalogue gives them ("64 or 71": its plain pitcher cards). A
// code outside the catalogue plays with the designated hitter, by the newer
// rules and with the pitcher's hold on steals; IsNotSeason64Or71 and
// IsSeason64Or71 are both false for it.
bool IsDesignatedHitterInUse(int leagueSeasonCode, int homeLeague);
bool IsOlderSeason(int leagueSeasonCode);
bool IsNotSeason64Or71(int leagueSeasonCode);
bool IsSeason64Or71(int leagueSeasonCode);
bool IsNotSeason64Or71ForSteals(int leagueSeasonCode);

// The same for the game being played.
bool IsDesignatedHitterInUse(const Game& g);
bool IsOlderSeason(const Game& g);
bool IsNotSeason64Or71(const Game& g);
bool IsSeason64Or71(const Game& g);
bool IsNotSeason64Or71ForSteals(const Game& g);

// Innings pitched, stored as sums of 0.333 per out, as whole innings plus
// thirds (.33, .67).
float RoundInningsPitched(float inningsPitched);

// Sets FielderName to the fielder at FielderPosition[0], trimmed and without
// the two-character prefix. A position that no slot of the fielding side
// holds gives an empty name.
void LoadFielderName(Game& g);

// The fielding side's lineup name at a position 1..9, prefix included.
std::string GetFielderNameAt(const Game& g, int16_t position);

// "DH", "P  ", "C  ", "1B" .. "RF" for the batting side's slot 1..9; empty
// for any other code.
std::string GetBatterPositionAbbrev(const Game& g, int16_t battingSlot);

}  // namespace tvr
