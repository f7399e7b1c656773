/*
 * Checks the gone phrasing over a table of innings and scores: the bare count for the first two
 * outs, then the closing line and its single pause at the third.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutGoneTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutGone(g, w.count, w.inning); }
};

TEST_F(OutGoneTest, CountsTheOutsAndGivesTheScore) {
  // The higher score comes first whichever club bats: at 6.5 the METS bat while trailing, and the
  // line still reads 3 TO 2. From 9.0 on, runs and score no longer matter.
  const OutLineCase cases[] = {
      {4.0f, 0, 0, 0, 0, 0, "ONE GONE", 0},
      {4.0f, 1, 0, 0, 0, 0, "TWO GONE", 0},
      {0.0f, 2, 0, 0, 0, 0, "THAT'LL DO IT FOR THE CUBS IN THE FIRST, THE SCORE REMAINS 0 TO 0", 1},
      {2.0f, 2, 4, 1, 2, 0, "THAT'LL DO IT FOR THE CUBS IN THE THIRD, IT'S NOW A 4 TO 1 BALLGAME", 1},
      {4.5f, 2, 2, 2, 2, 0, "THAT'LL DO IT FOR THE METS IN THE FIFTH, IT'S NOW A 2 TO 2 BALLGAME", 1},
      {6.5f, 2, 3, 2, 0, 0, "THAT'LL DO IT FOR THE METS IN THE SEVENTH, THE SCORE REMAINS 3 TO 2", 1},
      {8.5f, 2, 3, 3, 0, 0, "THAT'LL DO IT FOR THE METS IN THE NINTH, THE SCORE REMAINS 3 TO 3", 1},
      {9.0f, 2, 4, 3, 1, 0, "THAT'LL DO IT FOR THE CUBS IN THE TENTH", 1},
      {11.5f, 2, 3, 3, 0, 0, "THAT'LL DO IT FOR THE METS IN THE TWELVTH", 1},
  };
  Expect(Speak, cases);
}

}  // namespace
}  // namespace tvr
