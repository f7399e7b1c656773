// Line drives, pop-ups and foul pops caught in the infield as the announcer
// tells them: the code first in every mode, the lines by roll, the park
// lines of the foul outs, and the out line (line and foul outs at the third
// out only, pop-outs after every out).

#include <gtest/gtest.h>

#include <string>

#include "game/announcer/fly_narration.h"
#include "game/announcer/out_call_test_support.h"

namespace tvr {
namespace {

using testing_support::LineList;
using testing_support::OutCallFixture;

using Call = void (*)(Game&);

class LinePopFoulNarration : public OutCallFixture {};

// These three give the foul calls the one-argument shape of Call, so they fit in the same case
// tables as the rest. The 0 keeps the park lines off.
void FoulToFirst(Game& g) { NarrateFoulOutToFirst(g, 0); }
void FoulToThird(Game& g) { NarrateFoulOutToThird(g, 0); }
void FoulToCatcher(Game& g) { NarrateFoulOutToCatcher(g, 0); }

TEST_F(LinePopFoulNarration, QuickPlayWritesTheCodeAlone) {
  struct Case {
    Call call;
    const char* code;
  };
  // All fifteen calls are listed, so the rule that the code is written in quick play is checked
  // for every family and position.
  const Case cases[] = {
      {NarrateLineOutToFirst, "LO 3"},   {NarrateLineOutToSecond, "LO 4"},
      {NarrateLineOutToThird, "LO 5"},   {NarrateLineOutToShort, "LO 6"},
      {NarrateLineOutToPitcher, "LO 1"}, {NarratePopOutToCatcher, "PO 2"},
      {NarratePopOutToFirst, "PO 3"},    {NarratePopOutToSecond, "PO 4"},
      {NarratePopOutToThird, "PO 5"},    {NarratePopOutToShort, "PO 6"},
      {FoulToCatcher, "FO 2"},           {FoulToFirst, "FO 3"},
      {NarrateFoulOutToSecond, "FO 4"},  {FoulToThird, "FO 5"},
      {NarrateFoulOutToShort, "FO 6"},
  };
  // One out (the pop-outs' out line follows every out on the screen) and two
  // outs in a state the third out decides (the top of the 9th, the home club
  // ahead): quick play asks for no out line, which would say nothing, and the
  // game ends at the end of the plate appearance all the same.
  for (const int16_t outs : {1, 2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.code) + ", outs " + std::to_string(outs));
      Situation(0, outs);
      QuickPlayWhereTheThirdOutEndsTheGame();
      // No rolls are scripted because quick play skips the whole block that rolls; the code must
      // come out without any.
      Script({});
      c.call(told);
      EXPECT_EQ(Codes(), c.code);
      // Neither an opener nor a catch may appear, at one out or at two.
      EXPECT_TRUE(Lines().empty());
      ExpectNoOutLine();
    }
  }
}

TEST_F(LinePopFoulNarration, LinesByRollAndTheOutLineOfEachFamily) {
  struct Case {
    Call call;
    int16_t outs;
    // One number where the opener ends the call, two where a catch roll follows. Many sit on the
    // edge of a band: 54 opens the batter's band for first base, and 74 the looper to second.
    std::vector<int> rolls;
    LineList lines;
    const char* code;
    // For line and foul outs this is true just where outs is 2; for pop-outs it is true at any
    // count.
    bool outLine;
  };
  // The same first roll is used on two tables on purpose of the check: 54 gives "KESSINGER LINES
  // IT ..." to first but "LINED!" to the pitcher, whose openers leave the batter out.
  const Case cases[] = {
      {NarrateLineOutToFirst, 0, {54, 0}, {"KESSINGER LINES IT ...", "SNAGGED BY LENDENON!"}, "LO 3", false},
      {NarrateLineOutToFirst,
       1,
       {90, 85},
       {"SOFT LINER", "CAUGHT BY LENDENON", "LENDENON TOOK THAT ONE RIGHT OFF HIS SHOE-TOPS!"},
       "LO 3",
       false},
      {NarrateLineOutToSecond,
       2,
       {0, 92},
       {"HOT SMASH!", "EIS HAS IT", "IT WAS HIT WELL BUT RIGHT AT EIS"},
       "LO 4",
       true},
      {NarrateLineOutToShort, 0, {64, 99}, {"LINED!", "ARRELSON PULLS IT IN", "EAVER CATCHES A BREAK"}, "LO 6", false},
      {NarrateLineOutToPitcher, 0, {54, 22}, {"LINED!", "RIGHT AT EAVER!"}, "LO 1", false},
      {NarrateLineOutToPitcher,
       0,
       {72, 95},
       {"LINE SMASH!", "EAVER CAUGHT IT!", "THAT WAS SELF-DEFENSE!"},
       "LO 1",
       false},
      // Every pop-out asks for the out line.
      {NarratePopOutToSecond, 0, {74}, {"A LITTLE LOOPER ...", "CAUGHT IN THE AIR BY EIS"}, "PO 4", true},
      {NarratePopOutToSecond, 1, {68}, {"A LITTLE WEAK POP UP TO SECOND", "EIS QUICKLY PUTS IT AWAY"}, "PO 4", true},
      {NarratePopOutToSecond,
       0,
       {80, 66},
       {"POPPED UP, SHALLOW RIGHT FIELD", "EIS TAKING CONTROL, WAVES EVERYONE OFF"},
       "PO 4",
       true},
      {NarratePopOutToCatcher,
       0,
       {0, 33},
       {"JAMMED HIM, KESSINGER POPS IT STRAIGHT UP", "ROTE IS CALLING FOR IT"},
       "PO 2",
       true},
      {NarratePopOutToFirst, 0, {90}, {"A LITTLE WEAK POP UP TO FIRST", "LENDENON QUICKLY PUTS IT AWAY"}, "PO 3", true},
      {NarratePopOutToThird,
       0,
       {21, 0},
       {"POPPED UP, LEFT SIDE", "CHARLES CAMPS UNDER IT", "CHARLES PUTS IT AWAY"},
       "PO 5",
       true},
      {NarratePopOutToShort, 0, {95}, {"A LITTLE LOOPER INTO LEFT", "IT IS CAUGHT BY ARRELSON"}, "PO 6", true},
      {NarratePopOutToShort,
       0,
       {16, 13},
       {"POPPED UP, SHALLOW LEFT", "ARRELSON OUT", "BACKPEDALLING, AND NOW HE'S UNDER IT"},
       "PO 6",
       true},
      {NarrateFoulOutToSecond,
       1,
       {80},
       {"POPPED FOUL, DOWN THE LINE", "EIS IS GIVING CHASE", "HE'S GOT IT!"},
       "FO 4",
       false},
      {NarrateFoulOutToShort,
       2,
       {40, 45},
       {"THIS ONE'S POPPED UP IN FOUL GROUND", "ARRELSON HAS ROOM", "HE HAS IT IN FRONT OF THE DUGOUT"},
       "FO 6",
       true},
      {FoulToFirst,
       0,
       {90},
       {"POPS HIM UP, FAIR TERRITORY", "NOW IT DRIFTS INTO FOUL GROUND", "LENDENON MAKES THE GRAB"},
       "FO 3",
       false},
      {FoulToFirst,
       0,
       {0, 96},
       {"POPPED UP, FOUL TERRITORY", "LENDENON BY THE STANDS, HE LEANS OVER THE RAILING", "HE'S GOT IT"},
       "FO 3",
       false},
      {FoulToThird,
       0,
       {99},
       {"POPPED UP THIRD BASE SIDE, FAIR GROUND", "NOW IT DRIFTS INTO FOUL GROUND", "CHARLES SQUEEZES IT"},
       "FO 5",
       false},
      {FoulToThird,
       0,
       {0, 47},
       {"POPPED UP, FOUL TERRITORY", "IT LOOKS LIKE CHARLES WILL HAVE A PLAY",
        "LEANING ON THE DUGOUT RAIL, HE'S GOT IT"},
       "FO 5",
       false},
      {FoulToCatcher, 0, {60}, {"POPS HIM UP, BEHIND THE PLATE", "ROTE TOSSES THE MASK", "HE'S GOT IT"}, "FO 2", false},
  };
  for (const Case& c : cases) {
    // Labelled by the last line told, since a code such as "LO 3" stands in more than one case.
    // This needs a case to list at least one line.
    SCOPED_TRACE(c.lines.back());
    Situation(0, c.outs);
    Script(c.rolls);
    c.call(told);
    // The number of lines is passed because pop-outs, and other outs with two down, go on to an
    // out line after the call's own lines.
    EXPECT_EQ(CallLines(c.lines.size()), c.lines);
    EXPECT_EQ(Codes(), c.code);
    // Compared with the case's flag in both directions, so an out line asked for too often fails
    // as well as a missing one.
    EXPECT_EQ(OutLineAskedFor(), c.outLine);
  }
}

TEST_F(LinePopFoulNarration, TheRollsNoPopCatchBandHoldsWriteNoCatchLine) {
  struct Case {
    Call call;
    int catchRoll;
    const char* fielder;
  };
  // Third base is silent on 23 and 64, short on 23 alone; 64 to short has a catch line and is
  // therefore not a case here.
  for (const Case& c : {Case{NarratePopOutToThird, 23, "CHARLES"}, Case{NarratePopOutToThird, 64, "CHARLES"},
                        Case{NarratePopOutToShort, 23, "ARRELSON"}}) {
    SCOPED_TRACE(c.catchRoll);
    Situation(0, 0);
    // An opening roll of 30 suits both tables: it falls in 30-39 for third and in 25-34 for short,
    // and both bands say the same line without ending the call.
    Script({30, c.catchRoll});
    c.call(told);
    EXPECT_EQ(Lines().front(), "HIT STRAIGHT UP IN THE INFIELD");
    // The opener names nobody, so the fielder's name in any line would mean that a neighbouring
    // catch band had taken the roll.
    for (const std::string& line : Lines()) EXPECT_EQ(line.find(c.fielder), std::string::npos) << line;
    // A silent catch must not cut the call short: the pop-out still reaches its end.
    EXPECT_TRUE(OutLineAskedFor());
  }
}

TEST_F(LinePopFoulNarration, TheLastBandOfALineOutLeavesThePitcherNamed) {
  Situation(0, 0);
  // 0 takes the first opener and 97 the last catch band, 95-99, where the name changes from the
  // third baseman to the pitcher between two lines.
  Script({0, 97});
  NarrateLineOutToThird(told);
  EXPECT_EQ(Lines(), (LineList{"HOT SMASH!", "CHARLES PULLS IT IN!",
                               "SO, EAVER CATCHES A BREAK AS THAT ONE WAS TICKETED TO LEFT FIELD"}));
  // Position and name are both checked after the call: the fielder left in the state is the
  // pitcher, not the man who made the catch.
  EXPECT_EQ(told.state.FielderPosition[0], 1);
  EXPECT_EQ(told.state.FielderName, "EAVER");
  Situation(0, 0);
  // 95 is the lowest roll of the last band; 94 would still say that the ball was hit right at the
  // second baseman.
  Script({0, 95});
  NarrateLineOutToSecond(told);
  EXPECT_EQ(Lines().back(), "EAVER BREATHES A SIGH OF RELIEF, THAT BALL HAD BASE-HIT WRITTEN ALL OVER IT");
}

TEST_F(LinePopFoulNarration, FoulTerritoryOfTheHomeParks) {
  struct Case {
    // Two arguments, unlike Call, so that the starred play can vary by case.
    void (*call)(Game&, int16_t);
    const char* home;
    // -1 stands for a starred play and 0 for none; the code under test asks merely whether it is
    // zero.
    int16_t starred;
    std::vector<int> rolls;
    LineList lines;
  };
  // The cases also cover the ways back to the rolled lines: the Athletics without a starred play,
  // and the Yankees on a foul to first. The Mets on 95 get the three screen lines from the
  // ordinary opener, without the line about the stadium.
  const Case cases[] = {
      {NarrateFoulOutToFirst,
       "ORIOLES",
       -1,
       {50},
       {"POPPED UP, FOUL TERRITORY", "LENDENON IS IN FRONT OF THE FIRST BASE STANDS"}},
      {NarrateFoulOutToFirst,
       "ATHLETICS",
       -1,
       {50},
       {"POPPED UP, FOUL TERRITORY", "LENDENON IS IN FRONT OF THE FIRST BASE STANDS",
        "HE MAKES THE CATCH IN THS ENORMOUS FOUL TERRITORY"}},
      // The club's name is trimmed for the test.
      {NarrateFoulOutToThird,
       "GIANTS   ",
       -1,
       {50},
       {"POPPED UP, FOUL TERRITORY", "CHARLES IS IN FRONT OF THE THIRD BASE STANDS",
        "HE MAKES THE CATCH IN THS HUGE FOUL TERRITORY"}},
      {NarrateFoulOutToFirst,
       "ATHLETICS",
       0,
       {50, 50},
       {"THIS ONE'S POPPED UP IN FOUL GROUND", "LENDENON MAKES THE GRAB"}},
      // The room behind the plate is the catcher's alone.
      {NarrateFoulOutToFirst,
       "YANKEES",
       -1,
       {50, 50},
       {"THIS ONE'S POPPED UP IN FOUL GROUND", "LENDENON MAKES THE GRAB"}},
      {NarrateFoulOutToCatcher,
       "YANKEES",
       -1,
       {10},
       {"POPPED STRAIGHT UP", "BACK BY THE SCREEN", "ROTE HAS IT",
        "PLENTY OF ROOM BEHIND THE DISH HERE AT THE STADIUM"}},
      {NarrateFoulOutToCatcher, "METS", -1, {95}, {"POPPED STRAIGHT UP", "BACK BY THE SCREEN", "ROTE HAS IT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.home) + " " + std::to_string(c.starred));
    // With one out a foul out asks for no out line, so the lines can be compared whole below.
    Situation(0, 1);
    told.state.HomeTeamName = c.home;
    Script(c.rolls);
    c.call(told, c.starred);
    EXPECT_EQ(Lines(), c.lines);
    // Shows that the park lines take one roll and the ordinary path two: a catch roll left over
    // would fail here.
    EXPECT_TRUE(RollsUsed());
    EXPECT_FALSE(OutLineAskedFor());
  }
}

}  // namespace
}  // namespace tvr
