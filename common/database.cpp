/*
 * Holds the schema of the suite's database and the code that opens it, runs statements and turns
 * results into rows. The first use opens the connection and then, by the open mode, makes the
 * tables or checks that they are there. Query and Execute draw on one store of prepared
 * statements, found by their SQL text; each run binds its values and leaves the statement reset.
 * Rows own their values and share the column names and the origin used in error messages, so they
 * outlive the statement. SQLite's errors in opening and running are passed on as DatabaseError
 * with the file.
 */
#include "common/database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <charconv>
#include <cmath>

#include "common/data_root.h"
#include "common/number_format.h"
#include "common/text_form.h"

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
// SQLite's NOCASE folds the ASCII letters only. An index on such a column takes the same
// collation, so it serves these lookups too.
constexpr const char* kNameText = "TEXT COLLATE NOCASE";

struct ColumnDef {
  std::string name;
  // Goes into the SQL as it stands, so it can carry constraints, a collation or a reference
  // besides the type.
  std::string type;
};

struct TableDef {
  std::string name;
  std::vector<ColumnDef> columns;
  // These become plain indexes, not unique ones: they speed up lookups but do not keep out a
  // second row with the same key.
  std::vector<std::vector<std::string>> indexes;  // columns of each index
};

// name1 .. nameN (or name<first> .. name<last>) of one type.
void AddNumbered(std::vector<ColumnDef>& cols, const std::string& prefix, int first, int last, const char* type,
                 const std::string& suffix = "") {
  // Both ends are included: prefix "R" with 0 and 8 gives the nine columns R0 to R8.
  for (int i = first; i <= last; ++i) cols.push_back({prefix + std::to_string(i) + suffix, type});
}

// The one description of the tables: SchemaStatements makes the SQL from it, and TableNames the
// list that an existing file is checked against. The tables are made with IF NOT EXISTS, so a
// column added here does not reach a file that already has the table.
std::vector<TableDef> BuildSchema() {
  std::vector<TableDef> tables;

  // Flip cards: one row per card number 0..99.
  {
    TableDef t{"FlipCardHitting", {{"CARDID", "INTEGER NOT NULL"}, {"PDie", kRequiredText}}, {{"CARDID"}}};
    // Gives 32 columns, P1R1 to P1R8 first and P4R8 last.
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
  // Three tables of one shape, each with R0 to R8 found by ResultsID.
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
    // All nine Bat columns come before the nine Pos columns, not in pairs; an INSERT that names no
    // columns depends on this order.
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
  // Both sides get tables of the same shape. The side stands in lower case in the key's name and
  // capitalized in the table's: l_boxscorevisitorhittersid belongs to BoxScore_Visitor_Hitters.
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

// Gives each table's CREATE TABLE followed at once by its indexes, since an index needs its table
// to exist. IF NOT EXISTS on both kinds lets the whole list run again on a file that already has
// them.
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
      // Index names are shared by the whole database, not kept per table, so the name is built
      // from the table and its columns, as in ix_Teams_LeagueID_Team.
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
  // A whole number is written without fraction or exponent: 3.0 gives "3". Below 9e15, just under
  // 2 to the 53rd, a double holds each whole number exactly, and the cast to int64_t cannot
  // overflow.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15) return std::to_string(static_cast<int64_t>(v));
  char buf[32];
  // Without a format or precision, to_chars writes the shortest text that reads back as the same
  // double, whatever the locale: 0.1 gives "0.1".
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

// Binds the values in order; SQLite counts parameters from 1. A value beyond the statement's last
// parameter raises an SQLite::Exception, while a parameter that gets no value stays NULL.
template <typename Values>
void Bind(SQLite::Statement& st, const Values& params) {
  int index = 1;
  for (const DbValue& v : params) {
    // bind with an index alone binds NULL.
    if (std::holds_alternative<std::monostate>(v))
      st.bind(index);
    else if (auto* i = std::get_if<int64_t>(&v))
      st.bind(index, *i);
    else if (auto* d = std::get_if<double>(&v))
      st.bind(index, *d);
    else
      st.bind(index, std::get<std::string>(v));
    ++index;
  }
}

}  // namespace

// ------------------------------------------------------------------- DbRow

// The names of a result's columns and, for the rows' lookups by name, each
// name folded to upper case with the first column that has it.
struct DbColumns {
  std::vector<std::string> names;
  std::unordered_map<std::string, size_t> folded;

  explicit DbColumns(SQLite::Statement& st) {
    const int count = st.getColumnCount();
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      names.emplace_back(st.getColumnName(i));
      // emplace leaves an existing key alone, so when a join gives two columns of one name,
      // lookups find the first.
      folded.emplace(ToUpperAscii(names.back()), names.size() - 1);
    }
  }
  size_t size() const { return names.size(); }
};

// Gives the column's position, or a number not below values_.size() when there is none; callers
// must compare before they index. A row made without a query has neither names nor values, so the
// 0 returned for it is out of range as well.
size_t DbRow::IndexOf(std::string_view column) const {
  if (!names_) return 0;
  // Column names are short: fold them on the stack.
  char buf[64];
  // A name longer than the 64 characters of buf takes the allocating path; the lookup is otherwise
  // the same.
  if (column.size() > sizeof buf) {
    auto it = names_->folded.find(ToUpperAscii(column));
    return it == names_->folded.end() ? names_->size() : it->second;
  }
  for (size_t i = 0; i < column.size(); ++i) {
    const char c = column[i];
    // The lower-case ASCII letters lie 32 above the capitals; other bytes stay as they are. This
    // must fold just as ToUpperAscii did when the keys were made, or names would not be found.
    buf[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
  }
  auto it = names_->folded.find(std::string(buf, column.size()));
  return it == names_->folded.end() ? names_->size() : it->second;
}

// Throws in every case. The context, when there is one, goes in front: "flip card 12 of
// FlipCardHitting: the column PDie is empty (NULL)". A row without an origin reports an empty
// path.
void DbRow::Fail(const std::string& what) const {
  if (!origin_) throw DatabaseError(std::filesystem::path(), what);
  throw DatabaseError(origin_->file, (origin_->context.empty() ? std::string() : origin_->context + ": ") + what);
}

// Makes a new Origin with the same file instead of changing the present one, which the other rows
// of the result share.
void DbRow::SetContext(std::string context) {
  origin_ =
      std::make_shared<const Origin>(Origin{origin_ ? origin_->file : std::filesystem::path(), std::move(context)});
}

// A column that holds NULL counts as present.
bool DbRow::HasColumn(std::string_view column) const { return IndexOf(column) < values_.size(); }

// The reference points into this row and lasts no longer than the row does. A column the result
// does not have throws; it is not taken for NULL.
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
  // Only a double is left here. Whole ones lose their fraction, so 4.0 reads as "4".
  return NumberText(std::get<double>(v));
}

// Only NULL throws; an empty text is a value and is returned.
std::string DbRow::Text(std::string_view column) const {
  auto t = OptionalText(column);
  if (!t) Fail("the column " + std::string(column) + " is empty (NULL)");
  return *t;
}

// SQLite keeps a type with each value, not strictly by column, so a number may arrive as an
// integer, a double or a text, and all three are accepted.
std::optional<int64_t> DbRow::OptionalInt(std::string_view column) const {
  const DbValue& v = Value(column);
  if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
  if (auto* i = std::get_if<int64_t>(&v)) return *i;
  // The test is a negated less-than so that NaN, which compares false with everything, fails too.
  // 9.2e18 lies just under the largest int64_t, about 9.223e18.
  if (auto* d = std::get_if<double>(&v)) {
    // Past a whole number of 64 bits (or infinite) there is no value to give.
    if (!(std::fabs(*d) < 9.2e18))
      Fail("the column " + std::string(column) + " holds " + NumberText(*d) + ", not a whole number in range");
    // A double with a fraction is not refused: 2.5 goes through RoundHalfEven, while the text
    // "2.5" throws below.
    return RoundHalfEven(*d);
  }
  const std::string s = TrimBlanks(std::get<std::string>(v));
  int64_t out = 0;
  // from_chars stops at the first character that is not part of the number, so the end is compared
  // as well: "12x" is refused, not read as 12. A number too large for 64 bits comes back as an
  // error in ec, and a leading plus sign is not accepted.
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

// ---------------------------------------------------------------- Database

Database::Database(std::filesystem::path file, OpenMode mode) : file_(std::move(file)), mode_(mode) {}

// Defined here because the header only declares SQLite::Database, and the unique_ptr needs the
// complete type to delete it.
Database::~Database() = default;

std::filesystem::path Database::DefaultFile() { return DataRoot() / "TVR.db"; }

// Returns the open connection or opens it now. connection_ is set before the schema step because
// EnsureSchema calls back into this method and CheckSchema uses the member directly. If that step
// fails the connection is dropped again, so the next call starts from the beginning.
SQLite::Database& Database::Connection() {
  if (connection_) return *connection_;
  std::error_code ec;
  if (mode_ == OpenMode::ExistingFile) {
    // This form of exists returns false on an error instead of throwing, so a path that cannot be
    // examined is reported as missing too.
    if (!std::filesystem::exists(file_, ec)) throw DatabaseError(file_, "the database is missing");
    if (!std::filesystem::is_regular_file(file_, ec)) throw DatabaseError(file_, "the database is not a regular file");
    // SQLite takes an empty file for an empty database; a program that reads
    // a season must not find one there.
    if (std::filesystem::file_size(file_, ec) == 0 && !ec)
      throw DatabaseError(file_, "the database is empty (0 bytes), not a database");
  }
  // A connection is used by one thread only: SQLite need not lock it on every call.
  int flags =
      SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX | (mode_ == OpenMode::CreateIfMissing ? SQLite::OPEN_CREATE : 0);
  try {
    // The 5000 is the busy timeout in milliseconds: a statement that finds the file locked by
    // another connection waits up to five seconds before it fails.
    auto db = std::make_unique<SQLite::Database>(file_.string(), flags, 5000);
    // SQLite does not read the file's content on opening; without this first read, a bad file
    // would show up only at some later statement.
    db->exec("SELECT count(*) FROM sqlite_master");  // a file that is not a database fails here
    // Foreign keys are normally off in SQLite and are set for each connection, not stored in the
    // file. Without them ON DELETE CASCADE does nothing.
    db->exec("PRAGMA foreign_keys = ON");            // the box score lines go with their game
    connection_ = std::move(db);
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the database cannot be opened: ") + e.what());
  }
  try {
    if (mode_ == OpenMode::CreateIfMissing)
      EnsureSchema();
    else
      CheckSchema();
  } catch (...) {
    // The prepared statements belong to this connection, so they go before it is closed.
    prepared_.clear();
    connection_.reset();
    throw;
  }
  return *connection_;
}

// Makes all tables and indexes in one transaction: when a statement fails, tx rolls back as it is
// destroyed and none of them stays. It must not be called with a transaction already open, since
// SQLite does not nest them. In CreateIfMissing mode, a call on an unopened database runs the list
// twice, once inside Connection, and the second run changes nothing.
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

// Compares table names only and stops at the first one missing. A missing column is noticed later,
// when a statement or a row lookup names it.
void Database::CheckSchema() {
  std::vector<std::string> present;
  try {
    SQLite::Statement st(*connection_, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (st.executeStep()) present.emplace_back(st.getColumn(0).getString());
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the database cannot be read: ") + e.what());
  }
  for (const std::string& table : TableNames()) {
    bool found = false;
    // SQLite does not tell table names apart by case, so a table made as "teams" serves as Teams.
    for (const std::string& p : present) found = found || EqualsIgnoreCase(p, table);
    if (!found) throw DatabaseError(file_, "the table " + table + " is missing");
  }
}

// The list is built on the first call and kept for the rest of the run, so the reference stays
// valid.
const std::vector<std::string>& Database::TableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const TableDef& t : BuildSchema()) out.push_back(t.name);
    return out;
  }();
  return names;
}

std::vector<DbRow> Database::Query(std::string_view sql, std::initializer_list<DbValue> params,
                                   std::string_view context) {
  return Query(sql, std::vector<DbValue>(params), context);
}

// Finds a statement by its exact SQL text; a difference of one blank makes a second entry. The
// reference holds until prepared_ is cleared, which a later call may do, so a caller must be done
// with it before preparing another.
Database::Prepared& Database::Prepare(std::string_view sql) {
  SQLite::Database& db = Connection();
  auto it = prepared_.find(std::string(sql));
  if (it != prepared_.end()) return it->second;
  // A program runs a few dozen different statements; one that builds many
  // texts (an import) must not keep them all.
  constexpr size_t kMostKept = 256;
  // The whole store is emptied, not just its oldest entry, and before the new statement goes in,
  // so the one returned below is not among those dropped.
  if (prepared_.size() >= kMostKept) prepared_.clear();
  Prepared p;
  // Made before anything enters the map: SQL that does not compile throws here and leaves no entry
  // behind.
  p.statement = std::make_unique<SQLite::Statement>(db, std::string(sql));
  return prepared_.emplace(std::string(sql), std::move(p)).first->second;
}

namespace {

// Leaves a kept statement ready for its next run, whatever happened in this
// one: no lock held, no value left bound.
class StatementRun {
 public:
  explicit StatementRun(SQLite::Statement& st) : st_(st) {}
  ~StatementRun() {
    // After a failed run SQLite's reset reports that run's error again. tryReset returns it as a
    // code, where reset would throw from a destructor.
    st_.tryReset();
    try {
      // This call can throw, and an exception leaving a destructor ends the program.
      st_.clearBindings();
    } catch (...) {
    }
  }
  // A copy would reset the statement a second time, perhaps in the middle of another run.
  StatementRun(const StatementRun&) = delete;
  StatementRun& operator=(const StatementRun&) = delete;

 private:
  // Not owned: the statement lives in prepared_ and must outlast this object.
  SQLite::Statement& st_;
};

}  // namespace

// Reads the whole result before it returns. The statement is reset by then, so a caller may run
// the same query again while looping over the rows.
std::vector<DbRow> Database::Query(std::string_view sql, const std::vector<DbValue>& params, std::string_view context) {
  std::vector<DbRow> rows;
  try {
    Prepared& p = Prepare(sql);
    SQLite::Statement& st = *p.statement;
    // Stands before Bind so that a failed bind also leaves the statement reset and without values.
    StatementRun run(st);
    Bind(st, params);
    const int columns = st.getColumnCount();
    // A change of the table (a column added) prepares the statement anew.
    if (!p.names || static_cast<int>(p.names->size()) != columns) p.names = std::make_shared<const DbColumns>(st);
    std::shared_ptr<const DbRow::Origin> origin;
    while (st.executeStep()) {
      // SQLite may prepare a statement anew inside its first step when the schema has changed, so
      // the count is compared again here. The names are replaced, not edited: rows already made
      // keep theirs.
      if (static_cast<int>(p.names->size()) != st.getColumnCount()) p.names = std::make_shared<const DbColumns>(st);
      // One origin serves all rows of the result, and a query without rows makes none.
      if (!origin) origin = std::make_shared<const DbRow::Origin>(DbRow::Origin{file_, std::string(context)});
      DbRow row;
      row.origin_ = origin;
      row.names_ = p.names;
      const int count = st.getColumnCount();
      row.values_.reserve(static_cast<size_t>(count));
      for (int i = 0; i < count; ++i) {
        SQLite::Column c = st.getColumn(i);
        // The type is that of the stored value, not of the column's declaration, so one column can
        // give different types from row to row. Texts and blobs both become std::string.
        const int type = c.getType();
        if (type == SQLite::Null)
          row.values_.emplace_back(std::monostate{});
        else if (type == SQLite::INTEGER)
          row.values_.emplace_back(static_cast<int64_t>(c.getInt64()));
        else if (type == SQLite::FLOAT)
          row.values_.emplace_back(c.getDouble());
        else
          row.values_.emplace_back(c.getString());
      }
      rows.push_back(std::move(row));
    }
  } catch (const SQLite::Exception& e) {
    // A DatabaseError from opening the connection is not caught here and keeps its own message.
    throw DatabaseError(
        file_, (context.empty() ? std::string() : std::string(context) + ": ") + "the query failed: " + e.what());
  }
  return rows;
}

std::optional<DbRow> Database::QueryFirst(std::string_view sql, std::initializer_list<DbValue> params,
                                          std::string_view context) {
  // Reads all rows and drops all but one, so LIMIT 1 in the SQL saves work. Without ORDER BY,
  // SQLite does not promise which row comes first.
  auto rows = Query(sql, params, context);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Execute(std::string_view sql, std::initializer_list<DbValue> params) {
  return Execute(sql, std::vector<DbValue>(params));
}

// For statements without a result: exec throws when the statement returns a row. The count leaves
// out rows removed by a foreign key action, so deleting one game returns 1 however many box score
// lines go with it.
int Database::Execute(std::string_view sql, const std::vector<DbValue>& params) {
  // Emptied before anything can throw, so it is cleared even when the statement then fails.
  kept_.clear();
  try {
    SQLite::Statement& st = *Prepare(sql).statement;
    StatementRun run(st);
    Bind(st, params);
    return st.exec();
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(file_, std::string("the statement failed: ") + e.what());
  }
}

// Gives 0 when this connection has inserted nothing yet. The next insert replaces the value, so a
// new game's key must be fetched before its hitters and pitchers are added.
int64_t Database::LastInsertRowId() { return Connection().getLastInsertRowid(); }

}  // namespace tvr
