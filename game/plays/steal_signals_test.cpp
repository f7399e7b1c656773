#include <gtest/gtest.h>

#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/plays/running_game.h"
#include "game/plays/steal_test_support.h"
#include "game/plays/steals.h"

namespace tvr {
namespace {

using testing_support::FieldingCardRow;
using testing_support::StealFixture;

class AutoStealCheck : public StealFixture {
 protected:
  void SetUp() override {
    StealFixture::SetUp();
    sg.state.AutoStealFull = true;
    Runner("FJENKINS", 3, 2);
    Runner("DYOUNG", 3, 0);
  }
  void StealCell(const char* cell) {
    FieldingCardRow card;
    card.steal = cell;
    UseFieldingCard(card);
  }
  // The steal card drawn and shown again.
  void CardDraws() {
    dice.Push(0);
    dice.Push(0);
  }
  // What the offense dispatch does on "H" when the check approves.
  bool HitAwayPitch() {
    if (!CheckAutoSteal(sg)) return false;
    sg.state.AutoStealActive = true;
    ResolveStealAttempt(sg);
    return true;
  }
  std::string Slot(int slot) const {
    const GameState& s = sg.state;
    return TrimBlanks(s.SignalSlotRunner[slot]) + "/" + std::to_string(s.SignalSlotBase[slot]) + "/" +
           TrimBlanks(s.SignalSlotCode[slot]) + (s.SignalSlotQualified[slot] ? "/Q" : "");
  }
};

TEST_F(AutoStealCheck, OnlyARunnerAloneOnFirstOrSecondWithAnOptionOn) {
  const struct {
    bool full, minimal;
    int baseState;
  } cases[] = {{false, false, 2}, {true, false, 4}, {false, true, 5}, {true, true, 3}};
  for (const auto& c : cases) {
    sg.state.AutoStealFull = c.full;
    sg.state.AutoStealMinimal = c.minimal;
    PutRunners(c.baseState);
    EXPECT_FALSE(CheckAutoSteal(sg)) << c.baseState;  // and no card is drawn
    EXPECT_FALSE(sg.state.AutoStealActive);
  }
}

TEST_F(AutoStealCheck, SituationVetoes) {
  const struct {
    int baseState;
    int16_t outs;
    bool homeBats;
    float inning;
    int16_t battingRuns, fieldingRuns;
    int16_t pitcherRunnerSbf;
    bool veto;
  } cases[] = {
      {2, 0, false, 2.0f, 0, 0, 0, true},    // third needs exactly one out
      {2, 1, false, 2.0f, 0, 0, 0, false},   //
      {2, 2, false, 2.0f, 0, 0, 0, true},    //
      {2, 1, false, 3.0f, 5, 0, 0, true},    // visitors in the 4th, 5 ahead
      {2, 1, false, 3.0f, 4, 0, 0, false},   // 4 ahead
      {2, 1, true, 8.5f, 0, 2, 0, true},     // home in the 9th, 2 behind
      {2, 1, true, 8.5f, 0, 1, 0, false},    // 1 behind
      {1, 1, false, 2.0f, 0, 0, -2, true},   // the pitcher on first, SBF -2
      {1, 1, false, 2.0f, 0, 0, -1, false},  // SBF -1 may go
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Runner("FJENKINS", 0, c.pitcherRunnerSbf);
    GameState& s = sg.state;
    PutRunners(c.baseState);
    s.Outs = c.outs;
    SetBattingSide(s, c.homeBats ? Side::Home : Side::Visitors);
    s.InningValue = c.inning;
    Runs(s, BattingSide(s)) = c.battingRuns;
    Runs(s, FieldingSide(s)) = c.fieldingRuns;
    EXPECT_EQ(CheckAutoStealSituation(sg), c.veto);
  }
}

TEST_F(AutoStealCheck, StarOnTheCardLetsAVetoedRunnerBeChecked) {
  PutRunners(2);
  sg.state.Outs = 0;
  StealCell("  +2");
  dice.Push(0);
  EXPECT_FALSE(CheckAutoSteal(sg));
  EXPECT_EQ(Slot(0), "/0/");  // nothing remembered
  StealCell("  +2*");
  CardDraws();
  EXPECT_TRUE(CheckAutoSteal(sg));
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(AutoStealCheck, NoAttemptRunnerIsRememberedAndMeasuredAgainWithoutACard) {
  Show();
  PutRunners(2);
  StealCell("  NA");
  CardDraws();
  EXPECT_FALSE(CheckAutoSteal(sg));
  EXPECT_TRUE(SawLine("(NA) No Attempt"));
  EXPECT_EQ(Slot(0), "DYOUNG/3/NA");
  // Next pitch: no card; "NA" reads 0 and his steal number 0 qualifies with
  // one out.
  EXPECT_TRUE(CheckAutoSteal(sg));
  EXPECT_EQ(Slot(0), "DYOUNG/3/NA/Q");
  EXPECT_TRUE(sg.state.StealSignalQualified);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(AutoStealCheck, QualificationByTheOuts) {
  StealCell("+2");
  const struct {
    int16_t outs;
    bool minimal;
    const char* numberLine;
    const char* runnerLine;
    bool goes;
  } cases[] = {
      {1, false, "Auto Steal Number = 2", "ENKINS qualifies for steal attempt for inning", true},
      {0, false, "Auto Steal Number = 2 + 1 = 3", "ENKINS will qualify for steal attempt with 1 or 2 outs", false},
      {2, false, "Auto Steal Number = 2 - 1 = 1", "ENKINS qualifies for steal attempt for inning", true},
      {1, true, nullptr, "ENKINS qualifies for steal attempt for inning", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runnerLine);
    GameState& s = sg.state;
    sg.state.AutoStealFull = !c.minimal;
    sg.state.AutoStealMinimal = c.minimal;
    ClearSignalSlots(sg);
    PutRunners(1);
    s.Outs = c.outs;
    s.StealCheckDone = 0;
    Show();
    asked.log.clear();
    CardDraws();
    if (c.goes) StealRoll(5, 3, 3);
    EXPECT_TRUE(HitAwayPitch());
    EXPECT_EQ(SawLine("****AUTO STEAL CHECK****"), !c.minimal);
    if (c.numberLine) {
      EXPECT_TRUE(SawLine(c.numberLine));
    } else {
      EXPECT_FALSE(SawLine("Auto Steal Number = 2"));  // the minimal description leaves it out
    }
    EXPECT_TRUE(SawLine(c.runnerLine));
    EXPECT_FALSE(asked.Saw("chart 46"));  // no jump for an automatic steal
    EXPECT_EQ(s.StealCheckDone, c.goes ? 0 : 1);
    EXPECT_EQ(Slot(0), c.goes ? "/0/" : "FJENKINS/2/+2");
    EXPECT_EQ(dice.Left(), 0u);
    // Whatever came of it, the flags of the attempt are gone.
    EXPECT_FALSE(s.AutoStealActive);
    EXPECT_FALSE(s.StealSignalQualified);
  }
}

TEST_F(AutoStealCheck, PersonWhoDeclinesIsAskedAgainOnTheNextPitch) {
  GameState& s = sg.state;
  s.VisitorComputerManaged = false;
  PutRunners(1);
  Show();
  StealCell("+2");
  CardDraws();
  asked.yesNoAnswers = {false};
  EXPECT_TRUE(HitAwayPitch());
  EXPECT_EQ(Slot(0), "FJENKINS/2/+2/Q");
  EXPECT_EQ(Bases(), "- - FJENKINS");
  EXPECT_EQ(s.StealCheckDone, 1);

  s.StealCheckDone = 0;
  asked.log.clear();
  asked.yesNoAnswers = {true};
  StealRoll(5, 3, 3);
  EXPECT_TRUE(HitAwayPitch());
  EXPECT_TRUE(asked.Saw("yes/no Attempt Steal Now?"));
  EXPECT_FALSE(SawLine("ENKINS qualifies for steal attempt for inning"));
  EXPECT_EQ(Bases(), "- FJENKINS -");
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(AutoStealCheck, LeftOverQualificationNeverSkipsTheJumpOfALaterSteal) {
  GameState& s = sg.state;
  PutRunners(1);
  s.SignalSlotRunner[0] = FitText("FJENKINS", kSignalRunnerWidth);
  s.SignalSlotBase[0] = 2;
  s.SignalSlotCode[0] = FitText("+2", kSignalCodeWidth);
  s.SignalSlotQualified[0] = true;
  Runs(s, Side::Visitors) = 9;  // out of the score window: no automatic attempt
  EXPECT_FALSE(CheckAutoSteal(sg));
  EXPECT_TRUE(s.StealSignalQualified);
  // The computer manager then calls a steal with S: the runner needs his jump
  // (SBF 2 against a 66 holds him); no steal roll is made.
  Jump(6, 6, 5);
  ResolveStealAttempt(sg);
  EXPECT_EQ(s.StealAttemptMade, 0);
  EXPECT_EQ(Bases(), "- - FJENKINS");
  EXPECT_FALSE(s.StealSignalQualified);
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(AutoStealCheck, KnownRunnerIsMeasuredForHisOwnBase) {
  GameState& s = sg.state;
  PutRunners(2);
  s.SignalSlotRunner[0] = FitText("DYOUNG", kSignalRunnerWidth);
  s.SignalSlotBase[0] = 3;
  s.SignalSlotCode[0] = FitText("  +1", kSignalCodeWidth);
  // The last attempt was a steal of second: its base must not pick the part
  // of the code read for this runner.
  sg.steal.TargetBase = 2;
  EXPECT_FALSE(CheckAutoSteal(sg));  // his steal number 0 is short of +1
  EXPECT_EQ(Slot(0), "DYOUNG/3/+1");
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(AutoStealCheck, FourSignalSlotsAtMost) {
  GameState& s = sg.state;
  PutRunners(5);
  const char* kept[4][2] = {{"FJENKINS", "2"}, {"FJENKINS", "3"}, {"DYOUNG", "3"}, {"DYOUNG", "2"}};
  for (int slot = 0; slot < 4; ++slot) {
    s.SignalSlotRunner[slot] = FitText(kept[slot][0], kSignalRunnerWidth);
    s.SignalSlotBase[slot] = static_cast<int16_t>(kept[slot][1][0] - '0');
  }
  s.StealRunnerName = "RHUNDLEY";
  RememberStealRunner(sg, false);
  for (int slot = 0; slot < 4; ++slot) EXPECT_NE(TrimBlanks(s.SignalSlotRunner[slot]), "RHUNDLEY");
  // A runner no longer on first or second makes room.
  PutRunners(2);
  s.StealRunnerName = "RHUNDLEY";
  sg.steal.TargetBase = 3;
  RememberStealRunner(sg, true);
  EXPECT_EQ(Slot(0), "RHUNDLEY/3//Q");  // FJENKINS's slots were freed
  EXPECT_EQ(Slot(2), "DYOUNG/3/");
}

}  // namespace
}  // namespace tvr
