#pragma once
// The defensive ratings windows' content: one club's nine fielders with
// their surnames and the rating texts of their hitter cards against
// right-handed pitching, position 1 (the current pitcher) to 9.

#include <array>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "game/engine/game.h"

namespace tvr {

struct FielderRatings {
  std::string Name;     // the surname: the code trimmed, without its first-name letters
  std::string Ratings;  // "F 2 E 9 DP 3"; empty when the card could not be read
};

struct DefensiveAlignment {
  std::array<FielderRatings, 9> Fielders;  // position 1..9 at 0..8
  // Cards that could not be read, or positions no batting slot holds.
  std::vector<std::string> Problems;
};

// The rating text of a fielder at `position` 1..9 for the league-season.
std::string DefensiveRatingText(int position, const HitterCard& card, int leagueSeasonCode);

// The side's fielders: the current pitcher at position 1, and at 2..9 the
// first batting slot that holds the position.
DefensiveAlignment ReadDefensiveAlignment(const Game& g, Side side);

// The design captions shown before the game has started.
extern const std::array<FielderRatings, 9> kDefensiveDesignCaptions;

}  // namespace tvr
