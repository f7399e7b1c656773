#pragma once
// TVRImport's work: the export tree's players' and clubs' files back into the
// season folders, and its database rows back into the database, for every
// season the export holds, all in one change: either all of it is made or
// nothing is. Nothing the data root holds is given up for an older copy, and
// a second import of the same tree changes nothing.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "import/import_progress.h"

namespace tvr::import {

struct ImportReport {
  // Why nothing was imported; empty when the import was made.
  std::string Refused;
  // Set instead when there is no export tree at all: there is nothing to
  // import, which is no failure, and TVRImport ends without a message box.
  std::string NothingToImport;
  std::vector<int> Seasons;  // the years imported
  int FilesReplaced = 0;
  int FilesUnchanged = 0;
  std::map<std::string, int> Rows;  // rows inserted per table
  // What was passed over, one line each.
  std::vector<std::string> Skipped;
};

// Imports the export tree at `exportRoot` into the season folders under
// `dataRoot` and into `db`, season by season, by the games each side holds.
// The export's games that `db` holds nothing of are added whole (every row
// of each); a game `db` holds is left as it is, so a note typed since the
// export stays and a second import adds nothing. A season's files (from
// its folder "95Stats", when the data root has the season installed) replace
// the season's own only when the export holds games the season lacks; else
// only files the season lacks are added. A season where each side holds a
// game the other lacks is left alone and named. Every file is checked
// before anything changes; a damaged tree is refused with the reason and
// nothing changed. `hook` lets tests stop the change between its steps.
ImportReport ImportStatistics(Database& db, const std::filesystem::path& dataRoot,
                              const std::filesystem::path& exportRoot, ImportProgress* progress = nullptr,
                              const PostingStepHook& hook = {});

// The report as the user reads it.
std::string ImportSummary(const ImportReport& report);

}  // namespace tvr::import
