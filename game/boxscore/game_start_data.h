#pragma once
// What a game is prepared and guarded with: the clubs, the ballpark and its
// home-run factors from the weather record and the ballpark card table; the
// start-up check of both lineups, the same check in the Hitter Substitution
// window, and the warning about fielders out of position.
//
// A lineup passes when every position is filled exactly once: 2..9 and the
// designated hitter (10) where the season uses him, 1..9 where it does not.

#include <array>
#include <string>

#include "game/engine/game.h"

namespace tvr {

// `LoadGameStartData`: from the home club's weather record (the club named
// by HomeTeamName before the call) HomeTeamName, VisitorTeamName,
// BallparkName, DayNight, the park's home-run factors and HomeLeague; then
// the ballpark's name and factors from the ballpark card of the season's
// year, the home club's city and its league. A weather file or record that
// is missing, or no card for the park, is an error naming what is missing.
void LoadGameStartData(Game& g);

// `CheckStartingLineups`: "Visitor", "Home" or "" (both pass). Stops at the
// first failure and tells it in a message box.
std::string CheckStartingLineups(Game& g);

// `CheckSubstitutionLineup`: the lineup as the Hitter Substitution window
// shows it (names in batting order, positions as the boxes' texts); true
// when a message was shown and the window must stay open.
bool CheckSubstitutionLineup(Game& g, const std::array<std::string, 9>& names,
                             const std::array<std::string, 9>& positionTexts);

// True when the nine positions (slots 1..9) fill every position once. A sum
// of the numbers alone would pass a position held twice and another left
// empty, which the managers' searches for "the slot at position p" cannot
// survive.
bool IsCompleteDefence(const std::array<int16_t, 11>& positions, bool designatedHitter);

// `CheckOutOfPosition`: lists, in one message, every fielder of the fielding
// side placed at a position that his roster record does not give him; true
// when a message was shown. A roster that cannot be read is named instead.
bool CheckOutOfPosition(Game& g);

}  // namespace tvr
