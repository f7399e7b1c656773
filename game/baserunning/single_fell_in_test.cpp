// A single that falls in past the outfielder: the new roll picks the liner
// or the bloop call, and the play ends the same told or quick-played.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/baserunning/range_checks.h"
#include "game/engine/baserunning_test_support.h"

namespace tvr::testing_support {
namespace {

// What a play leaves behind besides its lines.
struct Outcome {
  std::string bases;
  int16_t runs, outs, hits, diceRoll, fielder, singles, rbi;
  std::string fielderName, code;
  float endurance;
  bool operator==(const Outcome&) const = default;
};

class SingleFellIn : public BaseRunningFixture {
 protected:
  void SetUp() override {
    BaseRunningFixture::SetUp();
    Card("DNMP");  // the outfielder never gets there
    VisitorsBatWith(2);
    PutRunners(7);
    GameState& s = game.state;
    s.VisitorHits = 1;
    s.TeamRuns = {0, 0};
    for (auto& cell : s.VisitorScoreSheet) cell = {"", "", ""};
    start = s;
  }

  // The check from the same start, with the new roll white × 10 + black.
  Outcome Play(void (*check)(Game&), int white, int black, bool told) {
    game.state = start;
    if (told) ShowGame();
    shown.log.clear();
    const int16_t singles = CubsField(kBatter, BattingField::GameSingles);
    const int16_t rbi = CubsField(kBatter, BattingField::GameRunsBattedIn);
    dice.Push(0);  // the fielding flip card
    dice.Push(white - 1);
    dice.Push(black - 1);
    check(game);
    EXPECT_EQ(dice.Left(), 0u);
    const GameState& s = game.state;
    return {Bases(),
            Runs(),
            s.Outs,
            s.VisitorHits,
            s.DiceRoll,
            s.FielderPosition[0],
            static_cast<int16_t>(CubsField(kBatter, BattingField::GameSingles) - singles),
            static_cast<int16_t>(CubsField(kBatter, BattingField::GameRunsBattedIn) - rbi),
            s.FielderName,
            FirstCode(),
            s.HomePitcherEndurance};
  }

  // The bloop's lines on whether anyone gets there; a liner has none of them.
  int BloopLines() const {
    static const std::vector<std::string> kDrops = {"IT'S GONNA DROP!", "NOBODY'S GONNA CATCH UP TO IT!",
                                                    "HE CAN'T GET THERE!", "HE CAN'T REACH IT"};
    int n = 0;
    for (const std::string& line : Lines()) n += std::count(kDrops.begin(), kDrops.end(), line);
    return n;
  }

  GameState start;
};

// Two outs, bases loaded: two runs score, the runner from first stops at
// third, the batter is on first; told after the call.
TEST_F(SingleFellIn, TheNewRollPicksLinerOrBloopAndTheOutcomeIsTheSameQuickPlayed) {
  struct Case {
    void (*check)(Game&);
    int white, black;
    bool bloop;
    int16_t fielder;
    const char* name;
    const char* code;
  };
  const Case cases[] = {{CheckCenterFielderOnSingle, 5, 6, false, 8, "GEE", "SNG 8"},
                        {CheckCenterFielderOnSingle, 6, 1, true, 8, "GEE", "SNG 8"},
                        {CheckLeftFielderOnSingle, 1, 1, false, 7, "ONES", "SNG 7"},
                        {CheckRightFielderOnSingle, 6, 6, true, 9, "WOBODA", "SNG 9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" on ") + std::to_string(c.white * 10 + c.black));
    const Outcome quick = Play(c.check, c.white, c.black, false);
    EXPECT_TRUE(Lines().empty());
    const Outcome told = Play(c.check, c.white, c.black, true);
    EXPECT_EQ(BloopLines(), c.bloop ? 1 : 0);
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), "UNDLEY AND OUNG SCORE");
    EXPECT_EQ(told, quick);
    EXPECT_EQ(told.bases, "FJENKINS - DKKESSINGER");
    EXPECT_EQ(told.runs, 2);
    EXPECT_EQ(told.rbi, 2);
    EXPECT_EQ(told.singles, 1);
    EXPECT_EQ(told.diceRoll, c.white * 10 + c.black);
    EXPECT_EQ(told.code, c.code);
    EXPECT_EQ(told.fielder, c.fielder) << "the fielders the call names do not change the play's fielder";
    EXPECT_EQ(told.fielderName, c.name);
  }
}

}  // namespace
}  // namespace tvr::testing_support
