/*
 * Checks the retired phrasing's lines from the first inning into extra innings, and that the
 * batter's name length is stored even when quick play keeps the announcer silent.
 */
#include <gtest/gtest.h>

#include "game/announcer/out_line.h"
#include "game/announcer/out_line_test_support.h"

namespace tvr {
namespace {

using testing_support::OutLineCase;

class OutIsRetiredTest : public testing_support::OutLineFixture {
 protected:
  static void Speak(Game& g, const testing_support::OutLineWords& w) { NarrateOutIsRetired(g, w.count, w.inning); }
};

TEST_F(OutIsRetiredTest, NamesTheBatterAndAtTheThirdOutHisClub) {
  // The phrasing makes no pause of its own.
  const OutLineCase cases[] = {
      {3.0f, 0, 0, 0, 0, 0, "BONDS IS RETIRED", 0},
      {12.5f, 1, 2, 2, 0, 3, "BONDS IS RETIRED", 0},
      {0.0f, 2, 0, 0, 0, 0, "BONDS AND THE CUBS ARE RETIRED IN THE FIRST IT IS CHICAGO 0 AND NEW YORK IS COMING UP", 0},
      {0.0f, 2, 2, 0, 2, 0, "BONDS AND THE CUBS ARE RETIRED IN THE FIRST BUT THEY DO SCORE 2", 0},
      {0.5f, 2, 1, 0, 0, 0, "BONDS AND THE METS ARE RETIRED IN THE FIRST IT IS STILL 1 TO 0", 0},
      {3.5f, 2, 1, 3, 2, 0, "BONDS AND THE METS ARE RETIRED IN THE FOURTH BUT THEY DO SCORE 2", 0},
      {5.0f, 2, 3, 5, 0, 0, "BONDS AND THE CUBS ARE RETIRED IN THE SIXTH IT IS STILL 5 TO 3", 0},
      {8.0f, 2, 3, 2, 0, 0, "BONDS AND THE CUBS ARE RETIRED IN THE NINTH IT IS STILL 3 TO 2", 0},
      {8.0f, 2, 3, 2, 1, 0, "BONDS AND THE CUBS ARE RETIRED IN THE NINTH BUT THEY DO SCORE 1", 0},
      {8.5f, 2, 2, 2, 0, 0, "BONDS AND THE METS ARE RETIRED IN THE NINTH IT IS STILL 2 TO 2", 0},
      {8.5f, 2, 4, 4, 2, 0, "BONDS AND THE METS ARE RETIRED IN THE NINTH THEY DO SCORE 2", 0},
      {9.0f, 2, 5, 5, 1, 0, "BONDS AND THE CUBS ARE RETIRED IN THE TENTH", 0},
      {10.0f, 2, 5, 4, 0, 0, "BONDS AND THE CUBS ARE RETIRED IN THE ELEVENTH", 0},
  };
  // Only the top of the 1st names the cities, and only when no run scored. The BUT before the runs
  // disappears at 8.5, though it is still there at 8.0. From 9.0 on, the runs are left out.
  Expect(Speak, cases);
}

// The narrator stores the length before its quick-play return, so moving that assignment below the
// return would break this test. The 7 counts the whole trimmed name, two characters more than the
// BONDS that is spoken.
TEST_F(OutIsRetiredTest, QuickPlayStillMeasuresTheBattersName) {
  g.state.AnnouncerSpeed = 1;
  g.state.CurrentBatterNameLength = 0;
  At({0.0f, 2, 0, 0, 0, 0, nullptr, 0});
  NarrateOutIsRetired(g, "THREE", "FIRST");
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_EQ(g.state.CurrentBatterNameLength, 7);
}

}  // namespace
}  // namespace tvr
