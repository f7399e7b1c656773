/*
 * Checks the season chooser and the club list against real folders, a real activeDir file and a
 * real database. Each test works under a root directory that the fixture makes before it and
 * deletes after it. Seasons count as installed merely because their folders exist, so empty
 * directories are enough.
 */
#include "boardgame/scorvex/board_program.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/storage/database.h"

namespace tvr::board {
namespace {

namespace fs = std::filesystem;

class BoardProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("tvr_board_program_" + std::to_string(::getpid()));
    // Clears what an aborted run with the same process id may have left.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(BoardProgramTest, SeasonListOffersInstalledSeasonsNationalFirstAndNever1956) {
  EXPECT_EQ(FillBoardSeasonList(root), std::vector<std::string>{"Select Season"});
  fs::create_directories(root / "TVR95");
  fs::create_directories(root / "TVR56");  // 1956 is never offered
  EXPECT_EQ(FillBoardSeasonList(root), (std::vector<std::string>{"Select Season", "1995 NL", "1995 AL"}));
  // 2004 and 1962 are created after 1995 yet must appear on either side of it, so the order cannot
  // come from the creation of the folders.
  fs::create_directories(root / "TVR04");
  fs::create_directories(root / "TVR62");
  EXPECT_EQ(FillBoardSeasonList(root), (std::vector<std::string>{"Select Season", "2004 NL", "2004 AL", "1995 NL",
                                                                 "1995 AL", "1962 NL", "1962 AL"}));
}

TEST_F(BoardProgramTest, ChoosingASeasonSetsItsCodeAndRewritesActiveDir) {
  struct Case {
    const char* text;
    int16_t code;
    const char* folder;
  };
  // The later seasons list the National League under the lower code.
  for (const Case& c : {Case{"1995 NL", 2, "TVR95/"}, Case{"1969 NL", 11, "TVR69/"}, Case{"1969 AL", 12, "TVR69/"},
                        Case{"1997 NL", 17, "TVR97/"}, Case{"1956 AL", 22, "TVR56/"}}) {
    // Names the season text in a failure, since the checks in this loop are shared by all five
    // cases.
    SCOPED_TRACE(c.text);
    BoardProgram p;
    p.dataRoot = root;
    ASSERT_TRUE(ChooseSeason(p, c.text));
    EXPECT_EQ(p.LeagueSeasonCode, c.code);
    EXPECT_EQ(p.SeasonFolder, c.folder);
    // Read back from disk, so the file is checked as well as the program's fields.
    const CurrentSeason written = ReadActiveDir(root);
    EXPECT_EQ(written.LeagueSeasonCode, c.code);
    EXPECT_EQ(written.SeasonFolder, c.folder);
  }

  BoardProgram p;
  p.dataRoot = root;
  ASSERT_TRUE(ChooseSeason(p, "1995 NL"));
  // The default is true; false makes the later check able to notice a reset.
  p.GameLockedDown = false;
  EXPECT_FALSE(ChooseSeason(p, "Select Season"));
  EXPECT_EQ(p.LeagueSeasonCode, 2);
  EXPECT_FALSE(p.GameLockedDown);  // a season change leaves the game being entered alone
  // The refused text must leave the file as the successful choice wrote it, not only the fields.
  EXPECT_EQ(ReadActiveDir(root).LeagueSeasonCode, 2);
}

TEST_F(BoardProgramTest, TeamListsKeepTableOrderJoinSharedSchedulesAndDropAllStars) {
  // The file does not exist yet; creating it also makes the Teams table that the inserts below
  // rely on.
  Database db(root / "TVR.db", Database::OpenMode::CreateIfMissing);
  const auto add = [&db](int64_t league, const std::string& team) {
    db.Execute("INSERT INTO Teams (LeagueID, Team, RunsScored, ERA) VALUES (?, ?, 0, 0)", {league, team});
  };
  // The two leagues alternate, so a list grouped by league would put SHOOTING STARS before or
  // after the wrong club only by chance of the code asked for.
  add(7, "Yankees");
  add(8, "Cubs");
  add(7, "AL All Stars");
  add(8, "SHOOTING STARS");  // capitals: a club of its own
  add(1, "Tigers");
  add(2, "Reds");
  EXPECT_EQ(FillBoardTeamLists(db, 7), (std::vector<std::string>{"Yankees", "Cubs", "SHOOTING STARS"}));
  EXPECT_EQ(FillBoardTeamLists(db, 8), (std::vector<std::string>{"Yankees", "Cubs", "SHOOTING STARS"}));
  // Codes 1 and 2 are the two leagues of 1995, which share no schedule: each lists its own club
  // alone.
  EXPECT_EQ(FillBoardTeamLists(db, 1), std::vector<std::string>{"Tigers"});
  EXPECT_EQ(FillBoardTeamLists(db, 2), std::vector<std::string>{"Reds"});
}

}  // namespace
}  // namespace tvr::board
