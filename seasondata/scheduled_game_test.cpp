#include "seasondata/scheduled_game.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/formats/game_state.h"
#include "common/formats/game_state_file.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/storage/file_io.h"
#include "seasondata/demo_season.h"
#include "seasondata/parks.h"
#include "seasondata/season_clubs.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

// Data roots of the tests go to a memory file system where there is one: the
// record writers flush every file to disk, which costs more than the making.
fs::path ScratchBase() {
  std::error_code ec;
  if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// A data root of one season, made for one test.
class PrepareScheduledGameTest : public ::testing::Test {
 protected:
  void Make(int year) {
    root = ScratchBase() / ("tvr_ready_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    MakeDemoSeason(root, DemoSeasonOptions{3, {year}});
    season = root / ("TVR" + std::to_string(year).substr(2));
    schedule = ReadSchedule(*ScheduleFile(season, year == 2002 ? 7 : 22));
  }
  void TearDown() override { fs::remove_all(root); }

  // The first game between two National League clubs (numbers 1 to 16).
  int FirstNationalLeagueGame() const {
    for (size_t i = 0; i < schedule.size(); ++i)
      if (schedule[i].HomeScheduleId <= 16 && schedule[i].VisitorScheduleId <= 16) return static_cast<int>(i) + 1;
    return 0;
  }

  fs::path root, season;
  std::vector<ScheduleRecord> schedule;
};

TEST_F(PrepareScheduledGameTest, LeavesTheGameAsDivevedDoesBeforeStartingGame) {
  Make(2002);
  // Under the American League code, a game of two National League clubs is
  // found through the partner league.
  const int n = FirstNationalLeagueGame();
  ASSERT_GT(n, 0);
  const PreparedGame game = PrepareScheduledGame(root, 7, n, 3);

  const CurrentSeason current = ReadActiveDir(root);
  EXPECT_EQ(current.LeagueSeasonCode, 7);
  EXPECT_EQ(current.SeasonFolder, "TVR02/");

  GameState state;
  LoadGameState(state, root);  // GAME's reader refuses anything short or damaged
  EXPECT_EQ(state.GameMode, 3);
  EXPECT_TRUE(state.VisitorComputerManaged);
  EXPECT_TRUE(state.HomeComputerManaged);
  EXPECT_FALSE(state.BoardGameFlag);
  EXPECT_EQ(state.HomeTeamName.size(), 12u);
  EXPECT_EQ(TrimBlanks(state.HomeTeamName), game.homeTeam);
  EXPECT_EQ(TrimBlanks(state.VisitorTeamName), game.visitorTeam);
  EXPECT_EQ(state.CurrentTeam, game.homeTeam);
  static const char* const kMonths[] = {"", "", "", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER"};
  EXPECT_EQ(state.GameMonth, kMonths[schedule[static_cast<size_t>(n - 1)].MonthNumber]);
  EXPECT_EQ(state.ResumeMarker, 0);

  // Both leagues of the shared schedule move on to the next game.
  const fs::path autoSeries = season / "AutoSeries";
  const AutoSeriesRecord al = ReadAutoSeries(autoSeries, 7), nl = ReadAutoSeries(autoSeries, 8);
  EXPECT_EQ(al.NextGameNumber, n + 1);
  EXPECT_EQ(nl.NextGameNumber, n + 1);
  EXPECT_EQ(al.SeriesHomeTeam, AutoSeriesName(game.homeTeam));
  EXPECT_EQ(al.SeriesVisitorTeam, AutoSeriesName(game.visitorTeam));
  EXPECT_EQ(nl.SeriesHomeTeam, std::string(9, ' '));  // the series teams stay per league

  const WeatherRecord w = ReadWeatherRecord(WeatherFilePath(season, game.homeTeam), 7);
  EXPECT_EQ(TrimBlanks(w.HomeClub), game.homeTeam);
  EXPECT_EQ(TrimBlanks(w.VisitorClub), game.visitorTeam);
  EXPECT_EQ(TrimBlanks(w.TimeOfDay), schedule[static_cast<size_t>(n - 1)].DayNightCode == 1 ? "DAY" : "NIGHT");
  EXPECT_EQ(TrimBlanks(w.ParkName), HomeParkOf(game.homeTeam, 7)->ballPark);
  EXPECT_EQ(w.ParkLeague, 1);
  const int t = w.Temperature;
  const int expected = t < 56 ? 0 : t <= 77 ? 2 : t <= 90 ? 0 : (TrimBlanks(w.TimeOfDay) == "DAY" ? -4 : -2);
  EXPECT_EQ(w.TemperatureEnduranceAdjustment, expected);

  // A run until a club plays again stops both leagues at that club.
  const PreparedGame next = PrepareScheduledGame(root, 8, n + 1, 4);
  EXPECT_EQ(ReadAutoSeries(autoSeries, 8).StopAtTeam, AutoSeriesName(next.homeTeam));
  EXPECT_EQ(ReadAutoSeries(autoSeries, 7).StopAtTeam, AutoSeriesName(next.homeTeam));
  EXPECT_EQ(ReadAutoSeries(autoSeries, 7).NextGameNumber, n + 2);
}

TEST_F(PrepareScheduledGameTest, EachPlayModeSetsItsOwnValues) {
  Make(1956);
  const struct {
    int mode;
    bool computerManaged;
    bool boardGame;
  } cases[] = {{0, false, true}, {1, false, false}, {2, true, false}, {4, true, false}, {5, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const PreparedGame game = PrepareScheduledGame(root, 22, 10, c.mode);
    GameState state;
    LoadGameState(state, root);
    EXPECT_EQ(state.GameMode, c.mode);
    EXPECT_EQ(state.HomeComputerManaged, c.computerManaged);
    EXPECT_EQ(state.BoardGameFlag, c.boardGame);
    const AutoSeriesRecord r = ReadAutoSeries(season / "AutoSeries", 22);
    EXPECT_EQ(r.NextGameNumber, 11);
    EXPECT_EQ(ReadAutoSeries(season / "AutoSeries", 21).NextGameNumber, 1);  // the other league keeps its place
    if (c.mode == 4) {
      EXPECT_EQ(r.StopAtTeam, AutoSeriesName(game.homeTeam));
      EXPECT_EQ(state.OutOfTownStartGame, 10);
    }
    if (c.mode == 5) {
      EXPECT_EQ(r.TargetGameNumber, 10);
    }
  }
}

TEST_F(PrepareScheduledGameTest, RefusesWhatCannotBePlayedAndWritesNothing) {
  Make(1956);
  const std::string activeDirBefore = ReadWholeFile(root / "activeDir");
  const int past = static_cast<int>(schedule.size()) + 1;
  EXPECT_THROW(PrepareScheduledGame(root, 22, past, 2), std::invalid_argument);
  EXPECT_THROW(PrepareScheduledGame(root, 22, 1, 6), std::invalid_argument);
  EXPECT_THROW(PrepareScheduledGame(root, 23, 1, 2), std::invalid_argument);
  EXPECT_THROW(PrepareScheduledGame(root, 1, 1, 2), DataFileError);  // no 1995 season in this root
  EXPECT_EQ(ReadWholeFile(root / "activeDir"), activeDirBefore);
  EXPECT_EQ(ReadAutoSeries(season / "AutoSeries", 22).NextGameNumber, 1);
}

}  // namespace
}  // namespace tvr::demo
