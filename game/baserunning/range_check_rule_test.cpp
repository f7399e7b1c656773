#include <gtest/gtest.h>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using testing_support::BaseRunningFixture;
using testing_support::FieldingCardRow;

TEST(RangeCheckRule, FlipCardComparisonIsStrict) {
  struct Case {
    int16_t code;  // 0 "MP", 1 "DNMP", 2..4 "< n"
    int16_t rating;
    bool play;
  };
  const Case cases[] = {{0, 1, true},  {0, 4, true}, {1, 1, false}, {1, 4, false}, {2, 1, true},
                        {2, 2, false}, {3, 2, true}, {3, 3, false}, {4, 3, true},  {4, 4, false}};
  for (const Case& c : cases)
    EXPECT_EQ(FielderMakesPlayOnFlipCard(c.code, c.rating), c.play) << "code " << c.code << " rating " << c.rating;
}

TEST(RangeCheckRule, BallParkValueMovesByRatingWithinTheCard) {
  struct Case {
    int16_t bp, rating, moved;
  };
  const Case cases[] = {{3, 1, 4},  {-3, 4, -4}, {0, 1, 2}, {0, 2, 1}, {0, 3, -1},
                        {0, 4, -2}, {2, 0, 2},   {2, 5, 2}, {9, 2, 4}, {-7, 3, -4}};
  for (const Case& c : cases)
    EXPECT_EQ(MovedBallParkValue(c.bp, c.rating), c.moved) << "BP " << c.bp << " rating " << c.rating;
}

// The shortstop (BHARRELSON) makes the check; the METS' park card is set
// directly. Season 11 has a park rule for "OUT*" (a foul pop) but none for
// "OUT**" or "SINGLE*".
class RangeDecision : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    game.state.ParkEffectsOn = true;
    game.ParkCard.SinglesColumn.fill("OUT");
  }

  RangeOutcome Decide(const std::string& range, const std::string& bp, int16_t die, int16_t rating = 3) {
    if (this->range["BHARRELSON"] != rating) {
      this->range["BHARRELSON"] = rating;
      WritePlayerCards();
    }
    FieldingCardRow card;
    card.range = range;
    card.bp = bp;
    UseFieldingCard(card);
    game.state.DecisionDieValue = die;
    dice.Push(0);  // the fielding flip card
    return DecideRangeCheck(game, 6, 1, 2);
  }
};

TEST_F(RangeDecision, TheFlipCardDecidesWithoutABallParkValue) {
  ShowGame();
  game.ParkCard.SinglesColumn.fill("SINGLE");
  EXPECT_EQ(Decide("< 4", "", 0), RangeOutcome::Out);
  EXPECT_FALSE(shown.Saw("chart 14"));
  EXPECT_EQ(Decide("< 3", "", 0), RangeOutcome::Hit);
  game.state.ParkEffectsOn = false;
  EXPECT_EQ(Decide("MP", "( BP #  0)", 0, 4), RangeOutcome::Out);
  EXPECT_EQ(Decide("DNMP", "( BP #  0)", 0, 1), RangeOutcome::Hit);
  EXPECT_FALSE(shown.Saw("chart 14"));
}

TEST_F(RangeDecision, TheBallParkCardDecidesOnTheMovedRow) {
  struct Case {
    const char* bp;
    int16_t rating;
    int row;  // the only "SINGLE" of the column
    RangeOutcome outcome;
  };
  const Case cases[] = {
      {"( BP #  3)", 1, 0, RangeOutcome::Hit},  // 5, bounded to 4
      {"( BP # -3)", 4, 8, RangeOutcome::Hit},  // -5, bounded to -4
      {"( BP #  0)", 3, 5, RangeOutcome::Hit},  // -1
      {"( BP #  0)", 3, 4, RangeOutcome::Out},
  };
  for (const Case& c : cases) {
    game.ParkCard.SinglesColumn.fill("OUT");
    game.ParkCard.SinglesColumn[c.row] = " SINGLE ";
    // The flip card would say the opposite.
    const char* flip = c.outcome == RangeOutcome::Hit ? "MP" : "DNMP";
    EXPECT_EQ(Decide(flip, c.bp, 0, c.rating), c.outcome) << c.bp << " rating " << c.rating;
  }
}

TEST_F(RangeDecision, DieSplitsGoByTheDieAlreadyRolled) {
  struct Case {
    const char* cell;
    int16_t die;
    RangeOutcome outcome;
    const char* letter;
  };
  const Case cases[] = {
      {"(0-4)SNG (5-9)OUT", 3, RangeOutcome::Hit, "s"},
      {"(0-4)SNG (5-9)OUT", 7, RangeOutcome::Out, "o"},
      // The die in neither range takes the second result.
      {"(0-4)sng (6-9)tpl", 5, RangeOutcome::Out, "t"},
  };
  for (const Case& c : cases) {
    game.ParkCard.SinglesColumn.fill(c.cell);
    game.play.ParkSplitLetter = "x";
    EXPECT_EQ(Decide("MP", "( BP #  0)", c.die), c.outcome) << c.cell << " die " << c.die;
    EXPECT_EQ(game.play.ParkSplitLetter, c.letter) << c.cell << " die " << c.die;
  }
}

// The rating line is written with the play-by-play text off too, which is
// off again afterwards; quick play decides alike and shows nothing.
TEST_F(RangeDecision, TheRatingLineIsForcedAndQuickPlayShowsNothing) {
  game.ParkCard.SinglesColumn[5] = "SINGLE";  // BP 0 moved by rating 3 to -1
  for (const bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    if (quick)
      game.state.AnnouncerSpeed = 1;
    else
      ShowGame();
    game.state.AnnouncerTextOn = false;
    shown.log.clear();
    EXPECT_EQ(Decide("MP", "( BP #  0)", 0), RangeOutcome::Hit);
    EXPECT_EQ(shown.Saw("line RANGE RATING = 3"), !quick);
    EXPECT_EQ(shown.Saw("chart 14"), !quick);
    EXPECT_FALSE(game.state.AnnouncerTextOn);
    if (quick) {
      EXPECT_TRUE(shown.log.empty());
    }
  }
}

TEST_F(RangeDecision, AStarredResultWithoutAParkRuleIsPlayedAsItsText) {
  game.ParkCard.SinglesColumn.fill("OUT**");
  EXPECT_EQ(Decide("DNMP", "( BP #  0)", 0), RangeOutcome::Out);
  game.ParkCard.SinglesColumn.fill("SINGLE*");
  EXPECT_EQ(Decide("MP", "( BP #  0)", 0), RangeOutcome::Hit);
}

TEST_F(RangeDecision, AStarredOutOnACountedHitIsCarriedOutAndTakesTheHitBack) {
  VisitorsBatWith(0);
  PutRunners(0);
  game.state.VisitorHits = 1;
  game.ParkCard.SinglesColumn.fill("OUT*");
  EXPECT_EQ(Decide("DNMP", "( BP #  0)", 5), RangeOutcome::StarredPark);
  EXPECT_EQ(game.state.VisitorHits, 0);
  EXPECT_EQ(game.state.Outs, 1);
  EXPECT_EQ(game.RangePlaysMade, 1);
}

}  // namespace
}  // namespace tvr
