/*
 * Clears a league-season in two stages: everything is first worked out in memory, then handed over
 * as one posting. ClearSeasonStats walks the league's clubs, and ZeroClub reads each record,
 * zeroes its season part and stores the encoded bytes by file path. The delete statements are then
 * gathered for the tables that exist, and CommitPostingWith gets the files and the deletes
 * together. Nothing may be written during the first stage, as a read error there must leave the
 * season as it was.
 */
#include "statistics/reports/season_clear.h"

#include <map>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/posting.h"
#include "statistics/leaders/leaders_file.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// The box-score archive's children first, while their games still name them.
constexpr const char* kBoxScoreChildren[] = {"BoxScore_Visitor_Hitters", "BoxScore_Home_Hitters",
                                             "BoxScore_Visitor_Pitchers", "BoxScore_Home_Pitchers"};

// The league-season's rows, table by table; the texts are constants and the
// code is bound.
struct SeasonRows {
  // The name is used to look the table up before its statement is listed; each statement has one
  // placeholder, for the league-season code.
  const char* table;
  const char* sql;
};
constexpr SeasonRows kSeasonRows[] = {
    {"HitterStats", "DELETE FROM HitterStats WHERE seasonLeague = ?"},
    {"PitcherStats", "DELETE FROM PitcherStats WHERE seasonLeague = ?"},
    {"QPLog", "DELETE FROM QPLog WHERE seasonLeague = ?"},
    {"BoxScore", "DELETE FROM BoxScore WHERE l_seasonleague = ?"},
    // A game whose rows are gone is no longer posted: it may be posted again.
    {"PostedGames", "DELETE FROM PostedGames WHERE seasonLeague = ?"},
};

// SQLite ignores case in table names but compares text exactly by default, so NOCASE makes this
// look-up agree with the statements that use the table.
bool TableExists(Database& db, const std::string& table) {
  return db
      .QueryFirst("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {table},
                  "the database's tables")
      .has_value();
}

// New record files by target; a player listed twice is zeroed once.
using NewFiles = std::map<fs::path, std::string>;

// Reads files but writes only to the map. A player listed twice is read again from the unchanged
// file and replaces the entry with the same bytes. An error on any file leaves through
// ClearSeasonStats before the posting starts.
void ZeroClub(const fs::path& seasonFolder, const std::string& team, NewFiles& files) {
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));
  for (const RosterRecord& hitter : roster.Hitters) {
    const fs::path file = PlayerFileName(seasonFolder, team, TrimBlanks(hitter.BatterCode), PlayerFile::Batting);
    BattingRecord record = ReadBattingRecord(file);
    ZeroSeasonPart(record);
    files[file] = Encode(record).Bytes();
  }
  for (const RosterRecord& pitcher : roster.Pitchers) {
    const fs::path file = PlayerFileName(seasonFolder, team, TrimBlanks(pitcher.PitcherCode), PlayerFile::Pitching);
    PitchingRecord record = ReadPitchingRecord(file);
    ZeroSeasonPart(record);
    files[file] = Encode(record).Bytes();
  }
  const fs::path teamFile = PlayerFileName(seasonFolder, team, TeamFile::Team);
  TeamRecord record = ReadTeamRecord(teamFile);
  ZeroSeasonPart(record);
  files[teamFile] = Encode(record).Bytes();
}

}  // namespace

void ZeroSeasonPart(BattingRecord& r) {
  r.CurrentHitStreak = 0;
  r.SeasonAtBats = r.SeasonSingles = r.SeasonDoubles = r.SeasonTriples = r.SeasonHomeRuns = 0;
  r.SeasonSacrificeFlies = r.SeasonWalks = r.SeasonHitByPitch = r.SeasonStrikeouts = 0;
  r.SeasonStolenBases = r.SeasonCaughtStealing = r.SeasonRunsBattedIn = r.SeasonRunsScored = 0;
  r.SeasonErrors = r.SeasonPassedBalls = r.GamesPlayed = 0;
}

void ZeroSeasonPart(PitchingRecord& r) {
  r.SeasonInningsPitched = 0;
  r.SeasonSinglesAllowed = r.SeasonDoublesAllowed = r.SeasonTriplesAllowed = r.SeasonHomeRunsAllowed = 0;
  r.SeasonWalks = r.SeasonStrikeouts = r.SeasonEarnedRuns = r.SeasonWins = r.SeasonLosses = r.SeasonSaves = 0;
  r.GamesRested = r.CompleteGames = r.Shutouts = r.SeasonWildPitches = 0;
  // Season runs go with the rest, so a cleared season shows no runs allowed.
  r.SeasonRunsAllowed = 0;
  r.GamesPitched = r.GamesStarted = 0;
}

void ZeroSeasonPart(TeamRecord& r) {
  r.Wins = r.Losses = 0;
  // Fills the whole array, so no single game's result outlasts the win and loss counts.
  r.GameResults.fill(0);
  r.GamesPlayed = r.SeasonDoublePlays = r.SeasonLeftOnBase = 0;
}

void ClearSeasonStats(Database& db, const fs::path& seasonFolder, int leagueSeasonCode, StatsProgress* progress) {
  const std::vector<DbRow> teams = db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                            {int64_t{leagueSeasonCode}}, "the clubs of a league-season");
  if (progress) {
    progress->SetRange(0, static_cast<int>(teams.size()));
    progress->SetValue(0);
  }
  NewFiles files;
  int done = 0;
  for (const DbRow& row : teams) {
    const std::string team = row.Text("Team");
    // All-star clubs are skipped but still counted below, so the bar reaches its maximum, the
    // number of Teams rows.
    if (!IsAllStarTeam(team)) ZeroClub(seasonFolder, team, files);
    if (progress) progress->SetValue(++done);
  }

  PostingPlan plan;
  // The bytes are moved out, so the map's contents are not to be used after this loop.
  for (auto& [target, bytes] : files) plan.Files.push_back({target, std::move(bytes)});
  // The tables are looked up first: a database made before the archive's
  // tables existed is cleared of what it holds.
  std::vector<std::string> deletes;
  // The child rows carry no season of their own and are found through BoxScore, so without that
  // table these statements could not run.
  if (TableExists(db, "BoxScore"))
    for (const char* child : kBoxScoreChildren)
      if (TableExists(db, child))
        deletes.push_back(std::string("DELETE FROM \"") + child +
                          "\" WHERE l_boxscoreid IN (SELECT l_boxscoreid FROM BoxScore WHERE l_seasonleague = ?)");
  // Comes before the look-ups below, so that a posting table it adds is found by them.
  EnsurePostingTables(db);
  for (const SeasonRows& rows : kSeasonRows)
    if (TableExists(db, rows.table)) deletes.push_back(rows.sql);
  // The statements run in list order: child rows first, since their subquery finds nothing once
  // the BoxScore rows are deleted.
  CommitPostingWith(db, plan, [&](Database& d) {
    for (const std::string& sql : deletes) d.Execute(sql, {int64_t{leagueSeasonCode}});
  });
}

}  // namespace tvr::stats
