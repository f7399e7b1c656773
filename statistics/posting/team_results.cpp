/*
 * Posts a game's outcome to the two clubs' season records and keeps the pitchers' rest counts up
 * to date. Both public win functions go through RecordWin, which looks up the two team records,
 * checks both and only then changes them through references handed out by the SeasonFileSet.
 */
#include "statistics/posting/team_results.h"

#include <algorithm>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "statistics/posting/record_counts.h"

namespace tvr::stats {

namespace {

void CheckResultRoom(const TeamRecord& record, const std::string& team) {
  // The count is raised before the result is stored, so the highest count let through,
  // kTeamResultSlots - 1, fills slot kTeamResultSlots. A negative count is refused as well, since
  // it would lead to a slot below 1.
  if (record.GamesPlayed < 0 || record.GamesPlayed >= kTeamResultSlots)
    throw PostingRefused("The " + TrimBlanks(team) + " already have " + std::to_string(record.GamesPlayed) +
                         " game results, the most a team file holds; the game was not posted.");
}

void RecordResult(TeamRecord& record, int16_t result) {
  CountOne(result == 1 ? record.Wins : record.Losses, result == 1 ? "wins" : "losses");
  // Result slots are numbered from 1, so the count goes up first: a team's first game lands in
  // slot 1.
  ++record.GamesPlayed;
  SetGameResult(record, record.GamesPlayed, result);
}

void RecordWin(StatsProgram& p, SeasonFileSet& files, Side winner) {
  const std::string& winnerName = Of(p.handOff, winner, sides::TeamName);
  const std::string& loserName = Of(p.handOff, OtherSide(winner), sides::TeamName);
  TeamRecord& won = files.Team(winnerName);
  TeamRecord& lost = files.Team(loserName);
  // Both are checked first, so no result goes in without the other.
  CheckResultRoom(won, winnerName);
  CheckResultRoom(lost, loserName);
  RecordResult(won, 1);
  RecordResult(lost, 0);
}

}  // namespace

void RecordHomeWin(StatsProgram& p, SeasonFileSet& files) { RecordWin(p, files, Side::Home); }

void RecordVisitorWin(StatsProgram& p, SeasonFileSet& files) { RecordWin(p, files, Side::Visitors); }

void UpdatePitcherWorkload(StatsProgram& p, SeasonFileSet& files, const std::string& teamName, int side,
                           StatsMode mode) {
  const Roster& roster = files.RosterOf(teamName);
  if (side != 0 && side != 1) return;
  const GameState& s = p.handOff;
  const Side listSide = SideOfNumber(side);
  const auto& used = Of(s, listSide, sides::PitchersUsed);
  // Entries of the used list start at index 1, so a count of 3 makes the search below cover
  // entries 1 to 3; the clamp keeps a stray count from stretching that range.
  const int count = std::clamp<int>(Of(s, listSide, sides::PitchersUsedCount), 0, 15);
  for (const RosterRecord& r : roster.Pitchers) {
    const std::string code = TrimBlanks(r.PitcherCode);
    const bool pitched = std::any_of(used.begin() + 1, used.begin() + 1 + count,
                                     [&](const std::string& e) { return TrimBlanks(e) == code; });
    PitchingRecord& record = files.Pitching(teamName, code);
    if (pitched)
      record.GamesRested = 0;
    else if (mode == StatsMode::Post)
      CountOne(record.GamesRested, "games rested");
  }
}

}  // namespace tvr::stats
