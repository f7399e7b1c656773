#include "import/statistics_import.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::import {
namespace {

namespace fs = std::filesystem;

// The tables an import adds to.
const char* const kTables[] = {"HitterStats",
                               "PitcherStats",
                               "QPLog",
                               "BoxScore",
                               "BoxScore_Home_Hitters",
                               "BoxScore_Home_Pitchers",
                               "BoxScore_Visitor_Hitters",
                               "BoxScore_Visitor_Pitchers",
                               "PostedGames"};

// Every row of the tables, as text, sorted: rows carry no order of their own.
std::map<std::string, std::vector<std::string>> Rows(Database& db) {
  std::map<std::string, std::vector<std::string>> out;
  EnsurePostingTables(db);
  for (const char* table : kTables) {
    SQLite::Statement query(db.Connection(), std::string("SELECT * FROM \"") + table + "\"");
    std::vector<std::string>& rows = out[table];
    while (query.executeStep()) {
      std::string row;
      for (int i = 0; i < query.getColumnCount(); ++i)
        row += (query.getColumn(i).isNull() ? std::string("NULL") : query.getColumn(i).getString()) + "|";
      rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
  }
  return out;
}

// Every file under `folder` but the database, by relative path.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file() && e.path().filename().string().rfind("TVR.db", 0) != 0)
      out[e.path().lexically_relative(folder).string()] = ReadWholeFile(e.path());
  return out;
}

// The players' and clubs' statistics files of a season folder.
std::map<std::string, std::string> StatisticsFiles(const fs::path& season) {
  std::map<std::string, std::string> out;
  for (const auto& [name, bytes] : Files(season)) {
    const std::string extension = ToUpperAscii(fs::path(name).extension().string());
    if (extension == ".BST" || extension == ".PST" || extension == ".TST") out[name] = bytes;
  }
  return out;
}

// The posting fixture's season (TIGERS at YANKEES, 1995 AL) copied as it
// was before the game into a fresh data root; the game posted, archived and
// exported in the first root.
class ImportRoundTripTest : public stats::testing_support::FinishedGameFixture {
 protected:
  void SetUp() override {
    FinishedGameFixture::SetUp();
    fresh = root.string() + "_fresh";
    fs::remove_all(fresh);
    fs::copy(root, fresh, fs::copy_options::recursive);
    // An archived box score with a line of each side.
    db->Execute("INSERT INTO BoxScore (l_gamenumber, l_seasonleague, vc_heading, l_vinn1) VALUES (5, 1, 'fixture', 2)");
    boxScoreKey = db->LastInsertRowId();
    db->Execute(
        "INSERT INTO BoxScore_Home_Hitters (l_boxscoreid, vc_hitter, l_ab, s_bavg) VALUES (?, 'Mattngl', 4, .3)",
        {boxScoreKey});
    db->Execute("INSERT INTO BoxScore_Visitor_Pitchers (l_boxscoreid, vc_pitcher, s_ip) VALUES (?, 'Morris', 7)",
                {boxScoreKey});
    stats::StatsProgram p = Program();
    ASSERT_TRUE(stats::PostFinishedGame(p, Posting()).Posted());
    exported = root / "export";
    ASSERT_TRUE(fs::exists(exported / "95Stats"));
    freshDb = std::make_unique<Database>(fresh / "TVR.db");
  }
  void TearDown() override {
    freshDb.reset();
    fs::remove_all(fresh);
    FinishedGameFixture::TearDown();
  }

  fs::path fresh;
  fs::path exported;
  int64_t boxScoreKey = 0;
  std::unique_ptr<Database> freshDb;
};

TEST_F(ImportRoundTripTest, FreshRootGetsTheRecordsAndRowsAndASecondImportChangesNothing) {
  ASSERT_NE(StatisticsFiles(fresh / "TVR95"), StatisticsFiles(season()));

  const ImportReport first = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(first.Refused, "");
  EXPECT_EQ(first.Seasons, std::vector<int>{1995});
  EXPECT_GT(first.FilesReplaced, 0);
  EXPECT_EQ(StatisticsFiles(fresh / "TVR95"), StatisticsFiles(season()));
  const auto rows = Rows(*freshDb);
  EXPECT_EQ(rows, Rows(*db));
  EXPECT_EQ(rows.at("QPLog").size(), 1u);
  EXPECT_EQ(rows.at("PostedGames").size(), 1u);
  EXPECT_FALSE(rows.at("BoxScore_Home_Hitters").empty());

  const auto filesBefore = Files(fresh);
  const ImportReport second = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(second.Refused, "");
  EXPECT_EQ(second.FilesReplaced, 0);
  EXPECT_EQ(second.FilesUnchanged, first.FilesReplaced + first.FilesUnchanged);
  EXPECT_EQ(Files(fresh), filesBefore);
  EXPECT_EQ(Rows(*freshDb), rows);
}

// A game left for later (saved in progress in the season's state file) is
// in no export: its clubs' files take the season from the export and keep
// the lines the game has recorded, to be played out and posted.
TEST_F(ImportRoundTripTest, AGameLeftForLaterKeepsItsLinesAndTheRestComesFromTheExport) {
  GameState state;
  ASSERT_TRUE(LoadSeasonGameState(state, fresh, {1, "TVR95/"}));
  state.GameOver = 0;
  state.ResumeMarker = 100;
  WriteActiveDir(fresh, {1, "TVR95/"});
  SaveGameState(state, fresh);
  const fs::path tigersFile = PlayerFileName(fresh / "TVR95", "TIGERS", "DTRAMMEL", PlayerFile::Batting);
  const BattingRecord before = ReadBattingRecord(tigersFile);
  ASSERT_GT(before.GameAtBats, 0);
  const BattingRecord exported = ReadBattingRecord(PlayerFileName(season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting));
  ASSERT_NE(before.SeasonAtBats, exported.SeasonAtBats);

  const ImportReport report = ImportStatistics(*freshDb, fresh, this->exported);
  ASSERT_EQ(report.Refused, "");
  BattingRecord expected = exported;
  TakeGamePart(expected, before);
  EXPECT_EQ(ReadBattingRecord(tigersFile), expected);
  // (A finished game's hand-over, as the fixture leaves it, takes the files
  // whole: FreshRootGetsTheRecordsAndRowsAndASecondImportChangesNothing.)
}

// What the data root holds that the export has no newer copy of stays as it
// is: a note typed into a stored box score after the last export, a game
// posted after it (its files and rows). A second import changes nothing.
TEST_F(ImportRoundTripTest, WorkNewerThanTheExportSurvivesAndASecondImportChangesNothing) {
  struct Case {
    const char* what;
    std::function<void()> afterExport;
  };
  const std::vector<Case> cases = {
      {"a note typed after the last export",
       [this] { db->Execute("UPDATE BoxScore SET vc_notes = 'Rain delay in the 6th.' WHERE l_gamenumber = 5"); }},
      {"a game posted after the last export",
       [this] {
         db->Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (1, 6, 'DERIZOZ')");
         db->Execute(
             "INSERT INTO HitterStats (seasonLeague, Game, Month, Player, AtBats) VALUES (1, 6, 4, 'DTRAMMEL', 104)");
         const fs::path file = PlayerFileName(season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting);
         BattingRecord b = ReadBattingRecord(file);
         b.SeasonAtBats = static_cast<int16_t>(b.SeasonAtBats + 4);
         WriteBattingRecord(file, b, true);
       }},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    if (i > 0) {
      TearDown();
      SetUp();
    }
    c.afterExport();
    const auto files = Files(root);
    const auto rows = Rows(*db);
    const ImportReport first = ImportStatistics(*db, root, exported);
    ASSERT_EQ(first.Refused, "");
    EXPECT_EQ(first.FilesReplaced, 0);
    EXPECT_TRUE(Files(root) == files);
    EXPECT_EQ(Rows(*db), rows);
    const ImportReport second = ImportStatistics(*db, root, exported);
    ASSERT_EQ(second.Refused, "");
    EXPECT_TRUE(Files(root) == files);
    EXPECT_EQ(Rows(*db), rows);
  }
}

// An export a game ahead of the root: that game's rows are added once, and
// the game both hold is not doubled.
TEST_F(ImportRoundTripTest, GameTheExportAddsIsAppendedOnce) {
  {
    SQLite::Database copy((exported / "TVR.db").string(), SQLite::OPEN_READWRITE);
    copy.exec("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (1, 6, 'DERIZOZ')");
    copy.exec(
        "INSERT INTO HitterStats (seasonLeague, Game, Month, Player, AtBats, Singles, Doubles, Triples, "
        "Homeruns, SacFlys, Walks, HitByPitch, Strikeouts, StolenBases, CaughtStealing, RunsBattedIn, "
        "RunsScored, Errors, PassedBalls) VALUES (1, 6, 4, 'DTRAMMEL', 108, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
        "0, 0)");
  }
  const auto rows = Rows(*db);
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(ImportStatistics(*db, root, exported).Refused, "");
    auto after = Rows(*db);
    EXPECT_EQ(after.at("HitterStats").size(), rows.at("HitterStats").size() + 1);
    EXPECT_EQ(after.at("PostedGames").size(), rows.at("PostedGames").size() + 1);
    EXPECT_EQ(after.at("QPLog"), rows.at("QPLog"));
    EXPECT_EQ(after.at("BoxScore"), rows.at("BoxScore"));
  }
}

// The rows of a season whose files the export does not hold are still
// imported; its files stay, and that is said.
TEST_F(ImportRoundTripTest, RowsOfASeasonWithoutItsExportFolderAreImported) {
  fs::remove_all(exported / "95Stats");
  const auto files = StatisticsFiles(fresh / "TVR95");
  const ImportReport report = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(report.Refused, "");
  EXPECT_EQ(report.Seasons, std::vector<int>{1995});
  EXPECT_EQ(Rows(*freshDb), Rows(*db));
  EXPECT_TRUE(StatisticsFiles(fresh / "TVR95") == files);
  ASSERT_EQ(report.Skipped.size(), 1u);
  EXPECT_NE(report.Skipped[0].find("95Stats"), std::string::npos) << report.Skipped[0];
}

// A season posted here and in the export past the same point, each with a
// game the other lacks, cannot be put together: it is left as it is and both
// games are named.
TEST_F(ImportRoundTripTest, SeasonsThatEachHoldAGameTheOtherLacksAreLeftAlone) {
  EnsurePostingTables(*freshDb);
  freshDb->Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (1, 7, 'DERIZOZ')");
  const auto files = Files(fresh);
  const auto rows = Rows(*freshDb);
  const ImportReport report = ImportStatistics(*freshDb, fresh, exported);
  EXPECT_NE(report.Refused.find("nothing was imported"), std::string::npos) << report.Refused;
  EXPECT_NE(report.Refused.find("game 7"), std::string::npos) << report.Refused;
  EXPECT_NE(report.Refused.find("game 5"), std::string::npos) << report.Refused;
  EXPECT_TRUE(Files(fresh) == files);
  EXPECT_EQ(Rows(*freshDb), rows);
}

// A box score of another season already holds the exported key: the
// imported one is numbered anew and its lines follow it.
TEST_F(ImportRoundTripTest, TakenBoxScoreKeyIsRenumberedWithItsLines) {
  freshDb->Execute("INSERT INTO BoxScore (l_boxscoreid, l_gamenumber, l_seasonleague) VALUES (?, 9, 3)", {boxScoreKey});
  ASSERT_EQ(ImportStatistics(*freshDb, fresh, exported).Refused, "");
  const int64_t key =
      freshDb->QueryFirst("SELECT l_boxscoreid FROM BoxScore WHERE vc_heading = 'fixture'")->Int("l_boxscoreid");
  EXPECT_NE(key, boxScoreKey);
  EXPECT_EQ(freshDb->QueryFirst("SELECT l_boxscoreid FROM BoxScore_Home_Hitters WHERE vc_hitter = 'Mattngl'")
                ->Int("l_boxscoreid"),
            key);
  EXPECT_EQ(freshDb->QueryFirst("SELECT l_boxscoreid FROM BoxScore_Visitor_Pitchers WHERE vc_pitcher = 'Morris'")
                ->Int("l_boxscoreid"),
            key);
  EXPECT_EQ(freshDb->QueryFirst("SELECT count(*) AS n FROM BoxScore WHERE l_seasonleague = 3")->Int("n"), 1);
}

TEST_F(ImportRoundTripTest, FileMissingFromTheExportIsPassedOverAndNamed) {
  fs::remove(exported / "95Stats" / "LWHITAK.bst");
  const ImportReport report = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(report.Refused, "");
  ASSERT_EQ(report.Skipped.size(), 1u);
  EXPECT_NE(report.Skipped[0].find("LWHITAK.bst"), std::string::npos) << report.Skipped[0];
  EXPECT_EQ(ReadWholeFile(PlayerFileName(fresh / "TVR95", "YANKEES", "JKEY", PlayerFile::Pitching)),
            ReadWholeFile(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching)));
}

// A club without a readable roster (DIVEVED's Delete Roster leaves one
// without) still gets its team file back; its players' files are passed
// over and named, and every other club's files and every row still come.
TEST_F(ImportRoundTripTest, ClubWithoutARosterGetsItsTeamFileAndTheImportGoesOn) {
  const struct {
    const char* what;
    std::function<void(const fs::path& roster)> apply;
  } cases[] = {
      {"a deleted roster", [](const fs::path& roster) { fs::remove(roster); }},
      {"a roster cut short", [](const fs::path& roster) { fs::resize_file(roster, kRosterRecordLength * 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path caseRoot = fresh.string() + "_case";
    fs::remove_all(caseRoot);
    fs::copy(fresh, caseRoot, fs::copy_options::recursive);
    {
      const fs::path roster = PlayerFileName(caseRoot / "TVR95", "TIGERS", TeamFile::Roster);
      c.apply(roster);
      const fs::path trammell = PlayerFileName(caseRoot / "TVR95", "TIGERS", "DTRAMMEL", PlayerFile::Batting);
      const std::string trammellBefore = ReadWholeFile(trammell);
      const fs::path teamFile = PlayerFileName(caseRoot / "TVR95", "TIGERS", TeamFile::Team);
      ASSERT_NE(ReadWholeFile(teamFile), ReadWholeFile(PlayerFileName(season(), "TIGERS", TeamFile::Team)));
      Database caseDb(caseRoot / "TVR.db");
      const ImportReport report = ImportStatistics(caseDb, caseRoot, exported);
      ASSERT_EQ(report.Refused, "");
      EXPECT_EQ(report.Seasons, std::vector<int>{1995});
      ASSERT_EQ(report.Skipped.size(), 1u);
      EXPECT_NE(report.Skipped[0].find(roster.filename().string()), std::string::npos) << report.Skipped[0];
      EXPECT_NE(report.Skipped[0].find("TIGERS"), std::string::npos) << report.Skipped[0];
      EXPECT_EQ(ReadWholeFile(teamFile), ReadWholeFile(PlayerFileName(season(), "TIGERS", TeamFile::Team)));
      EXPECT_EQ(ReadWholeFile(trammell), trammellBefore);
      EXPECT_NE(trammellBefore, ReadWholeFile(PlayerFileName(season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting)));
      EXPECT_EQ(ReadWholeFile(PlayerFileName(caseRoot / "TVR95", "YANKEES", "JKEY", PlayerFile::Pitching)),
                ReadWholeFile(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching)));
      EXPECT_EQ(Rows(caseDb), Rows(*db));
    }
    fs::remove_all(caseRoot);
  }
}

// Each damage refuses the import by name and leaves the fresh root as it was.
TEST_F(ImportRoundTripTest, DamagedTreeIsRefusedWithNothingChanged) {
  struct Damage {
    const char* what;
    std::function<void(const fs::path& exportRoot, const fs::path& dataRoot, Database& db)> apply;
    const char* named;  // a text the message holds
  };
  const std::vector<Damage> damages = {
      {"a truncated record file",
       [](const fs::path& e, const fs::path&, Database&) { fs::resize_file(e / "95Stats" / "JKEY.pst", 40); },
       "JKEY.pst"},
      {"a record file that is a link out of the tree",
       [](const fs::path& e, const fs::path&, Database&) {
         fs::remove(e / "95Stats" / "DTRAMME.bst");
         fs::create_symlink("/etc/hostname", e / "95Stats" / "DTRAMME.bst");
       },
       "DTRAMME.bst"},
      {"a player code with a path in it",
       [](const fs::path&, const fs::path& d, Database&) {
         const fs::path roster = PlayerFileName(d / "TVR95", "TIGERS", TeamFile::Roster);
         RosterRecord r = ReadRosterRecord(roster, 1);
         r.BatterCode = "../../EVIL";
         WriteRosterRecord(roster, 1, r);
       },
       "EVIL"},
      {"a club named ..",
       [](const fs::path&, const fs::path&, Database& db) {
         db.Execute("INSERT INTO Teams (LeagueID, Team) VALUES (2, '..')");
       },
       "\"..\""},
      {"a damaged database copy",
       [](const fs::path& e, const fs::path&, Database&) { WriteFileWhole(e / "TVR.db", "not a database", false); },
       "TVR.db"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    const fs::path caseRoot = fresh.string() + "_case";
    const fs::path caseExport = fresh.string() + "_export";
    fs::remove_all(caseRoot);
    fs::remove_all(caseExport);
    fs::copy(fresh, caseRoot, fs::copy_options::recursive);
    fs::copy(exported, caseExport, fs::copy_options::recursive);
    {
      Database caseDb(caseRoot / "TVR.db");
      damage.apply(caseExport, caseRoot, caseDb);
      const auto files = Files(caseRoot);
      const auto rows = Rows(caseDb);
      const ImportReport report = ImportStatistics(caseDb, caseRoot, caseExport);
      EXPECT_NE(report.Refused.find(damage.named), std::string::npos) << report.Refused;
      EXPECT_NE(report.Refused.find("nothing was imported"), std::string::npos) << report.Refused;
      EXPECT_EQ(Files(caseRoot), files);
      EXPECT_EQ(Rows(caseDb), rows);
    }
    fs::remove_all(caseRoot);
    fs::remove_all(caseExport);
  }
}

// Two clubs' players bound for one file of the flat export cannot be told
// apart: neither gets it, the pair is named once, and every other file comes.
TEST_F(ImportRoundTripTest, PlayersOfTwoClubsBoundForOneFileAreLeftOutAndNamedOnce) {
  const fs::path roster = PlayerFileName(fresh / "TVR95", "TIGERS", TeamFile::Roster);
  RosterRecord r = ReadRosterRecord(roster, 1);
  r.BatterCode = "DMATTNGX";  // the stem of YANKEES' DMATTNGL
  WriteRosterRecord(roster, 1, r);
  const fs::path yankeesFile = PlayerFileName(fresh / "TVR95", "YANKEES", "DMATTNGL", PlayerFile::Batting);
  const std::string before = ReadWholeFile(yankeesFile);
  const ImportReport report = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(report.Refused, "");
  ASSERT_EQ(report.Skipped.size(), 1u);
  EXPECT_NE(report.Skipped[0].find("DMATTNG.bst"), std::string::npos) << report.Skipped[0];
  EXPECT_NE(report.Skipped[0].find("DMATTNGX of TIGERS"), std::string::npos) << report.Skipped[0];
  EXPECT_NE(report.Skipped[0].find("DMATTNGL of YANKEES"), std::string::npos) << report.Skipped[0];
  EXPECT_EQ(ReadWholeFile(yankeesFile), before);
  EXPECT_EQ(ReadWholeFile(PlayerFileName(fresh / "TVR95", "YANKEES", "JKEY", PlayerFile::Pitching)),
            ReadWholeFile(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching)));
}

// A crash after the rows are stored leaves files to put in place; the next
// start finishes them, and the season ends as one whole import makes it.
TEST_F(ImportRoundTripTest, InterruptedImportIsFinishedAtTheNextStart) {
  const PostingStepHook crash = [](PostingStep step, size_t index) {
    if (step == PostingStep::FileMoved && index == 0) throw DataFileError("TVR95", "interrupted");
  };
  ImportStatistics(*freshDb, fresh, exported, nullptr, crash);
  EXPECT_NE(StatisticsFiles(fresh / "TVR95"), StatisticsFiles(season()));
  FinishPendingPostings(*freshDb);
  EXPECT_EQ(StatisticsFiles(fresh / "TVR95"), StatisticsFiles(season()));
  EXPECT_EQ(Rows(*freshDb), Rows(*db));
}

// 1962 is imported like every other season.
TEST_F(ImportRoundTripTest, SeasonOf1962IsImported) {
  const fs::path season62 = fresh / "TVR62";
  fs::create_directories(season62 / "CARDS");
  Roster roster;
  roster.Hitters.resize(1);
  roster.Hitters[0].BatterCode = "SMUSIAL";
  WriteRoster(PlayerFileName(season62, "CARDS", TeamFile::Roster), roster);
  WriteBattingRecord(PlayerFileName(season62, "CARDS", "SMUSIAL", PlayerFile::Batting), {}, true);
  WriteTeamRecord(PlayerFileName(season62, "CARDS", TeamFile::Team), {}, true);
  freshDb->Execute("INSERT INTO Teams (LeagueID, Team) VALUES (19, 'CARDS')");
  BattingRecord batting;
  batting.SeasonAtBats = 600;
  fs::create_directories(exported / "62Stats");
  WriteFileWhole(exported / "62Stats" / "SMUSIAL.bst", Encode(batting).Bytes(), false);
  WriteFileWhole(exported / "62Stats" / "CARDS.tst", Encode(TeamRecord{}).Bytes(), false);
  {
    // A game posted in the export that this root lacks: its files are the newer.
    SQLite::Database copy((exported / "TVR.db").string(), SQLite::OPEN_READWRITE);
    copy.exec("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (19, 1, 'DERIZOZ')");
  }

  const ImportReport report = ImportStatistics(*freshDb, fresh, exported);
  ASSERT_EQ(report.Refused, "");
  EXPECT_EQ(report.Seasons, (std::vector<int>{1995, 1962}));
  EXPECT_EQ(ReadBattingRecord(PlayerFileName(season62, "CARDS", "SMUSIAL", PlayerFile::Batting)).SeasonAtBats, 600);
}

TEST(ImportStatisticsTest, NoExportFolderImportsNothing) {
  const fs::path root = fs::temp_directory_path() / ("tvr_import_none_" + std::to_string(::getpid()));
  fs::create_directories(root);
  {
    Database db(root / "TVR.db", Database::OpenMode::CreateIfMissing);
    const ImportReport report = ImportStatistics(db, root, root / "ZADUvuri");
    EXPECT_EQ(report.Refused, "");
    EXPECT_NE(report.NothingToImport.find("no export folder"), std::string::npos) << report.NothingToImport;
    EXPECT_EQ(ImportSummary(report), report.NothingToImport);
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr::import
