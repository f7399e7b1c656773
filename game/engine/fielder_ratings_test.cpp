/*
 * Checks which card, position and side the fielding ratings come from, and what is written while
 * they are read. The tests write hitter cards with telling values into the season folder, set the
 * fielder, die and pitcher's hand in the game state, then compare the rating and the log. Most use
 * the home side's METS in the field; the last turns the sides round.
 */
#include "game/engine/fielder_ratings.h"

#include <gtest/gtest.h>

#include "game/engine/ground_play_test_support.h"

namespace tvr {
namespace {

using testing_support::GroundPlayFixture;

class FielderRatings : public GroundPlayFixture {
 protected:
  // A METS fielder's cards: `left` on the card against left-handed
  // pitching, `right` against right-handed, each with range, second range
  // and double-play rating.
  void SetMetsCards(const char* code, int16_t range, int16_t secondRange, int16_t dpRating, int16_t leftRange = -99) {
    // Both files start from the same card, so they differ at most in range. A leftRange of -99
    // means no separate value; -1 would not do, since the ratings already use it for "none".
    HitterCard card = metsCards[code];
    card.RangeRating = range;
    card.SecondRangeRating = secondRange;
    card.DoublePlayRating = dpRating;
    WriteHitterCardFile(HitterCardPath(season, "METS", OpposingHand::Right, code), card);
    if (leftRange != -99) card.RangeRating = leftRange;
    WriteHitterCardFile(HitterCardPath(season, "METS", OpposingHand::Left, code), card);
  }
};

TEST_F(FielderRatings, RangeFromTheCardOfThePitchersHand) {
  GameState& s = game.state;
  VisitorsBatWith(0);
  SetMetsCards("BHARRELSON", 2, -1, 0, 4);
  s.FielderPosition[0] = 6;
  // The METS are rated from the card for the visitors' pitcher, though he is not pitching to them
  // now. With 2 on the right-hand card and 4 on the left-hand one, the range shows which was read.
  s.VisitorPitcherThrows = "R";
  LoadFielderRange(game, Side::Home, false);
  EXPECT_EQ(s.FielderPosition[1], 2);
  s.VisitorPitcherThrows = "L";
  LoadFieldingSideFielderRange(game, false);
  EXPECT_EQ(s.FielderPosition[1], 4);
  // Quick play writes nothing.
  EXPECT_TRUE(shown.log.empty());
}

TEST_F(FielderRatings, SecondPositionRangeOnlyInTheSeasonsThatHaveIt) {
  GameState& s = game.state;
  VisitorsBatWith(0);
  SetMetsCards("BHARRELSON", 2, 4, 0);
  // His roster lists him at short; put him at second for the test.
  s.HomePositions[2] = 4;  // BHARRELSON
  s.HomePositions[8] = 6;  // AWEIS
  const struct {
    int16_t seasonCode;
    int16_t position;
    int16_t range;
  } cases[] = {
      {11, 4, 2},  // a season without second ratings: F
      {19, 4, 4},  // away from his first position: the second range
      {22, 6, 3},  // AWEIS at short, whose second range is none
  };
  for (const auto& c : cases) {
    s.LeagueSeasonCode = c.seasonCode;
    s.FielderPosition[0] = c.position;
    // Cleared so that a rating left by the case before cannot pass for this one.
    s.FielderPosition[1] = 0;
    LoadFielderRange(game, Side::Home, true);
    EXPECT_EQ(s.FielderPosition[1], c.range) << c.seasonCode << " " << c.position;
  }
  // At his first listed position he keeps F.
  s.HomePositions[2] = 6;
  s.HomePositions[8] = 4;
  s.LeagueSeasonCode = 20;
  s.FielderPosition[0] = 6;
  // Season 20 has second ratings, so it is his listed position alone that gives 2 and not 4.
  LoadFielderRange(game, Side::Home, true);
  EXPECT_EQ(s.FielderPosition[1], 2);
}

TEST_F(FielderRatings, APlayerTheRosterLacksKeepsHisFirstRange) {
  GameState& s = game.state;
  VisitorsBatWith(0);
  s.LeagueSeasonCode = 21;
  s.HomeLineup[2] = "XXNOBODY";
  HitterCard card;
  card.Name = "XXNOBODY";
  // The two ranges differ, so a result of 1 proves that the missing roster record did not lead to
  // the second range.
  card.RangeRating = 1;
  card.SecondRangeRating = 4;
  WriteCard("METS", card);
  s.FielderPosition[0] = 6;
  LoadFielderRange(game, Side::Home, true);
  EXPECT_EQ(s.FielderPosition[1], 1);
  EXPECT_FALSE(FindFieldingRosterRecord(game, "XXNOBODY"));
  // Must stop the test on failure, because the next line reads through the optional.
  ASSERT_TRUE(FindFieldingRosterRecord(game, "AWEIS"));
  EXPECT_EQ(FindFieldingRosterRecord(game, "AWEIS")->Positions[1], 4);
}

TEST_F(FielderRatings, LinesAreWrittenWithTheTextOffTooButNotInQuickPlay) {
  GameState& s = game.state;
  VisitorsBatWith(0);
  s.AnnouncerSpeed = 500;
  s.AnnouncerTextOn = false;
  // The shortstop's rating comes first, then the second baseman's, so a ball to short must give 2.
  SetPivotRatings(3, 2);
  s.FielderPosition[0] = 6;
  LoadFielderRange(game, Side::Home, false);
  EXPECT_TRUE(shown.Saw("line CHECKING ARRELSON FOR RANGE PLAY"));
  EXPECT_FALSE(s.AnnouncerTextOn);
  shown.log.clear();
  LoadFielderRange(game, Side::Home, true);
  EXPECT_TRUE(shown.log.empty());

  // Any value but 1 would do; a 1 on a ball to short would show the chart and write no rating
  // line.
  s.DecisionDieValue = 5;
  EXPECT_EQ(LoadPivotDpRating(game, Side::Home), 2);  // the second baseman pivots on a ball to short
  EXPECT_TRUE(shown.Saw("line EIS DP Rating is 2"));
  EXPECT_FALSE(s.AnnouncerTextOn);
}

TEST_F(FielderRatings, PivotManByTheFielderAndTheDie) {
  GameState& s = game.state;
  SetPivotRatings(3, -2);
  const struct {
    int16_t fielder;
    int16_t die;
    int16_t rating;
    bool selfPivot;
  } cases[] = {
      {3, 5, 3, false}, {4, 5, 3, false}, {5, 5, -2, false}, {6, 5, -2, false}, {4, 1, 0, true},
      {6, 1, 0, true},  {3, 1, 3, false}, {5, 1, -2, false}, {2, 5, 0, false},  {7, 5, 0, false},
  };
  for (const int32_t speed : {1, 500}) {
    for (const auto& c : cases) {
      VisitorsBatWith(0);
      s.AnnouncerSpeed = speed;
      s.FielderPosition[0] = c.fielder;
      s.DecisionDieValue = c.die;
      // The function only ever sets this flag, so a self-pivot case would otherwise carry its -1
      // into the next.
      game.play.PivotManOutFlag = 0;
      shown.log.clear();
      EXPECT_EQ(LoadFieldingSidePivotDpRating(game), c.rating) << c.fielder << " die " << c.die;
      EXPECT_EQ(game.play.PivotManOutFlag, c.selfPivot ? -1 : 0);
      EXPECT_EQ(shown.Saw("chart 26"), c.selfPivot && speed != 1);
    }
  }
}

TEST_F(FielderRatings, TheVisitorsSideReadsTheVisitorsFielders) {
  GameState& s = game.state;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.HomePitcherThrows = "R";
  HitterCard second;
  second.Name = "GBBECKERT";
  second.DoublePlayRating = 4;
  second.RangeRating = 1;
  WriteCard("CUBS", second);
  // One man answers both calls: on a ball to third he is the pivot man and gives 4, on a ball to
  // second he is the fielder and his range is 1.
  s.FielderPosition[0] = 5;
  s.DecisionDieValue = 3;
  EXPECT_EQ(LoadPivotDpRating(game, Side::Visitors), 4);
  s.FielderPosition[0] = 4;
  LoadFielderRange(game, Side::Visitors, false);
  EXPECT_EQ(s.FielderPosition[1], 1);
}

}  // namespace
}  // namespace tvr
