#include "game/boxscore/out_of_town.h"

#include <gtest/gtest.h>

#include "common/formats/schedule_files.h"
#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

class OutOfTownTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    AutoSeriesRecord series;
    series.NextGameNumber = 12;  // game 11 is the player's own
    WriteAutoSeries(AutoSeriesFile(season), 1, series);
    g.state.OutOfTownStartGame = 5;
    OpenDatabase();
  }
  // A posted game whose clubs scored `v` and `h` in each of nine innings.
  void Post(int code, int game, const char* visitor, const char* home, int v, int h, bool thirdMissing = false) {
    std::string columns = "l_seasonleague, l_gamenumber, vc_visitorteam, vc_hometeam, l_vruns, l_hruns";
    std::string marks = "?, ?, ?, ?, ?, ?";
    std::vector<DbValue> values = {int64_t{code}, int64_t{game}, visitor, home, int64_t{9 * v}, int64_t{9 * h}};
    for (int i = 1; i <= 8; ++i) {
      columns += ", l_vinn" + std::to_string(i) + ", l_hinn" + std::to_string(i);
      marks += ", ?, ?";
      values.push_back(int64_t{v});
      values.push_back(i == 3 && thirdMissing ? DbValue{} : DbValue{int64_t{h}});
    }
    db->Execute("INSERT INTO BoxScore (" + columns + ") VALUES (" + marks + ")", values);
  }
  // The season's next game: the one before it is the player's own.
  void NextGame(int code, int next) {
    AutoSeriesRecord series;
    series.NextGameNumber = static_cast<int16_t>(next);
    WriteAutoSeries(AutoSeriesFile(season), code, series);
  }
  std::string Board() {
    std::string text;
    for (const OutOfTownSlot& s : ShowOutOfTownScores(g).Slots)
      if (!s.Visitor.empty())
        text += s.Inning + " " + s.Visitor + " " + s.VisitorScore + " " + s.Home + " " + s.HomeScore + "\n";
    return text;
  }
};

TEST_F(OutOfTownTest, NewestGamesFirstEachClubOnceThroughTheInningReached) {
  Post(1, 11, "TORONTO", "BOSTON", 5, 5);  // the player's own game: never shown
  Post(1, 10, "SEATTLE", "OAKLAND", 1, 0);
  Post(1, 9, "NEW YORK", "DETROIT", 2, 0, true);  // the home club's third inning never stored
  Post(1, 8, "OAKLAND", "TEXAS", 1, 1);           // Oakland is shown with a newer game
  Post(2, 7, "ST. LOUIS", "CHICAGO", 1, 1);       // the other league of the season
  Post(1, 4, "CLEVELAND", "KANSAS CITY", 1, 1);   // before the wait began
  struct Case {
    float inning;
    const char* board;
  } cases[] = {
      {0.5f, "1 SEA 1 OAK 0\n1 NY 2 DET 0\n"},   {2.0f, "3 SEA 3 OAK 0\n3 NY 6 DET -\n"},
      {1.0f, "2 SEA 2 OAK 0\n2 NY 4 DET 0\n"},   {8.0f, "F SEA 9 OAK 0\nF NY 18 DET 0\n"},
      {14.5f, "F SEA 9 OAK 0\nF NY 18 DET 0\n"},
  };
  for (const Case& c : cases) {
    g.state.InningValue = c.inning;
    EXPECT_EQ(Board(), c.board) << c.inning;
  }
}

TEST_F(OutOfTownTest, SharedScheduleShowsBothLeaguesAndAnEmptyWaitShowsNothing) {
  g.state.LeagueSeasonCode = 8;
  NextGame(8, 12);
  Post(7, 10, "SEATTLE", "OAKLAND", 1, 0);
  Post(8, 9, "SAN DIEGO", "SAN FRANCISCO", 0, 1);
  g.state.InningValue = 9.0f;
  EXPECT_EQ(Board(), "F SEA 9 OAK 0\nF SD 0 SF 9\n");
  g.state.OutOfTownStartGame = 11;
  EXPECT_EQ(Board(), "");
}

// Two clubs of one city posted under the same text count as one club: only
// the newer of their games is shown.
TEST_F(OutOfTownTest, ClubsOfOneCityCountAsOne) {
  g.state.LeagueSeasonCode = 13;
  NextGame(13, 12);
  Post(13, 10, "NEW YORK", "BOSTON", 1, 0);
  Post(14, 9, "TEXAS", "NEW YORK", 0, 2);
  Post(14, 8, "ATLANTA", "HOUSTON", 1, 1);
  g.state.InningValue = 8.5f;
  EXPECT_EQ(Board(), "F NY 9 BOS 0\nF ATL 9 HOU 9\n");
}

// Without the automatic-series record the game at hand is not known: the
// board shows no game, and says why.
TEST_F(OutOfTownTest, ABoardWithoutTheGameNumberSaysWhy) {
  Post(1, 10, "SEATTLE", "OAKLAND", 1, 0);
  g.state.InningValue = 9.0f;
  ASSERT_EQ(Board(), "F SEA 9 OAK 0\n");
  fs::remove(AutoSeriesFile(season));
  const OutOfTownBoard board = ShowOutOfTownScores(g);
  EXPECT_EQ(Board(), "");
  ASSERT_EQ(board.Problems.size(), 1u);
  EXPECT_NE(board.Problems[0].find("AutoSeries"), std::string::npos) << board.Problems[0];
}

TEST(OutOfTownNames, Abbreviations) {
  const std::pair<const char*, const char*> cases[] = {
      {"SAN FRANCISCO", "SF"}, {"ST. LOUIS", "STL"}, {"SAN DIEGO", "SD"}, {"NEW YORK", "NY"},
      {"Toronto", "TOR"},      {"LA", "LA"},         {"New York", "NEW"},
  };
  for (const auto& [club, shown] : cases) EXPECT_EQ(AbbreviateClubName(club), shown) << club;
}

}  // namespace
}  // namespace tvr
