#pragma once
// Per-play statistics. The play routines never touch the players' and teams'
// files themselves: they call one small recorder per counted event (an
// at-bat, a single allowed, a run, an error, an out credited to the pitcher
// ...). Each recorder finds the one record concerned, changes one game field
// and writes the record back at once, so the files hold everything recorded
// so far at every moment. The recorders work the same way in quick play.
//
// Every change is also noted in the undo marks of the current play
// (`StatUndoFlags`): per file and field, the value before the play's first
// change and after its last. Taking the play back therefore restores exactly
// what the play changed net, whatever was added and taken back within it.
//
// A missing or damaged player or team file is a DataFileError naming it.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/formats/player_files.h"

namespace tvr {

struct Game;
struct GameState;

// The undo marks of the current play and the pass through the offense
// dispatch they belong to. They live only in memory.
struct StatUndoFlags {
  enum class Record { Batting, Pitching, Team };

  // One field of one file that the play changed. `offset` is the field's
  // file offset; offset 0 of a pitching record is the innings (a real).
  struct FieldChange {
    std::filesystem::path file;
    Record record = Record::Batting;
    size_t offset = 0;
    double before = 0;  // before the play's first change
    double after = 0;   // after its last change
  };

  // What identifies the game state that the one-play backup of the pass
  // holds, as the backup writes it (the side at bat's slot one lower).
  struct PassMark {
    std::string visitorTeam;
    std::string homeTeam;
    float inning = 0;
    int16_t outs = 0;
    std::array<int16_t, 2> runs{};
    std::array<int16_t, 2> hits{};
    int16_t visitorBatting = 0;
    int16_t visitorSlot = 0;
    int16_t homeSlot = 0;
    bool operator==(const PassMark&) const = default;
  };

  std::vector<FieldChange> changes;
  // True from a pass through the offense dispatch outside quick play until
  // the next pass: the backup written in that pass belongs to these marks.
  bool armed = false;
  PassMark pass;
};

// What `pass` holds for this state when its backup is written.
StatUndoFlags::PassMark BackupPassMark(const GameState& state);
// The same for a state read back from the backup (slots as stored).
StatUndoFlags::PassMark RestoredPassMark(const GameState& state);

// ---- Whose files

// The batting side's lineup entry at its batting slot; a slot of 10 stands
// for slot 1.
std::string BatterAtPlate(const Game& g);
// The team folders' names of the two sides.
const std::string& BattingTeamName(const Game& g);
const std::string& FieldingTeamName(const Game& g);
// The fielding side's current pitcher.
const std::string& FieldingPitcher(const Game& g);

// `MeasureBatterFileStem`, `MeasurePitcherFileStem`: CurrentBatterNameLength
// := the file stem length of the batter at the plate, or of the fielding
// side's current pitcher.
void MeasureBatterFileStem(Game& g);
void MeasurePitcherFileStem(Game& g);

// ---- Changes noted in the marks. Every file change of the recorders, the
// inherited-runner moves and the take-back goes through these.

void AddToBattingField(Game& g, const std::filesystem::path& file, BattingField field, int16_t delta);
void AddToPitchingField(Game& g, const std::filesystem::path& file, PitchingField field, int16_t delta);
void AddToGameInnings(Game& g, const std::filesystem::path& file, float delta);
void AddToTeamField(Game& g, const std::filesystem::path& file, TeamField field, int16_t delta);

// ---- The batter at the plate (batting team's folder)
void AddBatterAtBat(Game& g);
// Sets CurrentBatterName to the batter whose at-bat it takes back.
void RemoveBatterAtBat(Game& g);
void AddBatterSingle(Game& g);
void AddBatterDouble(Game& g);
void AddBatterTriple(Game& g);
void AddBatterHomeRun(Game& g);
void AddBatterSacrificeFly(Game& g);
void AddBatterWalk(Game& g);
void AddBatterHitByPitch(Game& g);
void AddBatterStrikeout(Game& g);
void AddBatterRbi(Game& g);

// ---- Runners (batting team's folder)
// The runner in StealRunnerName.
void AddStolenBase(Game& g);
void AddCaughtStealing(Game& g);
// The runner in CurrentBatterName.
void AddRunScored(Game& g);

// ---- Fielders (fielding team's folder)
// The fielder at FielderPosition[0]; with the designated hitter in use the
// pitcher's position names the current pitcher. Sets PlayErrorCharged. A
// position that no lineup slot holds charges no player.
void ChargeFieldingError(Game& g);
// The fielding side's catcher; nothing when no slot holds position 2.
void ChargePassedBall(Game& g);

// ---- The fielding side's current pitcher (fielding team's folder)
void AddPitcherOut(Game& g);
void RemovePitcherOut(Game& g);
void AddPitcherSingleAllowed(Game& g);
void AddPitcherDoubleAllowed(Game& g);
void AddPitcherTripleAllowed(Game& g);
void AddPitcherHomeRunAllowed(Game& g);
void AddPitcherWalkAllowed(Game& g);
void AddPitcherStrikeout(Game& g);
void AddPitcherWildPitch(Game& g);
void AddPitcherRunAllowed(Game& g);
// The run of the runner in CurrentBatterName: entered in the runs table of
// the pitcher charged, a run allowed, and an earned run unless `unearned` is
// not 0 or the runner is one of the UnearnedRunners (with two outs after an
// error in the half-inning the runners on base and the batter join them).
void ChargeRunToPitcher(Game& g, int16_t unearned);

// Adds a name to UnearnedRunners unless it is there already. The list holds
// 30 names; when it is full nothing is written, the full list is told (once)
// and the answer is false.
bool AddUnearnedRunner(Game& g, std::string_view name);

// ---- Teams
void AddTeamDoublePlay(Game& g);
// The runners still on base, at the third out, to the batting team.
void AddLeftOnBase(Game& g);

// The run that a walk or a hit by pitch forces in with the bases loaded:
// the batter's run batted in, the runner on third's run, the run charged to
// the pitcher (earned unless the unearned rules say otherwise) and the
// batting side's run.
void ScoreRunForcedByBasesLoaded(Game& g);

}  // namespace tvr
