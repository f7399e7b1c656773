#include "statistics/leaders/leaders_file.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/value_sort.h"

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

// Offsets within a half of the seven lists, by category 1..7.
constexpr size_t kListOffsets[kLeaderCategories + 1] = {
    0,     // (no category 0)
    0,     // 1 batting average
    200,   // 2 on-base percentage
    400,   // 3 slugging percentage
    800,   // 4 home runs
    600,   // 5 runs batted in (stands before the home runs)
    1000,  // 6 current hitting streak
    1200,  // 7 runs scored
};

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

float GetBattingQualifier(const fs::path& seasonFolder, const std::string& firstTeam) {
  const TeamRecord record = ReadTeamRecord(PlayerFileName(seasonFolder, firstTeam, TeamFile::Team));
  const int games = record.Wins + record.Losses;
  return static_cast<float>(games * 3.1);
}

fs::path LeadersFile(const fs::path& seasonFolder) { return ResolveCaseInsensitive(seasonFolder, "Leaders"); }

std::optional<size_t> LeadersHalfOffset(int leagueSeasonCode) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  if (!season) return std::nullopt;
  return season->league == League::National ? 0 : kLeadersHalfLength;
}

size_t LeaderListOffset(int category) {
  if (category < 1 || category > kLeaderCategories)
    throw std::out_of_range("no leader category " + std::to_string(category));
  return kListOffsets[category];
}

float LeaderCategoryValue(int category, const BattingRecord& r, float qualifier) {
  const int seasonHits = r.SeasonSingles + r.SeasonDoubles + r.SeasonTriples + r.SeasonHomeRuns;
  const int gameHits = r.GameSingles + r.GameDoubles + r.GameTriples + r.GameHomeRuns;
  const int seasonBases = r.SeasonSingles + 2 * r.SeasonDoubles + 3 * r.SeasonTriples + 4 * r.SeasonHomeRuns;
  const int gameBases = r.GameSingles + 2 * r.GameDoubles + 3 * r.GameTriples + 4 * r.GameHomeRuns;
  const int officialAtBats = r.SeasonAtBats - r.SeasonWalks;
  // The rate categories count only hitters past the qualifier.
  const bool rated = r.SeasonAtBats + r.SeasonHitByPitch > qualifier && officialAtBats > 0;
  switch (category) {
    case 1:
      return rated ? static_cast<float>(static_cast<double>(seasonHits) / officialAtBats) : 0.0f;
    case 2:
      return rated ? static_cast<float>(static_cast<double>(gameHits + seasonHits + r.GameWalks + r.SeasonWalks) /
                                        (r.GameAtBats + r.SeasonAtBats))
                   : 0.0f;
    case 3:
      return rated ? static_cast<float>(static_cast<double>(gameBases + seasonBases) / (officialAtBats + r.GameAtBats))
                   : 0.0f;
    case 4:
      return r.SeasonHomeRuns;
    case 5:
      return r.SeasonRunsBattedIn;
    case 6:
      return r.CurrentHitStreak;
    case 7:
      return r.SeasonRunsScored;
    default:
      return 0.0f;
  }
}

std::vector<std::string> RankLeaderCategory(const std::vector<LeaguePlayer>& hitters,
                                            const std::vector<float>& values) {
  const int n = static_cast<int>(std::min(hitters.size(), values.size()));
  if (n > kStatValueCapacity) throw std::length_error("more than 600 hitters to rank");
  StatValues sorted{};
  StatValues byHitter{};
  for (int i = 1; i <= n; ++i) sorted[i] = byHitter[i] = values[i - 1];
  SortValuesDescending(sorted, 1, n);
  std::vector<std::string> names;
  for (int j : LeaderTieRule(sorted, byHitter, n, kLeaderRanks))
    if (j != 0) names.push_back(hitters[j - 1].Name);
  return names;
}

void UpdateLeaders(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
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
  RecordBytes leaders(std::string(kLeadersRecordLength, ' '));
  if (fs::exists(file)) {
    std::string old = ReadWholeFile(file, kLeadersRecordLength);
    if (old.size() != kLeadersRecordLength)
      throw DataFileError(file, "the leaders file holds " + std::to_string(old.size()) + " bytes instead of " +
                                    std::to_string(kLeadersRecordLength));
    leaders = RecordBytes(old);
  }

  int step = 0;
  for (int category = 1; category <= kLeaderCategories; ++category) {
    std::vector<float> values;
    values.reserve(records.size());
    for (const BattingRecord& record : records) {
      values.push_back(LeaderCategoryValue(category, record, qualifier));
      bar.SetValue(++step);
    }
    const std::vector<std::string> names = RankLeaderCategory(hitters, values);
    const size_t list = *half + LeaderListOffset(category);
    // A rank nobody reaches keeps the name it had.
    for (size_t r = 0; r < names.size(); ++r) leaders.SetText(list + kLeaderNameWidth * r, kLeaderNameWidth, names[r]);
  }
  WriteFileAtomically(file, leaders.Bytes());
}

}  // namespace tvr::stats
