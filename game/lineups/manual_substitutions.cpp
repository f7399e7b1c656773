#include "game/lineups/manual_substitutions.h"

#include <cstdio>

#include "common/file_io.h"
#include "common/game_side.h"
#include "game/lineups/cm_lineup_changes.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/lineups/starting_lineups.h"

namespace tvr {
namespace {

constexpr int kSubstitutionRows = 15;
constexpr int kPitcherFlags = 16;

bool IsSlot(int slot) { return slot >= 1 && slot <= 9; }

// The score sheet's rows carry numbers as text with one leading blank, as
// the computer managers write them.
std::string RowNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return value < 0 ? std::string(text) : " " + std::string(text);
}

void AddScoreSheetRow(GameState& s, Side side, const std::string& player, int slot) {
  int16_t& count = Of(s, side, sides::SubstitutionCount);
  // Rows past the sheet's fifteen are not kept; the change itself stands.
  if (count < 0 || count >= kSubstitutionRows) return;
  Of(s, side, sides::SubstitutionLog)[count] = {player, RowNumber(slot), RowNumber(s.InningValue)};
  count = static_cast<int16_t>(count + 1);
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

bool ReplaceHitterByHand(GameState& s, Side side, int slot, const std::string& player, int16_t position) {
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
        return true;
      }
    }
    AppendPlayerUsed(s, name);
    return true;
  }
  AppendPlayerUsed(s, name);
  // The row names the player who came in and the slot he took.
  AddScoreSheetRow(s, side, name, slot);
  AddBoxScoreSubstitute(s, side, name, slot);
  if (position == 1) MarkPitcherBattedFor(s, side);
  return true;
}

bool MakeDoubleSwitchByHand(GameState& s, Side side, int16_t position, const std::string& player,
                            bool designatedHitter) {
  const std::string name = TrimBlanks(player);
  if (name.empty()) return false;
  if (s.GameStarted != 1 && !designatedHitter) return false;
  if (s.GameStarted == 1 && IsPlayerUsed(s, name)) return false;
  const int leaving = SlotOfPosition(s, side, position);
  const int pitcherSlot = SlotOfPosition(s, side, 1);
  // With the designated hitter no slot bats the pitcher: nothing to switch.
  if (leaving == 0 || pitcherSlot == 0 || leaving == pitcherSlot) return false;
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  lineup[pitcherSlot] = name;
  positions[pitcherSlot] = position;
  AppendPlayerUsed(s, name);
  AddBoxScoreSubstitute(s, side, name, pitcherSlot);
  MarkPitcherBattedFor(s, side);
  lineup[leaving] = TrimBlanks(Of(s, side, sides::Pitcher));
  positions[leaving] = 1;
  return true;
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

bool ChangeRunnerByHand(GameState& s, int base, const std::string& player) {
  // Rows as data: the runner name of each base.
  static constexpr std::string GameState::*kRunners[] = {
      &GameState::RunnerNameFirst,   // base 1
      &GameState::RunnerNameSecond,  // base 2
      &GameState::RunnerNameThird,   // base 3
  };
  const std::string name = TrimBlanks(player);
  if (name.empty() || base < 1 || base > 3) return false;
  std::string& runner = s.*kRunners[base - 1];
  if (TrimBlanks(runner).empty()) return false;
  if (s.GameStarted == 1 && IsPlayerUsed(s, name)) return false;
  const Side side = BattingSide(s);
  const int slot = SlotOfPlayer(s, side, runner);
  runner = name;
  if (slot != 0) {
    Of(s, side, sides::Lineup)[slot] = name;
    AppendPlayerUsed(s, name);
  }
  return true;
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
