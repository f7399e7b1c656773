#pragma once
// Lineup changes a person makes in the substitution windows. They write the
// same lists as the computer managers' changes (players used, score-sheet
// rows, box-score substitutes, batted-for flags), so a player who left the
// game cannot come back whoever took him out.

#include <string>

#include "common/formats/player_files.h"
#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// What a substitution window says to a command that needs a player chosen
// from its list when none is.
inline constexpr const char* kSelectABenchPlayer = "Please select a player from the bench.";
inline constexpr const char* kSelectABullpenPitcher = "Please select a pitcher from the bullpen.";
inline constexpr const char* kSelectARunner = "Please select a runner from the list.";

// Puts `player` into batting slot `slot` (1..9) at `position`. Before the
// first pitch this edits the starting lineup: the replaced starter's entry
// in the players used becomes the new player, and nothing else is recorded
// (while a stored lineup is completed the lists are not made yet: they are
// made from the completed lineups). During the game it is a
// substitution: listed as used, a score-sheet row, a box-score substitute,
// and the current pitcher marked as batted for when `position` is 1.
// False, and nothing changed, when the name is empty, the slot is out of
// range, or during the game the player has already been in it.
bool ReplaceHitterByHand(Game& g, Side side, int slot, const std::string& player, int16_t position);

// The double switch: `player` takes position `position` in the pitcher's
// batting slot and the side's pitcher moves to the slot that held
// `position`, whose player leaves. Returns "" when made, else why nothing
// was changed, for the person: before the first pitch without the
// designated hitter, no slot holding the pitcher or `position`, `position`
// the pitcher's own, or the player already in the game.
std::string MakeDoubleSwitchByHand(Game& g, Side side, int16_t position, const std::string& player,
                                   bool designatedHitter);

// Before the first pitch: exchanges two batting slots (names and positions
// together, so the pitcher's slot moves with him) and rebuilds the players
// and pitchers used. False during the game or for slots out of range.
bool SwapLineupSlotsBeforeGame(Game& g, Side side, int from, int to);

// The batting side's pinch runner for base 1, 2 or 3: he takes the runner's
// place on base and his slot in the batting order. Nothing is changed when
// the name or the base is empty, nor for a player who has already been in
// the game (once it has started).
enum class RunnerChange { Changed, NotMade, AlreadyInGame };
RunnerChange ChangeRunnerByHand(Game& g, int base, const std::string& player);

// The endurance a pitcher put in by hand starts with: by his roster roles
// and the inning, the first matching role deciding; `current` when no role
// fits. Before the first pitch a starter takes his starter fatigue instead.
float PitcherEntryEnduranceByHand(const RosterRecord& record, float inning, bool gameStarted, bool olderSeason,
                                  float current);

// Makes the rostered pitcher `pitcher` the side's pitcher. Before the first
// pitch he becomes the starter (pitcher number 1) and, unless the side's
// stored lineup is being completed, the other side's lineup is reloaded for
// his hand and his endurance gets the day's temperature. During the game he
// is a reliever: listed as used and among the side's pitchers, in the
// pitcher's batting slot without the designated hitter, and the runners on
// base stay charged to the pitcher who put them there. Returns "" when done,
// else why nothing was changed (not a pitcher of the club, already in the
// game, the list of pitchers full).
std::string InsertPitcherByHand(Game& g, Side side, const std::string& pitcher);

// Hands the game to the computer managers until `stopInning` (0: to the
// end), keeping what is restored when the quick play stops.
void StartQuickPlayFromMenu(GameState& s, float stopInning);

}  // namespace tvr
