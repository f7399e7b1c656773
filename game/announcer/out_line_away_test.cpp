#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutAwayTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutAway(g, w.count, w.inning); }
};

// Every procedure a third out passes through pauses once: one pause for a line
// of the first four innings, two for the top of the 5th to the top of the
// 7th, three for the rest (and for a state no procedure has a line for).
TEST_F(OutAwayTest, ClosingLinesAndTheProceduresPassedThrough) {
  const OutLineCase cases[] = {
      {0.0f, 0, 0, 0, 0, 0, "ONE AWAY", 0},
      {9.5f, 1, 2, 2, 0, 5, "TWO AWAY", 0},
      // The top of the 1st.
      {0.0f, 2, 0, 0, 0, 0,
       "THAT CLOSES OUT THE INNING, THE CUBS DO NOT SCORE IN THE FIRST, IT'S CUBS - 0 And THE METS ARE COMING UP FOR "
       "THEIR FIRST SHOT",
       1},
      {0.0f, 2, 0, 0, 0, 2,
       "THAT CLOSES OUT THE INNING, THE CUBS STRAND ONE, THE CUBS DO NOT SCORE IN THE FIRST, IT'S CUBS - 0 And THE "
       "METS "
       "ARE COMING UP FOR THEIR FIRST SHOT",
       1},
      {0.0f, 2, 0, 0, 0, 7,
       "THAT CLOSES OUT THE INNING, THE CUBS LEAVE 'EM LOADED, THE CUBS DO NOT SCORE IN THE FIRST, IT'S CUBS - 0 And "
       "THE METS ARE COMING UP FOR THEIR FIRST SHOT",
       1},
      {0.0f, 2, 2, 0, 2, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS STRIKE FOR 2 RUNS And OUR SCORE IS CUBS - 2 And METS - 0", 1},
      // The bottom of the 1st lacks STILL, and its opener ends in two blanks.
      {0.5f, 2, 1, 0, 0, 0, "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S  CUBS - 1 And METS - 0", 1},
      {0.5f, 2, 2, 0, 0, 1,
       "THAT CLOSES OUT THE INNING, THE METS STRAND ONE, NO CHANGE IN OUR SCORE, IT'S CUBS - 2 And METS - 0", 1},
      // The 2nd to the 4th inning.
      {1.5f, 2, 1, 1, 0, 1,
       "THAT CLOSES OUT THE INNING, THE METS STRAND ONE, NO CHANGE IN OUR SCORE, IT'S STILL METS - 1 And CUBS - 1", 1},
      {2.0f, 2, 2, 2, 0, 7,
       "THAT CLOSES OUT THE INNING, THE CUBS LEAVE 'EM LOADED, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 2 And METS - "
       "2",
       1},
      {2.5f, 2, 1, 3, 0, 6,
       "THAT CLOSES OUT THE INNING, THE METS STRAND TWO, NO CHANGE IN OUR SCORE, IT'S STILL METS - 3 And CUBS - 1", 1},
      {3.5f, 2, 3, 2, 1, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE METS SCORE 1 RUN And OUR SCORE IS CUBS - 3 And METS - 2", 1},
      {3.0f, 2, 5, 1, 3, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS STRIKE FOR 3 RUNS And OUR SCORE IS CUBS - 5 And METS - 1", 1},
      // Runs with runners left: no procedure has a line.
      {2.0f, 2, 2, 1, 1, 1, nullptr, 3},
      // The top of the 5th to the top of the 7th.
      {4.0f, 2, 2, 2, 0, 0, "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 2 And METS - 2", 2},
      {4.5f, 2, 2, 2, 0, 0, "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S STILL METS - 2 And CUBS - 2", 2},
      {5.5f, 2, 3, 1, 0, 1,
       "THAT CLOSES OUT THE INNING, THE METS STRAND ONE, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 3 And METS - 1", 2},
      {5.0f, 2, 3, 2, 1, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS SCORE 1 RUN And OUR SCORE IS CUBS - 3 And METS - 2", 2},
      {6.0f, 2, 4, 4, 3, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS STRIKE FOR 3 RUNS And OUR SCORE IS CUBS - 4 And METS - 4", 2},
      // The top of the 7th with the visitors still behind goes on to the last procedure.
      {6.0f, 2, 4, 6, 3, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS STRIKE FOR 3 RUNS And OUR SCORE IS METS - 6 And CUBS - 4", 3},
      // The bottom of the 7th to the bottom of the 9th.
      {6.5f, 2, 2, 5, 1, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE METS SCORE 1 RUN And OUR SCORE IS METS - 5 And CUBS - 2", 3},
      {7.0f, 2, 4, 4, 0, 0, "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 4 And METS - 4", 3},
      {7.5f, 2, 3, 2, 0, 1,
       "THAT CLOSES OUT THE INNING, THE METS STRAND ONE, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 3 And METS - 2", 3},
      {8.5f, 2, 3, 3, 0, 4,
       "THAT CLOSES OUT THE INNING, THE METS STRAND TWO, NO CHANGE IN OUR SCORE, IT'S STILL METS - 3 And CUBS - 3", 3},
      {8.0f, 2, 2, 2, 2, 3, nullptr, 3},
      // Extra innings: the runners left alone.
      {9.0f, 2, 3, 3, 0, 0, nullptr, 3},
      {9.0f, 2, 3, 3, 0, 3, "THE CUBS STRAND ONE", 3},
      {9.5f, 2, 4, 3, 0, 5, "THE METS STRAND TWO", 3},
      {11.5f, 2, 4, 4, 0, 6, "THE METS STRAND TWO RUNNERS IN SCORING POSITION", 3},
      {10.0f, 2, 5, 4, 1, 7, "THE CUBS LEAVE EM' LOADED", 3},
  };
  Expect(Speak, cases);
}

// The last procedure on its own: it speaks from the top of the 7th's one row
// on, says nothing before, and pauses only at a third out.
TEST_F(OutAwayTest, TheLastProcedureHoldsTheLateInningsOnly) {
  const OutLineCase cases[] = {
      {7.0f, 0, 4, 4, 0, 0, nullptr, 0},
      {7.0f, 1, 4, 4, 0, 0, nullptr, 0},
      {5.0f, 2, 2, 2, 0, 0, nullptr, 1},
      {6.0f, 2, 4, 4, 0, 0, nullptr, 1},
      {6.0f, 2, 3, 4, 1, 0, nullptr, 1},
      // The top of the 7th's one row: runs, and the visitors still behind.
      {6.0f, 2, 1, 7, 5, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE CUBS STRIKE FOR 5 RUNS And OUR SCORE IS METS - 7 And CUBS - 1", 1},
      {7.5f, 2, 1, 6, 1, 0,
       "THAT CLOSES OUT THE INNING, HOWEVER, THE METS SCORE 1 RUN And OUR SCORE IS METS - 6 And CUBS - 1", 1},
      {8.0f, 2, 0, 0, 0, 0, "THAT CLOSES OUT THE INNING, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 0 And METS - 0", 1},
      {6.5f, 2, 4, 1, 0, 3,
       "THAT CLOSES OUT THE INNING, THE METS STRAND ONE, NO CHANGE IN OUR SCORE, IT'S STILL CUBS - 4 And METS - 1", 1},
      // Runs with runners left: no row.
      {7.5f, 2, 3, 3, 1, 2, nullptr, 1},
      {9.0f, 2, 3, 3, 0, 0, nullptr, 1},
      {12.0f, 2, 3, 5, 1, 7, "THE CUBS LEAVE EM' LOADED", 1},
  };
  const auto speak = [](Game& g, const testing_support::OutLineWords& w) {
    NarrateOutAwayConcluded(g, w.count, w.inning);
  };
  Expect(speak, cases);
}

}  // namespace
}  // namespace tvr
