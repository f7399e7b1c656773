#include "statistics/leaders/leaders_file.h"

#include <string>

#include "common/storage/file_io.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// Which roster records of a club a list takes.
enum class RosterPart { Hitters, Pitchers };

std::vector<LeaguePlayer> ListLeaguePlayers(const fs::path& seasonFolder, const std::vector<std::string>& teams,
                                            RosterPart part) {
  std::vector<LeaguePlayer> players;
  for (const std::string& team : teams) {
    const fs::path rosterFile = PlayerFileName(seasonFolder, team, TeamFile::Roster);
    const std::shared_ptr<const Roster> roster = ReadSharedRoster(rosterFile);
    std::vector<const std::string*> codes;
    if (part == RosterPart::Hitters) {
      // Only the first A - B batter records are listed: the last B of them
      // are taken to be the pitchers who bat.
      const int listed = static_cast<int>(roster->Hitters.size()) - static_cast<int>(roster->Pitchers.size());
      for (int n = 0; n < listed; ++n) codes.push_back(&roster->Hitters[n].BatterCode);
    } else {
      for (const RosterRecord& record : roster->Pitchers) codes.push_back(&record.PitcherCode);
    }
    for (const std::string* code : codes) {
      if (players.size() == static_cast<size_t>(kMaxLeaguePlayers))
        throw DataFileError(rosterFile, "the league lists more than " + std::to_string(kMaxLeaguePlayers) +
                                            (part == RosterPart::Hitters ? " hitters" : " pitchers"));
      players.push_back({TrimRightBlanks(*code), team});
    }
  }
  return players;
}

}  // namespace

bool IsAllStarTeam(std::string_view team) {
  if (team.size() < 5) return false;
  return ToUpperAscii(team.substr(team.size() - 5)) == "STARS";
}

std::vector<std::string> ListLeagueTeams(Database& db, int leagueSeasonCode) {
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                   {int64_t{leagueSeasonCode}}, "the clubs of a league-season")) {
    std::string team = row.Text("Team");
    if (IsAllStarTeam(team)) continue;
    if (teams.size() == static_cast<size_t>(kMaxLeagueTeams))
      throw DatabaseError(db.File(), "league-season " + std::to_string(leagueSeasonCode) + " holds more than " +
                                         std::to_string(kMaxLeagueTeams) + " clubs");
    teams.push_back(std::move(team));
  }
  return teams;
}

std::vector<LeaguePlayer> ListLeagueHitters(const fs::path& seasonFolder, const std::vector<std::string>& teams) {
  return ListLeaguePlayers(seasonFolder, teams, RosterPart::Hitters);
}

std::vector<LeaguePlayer> ListLeaguePitchers(const fs::path& seasonFolder, const std::vector<std::string>& teams) {
  return ListLeaguePlayers(seasonFolder, teams, RosterPart::Pitchers);
}

void UpdateLeaders(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
  // The half follows the league of the code, not the league of the game's
  // home park: an interleague game in the other league's park would
  // otherwise overwrite that league's leaders with this league's names.
  const auto half = LeadersHalfOffset(leagueSeasonCode);
  if (!half) return;
  StatsProgress silent;
  StatsProgress& bar = progress ? *progress : silent;

  const std::vector<std::string> teams = ListLeagueTeams(db, leagueSeasonCode);
  const std::vector<LeaguePlayer> hitters = ListLeagueHitters(seasonFolder, teams);
  const int hitterCount = static_cast<int>(hitters.size());
  bar.SetRange(0, hitterCount * kLeaderCategories);
  bar.SetValue(0);

  // Every record and the old file are read before anything is written, so a
  // damaged file stops the update with the leaders file as it was.
  std::vector<BattingRecord> records;
  records.reserve(hitters.size());
  for (const LeaguePlayer& hitter : hitters)
    records.push_back(ReadBattingRecord(PlayerFileName(seasonFolder, hitter.Team, hitter.Name, PlayerFile::Batting)));
  const float qualifier = hitters.empty() ? 0.0f : GetBattingQualifier(seasonFolder, teams.front());

  const fs::path file = LeadersFile(seasonFolder);
  LeadersRecord leaders = ReadLeadersToUpdate(file, [](size_t found) {
    return "the leaders file holds " + std::to_string(found) + " bytes instead of " +
           std::to_string(kLeadersRecordLength);
  });
  WriteLeaderLists(leaders, *half, hitters, records, qualifier, bar);
  WriteLeaders(file, leaders);
}

}  // namespace tvr::stats
