/*
 * Draws box scores from a finished-game fixture and checks the page as text, against a golden file
 * or at fixed columns. Tests change the fixture's state or files first, save the hand-over again
 * if state was touched, and only then draw. Players appear as their code without its first two
 * letters, so JKEY is looked for as "Ey". Further cases cover extra innings, a substitute's mark,
 * a pitcher who faced nobody and missing files.
 */
#include "statistics/posting/box_score_page.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/formats/weather_record.h"
#include "common/pages/box_score_batters.h"
#include "common/storage/source_tree_test_support.h"
#include "statistics/posting/posting_test_support.h"

namespace tvr::stats {
namespace {

// Golden pages live beside this file, in testdata/; UPDATE_GOLDEN=1
// rewrites them.
void ExpectGolden(const std::string& text, const std::string& name) {
  tvr::testing_support::ExpectGoldenFile("statistics/posting/testdata/" + name, text);
}

// Adds to the finished game what the page needs beyond it: lineups, a substitute, hits and errors,
// club cities and the weather. It fills state and the season folder before each test, so a test
// only changes what it is about.
class BoxScorePageTest : public testing_support::FinishedGameFixture {
 public:
  void SetUp() override {
    // The base sets up the state, season folder and database that the lines below change, so it
    // has to come first.
    FinishedGameFixture::SetUp();
    // The line score prints hits and errors as handed over and does not add them up from the
    // player files, so they are set by themselves.
    state.VisitorHits = 6;
    state.HomeHits = 8;
    state.VisitorErrors = 1;
    state.VisitorStartingLineup[1] = "DTRAMMEL";
    // Position 6 is printed as "ss", which the missing-file test looks for.
    state.VisitorStartingPositions[1] = 6;
    state.VisitorStartingLineup[2] = "CFIELDER";
    state.VisitorStartingPositions[2] = 10;
    state.HomeStartingLineup[1] = "DMATTNGL";
    state.HomeStartingPositions[1] = 3;
    state.HomeStartingLineup[2] = "BWILLIAM";
    state.HomeStartingPositions[2] = 8;
    state.HomeBoxScoreSubs[0] = "POWEILL";
    // Substitutes are indexed from 0, lineups from 1. This one belongs to slot 2, BWILLIAM's.
    state.HomeBoxScoreSubSlots[0] = 2;
    SaveHandOff();
    db->Execute("UPDATE Teams SET TeamCity = 'Detroit' WHERE Team = 'TIGERS'");
    db->Execute("UPDATE Teams SET TeamCity = 'New York' WHERE Team = 'YANKEES'");
    BattingRecord trammell = Batting("TIGERS", "DTRAMMEL");
    trammell.GameErrors = 1;
    trammell.SeasonErrors = 11;
    WriteBattingRecord(PlayerFileName(season(), "TIGERS", "DTRAMMEL", PlayerFile::Batting), trammell, true);
    WeatherRecord weather;
    weather.ParkName = "YANKEE STADIUM";
    weather.TimeOfDay = "DAY";
    weather.WindDirection = 0;
    weather.Temperature = 77;
    // The weather is filed under the home club, so the test that removes it must name the YANKEES.
    WriteWeatherRecord(WeatherFilePath(season(), "YANKEES"), testing_support::kFixtureCode, weather);
  }
};

TEST_F(BoxScorePageTest, AHomeWinWithoutItsLastAtBat) {
  // A snapshot taken before drawing, compared at the end to prove that no season file changed.
  const auto before = SeasonFiles();
  const BoxScorePage page = DrawBoxScore(Program(), db.get());
  // What cannot be read is left out of the page, so a problem here would explain a golden
  // mismatch.
  EXPECT_TRUE(page.Problems.empty());
  ExpectGolden(BoxScorePageText(page), "derizoz_box_score_9.txt");
  EXPECT_EQ(page.Rows.front().FontSize, kSurfaceFont);  // before the heading sets a size
  // Drawing decides the pitchers of record but posts nothing.
  EXPECT_EQ(SeasonFiles(), before);
}

// A substitute's line is marked by how he came in, as the hand-over keeps
// it: Weill came in to run.
TEST_F(BoxScorePageTest, ASubstituteIsMarkedByHowHeCameIn) {
  BoxScoreSubMark(state, Side::Home, 0) = "pr";
  SaveHandOff();
  const std::string text = BoxScorePageText(DrawBoxScore(Program(), db.get()));
  // The line break and the blank tie the name to the start of a line, so the same name inside a
  // footer note would not pass.
  EXPECT_NE(text.find("\n Weill pr  "), std::string::npos) << text;
}

TEST_F(BoxScorePageTest, AnExtraInningGameShowsEveryInning) {
  state.InningValue = 11.0f;
  state.VisitorLineScore[11] = 1;
  // The R column comes from TeamRuns and is not summed from the innings, so the total has to be
  // set along with them.
  state.TeamRuns = {6, 5};
  state.VisitorLineScore[9] = 2;
  SaveHandOff();
  // The home starter went the eleven innings.
  PitchingRecord key = Pitching("YANKEES", "JKEY");
  key.GameInningsPitched = 11.0f;
  WritePitchingRecord(PlayerFileName(season(), "YANKEES", "JKEY", PlayerFile::Pitching), key, true);
  const auto lines = BoxScoreTextLines(DrawBoxScore(Program(), db.get()));
  // The header is recognised by its first inning numbers, which stand five columns apart.
  const auto header = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find(" 1    2    3") != std::string::npos; });
  ASSERT_NE(header, lines.end());
  // Eleven blank-signed innings from column 25 (" 11" at 75); R, H, E at 80, 84, 89.
  EXPECT_EQ(header->find("11"), static_cast<size_t>(75));
  // find counts from 0, so 79 is column 80.
  EXPECT_EQ(header->find('R'), static_cast<size_t>(79));
  EXPECT_EQ(header->find('E'), static_cast<size_t>(88));
  // The visitors' row follows the header and shows the city from the Teams table, not TIGERS.
  EXPECT_EQ((header + 1)->substr(0, 8), " Detroit");
  // From ten innings on one decimal: the runs stand apart at column 30.
  const auto pitcher =
      std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with(" Ey "); });
  ASSERT_NE(pitcher, lines.end());
  // Six characters hold "11.0", a blank and a run count of one digit.
  EXPECT_EQ(pitcher->substr(24, 6), "11.0 " + std::to_string(key.GameRunsAllowed)) << *pitcher;
}

TEST_F(BoxScorePageTest, TheLineScoreHasAColumnPerInningTheGameReached) {
  struct Case {
    float inningValue;
    int columns;
  } cases[] = {
      {8.5f, 9},    // over after the top of the ninth
      {9.0f, 9},    // over after the bottom of the ninth
      {11.0f, 11},  // extra innings: one column each
  };
  for (const Case& c : cases) {
    state.InningValue = c.inningValue;
    // Each round saves the hand-over again, so the page is drawn with that round's inning value.
    SaveHandOff();
    const auto lines = BoxScoreTextLines(DrawBoxScore(Program(), db.get()));
    const auto header = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find(" 1    2    3") != std::string::npos; });
    ASSERT_NE(header, lines.end());
    // The last inning's number ends where R starts five columns later.
    const std::string last = " " + std::to_string(c.columns);
    // For 11 columns the blank before the number is at 25 + 50 - 1 = 74 and R at 25 + 55 - 1 = 79.
    // The search starts at 20 to pass over the text left of the innings.
    EXPECT_EQ(header->find(last, 20), static_cast<size_t>(25 + 5 * (c.columns - 1) - 1)) << c.inningValue;
    EXPECT_EQ(header->find('R'), static_cast<size_t>(25 + 5 * c.columns - 1)) << c.inningValue;
  }
}

TEST_F(BoxScorePageTest, APitcherWhoFacedNobodyHasNoLineButHisWildPitchesCount) {
  PitchingRecord henneman = Pitching("TIGERS", "MHENNEMA");
  // Innings, walks and all four kinds of hit must be 0 together; any one of them would give him a
  // line.
  henneman.GameInningsPitched = 0;
  henneman.GameWalks = 0;
  henneman.GameSinglesAllowed = henneman.GameDoublesAllowed = henneman.GameTriplesAllowed = 0;
  henneman.GameHomeRunsAllowed = 0;
  henneman.GameWildPitches = 1;
  henneman.SeasonWildPitches = 4;
  WritePitchingRecord(PlayerFileName(season(), "TIGERS", "MHENNEMA", PlayerFile::Pitching), henneman, true);
  const auto lines = BoxScoreTextLines(DrawBoxScore(Program(), db.get()));
  const auto line = [&lines](const std::string& start) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); });
  };
  EXPECT_EQ(line(" Ennema"), 0);
  // One in this game, and 4 + 1 = 5 for the season in brackets.
  EXPECT_EQ(line(" WP - Ennema  1( 5)"), 1);
}

TEST_F(BoxScorePageTest, AMissingFileIsNamedAndTheRestIsDrawn) {
  fs::remove(WeatherFilePath(season(), "YANKEES"));
  fs::remove(PlayerFileName(season(), "TIGERS", "CFIELDER", PlayerFile::Batting));
  // Two unrelated files are gone, so drawing must go on after the first failure to name them both.
  const BoxScorePage page = DrawBoxScore(Program(), db.get());
  std::string problems;
  for (const std::string& p : page.Problems) problems += p + "\n";
  EXPECT_NE(problems.find("WEATHER.WST"), std::string::npos) << problems;
  EXPECT_NE(problems.find("CFIELDE"), std::string::npos) << problems;
  const std::string text = BoxScorePageText(page);
  // The other hitter of the same club keeps his line; only the one without a file is dropped.
  EXPECT_NE(text.find("Rammel ss"), std::string::npos);
  EXPECT_EQ(text.find("Ielder"), std::string::npos);
}

}  // namespace
}  // namespace tvr::stats
