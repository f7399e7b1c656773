// Fly balls caught in the outfield as the announcer tells them: openers and
// catches by roll, the Giants' alley, the early catches, the short fly's
// code and hold line, the deep fly's long out, and the out line by the
// two-outs and tag-up rules.

#include <gtest/gtest.h>

#include "game/announcer/fly_narration.h"
#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

using Call = void (*)(Game&);

class FlyOutNarration : public OutCallFixture {};

void LongFlyToCenter(Game& g) { NarrateLongFlyOutToCenter(g, 0); }

TEST_F(FlyOutNarration, QuickPlayWritesNoLineAndOnlyTheShortFlysCode) {
  struct Case {
    Call call;
    int16_t shortFly;
    const char* code;
  };
  const Case cases[] = {
      {NarrateLongFlyOutToLeft, 0, ""},   {LongFlyToCenter, 0, ""},
      {NarrateFlyOutToRight, 0, ""},      {NarrateDeepFlyOutToCenter, 0, ""},
      {NarrateFlyOutToLeft, 1, "FLY 7"},  {NarrateFlyOutToCenter, 1, "FLY 8"},
      {NarrateFlyOutToRight, 1, "FLY 9"}, {NarrateShortFlyOutToCenter, 0, "FLY 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Situation(3, 0);
    QuickPlay();
    told.state.ShortFlyFlag = c.shortFly;
    told.state.PhraseRollValue = 42;
    Script({});
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(told.state.PhraseRollValue, 42);
  }
}

TEST_F(FlyOutNarration, LongFliesByTheirTwoRollsWithTheBandEdges) {
  struct Case {
    Call call;
    std::vector<int> rolls;
    LineList lines;
  };
  const Case cases[] = {
      {NarrateLongFlyOutToLeft, {18, 73}, {"WELL HIT TO LEFT FIELD", "A GOOD RIDE!", "ONES HAULS IT IN"}},
      {NarrateLongFlyOutToLeft,
       {20, 74},
       {"KESSINGER JUST GOT UNDER THIS ONE", "ONES HAS A BEAD ON IT", "HE PUTS IT AWAY"}},
      {NarrateLongFlyOutToLeft, {85, 77}, {"HIT TO LEFT FIELD", "ONES HAS A BEAD ON IT", "HE PUTS IT AWAY"}},
      {NarrateLongFlyOutToLeft,
       {60, 78},
       {"LONG FLY BALL, LEFT FIELD", "ONES DRIFTS BACK", "NOW TURNS AND MAKES THE CATCH"}},
      {LongFlyToCenter,
       {98, 30},
       {"LONG FLY BALL, CENTER FIELD", "A GOOD RIDE!", "GEE HAS A LONG WAY TO GO", "IN FRONT OF THE TRACK",
        "HE MAKES A RUNNING GRAB"}},
      {LongFlyToCenter, {50, 46}, {"LIFTED TO DEAD CENTER", "GEE, PLENTY OF ROOM", "HE GLOVES IT FOR THE OUT"}},
      {LongFlyToCenter,
       {0, 8},
       {"WELL HIT TO CENTER FIELD", "GEE GOING BACK - IT'S PLAYABLE", "GEE IS RIGHT THERE AND MAKES THE CATCH"}},
      {NarrateLongFlyOutToRight, {68, 71}, {"LIFTED TO RIGHT", "IT'S A GOOD RIDE!", "WOBODA HAULS IT IN"}},
      {NarrateLongFlyOutToRight,
       {25, 98},
       {"LIFTED IN THE AIR TO FAIRLY DEEP RIGHT FIELD", "WOBODA BACKPEDALS, HE STUMBLES!",
        "HE RECOVERS AND MAKES THE GRAB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Situation(0, 1);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(Codes().empty()) << "the play routine writes the code";
    EXPECT_FALSE(OutLineAskedFor());
  }
  // The third out asks for the out line.
  Situation(0, 2);
  Script({0, 0});
  NarrateLongFlyOutToRight(told);
  EXPECT_TRUE(OutLineAskedFor());
  EXPECT_EQ(told.state.FielderPosition[0], 9);
}

TEST_F(FlyOutNarration, TheAlleyCatchNeedsTheStarredPlayTheGiantsAndTheSeason) {
  struct Case {
    int16_t starred;
    const char* home;
    int16_t season;
    bool alley;
  };
  const Case cases[] = {
      {-1, "GIANTS", 21, true}, {-1, "GIANTS", 22, true}, {-1, "GIANTS", 20, false},
      {0, "GIANTS", 21, false}, {-1, "METS", 21, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " " + std::to_string(c.season) + " " + std::to_string(c.starred));
    Situation(0, 0);
    told.state.HomeTeamName = c.home;
    told.state.LeagueSeasonCode = c.season;
    // The alley lines name the fielder the play routine left loaded.
    told.state.FielderPosition[0] = 7;
    told.state.FielderName = "ONES";
    Script({15, 70});
    NarrateLongFlyOutToCenter(told, c.starred);
    if (c.alley) {
      EXPECT_EQ(Lines(),
                (LineList{"WELL HIT TO CENTER FIELD GAP", "ONES ON THE RUN", "HE GRABS IT PINCHING OFF THE ALLEY!"}));
      EXPECT_EQ(told.state.FielderPosition[0], 7);
      EXPECT_EQ(wording.script.front(), 70) << "one roll only";
    } else {
      EXPECT_EQ(Lines(), (LineList{"HIT TO CENTER FIELD", "GEE HAULS IT IN"}));
      EXPECT_EQ(told.state.FielderPosition[0], 8);
    }
  }
}

TEST_F(FlyOutNarration, NormalFliesWithTheEarlyCatchesAndTheTagUpRule) {
  struct Case {
    Call call;
    int bases;
    int16_t outs;
    std::vector<int> rolls;
    LineList lines;
    bool outLine;
  };
  const Case cases[] = {
      {NarrateFlyOutToCenter,
       0,
       0,
       {0, 80},
       {"HIT INTO CENTER", "NOT DEEP", "GEE IS OVER", "AND HE MAKES THE TWO-HANDED CATCH"},
       true},
      // With a runner on third and fewer than two outs the tag-up follows.
      {NarrateFlyOutToCenter,
       4,
       1,
       {45, 30},
       {"KESSINGER HITS THIS ONE WAY UP THERE", "THIS WILL COME DOWN SOMETIME!", "GEE HAS IT"},
       false},
      {NarrateFlyOutToCenter,
       2,
       1,
       {97, 98},
       {"BREAKING BALL, FLY BALL", "GEE SHOULD HAVE THIS ONE, AND HE DOES"},
       true},
      {NarrateFlyOutToCenter, 7, 2, {55, 65}, {"LINED TO CENTER", "GEE IS THERE", "AND HAS IT"}, true},
      {NarrateFlyOutToLeft,
       0,
       0,
       {75, 40},
       {"TOWERING FLY BALL, LEFT FIELD", "KESSINGER HIT IT OFF THE END OF THE BAT", "ONES SETTING UP UNDER IT",
        "AND HE TAKES FOR THE OUT"},
       true},
      {NarrateFlyOutToLeft,
       3,
       0,
       {95},
       {"HIT INTO LEFT, NOT DEEP", "ONES DRIFTING TOWARD THE LINE", "HE'S GOT IT"},
       false},
      {NarrateFlyOutToRight,
       0,
       1,
       {45},
       {"FLY BALL, THIS IS A HIT A MILE HIGH!", "IT MAY BE TOUGH TO PLAY", "WOBODA SEEMS TO HAVE IT TRACKED",
        "AND HE HAS IT"},
       true},
      {NarrateFlyOutToRight,
       0,
       1,
       {96},
       {"POPPED UP INTO RIGHT, NOT DEEP", "WOBODA DRIFTING TOWARD THE LINE", "HE'S GOT IT"},
       true},
      {NarrateFlyOutToRight,
       0,
       1,
       {25, 40},
       {"THERE'S A HIGH FLY RIGHT FIELD", "WOBODA SETS UP UNDERNEATH IT",
        "AND HE BENDS DOWN WITH A KNEE-BEND TO MAKE THE CATCH"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front());
    Situation(c.bases, c.outs);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
    EXPECT_TRUE(Codes().empty());
    // The last roll drawn is the call's (an early catch draws no second).
    if (!c.outLine) EXPECT_EQ(told.state.PhraseRollValue, c.rolls.back());
  }
}

TEST_F(FlyOutNarration, ShortFliesWriteTheirCodeFirstAndTheHoldLine) {
  struct Case {
    Call call;
    int bases;
    int16_t outs;
    std::vector<int> rolls;
    LineList lines;
    const char* code;
    bool outLine;
  };
  const Case cases[] = {
      {NarrateShortFlyOutToLeft,
       3,
       0,
       {0, 10},
       {"BLOOPED TO LEFT", "ONES WILL GET THERE TO MAKE THE CATCH",
        "UNDLEY WILL TAG, BUT HE STAYS PUT, IT JUST WASN'T HIT DEEP ENOUGH"},
       "FLY 7",
       false},
      {NarrateShortFlyOutToLeft,
       3,
       2,
       {0, 10},
       {"BLOOPED TO LEFT", "ONES WILL GET THERE TO MAKE THE CATCH"},
       "FLY 7",
       true},
      {NarrateShortFlyOutToCenter,
       6,
       1,
       {85, 15},
       {"BROKEN BAT BLOOPER", "GEE WILL GET THERE", "AND HE HAS IT", "IT WASN'T HIT DEEP ENOUGH TO SCORE THE RUN"},
       "FLY 8",
       false},
      {NarrateShortFlyOutToRight,
       7,
       1,
       {90, 70},
       {"WEAKLY HIT TO RIGHT", "WOBODA HAS AN EASY PLAY", "AND IT FALLS INTO HIS GLOVE FOR THE OUT",
        "IT ISN'T DEEP ENOUGH TO SCORE UNDLEY"},
       "FLY 9",
       false},
      {NarrateShortFlyOutToRight,
       5,
       1,
       {35, 99},
       {"THIS IS LIFTED INTO SHALLOW RIGHT", "WOBODA MAKES THE CATCH"},
       "FLY 9",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    Situation(c.bases, c.outs);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
  }
  // The left fielder's hold line leaves the runner's length for the names.
  Situation(3, 0);
  Script({0, 10});
  NarrateShortFlyOutToLeft(told);
  EXPECT_EQ(told.state.CurrentBatterNameLength, 8);  // RHUNDLEY
  // The normal fly hands a short fly over and the short fly's code is the play's.
  Situation(0, 0);
  told.state.ShortFlyFlag = 1;
  Script({65, 45});
  NarrateFlyOutToCenter(told);
  EXPECT_EQ(CallLines(2), (LineList{"POPPED UP INTO CENTER", "GEE COMES IN"}));
  EXPECT_EQ(Codes(), "FLY 8");
}

TEST_F(FlyOutNarration, DeepFliesAndTheLongOut) {
  struct Case {
    Call call;
    int bases;
    int16_t outs;
    std::vector<int> rolls;
    LineList lines;
    bool outLine;
  };
  const Case cases[] = {
      // The room band stops with runners on and fewer than two outs.
      {NarrateDeepFlyOutToLeft, 1, 1, {0, 50}, {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM"}, false},
      {NarrateDeepFlyOutToLeft,
       0,
       1,
       {0, 64},
       {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM", "IT'S JUST A LONG OUT"},
       false},
      {NarrateDeepFlyOutToLeft,
       1,
       2,
       {0, 55},
       {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM", "IT'S JUST A LONG OUT"},
       true},
      {NarrateDeepFlyOutToCenter,
       0,
       0,
       {40, 95},
       {"DEEP DRIVE!  CENTER FIELD", "GEE HOPES TO HAVE A PLAY", "HE LOOKS UP AND HAS IT LEANING AGAINST THE FENCE"},
       false},
      {NarrateDeepFlyOutToCenter,
       0,
       0,
       {11, 12},
       {"KESSINGER HITS THIS ONE WELL!", "HE DIDN'T QUITE GET ALL OF IT", "GEE WAITING FOR IT", "HE'S GOT IT"},
       false},
      {NarrateDeepFlyOutToRight,
       0,
       0,
       {19, 24},
       {"KESSINGER MAY HAVE GOTTEN ONE HERE!", "KESSINGER JUST GOT UNDER IT", "WOBODA WAITING PATIENTLY ON THE TRACK",
        "HE HAS IT"},
       false},
      {NarrateDeepFlyOutToRight,
       0,
       0,
       {95, 65},
       {"BELTED! DOWN THE RIGHT FIELD LINE!", "WOBODA GOING BACK", "BUT THIS ONE SHOULD BE CAUGHT - AND IT IS"},
       false},
      {NarrateDeepFlyOutToRight,
       0,
       2,
       {80, 11},
       {"HIGH FLY! RIGHT FIELD", "BACK GOES WOBODA", "TO THE TRACK", "TO THE FENCE", "HE HAS IT"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.front() + " " + std::to_string(c.rolls.back()));
    Situation(c.bases, c.outs);
    Script(c.rolls);
    c.call(told);
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
    EXPECT_TRUE(Codes().empty());
  }
}

}  // namespace
}  // namespace tvr
