#pragma once
// The database rows of an export: the statistics rows, the game log, the
// box-score archive and the posted-game marks of the seasons imported, read
// from the export's copy of the database. An import replaces a season's rows
// whole, so importing the same export twice changes nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/storage/database.h"

namespace SQLite {
class Database;
}

namespace tvr::import {

// The export's copy of the database, opened read-only and checked: every
// table and column the import reads must be there (a box score may lack
// some of its columns, which then take their defaults). Anything else throws
// ImportRefused naming the file.
class ExportDatabase {
 public:
  explicit ExportDatabase(const std::filesystem::path& file);
  ~ExportDatabase();

  // Checks every value of the rows that ReplaceSeasonRows would take for
  // the league-season `codes` against its column's range: whole numbers of
  // 16 bits, months 3 to 10, keys whole, averages and innings finite, texts
  // of bounded length, and nothing missing where the posting programs always
  // write a value. The first value out of range throws ImportRefused naming
  // the table, the row, the column, what it holds and what was expected.
  void CheckSeasonRows(const std::vector<int>& codes) const;

  // Inside the caller's transaction on `db`: deletes the rows of the
  // league-season `codes` from the eight tables and the posted-game marks,
  // then inserts the export's rows of those codes. Box-score keys are kept
  // where they are free and renumbered where another season holds them,
  // with their lines following. Returns the rows inserted per table; lines
  // of a box score the export does not hold are left out and counted in
  // `skipped`.
  std::map<std::string, int> ReplaceSeasonRows(Database& db, const std::vector<int>& codes,
                                               std::vector<std::string>& skipped);

 private:
  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> connection_;
  std::map<std::string, std::vector<std::string>> columns_;  // per table, the columns read
};

}  // namespace tvr::import
