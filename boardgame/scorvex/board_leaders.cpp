#include "boardgame/scorvex/board_leaders.h"

#include <algorithm>
#include <numeric>

#include "common/formats/binary_record.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr::board {

namespace fs = std::filesystem;

namespace {

// Within a half the lists stand in this order: average, on-base, slugging,
// runs batted in, home runs, streak, runs.
constexpr int kListOfCategory[] = {0, 1, 2, 3, 5, 4, 6, 7};

}  // namespace

std::vector<LeagueHitter> CollectLeagueHitters(Database& db, const fs::path& season, int code,
                                               std::vector<std::string>* teamsOut) {
  std::vector<std::string> teams;
  for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid", {int64_t{code}},
                                   "the clubs of the league")) {
    const std::string team = row.OptionalText("Team").value_or("");
    const std::string upper = ToUpperAscii(TrimRightBlanks(team));
    if (upper.size() >= 5 && upper.compare(upper.size() - 5, 5, "STARS") == 0) continue;
    teams.push_back(team);
  }
  if (static_cast<int>(teams.size()) > kMaxLeagueClubs)
    throw DataFileError(db.File(), "league-season " + std::to_string(code) + " lists more than 16 clubs");
  std::vector<LeagueHitter> hitters;
  for (const std::string& team : teams) {
    const fs::path rosterFile = PlayerFileName(season, team, TeamFile::Roster);
    const RosterCounts counts = ReadRosterCounts(rosterFile);
    // Records 1 .. hitters - pitchers, as the leader pages have always listed them.
    for (int n = 1; n <= counts.Hitters - counts.Pitchers; ++n) {
      if (static_cast<int>(hitters.size()) >= kMaxLeagueHitters)
        throw DataFileError(rosterFile, "the league lists more than 600 hitters");
      hitters.push_back({TrimBlanks(ReadRosterRecord(rosterFile, n).BatterCode), team});
    }
  }
  if (teamsOut) *teamsOut = teams;
  return hitters;
}

float BoardLeaderValue(int category, const BattingRecord& r, float qualifier) {
  const int seasonHits = r.SeasonSingles + r.SeasonDoubles + r.SeasonTriples + r.SeasonHomeRuns;
  const int gameHits = r.GameSingles + r.GameDoubles + r.GameTriples + r.GameHomeRuns;
  const int bases = (r.GameSingles + r.SeasonSingles) + 2 * (r.GameDoubles + r.SeasonDoubles) +
                    3 * (r.GameTriples + r.SeasonTriples) + 4 * (r.GameHomeRuns + r.SeasonHomeRuns);
  const int officialAtBats = r.SeasonAtBats - r.SeasonWalks;
  const bool qualifies = r.SeasonAtBats + r.SeasonHitByPitch > qualifier;
  const auto ratio = [](int a, int b) { return static_cast<float>(static_cast<double>(a) / b); };
  switch (category) {
    case 1:
      return qualifies && officialAtBats >= 1 ? ratio(seasonHits, officialAtBats) : 0.0f;
    case 2:
      return qualifies && officialAtBats > 0 && r.GameAtBats + r.SeasonAtBats != 0
                 ? ratio(gameHits + seasonHits + r.GameWalks + r.SeasonWalks, r.GameAtBats + r.SeasonAtBats)
                 : 0.0f;
    case 3:
      // The game's walks stay in the divisor.
      return qualifies && officialAtBats + r.GameAtBats != 0 ? ratio(bases, officialAtBats + r.GameAtBats) : 0.0f;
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

std::vector<int> RankLeaders(const std::vector<float>& values) {
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] > values[b]; });
  if (order.size() > static_cast<size_t>(kLeaderRanks)) order.resize(kLeaderRanks);
  return order;
}

size_t LeaderOffset(int code, int category) {
  const auto ls = FindLeagueSeason(code);
  const size_t half = ls && ls->league == League::National ? 0 : kLeadersRecordLength / 2;
  return half + (kListOfCategory[category] - 1) * kLeaderRanks * kLeaderNameWidth;
}

void UpdateBoardLeaders(Database& db, const fs::path& season, int code, BoardProgress* progress) {
  BoardProgress silent;
  BoardProgress& bar = progress ? *progress : silent;
  std::vector<std::string> teams;
  const std::vector<LeagueHitter> hitters = CollectLeagueHitters(db, season, code, &teams);
  const int n = static_cast<int>(hitters.size());
  bar.SetRange(0, kLeaderCategories * n);
  bar.SetValue(0);
  if (n == 0) return;

  // The qualifier: 3.1 games' worth of plate appearances per game of the first club.
  const TeamRecord first = ReadTeamRecord(PlayerFileName(season, teams.front(), TeamFile::Team));
  const float qualifier = 3.1f * static_cast<float>(first.Wins + first.Losses);
  std::vector<BattingRecord> records;
  for (const LeagueHitter& h : hitters)
    records.push_back(ReadBattingRecord(PlayerFileName(season, h.Team, h.Name, PlayerFile::Batting)));

  const fs::path file = ResolveCaseInsensitive(season, "Leaders");
  RecordBytes leaders(kLeadersRecordLength);
  leaders.SetText(0, kLeadersRecordLength, "");
  if (fs::exists(file)) {
    const std::string bytes = ReadWholeFile(file, kLeadersRecordLength);
    if (bytes.size() != kLeadersRecordLength)
      throw DataFileError(file, "is not a leaders file of " + std::to_string(kLeadersRecordLength) + " bytes");
    leaders = RecordBytes(bytes);
  }
  int step = 0;
  for (int category = 1; category <= kLeaderCategories; ++category) {
    std::vector<float> values;
    for (const BattingRecord& r : records) {
      values.push_back(BoardLeaderValue(category, r, qualifier));
      bar.SetValue(++step);
    }
    const std::vector<int> ranked = RankLeaders(values);
    for (size_t rank = 0; rank < ranked.size(); ++rank)
      leaders.SetText(LeaderOffset(code, category) + rank * kLeaderNameWidth, kLeaderNameWidth,
                      hitters[ranked[rank]].Name);
  }
  WriteFileAtomically(file, leaders.Bytes());
}

}  // namespace tvr::board
