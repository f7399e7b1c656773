#include "game/plays/batted_ball_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/ground_play_test_support.h"
#include "game/engine/out_play_test_support.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"

namespace tvr {
namespace {

using testing_support::FlipCardRow;
using testing_support::GroundPlayFixture;
using testing_support::OutPlayFixture;
using testing_support::PlainFlipCard;

TEST(BatterPairs, TheDieOrTheBasesChooseTheBattersOwnResult) {
  const struct {
    const char* code;
    int16_t flag;
    int16_t die;
    int16_t bases;
    bool batterResult;
  } cases[] = {
      {"BTR/HG2", 0, 4, 1, true},   {"BTR/HG2", 0, 5, 0, false}, {"BTR/HG2", -1, 9, 0, true},
      {"BTR/HG2", -1, 0, 1, false}, {"HG3/BTR", -1, 0, 2, true}, {"HG3/BTR", -1, 9, 0, false},
      {"HG3/BTR", 0, 0, 0, false},  {"HG3/BTR", 0, 5, 7, true},  {"K/BTR", 0, 9, 0, true},
      {"BTR/K", 0, 0, 0, true},     {"LO2/BTR", -1, 3, 5, true}, {"HG2", 0, 0, 0, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BatterPairTakesBatterResult(c.code, c.flag, c.die, c.bases), c.batterResult)
        << c.code << " flag " << c.flag << " die " << c.die << " bases " << c.bases;
  EXPECT_EQ(BatterPairPlainCode("BTR/SF2"), "SF2");
  EXPECT_EQ(BatterPairPlainCode("FP2/BTR"), "FP2");
  EXPECT_EQ(BatterPairPlainCode("K/BTR"), "K");
  EXPECT_EQ(BatterPairPlainCode("HG2"), "");
}

// A deck of 100 copies of one flip card whose cells the tests choose.
class BattedBallDispatch : public GroundPlayFixture {
 protected:
  void SetUp() override {
    GroundPlayFixture::SetUp();
    card = PlainFlipCard(0, "P. Die");
    ReplaceCard();
    VisitorsBatWith(0);
    PutRunners(0);
  }
  void ReplaceCard() {
    db->Execute("DELETE FROM FlipCardHitting");
    for (int id = 0; id < 100; ++id) {
      card.id = id;
      AddFlipCard(card);
    }
  }
  // The play code for a plate appearance, as the engine hands it over.
  void Dispatch(const char* code, int16_t flag, int16_t die, const char* batterResult = "NF2") {
    GameState& s = game.state;
    s.DecisionDieValue = die;
    s.CardResult = code;
    s.ErrorCheckFlag = 0;
    game.play = PerPlayValues{};
    game.play.SavedCardResult = batterResult;
    ClearScoreSheet();
    DispatchPlayCode(game, flag);
  }
  testing_support::FlipCardRow card;
};

TEST_F(BattedBallDispatch, GroundersGoToTheFielderOfTheCell) {
  const struct {
    const char* cell;
    const char* code;
    const char* scored;
  } cases[] = {
      {"SS", "HG1", "GO 6-3"},
      {"2B", "HG4", "GO 4-3"},
      {"3B", "RG3", "GO 5-3"},
      {"1B", "RG2", "GO 3U"},  // die 5: the first baseman takes it himself
      // A cell that names no infielder sends the ball to the shortstop.
      {"LF", "HG2", "GO 6-3"},
      {"C", "RG1", "GO 6-3"},
  };
  for (const auto& c : cases) {
    for (int column = 1; column <= 4; ++column) card.cells[column][1] = c.cell;
    ReplaceCard();
    dice.Push(0);  // the flip card
    VisitorsBatWith(0);
    PutRunners(0);
    Dispatch(c.code, 0, 5);
    EXPECT_EQ(LastCode(), c.scored) << c.code << " " << c.cell;
    EXPECT_EQ(game.state.Outs, 1);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(BattedBallDispatch, BatterPairsTakeTheBattersResultOrThePlainOut) {
  GameState& s = game.state;
  // From the batter's card, die 4: his own result, a single.
  dice.Seed(8);
  s.VisitorHits = 0;
  Dispatch("BTR/HG2", 0, 4, "SN1");
  EXPECT_EQ(s.VisitorHits, 1);
  EXPECT_EQ(game.play.UseSavedCardResult, 0);
  // Die 5: the hard grounder.
  VisitorsBatWith(0);
  PutRunners(0);
  s.VisitorHits = 0;
  Dispatch("BTR/HG2", 0, 5, "SN1");
  EXPECT_EQ(s.VisitorHits, 0);
  EXPECT_EQ(s.Outs, 1);
  EXPECT_EQ(LastCode(), "GO 6-3");
  // From the pitcher's card with a runner on second: the batter's own out.
  VisitorsBatWith(0);
  PutRunners(2);
  Dispatch("HG3/BTR", -1, 0, "PU1");
  EXPECT_EQ(s.CardResult, "PU1");
  EXPECT_EQ(s.Outs, 1);
}

TEST_F(BattedBallDispatch, ABattersResultThatIsItselfAPairIsNotTakenAgain) {
  dice.Seed(9);
  for (const char* code : {"BTR/LF2", "K/BTR", "BTR/HG2"}) {
    VisitorsBatWith(0);
    PutRunners(0);
    Dispatch(code, 0, 0, code);
    EXPECT_EQ(game.state.Outs, 1) << code;
    EXPECT_EQ(game.state.CardResult, std::string(BatterPairPlainCode(code))) << code;
  }
}

TEST_F(BattedBallDispatch, EveryEntryButAStrikeoutDrawsACard) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  s.AbbreviationChartOn = true;
  dice.Seed(4);
  // A deep fly that falls short is a long fly: two cards, two charts 45.
  Dispatch("DFM1", 0, 8);
  EXPECT_EQ(s.CardResult, "LF1");
  EXPECT_EQ(shown.Count("chart 45"), 2);
  // A clutch code with the bases empty plays its plain code: two cards.
  shown.log.clear();
  VisitorsBatWith(0);
  PutRunners(0);
  Dispatch("HG2-SPH", 0, 5);
  EXPECT_EQ(s.CardResult, "HG2");
  EXPECT_EQ(shown.Count("chart 45"), 2);
  // The strikeout of a pair: chart 3 and no card.
  shown.log.clear();
  VisitorsBatWith(0);
  PutRunners(0);
  Dispatch("BTR/K", 0, 7);
  EXPECT_EQ(shown.Count("chart 45"), 0);
  EXPECT_TRUE(shown.Saw("chart 3"));
  EXPECT_EQ(s.Outs, 1);
  // ... but the batter's own grounder draws one.
  shown.log.clear();
  VisitorsBatWith(0);
  PutRunners(0);
  Dispatch("BTR/K", 0, 2, "HG1");
  EXPECT_EQ(shown.Count("chart 45"), 1);
  EXPECT_FALSE(shown.Saw("chart 3"));
}

TEST_F(BattedBallDispatch, DeepFliesStayDeepByTheirLetterAndTheDie) {
  const struct {
    const char* code;
    int16_t die;
    const char* becomes;  // the code played in the end
  } cases[] = {
      {"DFO2", 9, "DFO2"}, {"DFM1", 6, "DFM1"}, {"DFM1", 7, "LF1"},  {"DFM2", 9, "LF4"},
      {"DFL1", 2, "DFL1"}, {"DFL1", 3, "LF1"},  {"DFL2", 0, "DFL2"}, {"DFL2", 5, "LF4"},
  };
  dice.Seed(12);
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    PutRunners(0);
    game.state.DeepFlyLeft = 0;
    Dispatch(c.code, 0, c.die);
    EXPECT_EQ(game.state.CardResult, c.becomes) << c.code << " die " << c.die;
    // The deep fly's cell (row 5) names the left fielder.
    EXPECT_EQ(game.state.DeepFlyLeft, c.becomes[0] == 'D' ? 1 : 0) << c.code;
  }
}

TEST_F(BattedBallDispatch, ClutchCodesWithRunnersInScoringPositionRollTheClutchChart) {
  GameState& s = game.state;
  dice.Seed(21);
  PutRunners(5);
  s.VisitorHits = 0;
  Dispatch("LO2-SPH", 0, 5);
  EXPECT_EQ(s.VisitorHits, 1) << "the clutch chart gives a hit";
  EXPECT_EQ(game.play.ClutchRollAnimated, 0);
  VisitorsBatWith(0);
  PutRunners(1);
  Dispatch("LO2-SPH", 0, 5);
  EXPECT_EQ(s.CardResult, "LO2");
}

TEST_F(BattedBallDispatch, RangeCodesReadTheirCellWithoutMarkingIt) {
  GameState& s = game.state;
  s.AnnouncerSpeed = 500;
  UseFieldingCard({.range = "MP"});  // the fielder gets to it: the out stands
  dice.Seed(2);
  Dispatch("RNG-HG3", 0, 5);
  EXPECT_EQ(game.play.RangePlayActive, -1);
  EXPECT_EQ(s.FielderPosition[0] == 6 || s.FielderPosition[0] == 4, true);
  EXPECT_EQ(LastCode(), "GO 6-3");
  for (const std::string& entry : shown.log) EXPECT_EQ(entry.find("label"), std::string::npos) << entry;
}

// The error check of a fly runs before the routine has named its fielder:
// the cell's outfielder must already be the one judged, charged and scored,
// whoever fielded the play before (here the pitcher).
TEST_F(BattedBallDispatch, AFlyErrorIsTheOutfieldersOfTheCell) {
  const struct {
    const char* code;
    const char* cell;
    const char* fielder;
    const char* scored;
  } cases[] = {
      {"NF2", "LF", "CJONES", "E7"},
      {"SF3", "CF", "TAGEE", "E8"},
      {"LF1", "RF", "RSWOBODA", "E9"},
      {"NF1", "RF", "RSWOBODA", "E9"},
  };
  for (const char* player : {"CJONES", "TAGEE", "RSWOBODA", "TSEAVER"}) {
    metsCards[player].ErrorRating = 0;
    WriteCard("METS", metsCards[player]);
  }
  UseFieldingCard({.error = "GB:1   FB:5   POP:1  HIT:1   STL:1   "});
  for (const auto& c : cases) {
    for (int column = 1; column <= 4; ++column) card.cells[column][2] = c.cell;
    ReplaceCard();
    dice.Seed(3);
    VisitorsBatWith(0);
    PutRunners(0);
    GameState& s = game.state;
    s.FielderPosition[0] = 1;  // the play before was the pitcher's
    auto errors = [this](const char* player) { return FieldOf(Batting("METS", player), BattingField::GameErrors); };
    const int16_t fielderErrors = errors(c.fielder);
    const int16_t pitcherErrors = errors("TSEAVER");
    s.DecisionDieValue = 0;
    s.CardResult = c.code;
    s.ErrorCheckFlag = 1;
    game.play = PerPlayValues{};
    ClearScoreSheet();
    DispatchPlayCode(game, 0);
    const std::string what = std::string(c.code) + " " + c.cell;
    EXPECT_NE(s.ErrorCheckFlag, 0) << what;
    EXPECT_EQ(s.FielderPosition[0], c.scored[1] - '0') << what;
    EXPECT_EQ(errors(c.fielder), fielderErrors + 1) << what;
    EXPECT_EQ(errors("TSEAVER"), pitcherErrors) << what;
    EXPECT_EQ(LastCode(), c.scored) << what;
    EXPECT_EQ(s.Outs, 0) << what;  // the error ends the fly routine before its out
  }
}

TEST_F(BattedBallDispatch, AnUnknownCodeNamesItsCell) {
  game.CardResultFile = game.PitcherCardFile;
  game.CardResultCell = "hit column entry 2";
  dice.Seed(1);
  EXPECT_THROW(Dispatch("RNG-PU1", -1, 0), DataFileError);
  EXPECT_THROW(Dispatch("HG5", 0, 0), DataFileError);
  // Deep flies come in three kinds and two columns.
  EXPECT_THROW(Dispatch("DFO3", 0, 0), DataFileError);
  EXPECT_THROW(Dispatch("DFX1", 0, 0), DataFileError);
}

// The codes of the batted balls played out on a flip card whose cells name a
// different fielder in each column of a family's row, and in each row of a
// column, so that the fielder of the play tells which cell was read.
class BattedBallRoutes : public OutPlayFixture {
 protected:
  void SetUp() override {
    OutPlayFixture::SetUp();
    UseHittingCard(RoutingCard());
  }
  static FlipCardRow RoutingCard() {
    FlipCardRow card = PlainFlipCard(0, "P. Die");
    const char* rows[6][5] = {{},
                              {"", "3B", "2B", "1B", "SS"},  // grounders
                              {"", "RF", "LF", "CF", "RF"},  // flies
                              {"", "1B", "3B", "", ""},      // pop-ups and liners
                              {"", "3B", "1B", "", ""},      // foul pops
                              {"", "RF", "LF", "", ""}};     // deep flies
    for (int row = 1; row <= 5; ++row)
      for (int column = 1; column <= 4; ++column)
        if (*rows[row][column] != '\0') card.cells[column][row] = rows[row][column];
    return card;
  }
  // The code as the engine hands it over, with the bases empty and none out.
  void Play(const std::string& code, int16_t flag, int16_t die, const char* batterResult = "SN1") {
    Prepare(0, 0, false);
    game.state.DecisionDieValue = die;
    game.state.CardResult = code;
    game.play.SavedCardResult = batterResult;
    DispatchPlayCode(game, flag);
  }
};

TEST_F(BattedBallRoutes, EveryCodeIsPlayedByTheFielderOfItsCell) {
  UseFieldingCard({.range = "MP"});  // a range check's fielder gets to the ball
  const struct {
    const char* code;
    const char* scored;
  } cases[] = {
      {"HG1", "GO 5-3"},
      {"HG2", "GO 4-3"},
      {"HG3", "GO 3U"},
      {"HG4", "GO 6-3"},
      {"RG1", "GO 5-3"},
      {"RG2", "GO 4-3"},
      {"RG3", "GO 3U"},
      {"SG1", "GO 5-3"},
      {"SG2", "GO 4-3"},
      {"SG3", "GO 3U"},
      {"SG4", "GO 6-3"},
      {"LF1", "LF 9"},
      {"LF2", "LF 7"},
      {"LF3", "LF 8"},
      {"LF4", "LF 9"},
      {"NF1", "FLY 9"},
      {"NF2", "FLY 7"},
      {"NF3", "FLY 8"},
      {"NF4", "FLY 9"},
      {"SF1", "FLY 9"},
      {"SF2", "FLY 7"},
      {"SF3", "FLY 8"},
      {"SF4", "FLY 9"},
      {"PU1", "PO 3"},
      {"PU2", "PO 5"},
      {"LO1", "LO 3"},
      {"LO2", "LO 5"},
      {"FP1", "FO 5"},
      {"FP2", "FO 3"},
      {"RNG-HG1", "GO 5-3"},
      {"RNG-HG2", "GO 4-3"},
      {"RNG-HG3", "GO 3U"},
      {"RNG-HG4", "GO 6-3"},
      {"RNG-RG1", "GO 5-3"},
      {"RNG-RG2", "GO 4-3"},
      {"RNG-RG3", "GO 3U"},
      {"RNG-SG1", "GO 5-3"},
      {"RNG-SG2", "GO 4-3"},
      {"RNG-SG3", "GO 3U"},
      {"RNG-SG4", "GO 6-3"},
      {"RNG-LF1", "LF 9"},
      {"RNG-LF2", "LF 7"},
      {"RNG-LF3", "LF 8"},
      {"RNG-LF4", "LF 9"},
      {"RNG-NF1", "FLY 9"},
      {"RNG-NF2", "FLY 7"},
      {"RNG-NF3", "FLY 8"},
      {"RNG-NF4", "FLY 9"},
      {"K", "K"},
  };
  for (const auto& c : cases) {
    dice.Seed(3);
    Play(c.code, 0, 5);
    EXPECT_EQ(Codes(), c.scored) << c.code;
    EXPECT_EQ(game.state.Outs, 1) << c.code;
    EXPECT_EQ(Bases(), "- - -") << c.code;
    // A range code's fielder is checked for his range; a plain code's is not.
    const bool rangeCode = std::string_view(c.code).starts_with("RNG-");
    EXPECT_EQ(shown.Saw("chart 14") || std::ranges::any_of(Lines(),
                                                           [](const std::string& line) {
                                                             return line.starts_with("RANGE RATING") ||
                                                                    line.starts_with("OF CK RANGE RATING");
                                                           }),
              rangeCode)
        << c.code;
  }
}

// A range code is the range check of its fielder: one who cannot get to the
// ball lets it fall for a hit, where the plain code is an out.
TEST_F(BattedBallRoutes, ARangeCodeLetsABallOutOfReachFallForAHit) {
  UseFieldingCard({.range = "DNMP"});
  for (const char* code : {"RNG-HG1", "RNG-RG2", "RNG-SG3", "RNG-LF2", "RNG-NF4"}) {
    dice.Seed(3);
    Play(code, 0, 5);
    EXPECT_EQ(game.state.Outs, 0) << code;
    EXPECT_EQ(game.state.VisitorHits, 1) << code;
    EXPECT_EQ(game.play.RangePlayActive, -1) << code;
  }
}

TEST_F(BattedBallRoutes, ACellThatNamesNoFielderOfTheFamilyGoesToItsUsualFielder) {
  UseFieldingCard({.range = "MP"});
  const struct {
    const char* code;
    const char* cell;
    const char* scored;
  } cases[] = {
      {"HG1", "LF", "GO 6-3"}, {"RG2", "C", "GO 6-3"},      {"SG3", "CF", "GO 6-3"},    {"LF4", "SS", "LF 8"},
      {"NF1", "2B", "FLY 8"},  {"SF2", "C", "FLY 8"},       {"PU1", "LF", "PO 6"},      {"LO2", "C", "LO 6"},
      {"FP1", "CF", "FO 2"},   {"RNG-SG4", "RF", "GO 6-3"}, {"RNG-NF3", "1B", "FLY 8"},
  };
  for (const auto& c : cases) {
    FlipCardRow card = PlainFlipCard(0, "P. Die");
    for (int column = 1; column <= 4; ++column)
      for (int row = 1; row <= 5; ++row) card.cells[column][row] = c.cell;
    UseHittingCard(card);
    dice.Seed(3);
    Play(c.code, 0, 5);
    EXPECT_EQ(Codes(), c.scored) << c.code << " " << c.cell;
    EXPECT_EQ(game.state.Outs, 1) << c.code << " " << c.cell;
  }
  // A deep fly whose cell names no outfielder is a drive to center.
  dice.Seed(3);
  Play("DFO1", 0, 5);
  EXPECT_EQ(game.state.FielderPosition[0], 8);
  EXPECT_EQ(game.state.DeepFlyCenter, 1);
}

TEST_F(BattedBallRoutes, ADeepFlyIsPlayedByTheOutfielderOfItsCell) {
  const struct {
    const char* code;
    char fielder;
  } cases[] = {{"DFO1", '9'}, {"DFO2", '7'}, {"DFM1", '9'}, {"DFL2", '7'}};
  for (const auto& c : cases) {
    dice.Seed(3);
    Play(c.code, 0, 0);  // the die keeps every deep fly deep
    const std::string scored = Codes();
    // Caught ("DF") or gone ("HR"), it is the cell's outfielder's ball.
    EXPECT_TRUE(scored == std::string("DF ") + c.fielder || scored == std::string("HR ") + c.fielder)
        << c.code << ": " << scored;
    EXPECT_EQ(game.state.FielderPosition[0], c.fielder - '0') << c.code;
  }
}

// Under a range check (the pitcher's die showed R) a deep fly is the range
// check of its outfielder: one who gets to it catches it, one who does not
// lets it go on to the home-run check, which this pitcher always loses.
TEST_F(BattedBallRoutes, ADeepFlyUnderARangeCheckIsTheOutfieldersToReach) {
  pitcher.HomeRunRating = 10;
  WritePlayerCards();
  const struct {
    const char* range;
    int16_t outs;
    int hits;
  } cases[] = {{"MP", 1, 0}, {"DNMP", 0, 1}};
  for (const auto& c : cases) {
    UseFieldingCard({.range = c.range});
    for (const char* code : {"DFO1", "DFO2"}) {
      dice.Seed(3);
      Prepare(0, 0, false);
      game.state.RangeCheckMark = 42;
      game.state.CardResult = code;
      DispatchPlayCode(game, 0);
      const std::string what = std::string(code) + " " + c.range;
      EXPECT_TRUE(std::ranges::any_of(Lines(), [](const std::string& line) {
        return line.starts_with("OF CK RANGE RATING") || line.starts_with("RANGE RATING");
      })) << what;
      EXPECT_EQ(game.state.Outs, c.outs) << what;
      EXPECT_EQ(game.state.VisitorHits, c.hits) << what;
      EXPECT_EQ(game.state.FielderPosition[0], code[3] == '1' ? 9 : 7) << what;
    }
  }
}

// Each of the pairs of a plain play and the batter card's own result (here
// a single) takes its first-named alternative on a decision die of 0 to 4
// from the batter's card, and on the empty bases from the pitcher's.
TEST_F(BattedBallRoutes, EveryBatterPairTakesTheAlternativeOnItsSide) {
  UseFieldingCard({.range = "MP"});
  const struct {
    const char* code;
    const char* plain;  // the score-sheet code of its plain play (on die 2 or 7)
  } cases[] = {
      {"BTR/HG2", "GO 4-3"}, {"HG3/BTR", "GO 3U"}, {"BTR/RG2", "GO 4-3"}, {"RG3/BTR", "GO 3-1"}, {"BTR/SG2", "GO 4-3"},
      {"SG3/BTR", "GO 3-1"}, {"BTR/LF2", "LF 7"},  {"LF3/BTR", "LF 8"},   {"BTR/NF2", "FLY 7"},  {"NF3/BTR", "FLY 8"},
      {"BTR/SF2", "FLY 7"},  {"SF3/BTR", "FLY 8"}, {"BTR/PU1", "PO 3"},   {"PU2/BTR", "PO 5"},   {"BTR/LO1", "LO 3"},
      {"LO2/BTR", "LO 5"},   {"BTR/FP1", "FO 5"},  {"FP2/BTR", "FO 3"},   {"BTR/K", "K"},        {"K/BTR", "K"},
  };
  for (const auto& c : cases) {
    const bool batterFirst = std::string_view(c.code).starts_with("BTR");
    for (int16_t die : {2, 7}) {
      dice.Seed(3);
      Play(c.code, 0, die);
      const bool batterResult = (die <= 4) == batterFirst;
      const std::string what = std::string(c.code) + " die " + std::to_string(die);
      EXPECT_EQ(Codes(), batterResult ? "SNG 9" : c.plain) << what;
      EXPECT_EQ(game.state.VisitorHits, batterResult ? 1 : 0) << what;
      EXPECT_EQ(game.state.Outs, batterResult ? 0 : 1) << what;
    }
  }
}

// No runner tags up on a short fly; on a plain fly the runner on third may.
TEST_F(BattedBallRoutes, NoRunnerTagsUpOnAShortFly) {
  for (const char* code : {"NF2", "SF2", "NF3", "SF3"}) {
    const bool shortFly = code[0] == 'S';
    Prepare(3, 0, false);
    shown.managerAnswers = {"Y"};
    Dice({0, 8});  // the flip card, then the runner against the arm: safe
    game.state.CardResult = code;
    DispatchPlayCode(game, 0);
    EXPECT_EQ(shown.Saw("ask TRY TO SCORE?"), !shortFly) << code;
    EXPECT_EQ(game.state.TeamRuns[0], shortFly ? 0 : 1) << code;
    EXPECT_EQ(game.state.RunnerOnThird, shortFly ? 1 : 0) << code;
    EXPECT_EQ(game.state.Outs, 1) << code;
    while (dice.Left() > 0) dice.Below(10);
  }
}

}  // namespace
}  // namespace tvr
