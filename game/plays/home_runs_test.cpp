#include "game/plays/home_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/formats/game_side.h"
#include "game/engine/hit_test_support.h"

namespace tvr {
namespace {

using testing_support::HitFixture;

class HomeRun : public HitFixture {};

TEST(BackToBackTracker, ChainsFollowTheBattingOrder) {
  // Home runs in a row of one half-inning by these slots: the count after
  // each, and the tracker after the last.
  const struct {
    std::vector<int16_t> slots;
    std::vector<int16_t> counts;
    std::array<int16_t, 5> after;
  } cases[] = {
      {{3, 4}, {1, 2}, {0, 3, 4, 0, 0}},
      {{3, 4, 5}, {1, 2, 3}, {0, 3, 4, 5, 0}},
      {{3, 4, 5, 6}, {1, 2, 3, 4}, {0, 0, 0, 0, 0}},
      // Slot 1 does not follow slot 9, and is not later than it.
      {{9, 1}, {1, 1}, {0, 9, 0, 0, 0}},
      // A later slot breaks the chain and starts none; the next one does.
      {{3, 7}, {1, 1}, {0, 0, 0, 0, 0}},
      {{3, 7, 8}, {1, 1, 1}, {0, 8, 0, 0, 0}},
      // A home run that joins no chain is no back-to-back one, even after
      // a chain of two.
      {{3, 4, 9}, {1, 2, 1}, {0, 0, 0, 0, 0}},
      {{3, 4, 2}, {1, 2, 1}, {0, 3, 4, 0, 0}},
      // An earlier slot neither joins nor breaks it.
      {{5, 2}, {1, 1}, {0, 5, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    std::array<int16_t, 5> tracker{};
    for (size_t i = 0; i < c.slots.size(); ++i) {
      EXPECT_EQ(EnterBackToBackHomeRun(tracker, c.slots[i]), c.counts[i]) << "home run " << i;
      if (BackToBackChainEnds(tracker, c.slots[i])) tracker = {};
    }
    EXPECT_EQ(tracker, c.after);
  }
}

TEST_F(HomeRun, EveryRunnerAndTheBatterScoreFromThirdDown) {
  // By base state: the scorers in the order their runs were charged.
  const std::vector<std::vector<std::string>> scorers = {
      {"DKKESSINGER"},
      {"FJENKINS", "DKKESSINGER"},
      {"DYOUNG", "DKKESSINGER"},
      {"RHUNDLEY", "DKKESSINGER"},
      {"RHUNDLEY", "FJENKINS", "DKKESSINGER"},
      {"DYOUNG", "FJENKINS", "DKKESSINGER"},
      {"RHUNDLEY", "DYOUNG", "DKKESSINGER"},
      {"RHUNDLEY", "DYOUNG", "FJENKINS", "DKKESSINGER"},
  };
  for (int bases = 0; bases <= 7; ++bases) {
    VisitorsBatWith(1);
    PutRunners(bases);
    GameState& s = game.state;
    s.RunsAgainstHomePitchersCount = 0;
    s.FielderPosition[0] = 9;
    s.HomePitcherEndurance = 5.0f;
    s.VisitorHits = 4;
    s.BackToBackHomeRunTracker = {};
    const auto runsBefore = CubsRuns();
    const int16_t rbi = CubsField("DKKESSINGER", BattingField::GameRunsBattedIn);
    const int16_t homers = CubsField("DKKESSINGER", BattingField::GameHomeRuns);
    const int16_t allowed = SeaverField(PitchingField::GameHomeRunsAllowed);
    const int16_t teamRuns = s.TeamRuns[0];

    ScoreHomeRun(game);

    const auto& expected = scorers[bases];
    const int runs = static_cast<int>(expected.size());
    EXPECT_EQ(s.TeamRuns[0] - teamRuns, runs) << bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameRunsBattedIn) - rbi, runs) << bases;
    EXPECT_EQ(s.RunsAgainstHomePitchersCount, runs) << bases;
    for (int i = 0; i < runs; ++i) EXPECT_EQ(s.RunsAgainstHomePitchers[1][i + 1], expected[i]) << bases << " " << i;
    auto scored = ScoredSince(runsBefore);
    std::sort(scored.begin(), scored.end());
    std::vector<std::string> sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(scored, sortedExpected) << bases;
    EXPECT_EQ(Bases(), "- - -") << bases;
    EXPECT_EQ(s.BaseState, 0) << bases;
    EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 4.0f) << bases;
    EXPECT_EQ(CubsField("DKKESSINGER", BattingField::GameHomeRuns) - homers, 1);
    EXPECT_EQ(SeaverField(PitchingField::GameHomeRunsAllowed) - allowed, 1);
    EXPECT_EQ(s.VisitorHits, 4) << "the hit was counted before";
    EXPECT_EQ(s.HitCredited, 1);
    EXPECT_EQ(s.ErrorCheckFlag, 0);
    EXPECT_EQ(s.Outs, 1);
  }
  EXPECT_EQ(FirstCode(), "HR 9");
}

TEST_F(HomeRun, ADeepDriveAlreadyCountedIsNotCountedTwice) {
  for (bool visitors : {true, false}) {
    GameState& s = game.state;
    if (visitors) {
      VisitorsBatWith(0);
    } else {
      s.VisitorBatting = 0;
      s.HomeBatting = 1;
      s.InningValue = 2.5f;
      s.HomeBattingSlot = 4;
    }
    PutRunners(0);
    s.VisitorHits = 5;
    s.HomeHits = 7;
    s.DeepFlyHitPending = 1;
    const float endurance = Fielding(s, sides::PitcherEndurance);
    ScoreHomeRun(game);
    EXPECT_EQ(s.VisitorHits, visitors ? 4 : 5);
    EXPECT_EQ(s.HomeHits, visitors ? 7 : 6);
    EXPECT_FLOAT_EQ(Fielding(s, sides::PitcherEndurance), endurance - 1.0f);
  }
}

TEST_F(HomeRun, BackToBackHomeRunsAreCountedForTheCall) {
  VisitorsBatWith(0);
  GameState& s = game.state;
  const std::vector<std::pair<int16_t, int16_t>> slotsAndCounts = {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 1}};
  for (const auto& [slot, count] : slotsAndCounts) {
    s.VisitorBattingSlot = slot;
    PutRunners(0);
    ScoreHomeRun(game);
    EXPECT_EQ(game.play.BackToBackCount, count) << slot;
  }
  // The fourth in a row emptied the tracker; slot 7 started a new chain.
  EXPECT_EQ(s.BackToBackHomeRunTracker, (std::array<int16_t, 5>{0, 7, 0, 0, 0}));
  ClearBackToBackTracker(game);
  EXPECT_EQ(s.BackToBackHomeRunTracker, (std::array<int16_t, 5>{}));
}

// Turns at bat in order: a home run (true) or any other end of the turn, by
// batting slot; the count of each home run. Only a home run right after the
// previous batter's is back to back.
TEST_F(HomeRun, OnlyThePreviousBattersHomeRunMakesItBackToBack) {
  struct Turn {
    int16_t slot;
    bool homeRun;
    int16_t count;  // of a home run
  };
  const struct {
    const char* what;
    std::vector<Turn> turns;
  } cases[] = {
      {"in a row", {{3, true, 1}, {4, true, 2}, {5, true, 3}}},
      {"an out between", {{3, true, 1}, {4, false, 0}, {5, true, 1}}},
      // Batting around: slot 3's second turn was no home run.
      {"around the order",
       {{3, true, 1},
        {4, false, 0},
        {5, false, 0},
        {6, false, 0},
        {7, false, 0},
        {8, false, 0},
        {9, false, 0},
        {1, false, 0},
        {2, false, 0},
        {3, false, 0},
        {4, true, 1}}},
      {"after a chain and an out", {{3, true, 1}, {4, true, 2}, {5, false, 0}, {6, true, 1}, {7, true, 2}}},
  };
  GameState& s = game.state;
  for (const auto& c : cases) {
    VisitorsBatWith(0);
    s.BackToBackHomeRunTracker = {};
    for (const Turn& turn : c.turns) {
      s.VisitorBattingSlot = turn.slot;
      if (turn.homeRun) {
        PutRunners(0);
        ScoreHomeRun(game);
        EXPECT_EQ(game.play.BackToBackCount, turn.count) << c.what << ", slot " << turn.slot;
      }
      EndBackToBackChainUnlessHomered(game, turn.slot);
    }
  }
}

TEST_F(HomeRun, TheCallOfTheFieldIsScoredInEveryMode) {
  // Without the locator chart the field is the fielder's; with it, the black
  // die places the drive (1-2 left of the fielder, 5-6 right of him).
  const struct {
    int16_t fielder;
    bool locator;
    int black;
    const char* code;
  } cases[] = {
      {7, false, 1, "HR 7"}, {8, false, 1, "HR 8"}, {9, false, 6, "HR 9"}, {8, true, 1, "HR 7"},
      {8, true, 4, "HR 8"},  {8, true, 6, "HR 9"},  {7, true, 6, "HR 7"},  {9, true, 1, "HR 9"},
  };
  for (bool quick : {true, false}) {
    for (const auto& c : cases) {
      VisitorsBatWith(0);
      PutRunners(0);
      GameState& s = game.state;
      s.AnnouncerSpeed = quick ? 1 : 500;
      s.HomerunLocatorChartsOn = c.locator;
      s.FielderPosition[0] = c.fielder;
      s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
      if (c.locator) dice.Push(c.black - 1);
      ScoreHomeRun(game);
      EXPECT_EQ(FirstCode(), c.code) << c.fielder << " " << c.locator << " " << c.black << " quick " << quick;
      EXPECT_EQ(dice.Left(), 0u);
    }
  }
  EXPECT_TRUE(shown.Saw("chart 50"));
}

}  // namespace
}  // namespace tvr
