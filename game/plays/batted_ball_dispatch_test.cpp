#include "game/plays/batted_ball_dispatch.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/ground_play_test_support.h"
#include "game/plays/card_result.h"
#include "game/plays/pitcher_die.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;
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
}

}  // namespace
}  // namespace tvr
