#pragma once
// The statistics export tree that TVRImport reads back, written by DERIZOZ
// and Scorvex after every posted game: under the export
// root, one folder per season year ("95Stats") holding the batting (.bst),
// pitching (.pst) and team (.tst) files of both leagues side by side, and a
// copy of the database (TVR.db) in the root.

#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/season_catalogue.h"
#include "common/process/progress_sink.h"
#include "common/storage/database.h"

namespace tvr {

// One row per season year, as the season catalogue gives it.
struct SeasonExport {
  int year;
  int firstCode, secondCode;  // the league-season pair
  int teamSlots;              // clubs taken from the Teams table, and the progress bar's maximum
  std::string folder;         // "95Stats"
  std::string message;        // "Exporting 95 Stats"
};

// Every season year in the catalogue's order.
const std::vector<SeasonExport>& SeasonExports();

// The row of a league-season code, or nullptr outside 1..22.
const SeasonExport* FindSeasonExport(int leagueSeasonCode);

// Up to `slots` club names of the two league-seasons in Teams order, all-star
// clubs included; fewer when the table holds fewer.
std::vector<std::string> ListTeamsOfLeaguePair(Database& db, int firstCode, int secondCode, int slots);

// What an export did. Failures of single copies are passed over (the rest
// still goes) and listed in `Skipped`; `Refused` holds the reason when
// nothing of the season was copied.
struct ExportReport {
  int FilesCopied = 0;
  std::vector<std::string> Skipped;
  std::string Refused;
};

// How the export tells a file it holds already from one that changed.
enum class ExportCheck {
  // Each file is read and compared with the one the export holds.
  Contents,
  // As Contents, except that a file the export holds with its source's time
  // of change and size, stamped there after that time had passed, is taken
  // as held without reading either: a later change of the source would show
  // a later time. (Only within one start of the machine: after a restart a
  // file written without a flush may hold other bytes under the same time.)
  Stamps,
};

// Exports both leagues of the season of `leagueSeasonCode` from its season
// folder under `dataRoot` into `exportRoot`, making the root and the season
// folder when missing. Each file is replaced whole: the version kept in the
// season folder's `.posting` from the last replace is written over and the
// two names exchanged, else a temporary file is renamed into place. Two
// different files that would get the same name in the flat season folder
// (two players with one stem) are both left out, named in one line of
// `Skipped`, and every other file is exported; a player's copy in an
// all-star club's folder yields to his own club's file. A code outside
// 1..22 exports nothing but still makes the root. Every file exported or
// found held takes its source's time of change, so that an export with
// ExportCheck::Stamps passes it over until it changes.
ExportReport ExportSeasonStats(Database& db, const std::filesystem::path& dataRoot,
                               const std::filesystem::path& exportRoot, int leagueSeasonCode,
                               ProgressSink* progress = nullptr, ExportCheck check = ExportCheck::Contents);

// Brings the export root's TVR.db to a consistent copy of `db`: a copy there
// already gets only the pages that differ, under a rollback journal
// (UpdateCopyPageByPage); otherwise the copy is made with SQLite's backup API
// into a temporary file and renamed into place. An empty text when done;
// otherwise why not, the older copy kept.
std::string CopyDatabaseToExport(Database& db, const std::filesystem::path& exportRoot);

// The export step of DERIZOZ's and Scorvex's posting: ExportSeasonStats,
// then CopyDatabaseToExport whatever the export did. What went wrong comes
// back as lines for the user ("The statistics were not exported: ...", "Not
// exported: ...", "The database was not copied to the export folder: ...");
// none when all went well.
// `failed` (when given) is set when the export or the copy could not be
// written (a full disk, a folder that cannot be made): the step is then to be
// done again. Files left out and a refused export are the season's own
// state, which another try would not change.
std::vector<std::string> ExportAfterPosting(Database& db, const std::filesystem::path& dataRoot,
                                            const std::filesystem::path& exportRoot, int leagueSeasonCode,
                                            ProgressSink* progress, bool* failed = nullptr,
                                            ExportCheck check = ExportCheck::Contents);

}  // namespace tvr
