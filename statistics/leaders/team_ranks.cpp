#include "statistics/leaders/team_ranks.h"

#include <algorithm>
#include <stdexcept>

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "statistics/leaders/innings.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/leaders/value_sort.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// Team slots by league-season code (index 1..22).
constexpr int kSlotCounts[] = {
    0,   // (no code 0)
    14,  // 1 1995 AL
    14,  // 2 1995 NL
    14,  // 3 1996 AL
    14,  // 4 1996 NL
    12,  // 5 1971 AL
    12,  // 6 1971 NL
    16,  // 7 2002 AL
    16,  // 8 2002 NL
    10,  // 9 1964 AL
    10,  // 10 1964 NL
    12,  // 11 1969 NL
    12,  // 12 1969 AL
    16,  // 13 2004 AL
    16,  // 14 2004 NL
    14,  // 15 1977 AL
    12,  // 16 1977 NL
    14,  // 17 1997 NL
    14,  // 18 1997 AL
    10,  // 19 1962 NL
    10,  // 20 1962 AL
    9,   // 21 1956 NL
    9,   // 22 1956 AL
};
static_assert(std::size(kSlotCounts) == kLeagueSeasonCount + 1);

// Which key a ranking runs on; the SQL texts are constants, never built.
struct RankKey {
  bool pitching;
  bool ascending;
  const char* update;
};
constexpr RankKey kRunsScored{false, false, "UPDATE Teams SET RunsScored = ? WHERE LeagueID = ? AND Team = ?"};
constexpr RankKey kEra{true, true, "UPDATE Teams SET ERA = ? WHERE LeagueID = ? AND Team = ?"};

// Every player's record of the league's clubs, read at once (in a few
// batches where the kernel allows) into the open file unit before the
// rankings read them one by one: a posting reads some five hundred. Nothing
// is reported here: what cannot be read so (a club list or roster that
// cannot be read, a missing file) is read the ordinary way by the rankings,
// which report it.
void PrefetchLeagueRecords(Database& db, const fs::path& seasonFolder, int leagueSeasonCode) {
  FileUnit* unit = FileUnit::Active();
  if (unit == nullptr) return;
  std::vector<fs::path> files;
  try {
    for (const std::string& club : ListLeagueTeams(db, leagueSeasonCode)) {
      try {
        AddClubRecordFiles(seasonFolder, club, files);
      } catch (const std::exception&) {
        // This club's records are read one by one.
      }
    }
  } catch (const std::exception&) {
    return;
  }
  unit->Prefetch(files);
}

void RankTeams(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, const RankKey& key,
               StatsProgress* progress) {
  const int slots = LeagueSlotCount(leagueSeasonCode);
  if (slots == 0) return;
  LeagueTotals league;
  std::vector<TeamTotalsSlot> teams =
      ComputeLeagueTeamTotals(db, seasonFolder, leagueSeasonCode, key.pitching, league, progress);
  // Only the clubs present are ranked: an empty slot would take a rank (and
  // push every real club's ERA rank down) without a row to hold it.
  if (teams.size() > static_cast<size_t>(slots)) teams.resize(slots);
  std::vector<float> values;
  for (const TeamTotalsSlot& team : teams) values.push_back(key.pitching ? team.Era : static_cast<float>(team.Runs));
  const std::vector<int> ranks = SharedRanks(values, key.ascending);

  db.Execute("SAVEPOINT team_ranks");
  try {
    for (size_t i = 0; i < teams.size(); ++i)
      db.Execute(key.update, {int64_t{ranks[i]}, int64_t{leagueSeasonCode}, teams[i].TeamName});
    db.Execute("RELEASE team_ranks");
  } catch (...) {
    db.Execute("ROLLBACK TO team_ranks");
    db.Execute("RELEASE team_ranks");
    throw;
  }
}

}  // namespace

int LeagueSlotCount(int leagueSeasonCode) {
  if (leagueSeasonCode < 1 || leagueSeasonCode > kLeagueSeasonCount) return 0;
  return kSlotCounts[leagueSeasonCode];
}

void LeagueTotals::ClearHitting() {
  AtBats = 0;
  Hits = Doubles = Triples = HomeRuns = Walks = Strikeouts = CaughtStealing = StolenBases = RunsBattedIn = Runs =
      Errors = 0;
}

void LeagueTotals::ClearPitching() {
  EarnedRuns = 0;
  InningsPitched = 0;
  HitsAllowed = WalksAllowed = HomeRunsAllowed = Shutouts = CompleteGames = Saves = 0;
}

void AddTeamHittingTotals(const fs::path& seasonFolder, const std::string& team, TeamTotalsSlot& slot,
                          LeagueTotals& league) {
  const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  TeamTotalsSlot sums;
  for (const RosterRecord& hitter : roster->Hitters) {
    const BattingRecord r =
        ReadBattingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(hitter.BatterCode), PlayerFile::Batting));
    sums.AtBats += r.SeasonAtBats - r.SeasonWalks;
    sums.Hits += r.SeasonSingles + r.SeasonDoubles + r.SeasonTriples + r.SeasonHomeRuns;
    sums.Doubles += r.SeasonDoubles;
    sums.Triples += r.SeasonTriples;
    sums.HomeRuns += r.SeasonHomeRuns;
    sums.Walks += r.SeasonWalks;
    sums.Strikeouts += r.SeasonStrikeouts;
    sums.StolenBases += r.SeasonStolenBases;
    sums.CaughtStealing += r.SeasonCaughtStealing;
    sums.RunsBattedIn += r.SeasonRunsBattedIn;
    sums.Runs += r.SeasonRunsScored;
    sums.Errors += r.SeasonErrors;
  }
  slot.TeamName = team;
  slot.AtBats = sums.AtBats;
  slot.Hits = sums.Hits;
  slot.Doubles = sums.Doubles;
  slot.Triples = sums.Triples;
  slot.HomeRuns = sums.HomeRuns;
  slot.Walks = sums.Walks;
  slot.Strikeouts = sums.Strikeouts;
  slot.StolenBases = sums.StolenBases;
  slot.CaughtStealing = sums.CaughtStealing;
  slot.RunsBattedIn = sums.RunsBattedIn;
  slot.Runs = sums.Runs;
  slot.Errors = sums.Errors;
  slot.BattingAverage = sums.AtBats == 0 ? 0.0f : static_cast<float>(static_cast<double>(sums.Hits) / sums.AtBats);

  league.AtBats += sums.AtBats;
  league.Hits += sums.Hits;
  league.Doubles += sums.Doubles;
  league.Triples += sums.Triples;
  league.HomeRuns += sums.HomeRuns;
  league.Walks += sums.Walks;
  league.Strikeouts += sums.Strikeouts;
  league.CaughtStealing += sums.CaughtStealing;
  league.StolenBases += sums.StolenBases;
  league.RunsBattedIn += sums.RunsBattedIn;
  league.Runs += sums.Runs;
  league.Errors += sums.Errors;
}

void AddTeamPitchingTotals(const fs::path& seasonFolder, const std::string& team, TeamTotalsSlot& slot,
                           LeagueTotals& league) {
  const std::shared_ptr<const Roster> roster = ReadSharedRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  float innings = 0;
  int earnedRuns = 0, hitsAllowed = 0, walks = 0, homeRuns = 0, saves = 0, completeGames = 0, shutouts = 0;
  for (const RosterRecord& pitcher : roster->Pitchers) {
    const PitchingRecord r =
        ReadPitchingRecord(PlayerFileName(seasonFolder, team, TrimBlanks(pitcher.PitcherCode), PlayerFile::Pitching));
    // Summed in thirds, so 5.67 + 6.67 makes 12.33 and not 12.34.
    innings = RoundInningsPitched(RoundInningsPitched(innings) + RoundInningsPitched(r.SeasonInningsPitched));
    earnedRuns += r.SeasonEarnedRuns;
    hitsAllowed += r.SeasonSinglesAllowed + r.SeasonDoublesAllowed + r.SeasonTriplesAllowed + r.SeasonHomeRunsAllowed;
    walks += r.SeasonWalks;
    homeRuns += r.SeasonHomeRunsAllowed;
    saves += r.SeasonSaves;
    completeGames += r.CompleteGames;
    shutouts += r.Shutouts;
  }
  slot.TeamName = team;
  slot.InningsPitched = innings;
  slot.EarnedRuns = earnedRuns;
  if (innings != 0) {
    slot.Era = static_cast<float>(earnedRuns * 9) / innings;
    slot.HitsPerNine = static_cast<float>(hitsAllowed) / innings * 9;
    slot.BaserunnersPerNine = static_cast<float>(hitsAllowed + walks) / innings * 9;
  } else {
    slot.Era = slot.HitsPerNine = slot.BaserunnersPerNine = 0;
  }
  slot.HomeRunsAllowed = homeRuns;
  slot.Shutouts = shutouts;
  slot.CompleteGames = completeGames;
  slot.Saves = saves;

  league.Shutouts += shutouts;
  league.CompleteGames += completeGames;
  league.InningsPitched += innings;
  league.EarnedRuns += earnedRuns;
  league.HomeRunsAllowed += homeRuns;
  league.HitsAllowed += hitsAllowed;
  league.WalksAllowed += walks;
  league.Saves += saves;
}

std::vector<TeamTotalsSlot> ComputeLeagueTeamTotals(Database& db, const fs::path& seasonFolder, int leagueSeasonCode,
                                                    bool pitching, LeagueTotals& league, StatsProgress* progress) {
  std::vector<TeamTotalsSlot> slots;
  for (const std::string& team : ListLeagueTeams(db, leagueSeasonCode)) {
    TeamTotalsSlot& slot = slots.emplace_back();
    if (pitching)
      AddTeamPitchingTotals(seasonFolder, team, slot, league);
    else
      AddTeamHittingTotals(seasonFolder, team, slot, league);
    if (progress) progress->SetValue(static_cast<int>(slots.size()));
  }
  return slots;
}

std::vector<int> SharedRanks(const std::vector<float>& values, bool ascending) {
  const int n = static_cast<int>(values.size());
  if (n > kStatValueCapacity) throw std::length_error("more than 600 values to rank");
  StatValues sorted{};
  StatValues bySlot{};
  for (int i = 1; i <= n; ++i) sorted[i] = bySlot[i] = values[i - 1];
  if (ascending)
    SortPitchingTotals(sorted, n, kAscendingOrder);
  else
    SortHittingTotals(sorted, n, kDescendingOrder);
  // Every slot not yet ranked that holds the value of position r takes rank
  // r, so a tie group shares its best rank and the next ranks are skipped.
  std::vector<int> ranks(n, 0);
  for (int r = 1; r <= n; ++r)
    for (int i = 1; i <= n; ++i)
      if (ranks[i - 1] == 0 && bySlot[i] == sorted[r]) ranks[i - 1] = r;
  return ranks;
}

void RankTeamRunsScored(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
  RankTeams(db, seasonFolder, leagueSeasonCode, kRunsScored, progress);
}

void RankTeamEra(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
  RankTeams(db, seasonFolder, leagueSeasonCode, kEra, progress);
}

void UpdateTeamRanks(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
  // Both columns reach the disk in one commit (one flush instead of two);
  // each still changes whole or not at all, and a column made before the
  // other failed is kept, as two commits would have kept it.
  // A commit that fails (a full disk) leaves no transaction open behind it.
  const auto commit = [&db] {
    try {
      db.Execute("RELEASE both_ranks");
    } catch (...) {
      try {
        db.Execute("ROLLBACK");
      } catch (...) {
      }
      throw;
    }
  };
  PrefetchLeagueRecords(db, seasonFolder, leagueSeasonCode);
  db.Execute("SAVEPOINT both_ranks");
  try {
    RankTeamRunsScored(db, seasonFolder, leagueSeasonCode, progress);
    RankTeamEra(db, seasonFolder, leagueSeasonCode, progress);
  } catch (...) {
    commit();
    throw;
  }
  commit();
}

}  // namespace tvr::stats
