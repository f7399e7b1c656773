#include "import/season_rows.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/formats/text_form.h"
#include "import/season_files.h"

namespace tvr::import {

namespace fs = std::filesystem;

namespace {

// The tables an import adds to, in the order they are filled.
struct TableCopy {
  const char* name;
  const char* seasonColumn;  // the league-season, or nullptr for a box score's lines
  const char* gameColumn;    // the game's number, beside the league-season
  const char* key;           // the own key that is kept where free, or nullptr
  bool columnsOptional;      // a missing column takes its default (the box scores)
  bool tableOptional;        // an export without it leaves the destination's rows
  std::vector<std::string> columns;
};

std::vector<std::string> Numbered(std::vector<std::string> columns, const std::string& prefix, int last) {
  for (int i = 1; i <= last; ++i) columns.push_back(prefix + std::to_string(i));
  return columns;
}

std::vector<std::string> BoxScoreColumns() {
  std::vector<std::string> c = {"l_boxscoreid",   "l_gamenumber", "l_seasonleague", "vc_year",
                                "vc_heading",     "vc_weather1",  "vc_weather2",    "vc_weather3",
                                "vc_visitorteam", "vc_hometeam",  "l_vruns",        "l_vhits",
                                "l_verrors",      "l_hruns",      "l_hhits",        "l_herrors"};
  c = Numbered(c, "l_vinn", 30);
  c = Numbered(c, "l_hinn", 30);
  c = Numbered(c, "vc_recap", 11);
  c.push_back("vc_notes");
  return c;
}

std::vector<std::string> HitterLines(const char* key) {
  return {key, "l_boxscoreid", "vc_hitter", "vc_position", "l_ab", "l_r", "l_h", "l_bi", "l_bb", "l_so", "s_bavg"};
}
std::vector<std::string> PitcherLines(const char* key) {
  return {key,    "l_boxscoreid", "vc_pitcher", "vc_record", "s_ip", "l_r",
          "l_er", "l_h",          "l_hr",       "l_bb",      "l_so", "s_era"};
}

const std::vector<TableCopy>& Tables() {
  static const std::vector<TableCopy> tables = {
      {"HitterStats",
       "seasonLeague",
       "Game",
       nullptr,
       false,
       false,
       {"seasonLeague", "Game", "Month", "Player", "AtBats", "Singles", "Doubles", "Triples", "Homeruns", "SacFlys",
        "Walks", "HitByPitch", "Strikeouts", "StolenBases", "CaughtStealing", "RunsBattedIn", "RunsScored", "Errors",
        "PassedBalls"}},
      {"PitcherStats",
       "seasonLeague",
       "Game",
       nullptr,
       false,
       false,
       {"seasonLeague", "Game", "Month", "Player", "InningsPitched", "SinglesAllowed", "DoublesAllowed",
        "TriplesAllowed", "HomerunsAllowed", "Walks", "Strikeouts", "RunsAllowed", "WildPitch"}},
      {"QPLog", "seasonLeague", "Game", nullptr, false, false,
       Numbered({"Game", "Month", "seasonLeague", "VisitorTeam", "HomeTeam", "VisitorScore", "HomeScore",
                 "WinningPitcher", "LosingPitcher", "SavePitcher"},
                "PlayerHr", 10)},
      {"BoxScore", "l_seasonleague", "l_gamenumber", "l_boxscoreid", true, false, BoxScoreColumns()},
      {"BoxScore_Home_Hitters", nullptr, nullptr, "l_boxscorehomehittersid", false, false,
       HitterLines("l_boxscorehomehittersid")},
      {"BoxScore_Home_Pitchers", nullptr, nullptr, "l_boxscorehomepitchersid", false, false,
       PitcherLines("l_boxscorehomepitchersid")},
      {"BoxScore_Visitor_Hitters", nullptr, nullptr, "l_boxscorevisitorhittersid", false, false,
       HitterLines("l_boxscorevisitorhittersid")},
      {"BoxScore_Visitor_Pitchers", nullptr, nullptr, "l_boxscorevisitorpitchersid", false, false,
       PitcherLines("l_boxscorevisitorpitchersid")},
      // Which games are posted goes with the rows, so a game imported is not posted again.
      {"PostedGames", "seasonLeague", "Game", nullptr, false, true, {"seasonLeague", "Game", "PostedBy"}},
  };
  return tables;
}

std::string Quoted(const std::string& identifier) { return "\"" + identifier + "\""; }

std::string ColumnList(const std::vector<std::string>& columns) {
  std::string out;
  for (const std::string& c : columns) out += (out.empty() ? "" : ", ") + Quoted(c);
  return out;
}

std::string InsertSql(const std::string& table, const std::vector<std::string>& columns) {
  std::string marks;
  for (size_t i = 0; i < columns.size(); ++i) marks += i ? ", ?" : "?";
  return "INSERT INTO " + Quoted(table) + " (" + ColumnList(columns) + ") VALUES (" + marks + ")";
}

// Binds an export value as parameter `to`, as it is.
void BindAsIs(SQLite::Statement& insert, int to, const SQLite::Column& value) {
  if (value.isInteger())
    insert.bind(to, static_cast<int64_t>(value.getInt64()));
  else if (value.isFloat())
    insert.bind(to, value.getDouble());
  else if (value.isText())
    insert.bind(to, value.getString());
  else if (value.isBlob())
    insert.bind(to, value.getBlob(), value.getBytes());
  else
    insert.bind(to);
}

std::unordered_set<int64_t> KeysOf(SQLite::Database& connection, const std::string& table, const std::string& key) {
  std::unordered_set<int64_t> keys;
  SQLite::Statement query(connection, "SELECT " + Quoted(key) + " FROM " + Quoted(table));
  while (query.executeStep())
    if (!query.getColumn(0).isNull()) keys.insert(query.getColumn(0).getInt64());
  return keys;
}

// The names of a table's columns, lower-cased; none when there is no such table.
std::set<std::string> ColumnsOf(SQLite::Database& connection, const char* table) {
  std::set<std::string> present;
  SQLite::Statement info(connection, "SELECT name FROM pragma_table_info(?)");
  info.bind(1, table);
  while (info.executeStep()) present.insert(ToLowerAscii(info.getColumn(0).getString()));
  return present;
}

// A game's number or a key as stored: the board-game program writes a game
// number as a floating-point number; a row without one counts as 0.
int64_t WholeOf(const SQLite::Column& value) { return value.isNull() ? 0 : value.getInt64(); }

// The games of `codes` in the tables with a game column, for which
// `present(t, column)` tells what the connection holds.
template <typename Present>
GameSet GamesIn(SQLite::Database& connection, const std::vector<int>& codes, Present&& present) {
  GameSet games;
  for (const TableCopy& t : Tables()) {
    if (!t.gameColumn || !present(t, t.seasonColumn)) continue;
    const std::string game = present(t, t.gameColumn) ? Quoted(t.gameColumn) : "NULL";
    SQLite::Statement query(connection, "SELECT DISTINCT " + game + " FROM " + Quoted(t.name) + " WHERE " +
                                            Quoted(t.seasonColumn) + " = ?");
    for (int code : codes) {
      query.reset();
      query.bind(1, code);
      while (query.executeStep()) games.emplace(code, WholeOf(query.getColumn(0)));
    }
  }
  return games;
}

// The SELECT over the columns read of a table, after its rowid; a table with
// a game column gives the game last.
std::string SelectRows(const TableCopy& t, const std::vector<std::string>& columns) {
  std::string select = "SELECT rowid, " + ColumnList(columns);
  if (t.gameColumn) {
    const bool read = std::find(columns.begin(), columns.end(), t.gameColumn) != columns.end();
    select += std::string(", ") + (read ? Quoted(t.gameColumn) : "NULL");
  }
  select += " FROM " + Quoted(t.name);
  if (t.seasonColumn) select += " WHERE " + Quoted(t.seasonColumn) + " = ?";
  return select + " ORDER BY rowid";
}

// Calls `onRow(rows)` for each row of `t` that goes with `games`: a row of a
// season's table by its game, a box score's line by its box score, whose
// key in the export `parentOf(key)` tells is taken. The statement holds the
// rowid first, then `columns`.
template <typename IsParentTaken, typename OnRow>
void ForEachRowOf(SQLite::Database& connection, const TableCopy& t, const std::vector<std::string>& columns,
                  const GameSet& games, IsParentTaken&& isParentTaken, OnRow&& onRow) {
  SQLite::Statement rows(connection, SelectRows(t, columns));
  if (t.seasonColumn) {
    std::set<int> codes;
    for (const GameKey& g : games) codes.insert(g.first);
    const int gameIndex = static_cast<int>(columns.size()) + 1;
    for (int code : codes) {
      rows.reset();
      rows.bind(1, code);
      while (rows.executeStep())
        if (games.count({code, WholeOf(rows.getColumn(gameIndex))})) onRow(rows);
    }
    return;
  }
  const int parentIndex =
      static_cast<int>(std::find(columns.begin(), columns.end(), "l_boxscoreid") - columns.begin()) + 1;
  while (rows.executeStep())
    if (isParentTaken(WholeOf(rows.getColumn(parentIndex)))) onRow(rows);
}

// What a column may hold, as the programs that post games write it.
enum class ValueKind { Unchecked, Whole16, Month, Key, Number, Name, LongText };

constexpr size_t kNameLength = 255;        // a text column of the original database
constexpr size_t kLongTextLength = 65535;  // the recap lines and the notes

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

ValueKind KindOf(const TableCopy& t, const std::string& column) {
  if (t.seasonColumn && column == t.seasonColumn) return ValueKind::Unchecked;  // rows are chosen by it
  if ((t.key && column == t.key) || column == "l_boxscoreid") return ValueKind::Key;
  if (column == "Month") return ValueKind::Month;
  if (StartsWith(column, "vc_recap") || column == "vc_notes") return ValueKind::LongText;
  if (StartsWith(column, "vc_") || StartsWith(column, "PlayerHr")) return ValueKind::Name;
  if (StartsWith(column, "l_")) return ValueKind::Whole16;
  if (StartsWith(column, "s_") || column == "InningsPitched") return ValueKind::Number;
  for (const char* name :
       {"Player", "VisitorTeam", "HomeTeam", "WinningPitcher", "LosingPitcher", "SavePitcher", "PostedBy"})
    if (column == name) return ValueKind::Name;
  return ValueKind::Whole16;
}

// The box scores take a default for anything missing; the statistics rows
// and the game log always hold their numbers and names.
bool MayBeMissing(const TableCopy& t, const std::string& column) {
  if (StartsWith(t.name, "BoxScore")) return true;
  return StartsWith(column, "PlayerHr") || column == "WinningPitcher" || column == "LosingPitcher" ||
         column == "SavePitcher" || column == "PostedBy";
}

const char* Expected(ValueKind kind) {
  switch (kind) {
    case ValueKind::Whole16:
      return "a whole number from -32768 to 32767";
    case ValueKind::Month:
      return "a month from 3 (March) to 10 (October)";
    case ValueKind::Key:
      return "a whole number (a box score's key)";
    case ValueKind::Number:
      return "a number within the range of a 32-bit float";
    case ValueKind::Name:
      return "a text of at most 255 characters";
    case ValueKind::LongText:
      return "a text of at most 65535 characters";
    case ValueKind::Unchecked:
      break;
  }
  return "a value";
}

// A value as the message shows it: readable, and cut when long.
std::string Shown(const SQLite::Column& value) {
  if (value.isNull()) return "nothing";
  if (value.isInteger()) return std::to_string(value.getInt64());
  if (value.isFloat()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.9g", value.getDouble());
    return buf;
  }
  if (value.isBlob()) return "binary data of " + std::to_string(value.getBytes()) + " bytes";
  return "\"" + ReadableText(std::string_view(value.getText(), static_cast<size_t>(value.getBytes()))) + "\"";
}

bool Fits(ValueKind kind, const SQLite::Column& value) {
  const auto wholeIn = [&](int64_t lo, int64_t hi) {
    if (value.isInteger()) return value.getInt64() >= lo && value.getInt64() <= hi;
    // The board-game program stores a game number as a floating-point number.
    if (value.isFloat()) {
      const double v = value.getDouble();
      return std::floor(v) == v && v >= static_cast<double>(lo) && v <= static_cast<double>(hi);
    }
    return false;
  };
  switch (kind) {
    case ValueKind::Unchecked:
      return true;
    case ValueKind::Whole16:
      return wholeIn(-32768, 32767);
    case ValueKind::Month:
      return wholeIn(3, 10);
    case ValueKind::Key:
      return value.isInteger();
    case ValueKind::Number:
      return value.isInteger() || (value.isFloat() && std::isfinite(value.getDouble()) &&
                                   std::fabs(value.getDouble()) <= static_cast<double>(FLT_MAX));
    case ValueKind::Name:
      return value.isText() && static_cast<size_t>(value.getBytes()) <= kNameLength;
    case ValueKind::LongText:
      return value.isText() && static_cast<size_t>(value.getBytes()) <= kLongTextLength;
  }
  return false;
}

}  // namespace

GameSet HeldGames(Database& db, const std::vector<int>& codes) {
  SQLite::Database& connection = db.Connection();
  std::map<std::string, std::set<std::string>> present;
  return GamesIn(connection, codes, [&](const TableCopy& t, const char* column) {
    auto found = present.find(t.name);
    if (found == present.end()) found = present.emplace(t.name, ColumnsOf(connection, t.name)).first;
    return found->second.count(ToLowerAscii(column)) > 0;
  });
}

std::string GameNumbers(const GameSet& games) {
  constexpr size_t kShown = 5;
  std::vector<std::string> numbers;
  for (const GameKey& g : games) {
    const std::string number = std::to_string(g.second);
    if (std::find(numbers.begin(), numbers.end(), number) == numbers.end()) numbers.push_back(number);
  }
  if (numbers.size() == 1) return "game " + numbers[0];
  std::string text = "games ";
  const size_t shown = std::min(numbers.size(), kShown);
  for (size_t i = 0; i < shown; ++i)
    text += (i == 0 ? "" : i + 1 == shown && shown == numbers.size() ? " and " : ", ") + numbers[i];
  if (numbers.size() > shown) text += " and " + std::to_string(numbers.size() - shown) + " more";
  return text;
}

ExportDatabase::ExportDatabase(const fs::path& file) : file_(file) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(file, ec)))
    throw ImportRefused("The export holds no copy of the database (" + file.string() + "); nothing was imported.");
  try {
    connection_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY);
    connection_->exec("PRAGMA trusted_schema = OFF");
    connection_->exec("SELECT count(*) FROM sqlite_master");  // a file that is not a database fails here
    // Only what the suite makes is read: a view standing for a table, or any
    // other object the suite never makes, refuses the database by name.
    if (const std::optional<std::string> foreign = ForeignSchemaObject(*connection_))
      throw ImportRefused("The export's database " + file.string() + " holds " + *foreign +
                          ", which the suite never makes; nothing was imported.");
    for (const TableCopy& t : Tables()) {
      const std::set<std::string> present = ColumnsOf(*connection_, t.name);
      if (present.empty()) {
        if (t.tableOptional) continue;
        throw ImportRefused("The export's database " + file.string() + " has no table " + t.name +
                            "; nothing was imported.");
      }
      std::vector<std::string>& read = columns_[t.name];
      for (const std::string& column : t.columns) {
        if (present.count(ToLowerAscii(column))) {
          read.push_back(column);
        } else if (!t.columnsOptional || (t.key && column == t.key) || (t.seasonColumn && column == t.seasonColumn)) {
          throw ImportRefused("The table " + std::string(t.name) + " of the export's database " + file.string() +
                              " has no column " + column + "; nothing was imported.");
        }
      }
    }
  } catch (const SQLite::Exception& e) {
    throw ImportRefused("The export's database " + file.string() + " cannot be read (" + ReadableText(e.what(), 200) +
                        "); nothing was imported.");
  }
}

ExportDatabase::~ExportDatabase() = default;

ImportRefused ExportDatabase::Unreadable(const std::exception& e) const {
  return ImportRefused("The export's database " + file_.string() + " cannot be read (" + ReadableText(e.what(), 200) +
                       "); nothing was imported.");
}

GameSet ExportDatabase::Games(const std::vector<int>& codes) const {
  try {
    return GamesIn(*connection_, codes, [&](const TableCopy& t, const char* column) {
      const auto found = columns_.find(t.name);
      return found != columns_.end() &&
             std::find(found->second.begin(), found->second.end(), column) != found->second.end();
    });
  } catch (const SQLite::Exception& e) {
    throw Unreadable(e);
  }
}

std::unordered_set<int64_t> ExportDatabase::BoxScoresOf(const GameSet& games) const {
  std::unordered_set<int64_t> keys;
  const TableCopy& boxScore = *std::find_if(Tables().begin(), Tables().end(),
                                            [](const TableCopy& t) { return std::string(t.name) == "BoxScore"; });
  const std::vector<std::string>& columns = columns_.at(boxScore.name);
  const int keyIndex =
      static_cast<int>(std::find(columns.begin(), columns.end(), "l_boxscoreid") - columns.begin()) + 1;
  ForEachRowOf(
      *connection_, boxScore, columns, games, [](int64_t) { return false; },
      [&](SQLite::Statement& rows) { keys.insert(WholeOf(rows.getColumn(keyIndex))); });
  return keys;
}

void ExportDatabase::CheckRows(const GameSet& games) const {
  try {
    // The box scores of these games, by their key in the export: only their lines are taken.
    const std::unordered_set<int64_t> boxScores = BoxScoresOf(games);
    for (const TableCopy& t : Tables()) {
      const auto found = columns_.find(t.name);
      if (found == columns_.end()) continue;
      const std::vector<std::string>& columns = found->second;
      ForEachRowOf(
          *connection_, t, columns, games, [&](int64_t parent) { return boxScores.count(parent) > 0; },
          [&](SQLite::Statement& rows) {
            for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
              const SQLite::Column value = rows.getColumn(i + 1);
              const ValueKind kind = KindOf(t, columns[static_cast<size_t>(i)]);
              const bool fits = value.isNull()
                                    ? kind == ValueKind::Unchecked || MayBeMissing(t, columns[static_cast<size_t>(i)])
                                    : Fits(kind, value);
              if (fits) continue;
              throw ImportRefused("The export's database " + file_.string() + " holds a value out of range: table " +
                                  t.name + ", row " + std::to_string(rows.getColumn(0).getInt64()) + ", column " +
                                  columns[static_cast<size_t>(i)] + ": found " + Shown(value) + ", expected " +
                                  Expected(kind) + "; nothing was imported.");
            }
          });
    }
  } catch (const SQLite::Exception& e) {
    throw Unreadable(e);
  }
}

std::map<std::string, int> ExportDatabase::AppendGames(Database& db, const GameSet& games,
                                                       std::vector<std::string>& skipped) {
  SQLite::Database& main = db.Connection();
  std::map<std::string, int> inserted;

  // Box-score keys of the export and where each lands.
  const std::unordered_set<int64_t> exportBoxScores = KeysOf(*connection_, "BoxScore", "l_boxscoreid");
  std::unordered_map<int64_t, int64_t> newBoxScoreKey;
  int strayLines = 0;

  for (const TableCopy& t : Tables()) {
    if (!columns_.count(t.name)) continue;
    const std::vector<std::string>& columns = columns_.at(t.name);
    int& count = inserted[t.name];
    std::unordered_set<int64_t> takenKeys;
    if (t.key) takenKeys = KeysOf(main, t.name, t.key);
    const bool isBoxScore = std::string(t.name) == "BoxScore";
    // A box score's line names its box score here.
    const int parentIndex =
        t.seasonColumn ? -1
                       : static_cast<int>(std::find(columns.begin(), columns.end(), "l_boxscoreid") - columns.begin());
    SQLite::Statement insert(main, InsertSql(t.name, columns));
    const auto copyRow = [&](SQLite::Statement& rows) {
      int64_t oldKey = 0;
      for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const SQLite::Column value = rows.getColumn(i + 1);
        if (i == parentIndex) {
          insert.bind(i + 1, newBoxScoreKey.at(WholeOf(value)));  // a line follows its box score
        } else if (t.key && columns[i] == t.key) {
          // A key is kept where it is free, else numbered anew.
          oldKey = WholeOf(value);
          if (!value.isNull() && !takenKeys.count(oldKey))
            insert.bind(i + 1, oldKey);
          else
            insert.bind(i + 1);
        } else {
          BindAsIs(insert, i + 1, value);
        }
      }
      insert.exec();
      ++count;
      if (t.key) {
        const int64_t key = main.getLastInsertRowid();
        takenKeys.insert(key);
        if (isBoxScore) newBoxScoreKey[oldKey] = key;
      }
      insert.reset();
      insert.clearBindings();
    };
    // The lines of the box scores just added; those of other box scores
    // are not this import's, and lines of no box score at all are counted.
    const auto isParentTaken = [&](int64_t parent) {
      if (newBoxScoreKey.count(parent)) return true;
      if (!exportBoxScores.count(parent)) ++strayLines;
      return false;
    };
    ForEachRowOf(*connection_, t, columns, games, isParentTaken, copyRow);
  }
  if (strayLines > 0)
    skipped.push_back(std::to_string(strayLines) +
                      " box-score lines of the export belong to no box score it holds and were not imported.");
  return inserted;
}

}  // namespace tvr::import
