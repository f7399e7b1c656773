#pragma once
// The computer manager's reliever: chosen from the bullpen roles of the
// roster by inning, score, bases, outs and the batter's side, then brought
// in with the endurance of his role, announced, his entry noted in his
// statistics file and, without the designated hitter, a double switch made
// where it keeps the new pitcher's turn at bat away.

#include <optional>
#include <string>
#include <string_view>

#include "common/formats/player_files.h"
#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// The roles a pitcher can come in as; each has its endurance at entry.
enum class CmPitcherRole { LongReliever, MiddleReliever, SetupMan, Closer, StarterInRelief };

struct CmPitcherChoice {
  RosterRecord record;
  CmPitcherRole role = CmPitcherRole::LongReliever;
};

// Character codes of a batter's side.
inline constexpr int16_t kBatsBoth = 66;
inline constexpr int16_t kBatsLeft = 76;
inline constexpr int16_t kBatsRight = 82;

// Sets BatterBattingSide from the batter's card against the fielding
// pitcher's hand; a card that cannot be read or names no side leaves it.
void LoadBatterBattingSide(Game& g);
// The side code a batter of the batting team bats from; nothing for a card
// that cannot be read or names no side.
std::optional<int16_t> ReadBattingSideCode(Game& g, std::string_view batter);

// The pitcher the side's computer manager brings in during play; nothing
// when nobody in the bullpen or the rotation can pitch. Reads the batter's
// side and the base state first.
std::optional<CmPitcherChoice> ChooseCmReliever(Game& g, Side side);

// The endurance a pitcher enters with in this role.
float CmEntryEndurance(const Game& g, const CmPitcherChoice& choice);

// Makes him the side's pitcher (code, throws, endurance; the closer marks
// the side's closer used) and enters him: the announcement, his entry
// fields, the double switch, and the reliever calls cleared.
void BringInCmPitcher(Game& g, Side side, const CmPitcherChoice& choice);

// Notes in the side's pitcher's statistics file the situation he came in
// at: the bases and both clubs' runs.
void WritePitcherEntryFields(Game& g, Side side);

// "PITCHER" .. "DESIGNATED HITTER" for positions 1..10, else empty.
std::string PositionFullName(int position);

// A lineup entry as shown: trimmed, without its two-letter prefix.
std::string ShownName(std::string_view entry);

// The side's pitcher is in its list of pitchers used.
bool HasPitched(const GameState& s, Side side, std::string_view code);

// The trimmed name is in the side's defensive replacement queue.
bool IsQueued(const GameState& s, Side side, std::string_view code);
// A player waits in the side's defensive replacement queue to take this
// fielding position.
bool IsPositionQueued(const GameState& s, Side side, int16_t position);

// The first lineup slot 1..9 at this position, 0 when none.
int SlotOfPosition(const GameState& s, Side side, int position);

// Two pauses of the Computer Manager window after a message (none in
// quick play), and one.
void CmMessage(Game& g, const std::string& text);
void CmPause(Game& g);
// The Computer Manager window shows both batting orders as they stand now,
// under the message of the change being made (nothing in quick play).
void CmShowLineups(Game& g, const std::string& message);

}  // namespace tvr
