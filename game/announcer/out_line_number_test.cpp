#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_rows.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutNumberTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutNumber(g, w.count, w.inning); }
};

// A third out closed by the first procedure pauses once; one it hands on to
// the later innings' procedure pauses twice.
TEST_F(OutNumberTest, ClosingLinesByRunnersLeftRunsAndScore) {
  const OutLineCase cases[] = {
      {6.0f, 0, 3, 1, 0, 0, "OUT NUMBER ONE", 0},
      {0.5f, 1, 0, 0, 0, 2, "OUT NUMBER TWO", 0},
      // The top of the 1st: the visitors' runs and the home side coming up.
      {0.0f, 2, 0, 0, 0, 0, "THE SIDE IS RETIRED, IT IS CUBS - 0 And THE METS ARE COMING UP", 1},
      {0.0f, 2, 0, 0, 0, 7, "THE SIDE IS RETIRED, THE CUBS STRAND THREE, IT IS CUBS - 0 And THE METS ARE COMING UP", 1},
      {0.0f, 2, 0, 0, 0, 3, "THE SIDE IS RETIRED, ONE MAN IS LEFT, IT IS CUBS - 0 And THE METS ARE COMING UP", 1},
      {0.0f, 2, 1, 0, 1, 0, "THE SIDE IS RETIRED, BUT, THE CUBS SCORE 1 RUN And OUR SCORE IS CUBS - 1 And METS - 0", 1},
      // The bottom of the 1st: "IT IS".
      {0.5f, 2, 2, 0, 0, 1, "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, IT IS CUBS - 2 And METS - 0", 1},
      {0.5f, 2, 0, 0, 0, 1, "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, IT IS METS - 0 And CUBS - 0", 1},
      {0.5f, 2, 0, 0, 0, 5, "THE SIDE IS RETIRED, THE METS LEAVE TWO ON, IT IS METS - 0 And CUBS - 0", 1},
      // The 2nd to the 4th inning: "IT REMAINS".
      {1.0f, 2, 0, 1, 0, 0, "THE SIDE IS RETIRED, IT REMAINS METS - 1 And CUBS - 0", 1},
      {2.0f, 2, 2, 2, 0, 3, "THE SIDE IS RETIRED, ONE MAN IS LEFT, IT REMAINS CUBS - 2 And METS - 2", 1},
      {2.0f, 2, 1, 2, 0, 4, "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, IT REMAINS METS - 2 And CUBS - 1", 1},
      {3.5f, 2, 2, 4, 3, 0,
       "THE SIDE IS RETIRED, BUT, THE METS STRIKE FOR 3 RUNS And OUR SCORE IS METS - 4 And CUBS - 2", 1},
      {2.0f, 2, 2, 1, 1, 1, nullptr, 2},  // runs with runners left
      // The top of the 5th is shared between the two procedures.
      {4.0f, 2, 1, 2, 0, 0, "THE SIDE IS RETIRED, IT REMAINS METS - 2 And CUBS - 1", 1},
      {4.0f, 2, 2, 1, 0, 0, "THE SIDE IS RETIRED, IT REMAINS CUBS - 2 And METS - 1", 2},
      {4.0f, 2, 0, 0, 0, 4, "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, IT REMAINS CUBS - 0 And METS - 0", 1},
      {4.0f, 2, 0, 1, 0, 4, "THE SIDE IS RETIRED, TWO MEN ARE LEFT ON, IT REMAINS METS - 1 And CUBS - 0", 2},
      // The 5th to the 9th inning.
      {4.5f, 2, 5, 3, 3, 0,
       "THE SIDE IS RETIRED, BUT, THE METS STRIKE FOR 3 RUNS And OUR SCORE IS CUBS - 5 And METS - 3", 2},
      {5.5f, 2, 5, 3, 0, 1, "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, IT REMAINS CUBS - 5 And METS - 3", 2},
      {5.5f, 2, 3, 3, 0, 1, "THE SIDE IS RETIRED, ONE MAN IS LEFT ON BASE, IT REMAINS METS - 3 And CUBS - 3", 2},
      {6.0f, 2, 1, 3, 0, 3, "THE SIDE IS RETIRED, ONE MAN IS LEFT, IT REMAINS METS - 3 And CUBS - 1", 2},
      {6.5f, 2, 2, 2, 0, 5, "THE SIDE IS RETIRED, THE METS LEAVE TWO ON, IT REMAINS METS - 2 And CUBS - 2", 2},
      {7.0f, 2, 4, 6, 0, 7, "THE SIDE IS RETIRED, THE CUBS STRAND THREE, IT REMAINS METS - 6 And CUBS - 4", 2},
      {7.0f, 2, 4, 4, 1, 0, "THE SIDE IS RETIRED, BUT, THE CUBS SCORE 1 RUN And OUR SCORE IS CUBS - 4 And METS - 4", 2},
      {8.5f, 2, 4, 4, 0, 0, "THE SIDE IS RETIRED, IT REMAINS METS - 4 And CUBS - 4", 2},
      {8.0f, 2, 4, 2, 2, 6, nullptr, 2},
      // Extra innings: a tie with the bases empty.
      {9.0f, 2, 3, 3, 0, 0, "THE SIDE IS RETIRED, AND WE ARE STILL DEAD-LOCKED!", 2},
      {13.5f, 2, 3, 3, 1, 0, "THE SIDE IS RETIRED, AND WE ARE STILL DEAD-LOCKED!", 2},
      {10.0f, 2, 4, 3, 1, 0, nullptr, 2},
      {9.5f, 2, 3, 3, 0, 1, nullptr, 2},
  };
  Expect(Speak, cases);
}

// A row's keys: the phrasing's own fills first, then the state's; a key no one
// fills is kept as it stands, braces and all, rather than lost.
TEST_F(OutNumberTest, ARowsKeysAreFilledAndAnUnknownKeyIsKept) {
  At({7.5f, 2, 3, 5, 2, 0, nullptr, 0});  // the METS bat in the eighth, 2 runs this half
  const out_line::Fill own[] = {{"out", "TWO"}, {"bat", "OWN"}};
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"{out} DOWN", "TWO DOWN"},
      {"{bat} OVER {field}", "OWN OVER CUBS"},
      {"{homeCity} {half} {high}-{low}", "NEW YORK 2 5-3"},
      {"{lead}.", "METS - 5 And CUBS - 3."},
      {"A {nobody} B", "A {nobody} B"},
      {"{open", "{open"},
  };
  for (const auto& c : cases) EXPECT_EQ(out_line::Compose(g, c.text, own), c.line) << c.text;
}

}  // namespace
}  // namespace tvr
