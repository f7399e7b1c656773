#pragma once
// The suite's database, TVR.db: the card tables (flip cards, ballpark cards),
// the clubs and stored lineups, and the archive of posted games. Each program
// holds one Database object, which opens its one connection on first use.
//
// Every statement binds its values through `?` parameters; no SQL text is
// ever built from data, so a club named "O'BRIEN'S" is just a value.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "common/storage/file_io.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite
struct sqlite3_stmt;

namespace tvr {

// A database that cannot be opened or read, or a row that lacks a value the
// data must hold. The message names the database file.
class DatabaseError : public DataFileError {
 public:
  using DataFileError::DataFileError;
};

// A value bound to a statement or read from a row. std::monostate is NULL.
using DbValue = std::variant<std::monostate, int64_t, double, std::string>;

// The columns of a result, shared by its rows (database.cpp).
struct DbColumns;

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
  // Names what this row holds in its messages from now on ("flip card 12 of
  // FlipCardHitting" for one row of a whole table read at once).
  void SetContext(std::string context);

 private:
  friend class Database;
  size_t IndexOf(std::string_view column) const;
  [[noreturn]] void Fail(const std::string& what) const;

  // The database file and what was read, for messages; shared by the rows of a result.
  struct Origin {
    std::filesystem::path file;
    std::string context;
  };
  std::shared_ptr<const Origin> origin_;
  std::shared_ptr<const DbColumns> names_;  // shared by the rows of a result
  std::vector<DbValue> values_;
};

// The row a query stands on while it steps (Database::ForEachRow): its
// values are read where SQLite holds them, so a reader that keeps a few
// values of many rows copies only those. Valid until the next row.
class DbCursor {
 public:
  int ColumnCount() const { return count_; }
  // The first column of that name without regard to case; -1 when none.
  int ColumnIndex(std::string_view column) const;
  bool IsNull(int column) const;
  // The value as DbRow::OptionalText gives it, added to the end of `out`;
  // false, and nothing added, for NULL.
  bool AppendText(int column, std::string& out) const;
  // The value as DbRow holds it.
  DbValue Value(int column) const;

 private:
  friend class Database;
  DbCursor(sqlite3_stmt* statement, const DbColumns& names, int count)
      : statement_(statement), names_(&names), count_(count) {}
  sqlite3_stmt* statement_;
  const DbColumns* names_;
  int count_;
};

// The first object of a database's schema that the suite does not make (a
// trigger, a view, a table, an index), as a message names it: "the trigger
// "wipe" on QPLog"; nothing when the suite makes every one. A database made
// by an older build, lacking tables, passes.
std::optional<std::string> ForeignSchemaObject(SQLite::Database& connection);

// The page size of a database the suite makes.
inline constexpr int kNewDatabasePageSize = 1024;

class Database {
 public:
  enum class OpenMode {
    // A season's database as the programs open it: a missing, empty or
    // damaged file, one that lacks a table of the suite, or one whose schema
    // holds an object the suite does not make (a trigger, a view, a table),
    // is a DatabaseError naming the file (and the table or object); nothing
    // is created. In either mode a database that is a symbolic link, or has
    // one standing for its journal, is refused unopened.
    ExistingFile,
    // For the season-data maker and for tests that build a database: the
    // file and every missing table are made.
    CreateIfMissing,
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

  // The connection, opened on first use; the tables are checked then (made,
  // in CreateIfMissing mode). For transactions and the backup API.
  SQLite::Database& Connection();

  // One read transaction around the reads that follow, until EndReading or
  // the next write (an Execute or a posting): the file is locked, and a hot
  // journal looked for, once instead of at every statement. For a short run
  // of reads only, as a quick game's: no other program can write while it
  // lasts. Nothing happens inside another transaction.
  void BeginReading();
  void EndReading();

  // Closes the connection with its log copied into the database and
  // removed, so that the database file stands alone (a season maker's last
  // step). It costs the flushes a program's end otherwise spares.
  void CloseWhole();

  // Every table of the suite (CREATE TABLE IF NOT EXISTS) with its indexes.
  // Only the season-data maker and tests call it.
  void EnsureSchema();

  // The names of the suite's tables.
  static const std::vector<std::string>& TableNames();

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

  // Runs a query and calls `onRow(const DbCursor&)` for each row as it is
  // stepped, with no row kept. A failing query is a DatabaseError named by
  // `context` as for Query; what `onRow` throws passes through.
  template <typename OnRow>
  void ForEachRow(std::string_view sql, std::initializer_list<DbValue> params, std::string_view context,
                  OnRow&& onRow) {
    Step(sql, params.begin(), params.size(), context, &onRow,
         [](void* target, const DbCursor& row) { (*static_cast<std::remove_reference_t<OnRow>*>(target))(row); });
  }

  // Whether the database has the table (any case). A table seen once is
  // taken to stay: no program of the suite drops a table. Asks the database
  // only about a table it has not seen at open or since.
  bool HasTable(std::string_view table);

  // What `load` makes of rows that no program changes while another runs
  // (the flip-card decks, which only the season maker writes): made once for
  // this object under `key` and kept until it runs an Execute. `load` may
  // query; the value may be filled in later (a deck read card by card).
  template <typename T, typename Load>
  T& Kept(const std::string& key, Load&& load) {
    std::shared_ptr<void>& slot = kept_[key][std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>(load());
    return *static_cast<T*>(slot.get());
  }

 private:
  // A DatabaseError naming the first object of the schema the suite does not
  // make (it is refused before anything runs), or the first table of the
  // suite that is missing.
  void CheckSchema();
  [[noreturn]] void RefuseForeign(const std::string& object) const;

  // A statement prepared once for the connection and kept for the next run
  // of the same text; it is reset and its values cleared after every run.
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  struct Prepared {
    std::unique_ptr<sqlite3_stmt, FinalizeStatement> statement;
    std::shared_ptr<const DbColumns> names;  // the result's columns
  };
  Prepared& Prepare(std::string_view sql);

  using RowCallback = void (*)(void* target, const DbCursor& row);
  void Step(std::string_view sql, const DbValue* params, size_t count, std::string_view context, void* target,
            RowCallback onRow);
  std::vector<DbRow> Rows(std::string_view sql, const DbValue* params, size_t count, std::string_view context,
                          size_t most);
  int Run(std::string_view sql, const DbValue* params, size_t count);

  // Statement texts are looked up without making a string of each.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  std::filesystem::path file_;
  OpenMode mode_;
  std::unique_ptr<SQLite::Database> connection_;
  // After the connection, so that the statements go first.
  std::unordered_map<std::string, Prepared, TextHash, std::equal_to<>> prepared_;
  // The tables known to be there (HasTable).
  std::vector<std::string> tables_;
  std::unordered_map<std::string, std::unordered_map<std::type_index, std::shared_ptr<void>>> kept_;
  bool reading_ = false;  // BeginReading's transaction is open
};

}  // namespace tvr
