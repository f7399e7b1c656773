/*
 * Checks the line that closes a half-inning ended by a double play, using a table of game states
 * that each give the exact words and the number of pauses expected. Each state goes through Speak
 * into NarrateInningEndingDoublePlay, which tries the first-inning rows, then the coming-up rows,
 * then those for the bottom of the 9th and later; the table runs in the same order. Each of the
 * three stretches also has a state that no row fits. The coming-up rows are shared with the down
 * phrasing, so rewording one of them changes lines expected in the tests of both.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class InningEndingDoublePlayTest : public testing_support::OutLineFixture {
 protected:
  // This narrator takes no count word, so only the inning word is passed on. The parameters still
  // match those of the other phrasings' Speak, which lets Expect call each of them in the same
  // way.
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateInningEndingDoublePlay(g, w.inning); }
};

// A case gives the InningValue (.5 for a bottom half), the outs, the visitors' total, the home
// total, the runs of the half-inning, the runners left, the line and the pauses; nullptr stands
// for no line. The totals already include the runs of the half-inning: in {0.5f, 1, 5, 2, 2, 0}
// the home side scored both of its runs just now and trails 5 to 2.
TEST_F(InningEndingDoublePlayTest, ClosingLineByHalfInningRunsAndScore) {
  // The double play turned with one out; the line makes no pause of its own.
  const OutLineCase cases[] = {
      // The first inning names the clubs by their names.
      {0.0f, 1, 0, 0, 0, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, THE CUBS DO NOT SCORE IN THE FIRST, IT'S  CUBS - 0 AND THE METS ARE "
       "COMING UP",
       0},
      {0.0f, 1, 1, 0, 1, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, THE CUBS DO SCORE ONE RUN, IT'S  CUBS - 1 AND THE METS ARE COMING UP", 0},
      {0.0f, 1, 3, 0, 3, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE CUBS PUT UP 3 FIRST INNING RUNS, IT'S  CUBS - 3 AND THE METS ARE "
       "COMING UP",
       0},
      {0.5f, 1, 0, 0, 0, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, THE METS DO NOT SCORE IN THE FIRST, WE'LL HEAD TO THE SECOND - WE ARE "
       "SCORELESS",
       0},
      {0.5f, 1, 0, 1, 1, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, THE METS DO PUT ONE RUN ACROSS, IT'S  METS - 1 AND THE CUBS - 0", 0},
      {0.5f, 1, 1, 1, 1, 0, "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE METS TIE THIS ONE UP AT A RUN APIECE", 0},
      {0.5f, 1, 3, 1, 1, 0, "SO, THE DOUBLE PLAY ENDS THE INNING, AND THE METS STILL TRAIL 3 TO 1", 0},
      {0.5f, 1, 1, 4, 4, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE METS STRIKE FOR 4 RUNS, IT'S  METS - 4 AND THE CUBS - 1", 0},
      {0.5f, 1, 2, 2, 2, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, BUT THE METS TIE THIS ONE UP AS THEY STRIKE FOR 2 RUNS", 0},
      {0.5f, 1, 5, 2, 2, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, THE METS PUT 2 RUNS ON THE BOARD BUT STILL TRAIL 5 TO 2 AFTER ONE", 0},
      // Held scoreless while the visitors lead: no case for it.
      {0.5f, 1, 2, 0, 0, 0, nullptr, 0},
      // From the 2nd inning on, by their cities.
      {1.0f, 1, 1, 3, 1, 0,
       "THAT CLOSES OUT OF THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE "
       "SECOND LEADING BY A SCORE OF 3 TO 1",
       0},
      {1.5f, 1, 0, 0, 0, 0,
       "THAT CLOSES OUT OF THE INNING, NEW YORK DOES NOT SCORE AND CHICAGO WILL BE COMING TO BAT IN THE TOP OF THE "
       "THIRD",
       0},
      {1.5f, 1, 1, 2, 1, 0,
       "THAT CLOSES OUT OF THE INNING, NEW YORK SCORE A RUN, CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE THIRD "
       "TRAILING BY A SCORE OF 2 TO 1",
       0},
      {1.5f, 1, 2, 2, 2, 0,
       "THAT CLOSES OUT OF THE INNING, BUT NEW YORK GETS 2 RUNS AND THE CUBS WILL BE COMING UP IN THE TOP HALF OF THE "
       "THIRD NOW TIED 2 TO 2",
       0},
      {3.0f, 1, 2, 2, 2, 0,
       "AND THAT'LL DO IT, BUT CHICAGO GET 2 RUNS AND NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE FOURTH NOW "
       "TIED 2 TO 2",
       0},
      {3.5f, 1, 1, 4, 3, 0,
       "AND THAT'LL DO IT, NEW YORK GETS 3 RUNS AND CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE FIFTH NOW "
       "TRAILING "
       "BY A SCORE OF 4 TO 1",
       0},
      {4.0f, 1, 4, 3, 1, 0,
       "AND THAT'LL DO IT, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE FIFTH TRAILING "
       "BY "
       "A SCORE OF 4 TO 3",
       0},
      {4.5f, 1, 2, 3, 1, 0,
       "AND THAT'LL DO IT, NEW YORK SCORE A RUN, CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE SIXTH TRAILING BY A "
       "SCORE OF 3 TO 2",
       0},
      {5.5f, 1, 5, 5, 2, 0,
       "SO THAT ENDS  THE INNING, BUT NEW YORK GETS 2 RUNS AND CHICAGO WILL BE COMING UP IN THE TOP HALF OF THE "
       "SEVENTH "
       "NOW TIED 5 TO 5",
       0},
      {6.0f, 1, 1, 1, 0, 0,
       "SO MUCH FOR THE THREAT, CHICAGO DOES NOT SCORE AND NEW YORK WILL BE COMING TO BAT IN THE BOTTOM HALF OF THE "
       "SEVENTH",
       0},
      {6.0f, 1, 3, 1, 1, 0,
       "SO THAT ENDS  THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF THE SEVENTH "
       "TRAILING BY A SCORE OF 3 TO 1",
       0},
      {7.0f, 1, 1, 1, 0, 0,
       "THE DOUBLE PLAY CUTS THE INNING SHORT, CHICAGO DOES NOT SCORE AND NEW YORK WILL BE COMING TO BAT IN THE BOTTOM "
       "HALF OF THE EIGHTH",
       0},
      {7.0f, 1, 3, 5, 2, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, CHICAGO GETS 2 RUNS BUT NEW YORK WILL BE COMING UP IN THE BOTTOM HALF OF "
       "THE EIGHTH STILL LEADING BY A SCORE OF 5 TO 3",
       0},
      {7.5f, 1, 3, 3, 1, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, NEW YORK SCORES A RUN, CHICAGO WILL BE COMING UP IN THE NINTH NOW TIED 3 "
       "TO 3",
       0},
      // The top of the 9th: the home side still to bat for its final shot.
      {8.0f, 1, 3, 2, 1, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, CHICAGO SCORES A RUN, NEW YORK WILL BE COMING UP FOR THEIR FINAL SHOT "
       "TRAILING BY A SCORE OF 3 TO 2",
       0},
      {8.0f, 1, 4, 2, 2, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, CHICAGO GETS 2 RUNS AND NEW YORK WILL BE COMING UP IN FOR THEIR FINAL "
       "SHOT "
       "NOW TRAILING BY A SCORE OF 4 TO 2",
       0},
      {8.0f, 1, 2, 3, 1, 0, nullptr, 0},  // the home side ahead has won
      // From the bottom of the 9th on, a half-inning without runs.
      {8.5f, 1, 3, 3, 0, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, NEW YORK DOES NOT SCORE AND CHICAGO WILL BE COMING UP AS WE CONTINUE ON",
       0},
      {11.0f, 1, 3, 3, 0, 0,
       "SO, THE DOUBLE PLAY ENDS THE INNING, CHICAGO DOES NOT SCORE AND NEW YORK WILL BE COMING UP AS WE CONTINUE ON",
       0},
      {10.0f, 1, 4, 3, 1, 0, nullptr, 0},
  };
  // The first closing with a fitting row wins. At 1.5 with 2 runs and a 2 to 2 score, the row for
  // the bottom of the 2nd comes before the template, so the line says THE CUBS and not CHICAGO. At
  // 8.0 with one run and the home side ahead 3 to 2, no row for the top of the 9th fits, the
  // template stops at 7.5 and the later rows start above 8.0, so nothing is spoken.
  Expect(Speak, cases);
}

TEST_F(InningEndingDoublePlayTest, TheInningWordChangesNothing) {
  // The same values as the 4.0 case of the table: one run and the visitors ahead 4 to 3, a state
  // known to have a line, so both calls below have something to say.
  At({4.0f, 1, 4, 3, 1, 0, nullptr, 0});
  // FIFTH also occurs in this line, but there it comes from ComingUpNextWords(4.0f). One call with
  // this word could not tell the two sources apart; the second call, with a word found in no row,
  // does.
  NarrateInningEndingDoublePlay(g, "FIFTH");
  NarrateInningEndingDoublePlay(g, "TWENTY'TH");
  // Must be an ASSERT: it ends the test before lines[0] and lines[1] are read if fewer than two
  // lines were spoken. It also keeps two silent calls from passing as equal.
  ASSERT_EQ(screen.lines.size(), 2u);
  EXPECT_EQ(screen.lines[0], screen.lines[1]);
}

}  // namespace
}  // namespace tvr
