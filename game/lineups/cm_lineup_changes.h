#pragma once
// Lineup changes made during play without the substitution windows: the
// computer manager's pinch hitters, defensive replacements and pitching
// changes, and the replacements a rare play forces (an ejected or injured
// player, an injured pitcher, both pitchers after a long delay).
//
// The pending change is a code in PendingCmChange: "1" visitor substitution,
// "2" home substitution, "3" visitor pitching change, "4" home pitching
// change. A manager asks for a change by setting its flag and the decision
// letter "C"; the offense dispatch then calls ManageLineups, which turns the
// flag into the code and runs it:
//
//   offense manager   CmOffensiveSubPending = 1  -> RequestCmOffensiveChange
//   defense manager   CmSubstitutionPending = 1  -> RequestCmPitchingChange
//   half-inning start Queue...DefensiveReplacements for the fielding side
//
// PlayEventFlags carries the rare plays' requests for one plate appearance:
// 4 replace the player named in CurrentBatterName, 5 the fielding side's
// pitcher, 6 the replaced player was the runner on first, 7 both pitchers,
// 8 the batting side's player named in CurrentBatterName.

#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "game/lineups/lineup_side.h"

namespace tvr {

// The pending-change codes of PendingCmChange.
inline constexpr const char* kCmVisitorSubstitution = "1";
inline constexpr const char* kCmHomeSubstitution = "2";
inline constexpr const char* kCmVisitorPitchingChange = "3";
inline constexpr const char* kCmHomePitchingChange = "4";

// ManageLineups once the game has started and no person asked for the
// substitution menu: the rare plays' replacements first, then the pending
// computer-manager change. Shows the Computer Manager window outside quick
// play.
void ManageCmLineupChanges(Game& g);

// The Computer Manager window's two lineups, pitchers and message (not in
// quick play).
void FillComputerManagerWindow(Game& g);
// What the window shows of the game now (the message empty).
ComputerManagerContents ComputerManagerWindowContents(const Game& g);

// Set PendingCmChange (once the game has started and a side is computer
// managed): the batting side's substitution, the fielding side's pitching
// change.
void RequestCmOffensiveChange(Game& g);
void RequestCmPitchingChange(Game& g);

// At a half-inning start, for the side taking the field: a filled queue
// sets the side's substitution code, an empty one ends the half-inning
// start (HalfInningStart = 0).
void QueueHomeDefensiveReplacements(Game& g);
void QueueVisitorDefensiveReplacements(Game& g);

// Carries out PendingCmChange; the code stays set.
void RunCmPendingChange(Game& g);

// Brings in the computer manager's pitcher for the side (before the first
// pitch the starter from the rotation). Asks first where a person must
// agree. He is appended to the players and pitchers used once, takes the
// pitcher's batting slot without the designated hitter, and the runners on
// base become his inherited runners. When no pitcher can come in, the
// pitcher in the game stays and no list changes. Sets CurrentSide and
// CurrentTeam.
void ChangePitcher(Game& g, Side side);
inline void ChangeVisitorPitcher(Game& g) { ChangePitcher(g, Side::Visitors); }
inline void ChangeHomePitcher(Game& g) { ChangePitcher(g, Side::Home); }

// The player named in CurrentBatterName leaves: in either lineup
// (ReplaceRemovedPlayer) or in the batting side's lineup only
// (ReplaceBattingSidePlayer).
void ReplaceRemovedPlayer(Game& g);
void ReplaceBattingSidePlayer(Game& g);

// True when the team's pitcher still holds the lineup slot of position 1
// (first seven characters compared), always with the designated hitter and
// for a name that is neither team's.
bool IsPitcherInLineupSlot(const Game& g, const std::string& team);

// Puts the first suitable bench player (unused, active, not queued, playing
// the slot's position) into the lineup slot, then lets the side's computer
// manager record him. Nothing happens when nobody is suitable or a person
// declines. `hitterCount` is the roster's hitter count.
void ReplaceLineupPlayer(Game& g, Side side, int slot, int hitterCount);
inline void ReplaceHomeLineupPlayer(Game& g, int slot, int hitterCount) {
  ReplaceLineupPlayer(g, Side::Home, slot, hitterCount);
}
inline void ReplaceVisitorLineupPlayer(Game& g, int slot, int hitterCount) {
  ReplaceLineupPlayer(g, Side::Visitors, slot, hitterCount);
}

// ---- The computer manager's substitutions, run for codes "1" and "2".

// The side's entry: queued defensive replacements at a half-inning start in
// the field, else the pinch hitter now in the batting slot is announced and
// recorded, or, when the batter due up is the pitcher, a bench hitter is
// chosen to bat for him.
void MakeCmSubstitution(Game& g, Side side);
inline void MakeHomeCmSubstitution(Game& g) { MakeCmSubstitution(g, Side::Home); }
inline void MakeVisitorCmSubstitution(Game& g) { MakeCmSubstitution(g, Side::Visitors); }

// Appends a player (trimmed) to the players used, once; false and nothing
// written when he is listed already or the list is full (told once).
bool AppendPlayerUsed(Game& g, const std::string& player);
// The players used hold no more names: told once, with what is not done for
// want of room (`notDone`, "the computer manager sends up no pinch hitter").
bool PlayersUsedFull(Game& g, std::string_view notDone);
// Lists a player who came in among the side's box-score substitutes with
// the batting slot he took and how he came in (kCameInToPinchHit,
// kCameInToPinchRun or his fielding position); a full list keeps its ten.
void AddBoxScoreSubstitute(GameState& s, Side side, const std::string& player, int slot, int16_t role);
// Appends the score sheet's substitute row: the player, the batting slot he
// took and the inning; rows past the sheet's fifteen are not kept (told
// once).
void AddSubstitutionRow(Game& g, Side side, const std::string& player, int slot);
// A player who came into a batting slot, on the score sheet's substitute
// rows and among the box-score substitutes alike: the two list the same
// players, whether they came in to hit, to run or to field.
void RecordSubstitute(Game& g, Side side, const std::string& player, int slot, int16_t role);
// The trimmed player is in the players used.
bool IsPlayerUsed(const GameState& s, std::string_view player);

}  // namespace tvr
