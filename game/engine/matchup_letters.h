#pragma once
// The three matchup letters that the plays and the computer managers read:
// the batter's side (BatterSideCode 76 "L" or 82 "R"), his grade letter and
// the hand of the pitcher whose card he faces (PitcherHandLetter). They are
// set before every decision in every mode, so showing a game never changes
// what the managers see.

#include <string>
#include <string_view>

#include "common/formats/card_files.h"
#include "game/engine/game.h"

namespace tvr {

// The fielding pitcher's hand, upper-cased and trimmed.
std::string FieldingPitcherThrows(const GameState& s);
OpposingHand HandOf(std::string_view letter);

// From the batter's card for the fielding pitcher's hand and that pitcher's
// card for the batter's side. A card that cannot be read leaves the letters
// as they were (the plate appearance's own card read names the file).
// Changes no card buffer.
void SetMatchupLetters(Game& g);

}  // namespace tvr
