/*
 * Runs the card and roster readers on files written for each test. The CardReaders fixture builds
 * a temporary season folder with two teams, and its helpers write cards whose at-bats or innings
 * differ, so that the number found in the buffer tells which file was read. The tests set the side
 * at bat or CurrentTeam, call a reader and look at the buffers and the state. PlateAppearanceCards
 * starts from the play fixture instead, to test ReadCardResult with a batter and a pitcher in
 * place.
 */
#include "game/engine/card_readers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/formats/player_files.h"
#include "common/storage/file_io.h"
#include "game/engine/headless_screen.h"
#include "game/engine/matchup_letters.h"
#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class CardReaders : public ::testing::Test {
 protected:
  // One scripted generator serves as both random sources of the game.
  CardReaders() : g(rng, rng, screen) {}

  void SetUp() override {
    // The process id and the test name keep tests that run at the same time out of each other's
    // folders.
    season = fs::temp_directory_path() / ("tvr_card_readers_" + std::to_string(::getpid()) + "_" +
                                          std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted run with the same process id may have left; a stray card could
    // hide a missing-file error.
    fs::remove_all(season);
    fs::create_directories(season / "TIGERS");
    fs::create_directories(season / "RED SOX");
    g.seasonFolder = season;
    g.state.VisitorTeamName = "TIGERS";
    g.state.HomeTeamName = "RED SOX";
    // The visitors bat, so TIGERS is the batting team and RED SOX the fielding team until a test
    // changes this.
    g.state.VisitorBatting = 1;
  }
  void TearDown() override { fs::remove_all(season); }

  // The at-bats mark the file; the level matters only to the rating mark test.
  void Hitter(const char* team, OpposingHand hand, const char* player, int16_t atBats, int16_t level = 1) {
    HitterCard card;
    card.Name = player;
    card.CardAtBats = atBats;
    card.RatingLevel = level;
    WriteHitterCardFile(HitterCardPath(season, team, hand, player), card);
  }
  void Pitcher(const char* team, OpposingHand hand, const char* player, int16_t innings) {
    PitcherCard card;
    card.Name = player;
    card.InningsPitched = innings;
    WritePitcherCardFile(PitcherCardPath(season, team, hand, player), card);
  }

  // Members are built in the order declared, so rng and screen must stand before g, whose
  // constructor takes them.
  ScriptedRandom rng;
  HeadlessScreen screen;
  Game g;
  fs::path season;
};

TEST_F(CardReaders, SideFlagChoosesTheBattingOrFieldingTeam) {
  Hitter("TIGERS", OpposingHand::Left, "TCOBB", 200);
  Hitter("RED SOX", OpposingHand::Left, "TCOBB", 300);
  Hitter("RED SOX", OpposingHand::Right, "TCOBB", 301);
  ReadHitterCardVsLeft(g, "TCOBB", false);
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 200);
  ReadHitterCardVsLeft(g, "TCOBB", true);
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 300);
  // With the visitors no longer at bat, the same false flag now leads to RED SOX, whose card
  // against right-handers has 301.
  g.state.VisitorBatting = 0;
  ReadHitterCardVsRight(g, "TCOBB", false);
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 301);
  EXPECT_EQ(g.state.CurrentBatterNameLength, 5);
}

TEST_F(CardReaders, TeamCardKeepsItsHandAndTotalsBothCards) {
  Hitter("TIGERS", OpposingHand::Left, "CHARLESWORTH", 150, 2);
  Hitter("TIGERS", OpposingHand::Right, "CHARLESWORTH", 420, 4);
  g.state.CurrentTeam = "TIGERS";
  ReadTeamHitterCardVsLeft(g, "CHARLESWORTH");
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 150);
  EXPECT_EQ(g.CardAtBatsTotal, 570);
  // The name has twelve letters, but the stem is cut to seven.
  EXPECT_EQ(g.state.CurrentBatterNameLength, 7);
  // The card against left-handers is in the buffer, so the mark is judged at level 2. After the
  // read further down it is judged at level 4.
  EXPECT_EQ(GetRatingLevelMark(g, "300(2)"), "*");
  EXPECT_EQ(GetRatingLevelMark(g, "200(2)"), "");
  ReadTeamHitterCardVsRight(g, "CHARLESWORTH");
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 420);
  EXPECT_EQ(g.CardAtBatsTotal, 570);
  EXPECT_EQ(GetRatingLevelMark(g, "300(1)"), "*");
}

// The matchup letters of the plate appearance: a switch hitter bats from the
// side opposite the pitcher's hand, the pitcher's card against that side is
// read, and the 1995 seasons grade every batter "C".
TEST_F(CardReaders, MatchupLettersFollowTheBattersSideAndTheSeason) {
  struct Case {
    const char* batter;
    const char* bats;
    const char* pitcherThrows;
    int16_t leagueSeason;
    int16_t side;          // 76 L, 82 R
    const char* cardRead;  // the pitcher card read: "L" against left-handed batters
    const char* grade;
  };
  // Every hitter card written below has grade "A", so the "C" expected in the last two rows can
  // only come from season codes 1 and 2.
  const Case cases[] = {
      {"SWITCHA", "BOTH", "L", 3, 82, "R", "A"}, {"SWITCHB", "BOTH", "R", 3, 76, "L", "A"},
      {"LEFTY", "LEFT", "L", 3, 76, "L", "A"},   {"RIGHTY", "RIGHT", "R", 3, 82, "R", "A"},
      {"AL95", "BOTH", "R", 1, 76, "L", "C"},    {"NL95", "RIGHT", "L", 2, 82, "R", "C"},
  };
  // The pitcher's card against each side tells by its throws field which
  // of the two was read.
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    PitcherCard pitcher;
    pitcher.Name = "HPITCHER";
    // Here the throws field is a tag for the file, not one pitcher's real hand. It reaches
    // PitcherHandLetter, which is how the test sees the card chosen.
    pitcher.Throws = hand == OpposingHand::Left ? "LEFT" : "RIGHT";
    WritePitcherCardFile(PitcherCardPath(season, "RED SOX", hand, "HPITCHER"), pitcher);
  }
  GameState& s = g.state;
  s.HomePitcher = "HPITCHER";
  s.VisitorBattingSlot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batter);
    // Both of the batter's cards get the same contents, so the pitcher's hand can affect the
    // result only through the side a switch hitter takes.
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      HitterCard card;
      card.Name = c.batter;
      card.Bats = c.bats;
      card.GradeLetter = "A";
      WriteHitterCardFile(HitterCardPath(season, "TIGERS", hand, c.batter), card);
    }
    s.VisitorLineup[1] = c.batter;
    s.HomePitcherThrows = c.pitcherThrows;
    s.LeagueSeasonCode = c.leagueSeason;
    // Cleared for each case, so that a value from the case before cannot satisfy the checks.
    s.BatterSideCode = 0;
    s.PitcherHandLetter.clear();
    SetMatchupLetters(g);
    EXPECT_EQ(s.BatterSideCode, c.side);
    EXPECT_EQ(s.PitcherHandLetter, c.cardRead);
    EXPECT_EQ(s.BatterGradeLetter, c.grade);
  }
}

TEST_F(CardReaders, PitcherCardsComeFromTheCurrentTeam) {
  Pitcher("RED SOX", OpposingHand::Right, "LGROVE", 250);
  Pitcher("RED SOX", OpposingHand::Left, "LGROVE", 251);
  // The folder was created as "RED SOX"; the lookup has to find it whatever the case of the team
  // name.
  g.state.CurrentTeam = "red sox";
  ReadPitcherCardVsRight(g, "LGROVE");
  EXPECT_EQ(g.PitcherCardBuffer.InningsPitched, 250);
  ReadPitcherCardVsLeft(g, "LGROVE");
  EXPECT_EQ(g.PitcherCardBuffer.InningsPitched, 251);
  EXPECT_EQ(g.state.CurrentBatterNameLength, 6);
}

TEST_F(CardReaders, MissingCardIsNamedAndTheBufferKept) {
  Hitter("TIGERS", OpposingHand::Right, "ABE", 99);
  g.state.CurrentTeam = "TIGERS";
  // Fills the buffer with a known card, whose 99 at-bats must still be there after the failed
  // read.
  ReadHitterCardVsRight(g, "ABE", false);
  EXPECT_EQ(g.state.CurrentBatterNameLength, 3);
  try {
    ReadTeamHitterCardVsRight(g, "ABE");  // the L card is missing
    FAIL() << "a missing card must be an error";
  } catch (const DataFileError& e) {
    // The card against right-handers exists, so the file named must be the one for the other hand,
    // with L before the stem.
    EXPECT_EQ(e.File().filename(), "LABE.hit");
  }
  // A failed read must not leave an empty file behind, which a later read would find.
  EXPECT_FALSE(fs::exists(season / "TIGERS" / "LABE.hit"));
  EXPECT_EQ(g.HitterCardBuffer.CardAtBats, 99);
  EXPECT_THROW(ReadPitcherCardVsLeft(g, "ABE"), DataFileError);
  EXPECT_FALSE(fs::exists(season / "TIGERS" / "LABE.PIT"));
}

TEST_F(CardReaders, PositionTestsReadTheCurrentTeamsRoster) {
  Roster roster;
  auto hitter = [](const char* code, std::array<int16_t, 5> positions) {
    RosterRecord r;
    r.BatterCode = code;
    // Padding the code to 20 characters makes the name comparison depend on trimming.
    r.BatterCode.resize(20, ' ');
    r.Positions = positions;
    return r;
  };
  // Entry 0 of each list is not searched. DDLEFT has his 7 in entry 4, which shows that the search
  // goes as far as the last one.
  roster.Hitters = {hitter("AAFIRST", {0, 3, 6, 0, 0}), hitter("BBDESIG", {0, 0, 0, 0, 0}),
                    hitter("CCCATCH", {0, 2, 0, 0, 0}), hitter("DDLEFT", {0, 5, 0, 0, 7})};
  WriteRoster(PlayerFileName(season, "TIGERS", TeamFile::Roster), roster);
  g.state.CurrentTeam = "TIGERS";
  struct Case {
    const char* name;
    bool middle;
    bool catcherOrOutfield;
  };
  // AAFIRST counts as a middle infielder through his second listed position, 6. The blanks around
  // CCCATCH test trimming of the name asked for, and ZZNOBODY is on no record and answers false to
  // both.
  const Case cases[] = {{"AAFIRST", true, false},
                        {"BBDESIG", false, false},
                        {" CCCATCH ", false, true},
                        {"DDLEFT", false, true},
                        {"ZZNOBODY", false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasMiddleInfieldPosition(g, c.name), c.middle) << c.name;
    EXPECT_EQ(HasCatcherOrOutfieldPosition(g, c.name), c.catcherOrOutfield) << c.name;
  }
}

TEST_F(CardReaders, SeasonDependentNames) {
  // The answer depends on the season code alone: 18 has no such ratings, 21 has them.
  g.state.LeagueSeasonCode = 18;
  EXPECT_FALSE(HasSecondPositionRatings(g));
  g.state.LeagueSeasonCode = 21;
  EXPECT_TRUE(HasSecondPositionRatings(g));
  EXPECT_EQ(GetFullPlayerName(g, " TCOBB  "), "TCOBB");
}

// The batter's and the pitcher's cards of a plate appearance.
class PlateAppearanceCards : public testing_support::PlayFixture {};

TEST_F(PlateAppearanceCards, CardsByHandAndSide) {
  // A copy of the fixture's pitcher with another name and throwing hand, so that both the name in
  // the buffer and the hand letter show which card was loaded.
  PitcherCard vsLeft = pitcher;
  vsLeft.Name = "VS LEFT";
  vsLeft.Throws = "LEFT";
  WritePitcherCardFile(PitcherCardPath(season, "METS", OpposingHand::Left, "TSEAVER"), vsLeft);
  const struct {
    const char* bats;
    const char* hand;
    int16_t side;
    const char* card;
    const char* letter;
  } cases[] = {
      {"BOTH", "L", 82, "SEAVER", "R"},  {"BOTH", "R", 76, "VS LEFT", "L"},  {"LEFT", "L", 76, "VS LEFT", "L"},
      {"RIGHT", "L", 82, "SEAVER", "R"}, {"both ", "r", 76, "VS LEFT", "L"},
  };
  // The last row repeats the second with a padded, lower-case bats field and a lower-case hand,
  // and must give the same side, card and letter.
  for (const auto& c : cases) {
    batter.Bats = c.bats;
    WriteCards();
    // Written again after WriteCards in each pass, so that this version is the one on disk
    // whatever WriteCards puts there.
    WritePitcherCardFile(PitcherCardPath(season, "METS", OpposingHand::Left, "TSEAVER"), vsLeft);
    game.state.HomePitcherThrows = c.hand;
    ReadCardResult(game);
    EXPECT_EQ(game.state.BatterSideCode, c.side) << c.bats << " vs " << c.hand;
    EXPECT_EQ(TrimBlanks(game.PitcherCardBuffer.Name), c.card) << c.bats << " vs " << c.hand;
    EXPECT_EQ(game.state.PitcherHandLetter, c.letter) << c.bats << " vs " << c.hand;
  }
  // A spelling that is none of the three accepted words must stop the read instead of falling back
  // to a side.
  batter.Bats = "SWTCH";
  WriteCards();
  try {
    ReadCardResult(game);
    FAIL() << "a bats field that names no side was read";
  } catch (const DataFileError& e) {
    // HitterCardFile was set by the failing call itself, before it looked at the bats field, so
    // the two paths must agree.
    EXPECT_EQ(e.File(), game.HitterCardFile);
    EXPECT_NE(std::string(e.what()).find("SWTCH"), std::string::npos);
  }
}

}  // namespace
}  // namespace tvr
