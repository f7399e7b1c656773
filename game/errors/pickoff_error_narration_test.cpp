// A pickoff throw that gets away, as the announcer tells it.

#include "game/errors/pickoff_error_narration.h"

#include <gtest/gtest.h>

#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

class PickoffErrorNarration : public OutCallFixture {};

TEST_F(PickoffErrorNarration, TheThrowTheMissTheRunnersAndTheChargeByBasesAndLength) {
  struct Case {
    int bases;
    int16_t errorLength;
    // Taken in the order the call draws them: throw band, miss band, charge wording. In the first
    // case 0 opens the first throw band, 49 is the lowest roll of BAD THROW! (the band before ends
    // at 48), and 10 is within 0..49, which gives THAT'S AN ERROR ON. The second case takes the
    // other edges: 83 is that miss band's top and 50 the first roll of the other charge wording.
    // Base state 3 lists two rolls because no miss is drawn there.
    std::vector<int> rolls;
    LineList lines;
  };
  const Case cases[] = {
      // The ball sails over the first baseman, who is named; the charge
      // names the pitcher again.
      {1,
       1,
       {0, 49, 10},
       {"EAVER FIRES A THROW TO FIRST", "BAD THROW!", "LENDENON HAD THE BALL SAIL OVER HIS HEAD",
        "ENKINS GOES INTO SECOND", "THAT'S AN ERROR ON EAVER"}},
      {1,
       2,
       {20, 83, 50},
       {"EAVER SPINS AND THROWS TO FIRST", "BAD THROW!", "LENDENON HAD THE BALL SAIL OVER HIS HEAD",
        "ENKINS GOES TO THIRD", "EAVER IS CHARGED WITH AN ERROR"}},
      {5,
       2,
       {95, 90, 70},
       {"EAVER STEPS OFF THE RUBBER AND FIRES THE BALL TO SECOND", "HE THROWS IT INTO CENTER FIELD!",
        "OUNG SCORES! ENKINS IS SAFE AT THIRD", "EAVER IS CHARGED WITH AN ERROR"}},
      {4,
       1,
       {70, 20, 0},
       {"EAVER THROWS TO FIRST IN A CAT LIKE MOTION", "IT KICKS OFF THE FIRST BASEMANS GLOVE!",
        "UNDLEY SCORES! ENKINS IS SAFE AT SECOND", "THAT'S AN ERROR ON EAVER"}},
      {2,
       1,
       {45, 14, 0},
       {"EAVER LOOKS OVER AT THE RUNNER ON SECOND - AND TOSSES OVER THERE",
        "IT GOES UNDER THE GLOVE OF THE SECOND BASEMAN!", "OUNG GOES TO THIRD!", "THAT'S AN ERROR ON EAVER"}},
      // No runner on first or second: the charge alone.
      {3, 1, {40, 0}, {"THAT'S AN ERROR ON EAVER"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(c.bases, 0);
    // The pitcher must be set as thrower for every case, since the call takes the charged fielder
    // from this slot.
    told.state.FielderPosition[0] = 1;
    told.state.ErrorCheckFlag = c.errorLength;
    Script(c.rolls);
    NarrateErrorOnPickoffThrow(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(RollsUsed());
    EXPECT_TRUE(Codes().empty()) << "no code for a pickoff throw";
    // The BAD THROW! cases put the first baseman in this slot midway, so this check and the next
    // catch a missing restore.
    EXPECT_EQ(told.state.FielderPosition[0], 1);
    EXPECT_EQ(told.state.FielderName, "EAVER");
    EXPECT_EQ(told.state.BaseState, c.bases) << "nobody moves here";
  }
  // Quick play: nothing drawn, nothing written.
  Situation(1, 0);
  QuickPlay();
  told.state.FielderPosition[0] = 1;
  told.state.ErrorCheckFlag = 1;
  // A marker value: finding 42 again after the call shows the quick-play exit comes before the
  // phrase roll is touched.
  told.state.PhraseRollValue = 42;
  Script({});
  NarrateErrorOnPickoffThrow(told);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(told.state.PhraseRollValue, 42);
}

}  // namespace
}  // namespace tvr
