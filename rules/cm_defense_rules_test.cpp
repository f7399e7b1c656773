/*
 * Checks the defensive lookups against tables of hand-written situations, many of them in pairs
 * just inside and just outside a limit. Each table test loops over its local cases and hands the
 * situation to the lookup, together with a draw or flags where the lookup takes them. The lookups
 * keep no state, so neither tests nor rows depend on order. The inner braces of a row fill
 * CmSituation by position: inning, baseState, outs, lead.
 */
#include "rules/cm_defense_rules.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

struct InfieldCase {
  const char* what;
  CmSituation x;
  // Rows whose label names no draw use 0 when Normal is expected, since every Dice limit admits 0,
  // and 99 when a setting is expected, which shows that the setting needs no lucky draw.
  int d100;
  InfieldSetting expected;
};

TEST(CmInfieldSettingTest, ByInningBasesMarginAndDraw) {
  using enum InfieldSetting;
  // The tied 8th with first and third walks through one pair of bands: 49 still fits 0..49 and
  // gives In, 50 and 89 fit 50..89 and give CornersIn, and 90 fits neither, so the result is
  // Normal. With the bases loaded and a lead of 1, the draw 50 gives CornersIn with none out but
  // In with one out, because the In band then runs to 74.
  const InfieldCase cases[] = {
      {"two outs: nothing", {8.0f, 3, 2, 0}, 0, Normal},
      {"no runner on third", {8.0f, 5, 0, 0}, 0, Normal},
      {"9th, one out, lead 1: in", {8.0f, 3, 1, 1}, 99, In},
      {"9th, one out, lead 2: normal", {8.0f, 3, 1, 2}, 0, Normal},
      {"9th, loaded, trailing: in", {8.5f, 7, 0, -4}, 99, In},
      {"8th first and third tied, d 49: in", {7.0f, 4, 0, 0}, 49, In},
      {"8th first and third tied, d 50: corners", {7.0f, 4, 0, 0}, 50, CornersIn},
      {"8th first and third tied, d 89: corners", {7.5f, 4, 0, 0}, 89, CornersIn},
      {"8th first and third tied, d 90: normal", {7.5f, 4, 0, 0}, 90, Normal},
      {"8th loaded lead 1 none out d 50: corners", {7.0f, 7, 0, 1}, 50, CornersIn},
      {"8th loaded lead 1 one out d 50: in", {7.0f, 7, 1, 1}, 50, In},
      {"8th loaded lead 1 one out d 75: corners", {7.0f, 7, 1, 1}, 75, CornersIn},
      {"8th loaded lead 2 d 49: corners", {7.0f, 7, 1, 2}, 49, CornersIn},
      {"8th loaded lead 3: normal", {7.0f, 7, 1, 3}, 0, Normal},
      {"8th loaded down 1 d 94: corners", {7.0f, 7, 0, -1}, 94, CornersIn},
      {"8th loaded down 2 d 80: normal", {7.0f, 7, 0, -2}, 80, Normal},
      {"3rd loaded down 2: corners", {2.5f, 7, 0, -2}, 99, CornersIn},
      {"3rd third only down 1: normal", {2.0f, 3, 0, -1}, 0, Normal},
      {"3rd second and third down 2 d 75: normal", {2.0f, 6, 0, -2}, 75, Normal},
      {"5th second and third none out lead 1 d 24: in", {4.0f, 6, 0, 1}, 24, In},
      {"5th second and third none out lead 1 d 25: normal", {4.0f, 6, 0, 1}, 25, Normal},
      {"5th second and third one out lead 1 d 49: in", {4.0f, 6, 1, 1}, 49, In},
      {"5th second and third one out down 1: in", {4.0f, 6, 1, -1}, 99, In},
      {"6th third lead 2: in", {5.0f, 3, 0, 2}, 99, In},
      {"6th second and third lead 2 d 25: normal", {5.5f, 6, 0, 2}, 25, Normal},
      {"7th third lead 2 d 49: in", {6.0f, 3, 0, 2}, 49, In},
      {"7th third lead 2 d 50: normal", {6.0f, 3, 0, 2}, 50, Normal},
      {"7th first and third lead 2 d 49: corners", {6.5f, 4, 0, 2}, 49, CornersIn},
  };
  // EXPECT_EQ does not stop the loop, so one run reports every failing row, and the label tells
  // which one it was.
  for (const InfieldCase& c : cases) EXPECT_EQ(CmInfieldSetting(c.x, c.d100), c.expected) << c.what;
}

struct WalkCase {
  const char* what;
  CmSituation x;
  int d100;
  // Decides only from the 7th on with the fielding side one or two runs behind; the other walk
  // rows ignore it.
  bool closerUsed;
  bool expected;
};

TEST(CmIntentionalWalkTest, ByInningBasesMarginAndDraw) {
  // The margin test turns round at the 7th. Before it the margin must be at least -3, so -3 walks
  // and -4 does not, even on draw 0; from the 7th, -3 or worse walks with second or second and
  // third occupied. Outs are 2 throughout because the caller checks them and the lookup does not
  // read them.
  const WalkCase cases[] = {
      {"4th second and third down 3", {3.0f, 6, 2, -3}, 99, false, true},
      {"4th second and third down 4", {3.0f, 6, 2, -4}, 0, false, false},
      {"4th second only d 49", {3.0f, 2, 2, 0}, 49, false, true},
      {"4th second only d 50", {3.0f, 2, 2, 0}, 50, false, false},
      {"4th first and third lead 2 d 4", {3.0f, 4, 2, 2}, 4, false, true},
      {"4th first and third lead 3 d 0", {3.0f, 4, 2, 3}, 0, false, false},
      {"7th second down 1, their closer in", {6.0f, 2, 2, -1}, 99, true, true},
      {"7th second down 1, closer not in", {6.0f, 2, 2, -1}, 0, false, false},
      {"7th second up 1", {6.0f, 2, 2, 1}, 0, true, false},
      {"7th second and third down 3", {6.5f, 6, 2, -3}, 99, false, true},
      {"7th first and third down 3", {6.5f, 4, 2, -3}, 0, false, false},
  };
  for (const WalkCase& c : cases) EXPECT_EQ(CmIntentionalWalk(c.x, c.d100, c.closerUsed), c.expected) << c.what;
}

// The two groups differ in each value compared here, so swapping them would fail all six checks.
TEST(CmTiringLimitsTest, OlderSeasonsAreQuicker) {
  EXPECT_EQ(CmTiringLimits(false).starterRunsWithoutHomeRun, 5);
  EXPECT_EQ(CmTiringLimits(false).starterRuns, 7);
  EXPECT_EQ(CmTiringLimits(false).relieverEarnedRuns, 5);
  EXPECT_EQ(CmTiringLimits(true).starterRunsWithoutHomeRun, 4);
  EXPECT_EQ(CmTiringLimits(true).starterRuns, 5);
  EXPECT_EQ(CmTiringLimits(true).relieverEarnedRuns, 4);
}

// A home run scores the runners plus the batter, so it cannot tie when the lead exceeds that sum.
// Lead 4 with two runners holds, as 3 runs score; loaded, 4 score and tie.
TEST(CmHoldRulesTest, LeadsByRunners) {
  struct Case {
    int lead;
    int16_t bases;
    bool cannotTie, safeWithRunners;
  };
  // The two answers part only with the bases empty, as in {2, 0} and {3, 0}: the second rule
  // requires a runner.
  const Case cases[] = {
      {5, 7, true, true},   {4, 7, false, false}, {4, 6, true, true},   {3, 3, true, true},
      {3, 4, false, false}, {2, 0, true, false},  {2, 1, false, false}, {3, 0, true, false},
      {1, 0, false, false}, {4, 1, true, true},   {5, 4, true, true},   {3, 5, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CmHomeRunCannotTie(c.lead, c.bases), c.cannotTie) << c.lead << " " << c.bases;
    EXPECT_EQ(CmSafeLeadWithRunners(c.lead, c.bases), c.safeWithRunners) << c.lead << " " << c.bases;
  }
}

TEST(CmRandomChangeTest, BandsBySeasonGroup) {
  struct Case {
    const char* what;
    CmSituation x;
    int d100;
    bool newer, older;
  };
  // The 5.5 row fails on the inning check before any table row is tried. With none out and a close
  // score the limits are 24 and 9, so draw 24 separates the season groups and draw 9 satisfies
  // both. The lead 2 rows have an older limit of -1, which switches them off for that group
  // whatever the draw.
  const Case cases[] = {
      {"5.5: never", {5.5f, 1, 0, 0}, 0, false, false},
      {"runner on, none out, tied, d 24", {6.0f, 1, 0, 0}, 24, true, false},
      {"runner on, none out, tied, d 9", {6.0f, 1, 0, 0}, 9, true, true},
      {"scoring position, one out, d 49", {7.0f, 2, 1, -5}, 49, true, false},
      {"scoring position, two out, d 24", {7.0f, 6, 2, 1}, 24, true, true},
      {"lead 2, second and third, d 24", {7.0f, 6, 1, 2}, 24, true, false},
      {"lead 2, first and second", {7.0f, 5, 0, 2}, 0, false, false},
      {"lead 6", {7.0f, 1, 0, -6}, 0, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CmRandomChange(c.x, c.d100, false), c.newer) << c.what;
    EXPECT_EQ(CmRandomChange(c.x, c.d100, true), c.older) << c.what;
  }
}

// Neither answer implies the other, so each case states both. In the 9th, three up with one out
// and empty bases is a choice situation only, while four up with two runners is a call situation
// only.
TEST(CmCloserTest, SaveSituations) {
  struct Case {
    const char* what;
    CmSituation x;
    bool call, choice;
  };
  const Case cases[] = {
      {"9th lead 3 none out empty", {8.0f, 0, 0, 3}, true, true},
      {"9th lead 3 one out empty", {8.0f, 0, 1, 3}, false, true},
      {"9th lead 3 one out runner on first", {8.0f, 1, 1, 3}, true, true},
      {"8th lead 1 two out runner on first", {7.0f, 1, 2, 1}, false, false},
      {"8th lead 1 two out runner on second", {7.5f, 2, 2, 1}, true, true},
      {"8th lead 1 one out runner on second", {7.0f, 2, 1, 1}, false, false},
      {"8th lead 2 two out first and third", {7.0f, 4, 2, 2}, false, false},
      {"9th lead 4 first and second", {8.5f, 5, 0, 4}, true, false},
      {"9th lead 4 one runner", {8.5f, 1, 1, 4}, false, false},
      {"9th lead 5 loaded", {9.0f, 7, 2, 5}, true, false},
      {"9th tied", {8.0f, 7, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CmCloserCallSituation(c.x), c.call) << c.what;
    EXPECT_EQ(CmCloserChoiceSituation(c.x), c.choice) << c.what;
  }
}

TEST(CmLeftySpecialistTest, ByInningSituationAndDraw) {
  // Character codes of the batting sides; the lookup compares with 76 alone, so any other code
  // counts as not left.
  constexpr int16_t L = 76, R = 82;
  struct Case {
    const char* what;
    CmSituation x;
    // Selects the half inning that must match exactly: 6.0 or 7.0 when true, 6.5 or 7.5 when
    // false. Halves are exact in a float, so equality works.
    bool homeFields;
    int16_t onDeck, inTheHole;
    int d100;
    bool older, expected;
  };
  // Most 8th inning rows pass R for both batters, because a left-handed batter on deck in the 8th
  // would call the specialist at once and hide the bases, outs and lead under test. Draw 60 in the
  // 7th passes the visitors' newer limit of 79 but fails the home limit of 49 and the visitors'
  // older limit of 50.
  const Case cases[] = {
      {"visitors bottom 8th, on deck left, any draw", {7.5f, 0, 0, 0}, false, L, R, 99, false, true},
      {"visitors bottom 9th: no rule", {8.5f, 0, 0, 0}, false, L, L, 0, false, false},
      {"home top 7th, on deck left, d 60", {6.0f, 0, 0, 0}, true, L, R, 60, false, false},
      {"visitors bottom 7th, on deck left, d 60", {6.5f, 0, 0, 0}, false, L, R, 60, false, true},
      {"visitors bottom 7th, on deck left, d 60, older", {6.5f, 0, 0, 0}, false, L, R, 60, true, false},
      {"visitors bottom 7th, d 50, older", {6.5f, 0, 0, 0}, false, L, R, 50, true, true},
      {"home top 7th, both next left", {6.0f, 0, 0, 0}, true, L, L, 99, false, true},
      {"home at 6.5 is not its inning", {6.5f, 0, 0, 0}, true, L, L, 0, false, false},
      {"8th loaded two out lead 2", {7.0f, 7, 2, 2}, true, R, R, 99, false, true},
      {"8th loaded two out lead -2", {7.0f, 7, 2, -2}, true, R, R, 99, false, true},
      {"8th loaded two out lead 3", {7.0f, 7, 2, 3}, true, R, R, 0, false, false},
      {"8th runner on second two out tied", {7.0f, 2, 2, 0}, true, R, R, 99, false, true},
      {"8th scoring position none out lead 1 d 49", {7.0f, 3, 0, 1}, true, R, R, 49, false, true},
      {"8th scoring position none out lead 1 d 50", {7.0f, 3, 0, 1}, true, R, R, 50, false, false},
      {"8th scoring position one out d 74", {7.0f, 3, 1, -1}, true, R, R, 74, false, true},
      {"8th scoring position one out d 38 older", {7.0f, 3, 1, -1}, true, R, R, 38, true, false},
      {"8th empty none out", {7.0f, 0, 0, 0}, true, R, R, 0, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CmLeftySpecialistCall(c.x, c.homeFields, c.onDeck, c.inTheHole, c.d100, c.older), c.expected) << c.what;
}

}  // namespace
}  // namespace tvr
