#include "game/engine/outs.h"

#include "game/engine/season_rules.h"
#include "game/engine/stat_files_test_support.h"

namespace tvr {
namespace {

using testing_support::StatFilesFixture;

class Outs : public StatFilesFixture {};

TEST_F(Outs, BaseStateFromTheRunnerFlags) {
  struct Case {
    int16_t third, second, first;
    int16_t code;
  };
  const Case cases[] = {{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 0, 2}, {1, 0, 0, 3},
                        {1, 0, 1, 4}, {0, 1, 1, 5}, {1, 1, 0, 6}, {1, 1, 1, 7}};
  for (const Case& c : cases) {
    g.state.RunnerOnThird = c.third;
    g.state.RunnerOnSecond = c.second;
    g.state.RunnerOnFirst = c.first;
    UpdateBaseState(g);
    EXPECT_EQ(g.state.BaseState, c.code) << c.third << c.second << c.first;
  }
  // A flag that is neither 0 nor 1 leaves the code as it was.
  g.state.RunnerOnSecond = 2;
  UpdateBaseState(g);
  EXPECT_EQ(g.state.BaseState, 7);
}

TEST_F(Outs, GameOverRule) {
  struct Case {
    float inning;
    int16_t halfInningStart;
    int16_t visitors, home;
    bool over;
  };
  const Case cases[] = {
      // The home team ahead once the top of the 9th is over, or going ahead
      // during the bottom of the 9th (a walk-off).
      {.inning = 8.5f, .halfInningStart = 1, .visitors = 3, .home = 4, .over = true},
      {.inning = 8.5f, .halfInningStart = 0, .visitors = 3, .home = 4, .over = true},
      // Tied or behind in the bottom of the 9th: play on.
      {.inning = 8.5f, .halfInningStart = 0, .visitors = 4, .home = 4, .over = false},
      {.inning = 8.5f, .halfInningStart = 0, .visitors = 5, .home = 4, .over = false},
      // Visitors ahead after the bottom of the 9th; not yet while the side
      // is under way.
      {.inning = 9.0f, .halfInningStart = 1, .visitors = 5, .home = 4, .over = true},
      {.inning = 9.0f, .halfInningStart = 0, .visitors = 5, .home = 4, .over = false},
      {.inning = 9.0f, .halfInningStart = 1, .visitors = 4, .home = 4, .over = false},
      // Before the 9th nothing ends a game; the top of the 9th is the
      // out line's business.
      {.inning = 7.5f, .halfInningStart = 0, .visitors = 3, .home = 4, .over = false},
      {.inning = 8.0f, .halfInningStart = 1, .visitors = 5, .home = 4, .over = false},
      {.inning = 8.0f, .halfInningStart = 1, .visitors = 3, .home = 4, .over = false},
      // Extra innings: a walk-off in the 14th, a visitors' win after the 12th.
      {.inning = 13.5f, .halfInningStart = 0, .visitors = 6, .home = 7, .over = true},
      {.inning = 12.0f, .halfInningStart = 1, .visitors = 7, .home = 6, .over = true},
      {.inning = 13.5f, .halfInningStart = 0, .visitors = 6, .home = 6, .over = false},
      // From the 20th inning on the same rule holds, up to the 30th.
      {.inning = 19.5f, .halfInningStart = 0, .visitors = 2, .home = 3, .over = true},
      {.inning = 20.0f, .halfInningStart = 1, .visitors = 3, .home = 2, .over = true},
      {.inning = 20.5f, .halfInningStart = 0, .visitors = 2, .home = 3, .over = true},
      {.inning = 21.0f, .halfInningStart = 1, .visitors = 3, .home = 2, .over = true},
      {.inning = 29.0f, .halfInningStart = 1, .visitors = 5, .home = 4, .over = true},
      {.inning = 29.5f, .halfInningStart = 0, .visitors = 3, .home = 4, .over = true},
      {.inning = 29.5f, .halfInningStart = 0, .visitors = 4, .home = 4, .over = false},
  };
  for (const Case& c : cases) {
    g.state.InningValue = c.inning;
    g.state.HalfInningStart = c.halfInningStart;
    g.state.TeamRuns = {c.visitors, c.home};
    g.state.GameOver = 0;
    CheckGameOver(g);
    EXPECT_EQ(g.state.GameOver, c.over ? 1 : 0)
        << c.inning << " start " << c.halfInningStart << " " << c.visitors << "-" << c.home;
  }
}

TEST_F(Outs, ThirdOutChangesSides) {
  GameState& s = g.state;
  s.InningValue = 2.0f;
  s.Outs = 2;
  s.HalfInningStart = 0;
  s.TeamRuns = {3, 1};
  s.VisitorLineScore[1] = 1;
  s.VisitorLineScore[2] = 0;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = "RSSANTO";
  s.RunnerOnThird = 1;
  s.RunnerNameThird = "EBANKS";
  s.InningErrorFlag = 1;
  s.CmReliefRule1Flag = 1;
  s.CmPitchingChangeThisHalf = 1;
  s.VisitorCmPinchRunnerUsed = 1;
  s.HalfInningBatterCount = 6;
  s.UnearnedRunnerCount = 2;
  s.UnearnedRunners[1] = "RSSANTO";
  s.UnearnedRunners[2] = "EBANKS";
  s.BackToBackHomeRunTracker[2] = 1;
  s.SignalSlotRunner[0] = "RSSANTO";
  s.SignalSlotBase[0] = 2;
  const float innings = Pitching("METS", "TSEAVER").GameInningsPitched;
  const int16_t lob = Team("CUBS").GameLeftOnBase;

  RecordOut(g);

  EXPECT_FLOAT_EQ(Pitching("METS", "TSEAVER").GameInningsPitched, innings + 0.333f);
  EXPECT_EQ(Team("CUBS").GameLeftOnBase, lob + 2);
  EXPECT_EQ(s.VisitorLineScore[3], 2);
  EXPECT_EQ(s.InningValue, 2.5f);
  EXPECT_EQ(s.VisitorBatting, 0);
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_EQ(s.Outs, 0);
  EXPECT_EQ(s.HalfInningStart, 1);
  EXPECT_EQ(s.RunnerOnFirst + s.RunnerOnSecond + s.RunnerOnThird, 0);
  EXPECT_TRUE(s.RunnerNameFirst.empty() && s.RunnerNameThird.empty());
  EXPECT_EQ(s.InningErrorFlag, 0);
  EXPECT_EQ(s.CmReliefRule1Flag, 0);
  EXPECT_EQ(s.CmPitchingChangeThisHalf, 0);
  EXPECT_EQ(s.VisitorCmPinchRunnerUsed, 0);
  EXPECT_EQ(s.HalfInningBatterCount, 0);
  EXPECT_EQ(s.UnearnedRunnerCount, 0);
  EXPECT_TRUE(s.UnearnedRunners[1].empty());
  EXPECT_EQ(s.BackToBackHomeRunTracker[2], 0);
  EXPECT_EQ(s.SignalSlotRunner[0], std::string(20, ' '));
  EXPECT_EQ(s.SignalSlotBase[0], 0);
  EXPECT_EQ(s.GameOver, 0);
}

// The back-to-back tracker belongs to the half-inning: a chain of the side
// that made the third out must not be carried into the next one, whether or
// not the half-inning had unearned runners.
TEST_F(Outs, EveryThirdOutEmptiesTheHomeRunTracker) {
  GameState& s = g.state;
  for (const int16_t unearned : {0, 1}) {
    s.InningValue = 4.0f;
    s.VisitorBatting = 1;
    s.HomeBatting = 0;
    s.Outs = 2;
    s.UnearnedRunnerCount = unearned;
    s.UnearnedRunners[1] = unearned != 0 ? "RSSANTO" : "";
    s.BackToBackHomeRunTracker = {0, 8, 9, 0, 0};
    RecordOut(g);
    EXPECT_EQ(s.InningValue, 4.5f) << unearned;
    EXPECT_EQ(s.BackToBackHomeRunTracker, (std::array<int16_t, 5>{})) << "unearned runners " << unearned;
  }
}

TEST_F(Outs, FewerThanThreeOutsOnlyCount) {
  GameState& s = g.state;
  s.Outs = 1;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = "RSSANTO";
  RecordOut(g);
  EXPECT_EQ(s.Outs, 2);
  EXPECT_EQ(s.VisitorBatting, 1);
  EXPECT_EQ(s.RunnerNameFirst, "RSSANTO");
  EXPECT_EQ(s.InningValue, 0.0f);
}

TEST_F(Outs, AnOutPastTheThirdIsTakenBackFromThePitcher) {
  GameState& s = g.state;
  // A triple play counted two outs itself before its own RecordOut.
  s.Outs = 3;
  s.InningValue = 4.5f;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.TeamRuns = {2, 2};
  const float innings = Pitching("CUBS", "FJENKINS").GameInningsPitched;
  RecordOut(g);
  EXPECT_NEAR(Pitching("CUBS", "FJENKINS").GameInningsPitched, innings, 1e-5);
  EXPECT_EQ(s.Outs, 0);
  EXPECT_EQ(s.InningValue, 5.0f);
  EXPECT_EQ(s.VisitorBatting, 1);
  EXPECT_EQ(s.HomeLineScore[5], 2);
}

TEST_F(Outs, TheThirtiethInningEndsTheGameWhateverTheScore) {
  GameState& s = g.state;
  s.InningValue = 29.5f;
  s.Outs = 2;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.TeamRuns = {5, 5};
  s.HomeLineScore[1] = 4;
  s.HomeLineScore[29] = 0;
  RecordOut(g);
  EXPECT_EQ(s.HomeLineScore[30], 1);
  EXPECT_EQ(s.InningValue, kLastInningValue);
  EXPECT_EQ(s.GameOver, 1);
}

TEST_F(Outs, LineScoreStoresTheRunsOfTheHalfInning) {
  struct Case {
    float inning;
    int16_t visitors, home;
    int visitorEntry = 0, homeEntry = 0;  // index written, or 0
    int16_t value;
  };
  const Case cases[] = {
      // top of the 1st, two runs in
      {.inning = 0.0f, .visitors = 2, .home = 0, .visitorEntry = 1, .value = 2},
      // bottom of the 1st
      {.inning = 0.5f, .visitors = 2, .home = 3, .homeEntry = 1, .value = 3},
      // top of the 3rd after 2 earlier runs
      {.inning = 2.0f, .visitors = 5, .home = 3, .visitorEntry = 3, .value = 3},
      // bottom of the 30th after 3 earlier runs
      {.inning = 29.5f, .visitors = 5, .home = 7, .homeEntry = 30, .value = 4},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.VisitorLineScore = {};
    s.HomeLineScore = {};
    if (c.inning == 2.0f) s.VisitorLineScore[1] = 2;
    if (c.inning == 29.5f) s.HomeLineScore[10] = 3;
    s.InningValue = c.inning;
    s.TeamRuns = {c.visitors, c.home};
    UpdateLineScore(g);
    if (c.visitorEntry) {
      EXPECT_EQ(s.VisitorLineScore[c.visitorEntry], c.value) << c.inning;
    }
    if (c.homeEntry) {
      EXPECT_EQ(s.HomeLineScore[c.homeEntry], c.value) << c.inning;
    }
  }
  // From 30.0 on nothing is written.
  auto visitors = g.state.VisitorLineScore;
  auto home = g.state.HomeLineScore;
  g.state.InningValue = 30.0f;
  g.state.TeamRuns = {20, 20};
  UpdateLineScore(g);
  EXPECT_EQ(g.state.VisitorLineScore, visitors);
  EXPECT_EQ(g.state.HomeLineScore, home);
}

TEST_F(Outs, StarterEnduranceBonus) {
  struct Case {
    int16_t seasonCode;
    int outs;
    int16_t earnedRuns;
    int16_t onBase;  // singles; the other hits and walks are 0
    int16_t pitchersUsed;
    float gain;
    const char* chart;  // the chart shown, or nullptr
  };
  const Case cases[] = {
      {13, 21, 1, 9, 1, 3.0f, "chart 29"},  // 2004: seven innings, one earned run
      {13, 21, 2, 9, 1, 0.0f, nullptr},     // two earned runs
      {13, 12, 0, 0, 1, 0.0f, nullptr},     // 2004 knows no fourth-inning bonus
      {5, 12, 0, 3, 1, 3.0f, "chart 29"},   // 1971: four scoreless innings, three on base
      {5, 12, 0, 4, 1, 0.0f, nullptr},      // four on base
      {5, 21, 1, 8, 1, 3.0f, "chart 29"},   // and again after the 7th
      {13, 21, 0, 0, 2, 0.0f, nullptr},     // a reliever
      {0, 21, 0, 0, 1, 0.0f, nullptr},      // no season
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.LeagueSeasonCode = c.seasonCode;
    s.VisitorPitchersUsedCount = c.pitchersUsed;
    // The bottom half just ended: the visitors' pitcher is checked.
    s.VisitorBatting = 0;
    s.HomeBatting = 1;
    s.VisitorPitcherEndurance = 1.5f;
    ChangePitchingRecord(PitchingFile("CUBS", "FJENKINS"), [&](PitchingRecord& r) {
      r.GameInningsPitched = 0;
      for (int out = 0; out < c.outs; ++out) r.GameInningsPitched += 0.333f;
      r.GameEarnedRuns = c.earnedRuns;
      r.GameSinglesAllowed = c.onBase;
      r.GameDoublesAllowed = r.GameTriplesAllowed = r.GameHomeRunsAllowed = r.GameWalks = 0;
    });
    screen.log.clear();
    ApplyStarterEnduranceBonus(g);
    EXPECT_FLOAT_EQ(s.VisitorPitcherEndurance, 1.5f + c.gain) << c.seasonCode << " " << c.outs;
    if (c.chart) {
      ASSERT_FALSE(screen.log.empty());
      EXPECT_EQ(screen.log.front(), c.chart);
    } else {
      EXPECT_TRUE(screen.log.empty());
    }
  }
  // In quick play the bonus stands without a chart.
  g.state.AnnouncerSpeed = 1;
  g.state.LeagueSeasonCode = 13;
  g.state.VisitorPitchersUsedCount = 1;
  ChangePitchingRecord(PitchingFile("CUBS", "FJENKINS"), [](PitchingRecord& r) { r.GameEarnedRuns = 0; });
  screen.log.clear();
  ApplyStarterEnduranceBonus(g);
  EXPECT_FLOAT_EQ(g.state.VisitorPitcherEndurance, 4.5f);
  EXPECT_TRUE(screen.log.empty());
}

TEST_F(Outs, QuickPlayStretchEndsAtItsInning) {
  GameState& s = g.state;
  s.SettingsBeforeQuickPlay = {700, 400, 100, false, false, true, true};
  s.AnnouncerSpeed = 1;
  s.ChartSpeed = 1;
  s.ResumeMarker = 1;
  s.VisitorComputerManaged = s.HomeComputerManaged = true;
  s.QuickPlayActive = true;
  s.QuickPlayStopInning = 6.0f;
  s.InningValue = 5.5f;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.Outs = 2;
  RecordOut(g);
  EXPECT_EQ(s.AnnouncerSpeed, 700);
  EXPECT_EQ(s.ChartSpeed, 400);
  EXPECT_EQ(s.ResumeMarker, 100);
  EXPECT_FALSE(s.VisitorComputerManaged);
  EXPECT_TRUE(s.HomeComputerManaged);
  EXPECT_TRUE(s.HomeSemiComputer);
  EXPECT_FALSE(s.QuickPlayActive);
  EXPECT_EQ(s.QuickPlayStopInning, 0.0f);
  EXPECT_NE(std::find(screen.log.begin(), screen.log.end(), "close quick play"), screen.log.end());
  // Chosen before the game began, the stretch kept the main window hidden:
  // the game hands back to the person on it.
  EXPECT_NE(std::find(screen.log.begin(), screen.log.end(), "main window"), screen.log.end());

  // A stretch to the end of the game (0) ends at no change of sides.
  s.AnnouncerSpeed = 1;
  s.QuickPlayActive = true;
  s.QuickPlayStopInning = 0.0f;
  s.Outs = 2;
  RecordOut(g);
  EXPECT_TRUE(s.QuickPlayActive);
  EXPECT_EQ(s.AnnouncerSpeed, 1);
}

}  // namespace
}  // namespace tvr
