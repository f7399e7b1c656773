#pragma once
// Starting lineups from the teams' lineup files: each club keeps one batting
// order against left-handed and one against right-handed starters (written
// by DIVEVED's Lineups window). With automatic lineups the order read is
// tested against the roster: a player who may not play or is off the active
// roster gives way to the best bench player for his position, and the
// batting order is then sorted again by the cards against the opposing
// starter's hand.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/formats/lineup_files.h"
#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// `LoadLineupFile`: the side's lineup from its file for the opposing
// starter's hand: slots 1..9 with the designated hitter, else 1..8 (slot 9
// is the pitcher's). A designated-hitter line is passed over when the game
// has none. The lines read are kept in LineupFileNames and
// LineupFilePositions. Then, with automatic lineups (ResumeMarker not 0),
// CheckLineupAvailability.
// A file that cannot be read leaves the side's slots empty after a message
// naming it, so that the lineup check asks for players; in quick play, where
// nobody can be asked, it is a LineupError naming the side. So does a line
// naming a player who is not on the club's roster, for his slot alone.
void LoadLineupFile(Game& g, Side side);

// Before the first pitch, once both lineups stand: every hitter of either
// lineup has a statistics record and both cards that can be read (a player
// the season keeps off the field may stand in a person's lineup, and the
// files of such players are not read beforehand). Otherwise a LineupError
// naming the side, the player and his file: he would stop the game when he
// came to bat.
void CheckLineupPlayerFiles(Game& g);

// `CheckLineupAvailability`: replaces every empty slot and every player of
// batter status 1 or 2 or off the active roster; when anything was replaced,
// ReorderAutomaticLineup. Sets CurrentTeam to the side's team.
void CheckLineupAvailability(Game& g, Side side);

// `ReorderAutomaticLineup`: slots 3, 4 and 1 (when their player is not the
// file's) and then 5, 6, 2, 7 and 8 are filled in turn by the best remaining
// hitter by the slot's rating.
void ReorderAutomaticLineup(Game& g, Side side);

// `SwapLineupSlots`: exchanges names and positions of two slots; the name
// moved into slot b is held at 20 characters.
void SwapLineupSlots(Game& g, Side side, int a, int b);

// The number a text rating stands for: ".285" is 0.285; a text that does
// not start with a number is 0.
float RatingTextValue(std::string_view text);

}  // namespace tvr
