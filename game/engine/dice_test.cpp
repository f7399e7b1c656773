/*
 * Checks the dice logic by scripting the random draws and reading back the game state and a log of
 * screen calls. Each test loads rng with the play draws it expects to be used and, where frames or
 * sounds need them, loads wording too; Left() reaching 0 then proves that the right number was
 * taken from the right stream. The fixture starts in quick play with the visitors batting, and
 * ShowGame switches to a shown game when the log matters. Scripted values are raw draws, so a
 * six-sided face is one more than its draw.
 */
#include "game/engine/dice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

// A headless screen that keeps a log of what the logic asked of it and can
// play the person at the Manual Dice window.
class RecordingScreen : public HeadlessScreen {
 public:
  void ShowDicePicture(DiceImage image, std::string_view picture) override {
    // The image is logged as its enum number; the tests read 0 as white, 1 as black and 2 as red.
    log.push_back("show " + std::to_string(static_cast<int>(image)) + " " + std::string(picture));
  }
  void ClearDicePictures() override { log.push_back("clear dice"); }
  void HighlightHitterCardCell(int16_t roll) override { log.push_back("mark " + std::to_string(roll)); }
  void ClearHitterCardCell(int16_t roll) override { log.push_back("unmark " + std::to_string(roll)); }
  std::optional<ManualDiceRoll> EnterDiceManually(ManualDiceLists lists) override {
    // Requests are kept apart from the log, so tests can count window calls and see which dice
    // were asked for.
    manualRequests.push_back(lists);
    // Empty until a test sets it, which stands for no person rolling. Once set, the same roll
    // answers every request.
    return manualRoll;
  }
  void PlaySound(std::string_view sound) override { log.push_back("sound " + std::string(sound)); }
  void WaitDiceTimer(int16_t ms) override { log.push_back("tick " + std::to_string(ms)); }
  void WaitForEnter(bool manualCharts) override { log.push_back(manualCharts ? "enter manual" : "enter"); }

  int Count(std::string_view prefix) const {
    int n = 0;
    // Counts only lines that begin with the prefix, so "mark " does not also count the "unmark "
    // lines.
    for (const auto& line : log) n += line.rfind(prefix, 0) == 0;
    return n;
  }

  std::vector<std::string> log;
  std::vector<ManualDiceLists> manualRequests;
  std::optional<ManualDiceRoll> manualRoll;
};

class Dice : public ::testing::Test {
 protected:
  Dice() : g(rng, wording, screen) {
    g.state.AnnouncerSpeed = 1;  // quick play unless a test says otherwise
    // Makes the visitors' manual dice setting the one that counts.
    g.state.VisitorBatting = 1;
    g.state.GameStarted = 1;
  }
  // Any test that expects pictures, sounds or waits in the log must call this first, since quick
  // play suppresses them.
  void ShowGame(bool animation) {
    g.state.AnnouncerSpeed = 500;
    g.state.DiceAnimationOn = animation;
  }

  // The random sources and the screen are declared before g because members are built in
  // declaration order and g's constructor takes them. Assigning a new script to rng later changes
  // what g draws.
  ScriptedRandom rng;
  ScriptedRandom wording;  // empty: a play draw taken from it fails the test
  RecordingScreen screen;
  Game g;
};

TEST_F(Dice, AtBatDrawsMapToEveryRollAndDecisionDie) {
  for (int white = 1; white <= 6; ++white)
    for (int black = 1; black <= 6; ++black) {
      // Gives the red die a value that varies with the pair: white 1 and black 1 give 7, white 1
      // and black 4 give 0.
      const int red = (white * 6 + black) % 10;
      rng = ScriptedRandom{white - 1, black - 1, red};
      RollAtBatDice(g);
      EXPECT_EQ(g.state.WhiteDieValue, white);
      EXPECT_EQ(g.state.BlackDieValue, black);
      EXPECT_EQ(g.state.DiceRoll, white * 10 + black);
      EXPECT_EQ(g.state.DecisionDieValue, red);
      EXPECT_EQ(rng.Left(), 0u);
    }
  for (int red = 0; red <= 9; ++red) {
    rng = ScriptedRandom{red};
    RollDecisionDie(g);
    EXPECT_EQ(g.state.DecisionDieValue, red);
  }
  EXPECT_TRUE(screen.log.empty()) << "quick play shows and plays nothing";
}

TEST_F(Dice, AnimationDrawsItsFramesFromTheWordingStreamOnly) {
  ShowGame(true);
  // These become white 5, black 2 and red 7.
  rng = ScriptedRandom{4, 1, 7};
  // Five passing white frames and eleven black ones. The remainder by 6 keeps each draw within 0
  // to 5.
  for (int i = 0; i < 5 + 11; ++i) wording.Push(i % 6);
  RollAtBatDice(g);
  EXPECT_EQ(g.state.DiceRoll, 52);
  EXPECT_EQ(g.state.DecisionDieValue, 7);
  EXPECT_EQ(rng.Left(), 0u);
  EXPECT_EQ(wording.Left(), 0u) << "six white and twelve black frames, only the last of each counts";
  EXPECT_EQ(screen.Count("show 0 "), 6);
  EXPECT_EQ(screen.Count("show 1 "), 12);
  EXPECT_EQ(screen.Count("mark "), 12);
  // One fewer than the marks, as the first black frame has no earlier cell to unmark.
  EXPECT_EQ(screen.Count("unmark "), 11);
  // One card cell tick for each black frame.
  EXPECT_EQ(screen.Count("tick 300"), 12);
  // Six white frames and the red die.
  EXPECT_EQ(screen.Count("tick 64"), 7);
  EXPECT_EQ(screen.log.front(), "sound dice.wav");
  EXPECT_EQ(screen.log.back(), "tick 64");
  EXPECT_EQ(screen.log[screen.log.size() - 2], "show 2 rsevtensidedie.bmp");
  // The log ends with the mark, the cell tick, the red picture and the dice tick, so the mark is
  // fourth from the end.
  EXPECT_EQ(screen.log[screen.log.size() - 4], "mark 52") << "the last black frame marks the roll's cell";

  // Without animation the same play draws give the same roll.
  screen.log.clear();
  // The wording script is used up by now, so a frame still drawn from it would fail the test.
  g.state.DiceAnimationOn = false;
  rng = ScriptedRandom{4, 1, 7};
  RollAtBatDice(g);
  EXPECT_EQ(g.state.DiceRoll, 52);
  EXPECT_EQ(screen.Count("show 0 WDIEFIV.gif"), 1);
  EXPECT_EQ(screen.Count("show 1 BDIETWO.gif"), 1);
}

TEST_F(Dice, RedZeroCallsForTheErrorCheckUnlessAHitWasCredited) {
  struct Case {
    int red;
    int16_t hitCredited;
    int16_t flagBefore;
    int16_t flagAfter;
  };
  // In the last case the flag starts at 2, a value the roll never writes, so finding 2 afterwards
  // shows that it was left alone and not set again.
  const Case cases[] = {{0, 0, 0, 1}, {3, 0, 1, 0}, {0, 1, 0, 0}, {5, 1, 1, 1}, {0, 1, 2, 2}};
  for (const auto& c : cases) {
    rng = ScriptedRandom{0, 0, c.red};
    g.state.HitCredited = c.hitCredited;
    g.state.ErrorCheckFlag = c.flagBefore;
    RollAtBatDice(g);
    EXPECT_EQ(g.state.ErrorCheckFlag, c.flagAfter) << "red " << c.red << " hit " << c.hitCredited;
  }
}

TEST_F(Dice, BattingSideRollsByHandThroughTheScreen) {
  screen.manualRoll = ManualDiceRoll{3, 6, 0, "-3"};
  g.state.VisitorManualDice = true;
  g.state.HitCredited = 1;  // a hand roll does not look at it

  g.state.GameStarted = 0;  // before the first batter a red 0 checks nothing
  RollAtBatDice(g);
  EXPECT_EQ(g.state.DiceRoll, 36);
  EXPECT_EQ(g.state.DecisionDieValue, 0);
  EXPECT_EQ(g.state.ErrorCheckFlag, 0);
  g.state.GameStarted = 1;
  // The same hand roll as before; only GameStarted differs, so it alone accounts for the flag.
  RollAtBatDice(g);
  EXPECT_EQ(g.state.ErrorCheckFlag, 1);

  // White differs from the 3 entered before, so a white die wrongly taken from this roll would
  // show.
  screen.manualRoll = ManualDiceRoll{1, 1, 8, "-3"};
  RollDecisionDie(g);
  EXPECT_EQ(g.state.DecisionDieValue, 8);
  EXPECT_EQ(g.state.WhiteDieValue, 3) << "the red list alone changes only the red die";
  RollBlackDie(g);
  EXPECT_EQ(g.state.BlackDieValue, 1);
  // Two at-bat rolls, one red and one black.
  ASSERT_EQ(screen.manualRequests.size(), 4u);
  EXPECT_EQ(screen.manualRequests[2], ManualDiceLists::RedOnly);
  EXPECT_EQ(screen.manualRequests[3], ManualDiceLists::BlackOnly);
  // Chart rolls go to the window only outside quick play.
  rng = ScriptedRandom{1, 2};
  RollPlayDice(g);
  EXPECT_EQ(screen.manualRequests.size(), 4u);
  EXPECT_EQ(g.state.WhiteDieValue * 10 + g.state.BlackDieValue, 23);
  EXPECT_EQ(rng.Left(), 0u);

  // The home side's setting does not count while the visitors bat.
  g.state.VisitorManualDice = false;
  g.state.HomeManualDice = true;
  rng = ScriptedRandom{5, 5, 9};
  RollAtBatDice(g);
  EXPECT_EQ(g.state.DiceRoll, 66);
  // Still four, so the window was not opened for this roll.
  EXPECT_EQ(screen.manualRequests.size(), 4u);
}

TEST_F(Dice, HeadlessManualDiceAreRolledByTheComputer) {
  HeadlessScreen headless;
  Game h(rng, wording, headless);
  h.state.AnnouncerSpeed = 500;  // even a shown game must not wait for a person
  // The home side bats here, so its manual dice setting applies and the window is asked.
  h.state.VisitorBatting = 0;
  h.state.HomeManualDice = true;
  // Used in order: 0, 5 and 4 for the at-bat roll (1, 6 and red 4), 9 for the red die, then 2 and
  // 3 for the chart roll (3 and 4).
  rng = ScriptedRandom{0, 5, 4, 9, 2, 3};
  RollAtBatDice(h);
  EXPECT_EQ(h.state.DiceRoll, 16);
  EXPECT_EQ(h.state.DecisionDieValue, 4);
  RollDecisionDie(h);
  EXPECT_EQ(h.state.DecisionDieValue, 9);
  RollPlayDice(h);
  EXPECT_EQ(h.state.WhiteDieValue * 10 + h.state.BlackDieValue, 34);
  EXPECT_EQ(rng.Left(), 0u);
}

TEST_F(Dice, ChartRollShowsTheRedDieAndWaitsForEnter) {
  ShowGame(false);
  g.state.ManualChartsOn = true;
  g.state.DecisionDieValue = 4;
  // Just two draws, for white and black; there is none for the red die.
  rng = ScriptedRandom{2, 3};
  RollPlayDice(g);
  EXPECT_EQ(g.state.WhiteDieValue, 3);
  EXPECT_EQ(g.state.BlackDieValue, 4);
  EXPECT_EQ(g.state.DecisionDieValue, 4) << "the red die is not rolled";
  const std::vector<std::string> expected = {
      "sound dice.wav", "show 0 WDIETHR.gif",        "tick 64",     "show 1 BDIEFOU.gif",
      "tick 64",        "show 2 rfoutensidedie.bmp", "enter manual"};
  // Comparing the whole log fixes the order as well as the calls. The red picture has no tick
  // after it, and the wait says manual because ManualChartsOn is set.
  EXPECT_EQ(screen.log, expected);
}

TEST_F(Dice, SilentRollsKeepOnlyTheSixthPair) {
  // Five passing pairs of two dice. They would all show 1 and 1, so the 6 and 3 below can only
  // come from rng.
  for (int i = 0; i < 10; ++i) wording.Push(0);
  rng = ScriptedRandom{5, 2};
  RollWhiteAndBlackDice(g);
  EXPECT_EQ(g.state.WhiteDieValue, 6);
  EXPECT_EQ(g.state.BlackDieValue, 3);
  EXPECT_EQ(rng.Left(), 0u);
  EXPECT_EQ(wording.Left(), 0u);
  EXPECT_TRUE(screen.log.empty());
}

TEST_F(Dice, RunnerSpeedAdvanceBands) {
  struct Case {
    int16_t mode;
    int die;
    char speed;
    int16_t shifted;
    int16_t advance;
  };
  // Each row gives the mode, the rolled die, the speed letter, the die after shifting and the
  // flag. Rows pair a value on a band's lower limit with one just below it: B advances on 5 but
  // not on 4. Modes 0 and 2 do not shift.
  const Case cases[] = {
      {3, 6, 'A', 11, 0}, {3, 6, 'B', 11, 0}, {3, 6, 'C', 11, 0},  // above 9 never
      {3, 2, 'A', 7, 1},  {3, 2, 'B', 7, 1},  {3, 2, 'C', 7, 0},  {1, 2, 'A', -1, 0}, {1, 5, 'A', 2, 1},
      {1, 9, 'C', 6, 0},  {2, 2, 'A', 2, 1},  {2, 1, 'A', 1, 0},  {2, 5, 'B', 5, 1},  {2, 4, 'B', 4, 0},
      {2, 8, 'C', 8, 1},  {2, 7, 'C', 7, 0},  {2, 9, 'D', 9, 0},  {0, 9, 'E', 9, 0},
  };
  for (const auto& c : cases) {
    rng = ScriptedRandom{c.die};
    g.state.RunnerSpeedLetter = c.speed;
    // Starts at the opposite of the expected flag, so a check that failed to write it would be
    // caught.
    g.state.AdvanceFlag = 1 - c.advance;
    CheckRunnerSpeedAdvance(g, c.mode);
    EXPECT_EQ(g.state.DecisionDieValue, c.shifted) << "mode " << c.mode << " die " << c.die;
    EXPECT_EQ(g.state.AdvanceFlag, c.advance) << "mode " << c.mode << " die " << c.die << " speed " << c.speed;
  }
}

TEST_F(Dice, RunnerSpeedAgainstArmThresholds) {
  // Written out again instead of read from the code, so a changed threshold there has to be
  // changed here as well.
  const int16_t thresholds[3][4] = {{4, 3, 1, 0}, {6, 5, 4, 3}, {9, 8, 7, 6}};
  for (char speed = 'A'; speed <= 'C'; ++speed)
    for (char arm = 'A'; arm <= 'D'; ++arm) {
      const int16_t t = thresholds[speed - 'A'][arm - 'A'];
      EXPECT_EQ(SpeedVsArmThreshold(speed, arm), t);
      g.state.RunnerSpeedLetter = speed;
      g.state.FielderArmLetter = arm;
      // Tries the die just below the threshold and the one on it. For threshold 0 the lower one
      // would be -1, which cannot be rolled and is skipped.
      for (int die : {t - 1, int{t}}) {
        if (die < 0) continue;
        rng = ScriptedRandom{die};
        CheckRunnerSpeedVsArm(g);
        EXPECT_EQ(g.state.AdvanceFlag, die >= t ? 1 : 0) << speed << " vs " << arm << " die " << die;
      }
    }
  // Another letter on either side never advances.
  for (auto [speed, arm] : {std::pair{'D', 'D'}, std::pair{'A', 'E'}, std::pair{'\0', 'A'}}) {
    EXPECT_FALSE(SpeedVsArmThreshold(speed, arm).has_value());
    g.state.RunnerSpeedLetter = speed;
    g.state.FielderArmLetter = arm;
    // The highest red die, so a failed advance is due to the letter and not to a low roll.
    rng = ScriptedRandom{9};
    CheckRunnerSpeedVsArm(g);
    EXPECT_EQ(g.state.AdvanceFlag, 0);
  }
}

TEST_F(Dice, ThresholdCheckRollsTheBlackDieAfterARedZero) {
  struct Case {
    int red;
    int16_t threshold;
    int16_t success;
    bool blackRolled;
  };
  // Red 0 against 0 succeeds and still rolls the black die; 9 against 10 shows a threshold no red
  // die can reach.
  const Case cases[] = {{0, 0, 1, true}, {0, 1, 0, true}, {4, 5, 0, false}, {5, 5, 1, false}, {9, 10, 0, false}};
  for (const auto& c : cases) {
    rng = ScriptedRandom{c.red};
    if (c.blackRolled) rng.Push(3);
    // 0 is no face of the black die, so finding it afterwards shows that the die was not rolled.
    g.state.BlackDieValue = 0;
    g.state.AdvanceThreshold = c.threshold;
    CheckDecisionDieThreshold(g);
    EXPECT_EQ(g.state.ThresholdSuccessFlag, c.success) << c.red << " against " << c.threshold;
    EXPECT_EQ(g.state.BlackDieValue, c.blackRolled ? 4 : 0);
    EXPECT_EQ(rng.Left(), 0u);
  }
}

TEST_F(Dice, RallySoundsChooseFromTheWordingStream) {
  ShowGame(false);
  // Draw 1 picks the second charge sound and draw 0 the crowd roar; PhraseRollValue keeps the
  // later 0.
  wording = ScriptedRandom{1, 0};
  PlayRallySounds(g);
  EXPECT_EQ(screen.log, (std::vector<std::string>{"sound Chargea.wav", "sound crowd3.wav"}));
  EXPECT_EQ(g.state.PhraseRollValue, 0);
  EXPECT_EQ(rng.Left(), 0u);
}

}  // namespace
}  // namespace tvr
