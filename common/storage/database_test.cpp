#include "common/storage/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "common/storage/posting.h"
#include "common/storage/sentinel_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tvr_db_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(DatabaseTest, EveryTableHasItsColumns) {
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  const std::map<std::string, int> expected = {
      {"FlipCardHitting", 43},
      {"FlipCardFielding", 7},
      {"BallParkCards", 9},
      {"BallParkPeculiarities", 4},
      {"Results1", 10},
      {"Results2", 10},
      {"Results3", 10},
      {"BallParkData", 11},
      {"Teams", 7},
      {"Lineups", 23},
      {"BoxScore", 88},
      {"BoxScore_Visitor_Hitters", 11},
      {"BoxScore_Home_Hitters", 11},
      {"BoxScore_Visitor_Pitchers", 12},
      {"BoxScore_Home_Pitchers", 12},
      {"HitterStats", 19},
      {"PitcherStats", 13},
      {"QPLog", 20},
  };
  for (const auto& [table, columns] : expected) {
    auto rows = db.Query("SELECT name FROM pragma_table_info(?)", {table});
    EXPECT_EQ(static_cast<int>(rows.size()), columns) << table;
  }
  // Names the other programs spell differently are one column.
  auto hitterColumns =
      db.Query("SELECT name FROM pragma_table_info('HitterStats') WHERE name = 'Errors' COLLATE NOCASE");
  ASSERT_EQ(hitterColumns.size(), 1u);
  EXPECT_NO_THROW(db.Execute("INSERT INTO HitterStats (SeasonLeague, GAME, ERRORS) VALUES (?, ?, ?)",
                             {int64_t{5}, 57.0, int64_t{2}}));
  auto row = db.QueryFirst("SELECT seasonLeague, Game, Errors FROM HitterStats");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Int("game"), 57);
  EXPECT_EQ(row->Int("ERRORS"), 2);
}

TEST_F(DatabaseTest, OpensOnFirstUseAndKeepsRowsWhenReopened) {
  const fs::path file = dir / "TVR.db";
  {
    Database db(file, Database::OpenMode::CreateIfMissing);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(fs::exists(file));
    db.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "YANKEES", "New York"});
    EXPECT_TRUE(db.IsOpen());
  }
  Database again(file);
  auto row = again.QueryFirst("SELECT TeamCity FROM Teams WHERE Team = ?", {"yankees"});
  ASSERT_TRUE(row) << "club names compare without regard to case";
  EXPECT_EQ(row->Text("TeamCity"), "New York");
}

// A new database gets small pages; one made with larger pages keeps them and
// its rows.
TEST_F(DatabaseTest, ANewDatabaseHasSmallPagesAndAnOlderOneKeepsItsOwn) {
  const auto pageSize = [](Database& db) { return db.QueryFirst("PRAGMA page_size")->Int("page_size"); };
  {
    Database made(dir / "new.db", Database::OpenMode::CreateIfMissing);
    made.Execute("INSERT INTO Teams (LeagueID, Team) VALUES (?, ?)", {int64_t{1}, "CUBS"});
    EXPECT_EQ(pageSize(made), kNewDatabasePageSize);
  }
  {
    SQLite::Database older((dir / "old.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    older.exec("PRAGMA page_size = 4096");
    older.exec("CREATE TABLE Teams (LeagueID INTEGER, Team TEXT)");
    older.exec("INSERT INTO Teams VALUES (1, 'CUBS')");
  }
  Database older(dir / "old.db", Database::OpenMode::CreateIfMissing);
  EXPECT_EQ(pageSize(older), 4096);
  EXPECT_EQ(older.QueryFirst("SELECT Team FROM Teams")->Text("Team"), "CUBS");
}

TEST_F(DatabaseTest, MissingOrDamagedFileIsReportedByName) {
  const fs::path missing = dir / "TVR.db";
  Database db(missing);
  try {
    db.Query("SELECT 1");
    FAIL() << "a missing database must be reported";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find(missing.string()), std::string::npos) << e.what();
  }
  EXPECT_FALSE(fs::exists(missing)) << "reading never creates the database";

  const fs::path junk = dir / "junk.db";
  std::ofstream(junk) << "this is not a database, just some text long enough to look like a header";
  Database bad(junk);
  try {
    bad.Query("SELECT 1");
    FAIL() << "a damaged database must be reported";
  } catch (const DatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find("junk.db"), std::string::npos) << e.what();
  }
}

TEST_F(DatabaseTest, QuotesInValuesCannotChangeAStatement) {
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  db.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{3}, "O'BRIEN'S", "Dublin"});
  db.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{3}, "TIGERS", "Detroit"});
  const char* lookup = "SELECT TeamCity FROM Teams WHERE LeagueID = ? AND Team = ?";
  auto row = db.QueryFirst(lookup, {int64_t{3}, "O'BRIEN'S"});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Text("TeamCity"), "Dublin");
  EXPECT_TRUE(db.Query(lookup, {int64_t{3}, "X' OR '1'='1"}).empty());
  EXPECT_TRUE(db.Query(lookup, {int64_t{3}, "'; DROP TABLE Teams; --"}).empty());
  EXPECT_EQ(db.Query("SELECT * FROM Teams").size(), 2u);
}

TEST_F(DatabaseTest, RowsReadByNameAndReportEmptyValues) {
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  db.Execute("INSERT INTO BallParkData (ResultsID, LF, LF_WallHt) VALUES (?, ?, ?)",
             {int64_t{4}, int64_t{330}, "12ft"});
  auto row = db.QueryFirst("SELECT * FROM BallParkData", {}, "the park data of card 4");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Int("lf"), 330);
  EXPECT_EQ(row->Text("LF"), "330");
  EXPECT_EQ(row->Text("lf_wallht"), "12ft");
  EXPECT_FALSE(row->OptionalText("CF_WallHt"));
  try {
    row->Text("CF_WallHt");
    FAIL();
  } catch (const DatabaseError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("the park data of card 4"), std::string::npos) << what;
    EXPECT_NE(what.find("CF_WallHt"), std::string::npos) << what;
  }
  EXPECT_THROW(row->Int("LF_WallHt"), DatabaseError);
  EXPECT_THROW(row->Text("NoSuchColumn"), DatabaseError);
  EXPECT_THROW(db.Query("SELECT * FROM NoSuchTable"), DatabaseError);
}

// Two columns whose names differ only in case: the first is read, as a scan
// of the columns in order would find it; a long alias is found like any.
TEST_F(DatabaseTest, AColumnNameFindsTheFirstColumnOfThatName) {
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  const std::string longName(80, 'x');
  auto row = db.QueryFirst("SELECT 1 AS Card, 2 AS CARD, 3 AS \"" + longName + "\"");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Int("card"), 1);
  EXPECT_EQ(row->Int(std::string(80, 'X')), 3);
  EXPECT_FALSE(row->HasColumn("Car"));
}

// What is kept for a connection is made once and forgotten at its next change.
TEST_F(DatabaseTest, KeptValuesLastUntilTheConnectionChangesSomething) {
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  int made = 0;
  auto count = [&] {
    ++made;
    return db.Query("SELECT * FROM BallParkData").size();
  };
  EXPECT_EQ(db.Kept<size_t>("parks", count), 0u);
  EXPECT_EQ(db.Kept<size_t>("parks", count), 0u);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(db.Kept<int>("parks", [] { return 7; }), 7) << "another type, another value";
  db.Execute("INSERT INTO BallParkData (ResultsID) VALUES (1)");
  EXPECT_EQ(db.Kept<size_t>("parks", count), 1u);
  EXPECT_EQ(made, 2);
}

// A run of reads in one transaction reads one state of the database until
// it ends, whatever another program writes meanwhile; a write ends it first,
// so nothing written waits in it.
TEST_F(DatabaseTest, ReadsTogetherUntilTheNextWrite) {
  { Database(dir / "TVR.db", Database::OpenMode::CreateIfMissing).EnsureSchema(); }
  Database db(dir / "TVR.db");
  Database other(dir / "TVR.db");
  SQLite::Database& otherConnection = other.Connection();
  otherConnection.exec("PRAGMA busy_timeout = 0");

  db.BeginReading();
  db.BeginReading();  // once is enough
  EXPECT_EQ(db.Query("SELECT * FROM BallParkData").size(), 0u);
  otherConnection.exec("INSERT INTO BallParkData (ResultsID) VALUES (1)");
  EXPECT_EQ(db.Query("SELECT * FROM BallParkData").size(), 0u) << "the reads see one state while they last";

  // The write ends the reading and is stored at once.
  db.Execute("INSERT INTO BallParkData (ResultsID) VALUES (2)");
  EXPECT_EQ(other.Query("SELECT * FROM BallParkData").size(), 2u);
  EXPECT_EQ(db.Query("SELECT * FROM BallParkData").size(), 2u);
  otherConnection.exec("INSERT INTO BallParkData (ResultsID) VALUES (3)");

  db.BeginReading();
  db.EndReading();
  db.EndReading();  // nothing left to end
  otherConnection.exec("INSERT INTO BallParkData (ResultsID) VALUES (4)");

  // Inside a transaction of its own the connection neither begins nor ends one.
  SQLite::Transaction tx(db.Connection());
  db.BeginReading();
  db.EndReading();
  db.Connection().exec("INSERT INTO BallParkData (ResultsID) VALUES (5)");
  tx.commit();
  EXPECT_EQ(other.Query("SELECT * FROM BallParkData").size(), 5u);
}

TEST_F(DatabaseTest, ArchiveKeysAreNeverHandedOutTwice) {
  // Clearing a season deletes its box scores but not their child rows, so a
  // freed key must not come back for a new game.
  Database db(dir / "TVR.db", Database::OpenMode::CreateIfMissing);
  db.Execute("INSERT INTO BoxScore (l_seasonleague, l_gamenumber) VALUES (?, ?)", {int64_t{1}, int64_t{1}});
  db.Execute("INSERT INTO BoxScore (l_seasonleague, l_gamenumber) VALUES (?, ?)", {int64_t{1}, int64_t{2}});
  const int64_t last = db.LastInsertRowId();
  db.Execute("INSERT INTO BoxScore_Home_Hitters (l_boxscoreid, vc_hitter) VALUES (?, ?)", {last, "Smith"});
  db.Execute("DELETE FROM BoxScore WHERE l_seasonleague = ?", {int64_t{1}});
  db.Execute("INSERT INTO BoxScore (l_seasonleague, l_gamenumber) VALUES (?, ?)", {int64_t{1}, int64_t{1}});
  EXPECT_GT(db.LastInsertRowId(), last);
}

// A season's database that a program opens (not the maker's) is never
// turned into a schema: a missing table, an empty file or a file that is no
// database is reported by name, and the file stays as it was.
TEST_F(DatabaseTest, ProgramsRefuseADatabaseWithoutItsTablesAndChangeNothing) {
  const fs::path good = dir / "good.db";
  {
    Database maker(good, Database::OpenMode::CreateIfMissing);
    maker.Execute("INSERT INTO Teams (LeagueID, Team) VALUES (?, ?)", {int64_t{1}, "TIGERS"});
    maker.Connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");  // the file alone is copied below
  }
  auto bytesOf = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> damage;
    std::vector<std::string> said;  // what the message must name besides the file
  };
  auto dropTable = [&](const char* table) {
    return [&, table](const fs::path& f) {
      fs::copy_file(good, f);
      SQLite::Database raw(f.string(), SQLite::OPEN_READWRITE);
      raw.exec(std::string("DROP TABLE \"") + table + "\"");
    };
  };
  const std::vector<Case> cases = {
      {"flip card table dropped", dropTable("FlipCardHitting"), {"FlipCardHitting", "missing"}},
      {"archive table dropped", dropTable("BoxScore_Home_Pitchers"), {"BoxScore_Home_Pitchers", "missing"}},
      {"zero bytes", [](const fs::path& f) { std::ofstream{f}; }, {"empty", "not a database"}},
      {"text file",
       [](const fs::path& f) { std::ofstream(f) << "SQLite format 3 but really a note about the season\n"; },
       {"cannot be opened"}},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, {"not a regular file"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path file = dir / ("TVR" + std::to_string(++n) + ".db");
    c.damage(file);
    const std::string before = fs::is_regular_file(file) ? bytesOf(file) : "";
    Database db(file);
    try {
      db.Query("SELECT COUNT(*) FROM Teams");
      ADD_FAILURE() << c.name << ": opened";
    } catch (const DatabaseError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(file.string()), std::string::npos) << c.name << ": " << what;
      for (const std::string& word : c.said) EXPECT_NE(what.find(word), std::string::npos) << c.name << ": " << what;
    }
    EXPECT_FALSE(db.IsOpen()) << c.name;
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(bytesOf(file), before) << c.name << ": the file was changed";
    }
    EXPECT_FALSE(fs::exists(file.string() + "-journal")) << c.name;
  }
  // The whole database opens as it is, and the maker's path still makes a
  // missing table (empty) where a test or the maker asks for it.
  EXPECT_EQ(Database(good).QueryFirst("SELECT COUNT(*) AS N FROM Teams")->Int("N"), 1);
  const fs::path remade = dir / "remade.db";
  dropTable("QPLog")(remade);
  Database(remade, Database::OpenMode::CreateIfMissing).Connection();
  EXPECT_NO_THROW(Database(remade).QueryFirst("SELECT COUNT(*) FROM QPLog"));
}

// A database from someone else may hold triggers, views, tables or indexes
// the suite never makes: a trigger would run at every posting. Each is
// refused by name when the database is opened, in either mode, before
// anything in it runs or changes; what older builds made (the posting's
// tables missing, or there) opens.
TEST_F(DatabaseTest, ADatabaseHoldingWhatTheSuiteNeverMakesIsRefusedByNameBeforeAnythingRuns) {
  const fs::path good = dir / "good.db";
  {
    Database maker(good, Database::OpenMode::CreateIfMissing);
    maker.Execute("INSERT INTO HitterStats (seasonLeague, Player) VALUES (1, 'JONES')");
    maker.Connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");  // the file alone is copied below
  }
  auto bytesOf = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* what;
    const char* sql;
    const char* named;
  };
  const Case cases[] = {
      {"a trigger", "CREATE TRIGGER wipe AFTER INSERT ON QPLog BEGIN DELETE FROM HitterStats; END",
       "the trigger \"wipe\" on QPLog"},
      {"a broken trigger", "CREATE TRIGGER broken AFTER INSERT ON QPLog BEGIN UPDATE Teams SET City = 1; END",
       "the trigger \"broken\" on QPLog"},
      {"a view", "CREATE VIEW Standings AS SELECT * FROM Teams", "the view \"Standings\""},
      {"a view for a table", "DROP TABLE QPLog; CREATE VIEW QPLog AS SELECT 1 AS Game", "the view \"QPLog\""},
      {"a table", "CREATE TABLE Notes (x)", "the table \"Notes\""},
      {"an index", "CREATE INDEX mine ON Teams (Team)", "the index \"mine\" on Teams"},
      {"an index of the suite made unique",
       "DROP INDEX ix_QPLog_seasonLeague_Game; CREATE UNIQUE INDEX ix_QPLog_seasonLeague_Game ON QPLog (seasonLeague)",
       "the index \"ix_QPLog_seasonLeague_Game\" on QPLog"},
  };
  int n = 0;
  for (const Case& c : cases)
    for (const auto mode : {Database::OpenMode::ExistingFile, Database::OpenMode::CreateIfMissing}) {
      SCOPED_TRACE(std::string(c.what) + (mode == Database::OpenMode::ExistingFile ? "" : ", made if missing"));
      const fs::path file = dir / ("TVR" + std::to_string(++n) + ".db");
      fs::copy_file(good, file);
      SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(c.sql);
      const std::string before = bytesOf(file);
      Database db(file, mode);
      try {
        db.Execute("INSERT INTO QPLog (Game, seasonLeague) VALUES (1, 1)");
        ADD_FAILURE() << "opened";
      } catch (const DatabaseError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(file.string()), std::string::npos) << what;
        EXPECT_NE(what.find(c.named), std::string::npos) << what;
        EXPECT_NE(what.find("which the suite never makes"), std::string::npos) << what;
      }
      EXPECT_FALSE(db.IsOpen());
      EXPECT_EQ(bytesOf(file), before);
      SQLite::Database raw(file.string(), SQLite::OPEN_READONLY);
      EXPECT_EQ(raw.execAndGet("SELECT COUNT(*) FROM HitterStats").getInt(), 1);
    }
  // As older builds left it, and as the posting makes it now.
  EXPECT_NO_THROW(Database(good).QueryFirst("SELECT COUNT(*) FROM Teams"));
  {
    Database db(good);
    EnsurePostingTables(db);
    db.Execute("INSERT INTO PostedGames (seasonLeague, Game) VALUES (1, 1)");
  }
  EXPECT_NO_THROW(Database(good).QueryFirst("SELECT COUNT(*) FROM PostedGames"));
}

// SQLite writes the database in place and its journal beside it: a link
// standing for either (to a file outside the data folder), or a second name
// of a file that may lie outside, is refused by name, and nothing is written
// through it.
TEST_F(DatabaseTest, ADatabaseOrJournalThatIsALinkIsNotOpened) {
  testing_support::SentinelFolder sentinel(dir.string() + "_sentinel");
  Database(sentinel / "outside.db", Database::OpenMode::CreateIfMissing).Connection();
  struct Case {
    const char* what;
    const char* side;  // the name beside TVR.db that is planted, or "" for TVR.db itself
    std::function<void(const fs::path& at)> plant;
    const char* said;
  };
  const Case cases[] = {
      {"the database a link", "", [&](const fs::path& at) { fs::create_symlink(sentinel / "outside.db", at); },
       "symbolic link"},
      {"the journal a link", "-journal", [&](const fs::path& at) { fs::create_symlink(sentinel / "victim", at); },
       "symbolic link"},
      {"the write-ahead log a link", "-wal", [&](const fs::path& at) { fs::create_symlink(sentinel / "victim", at); },
       "symbolic link"},
      {"the journal a pipe", "-journal", [&](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }, "no plain file"},
      {"the database a second name of one outside", "",
       [&](const fs::path& at) { fs::create_hard_link(sentinel / "outside.db", at); }, "another name too"},
      {"the journal a second name of a file outside", "-journal",
       [&](const fs::path& at) { fs::create_hard_link(sentinel / "victim", at); }, "second name of another file"},
  };
  const std::string before = sentinel.Snapshot();
  for (const Case& c : cases)
    for (const auto mode : {Database::OpenMode::ExistingFile, Database::OpenMode::CreateIfMissing}) {
      SCOPED_TRACE(c.what);
      fs::remove_all(dir);
      fs::create_directories(dir);
      const fs::path file = dir / "TVR.db";
      if (*c.side != '\0') Database(file, Database::OpenMode::CreateIfMissing).Connection();
      const fs::path planted = file.string() + c.side;
      fs::remove(planted);  // the journal stays beside the database, emptied
      c.plant(planted);
      Database db(file, mode);
      try {
        db.Execute("INSERT INTO QPLog (Game, seasonLeague) VALUES (1, 1)");
        ADD_FAILURE() << "opened";
      } catch (const DatabaseError& e) {
        EXPECT_EQ(e.File(), planted) << e.what();
        EXPECT_NE(std::string(e.what()).find(c.said), std::string::npos) << e.what();
      }
      EXPECT_EQ(sentinel.Snapshot(), before);
    }
}

}  // namespace
}  // namespace tvr
