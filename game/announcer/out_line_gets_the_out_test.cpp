/*
 * Runs the gets-the-out phrasing through a table of game situations and compares the spoken line
 * and the number of announcer pauses. The fixture holds the game and the recorded screen lines,
 * and Speak passes it the narrator under test. A second test turns quick play on and calls the
 * narrator directly.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutGetsTheOutTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) {
    NarrateOutGetsTheOut(g, w.count, w.ordinal, w.inning);
  }
};

TEST_F(OutGetsTheOutTest, CreditsThePitcherAndClosesByScoreOrRuns) {
  // Fields run: inning value, outs before this one, visitors' runs, home runs, runs this half,
  // runners code, line, pauses. 8.5 is the bottom of the 9th. With no runs there, the ninth's own
  // row does not match and the general bottom-half row speaks. At 10.0 a 4 to 3 score matches no
  // row, so nothing is said but the pause still comes.
  const OutLineCase cases[] = {
      // The fielding side's pitcher gets the out.
      {2.0f, 0, 0, 0, 0, 0, "CLEMENS GETS THE FIRST OUT", 0},
      {2.5f, 1, 0, 0, 0, 0, "SMOLTZ GETS THE SECOND OUT", 0},
      {0.0f, 2, 0, 0, 0, 0, "THAT ENDS THE TOP OF THE FIRST IT IS 0 TO 0", 1},
      {0.5f, 2, 2, 0, 0, 0, "THAT ENDS THE INNING, CHICAGO LEADS THIS ONE 2 TO 0", 1},
      {1.0f, 2, 0, 1, 0, 0, "THAT ENDS THE TOP OF THE SECOND, NEW YORK LEADS THIS ONE 1 TO 0", 1},
      {2.0f, 2, 2, 5, 2, 0, "THAT ENDS THE TOP OF THE THIRD BUT CHICAGO DOES SCORE 2", 1},
      {3.5f, 2, 3, 4, 1, 0, "THAT ENDS THE INNING, BUT NEW YORK DOES SCORE 1", 1},
      {4.0f, 2, 2, 2, 0, 0, "THAT ENDS THE TOP OF THE FIFTH IT IS 2 TO 2", 1},
      {5.5f, 2, 4, 3, 0, 0, "THAT ENDS THE INNING, CHICAGO LEADS THIS ONE 4 TO 3", 1},
      {6.5f, 2, 2, 2, 0, 0, "THAT ENDS THE INNING, IT IS 2 TO 2", 1},
      {7.5f, 2, 1, 5, 0, 0, "THAT ENDS THE INNING, NEW YORK LEADS THIS ONE 5 TO 1", 1},
      {8.0f, 2, 3, 2, 0, 0, "THAT ENDS THE TOP OF THE NINTH, CHICAGO LEADS THIS ONE 3 TO 2", 1},
      // The bottom of the 9th says its runs without BUT.
      {8.5f, 2, 4, 4, 2, 0, "THAT ENDS THE INNING, NEW YORK DOES SCORE 2", 1},
      {8.5f, 2, 4, 4, 0, 0, "THAT ENDS THE INNING, IT IS 4 TO 4", 1},
      // Extra innings close only a tie.
      {9.0f, 2, 3, 3, 0, 0, "CLEMENS GETS THE THIRD OUT AND THAT'LL END THE TOP OF THE TENTH; WE ARE STILL TIED", 1},
      {11.5f, 2, 3, 3, 1, 0, "SMOLTZ GETS THE THIRD OUT AND THAT'LL END INNING; WE ARE STILL TIED", 1},
      {29.0f, 2, 6, 6, 0, 0, "CLEMENS GETS THE THIRD OUT AND THAT'LL END THE TOP OF THE ; WE ARE STILL TIED", 1},
      {10.0f, 2, 4, 3, 1, 0, nullptr, 1},
  };
  Expect(Speak, cases);
  // The narrator selects position 1 before it looks at the outs, so even the last case, which
  // speaks no line, leaves it set.
  EXPECT_EQ(g.state.FielderPosition[0], 1);
}

TEST_F(OutGetsTheOutTest, QuickPlayLeavesTheFielderAlone) {
  g.state.AnnouncerSpeed = 1;
  // Any value other than 1 would do, since 1 is what the narrator writes outside quick play.
  g.state.FielderPosition[0] = 6;
  At({4.0f, 2, 2, 2, 0, 0, nullptr, 0});
  NarrateOutGetsTheOut(g, "THREE", "THIRD", "FIFTH");
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_EQ(g.state.FielderPosition[0], 6);
}

}  // namespace
}  // namespace tvr
