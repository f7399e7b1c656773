#pragma once
// The database rows of an export: the statistics rows, the game log, the
// box-score archive and the posted-game marks, read from the export's copy
// of the database. An import adds the rows of the games the database does
// not hold yet, whole, and never touches a row it holds: a note typed into a
// stored box score since the export stays, and importing the same export
// twice changes nothing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/storage/database.h"
#include "import/season_files.h"

namespace SQLite {
class Database;
}

namespace tvr::import {

// A game of a season: its league-season code and its number.
using GameKey = std::pair<int, int64_t>;
using GameSet = std::set<GameKey>;

// The games of the league-season `codes` that `db` holds anything of: a
// posted mark, a game-log row, statistics rows or a box score.
GameSet HeldGames(Database& db, const std::vector<int>& codes);

// "game 5" or "games 5, 6 and 9" (the first few), for messages.
std::string GameNumbers(const GameSet& games);

// The export's copy of the database, opened read-only and checked: every
// table and column the import reads must be there (a box score may lack
// some of its columns, which then take their defaults). Anything else throws
// ImportRefused naming the file.
class ExportDatabase {
 public:
  explicit ExportDatabase(const std::filesystem::path& file);
  ~ExportDatabase();

  // The games of the league-season `codes` the export holds anything of.
  GameSet Games(const std::vector<int>& codes) const;

  // Checks every value of the rows that AppendGames would take for `games`
  // against its column's range: whole numbers of 16 bits, months 3 to 10,
  // keys whole, averages and innings finite, texts of bounded length, and
  // nothing missing where the posting programs always write a value. The
  // first value out of range throws ImportRefused naming the table, the row,
  // the column, what it holds and what was expected.
  void CheckRows(const GameSet& games) const;

  // Inside the caller's transaction on `db`: inserts the export's rows of
  // `games` (which `db` holds nothing of) into the eight tables and the
  // posted-game marks; no row of `db` is changed or removed. Box-score keys
  // are kept where they are free and renumbered where another box score
  // holds them, with their lines following. Returns the rows inserted per
  // table; lines of a box score the export does not hold are left out and
  // counted in `skipped`.
  std::map<std::string, int> AppendGames(Database& db, const GameSet& games, std::vector<std::string>& skipped);

 private:
  // The export's keys of the box scores of `games`.
  std::unordered_set<int64_t> BoxScoresOf(const GameSet& games) const;
  ImportRefused Unreadable(const std::exception& e) const;

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> connection_;
  std::map<std::string, std::vector<std::string>> columns_;  // per table, the columns read
};

}  // namespace tvr::import
