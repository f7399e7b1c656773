#include "game/plays/steals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/plays/running_game.h"
#include "game/plays/steal_test_support.h"

namespace tvr {
namespace {

using testing_support::StealFixture;

class StealAttempt : public StealFixture {
 protected:
  void SetUp() override {
    StealFixture::SetUp();
    start = sg.state;
  }
  // A fresh pitch for the next case of a table: the state as set up (the
  // players' files keep what earlier cases recorded).
  void Reset(int baseState) {
    sg.state = start;
    sg.steal = {};
    PutRunners(baseState);
    asked.log.clear();
  }
  GameState start;
};

// A runner on first with SBF 6 gets his jump on an 11; then the steal roll.
TEST_F(StealAttempt, StealRollDecidesByChartAndBalkRating) {
  const struct {
    int16_t sbr;
    const char* balk;
    int white, black;
    int chartDie;  // the pickoff and balk chart's die; -1 when not read
    int16_t catcherError;
    const char* bases;
    int16_t outs;
    int sb, cs;
  } cases[] = {
      {3, "Fr", 6, 4, -1, 20, "- FJENKINS -", 1, 1, 0},   // top row of the older seasons: safe to 64
      {3, "Fr", 6, 5, -1, 20, "- - -", 2, 0, 1},          // 65 is out
      {3, "Ex", 1, 3, 0, 20, "- - -", 2, 0, 0},           // 13 against "Ex": picked off
      {3, "Pr", 1, 3, 0, 20, "- FJENKINS -", 1, 0, 0},    // 13 against "Pr": a balk
      {3, "Vg", 1, 3, -1, 20, "- FJENKINS -", 1, 1, 0},   // 13 otherwise: stolen, no chart
      {3, "XX", 1, 1, 9, 20, "- FJENKINS -", 1, 0, 0},    // unknown rating, 11: balk
      {3, "XX", 1, 2, 0, 20, "- - -", 2, 0, 0},           // unknown rating, 12: pickoff
      {3, "Fr", 1, 2, 4, 20, "- - -", 2, 0, 0},           // "Fr", die 4: pickoff
      {3, "Fr", 1, 2, 5, 20, "- FJENKINS -", 1, 0, 0},    // "Fr", die 5: balk
      {3, "Fr", 1, 4, -1, 5, "- FJENKINS -", 1, 1, 0},    // 14 with a sure-handed catcher: stolen
      {-9, "Fr", 1, 6, -1, 20, "- FJENKINS -", 1, 1, 0},  // bottom row: 16 is safe
      {-9, "Fr", 2, 2, -1, 20, "- - -", 2, 0, 1},         // ... 22 is not in the older seasons
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.white * 10 + c.black) + " " + c.balk);
    Runner("FJENKINS", c.sbr, 6);
    Pitcher(0, 0, c.balk, 0);
    Catcher("C", c.catcherError, 3);
    Reset(1);
    const int16_t sb = Cubs("FJENKINS", BattingField::GameStolenBases);
    const int16_t cs = Cubs("FJENKINS", BattingField::GameCaughtStealing);
    Jump(1, 1, 5);
    StealRoll(5, c.white, c.black);
    if (c.chartDie >= 0) dice.Push(c.chartDie);
    ManualSteal();
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(sg.state.Outs, c.outs);
    EXPECT_EQ(Cubs("FJENKINS", BattingField::GameStolenBases) - sb, c.sb);
    EXPECT_EQ(Cubs("FJENKINS", BattingField::GameCaughtStealing) - cs, c.cs);
    EXPECT_EQ(Runs(sg.state, Side::Visitors), 0);
    EXPECT_EQ(sg.state.StealThrowMade, 0);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// On the screen the pickoff and balk chart comes up with the cell of the
// pitcher's rating and the play marked, a row of the chart high; a roll that
// is neither marks nothing.
TEST_F(StealAttempt, AShownPickoffOrBalkMarksItsCellOnTheChart) {
  const struct {
    const char* balk;
    int white, black;
    int chartDie;
    const char* mark;  // nullptr: nothing marked
  } cases[] = {
      {"Fr", 1, 2, 4, "mark 178,87,53,18"},   // pickoff
      {"Fr", 1, 2, 5, "mark 178,104,53,18"},  // balk
      {"Md", 1, 1, 1, "mark 231,87,59,18"},   // pickoff
      {"Ex", 1, 3, 0, "mark 72,87,53,18"},    // 13: picked off
      {"Pr", 1, 3, 0, "mark 290,104,58,18"},  // 13: a balk
      {"XX", 1, 2, 0, nullptr},               // a rating the chart has no row for
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.balk) + " " + std::to_string(c.white * 10 + c.black));
    Runner("FJENKINS", 3, 6);
    Pitcher(0, 0, c.balk, 0);
    Reset(1);
    Show();
    Jump(1, 1, 5);
    StealRoll(5, c.white, c.black);
    dice.Push(c.chartDie);
    ManualSteal();
    // The jump and steal charts come up before it with their own marks.
    const auto chart = std::find(asked.log.begin(), asked.log.end(), "chart 44");
    ASSERT_NE(chart, asked.log.end());
    std::vector<std::string> marks;
    for (auto entry = chart; entry != asked.log.end(); ++entry)
      if (entry->starts_with("mark ")) marks.push_back(*entry);
    EXPECT_EQ(marks, c.mark ? std::vector<std::string>{c.mark} : std::vector<std::string>{});
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(StealAttempt, CatcherWhoNeverErrsOnAFourteenThrowsItAway) {
  Runner("FJENKINS", 3, 6);
  Catcher("C", 0, 3);
  Reset(1);
  const int16_t sb = Cubs("FJENKINS", BattingField::GameStolenBases);
  const int16_t errors = Mets("JGROTE", BattingField::GameErrors);
  Jump(1, 1, 5);
  StealRoll(5, 1, 4);
  ManualSteal();
  // The throw goes into center field: the runner takes third, credited with
  // the steal; the error waits for the offense dispatch to count it.
  EXPECT_EQ(Bases(), "FJENKINS - -");
  EXPECT_EQ(sg.state.Outs, 1);
  EXPECT_EQ(Cubs("FJENKINS", BattingField::GameStolenBases) - sb, 1);
  EXPECT_EQ(Mets("JGROTE", BattingField::GameErrors) - errors, 1);
  EXPECT_EQ(sg.state.ErrorCheckFlag, 1);
  EXPECT_TRUE(sg.state.PlayErrorCharged);
  EXPECT_FALSE(sg.steal.ErrorHandled);
}

TEST_F(StealAttempt, StealOfThirdReadsTheRollOneHigher) {
  sg.state.LeagueSeasonCode = 2;  // 1995: newer seasons, R 3 is safe to 65
  start = sg.state;
  Runner("FJENKINS", 3, 6);
  Runner("DYOUNG", 3, 6);
  const struct {
    int baseState, white, black;
    const char* bases;
  } cases[] = {
      {2, 6, 4, "DYOUNG - -"},    // 64 reads 65: safe at third
      {2, 6, 5, "- - -"},         // 65 reads 66: out
      {1, 6, 5, "- FJENKINS -"},  // to second 65 is safe
      {1, 6, 6, "- - -"},         // and 66 out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.baseState) + " " + std::to_string(c.white * 10 + c.black));
    Reset(c.baseState);
    Jump(1, 1, 5);
    StealRoll(5, c.white, c.black);
    ManualSteal();
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A red 0 on the steal roll looks at the throw; an error there credits the
// steal, leaves the runner where the error put him and makes no out, whether
// the chart said safe or out.
TEST_F(StealAttempt, ThrowLookedAtForAnErrorCreditsTheSteal) {
  Runner("FJENKINS", 3, 6);
  Catcher("C", 0, 3);
  testing_support::FieldingCardRow card;
  card.error = "GB:1   FB:1   POP:1  HIT:1   STL:5   ";
  UseFieldingCard(card);
  for (const int white : {3, 6}) {  // 33 safe, 66 out by the chart
    SCOPED_TRACE(white);
    Reset(1);
    const int16_t sb = Cubs("FJENKINS", BattingField::GameStolenBases);
    const int16_t cs = Cubs("FJENKINS", BattingField::GameCaughtStealing);
    Jump(1, 1, 5);
    StealRoll(0, white, white);
    dice.Push(5);  // the error check's decision die: the catcher's throw
    dice.Push(0);  // the fielding card the error is judged by
    ManualSteal();
    EXPECT_EQ(Bases(), "FJENKINS - -");
    EXPECT_EQ(sg.state.Outs, 1);
    EXPECT_EQ(Cubs("FJENKINS", BattingField::GameStolenBases) - sb, 1);
    EXPECT_EQ(Cubs("FJENKINS", BattingField::GameCaughtStealing) - cs, 0);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(StealAttempt, SeasonsOf1964And1971LeaveThePitcherOut) {
  // SBR 1, arm B (-1), pitcher hold 3 and SBF -5: R is 2 in 1969 (safe to
  // 61), 0 in 1964 (safe to 46); the steal number is the runner's SBF there.
  Runner("FJENKINS", 1, 6);
  Catcher("B", 20, 3);
  Pitcher(3, -5, "Fr", 0);
  for (const int16_t season : {11, 9}) {
    SCOPED_TRACE(season);
    start.LeagueSeasonCode = season;
    Reset(1);
    Jump(1, 1, 5);
    StealRoll(5, 5, 1);
    ManualSteal();
    EXPECT_EQ(sg.state.StealSbfValue, season == 9 ? 6 : 1);
    EXPECT_EQ(Bases(), season == 9 ? "- - -" : "- FJENKINS -");
  }
}

TEST_F(StealAttempt, RunnerWithoutAJumpHolds) {
  const struct {
    int16_t sbf;
    int baseState, white, black;
    bool goes;
  } cases[] = {
      {6, 1, 6, 5, true},    // 6 to second: every roll but 66
      {6, 1, 6, 6, false},   //
      {6, 2, 3, 4, true},    // 6 to third: 11..34
      {6, 2, 3, 5, false},   //
      {-2, 1, 1, 2, true},   // -2 to second: 11 and 12
      {-2, 2, 1, 2, false},  // -2 to third: 11 only
      {-3, 1, 1, 1, false},  // -3 never goes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sbf) + " " + std::to_string(c.white * 10 + c.black));
    Runner("FJENKINS", 3, c.sbf);
    Runner("DYOUNG", 3, c.sbf);
    Reset(c.baseState);
    Show();
    const std::string before = Bases();
    Jump(c.white, c.black, 5);
    if (c.goes) StealRoll(5, 1, 6);  // 16 (17 to third): safe
    ManualSteal();
    EXPECT_EQ(asked.Saw("chart 46"), true);
    EXPECT_EQ(SawLine(std::string(c.baseState == 1 ? "ENKINS" : "OUNG") + " HOLDS"), !c.goes);
    EXPECT_EQ(sg.state.StealCheckDone, c.goes ? 0 : 1);
    if (!c.goes) {
      EXPECT_EQ(Bases(), before);
    }
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(StealAttempt, RatingLinesShowWithThePlayByPlayTextOff) {
  Runner("FJENKINS", 3, 6);
  Reset(1);
  Show();
  sg.state.AnnouncerTextOn = false;
  Jump(1, 1, 5);
  StealRoll(5, 3, 3);
  ManualSteal();
  for (const char* line : {"EAVER SBF RATING = 0", "ENKINS SBF RATING = 6", "ENKINS STEAL RATING = 3",
                           "EAVER STEAL RATING = 0", "ROTE ARM RATING = 0"})
    EXPECT_TRUE(SawLine(line)) << line;
  EXPECT_TRUE(asked.Saw("chart 11"));
  EXPECT_TRUE(asked.Saw("mark 324,488,58,17"));  // older seasons' column, top row
}

TEST_F(StealAttempt, StrikeoutOnAHitAndRunSendsTheRunnerWithoutJumpOrPickoff) {
  Runner("FJENKINS", 3, -3);  // would never get a jump
  for (const bool thirdOut : {false, true}) {
    SCOPED_TRACE(thirdOut);
    Reset(1);
    GameState& s = sg.state;
    s.Outs = thirdOut ? 2 : 1;
    s.HitAndRunOn = 1;
    s.StrikeoutOnPlayFlag = 1;
    sg.play.StealAfterStrikeout = 1;
    const int16_t slot = s.VisitorBattingSlot;
    StealRoll(5, 1, 2);  // 12 is rolled again
    // R = 3 - 2.5 = 0.5: safe to 51 in the older seasons.
    if (thirdOut)
      StealRoll(5, 5, 5);
    else
      StealRoll(5, 3, 3);
    ResolveStealAttempt(sg);
    EXPECT_EQ(s.StealRunnerRating, 0.5f);
    EXPECT_EQ(dice.Left(), 0u);
    if (thirdOut) {
      // The batter's plate appearance is over: his slot stays, and nobody is
      // told the half-inning ended on the bases.
      EXPECT_EQ(s.VisitorBattingSlot, slot);
      EXPECT_FALSE(s.InningEndedOnBases);
      EXPECT_EQ(s.HomeBatting, 1);
    } else {
      EXPECT_EQ(Bases(), "- FJENKINS -");
    }
    EXPECT_EQ(s.HitAndRunOn, 0);
    sg.play.StealAfterStrikeout = 0;
  }
}

TEST_F(StealAttempt, CaughtStealingForTheThirdOutBringsTheBatterBack) {
  Runner("FJENKINS", 3, 6);
  Reset(1);
  GameState& s = sg.state;
  s.Outs = 2;
  s.VisitorBattingSlot = 4;
  Jump(1, 1, 5);
  StealRoll(5, 6, 6);
  ManualSteal();
  EXPECT_TRUE(s.InningEndedOnBases);
  EXPECT_EQ(s.VisitorBattingSlot, 3);  // the next-batter step brings slot 4 up again
  EXPECT_EQ(s.HomeBatting, 1);
  EXPECT_FLOAT_EQ(s.HomePitcherEndurance, 5.33f);
}

// A run that wins the game on the bases is on the line score when the
// attempt ends, since no plate appearance follows to enter it.
TEST_F(StealAttempt, AGameWonOnTheBasesHasItsRunOnTheLineScore) {
  Reset(0);
  GameState& s = sg.state;
  SetBattingSide(s, Side::Home);
  s.InningValue = 8.5f;
  s.HalfInningStart = 0;
  s.TeamRuns = {3, 4};
  s.HomeLineScore.fill(0);
  s.HomeLineScore[1] = 3;  // the winning run scored on the steal
  EndStealAttempt(sg);
  EXPECT_EQ(s.GameOver, 1);
  EXPECT_EQ(s.HomeLineScore[9], 1);
}

TEST_F(StealAttempt, StolenBaseNumberCountsThisSteal) {
  Runner("FJENKINS", 3, 6);
  Reset(1);
  Show();
  const BattingRecord before = Batting("CUBS", "FJENKINS");
  Jump(1, 1, 5);
  StealRoll(5, 3, 3);
  ManualSteal();
  const int stolen = before.GameStolenBases + before.SeasonStolenBases + 1;
  EXPECT_TRUE(SawLine("THAT IS STOLEN BASE NUMBER " + std::to_string(stolen) + " FOR ENKINS"));
}

TEST_F(StealAttempt, HitAndRunOutIsCalledInOneLine) {
  Runner("FJENKINS", 3, 6);
  for (const bool safe : {false, true}) {
    SCOPED_TRACE(safe);
    Reset(1);
    Show();
    GameState& s = sg.state;
    s.HitAndRunOn = 1;
    s.StrikeoutOnPlayFlag = 1;
    sg.play.StealAfterStrikeout = 1;
    StealRoll(5, safe ? 3 : 6, safe ? 3 : 6);
    ResolveStealAttempt(sg);
    sg.play.StealAfterStrikeout = 0;
    EXPECT_EQ(SawLine("HE'S OUT AT SECOND! A STRIKE HIM OUT, THROW HIM OUT, DOUBLE PLAY!"), !safe);
    for (const std::string& entry : asked.log) {
      EXPECT_EQ(entry.find("THROW TO SECOND"), std::string::npos) << entry;
      EXPECT_EQ(entry.find("HERE'S THE THROW"), std::string::npos) << entry;
      EXPECT_EQ(entry.find("IS GOING"), std::string::npos) << entry;
    }
  }
}

TEST_F(StealAttempt, WildPickoffThrowEndsTheAttempt) {
  Runner("FJENKINS", 3, 6);
  HitterCard seaver = PlainCard("TSEAVER");
  seaver.ErrorRating = 0;
  WriteBothHands("METS", seaver);
  testing_support::FieldingCardRow card;
  card.error = "GB:1   FB:1   POP:1  HIT:1   STL:5   ";
  UseFieldingCard(card);
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    Reset(1);
    if (shown) Show();
    GameState& s = sg.state;
    const int16_t errors = Mets("TSEAVER", BattingField::GameErrors);
    const int16_t teamErrors = s.HomeErrors;
    Jump(1, 2, 0);  // red 0 and an even black die: the pitcher throws over first
    dice.Push(0);   // the fielding card the error is judged by
    ManualSteal();
    EXPECT_EQ(Bases(), "- FJENKINS -");
    EXPECT_EQ(s.HomeErrors - teamErrors, 1);
    EXPECT_EQ(Mets("TSEAVER", BattingField::GameErrors) - errors, 1);
    EXPECT_EQ(s.StealCheckDone, 1);
    EXPECT_EQ(s.ErrorCheckFlag, 0);
    EXPECT_FALSE(s.PlayErrorCharged);
    EXPECT_EQ(dice.Left(), 0u);
    EXPECT_EQ(SawLine("ENKINS GOES INTO SECOND"), shown);
    // The batter is still at the plate: a run he scores later is no
    // unearned run of the pickoff's error.
    EXPECT_EQ(s.UnearnedRunnerCount, 0) << s.UnearnedRunners[1];
  }
}

}  // namespace
}  // namespace tvr
