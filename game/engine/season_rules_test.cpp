/*
 * Checks the shared season rules in three parts: the rounding of innings, the season predicates
 * over a table of codes, and the lookups of fielders and batters. The first two need no game. The
 * last uses a fixture whose two lineups differ in every name and in where the pitcher is found, so
 * a result shows which side and which source it came from.
 */
#include "game/engine/season_rules.h"

#include <gtest/gtest.h>

#include "common/formats/game_side.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

TEST(SeasonRules, RoundInningsPitchedBands) {
  struct Case {
    float innings;
    float rounded;
  };
  // The inputs cover the band edges (0.1, 0.2, 2.5) and the gaps between bands (0.45, 0.85, 5.8),
  // where only the whole part is left.
  const Case cases[] = {
      {0.0f, 0.0f},  {0.333f, 0.33f}, {0.666f, 0.67f}, {0.999f, 1.0f}, {8.991f, 9.0f},
      {6.15f, 6.0f}, {5.8f, 5.0f},    {4.05f, 4.0f},   {3.0f, 3.0f},   {2.5f, 2.67f},
      {0.1f, 0.0f},  {0.2f, 0.33f},   {0.45f, 0.0f},   {0.85f, 0.0f},  {12.333f, 12.33f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundInningsPitched(c.innings), c.rounded) << c.innings;
  // Outs added one at a time, as the recorders add them.
  float innings = 0.0f;
  // Adding in float gathers a small error, so the sum is near 8.991 but need not equal it. Its
  // fraction still falls in the band from 0.9 to 1.0, which rounds up to 9.
  for (int out = 1; out <= 27; ++out) innings += 0.333f;
  EXPECT_FLOAT_EQ(RoundInningsPitched(innings), 9.0f);
}

TEST(SeasonRules, SeasonPredicatesByCode) {
  // The flags default to false, so a row names just the predicates that hold and a forgotten one
  // shows up as a failure.
  struct Case {
    int code;
    bool dhInAlPark = false;
    bool dhInNlPark = false;
    bool older = false;
    bool not64Or71 = false;
    bool is64Or71 = false;
    bool not64Or71ForSteals = false;
  };
  // Each season code with the predicates that hold for it; the others are false.
  const Case cases[] = {
      {.code = 1, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 5, .older = true, .is64Or71 = true},
      {.code = 6, .older = true, .is64Or71 = true},
      {.code = 9, .older = true, .is64Or71 = true},
      {.code = 11, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 13, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 15, .dhInAlPark = true, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 16, .dhInAlPark = true, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 18, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 19, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 22, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 2, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 3, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 4, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 7, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 8, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 14, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 17, .dhInAlPark = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 10, .older = true, .is64Or71 = true},
      {.code = 12, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 20, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 21, .older = true, .not64Or71 = true, .not64Or71ForSteals = true},
      {.code = 0, .dhInAlPark = true, .dhInNlPark = true, .not64Or71ForSteals = true},
      {.code = 23, .dhInAlPark = true, .dhInNlPark = true, .not64Or71ForSteals = true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsDesignatedHitterInUse(c.code, 0), c.dhInAlPark) << c.code;
    // League 1 is a National League park. The designated hitter is expected there for codes 0 and
    // 23 alone, the two that the catalogue does not hold.
    EXPECT_EQ(IsDesignatedHitterInUse(c.code, 1), c.dhInNlPark) << c.code;
    EXPECT_EQ(IsOlderSeason(c.code), c.older) << c.code;
    EXPECT_EQ(IsNotSeason64Or71(c.code), c.not64Or71) << c.code;
    EXPECT_EQ(IsSeason64Or71(c.code), c.is64Or71) << c.code;
    EXPECT_EQ(IsNotSeason64Or71ForSteals(c.code), c.not64Or71ForSteals) << c.code;
  }
}

// Gives both sides a full lineup, plus a current pitcher who is not in it.
class FielderNames : public ::testing::Test {
 protected:
  // One scripted source serves as both of the game's random streams. It and the screen are
  // declared before g, so they exist when g is built.
  FielderNames() : g(rng, rng, screen) {
    GameState& s = g.state;
    s.LeagueSeasonCode = 16;  // 1977 NL: the park decides the designated hitter
    const char* visitors[] = {"",       "VAALPHA", "VBBRAVO", "VCCHARLIE", "VDDELTA",
                              "VEECHO", "VFFOX",   "VGGOLF",  "VHHOTEL",   "VIINDIA"};
    const char* home[] = {"",        "  HAADAMS  ", "HBBAKER", "HCCLARK", "HDDAVIS",
                          "HEEVANS", "HFFOSTER",    "HGGRANT", "HHHAYES", "HIIRWIN"};
    // Index 0 is unused. The visitors have a designated hitter (10) in slot 5 and no pitcher; the
    // home side has its pitcher (1) in slot 9 and no designated hitter.
    const int16_t positions[] = {0, 8, 6, 3, 9, 10, 7, 5, 2, 4};
    const int16_t homePositions[] = {0, 4, 6, 8, 3, 7, 9, 5, 2, 1};
    for (int slot = 1; slot <= 9; ++slot) {
      s.VisitorLineup[slot] = visitors[slot];
      s.HomeLineup[slot] = home[slot];
      s.VisitorPositions[slot] = positions[slot];
      s.HomePositions[slot] = homePositions[slot];
    }
    // Neither pitcher's name occurs in a lineup, so the result tells the pitcher field from the
    // lineup slot. The blanks around this one show whether the name was trimmed.
    s.HomePitcher = " HZREPLACE ";
    s.VisitorPitcher = "VZSTARTER";
  }
  // Goes through the state as the game does: the position is put in FielderPosition[0] and the
  // name read back from FielderName.
  std::string FielderAt(int16_t position) {
    g.state.FielderPosition[0] = position;
    LoadFielderName(g);
    return g.state.FielderName;
  }

  ScriptedRandom rng;
  HeadlessScreen screen;
  Game g;
};

TEST_F(FielderNames, WithTheDesignatedHitterThePitcherIsTheCurrentPitcher) {
  g.state.HomeLeague = 0;
  ASSERT_TRUE(IsDesignatedHitterInUse(g));
  // With the visitors at bat the home side fields, so position 1 gives HomePitcher and position 6
  // the home slot 2.
  SetBattingSide(g.state, Side::Visitors);
  EXPECT_EQ(FielderAt(1), "REPLACE");
  // This lookup returns the name as stored, with its blanks and prefix.
  EXPECT_EQ(GetFielderNameAt(g, 1), " HZREPLACE ");
  EXPECT_EQ(FielderAt(6), "BAKER");
  EXPECT_EQ(FielderAt(4), "ADAMS") << "trimmed before the prefix is dropped";
  EXPECT_EQ(GetFielderNameAt(g, 4), "  HAADAMS  ");
  SetBattingSide(g.state, Side::Home);
  EXPECT_EQ(FielderAt(1), "STARTER");
  EXPECT_EQ(FielderAt(6), "BRAVO");
  EXPECT_EQ(FielderAt(2), "HOTEL");
}

TEST_F(FielderNames, WithoutTheDesignatedHitterThePitcherIsTheLineupsPitcher) {
  g.state.HomeLeague = 1;
  ASSERT_FALSE(IsDesignatedHitterInUse(g));
  SetBattingSide(g.state, Side::Visitors);
  EXPECT_EQ(FielderAt(1), "IRWIN") << "the lineup's pitcher, not the new one not yet in the lineup";
  EXPECT_EQ(GetFielderNameAt(g, 1), "HIIRWIN");
  SetBattingSide(g.state, Side::Home);
  // The visitors' lineup holds no pitcher (a designated hitter at slot 5).
  EXPECT_EQ(FielderAt(1), "");
  EXPECT_EQ(GetFielderNameAt(g, 1), "");
  // No slot from 1 to 9 holds position 0, so the search ends without a name.
  EXPECT_EQ(FielderAt(0), "");
}

TEST_F(FielderNames, BatterPositionAbbreviations) {
  SetBattingSide(g.state, Side::Visitors);
  // Follows the visitors' position codes slot by slot: 8 is "CF", 6 is "SS", 10 is "DH".
  const char* expected[] = {"", "CF", "SS", "1B", "RF", "DH", "LF", "3B", "C  ", "2B"};
  for (int16_t slot = 1; slot <= 9; ++slot) EXPECT_EQ(GetBatterPositionAbbrev(g, slot), expected[slot]) << slot;
  SetBattingSide(g.state, Side::Home);
  EXPECT_EQ(GetBatterPositionAbbrev(g, 9), "P  ");
  // Code 0 lies below the range 1..10 and yields no abbreviation.
  g.state.HomePositions[9] = 0;
  EXPECT_EQ(GetBatterPositionAbbrev(g, 9), "");
  // A flag of 2 is neither batting nor fielding, so the answer is empty although slot 1 has a
  // valid position.
  g.state.VisitorBatting = 2;
  EXPECT_EQ(GetBatterPositionAbbrev(g, 1), "");
}

}  // namespace
}  // namespace tvr
