/*
 * Picks a relief pitcher for a side run by the computer manager and brings him into the game.
 * ChooseCmReliever walks an ordered table of steps, each pairing a game situation with a roster
 * search, and the first pitcher found decides both the man and the role he is called in.
 * BringInCmPitcher then takes that choice, writes him into the game state, announces him, saves
 * the situation he inherits to his pitching file and may follow with a double switch. The choice
 * must come first, because bringing a man in clears flags that the table reads. The small lookups
 * and screen helpers below serve both halves, and the screen helpers do nothing in quick play.
 */
#include "game/lineups/cm_pitcher_choice.h"

#include <array>
#include <functional>
#include <stdexcept>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/engine/waits.h"
#include "game/lineups/cm_lineup_changes.h"
#include "rules/cm_defense_rules.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

// The highest index read, not an element count: the lists are filled from index 1, so these loops
// touch 1 to 15 and 1 to 10 and leave index 0 alone.
constexpr int kPitchersUsedSize = 15;
constexpr int kQueueSize = 10;

// A role of the roster record: its flag and its rank.
struct RoleFields {
  // Pointers to members let one InRole test serve every role; the record is supplied at the call.
  int16_t RosterRecord::*flag;
  int16_t RosterRecord::*rank;
};
constexpr RoleFields kLong{&RosterRecord::PLREL, &RosterRecord::PLRR};
constexpr RoleFields kMiddle{&RosterRecord::PMR, &RosterRecord::PMRR};
constexpr RoleFields kSetupRight{&RosterRecord::PSMR, &RosterRecord::PSMRR};
constexpr RoleFields kSetupLeft{&RosterRecord::PSML, &RosterRecord::PSMLR};
constexpr RoleFields kCloserRight{&RosterRecord::PCR, &RosterRecord::PCRR};
constexpr RoleFields kCloserLeft{&RosterRecord::PCL, &RosterRecord::PCLR};
constexpr RoleFields kStarter{&RosterRecord::PST, &RosterRecord::SRANKING};

// rank 0: any rank (a pass in roster order).
bool InRole(const RosterRecord& r, RoleFields role, int rank) {
  // The flag must be exactly 1 even when the rank matches, so a leftover rank on a man without the
  // role does not count.
  return r.*role.flag == 1 && (rank == 0 || r.*role.rank == rank);
}

enum class Status { Available, NotAvailable };

// A snapshot for one choice. It holds references to the game and to the roster's pitchers, so it
// must not outlive either; inning, lead and batter side are copies and do not follow later
// changes. The lead is positive when the choosing side is ahead.
struct ChoiceContext {
  const Game& g;
  Side side;
  const std::vector<RosterRecord>& pitchers;
  float inning;
  int lead;
  int16_t batterSide;
};

// Whether a record is taken at this rank (0 in a roster-order pass).
using Taker = std::function<bool(const ChoiceContext&, const RosterRecord&, int rank)>;

// The role is captured by value, since the takers live on in the static step table.
Taker InRoleTaker(RoleFields role) {
  return [role](const ChoiceContext&, const RosterRecord& r, int rank) { return InRole(r, role, rank); };
}

// The closer by either pair, the right-handed batters' pair first.
bool IsCloser(const RosterRecord& r, int rank) { return InRole(r, kCloserRight, rank) || InRole(r, kCloserLeft, rank); }

// A set-up man for the batter's side: a set-up man against right-handed
// batters is taken only for a right-handed batter, and a record holding
// that role is never looked at for its other one.
bool SetupForBatter(const ChoiceContext& x, const RosterRecord& r, int rank) {
  // The right-hand role is tested first, at the rank being searched. A man with PSMRR 1 and PSMLR
  // 2 is refused for a left-handed batter at rank 1, but at rank 2 the first test no longer
  // matches and he is taken. In a roster-order pass rank is 0, so the flag alone stops him.
  if (InRole(r, kSetupRight, rank)) return x.batterSide == kBatsRight;
  // Switch hitters are grouped with left-handed batters; any other side code gets no set-up man
  // from this test.
  if (InRole(r, kSetupLeft, rank)) return x.batterSide == kBatsLeft || x.batterSide == kBatsBoth;
  return false;
}

// What one step looks for: who qualifies, whether he must be available, and how deep the ranks go.
struct Search {
  Taker take;
  Status status;
  int maxRank;  // 0: one pass in roster order
};

// Returns the first match or null. The pointer leads into the roster behind the context, so it is
// valid only while that roster is held.
const RosterRecord* RunSearch(const ChoiceContext& x, const Search& search) {
  // Shared by both kinds of pass: the man must be active, must not have pitched for this side
  // already, and his PitcherStatus must be 1 for an available search or 0 for the other. A status
  // with any other value matches neither search.
  auto usable = [&](const RosterRecord& r) {
    return r.ActiveRosterFlag == 1 && !HasPitched(x.g.state, x.side, TrimBlanks(r.PitcherCode)) &&
           r.PitcherStatus == (search.status == Status::Available ? 1 : 0);
  };
  // With no rank limit the first man in roster order wins, whatever his rank.
  if (search.maxRank == 0) {
    for (const RosterRecord& r : x.pitchers)
      if (usable(r) && search.take(x, r, 0)) return &r;
    return nullptr;
  }
  // Rank is the outer loop, so a rank 1 man at the end of the roster beats a rank 2 man at the
  // top; roster order only settles ties. Ranks outside 1 to maxRank are never matched here.
  for (int rank = 1; rank <= search.maxRank; ++rank)
    for (const RosterRecord& r : x.pitchers)
      if (usable(r) && search.take(x, r, rank)) return &r;
  return nullptr;
}

// The sign of the lead is dropped, so being far behind counts as much as being far ahead. A lead
// of -6 is a blowout at inning value 7.0 but not at 6.5, where 7 runs are needed.
bool Blowout(const ChoiceContext& x) {
  const int margin = x.lead < 0 ? -x.lead : x.lead;
  return (margin >= 7 && x.inning < 7.0f) || (margin >= 6 && x.inning >= 7.0f);
}

bool Between(float inning, float low, float end) { return inning >= low && inning < end; }

// One row of the decision table: when it applies, whom to look for, and the role handed back,
// which later sets the pitcher's endurance.
struct ReliefStep {
  std::function<bool(const ChoiceContext&)> when;
  Search search;
  CmPitcherRole role;
};

// The order of the rows is the order of preference, so moving one changes who is picked. A row
// that applies but finds nobody simply falls through to the next; a blowout in the 5th with no
// long or middle man free goes on to the set-up men, for example. The two starter rows apply in
// any situation and so act as the last resort. The table is built once, on the first call, and
// must not capture anything from a single game.
const std::vector<ReliefStep>& ReliefSteps() {
  static const std::vector<ReliefStep> steps = {
      // 1-4: the first four innings, long men first.
      {[](const ChoiceContext& x) { return x.inning < 4.0f; },
       {InRoleTaker(kLong), Status::Available, 6},
       CmPitcherRole::LongReliever},
      {[](const ChoiceContext& x) { return x.inning < 4.0f; },
       {InRoleTaker(kMiddle), Status::Available, 5},
       CmPitcherRole::MiddleReliever},
      {[](const ChoiceContext& x) { return x.inning < 4.0f; },
       {InRoleTaker(kSetupRight), Status::Available, 5},
       CmPitcherRole::SetupMan},
      {[](const ChoiceContext& x) { return x.inning < 4.0f; },
       {InRoleTaker(kLong), Status::NotAvailable, 0},
       CmPitcherRole::LongReliever},
      // 5a: a blowout at any inning, long then middle relief.
      {Blowout, {InRoleTaker(kLong), Status::Available, 5}, CmPitcherRole::LongReliever},
      {Blowout, {InRoleTaker(kMiddle), Status::Available, 5}, CmPitcherRole::MiddleReliever},
      // 5b-8: innings 5 and 6, middle relief first.
      {[](const ChoiceContext& x) { return !Blowout(x) && Between(x.inning, 4.0f, 6.0f); },
       {InRoleTaker(kMiddle), Status::Available, 5},
       CmPitcherRole::MiddleReliever},
      {[](const ChoiceContext& x) { return Between(x.inning, 4.0f, 6.0f); },
       {InRoleTaker(kSetupRight), Status::Available, 5},
       CmPitcherRole::SetupMan},
      {[](const ChoiceContext& x) { return Between(x.inning, 4.0f, 6.0f); },
       {InRoleTaker(kLong), Status::Available, 5},
       CmPitcherRole::LongReliever},
      {[](const ChoiceContext& x) { return Between(x.inning, 4.0f, 6.0f); },
       {InRoleTaker(kMiddle), Status::NotAvailable, 0},
       CmPitcherRole::MiddleReliever},
      // 9: a save situation, the closer.
      {[](const ChoiceContext& x) {
         // The lead goes in with its sign, unlike in Blowout, so the rule can tell a side that is
         // ahead from one that is behind.
         return CmCloserChoiceSituation({x.inning, x.g.state.BaseState, x.g.state.Outs, x.lead});
       },
       {[](const ChoiceContext&, const RosterRecord& r, int rank) { return IsCloser(r, rank); }, Status::Available, 5},
       CmPitcherRole::Closer},
      // 10-13: from the 7th, the set-up man for the batter, then middle and long relief.
      {[](const ChoiceContext& x) { return x.inning >= 6.0f; },
       {SetupForBatter, Status::Available, 5},
       CmPitcherRole::SetupMan},
      {[](const ChoiceContext& x) { return x.inning >= 6.0f && x.batterSide == kBatsLeft; },
       {InRoleTaker(kSetupRight), Status::Available, 5},
       CmPitcherRole::SetupMan},
      {[](const ChoiceContext& x) { return x.inning >= 6.0f && x.g.state.CmReliefRule3Flag != 1; },
       {InRoleTaker(kMiddle), Status::Available, 5},
       CmPitcherRole::MiddleReliever},
      {[](const ChoiceContext& x) { return x.inning >= 6.0f; },
       {InRoleTaker(kLong), Status::Available, 5},
       CmPitcherRole::LongReliever},
      // 14: from the 8th the closer in any situation.
      {[](const ChoiceContext& x) { return x.inning >= 7.0f; },
       {[](const ChoiceContext&, const RosterRecord& r, int rank) { return IsCloser(r, rank); }, Status::Available, 5},
       CmPitcherRole::Closer},
      // 15: a set-up man for the batter who is not available.
      {[](const ChoiceContext& x) { return x.inning >= 6.0f; },
       {SetupForBatter, Status::NotAvailable, 0},
       CmPitcherRole::SetupMan},
      // 16: a starter, available first.
      {[](const ChoiceContext&) { return true; },
       {InRoleTaker(kStarter), Status::Available, 15},
       CmPitcherRole::StarterInRelief},
      {[](const ChoiceContext&) { return true; },
       {InRoleTaker(kStarter), Status::NotAvailable, 15},
       CmPitcherRole::StarterInRelief},
  };
  return steps;
}

// The new pitcher's entry: the base state and both teams' runs.
void WriteEntryFields(Game& g, Side side) {
  // The file name comes from the side's current Pitcher field, so the new man must already be in
  // the state when this runs, or the entry would land in his predecessor's record.
  GameState& s = g.state;
  // Brings BaseState up to date before it is copied into the record below.
  UpdateBaseState(g);
  const fs::path file = PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)),
                                       Of(s, side, sides::Pitcher), PlayerFile::Pitching);
  // Looked up before the write, because the answer is needed twice: to load the old record so its
  // other fields survive, and to tell the writer whether the file is new.
  const bool exists = FileExists(file);
  PitchingRecord record;
  if (exists) record = ReadPitchingRecord(file);
  record.EntryBaseState = s.BaseState;
  record.EntryVisitorRuns = s.TeamRuns[0];
  record.EntryHomeRuns = s.TeamRuns[1];
  WritePitchingRecord(file, record, !exists);
}

// The batting rank column for the situation and the opposing pitcher's hand;
// nothing for a hand that is neither "L" nor "R".
std::optional<int16_t RosterRecord::*> RankColumn(const GameState& s, Side side) {
  const std::string hand = ToUpperAscii(TrimBlanks(Of(s, OtherSide(side), sides::PitcherThrows)));
  // A BaseState of 2 or more selects the S columns, a lower one the N columns. For example, state
  // 1 against a right-hander ranks by BRRN and state 2 by BRRS.
  const bool scoring = s.BaseState >= 2;
  if (hand == "R") return scoring ? &RosterRecord::BRRS : &RosterRecord::BRRN;
  if (hand == "L") return scoring ? &RosterRecord::BRLS : &RosterRecord::BRLN;
  return std::nullopt;
}

// Swaps two jobs between two lineup slots. With the pitcher in slot 9 and a shortstop (position 6)
// in slot 7, the bench man goes into slot 9 at position 6 and the new pitcher into slot 7 at
// position 1. The new pitcher must already be in the side's Pitcher field.
void MakeDoubleSwitch(Game& g, Side side, int pitcherSlot, const RosterRecord& bench) {
  GameState& s = g.state;
  auto& lineup = Of(s, side, sides::Lineup);
  auto& positions = Of(s, side, sides::Positions);
  const int b = Of(s, side, sides::BattingSlot);
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  // Built before the slots change, while positions[b] still names the fielder being replaced.
  const std::string message = team + " ARE MAKING A DOUBLE SWITCH," + ShownName(bench.BatterCode) +
                              " IS COMING IN FOR THE " + PositionFullName(positions[b]) + " AND THE NEW PITCHER IS " +
                              ShownName(Of(s, side, sides::Pitcher));
  CmMessage(g, message);
  lineup[pitcherSlot] = TrimBlanks(bench.BatterCode);
  CmShowLineups(g, message);
  CmPause(g);
  // Listed with the substitutes of the box score and the score sheet, so
  // that his turns at bat are printed under his name.
  if (AppendPlayerUsed(g, lineup[pitcherSlot]))
    RecordSubstitute(g, side, lineup[pitcherSlot], pitcherSlot, positions[b]);
  // The fielder's position has to be copied across before slot b is overwritten with 1, or it
  // would be lost.
  positions[pitcherSlot] = positions[b];
  positions[b] = 1;
  lineup[b] = Of(s, side, sides::Pitcher);
  CmShowLineups(g, message);
  CmPause(g);
}

// Looks for a bench hitter to take the pitcher's slot and quietly does nothing unless every
// condition holds. The checks run from cheap state tests to reading the roster, and the first
// suitable man is used.
void ConsiderDoubleSwitch(Game& g, Side side) {
  GameState& s = g.state;
  if (s.GameStarted == 0 || IsDesignatedHitterInUse(g)) return;
  // A lineup without a pitcher gives slot 0, which the next test turns away along with slots 1 to
  // 7.
  const int pitcherSlot = SlotOfPosition(s, side, 1);
  if (pitcherSlot < 8) return;
  if (s.InningValue < 4.0f || s.InningValue > 7.5f) return;
  const int b = Of(s, side, sides::BattingSlot);
  // The fielder's slot may be at most three ahead of the pitcher's: for a pitcher in slot 9 the
  // batting slot must be 6 or later. For a pitcher in slot 8, slot 9 also passes, as the
  // difference is then negative.
  if (pitcherSlot - b > 3) return;
  // The pitcher's own slot batted last: the bench hitter would be written
  // over by the new pitcher in the same slot. A fielder who has just come in
  // is not taken out again before he has played.
  if (b == pitcherSlot || b < 1 || b > 9 || (g.play.SlotsJustFilled & (1u << b)) != 0) return;
  s.CurrentTeam = Of(s, side, sides::TeamName);
  // RankColumn reads BaseState, so it is refreshed first.
  UpdateBaseState(g);
  const auto column = RankColumn(s, side);
  if (!column) return;
  // Holding the shared pointer keeps the roster alive while r refers into it, including through
  // MakeDoubleSwitch.
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(s.CurrentTeam), TeamFile::Roster));
  const Roster& roster = *heldRoster;
  const int16_t needed = Of(s, side, sides::Positions)[b];
  // Lower rank numbers win and roster order breaks ties. A hitter whose rank in the chosen column
  // is outside 1 to 17 is never considered.
  for (int rank = 1; rank <= 17; ++rank)
    for (const RosterRecord& r : roster.Hitters) {
      const std::string code = TrimBlanks(r.BatterCode);
      // Passes over inactive men, men already used in the game and men waiting in the side's pinch
      // queue, who would otherwise be called on twice.
      if (r.ActiveRosterFlag == 0 || IsPlayerUsed(s, code) || IsQueued(s, side, code) || r.*(*column) != rank) continue;
      bool plays = false;
      // The bench man must list the outgoing fielder's position among his own entries 1 to 4,
      // since he takes over that position in the field.
      for (int k = 1; k <= 4; ++k) plays = plays || r.Positions[k] == needed;
      if (!plays) continue;
      MakeDoubleSwitch(g, side, pitcherSlot, r);
      return;
    }
}

}  // namespace

void WritePitcherEntryFields(Game& g, Side side) { WriteEntryFields(g, side); }

// Drops the first two characters of a player entry and trims the rest: "AB SMITH" becomes "SMITH".
// An entry of two characters or fewer gives an empty name.
std::string ShownName(std::string_view entry) {
  const std::string trimmed = TrimBlanks(entry);
  return trimmed.size() > 2 ? TrimBlanks(trimmed.substr(2)) : std::string();
}

std::string PositionFullName(int position) {
  static constexpr std::array<const char*, 11> kNames = {
      "",                   // 0: none
      "PITCHER",            // 1
      "CATCHER",            // 2
      "FIRST BASEMAN",      // 3
      "SECOND BASEMAN",     // 4
      "THIRD BASEMAN",      // 5
      "SHORT STOP",         // 6
      "LEFT FIELDER",       // 7
      "CENTER FIELDER",     // 8
      "RIGHT FIELDER",      // 9
      "DESIGNATED HITTER",  // 10
  };
  // The range test guards the array index; a number outside 1 to 10 gives an empty string.
  return position >= 1 && position <= 10 ? kNames[position] : "";
}

// Both sides of the comparison are trimmed, so padding does not hide a match. The stored count is
// capped at 15, which keeps the loop inside the list if the counter runs higher.
bool HasPitched(const GameState& s, Side side, std::string_view code) {
  const auto& used = Of(s, side, sides::PitchersUsed);
  const int count = std::min<int>(Of(s, side, sides::PitchersUsedCount), kPitchersUsedSize);
  const std::string wanted = TrimBlanks(code);
  for (int k = 1; k <= count; ++k)
    if (TrimBlanks(used[k]) == wanted) return true;
  return false;
}

// Compares trimmed codes over the filled part of the queue, at most ten entries.
bool IsQueued(const GameState& s, Side side, std::string_view code) {
  const auto& queue = Of(s, side, sides::PinchPlayers);
  const int count = std::min<int>(Of(s, side, sides::PinchPlayerCount), kQueueSize);
  const std::string_view wanted = TrimmedBlanks(code);
  for (int k = 1; k <= count; ++k)
    if (TrimmedBlanks(queue[k]) == wanted) return true;
  return false;
}

// An entry counts only if its player name is not blank, so a position left behind in an emptied
// entry does not block anything.
bool IsPositionQueued(const GameState& s, Side side, int16_t position) {
  const auto& positions = Of(s, side, sides::PinchPlayerPositions);
  const int count = std::min<int>(Of(s, side, sides::PinchPlayerCount), kQueueSize);
  for (int k = 1; k <= count; ++k)
    if (positions[k] == position && !TrimBlanks(Of(s, side, sides::PinchPlayers)[k]).empty()) return true;
  return false;
}

// Returns the first slot from 1 to 9 with this position, or 0 when nobody plays it; callers must
// check for 0 before indexing.
int SlotOfPosition(const GameState& s, Side side, int position) {
  const auto& positions = Of(s, side, sides::Positions);
  for (int slot = 1; slot <= 9; ++slot)
    if (positions[slot] == position) return slot;
  return 0;
}

void CmShowLineups(Game& g, const std::string& message) {
  if (IsQuickPlay(g)) return;
  // Built from the game at each call, which lets a double switch show the lineup once partway and
  // once finished.
  ComputerManagerContents contents = ComputerManagerWindowContents(g);
  contents.Message = message;
  g.screen.ShowComputerManagerWindow(contents);
}

// Two pauses keep an announcement on screen for twice the usual delay.
void CmMessage(Game& g, const std::string& text) {
  if (IsQuickPlay(g)) return;
  CmShowLineups(g, text);
  CmPause(g);
  CmPause(g);
}

void CmPause(Game& g) {
  if (IsQuickPlay(g)) return;
  // Events are handled before the wait, so the window just shown gets a chance to be drawn.
  g.screen.ProcessEvents();
  WaitChartDelay(g);
}

// Works on the teams now batting and fielding, not on a given side. An empty result means the card
// could not be read or its Bats text is not one of the three known words.
std::optional<int16_t> ReadBattingSideCode(Game& g, std::string_view batter) {
  const GameState& s = g.state;
  // Any hand other than "L", a blank one included, reads the card for right-handed pitching.
  const OpposingHand hand =
      ToUpperAscii(TrimBlanks(Fielding(s, sides::PitcherThrows))) == "L" ? OpposingHand::Left : OpposingHand::Right;
  std::shared_ptr<const HitterCard> held;
  // A card that cannot be loaded is treated as an unknown side, so choosing a pitcher goes on;
  // other exceptions pass through.
  try {
    held = SharedHitterCardOf(g.seasonFolder, TrimBlanks(Batting(s, sides::TeamName)), hand, TrimBlanks(batter));
  } catch (const DataFileError&) {
    return std::nullopt;
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
  const HitterCard& card = *held;
  const std::string bats = ToUpperAscii(TrimBlanks(card.Bats));
  if (bats == "BOTH") return kBatsBoth;
  if (bats == "LEFT") return kBatsLeft;
  if (bats == "RIGHT") return kBatsRight;
  return std::nullopt;
}

void LoadBatterBattingSide(Game& g) {
  GameState& s = g.state;
  int slot = Batting(s, sides::BattingSlot);
  if (slot < 1 || slot > 9) return;
  // When the side cannot be read, the previous BatterBattingSide stays in place.
  if (auto code = ReadBattingSideCode(g, Batting(s, sides::Lineup)[slot])) s.BatterBattingSide = *code;
}

std::optional<CmPitcherChoice> ChooseCmReliever(Game& g, Side side) {
  GameState& s = g.state;
  // The batter and the base state are refreshed before the context copies the side; before the
  // game starts the values already in the state are used.
  if (s.GameStarted != 0) {
    LoadBatterBattingSide(g);
    UpdateBaseState(g);
  }
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, TrimBlanks(Of(s, side, sides::TeamName)), TeamFile::Roster));
  const Roster& roster = *heldRoster;
  // The lead is this side's runs minus the other's, so 3 against 5 gives -2.
  const ChoiceContext x{
      g, side, roster.Pitchers, s.InningValue, Runs(s, side) - Runs(s, OtherSide(side)), s.BatterBattingSide};
  for (const ReliefStep& step : ReliefSteps()) {
    if (!step.when(x)) continue;
    if (const RosterRecord* found = RunSearch(x, step.search)) return CmPitcherChoice{*found, step.role};
  }
  // Reached only when even the starter rows found nobody usable.
  return std::nullopt;
}

// Sets endurance by the role he was called in, adjusted by the other roles on his record. Long
// relief ability gives 11 to middle men, set-up men and closers too; otherwise middle men and
// closers get 8.
float CmEntryEndurance(const Game& g, const CmPitcherChoice& choice) {
  const RosterRecord& r = choice.record;
  switch (choice.role) {
    case CmPitcherRole::LongReliever:
      return 11.0f;
    case CmPitcherRole::MiddleReliever:
      return r.PLREL == 1 ? 11.0f : 8.0f;
    case CmPitcherRole::SetupMan:
      if (r.PLREL == 1) return 11.0f;
      // Among set-up men without long relief, only one who is neither a middle man nor
      // right-handed can drop to 6, and then only outside an older season.
      if (r.PMR == 1 || ToUpperAscii(TrimBlanks(r.PTHROWS)) == "R") return 8.0f;
      return IsOlderSeason(g) ? 8.0f : 6.0f;
    case CmPitcherRole::Closer:
      return r.PLREL == 1 ? 11.0f : 8.0f;
    case CmPitcherRole::StarterInRelief:
      // A starter called in during a game gets a flat 8; before it starts he keeps the PFATIGUE
      // value from his record.
      return g.state.GameStarted != 0 ? 8.0f : static_cast<float>(r.PFATIGUE);
  }
  return 8.0f;
}

void BringInCmPitcher(Game& g, Side side, const CmPitcherChoice& choice) {
  GameState& s = g.state;
  // These fields come first because the later steps depend on them: the entry record finds its
  // file through Pitcher, and the double switch puts Pitcher into the lineup.
  Of(s, side, sides::Pitcher) = TrimBlanks(choice.record.PitcherCode);
  Of(s, side, sides::PitcherThrows) = choice.record.PTHROWS;
  Of(s, side, sides::PitcherEndurance) = CmEntryEndurance(g, choice);
  if (choice.role == CmPitcherRole::Closer) Of(s, side, sides::CmReliefCalled) = 1;

  if (s.GameStarted == 1)
    CmMessage(g, TrimBlanks(Of(s, side, sides::TeamName)) + " WILL BRING IN " + ShownName(choice.record.PitcherCode) +
                     " TO PITCH");
  WriteEntryFields(g, side);
  // Runs after the entry is saved and the pitcher announced; it returns at once if the game has
  // not started or a designated hitter is in use.
  ConsiderDoubleSwitch(g, side);
  // The matchup change's middle and long relief calls are spent.
  s.CmReliefRule2Flag = 0;
  // While this flag is 1 the table skips available middle relievers from the 7th inning on, so
  // clearing it opens that row again for the next choice.
  s.CmReliefRule3Flag = 0;
}

}  // namespace tvr
