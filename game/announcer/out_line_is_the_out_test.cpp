/*
 * Checks that the is-the-out phrasing names the batter at each out and, through the ninth inning,
 * adds the scoreboard or the new score at the third.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutIsTheOutTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) {
    NarrateOutIsTheOut(g, w.count, w.ordinal, w.inning);
  }
};

TEST_F(OutIsTheOutTest, NamesTheBatterAndAtTheThirdOutTheScore) {
  // BONDS is the name's last five characters, from a stored length of 7 less 2. On a tie at 8.5
  // without runs, the METS lead the scoreboard because they are at bat. At 4.5 they score but
  // trail, so the fielding side's 4 precedes their 1.
  const OutLineCase cases[] = {
      {6.0f, 0, 3, 1, 0, 0, "BONDS IS THE FIRST OUT", 0},
      {6.0f, 1, 3, 1, 0, 0, "BONDS IS THE SECOND OUT", 0},
      {0.0f, 2, 0, 0, 0, 0, "BONDS IS THE THIRD OUT, THE SCOREBOARD READS CUBS 0 - METS 0", 1},
      {0.5f, 2, 2, 1, 1, 0, "BONDS IS THE THIRD OUT, IT'S NOW A 2 TO 1 BALLGAME", 1},
      {1.0f, 2, 0, 2, 0, 0, "BONDS IS THE THIRD OUT, THE SCOREBOARD READS METS 2 - CUBS 0", 1},
      {2.0f, 2, 2, 2, 0, 0, "BONDS IS THE THIRD OUT, THE SCOREBOARD READS CUBS 2 - METS 2", 1},
      {3.0f, 2, 3, 1, 2, 0, "BONDS IS THE THIRD OUT, IT'S NOW A 3 TO 1 BALLGAME", 1},
      {4.5f, 2, 4, 1, 1, 0, "BONDS IS THE THIRD OUT, IT'S NOW A 4 TO 1 BALLGAME", 1},
      {8.5f, 2, 3, 3, 1, 0, "BONDS IS THE THIRD OUT, IT'S NOW A 3 TO 3 BALLGAME", 1},
      {8.5f, 2, 3, 3, 0, 0, "BONDS IS THE THIRD OUT, THE SCOREBOARD READS METS 3 - CUBS 3", 1},
      {9.0f, 2, 5, 3, 2, 0, "BONDS IS THE THIRD OUT", 1},
      {11.5f, 2, 3, 3, 0, 0, "BONDS IS THE THIRD OUT", 1},
  };
  Expect(Speak, cases);
}

}  // namespace
}  // namespace tvr
