/*
 * Rebuilds one league's part of the leaders file from its clubs, rosters and batting records. The
 * database gives the clubs, the rosters give the hitters, and each hitter's record is read into a
 * list of the same order, so one index means one player in both. Saving comes last, so a read that
 * throws leaves the old file.
 */
#include "boardgame/scorvex/board_leaders.h"

#include "common/storage/file_io.h"

namespace tvr::board {

namespace fs = std::filesystem;

std::vector<LeaguePlayer> CollectLeagueHitters(Database& db, const fs::path& season, int code,
                                               std::vector<std::string>* teamsOut) {
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid", {int64_t{code}},
                                   "the clubs of the league")) {
    const std::string team = row.OptionalText("Team").value_or("");
    const std::string upper = ToUpperAscii(TrimRightBlanks(team));
    // The length test keeps size() - 5 from wrapping round. Capitals and trimming serve this
    // comparison only; the name is kept as stored.
    if (upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "STARS") == 0) continue;
    teams.push_back(team);
  }
  if (static_cast<int>(teams.size()) > kMaxLeagueClubs)
    throw DataFileError(db.File(), "league-season " + std::to_string(code) + " lists more than 16 clubs");
  std::vector<LeaguePlayer> hitters;
  for (const std::string& team : teams) {
    const fs::path rosterFile = PlayerFileName(season, team, TeamFile::Roster);
    const RosterCounts counts = ReadRosterCounts(rosterFile);
    // Records 1 .. hitters - pitchers, as the leader pages have always listed them.
    for (int n = 1; n <= counts.Hitters - counts.Pitchers; ++n) {
      // Tested before adding, so 600 hitters pass and the next one throws.
      if (static_cast<int>(hitters.size()) >= kMaxLeagueHitters)
        throw DataFileError(rosterFile, "the league lists more than 600 hitters");
      hitters.push_back({TrimBlanks(ReadRosterRecord(rosterFile, n).BatterCode), team});
    }
  }
  // Filled only when every roster was read.
  if (teamsOut) *teamsOut = teams;
  return hitters;
}

void UpdateBoardLeaders(Database& db, const fs::path& season, int code, BoardProgress* progress) {
  BoardProgress silent;
  BoardProgress& bar = progress ? *progress : silent;
  std::vector<std::string> teams;
  const std::vector<LeaguePlayer> hitters = CollectLeagueHitters(db, season, code, &teams);
  const int n = static_cast<int>(hitters.size());
  bar.SetRange(0, kLeaderCategories * n);
  bar.SetValue(0);
  // Also guards teams.front() below: a hitter in the list means there is a club.
  if (n == 0) return;

  // The first club's qualifier serves the whole league.
  const float qualifier = GetBattingQualifier(season, teams.front());
  std::vector<BattingRecord> records;
  for (const LeaguePlayer& h : hitters)
    records.push_back(ReadBattingRecord(PlayerFileName(season, h.Team, h.Name, PlayerFile::Batting)));

  const fs::path file = LeadersFile(season);
  LeadersRecord leaders = ReadLeadersToUpdate(
      file, [](size_t) { return "is not a leaders file of " + std::to_string(kLeadersRecordLength) + " bytes"; });
  // A code the catalogue does not know is taken for the American League.
  WriteLeaderLists(leaders, LeadersHalfOffset(code).value_or(kLeadersHalfLength), hitters, records, qualifier, bar);
  WriteLeaders(file, leaders);
}

}  // namespace tvr::board
