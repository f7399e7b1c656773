// The calls of errors on throws: their lines by base state and error
// length, the fielder put back, and the score-sheet code in every mode.

#include "game/errors/throw_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/baserunning_test_support.h"

namespace tvr {
namespace {

using namespace testing_support;

class ThrowErrors : public BaseRunningFixture {
 protected:
  // Resets what one case could leave to the next, so it runs before every call under test. An
  // empty runner name stands for an empty base.
  void Prepare(const std::string& third, const std::string& second, const std::string& first, int16_t fielder,
               int16_t errorLength, bool quick = false) {
    VisitorsBatWith(0);
    Runners(third, second, first);
    GameState& s = game.state;
    // Speed 1 puts the game in quick play, 500 in a mode that shows lines.
    s.AnnouncerSpeed = quick ? 1 : 500;
    s.ErrorCheckFlag = errorLength;
    s.FielderPosition[0] = fielder;
    // A name no expected line contains, so a call that forgot to load the fielder's name would
    // show it.
    s.FielderName = "SOMEONE";
    // Blanks the batter's score-sheet cells, so that a code found afterwards was noted by the call
    // being tested and not by the case before.
    s.VisitorScoreSheet[s.ScoreSheetInningBase + s.VisitorBattingSlot] = {"        ", "        ", "        "};
    shown.log.clear();
  }
  // The lines but the charge line, which is worded by a phrase roll.
  std::vector<std::string> CallLines() const {
    std::vector<std::string> lines = Lines();
    // The charge is the last line each call writes, so dropping the last one leaves the throw and
    // runner lines. Quick play writes none, hence the test for empty.
    if (!lines.empty()) lines.pop_back();
    return lines;
  }
};

TEST_F(ThrowErrors, BuntThrowsTellTheThrowAndEveryRunnersBase) {
  struct Case {
    // Lets one table drive both bunt calls, which share their signature.
    void (*call)(Game&);
    int bases;
    int16_t errorLength;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {.call = NarrateBuntErrorToFirst, .bases = 0, .errorLength = 1, .lines = {"ROTE THROWS IT IN THE DIRT AT FIRST"}},
      {.call = NarrateBuntErrorToBase, .bases = 0, .errorLength = 2, .lines = {}},
      {.call = NarrateBuntErrorToFirst,
       .bases = 1,
       .errorLength = 2,
       .lines = {"ROTE THROWS IT DOWN THE FIRST BASE LINE", "ENKINS GOES TO THIRD", "KESSINGER IS SAFE SECOND"}},
      {.call = NarrateBuntErrorToBase,
       .bases = 6,
       .errorLength = 1,
       .lines = {"ROTE THROWS IT IN THE DIRT AT HOME", "THIS WILL SCORE UNDLEY AND OUNG GOES TO THIRD!",
                 "KESSINGER IS ON AT FIRST"}},
      {.call = NarrateBuntErrorToBase,
       .bases = 5,
       .errorLength = 2,
       .lines = {"ROTE THROWS IT INTO THE LEFT FIELD BULLPEN", "OUNG SCORES", "ENKINS IS IN AT THIRD",
                 "KESSINGER IS ON AT SECOND"}},
  };
  // Row is the base state, columns are third, second, first, the order Prepare takes its runners
  // in. Row 4, {1, 0, 1}, puts men on third and first.
  static constexpr bool kOn[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0},
                                     {1, 0, 1}, {0, 1, 1}, {1, 1, 0}, {1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bases);
    Prepare(kOn[c.bases][0] ? kRunnerOnThird : "", kOn[c.bases][1] ? kRunnerOnSecond : "",
            kOn[c.bases][2] ? kRunnerOnFirst : "", 2, c.errorLength);
    c.call(game);
    EXPECT_EQ(CallLines(), c.lines);
    // Every case charges position 2, and the code is expected even with empty bases, where the
    // throw to a base has no line but the charge.
    EXPECT_EQ(FirstCode(), "E2");
    EXPECT_EQ(game.state.FielderPosition[0], 2);
    // Prepare left SOMEONE here, so this checks that the name now matches the position.
    EXPECT_EQ(game.state.FielderName, "ROTE");
  }
}

TEST_F(ThrowErrors, StealErrorsTellTheThrowOrTheDropAndNoteNoCode) {
  struct Case {
    int16_t fielder;
    // Bases left out of a case default to an empty name and so to no runner.
    std::string third{}, second{}, first{};
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {.fielder = 2, .first = kRunnerOnFirst, .lines = {"ROTE THROWS IT INTO CENTER FIELD!", "ENKINS GOES INTO THIRD"}},
      // The drop moves the runner to third as well, and says so.
      {.fielder = 6, .first = kRunnerOnFirst, .lines = {"ARRELSON DROPS THE BALL!", "ENKINS GOES INTO THIRD"}},
      {.fielder = 2,
       .third = kRunnerOnThird,
       .second = kRunnerOnSecond,
       .first = kRunnerOnFirst,
       .lines = {"ROTE DROPS THE BALL!", "UNDLEY SCORES", "OUNG GOES TO THIRD", "ENKINS GOES TO SECOND"}},
      {.fielder = 2, .lines = {}},
  };
  for (const Case& c : cases) {
    // The error length is 1 throughout, as the steal lines do not depend on it.
    Prepare(c.third, c.second, c.first, c.fielder, 1);
    NarrateErrorOnStealThrow(game);
    EXPECT_EQ(CallLines(), c.lines);
    // The blanked cells must still be empty: a steal error is charged in a line but leaves no
    // code.
    EXPECT_EQ(FirstCode(), "");
  }
}

// The catcher drops the throw home: one of the two drop lines (no
// exclamation mark), the charge line and "E2".
TEST_F(ThrowErrors, ACatchersDroppedThrowIsToldChargedAndCoded) {
  // The wording hangs on a phrase roll that is not scripted here, so the call is repeated and
  // either text accepted.
  for (int i = 0; i < 4; ++i) {
    Prepare("", "", kRunnerOnFirst, 2, 1);
    NarrateDroppedThrowError(game);
    const std::vector<std::string> lines = CallLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == "ROTE DROPS THE BALL" || lines[0] == "ROTE CAN'T HANG ON TO THE BALL") << lines[0];
    // The drop and the charge, with no runner line between them although a man is on first.
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(FirstCode(), "E2");
  }
}

TEST_F(ThrowErrors, QuickPlayNotesTheSameCodeWithoutALine) {
  // The same two calls run in both modes: the codes must agree while the line count goes from two
  // to zero.
  for (bool quick : {false, true}) {
    Prepare("", "", kRunnerOnFirst, 5, 1, quick);
    NarrateDroppedThrowError(game);
    EXPECT_EQ(FirstCode(), "E5");
    EXPECT_EQ(Lines().size(), quick ? 0u : 2u);
    // Clears the E5 and the lines of the dropped throw, so the E1 below can come from the bunt
    // alone.
    Prepare("", "", kRunnerOnFirst, 1, 2, quick);
    NarrateBuntErrorToBase(game);
    EXPECT_EQ(FirstCode(), "E1");
  }
}

}  // namespace
}  // namespace tvr
