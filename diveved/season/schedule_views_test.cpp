#include "diveved/season/schedule_views.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/schedule_reader.h"
#include "diveved/season/starter_projection.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

TEST(StarterProjection, EraAndInningsAllowance) {
  struct EraCase {
    int earnedRuns;
    float innings;
    const char* text;
  } eras[] = {{0, 0, "0.00"}, {3, 6, "4.50"}, {9, 3, "27.00"}, {1, 6.67f, "1.35"}};
  for (const EraCase& c : eras) {
    PitchingRecord p;
    p.SeasonEarnedRuns = static_cast<int16_t>(c.earnedRuns);
    p.SeasonInningsPitched = c.innings;
    EXPECT_EQ(FormatEra(ComputePitcherEra(p)), c.text) << c.earnedRuns << " in " << c.innings;
  }

  // 200 card innings, 81 of 162 games: a pace of 100 innings and 3 more.
  PitchingRecord p;
  p.SeasonInningsPitched = 103;
  EXPECT_TRUE(IsWithinInningsAllowance(3, 200, p, 81, 0));
  p.SeasonInningsPitched = 103.5f;
  EXPECT_FALSE(IsWithinInningsAllowance(3, 200, p, 81, 0));
  // Early in the season a rested pitcher is within whatever he pitched.
  p.SeasonInningsPitched = 50;
  p.GamesRested = 2;
  EXPECT_TRUE(IsWithinInningsAllowance(3, 200, p, 3, 1));
  EXPECT_FALSE(IsWithinInningsAllowance(3, 200, p, 4, 1));
}

TEST(ScheduleViews, CaptionsAndAbbreviations) {
  EXPECT_EQ(ScheduleCaption(1), "95 AL");
  EXPECT_EQ(ScheduleCaption(8), "02 NL_AL");
  EXPECT_EQ(ScheduleCaption(13), "04 NL_AL");
  EXPECT_EQ(ScheduleCaption(11), "69 NL");
  struct Case {
    const char* club;
    int code;
    const char* abbreviation;
  } cases[] = {{"ATHLETICS", 19, "KC"}, {"ATHLETICS", 5, "Oak"}, {"BRAVES", 21, "Mil"}, {"BRAVES", 1, "Atl"},
               {"ANGELS", 9, "LA"},     {"ANGELS", 7, "Cal"},    {"METS", 2, "NY"},     {"NOBODY", 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(GetTeamAbbreviation(c.club, c.code), c.abbreviation) << c.club << c.code;
}

// A club's staff written for the test: rank, rest and code per pitcher.
struct Starter {
  const char* code;
  int rank;
  int rest;
};

class ProjectionSeason : public DivevedSeason {
 protected:
  // Replaces the pitchers of `club` with these starters (innings within
  // their cards') and sets the club's games played.
  void WriteStaff(Diveved& d, const std::string& club, const std::vector<Starter>& staff, int gamesPlayed) {
    const fs::path folder = d.SeasonFolderPath();
    const fs::path rosterFile = PlayerFileName(folder, club, TeamFile::Roster);
    Roster roster = ReadRoster(rosterFile);
    roster.Pitchers.clear();
    for (const Starter& s : staff) {
      RosterRecord r;
      r.PitcherCode = s.code;
      r.PST = 1;
      r.SRANKING = static_cast<int16_t>(s.rank);
      r.ActiveRosterFlag = 1;
      roster.Pitchers.push_back(r);
      PitchingRecord p;
      p.GamesRested = static_cast<int16_t>(s.rest);
      p.SeasonWins = 3;
      p.SeasonLosses = 1;
      WritePitchingRecord(PlayerFileName(folder, club, s.code, PlayerFile::Pitching), p, true);
    }
    WriteRoster(rosterFile, roster);
    TeamRecord team;
    team.Wins = static_cast<int16_t>(gamesPlayed);
    WriteTeamRecord(PlayerFileName(folder, club, TeamFile::Team), team, true);
  }
};

TEST_F(ProjectionSeason, PassesChooseByRestThenRankAndNeverTwice) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadCurrentScheduleGame(d, 1));
  const std::string home = TrimBlanks(d.WeatherBuffer.HomeClub);
  const std::string visitor = TrimBlanks(d.WeatherBuffer.VisitorClub);
  // The home club: rank 1 tired, rank 2 twice (the first on the roster wins).
  WriteStaff(d, home, {{"JoTired", 1, 0}, {"AlSecond", 2, 4}, {"BoAlso", 2, 4}, {"CyRested", 3, 5}}, 20);
  // The visitors have no rested pitcher at all: rank decides (pass 4).
  WriteStaff(d, visitor, {{"DiOne", 1, 0}, {"EdTwo", 2, 0}}, 20);

  ProjectionRun run;
  const std::string text = BuildProjectedMatchupText(d, run, 1, home, visitor, 0);
  EXPECT_EQ(text, "\r\nGame 1\r\n" + visitor + ": One (3 - 1 ERA: 0.00)\r\n" + home + ": Second (3 - 1 ERA: 0.00)\r\n");
  EXPECT_EQ(run.StarterCodesText, "DiOne AlSecond ");

  // The next games of the same run: a new starter each time, until none is left.
  EXPECT_NE(BuildProjectedMatchupText(d, run, 2, home, visitor, 1).find("Also"), std::string::npos);
  BuildProjectedMatchupText(d, run, 3, home, visitor, 2);
  const std::string fourth = BuildProjectedMatchupText(d, run, 4, home, visitor, 3);
  EXPECT_EQ(fourth.find(visitor + ":"), std::string::npos) << fourth;  // both visitors are taken
  EXPECT_NE(fourth.find("Tired"), std::string::npos);

  // One game into a modern season pass 1 asks a day of rest: JoTired, rested
  // one game, is the rank-1 choice.
  WriteStaff(d, home, {{"JoTired", 1, 1}, {"AlSecond", 2, 4}}, 1);
  ProjectionRun early;
  EXPECT_NE(BuildProjectedMatchupText(d, early, 1, home, visitor, 0).find(home + ": Tired"), std::string::npos);
}

// A season played with its actual lineups: the starters as listed (the
// pitcher's batting slot, or the Pitcher column when a designated hitter
// bats for him), the stored dates on every line.
TEST_F(ProjectionSeason, ListedStartersAndDatesOfAnActualLineupSeason) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadCurrentScheduleGame(d, 1));
  const std::string home = TrimBlanks(d.WeatherBuffer.HomeClub);
  const std::string visitor = TrimBlanks(d.WeatherBuffer.VisitorClub);
  WriteStaff(d, home, {{"AlHome", 1, 4}, {"CyOther", 2, 4}}, 0);
  WriteStaff(d, visitor, {{"BoVisit", 1, 4}}, 0);
  {
    Database db(d.DatabaseFile());
    const auto row = [&](int code, int game, const std::string& team, const char* date, int pitcherSlot,
                         const char* batter, const char* pitcher) {
      db.Execute(
          "INSERT INTO Lineups (SeasonLeague, Game, Team, GameDate, Bat9, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, "
          "Pos7, Pos8, Pos9, Pitcher) VALUES (?, ?, ?, ?, ?, 2, 3, 4, 5, 6, 7, 8, 9, ?, ?)",
          {int64_t{code}, int64_t{game}, team, std::string(date), std::string(batter),
           int64_t{pitcherSlot == 9 ? 1 : 10}, std::string(pitcher)});
    };
    row(1, 1, visitor, "4/26/1995", 9, "BVISIT", "XNOBODY");  // he bats ninth
    row(1, 1, home, "4/26/1995", 0, "", "AHOME");             // a designated hitter bats for him
    row(1, 2, home, "4/27/1995", 0, "", "COTHER");
    row(1, 2, visitor, "4/27/1995", 0, "", "BVISIT");
    row(14, 57, "YANKEES", "6/1/2004", 0, "", "");  // 2004 keeps one set of rows for both leagues
    row(8, 57, "YANKEES", "6/1/2002", 0, "", "");   // 2002 does not
  }
  EXPECT_EQ(
      BuildListedMatchupText(d, 1, home, visitor),
      "\r\nGame 1 [4/26/1995]\r\n" + visitor + ": Visit (3 - 1 ERA: 0.00)\r\n" + home + ": Home (3 - 1 ERA: 0.00)\r\n");
  // No row for a game: no date and no listed starter, no failure.
  EXPECT_EQ(BuildListedMatchupText(d, 3, home, visitor), "\r\nGame 3 []\r\n" + visitor + ": \r\n" + home + ": \r\n");

  d.state.ActualLineupFlags[1] = true;
  ScheduleWindowModel model;
  LoadScheduleWindow(d, model);
  EXPECT_EQ(model.nextGame, "Game 1 [4/26/1995] " + visitor + " @ " + home);
  EXPECT_EQ(model.nextFive[0].rfind("Game 2 [4/27/1995] ", 0), 0u) << model.nextFive[0];
  // Entry 1: the next listed game of each club, home club first.
  EXPECT_EQ(d.extras.SpareTextPairs[1][1].text, "OTHER VISIT ");

  Diveved al04(root_, view_, launcher_);
  al04.state.LeagueSeasonCode = 13;
  EXPECT_EQ(GetLineupGameDate(al04, 57), "6/1/2004");
  Diveved al02(root_, view_, launcher_);
  al02.state.LeagueSeasonCode = 7;
  EXPECT_EQ(GetLineupGameDate(al02, 57), "");
}

TEST_F(DivevedSeason, ScheduleWindowShowsTheNextGamesAndTheHomeStand) {
  Diveved& d = Start(2);
  const auto games = Schedule(2);
  ScheduleWindowModel model;
  LoadScheduleWindow(d, model);
  EXPECT_EQ(Series(2).NextGameNumber, 1);  // a record never written starts at game 1
  EXPECT_EQ(model.caption, "95 NL");
  EXPECT_TRUE(model.canPlay);
  EXPECT_EQ(model.nextGame.rfind("Game 1 ", 0), 0u) << model.nextGame;
  // The five games after it, the fifth too.
  for (size_t k = 0; k < 5; ++k)
    EXPECT_EQ(model.nextFive[k].rfind("Game " + std::to_string(k + 2) + " ", 0), 0u) << model.nextFive[k];
  // The match-ups: game 1 and the games right after it at the same home club.
  size_t homeStand = 1;
  while (homeStand < 7 && games[homeStand].HomeScheduleId == games[0].HomeScheduleId) ++homeStand;
  size_t listed = 0;
  for (size_t at = model.matchUps.find("\r\nGame "); at != std::string::npos;
       at = model.matchUps.find("\r\nGame ", at + 1))
    ++listed;
  EXPECT_EQ(listed, homeStand);
  // The buffers hold the next game again, for the Play Game window.
  EXPECT_EQ(d.ScheduleBuffer, games[0]);
  EXPECT_EQ(d.extras.SpareTextPairs[0][0].text, "0");
  EXPECT_EQ(d.extras.SpareTextPairs[4][0].text, "4");
  // The five entries name each starter once.
  std::vector<std::string> keys;
  for (const auto& entry : d.extras.SpareTextPairs) {
    std::istringstream words(entry[1].text);
    for (std::string key; words >> key;) keys.push_back(key);
  }
  EXPECT_FALSE(keys.empty());
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());

  // The third-last game: two lines, then blanks.
  const int count = static_cast<int>(games.size());
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count - 2), model));
  LoadScheduleWindow(d, model);
  EXPECT_FALSE(model.nextFive[1].empty());
  EXPECT_TRUE(model.nextFive[2].empty() && model.nextFive[4].empty());

  // Opened past the end: the caption, "Season Completed" and nothing else.
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count + 1), model));
  ScheduleWindowModel fresh;
  LoadScheduleWindow(d, fresh);
  EXPECT_EQ(fresh.caption, "95 NL");
  EXPECT_EQ(fresh.nextGame, "Season Completed");
  EXPECT_FALSE(fresh.canPlay);
  EXPECT_EQ(fresh.nextFive, (std::array<std::string, 5>{}));
  EXPECT_EQ(fresh.matchUps, "");
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count - 2), model));
  LoadScheduleWindow(d, model);

  // Past the end: completed, nothing to play, the other lines as they were.
  const auto before = model.nextFive;
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count + 1), model));
  EXPECT_EQ(model.nextGame, "Season Completed");
  EXPECT_FALSE(model.canPlay);
  LoadScheduleWindow(d, model);
  EXPECT_EQ(model.nextGame, "Season Completed");
  EXPECT_EQ(model.nextFive[3], before[3]);
}

// The series is the next game and the games right after it at the same home
// club; it ends for good at the first game with another home club, even when
// that club is home again within the six games after.
TEST_F(DivevedSeason, TheSeriesEndsForGoodAtTheFirstOtherHomeClub) {
  Diveved& d = Start(2);
  std::vector<ScheduleRecord> games = Schedule(2);
  const ScheduleRecord stand = games[0];
  const auto other = std::find_if(games.begin(), games.end(), [&](const ScheduleRecord& g) {
    return g.HomeScheduleId != stand.HomeScheduleId && g.HomeScheduleId != stand.VisitorScheduleId &&
           g.VisitorScheduleId != stand.HomeScheduleId && g.VisitorScheduleId != stand.VisitorScheduleId;
  });
  ASSERT_NE(other, games.end());
  const ScheduleRecord away = *other;
  // Home, home, another home club, then home again up to the seventh game.
  const ScheduleRecord week[] = {stand, stand, away, stand, stand, away, stand};
  std::copy(std::begin(week), std::end(week), games.begin());
  WriteSchedule(*ScheduleFile(d.SeasonFolderPath(), 2), games);

  ScheduleWindowModel model;
  LoadScheduleWindow(d, model);
  std::vector<std::string> listed;
  for (size_t at = model.matchUps.find("Game "); at != std::string::npos; at = model.matchUps.find("Game ", at + 1))
    listed.push_back(model.matchUps.substr(at, model.matchUps.find_first_of(" \r", at + 5) - at));
  EXPECT_EQ(listed, (std::vector<std::string>{"Game 1", "Game 2"})) << model.matchUps;
  EXPECT_EQ(model.nextFive[2].rfind("Game 4 ", 0), 0u) << model.nextFive[2];  // listed below all the same
}

TEST_F(DivevedSeason, SetGameNumberKeepsBothLeaguesOfASharedSchedule) {
  Diveved& d = Start(8);
  ScheduleWindowModel model;
  // Opened on records never written: both leagues start at game 1.
  LoadScheduleWindow(d, model);
  EXPECT_EQ(Series(8).NextGameNumber, 1);
  EXPECT_EQ(Series(7).NextGameNumber, 1);
  const int before = Series(8).NextGameNumber;
  EXPECT_FALSE(SetNextGameNumber(d, "", model));
  EXPECT_FALSE(SetNextGameNumber(d, "000", model));
  EXPECT_FALSE(SetNextGameNumber(d, "40000", model));
  EXPECT_FALSE(model.canPlay);
  EXPECT_EQ(Series(8).NextGameNumber, before);

  ASSERT_TRUE(SetNextGameNumber(d, "500", model));
  EXPECT_EQ(Series(8).NextGameNumber, 500);
  EXPECT_EQ(Series(7).NextGameNumber, 500);
  EXPECT_TRUE(model.canPlay);
  EXPECT_EQ(model.nextGame.rfind("Game#  500 ", 0), 0u) << model.nextGame;
  EXPECT_EQ(model.nextFive[0].rfind("Game#  501 ", 0), 0u);
  EXPECT_EQ(d.ScheduleBuffer, Schedule(8)[499]);  // game 500 read last, for the Play Game window

  // The last game but one: one row follows, two stay empty.
  const int count = static_cast<int>(Schedule(8).size());
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count - 1), model));
  EXPECT_EQ(model.nextFive[0].rfind("Game#  " + std::to_string(count) + " ", 0), 0u) << model.nextFive[0];
  EXPECT_TRUE(model.nextFive[1].empty() && model.nextFive[2].empty());
  EXPECT_TRUE(model.canPlay);
  // Past the schedule: stored all the same, nothing to play.
  ASSERT_TRUE(SetNextGameNumber(d, std::to_string(count + 5), model));
  EXPECT_EQ(Series(7).NextGameNumber, count + 5);
  EXPECT_TRUE(model.nextFive[0].empty() && model.nextFive[1].empty() && model.nextFive[2].empty());
  EXPECT_EQ(model.nextGame, "Season Completed");
  EXPECT_FALSE(model.canPlay);
}

TEST_F(DivevedSeason, SeasonGridMarksHomeAwayAndCompletedGames) {
  Diveved& d = Start(1);
  SetNextGame(1, 50);
  const auto games = Schedule(1);
  ASSERT_TRUE(ReadCurrentScheduleGame(d, 1));
  const std::string club = TrimBlanks(d.WeatherBuffer.HomeClub);
  const int id = games[0].HomeScheduleId;
  const std::vector<SeasonGridCell> cells = ShowTeamSeasonSchedule(d, club);
  std::vector<SeasonGridCell::Colour> expected;
  for (size_t g = 0; g < games.size() && games[g].HasGame(); ++g) {
    if (games[g].HomeScheduleId != id && games[g].VisitorScheduleId != id) continue;
    expected.push_back(g + 1 < 50                      ? SeasonGridCell::Colour::Completed
                       : games[g].HomeScheduleId == id ? SeasonGridCell::Colour::Home
                                                       : SeasonGridCell::Colour::Away);
  }
  ASSERT_EQ(cells.size(), expected.size());
  EXPECT_EQ(cells.size(), 144u);  // a 1995 club's season
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].colour, expected[i]) << i;
  EXPECT_EQ(cells[0].text.rfind("1\r\n", 0), 0u);
  const std::vector<std::string> clubs = FillScheduleTeamList(d);
  EXPECT_EQ(clubs.size(), 14u);
}

// Typing the next game changes that number alone: the rest of the series
// (its clubs, where it stops, its target game) is as the file holds it now,
// even when another program wrote it since the window read it.
TEST_F(DivevedSeason, TypingTheNextGameKeepsTheRestOfTheSeriesAsStored) {
  Diveved& d = Start(2);
  ScheduleWindowModel model;
  LoadScheduleWindow(d, model);
  AutoSeriesRecord stored = Series(2);
  stored.SeriesHomeTeam = AutoSeriesName("CUBS");
  stored.SeriesVisitorTeam = AutoSeriesName("REDS");
  stored.StopAtTeam = AutoSeriesName("CUBS");
  stored.TargetGameNumber = 30;
  WriteAutoSeries(AutoSeriesFile(d.SeasonFolderPath()), 2, stored);
  ASSERT_TRUE(SetNextGameNumber(d, "5", model));
  AutoSeriesRecord expected = stored;
  expected.NextGameNumber = 5;
  EXPECT_TRUE(Series(2) == expected) << Series(2).NextGameNumber << " [" << Series(2).SeriesHomeTeam << "] ["
                                     << Series(2).StopAtTeam << "] " << Series(2).TargetGameNumber;
}

// Who is with the club for the games ahead is the season's table's word
// alone: a starter off today's active roster is projected all the same.
TEST_F(ProjectionSeason, AStarterOffTodaysActiveRosterIsProjectedByTheSeasonsTable) {
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadCurrentScheduleGame(d, 1));
  const std::string home = TrimBlanks(d.WeatherBuffer.HomeClub);
  const std::string visitor = TrimBlanks(d.WeatherBuffer.VisitorClub);
  WriteStaff(d, home, {{"AlSecond", 1, 5}, {"CyRested", 2, 5}}, 20);
  WriteStaff(d, visitor, {{"DiOne", 1, 5}}, 20);
  const fs::path rosterFile = PlayerFileName(d.SeasonFolderPath(), home, TeamFile::Roster);
  Roster roster = ReadRoster(rosterFile);
  roster.Pitchers.front().ActiveRosterFlag = 0;
  WriteRoster(rosterFile, roster);
  ProjectionRun run;
  const std::string text = BuildProjectedMatchupText(d, run, 1, home, visitor, 0);
  EXPECT_NE(text.find(home + ": Second"), std::string::npos) << text;
}

}  // namespace
}  // namespace tvr
