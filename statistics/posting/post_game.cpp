#include "statistics/posting/post_game.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "statistics/leaders/export_tree.h"
#include "statistics/leaders/team_ranks.h"
#include "statistics/posting/box_score_archive.h"
#include "statistics/posting/game_log.h"
#include "statistics/posting/pitching_decisions.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/season_totals.h"
#include "statistics/posting/stats_startup.h"
#include "statistics/posting/team_results.h"

namespace tvr::stats {

namespace {

constexpr const char* kProgramName = "DERIZOZ";

enum class Road { AfterGame, Menu };

PostingOutcome Refused(std::string message, int16_t game = 0) {
  return {PostingOutcome::Status::Refused, std::move(message), game};
}

void RecordTeamResult(StatsProgram& p, SeasonFileSet& files) {
  const auto& runs = p.handOff.TeamRuns;
  if (runs[0] < runs[1])
    RecordHomeWin(p, files);
  else if (runs[0] > runs[1])
    RecordVisitorWin(p, files);
  // A tie adds no result to either team.
}

PostingOutcome Post(StatsProgram& p, const PostingSetup& setup, Road road) {
  Database& db = *setup.database;
  const auto folder = p.SeasonPath();
  if (!folder) return Refused("No season is chosen; the game was not posted.");
  int16_t game = 0;
  std::optional<BoxScoreArchive> archive;
  // While the change is computed each file is read once, however many of
  // its steps look at it; the posting itself writes past the unit.
  FileUnitScope reads(nullptr);
  try {
    game = PostingGameNumber(p);
    if (auto by = PostedByOf(db, p.LeagueSeasonCode, game))
      return {PostingOutcome::Status::AlreadyPosted, AlreadyPostedMessage(game, *by), game};
    const int16_t month = GetScheduledMonth(p, game);

    // Everything is computed before anything is written.
    SeasonFileSet files(*folder);
    // A game whose lines were thrown away ("Update Stats?" answered No,
    // Clear Game Stats) has nothing to post: its result alone would leave
    // the clubs' records at odds with their players' lines.
    if (!HoldsGameLines(p, files))
      return Refused("The lines of game " + std::to_string(game) + " of this season were discarded; it is not posted.",
                     game);
    std::vector<RowToInsert> rows;
    // The archive first: it reads the files before this game is added to
    // them. Its rows go in the posting's transaction (below).
    if (road == Road::AfterGame) archive = BuildBoxScoreArchive(p, files, db, game);
    RecordTeamResult(p, files);
    DecidePitchingRecords(p, files, StatsMode::Post);
    if (road == Road::AfterGame) {
      UpdatePitcherWorkload(p, files, p.handOff.VisitorTeamName, 0, StatsMode::Post);
      UpdatePitcherWorkload(p, files, p.handOff.HomeTeamName, 1, StatsMode::Post);
      rows.push_back(WriteGameLogRow(p, files, game, month));
    }
    PostOrDiscardGame(p, files, rows, static_cast<int>(PostOrDiscard::Post), game, month);

    PostingPlan plan{PostedMark{p.LeagueSeasonCode, game, kProgramName}, files.ChangedFiles(), std::move(rows),
                     std::nullopt};
    // An automatic run goes on without a person: what is made from the
    // posted files is owed until made, so that a stop in between is made
    // good by the next start instead of leaving them stale.
    if (road == Road::AfterGame && IsAutomaticPosting(p)) plan.RefreshOwed = p.LeagueSeasonCode;
    const PostingStatements storeArchive = [&archive](Database& d) {
      if (archive) StoreBoxScoreArchive(d, *archive);
    };
    const PostingResult result = CommitPostingWith(db, plan, storeArchive, setup.stepHook);
    // What was read is the season before this game.
    reads.Close();
    if (result == PostingResult::AlreadyPosted)
      return {PostingOutcome::Status::AlreadyPosted,
              AlreadyPostedMessage(game, PostedByOf(db, p.LeagueSeasonCode, game).value_or("")), game};
  } catch (const PostingRefused& e) {
    return Refused(e.what(), game);
  } catch (const DataFileError& e) {
    return Refused(std::string("The game was not posted: ") + e.what(), game);
  } catch (const std::invalid_argument& e) {
    return Refused(std::string("The game was not posted: ") + e.what(), game);
  } catch (const std::overflow_error& e) {
    return Refused(std::string("The game was not posted: ") + e.what(), game);
  }
  reads.Close();
  std::string trouble;
  if (archive)
    for (const std::string& problem : archive->problems) trouble += (trouble.empty() ? "" : "\n") + problem;
  bool refreshed = true;
  const std::string refresh = RefreshAfterPosting(p, setup, road == Road::AfterGame, &refreshed);
  if (!refresh.empty()) trouble += (trouble.empty() ? "" : "\n") + refresh;
  return {PostingOutcome::Status::Posted, trouble, game, refreshed};
}

}  // namespace

PostingOutcome PostFinishedGame(StatsProgram& p, const PostingSetup& setup) { return Post(p, setup, Road::AfterGame); }

std::optional<std::string> AlreadyPostedNotice(const StatsProgram& p, Database& db) {
  try {
    const int16_t game = PostingGameNumber(p);
    if (auto by = PostedByOf(db, p.LeagueSeasonCode, game)) return AlreadyPostedMessage(game, *by);
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

PostingOutcome SaveGameStats(StatsProgram& p, const PostingSetup& setup) { return Post(p, setup, Road::Menu); }

PostingOutcome DiscardGameLines(StatsProgram& p, const PostingSetup& setup) {
  const auto folder = p.SeasonPath();
  if (!folder) return Refused("No season is chosen; no game lines were cleared.");
  try {
    SeasonFileSet files(*folder);
    std::vector<RowToInsert> rows;
    PostOrDiscardGame(p, files, rows, static_cast<int>(PostOrDiscard::Discard), 0, 0);
    CommitPosting(*setup.database, PostingPlan{std::nullopt, files.ChangedFiles(), {}, std::nullopt}, setup.stepHook);
  } catch (const DataFileError& e) {
    return Refused(std::string("The game lines were not cleared: ") + e.what());
  } catch (const std::invalid_argument& e) {
    return Refused(std::string("The game lines were not cleared: ") + e.what());
  }
  return {PostingOutcome::Status::Posted, "", 0};
}

std::string RefreshAfterPosting(StatsProgram& p, const PostingSetup& setup, bool withExport, bool* complete) {
  const auto folder = p.SeasonPath();
  if (!folder) return "";
  bool failed = false;
  Database& db = *setup.database;
  std::string trouble;
  auto note = [&trouble](const std::string& what) { trouble += (trouble.empty() ? "" : "\n") + what; };
  // The ranks read every player's file of the league; the export reads the
  // rosters again. Each is read once (in the caller's unit when it holds one
  // open for the leaders too). Nothing here writes a file through it.
  const FileUnitScope reads = FileUnitScope::UnlessOneIsOpen(nullptr);
  try {
    const auto rank = [&] { UpdateTeamRanks(db, *folder, p.LeagueSeasonCode, setup.progress); };
    // Owed until noted made, the ranks are made again after a restart of
    // the machine that lost them: their commit need not wait for the disk.
    if (IsRefreshOwed(db, p.LeagueSeasonCode))
      WithoutFlush(db, rank);
    else
      rank();
  } catch (const std::exception& e) {
    note(std::string("The clubs' ranks were not updated: ") + e.what());
    failed = true;
  }
  if (withExport) {
    // Files the export holds since a making of this start of the machine
    // are known unchanged by their times; after a restart each is read.
    const ExportCheck check = RefreshMadeThisBoot(db, p.LeagueSeasonCode) ? ExportCheck::Stamps : ExportCheck::Contents;
    for (const std::string& line :
         ExportAfterPosting(db, p.dataRoot, setup.exportRoot, p.LeagueSeasonCode, setup.progress, &failed, check))
      note(line);
  }
  if (complete != nullptr && failed) *complete = false;
  return trouble;
}

}  // namespace tvr::stats
