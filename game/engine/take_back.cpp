/*
 * Reverses the last play from two sources: the saved game state, and g.StatUndo, which lists the
 * file fields the play changed with their values before and after. ClearUndoMarks opens a pass by
 * emptying the list and noting a pass mark; the backup is saved after it, and TakeBackLastPlay
 * accepts a backup only if its mark is the same. Work on the files goes on past a failure, and the
 * first one is thrown at the end.
 */
#include "game/engine/take_back.h"

#include <exception>
#include <utility>

#include "common/formats/game_state_backup.h"
#include "common/formats/player_files.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;
using Record = StatUndoFlags::Record;

// The value a field gets back: what it was before the play, or, should it
// have changed since, the play's net change taken off.
template <typename T>
T Restored(T current, const StatUndoFlags::FieldChange& change) {
  // With nothing changed since, the old value itself is put back, which spares a float the
  // rounding of a subtraction. Otherwise just the play's share goes: with before 2, after 3 and 5
  // now, the result is 4.
  if (current == static_cast<T>(change.after)) return static_cast<T>(change.before);
  return static_cast<T>(current - static_cast<T>(change.after - change.before));
}

void Revert(const StatUndoFlags::FieldChange& change) {
  switch (change.record) {
    case Record::Batting:
      ChangeBattingRecord(change.file, [&](BattingRecord& r) {
        int16_t& field = FieldOf(r, static_cast<BattingField>(change.offset));
        field = Restored(field, change);
      });
      break;
    case Record::Pitching:
      ChangePitchingRecord(change.file, [&](PitchingRecord& r) {
        // Innings pitched is a float, while FieldOf hands out 16-bit fields, so it needs its own
        // branch.
        if (change.offset == kGameInningsPitchedOffset) {
          r.GameInningsPitched = Restored(r.GameInningsPitched, change);
        } else {
          int16_t& field = FieldOf(r, static_cast<PitchingField>(change.offset));
          field = Restored(field, change);
        }
      });
      break;
    case Record::Team:
      ChangeTeamRecord(change.file, [&](TeamRecord& r) {
        int16_t& field = FieldOf(r, static_cast<TeamField>(change.offset));
        field = Restored(field, change);
      });
      break;
  }
}

// Runs one file's step; a failure is kept and the work goes on.
template <typename Step>
void Guarded(std::exception_ptr& firstFailure, Step&& step) {
  try {
    step();
  } catch (const std::exception&) {
    if (!firstFailure) firstFailure = std::current_exception();
  }
}

void ClearTeamGameParts(Game& g, const std::string& team, std::exception_ptr& firstFailure) {
  Roster roster;
  // A failed read leaves the roster empty, so both loops do nothing and the team file is still
  // cleared.
  Guarded(firstFailure, [&] { roster = ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster)); });
  for (const RosterRecord& hitter : roster.Hitters) {
    Guarded(firstFailure, [&] {
      const fs::path file = PlayerFileName(g.seasonFolder, team, hitter.BatterCode, PlayerFile::Batting);
      ChangeBattingRecord(file, [](BattingRecord& r) { ClearGamePart(r); });
    });
  }
  for (const RosterRecord& pitcher : roster.Pitchers) {
    Guarded(firstFailure, [&] {
      const fs::path file = PlayerFileName(g.seasonFolder, team, pitcher.PitcherCode, PlayerFile::Pitching);
      ChangePitchingRecord(file, [](PitchingRecord& r) { ClearGamePart(r); });
    });
  }
  Guarded(firstFailure, [&] {
    ChangeTeamRecord(PlayerFileName(g.seasonFolder, team, TeamFile::Team), [](TeamRecord& r) { ClearGamePart(r); });
  });
}

}  // namespace

bool TakeBackLastPlay(Game& g) {
  if (IsQuickPlay(g) || !g.StatUndo.armed) return false;
  // The load overwrites g.state before the pass mark can be compared, so a copy is kept to put
  // back on a mismatch.
  GameState current = g.state;
  if (!LoadGameStateBackup(g.state, g.dataRoot)) return false;
  if (RestoredPassMark(g.state) != g.StatUndo.pass) {
    g.state = std::move(current);
    return false;
  }
  UndoLastPlayStats(g);
  g.state.PitcherCardReloadPending = true;
  return true;
}

void UndoLastPlayStats(Game& g) {
  if (IsQuickPlay(g)) return;
  std::exception_ptr firstFailure;
  for (const StatUndoFlags::FieldChange& change : g.StatUndo.changes) {
    // No net change, so the file need not be opened.
    if (change.before == change.after) continue;
    Guarded(firstFailure, [&] { Revert(change); });
  }
  // The backup stays the one of this pass: a second take-back restores the
  // same state and has nothing left to subtract.
  g.StatUndo.changes.clear();
  // Thrown after the list is cleared, so a repeated call cannot subtract twice from the files
  // already done.
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void ClearUndoMarks(Game& g) {
  g.StatUndo.changes.clear();
  g.StatUndo.armed = !IsQuickPlay(g);
  // In quick play the old mark stays but has no effect, since armed is tested first.
  if (g.StatUndo.armed) g.StatUndo.pass = BackupPassMark(g.state);
}

// Until the next ClearUndoMarks outside quick play, a take-back is refused.
void SizeUndoLists(Game& g) {
  g.StatUndo.changes.clear();
  g.StatUndo.armed = false;
}

void DeleteCurrentGameStats(Game& g) {
  std::exception_ptr firstFailure;
  ClearTeamGameParts(g, g.state.HomeTeamName, firstFailure);
  ClearTeamGameParts(g, g.state.VisitorTeamName, firstFailure);
  // Nothing of the deleted game can be taken back any more.
  SizeUndoLists(g);
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace tvr
