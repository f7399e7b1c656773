// Who answers the base-running questions: the person's window, the computer
// manager, or the computer with the semi-computer side's override.

#include "game/engine/running_decisions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/process/random_source.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

// Answers from preset values and records each question with the prefix "window" or "box", so a
// test can check which route was taken and in what order. An empty `windowAnswer` passes the
// computer's letter back, as when no person is there to answer.
class AskingScreen : public HeadlessScreen {
 public:
  std::string AskManagerQuestion(ManagerQuestion window, std::string_view question,
                                 std::string_view computerLetter) override {
    asked.push_back("window " + std::string(question));
    return windowAnswer.empty() ? std::string(computerLetter) : windowAnswer;
  }
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
    asked.push_back("box " + std::string(question) + " / " + std::string(title));
    return reverse;
  }
  std::vector<std::string> asked;
  std::string windowAnswer;
  bool reverse = false;
};

class RunningDecisions : public ::testing::Test {
 protected:
  void SetUp() override {
    GameState& s = g.state;
    // A speed of 500 keeps these tests out of quick play; the quick-play test lowers it to 1.
    s.AnnouncerSpeed = 500;
    s.VisitorBatting = 1;
    s.HomeBatting = 0;
    s.InningValue = 2.0f;
    // The computer's limits depend on the outs, so the thresholds expected below hold for one out.
    s.Outs = 1;
    s.VisitorBattingSlot = 4;
  }
  // Who manages the side that bats (the visitors) and the side in the field.
  enum class Manager { Person, Computer, Semi };
  // Semi sets both flags of a side, Computer only the first, and Person clears both.
  void Managers(Manager batting, Manager fielding) {
    GameState& s = g.state;
    s.VisitorComputerManaged = batting != Manager::Person;
    s.VisitorSemiComputer = batting == Manager::Semi;
    s.HomeComputerManaged = fielding != Manager::Person;
    s.HomeSemiComputer = fielding == Manager::Semi;
  }
  std::string Ask(void (*question)(Game&), int16_t threshold) {
    g.state.AdvanceThreshold = threshold;
    // The "X" is a marker: a question that failed to write its answer would return it and fail the
    // comparison.
    g.state.DecisionLetter = "X";
    question(g);
    return g.state.DecisionLetter;
  }

  // Declared ahead of `g`, which is built from them. Changes a test makes to `screen` later are
  // seen by the game.
  ScriptedRandom rng, words;
  AskingScreen screen;
  Game g{rng, words, screen};
};

TEST_F(RunningDecisions, APersonAnswersInTheWindowUnlessNoThrowIsPossible) {
  Managers(Manager::Person, Manager::Person);
  screen.windowAnswer = "N";
  // Any threshold other than 0 opens the window for a person's side, and his letter is taken as it
  // is, even where the computer would choose otherwise: at 4 it would try to score.
  EXPECT_EQ(Ask(AskTryToScore, 4), "N");
  EXPECT_EQ(Ask(AskDefenseTryForHome, 4), "N");
  screen.windowAnswer = "Y";
  EXPECT_EQ(Ask(AskDefenseTryForThird, 4), "Y");
  EXPECT_EQ(Ask(AskOffenseTryForThird, 4), "Y");
  EXPECT_EQ(screen.asked, (std::vector<std::string>{"window TRY TO SCORE?", "window DEFENSE TRY FOR HOME?",
                                                    "window DEFENSE TRY FOR THIRD?", "window OFFENSE TRY FOR THIRD?"}));

  // Threshold 0: the runner goes and the defense holds, without a window,
  // except for the tag-up questions.
  screen.asked.clear();
  // The window is set to the opposite of the expected letter, so a "Y" here can only come from the
  // fixed answer for threshold 0.
  screen.windowAnswer = "N";
  EXPECT_EQ(Ask(AskTryToScore, 0), "Y");
  EXPECT_EQ(Ask(AskOffenseTryForThird, 0), "Y");
  screen.windowAnswer = "Y";
  EXPECT_EQ(Ask(AskDefenseTryForHome, 0), "N");
  EXPECT_EQ(Ask(AskDefenseTryForThird, 0), "N");
  EXPECT_TRUE(screen.asked.empty());
  screen.windowAnswer = "N";
  // These two questions have an empty `answerWithoutThrow`, so threshold 0 does not cut them short
  // and the person's "N" comes through.
  EXPECT_EQ(Ask(AskTryForSecond, 0), "N");
  EXPECT_EQ(Ask(AskTryForThird, 0), "N");
  EXPECT_EQ(screen.asked, (std::vector<std::string>{"window TRY FOR SECOND?", "window TRY FOR THIRD?"}));
}

TEST_F(RunningDecisions, EachQuestionGoesToTheSideItConcerns) {
  // A person fields, the computer bats: only the defense questions open the
  // window.
  Managers(Manager::Computer, Manager::Person);
  screen.windowAnswer = "Y";
  // The window would have said "Y", so the "N" shows that the batting side's computer answered.
  EXPECT_EQ(Ask(AskTryToScore, 5), "N");  // the computer's limit with one out is 4
  EXPECT_EQ(Ask(AskDefenseTryForHome, 1), "Y");
  EXPECT_EQ(screen.asked, std::vector<std::string>{"window DEFENSE TRY FOR HOME?"});
}

TEST_F(RunningDecisions, AComputerSideIsNeverAsked) {
  Managers(Manager::Computer, Manager::Computer);
  // Thresholds 4 and 5 lie on either side of the computer's limit for one out: 4 still sends the
  // runner, 5 holds him.
  EXPECT_EQ(Ask(AskTryToScore, 4), "Y");
  EXPECT_EQ(Ask(AskTryToScore, 5), "N");
  EXPECT_EQ(Ask(AskDefenseTryForHome, 3), "Y");
  EXPECT_EQ(Ask(AskDefenseTryForThird, 1), "N");
  EXPECT_TRUE(screen.asked.empty());
}

TEST_F(RunningDecisions, ASemiComputerSideMayReverseTheComputersAnswer) {
  Managers(Manager::Semi, Manager::Semi);
  screen.reverse = true;
  // At 5 the computer says "N", so the box shows the "will not" text and the reversal turns the
  // letter into "Y". At 4 the same steps run the other way, from "Y" to "N".
  EXPECT_EQ(Ask(AskTryToScore, 5), "Y");
  EXPECT_EQ(Ask(AskTryToScore, 4), "N");
  EXPECT_EQ(Ask(AskDefenseTryForHome, 3), "N");
  EXPECT_EQ(Ask(AskTryForSecond, 3), "Y");
  EXPECT_EQ(Ask(AskTryForThird, 5), "Y");
  // No box for the third-base throw and the offense's try for third.
  EXPECT_EQ(Ask(AskDefenseTryForThird, 1), "N");
  // With empty override texts the computer's letter stands although `reverse` is set. The "N" at
  // threshold 0 also shows that the fixed "Y" for no throw belongs to a person's side alone.
  EXPECT_EQ(Ask(AskOffenseTryForThird, 0), "N");
  EXPECT_EQ(screen.asked, (std::vector<std::string>{
                              "box CM will not try to score, override? / TVR",
                              "box CM will try to score, override? / TVR",
                              "box CM will try to throw out runner at home, override? / TVR",
                              "box CM will not try for second, override? / TVR",
                              "box CM will not try for third, override? / TVR",
                          }));
  screen.asked.clear();
  // Declining the override still shows the box, but leaves the computer's "N" in place.
  screen.reverse = false;
  EXPECT_EQ(Ask(AskTryToScore, 5), "N");
  EXPECT_EQ(screen.asked, std::vector<std::string>{"box CM will not try to score, override? / TVR"});
}

TEST_F(RunningDecisions, InQuickPlayTheComputerAnswersForEverySide) {
  g.state.AnnouncerSpeed = 1;
  // Each side is given a way to go wrong: a window for the batting side would return "N", and an
  // override box for the fielding side would turn its "Y" into "N". Both letters staying "Y" and
  // the empty list show that quick play skips both.
  Managers(Manager::Person, Manager::Semi);
  screen.windowAnswer = "N";
  screen.reverse = true;
  EXPECT_EQ(Ask(AskTryToScore, 4), "Y");
  EXPECT_EQ(Ask(AskDefenseTryForHome, 3), "Y");
  EXPECT_TRUE(screen.asked.empty());
}

}  // namespace
}  // namespace tvr
