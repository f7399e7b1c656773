// The frame every announcer call shares: shown names, the phrase roll and
// lines written as built.

#include "game/announcer/narration.h"

#include <gtest/gtest.h>

#include "game/announcer/narration_test_support.h"

namespace tvr {
namespace {

using testing_support::NarrationFixture;

class NarrationFrame : public NarrationFixture {};

// The shown name follows the working length, which a file look-up may
// have cut to a seven-character stem.
TEST_F(NarrationFrame, ShownNamesFollowTheWorkingLength) {
  struct Case {
    const char* name;
    int16_t length;
    const char* shown;
  };
  const Case cases[] = {
      {" DKKESSINGER  ", 11, "KESSINGER"},
      {"DK", 2, ""},                // a name of the prefix alone shows nothing
      {"DKKESSINGER", 7, "INGER"},  // after a file look-up: fewer letters
      {"DKKESSINGER", 0, ""},
  };
  for (const Case& c : cases) {
    told.state.CurrentBatterNameLength = c.length;
    EXPECT_EQ(ShownName(told, c.name), c.shown) << c.name << " " << c.length;
  }
  told.state.VisitorLineup[told.state.VisitorBattingSlot] = "DK";
  LoadBatterName(told);
  EXPECT_EQ(told.state.CurrentBatterNameLength, 2);
  EXPECT_EQ(ShownBatterName(told), "");
}

TEST_F(NarrationFrame, TheLastRollIsKeptWhateverItsWidthAndLinesKeepTheirBlanks) {
  Roll({77, 2});
  EXPECT_EQ(PhraseRoll(told), 77);
  EXPECT_EQ(PhraseRoll(told, 3), 2);
  EXPECT_EQ(told.state.PhraseRollValue, 2);
  Announce(told, Compose(" THAT'S THE {N}  ", {{"{N}", "GAME"}}));
  EXPECT_EQ(Lines(), std::vector<std::string>{" THAT'S THE GAME  "});
}

}  // namespace
}  // namespace tvr
