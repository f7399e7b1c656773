// Damaged export trees: the copy of the database, its rows and the season
// files. Every value is checked before anything changes; a refusal names
// the file (and for a row the table, the row and the column) and leaves the
// export and the data root as they were.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "import/season_files.h"
#include "import/season_rows.h"
#include "import/statistics_import.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::import {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::Snapshot;

// The tables whose values an import checks, with a row of each.
const char* const kTables[] = {"HitterStats",
                               "PitcherStats",
                               "QPLog",
                               "BoxScore",
                               "BoxScore_Home_Hitters",
                               "BoxScore_Home_Pitchers",
                               "BoxScore_Visitor_Hitters",
                               "BoxScore_Visitor_Pitchers",
                               "PostedGames"};

// Every file under `folder` but the database, whose pages the engine may
// rewrite without changing a row; its rows are compared instead.
std::map<std::string, std::string> FilesBesidesTheDatabase(const fs::path& folder) {
  std::map<std::string, std::string> files = Snapshot(folder);
  std::erase_if(files,
                [](const auto& file) { return fs::path(file.first).filename().string().rfind("TVR.db", 0) == 0; });
  return files;
}

// Every row of the tables an import changes, as text.
std::vector<std::string> RowsOf(Database& db) {
  std::vector<std::string> rows;
  for (const char* table : kTables) {
    SQLite::Statement query(db.Connection(), std::string("SELECT * FROM \"") + table + "\" ORDER BY rowid");
    while (query.executeStep()) {
      std::string row = table;
      for (int i = 0; i < query.getColumnCount(); ++i)
        row += "|" + (query.getColumn(i).isNull() ? std::string("NULL") : query.getColumn(i).getString());
      rows.push_back(row);
    }
  }
  return rows;
}

// A message is readable text only.
::testing::AssertionResult Readable(const std::string& what) {
  for (char ch : what)
    if (ch < 0x20 || ch == 0x7f) return ::testing::AssertionFailure() << "unreadable byte in: " << what;
  return ::testing::AssertionSuccess();
}

// The posting fixture's game posted and exported, with an archived box score
// and a line of each kind; a fresh copy of the data root as it was before.
class ExportDatabaseFuzz : public stats::testing_support::FinishedGameFixture {
 protected:
  void SetUp() override {
    FinishedGameFixture::SetUp();
    fresh = root.string() + "_fresh";
    fs::remove_all(fresh);
    fs::copy(root, fresh, fs::copy_options::recursive);
    db->Execute(
        "INSERT INTO BoxScore (l_gamenumber, l_seasonleague, vc_heading, l_vinn1, vc_recap2) "
        "VALUES (5, 1, 'fixture', 2, 'DP')");
    const int64_t key = db->LastInsertRowId();
    for (const char* line : {"INSERT INTO BoxScore_Home_Hitters (l_boxscoreid, vc_hitter, l_ab, s_bavg) "
                             "VALUES (?, 'Mattngl', 4, .3)",
                             "INSERT INTO BoxScore_Visitor_Hitters (l_boxscoreid, vc_hitter, l_ab, s_bavg) "
                             "VALUES (?, 'Trammel', 3, .25)",
                             "INSERT INTO BoxScore_Home_Pitchers (l_boxscoreid, vc_pitcher, vc_record, s_ip, s_era) "
                             "VALUES (?, 'Key', '(W 3-1)', 9, 2.5)",
                             "INSERT INTO BoxScore_Visitor_Pitchers (l_boxscoreid, vc_pitcher, vc_record, s_ip) "
                             "VALUES (?, 'Morris', ' ', 7)"})
      db->Execute(line, {key});
    stats::StatsProgram p = Program();
    ASSERT_TRUE(stats::PostFinishedGame(p, Posting()).Posted());
    exported = root / "export";
    exportDb = exported / "TVR.db";
    ASSERT_TRUE(fs::exists(exportDb));
    good = ReadWholeFile(exportDb);
  }
  void TearDown() override {
    fs::remove_all(fresh);
    FinishedGameFixture::TearDown();
  }

  // Runs `sql` on the export's copy of the database.
  void Change(const std::string& sql) {
    SQLite::Database copy(exportDb.string(), SQLite::OPEN_READWRITE);
    copy.exec("PRAGMA synchronous = OFF");  // a scratch copy: no need to wait for the disk
    copy.exec("PRAGMA journal_mode = MEMORY");
    copy.exec(sql);
  }

  fs::path fresh, exported, exportDb;
  std::string good;
};

// Each value out of range is named by its table, row and column, with what
// was found and what was expected, and the import changes nothing.
TEST_F(ExportDatabaseFuzz, ValuesOutOfRangeAreNamedAndNothingIsImported) {
  const std::string big(70000, 'R');
  struct Case {
    std::string sql;
    std::string message;  // empty: the value is taken
  };
  const Case cases[] = {
      {"UPDATE HitterStats SET AtBats = 40000 WHERE rowid = 1",
       "table HitterStats, row 1, column AtBats: found 40000, expected a whole number from -32768 to 32767"},
      {"UPDATE HitterStats SET Month = 11 WHERE rowid = 2",
       "table HitterStats, row 2, column Month: found 11, expected a month from 3 (March) to 10 (October)"},
      {"UPDATE HitterStats SET Player = x'00ff' WHERE rowid = 1",
       "table HitterStats, row 1, column Player: found binary data of 2 bytes, expected a text of at most 255 "
       "characters"},
      {"UPDATE HitterStats SET Game = 5.5 WHERE rowid = 1",
       "table HitterStats, row 1, column Game: found 5.5, expected a whole number from -32768 to 32767"},
      {"UPDATE HitterStats SET Walks = NULL WHERE rowid = 1",
       "table HitterStats, row 1, column Walks: found nothing, expected a whole number from -32768 to 32767"},
      {"UPDATE PitcherStats SET InningsPitched = 1e300 WHERE rowid = 1",
       "table PitcherStats, row 1, column InningsPitched: found 1e+300, expected a number within the "
       "range of a 32-bit float"},
      {"UPDATE PitcherStats SET Player = 'J' || char(27) || '[2J' WHERE rowid = 1",
       ""},  // a name is text: shown escaped wherever it is shown
      {"UPDATE QPLog SET HomeScore = 'many' WHERE rowid = 1",
       "table QPLog, row 1, column HomeScore: found \"many\", expected a whole number from -32768 to 32767"},
      {"UPDATE QPLog SET HomeTeam = '" + std::string(300, 'Y') + "' WHERE rowid = 1",
       "table QPLog, row 1, column HomeTeam: found \"YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY... (300 characters)\", "
       "expected a text of at most 255 characters"},
      {"UPDATE BoxScore SET l_vinn3 = 1000000 WHERE vc_heading = 'fixture'",
       "column l_vinn3: found 1000000, expected a whole number from -32768 to 32767"},
      {"UPDATE BoxScore SET vc_recap1 = '" + big + "' WHERE vc_heading = 'fixture'",
       "column vc_recap1: found \"RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR... (70000 characters)\", expected a text of "
       "at most 65535 characters"},
      {"UPDATE BoxScore_Home_Pitchers SET s_era = 'low'",
       "table BoxScore_Home_Pitchers, row 1, column s_era: found \"low\", expected a number within the range of a "
       "32-bit float"},
      {"UPDATE BoxScore_Visitor_Hitters SET l_ab = 'one'",
       "table BoxScore_Visitor_Hitters, row 1, column l_ab: found \"one\", expected a whole number from -32768 to "
       "32767"},
      {"UPDATE PostedGames SET Game = -40000",
       "table PostedGames, row 1, column Game: found -40000, expected a whole number from -32768 to 32767"},
      // What the posting programs write is taken: a game number as a
      // floating-point number, missing decisions, a box score's missing lines.
      {"UPDATE HitterStats SET Game = 5.0", ""},
      {"UPDATE QPLog SET WinningPitcher = NULL, PlayerHr1 = NULL", ""},
      {"UPDATE BoxScore SET l_vruns = NULL, vc_notes = 'a note' || char(10) || 'on two lines'", ""},
      {"UPDATE BoxScore_Home_Hitters SET l_ab = -1, s_bavg = 0", ""},
      // Rows of a season the export holds no folder of are imported, and checked like the rest.
      {"INSERT INTO HitterStats (seasonLeague, Game, Month, Player, AtBats) VALUES (3, 1, 99, 'X', 1)",
       "table HitterStats, row 7, column Month: found 99, expected a month from 3 (March) to 10 (October)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql.substr(0, 120));
    fs::remove_all(fresh.string() + "_case");
    const fs::path caseRoot = fresh.string() + "_case";
    fs::copy(fresh, caseRoot, fs::copy_options::recursive);
    WriteFileWhole(exportDb, good, false);
    Change(c.sql);
    {
      Database caseDb(caseRoot / "TVR.db");
      EnsurePostingTables(caseDb);
      const auto before = FilesBesidesTheDatabase(caseRoot);
      const auto rowsBefore = RowsOf(caseDb);
      const auto exportBefore = Snapshot(exported);
      const ImportReport report = ImportStatistics(caseDb, caseRoot, exported);
      EXPECT_TRUE(Snapshot(exported) == exportBefore);
      if (c.message.empty()) {
        EXPECT_EQ(report.Refused, "");
      } else {
        EXPECT_NE(report.Refused.find("The export's database " + exportDb.string() + " holds a value out of range: "),
                  std::string::npos)
            << report.Refused;
        EXPECT_NE(report.Refused.find(c.message + "; nothing was imported."), std::string::npos) << report.Refused;
        EXPECT_TRUE(Readable(report.Refused));
        EXPECT_TRUE(FilesBesidesTheDatabase(caseRoot) == before);
        EXPECT_EQ(RowsOf(caseDb), rowsBefore);
      }
    }
    fs::remove_all(caseRoot);
  }
}

// A few thousand damaged copies of the database: cut, bits flipped, junk
// added, and single values set to something of a wrong kind or out of range.
// Each is refused by name or taken whole; nothing is ever written to the export.
TEST_F(ExportDatabaseFuzz, DamagedDatabaseCopiesAreRefusedByNameNeverCrashedOn) {
  Database target(fresh / "TVR.db");
  EnsurePostingTables(target);
  target.Connection().exec("PRAGMA synchronous = OFF");
  const std::vector<int> codes = {1, 2};
  // The columns of each table, to pick from.
  std::map<std::string, std::vector<std::string>> columns;
  {
    SQLite::Database copy(exportDb.string(), SQLite::OPEN_READONLY);
    for (const char* table : kTables) {
      SQLite::Statement info(copy, "SELECT name FROM pragma_table_info(?)");
      info.bind(1, table);
      while (info.executeStep()) columns[table].push_back(info.getColumn(0).getString());
    }
  }
  const std::string junk[] = {"40000",
                              "-32769",
                              "11",
                              "2",
                              "'x'",
                              "x'00ff10'",
                              "NULL",
                              "1e39",
                              "-1e300",
                              "5.5",
                              "'7'",
                              "0",
                              "'\x1b[2J'",
                              "zeroblob(300)",
                              "9223372036854775807",
                              "printf('%.300c', 'A')"};
  Damage damage(24102);
  int refused = 0, taken = 0;
  const int cases = 800;
  for (int i = 0; i < cases; ++i) {
    std::string bytes;
    if (i % 2 == 0) {
      bytes = damage.Binary(good, i / 2, 4096);
    } else {
      WriteFileWhole(exportDb, good, false);
      const std::string table = kTables[damage.Pick(std::size(kTables))];
      const std::vector<std::string>& names = columns[table];
      const std::string& column = names[damage.Pick(names.size())];
      try {
        Change("UPDATE \"" + table + "\" SET \"" + column + "\" = " + junk[damage.Pick(std::size(junk))] +
               " WHERE rowid = (SELECT min(rowid) FROM \"" + table + "\")");
      } catch (const SQLite::Exception&) {
        // A key or a column that may not be empty refuses the value itself.
      }
      bytes = ReadWholeFile(exportDb);
    }
    WriteFileWhole(exportDb, bytes, false);
    const auto exportBefore = Snapshot(exported);
    try {
      ExportDatabase copy(exportDb);
      const GameSet games = copy.Games(codes);
      copy.CheckRows(games);
      // What passed the check goes in whole; the change is undone here.
      SQLite::Transaction undo(target.Connection());
      std::vector<std::string> skipped;
      if (i % 2 == 1) {
        ASSERT_NO_THROW(copy.AppendGames(target, games, skipped)) << i;
      } else {
        try {
          copy.AppendGames(target, games, skipped);
        } catch (const SQLite::Exception&) {
          // A page damaged where the check did not look: the import's
          // transaction undoes it and refuses the import.
        }
      }
      ++taken;
    } catch (const ImportRefused& e) {
      ++refused;
      const std::string what = e.what();
      ASSERT_NE(what.find(exportDb.string()), std::string::npos) << i << ": " << what;
      ASSERT_NE(what.find("nothing was imported"), std::string::npos) << i << ": " << what;
      ASSERT_TRUE(Readable(what)) << i;
    }
    ASSERT_TRUE(Snapshot(exported) == exportBefore) << i;
  }
  EXPECT_GT(refused, cases / 5);
  EXPECT_GT(taken, cases / 10);
}

// Damaged season files of the export are refused by the file's name; a
// damaged roster of the data root is named and its players' files passed
// over. Nothing is written anywhere.
TEST_F(ExportDatabaseFuzz, DamagedSeasonFilesAreRefusedByNameNeverCrashedOn) {
  Database freshDb(fresh / "TVR.db");
  const ImportSeason& season = *std::find_if(ImportSeasons().begin(), ImportSeasons().end(),
                                             [](const ImportSeason& s) { return s.year == 1995; });
  const fs::path exportFolder = exported / "95Stats";
  const fs::path seasonFolder = fresh / "TVR95";
  struct Target {
    fs::path file;
    size_t recordLength;
  };
  const Target targets[] = {
      {exportFolder / "JKEY.pst", kPitchingRecordLength},
      {exportFolder / "DTRAMME.bst", kBattingRecordLength},
      {exportFolder / "TIGERS.tst", kTeamRecordLength},
      {PlayerFileName(seasonFolder, "YANKEES", TeamFile::Roster), kRosterRecordLength},
  };
  const auto rootBefore = Snapshot(fresh);
  const auto exportBefore = Snapshot(exported);
  Damage damage(24101);
  int refused = 0;
  int rostersPassedOver = 0;
  for (const Target& target : targets) {
    SCOPED_TRACE(target.file.string());
    const std::string original = ReadWholeFile(target.file);
    for (int i = 0; i < 300; ++i) {
      const std::string bytes = damage.Binary(original, i, target.recordLength);
      WriteFileWhole(target.file, bytes, false);
      std::vector<std::string> skipped;
      try {
        PlanSeasonFiles(freshDb, season, exportFolder, seasonFolder, skipped);
      } catch (const ImportRefused& e) {
        ++refused;
        const std::string what = e.what();
        ASSERT_NE(what.find(target.file.filename().string()), std::string::npos) << i << ": " << what;
        ASSERT_TRUE(Readable(what)) << i;
      }
      if (target.recordLength == kRosterRecordLength) {
        try {
          ReadRoster(target.file);
        } catch (const DataFileError&) {
          ++rostersPassedOver;
          ASSERT_TRUE(std::any_of(skipped.begin(), skipped.end(), [&](const std::string& line) {
            return line.find(target.file.filename().string()) != std::string::npos;
          })) << i;
        }
      }
      ASSERT_EQ(ReadWholeFile(target.file), bytes) << i;
    }
    WriteFileWhole(target.file, original, false);
  }
  EXPECT_TRUE(Snapshot(fresh) == rootBefore);
  EXPECT_TRUE(Snapshot(exported) == exportBefore);
  EXPECT_GT(refused, 300);
  EXPECT_GT(rostersPassedOver, 100);
}

}  // namespace
}  // namespace tvr::import
