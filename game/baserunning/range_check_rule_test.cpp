#include <gtest/gtest.h>

#include <filesystem>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using testing_support::BaseRunningFixture;
using testing_support::FieldingCardRow;
namespace fs = std::filesystem;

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

// A starred result of the home park's card is played by the park's rule:
// each kind of play the rules give is carried out by its own play. The plays
// that one club's park alone gives are played with that club at home, on a
// copy of the fielding nine's files under its name.
TEST_F(RangeDecision, EachStarredParkPlayIsCarriedOutByItsPlay) {
  struct Case {
    const char* club;  // nullptr: the fixture's home club, which has the rules of every park
    const char* cell;
    int column;  // singles, doubles, triples
    int16_t season;
    int16_t die;
    const char* scored;
    const char* bases;
    int16_t outs;
  };
  const Case cases[] = {
      {nullptr, "OUT*", 1, 1, 2, "FO 3", "- - -", 1},  // by the die: to first
      {nullptr, "OUT*", 1, 1, 7, "FO 5", "- - -", 1},  // or to third
      {nullptr, "OUT**", 1, 7, 0, "FO 5", "- - -", 1},
      {"YANKEES", "OUT*", 1, 1, 0, "FO 2", "- - -", 1},
      {nullptr, "SINGLE*", 1, 1, 1, "SNG 7", "- - DKKESSINGER", 0},
      {nullptr, "SINGLE*", 1, 1, 4, "SNG 8", "- - DKKESSINGER", 0},
      {nullptr, "SINGLE*", 1, 1, 8, "SNG 9", "- - DKKESSINGER", 0},
      {nullptr, "DOUBLE*", 2, 1, 0, "DBL 7", "- DKKESSINGER -", 0},
      {"REDS", "DOUBLE*", 2, 21, 0, "DBL 8", "- DKKESSINGER -", 0},
      {"TWINS", "DOUBLE*", 2, 3, 0, "DBL 9", "- DKKESSINGER -", 0},
      {nullptr, "TRIPLE*", 3, 1, 0, "TPL 8", "DKKESSINGER - -", 0},
  };
  FieldingCardRow card;
  card.bp = "( BP #  0)";
  UseFieldingCard(card);
  const std::string home = game.state.HomeTeamName;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cell << " season " << c.season << " die " << c.die);
    GameState& s = game.state;
    s.HomeTeamName = home;
    if (c.club != nullptr) {
      const fs::path folder = season / c.club;
      fs::copy(season / home, folder, fs::copy_options::recursive);
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().stem() == home)
          fs::rename(entry.path(), folder / (std::string(c.club) + entry.path().extension().string()));
      s.HomeTeamName = c.club;
    }
    VisitorsBatWith(0);
    PutRunners(0);
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    s.LeagueSeasonCode = c.season;
    s.DecisionDieValue = c.die;
    game.play = PerPlayValues{};
    for (auto* column : {&game.ParkCard.SinglesColumn, &game.ParkCard.DoublesColumn, &game.ParkCard.TriplesColumn})
      column->fill(c.cell);
    dice.Seed(5);
    EXPECT_EQ(DecideRangeCheck(game, c.column == 1 ? 6 : 8, c.column, 1), RangeOutcome::StarredPark);
    EXPECT_EQ(FirstCode(), c.scored);
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(s.Outs, c.outs);
  }
}

}  // namespace
}  // namespace tvr
