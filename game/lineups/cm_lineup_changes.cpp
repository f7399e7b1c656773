#include "game/lineups/cm_lineup_changes.h"

#include <cstdio>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/pages/box_score_batters.h"
#include "common/storage/file_io.h"
#include "game/engine/full_lists.h"
#include "game/engine/inherited_runners.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/lineups/cm_pitcher_choice.h"
#include "game/lineups/starting_pitchers.h"
#include "game/plays/wild_plays.h"

namespace tvr {

namespace {

constexpr int kPlayersUsedSize = 120;
constexpr int kPitchersUsedSize = 15;
constexpr int kSubstitutionRows = 15;
constexpr int kQueueSize = 10;

bool Flag(const GameState& s, int element) { return s.PlayEventFlags[element] == 1; }

bool AnyCmSide(const GameState& s) { return s.VisitorComputerManaged || s.HomeComputerManaged; }

ComputerManagerSide WindowSide(const GameState& s, Side side) {
  ComputerManagerSide shown;
  const auto& lineup = Of(s, side, sides::Lineup);
  // Before a side's first batter its batting slot is still 0: slot 1 is up.
  const int16_t current = Of(s, side, sides::BattingSlot);
  const std::string batter = TrimBlanks(lineup[current >= 1 && current <= 9 ? current : 1]);
  for (int slot = 1; slot <= 9; ++slot) {
    shown.Names[slot - 1] = ShownName(lineup[slot]);
    shown.Positions[slot - 1] = std::to_string(Of(s, side, sides::Positions)[slot]);
    shown.AtBat[slot - 1] = !batter.empty() && TrimBlanks(lineup[slot]) == batter;
  }
  shown.Pitcher = ShownName(Of(s, side, sides::Pitcher));
  shown.Fatigue = FormatRate(Of(s, side, sides::PitcherEndurance), 1);
  // The hand alone; only a pitcher just brought in is shown as "THROWS R".
  shown.Throws = Of(s, side, sides::PitcherThrows);
  return shown;
}

// The change writes the pitcher it brought in into his side's column: his
// code as the game keeps it, prefix and all, "THROWS " and his hand, and his
// endurance as a plain number. The other column and the computer manager's
// message stay.
void ShowPitcherBroughtIn(Game& g, Side side) {
  if (IsQuickPlay(g)) return;
  const GameState& s = g.state;
  ComputerManagerContents contents;
  ComputerManagerSide& column = side == Side::Visitors ? contents.Visitor : contents.Home;
  column = WindowSide(s, side);
  column.Pitcher = TrimBlanks(Of(s, side, sides::Pitcher));
  column.Throws = "THROWS " + Of(s, side, sides::PitcherThrows);
  column.Fatigue = FormatUpTo(Of(s, side, sides::PitcherEndurance), 2);
  contents.FillVisitor = side == Side::Visitors;
  contents.FillHome = side == Side::Home;
  contents.FillMessage = false;
  g.screen.ShowComputerManagerWindow(contents);
}

// Both batting orders as they stand, under the message already shown.
void ShowBattingOrders(Game& g) {
  if (IsQuickPlay(g)) return;
  ComputerManagerContents contents = ComputerManagerWindowContents(g);
  contents.FillMessage = false;
  g.screen.ShowComputerManagerWindow(contents);
}

// The pause that ends a change, then the window goes.
void EndChangeWindow(Game& g) {
  if (IsQuickPlay(g)) return;
  if (g.state.ManualChartsOn)
    WaitForEnter(g);
  else
    WaitChartDelay(g);
  g.screen.CloseComputerManagerWindow();
  g.screen.ProcessEvents();
}

// The queued bench players take the field, each at the first slot that
// plays his position.
void BringInDefensiveReplacements(Game& g, Side side) {
  GameState& s = g.state;
  auto& queue = Of(s, side, sides::PinchPlayers);
  auto& queuePositions = Of(s, side, sides::PinchPlayerPositions);
  int16_t& count = Of(s, side, sides::PinchPlayerCount);
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  const int entries = std::min<int>(count, kQueueSize);
  for (int i = 1; i <= entries; ++i) {
    const int slot = SlotOfPosition(s, side, queuePositions[i]);
    if (slot == 0 || TrimBlanks(queue[i]).empty()) continue;
    const std::string message = team + " WILL BRING " + ShownName(queue[i]) + " IN THE FIELD";
    CmMessage(g, message);
    Of(s, side, sides::Lineup)[slot] = queue[i];
    g.play.SlotsJustFilled |= static_cast<uint16_t>(1u << slot);
    CmShowLineups(g, message);
    CmPause(g);
    // Listed with the substitutes of the box score and the score sheet too,
    // so that the turns at bat he takes later are printed under his name.
    if (AppendPlayerUsed(g, queue[i])) RecordSubstitute(g, side, queue[i], slot, queuePositions[i]);
  }
  for (int i = 1; i <= entries; ++i) queue[i].clear();
  count = 0;
  s.HalfInningStart = 0;
}

// The player now in the batting slot, put there by the offense manager, is
// announced and recorded.
void RecordPinchHitter(Game& g, Side side, bool late) {
  GameState& s = g.state;
  const int slot = Of(s, side, sides::BattingSlot);
  if (slot < 1 || slot > 9) return;
  const std::string player = Of(s, side, sides::Lineup)[slot];
  const bool announced = late || !Flag(s, kReplaceNamedPlayer);
  if (announced)
    CmMessage(g, TrimBlanks(Of(s, side, sides::TeamName)) + " WILL BRING IN " + ShownName(player) + " TO PINCH HIT");
  if (late) CmPause(g);
  RecordSubstitute(g, side, player, slot, kCameInToPinchHit);
  if (!late) {
    // The announcement showed the batting orders with him; the replacement
    // of a removed player was announced before he came in, so they are shown
    // now, under its message.
    if (!announced) ShowBattingOrders(g);
    CmPause(g);
  }
  AppendPlayerUsed(g, player);
}

void BringInPinchHitterForPitcher(Game& g, Side side, const std::string& code) {
  GameState& s = g.state;
  const int slot = SlotOfPosition(s, side, 1);
  if (slot == 0) return;
  const std::string message =
      TrimBlanks(Of(s, side, sides::TeamName)) + " WILL BRING IN " + ShownName(code) + " TO PINCH HIT";
  CmMessage(g, message);
  // The substitution list keeps his batter code as the roster holds it, 20
  // characters, with the side's batting slot.
  AddSubstitutionRow(g, side, code, Of(s, side, sides::BattingSlot));
  Of(s, side, sides::Lineup)[slot] = TrimBlanks(code);
  AddBoxScoreSubstitute(s, side, Of(s, side, sides::Lineup)[slot], slot, kCameInToPinchHit);
  CmShowLineups(g, message);
  CmPause(g);
  AppendPlayerUsed(g, Of(s, side, sides::Lineup)[slot]);
  const int pitcher = Of(s, side, sides::PitchersUsedCount);
  if (pitcher >= 0 && pitcher <= kPitchersUsedSize) Of(s, side, sides::PitcherPinchHitFlags)[pitcher] = true;
}

// The best-ranked bench hitter against the opposing hand for the
// situation: those who may play first, then the rest.
void ChoosePinchHitterForPitcher(Game& g, Side side) {
  GameState& s = g.state;
  const std::string hand = ToUpperAscii(TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows)));
  const bool scoring = s.BaseState != 0 && s.BaseState != 1;
  int16_t RosterRecord::*column = nullptr;
  if (hand == "R") column = scoring ? &RosterRecord::BRRS : &RosterRecord::BRRN;
  if (hand == "L") column = scoring ? &RosterRecord::BRLS : &RosterRecord::BRLN;
  if (!column || Of(s, side, sides::Batting) != 1) return;
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), TeamFile::Roster));
  const Roster& roster = *heldRoster;
  for (int16_t excluded : {int16_t{1}, int16_t{0}})
    for (int rank = 1; rank <= 10; ++rank)
      for (const RosterRecord& r : roster.Hitters) {
        const std::string code = TrimBlanks(r.BatterCode);
        if (r.BatterStatus == excluded || r.ActiveRosterFlag == 0 || code.empty() || IsPlayerUsed(s, code) ||
            IsQueued(s, side, code) || r.*column != rank)
          continue;
        BringInPinchHitterForPitcher(g, side, r.BatterCode);
        return;
      }
}

bool IsPitcherInSlot(const Game& g, Side side) {
  const GameState& s = g.state;
  if (IsDesignatedHitterInUse(g)) return true;
  const int slot = SlotOfPosition(s, side, 1);
  if (slot == 0) return false;
  return Of(s, side, sides::Lineup)[slot].substr(0, 7) == Of(s, side, sides::Pitcher).substr(0, 7);
}

// The first slot of the side whose player is named in CurrentBatterName.
int SlotOfNamedPlayer(const GameState& s, Side side) {
  const std::string wanted = TrimBlanks(s.CurrentBatterName);
  for (int slot = 1; slot <= 9; ++slot)
    if (TrimBlanks(Of(s, side, sides::Lineup)[slot]) == wanted) return slot;
  return 0;
}

void ReplaceNamedPlayer(Game& g, Side side) {
  GameState& s = g.state;
  s.CurrentSide = SideNumber(side);
  s.CurrentTeam = Of(s, side, sides::TeamName);
  const int slot = SlotOfNamedPlayer(s, side);
  if (slot == 0) return;
  const RosterCounts counts =
      ReadRosterCounts(PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), TeamFile::Roster));
  ReplaceLineupPlayer(g, side, slot, counts.Hitters);
}

}  // namespace

void AddBoxScoreSubstitute(GameState& s, Side side, const std::string& player, int slot, int16_t role) {
  int16_t& count = Of(s, side, sides::BoxScoreSubCount);
  if (count < 0 || count >= static_cast<int16_t>(kBoxScoreSubEntries)) return;
  std::string name = TrimBlanks(player);
  name.resize(kBoxScoreSubWidth, ' ');
  Of(s, side, sides::BoxScoreSubs)[count] = name;
  Of(s, side, sides::BoxScoreSubSlots)[count] = static_cast<int16_t>(slot);
  BoxScoreSubMark(s, side, static_cast<size_t>(count)) = SubstituteMark(role);
  count = static_cast<int16_t>(count + 1);
}

namespace {

// A number as its text with one leading blank before a value that is not
// negative.
std::string ListNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return value < 0 ? std::string(text) : " " + std::string(text);
}

}  // namespace

void AddSubstitutionRow(Game& g, Side side, const std::string& player, int slot) {
  GameState& s = g.state;
  int16_t& count = Of(s, side, sides::SubstitutionCount);
  // Rows past the sheet's fifteen are not kept; the change itself stands.
  if (count >= kSubstitutionRows) {
    ReportFullList(g, FixedList::SubstitutionRows,
                   "The " + TrimBlanks(Of(s, side, sides::TeamName)) + " score sheet has room for " +
                       std::to_string(kSubstitutionRows) + " substitutions: " + TrimBlanks(player) +
                       " is not written on it.");
    return;
  }
  if (count < 0) return;
  Of(s, side, sides::SubstitutionLog)[count] = {player, ListNumber(slot), ListNumber(s.InningValue)};
  count = static_cast<int16_t>(count + 1);
}

void RecordSubstitute(Game& g, Side side, const std::string& player, int slot, int16_t role) {
  AddSubstitutionRow(g, side, player, slot);
  AddBoxScoreSubstitute(g.state, side, player, slot, role);
}

bool IsPlayerUsed(const GameState& s, std::string_view player) {
  const std::string_view wanted = TrimmedBlanks(player);
  const int count = std::min<int>(s.GamePlayersUsedCount, kPlayersUsedSize);
  for (int k = 1; k <= count; ++k) {
    // Trimming only shortens: a shorter entry cannot match, one as long
    // matches only as it stands.
    const std::string& used = s.GamePlayersUsed[k];
    if (used.size() < wanted.size()) continue;
    if (used.size() == wanted.size() ? std::string_view(used) == wanted : TrimmedBlanks(used) == wanted) return true;
  }
  return false;
}

bool PlayersUsedFull(Game& g, std::string_view notDone) {
  if (g.state.GamePlayersUsedCount < kPlayersUsedSize) return false;
  ReportFullList(g, FixedList::PlayersUsed,
                 "The list of players who have been in the game is full (" + std::to_string(kPlayersUsedSize) +
                     " names): " + std::string(notDone) + ".");
  return true;
}

bool AppendPlayerUsed(Game& g, const std::string& player) {
  GameState& s = g.state;
  const std::string name = TrimBlanks(player);
  if (name.empty() || IsPlayerUsed(s, name) || PlayersUsedFull(g, name + " is not entered in it")) return false;
  s.GamePlayersUsedCount = static_cast<int16_t>(s.GamePlayersUsedCount + 1);
  s.GamePlayersUsed[s.GamePlayersUsedCount] = name;
  return true;
}

ComputerManagerContents ComputerManagerWindowContents(const Game& g) {
  ComputerManagerContents contents;
  contents.Visitor = WindowSide(g.state, Side::Visitors);
  contents.Home = WindowSide(g.state, Side::Home);
  return contents;
}

void FillComputerManagerWindow(Game& g) {
  if (IsQuickPlay(g)) return;
  g.screen.ShowComputerManagerWindow(ComputerManagerWindowContents(g));
}

void ManageCmLineupChanges(Game& g) {
  GameState& s = g.state;
  // A person's decision C asks for the menu instead. The main window's
  // request for the menu at the next batter holds back no change.
  if (s.SubstitutionRequested == 1) return;
  FillComputerManagerWindow(g);
  if (Flag(s, kReplaceNamedPlayer)) {
    ReplaceRemovedPlayer(g);
    // A pitcher thrown out with the batter (the beanball's brawl after both
    // benches were warned) is replaced after him, not left on the mound.
    if (Flag(s, kReplaceInjuredPitcher)) {
      const Side fielding = FieldingSide(s);
      if (IsPitcherInSlot(g, fielding)) ChangePitcher(g, fielding);
    }
  } else if (Flag(s, kReplaceBattingSidePlayer)) {
    ReplaceBattingSidePlayer(g);
  } else if (Flag(s, kReplaceBothPitchers)) {
    if (IsPitcherInLineupSlot(g, s.VisitorTeamName)) ChangeVisitorPitcher(g);
    if (IsPitcherInLineupSlot(g, s.HomeTeamName)) ChangeHomePitcher(g);
  } else if (Flag(s, kReplaceInjuredPitcher)) {
    const Side fielding = FieldingSide(s);
    if (IsPitcherInSlot(g, fielding)) ChangePitcher(g, fielding);
  }
  if (Flag(s, kReplaceNamedPlayer) || Flag(s, kReplaceInjuredPitcher) || Flag(s, kReplaceBothPitchers) ||
      Flag(s, kReplaceBattingSidePlayer)) {
    EndChangeWindow(g);
    return;
  }

  UpdateBaseState(g);
  const bool queuedReplacements =
      s.HalfInningStart == 1 && ((s.VisitorComputerManaged && s.VisitorPinchPlayerCount > 0) ||
                                 (s.HomeComputerManaged && s.HomePinchPlayerCount > 0));
  if (!queuedReplacements) {
    if (s.CmOffensiveSubPending == 1)
      RequestCmOffensiveChange(g);
    else if (s.CmSubstitutionPending == 1)
      RequestCmPitchingChange(g);
    else
      return;
  }
  RunCmPendingChange(g);
}

void RequestCmOffensiveChange(Game& g) {
  GameState& s = g.state;
  if (s.GameStarted != 1 || !AnyCmSide(s)) return;
  s.PendingCmChange = VisitorsBat(s) ? kCmVisitorSubstitution : kCmHomeSubstitution;
}

void RequestCmPitchingChange(Game& g) {
  GameState& s = g.state;
  if (s.GameStarted != 1 || !AnyCmSide(s)) return;
  s.PendingCmChange = VisitorsBat(s) ? kCmHomePitchingChange : kCmVisitorPitchingChange;
}

void QueueHomeDefensiveReplacements(Game& g) {
  GameState& s = g.state;
  if (s.HomePinchPlayerCount != 0)
    s.PendingCmChange = kCmHomeSubstitution;
  else
    s.HalfInningStart = 0;
}

void QueueVisitorDefensiveReplacements(Game& g) {
  GameState& s = g.state;
  if (s.VisitorPinchPlayerCount != 0)
    s.PendingCmChange = kCmVisitorSubstitution;
  else
    s.HalfInningStart = 0;
}

void RunCmPendingChange(Game& g) {
  GameState& s = g.state;
  if (s.PendingCmChange == kCmVisitorSubstitution) {
    s.CurrentTeam = s.VisitorTeamName;
    s.CurrentSide = SideNumber(Side::Visitors);
    MakeVisitorCmSubstitution(g);
  } else if (s.PendingCmChange == kCmHomeSubstitution) {
    s.CurrentTeam = s.HomeTeamName;
    s.CurrentSide = SideNumber(Side::Home);
    MakeHomeCmSubstitution(g);
  } else if (s.PendingCmChange == kCmVisitorPitchingChange) {
    ChangeVisitorPitcher(g);
  } else if (s.PendingCmChange == kCmHomePitchingChange) {
    ChangeHomePitcher(g);
  }
  EndChangeWindow(g);
}

void ChangePitcher(Game& g, Side side) {
  GameState& s = g.state;
  s.CurrentSide = SideNumber(side);
  s.CurrentTeam = Of(s, side, sides::TeamName);

  // Before the first pitch: the starter from the rotation, listed by the
  // rotation's own step.
  if (s.GameStarted == 0) {
    ChooseStartingPitcher(g, side);
    return;
  }

  const bool ask = !IsQuickPlay(g) && (Flag(s, kReplaceBothPitchers) || Flag(s, kReplaceInjuredPitcher) ||
                                       Of(s, side, sides::SemiComputer));
  const std::optional<CmPitcherChoice> choice = ChooseCmReliever(g, side);
  if (!choice) {
    // Nobody can come in: the pitcher in the game stays, bats in his own
    // slot again, and no list changes. No further change is asked for in
    // this plate appearance, so the manager cannot ask for ever.
    g.play.PitchingChangeDeclined = true;
    if (!IsDesignatedHitterInUse(g))
      if (const int slot = SlotOfPosition(s, side, 1)) Of(s, side, sides::Lineup)[slot] = Of(s, side, sides::Pitcher);
    return;
  }
  if (ask) {
    const bool yes = g.screen.AskYesNo(
        "CM wants to bring in " + ShownName(choice->record.PitcherCode) + " to pitch, allow change?", "TVR", true);
    if (!yes) {
      if (Of(s, side, sides::SemiComputer)) {
        g.play.PitchingChangeDeclined = true;
        Of(s, side, sides::SemiComputer) = false;
        Of(s, side, sides::ComputerManaged) = false;
        s.SemiComputerRestorePending[SideNumber(side)] = true;
      }
      return;
    }
  }

  BringInCmPitcher(g, side, *choice);
  const std::string pitcher = Of(s, side, sides::Pitcher);
  AppendPlayerUsed(g, pitcher);
  if (!IsDesignatedHitterInUse(g))
    if (const int slot = SlotOfPosition(s, side, 1)) Of(s, side, sides::Lineup)[slot] = pitcher;
  ShowPitcherBroughtIn(g, side);

  Of(s, side, sides::PitchingChanged) = 1;
  int16_t& count = Of(s, side, sides::PitchersUsedCount);
  if (count < kPitchersUsedSize) {
    count = static_cast<int16_t>(count + 1);
    Of(s, side, sides::PitchersUsed)[count] = pitcher;
  } else {
    ReportFullList(g, FixedList::PitchersUsed,
                   "The " + TrimBlanks(Of(s, side, sides::TeamName)) + " have used " +
                       std::to_string(kPitchersUsedSize) + " pitchers: " + TrimBlanks(pitcher) +
                       " is not listed among them.");
  }
  Of(s, side, sides::PitcherEntryInning) = s.InningValue;
  if (Of(s, OtherSide(side), sides::Batting) == 1) ClearSignalSlots(g);
  StoreInheritedRunners(g);
  // Two batters already up: the side can no longer be retired in order.
  if (s.HalfInningBatterCount != 1) s.HalfInningBatterCount = 4;
}

void ReplaceRemovedPlayer(Game& g) {
  ReplaceNamedPlayer(g, Side::Home);
  ReplaceNamedPlayer(g, Side::Visitors);
}

void ReplaceBattingSidePlayer(Game& g) { ReplaceNamedPlayer(g, BattingSide(g.state)); }

bool IsPitcherInLineupSlot(const Game& g, const std::string& team) {
  const GameState& s = g.state;
  if (IsDesignatedHitterInUse(g)) return true;
  if (team == s.VisitorTeamName) return IsPitcherInSlot(g, Side::Visitors);
  if (team == s.HomeTeamName) return IsPitcherInSlot(g, Side::Home);
  return true;
}

void ReplaceLineupPlayer(Game& g, Side side, int slot, int hitterCount) {
  GameState& s = g.state;
  if (slot < 1 || slot > 9) return;
  const int16_t position = Of(s, side, sides::Positions)[slot];
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), TeamFile::Roster));
  const Roster& roster = *heldRoster;
  const int count = std::min<int>(hitterCount, static_cast<int>(roster.Hitters.size()));
  const RosterRecord* chosen = nullptr;
  for (int k = 0; k < count && !chosen; ++k) {
    const RosterRecord& r = roster.Hitters[k];
    const std::string code = TrimBlanks(r.BatterCode);
    if (code.empty() || IsPlayerUsed(s, code) || r.ActiveRosterFlag == 0 || IsQueued(s, side, code)) continue;
    for (int p = 1; p <= 4; ++p)
      if (r.Positions[p] == position) chosen = &r;
  }
  if (!chosen) return;

  const std::string code = TrimBlanks(chosen->BatterCode);
  if (!IsQuickPlay(g) && (Flag(s, kReplaceBattingSidePlayer) || Flag(s, kReplaceNamedPlayer))) {
    if (!g.screen.AskYesNo("Let Computer Manager Make Change?", "TVR", true)) return;
    const int current = std::max<int>(1, Of(s, side, sides::BattingSlot));
    ComputerManagerContents contents = ComputerManagerWindowContents(g);
    contents.Message = TrimBlanks(Of(s, side, sides::TeamName)) + " WILL BRING IN " + ShownName(code) + " TO REPLACE " +
                       ShownName(Of(s, side, sides::Lineup)[std::min(current, 9)]);
    g.screen.ShowComputerManagerWindow(contents);
    WaitChartDelay(g);
  }
  Of(s, side, sides::Lineup)[slot] = code;
  if (Flag(s, kReplacedRunnerOnFirst)) s.RunnerNameFirst = code;
  AppendPlayerUsed(g, code);
  MakeCmSubstitution(g, side);
}

void MakeCmSubstitution(Game& g, Side side) {
  GameState& s = g.state;
  UpdateBaseState(g);
  const bool batting = Of(s, side, sides::Batting) == 1;
  if (!batting && s.HalfInningStart == 1 && Of(s, side, sides::PinchPlayerCount) > 0) {
    BringInDefensiveReplacements(g, side);
    return;
  }
  const int slot = Of(s, side, sides::BattingSlot);
  const int position = slot >= 1 && slot <= 9 ? Of(s, side, sides::Positions)[slot] : 0;
  const int margin = Runs(s, side) - Runs(s, OtherSide(side));
  if (Of(s, side, sides::ComputerManaged) && batting && position != 1) {
    const bool seventhDownTwo = s.InningValue >= 6.0f && s.InningValue < 7.0f && margin <= -2;
    const bool eighthNotAhead = s.InningValue >= 7.0f && s.InningValue < 8.0f && margin <= 0;
    if (seventhDownTwo || eighthNotAhead) {
      RecordPinchHitter(g, side, true);
      return;
    }
  }
  if (position == 1)
    ChoosePinchHitterForPitcher(g, side);
  else
    RecordPinchHitter(g, side, false);
}

}  // namespace tvr
