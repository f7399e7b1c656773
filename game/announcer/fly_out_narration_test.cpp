// Fly balls caught in the outfield as the announcer tells them: openers and
// catches by roll, the Giants' alley, the early catches, the short fly's
// code and hold line, the deep fly's long out, and the out line by the
// two-outs and tag-up rules.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "game/announcer/fly_narration.h"
#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

using Call = void (*)(Game&);

// Adds nothing to the shared fixture and only gives these tests their suite name. A test sets the
// bases and outs with Situation, queues the rolls with Script, runs a call on told, then reads
// back the lines, the scoring code and whether an out line was asked for.
class FlyOutNarration : public OutCallFixture {};

// NarrateLongFlyOutToCenter takes a second argument, the starred play, so it does not fit Call,
// which passes only the game. The 0 keeps it to the ordinary catch; the alley test calls the
// function directly to pass -1.
void LongFlyToCenter(Game& g) { NarrateLongFlyOutToCenter(g, 0); }

TEST_F(FlyOutNarration, QuickPlayWritesNoLineAndOnlyTheShortFlysCode) {
  struct Case {
    Call call;
    // Goes into ShortFlyFlag before the call. With 1 the normal flies write the short fly's code,
    // while NarrateShortFlyOutToCenter writes FLY 8 even with 0.
    int16_t shortFly;
    // The whole expected code text, empty where the call must write none. The digit is the
    // fielder's position: 7 left, 8 center, 9 right.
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
    // A marker value: if the call drew a roll, 42 would be replaced and the last check of the loop
    // would notice.
    told.state.PhraseRollValue = 42;
    Script({});
    c.call(told);
    EXPECT_EQ(Codes(), c.code);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(told.state.PhraseRollValue, 42);
  }
}

// No out line in quick play, also where the two-outs and tag-up rules ask
// for one on the screen: the third out ends a game that it decides at the
// end of the plate appearance all the same.
TEST_F(FlyOutNarration, QuickPlayAsksForNoOutLine) {
  // All twelve calls, three depths plus the normal fly for each of the three fields, so that a new
  // rule in one of them cannot slip past the quick play check.
  const Call calls[] = {
      NarrateLongFlyOutToLeft,   LongFlyToCenter,         NarrateLongFlyOutToRight,  NarrateFlyOutToLeft,
      NarrateFlyOutToCenter,     NarrateFlyOutToRight,    NarrateShortFlyOutToLeft,  NarrateShortFlyOutToCenter,
      NarrateShortFlyOutToRight, NarrateDeepFlyOutToLeft, NarrateDeepFlyOutToCenter, NarrateDeepFlyOutToRight};
  // Each situation is run with every call, 3 times 12 or 36 runs. The trace gives the call by its
  // index in the array above, counted from 0.
  struct Case {
    int bases;
    int16_t outs;
  };
  // Two outs (every rule), and one out with nobody on third (tag-up).
  const Case cases[] = {{0, 2}, {7, 2}, {2, 1}};
  for (const Case& c : cases) {
    for (size_t i = 0; i < std::size(calls); ++i) {
      SCOPED_TRACE(std::to_string(c.bases) + " on, " + std::to_string(c.outs) + " out, call " + std::to_string(i));
      Situation(c.bases, c.outs);
      QuickPlayWhereTheThirdOutEndsTheGame();
      Script({});
      calls[i](told);
      ExpectNoOutLine();
    }
  }
}

// The first roll picks the opener and the second the catch. For left field a second roll of 73
// gives the haul, 74 and 77 give the bead, and 78 gives the drift back, so moving either edge of
// the middle band by one breaks a case.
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
    // Compares every line told, not just the first few. That works because one out and empty bases
    // bring no out line after a long fly.
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_TRUE(Codes().empty()) << "the play routine writes the code";
    EXPECT_FALSE(OutLineAskedFor());
  }
  // The third out asks for the out line.
  Situation(0, 2);
  // The long fly is judged by the outs alone: the bases are empty here as in the table, and only
  // the change from one out to two brings the out line.
  Script({0, 0});
  NarrateLongFlyOutToRight(told);
  EXPECT_TRUE(OutLineAskedFor());
  EXPECT_EQ(told.state.FielderPosition[0], 9);
}

// All three conditions must hold at once. Each failing case changes just one of them from the
// passing first case: season 20 instead of 21, starred 0 instead of -1, or another home team.
TEST_F(FlyOutNarration, TheAlleyCatchNeedsTheStarredPlayTheGiantsAndTheSeason) {
  struct Case {
    int16_t starred;
    const char* home;
    // The alley opens between 20 and 21, and 22 shows that it stays open above the edge.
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
    // Position 7 and this name differ from the center fielder's 8 and GEE on purpose. The alley
    // catch must leave them as they are, while the ordinary catch must load the center fielder
    // over them.
    told.state.FielderName = "ONES";
    Script({15, 70});
    NarrateLongFlyOutToCenter(told, c.starred);
    if (c.alley) {
      EXPECT_EQ(Lines(),
                (LineList{"WELL HIT TO CENTER FIELD GAP", "ONES ON THE RUN", "HE GRABS IT PINCHING OFF THE ALLEY!"}));
      EXPECT_EQ(told.state.FielderPosition[0], 7);
      // Drawn rolls leave the front of the script. The alley uses up 15 and leaves 70 waiting,
      // whereas the ordinary catch takes a second roll.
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
    // A code for the situation, not a bit for each base. In these tables 3, 4, 6 and 7 follow the
    // rule for a runner on third, while 5 with one out asks for the out line just as 0 and 2 do.
    int bases = 0;
    int16_t outs = 0;
    // One entry marks an early catch, where the first roll settles both opener and catch: 95 to
    // left or 45 to right needs no second roll.
    std::vector<int> rolls;
    LineList lines;
    // True with two outs or with nobody on third. Bases 2 with one out gives true, bases 4 with
    // one out gives false, and bases 7 with two outs gives true again.
    bool outLine;
  };
  const Case cases[] = {
      {.call = NarrateFlyOutToCenter,
       .rolls = {0, 80},
       .lines = {"HIT INTO CENTER", "NOT DEEP", "GEE IS OVER", "AND HE MAKES THE TWO-HANDED CATCH"},
       .outLine = true},
      // With a runner on third and fewer than two outs the tag-up follows.
      {.call = NarrateFlyOutToCenter,
       .bases = 4,
       .outs = 1,
       .rolls = {45, 30},
       .lines = {"KESSINGER HITS THIS ONE WAY UP THERE", "THIS WILL COME DOWN SOMETIME!", "GEE HAS IT"},
       .outLine = false},
      {.call = NarrateFlyOutToCenter,
       .bases = 2,
       .outs = 1,
       .rolls = {97, 98},
       .lines = {"BREAKING BALL, FLY BALL", "GEE SHOULD HAVE THIS ONE, AND HE DOES"},
       .outLine = true},
      {.call = NarrateFlyOutToCenter,
       .bases = 7,
       .outs = 2,
       .rolls = {55, 65},
       .lines = {"LINED TO CENTER", "GEE IS THERE", "AND HAS IT"},
       .outLine = true},
      {.call = NarrateFlyOutToLeft,
       .rolls = {75, 40},
       .lines = {"TOWERING FLY BALL, LEFT FIELD", "KESSINGER HIT IT OFF THE END OF THE BAT", "ONES SETTING UP UNDER IT",
                 "AND HE TAKES FOR THE OUT"},
       .outLine = true},
      {.call = NarrateFlyOutToLeft,
       .bases = 3,
       .rolls = {95},
       .lines = {"HIT INTO LEFT, NOT DEEP", "ONES DRIFTING TOWARD THE LINE", "HE'S GOT IT"},
       .outLine = false},
      {.call = NarrateFlyOutToRight,
       .outs = 1,
       .rolls = {45},
       .lines = {"FLY BALL, THIS IS A HIT A MILE HIGH!", "IT MAY BE TOUGH TO PLAY", "WOBODA SEEMS TO HAVE IT TRACKED",
                 "AND HE HAS IT"},
       .outLine = true},
      {.call = NarrateFlyOutToRight,
       .outs = 1,
       .rolls = {96},
       .lines = {"POPPED UP INTO RIGHT, NOT DEEP", "WOBODA DRIFTING TOWARD THE LINE", "HE'S GOT IT"},
       .outLine = true},
      {.call = NarrateFlyOutToRight,
       .outs = 1,
       .rolls = {25, 40},
       .lines = {"THERE'S A HIGH FLY RIGHT FIELD", "WOBODA SETS UP UNDERNEATH IT",
                 "AND HE BENDS DOWN WITH A KNEE-BEND TO MAKE THE CATCH"},
       .outLine = true},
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
    if (!c.outLine) {
      // Runs for the two cases without an out line: rolls 45 and 30 must leave 30, and the early
      // catch must leave its single 95.
      EXPECT_EQ(told.state.PhraseRollValue, c.rolls.back());
    }
  }
}

// The hold line and the out line exclude each other in this table. The first two cases share bases
// and rolls and differ only in the outs: none out brings the hold line, two outs drops it and asks
// for the out line.
TEST_F(FlyOutNarration, ShortFliesWriteTheirCodeFirstAndTheHoldLine) {
  struct Case {
    Call call;
    int bases = 0;
    int16_t outs = 0;
    std::vector<int> rolls;
    LineList lines;
    // Here the call itself writes the code, unlike the long, normal and deep flies, whose tables
    // expect none.
    const char* code;
    bool outLine;
  };
  const Case cases[] = {
      {.call = NarrateShortFlyOutToLeft,
       .bases = 3,
       .rolls = {0, 10},
       .lines = {"BLOOPED TO LEFT", "ONES WILL GET THERE TO MAKE THE CATCH",
                 "UNDLEY WILL TAG, BUT HE STAYS PUT, IT JUST WASN'T HIT DEEP ENOUGH"},
       .code = "FLY 7",
       .outLine = false},
      {.call = NarrateShortFlyOutToLeft,
       .bases = 3,
       .outs = 2,
       .rolls = {0, 10},
       .lines = {"BLOOPED TO LEFT", "ONES WILL GET THERE TO MAKE THE CATCH"},
       .code = "FLY 7",
       .outLine = true},
      {.call = NarrateShortFlyOutToCenter,
       .bases = 6,
       .outs = 1,
       .rolls = {85, 15},
       .lines = {"BROKEN BAT BLOOPER", "GEE WILL GET THERE", "AND HE HAS IT",
                 "IT WASN'T HIT DEEP ENOUGH TO SCORE THE RUN"},
       .code = "FLY 8",
       .outLine = false},
      {.call = NarrateShortFlyOutToRight,
       .bases = 7,
       .outs = 1,
       .rolls = {90, 70},
       .lines = {"WEAKLY HIT TO RIGHT", "WOBODA HAS AN EASY PLAY", "AND IT FALLS INTO HIS GLOVE FOR THE OUT",
                 "IT ISN'T DEEP ENOUGH TO SCORE UNDLEY"},
       .code = "FLY 9",
       .outLine = false},
      {.call = NarrateShortFlyOutToRight,
       .bases = 5,
       .outs = 1,
       .rolls = {35, 99},
       .lines = {"THIS IS LIFTED INTO SHALLOW RIGHT", "WOBODA MAKES THE CATCH"},
       .code = "FLY 9",
       .outLine = true},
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
  // The hold line prints only the last six letters of the name, yet the length kept must be that
  // of the full name, eight.
  EXPECT_EQ(told.state.CurrentBatterNameLength, 8);  // RHUNDLEY
  // The normal fly hands a short fly over and the short fly's code is the play's.
  Situation(0, 0);
  // With the flag set, the normal call must tell the short fly's lines and leave exactly one code.
  // A second code written by the normal fly would make the comparison below fail.
  told.state.ShortFlyFlag = 1;
  Script({65, 45});
  NarrateFlyOutToCenter(told);
  EXPECT_EQ(CallLines(2), (LineList{"POPPED UP INTO CENTER", "GEE COMES IN"}));
  EXPECT_EQ(Codes(), "FLY 8");
}

TEST_F(FlyOutNarration, DeepFliesAndTheLongOut) {
  struct Case {
    Call call;
    int bases = 0;
    int16_t outs = 0;
    std::vector<int> rolls;
    LineList lines;
    // True only with two outs. The tag-up rule has no part in it: empty bases with none out give
    // false here, though a normal fly asks for the out line in that situation.
    bool outLine;
  };
  // The first three cases all reach the room band. Roll 50 with a runner on and one out ends at
  // the room line; roll 64 with empty bases and roll 55 with two outs go on to the long out.
  const Case cases[] = {
      // The room band stops with runners on and fewer than two outs.
      {.call = NarrateDeepFlyOutToLeft,
       .bases = 1,
       .outs = 1,
       .rolls = {0, 50},
       .lines = {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToLeft,
       .outs = 1,
       .rolls = {0, 64},
       .lines = {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM", "IT'S JUST A LONG OUT"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToLeft,
       .bases = 1,
       .outs = 2,
       .rolls = {0, 55},
       .lines = {"THIS IS HIT A TON TO LEFT", "ONES RACES BACK", "HE HAS ROOM", "IT'S JUST A LONG OUT"},
       .outLine = true},
      {.call = NarrateDeepFlyOutToCenter,
       .rolls = {40, 95},
       .lines = {"DEEP DRIVE!  CENTER FIELD", "GEE HOPES TO HAVE A PLAY",
                 "HE LOOKS UP AND HAS IT LEANING AGAINST THE FENCE"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToCenter,
       .rolls = {11, 12},
       .lines = {"KESSINGER HITS THIS ONE WELL!", "HE DIDN'T QUITE GET ALL OF IT", "GEE WAITING FOR IT", "HE'S GOT IT"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToRight,
       .rolls = {19, 24},
       .lines = {"KESSINGER MAY HAVE GOTTEN ONE HERE!", "KESSINGER JUST GOT UNDER IT",
                 "WOBODA WAITING PATIENTLY ON THE TRACK", "HE HAS IT"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToRight,
       .rolls = {95, 65},
       .lines = {"BELTED! DOWN THE RIGHT FIELD LINE!", "WOBODA GOING BACK",
                 "BUT THIS ONE SHOULD BE CAUGHT - AND IT IS"},
       .outLine = false},
      {.call = NarrateDeepFlyOutToRight,
       .outs = 2,
       .rolls = {80, 11},
       .lines = {"HIGH FLY! RIGHT FIELD", "BACK GOES WOBODA", "TO THE TRACK", "TO THE FENCE", "HE HAS IT"},
       .outLine = true},
  };
  for (const Case& c : cases) {
    // The first three cases share an opener, so the last roll is added to tell them apart when one
    // fails.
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
