#include "game/engine/inherited_runners.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

constexpr int kTableRows = 12;  // pitchers per side in the batters-faced and runs tables
constexpr int kBattingSlots = 9;
constexpr int kRunColumns = 18;

// One side's pitchers and what is remembered about the other side's runners
// who faced them.
struct PitchingSide {
  int16_t& pitchersUsedCount;
  std::array<std::string, 16>& pitchersUsed;
  int16_t& pitchingChanged;
  float& entryInning;
  std::array<std::array<std::string, 10>, 13>& battersFaced;
  std::array<std::array<std::string, 19>, 13>& runsAgainst;
  // How each run of runsAgainst was charged (Game::RunsChargedEarned).
  std::array<std::array<int8_t, 19>, 13>& runsChargedEarned;
  int16_t& runCount;
  const std::string& team;
  // The batting side that faced these pitchers.
  std::array<std::string, 3>& runnerNames;
  std::array<int16_t, 3>& runnerRuns;
  std::array<std::string, 3>& errorRunners;
  const std::string& runnersTeam;
};

PitchingSide PitchersOf(Game& g, Side side) {
  GameState& s = g.state;
  const Side batters = OtherSide(side);
  return {Of(s, side, sides::PitchersUsedCount),
          Of(s, side, sides::PitchersUsed),
          Of(s, side, sides::PitchingChanged),
          Of(s, side, sides::PitcherEntryInning),
          Of(s, side, sides::BattersFacedByPitchers),
          Of(s, side, sides::RunsAgainstPitchers),
          g.RunsChargedEarned[SideNumber(side)],
          Of(s, side, sides::RunsAgainstPitchersCount),
          Of(s, side, sides::TeamName),
          Of(s, batters, sides::InheritedRunnerNames),
          Of(s, batters, sides::InheritedRunnerRuns),
          Of(s, batters, sides::ErrorRunners),
          Of(s, batters, sides::TeamName)};
}

// An empty base: no file stands behind it, and its runs never change.
bool IsEmptyBase(std::string_view runner) {
  const std::string name = TrimBlanks(runner);
  return name.empty() || name == kEmptyBaseRunner;
}

int16_t GameRunsOf(const Game& g, const std::string& team, std::string_view runner) {
  if (IsEmptyBase(runner)) return 0;
  return ReadBattingRecord(PlayerFileName(g.seasonFolder, team, runner, PlayerFile::Batting)).GameRunsScored;
}

bool IsEarned(const GameState& s, const std::string& runner, int16_t scoredOnError) {
  if (scoredOnError != 0) return false;
  const int count = std::clamp<int>(s.UnearnedRunnerCount, 0, static_cast<int>(s.UnearnedRunners.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    if (TrimBlanks(s.UnearnedRunners[i]) == runner) return false;
  }
  return true;
}

// The run (and earned run) of pitcher p of the side changes by `delta`.
void ChangePitcherRuns(Game& g, const PitchingSide& side, int p, int16_t delta, bool earned) {
  const std::filesystem::path file =
      PlayerFileName(g.seasonFolder, side.team, side.pitchersUsed[p], PlayerFile::Pitching);
  g.state.CurrentBatterNameLength = FileStemLength(side.pitchersUsed[p]);
  AddToPitchingField(g, file, PitchingField::GameRunsAllowed, delta);
  if (earned) AddToPitchingField(g, file, PitchingField::GameEarnedRuns, delta);
}

// The runner's latest entry in rows `latest` down to 1 of a table: its row
// and column (row 0 when none).
template <size_t Columns>
std::pair<int, int> FindLatestEntry(std::array<std::array<std::string, Columns>, 13>& table, int latest, int columns,
                                    const std::string& runner) {
  for (int p = latest; p >= 1; --p)
    for (int column = 1; column <= columns; ++column)
      if (TrimBlanks(table[p][column]) == runner) return {p, column};
  return {0, 0};
}

// Finds the runner's latest entry, empties it and gives its row, or 0.
template <size_t Columns>
int TakeLatestEntry(std::array<std::array<std::string, Columns>, 13>& table, int latest, int columns,
                    const std::string& runner) {
  const auto [row, column] = FindLatestEntry(table, latest, columns, runner);
  if (row != 0) table[row][column].clear();
  return row;
}

// The row of the latest pitcher who faced the runner, its entry emptied; 0
// when none did. A pinch runner never batted: the pitcher who faced the
// batter whose place (his slot in the lineup) he took is the one.
int TakeFacingPitcher(const PitchingSide& side, const std::array<std::string, 10>& lineup, int latest,
                      const std::string& runner) {
  if (const int faced = TakeLatestEntry(side.battersFaced, latest, kBattingSlots, runner)) return faced;
  for (int slot = 1; slot <= kBattingSlots; ++slot) {
    if (TrimBlanks(lineup[slot]) != runner) continue;
    for (int p = latest; p >= 1; --p) {
      if (TrimBlanks(side.battersFaced[p][slot]).empty()) continue;
      side.battersFaced[p][slot].clear();
      return p;
    }
  }
  return 0;
}

// Moves the run only when both ends are known: the pitcher who faced the
// runner and the entry of the run charged. Moving one end alone would lose
// or add a run in the pitchers' totals.
void MoveRun(Game& g, const PitchingSide& side, Side batters, std::string_view runnerName, int16_t scoredOnError) {
  const std::string runner = TrimBlanks(runnerName);
  if (runner.empty()) return;
  const int latest = std::clamp<int>(side.pitchersUsedCount, 0, kTableRows);
  const auto [charged, column] = FindLatestEntry(side.runsAgainst, latest, kRunColumns, runner);
  if (charged == 0) return;
  const int faced = TakeFacingPitcher(side, Of(g.state, batters, sides::Lineup), latest, runner);
  if (faced == 0) return;
  // As the run was charged; a run charged before GAME started again is
  // judged by the unearned runners as they stand.
  int8_t& charge = side.runsChargedEarned[charged][column];
  const bool earned = charge != 0 ? charge > 0 : IsEarned(g.state, runner, scoredOnError);
  side.runsAgainst[charged][column].clear();
  charge = 0;
  if (faced == charged) return;
  ChangePitcherRuns(g, side, faced, 1, earned);
  ChangePitcherRuns(g, side, charged, -1, earned);
}

void CheckSide(Game& g, Side pitchers) {
  const PitchingSide side = PitchersOf(g, pitchers);
  if (side.pitchersUsedCount < 2 || side.pitchingChanged == 0) return;
  for (int base : {kInheritedFirst, kInheritedSecond, kInheritedThird}) {
    const std::string name = side.runnerNames[base];
    if (IsEmptyBase(name)) continue;
    const int16_t runs = GameRunsOf(g, side.runnersTeam, name);
    const std::string trimmed = TrimBlanks(name);
    const bool onError = std::any_of(side.errorRunners.begin(), side.errorRunners.end(),
                                     [&](const std::string& e) { return TrimBlanks(e) == trimmed; });
    if (runs != side.runnerRuns[base]) ReassignInheritedRun(g, pitchers, name, onError ? -1 : 0);
    side.runnerRuns[base] = runs;
  }
  // Armed until the first check after the half-inning of the change.
  if (side.entryInning != g.state.InningValue) side.pitchingChanged = 0;
}

void EmptyHalfInningTables(const PitchingSide& side) {
  for (auto& row : side.battersFaced) row.fill({});
  for (auto& row : side.runsAgainst) row.fill({});
  for (auto& row : side.runsChargedEarned) row.fill(0);
  side.runCount = 0;
  side.runnerNames.fill({});
  side.runnerRuns.fill(0);
}

}  // namespace

void StoreInheritedRunners(Game& g) {
  GameState& s = g.state;
  auto& names = Batting(s, sides::InheritedRunnerNames);
  auto& runs = Batting(s, sides::InheritedRunnerRuns);
  const std::string& team = Batting(s, sides::TeamName);
  const std::array<const std::string*, 3> onBase = {&s.RunnerNameFirst, &s.RunnerNameSecond, &s.RunnerNameThird};
  for (int base : {kInheritedFirst, kInheritedSecond, kInheritedThird}) {
    const std::string& runner = *onBase[base];
    names[base] = TrimBlanks(runner).empty() ? std::string(kEmptyBaseRunner) : runner;
    runs[base] = GameRunsOf(g, team, names[base]);
  }
}

void CheckInheritedRunnerRuns(Game& g) {
  GameState& s = g.state;
  // Mid-half-inning the fielding side's pitchers; right after a change of
  // sides those of the side that has just come to bat.
  const bool start = s.HalfInningStart == 1;
  if ((s.VisitorBatting == 0 && s.HalfInningStart == 0) || (s.VisitorBatting == 1 && start)) {
    CheckSide(g, Side::Visitors);
  } else if ((s.HomeBatting == 0 && s.HalfInningStart == 0) || (s.HomeBatting == 1 && start)) {
    CheckSide(g, Side::Home);
  }
  // The tables hold one half-inning: they are emptied after every one, also
  // for a side that was not checked, so that they never run full.
  if (start) EmptyHalfInningTables(PitchersOf(g, BattingSide(s)));
  s.VisitorErrorRunners.fill({});
  s.HomeErrorRunners.fill({});
}

void ReassignInheritedRun(Game& g, Side pitchers, std::string_view runner, int16_t scoredOnError) {
  MoveRun(g, PitchersOf(g, pitchers), OtherSide(pitchers), runner, scoredOnError);
}

}  // namespace tvr
