// The hitter and pitcher card views on a small season of one club: the texts
// of their rows by the card's fields, the player's roster entry and the season.

#include "game/screen/card_sheets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/formats/card_files.h"
#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/process/random_source.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The inputs carry leading or trailing blanks as fixed-width fields do, and the expected texts
// have them trimmed and recased: "both " with "PLAT" becomes "B/Both [plat]". When the field names
// no side the bracket word is dropped as well.
TEST(CardSheetTexts, BatsAndThrowsWithTheirBracketWords) {
  const struct {
    const char* bats;
    const char* word;
    const char* text;
  } bats[] = {
      {"RIGHT", "NORM", "B/Right [norm]"},
      {"both ", "PLAT", "B/Both [plat]"},
      {" LEFT", "HOT ", "B/Left [hot]"},
      {" sw  ", "NORM", "SW"},  // no side letter: the field itself
  };
  for (const auto& c : bats) EXPECT_EQ(BatsText(c.bats, c.word), c.text) << c.bats;
  // The throwing text has two blanks before its bracket, where the batting text has one. Anything
  // but right or left, an empty field included, gives an empty text without the bracket word.
  const struct {
    const char* throws;
    const char* word;
    const char* text;
  } throws[] = {
      {"RIGHT", "NORM", "T/Right  [norm]"},
      {"LEFT ", "WILD", "T/Left  [wild]"},
      {"BOTH ", "NORM", ""},
      {"", "NORM", ""},
  };
  for (const auto& c : throws) EXPECT_EQ(ThrowsText(c.throws, c.word), c.text) << c.throws;
}

// Each input is a full 15-character cell, blanks included, because the result number is found by
// its place in the cell. The walk cell is read at levels 2 and 1 to show that the star comes from
// the rating level, since the stored text is the same both times.
TEST(CardSheetTexts, ResultCellsByTheirNumberAndTheRatingLevel) {
  const struct {
    const char* cell;
    int16_t level;
    const char* text;
  } cases[] = {
      {" 11- XX        ", 1, "RP/+WP"},  // no number in characters 5 to 7
      {" 11- 300(2)    ", 2, "BB(2)*"},  // a walk number that counts at level 2
      {" 11- 300(2)    ", 1, "BB(2)"},
      {" 11- 200(2)    ", 3, "K"},  // a strikeout number that counts: the plain strikeout
  };
  for (const auto& c : cases) EXPECT_EQ(HitterResultCellText(c.cell, c.level), c.text) << c.cell << " " << c.level;
}

class CardSheets : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name go into the folder name, so tests running at the same
    // time in separate processes don't write into each other's season.
    season = fs::temp_directory_path() / ("tvr_card_sheets_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(season);
    fs::create_directories(season / "TIGERS");
    g.seasonFolder = season;
    g.state.LeagueSeasonCode = 13;
    // Both sides are the same club by default, which is enough for tests that name the player and
    // the club. A test that depends on who bats and who pitches must set a second club name
    // itself.
    g.state.VisitorTeamName = "TIGERS";
    g.state.HomeTeamName = "TIGERS";
  }
  void TearDown() override { fs::remove_all(season); }

  // A hitter listed at `position`, both cards alike but their at-bats and
  // averages.
  void AddHitter(const std::string& code, int16_t position, const HitterCard& card,
                 const std::string& team = "TIGERS") {
    RosterRecord r;
    r.BatterCode = code;
    // The code is padded with blanks to 20 characters for the roster entry, while the card file's
    // path below is built from the unpadded code.
    r.BatterCode.resize(20, ' ');
    r.Positions[1] = position;
    // The club's roster is kept in memory and its whole file is rewritten with each added player,
    // so earlier players stay listed. A loop that adds the same code again must empty `rosters`
    // first, or the club would list that player several times, perhaps with an outdated position
    // or role.
    Roster& roster = rosters[team];
    roster.Hitters.push_back(r);
    fs::create_directories(season / team);
    WriteRoster(PlayerFileName(season, team, TeamFile::Roster), roster);
    // Only the left card's at-bats and average are changed (200 and .250), so a statistics line
    // tells which card it was read from. Everything else, the second average included, is equal on
    // both.
    HitterCard left = card;
    left.CardAtBats = 200;
    left.Average = ".250";
    WriteHitterCardFile(HitterCardPath(season, team, OpposingHand::Left, code), left);
    WriteHitterCardFile(HitterCardPath(season, team, OpposingHand::Right, code), card);
  }
  void AddPitcher(const std::string& code, const RosterRecord& role, const PitcherCard& card,
                  const std::string& team = "TIGERS") {
    // The caller's record supplies the role flags and throwing hand, and only the code is filled
    // in here. Both cards are written alike, so the pitcher tests don't depend on which one the
    // view reads.
    RosterRecord r = role;
    r.PitcherCode = code;
    r.PitcherCode.resize(20, ' ');
    Roster& roster = rosters[team];
    roster.Pitchers.push_back(r);
    fs::create_directories(season / team);
    WriteRoster(PlayerFileName(season, team, TeamFile::Roster), roster);
    WritePitcherCardFile(PitcherCardPath(season, team, OpposingHand::Left, code), card);
    WritePitcherCardFile(PitcherCardPath(season, team, OpposingHand::Right, code), card);
  }
  static HitterCard Hitter() {
    HitterCard c;
    c.Name = "A BATTER";
    c.Bats = "RIGHT";
    c.BracketWord = "NORM";
    c.RangeRating = 3;
    c.ErrorRating = 12;
    // A value of -1 in both second ratings means the card has no second pair.
    c.SecondRangeRating = -1;
    c.SecondErrorRating = -1;
    c.ArmLetter = "B";
    c.DoublePlayRating = 7;
    c.CardAtBats = 300;
    c.Average = ".300";
    c.SecondAverage = ".275";
    c.HomeRuns = 9;
    c.RunsBattedIn = 40;
    // With -4 the card has no hit grade, so a test of the grade text must set another adjustment.
    c.GradeAdjustmentOther = -4;
    return c;
  }
  static PitcherCard Pitcher(int16_t fatigue) {
    PitcherCard c;
    c.Name = "P ACE";
    c.Throws = "RIGHT";
    c.BracketWord = "NORM";
    c.FatigueRating = fatigue;
    c.EarlyGrade = "A";
    c.LateGrade = "B";
    return c;
  }

  fs::path season;
  std::map<std::string, Roster> rosters;  // by club
  HeadlessScreen screen;
  ScriptedRandom rng, wording;
  // The game is declared after the random sources and the screen because members are constructed
  // in order of declaration: the objects handed to it exist before it and outlive it.
  Game g{rng, wording, screen};
};

TEST_F(CardSheets, FieldingRatingsArePairsOnlyWhereTheSeasonHasThem) {
  struct Case {
    int16_t season, secondRange, secondError;
    const char *fielding, *error;
  };
  // Pairs need both a season that has them and at least one second rating other than -1. In season
  // 19 a second range of 4 alone is enough to turn both texts into pairs, while in season 13 even
  // two second ratings are ignored.
  const Case cases[] = {
      {19, -1, -1, "F: 3", "E: 12"},      // 1962, no second pair on the card
      {19, 4, -1, "F: 3/4", "E: 12/-1"},  // one second rating: both pairs, the -1 shown
      {22, -1, 15, "F: 3/-1", "E: 12/15"},
      {13, 4, 15, "F: 3", "E: 12"},  // 2004 shows single ratings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fielding);
    rosters = {};
    HitterCard card = Hitter();
    card.SecondRangeRating = c.secondRange;
    card.SecondErrorRating = c.secondError;
    AddHitter("AABAT", 3, card);
    g.state.LeagueSeasonCode = c.season;
    const CardSheetModel m = HitterCardSheet(g, "AABAT", "TIGERS");
    EXPECT_EQ(m.Cells[3][3].Text, c.fielding);
    EXPECT_EQ(m.Cells[3][5].Text, c.error);
  }
}

TEST_F(CardSheets, MiddleInfieldersShowTheirDoublePlaysAndCatchersAndOutfieldersTheirArm) {
  struct Case {
    int16_t position;
    const char *fielding, *doublePlay;
  };
  // The same card, with an arm letter and a double-play rating, is used for each position, so the
  // roster position alone decides what appears. First base (3) shows neither.
  const Case cases[] = {
      {6, "F: 3", "DP: 7"}, {4, "F: 3", "DP: 7"}, {2, "F(Arm): 3(B)", ""}, {8, "F(Arm): 3(B)", ""}, {3, "F: 3", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    rosters = {};
    AddHitter("AABAT", c.position, Hitter());
    const CardSheetModel m = HitterCardSheet(g, "AABAT", "TIGERS");
    EXPECT_EQ(m.Cells[3][3].Text, c.fielding);
    EXPECT_EQ(m.Cells[3][6].Text, c.doublePlay);
  }
}

TEST_F(CardSheets, StatisticsLinesAddBothCardsIn1964And1971) {
  AddHitter("AABAT", 3, Hitter());
  for (int16_t season : {int16_t{9}, int16_t{5}, int16_t{13}}) {
    SCOPED_TRACE(season);
    g.state.LeagueSeasonCode = season;
    const CardSheetModel m = HitterCardSheet(g, "AABAT", "TIGERS");
    // In the combined seasons the at-bats are summed, 200 + 300 = 500, and the average is the
    // card's second one, .275. Home runs and runs batted in are not doubled. In season 13 each
    // half shows its own card's figures.
    const bool both = season != 13;
    EXPECT_EQ(m.Cells[7][4].Text, both ? "stats: 500  .275  9  40" : "stats: 300  .300  9  40");  // right half
    EXPECT_EQ(m.Cells[5][4].Text, both ? "stats: 500  .275  9  40" : "stats: 200  .250  9  40");  // left half
  }
}

TEST_F(CardSheets, TheGradeTextIsAChartOnlyForALowAverageBatter) {
  struct Case {
    int16_t adjustment;
    float grade;
    const char* text;
  };
  // An adjustment of -4 leaves the number out even though the grade is 6.5. With 0, a grade of 2.5
  // gives the chart text and 6.5 a range.
  const Case cases[] = {
      {-4, 6.5f, "Hit Range: "},  // no grade
      {0, 2.5f, "Hit Chart: 2.5"},     {0, 6.5f, "Hit Range: 89"},
      {-3, 5.0f, "Hit Range: 88(66)"}, {-3, 5.5f, "Hit Range: -67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rosters = {};
    HitterCard card = Hitter();
    card.GradeAdjustmentOther = c.adjustment;
    card.GradeValue = c.grade;
    AddHitter("AABAT", 3, card);
    const CardSheetModel m = HitterCardSheet(g, "AABAT", "TIGERS");
    // The two cells belong to different halves of the sheet, and they agree here because both
    // cards were written with the same grade.
    EXPECT_EQ(m.Cells[8][8].Text, c.text);
    EXPECT_EQ(m.Cells[6][9].Text, c.text);
  }
}

// Without a name the views show the batter at the plate and the pitcher
// facing him: the side at bat's batter at its slot, the other club's pitcher.
// Each club has a player under the other's codes, and each side's batter and
// pitcher differ from the other side's.
TEST_F(CardSheets, WithoutANameTheBatterAtThePlateAndThePitcherFacingHimAreShown) {
  g.state.HomeTeamName = "YANKEES";
  auto named = [](auto card, const char* name) {
    card.Name = name;
    return card;
  };
  AddHitter("AABAT", 3, named(Hitter(), "A BATTER"));
  AddHitter("AAOTHER", 3, named(Hitter(), "A OTHER"));
  AddHitter("AABAT", 3, named(Hitter(), "Y BATTER"), "YANKEES");
  AddHitter("YYHOME", 3, named(Hitter(), "Y HOME"), "YANKEES");
  AddPitcher("PPACE", {}, named(Pitcher(20), "P ACE"));
  AddPitcher("PPACE", {}, named(Pitcher(20), "Y ACE"), "YANKEES");
  AddPitcher("PPOTHER", {}, named(Pitcher(20), "P OTHER"));
  AddPitcher("YYOTHER", {}, named(Pitcher(20), "Y OTHER"), "YANKEES");
  GameState& s = g.state;
  // The slot is used directly as the index into the lineup. The neighbouring slot 5 and the home
  // side's slot 4 are filled too, so a wrong slot or side yields another name instead of a blank.
  s.VisitorBattingSlot = 4;
  s.VisitorLineup[4] = "AABAT";
  s.VisitorLineup[5] = "AAOTHER";
  s.HomeBattingSlot = 2;
  s.HomeLineup[2] = "YYHOME";
  s.HomeLineup[4] = "AABAT";
  // In the first case the visitors bat, so the pitcher is the home side's "PPACE", looked up in
  // the home club: "Y ACE". Taking the code from the right side but the card from the wrong club
  // would show "P ACE".
  const struct {
    Side atBat;
    const char* batter;
    const char* pitcher;
    const char* visitorPitcher;
    const char* homePitcher;
  } cases[] = {
      {Side::Visitors, "A BATTER", "Y ACE", "PPOTHER", "PPACE"},
      {Side::Visitors, "A BATTER", "Y OTHER", "PPACE", "YYOTHER"},
      {Side::Home, "Y HOME", "P ACE", "PPACE", "YYOTHER"},
      {Side::Home, "Y HOME", "P OTHER", "PPOTHER", "PPACE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.batter) + " against " + c.pitcher);
    SetBattingSide(s, c.atBat);
    s.VisitorPitcher = c.visitorPitcher;
    s.HomePitcher = c.homePitcher;
    EXPECT_EQ(HitterCardSheet(g).Cells[1][2].Text, c.batter);
    EXPECT_EQ(PitcherCardSheet(g).Cells[1][2].Text, c.pitcher);
  }
}

TEST_F(CardSheets, FatigueTextByCardAndRoleAndSeason) {
  RosterRecord longMan, closer, leftSetUp, rightSetUp;
  longMan.PLREL = 1;
  closer.PCR = 1;
  leftSetUp.PTHROWS = "L";
  leftSetUp.PSML = 1;
  rightSetUp.PTHROWS = "R";
  rightSetUp.PSML = 1;
  struct Case {
    const char* name;
    const RosterRecord* role;
    int16_t fatigue, season;
    const char* text;
  };
  // A fatigue of 15 is shown as it stands, even for a long man. A card of 10 gives way to a value
  // from the role: 11 for the long man in both seasons tried, and 6 or 8 for closers and set-up
  // men, depending on season and, for set-up men, throwing hand.
  const Case cases[] = {
      {"card of 15", &longMan, 15, 13, "Fatigue: 15"},        {"long man 2004", &longMan, 10, 13, "Fatigue: 11"},
      {"long man 1995", &longMan, 10, 1, "Fatigue: 11"},      {"closer 2002", &closer, 10, 7, "Fatigue: 6"},
      {"closer 1995", &closer, 10, 1, "Fatigue: 8"},          {"left set-up 1996", &leftSetUp, 10, 4, "Fatigue: 6"},
      {"left set-up 1977", &leftSetUp, 10, 15, "Fatigue: 8"}, {"right set-up 2004", &rightSetUp, 10, 14, "Fatigue: 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rosters = {};
    AddPitcher("PPACE", *c.role, Pitcher(c.fatigue));
    g.state.LeagueSeasonCode = c.season;
    const CardSheetModel m = PitcherCardSheet(g, "PPACE", "TIGERS");
    EXPECT_EQ(m.Cells[6][5].Text, c.text);
  }
}

TEST_F(CardSheets, GradesShowOutside1964And1971AndShortEntriesShowNothing) {
  PitcherCard card = Pitcher(20);
  card.HitColumn[0] = " ";               // shorter than two characters
  card.HitColumn[1] = "(-2)  82      ";  // die -2: row 15
  // A throwing field that is neither right nor left must leave its cell in the top row empty.
  card.Throws = "OTHER";
  AddPitcher("PPACE", {}, card);
  // The card is written once before the loop, since only the season code changes between passes.
  for (int16_t season : {int16_t{1}, int16_t{9}, int16_t{6}}) {
    SCOPED_TRACE(season);
    g.state.LeagueSeasonCode = season;
    const CardSheetModel m = PitcherCardSheet(g, "PPACE", "TIGERS");
    EXPECT_EQ(m.Cells[7][2].Text, season == 1 ? "Early:" : "");
    EXPECT_EQ(m.Cells[7][3].Text, season == 1 ? "A" : "");
    EXPECT_EQ(m.Cells[1][8].Text, "");
    EXPECT_FALSE(m.Cells[15][3].Text.empty());
    // The row of the one usable entry is skipped. The others must stay blank, which shows that the
    // too-short entry and the unset ones put no text in the column.
    for (int row = 14; row <= 20; ++row) {
      if (row != 15) {
        EXPECT_EQ(m.Cells[row][3].Text, "") << row;
      }
    }
  }
}

}  // namespace
}  // namespace tvr
