// The computer manager's answers to the base-running questions, by
// situation.

#include "rules/runner_decisions.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

// One row of a table: a game situation, a question's threshold and the expected letter. The rows
// are filled by position, and outs, slot and threshold are neighbours of one type, so two swapped
// values would still compile.
struct Situation {
  const char* what;
  bool visitorsBat;
  // Zero-based, with .5 for the home half: 8.0 is the top of the 9th and 7.5 the bottom of the
  // 8th.
  float inning;
  // Runs are kept by role, not by club, so the same row shape serves both halves; Ask puts them in
  // the right TeamRuns place.
  int battingRuns;
  int fieldingRuns;
  int16_t outs;
  // Batting slot 1 to 9. It matters only to DecideCmTryToScore with two outs; in the other tables
  // it is a filler.
  int16_t slot;
  int16_t threshold;
  const char* answer;
};

// Holds the game state that Ask fills before each question. GoogleTest builds a new fixture for
// each test, but the rows within one test share the same state.
class RunnerPrompts : public ::testing::Test {
 protected:
  // Writes the situation into the state, runs the given decision and returns the letter it leaves.
  // It does not read what, nor compare with answer; that is left to the caller. A nonempty before
  // stands for an answer given by an earlier rule.
  std::string Ask(void (*decide)(GameState&), const Situation& x, std::string before = "") {
    s.VisitorBatting = x.visitorsBat ? 1 : 0;
    s.HomeBatting = x.visitorsBat ? 0 : 1;
    s.InningValue = x.inning;
    // TeamRuns[0] is the visitors and TeamRuns[1] the home club. With the visitors at bat in the
    // 9th, 1 run to 3 becomes TeamRuns {1, 3} and an offense margin of -2.
    s.TeamRuns[x.visitorsBat ? 0 : 1] = static_cast<int16_t>(x.battingRuns);
    s.TeamRuns[x.visitorsBat ? 1 : 0] = static_cast<int16_t>(x.fieldingRuns);
    s.Outs = x.outs;
    (x.visitorsBat ? s.VisitorBattingSlot : s.HomeBattingSlot) = x.slot;
    s.AdvanceThreshold = x.threshold;
    // Must be set anew for each question: a "Y" or "N" left by the previous row would otherwise be
    // returned as the answer to this one.
    s.DecisionLetter = std::move(before);
    decide(s);
    return s.DecisionLetter;
  }

  GameState s;
};

// With two outs the limit depends on slot, side and margin. Threshold 7 for the 8th batter shows
// it: tied visitors have limit 8 and go, visitors five up have limit 4 and stay, the home club
// five up has limit 8 and goes.
TEST_F(RunnerPrompts, TryToScore) {
  const Situation cases[] = {
      {"9th, two down: only a sure thing", true, 8.0f, 1, 3, 0, 3, 0, "Y"},
      {"9th, two down, threshold 1", true, 8.5f, 1, 3, 2, 8, 1, "N"},
      {"9th, one down: the table", true, 8.0f, 2, 3, 2, 8, 8, "Y"},
      {"none out: 3", true, 2.0f, 0, 0, 0, 4, 3, "Y"},
      {"none out: 4 is too much", false, 2.5f, 0, 0, 0, 4, 4, "N"},
      {"none out, deep deficit early: 1", true, 4.5f, 0, 5, 0, 4, 2, "N"},
      {"none out, deficit of 4 early is not deep", true, 4.5f, 0, 4, 0, 4, 3, "Y"},
      {"one out: 4", false, 6.5f, 2, 2, 1, 2, 4, "Y"},
      {"one out, deep deficit in the middle innings: 2", false, 7.5f, 1, 4, 1, 2, 3, "N"},
      {"two outs, 8th batter, visitors tied", true, 2.0f, 1, 1, 2, 8, 7, "Y"},
      {"two outs, 8th batter, visitors 5 up early", true, 2.0f, 6, 1, 2, 8, 7, "N"},
      {"two outs, 8th batter, home 5 up early", false, 2.5f, 6, 1, 2, 8, 7, "Y"},
      {"two outs, 8th batter, home 5 down early: 4", false, 2.5f, 1, 6, 2, 9, 5, "N"},
      {"two outs, slot 3, visitors 3 down mid: 3", true, 5.0f, 0, 3, 2, 3, 4, "N"},
      {"two outs, slot 3, home 3 up mid: 3", false, 5.5f, 3, 0, 2, 3, 4, "N"},
      {"two outs, slot 3, home 3 down mid: 6", false, 5.5f, 0, 3, 2, 3, 6, "Y"},
      {"two outs, slot 7, visitors ahead mid: 4", true, 6.0f, 3, 0, 2, 7, 5, "N"},
      {"two outs, slot 7, home behind mid: 4", false, 6.5f, 0, 3, 2, 7, 4, "Y"},
      {"two outs, slot 7, home ahead mid: 3", false, 6.5f, 3, 0, 2, 7, 4, "N"},
      {"two outs, slot 7, no margin: 6", false, 6.5f, 1, 0, 2, 7, 6, "Y"},
      {"from the 9th the margins do not count", true, 8.0f, 9, 0, 2, 8, 8, "Y"},
  };
  // The letter is a std::string, so EXPECT_EQ compares the text and not the pointers; the row's
  // description is printed on failure.
  for (const Situation& x : cases) EXPECT_EQ(Ask(DecideCmTryToScore, x), x.answer) << x.what;
}

TEST_F(RunnerPrompts, TryForSecondAndTryForThird) {
  // The limit is 2, with 1 for a deficit of three or more from 5.0 to 7.0. At 7.5 the same deficit
  // is outside that band, so threshold 2 goes again.
  const Situation second[] = {
      {"usual limit 2", true, 3.0f, 0, 0, 1, 1, 2, "Y"},
      {"usual limit 2", true, 3.0f, 0, 0, 1, 1, 3, "N"},
      {"three down in the 6th: 1", true, 5.0f, 0, 3, 0, 1, 2, "N"},
      {"bottom of the 8th is past the band: 2", false, 7.5f, 0, 3, 0, 1, 2, "Y"},
      {"9th, two down: 0", false, 8.5f, 0, 2, 2, 1, 1, "N"},
  };
  for (const Situation& x : second) EXPECT_EQ(Ask(DecideCmTryForSecond, x), x.answer) << x.what;

  // Late and behind is tested before the outs, which is why a threshold of 0 gives "Y" with none
  // out there and "N" otherwise. The deficit bands end at 4.0 and start again at 5.0, so at 4.5 a
  // team five down keeps the usual one-out limit of 3.
  const Situation third[] = {
      {"none out: never", true, 3.0f, 0, 0, 0, 1, 0, "N"},
      {"none out, late and behind: a sure thing", true, 8.0f, 0, 2, 0, 1, 0, "Y"},
      {"one out: 3", true, 3.0f, 0, 0, 1, 1, 3, "Y"},
      {"one out: 4 is too much", true, 3.0f, 0, 0, 1, 1, 4, "N"},
      {"one out, five down early: 1", true, 4.0f, 0, 5, 1, 1, 2, "N"},
      {"bottom of the 5th has no deficit rule", false, 4.5f, 0, 5, 1, 1, 3, "Y"},
      {"two outs: 1", false, 2.5f, 0, 0, 2, 1, 1, "Y"},
      {"two outs: 2 is too much", false, 2.5f, 0, 0, 2, 1, 2, "N"},
      {"two outs, three down in the 7th: 0", true, 6.0f, 0, 3, 2, 1, 1, "N"},
  };
  for (const Situation& x : third) EXPECT_EQ(Ask(DecideCmTryForThird, x), x.answer) << x.what;
}

// Without a deep enough deficit the answer is "N" even at threshold 0. With one, the limit is 5
// with one out and 3 with none or two.
TEST_F(RunnerPrompts, OffenseTryForThirdOnlyWhenTrailing) {
  const Situation cases[] = {
      {"not behind: never", true, 3.0f, 0, 0, 1, 1, 0, "N"},
      {"four down early is not enough", true, 4.0f, 0, 4, 1, 1, 0, "N"},
      {"five down early, one out: 5", true, 4.0f, 0, 5, 1, 1, 5, "Y"},
      {"five down early, none out: 3", true, 4.0f, 0, 5, 0, 1, 4, "N"},
      {"three down in the bottom of the 8th: past both bands", false, 7.5f, 0, 3, 2, 1, 0, "N"},
      {"three down in the 6th top, two outs: 3", true, 5.0f, 0, 3, 2, 1, 3, "Y"},
      {"two down in the 9th, one out: 5", false, 8.5f, 1, 3, 1, 1, 5, "Y"},
  };
  for (const Situation& x : cases) EXPECT_EQ(Ask(DecideCmOffenseTryForThird, x), x.answer) << x.what;
}

TEST_F(RunnerPrompts, TheDefenseThrowsWhenTheRunnerIsLikelyOut) {
  // Only the threshold counts here, so the rest of the row is filler and the two rows sit on
  // either side of the limit of 2.
  const Situation third[] = {
      {"threshold 2", true, 3.0f, 0, 0, 0, 1, 2, "Y"},
      {"threshold 1", true, 3.0f, 0, 0, 0, 1, 1, "N"},
  };
  for (const Situation& x : third) EXPECT_EQ(Ask(DecideCmDefenseTryForThird, x), x.answer) << x.what;

  // Runs are given as the batting side's; the margin is the fielding side's.
  const Situation home[] = {
      {"9th, two-run lead: only at 8", true, 8.0f, 1, 3, 0, 1, 7, "N"},
      {"9th, two-run lead: 8", true, 8.0f, 1, 3, 0, 1, 8, "Y"},
      {"9th, one-run lead: from 1", false, 8.5f, 2, 3, 2, 1, 1, "Y"},
      {"9th, behind: from 1", false, 8.5f, 4, 3, 2, 1, 0, "N"},
      {"8th, two up, one out: 5", true, 7.0f, 0, 2, 1, 1, 4, "N"},
      {"8th, two up, two outs: 4", true, 7.5f, 0, 2, 2, 1, 4, "Y"},
      {"7th, three up: 5", false, 6.5f, 0, 3, 0, 1, 5, "Y"},
      {"7th, three up: 4 is short of 5", true, 6.0f, 0, 3, 0, 1, 4, "N"},
      {"7th, three up, two outs: 4", true, 6.0f, 0, 3, 2, 1, 4, "Y"},
      {"7th, three up, two outs: 3 is short of 4", false, 6.5f, 0, 3, 2, 1, 3, "N"},
      {"6th bottom, five up: past the band", false, 5.5f, 0, 5, 0, 1, 3, "Y"},
      {"8th bottom, one up: the usual", false, 7.5f, 0, 1, 0, 1, 3, "Y"},
      {"7th, two up is the usual: 3", false, 6.5f, 0, 2, 0, 1, 3, "Y"},
      {"5th and 6th top, five up: 5", true, 5.0f, 0, 5, 1, 1, 4, "N"},
      {"usual, two outs: 2", true, 2.0f, 0, 0, 2, 1, 2, "Y"},
      {"usual, none out: 3", true, 2.0f, 0, 0, 0, 1, 2, "N"},
  };
  for (const Situation& x : home) EXPECT_EQ(Ask(DecideCmDefenseTryForHome, x), x.answer) << x.what;
}

// The same threshold of 0 passes the offense's "at most" tests and fails the defense's "at least"
// tests. DecideCmOffenseTryForThird still says "N", because a tied score in the 3rd has no deficit
// to send the runner.
TEST_F(RunnerPrompts, NoThrowPossibleSendsTheOffenseAndHoldsTheDefense) {
  const Situation x{"threshold 0", true, 2.0f, 0, 0, 1, 5, 0, ""};
  EXPECT_EQ(Ask(DecideCmTryToScore, x), "Y");
  EXPECT_EQ(Ask(DecideCmTryForSecond, x), "Y");
  EXPECT_EQ(Ask(DecideCmTryForThird, x), "Y");
  EXPECT_EQ(Ask(DecideCmOffenseTryForThird, x), "N");
  EXPECT_EQ(Ask(DecideCmDefenseTryForThird, x), "N");
  EXPECT_EQ(Ask(DecideCmDefenseTryForHome, x), "N");
}

// Each letter passed in is the opposite of what the rules would give for this situation, so a
// decision that ignored it would show. Threshold 0 alone would give "Y" to both offense questions
// and "N" to the defense at home.
TEST_F(RunnerPrompts, AnAnswerLeftInTheLetterStands) {
  const Situation x{"an easy try", true, 2.0f, 0, 0, 1, 5, 0, ""};
  EXPECT_EQ(Ask(DecideCmTryToScore, x, "N"), "N");
  EXPECT_EQ(Ask(DecideCmTryForThird, x, "N"), "N");
  EXPECT_EQ(Ask(DecideCmDefenseTryForHome, x, "Y"), "Y");
  // The defense's third-base answer is always worked out afresh.
  EXPECT_EQ(Ask(DecideCmDefenseTryForThird, x, "Y"), "N");
}

}  // namespace
}  // namespace tvr
