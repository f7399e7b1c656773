#pragma once
// The suite's database, TVR.db: the card tables (flip cards, ballpark cards),
// the clubs and stored lineups, and the archive of posted games. Each program
// holds one Database object, which opens its one connection on first use.
//
// Every statement binds its values through `?` parameters; no SQL text is
// ever built from data, so a club named "O'BRIEN'S" is just a value.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/file_io.h"

namespace SQLite {
class Database;
}

namespace tvr {

// A database that cannot be opened or read, or a row that lacks a value the
// data must hold. The message names the database file.
class DatabaseError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

// A value bound to a statement or read from a row. std::monostate is NULL.
using DbValue = std::variant<std::monostate, int64_t, double, std::string>;

// One row of a result. Columns are found by name without regard to case, as
// the original engine read fields by name.
class DbRow {
 public:
  bool HasColumn(std::string_view column) const;
  bool IsNull(std::string_view column) const;
  // The value as text (a number in plain decimal); nothing for NULL.
  std::optional<std::string> OptionalText(std::string_view column) const;
  // As OptionalText; a NULL is a DatabaseError naming the column.
  std::string Text(std::string_view column) const;
  // The value as a whole number; nothing for NULL. A text that is not a
  // whole number is a DatabaseError.
  std::optional<int64_t> OptionalInt(std::string_view column) const;
  int64_t Int(std::string_view column) const;
  // The raw value.
  const DbValue& Value(std::string_view column) const;

 private:
  friend class Database;
  size_t IndexOf(std::string_view column) const;
  [[noreturn]] void Fail(const std::string& what) const;

  std::filesystem::path file_;
  std::string context_;
  std::vector<std::string> names_;
  std::vector<DbValue> values_;
};

class Database {
 public:
  enum class OpenMode {
    ExistingFile,     // a missing file is a DatabaseError; nothing is created
    CreateIfMissing,  // for the season-data maker and for tests
  };

  // Nothing is opened until the first statement.
  explicit Database(std::filesystem::path file, OpenMode mode = OpenMode::ExistingFile);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // TVR.db in the data root.
  static std::filesystem::path DefaultFile();

  const std::filesystem::path& File() const { return file_; }
  bool IsOpen() const { return connection_ != nullptr; }

  // The connection, opened on first use; the schema is made sure of then.
  // For transactions and the backup API.
  SQLite::Database& Connection();

  // Every table of the suite (CREATE TABLE IF NOT EXISTS) with its indexes.
  void EnsureSchema();

  // Runs a query with its values bound in order. `context` names what is
  // read ("flip card 12 of FlipCardHitting") in the messages of the rows.
  std::vector<DbRow> Query(std::string_view sql, std::initializer_list<DbValue> params = {},
                           std::string_view context = {});
  // The first row, or nothing when the query has none.
  std::optional<DbRow> QueryFirst(std::string_view sql, std::initializer_list<DbValue> params = {},
                                  std::string_view context = {});
  // INSERT, UPDATE, DELETE: returns the rows changed.
  int Execute(std::string_view sql, std::initializer_list<DbValue> params = {});
  // The same for a row whose values are gathered at run time.
  std::vector<DbRow> Query(std::string_view sql, const std::vector<DbValue>& params, std::string_view context = {});
  int Execute(std::string_view sql, const std::vector<DbValue>& params);
  // The rowid of the last row inserted through this connection.
  int64_t LastInsertRowId();

 private:
  std::filesystem::path file_;
  OpenMode mode_;
  std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace tvr
