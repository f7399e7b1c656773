/*
 * These tests drive the stored box score and recap functions against a real database file that
 * lives for one test only. The box score tests insert a game through the fixture's Archive and the
 * recap test inserts its rows with its own SQL; both then call the public functions and compare
 * exact text, often by column. Archive gives the same names and totals whatever its arguments, so
 * a test changes only the game number, the season code, the innings or the blank home cells. A
 * changed column, row order or separator in the page shows up here or in the golden files.
 */
#include "diveved/recap/stored_box_score.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/storage/database_file_test_support.h"
#include "common/storage/source_tree_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Golden pages live beside this file, in testdata/; UPDATE_GOLDEN=1
// rewrites them.
void ExpectGolden(const std::string& text, const std::string& name) {
  testing_support::ExpectGoldenFile("diveved/recap/testdata/" + name, text);
}

// Owns one database for one test. Archive must run after SetUp, since it writes through db, and
// several games may be archived in the same test if their numbers or codes differ.
class StoredBoxScoreTest : public ::testing::Test {
 public:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test programs that run at the same time out of one
    // another's file.
    file_ = fs::temp_directory_path() / ("tvr_stored_" + std::to_string(::getpid()) + "_" + info->name() + ".db");
    // A run that was killed leaves its file behind, and CreateIfMissing would open it with the old
    // rows still in it.
    testing_support::RemoveDatabaseFile(file_);
    db = std::make_unique<Database>(file_, Database::OpenMode::CreateIfMissing);
  }
  void TearDown() override {
    // The database object has to go before its file is removed, because it still holds the file
    // open.
    db.reset();
    testing_support::RemoveDatabaseFile(file_);
  }

  // A stored game of `innings` innings, as DERIZOZ archives it; the home
  // side's cells from `homeSkip` on hold -1 (not batted).
  int64_t Archive(int game, int code, int innings, int homeSkip = 99) {
    // The column list, the marks and the values are three parallel lists of 21 entries here. The
    // loop below adds two to each per inning, so a column added to one must be added to all three
    // at the same place.
    std::string columns =
        "l_gamenumber, l_seasonleague, vc_year, vc_heading, vc_weather1, vc_weather2, vc_weather3, "
        "vc_visitorteam, vc_hometeam, l_vruns, l_vhits, l_verrors, l_hruns, l_hhits, l_herrors, "
        "vc_recap1, vc_recap2, vc_recap3, vc_recap8, vc_recap10, vc_recap11";
    std::string marks = "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?";
    std::vector<DbValue> values{int64_t{game},
                                int64_t{code},
                                std::string("1995"),
                                std::string("TIGERS (2 -  3) @ YANKEES (4 -  1)"),
                                std::string("April Night game at YANKEE STADIUM"),
                                std::string("Wind was blowing out to right at 14 mph"),
                                std::string("Temperature was 58 degrees"),
                                std::string("Detroit"),
                                std::string("New York"),
                                int64_t{3},
                                int64_t{6},
                                int64_t{1},
                                int64_t{5},
                                int64_t{8},
                                int64_t{0},
                                std::string("E - Rammel  1( 12)"),
                                std::string("DP - Tigers 1 Yankees 0"),
                                std::string("LOB - Tigers 6 Yankees 5"),
                                std::string("HR - Rammel  1( 11) Attngl  2( 17)"),
                                std::string("WP - Ennema  1( 3)"),
                                std::string("RBIS - Rammel  2( 2)")};
    // Visitors score 1 in innings 1, 4, 7 and so on, the home side 2 in innings 2, 6, 10 and so
    // on. The stored totals stay 3 and 5 for any length: nine home cells add up to 4 beside a
    // total of 5, so a 5 under R comes from the total and not from the cells. The default homeSkip
    // of 99 lies past the longest game used, so no cell is -1.
    for (int k = 1; k <= innings; ++k) {
      columns += ", l_vinn" + std::to_string(k) + ", l_hinn" + std::to_string(k);
      marks += ", ?, ?";
      values.push_back(int64_t{k % 3 == 1 ? 1 : 0});
      values.push_back(int64_t{k >= homeSkip ? -1 : (k % 4 == 2 ? 2 : 0)});
    }
    db->Execute("INSERT INTO BoxScore (" + columns + ") VALUES (" + marks + ")", values);
    // The key is taken before the hitters and pitchers are inserted, as those inserts would change
    // the last row id.
    const int64_t id = db->LastInsertRowId();
    for (const char* table : {"BoxScore_Visitor_Hitters", "BoxScore_Home_Hitters"}) {
      db->Execute("INSERT INTO \"" + std::string(table) +
                      "\" (l_boxscoreid, vc_hitter, vc_position, l_ab, l_r, l_h, l_bi, l_bb, l_so, s_bavg) "
                      "VALUES (?, 'Rammel', 'ss', 4, 1, 2, 2, 0, 0, 0.275), (?, 'Weill', 'ph', 1, 0, 0, 0, 0, 1, 0)",
                  {id, id});
    }
    // Past nine innings the first pitcher gets 11.67 innings instead of 6.67, so the longer pages
    // also show a figure with two digits before the point.
    for (const char* table : {"BoxScore_Visitor_Pitchers", "BoxScore_Home_Pitchers"}) {
      db->Execute("INSERT INTO \"" + std::string(table) +
                      "\" (l_boxscoreid, vc_pitcher, vc_record, s_ip, l_r, l_er, l_h, l_hr, l_bb, l_so, s_era) "
                      "VALUES (?, 'Orris', '(L 3-4)', ?, 5, 5, 7, 1, 2, 4, 3.5517), "
                      "(?, 'Ennema', ' ', 0.33, 0, 0, 0, 0, 1, 0, 0)",
                  {id, innings > 9 ? 11.67 : 6.67, id});
    }
    return id;
  }

  std::unique_ptr<Database> db;

 private:
  fs::path file_;
};

TEST_F(StoredBoxScoreTest, PagesOfNineTwelveAndThirtyInnings) {
  struct Case {
    int innings;
    const char* golden;
  };
  // The innings count serves as the game number too, which gives the three games in the one
  // database the numbers 9, 12 and 30.
  for (const Case& c :
       {Case{9, "stored_9_innings.txt"}, Case{12, "stored_12_innings.txt"}, Case{30, "stored_30_innings.txt"}}) {
    const int64_t id = Archive(c.innings, 1, c.innings);
    const StoredBoxScore stored = DrawStoredBoxScore(*db, c.innings, 1);
    EXPECT_EQ(stored.id, id);
    EXPECT_TRUE(stored.page.Problems.empty());
    ExpectGolden(BoxScorePageText(stored.page), c.golden);
    EXPECT_EQ(stored.page.Rows.front().FontSize, kSurfaceFont);  // "GAME#: ", before the page sets a size
  }
}

TEST_F(StoredBoxScoreTest, LineScoreColumnsFollowTheHomeCells) {
  struct Case {
    int innings;
    int homeSkip;
    std::string heading;  // the line-score heading's end
  };
  const Case cases[] = {
      {9, 99, "  R   H    E"},         // R, H, E at 70, 74, 79
      {12, 99, "   12   R   H    E"},  // 10..12 at 70, 75, 80; R, H, E at 85, 89, 94
      {9, 9, "  R   H    E"},          // a home ninth of -1 is blank, R H E stay
  };
  for (const Case& c : cases) {
    // The number is made of both case values so that the cases do not meet in the database: 189,
    // 219 and 99. Innings alone would give two games numbered 9.
    Archive(c.innings * 10 + c.homeSkip, 1, c.innings, c.homeSkip);
    const auto lines = BoxScoreTextLines(DrawStoredBoxScore(*db, c.innings * 10 + c.homeSkip, 1).page);
    const auto heading = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("1    2    3") != std::string::npos; });
    // An assertion and not an expectation, because the iterator is read on the next line and again
    // for the home line.
    ASSERT_NE(heading, lines.end());
    EXPECT_TRUE(heading->ends_with(c.heading)) << *heading;
    // Each inning takes five columns, and R stands five past the last one: 5 * 12 + 25 = 85 for
    // twelve innings. Nine innings give the 70 of the fixed layout. Columns count from 1 and
    // string positions from 0, hence the r - 1 below.
    const int r = c.innings > 9 ? 5 * c.innings + 25 : 70;
    EXPECT_EQ(heading->find('R'), static_cast<size_t>(r - 1));
    // The home line's runs stand under R, also with a blank ninth.
    const std::string& home = *(heading + 2);
    EXPECT_EQ(home.substr(static_cast<size_t>(r - 1), 1), "5") << home;
    if (c.homeSkip == 9) {
      EXPECT_EQ(home.substr(64, 1), " ") << home;  // the ninth's column 65
    }
  }
}

// An ordinary game has its year line cut to the heading's length, 28 + 4 + 2 = 34 characters. With
// an all-star club it keeps its trailing blanks, 29 + 4 + 17 = 50. The last case has only the home
// club as an all-star team, in small letters, so one side is enough.
TEST_F(StoredBoxScoreTest, AnAllStarClubInAnyLetterCaseKeepsTheYearLineUncut) {
  // The stored heading has 34 characters: 17 centring blanks a side.
  struct Case {
    const char* visitor;
    const char* home;
    std::string yearLine;
  } cases[] = {
      {"Detroit", "New York", std::string(28, ' ') + "1995" + std::string(2, ' ')},  // cut to the heading
      {"AL All Stars", "NL All Stars", std::string(29, ' ') + "1995" + std::string(17, ' ')},
      {"Detroit", "nl all stars", std::string(29, ' ') + "1995" + std::string(17, ' ')},
  };
  int game = 40;
  for (const Case& c : cases) {
    const int64_t id = Archive(++game, 1, 9);
    // Archive writes the same two clubs for any game, so the case's clubs are put in afterwards,
    // by the row's key.
    db->Execute("UPDATE BoxScore SET vc_visitorteam = ?, vc_hometeam = ? WHERE l_boxscoreid = ?",
                {std::string(c.visitor), std::string(c.home), id});
    const BoxScorePage page = DrawStoredBoxScore(*db, game, 1).page;
    // Rows without texts are passed over first, as front() of an empty list is undefined.
    const auto year = std::find_if(page.Rows.begin(), page.Rows.end(), [](const BoxScoreRow& row) {
      return !row.Texts.empty() && row.Texts.front().Text.find("1995") != std::string::npos;
    });
    ASSERT_NE(year, page.Rows.end());
    EXPECT_EQ(year->Texts.front().Text, c.yearLine) << c.visitor << " / " << c.home;
  }
}

// The request is for game 5 while only game 4 is stored, so any name or weather line on the page
// would have come from the wrong row. The number asked for and the column headings still appear.
TEST_F(StoredBoxScoreTest, AGameNotInTheArchiveDrawsOnlyTheFixedParts) {
  Archive(4, 1, 9);
  const StoredBoxScore stored = DrawStoredBoxScore(*db, 5, 1);
  EXPECT_EQ(stored.id, 0);
  const std::string text = BoxScorePageText(stored.page);
  EXPECT_EQ(text.find("Detroit"), std::string::npos);
  EXPECT_EQ(text.find("Rammel"), std::string::npos);
  EXPECT_EQ(text.find("Temperature"), std::string::npos);
  EXPECT_NE(text.find(" GAME#: 5"), std::string::npos);
  EXPECT_NE(text.find("BAvg"), std::string::npos);
  // Game 4 of the other league of a shared schedule is found; not of 1995.
  Archive(4, 7, 9);
  // Game 4 is now stored under codes 1 and 7. Code 8 finds the row of 7, but code 2 does not find
  // the row of 1, so sharing is not a matter of neighbouring codes.
  EXPECT_NE(DrawStoredBoxScore(*db, 4, 8).id, 0);
  EXPECT_EQ(DrawStoredBoxScore(*db, 4, 2).id, 0);
}

TEST_F(StoredBoxScoreTest, NotesWithApostrophesAndQuotesComeBackAsTyped) {
  const int64_t id = Archive(9, 1, 9);
  EXPECT_EQ(LoadBoxScoreNotes(*db, id), "");  // no notes yet
  EXPECT_EQ(BoxScorePageText(DrawStoredBoxScore(*db, 9, 1).page).find("GAME NOTES:"), std::string::npos);
  // The text holds both kinds of quotes, a piece of SQL and the same line twice: it must be bound
  // as a value, and equal lines must not be merged.
  const std::string notes = "Don't forget O'Neill's \"catch\"\n'; DROP TABLE BoxScore; --\nsame\nsame";
  SaveBoxScoreNotes(*db, id, notes);
  EXPECT_EQ(LoadBoxScoreNotes(*db, id), notes);
  // The column is read directly to see the line ends, since LoadBoxScoreNotes turns "\r\n" back
  // into "\n" and would hide a wrong stored form.
  EXPECT_EQ(db->QueryFirst("SELECT vc_notes FROM BoxScore")->Text("vc_notes"),
            "Don't forget O'Neill's \"catch\"\r\n'; DROP TABLE BoxScore; --\r\nsame\r\nsame");
  const auto lines = BoxScoreTextLines(DrawStoredBoxScore(*db, 9, 1).page);
  // The notes close the page: one heading and four lines, each note indented by 19 blanks.
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{" GAME NOTES:", std::string(19, ' ') + "Don't forget O'Neill's \"catch\"",
                                            std::string(19, ' ') + "'; DROP TABLE BoxScore; --",
                                            std::string(19, ' ') + "same", std::string(19, ' ') + "same"}));
  // Saved empty: the heading stays; a key of no row changes nothing.
  SaveBoxScoreNotes(*db, id, "");
  // Never saved and saved empty both load as "", but the page tells them apart: the first has no
  // notes heading, the second has one.
  EXPECT_NE(BoxScorePageText(DrawStoredBoxScore(*db, 9, 1).page).find("GAME NOTES:"), std::string::npos);
  // Key 0 is what a draw gives for a game not found, so saving after such a draw must leave the
  // stored game's notes alone.
  SaveBoxScoreNotes(*db, 0, "other");
  EXPECT_EQ(LoadBoxScoreNotes(*db, id), "");
}

TEST_F(StoredBoxScoreTest, RecapListsTheSeasonsGamesByClubAndBothLeaguesOfASharedSchedule) {
  // The all-star club stands between two others in each league, so leaving it out must close the
  // gap and keep the order.
  for (const auto& [league, teams] : {std::pair{7, std::vector<std::string>{"CUBS", "AL All Stars", "METS"}},
                                      std::pair{8, std::vector<std::string>{"TIGERS", "NL All Stars", "O'S"}}})
    for (const std::string& team : teams)
      db->Execute("INSERT INTO Teams (LeagueID, Team) VALUES (?, ?)", {int64_t{league}, team});
  const auto log = [&](int game, int code, const char* visitor, const char* home, const char* hr1, const char* hr2,
                       const char* save) {
    // A null pointer becomes an empty DbValue, which stores NULL, so an absent pitcher or homer
    // differs from an empty string in the table.
    auto opt = [](const char* s) { return s ? DbValue{std::string(s)} : DbValue{}; };
    db->Execute(
        "INSERT INTO QPLog (Game, seasonLeague, VisitorTeam, HomeTeam, VisitorScore, HomeScore, winningPitcher, "
        "losingPitcher, savePitcher, PlayerHr1, PlayerHr2) VALUES (?, ?, ?, ?, 3, 5, 'KEY', 'MORRIS', ?, ?, ?)",
        {int64_t{game}, int64_t{code}, std::string(visitor), std::string(home), opt(save), opt(hr1), opt(hr2)});
  };
  // The games go in as 3, 1, 2 and under mixed codes, so neither insertion order nor one league's
  // rows alone can give the expected list.
  log(3, 8, "TIGERS", "O'S", "FIELDER 1(1)", "RIPKEN 1(3)", nullptr);
  log(1, 7, "CUBS", "METS", nullptr, nullptr, "WETTELAND");
  log(2, 8, "O'S", "TIGERS", nullptr, "RIPKEN 1(2)", nullptr);
  // It has the same number and clubs as game 1 of code 7, so only the season code can keep it out
  // of that list.
  log(1, 1, "CUBS", "METS", nullptr, nullptr, nullptr);  // another season

  EXPECT_EQ(FillRecapTeams(*db, 7), (std::vector<std::string>{"All Teams", "CUBS", "METS"}));
  for (int code : {7, 8}) {
    const auto all = FillRecapList(*db, code, "");
    ASSERT_EQ(all.size(), 3u) << code;
    EXPECT_EQ(all[0].game, 1);
    EXPECT_EQ(all[0].outcome, "CUBS  3  at  METS  5");
    EXPECT_EQ(all[0].homeRuns, "");
    EXPECT_EQ(all[0].savePitcher, "WETTELAND");
    // The separator stays when only the second homer is there, and goes when both are missing, as
    // in game 1 above.
    EXPECT_EQ(all[1].homeRuns, " , RIPKEN 1(2)");
    EXPECT_EQ(all[2].homeRuns, " FIELDER 1(1) , RIPKEN 1(3)");
    EXPECT_EQ(all[2].savePitcher, "");
    // A club with an apostrophe is only a value.
    const auto orioles = FillRecapList(*db, code, "O'S");
    ASSERT_EQ(orioles.size(), 2u);
    EXPECT_EQ(orioles[0].game, 2);
    EXPECT_EQ(orioles[1].game, 3);
  }
  EXPECT_TRUE(FillRecapList(*db, 3, "").empty());
  // One game prints as 14 lines: six labelled lines with a blank line between them, then three
  // blank lines. A missing value leaves its label in place, as "SV: " shows.
  EXPECT_EQ(RecapPrintLines(FillRecapList(*db, 1, "")),
            (std::vector<std::string>{"Game: 1", "", "Outcome: CUBS  3  at  METS  5", "", "Homeruns; ", "", "WP: KEY",
                                      "", "LP: MORRIS", "", "SV: ", "", "", ""}));
}

}  // namespace
}  // namespace tvr
