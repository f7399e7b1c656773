#include "game/announcer/out_line.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

// The all-star clubs name themselves, so most lines need no database.
class AnnounceOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState& s = g.state;
    s.LeagueSeasonCode = 1;
    s.AnnouncerSpeed = 500;
    s.AnnouncerTextOn = true;
    s.VisitorTeamName = "AL ALL STARS";
    s.HomeTeamName = "NL ALL STARS";
    s.VisitorPitcher = "J.SMOLTZ";
    s.HomePitcher = "R.CLEMENS";
    s.CurrentBatterName = "  B.BONDS   ";
    s.HalfInningBatterCount = 4;
  }
  void At(float inningValue, int16_t outs, int16_t visitorRuns, int16_t homeRuns) {
    GameState& s = g.state;
    s.InningValue = inningValue;
    s.Outs = outs;
    s.TeamRuns = {visitorRuns, homeRuns};
    const bool top = inningValue == static_cast<float>(static_cast<int>(inningValue));
    s.VisitorBatting = top ? 1 : 0;
    s.HomeBatting = top ? 0 : 1;
  }

  ScriptedRandom rng, wording;
  testing_support::RecordingScreen screen;
  Game g{rng, wording, screen};
};

TEST(OutLineWordsTest, WordTables) {
  EXPECT_EQ(OutCountWords(0), "ONE");
  EXPECT_EQ(OutCountWords(2), "THREE");
  EXPECT_EQ(OutCountWords(3), "");
  EXPECT_EQ(OutOrdinalWords(1), "SECOND");
  EXPECT_EQ(OutOrdinalWords(-1), "");
  struct Case {
    float inningValue;
    const char* ordinal;
    const char* completed;
    const char* next;
  };
  const Case cases[] = {
      {0.0f, "FIRST", "A HALF INNING", "BOTTOM HALF OF THE FIRST"},
      {2.0f, "THIRD", "TWO AND A HALF", "HOME HALF OF THE THIRD"},
      {8.5f, "NINTH", "NINE INNINGS", "NINTH"},
      {9.0f, "TENTH", "TENTH", "TENTH"},
      {11.5f, "TWELVTH", "TWELVTH", "TWELVTH"},
      {19.0f, "TWENTY'TH", "TWENTY'TH", "TWENTY'TH"},
      {28.5f, "TWENTYNINTH", "TWENTYNINTH", "TWENTYNINTH"},
      {29.0f, "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InningOrdinalWords(c.inningValue), c.ordinal) << c.inningValue;
    EXPECT_EQ(InningsCompletedWords(c.inningValue), c.completed) << c.inningValue;
    EXPECT_EQ(NextHalfInningWords(c.inningValue), c.next) << c.inningValue;
  }
}

TEST_F(AnnounceOutTest, ADecidingThirdOutEndsTheGameInEveryMode) {
  struct Case {
    float inningValue;
    int16_t outs;
    bool doublePlay;
    int16_t visitors, home;
    bool over;
  };
  const Case cases[] = {
      {8.0f, 2, false, 2, 3, true},    // top of the 9th, home ahead
      {9.5f, 1, true, 4, 3, true},     // a double play in the bottom of the 10th, visitors ahead
      {19.0f, 2, false, 1, 2, true},   // top of the 20th
      {19.5f, 2, false, 3, 2, false},  // the bottom of the 20th never ends it here
      {8.0f, 2, false, 3, 2, false},   // visitors ahead after the top of the 9th
      {8.0f, 2, false, 2, 2, false},   // tied
      {7.5f, 2, false, 3, 2, false},   // bottom of the 8th
      {8.5f, 1, false, 3, 2, false},   // not a third out
  };
  for (int32_t speed : {500, 1}) {
    for (const Case& c : cases) {
      g.state.GameOver = 0;
      g.state.AnnouncerSpeed = speed;
      g.play.DoublePlayTurned = c.doublePlay ? -1 : 0;
      screen.lines.clear();
      screen.events.clear();
      At(c.inningValue, c.outs, c.visitors, c.home);
      if (!c.over) {
        wording.Push(80);  // a band the line needs no roll inside
      }
      AnnounceOut(g);
      EXPECT_EQ(g.state.GameOver, c.over ? 1 : 0) << c.inningValue << " speed " << speed;
      if (c.over) {
        // No line, no roll, no pause.
        EXPECT_TRUE(screen.lines.empty());
        EXPECT_TRUE(screen.events.empty());
      }
      EXPECT_EQ(wording.Left(), 0u);
    }
  }
}

TEST_F(AnnounceOutTest, OneTwoThreeInning) {
  At(3.0f, 2, 1, 1);
  g.state.HalfInningBatterCount = 3;
  wording.Push(1);  // "... RETIRES THE SIDE IN ORDER"
  wording.Push(0);  // band roll 74: the half-inning count, silent at a 1-2-3 third out
  AnnounceOut(g);
  EXPECT_TRUE(g.state.OneTwoThreeInning);
  EXPECT_EQ(screen.lines, std::vector<std::string>{"CLEMENS RETIRES THE SIDE IN ORDER"});
  EXPECT_EQ(g.state.PhraseRollValue, 74);
  EXPECT_EQ(g.state.FielderPosition[0], 1);

  // The batting club goes down in order; band B follows with the score.
  screen.lines.clear();
  g.state.OneTwoThreeInning = false;
  wording.Push(2);
  wording.Push(24 - 18);  // 74 + 6 = 80
  AnnounceOut(g);
  EXPECT_EQ(screen.lines, (std::vector<std::string>{"AL ALL STARS GO DOWN IN ORDER",
                                                    "AFTER THREE AND A HALF, WE ARE TIED AT 1 ALL"}));

  // In quick play the mark is still set, nothing is said.
  screen.lines.clear();
  g.state.OneTwoThreeInning = false;
  g.state.AnnouncerSpeed = 1;
  wording.Push(24);  // 98
  AnnounceOut(g);
  EXPECT_TRUE(g.state.OneTwoThreeInning);
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_EQ(g.state.PhraseRollValue, 98);
}

TEST_F(AnnounceOutTest, HalfInningSummaries) {
  struct Case {
    float inningValue;
    int16_t outs;
    int16_t visitors, home;
    int roll;
    const char* line;  // nullptr: nothing said
  };
  const Case cases[] = {
      {11.5f, 0, 3, 3, 74, "ONE DOWN IN THE HOME HALF OF THE TWELVTH"},
      {29.0f, 0, 3, 3, 75, "ONE DOWN IN THE TOP HALF OF THE "},
      {4.0f, 2, 0, 0, 79, "INNING OVER"},
      {4.0f, 1, 4, 1, 80, "TWO AWAY"},
      {4.0f, 2, 4, 1, 85, "AFTER FOUR AND A HALF, IT'S 4 TO 1 AL ALL STARS"},
      {0.5f, 2, 0, 0, 89, "AFTER ONE INNING, THERE'S NO SCORE"},
      {6.5f, 2, 1, 3, 80, "AFTER SEVEN INNINGS, IT'S 3 TO 1 NL ALL STARS"},
      {10.0f, 2, 1, 1, 80, "THE SIDE IS RETIRED"},
      {2.0f, 2, 2, 2, 90, "WE'LL HEAD TO THE HOME HALF OF THE THIRD, IT'S A 2 TO 2 BALLGAME"},
      {0.0f, 2, 0, 0, 99, "WE'LL HEAD TO THE BOTTOM HALF OF THE FIRST, WE ARE SCORELESS"},
      {5.5f, 2, 4, 2, 95, "WE'LL HEAD TO THE SEVENTH, AL ALL STARS LEADS 4 TO 2"},
      {5.0f, 2, 2, 4, 95, "WE'LL HEAD TO THE BOTTOM HALF OF THE SIXTH, NL ALL STARS LEADS 4 TO 2"},
      {8.5f, 2, 5, 5, 90, "WE'RE HEADED FOR EXTRA INNINGS TIED AT 5 ALL"},
      {12.0f, 2, 5, 5, 90, "THAT'LL END THE INNING"},
      {3.0f, 0, 0, 0, 90, "ONE AWAY"},
  };
  for (const Case& c : cases) {
    screen.lines.clear();
    screen.events.clear();
    At(c.inningValue, c.outs, c.visitors, c.home);
    wording.Push(c.roll);
    AnnounceOut(g);
    ASSERT_EQ(screen.lines.size(), 1u) << c.line;
    EXPECT_EQ(screen.lines[0], c.line);
    EXPECT_EQ(g.state.PhraseRollValue, c.roll);
    EXPECT_EQ(g.state.CurrentBatterNameLength, 7);
    // Two pauses after a third out.
    EXPECT_EQ(screen.events.size(), c.outs == 2 ? 2u : 0u) << c.line;
  }
}

TEST_F(AnnounceOutTest, QuickPlayRollsButSaysNothing) {
  g.state.AnnouncerSpeed = 1;
  for (int roll : {5, 35, 77, 85, 95}) {
    At(3.0f, 0, 0, 0);
    wording.Push(roll);
    AnnounceOut(g);
    EXPECT_EQ(g.state.PhraseRollValue, roll);
  }
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_TRUE(screen.events.empty());
}

TEST_F(AnnounceOutTest, AnInningEndingDoublePlayHasItsOwnLineAndNoRoll) {
  At(3.0f, 1, 0, 0);
  g.play.DoublePlayTurned = -1;
  AnnounceOut(g);
  EXPECT_EQ(screen.lines.size(), 1u);
  EXPECT_EQ(screen.events, std::vector<std::string>{"pause"});
  EXPECT_EQ(wording.Left(), 0u);
}

// A single, a fly out, then a double play: three batters came up, but the
// mark needs the third out announced at two outs, so the double play's own
// line closes the half-inning.
TEST_F(AnnounceOutTest, ADoublePlayOfTheThirdBatterIsNoOneTwoThreeInning) {
  At(3.0f, 1, 0, 0);
  g.state.HalfInningBatterCount = 3;
  g.play.DoublePlayTurned = -1;
  AnnounceOut(g);
  EXPECT_FALSE(g.state.OneTwoThreeInning);
  ASSERT_EQ(screen.lines.size(), 1u);
  EXPECT_EQ(screen.lines[0].find("ORDER"), std::string::npos);
  EXPECT_EQ(screen.events, std::vector<std::string>{"pause"});
  EXPECT_EQ(wording.Left(), 0u);
}

TEST_F(AnnounceOutTest, EveryBandSpeaksOneLine) {
  At(2.5f, 1, 0, 0);
  for (int roll = 0; roll < 100; ++roll) {
    screen.lines.clear();
    wording.Push(roll);
    AnnounceOut(g);
    EXPECT_EQ(screen.lines.size(), 1u) << roll;
  }
}

TEST_F(AnnounceOutTest, EachBandHandsTheOutToItsPhrasing) {
  struct Case {
    int roll;
    const char* line;
  };
  // The edges of every band, at the first out of the top of the 3rd.
  const Case cases[] = {
      {0, "BONDS IS RETIRED"},
      {7, "BONDS IS RETIRED"},
      {8, "ONE GONE"},
      {15, "ONE GONE"},
      {16, "ONE AWAY"},
      {23, "ONE AWAY"},
      {24, "ONE DOWN"},
      {32, "ONE DOWN"},
      {33, "CLEMENS GETS THE FIRST OUT"},
      {39, "CLEMENS GETS THE FIRST OUT"},
      {40, "OUT NUMBER ONE"},
      {47, "OUT NUMBER ONE"},
      {48, "BONDS IS THE FIRST OUT"},
      {55, "BONDS IS THE FIRST OUT"},
      {56, "ONE MAN IS DOWN"},
      {65, "ONE MAN IS DOWN"},
      {66, "THERE'S ONE OUT HERE IN THE AL ALL STARS THIRD"},
      {73, "THERE'S ONE OUT HERE IN THE AL ALL STARS THIRD"},
      {74, "ONE DOWN IN THE TOP HALF OF THE THIRD"},
      {79, "ONE DOWN IN THE TOP HALF OF THE THIRD"},
      {80, "ONE AWAY"},
      {99, "ONE AWAY"},
  };
  for (const Case& c : cases) {
    screen.lines.clear();
    At(2.0f, 0, 0, 0);
    wording.Push(c.roll);
    AnnounceOut(g);
    EXPECT_EQ(screen.lines, std::vector<std::string>{c.line}) << c.roll;
  }
}

TEST_F(AnnounceOutTest, AThirdOutPassedThroughTheAwayPhrasingPausesInEveryProcedure) {
  // Top of the 8th, no runs, a runner left on first: the last away procedure
  // speaks; three pauses of the phrasing and two of the out line follow.
  At(7.0f, 2, 3, 2);
  g.state.RunnerOnFirst = 1;
  wording.Push(20);
  AnnounceOut(g);
  EXPECT_EQ(g.state.BaseState, 1);
  EXPECT_EQ(screen.lines,
            std::vector<std::string>{"THAT CLOSES OUT THE INNING, THE AL ALL STARS STRAND ONE, NO CHANGE IN "
                                     "OUR SCORE, IT'S STILL AL ALL STARS - 3 And NL ALL STARS - 2"});
  EXPECT_EQ(screen.events.size(), 5u);
}

TEST_F(AnnounceOutTest, EveryPhrasingIsSilentAndWaitsNothingInQuickPlay) {
  g.state.AnnouncerSpeed = 1;
  const std::function<void(Game&)> phrasings[] = {
      [](Game& g) { NarrateOutIsRetired(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutGone(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutAway(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutAwayContinued(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutAwayConcluded(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutDown(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutGetsTheOut(g, "ONE", "FIRST", "FIFTH"); },
      [](Game& g) { NarrateOutNumber(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutNumberContinued(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutIsTheOut(g, "ONE", "FIRST", "FIFTH"); },
      [](Game& g) { NarrateOutMenDown(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateOutThereAreOuts(g, "ONE", "FIFTH"); },
      [](Game& g) { NarrateInningEndingDoublePlay(g, "FIFTH"); },
  };
  for (float inningValue : {0.0f, 4.0f, 8.5f, 11.0f}) {
    for (int16_t outs : {0, 1, 2}) {
      for (const auto& speak : phrasings) {
        At(inningValue, outs, 1, 1);
        speak(g);
      }
    }
  }
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_TRUE(screen.events.empty());
}

}  // namespace
}  // namespace tvr
