/*
 * Checks the outs-here phrasing against whole spoken lines, from the first out of an inning to the
 * closing line at the third. One table drives the narrator through the shared fixture, with the
 * Cubs batting in the top halves and the Mets in the bottom halves. Its rows reach the closings
 * meant for single half-innings, the general template behind them and the fixed lines of late
 * innings, so a change in the order of the closings shows up as a different sentence.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutsHereTest : public testing_support::OutLineFixture {
 protected:
  // Gives the table runner one call shape for this narrator; the count word matters only for the
  // first two outs, the inning word for every line.
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutThereAreOuts(g, w.count, w.inning); }
};

TEST_F(OutsHereTest, WhoIsDoneWhatTheyScoredAndWhoComesUp) {
  // Two rows at 1.5 show how the closings fall through. With 2 runs and a 2 to 2 tie, the special
  // row for the bottom of the 2nd matches and says "TOP HALF OF THE THIRD". With 1 run that table
  // has no row, so the template answers and takes "TOP OF THE THIRD" from the next-half words. At
  // 8.0 with 1 run and the visitors behind 2 to 3, neither the top of the 9th table nor the
  // template range up to 7.5 fits, which leaves the opening alone.
  const OutLineCase cases[] = {
      {2.0f, 0, 0, 0, 0, 0, "THERE'S ONE OUT HERE IN THE CUBS THIRD", 0},
      {2.5f, 1, 0, 0, 0, 0, "THERE'S TWO OUTS HERE IN THE METS THIRD", 0},
      {29.0f, 0, 7, 7, 0, 0, "THERE'S ONE OUT HERE IN THE CUBS ", 0},
      // The first inning.
      {0.0f, 2, 0, 0, 0, 0, "THE CUBS ARE DONE IN THE FIRST AS THEY DO NOT SCORE AND THE METS ARE COMING UP", 1},
      {0.0f, 2, 1, 0, 1, 0, "THE CUBS ARE DONE IN THE FIRST AS THEY SCORE FIRST WITH ONE RUN, THE METS ARE COMING UP",
       1},
      {0.0f, 2, 2, 0, 2, 0, "THE CUBS ARE DONE IN THE FIRST AS THEY SCORE 2 FIRST INNING RUNS, THE METS ARE COMING UP",
       1},
      {0.5f, 2, 2, 0, 0, 0, "THE METS ARE DONE IN THE FIRST, THE CUBS WILL BE DUE UP LEADING 2 TO 0", 1},
      {0.5f, 2, 0, 0, 0, 0, "THE METS ARE DONE IN THE FIRST, THE CUBS WILL BE DUE UP WITH THE SCORE TIED 0 TO 0", 1},
      {0.5f, 2, 0, 2, 2, 0, "THE METS ARE DONE IN THE FIRST, THE CUBS WILL BE DUE UP NOW TRAILING 2 TO 0", 1},
      {0.5f, 2, 3, 1, 1, 0,
       "THE METS ARE DONE IN THE FIRST, AS THEY SCORE  1 ONE RUN, UP COME THE CUBS NOW LEADING 3 TO 1", 1},
      {0.5f, 2, 1, 1, 1, 0, nullptr, 1},  // the home side scores to tie
      // The top of the 2nd to the top of the 9th.
      {1.5f, 2, 2, 2, 1, 0,
       "THE METS ARE DONE IN THE SECOND, AS THEY SCORE  A RUN, THE CUBS WILL BE COMING UP IN THE TOP OF THE THIRD NOW "
       "TIED 2 TO 2",
       1},
      {1.5f, 2, 2, 2, 2, 0,
       "THE METS ARE DONE IN THE SECOND, BUT THEY GET  2 RUNS AND THE CUBS WILL BE COMING UP IN THE TOP HALF OF THE "
       "THIRD NOW TIED 2 TO 2",
       1},
      {3.0f, 2, 2, 5, 1, 0,
       "THE CUBS ARE DONE IN THE FOURTH, AS THEY SCORE  A RUN, THE METS WILL BE COMING UP IN THE HOME HALF OF THE "
       "FOURTH LEADING BY A SCORE OF 5 TO 2",
       1},
      {3.0f, 2, 3, 1, 3, 0,
       "THE CUBS ARE DONE IN THE FOURTH, AS THEY GET  3 RUNS AND THE METS WILL BE COMING UP IN THE HOME HALF OF THE "
       "FOURTH NOW TRAILING BY A SCORE OF 3 TO 1",
       1},
      {3.5f, 2, 4, 3, 1, 0,
       "THE METS ARE DONE IN THE FOURTH, AS THEY SCORE  A RUN, THE CUBS WILL BE COMING UP IN THE TOP HALF OF THE FIFTH "
       "LEADING BY A SCORE OF 4 TO 3",
       1},
      {4.5f, 2, 3, 5, 0, 0,
       "THE METS ARE DONE IN THE FIFTH AS THEY DO NOT SCORE AND THE CUBS WILL BE COMING TO BAT IN THE TOP HALF OF THE "
       "SIXTH",
       1},
      {5.5f, 2, 4, 4, 2, 0,
       "THE METS ARE DONE IN THE SIXTH, BUT THEY GET  2 RUNS AND THE CUBS WILL BE COMING UP IN THE TOP HALF OF THE "
       "SEVENTH NOW TIED 4 TO 4",
       1},
      {5.0f, 2, 2, 6, 2, 0,
       "THE CUBS ARE DONE IN THE SIXTH, AS THEY GET  2 RUNS BUT THE METS WILL BE COMING UP IN THE HOME HALF OF THE "
       "SIXTH STILL LEADING BY A SCORE OF 6 TO 2",
       1},
      {6.0f, 2, 4, 1, 2, 0,
       "THE CUBS ARE DONE IN THE SEVENTH, AS THEY GET  2 RUNS AND THE METSWILL BE COMING UP IN THE HOME HALF OF THE "
       "SEVENTH NOW TRAILING BY A SCORE OF 4 TO 1",
       1},
      {7.5f, 2, 1, 3, 1, 0,
       "THE METS ARE DONE IN THE EIGHTH, AS THEY SCORE  A RUN, THE CUBS WILL BE COMING UP IN THE NINTH TRAILING BY A "
       "SCORE OF 3 TO 1",
       1},
      {8.0f, 2, 2, 5, 0, 0,
       "THE CUBS ARE DONE IN THE NINTH AS THEY DO NOT SCORE AND THE METS WILL BE COMING TO BAT IN THE HOME HALF OF THE "
       "NINTH",
       1},
      {8.0f, 2, 3, 2, 1, 0,
       "THE CUBS ARE DONE IN THE NINTH, AS THEY SCORE  A RUN, THE METS WILL BE COMING UP FOR THEIR FINAL SHOT TRAILING "
       "BY A SCORE OF 3 TO 2",
       1},
      {8.0f, 2, 4, 2, 2, 0,
       "THE CUBS ARE DONE IN THE NINTH, AS THEY GET  2 RUNS AND THE METS WILL BE COMING UP IN FOR THEIR FINAL SHOT NOW "
       "TRAILING BY A SCORE OF 4 TO 2",
       1},
      {8.0f, 2, 3, 3, 1, 0,
       "THE CUBS ARE DONE IN THE NINTH, AS THEY SCORE  A RUN, THE METS WILL BE COMING UP IN THE HOME HALF OF THE NINTH "
       "NOW TIED 3 TO 3",
       1},
      // The home side still ahead after the visitors scored: the opening alone.
      {8.0f, 2, 2, 3, 1, 0, "THE CUBS ARE DONE IN THE NINTH", 1},
      // From the bottom of the 9th on, whatever the runs and the score.
      {8.5f, 2, 4, 4, 2, 0,
       "THE METS ARE DONE IN THE NINTH,THEY DON'T SCORE  AND THE CUBS WILL BE COMING UP AS WE CONTINUE ON", 1},
      {9.0f, 2, 4, 3, 1, 0,
       "THE CUBS ARE DONE IN THE TENTH AS THEY DO NOT SCORE AND THE METS WILL BE COMING UP AS WE CONTINUE ON", 1},
      {29.0f, 2, 7, 7, 0, 0,
       "THE CUBS ARE DONE IN THE  AS THEY DO NOT SCORE AND THE METS WILL BE COMING UP AS WE CONTINUE ON", 1},
  };
  // The expected texts repeat the narrator's spacing exactly, such as the two blanks after "SCORE"
  // or the empty inning word at 29.0, so a wording row and its case here have to be edited
  // together.
  Expect(Speak, cases);
}

}  // namespace
}  // namespace tvr
