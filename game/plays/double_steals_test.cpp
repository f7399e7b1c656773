#include <gtest/gtest.h>

#include "game/plays/running_game.h"
#include "game/plays/steal_test_support.h"
#include "game/plays/steals.h"

namespace tvr {
namespace {

using testing_support::StealFixture;

class DoubleSteals : public StealFixture {
 protected:
  void SetUp() override {
    StealFixture::SetUp();
    Runner("FJENKINS", 3, 6);
    Runner("DYOUNG", 3, 6);
    Runner("RHUNDLEY", 0, 2);
    start = sg.state;
  }
  void Reset(int baseState) {
    sg.state = start;
    sg.steal = {};
    PutRunners(baseState);
  }
  GameState start;
};

TEST_F(DoubleSteals, DoubleStealPutsOutTheRunnerTheDefenseThrowsAt) {
  const struct {
    int throwRoll;  // 0..9 to second, else to third
    int black;      // steal roll 3x: 33 (read 34) safe, 35 (36) safe, 55 (56) out
    int white;
    const char* bases;
    int16_t outs;
    const char* credited;  // the runner the steal or caught stealing names
    bool safe;
  } cases[] = {
      {5, 3, 3, "DYOUNG FJENKINS -", 1, "FJENKINS", true},
      {5, 5, 5, "DYOUNG - -", 2, "FJENKINS", false},
      {50, 3, 3, "DYOUNG FJENKINS -", 1, "DYOUNG", true},
      {50, 5, 5, "- FJENKINS -", 2, "DYOUNG", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.throwRoll) + " " + std::to_string(c.white * 10 + c.black));
    Reset(5);
    sg.state.VisitorComputerManaged = false;
    asked.managerAnswers = {"Y"};
    const int16_t sb = Cubs(c.credited, BattingField::GameStolenBases);
    const int16_t cs = Cubs(c.credited, BattingField::GameCaughtStealing);
    dice.Push(c.throwRoll);
    // R = 3 - 2.5 = 0.5 with both runners going: safe to 51, no jump roll.
    StealRoll(5, c.white, c.black);
    ManualSteal();
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(sg.state.Outs, c.outs);
    EXPECT_EQ(Cubs(c.credited, BattingField::GameStolenBases) - sb, c.safe ? 1 : 0);
    EXPECT_EQ(Cubs(c.credited, BattingField::GameCaughtStealing) - cs, c.safe ? 0 : 1);
    EXPECT_TRUE(asked.Saw("ask DOUBLE STEAL"));
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(DoubleSteals, DoubleStealDeclinedOrComputerOffenseStealsThirdAlone) {
  for (const bool computerOffense : {true, false}) {
    SCOPED_TRACE(computerOffense);
    Reset(5);
    Show();
    asked.log.clear();
    sg.state.VisitorComputerManaged = computerOffense;
    asked.managerAnswers = {"N"};
    Jump(1, 1, 5);
    StealRoll(5, 3, 3);
    ManualSteal();
    EXPECT_EQ(Bases(), "DYOUNG - FJENKINS");
    EXPECT_EQ(asked.Saw("ask DOUBLE STEAL"), !computerOffense);
    // A computer-managed defense says whom it throws at.
    EXPECT_TRUE(SawLine("TRYING FOR OUNG"));
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A steal of third alone with runners on first and second: whatever the
// throw, the runner on first stays where he is.
TEST_F(DoubleSteals, SingleStealOfThirdLeavesTheRunnerOnFirst) {
  const struct {
    int white, black;  // read one higher: 34 safe, 67 out
    const char* bases;
    int16_t outs;
  } cases[] = {
      {3, 3, "DYOUNG - FJENKINS", 1},
      {6, 6, "- - FJENKINS", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.white * 10 + c.black);
    Reset(5);
    const int16_t cs = Cubs("DYOUNG", BattingField::GameCaughtStealing);
    Jump(1, 1, 5);
    StealRoll(5, c.white, c.black);
    ManualSteal();  // a computer offense never tries the double steal
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(sg.state.Outs, c.outs);
    EXPECT_EQ(Cubs("DYOUNG", BattingField::GameCaughtStealing) - cs, c.outs - 1);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

TEST_F(DoubleSteals, HumanDefenseChoosesTheThrowInItsWindow) {
  Reset(5);
  Show();
  sg.state.VisitorComputerManaged = false;
  sg.state.HomeComputerManaged = false;
  asked.managerAnswers = {"Y"};
  asked.doubleStealBase = "3";
  dice.Push(5);  // drawn all the same; the window's answer stands
  StealRoll(5, 5, 5);
  ManualSteal();
  EXPECT_TRUE(asked.Saw("double steal DEFENSE TRY FOR SECOND OR THIRD"));
  EXPECT_FALSE(SawLine("TRYING FOR OUNG"));
  EXPECT_EQ(Bases(), "- FJENKINS -");  // the runner going to third is out
}

// Played on the screen, the steal-home chart comes up with the roll's row
// marked and waits for Enter; in quick play no chart is shown.
TEST_F(DoubleSteals, StealOfHomeByTheChart) {
  const struct {
    int white, black;
    const char* bases;
    int16_t outs;
    int16_t runs;
    int sb, cs;
    const char* mark;  // the chart's row marked for the roll
  } cases[] = {
      {1, 2, "DYOUNG - -", 1, 1, 0, 0, "mark 151,73,83,18"},   // balk: he scores, the runner on second moves up
      {2, 1, "- DYOUNG -", 2, 0, 0, 0, "mark 151,90,83,18"},   // picked off third
      {3, 5, "- DYOUNG -", 1, 1, 1, 0, "mark 151,107,83,18"},  // steals home
      {4, 4, "- DYOUNG -", 2, 0, 0, 1, "mark 151,124,83,18"},  // out at the plate
  };
  for (const bool shown : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.white * 10 + c.black) + (shown ? " shown" : " quick"));
      Reset(6);
      asked.log.clear();
      if (shown) Show();
      const int16_t sb = Cubs("RHUNDLEY", BattingField::GameStolenBases);
      const int16_t cs = Cubs("RHUNDLEY", BattingField::GameCaughtStealing);
      const int16_t earned = SeaverField(PitchingField::GameEarnedRuns);
      StealRoll(5, c.white, c.black);  // no jump roll for home
      ManualSteal();
      EXPECT_EQ(Bases(), c.bases);
      EXPECT_EQ(sg.state.Outs, c.outs);
      EXPECT_EQ(Runs(sg.state, Side::Visitors), c.runs);
      EXPECT_EQ(SeaverField(PitchingField::GameEarnedRuns) - earned, c.runs);
      EXPECT_EQ(Cubs("RHUNDLEY", BattingField::GameStolenBases) - sb, c.sb);
      EXPECT_EQ(Cubs("RHUNDLEY", BattingField::GameCaughtStealing) - cs, c.cs);
      EXPECT_EQ(dice.Left(), 0u);
      EXPECT_EQ(asked.Saw("chart 25"), shown);
      EXPECT_EQ(asked.Saw(c.mark), shown);
      EXPECT_EQ(asked.Saw("close chart"), shown);
    }
}

TEST_F(DoubleSteals, SlowRunnerOnThirdHolds) {
  Runner("RHUNDLEY", 0, 1);
  Reset(3);
  Show();
  ManualSteal();
  EXPECT_TRUE(SawLine("UNDLEY HOLDS"));
  EXPECT_FALSE(asked.Saw("chart 46"));
  EXPECT_EQ(Bases(), "RHUNDLEY - -");
  EXPECT_EQ(sg.state.StealCheckDone, 1);
}

TEST_F(DoubleSteals, ThrowThroughWithFirstAndThird) {
  const struct {
    bool computerDefense, computerOffense;
    std::vector<bool> answers;  // the defense's, then the offense's
    int die;                    // the steal-of-home die; -1 none
    const char* bases;
    int16_t runs;
    int hundleySb, hundleyCs, jenkinsSb;
    bool byChart;  // the runner from first steals second by the stolen-base chart
  } cases[] = {
      {false, true, {false}, -1, "RHUNDLEY FJENKINS -", 0, 0, 0, 1, false},  // no throw: stolen at once
      {false, false, {true, true}, 7, "- FJENKINS -", 1, 1, 0, 1, false},    // home stolen on the throw
      {false, false, {true, true}, 2, "- FJENKINS -", 0, 0, 1, 0, false},    // out at the plate
      {true, true, {}, -1, "RHUNDLEY FJENKINS -", 0, 0, 0, 1, true},         // computers: nobody goes home
      {true, false, {false}, -1, "RHUNDLEY FJENKINS -", 0, 0, 0, 1, true},   // a person keeps him on third
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.computerDefense) + std::to_string(c.computerOffense) + std::to_string(c.die));
    Reset(4);
    Show();
    asked.log.clear();
    GameState& s = sg.state;
    s.HomeComputerManaged = c.computerDefense;
    s.VisitorComputerManaged = c.computerOffense;
    asked.yesNoAnswers = c.answers;
    const int16_t hundleySb = Cubs("RHUNDLEY", BattingField::GameStolenBases);
    const int16_t hundleyCs = Cubs("RHUNDLEY", BattingField::GameCaughtStealing);
    const int16_t jenkinsSb = Cubs("FJENKINS", BattingField::GameStolenBases);
    Jump(1, 1, 5);
    if (c.byChart) StealRoll(5, 3, 3);
    if (c.die >= 0) dice.Push(c.die);
    ManualSteal();
    EXPECT_EQ(Bases(), c.bases);
    EXPECT_EQ(Runs(s, Side::Visitors), c.runs);
    EXPECT_EQ(Cubs("RHUNDLEY", BattingField::GameStolenBases) - hundleySb, c.hundleySb);
    EXPECT_EQ(Cubs("RHUNDLEY", BattingField::GameCaughtStealing) - hundleyCs, c.hundleyCs);
    EXPECT_EQ(Cubs("FJENKINS", BattingField::GameStolenBases) - jenkinsSb, c.jenkinsSb);
    EXPECT_EQ(asked.Saw("yes/no METS throw tru to second?"), !c.computerDefense);
    EXPECT_EQ(asked.Saw("yes/no CUBS Steal Home?"),
              !c.computerOffense && !(c.answers.size() == 1 && !c.computerDefense));
    EXPECT_EQ(asked.Saw("chart 11"), c.byChart);
    EXPECT_EQ(dice.Left(), 0u);
  }
}

// A semi-computer side is asked both throw-through questions, where a
// computer-managed one answers by itself.
TEST_F(DoubleSteals, SemiComputerSidesAreAskedAboutTheThrowThrough) {
  Reset(4);
  Show();
  GameState& s = sg.state;
  s.HomeSemiComputer = true;
  s.VisitorSemiComputer = true;
  asked.yesNoAnswers = {true, false};  // the defense throws; the runner on third stays
  Jump(1, 1, 5);
  StealRoll(5, 3, 3);
  ManualSteal();
  EXPECT_TRUE(asked.Saw("yes/no METS throw tru to second?"));
  EXPECT_TRUE(asked.Saw("yes/no CUBS Steal Home?"));
  EXPECT_EQ(Bases(), "RHUNDLEY FJENKINS -");
  EXPECT_EQ(dice.Left(), 0u);
}

TEST_F(DoubleSteals, FirstAndThirdInQuickPlayAsksNothing) {
  Reset(4);
  sg.state.HomeComputerManaged = false;
  sg.state.VisitorComputerManaged = false;
  Jump(1, 1, 5);
  StealRoll(5, 3, 3);
  ManualSteal();
  EXPECT_EQ(Bases(), "RHUNDLEY FJENKINS -");
  for (const std::string& entry : asked.log) EXPECT_NE(entry.rfind("yes/no", 0), 0u) << entry;
}

}  // namespace
}  // namespace tvr
