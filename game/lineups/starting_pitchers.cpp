/*
 * Picks one side's starter for a game and records him in the game state. The entry point loads the
 * roster, tries the rotation, and turns to the bullpen only when the rotation yields nobody. Both
 * choosers run a list of searches from strictest to loosest and stop at the first hit, so the
 * order of the searches is the policy. Rest and games played are read from statistics files in the
 * season folder, and the result is a pointer into the loaded roster.
 */
#include "game/lineups/starting_pitchers.h"

#include <functional>
#include <optional>

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/engine/inherited_runners.h"
#include "game/engine/outs.h"
#include "game/engine/season_rules.h"
#include "game/lineups/cm_pitcher_choice.h"

namespace tvr {

namespace {

namespace fs = std::filesystem;

constexpr int kMaxStarterRank = 15;
constexpr int kPitchersUsedSize = 15;

// Team games played; a club without a statistics file has played none.
int GamesPlayed(const Game& g, const std::string& team) {
  const fs::path file = PlayerFileName(g.seasonFolder, team, TeamFile::Team);
  if (!FileExists(file)) return 0;
  const TeamRecord record = ReadTeamRecord(file);
  return record.Wins + record.Losses;
}

// Team games since the pitcher last pitched; none without a statistics file.
int GamesRested(const Game& g, const std::string& team, const RosterRecord& pitcher) {
  const fs::path file = PlayerFileName(g.seasonFolder, team, TrimBlanks(pitcher.PitcherCode), PlayerFile::Pitching);
  // Zero fails every rest test, since the lowest rest asked for is 1, so such a pitcher can start
  // only through the searches that ignore rest.
  if (!FileExists(file)) return 0;
  return ReadPitchingRecord(file).GamesRested;
}

// The list counts from 1, matching how ChooseStartingPitcher fills it. Both codes are trimmed, so
// padding can't hide a match, and the size bound holds even if the count is too large.
bool HasPitched(GameState& s, Side side, const RosterRecord& record) {
  const auto& used = Of(s, side, sides::PitchersUsed);
  const int count = Of(s, side, sides::PitchersUsedCount);
  const std::string code = TrimBlanks(record.PitcherCode);
  for (int k = 1; k <= count && k <= kPitchersUsedSize; ++k)
    if (TrimBlanks(used[k]) == code) return true;
  return false;
}

using Test = std::function<bool(const RosterRecord&)>;

// The lowest rank 1..maxRank whose test passes, ties to the earlier record.
const RosterRecord* SearchByRank(const std::vector<RosterRecord>& pitchers, int maxRank, int16_t RosterRecord::*rank,
                                 const Test& test) {
  // Rank is the outer loop, so a rank 2 early in the roster loses to a rank 1 later on. A rank of
  // 0 or above maxRank is never found, and the test, which may read a file, runs only on a rank
  // match.
  for (int r = 1; r <= maxRank; ++r)
    for (const RosterRecord& record : pitchers)
      if (record.*rank == r && test(record)) return &record;
  return nullptr;
}

const RosterRecord* FirstInRosterOrder(const std::vector<RosterRecord>& pitchers, const Test& test) {
  for (const RosterRecord& record : pitchers)
    if (test(record)) return &record;
  return nullptr;
}

// The rotation: rested and available first, then rested, then less rested,
// then any available starter, then any starter at all.
const RosterRecord* ChooseFromRotation(const Game& g, const std::string& team, const Roster& roster) {
  const int games = GamesPlayed(g, team);
  const bool older = IsOlderSeason(g);
  // The rest asked for can't exceed what a young season allows: in a newer season 1 game played
  // asks for 1, 2 games for 2, and 5 games for 3. With 0 games it is the full 3 (2 in an older
  // season), so pitchers without statistics files fall through to the fourth search.
  const int fullRest = older ? (games == 1 ? 1 : 2) : (games == 1 ? 1 : games == 2 ? 2 : 3);
  auto starter = [](const RosterRecord& r) { return r.PST == 1 && r.ActiveRosterFlag == 1; };
  auto rested = [&](const RosterRecord& r, int games) { return GamesRested(g, team, r) >= games; };
  // The cheap flag checks come before rested, which reads a file on each call. The second and
  // third searches ignore PitcherStatus, while the last takes status 0 only.
  const Test searches[] = {
      [&](const RosterRecord& r) { return starter(r) && r.PitcherStatus == 1 && rested(r, fullRest); },
      [&](const RosterRecord& r) { return starter(r) && rested(r, older ? 2 : 3); },
      [&](const RosterRecord& r) { return starter(r) && rested(r, older ? 1 : 2); },
      [&](const RosterRecord& r) { return starter(r) && r.PitcherStatus == 1; },
      [&](const RosterRecord& r) { return starter(r) && r.PitcherStatus == 0; },
  };
  for (const Test& test : searches)
    if (const RosterRecord* found = SearchByRank(roster.Pitchers, kMaxStarterRank, &RosterRecord::SRANKING, test))
      return found;
  return nullptr;
}

// No starter in the rotation: the bullpen as in the first innings of a game.
std::optional<std::pair<const RosterRecord*, float>> ChooseFromBullpen(Game& g, Side side, const Roster& roster) {
  GameState& s = g.state;
  auto usable = [&](const RosterRecord& r) { return r.ActiveRosterFlag == 1 && !HasPitched(s, side, r); };
  auto available = [&](const RosterRecord& r) { return usable(r) && r.PitcherStatus == 1; };
  const float middleEndurance = 8.0f;
  auto longReliever = [](const RosterRecord&) { return 11.0f; };
  auto middleReliever = [&](const RosterRecord& r) { return r.PLREL == 1 ? 11.0f : middleEndurance; };
  // PMR still matters here because a pitcher whose PMRR lies outside 1 to 5 slips past the
  // previous step. One with neither PLREL nor PMR who doesn't throw "R" gets 6 in a newer season
  // and 8 in an older one.
  auto setupMan = [&](const RosterRecord& r) {
    if (r.PLREL == 1) return 11.0f;
    if (r.PMR == 1 || ToUpperAscii(TrimBlanks(r.PTHROWS)) == "R") return 8.0f;
    return IsOlderSeason(g) ? 8.0f : 6.0f;
  };
  // Each search is paired with its own endurance rule, so the value depends on the role he was
  // found in as well as on his flags.
  struct Step {
    std::function<const RosterRecord*()> search;
    std::function<float(const RosterRecord&)> endurance;
  };
  const Step steps[] = {
      {[&] {
         return SearchByRank(roster.Pitchers, 6, &RosterRecord::PLRR,
                             [&](const RosterRecord& r) { return r.PLREL == 1 && available(r); });
       },
       longReliever},
      {[&] {
         return SearchByRank(roster.Pitchers, 5, &RosterRecord::PMRR,
                             [&](const RosterRecord& r) { return r.PMR == 1 && available(r); });
       },
       middleReliever},
      {[&] {
         return SearchByRank(roster.Pitchers, 5, &RosterRecord::PSMRR,
                             [&](const RosterRecord& r) { return r.PSMR == 1 && available(r); });
       },
       setupMan},
      {[&] {
         // The last resort ignores PLRR and takes the first match in roster order.
         return FirstInRosterOrder(
             roster.Pitchers, [&](const RosterRecord& r) { return r.PLREL == 1 && usable(r) && r.PitcherStatus == 0; });
       },
       longReliever},
  };
  for (const Step& step : steps)
    if (const RosterRecord* found = step.search()) return std::make_pair(found, step.endurance(*found));
  return std::nullopt;
}

}  // namespace

void ChooseStartingPitcher(Game& g, Side side) {
  GameState& s = g.state;
  // Set before the search, so both hold this side even when nobody is found and the function
  // returns early.
  s.CurrentSide = SideNumber(side);
  s.CurrentTeam = Of(s, side, sides::TeamName);
  const std::string team = TrimBlanks(Of(s, side, sides::TeamName));
  // Held to the end of the function because chosen points into this roster's records.
  const std::shared_ptr<const Roster> heldRoster =
      ReadSharedRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
  const Roster& roster = *heldRoster;

  const RosterRecord* chosen = ChooseFromRotation(g, team, roster);
  float endurance = chosen ? static_cast<float>(chosen->PFATIGUE) : 0.0f;
  if (!chosen) {
    auto relief = ChooseFromBullpen(g, side, roster);
    if (!relief) return;
    chosen = relief->first;
    endurance = relief->second;
  }

  Of(s, side, sides::Pitcher) = TrimBlanks(chosen->PitcherCode);
  Of(s, side, sides::PitcherThrows) = chosen->PTHROWS;
  Of(s, side, sides::PitcherEndurance) = endurance;
  // His statistics file notes the situation he came in at, as for every
  // pitcher the computer manager brings in: before the first pitch the bases
  // are empty and the score 0-0.
  WritePitcherEntryFields(g, side);

  Of(s, side, sides::PitchingChanged) = 1;
  int16_t& count = Of(s, side, sides::PitchersUsedCount);
  // The list holds 15 pitchers; a full list is not written past.
  if (count < kPitchersUsedSize) {
    // Raised before the write, so the first pitcher lands in slot 1 and the fifteenth in slot 15.
    // The count is a reference into the game state.
    count = static_cast<int16_t>(count + 1);
    Of(s, side, sides::PitchersUsed)[count] = Of(s, side, sides::Pitcher);
  }
  Of(s, side, sides::PitcherEntryInning) = s.InningValue;
  if (Of(s, OtherSide(side), sides::Batting) == 1) ClearSignalSlots(g);
  StoreInheritedRunners(g);
}

}  // namespace tvr
