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

// The tables an import replaces, in the order they are filled.
struct TableCopy {
  const char* name;
  const char* seasonColumn;  // the league-season, or nullptr for a box score's lines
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
       nullptr,
       false,
       false,
       {"seasonLeague", "Game", "Month", "Player", "AtBats", "Singles", "Doubles", "Triples", "Homeruns", "SacFlys",
        "Walks", "HitByPitch", "Strikeouts", "StolenBases", "CaughtStealing", "RunsBattedIn", "RunsScored", "Errors",
        "PassedBalls"}},
      {"PitcherStats",
       "seasonLeague",
       nullptr,
       false,
       false,
       {"seasonLeague", "Game", "Month", "Player", "InningsPitched", "SinglesAllowed", "DoublesAllowed",
        "TriplesAllowed", "HomerunsAllowed", "Walks", "Strikeouts", "RunsAllowed", "WildPitch"}},
      {"QPLog", "seasonLeague", nullptr, false, false,
       Numbered({"Game", "Month", "seasonLeague", "VisitorTeam", "HomeTeam", "VisitorScore", "HomeScore",
                 "WinningPitcher", "LosingPitcher", "SavePitcher"},
                "PlayerHr", 10)},
      {"BoxScore", "l_seasonleague", "l_boxscoreid", true, false, BoxScoreColumns()},
      {"BoxScore_Home_Hitters", nullptr, "l_boxscorehomehittersid", false, false,
       HitterLines("l_boxscorehomehittersid")},
      {"BoxScore_Home_Pitchers", nullptr, "l_boxscorehomepitchersid", false, false,
       PitcherLines("l_boxscorehomepitchersid")},
      {"BoxScore_Visitor_Hitters", nullptr, "l_boxscorevisitorhittersid", false, false,
       HitterLines("l_boxscorevisitorhittersid")},
      {"BoxScore_Visitor_Pitchers", nullptr, "l_boxscorevisitorpitchersid", false, false,
       PitcherLines("l_boxscorevisitorpitchersid")},
      // Which games are posted goes with the rows, so a game imported is not posted again.
      {"PostedGames", "seasonLeague", nullptr, false, true, {"seasonLeague", "Game", "PostedBy"}},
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
      std::set<std::string> present;
      SQLite::Statement info(*connection_, "SELECT name FROM pragma_table_info(?)");
      info.bind(1, t.name);
      while (info.executeStep()) present.insert(ToLowerAscii(info.getColumn(0).getString()));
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

void ExportDatabase::CheckSeasonRows(const std::vector<int>& codes) const {
  try {
    // The box scores of these seasons, by their key in the export: only their lines are taken.
    std::unordered_set<int64_t> boxScores;
    for (int code : codes) {
      SQLite::Statement keys(*connection_, "SELECT \"l_boxscoreid\" FROM \"BoxScore\" WHERE \"l_seasonleague\" = ?");
      keys.bind(1, code);
      while (keys.executeStep()) boxScores.insert(keys.getColumn(0).isNull() ? 0 : keys.getColumn(0).getInt64());
    }
    for (const TableCopy& t : Tables()) {
      const auto found = columns_.find(t.name);
      if (found == columns_.end()) continue;
      const std::vector<std::string>& columns = found->second;
      const int parentIndex =
          t.seasonColumn
              ? -1
              : static_cast<int>(std::find(columns.begin(), columns.end(), "l_boxscoreid") - columns.begin());
      const auto checkRow = [&](SQLite::Statement& rows) {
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
      };
      const std::string select = "SELECT rowid, " + ColumnList(columns) + " FROM " + Quoted(t.name);
      if (t.seasonColumn) {
        for (int code : codes) {
          SQLite::Statement rows(*connection_, select + " WHERE " + Quoted(t.seasonColumn) + " = ? ORDER BY rowid");
          rows.bind(1, code);
          while (rows.executeStep()) checkRow(rows);
        }
      } else {
        SQLite::Statement rows(*connection_, select + " ORDER BY rowid");
        while (rows.executeStep()) {
          const SQLite::Column parent = rows.getColumn(parentIndex + 1);
          if (boxScores.count(parent.isNull() ? 0 : parent.getInt64())) checkRow(rows);
        }
      }
    }
  } catch (const SQLite::Exception& e) {
    throw ImportRefused("The export's database " + file_.string() + " cannot be read (" + ReadableText(e.what(), 200) +
                        "); nothing was imported.");
  }
}

std::map<std::string, int> ExportDatabase::ReplaceSeasonRows(Database& db, const std::vector<int>& codes,
                                                             std::vector<std::string>& skipped) {
  SQLite::Database& main = db.Connection();
  std::map<std::string, int> inserted;
  const auto has = [&](const TableCopy& t) { return columns_.count(t.name) > 0; };

  // Out with the seasons' rows: a box score's lines first, by their box score.
  for (int code : codes) {
    for (const TableCopy& t : Tables()) {
      if (t.seasonColumn || !has(t)) continue;
      SQLite::Statement del(main, "DELETE FROM " + Quoted(t.name) +
                                      " WHERE \"l_boxscoreid\" IN (SELECT \"l_boxscoreid\" FROM \"BoxScore\" WHERE "
                                      "\"l_seasonleague\" = ?)");
      del.bind(1, code);
      del.exec();
    }
    for (const TableCopy& t : Tables()) {
      if (!t.seasonColumn || !has(t)) continue;
      SQLite::Statement del(main, "DELETE FROM " + Quoted(t.name) + " WHERE " + Quoted(t.seasonColumn) + " = ?");
      del.bind(1, code);
      del.exec();
    }
  }

  // Box-score keys of the export and where each lands.
  std::unordered_set<int64_t> exportBoxScores = KeysOf(*connection_, "BoxScore", "l_boxscoreid");
  std::unordered_map<int64_t, int64_t> newBoxScoreKey;
  int strayLines = 0;

  for (const TableCopy& t : Tables()) {
    if (!has(t)) continue;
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
    const auto copyRow = [&](SQLite::Statement& rows, int64_t parent) {
      int64_t oldKey = 0;
      for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const SQLite::Column value = rows.getColumn(i);
        if (i == parentIndex) {
          insert.bind(i + 1, newBoxScoreKey.at(parent));  // a line follows its box score
        } else if (t.key && columns[i] == t.key) {
          // A key is kept where it is free, else numbered anew.
          oldKey = value.isNull() ? 0 : value.getInt64();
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
    const std::string select = "SELECT " + ColumnList(columns) + " FROM " + Quoted(t.name);
    if (t.seasonColumn) {
      for (int code : codes) {
        SQLite::Statement rows(*connection_, select + " WHERE " + Quoted(t.seasonColumn) + " = ? ORDER BY rowid");
        rows.bind(1, code);
        while (rows.executeStep()) copyRow(rows, 0);
      }
    } else {
      // The lines of the box scores just imported; those of other seasons'
      // box scores are not this import's, and lines of no box score at all
      // are counted.
      SQLite::Statement rows(*connection_, select + " ORDER BY rowid");
      while (rows.executeStep()) {
        const SQLite::Column parentColumn = rows.getColumn(parentIndex);
        const int64_t parent = parentColumn.isNull() ? 0 : parentColumn.getInt64();
        if (newBoxScoreKey.count(parent))
          copyRow(rows, parent);
        else if (!exportBoxScores.count(parent))
          ++strayLines;
      }
    }
  }
  if (strayLines > 0)
    skipped.push_back(std::to_string(strayLines) +
                      " box-score lines of the export belong to no box score it holds and were not imported.");
  return inserted;
}

}  // namespace tvr::import
