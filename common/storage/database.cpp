#include "common/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>

#include "common/formats/number_format.h"
#include "common/formats/text_form.h"
#include "common/storage/data_root.h"
#include "common/storage/database_copy.h"
#include "common/storage/posting.h"

namespace tvr {

namespace {

// ------------------------------------------------------------------ schema

// Column types. Texts that are looked up or compared by a name (clubs,
// cities, players) compare without regard to case, as the original engine
// compared text. The card tables' texts that must never be empty are NOT NULL.
constexpr const char* kInteger = "INTEGER";
constexpr const char* kReal = "REAL";
constexpr const char* kText = "TEXT";
constexpr const char* kRequiredText = "TEXT NOT NULL";
constexpr const char* kNameText = "TEXT COLLATE NOCASE";

struct ColumnDef {
  std::string name;
  std::string type;
};

struct TableDef {
  std::string name;
  std::vector<ColumnDef> columns;
  std::vector<std::vector<std::string>> indexes;  // columns of each index
};

// name1 .. nameN (or name<first> .. name<last>) of one type.
void AddNumbered(std::vector<ColumnDef>& cols, const std::string& prefix, int first, int last, const char* type,
                 const std::string& suffix = "") {
  for (int i = first; i <= last; ++i) cols.push_back({prefix + std::to_string(i) + suffix, type});
}

std::vector<TableDef> BuildSchema() {
  std::vector<TableDef> tables;

  // Flip cards: one row per card number 0..99.
  {
    TableDef t{"FlipCardHitting", {{"CARDID", "INTEGER NOT NULL"}, {"PDie", kRequiredText}}, {{"CARDID"}}};
    for (int c = 1; c <= 4; ++c)
      for (int r = 1; r <= 8; ++r)
        t.columns.push_back({"P" + std::to_string(c) + "R" + std::to_string(r), kRequiredText});
    AddNumbered(t.columns, "SBAR1_", 1, 3, kRequiredText);
    AddNumbered(t.columns, "SBAR1_SP_", 1, 3, kRequiredText);
    AddNumbered(t.columns, "SBAR2_SP_", 1, 3, kRequiredText);
    tables.push_back(std::move(t));
  }
  tables.push_back({"FlipCardFielding",
                    {{"CARDID", "INTEGER NOT NULL"},
                     {"RANGE", kText},
                     {"BP", kText},
                     {"OPT_STEAL", kRequiredText},
                     {"Error", kRequiredText},
                     {"OF_CK_SNG", kText},
                     {"OF_CK_DBL", kText}},
                    {{"CARDID"}}});

  // Ballpark cards: one card per park, season year and league; the four
  // tables below hang off its ResultsID.
  tables.push_back({"BallParkCards",
                    {{"CardYear", kText},
                     {"Team", kNameText},
                     {"League", kInteger},
                     {"BallPark", kText},
                     {"HRRight", kInteger},
                     {"HRLeft", kInteger},
                     {"ImageID", kRequiredText},
                     {"BPDiagramImageID", kText},
                     {"ResultsID", kInteger}},
                    {{"CardYear", "Team", "League"}}});
  tables.push_back(
      {"BallParkPeculiarities",
       {{"ResultsID", kInteger}, {"Peculiarity1", kText}, {"Peculiarity2", kText}, {"Peculiarity3", kText}},
       {{"ResultsID"}}});
  for (const char* name : {"Results1", "Results2", "Results3"}) {
    TableDef t{name, {{"ResultsID", kInteger}}, {{"ResultsID"}}};
    AddNumbered(t.columns, "R", 0, 8, kRequiredText);
    tables.push_back(std::move(t));
  }
  {
    TableDef t{"BallParkData", {{"ResultsID", kInteger}}, {{"ResultsID"}}};
    for (const char* f : {"LF", "LC", "CF", "RC", "RF"}) t.columns.push_back({f, kInteger});
    for (const char* f : {"LF", "LC", "CF", "RC", "RF"}) t.columns.push_back({std::string(f) + "_WallHt", kText});
    tables.push_back(std::move(t));
  }

  // Clubs: one row per club and league-season; RunsScored and ERA are the
  // club's league ranks, rewritten after every posted game.
  tables.push_back({"Teams",
                    {{"LeagueID", kInteger},
                     {"ScheduleID", kInteger},
                     {"Team", kNameText},
                     {"TeamCity", kNameText},
                     {"CardLogo", kText},
                     {"RunsScored", kInteger},
                     {"ERA", kInteger}},
                    {{"LeagueID", "Team"}}});

  // Stored actual lineups.
  {
    TableDef t{"Lineups",
               {{"SeasonLeague", kInteger}, {"Game", kInteger}, {"Team", kNameText}, {"GameDate", kText}},
               {{"SeasonLeague", "Game", "Team"}}};
    AddNumbered(t.columns, "Bat", 1, 9, kText);
    AddNumbered(t.columns, "Pos", 1, 9, kInteger);
    t.columns.push_back({"Pitcher", kText});
    tables.push_back(std::move(t));
  }

  // The archive of posted games. Keys are AUTOINCREMENT so that a key freed
  // by clearing a season is never handed out again: the child rows of a
  // cleared game stay behind and must not attach to a new game.
  {
    TableDef t{"BoxScore",
               {{"l_boxscoreid", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                {"l_gamenumber", kInteger},
                {"l_seasonleague", kInteger},
                {"vc_year", kText},
                {"vc_heading", kText},
                {"vc_weather1", kText},
                {"vc_weather2", kText},
                {"vc_weather3", kText},
                {"vc_visitorteam", kText},
                {"vc_hometeam", kText},
                {"l_vruns", kInteger},
                {"l_vhits", kInteger},
                {"l_verrors", kInteger},
                {"l_hruns", kInteger},
                {"l_hhits", kInteger},
                {"l_herrors", kInteger}},
               {{"l_seasonleague", "l_gamenumber"}}};
    AddNumbered(t.columns, "l_vinn", 1, 30, kInteger);
    AddNumbered(t.columns, "l_hinn", 1, 30, kInteger);
    AddNumbered(t.columns, "vc_recap", 1, 11, kText);
    t.columns.push_back({"vc_notes", kText});
    tables.push_back(std::move(t));
  }
  // A child row belongs to its game: deleting the game (clearing a season)
  // deletes its lines too.
  constexpr const char* kBoxScoreKey = "INTEGER REFERENCES \"BoxScore\" (\"l_boxscoreid\") ON DELETE CASCADE";
  for (const char* side : {"visitor", "home"}) {
    const std::string sideName = side[0] == 'v' ? "Visitor" : "Home";
    tables.push_back({"BoxScore_" + sideName + "_Hitters",
                      {{std::string("l_boxscore") + side + "hittersid", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                       {"l_boxscoreid", kBoxScoreKey},
                       {"vc_hitter", kText},
                       {"vc_position", kText},
                       {"l_ab", kInteger},
                       {"l_r", kInteger},
                       {"l_h", kInteger},
                       {"l_bi", kInteger},
                       {"l_bb", kInteger},
                       {"l_so", kInteger},
                       {"s_bavg", kReal}},
                      {{"l_boxscoreid"}}});
    tables.push_back({"BoxScore_" + sideName + "_Pitchers",
                      {{std::string("l_boxscore") + side + "pitchersid", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                       {"l_boxscoreid", kBoxScoreKey},
                       {"vc_pitcher", kText},
                       {"vc_record", kText},
                       {"s_ip", kReal},
                       {"l_r", kInteger},
                       {"l_er", kInteger},
                       {"l_h", kInteger},
                       {"l_hr", kInteger},
                       {"l_bb", kInteger},
                       {"l_so", kInteger},
                       {"s_era", kReal}},
                      {{"l_boxscoreid"}}});
  }

  // Season totals after each posted game, one row per rostered player.
  tables.push_back({"HitterStats",
                    {{"seasonLeague", kInteger},
                     {"Game", kInteger},
                     {"Month", kInteger},
                     {"Player", kNameText},
                     {"AtBats", kInteger},
                     {"Singles", kInteger},
                     {"Doubles", kInteger},
                     {"Triples", kInteger},
                     {"Homeruns", kInteger},
                     {"SacFlys", kInteger},
                     {"Walks", kInteger},
                     {"HitByPitch", kInteger},
                     {"Strikeouts", kInteger},
                     {"StolenBases", kInteger},
                     {"CaughtStealing", kInteger},
                     {"RunsBattedIn", kInteger},
                     {"RunsScored", kInteger},
                     {"Errors", kInteger},
                     {"PassedBalls", kInteger}},
                    {{"seasonLeague", "Player"}}});
  tables.push_back({"PitcherStats",
                    {{"seasonLeague", kInteger},
                     {"Game", kInteger},
                     {"Month", kInteger},
                     {"Player", kNameText},
                     {"InningsPitched", kReal},
                     {"SinglesAllowed", kInteger},
                     {"DoublesAllowed", kInteger},
                     {"TriplesAllowed", kInteger},
                     {"HomerunsAllowed", kInteger},
                     {"Walks", kInteger},
                     {"Strikeouts", kInteger},
                     {"RunsAllowed", kInteger},
                     {"WildPitch", kInteger}},
                    {{"seasonLeague", "Player"}}});

  // The game log, one row per posted game.
  {
    TableDef t{"QPLog",
               {{"Game", kInteger},
                {"Month", kInteger},
                {"seasonLeague", kInteger},
                {"VisitorTeam", kNameText},
                {"HomeTeam", kNameText},
                {"VisitorScore", kInteger},
                {"HomeScore", kInteger},
                {"winningPitcher", kText},
                {"losingPitcher", kText},
                {"savePitcher", kText}},
               {{"seasonLeague", "Game"}}};
    AddNumbered(t.columns, "PlayerHr", 1, 10, kText);
    tables.push_back(std::move(t));
  }
  return tables;
}

// Identifiers are quoted: some column names ("RANGE") are SQL words.
std::string Quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

std::vector<std::string> SchemaStatements() {
  std::vector<std::string> out;
  for (const TableDef& t : BuildSchema()) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + Quoted(t.name) + " (";
    for (size_t i = 0; i < t.columns.size(); ++i) {
      if (i) sql += ", ";
      sql += Quoted(t.columns[i].name) + " " + t.columns[i].type;
    }
    sql += ")";
    out.push_back(std::move(sql));
    for (const auto& index : t.indexes) {
      std::string name = "ix_" + t.name;
      std::string cols;
      for (const auto& c : index) {
        name += "_" + c;
        cols += (cols.empty() ? "" : ", ") + Quoted(c);
      }
      out.push_back("CREATE INDEX IF NOT EXISTS " + Quoted(name) + " ON " + Quoted(t.name) + " (" + cols + ")");
    }
  }
  return out;
}

// ------------------------------------------------------------------ values

std::string NumberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return std::to_string(static_cast<int64_t>(v));
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

// A failed call on the connection, as SQLite words it.
[[noreturn]] void FailOn(sqlite3_stmt* st, int rc) { throw SQLite::Exception(sqlite3_db_handle(st), rc); }

// The values stay put until the statement is reset, so SQLite need not copy them.
void Bind(sqlite3_stmt* st, const DbValue* params, size_t count) {
  for (size_t k = 0; k < count; ++k) {
    const DbValue& v = params[k];
    const int index = static_cast<int>(k) + 1;
    int rc;
    if (std::holds_alternative<std::monostate>(v))
      rc = sqlite3_bind_null(st, index);
    else if (auto* i = std::get_if<int64_t>(&v))
      rc = sqlite3_bind_int64(st, index, *i);
    else if (auto* d = std::get_if<double>(&v))
      rc = sqlite3_bind_double(st, index, *d);
    else {
      const std::string& text = std::get<std::string>(v);
      rc = sqlite3_bind_text(st, index, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (rc != SQLITE_OK) FailOn(st, rc);
  }
}

// The bytes of a text or blob value (SQLite gives no pointer for an empty one).
std::string_view BytesAt(sqlite3_stmt* st, int column) {
  const auto* data = static_cast<const char*>(sqlite3_column_blob(st, column));
  const int size = sqlite3_column_bytes(st, column);
  return data == nullptr || size <= 0 ? std::string_view() : std::string_view(data, static_cast<size_t>(size));
}

// A column's value as a row keeps it: a whole number, a real, or the bytes
// of a text or blob.
DbValue ValueAt(sqlite3_stmt* st, int column) {
  switch (sqlite3_column_type(st, column)) {
    case SQLITE_NULL:
      return std::monostate{};
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_column_int64(st, column));
    case SQLITE_FLOAT:
      return sqlite3_column_double(st, column);
    default:
      return DbValue(std::in_place_type<std::string>, BytesAt(st, column));
  }
}

}  // namespace

// ------------------------------------------------------------------- DbRow

// The names of a result's columns and, for the rows' lookups by name, each
// name folded to upper case with the first column that has it.
struct DbColumns {
  std::vector<std::string> names;
  std::unordered_map<std::string, size_t> folded;

  explicit DbColumns(sqlite3_stmt* st) {
    const int count = sqlite3_column_count(st);
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      const char* name = sqlite3_column_name(st, i);
      names.emplace_back(name != nullptr ? name : "");
      folded.emplace(ToUpperAscii(names.back()), names.size() - 1);
    }
  }
  size_t size() const { return names.size(); }
};

namespace {

// The index of the first column of that name without regard to case;
// names.size() when there is none.
size_t FindColumn(const DbColumns& names, std::string_view column) {
  // Column names are short: fold them on the stack.
  char buf[64];
  if (column.size() > sizeof buf) {
    auto it = names.folded.find(ToUpperAscii(column));
    return it == names.folded.end() ? names.size() : it->second;
  }
  for (size_t i = 0; i < column.size(); ++i) {
    const char c = column[i];
    buf[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  auto it = names.folded.find(std::string(buf, column.size()));
  return it == names.folded.end() ? names.size() : it->second;
}

}  // namespace

size_t DbRow::IndexOf(std::string_view column) const { return names_ ? FindColumn(*names_, column) : 0; }

void DbRow::Fail(const std::string& what) const {
  if (!origin_) throw DatabaseError(std::filesystem::path(), what);
  throw DatabaseError(origin_->file, (origin_->context.empty() ? std::string() : origin_->context + ": ") + what);
}

void DbRow::SetContext(std::string context) {
  origin_ =
      std::make_shared<const Origin>(Origin{origin_ ? origin_->file : std::filesystem::path(), std::move(context)});
}

bool DbRow::HasColumn(std::string_view column) const { return IndexOf(column) < values_.size(); }

const DbValue& DbRow::Value(std::string_view column) const {
  size_t i = IndexOf(column);
  if (i >= values_.size()) Fail("the column " + std::string(column) + " is missing");
  return values_[i];
}

bool DbRow::IsNull(std::string_view column) const { return std::holds_alternative<std::monostate>(Value(column)); }

std::optional<std::string> DbRow::OptionalText(std::string_view column) const {
  const DbValue& v = Value(column);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  return NumberText(std::get<double>(v));
}

std::string DbRow::Text(std::string_view column) const {
  auto t = OptionalText(column);
  if (!t) Fail("the column " + std::string(column) + " is empty (NULL)");
  return *t;
}

std::optional<int64_t> DbRow::OptionalInt(std::string_view column) const {
  const DbValue& v = Value(column);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  if (auto* d = std::get_if<double>(&v)) {
    // Past a whole number of 64 bits (or infinite) there is no value to give.
    if (!(std::fabs(*d) < 9.2e18))
      Fail("the column " + std::string(column) + " holds " + NumberText(*d) + ", not a whole number in range");
    return RoundHalfEven(*d);
  }
  const std::string s = TrimBlanks(std::get<std::string>(v));
  int64_t out = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    Fail("the column " + std::string(column) + " holds \"" + ReadableText(s) + "\", not a whole number");
  return out;
}

int64_t DbRow::Int(std::string_view column) const {
  auto v = OptionalInt(column);
  if (!v) Fail("the column " + std::string(column) + " is empty (NULL)");
  return *v;
}

// ---------------------------------------------------------------- DbCursor

int DbCursor::ColumnIndex(std::string_view column) const {
  const size_t i = FindColumn(*names_, column);
  return i < static_cast<size_t>(count_) ? static_cast<int>(i) : -1;
}

bool DbCursor::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

bool DbCursor::AppendText(int column, std::string& out) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
      return false;
    case SQLITE_INTEGER: {
      char buf[24];
      auto [end, ec] =
          std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(sqlite3_column_int64(statement_, column)));
      out.append(buf, end);
      return true;
    }
    case SQLITE_FLOAT:
      out += NumberText(sqlite3_column_double(statement_, column));
      return true;
    default:
      out += BytesAt(statement_, column);
      return true;
  }
}

DbValue DbCursor::Value(int column) const { return ValueAt(statement_, column); }

// ---------------------------------------------------------------- Database

Database::Database(std::filesystem::path file, OpenMode mode) : file_(std::move(file)), mode_(mode) {}

Database::~Database() = default;

std::filesystem::path Database::DefaultFile() { return DataRoot() / "TVR.db"; }

SQLite::Database& Database::Connection() {
  if (connection_) return *connection_;
  std::error_code ec;
  // SQLite writes the database in place, and its journal beside it: none of
  // them may be a link (to a file outside the data folder) or anything but
  // a plain file.
  const std::filesystem::file_status status = std::filesystem::symlink_status(file_, ec);
  if (std::filesystem::is_symlink(status))
    throw DatabaseError(file_,
                        "the database is a symbolic link; it is not opened, so that nothing is written "
                        "through it");
  // A second name (a hard link) may stand outside the data folder: what is
  // written here would change the file there too.
  const auto hasSecondName = [&ec](const std::filesystem::path& path) {
    return std::filesystem::hard_link_count(path, ec) > 1 && !ec;
  };
  if (std::filesystem::is_regular_file(status) && hasSecondName(file_))
    throw DatabaseError(file_,
                        "the database has another name too (a hard link); it is not opened, so that nothing is "
                        "written through it");
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path beside = file_;
    beside += side;
    const std::filesystem::file_status st = std::filesystem::symlink_status(beside, ec);
    if (std::filesystem::exists(st) && (!std::filesystem::is_regular_file(st) || hasSecondName(beside)))
      throw DatabaseError(beside,
                          "this is a symbolic link, a second name of another file or no plain file where the "
                          "database keeps its journal; the database is not opened, so that nothing is written "
                          "through it");
  }
  if (mode_ == OpenMode::ExistingFile) {
    if (!std::filesystem::exists(status)) throw DatabaseError(file_, "the database is missing");
    if (!std::filesystem::is_regular_file(status)) throw DatabaseError(file_, "the database is not a regular file");
    // SQLite takes an empty file for an empty database; a program that reads
    // a season must not find one there.
    if (std::filesystem::file_size(file_, ec) == 0 && !ec)
      throw DatabaseError(file_, "the database is empty (0 bytes), not a database");
  }
  // A connection is used by one thread only: SQLite need not lock it on every call.
  int flags =
      SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | (mode_ == OpenMode::CreateIfMissing ? SQLite::OPEN_CREATE : 0);
  // A season's database is opened and checked inside one read transaction:
  // the file is locked, and a hot journal looked for, once instead of at
  // every statement. The schema version opens it before the schema is read
  // (reading the schema would otherwise lock on its own).
  const bool checked = mode_ == OpenMode::ExistingFile;
  try {
    auto db = std::make_unique<SQLite::Database>(file_.string(), flags, kBusyMilliseconds);
    // Nothing the file's schema holds may call a function with effects; the
    // schema itself is checked below before anything runs.
    db->exec("PRAGMA trusted_schema = OFF");
    db->exec("PRAGMA foreign_keys = ON");  // the box score lines go with their game
    // Changes go to the write-ahead log beside the database (set below, once
    // the database is known to be the suite's): a commit is one append and
    // one flush of the log, where a rollback journal takes four (journal, its
    // header, the database, the emptied journal). The log is copied back into
    // the database now and then (CopyLogWhenFull), not whenever a
    // program ends: that would take two more flushes for every program of
    // the cycle. A crash is recovered from the log as before.
    sqlite3_db_config(db->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db->exec("PRAGMA synchronous = FULL");
    db->exec(kMapDatabaseFiles);
    sqlite3_wal_autocheckpoint(db->getHandle(), 0);  // set below, once the page size is known
    if (checked) {
      db->exec("BEGIN");
      db->exec("PRAGMA schema_version");
    }
    db->exec("SELECT count(*) FROM sqlite_master");  // a file that is not a database fails here
    connection_ = std::move(db);
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the database cannot be opened: ") + e.what());
  }
  try {
    if (mode_ == OpenMode::CreateIfMissing) {
      if (std::optional<std::string> foreign = ForeignSchemaObject(*connection_)) RefuseForeign(*foreign);
      // A new database gets small pages. A game's rows land in many places
      // of the statistics' indexes (each player's rows lie together), and
      // every page touched is written whole several times (the log, the
      // database, the export's copy and its journal): a page a quarter the
      // size writes a quarter of that. A database that holds pages already
      // keeps their size.
      connection_->exec("PRAGMA page_size = " + std::to_string(kNewDatabasePageSize));
      EnsureSchema();
    } else {
      CheckSchema();
      connection_->exec("COMMIT");
    }
    connection_->exec("PRAGMA journal_mode = WAL");
    CopyLogWhenFull(*this);
  } catch (const SQLite::Exception& e) {
    prepared_.clear();
    tables_.clear();
    connection_.reset();
    throw DatabaseError(file_, std::string("the database cannot be read: ") + e.what());
  } catch (...) {
    prepared_.clear();
    tables_.clear();
    connection_.reset();
    throw;
  }
  return *connection_;
}

void Database::EnsureSchema() {
  SQLite::Database& db = Connection();
  try {
    SQLite::Transaction tx(db);
    for (const std::string& sql : SchemaStatements()) db.exec(sql);
    tx.commit();
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the tables cannot be made: ") + e.what());
  }
}

void Database::RefuseForeign(const std::string& object) const {
  throw DatabaseError(file_, "the database holds " + object +
                                 ", which the suite never makes; the database is refused before anything in it runs");
}

void Database::CheckSchema() {
  if (std::optional<std::string> foreign = ForeignSchemaObject(*connection_)) RefuseForeign(*foreign);
  std::vector<std::string> present;
  try {
    SQLite::Statement st(*connection_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (st.executeStep()) present.emplace_back(st.getColumn(0).getString());
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the database cannot be read: ") + e.what());
  }
  for (const std::string& table : TableNames()) {
    bool found = false;
    for (const std::string& p : present) found = found || EqualsIgnoreCase(p, table);
    if (!found) throw DatabaseError(file_, "the table " + table + " is missing");
  }
  tables_ = std::move(present);
}

bool Database::HasTable(std::string_view table) {
  Connection();
  for (const std::string& t : tables_)
    if (EqualsIgnoreCase(t, table)) return true;
  const DbValue name{std::in_place_type<std::string>, table};
  if (Rows("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", &name, 1, "tables", 1)
          .empty())
    return false;
  tables_.emplace_back(table);
  return true;
}

namespace {

// The objects the suite makes, by kind: its tables (the posting's too), the
// indexes with their statements as SQLite keeps them, and SQLite's own
// tables.
struct SuiteSchema {
  std::vector<std::string> tables;
  std::vector<std::pair<std::string, std::string>> indexes;  // name, statement
};

const SuiteSchema& TheSuiteSchema() {
  static const SuiteSchema schema = [] {
    SuiteSchema s;
    s.tables = Database::TableNames();
    for (const std::string_view table : PostingTableNames()) s.tables.emplace_back(table);
    for (const char* own : {"sqlite_sequence", "sqlite_stat1", "sqlite_stat2", "sqlite_stat3", "sqlite_stat4"})
      s.tables.emplace_back(own);
    // SQLite keeps a statement as it was given, less its IF NOT EXISTS.
    constexpr std::string_view kMade = "CREATE INDEX IF NOT EXISTS ";
    for (const std::string& sql : SchemaStatements())
      if (sql.starts_with(kMade)) {
        const size_t open = kMade.size() + 1;
        const size_t close = sql.find('"', open);
        s.indexes.emplace_back(sql.substr(open, close - open), "CREATE INDEX " + sql.substr(kMade.size()));
      }
    return s;
  }();
  return schema;
}

bool IsSuiteTable(std::string_view name) {
  for (const std::string& table : TheSuiteSchema().tables)
    if (EqualsIgnoreCase(table, name)) return true;
  return false;
}

// "the trigger "wipe" on QPLog", as a message names an object.
std::string ObjectText(const std::string& type, const std::string& name, const std::string& table) {
  std::string text = "the " + type + " \"" + ReadableText(name, 80) + "\"";
  if (type != "table" && type != "view" && !table.empty()) text += " on " + ReadableText(table, 80);
  return text;
}

}  // namespace

std::optional<std::string> ForeignSchemaObject(SQLite::Database& connection) {
  SQLite::Statement st(connection, "SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY rowid");
  while (st.executeStep()) {
    const std::string type = st.getColumn(0).getString();
    const std::string name = st.getColumn(1).getString();
    const std::string table = st.getColumn(2).getString();
    bool known = false;
    if (type == "table") {
      known = IsSuiteTable(name);
    } else if (type == "index") {
      // An index a table's key or UNIQUE column makes, or one of the suite's
      // own with the very statement the suite gives.
      known = st.getColumn(3).isNull() && name.starts_with("sqlite_autoindex_") && IsSuiteTable(table);
      for (const auto& [index, sql] : TheSuiteSchema().indexes)
        known = known || (name == index && st.getColumn(3).getString() == sql);
    }
    if (!known) return ObjectText(type, name, table);
  }
  return std::nullopt;
}

const std::vector<std::string>& Database::TableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const TableDef& t : BuildSchema()) out.push_back(t.name);
    return out;
  }();
  return names;
}

void Database::FinalizeStatement::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

Database::Prepared& Database::Prepare(std::string_view sql) {
  SQLite::Database& db = Connection();
  auto it = prepared_.find(sql);
  if (it != prepared_.end()) return it->second;
  // A program runs a few dozen different statements; one that builds many
  // texts (an import) must not keep them all.
  constexpr size_t kMostKept = 256;
  if (prepared_.size() >= kMostKept) prepared_.clear();
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v2(db.getHandle(), sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(raw);
    throw SQLite::Exception(db.getHandle(), rc);
  }
  if (raw == nullptr) throw SQLite::Exception("the statement is empty", SQLITE_MISUSE);
  Prepared p;
  p.statement.reset(raw);
  return prepared_.emplace(std::string(sql), std::move(p)).first->second;
}

namespace {

// Leaves a kept statement ready for its next run, whatever happened in this
// one: no lock held, no value left bound.
class StatementRun {
 public:
  explicit StatementRun(sqlite3_stmt* st) : st_(st) {}
  ~StatementRun() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }
  StatementRun(const StatementRun&) = delete;
  StatementRun& operator=(const StatementRun&) = delete;

 private:
  sqlite3_stmt* st_;
};

// Steps to the next row: false when there is none.
bool NextRow(sqlite3_stmt* st) {
  const int rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) FailOn(st, rc);
  return false;
}

std::string QueryFailure(std::string_view context, const SQLite::Exception& e) {
  return (context.empty() ? std::string() : std::string(context) + ": ") + "the query failed: " + e.what();
}

}  // namespace

void Database::Step(std::string_view sql, const DbValue* params, size_t count, std::string_view context, void* target,
                    RowCallback onRow) {
  try {
    Prepared& p = Prepare(sql);
    sqlite3_stmt* st = p.statement.get();
    StatementRun run(st);
    Bind(st, params, count);
    while (NextRow(st)) {
      // A change of the table (a column added) prepares the statement anew.
      const int columns = sqlite3_column_count(st);
      if (!p.names || static_cast<int>(p.names->size()) != columns) p.names = std::make_shared<const DbColumns>(st);
      onRow(target, DbCursor(st, *p.names, columns));
    }
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, QueryFailure(context, e));
  }
}

std::vector<DbRow> Database::Rows(std::string_view sql, const DbValue* params, size_t count, std::string_view context,
                                  size_t most) {
  std::vector<DbRow> rows;
  try {
    Prepared& p = Prepare(sql);
    sqlite3_stmt* st = p.statement.get();
    StatementRun run(st);
    Bind(st, params, count);
    std::shared_ptr<const DbRow::Origin> origin;
    while (rows.size() < most && NextRow(st)) {
      const int columns = sqlite3_column_count(st);
      if (!p.names || static_cast<int>(p.names->size()) != columns) p.names = std::make_shared<const DbColumns>(st);
      if (!origin) origin = std::make_shared<const DbRow::Origin>(DbRow::Origin{file_, std::string(context)});
      DbRow& row = rows.emplace_back();
      row.origin_ = origin;
      row.names_ = p.names;
      row.values_.reserve(static_cast<size_t>(columns));
      for (int i = 0; i < columns; ++i) row.values_.push_back(ValueAt(st, i));
    }
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, QueryFailure(context, e));
  }
  return rows;
}

std::vector<DbRow> Database::Query(std::string_view sql, std::initializer_list<DbValue> params,
                                   std::string_view context) {
  return Rows(sql, params.begin(), params.size(), context, SIZE_MAX);
}

std::vector<DbRow> Database::Query(std::string_view sql, const std::vector<DbValue>& params, std::string_view context) {
  return Rows(sql, params.data(), params.size(), context, SIZE_MAX);
}

// The first row only: the query is not stepped past it.
std::optional<DbRow> Database::QueryFirst(std::string_view sql, std::initializer_list<DbValue> params,
                                          std::string_view context) {
  auto rows = Rows(sql, params.begin(), params.size(), context, 1);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Execute(std::string_view sql, std::initializer_list<DbValue> params) {
  return Run(sql, params.begin(), params.size());
}

int Database::Execute(std::string_view sql, const std::vector<DbValue>& params) {
  return Run(sql, params.data(), params.size());
}

void Database::BeginReading() {
  SQLite::Database& connection = Connection();
  if (reading_ || sqlite3_get_autocommit(connection.getHandle()) == 0) return;
  try {
    connection.exec("BEGIN");
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the database cannot be read: ") + e.what());
  }
  reading_ = true;
}

void Database::EndReading() {
  if (!reading_) return;
  reading_ = false;
  if (connection_ == nullptr || sqlite3_get_autocommit(connection_->getHandle()) != 0) return;
  try {
    connection_->exec("COMMIT");
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the statement failed: ") + e.what());
  }
}

void Database::CloseWhole() {
  if (connection_ == nullptr) return;
  EndReading();
  sqlite3_db_config(connection_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  prepared_.clear();
  kept_.clear();
  tables_.clear();
  connection_.reset();
}

int Database::Run(std::string_view sql, const DbValue* params, size_t count) {
  EndReading();
  kept_.clear();
  try {
    sqlite3_stmt* st = Prepare(sql).statement.get();
    StatementRun run(st);
    Bind(st, params, count);
    if (NextRow(st)) throw SQLite::Exception("exec() does not expect results. Use executeStep.");
    return sqlite3_changes(sqlite3_db_handle(st));
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the statement failed: ") + e.what());
  }
}

int64_t Database::LastInsertRowId() { return Connection().getLastInsertRowid(); }

}  // namespace tvr
