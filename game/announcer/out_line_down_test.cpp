/*
 * Checks the down phrasing over a whole game: the count after the first and second out, and the
 * closing line by cities after the third. Each state goes through Speak into NarrateOutDown, which
 * branches on the outs before this one. With 0 or 1 it writes the count word and returns without a
 * pause; with 2 it looks for a closing line and then waits once, whether or not a row was found.
 * That is why the last value of a case depends on the outs alone, even where the line is nullptr.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutDownTest : public testing_support::OutLineFixture {
 protected:
  // Passes both words because the signature asks for them, but only the count word can reach the
  // screen, as in "ONE DOWN"; the half-inning named in a closing line comes from InningValue.
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutDown(g, w.count, w.inning); }
};

TEST_F(OutDownTest, CountsTheOutsAndClosesTheHalfInningByCities) {
  // The outs are those before the play, so 0 gives "ONE DOWN" and 2 is the third out. The runners
  // left vary here without being spoken: with 7 at 0.5 and no score, the line tells only the 0 to
  // 0 tie.
  const OutLineCase cases[] = {
      {2.0f, 0, 0, 0, 0, 1, "ONE DOWN", 0},
      {11.5f, 1, 3, 3, 0, 0, "TWO DOWN", 0},
      // The first inning.
      {0.0f, 2, 0, 0, 0, 0, "THAT'S THE FINAL OUT OF THE INNING, CHICAGO DOES NOT SCORE AND NEW YORK IS COMING UP", 1},
      {0.0f, 2, 1, 0, 1, 2,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO SCORES FIRST WITH ONE RUN, NEW YORK IS COMING UP", 1},
      {0.0f, 2, 3, 0, 3, 0,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO SCORES 3 FIRST INNING RUNS, NEW YORK IS COMING UP", 1},
      {0.5f, 2, 2, 0, 0, 0, "THAT'S THE FINAL OUT OF THE INNING, CHICAGO IS COMING UP LEADING 2 TO 0", 1},
      {0.5f, 2, 0, 0, 0, 7, "THAT'S THE FINAL OUT OF THE INNING, CHICAGO IS COMING UP WITH THE SCORE TIED 0 TO 0", 1},
      {0.5f, 2, 1, 2, 2, 0, "THAT'S THE FINAL OUT OF THE INNING, CHICAGO IS COMING UP NOW TRAILING 2 TO 1", 1},
      // The home side scores and still trails.
      {0.5f, 2, 3, 1, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK SCORES 1 ONE RUN, UP COMES CHICAGO NOW LEADING 3 TO 1", 1},
      // The home side scores to tie: no line, the pause still follows.
      {0.5f, 2, 2, 2, 2, 0, nullptr, 1},
      // The 2nd inning to the top of the 9th.
      {1.5f, 2, 2, 2, 2, 0,
       "THAT'S THE FINAL OUT OF THE INNING, BUT NEW YORK GETS 2 RUNS AND THE CUBS WILL BE COMING UP IN THE TOP HALF OF "
       "THE THIRD NOW TIED 2 TO 2",
       1},
      {1.5f, 2, 0, 0, 0, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK DOES NOT SCORE AND CHICAGO WILL BE COMING TO BAT IN THE TOP OF "
       "THE "
       "THIRD",
       1},
      {3.0f, 2, 3, 3, 2, 0,
       "THAT'S THE FINAL OUT OF THE INNING, BUT CHICAGO GET 2 RUNS AND NEW YORK WILL BE COMING UP IN THE BOTTOM HALF "
       "OF "
       "THE FOURTH NOW TIED 3 TO 3",
       1},
      {4.0f, 2, 4, 3, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE "
       "FIFTH TRAILING BY A SCORE OF 4 TO 3",
       1},
      {4.5f, 2, 2, 3, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK SCORE A RUN, CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE "
       "SIXTH TRAILING BY A SCORE OF 3 TO 2",
       1},
      {5.0f, 2, 1, 4, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE "
       "SIXTH LEADING BY A SCORE OF 4 TO 1",
       1},
      {5.5f, 2, 5, 5, 2, 0,
       "THAT'S THE FINAL OUT OF THE INNING, BUT NEW YORK GETS 2 RUNS AND CHICAGO WILL BE COMING UP IN THE TOP HALF OF "
       "THE SEVENTH NOW TIED 5 TO 5",
       1},
      {6.5f, 2, 6, 3, 3, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK GETS 3 RUNS BUT CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE "
       "EIGHTH STILL LEADING BY A SCORE OF 6 TO 3",
       1},
      {7.5f, 2, 3, 3, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK SCORES A RUN, CHICAGO WILL BE COMING UP IN THE NINTH NOW TIED 3 "
       "TO "
       "3",
       1},
      {8.0f, 2, 3, 2, 1, 0,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP FOR THEIR FINAL SHOT "
       "TRAILING BY A SCORE OF 3 TO 2",
       1},
      {8.0f, 2, 2, 5, 0, 0,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO DOES NOT SCORE AND NEW YORK WILL BE COMING TO BAT IN THE BOTTOM "
       "HALF OF THE NINTH",
       1},
      // From the bottom of the 9th on.
      {8.5f, 2, 3, 3, 0, 0,
       "THAT'S THE FINAL OUT OF THE INNING, NEW YORK DOES NOT SCORE AND CHICAGO WILL BE COMING UP AS WE CONTINUE ON",
       1},
      {9.0f, 2, 3, 3, 0, 4,
       "THAT'S THE FINAL OUT OF THE INNING, CHICAGO DOES NOT SCORE AND NEW YORK WILL BE COMING UP AS WE CONTINUE ON",
       1},
      {11.5f, 2, 4, 4, 1, 0, nullptr, 1},
  };
  // A closing line turns on the runs of the half-inning and often on the score. At 8.0 without
  // runs, the row takes any score, so a home lead of 5 to 2 still gets a line, though one that
  // does not tell the score. At 11.5 with one run, the only later row wants none, so no line comes
  // but the pause does.
  Expect(Speak, cases);
}

}  // namespace
}  // namespace tvr
