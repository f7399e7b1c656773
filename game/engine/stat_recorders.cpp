/*
 * Turns single events of a play into changes of one numeric field in a batter's, pitcher's or
 * team's file. An event recorder works out whose file is meant from the side at bat, the lineups
 * and the current pitcher, then hands the path, field and delta to one of four Add functions,
 * which change the file and pass the before and after values to the undo marks. Runner events take
 * their man from names in the game state, so the caller must set those names first. Charging a run
 * does more: it also fills the half-inning's runs table and decides between earned and unearned
 * from the unearned runners' list.
 */
#include "game/engine/stat_recorders.h"

#include <algorithm>
#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/full_lists.h"
#include "game/engine/game.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

using Record = StatUndoFlags::Record;

// Innings are kept as a decimal sum of outs, so eight outs read 2.664 and three read 0.999, not 1.
// Adding and removing an out must use this same constant to cancel out.
constexpr float kOneOut = 0.333f;
// Rows and columns of the runs table are counted from 1, so the highest valid entry is [12][18].
constexpr int kRunsTableRows = 12;
constexpr int kRunsTableColumns = 18;
constexpr int kUnearnedRunnerSlots = 30;
constexpr int kLineupSlots = 9;

// Runners on base by base state 0..7.
constexpr std::array<int16_t, 8> kRunnersOnBase = {0, 1, 1, 1, 2, 2, 2, 3};

// Keeps one entry per file, record kind and offset. A repeated change overwrites only `after`, so
// `before` stays the value from ahead of the first change: at-bats going 3, 4, 3 leave one entry
// with 3 and 3. The record kind is part of the key because the same offset can occur in different
// kinds of record.
void Note(Game& g, const fs::path& file, Record record, size_t offset, double before, double after) {
  for (StatUndoFlags::FieldChange& change : g.StatUndo.changes) {
    if (change.record == record && change.offset == offset && change.file == file) {
      change.after = after;
      return;
    }
  }
  g.StatUndo.changes.push_back({file, record, offset, before, after});
}

fs::path BattingFile(const Game& g, const std::string& team, std::string_view code) {
  return PlayerFileName(g.seasonFolder, team, code, PlayerFile::Batting);
}

fs::path PitchingFile(const Game& g, const std::string& team, std::string_view code) {
  return PlayerFileName(g.seasonFolder, team, code, PlayerFile::Pitching);
}

// One more in a game field of the batter at the plate.
void AddToBatter(Game& g, BattingField field, int16_t delta) {
  MeasureBatterFileStem(g);
  AddToBattingField(g, BattingFile(g, BattingTeamName(g), BatterAtPlate(g)), field, delta);
}

// One more in a game field of a runner of the batting side.
void AddToRunner(Game& g, const std::string& runner, BattingField field) {
  g.state.CurrentBatterNameLength = FileStemLength(runner);
  AddToBattingField(g, BattingFile(g, BattingTeamName(g), runner), field, 1);
}

void AddToPitcher(Game& g, PitchingField field, int16_t delta) {
  MeasurePitcherFileStem(g);
  AddToPitchingField(g, PitchingFile(g, FieldingTeamName(g), FieldingPitcher(g)), field, delta);
}

void AddToPitcherInnings(Game& g, float delta) {
  MeasurePitcherFileStem(g);
  AddToGameInnings(g, PitchingFile(g, FieldingTeamName(g), FieldingPitcher(g)), delta);
}

// The team's name length goes into CurrentBatterNameLength, the same field the batter, runner and
// pitcher recorders use, so it holds the length for whichever record was handled last.
void AddToTeam(Game& g, const std::string& team, TeamField field, int16_t delta) {
  g.state.CurrentBatterNameLength = FileStemLength(team);
  AddToTeamField(g, PlayerFileName(g.seasonFolder, team, TeamFile::Team), field, delta);
}

// The fielding side's lineup entry at a position, or empty.
std::string FielderAtPosition(const Game& g, int16_t position) {
  // Slots are searched from 1 to 9 and the first one holding the position wins. Callers must be
  // ready for the empty result.
  const GameState& s = g.state;
  const auto& lineup = Fielding(s, sides::Lineup);
  const auto& positions = Fielding(s, sides::Positions);
  for (int slot = 1; slot <= kLineupSlots; ++slot) {
    if (positions[slot] == position) return lineup[slot];
  }
  return {};
}

// The adjustment is taken only from the slot of the side at bat. With the visitors batting in slot
// 4 and the home side at 7, an adjustment of 1 gives 3 and 7.
StatUndoFlags::PassMark MarkOf(const GameState& s, int16_t slotAdjustment) {
  StatUndoFlags::PassMark mark;
  mark.visitorTeam = s.VisitorTeamName;
  mark.homeTeam = s.HomeTeamName;
  mark.inning = s.InningValue;
  mark.outs = s.Outs;
  mark.runs = s.TeamRuns;
  mark.hits = {s.VisitorHits, s.HomeHits};
  mark.visitorBatting = s.VisitorBatting;
  mark.visitorSlot = static_cast<int16_t>(s.VisitorBattingSlot - (VisitorsBat(s) ? slotAdjustment : 0));
  mark.homeSlot = static_cast<int16_t>(s.HomeBattingSlot - (VisitorsBat(s) ? 0 : slotAdjustment));
  return mark;
}

}  // namespace

// The live state still has the full slot while the backup stores it one lower, so 1 is subtracted
// here. A state read back already has the lower slot and needs 0; only then do the two marks
// compare equal.
StatUndoFlags::PassMark BackupPassMark(const GameState& state) { return MarkOf(state, 1); }

StatUndoFlags::PassMark RestoredPassMark(const GameState& state) { return MarkOf(state, 0); }

// ---------------------------------------------------------------- whose files

std::string BatterAtPlate(const Game& g) {
  const GameState& s = g.state;
  int slot = Batting(s, sides::BattingSlot);
  // Slot 10 wraps to the leadoff man. Slots below 0 or above 10 give an empty name, while slot 0
  // passes the check and reads entry 0 of the lineup.
  if (slot == 10) slot = 1;
  if (slot < 0 || slot > kLineupSlots) return {};
  return Batting(s, sides::Lineup)[slot];
}

const std::string& BattingTeamName(const Game& g) { return Batting(g.state, sides::TeamName); }

const std::string& FieldingTeamName(const Game& g) { return Fielding(g.state, sides::TeamName); }

const std::string& FieldingPitcher(const Game& g) { return Fielding(g.state, sides::Pitcher); }

void MeasureBatterFileStem(Game& g) { g.state.CurrentBatterNameLength = FileStemLength(BatterAtPlate(g)); }

void MeasurePitcherFileStem(Game& g) { g.state.CurrentBatterNameLength = FileStemLength(FieldingPitcher(g)); }

// ------------------------------------------------------------ noted changes

void AddToBattingField(Game& g, const fs::path& file, BattingField field, int16_t delta) {
  // The file is changed first and the old value is worked out from the result: 4 after a delta of
  // 1 was 3 before. If the file change throws, no mark is made for it.
  const int16_t after = FieldOf(AddToField(file, field, delta), field);
  Note(g, file, Record::Batting, OffsetOf(field), after - delta, after);
}

void AddToPitchingField(Game& g, const fs::path& file, PitchingField field, int16_t delta) {
  const int16_t after = FieldOf(AddToField(file, field, delta), field);
  Note(g, file, Record::Pitching, OffsetOf(field), after - delta, after);
}

// The old innings are captured inside the change instead of being computed as after minus delta,
// because float subtraction may not give back exactly the value that was there.
void AddToGameInnings(Game& g, const fs::path& file, float delta) {
  float before = 0;
  const PitchingRecord written = ChangePitchingRecord(file, [&](PitchingRecord& r) {
    before = r.GameInningsPitched;
    r.GameInningsPitched += delta;
  });
  Note(g, file, Record::Pitching, kGameInningsPitchedOffset, before, written.GameInningsPitched);
}

void AddToTeamField(Game& g, const fs::path& file, TeamField field, int16_t delta) {
  const int16_t after = FieldOf(AddToField(file, field, delta), field);
  Note(g, file, Record::Team, OffsetOf(field), after - delta, after);
}

// ------------------------------------------------------------------- batter

void AddBatterAtBat(Game& g) { AddToBatter(g, BattingField::GameAtBats, 1); }

void RemoveBatterAtBat(Game& g) {
  // This replaces whatever name was there, so a caller that goes on to AddRunScored or
  // ChargeRunToPitcher must set CurrentBatterName to the runner again.
  g.state.CurrentBatterName = BatterAtPlate(g);
  AddToBatter(g, BattingField::GameAtBats, -1);
}

// The hit recorders count only the kind of hit. The at-bat, the pitcher's hit allowed and any run
// batted in need their own calls.
void AddBatterSingle(Game& g) { AddToBatter(g, BattingField::GameSingles, 1); }
void AddBatterDouble(Game& g) { AddToBatter(g, BattingField::GameDoubles, 1); }
void AddBatterTriple(Game& g) { AddToBatter(g, BattingField::GameTriples, 1); }
void AddBatterHomeRun(Game& g) { AddToBatter(g, BattingField::GameHomeRuns, 1); }
void AddBatterSacrificeFly(Game& g) { AddToBatter(g, BattingField::GameSacrificeFlies, 1); }
void AddBatterWalk(Game& g) { AddToBatter(g, BattingField::GameWalks, 1); }
void AddBatterHitByPitch(Game& g) { AddToBatter(g, BattingField::GameHitByPitch, 1); }
void AddBatterStrikeout(Game& g) { AddToBatter(g, BattingField::GameStrikeouts, 1); }
void AddBatterRbi(Game& g) { AddToBatter(g, BattingField::GameRunsBattedIn, 1); }

// ------------------------------------------------------------------ runners

void AddStolenBase(Game& g) { AddToRunner(g, g.state.StealRunnerName, BattingField::GameStolenBases); }

void AddCaughtStealing(Game& g) { AddToRunner(g, g.state.StealRunnerName, BattingField::GameCaughtStealing); }

void AddRunScored(Game& g) { AddToRunner(g, g.state.CurrentBatterName, BattingField::GameRunsScored); }

// ----------------------------------------------------------------- fielders

void ChargeFieldingError(Game& g) {
  GameState& s = g.state;
  // The flag and the charged side are set before the fielder is looked up, so they stand even when
  // no player can be charged.
  s.PlayErrorCharged = true;
  g.play.ErrorChargedSide = SideNumber(FieldingSide(s));
  const int16_t position = s.FielderPosition[0];
  std::string fielder;
  // With a designated hitter the lineup search is bypassed for position 1, and the fielding side's
  // current pitcher is charged instead.
  if (IsDesignatedHitterInUse(g) && position == 1) {
    fielder = Fielding(s, sides::Pitcher);
  } else {
    fielder = FielderAtPosition(g, position);
  }
  // A position no slot holds names nobody: the team's error still counts
  // at the end of the play, but no player's file is charged.
  if (TrimBlanks(fielder).empty()) return;
  s.CurrentBatterNameLength = FileStemLength(fielder);
  AddToBattingField(g, BattingFile(g, FieldingTeamName(g), fielder), BattingField::GameErrors, 1);
}

void ChargePassedBall(Game& g) {
  const std::string catcher = FielderAtPosition(g, 2);
  if (TrimBlanks(catcher).empty()) return;
  g.state.CurrentBatterNameLength = FileStemLength(catcher);
  AddToBattingField(g, BattingFile(g, FieldingTeamName(g), catcher), BattingField::GamePassedBalls, 1);
}

// ------------------------------------------------------------------ pitcher

void AddPitcherOut(Game& g) { AddToPitcherInnings(g, kOneOut); }
void RemovePitcherOut(Game& g) { AddToPitcherInnings(g, -kOneOut); }
void AddPitcherSingleAllowed(Game& g) { AddToPitcher(g, PitchingField::GameSinglesAllowed, 1); }
void AddPitcherDoubleAllowed(Game& g) { AddToPitcher(g, PitchingField::GameDoublesAllowed, 1); }
void AddPitcherTripleAllowed(Game& g) { AddToPitcher(g, PitchingField::GameTriplesAllowed, 1); }
void AddPitcherHomeRunAllowed(Game& g) { AddToPitcher(g, PitchingField::GameHomeRunsAllowed, 1); }
void AddPitcherWalkAllowed(Game& g) { AddToPitcher(g, PitchingField::GameWalks, 1); }
void AddPitcherStrikeout(Game& g) { AddToPitcher(g, PitchingField::GameStrikeouts, 1); }
void AddPitcherWildPitch(Game& g) { AddToPitcher(g, PitchingField::GameWildPitches, 1); }
void AddPitcherRunAllowed(Game& g) { AddToPitcher(g, PitchingField::GameRunsAllowed, 1); }

// True means there is nothing to worry about: the name was added, was already listed, or was blank
// and ignored. Only a full list gives false.
bool AddUnearnedRunner(Game& g, std::string_view name) {
  GameState& s = g.state;
  const std::string wanted = TrimBlanks(name);
  if (wanted.empty()) return true;
  // The count comes from the game state, so it is clamped before it is used as an index. Names
  // occupy entries 1 to 30.
  const int count = std::clamp<int>(s.UnearnedRunnerCount, 0, kUnearnedRunnerSlots);
  for (int i = 1; i <= count; ++i) {
    if (TrimBlanks(s.UnearnedRunners[i]) == wanted) return true;
  }
  if (count >= kUnearnedRunnerSlots) {
    ReportFullList(g, FixedList::UnearnedRunners,
                   "The list of unearned runners is full (" + std::to_string(kUnearnedRunnerSlots) +
                       " names): " + wanted + " is not entered in it, and a run he scores counts as earned.");
    return false;
  }
  // The name is stored as it was passed, blanks included, which is why each comparison with the
  // list trims the entry first.
  s.UnearnedRunners[count + 1] = std::string(name);
  s.UnearnedRunnerCount = static_cast<int16_t>(count + 1);
  return true;
}

namespace {

// Whether a run not charged unearned by its play is earned: not when the
// runner is among the unearned runners, the runners on base and the batter
// being added first when an error has already given the side an extra out.
bool RunIsEarned(Game& g, const std::string& runner) {
  // The runner must arrive already trimmed, since only the list's names are trimmed below. Asking
  // the question can also lengthen the list, and the added names stay in it after the call.
  GameState& s = g.state;
  // Two outs after an error: the inning would have been over, so the
  // runners now on base and the batter score unearned runs.
  if (s.Outs == 2 && s.InningErrorFlag == 1) {
    // The bases are read as they stand at this moment, so a runner already taken off them is not
    // added. The results are ignored: a name that finds the list full is simply not found below,
    // and his run counts as earned.
    if (s.RunnerOnFirst == 1) AddUnearnedRunner(g, s.RunnerNameFirst);
    if (s.RunnerOnSecond == 1) AddUnearnedRunner(g, s.RunnerNameSecond);
    if (s.RunnerOnThird == 1) AddUnearnedRunner(g, s.RunnerNameThird);
    AddUnearnedRunner(g, BatterAtPlate(g));
  }
  const int count = std::clamp<int>(s.UnearnedRunnerCount, 0, kUnearnedRunnerSlots);
  for (int i = 1; i <= count; ++i) {
    if (TrimBlanks(s.UnearnedRunners[i]) == runner) return false;
  }
  return true;
}

}  // namespace

void ChargeRunToPitcher(Game& g, int16_t unearned) {
  GameState& s = g.state;
  const std::string runner = TrimBlanks(s.CurrentBatterName);

  // The runs table of the half-inning, for the inherited-runner moves. A
  // run past the table's end is not entered.
  int16_t& runCount = Fielding(s, sides::RunsAgainstPitchersCount);
  auto& runsTable = Fielding(s, sides::RunsAgainstPitchers);
  const int pitcherRow = Fielding(s, sides::PitchersUsedCount);
  // Remembers the table entry for this run, because whether it is earned is decided only further
  // down. It stays null when the run does not fit the table.
  int8_t* charge = nullptr;
  if (runCount >= 0 && runCount < kRunsTableColumns) {
    // The column number runs across all pitchers of the side, not per pitcher. If four runs are in
    // and the second pitcher allows the next, it goes to row 2, column 5. The count rises even
    // when the pitcher's row is outside 1 to 12.
    ++runCount;
    if (pitcherRow >= 1 && pitcherRow <= kRunsTableRows) {
      runsTable[pitcherRow][runCount] = runner;
      charge = &g.RunsChargedEarned[SideNumber(FieldingSide(s))][pitcherRow][runCount];
    }
  }

  AddPitcherRunAllowed(g);
  // A play that already marks the run unearned skips RunIsEarned, and so adds nobody to the
  // unearned list.
  const bool earned = unearned == 0 && RunIsEarned(g, runner);
  // 1 marks an earned run and -1 an unearned one. A run left out of the table still counts in the
  // pitcher's file.
  if (charge != nullptr) *charge = earned ? 1 : -1;
  if (earned) AddToPitcher(g, PitchingField::GameEarnedRuns, 1);
}

// -------------------------------------------------------------------- teams

void AddTeamDoublePlay(Game& g) { AddToTeam(g, FieldingTeamName(g), TeamField::GameDoublePlays, 1); }

void AddLeftOnBase(Game& g) {
  // Refreshes BaseState before it is used as an index. State 6, for example, means two runners,
  // and state 7 means three.
  UpdateBaseState(g);
  const int16_t state = g.state.BaseState;
  if (state < 0 || state >= static_cast<int16_t>(kRunnersOnBase.size())) return;
  const int16_t runners = kRunnersOnBase[state];
  // With the bases empty the team file is not touched and no undo mark is made.
  if (runners == 0) return;
  AddToTeam(g, BattingTeamName(g), TeamField::GameLeftOnBase, runners);
}

void ScoreRunForcedByBasesLoaded(Game& g) {
  GameState& s = g.state;
  AddBatterRbi(g);
  // The run batted in goes by the batting slot, but the next two calls go by CurrentBatterName, so
  // the runner on third must be put there before them. The base flags and names are not moved
  // here, so that runner must still be on third when this is called.
  s.CurrentBatterName = s.RunnerNameThird;
  AddRunScored(g);
  ChargeRunToPitcher(g, 0);
  Runs(s, BattingSide(s)) += 1;
}

}  // namespace tvr
