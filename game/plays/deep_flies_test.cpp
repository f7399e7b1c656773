/*
 * Checks deep flies from the chart lookup up to whole plays. The first tests call DecideDeepFly
 * and HomeRunFactorSide directly; the rest use a fixture that sets up bases, outs, cards and
 * weather, scripts the dice and manager answers, and then reads the game state, the score sheet
 * codes and the log of what was shown. Plays start either from ResolveDeepFly, with the caller's
 * fields filled in by DeepFlyTo, or straight from one of the three field outs.
 */
#include "game/plays/deep_flies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/out_play_test_support.h"

namespace tvr {
namespace {

// The cases probe both edges of a band: at total 7 a 0 is caught, a 1 rerolls and a 2 is a home
// run. Totals 12 and -15 lie outside the table, where the die does not matter.
TEST(DeepFlyChart, TheTotalSetsTheHomeRunBandAndTheRerollFace) {
  const struct {
    int16_t total;
    int16_t die;
    DeepFlyDecision decision;
  } cases[] = {
      {12, 0, DeepFlyDecision::HomeRun}, {10, 0, DeepFlyDecision::HomeRun}, {9, 0, DeepFlyDecision::Reroll},
      {9, 1, DeepFlyDecision::HomeRun},  {8, 0, DeepFlyDecision::Caught},   {7, 0, DeepFlyDecision::Caught},
      {7, 1, DeepFlyDecision::Reroll},   {7, 2, DeepFlyDecision::HomeRun},  {1, 4, DeepFlyDecision::Reroll},
      {0, 4, DeepFlyDecision::Caught},   {0, 5, DeepFlyDecision::HomeRun},  {-3, 6, DeepFlyDecision::Reroll},
      {-4, 6, DeepFlyDecision::Caught},  {-8, 9, DeepFlyDecision::HomeRun}, {-9, 9, DeepFlyDecision::Reroll},
      {-9, 8, DeepFlyDecision::Caught},  {-10, 9, DeepFlyDecision::Caught}, {-15, 9, DeepFlyDecision::Caught},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecideDeepFly(c.total, c.die), c.decision) << "total " << c.total << " die " << c.die;
}

TEST(DeepFlyChart, TheParkFactorFollowsTheSideTheBatterHitsFrom) {
  EXPECT_EQ(HomeRunFactorSide("RIGHT", "L"), BatterSide::Right);
  EXPECT_EQ(HomeRunFactorSide("LEFT ", "L"), BatterSide::Left);
  // A switch hitter against a left-hander bats right.
  EXPECT_EQ(HomeRunFactorSide("BOTH", "L"), BatterSide::Right);
  // Lower case must match too, and a switch hitter turns around to the left side against a
  // right-hander.
  EXPECT_EQ(HomeRunFactorSide("both", "r"), BatterSide::Left);
  EXPECT_EQ(HomeRunFactorSide("BOTH", "X"), std::nullopt);
  // An empty batter side gives no factor even though the hand is known.
  EXPECT_EQ(HomeRunFactorSide("", "R"), std::nullopt);
  // A pitcher of no known hand: no factor for any batter.
  for (const char* hand : {"X", " ", ""}) {
    EXPECT_EQ(HomeRunFactorSide("RIGHT", hand), std::nullopt) << '"' << hand << '"';
    EXPECT_EQ(HomeRunFactorSide("LEFT", hand), std::nullopt) << '"' << hand << '"';
  }
}

class DeepFly : public testing_support::OutPlayFixture {
 protected:
  // A deep fly of the batter's card to `fielder`, played out here.
  void DeepFlyTo(int16_t fielder, int16_t homeRunRating, int16_t parkRight) {
    // Set before the cards are written, so that the written card carries this rating.
    pitcher.HomeRunRating = homeRunRating;
    WritePlayerCards();
    GameState& s = game.state;
    // The trailing blanks are deliberate: the expected announcer line has the park's name trimmed.
    s.BallparkName = "SHEA STADIUM  ";
    s.ParkHomeRunFactorRight = parkRight;
    // Far from the right-handed factors used here, so picking the wrong side would move the total
    // and change the outcome.
    s.ParkHomeRunFactorLeft = -7;
    s.FielderPosition[0] = fielder;
    (fielder == 7 ? s.DeepFlyLeft : fielder == 9 ? s.DeepFlyRight : s.DeepFlyCenter) = 1;
    // Has ResolveDeepFly play the catch itself; the range-check test sets it back to 0.
    s.HitCredited = 1;
  }
  void Wind(int16_t direction, int16_t speed) {
    game.Weather.WindDirection = direction;
    game.Weather.WindSpeed = speed;
  }
};

// The deep-fly chart's cell of a home-run total: totals past ten mark the
// rows of 10 and -10; quick play marks nothing.
TEST_F(DeepFly, TheChartRowOfTheTotal) {
  const struct {
    int16_t total;
    const char* mark;
  } cases[] = {
      {12, "mark 78,106,44,14"}, {10, "mark 78,106,44,14"},  {3, "mark 78,211,44,14"},
      {0, "mark 78,256,44,14"},  {-11, "mark 78,406,44,14"}, {-10, "mark 78,406,44,14"},
  };
  // A speed of 500 is normal play, where the chart is marked; the speed of 1 further down is quick
  // play.
  game.state.AnnouncerSpeed = 500;
  for (const auto& c : cases) {
    shown.log.clear();
    HighlightDeepFly(game, c.total);
    EXPECT_TRUE(shown.Saw(c.mark)) << c.total;
  }
  shown.log.clear();
  game.state.AnnouncerSpeed = 1;
  HighlightDeepFly(game, 3);
  EXPECT_TRUE(shown.log.empty());
}

// The total is rating plus park plus wind: 3 + 4 + 2 = 9 with the wind out, and 7 without it. The
// rerolls column scripts the second die, which is a home run from 5 up whatever the total.
TEST_F(DeepFly, TheHomeRunTotalDecidesAgainstTheDie) {
  // The batter hits right: the park's right-handed factor counts. Wind out
  // to center at 12 mph adds 2.
  const struct {
    int16_t rating, park;
    bool windOut;
    int16_t die;
    std::vector<int> rerolls;
    bool homeRun;
  } cases[] = {
      {3, 4, true, 0, {5}, true},                                   // total 9: a 0 rerolls, 5 to 9 is a home run
      {3, 4, true, 0, {4}, false},  {3, 4, false, 0, {}, false},    // total 7: 0 is caught
      {3, 4, false, 1, {9}, true},                                  // 1 rerolls
      {2, 0, false, 4, {}, true},                                   // total 2: 4 to 9
      {2, 0, false, 3, {}, false},  {0, -3, true, 6, {}, true},     // total -1: 5 rerolls, 6 to 9 home runs
      {0, -3, true, 5, {4}, false}, {-5, -4, true, 8, {3}, false},  // total -7: 9 alone, 8 rerolls
  };
  for (const auto& c : cases) {
    // Bases empty and one out, so a catch makes the second out and still goes through the runners'
    // step.
    Prepare(0, 1);
    Wind(c.windOut ? 2 : 0, c.windOut ? 12 : 0);
    DeepFlyTo(8, c.rating, c.park);
    game.state.DecisionDieValue = c.die;
    Dice(c.rerolls);
    ResolveDeepFly(game, 0);
    const GameState& s = game.state;
    const std::string what =
        "rating " + std::to_string(c.rating) + " park " + std::to_string(c.park) + " die " + std::to_string(c.die);
    // A scripted die left over would mean that an expected reroll never happened.
    EXPECT_EQ(dice.Left(), 0u) << what;
    EXPECT_EQ(s.TeamRuns[0], c.homeRun ? 1 : 0) << what;
    // The home run must count as exactly one hit, and a catch as none.
    EXPECT_EQ(s.VisitorHits, c.homeRun ? 1 : 0) << what;
    EXPECT_EQ(s.Outs, c.homeRun ? 1 : 2) << what;
    if (!c.homeRun) {
      EXPECT_EQ(Codes(), "DF 8") << what;
    }
    EXPECT_EQ(s.WindEffect, c.windOut ? 2 : 0) << what;
  }
}

// These lines must appear even with the announcer's text switched off, and the switch must still
// be off afterward. The total is 3 + 4 + 2 = 9, so the marked row lies at 256 - 135 = 121.
TEST_F(DeepFly, TheRatingLinesAreShownWithThePlayByPlayTextOff) {
  Prepare(0, 0);
  Wind(2, 12);
  DeepFlyTo(8, 3, 4);
  game.state.AnnouncerTextOn = false;
  game.state.DecisionDieValue = 8;
  ResolveDeepFly(game, 0);
  EXPECT_TRUE(SawLine("RHB HOMERUN RATING FOR EAVER = 3"));
  EXPECT_TRUE(SawLine("SHEA STADIUM RHB = 4"));
  EXPECT_TRUE(SawLine("WIND EFFECT = 2"));
  EXPECT_TRUE(shown.Saw("chart 5"));
  EXPECT_TRUE(shown.Saw("mark 78,121,44,14"));  // total 9
  EXPECT_FALSE(game.state.AnnouncerTextOn);
}

TEST_F(DeepFly, AFreshDieDecidesWhenAsked) {
  for (const bool byOption : {false, true}) {
    Prepare(0, 0);
    DeepFlyTo(8, 0, 0);  // total 0: home run on 5 to 9
    GameState& s = game.state;
    s.HomerunRerollOn = byOption;
    // A 0 would be caught at this total, so the run can come only from the fresh 7.
    s.DecisionDieValue = 0;
    Dice({7});
    // The flag is -1 when the option is off, which shows that any nonzero value asks for the roll.
    ResolveDeepFly(game, byOption ? 0 : -1);
    EXPECT_EQ(s.TeamRuns[0], 1) << byOption;
    EXPECT_EQ(s.DecisionDieValue, 7);
  }
}

// Total 0 with a die of 0 is no home run. With HitCredited at 0 the play must stop there, leaving
// the outs, the score sheet and the runner on first untouched for the caller.
TEST_F(DeepFly, ARangeCheckCallerGetsTheDriveBackWhenItIsNoHomeRun) {
  Prepare(1, 0);
  DeepFlyTo(9, 0, 0);
  game.state.HitCredited = 0;
  game.state.DecisionDieValue = 0;
  ResolveDeepFly(game, 0);
  EXPECT_EQ(game.state.Outs, 0);
  EXPECT_EQ(Codes(), "");
  EXPECT_EQ(Bases(), "- - FJENKINS");
  EXPECT_EQ(game.state.HitCredited, 0);
}

TEST_F(DeepFly, ACaughtDeepDriveTakesBackTheHitCountedForIt) {
  Prepare(0, 0);
  DeepFlyTo(7, 0, 0);
  GameState& s = game.state;
  // Stands for a drive already counted in VisitorHits; the catch must bring that count from 1 back
  // to 0 and clear the left-field flag.
  s.DeepFlyHitPending = 1;
  s.VisitorHits = 1;
  s.DecisionDieValue = 0;
  ResolveDeepFly(game, 0);
  EXPECT_EQ(s.VisitorHits, 0);
  EXPECT_EQ(Codes(), "DF 7");
  EXPECT_EQ(s.DeepFlyLeft, 0);
  EXPECT_EQ(game.play.LongFlyFlag, 0);
}

// The field outs are called directly, without DeepFlyTo, so each must set the fielder for its own
// code. A runner on third turns "DF" into "SF" and brings in one run.
TEST_F(DeepFly, TheRunnersOnACaughtDeepFly) {
  // One out; the offense lets no runner try when asked.
  const struct {
    void (*resolve)(Game&);
    int bases;
    bool chart33;
    const char* codes;
    const char* after;
    int runs;
    const char* question;  // asked of the offense, or nullptr
    const char* line;
  } cases[] = {
      {ResolveDeepFlyOutToCenter, 1, true, "DF 8", "- - FJENKINS", 0, "TRY FOR SECOND?", "ENKINS WILL STAY AT FIRST"},
      {ResolveDeepFlyOutToLeft, 1, false, "DF 7", "- - FJENKINS", 0, nullptr, nullptr},
      {ResolveDeepFlyOutToRight, 2, true, "DF 9", "DYOUNG - -", 0, nullptr, "HE WILL BE SAFE AT THIRD!"},
      {ResolveDeepFlyOutToLeft, 2, true, "DF 7", "- DYOUNG -", 0, "TRY FOR THIRD?", nullptr},
      {ResolveDeepFlyOutToCenter, 3, true, "SF 8", "- - -", 1, nullptr, "UNDLEY TAGS UP AND HE'LL SCORE"},
      {ResolveDeepFlyOutToRight, 6, true, "SF 9", "DYOUNG - -", 1, nullptr, "UNDLEY SCORES EASILY"},
      {ResolveDeepFlyOutToCenter, 7, true, "SF 8", "DYOUNG - FJENKINS", 1, "TRY FOR SECOND?", "UNDLEY WILL SCORE"},
      {ResolveDeepFlyOutToLeft, 4, true, "SF 7", "- - FJENKINS", 1, nullptr, "THIS WILL SCORE UNDLEY"},
      {ResolveDeepFlyOutToCenter, 5, true, "DF 8", "DYOUNG - FJENKINS", 0, "TRY FOR SECOND?", nullptr},
  };
  for (const auto& c : cases) {
    Prepare(c.bases, 1);
    shown.managerAnswers = {"N", "N"};
    c.resolve(game);
    const GameState& s = game.state;
    const std::string what = std::string(c.codes) + " bases " + std::to_string(c.bases);
    // Only the catch in left with a lone runner on first expects no chart.
    EXPECT_EQ(shown.Saw("chart 33"), c.chart33) << what;
    EXPECT_EQ(Codes(), c.codes) << what;
    EXPECT_EQ(Bases(), c.after) << what;
    EXPECT_EQ(s.TeamRuns[0], c.runs) << what;
    // Every case starts with one out, so 2 shows that the batter's out is recorded once on each
    // path.
    EXPECT_EQ(s.Outs, 2) << what;
    // A null question or line is simply not checked; it does not assert that nothing was asked or
    // said.
    if (c.question != nullptr) {
      EXPECT_TRUE(shown.Saw(std::string("ask ") + c.question)) << what;
    }
    if (c.line != nullptr) {
      EXPECT_TRUE(SawLine(c.line)) << what;
    }
  }
}

// Both expected values come from a start of 5: 5 - 0.69 = 4.31 in center and 5 - 0.67 = 4.33 in
// left.
TEST_F(DeepFly, TheCatchInCenterCostsALittleMore) {
  using Resolve = void (*)(Game&);
  for (const auto& [resolve, endurance] : {std::pair<Resolve, float>{ResolveDeepFlyOutToCenter, 4.31f},
                                           std::pair<Resolve, float>{ResolveDeepFlyOutToLeft, 4.33f}}) {
    // Two outs take the short path, where the catch ends the half inning; HomeBatting at 1 shows
    // that the sides have changed.
    Prepare(0, 2);
    resolve(game);
    EXPECT_FLOAT_EQ(game.state.HomePitcherEndurance, endurance);
    EXPECT_EQ(game.state.HomeBatting, 1);
  }
}

}  // namespace
}  // namespace tvr
