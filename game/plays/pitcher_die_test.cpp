#include "game/plays/pitcher_die.h"

#include <gtest/gtest.h>

#include "game/engine/play_test_support.h"

namespace tvr {
namespace {

using testing_support::ColumnEntry;
using testing_support::PlainFlipCard;
using testing_support::PlayFixture;

TEST(PitcherDie, ColumnEntriesAnswerTheirNumber) {
  std::array<std::string, kPitcherColumnEntryCount> column{};
  column[0] = ColumnEntry(-3, "51");
  column[1] = "  " + ColumnEntry(0, "82");
  column[2] = "H";
  column[3] = ColumnEntry(2, "300");
  column[7] = ColumnEntry(3, "52");  // the eighth entry is never read
  EXPECT_EQ(FindPitcherColumnEntry(column, -3), 0);
  EXPECT_EQ(FindPitcherColumnEntry(column, 0), 1);
  EXPECT_EQ(FindPitcherColumnEntry(column, 2), 3);
  EXPECT_FALSE(FindPitcherColumnEntry(column, 3));
  EXPECT_FALSE(FindPitcherColumnEntry(column, 1));
  EXPECT_EQ(PitcherColumnEntryCell(column[1]), "82");
  EXPECT_EQ(PitcherColumnEntryCell(column[3]), "300");
  EXPECT_EQ(PitcherColumnEntryCell("H 1"), "");
}

// The pitcher's die after a single on the batter's card, the home team at
// bat against the visitors' starter FJENKINS.
class PitcherDieFixture : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    GameState& s = game.state;
    s.VisitorBatting = 0;
    s.HomeBatting = 1;
    s.HomeBattingSlot = 1;
    s.VisitorPitcherEndurance = 5.0f;
    s.LeagueSeasonCode = 1;  // 1995: the letter faces count
    s.CardResult = "SN1";
    s.DecisionDieValue = 5;
    AddFlipCard(PlainFlipCard(0, "P. Die"));
    game.PitcherCardBuffer = pitcher;
  }

  // Acts on a face in an inning; the result is in the state.
  void Face(const char* face, float inning) {
    game.state.InningValue = inning;
    game.state.PitcherDieFace = face;
    game.state.StarterGradeApplied = 0;
    ApplyPitcherDieFace(game, -1);
  }

  bool HitStood() const { return game.state.HomeHits == 1 && game.state.Outs == 0; }
  void NextPlay() {
    game.state.CardResult = "SN1";
    game.state.HomeHits = 0;
    game.state.Outs = 0;
    game.state.HomeBatting = 1;
    game.state.VisitorBatting = 0;
    PutRunners(0);
  }
};

TEST_F(PitcherDieFixture, LetterFacesAgainstTheStartersGrade) {
  const struct {
    const char* face;
    float inning;
    int16_t season;
    const char* early;
    const char* late;
    bool hitStands;
  } cases[] = {
      {"A", 3.5f, 1, "A", "A", true},                                  // the fourth inning: no grade check
      {"B", 3.5f, 1, "B", "B", true}, {"A", 0.5f, 1, "A", "", false},  // first inning, grade A: chart 41
      {"A", 0.5f, 1, "B", "", true},                                   // grade B does not stop an A
      {"B", 0.5f, 1, "B", "", false}, {"A", 0.5f, 9, "A", "", true},   // 1964: the letters do not count
      {"B", 6.0f, 1, "", "B", false},                                  // from the seventh inning the late letter
      {"B", 5.5f, 1, "", "B", true},                                   // the bottom of the sixth is not late
  };
  for (const auto& c : cases) {
    NextPlay();
    pitcher.EarlyGrade = c.early;
    pitcher.LateGrade = c.late;
    game.PitcherCardBuffer = pitcher;
    game.state.LeagueSeasonCode = c.season;
    if (!c.hitStands) dice.Push(0);  // chart 41: "HG3"
    dice.Push(0);                    // the flip card of the play
    Face(c.face, c.inning);
    EXPECT_EQ(HitStood(), c.hitStands) << c.face << " in " << c.inning << " season " << c.season;
    if (!c.hitStands) {
      EXPECT_EQ(game.state.CardResult, "HG3");
      EXPECT_EQ(game.state.StarterGradeApplied, -1);
    }
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(PitcherDieFixture, NumberFacesSearchTheHitColumn) {
  pitcher.HitColumn[2] = ColumnEntry(3, "82");    // NF1
  pitcher.HitColumn[4] = ColumnEntry(2, "59");    // RG1
  pitcher.HitColumn[5] = ColumnEntry(-2, "104");  // LO2
  game.PitcherCardBuffer = pitcher;
  const struct {
    const char* face;
    float inning;
    int16_t pitchersUsed;
    const char* late;
    const char* play;  // "" when the hit stands
  } cases[] = {
      {"3E", 7.0f, 1, "E", ""},                                  // the late letter E lets the hit stand
      {"3E", 7.0f, 1, "D", "NF1"},                               // D does not: the column is searched for 3
      {"2D", 7.0f, 1, "D", ""},    {"2D", 0.0f, 2, "D", "RG1"},  // a reliever pitches: no grade check
      {"2D", 7.0f, 1, "E", ""},                                  // the late letter E lets a D stand too
      {"2D", 3.0f, 1, "D", "RG1"},                               // the fourth inning: no grade check
      {"-2", 3.0f, 1, "", "LO2"},  {"1", 3.0f, 1, "", ""},       // no cell answers 1
      {"2", 3.0f, 1, "", "RG1"},                                 // a face from the low-average chart
  };
  for (const auto& c : cases) {
    NextPlay();
    pitcher.LateGrade = c.late;
    pitcher.EarlyGrade = "A";
    game.PitcherCardBuffer = pitcher;
    game.state.VisitorPitchersUsedCount = c.pitchersUsed;
    dice.Push(0);
    Face(c.face, c.inning);
    const bool hitStands = std::string(c.play).empty();
    EXPECT_EQ(HitStood(), hitStands) << c.face << " in " << c.inning;
    if (!hitStands) {
      EXPECT_EQ(game.state.CardResult, c.play) << c.face << " in " << c.inning;
    }
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(PitcherDieFixture, TiredPitcherLetsTheHitStand) {
  pitcher.HitColumn[0] = ColumnEntry(-2, "104");
  game.PitcherCardBuffer = pitcher;
  game.state.VisitorPitcherEndurance = -4.5f;  // always tired
  dice.Push(0);
  Face("-2", 3.0f);
  EXPECT_TRUE(HitStood());
  EXPECT_EQ(game.state.PitcherFatigued, 1);

  NextPlay();
  game.state.VisitorPitcherEndurance = 0.5f;
  game.state.PitcherFatigued = 0;
  dice.Push(0);
  Face("-2", 3.0f);
  EXPECT_EQ(game.state.CardResult, "LO2");
  EXPECT_EQ(game.state.Outs, 1);
}

TEST_F(PitcherDieFixture, RangeFaceCreditsTheHitForTheRangeCheck) {
  // The range check reads the matchup's cards again and draws a fielding
  // flip card on which the fielder cannot reach the ball.
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
    WritePitcherCardFile(PitcherCardPath(season, "CUBS", hand, "FJENKINS"), pitcher);
  UseFieldingCard({});
  dice.Push(0);  // the flip card of the single
  dice.Push(0);  // the range check's fielding flip card
  dice.Push(2);  // the white and black dice of the single that fell in: 34
  dice.Push(3);
  Face("R", 0.0f);
  EXPECT_EQ(game.state.RangeCheckMark, 42);
  EXPECT_TRUE(HitStood());
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(PitcherDieFixture, RollDrawsTheTenFaces) {
  for (int draw = 0; draw < 10; ++draw) {
    dice.Push(draw);
    RollPitcherDie(game);
    EXPECT_EQ(game.state.PitcherDieFace, kPitcherDieFaces[draw]);
  }
  // The batting side's own roll, by hand.
  game.state.HomeManualDice = true;
  ManualDiceRoll roll;
  roll.PitcherFace = "3E";
  shown.manualRolls.push_back(roll);
  RollPitcherDie(game);
  EXPECT_EQ(game.state.PitcherDieFace, "3E");
  EXPECT_EQ(dice.Left(), 0u);
}

}  // namespace
}  // namespace tvr
