/*
 * Checks the men-down phrasing by running the narrator over a table of game situations, then over
 * one state where the batting flags contradict the half-inning. The table goes through the shared
 * fixture; the second test sets the state itself and looks at the screen and the pauses directly.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutMenDownTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutMenDown(g, w.count, w.inning); }
};

TEST_F(OutMenDownTest, TheRunsInEachInningsOwnWords) {
  // The inning value counts from zero in half steps: 3.5 is the bottom of the 4th. There one home
  // run selects the "SCORE 1 RUN" row, while 9.0 lies past the 8.5 limit and gives "THE SIDE IS
  // RETIRED".
  const OutLineCase cases[] = {
      {2.0f, 0, 0, 0, 0, 0, "ONE MAN IS DOWN", 0},
      {2.0f, 1, 0, 0, 0, 0, "TWO MEN ARE DOWN", 0},
      {0.0f, 2, 3, 0, 3, 0, "THAT'S ALL FOR THE CUBS BUT THEY SCORE 3", 1},
      {0.5f, 2, 0, 0, 0, 0, "THAT'S ALL FOR THE METS AS THEY DO NOT SCORE IN THE FIRST", 1},
      {1.0f, 2, 1, 0, 1, 0, "THAT'S ALL FOR THE CUBS BUT THEY PUT 1 RUN ACROSS", 1},
      {1.0f, 2, 2, 0, 2, 0, "THAT'S ALL FOR THE CUBS BUT THEY PUT 2 RUNS ACROSS", 1},
      {1.5f, 2, 0, 3, 3, 0, "THAT'S ALL FOR THE METS BUT THEY PUT 3 RUNS ON THE BOARD", 1},
      {1.5f, 2, 0, 1, 1, 0, "THAT'S ALL FOR THE METS BUT THEY PUT 1 RUN ON THE BOARD", 1},
      {2.5f, 2, 0, 2, 2, 0, "THAT'S ALL FOR THE METS BUT THEY SCORE 2", 1},
      {3.0f, 2, 0, 0, 0, 0, "THAT'S ALL FOR THE CUBS AS THEY DO NOT SCORE IN THE FOURTH", 1},
      {3.0f, 2, 2, 0, 2, 0, "THAT'S ALL FOR THE CUBS BUT THEY SCORE 2 RUNS", 1},
      {3.5f, 2, 0, 1, 1, 0, "THAT'S ALL FOR THE METS BUT THEY SCORE 1 RUN", 1},
      {4.0f, 2, 1, 0, 1, 0, "THAT'S ALL FOR THE CUBS BUT THEY PUT 1 RUN ON THE BOARD", 1},
      {4.5f, 2, 0, 2, 2, 0, "THAT'S ALL FOR THE METS BUT THEY PUT 2 RUNS ACROSS", 1},
      {6.0f, 2, 2, 0, 2, 0, "THAT'S ALL FOR THE CUBS BUT THEY SCORE 2", 1},
      {8.5f, 2, 2, 2, 0, 0, "THAT'S ALL FOR THE METS AS THEY DO NOT SCORE IN THE NINTH", 1},
      {8.5f, 2, 2, 2, 1, 0, "THAT'S ALL FOR THE METS BUT THEY SCORE 1", 1},
      {9.0f, 2, 4, 3, 1, 0, "THE SIDE IS RETIRED", 1},
      {11.5f, 2, 3, 3, 0, 7, "THE SIDE IS RETIRED", 1},
  };
  Expect(Speak, cases);
}

TEST_F(OutMenDownTest, NoLineWhenTheSideAtBatDoesNotFitTheHalf) {
  At({3.0f, 2, 0, 0, 0, 0, nullptr, 0});
  // 3.0 is a top half, so with the home side batting no closing row fits.
  g.state.VisitorBatting = 0;
  g.state.HomeBatting = 1;
  NarrateOutMenDown(g, "THREE", "FOURTH");
  EXPECT_TRUE(screen.lines.empty());
  // The narrator waits whenever two were out before the play, even if it found no line to speak.
  EXPECT_EQ(Pauses(), 1u);
}

}  // namespace
}  // namespace tvr
