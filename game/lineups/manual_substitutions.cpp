#include "game/lineups/manual_substitutions.h"

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/inherited_runners.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/lineups/automatic_lineups.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/lineups/starting_lineups.h"

namespace tvr {
namespace {

constexpr int kSubstitutionRows = 15;
constexpr int kPitcherFlags = 16;
constexpr int kPitchersUsedSize = 15;

// The roles of a roster record, as its flags.
enum Role { Starter, Long, Middle, SetupLeft, SetupRight, CloserLeft, CloserRight };

bool HasRole(const RosterRecord& r, Role role) {
  switch (role) {
    case Starter:
      return r.PST == 1;
    case Long:
      return r.PLREL == 1;
    case Middle:
      return r.PMR == 1;
    case SetupLeft:
      return r.PSML == 1;
    case SetupRight:
      return r.PSMR == 1;
    case CloserLeft:
      return r.PCL == 1;
    case CloserRight:
      return r.PCR == 1;
  }
  return false;
}

// The endurance rows, first match wins. Inning 0 is the top of the first,
// so 4, 6 and 7 are the tops of the fifth, seventh and eighth.
struct EnduranceRow {
  float fromInning;
  Role role;
  float endurance;
  bool onlyOnceStarted;
};
constexpr EnduranceRow kEnduranceRows[] = {
    {7, CloserLeft, 8, false},   // 1
    {7, CloserRight, 8, false},  // 2
    {6, Long, 11, false},        // 3
    {6, Middle, 8, false},       // 4
    {6, SetupLeft, 6, false},    // 5
    {6, SetupRight, 8, false},   // 6
    {0, Long, 11, false},        // 7
    {4, Middle, 8, false},       // 8
    {0, SetupLeft, 6, false},    // 9
    {0, SetupRight, 8, false},   // 10
    {0, Middle, 8, false},       // 11
    {0, CloserLeft, 8, false},   // 12
    {0, CloserRight, 8, false},  // 13
    {0, Starter, 11, true},      // 14: a starter in relief
};

const RosterRecord* FindPitcherRecord(const Roster& roster, const std::string& name) {
  for (const RosterRecord& r : roster.Pitchers)
    if (TrimBlanks(r.PitcherCode) == name) return &r;
  return nullptr;
}

bool IsSlot(int slot) { return slot >= 1 && slot <= 9; }

// A bench player put into a slot during the game: a hitter in the
// pitcher's place and the batter due up of the side at bat are pinch-hit
// for, a runner of it pinch-run for; any other player's place is taken in
// the field.
int16_t HowHeCameIn(const GameState& s, Side side, int slot, const std::string& replaced, int16_t position) {
  if (position == 1) return kCameInToPinchHit;
  if (Of(s, side, sides::Batting) != 1) return position;
  if (slot == Of(s, side, sides::BattingSlot)) return kCameInToPinchHit;
  for (const std::string* runner : {&s.RunnerNameFirst, &s.RunnerNameSecond, &s.RunnerNameThird})
    if (!replaced.empty() && TrimBlanks(*runner) == replaced) return kCameInToPinchRun;
  return position;
}

void MarkPitcherBattedFor(GameState& s, Side side) {
  const int pitcher = Of(s, side, sides::PitchersUsedCount);
  if (pitcher >= 0 && pitcher < kPitcherFlags) Of(s, side, sides::PitcherPinchHitFlags)[pitcher] = true;
}

int SlotOfPlayer(const GameState& s, Side side, const std::string& player) {
  const std::string name = TrimBlanks(player);
  for (int slot = 1; slot <= 9; ++slot) {
    if (TrimBlanks(Of(s, side, sides::Lineup)[slot]) == name) return slot;
  }
  return 0;
}

}  // namespace

bool ReplaceHitterByHand(Game& g, Side side, int slot, const std::string& player, int16_t position) {
  GameState& s = g.state;
  const std::string name = TrimBlanks(player);
  if (name.empty() || !IsSlot(slot)) return false;
  const bool started = s.GameStarted == 1;
  if (started && IsPlayerUsed(s, name)) return false;
  std::string& holder = Of(s, side, sides::Lineup)[slot];
  const std::string replaced = TrimBlanks(holder);
  holder = name;
  Of(s, side, sides::Positions)[slot] = position;
  if (!started) {
    // The starter goes back to the bench: his entry becomes the new man's.
    for (int i = 1; i <= s.GamePlayersUsedCount && i < static_cast<int>(s.GamePlayersUsed.size()); ++i) {
      if (TrimBlanks(s.GamePlayersUsed[i]) == replaced) {
        s.GamePlayersUsed[i] = name;
        break;
      }
    }
    return true;
  }
  AppendPlayerUsed(g, name);
  // Both lists name the player who came in, the slot he took and whether he
  // hit, ran for a runner or took the field.
  RecordSubstitute(g, side, name, slot, HowHeCameIn(s, side, slot, replaced, position));
  if (position == 1) MarkPitcherBattedFor(s, side);
  return true;
}

std::string MakeDoubleSwitchByHand(Game& g, Side side, int16_t position, const std::string& player,
                                   bool designatedHitter) {
  GameState& s = g.state;
  const std::string name = TrimBlanks(player);
  if (name.empty()) return kSelectABenchPlayer;
  if (s.GameStarted != 1 && !designatedHitter) return "A double switch can be made once the game has begun.";
  if (s.GameStarted == 1 && IsPlayerUsed(s, name)) return name + " has already been in the game.";
  const int leaving = SlotOfPosition(s, side, position);
  const int pitcherSlot = SlotOfPosition(s, side, 1);
  // With the designated hitter no slot bats the pitcher: nothing to switch.
  if (pitcherSlot == 0) return "No batting slot holds the pitcher, so there is no double switch to make.";
  if (leaving == 0) return "No batting slot plays position " + std::to_string(position) + ".";
  if (leaving == pitcherSlot)
    return "The pitcher's own slot cannot take part in a double switch: click the slot of the player who leaves.";
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  lineup[pitcherSlot] = name;
  positions[pitcherSlot] = position;
  AppendPlayerUsed(g, name);
  // The window's double switch writes no row of the score sheet (unlike the
  // computer manager's): the box score alone lists him.
  AddBoxScoreSubstitute(s, side, name, pitcherSlot, position);
  MarkPitcherBattedFor(s, side);
  lineup[leaving] = TrimBlanks(Of(s, side, sides::Pitcher));
  positions[leaving] = 1;
  return "";
}

bool SwapLineupSlotsBeforeGame(Game& g, Side side, int from, int to) {
  GameState& s = g.state;
  if (s.GameStarted == 1 || !IsSlot(from) || !IsSlot(to)) return false;
  if (from == to) return true;
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  std::swap(lineup[from], lineup[to]);
  std::swap(positions[from], positions[to]);
  // The pitcher's position moved with him, so the rebuild finds him in his
  // new slot instead of writing him into slot 9 a second time.
  StartPlayersUsedLists(g);
  return true;
}

RunnerChange ChangeRunnerByHand(Game& g, int base, const std::string& player) {
  GameState& s = g.state;
  // Rows as data: the runner name of each base.
  static constexpr std::string GameState::*kRunners[] = {
      &GameState::RunnerNameFirst,   // base 1
      &GameState::RunnerNameSecond,  // base 2
      &GameState::RunnerNameThird,   // base 3
  };
  const std::string name = TrimBlanks(player);
  if (name.empty() || base < 1 || base > 3) return RunnerChange::NotMade;
  std::string& runner = s.*kRunners[base - 1];
  if (TrimBlanks(runner).empty()) return RunnerChange::NotMade;
  // A player who has left the game may not come back, as a pinch runner no
  // more than as a hitter or pitcher: the list leaves used position players
  // out, but with its pitchers it offers those who have pitched.
  if (s.GameStarted == 1 && IsPlayerUsed(s, name)) return RunnerChange::AlreadyInGame;
  const Side side = BattingSide(s);
  const int slot = SlotOfPlayer(s, side, runner);
  runner = name;
  if (slot != 0) {
    Of(s, side, sides::Lineup)[slot] = name;
    // Listed like every other substitute, so that the box score and the
    // score sheet show who ran and his later turns at bat are printed.
    if (AppendPlayerUsed(g, name) && s.GameStarted == 1) RecordSubstitute(g, side, name, slot, kCameInToPinchRun);
  }
  return RunnerChange::Changed;
}

float PitcherEntryEnduranceByHand(const RosterRecord& record, float inning, bool gameStarted, bool olderSeason,
                                  float current) {
  float endurance = current;
  for (const EnduranceRow& row : kEnduranceRows) {
    if (inning < row.fromInning || !HasRole(record, row.role) || (row.onlyOnceStarted && !gameStarted)) continue;
    endurance = row.endurance;
    break;
  }
  if (endurance == 6.0f && olderSeason) endurance = 8.0f;
  return endurance;
}

std::string InsertPitcherByHand(Game& g, Side side, const std::string& pitcher) {
  GameState& s = g.state;
  const std::string name = TrimBlanks(pitcher);
  if (name.empty()) return "";
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const Roster& roster = *heldRoster;
  const RosterRecord* record = FindPitcherRecord(roster, name);
  if (record == nullptr) return name + " is not a pitcher of the " + team + ".";
  const bool started = s.GameStarted == 1;
  int16_t& count = Of(s, side, sides::PitchersUsedCount);
  if (started) {
    // A pitcher who left the game cannot come back, and the one on the
    // mound is not changed for himself.
    if (IsPlayerUsed(s, name)) return name + " has already been in the game.";
    if (count >= kPitchersUsedSize)
      return "The " + team + " have used " + std::to_string(kPitchersUsedSize) + " pitchers; no more can be listed.";
  }

  Of(s, side, sides::Pitcher) = name;
  Of(s, side, sides::PitcherThrows) = record->PTHROWS.substr(0, 1);
  float& endurance = Of(s, side, sides::PitcherEndurance);
  endurance = PitcherEntryEnduranceByHand(*record, s.InningValue, started, IsOlderSeason(g), endurance);
  if (!started) {
    if (record->PST == 1) endurance = record->PFATIGUE;
    if (!Of(s, side, sides::StarterMissing)) {
      // The other side's lineup file is the one for the new starter's hand.
      s.CurrentSide = SideNumber(side);
      LoadLineupFile(g, OtherSide(side));
      if (side == Side::Home) {
        ApplyTemperatureToHomePitcher(g);
      } else {
        ApplyTemperatureToVisitorPitcher(g);
      }
    }
    count = 0;
  }

  Of(s, side, sides::PitchingChanged) = 1;
  count = static_cast<int16_t>(count + 1);
  Of(s, side, sides::PitcherEntryInning) = s.InningValue;
  Of(s, side, sides::PitchersUsed)[count] = name;
  if (Of(s, OtherSide(side), sides::Batting) == 1) ClearSignalSlots(g);
  if (started) AppendPlayerUsed(g, name);
  WritePitcherEntryFields(g, side);

  const bool designatedHitter = IsDesignatedHitterInUse(g);
  if (!started) {
    // The starter bats in the pitcher's slot (the ninth when none has the
    // position), and the players used start again from both lineups.
    StartPlayersUsedLists(g);
    return "";
  }
  if (!designatedHitter)
    if (const int slot = SlotOfPosition(s, side, 1)) Of(s, side, sides::Lineup)[slot] = name;
  StoreInheritedRunners(g);
  // A later batter already up: the half-inning can no longer be one retired
  // in order.
  if (s.HalfInningBatterCount != 1) s.HalfInningBatterCount = 4;
  return "";
}

void StartQuickPlayFromMenu(GameState& s, float stopInning) {
  GameState::QuickPlaySettings& saved = s.SettingsBeforeQuickPlay;
  saved.AnnouncerSpeed = s.AnnouncerSpeed;
  if (stopInning != 0) {
    // Only a quick play that stops hands the game back, so only it keeps
    // the rest of the settings.
    saved.ChartSpeed = s.ChartSpeed;
    saved.ResumeMarker = s.ResumeMarker;
    saved.VisitorComputerManaged = s.VisitorComputerManaged;
    saved.VisitorSemiComputer = s.VisitorSemiComputer;
    saved.HomeComputerManaged = s.HomeComputerManaged;
    saved.HomeSemiComputer = s.HomeSemiComputer;
  }
  s.QuickPlayStopInning = stopInning;
  s.QuickPlayActive = true;
  s.AnnouncerSpeed = 1;
  s.ChartSpeed = 1;
  s.ResumeMarker = 1;
  s.VisitorComputerManaged = true;
  s.HomeComputerManaged = true;
  s.VisitorSemiComputer = false;
  s.HomeSemiComputer = false;
  s.VisitorManualDice = false;
  s.HomeManualDice = false;
}

}  // namespace tvr
