#include "game/boxscore/box_score_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_model.h"
#include "game/boxscore/golden_test_support.h"
#include "game/engine/season_test_support.h"
#include "game/lineups/cm_lineup_changes.h"

namespace tvr {
namespace {

using testing_support::ExpectGolden;

// A game put together directly: both clubs' starters and pitchers with
// their statistics files, a pinch hitter, the line score of every inning.
class BoxScoreTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    GameState& s = g.state;
    s.GameMode = 1;
    s.InningValue = 9.0f;
    const auto lineup = testing_support::DefaultLineupVsRight();
    // Every player has his statistics files, as in a season folder.
    for (Side side : {Side::Visitors, Side::Home})
      for (const auto& h : testing_support::DefaultHitters()) WriteBatting(side, h.code, BattingRecord{});
    for (Side side : {Side::Visitors, Side::Home}) {
      for (int slot = 1; slot <= 9; ++slot) {
        const auto& line = lineup[static_cast<size_t>(slot - 1)];
        Of(s, side, sides::StartingLineup)[slot] = line.name;
        Of(s, side, sides::StartingPositions)[slot] = line.position == 0 ? 10 : line.position;
        BattingRecord b;
        b.GameAtBats = static_cast<int16_t>(4 + slot % 2);
        b.GameWalks = static_cast<int16_t>(slot % 2);
        b.GameSingles = static_cast<int16_t>(slot % 3);
        b.GameRunsScored = static_cast<int16_t>(slot % 2);
        b.GameStrikeouts = static_cast<int16_t>(slot % 4 == 0);
        b.SeasonAtBats = static_cast<int16_t>(100 + slot * 10);
        b.SeasonWalks = 10;
        b.SeasonSingles = static_cast<int16_t>(20 + slot);
        b.SeasonHomeRuns = static_cast<int16_t>(slot);
        if (slot == 4) b.GameHomeRuns = 1, b.GameRunsBattedIn = 2;
        if (slot == 6) b.GameErrors = 1, b.SeasonErrors = 4;
        WriteBatting(side, line.name, b);
      }
    }
    // A pinch hitter for the visitors' ninth slot, and a bench player with
    // no at-bat in the season yet.
    s.VisitorBoxScoreSubs[0] = Padded("J.BENCHSS");
    s.VisitorBoxScoreSubSlots[0] = 9;
    s.VisitorBoxScoreSubCount = 1;
    BattingRecord bench;
    bench.GameAtBats = 1;
    bench.GameWalks = 1;
    bench.SeasonAtBats = 3;
    bench.SeasonWalks = 2;
    WriteBatting(Side::Visitors, "J.BENCHSS", bench);

    s.VisitorPitchersUsedCount = 2;
    s.VisitorPitchersUsed[1] = "P.ACE";
    s.VisitorPitchersUsed[2] = "R.RELIEF";
    s.HomePitchersUsedCount = 2;
    s.HomePitchersUsed[1] = "Q.DEUCE";
    s.HomePitchersUsed[2] = "R.RELIEF";
    PitchingRecord ace;
    ace.GameInningsPitched = 6.666f;
    ace.GameSinglesAllowed = 5;
    ace.GameHomeRunsAllowed = 1;
    ace.GameWalks = 2;
    ace.GameStrikeouts = 7;
    ace.GameEarnedRuns = 3;
    ace.GameRunsAllowed = 4;
    ace.SeasonInningsPitched = 40.333f;
    ace.SeasonEarnedRuns = 15;
    WritePitching(Side::Visitors, "P.ACE", ace);
    // Came in and left without an out, a walk or a hit: no line, but his
    // wild pitch is listed.
    PitchingRecord relief;
    relief.GameWildPitches = 1;
    relief.SeasonWildPitches = 3;
    WritePitching(Side::Visitors, "R.RELIEF", relief);
    PitchingRecord deuce;
    deuce.GameInningsPitched = 11.666f;  // from ten innings on one decimal
    deuce.GameSinglesAllowed = 9;
    deuce.GameEarnedRuns = 2;
    deuce.GameRunsAllowed = 2;
    WritePitching(Side::Home, "Q.DEUCE", deuce);
    PitchingRecord closer;
    closer.GameInningsPitched = 0.333f;
    closer.GameWalks = 1;
    WritePitching(Side::Home, "R.RELIEF", closer);

    WriteTeamRecord(PlayerFileName(season, "BLUE JAYS", TeamFile::Team), TeamRecord{40, 30, {}, 70, 1, 60, 8, 500},
                    true);
    WriteTeamRecord(PlayerFileName(season, "YANKEES", TeamFile::Team), TeamRecord{35, 35, {}, 70, 0, 55, 6, 480}, true);
    WeatherRecord w = ReadWeatherRecord(WeatherFilePath(season, "YANKEES"), 1);
    w.WindDirection = 1;
    w.WindSpeed = 12;
    w.Temperature = 75;
    WriteWeatherRecord(WeatherFilePath(season, "YANKEES"), 1, w);
    // Game 3 of the season is being played: the next game is 4.
    WriteSchedule(season / "95al.sch", {{1, 2, 4, 1}, {2, 1, 4, 2}, {1, 2, 5, 2}, {2, 1, 5, 1}});
    AutoSeriesRecord series;
    series.NextGameNumber = 4;
    WriteAutoSeries(AutoSeriesFile(season), 1, series);
    Database& d = OpenDatabase();
    d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "BLUE JAYS", "TORONTO"});
    d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "YANKEES", "NEW YORK"});
  }

  static std::string Padded(std::string code) {
    code.resize(20, ' ');
    return code;
  }
  void WriteBatting(Side side, const std::string& code, const BattingRecord& b) {
    WriteBattingRecord(
        PlayerFileName(season, TrimBlanks(Of(g.state, side, sides::TeamName)), code, PlayerFile::Batting), b, true);
  }
  void WritePitching(Side side, const std::string& code, const PitchingRecord& p) {
    WritePitchingRecord(
        PlayerFileName(season, TrimBlanks(Of(g.state, side, sides::TeamName)), code, PlayerFile::Pitching), p, true);
  }
  // Runs by inning 1..n for both sides, the game ending after n innings.
  void PlayInnings(int n, const std::vector<int>& visitorRuns, const std::vector<int>& homeRuns) {
    GameState& s = g.state;
    s.TeamRuns = {0, 0};
    for (int i = 1; i <= n; ++i) {
      s.VisitorLineScore[i] = static_cast<int16_t>(visitorRuns[static_cast<size_t>(i - 1) % visitorRuns.size()]);
      s.HomeLineScore[i] = static_cast<int16_t>(homeRuns[static_cast<size_t>(i - 1) % homeRuns.size()]);
      s.TeamRuns[0] = static_cast<int16_t>(s.TeamRuns[0] + s.VisitorLineScore[i]);
      s.TeamRuns[1] = static_cast<int16_t>(s.TeamRuns[1] + s.HomeLineScore[i]);
    }
    s.VisitorHits = 11;
    s.HomeHits = 9;
    s.VisitorErrors = 1;
    s.InningValue = static_cast<float>(n);
  }
};

TEST_F(BoxScoreTest, TwelveInningGameMatchesItsPage) {
  std::vector<int> visitors(12, 0), home(12, 0);
  visitors[2] = 2, visitors[11] = 1, home[5] = 2;
  PlayInnings(12, visitors, home);
  const BoxScorePage page = RenderBoxScore(g);
  EXPECT_TRUE(page.Problems.empty()) << page.Problems.front();
  ExpectGolden("box_score_12_innings.txt", BoxScorePageText(page));
  // The first line comes before the heading sets a size: the picture's own.
  EXPECT_EQ(page.Rows.front().FontSize, kSurfaceFont);
}

TEST_F(BoxScoreTest, ThirtyInningGameShowsEveryInning) {
  std::vector<int> nothing(30, 0), home(30, 0);
  home[29] = 1;
  PlayInnings(30, nothing, home);
  g.state.InningValue = 29.5f;  // the home side won in the bottom of the 30th
  const BoxScorePage page = RenderBoxScore(g);
  ExpectGolden("box_score_30_innings.txt", BoxScorePageText(page));
  const auto lines = BoxScoreTextLines(page);
  // The innings header: 30 at column 170, then R, H and E.
  const auto header = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("R   H    E") != std::string::npos; });
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(header->substr(169, 2), "30");
  EXPECT_EQ(header->substr(174), "R   H    E");
}

// A substitute's line tells how he came in: a runner or a fielder with no
// turn at bat is no pinch hitter. The game-state file keeps it, so that a
// game read back shows the same page; a file that holds no mark for him (one
// written before) marks him "ph".
TEST_F(BoxScoreTest, SubstitutesAreMarkedByHowTheyCameInBeforeAndAfterAResume) {
  const struct {
    int16_t role;
    const char* line;
  } cases[] = {
      {kCameInToPinchHit, " Benchss ph "},
      {kCameInToPinchRun, " Benchss pr "},
      {7, " Benchss lf "},
  };
  PlayInnings(9, {1}, {0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ClearSubstituteLists(g.state);
    AddBoxScoreSubstitute(g.state, Side::Visitors, "J.BENCHSS", 9, c.role);
    const std::string shown = BoxScorePageText(RenderBoxScore(g));
    EXPECT_NE(shown.find(c.line), std::string::npos) << shown;
    SaveGameState(g.state, root);
    const GameState played = g.state;
    g.state = GameState{};
    LoadGameState(g.state, root);
    EXPECT_EQ(BoxScorePageText(RenderBoxScore(g)), shown);
    g.state = played;
  }
  for (const char* kept : {"", "  ", "xx"}) {
    BoxScoreSubMark(g.state, Side::Visitors, 0) = kept;
    EXPECT_NE(BoxScorePageText(RenderBoxScore(g)).find(" Benchss ph "), std::string::npos) << "\"" << kept << "\"";
  }
}

TEST(BoxScorePieces, SubstituteMarks) {
  const std::pair<int16_t, const char*> cases[] = {
      {kCameInToPinchHit, "ph"}, {kCameInToPinchRun, "pr"}, {0, "ph"}, {2, "c"}, {9, "rf"}, {10, "dh"}, {11, "ph"}};
  for (const auto& [role, mark] : cases) EXPECT_EQ(SubstituteMark(role), mark) << role;
}

TEST_F(BoxScoreTest, MissingFilesAreNamedAndThePageStillDraws) {
  PlayInnings(9, {1}, {0});
  fs::remove(PlayerFileName(season, "YANKEES", TeamFile::Team));
  fs::remove(PlayerFileName(season, "BLUE JAYS", "C.THIRD", PlayerFile::Batting));
  // A club in neither league of its season is shown under its own name.
  db->Execute("DELETE FROM Teams WHERE Team = 'YANKEES'");
  const BoxScorePage page = RenderBoxScore(g);
  EXPECT_EQ(BoxScoreTextLines(page)[11].substr(0, 9), " YANKEES ");
  ASSERT_GE(page.Problems.size(), 2u);
  std::string all;
  for (const auto& p : page.Problems) all += p + "\n";
  EXPECT_NE(all.find("YANKEES.TST"), std::string::npos) << all;
  EXPECT_NE(all.find("C.THIRD.BST"), std::string::npos) << all;
  // The third batter's line is there, with nothing counted.
  EXPECT_NE(BoxScorePageText(page).find(" Third 1b"), std::string::npos);
}

TEST_F(BoxScoreTest, TopOfTheFirstHasNoInningColumns) {
  g.state.InningValue = 0.0f;
  // Before game 2 there is no schedule record of the game: no month.
  AutoSeriesRecord series;
  series.NextGameNumber = 1;
  WriteAutoSeries(AutoSeriesFile(season), 1, series);
  const BoxScorePage page = RenderBoxScore(g);
  EXPECT_TRUE(page.Problems.empty());
  const auto lines = BoxScoreTextLines(page);
  EXPECT_EQ(lines[4], std::string(41, ' ') + " Night game at YANKEE STADIUM");
  const auto header = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("R   H    E") != std::string::npos; });
  ASSERT_NE(header, lines.end());
  EXPECT_EQ(header->find('R'), 24u);  // column 25
}

TEST_F(BoxScoreTest, FooterListsHoldElevenNamesAtMost) {
  Roster roster = ReadRoster(PlayerFileName(season, "BLUE JAYS", TeamFile::Roster));
  for (const RosterRecord& r : roster.Hitters) {
    BattingRecord b;
    b.GameErrors = 1;
    b.SeasonErrors = 2;
    WriteBatting(Side::Visitors, TrimBlanks(r.BatterCode), b);
  }
  ASSERT_GT(roster.Hitters.size(), 11u);
  const auto lines = BoxScoreTextLines(RenderBoxScore(g));
  const auto row =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind(" E - ", 0) == 0; });
  ASSERT_NE(row, lines.end());
  EXPECT_EQ(std::count(row->begin(), row->end(), '('), 11);
  EXPECT_NE(row->find("Leadoff 1(3)"), std::string::npos);
}

TEST(BoxScorePieces, DisplayNames) {
  struct Case {
    const char* code;
    const char* shown;
  } cases[] = {
      {"XYDOE", "Doe"},
      {"A.LEADOFF           ", "Leadoff"},
      {"KGMCDOWELL", "Mcdowell"},
      {"AB", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxScoreDisplayName(c.code), c.shown) << c.code;
}

TEST(BoxScorePieces, TitlesAndRecords) {
  GameState s;
  s.VisitorTeamName = "BLUE JAYS";
  s.HomeTeamName = "YANKEES";
  s.GameMode = 1;
  struct Case {
    int visitorRuns, homeRuns, gameMode;
    const char* visitors;
    const char* home;
    const char* title;
  } cases[] = {
      {5, 3, 1, "BLUE JAYS", "YANKEES", "BLUE JAYS (41 -  30) @ YANKEES (35 -  36)"},
      {2, 4, 1, "BLUE JAYS", "YANKEES", "BLUE JAYS (40 -  31) @ YANKEES (36 -  35)"},
      {3, 3, 1, "BLUE JAYS", "YANKEES", "BLUE JAYS  @ YANKEES "},  // tied mid-game
      {5, 3, 0, "BLUE JAYS", "YANKEES", "BLUE JAYS @ YANKEES"},    // game mode 0
      {5, 3, 1, "AL ALL STARS", "NL ALL STARS", "AL ALL STARS @ NL ALL STARS"},
  };
  for (const Case& c : cases) {
    s.TeamRuns = {static_cast<int16_t>(c.visitorRuns), static_cast<int16_t>(c.homeRuns)};
    s.GameMode = static_cast<int16_t>(c.gameMode);
    s.VisitorTeamName = c.visitors;
    s.HomeTeamName = c.home;
    EXPECT_EQ(BoxScoreTitle(s, 40, 30, 35, 35), c.title);
  }
}

TEST(BoxScorePieces, YearLineIsFittedToTheTitle) {
  // A 40-character title: 20 + 11 blanks before the year, cut to 40.
  const std::string line = CentredYearLine("1995", 40, false);
  EXPECT_EQ(line.size(), 40u);
  EXPECT_EQ(line.find("1995"), 31u);
  // Half of a 9-character title rounds to the even 4.
  EXPECT_EQ(CentredYearLine("1995", 9, false), std::string(9, ' '));
  EXPECT_EQ(CentredYearLine("1995", 9, true), std::string(16, ' ') + "1995" + std::string(4, ' '));
}

TEST(BoxScorePieces, WeatherLines) {
  WeatherRecord w;
  w.TimeOfDay = "DAY  ";
  w.ParkName = "FENWAY PARK                   ";
  w.Temperature = 81;
  w.WindSpeed = 12;
  struct Case {
    int16_t direction;
    const char* wind;
  } cases[] = {
      {0, "No Wind"},
      {1, "Wind was blowing out to left at 12 mph"},
      {8, "Wind was blowing from right to left at 12 mph"},
      {9, ""},
  };
  for (const Case& c : cases) {
    w.WindDirection = c.direction;
    const auto lines = HeadingWeatherLines("", w);
    EXPECT_EQ(lines[0], " Day game at FENWAY PARK");
    EXPECT_EQ(lines[1], c.wind);
    EXPECT_EQ(lines[2], "Temperature was 81 degrees");
  }
}

TEST(BoxScorePieces, InningsShown) {
  const std::pair<float, int> cases[] = {{0.0f, 0}, {0.5f, 1}, {4.5f, 5}, {8.5f, 9}, {9.0f, 9}, {11.5f, 12}};
  for (const auto& [inning, shown] : cases) EXPECT_EQ(BoxScoreInningsShown(inning), shown) << inning;
}

// The all-star game: no records, the month July whatever the schedule, and
// the clubs' own names in the line score instead of cities.
TEST_F(BoxScoreTest, AllStarGameShowsJulyAndTheClubNames) {
  PlayInnings(9, {1}, {0});
  GameState& s = g.state;
  s.VisitorTeamName = "AL ALL STARS";
  s.HomeTeamName = "NL ALL STARS";
  Database& d = *db;
  d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "AL ALL STARS", "BOSTON"});
  d.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (?, ?, ?)", {int64_t{1}, "NL ALL STARS", "DENVER"});
  const std::string text = BoxScorePageText(RenderBoxScore(g));
  EXPECT_NE(text.find("AL ALL STARS @ NL ALL STARS\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::string(41, ' ') + "July "), std::string::npos) << text;
  EXPECT_NE(text.find("\n AL ALL STARS "), std::string::npos) << text;
  EXPECT_NE(text.find("\n NL ALL STARS "), std::string::npos) << text;
  EXPECT_EQ(text.find("BOSTON"), std::string::npos) << text;
}

}  // namespace
}  // namespace tvr
