#include "game/plays/card_result.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/engine/card_readers.h"
#include "game/engine/outs.h"
#include "game/engine/play_test_support.h"
#include "game/engine/score_sheet.h"
#include "game/plays/result_codes.h"

namespace tvr {
namespace {

using testing_support::PlainFlipCard;
using testing_support::PlayFixture;
using testing_support::StoredCell;

TEST(ClutchHitChart, ResultByPowerAndRoll) {
  const struct {
    int16_t power;
    int16_t roll;
    const char* hit;
  } cases[] = {
      {2, 65, "HR"},  {0, 65, "TP1"}, {1, 66, "HR"},  {0, 11, "HBP"}, {4, 11, "HBP"}, {0, 53, "SN2"},
      {0, 54, "DB2"}, {3, 46, "SN2"}, {3, 51, "DB2"}, {2, 63, "DB2"}, {2, 64, "HR"},  {4, 44, "SN2"},
      {4, 45, "DB2"}, {9, 61, "DB2"}, {5, 62, "HR"},  {1, 64, "DB2"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClutchHitChartResult(c.power, c.roll), c.hit) << c.power << " " << c.roll;
  EXPECT_FALSE(ClutchHitChartResult(-1, 65));
}

class PlateAppearance : public PlayFixture {
 protected:
  // A batter whose every roll is a single, with this grade.
  void SingleHitter(float grade, int16_t adjustment) {
    batter.GradeValue = grade;
    batter.GradeAdjustmentR = adjustment;
    BatterCardAll("30");
  }
  void Show() {
    game.state.AnnouncerSpeed = 500;
    game.state.ManualChartsOn = false;
  }
};

TEST_F(PlateAppearance, TwoLimitsWithARunnerInScoringPosition) {
  SingleHitter(5.0f, -3);  // "88(66)"
  AddFlipCard(PlainFlipCard(1, "70 or 2D"));
  AddFlipCard(PlainFlipCard(2, "50 or 2D"));
  AddFlipCard(PlainFlipCard(3, "90 or 2D"));

  // Flip number 70 is above 66: a scoring-position out from chart 41. With
  // two out the catch ends the half-inning, so nobody tags up.
  PutRunners(2);
  game.state.Outs = 2;
  const float inning = game.state.InningValue;
  dice.AtBat(3, 4, 5);
  dice.Push(1);  // the hitting flip card
  dice.Push(5);  // chart 41: "LF2" (die 5)
  dice.Push(3);  // the flip card of the fly
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.CardRangeText, "88(66)");
  EXPECT_EQ(game.state.CardResult, "LF2");
  EXPECT_EQ(game.state.InningValue, inning + 0.5f);
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(dice.Left(), 0u);
  // The visitors bat again, none out, for the cases below.
  game.state.InningValue = inning;
  game.state.VisitorBatting = 1;
  game.state.HomeBatting = 0;
  game.state.Outs = 0;

  // Flip number 50 is neither above 66 nor at least 88: the pitcher's die.
  dice.AtBat(3, 4, 5);
  dice.Push(2);
  dice.Push(7);  // the pitcher's die: "A", which does not count in the 3rd
  dice.Push(3);  // the flip card of the single
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.PitcherDieFace, "A");
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(dice.Left(), 0u);

  // With the bases empty the first limit counts: 90 is at least 88.
  PutRunners(0);
  game.state.PitcherDieFace.clear();
  dice.AtBat(3, 4, 5);
  dice.Push(3);
  dice.Push(3);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.PitcherDieFace, "");
  EXPECT_EQ(game.state.VisitorHits, 2);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, BracketLimitHoldsOnlyWithRunnersInScoringPosition) {
  SingleHitter(4.5f, 0);  // "(88)"
  AddFlipCard(PlainFlipCard(1, "95 or 2D"));
  UseFieldingCard({});  // the range check lets the single through
  PutRunners(0);
  dice.AtBat(2, 2, 5);
  dice.Push(1);
  dice.Push(9);  // the pitcher's die decides whatever the card shows: "R"
  dice.Push(1);
  dice.Push(0);  // the range check's fielding flip card
  dice.Push(2);  // the white and black dice of the single that fell in: 34
  dice.Push(3);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.PitcherDieFace, "R");
  EXPECT_EQ(game.state.RangeCheckMark, 42);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(dice.Left(), 0u);

  PutRunners(2);
  dice.AtBat(2, 2, 5);
  dice.Push(1);
  dice.Push(0);  // chart 41: "HG3"
  dice.Push(1);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.CardResult, "HG3");
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(dice.Left(), 0u);
}

// The scoring-position grade turns the hit into an out of chart 41 only for
// a flip-card number above the limit that holds for the bases; a card in
// hand without a number is replaced by the next one that has one.
TEST_F(PlateAppearance, TheScoringPositionOutComesOnlyAboveTheLimit) {
  for (int id = 0; id < 100; ++id) AddFlipCard(PlainFlipCard(id, "70 or 2D"));
  const struct {
    const char* grade;
    int bases;
    bool turned;
  } cases[] = {{"88(66)", 2, true}, {"88(77)", 2, false}, {"(65)", 3, true}, {"(75)", 6, false}};
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(c.bases);
    game.state.CardRangeText = c.grade;
    game.state.CardResult = "SN1";
    game.HittingCard = {};
    game.HittingCard.FlipCardPitcherDieFace = "P. Die";
    dice.Seed(11);
    EXPECT_EQ(RollScoringPositionOut(game), c.turned) << c.grade << " bases " << c.bases;
    EXPECT_EQ(game.HittingCard.FlipCardPitcherDieNumber, "70") << c.grade;
    EXPECT_EQ(game.state.CardResult != "SN1", c.turned) << c.grade << " bases " << c.bases;
  }
}

// A deck whose cards give no number for the scoring-position grade is told,
// not drawn from for ever.
TEST_F(PlateAppearance, AScoringPositionGradeOnADeckWithoutNumbersIsTold) {
  SingleHitter(4.5f, 0);  // "(88)"
  for (int id = 0; id < 100; ++id) AddFlipCard(PlainFlipCard(id, "P. Die"));
  ReadCardResult(game);
  game.state.CardRangeText = "(88)";
  PutRunners(2);
  dice.Seed(3);
  EXPECT_THROW(RollScoringPositionOut(game), std::runtime_error);
}

TEST_F(PlateAppearance, LowAverageGradeTakesChart43WithoutFlipCard) {
  SingleHitter(2.5f, 0);
  AddFlipCard(PlainFlipCard(4, "P. Die"));
  Show();
  dice.AtBat(1, 1, 5);
  dice.Push(3);  // chart 43: white 4
  dice.Push(0);  // black 1: roll 41 gives "1"
  dice.Push(4);  // the flip card of the single
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.CardRangeText, "2.5");
  EXPECT_TRUE(shown.Saw("chart 43"));
  EXPECT_FALSE(shown.Saw("label PDie(0)"));
  EXPECT_EQ(game.state.PitcherDieFace, "1");
  // The hit column has no cell for 1: the hit stands.
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, EmptyGradeWithTheOptionOffRollsThePitcherDie) {
  SingleHitter(5.5f, 0);  // ""
  AddFlipCard(PlainFlipCard(4, "P. Die"));
  UseFieldingCard({});  // the range check lets the single through
  Show();
  dice.AtBat(1, 1, 5);
  dice.Push(9);  // "R"
  dice.Push(4);  // the flip card of the single
  dice.Push(0);  // the range check's fielding flip card
  dice.Push(2);  // the white and black dice of the single that fell in: 34
  dice.Push(3);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.CardRangeText, "");
  EXPECT_FALSE(shown.Saw("label PDie(0)"));
  EXPECT_TRUE(shown.Saw("pitcher die PDie_R.gif"));
  EXPECT_EQ(game.state.RangeCheckMark, 42);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, FaceReadOffTheFlipCardWithTheOption) {
  SingleHitter(5.5f, 0);  // "": the face decides
  AddFlipCard(PlainFlipCard(6, "71 or -2"));
  pitcher.HitColumn[1] = testing_support::ColumnEntry(-2, "82");  // NF1
  WriteCards();
  game.state.PitcherDieOffFlipCardOn = true;
  game.state.HomePitcherEndurance = 5.0f;
  dice.AtBat(1, 1, 5);
  dice.Push(6);  // the hitting flip card: face "-2"
  dice.Push(6);  // the flip card of the pitcher's fly
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.PitcherDieFace, "-2");
  EXPECT_EQ(game.state.CardResult, "NF1");
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, RarePlayWithTheBasesEmptyGoesStraightToTheChart) {
  BatterCardAll("0");
  Show();
  dice.AtBat(1, 1, 3);
  dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_FALSE(shown.Saw("line WP/PB: Third Die 0 to 6"));
  EXPECT_FALSE(shown.Saw("infield in?"));
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(dice.Left(), 0u);
}

// Outside the seasons that test the red die, a rare play with runners on
// first tests the pitcher's wild-pitch rating against the catcher; a pitch
// that gets away moves the runner up before the chart is read.
TEST_F(PlateAppearance, RarePlayWithRunnersOnTestsTheWildPitchRating) {
  BatterCardAll("00");
  const struct {
    int16_t rating;
    std::vector<int> newDie;  // the die that tells a wild pitch from a passed ball
    bool runnerMoves;
    int wildPitches;
    int passedBalls;
  } cases[] = {
      {-9, {7}, true, 1, 0},  // a wild pitch
      {-9, {9}, true, 0, 1},  // a passed ball
      {20, {}, false, 0, 0},  // no pitch gets away
  };
  for (const auto& c : cases) {
    pitcher.WildPitchRating = c.rating;
    WriteCards();
    VisitorsBatWith(0);
    PutRunners(1);
    const int16_t wildPitches = SeaverField(PitchingField::GameWildPitches);
    const int16_t passedBalls = FieldOf(Batting("METS", "JGROTE"), BattingField::GamePassedBalls);
    dice.AtBat(1, 1, 3);
    for (int draw : c.newDie) dice.Push(draw);
    dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
    dice.Push(5);
    ResolvePlateAppearance(game);
    const std::string what = "rating " + std::to_string(c.rating);
    EXPECT_EQ(game.state.RunnerOnSecond == 1 && game.state.RunnerOnFirst == 0, c.runnerMoves) << what;
    EXPECT_EQ(SeaverField(PitchingField::GameWildPitches) - wildPitches, c.wildPitches) << what;
    EXPECT_EQ(FieldOf(Batting("METS", "JGROTE"), BattingField::GamePassedBalls) - passedBalls, c.passedBalls) << what;
    EXPECT_EQ(game.state.Outs, 1) << what;
    EXPECT_EQ(dice.Left(), 0u) << what;
  }
}

// The clutch chart that a hot day's rare play sends the batter to reads his
// own power, whatever card the plays before it read (here the catcher's, for
// the wild pitch); a shown game shows the chart with the hit marked.
TEST_F(PlateAppearance, TheClutchChartOfTheRarePlayReadsTheBattersPower) {
  batter.Power = 2;
  BatterCardAll("00");
  pitcher.WildPitchRating = 20;  // no pitch gets away
  WriteCards();
  game.Weather.Temperature = 85;
  AddFlipCard(PlainFlipCard(0, "P. Die"));
  for (bool show : {false, true}) {
    if (show) Show();
    shown.log.clear();
    VisitorsBatWith(0);
    PutRunners(1);
    const int16_t runs = game.state.TeamRuns[0];
    const int16_t hits = game.state.VisitorHits;
    dice.AtBat(1, 1, 3);
    for (int draw : {0, 0, 0, 0})  // the rare-play chart's 11, then the second roll's 11
      dice.Push(draw);
    dice.Push(5);  // chart 16: 65 with power 2 is a home run
    dice.Push(4);
    dice.Push(0);  // the flip card of the home run
    ResolvePlateAppearance(game);
    EXPECT_EQ(game.state.CardResult, "HR") << show;
    EXPECT_EQ(game.state.TeamRuns[0], runs + 2) << show;
    EXPECT_EQ(game.state.VisitorHits, hits + 1) << show;
    EXPECT_EQ(dice.Left(), 0u) << show;
    const auto chart = std::find(shown.log.begin(), shown.log.end(), "chart 16");
    ASSERT_EQ(chart != shown.log.end(), show);
    if (show) {
      // One cell marked, the hit's, before the chart closes.
      const auto closed = std::find(chart, shown.log.end(), "close chart");
      EXPECT_EQ(std::count_if(chart, closed, [](const std::string& entry) { return entry.starts_with("mark "); }), 1);
    }
  }
}

// The infield is chosen on the bases the wild pitch left: a runner it moved
// to third brings the question, one it moved off third does not.
TEST_F(PlateAppearance, TheRarePlaysInfieldIsChosenOnTheBasesAfterTheWildPitch) {
  BatterCardAll("00");
  pitcher.WildPitchRating = -9;
  WriteCards();
  Show();
  const struct {
    int bases;
    bool asked;
  } cases[] = {{2, true}, {3, false}, {1, false}};
  for (const auto& c : cases) {
    shown.log.clear();
    VisitorsBatWith(0);
    PutRunners(c.bases);
    dice.AtBat(1, 1, 3);
    dice.Push(7);  // a wild pitch
    dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
    dice.Push(5);
    ResolvePlateAppearance(game);
    EXPECT_EQ(shown.Saw("infield in?"), c.asked) << "base state " << c.bases;
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A pitch that gets away and brings home the winning run in the last half
// inning ends the game: the rare-play chart is not rolled after it.
TEST_F(PlateAppearance, AWildPitchThatWinsTheGameEndsThePlateAppearance) {
  GameState& s = game.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 8.5f;
  s.TeamRuns = {3, 3};
  s.HomeBattingSlot = 1;
  s.RunnerOnThird = 1;
  s.RunnerNameThird = s.HomeLineup[7];
  s.BaseState = 3;
  HitterCard leadOff = batter;
  leadOff.Name = s.HomeLineup[1];
  for (int roll = 11; roll <= 66; ++roll)
    if (HitterCardCellOfRoll(roll) != 0) leadOff.Cells[HitterCardCellOfRoll(roll)] = StoredCell(roll, "00");
  PitcherCard starter = pitcher;
  starter.Name = s.VisitorPitcher;
  starter.WildPitchRating = -9;
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    WriteHitterCardFile(HitterCardPath(season, "METS", hand, s.HomeLineup[1]), leadOff);
    WritePitcherCardFile(PitcherCardPath(season, "CUBS", hand, s.VisitorPitcher), starter);
  }
  dice.AtBat(1, 1, 3);
  dice.Push(7);  // a wild pitch; no die is left for the chart
  ResolvePlateAppearance(game);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.TeamRuns[1], 4);
  EXPECT_EQ(s.Outs, 0);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, RarePlayIn1995TestsTheRedDie) {
  BatterCardAll("00");
  game.state.LeagueSeasonCode = 1;
  Show();
  const int16_t wildPitches = SeaverField(PitchingField::GameWildPitches);

  // Red 7: no wild play.
  VisitorsBatWith(0);
  PutRunners(1);
  dice.AtBat(1, 1, 7);
  dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_TRUE(shown.Saw("line WP/PB: Third Die 0 to 6"));
  EXPECT_EQ(game.state.RunnerOnFirst, 1);
  EXPECT_EQ(game.state.RunnerOnSecond, 0);
  EXPECT_EQ(dice.Left(), 0u);

  // Red 3: a new red die; 7 is a wild pitch.
  shown.log.clear();
  VisitorsBatWith(0);
  PutRunners(1);
  dice.AtBat(1, 1, 3);
  dice.Push(7);
  dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_TRUE(shown.Saw("chart 6"));
  EXPECT_EQ(game.state.RunnerOnFirst, 0);
  EXPECT_EQ(game.state.RunnerOnSecond, 1);
  EXPECT_EQ(SeaverField(PitchingField::GameWildPitches), wildPitches + 1);
  EXPECT_EQ(dice.Left(), 0u);

  // A new red 8 is a passed ball.
  VisitorsBatWith(0);
  PutRunners(1);
  dice.AtBat(1, 1, 0);
  dice.Push(8);
  dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.RunnerOnSecond, 1);
  EXPECT_EQ(SeaverField(PitchingField::GameWildPitches), wildPitches + 1);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, InfieldPromptOnlyWithARunnerOnThirdAndFewerThanTwoOuts) {
  BatterCardAll("0");
  // A pitcher who never throws a wild pitch: the runners stay where they are.
  pitcher.WildPitchRating = 20;
  WriteCards();
  Show();
  const struct {
    int bases;
    int16_t outs;
    bool asked;
  } cases[] = {{3, 0, true}, {7, 1, true}, {3, 2, false}, {5, 0, false}, {6, 1, true}};
  for (const auto& c : cases) {
    shown.log.clear();
    VisitorsBatWith(c.outs);
    PutRunners(c.bases);
    dice.AtBat(1, 1, 3);
    dice.Push(4);  // the rare-play chart: 56, a line drive caught by the pitcher
    dice.Push(5);
    ResolvePlateAppearance(game);
    EXPECT_EQ(shown.Saw("infield in?"), c.asked) << c.bases << " with " << c.outs << " out(s)";
    EXPECT_EQ(dice.Left(), 0u);
  }
  // A computer-managed fielding side is not asked.
  shown.log.clear();
  game.state.HomeComputerManaged = true;
  VisitorsBatWith(0);
  PutRunners(3);
  dice.AtBat(1, 1, 3);
  dice.Push(99);  // its own infield draw: the infield stays back
  dice.Push(4);
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_FALSE(shown.Saw("infield in?"));
  // Yes brings the infield in.
  game.state.HomeComputerManaged = false;
  shown.bringInfieldIn = true;
  VisitorsBatWith(0);
  PutRunners(3);
  dice.AtBat(1, 1, 3);
  dice.Push(4);
  dice.Push(5);
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.InfieldIn, 1);
}

TEST_F(PlateAppearance, WalksAndStrikeoutsTakeTheirRoutes) {
  const struct {
    const char* number;
    int16_t level;
    bool walked;
  } cases[] = {
      {"300", 1, true},     {"200", 1, false}, {"300(3)", 1, true},  // "BB(3)*": no walk cell for 3, a walk
      {"200(2)", 3, false},                                          // arrives as "K"
      {"300(-2)", 1, true},
  };
  for (const auto& c : cases) {
    batter.RatingLevel = c.level;
    BatterCardAll(c.number);
    VisitorsBatWith(0);
    PutRunners(0);
    dice.AtBat(2, 3, 4);
    ResolvePlateAppearance(game);
    EXPECT_EQ(game.state.RunnerOnFirst == 1, c.walked) << c.number;
    EXPECT_EQ(game.state.Outs, c.walked ? 0 : 1) << c.number;
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// Every kind of result a batter's card gives, from the roll to what the play
// leaves: the score-sheet code, the outs, the batter on first or not, and the
// batter's and the pitcher's counts. The pitcher's walk and strikeout
// columns answer the number 1 with different plays, so that each numbered
// result is seen to read its own column.
TEST_F(PlateAppearance, EveryKindOfCardResultTakesItsRoute) {
  AddFlipCard(PlainFlipCard(0, "P. Die"));  // pop-ups to second, flies to center, singles to right
  batter.GradeValue = 5.5f;                 // no grade: the pitcher's die decides a hit
  pitcher.WalkColumn[2] = testing_support::ColumnEntry(1, "98");       // a pop-up
  pitcher.WalkColumn[4] = testing_support::ColumnEntry(2, "98");       // starred from level 2
  pitcher.StrikeoutColumn[3] = testing_support::ColumnEntry(1, "82");  // a fly
  game.state.HomePitcherEndurance = 5.0f;
  const struct {
    const char* number;
    int16_t level;
    std::vector<int> draws;  // after the at-bat dice
    const char* scored;
    int16_t outs;
    bool onFirst;
    int strikeouts;
    int walks;
    int hits;
  } cases[] = {
      {"200", 1, {}, "K", 1, false, 1, 0, 0},         {"300", 1, {}, "W", 0, true, 0, 1, 0},
      {"200(1)", 1, {0}, "FLY 8", 1, false, 0, 0, 0},  // the strikeout column's fly
      {"200(2)", 1, {}, "K", 1, false, 1, 0, 0},       // no strikeout-column entry for 2
      {"300(1)", 1, {0}, "PO 4", 1, false, 0, 0, 0},   // the walk column's pop-up
      {"300(2)", 2, {}, "K", 1, false, 1, 0, 0},       // starred at his level: the strikeout
      {"300(3)", 1, {}, "W", 0, true, 0, 1, 0},        // no walk-column entry for 3
      {"00", 1, {4, 5}, "LO 1", 1, false, 0, 0, 0},    // the rare-play chart's 56
      {"82", 1, {0}, "FLY 8", 1, false, 0, 0, 0},      // a play code of the card
      {"30", 1, {7, 0}, "SNG 9", 0, true, 0, 0, 1},    // die "A" in the 3rd: the single stands
  };
  for (const auto& c : cases) {
    batter.RatingLevel = c.level;
    BatterCardAll(c.number);
    VisitorsBatWith(0);
    PutRunners(0);
    GameState& s = game.state;
    ScoreSheetCell& sheet = s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot];
    sheet.fill(std::string(kScoreSheetCodeWidth, ' '));
    game.play = PerPlayValues{};
    const int16_t strikeouts = CubsField("DKKESSINGER", BattingField::GameStrikeouts);
    const int16_t walks = CubsField("DKKESSINGER", BattingField::GameWalks);
    const int16_t pitcherStrikeouts = SeaverField(PitchingField::GameStrikeouts);
    const int16_t pitcherWalks = SeaverField(PitchingField::GameWalks);
    const int16_t hits = s.VisitorHits;
    dice.AtBat(2, 3, 5);
    for (int draw : c.draws) dice.Push(draw);
    ResolvePlateAppearance(game);
    const std::string what = std::string(c.number) + " at level " + std::to_string(c.level);
    EXPECT_EQ(TrimBlanks(sheet[0]), c.scored) << what;
    EXPECT_EQ(s.Outs, c.outs) << what;
    EXPECT_EQ(s.RunnerOnFirst == 1 && s.RunnerNameFirst == "DKKESSINGER", c.onFirst) << what;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameStrikeouts) - strikeouts, c.strikeouts) << what;
    EXPECT_EQ(SeaverField(PitchingField::GameStrikeouts) - pitcherStrikeouts, c.strikeouts) << what;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameWalks) - walks, c.walks) << what;
    EXPECT_EQ(SeaverField(PitchingField::GameWalks) - pitcherWalks, c.walks) << what;
    EXPECT_EQ(s.VisitorHits - hits, c.hits) << what;
    EXPECT_EQ(dice.Left(), 0u) << what;
  }
}

TEST_F(PlateAppearance, ClutchChartCreditsItsHit) {
  batter.Power = 2;
  BatterCardAll("117");  // "HG3-SPH"
  AddFlipCard(PlainFlipCard(5, "P. Die"));
  PutRunners(2);
  dice.AtBat(1, 1, 4);
  dice.Push(5);  // the flip card of the grounder code
  dice.Push(5);  // chart 16: white 6
  dice.Push(4);  // black 5: roll 65 with power 2 is a home run
  dice.Push(5);  // the flip card of the home run
  const int16_t runs = game.state.TeamRuns[0];
  ResolvePlateAppearance(game);
  EXPECT_EQ(game.state.CardResult, "HR");
  EXPECT_EQ(game.state.TeamRuns[0], runs + 2);
  EXPECT_EQ(game.state.VisitorHits, 1);
  EXPECT_EQ(game.state.BaseState, 0);
  EXPECT_EQ(game.play.UseSavedCardResult, 0);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PlateAppearance, ACellWithoutAPlayIsNamed) {
  BatterCardAll("153");
  AddFlipCard(PlainFlipCard(0, "P. Die"));
  dice.AtBat(3, 4, 2);
  dice.Push(0);
  try {
    ResolvePlateAppearance(game);
    FAIL() << "a cell without a play was played";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.File(), game.HitterCardFile);
    EXPECT_NE(std::string(e.what()).find("cell 16 (roll 34)"), std::string::npos) << e.what();
  }
}

// Many plate appearances on cards that hold every number of the vocabulary,
// against every kind of grade and flip card, with seeded dice: every one is
// settled, and the bases stay consistent.
TEST_F(PlateAppearance, EveryCodeIsSettledAndTheBasesStayConsistent) {
  SeededRandom pick(99);
  std::vector<std::string> numbers = {"0", "00"};
  for (int n = 1; n <= 152; ++n)
    if (n < 8 || n > 11) numbers.push_back(std::to_string(n));
  for (const char* n : {"198", "199", "200", "300"}) numbers.push_back(n);
  for (int n = -3; n <= 2; ++n) numbers.push_back("200(" + std::to_string(n) + ")");
  for (int n = -2; n <= 3; ++n) numbers.push_back("300(" + std::to_string(n) + ")");
  // A pitcher's card overrules with outs. Its walk and strikeout columns
  // answer the batter's own numbered walk or strikeout, which has no play in
  // the field: a "BTR" alternative there would fall back on it, so those two
  // columns hold no such alternative.
  std::vector<std::string> outs;
  std::vector<std::string> outsWithoutBatter;
  for (int n = 41; n <= 152; ++n) outs.push_back(std::to_string(n));
  outs.push_back("200");
  for (const std::string& n : outs)
    if (MapCardCellToResultCode(n).find("BTR") == std::string::npos) outsWithoutBatter.push_back(n);

  const char* faces[] = {"-3", "-2", "-1", "0", "1", "2D", "3E", "A", "B", "R"};
  for (int id = 0; id < 100; ++id) {
    const std::string face = faces[id % 10];
    const std::string number = std::to_string(40 + id % 60);
    const std::string pdie[] = {"P. Die", number + " or " + face, face, number};
    AddFlipCard(PlainFlipCard(id, pdie[id % 4]));
  }
  UseFieldingCard({.range = "< 3"});
  dice.Seed(5);
  int settled = 0;
  for (int pa = 0; pa < 400; ++pa) {
    GameState& s = game.state;
    if (pa % 25 == 0) {
      for (int k = 1; k <= 36; ++k) batter.Cells[k] = StoredCell(11, numbers[pick.Below(numbers.size())]);
      batter.GradeValue = 0.5f * pick.Below(38);
      batter.GradeAdjustmentR = static_cast<int16_t>(-pick.Below(4));
      batter.RatingLevel = static_cast<int16_t>(1 + pick.Below(5));
      batter.Power = static_cast<int16_t>(pick.Below(6));
      for (auto* column : {&pitcher.HitColumn, &pitcher.WalkColumn, &pitcher.StrikeoutColumn}) {
        const std::vector<std::string>& plays = column == &pitcher.HitColumn ? outs : outsWithoutBatter;
        for (int e = 0; e < 7; ++e)
          (*column)[e] = testing_support::ColumnEntry(pick.Below(7) - 3, plays[pick.Below(plays.size())]);
      }
      WriteCards();
      for (int slot = 2; slot <= 9; ++slot)
        for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
          WriteHitterCardFile(HitterCardPath(season, "CUBS", hand, s.VisitorLineup[slot]), batter);
      s.PitcherDieOffFlipCardOn = pick.Below(2) == 1;
      s.LeagueSeasonCode = pick.Below(2) == 1 ? 1 : 11;
      s.AnnouncerSpeed = pick.Below(3) == 0 ? 500 : 1;
    }
    if (s.VisitorBatting != 1) VisitorsBatWith(0);
    s.VisitorBattingSlot = static_cast<int16_t>(s.VisitorBattingSlot % 9 + 1);
    s.InningValue = pick.Below(2) == 1 ? 0.0f : 6.0f;
    s.HomePitcherEndurance = pick.Below(4) - 2.0f;
    UpdateBaseState(game);
    ASSERT_NO_THROW(ResolvePlateAppearance(game)) << "plate appearance " << pa << " cell " << game.CardResultCell;
    ++settled;
    // The end of the plate appearance.
    game.play = PerPlayValues{};
    s.HitCredited = 0;
    s.RangeCheckMark = 0;
    s.PitcherFatigued = 0;
    s.InfieldIn = 0;
    s.ChartNumber = 0;

    ASSERT_GE(s.Outs, 0);
    ASSERT_LE(s.Outs, 2);
    std::set<std::string> onBase;
    for (auto [flag, name] : {std::pair{s.RunnerOnFirst, s.RunnerNameFirst},
                              {s.RunnerOnSecond, s.RunnerNameSecond},
                              {s.RunnerOnThird, s.RunnerNameThird}}) {
      ASSERT_TRUE(flag == 0 || flag == 1);
      ASSERT_EQ(flag == 1, !name.empty()) << "plate appearance " << pa;
      if (flag == 1) {
        ASSERT_TRUE(onBase.insert(name).second) << name << " twice, plate appearance " << pa;
      }
    }
  }
  EXPECT_EQ(settled, 400);
}

}  // namespace
}  // namespace tvr
