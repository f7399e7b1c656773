// Remarks the announcer chooses by a phrase roll split in the code itself,
// at the edges of their bands.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/announcer/ground_out_narration.h"
#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

class OutsRemarkBands : public testing_support::NarrationFixture {};

// With none or one out before the play, a roll to 49 says the outs are
// "DOWN", from 50 "AWAY".
TEST_F(OutsRemarkBands, DownToFortyNineAwayFromFifty) {
  const struct {
    int16_t outs;
    int roll;
    const char* line;
  } cases[] = {
      {0, 0, "ONE DOWN"},  {0, 49, "ONE DOWN"}, {0, 50, "ONE AWAY"},
      {1, 49, "TWO DOWN"}, {1, 50, "TWO AWAY"}, {1, 99, "TWO AWAY"},
  };
  for (const auto& c : cases) {
    screen.log.clear();
    told.state.Outs = c.outs;
    wording.script = {c.roll};
    NarrateOutsRemark(told);
    EXPECT_EQ(Lines(), std::vector<std::string>{c.line}) << c.outs << " " << c.roll;
    EXPECT_TRUE(wording.script.empty());
  }
}

}  // namespace
}  // namespace tvr
