#pragma once
// GAME's one entry for lineup work. Before the first pitch it builds both
// starting lineups and pitchers: from the stored actual lineups (database
// table Lineups) when the season uses them, otherwise from the teams'
// lineup files with the starters from the rotation. During play it opens the
// substitution menu for a person who asked for it.

#include <string>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// `ManageLineups`. Before the first pitch: both lineups and starters, the
// completion windows for players the stored lineups could not place, the
// temperature's effect on both starters, the lists of players and pitchers
// used, then the substitution menu (not in game modes 2..5, not in quick
// play unless a board game is set up). Where nobody can complete a lineup
// (quick play, or no window) a LineupError names the side.
// During play: the substitution menu when a person asked for it (not in
// quick play).
void ManageLineups(Game& g);

// `LoadStoredLineups`: both sides from the table Lineups for the game the
// season's automatic-series record says was set up last. A side the table
// has no row for takes its starter from the rotation and its lineup from its
// lineup file. Players not on the roster set the side's missing flags.
void LoadStoredLineups(Game& g);

// `FindRosterPlayerByCardName`: the first roster hitter whose card name key
// equals `name` (apostrophes ignored); `name` becomes his trimmed batter code.
bool FindRosterPlayerByCardName(Game& g, const std::string& team, std::string& name);

// `GetCardNameKey`: the first letter of the player's card name and the rest
// of it after the first blank, in capitals ("JBARKER" for "James Barker");
// empty for a name without a blank or a card that cannot be read.
std::string GetCardNameKey(Game& g, const std::string& team, const std::string& code);

// `LoadStarterRosterData`: the starter's throws and starter fatigue from his
// pitcher record; nothing changes when the roster has none for him.
void LoadStarterRosterData(Game& g, Side side, const std::string& team, const std::string& pitcher);

// The batting slot the side's pitcher takes without the designated hitter
// before the first pitch: the first slot of position 1, the ninth when none
// has it (a stored lineup or a swap may have him bat elsewhere).
int PitcherBattingSlot(const GameState& s, Side side);

// `StartPlayersUsedLists`: without the designated hitter the pitcher takes
// the batting slot of position 1 (slot 9 when none has it); then every
// player in the lineups (and with the designated hitter both starters) is
// listed as used, and each starter is his side's pitcher number 1.
void StartPlayersUsedLists(Game& g);

// `ApplyTemperatureToVisitorPitcher`, `ApplyTemperatureToHomePitcher`: adds
// the weather record's temperature endurance adjustment once.
void ApplyTemperatureToVisitorPitcher(Game& g);
void ApplyTemperatureToHomePitcher(Game& g);

}  // namespace tvr
