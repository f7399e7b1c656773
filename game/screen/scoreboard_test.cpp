// The scoreboard's line-score pages and the batter's plays of the game.

#include "game/screen/scoreboard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "common/formats/binary_record.h"
#include "common/formats/card_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/screen/game_panels.h"

namespace tvr {
namespace {

class LineScorePages : public ::testing::Test {
 protected:
  // The half-inning `inning` with the two clubs' runs so far; the innings
  // before it keep the runs `Earlier` stored.
  void At(float inning, int visitorRuns, int homeRuns) {
    GameState& s = game.state;
    s.InningValue = inning;
    const bool bottom = inning != static_cast<float>(static_cast<int>(inning));
    s.VisitorBatting = bottom ? 0 : 1;
    s.HomeBatting = bottom ? 1 : 0;
    s.TeamRuns = {static_cast<int16_t>(visitorRuns), static_cast<int16_t>(homeRuns)};
    UpdateLineScorePage(game, boxes);
  }
  // Innings 1..n as played: the visitors' and the home club's runs.
  void Earlier(const std::vector<std::pair<int, int>>& innings) {
    for (size_t i = 0; i < innings.size(); ++i) {
      game.state.VisitorLineScore[i + 1] = static_cast<int16_t>(innings[i].first);
      game.state.HomeLineScore[i + 1] = static_cast<int16_t>(innings[i].second);
    }
  }
  std::string Row(const std::array<std::string, 10>& row) {
    std::string text;
    for (const std::string& box : row) text += "[" + box + "]";
    return text;
  }

  SeededRandom rng{1}, wording{2};
  HeadlessScreen screen;
  Game game{rng, wording, screen};
  LineScoreBoxes boxes;
};

TEST_F(LineScorePages, FirstInningsFillAsTheyArePlayed) {
  At(0.0f, 0, 0);
  EXPECT_EQ(Row(boxes.Visitor), "[][][][][][][][][][]");
  EXPECT_EQ(Row(boxes.Home), "[][][][][][][][][][]");
  At(0.0f, 2, 0);
  EXPECT_EQ(boxes.Visitor[0], "2");
  // The bottom half shows the visitors' runs, a zero too.
  At(0.5f, 2, 0);
  EXPECT_EQ(boxes.Visitor[0], "2");
  EXPECT_EQ(boxes.Home[0], "");
  // A home half without a run stays blank until the next top half.
  At(1.0f, 2, 0);
  EXPECT_EQ(boxes.Home[0], "0");
  EXPECT_EQ(boxes.Visitor[1], "");
  At(1.5f, 2, 1);
  EXPECT_EQ(boxes.Visitor[1], "0");
  EXPECT_EQ(boxes.Home[1], "1");
}

TEST_F(LineScorePages, ExtraInningsTurnThePage) {
  Earlier({{1, 0}, {0, 0}, {0, 2}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  // The bottom of the 10th uses box 9 of the first page.
  At(9.5f, 2, 2);
  EXPECT_EQ(boxes.Visitor[9], "0");
  EXPECT_EQ(Row(boxes.Visitor), "[1][0][0][0][1][0][0][0][0][0]");
  EXPECT_EQ(Row(boxes.Home), "[0][0][2][0][0][0][0][0][0][]");
  // The top of the 11th blanks every box; its runs go to box 0.
  game.state.VisitorLineScore[10] = 0;
  game.state.HomeLineScore[10] = 0;
  At(10.0f, 2, 2);
  EXPECT_EQ(Row(boxes.Visitor), "[ ][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  EXPECT_EQ(Row(boxes.Home), "[ ][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  At(10.0f, 3, 2);
  EXPECT_EQ(boxes.Visitor[0], "1");
  At(10.5f, 3, 2);
  EXPECT_EQ(boxes.Visitor[0], "1");
  EXPECT_EQ(boxes.Home[0], " ");
  // The top of the 12th shows both clubs' runs of the 11th in box 0.
  At(11.0f, 3, 2);
  EXPECT_EQ(boxes.Visitor[0], "1");
  EXPECT_EQ(boxes.Home[0], "0");
  EXPECT_EQ(boxes.Visitor[1], " ");
}

TEST_F(LineScorePages, NothingIsPostedPastTheThirtiethInning) {
  At(29.5f, 4, 4);
  const LineScoreBoxes before = boxes;
  At(30.0f, 5, 4);
  EXPECT_EQ(boxes.Visitor, before.Visitor);
  EXPECT_EQ(boxes.Home, before.Home);
}

// The batting slot's score-sheet cells of the current page.
class BatterPlays : public ::testing::Test {
 protected:
  void Code(int inning, int slotIndex, const char* code) {
    std::string stored = code;
    stored.resize(8, ' ');
    state.VisitorScoreSheet[(inning - 1) * 9 + 3][slotIndex] = stored;
  }
  GameState state;
  void SetUp() override {
    state.VisitorBatting = 1;
    state.VisitorBattingSlot = 3;
  }
};

TEST_F(BatterPlays, CodesStandEarliestFirstWithTheirInnings) {
  state.InningValue = 6.0f;
  Code(1, 0, "E4");
  Code(4, 0, "GO 6-3");
  const auto lines = BatterPlayLines(state, 4);
  EXPECT_EQ(lines[0], "INN 1  INN 4");
  // A code is printed up to its first blank, the rest on the line below; a
  // code without a blank fills line 2 alone.
  EXPECT_EQ(lines[1], "E4     GO ");
  EXPECT_EQ(lines[2], "       6-3");
  // Every column is seven wide, whatever its code.
  Code(5, 0, "PO (if)");
  Code(6, 0, "SF");
  const auto more = BatterPlayLines(state, 4);
  EXPECT_EQ(more[0], "INN 1  INN 4  INN 5  INN 6");
  EXPECT_EQ(more[1], "E4     GO     PO     SF");
  EXPECT_EQ(more[2], "       6-3    (if)");
}

// A piece longer than its column runs on under the next one, which prints
// over it from its own column on.
TEST_F(BatterPlays, ALongPieceIsPrintedOverByTheNextColumn) {
  state.InningValue = 3.0f;
  Code(1, 0, "XXXXXXXX");
  Code(2, 0, "E4");
  Code(3, 0, "GO 3U");
  const auto lines = BatterPlayLines(state, 4);
  EXPECT_EQ(lines[1], "XXXXXXXE4     GO ");
  EXPECT_EQ(lines[2], "              3U");
}

TEST_F(BatterPlays, TwoCodesOfOneCellShowTheLaterSlotFirst) {
  state.InningValue = 3.0f;
  Code(3, 0, "F8");
  Code(3, 1, "K");
  const auto lines = BatterPlayLines(state, 5);
  EXPECT_EQ(lines[0], "INN 3  INN 3");
  EXPECT_EQ(lines[1], "K      F8");
}

TEST_F(BatterPlays, OnlyTheCurrentPageAndTheGameCountsLimitTheList) {
  Code(9, 0, "1B");
  Code(11, 0, "BB");
  Code(12, 0, "HR");
  state.InningValue = 11.5f;  // the 12th: innings 11 and 12 only
  EXPECT_EQ(BatterPlayLines(state, 9)[0], "INN 11 INN 12");
  // A substitute's own counts allow one code: the latest.
  EXPECT_EQ(BatterPlayLines(state, 1)[0], "INN 12");
  EXPECT_EQ(BatterPlayLines(state, 0)[0], "");
  Code(21, 0, "K");
  Code(22, 0, "F7");
  state.InningValue = 21.0f;  // the 22nd: innings 21 and 22 only
  EXPECT_EQ(BatterPlayLines(state, 9)[0], "INN 21 INN 22");
  state.InningValue = 30.0f;
  EXPECT_EQ(BatterPlayLines(state, 9)[0], "");
}

TEST(FatigueLight, GreenYellowRed) {
  EXPECT_EQ(FatigueLightColour(0.5f), 0x0000FF00u);
  EXPECT_EQ(FatigueLightColour(0.0f), 0x0000FFFFu);
  EXPECT_EQ(FatigueLightColour(-1.9f), 0x0000FFFFu);
  EXPECT_EQ(FatigueLightColour(-2.0f), 0x000000FFu);
}

// A season folder of its own for the files the panels and the caption read.
class SeasonFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tvr_panels_" + std::to_string(::getpid()) + "_" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game.seasonFolder = folder;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  SeededRandom rng{1}, wording{2};
  HeadlessScreen screen;
  Game game{rng, wording, screen};
};

using LeaderRanksTest = SeasonFiles;

TEST_F(LeaderRanksTest, MarksFollowTheLeagueListsOfTheColumns) {
  // The American League's half (1995 AL, code 1): average first, home runs
  // third, on-base second; the National League's half names him first in
  // everything and must not count.
  RecordBytes leaders(std::string(2800, ' '));
  auto put = [&](size_t half, size_t list, int rank, const std::string& name) {
    leaders.SetText(half + list + 20 * static_cast<size_t>(rank - 1), 20, name);
  };
  for (size_t list = 0; list < 1400; list += 200) put(0, list, 1, "03Someone");
  put(1400, 0, 1, "05Carter   ");  // batting average
  put(1400, 800, 2, "07Other");    // home runs
  put(1400, 800, 3, "05Carter");   // home runs
  put(1400, 200, 10, "05Carter");  // on-base average
  WriteFileAtomically(folder / "LEADERS", leaders.Bytes());
  game.state.LeagueSeasonCode = 1;
  EXPECT_EQ(LeaderRanks(game, "05Carter", false), (std::array<std::string, 4>{"*1*", "*3*", "", ""}));
  EXPECT_EQ(LeaderRanks(game, "05Carter", true), (std::array<std::string, 4>{"*1*", "*10*", "", ""}));
  EXPECT_EQ(LeaderRanks(game, "05Nobody", false), (std::array<std::string, 4>{}));
  // The National League reads the first half.
  game.state.LeagueSeasonCode = 2;
  EXPECT_EQ(LeaderRanks(game, "03Someone", false), (std::array<std::string, 4>{"*1*", "*1*", "*1*", "*1*"}));
}

TEST_F(LeaderRanksTest, AMissingOrDamagedFileGivesNoMarks) {
  game.state.LeagueSeasonCode = 1;
  EXPECT_EQ(LeaderRanks(game, "05Carter", false), (std::array<std::string, 4>{}));
  EXPECT_FALSE(std::filesystem::exists(folder / "Leaders")) << "reading never creates the file";
  WriteFileAtomically(folder / "Leaders", "short");
  EXPECT_EQ(LeaderRanks(game, "05Carter", false), (std::array<std::string, 4>{}));
}

using BaseBoxes = SeasonFiles;

// A base box: the runner's name without its prefix, at most nine letters,
// then his steal ratings and speed from his card against the pitcher's hand.
TEST_F(BaseBoxes, NameCutToNineLettersWithTheCardsRatings) {
  GameState& s = game.state;
  s.VisitorTeamName = "TIGERS";
  s.VisitorBatting = 1;
  s.HomePitcherThrows = "L";
  std::filesystem::create_directories(folder / "TIGERS");
  HitterCard card;
  card.Name = "03LONGFELLOWS";
  card.SpeedLetter = "B";
  card.StealRating = 14;
  card.AutoStealRating = 3;
  WriteHitterCardFile(HitterCardPath(folder, "TIGERS", OpposingHand::Left, "03LONGFELLOWS"), card);
  s.RunnerNameFirst = "  ";
  s.RunnerNameThird = "03LONGFELLOWS";
  const ScoreboardTexts t = ScoreboardFor(game);
  EXPECT_EQ(t.BASE[1], "");
  EXPECT_EQ(t.BASE[2], "");
  EXPECT_EQ(t.BASE[3], "LONGFELLO 14(3)  B");
}

// A club is shown by its city from the Teams table; an all-star club by its
// own name, even where the table gives it a city.
TEST_F(BaseBoxes, TheScoreboardNamesAClubByItsCityAndAnAllStarClubByItsName) {
  Database db(folder / "TVR.db", Database::OpenMode::CreateIfMissing);
  db.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (1, 'TIGERS', 'DETROIT')");
  db.Execute("INSERT INTO Teams (LeagueID, Team, TeamCity) VALUES (1, 'AL STARS', 'NOWHERE')");
  game.database = &db;
  game.state.LeagueSeasonCode = 1;
  EXPECT_EQ(ScoreboardTeamName(game, "TIGERS      "), "DETROIT");
  EXPECT_EQ(ScoreboardTeamName(game, "AL STARS    "), "AL STARS");
  game.database = nullptr;
}

using StatPanelsTest = SeasonFiles;

// The panels of a pitcher batting in his first game of the season: a hit
// today still shows .000 while his season has no at-bats, his own endurance
// follows "FTG", the opposing pitcher without innings has an ERA of .00, and
// the middle innings blank the card's home runs and runs batted in.
TEST_F(StatPanelsTest, FirstGameAveragesNoInningsAndAPitcherBatting) {
  GameState& s = game.state;
  s.VisitorTeamName = "TIGERS";
  s.HomeTeamName = "RED SOX";
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 9;
  s.VisitorLineup[9] = "01STARTER";
  s.VisitorPositions[9] = 1;
  s.VisitorPitcherEndurance = 4.5f;
  s.HomePitcher = "01RELIEVER";
  s.HomePitcherEndurance = 0.0f;
  s.HomePitcherThrows = "R";
  for (const char* team : {"TIGERS", "RED SOX"}) std::filesystem::create_directories(folder / team);
  BattingRecord b;
  b.GameAtBats = 2;
  b.GameSingles = 1;
  WriteBattingRecord(PlayerFileName(folder, "TIGERS", "01STARTER", PlayerFile::Batting), b, true);
  WritePitchingRecord(PlayerFileName(folder, "RED SOX", "01RELIEVER", PlayerFile::Pitching), PitchingRecord{}, true);
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    HitterCard card;
    card.Name = "01STARTER";
    card.HomeRuns = 2;
    card.RunsBattedIn = 7;
    WriteHitterCardFile(HitterCardPath(folder, "TIGERS", hand, "01STARTER"), card);
  }
  struct Case {
    float inning;
    const char* heads;
    const char* cardHomeRuns;
  };
  for (const Case& c : {Case{2.5f, "HR", "2"}, Case{3.0f, "OBP%", ""}, Case{5.5f, "OBP%", ""}, Case{6.0f, "HR", "2"}}) {
    SCOPED_TRACE(c.inning);
    s.InningValue = c.inning;
    const StatPanels p = BatterPitcherPanels(game);
    EXPECT_EQ(p.BatterName, "STARTER   P    FTG 4.5");
    EXPECT_EQ(p.AtBats, "2");
    EXPECT_EQ(p.Average, ".000");
    EXPECT_EQ(p.Heads[0], c.heads);
    if (p.MiddleInnings) {
      EXPECT_EQ(p.Columns[0], ".000");
      EXPECT_EQ(p.Columns[1], ".000");
    }
    EXPECT_EQ(p.Era, ".00");
    EXPECT_EQ(p.PitcherFatigue, "FATIGUE: .0");
    EXPECT_EQ(p.FatigueLight, 0x0000FFFFu);
    EXPECT_EQ(p.CardHomeRuns, c.cardHomeRuns);
  }
}

using LineupColumn = SeasonFiles;

// The lineup column's averages: the card's first printed average in 1995,
// its second in 1964; replay averages .000 before the first at-bat.
TEST_F(LineupColumn, CardAverageBySeasonAndReplayAverageWithoutAtBats) {
  GameState& s = game.state;
  s.VisitorTeamName = "TIGERS";
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 1;
  s.HomePitcherThrows = "R";
  std::filesystem::create_directories(folder / "TIGERS");
  s.VisitorLineup[1] = "07ROOKIE";
  HitterCard card;
  card.Name = "07ROOKIE";
  card.Average = ".281";
  card.SecondAverage = ".312";
  WriteHitterCardFile(HitterCardPath(folder, "TIGERS", OpposingHand::Right, "07ROOKIE"), card);
  WriteBattingRecord(PlayerFileName(folder, "TIGERS", "07ROOKIE", PlayerFile::Batting), BattingRecord{}, true);
  struct Case {
    int16_t leagueSeason;
    bool replay;
    const char* average;
  };
  for (const Case& c : {Case{1, false, ".281"}, Case{9, false, ".312"}, Case{1, true, ".000"}}) {
    SCOPED_TRACE(c.leagueSeason);
    s.LeagueSeasonCode = c.leagueSeason;
    const auto rows = LineupPanel(game, c.replay);
    EXPECT_EQ(rows[0].Average, c.average);
    EXPECT_TRUE(rows[0].AtPlate);
  }
}

// The column shows the batting club's lineup with its batter at the plate
// marked, he alone, from the first slot to the ninth; before the first pitch
// it shows the visitors with nobody marked.
TEST_F(LineupColumn, TheBatterAtThePlateAloneIsMarkedWhereverHeBats) {
  GameState& s = game.state;
  for (int slot = 1; slot <= 9; ++slot) {
    s.VisitorLineup[slot] = "0" + std::to_string(slot) + "VISITOR" + std::to_string(slot);
    s.HomeLineup[slot] = "0" + std::to_string(slot) + "HOME" + std::to_string(slot);
  }
  struct Case {
    int16_t visitorBatting, homeBatting, visitorSlot, homeSlot;
    const char* club;
    int marked;  // 0: nobody
  };
  for (const Case& c : {Case{1, 0, 1, 5, "VISITOR", 1}, Case{1, 0, 9, 5, "VISITOR", 9}, Case{1, 0, 4, 9, "VISITOR", 4},
                        Case{0, 1, 4, 1, "HOME", 1}, Case{0, 1, 2, 9, "HOME", 9}, Case{0, 0, 3, 6, "VISITOR", 0}}) {
    SCOPED_TRACE(std::string(c.club) + " " + std::to_string(c.marked));
    s.VisitorBatting = c.visitorBatting;
    s.HomeBatting = c.homeBatting;
    s.VisitorBattingSlot = c.visitorSlot;
    s.HomeBattingSlot = c.homeSlot;
    const auto rows = LineupPanel(game, false);
    for (int slot = 1; slot <= 9; ++slot) {
      EXPECT_NE(rows[slot - 1].Player.find(c.club + std::to_string(slot)), std::string::npos) << rows[slot - 1].Player;
      EXPECT_EQ(rows[slot - 1].AtPlate, slot == c.marked) << slot;
    }
  }
}

using DefenseRatings = SeasonFiles;

// The defense panel's ratings by position: the arm letter after outfielders
// and catchers, the double-play rating after middle infielders, the first E
// alone for a pitcher; in a season with second ratings a player away from
// his first listed position shows his second pair unless it is -1 and -1.
TEST_F(DefenseRatings, TextByPositionAndSecondPairAwayFromTheFirstPosition) {
  GameState& s = game.state;
  s.VisitorTeamName = "TIGERS";
  s.HomeBatting = 1;  // the visitors are in the field
  std::filesystem::create_directories(folder / "TIGERS");
  auto card = [&](const std::string& name, int16_t secondRange, int16_t secondError) {
    HitterCard c;
    c.Name = name;
    c.ArmLetter = "A";
    c.RangeRating = 2;
    c.ErrorRating = 9;
    c.DoublePlayRating = 3;
    c.SecondRangeRating = secondRange;
    c.SecondErrorRating = secondError;
    WriteHitterCardFile(HitterCardPath(folder, "TIGERS", OpposingHand::Right, name), c);
  };
  card("05FIRST", 4, 12);
  card("06NOSECOND", -1, -1);
  Roster roster;
  for (const char* code : {"05FIRST", "06NOSECOND"}) {
    RosterRecord r;
    r.BatterCode = code;
    r.BatterCode.resize(20, ' ');
    r.Positions[1] = 3;  // listed first at first base
    roster.Hitters.push_back(r);
  }
  WriteRoster(PlayerFileName(folder, "TIGERS", TeamFile::Roster), roster);
  struct Case {
    int16_t leagueSeason;
    const char* player;
    int16_t position;
    const char* text;
  };
  const Case cases[] = {
      {1, "05FIRST", 2, " F2 E9(A)"},
      {1, "05FIRST", 8, " F2 E9(A)"},
      {1, "05FIRST", 6, " F2 E9 DP 3"},
      {1, "05FIRST", 3, " F2 E9"},
      {1, "05FIRST", 1, " E9"},
      // 1962: his first position shows the first pair, another the second.
      {19, "05FIRST", 3, " F2 E9"},
      {19, "05FIRST", 5, " F4 E12"},
      {19, "05FIRST", 1, " E9"},
      {19, "06NOSECOND", 5, " F2 E9"},
  };
  for (const Case& c : cases) {
    s.LeagueSeasonCode = c.leagueSeason;
    EXPECT_EQ(FieldingRatingText(game, c.player, c.position), c.text)
        << c.leagueSeason << " " << c.player << " " << c.position;
  }
}

using WindowCaption = SeasonFiles;

TEST_F(WindowCaption, DateNumberOrKindOfGame) {
  GameState& s = game.state;
  s.LeagueSeasonCode = 1;
  s.HomeTeamName = "RED SOX     ";
  s.VisitorTeamName = "YANKEES     ";
  auto nextGame = [&](int next) {
    AutoSeriesRecord r;
    r.NextGameNumber = static_cast<int16_t>(next);
    WriteAutoSeries(AutoSeriesFile(folder), 1, r);
  };
  // No AutoSeries file: the season has not begun, the caption stays.
  EXPECT_EQ(MainWindowCaption(game), std::nullopt);
  nextGame(1);
  EXPECT_EQ(MainWindowCaption(game), std::nullopt);
  nextGame(13);
  EXPECT_EQ(MainWindowCaption(game), "Game#: 12");
  s.InterleagueFlag = true;
  EXPECT_EQ(MainWindowCaption(game), "InterLeague Game");
  s.InterleagueFlag = false;
  s.NonScheduledGameFlag = true;
  EXPECT_EQ(MainWindowCaption(game), "Non Scheduled Game");
  // "NL" in the home club's name after its first letter, or anywhere in the
  // visitors': the all-star game.
  s.HomeTeamName = "NL STARS    ";
  EXPECT_EQ(MainWindowCaption(game), "Non Scheduled Game");
  s.HomeTeamName = "AL STARS    ";
  s.VisitorTeamName = "NL STARS    ";
  EXPECT_EQ(MainWindowCaption(game), "1995 All Star Game");
  s.GameDate = "7/11/95";
  EXPECT_EQ(MainWindowCaption(game), "Game Date: 7/11/95");
}

}  // namespace
}  // namespace tvr
