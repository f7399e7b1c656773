#include "game/lineups/board_game_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/formats/card_files.h"
#include "common/formats/schedule_files.h"
#include "common/formats/weather_record.h"
#include "common/storage/source_tree_test_support.h"
#include "game/lineups/bench_listing.h"
#include "game/lineups/cm_change_test_support.h"

namespace tvr {
namespace {

using testing_support::CmChangeFixture;
using testing_support::DefaultHitters;
using testing_support::DefaultPitchers;
using testing_support::Hitter;
using testing_support::TestHitter;
using testing_support::TestPitcher;

// The texts printed at one place, in order.
std::vector<std::string> TextsAt(const PagePrints& prints, int x, int y) {
  std::vector<std::string> texts;
  for (const PagePrint& p : prints)
    if (p.x == x && p.y == y) texts.push_back(p.text);
  return texts;
}

// Every text printed, in order.
std::vector<std::string> Texts(const PagePrints& prints) {
  std::vector<std::string> texts;
  for (const PagePrint& p : prints)
    if (!p.text.empty()) texts.push_back(p.text);
  return texts;
}

bool Holds(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(BoardGamePages, SeasonFiguresOfTheLineupsPage) {
  BattingRecord batting;
  batting.SeasonAtBats = 7;
  batting.SeasonWalks = 7;
  batting.SeasonSingles = 0;
  EXPECT_EQ(SeasonBattingAverageText(batting), ".000");  // walks only
  batting.SeasonAtBats = 45;
  batting.SeasonWalks = 5;
  batting.SeasonSingles = 6;
  batting.SeasonDoubles = 2;
  batting.SeasonHomeRuns = 2;
  EXPECT_EQ(SeasonBattingAverageText(batting), ".250");

  PitchingRecord pitching;
  pitching.SeasonEarnedRuns = 30;
  EXPECT_EQ(StarterEraText(pitching), "0.00");  // no innings: however many runs
  pitching.SeasonInningsPitched = 16.0f;
  pitching.SeasonEarnedRuns = 7;
  pitching.GameEarnedRuns = 1;
  EXPECT_EQ(StarterEraText(pitching), "4.50");
}

TEST(BoardGamePages, WeatherLines) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(WeatherLines(" MAY ", "DAY  ", 71, 0, 12), (Lines{"MAY DAY GAME", "71 DEGREES", "THERE IS NO WIND"}));
  EXPECT_EQ(
      WeatherLines("JULY", "NIGHT", 88, 3, 14),
      (Lines{"JULY NIGHT GAME", "88 DEGREES", "THE WIND IS BLOWING OUT TO RIGHT", "THE WIND IS BLOWING AT 14 MPH"}));
  // An unknown time prints no time line, an unknown direction no sentence.
  EXPECT_EQ(WeatherLines("JULY", "DUSK", 60, 9, 5), (Lines{"60 DEGREES", "THE WIND IS BLOWING AT 5 MPH"}));
}

// The fixture's game: both clubs bat A.LEADOFF (CF) .. H.HOTCORNER (3B) and
// P.ACE ninth.
class BoardGamePagesTest : public CmChangeFixture {
 protected:
  void SetUp() override {
    CmChangeFixture::SetUp();
    AutoSeriesRecord series;
    series.NextGameNumber = 13;
    WriteAutoSeries(AutoSeriesFile(season), g.state.LeagueSeasonCode, series);
    WritePitcherCards();
  }

  // A card against each hand and a statistics file for every pitcher of the
  // rosters.
  void WritePitcherCards() {
    for (const char* team : {"BLUE JAYS", "YANKEES"}) {
      for (const RosterRecord& r : ReadRoster(PlayerFileName(season, team, TeamFile::Roster)).Pitchers) {
        PitcherCard card;
        card.Throws = TrimBlanks(r.PTHROWS) == "L" ? "LEFT" : "RIGHT";
        card.Era = " 3.12";
        card.WonLost = "10-5";
        for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
          WritePitcherCardFile(PitcherCardPath(season, team, hand, TrimBlanks(r.PitcherCode)), card);
        // The bullpen reads each pitcher's rest from his statistics file.
        const std::filesystem::path stats =
            PlayerFileName(season, team, TrimBlanks(r.PitcherCode), PlayerFile::Pitching);
        if (!std::filesystem::exists(stats)) WritePitchingRecord(stats, PitchingRecord{}, true);
      }
    }
  }
};

// A page as lines, one print a line: where it goes, its tab column, whether
// it is underlined, ends the line or keeps to a width, and its text; the
// season folder's place on this machine written as <season>.
std::string PageText(const PagePrints& prints, const std::filesystem::path& season) {
  std::string text;
  for (const PagePrint& p : prints) {
    std::string line;
    if (p.x || p.y) line += "at " + (p.x ? std::to_string(*p.x) : "-") + "," + (p.y ? std::to_string(*p.y) : "-") + " ";
    if (p.tab > 0) line += "tab " + std::to_string(p.tab) + " ";
    if (p.underline) line += "underlined ";
    if (p.width > 0) line += "width " + std::to_string(p.width) + " ";
    std::string printed = p.text;
    for (size_t at; (at = printed.find(season.string())) != std::string::npos;)
      printed.replace(at, season.string().size(), "<season>");
    line += "\"" + printed + "\"";
    if (p.lineEnd) line += " /";
    text += line + "\n";
  }
  return text;
}

TEST_F(BoardGamePagesTest, ScoreSheetBoxesFollowThePositions) {
  GameState& s = g.state;
  s.VisitorPositions[1] = 10;  // A.LEADOFF the designated hitter
  HitterCard card;
  card.RangeRating = 2;
  card.ErrorRating = 7;
  card.ArmLetter = "B";
  card.SpeedLetter = "A";
  card.DoublePlayRating = 3;
  for (const char* player : {"A.LEADOFF", "B.SECOND", "C.THIRD", "D.CLEANUP"})
    WriteHitterCardFile(HitterCardPath(season, "BLUE JAYS", OpposingHand::Right, player), card);
  // A fatigue worn down in steps, as a game leaves it: 9.330002.
  s.VisitorPitcherEndurance = 15.0f;
  for (int k = 0; k < 6; ++k) s.VisitorPitcherEndurance -= 0.945f;

  const BoardScoreSheet sheet = FillBoardScoreSheet(g);
  ASSERT_EQ(sheet.stopped, "");
  const PagePrints& p = sheet.prints;
  EXPECT_EQ(TextsAt(p, 450, 240), std::vector<std::string>{"BLUE JAYS"});
  EXPECT_EQ(TextsAt(p, 8730, 330), std::vector<std::string>{"12"});  // the game being played
  // Slot 1, the designated hitter: running, position and name only.
  EXPECT_TRUE(TextsAt(p, 540, 1125).empty());
  EXPECT_TRUE(TextsAt(p, 960, 1125).empty());
  EXPECT_TRUE(TextsAt(p, 1365, 1095).empty());
  EXPECT_EQ(TextsAt(p, 1755, 1110), std::vector<std::string>{"A"});
  EXPECT_EQ(TextsAt(p, 2205, 1125), std::vector<std::string>{"DH"});
  EXPECT_EQ(TextsAt(p, 2520, 1125), std::vector<std::string>{"LEADOFF"});
  // Slot 2 at second base: the double-play rating in the arm box.
  EXPECT_EQ(TextsAt(p, 540, 1575), std::vector<std::string>{"2"});
  EXPECT_EQ(TextsAt(p, 945, 1560), std::vector<std::string>{"3"});
  EXPECT_EQ(TextsAt(p, 1365, 1560), std::vector<std::string>{"7"});
  // Slot 3 at first base: no arm; slot 4 in left field: the arm letter.
  EXPECT_TRUE(TextsAt(p, 945, 2010).empty());
  EXPECT_EQ(TextsAt(p, 945, 2445), std::vector<std::string>{"B"});
  // Slots 8 and 9, third base and the pitcher: range and error, no arm.
  for (const auto& [range, arm, error] :
       {std::array<std::array<int, 2>, 3>{{{540, 4215}, {945, 4200}, {1365, 4200}}},
        std::array<std::array<int, 2>, 3>{{{540, 4650}, {945, 4650}, {1350, 4650}}}}) {
    EXPECT_EQ(TextsAt(p, range[0], range[1]).size(), 1u);
    EXPECT_TRUE(TextsAt(p, arm[0], arm[1]).empty());
    EXPECT_EQ(TextsAt(p, error[0], error[1]).size(), 1u);
  }
  EXPECT_EQ(TextsAt(p, 525, 6405), std::vector<std::string>{"9.33"});
  EXPECT_EQ(TextsAt(p, 855, 6420), std::vector<std::string>{"ACE"});
  EXPECT_EQ(TextsAt(p, 2520, 11685), std::vector<std::string>{"ACE"});  // the home ninth
}

// The sheet stops at the short name's own box: that slot's ratings, running
// and position are written, and nothing after them.
TEST_F(BoardGamePagesTest, ScoreSheetStopsAtANameTooShortAndKeepsWhatItWrote) {
  g.state.VisitorLineup[3] = "C";  // at first base
  HitterCard card;
  card.RangeRating = 4;
  card.ErrorRating = 9;
  card.SpeedLetter = "C";
  WriteHitterCardFile(HitterCardPath(season, "BLUE JAYS", OpposingHand::Right, "C"), card);
  const BoardScoreSheet sheet = FillBoardScoreSheet(g);
  EXPECT_NE(sheet.stopped.find("\"C\""), std::string::npos) << sheet.stopped;
  const PagePrints& p = sheet.prints;
  EXPECT_EQ(TextsAt(p, 2520, 1575), std::vector<std::string>{"SECOND"});  // slot 2 stays
  EXPECT_EQ(TextsAt(p, 555, 2010), std::vector<std::string>{"4"});
  EXPECT_EQ(TextsAt(p, 1365, 2010), std::vector<std::string>{"9"});
  EXPECT_EQ(TextsAt(p, 1770, 1995), std::vector<std::string>{"C"});
  EXPECT_EQ(TextsAt(p, 2175, 2010), std::vector<std::string>{"1B"});
  EXPECT_TRUE(TextsAt(p, 2520, 2010).empty());  // its name
  EXPECT_TRUE(TextsAt(p, 540, 2445).empty());   // slot 4
  EXPECT_TRUE(TextsAt(p, 2520, 8175).empty());  // nothing of the home side
  EXPECT_TRUE(TextsAt(p, 525, 6405).empty());   // nor of the visitors' pitcher
}

TEST_F(BoardGamePagesTest, LineupsPageListsBenchAndBullpenWithoutThePlayersInTheGame) {
  GameState& s = g.state;
  s.GameStarted = 0;
  s.GamePlayersUsedCount = 0;  // before the game only the lineups keep players off the bench
  s.BallparkName = "SKYDOME";
  const PagePrints page = ComputerLineupsPage(g);
  const std::vector<std::string> texts = Texts(page);
  EXPECT_EQ(texts.front(), "TVR COMPUTER GENERATED LINEUPS");
  EXPECT_TRUE(Holds(texts, "BLUE JAYS LINEUP"));
  EXPECT_TRUE(Holds(texts, "YANKEES LINEUP"));
  EXPECT_TRUE(Holds(texts, "SKYDOME WEATHER"));
  EXPECT_TRUE(Holds(texts, "I.DESIG"));  // on the bench
  // Each starter once per club, in the lineup; the pitcher in the game is not
  // in the bullpen, the others are.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "A.LEADOFF"), 2);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "P.ACE"), 4);       // ninth and starter, each club
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Q.DEUCE"), 2);     // bullpen; no pitcher on the bench
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "R.RELIEF"), 2);    // bullpen only
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "H.HOTCORNE"), 2);  // names cut to ten characters
  // A bullpen line: the pitcher, how he throws, his type and his rest.
  int relievers = 0;
  for (const BullpenRow& row : ListBullpenRows(s, season, "YANKEES", OpposingHand::Right)) {
    if (row.cells[0] != "R.RELIEF") continue;
    ++relievers;
    const auto name = std::find_end(texts.begin(), texts.end(), row.cells.begin(), row.cells.begin() + 1);
    ASSERT_LT(name + 3, texts.end());
    EXPECT_EQ(std::vector<std::string>(name + 1, name + 4),
              (std::vector<std::string>{row.cells[2], row.cells[3], row.cells[1]}));
    EXPECT_NE(row.cells[3], row.cells[4]);  // the type, not the games
  }
  EXPECT_EQ(relievers, 1);
  EXPECT_TRUE(Holds(texts, "0 DEGREES"));
  EXPECT_TRUE(Holds(texts, "THERE IS NO WIND"));
  // The listings leave the home club as the one worked on.
  EXPECT_EQ(s.CurrentSide, 1);
  EXPECT_EQ(TrimBlanks(s.CurrentTeam), "YANKEES");
}

// Every print of both pages for a game under way whose clubs have more on
// the bench and in the bullpen than the page has room for: players of every
// status, some off the active roster, a player who has left the game, the
// starters' season figures and a windy day. The places, tab columns and
// texts of these pages are held by nothing but this accepted copy.
TEST_F(BoardGamePagesTest, BothPagesOfAGameWithAFullBenchAndBullpen) {
  GameState& s = g.state;
  std::vector<TestHitter> hitters = DefaultHitters();
  for (int k = 1; k <= 18; ++k) {
    TestHitter h =
        Hitter(std::string("N.") + static_cast<char>('A' + k) + "BENCH", {static_cast<int16_t>(2 + k % 8), 7});
    h.status = static_cast<int16_t>(k % 3);  // available, does not play, pinch hitter only
    h.active = k == 5 ? 0 : 1;
    h.bats = k % 3 == 0 ? "LEFT" : k % 3 == 1 ? "RIGHT" : "BOTH";
    h.atBats = static_cast<int16_t>(100 + 7 * k);
    hitters.push_back(h);
  }
  std::vector<TestPitcher> pitchers = DefaultPitchers("R");
  for (int k = 1; k <= 17; ++k) {
    TestPitcher p{"S.ARM" + std::to_string(k), k % 2 == 0 ? "L" : "R", static_cast<int16_t>(k % 3 == 0), 3, 15};
    p.status = static_cast<int16_t>(k % 5 == 0 ? 0 : 1);
    p.active = k == 4 ? 0 : 1;
    p.gamesRested = static_cast<int16_t>(k % 6);
    pitchers.push_back(p);
  }
  WriteTeam("BLUE JAYS", hitters, pitchers);
  WritePitcherCards();
  s.GamePlayersUsed[++s.GamePlayersUsedCount] = "J.BENCHSS";  // came in and went out again
  s.GameMonth = "SEPTEMBER";
  s.BallparkName = "YANKEE STADIUM";
  s.HomeLeague = 0;
  s.HomePositions[9] = 10;  // the home ninth the designated hitter
  s.HomeLineup[9] = "I.DESIG";
  s.HomePitcher = "Q.DEUCE";
  s.VisitorPitcherEndurance = 7.96f;
  s.HomePitcherEndurance = 11.0f;

  // The lineup's season figures and the starters' records.
  int k = 0;
  for (const auto& [team, lineup] : {std::pair{"BLUE JAYS", s.VisitorLineup}, std::pair{"YANKEES", s.HomeLineup}}) {
    for (int slot = 1; slot <= 9; ++slot, ++k) {
      BattingRecord record;
      record.SeasonAtBats = static_cast<int16_t>(200 + 13 * k);
      record.SeasonWalks = static_cast<int16_t>(10 + k);
      record.SeasonSingles = static_cast<int16_t>(30 + 2 * k);
      record.SeasonDoubles = static_cast<int16_t>(k);
      record.SeasonTriples = static_cast<int16_t>(k % 3);
      record.SeasonHomeRuns = static_cast<int16_t>(3 * slot);
      record.SeasonRunsBattedIn = static_cast<int16_t>(5 * k);
      record.CurrentHitStreak = static_cast<int16_t>(slot - 4);  // slumps are negative
      WriteBattingRecord(PlayerFileName(season, team, TrimBlanks(lineup[slot]), PlayerFile::Batting), record, true);
      HitterCard card;
      card.RangeRating = static_cast<int16_t>(1 + k % 5);
      card.ErrorRating = static_cast<int16_t>(k % 13);
      card.ArmLetter = std::string(1, static_cast<char>('A' + k % 4));
      card.SpeedLetter = std::string(1, static_cast<char>('A' + k % 5));
      card.DoublePlayRating = static_cast<int16_t>(k % 4);
      WriteHitterCardFile(HitterCardPath(season, team, OpposingHand::Right, TrimBlanks(lineup[slot])), card);
    }
  }
  for (const auto& [team, pitcher, wins, losses, runs, innings] :
       {std::tuple{"BLUE JAYS", "P.ACE", 14, 6, 61, 170.1f}, std::tuple{"YANKEES", "Q.DEUCE", 3, 11, 52, 88.2f}}) {
    PitchingRecord record;
    record.SeasonWins = static_cast<int16_t>(wins);
    record.SeasonLosses = static_cast<int16_t>(losses);
    record.SeasonEarnedRuns = static_cast<int16_t>(runs);
    record.SeasonInningsPitched = innings;
    record.GameEarnedRuns = 2;
    WritePitchingRecord(PlayerFileName(season, team, pitcher, PlayerFile::Pitching), record);
  }
  WeatherRecord weather;
  weather.ParkName = "YANKEE STADIUM";
  weather.TimeOfDay = "DAY";
  weather.Temperature = 58;
  weather.WindDirection = 6;
  weather.WindSpeed = 17;
  WriteWeatherRecord(WeatherFilePath(season, "YANKEES"), s.LeagueSeasonCode, weather);

  const BoardScoreSheet sheet = FillBoardScoreSheet(g);
  ASSERT_EQ(sheet.stopped, "");
  testing_support::ExpectGoldenFile("game/lineups/testdata/board_game_pages.txt",
                                    "COMPUTER GENERATED LINEUPS\n" + PageText(ComputerLineupsPage(g), season) +
                                        "BOARD GAME SCORE SHEET\n" + PageText(sheet.prints, season));
}

}  // namespace
}  // namespace tvr
