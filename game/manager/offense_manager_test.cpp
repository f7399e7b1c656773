// The offense computer manager's decision before a pitch: the order of its
// steps, the play chosen by base state and the matchup read from the cards.

#include "game/manager/offense_manager.h"

#include <gtest/gtest.h>

#include "game/manager/computer_manager.h"
#include "game/manager/offense_manager_test_support.h"
#include "game/plays/steals.h"

namespace tvr {
namespace {

using testing_support::Bat;
using testing_support::OffenseFixture;

class OffenseDecision : public OffenseFixture {
 protected:
  // The visiting leadoff man runs well (SBR 2, SBF 3); the home pitcher
  // holds runners at 0 and the home catcher's arm is C: composite 2.0,
  // steal number 3.
  void FastRunnerOnFirst() {
    auto cubs = Regulars("C");
    cubs[0].sbr = 2;
    cubs[0].sbf = 3;
    WriteTeam("CUBS", cubs, Staff("C"));
    Runners("C.LEAD");
  }

  std::string Decide(std::initializer_list<int> rolls) {
    for (int roll : rolls) dice.Push(roll);
    DecideCmOffense(g);
    EXPECT_EQ(dice.Left(), 0u) << "rolls left over";
    return g.state.DecisionLetter;
  }
};

TEST_F(OffenseDecision, BasesEmptyHitAwayOnOneRoll) {
  Runners("");
  EXPECT_EQ(Decide({50}), "H");
  EXPECT_EQ(g.state.PhraseRollValue, 50);
}

TEST_F(OffenseDecision, RunnerOnFirstStealsOrHitsAndRunsByTheRolls) {
  struct Case {
    int roll;
    int fresh;  // -1: no fresh roll is drawn
    const char* letter;
  };
  // Top of the 3rd, 0-0, none out: steal up to 94; then the hit-and-run
  // table (batter speed C, composite 2.0, grade 3) up to 79 on a fresh roll.
  const Case cases[] = {{94, -1, "S"}, {95, 79, "R"}, {95, 80, "H"}, {0, -1, "S"}};
  for (const Case& c : cases) {
    FastRunnerOnFirst();
    AtBat(Side::Visitors, 2.0f, 0, 0);
    if (c.fresh < 0)
      EXPECT_EQ(Decide({c.roll}), c.letter) << c.roll;
    else
      EXPECT_EQ(Decide({c.roll, c.fresh}), c.letter) << c.roll << " then " << c.fresh;
    EXPECT_EQ(g.state.StealRunnerName, "C.LEAD");
    EXPECT_EQ(g.state.StealSbfValue, 3);
    EXPECT_EQ(g.steal.RunnerGrade, 3);
  }
}

TEST_F(OffenseDecision, AutomaticStealOptionLeavesOnlyTheHitAndRun) {
  FastRunnerOnFirst();
  g.state.AutoStealMinimal = true;
  EXPECT_EQ(Decide({0, 79}), "R");
}

TEST_F(OffenseDecision, RunnerOnSecondStealsThirdEarlyOnly) {
  auto cubs = Regulars("C");
  cubs[0].sbr = 2;
  WriteTeam("CUBS", cubs, Staff("C"));
  Runners("", "C.LEAD");
  g.steal.RunnerGrade = 1;  // left by an earlier runner on first
  AtBat(Side::Visitors, 2.0f, 0, 0);
  EXPECT_EQ(Decide({4}), "S");
  AtBat(Side::Visitors, 2.0f, 0, 0);
  EXPECT_EQ(Decide({5}), "H");
  AtBat(Side::Visitors, 6.0f, 0, 0, 1);  // 7th: no steal of third (and no bunt with one out)
  EXPECT_EQ(Decide({0}), "H");
  EXPECT_EQ(g.steal.RunnerGrade, 1);  // nobody on first: the grade stands
}

TEST_F(OffenseDecision, FirstAndThirdLoadsTheGradeOfTheRunnerOnFirst) {
  auto cubs = Regulars("C");
  cubs[1].sbf = -2;
  WriteTeam("CUBS", cubs, Staff("C"));
  Runners("C.SECOND", "", "C.LEAD");
  AtBat(Side::Visitors, 2.0f, 0, 0, 1);
  // Composite 0 (the runner on third's SBR): no steal; speed C, composite
  // under 1, grade -2: no hit and run either.
  EXPECT_EQ(Decide({0, 0}), "H");
  EXPECT_EQ(g.steal.RunnerGrade, -2);
  EXPECT_EQ(g.state.StealRunnerName, "C.SECOND");
}

TEST_F(OffenseDecision, PitcherAtBatWithFirstAndThirdHitsAway) {
  Runners("C.SECOND", "", "C.LEAD");
  AtBat(Side::Visitors, 2.0f, 0, 0, 0, 9);  // C.ACE bats ninth
  EXPECT_EQ(Decide({0}), "H");              // no steal, no fresh roll
}

TEST_F(OffenseDecision, SacrificeBuntComesFirst) {
  Runners("", "C.LEAD");
  AtBat(Side::Visitors, 2.0f, 2, 2, 0, 2);
  EXPECT_EQ(Decide({12}), "B");
  AtBat(Side::Visitors, 2.0f, 2, 2, 1, 2);
  EXPECT_EQ(Decide({12}), "H");
}

TEST_F(OffenseDecision, AfterThePitcherWasBattedForTheChooserDecidesAtOnce) {
  Runners("", "C.LEAD");
  AtBat(Side::Visitors, 2.0f, 2, 2, 0, 2);
  g.play.CmPitcherPinchHitDone = -1;
  EXPECT_EQ(Decide({12}), "H");  // the sacrifice rule is skipped
  g.state.HomeLeague = 0;        // with the designated hitter it is not
  g.play.CmPitcherPinchHitDone = -1;
  EXPECT_EQ(Decide({12}), "B");
}

TEST_F(OffenseDecision, FarBehindLateHitsAwayWithoutThePlayChooser) {
  FastRunnerOnFirst();
  AtBat(Side::Visitors, 6.0f, 0, 5);
  EXPECT_EQ(Decide({0}), "H");
  // Four behind: the chooser decides (no steal grid; the hit and run on a
  // fresh roll).
  AtBat(Side::Visitors, 6.0f, 0, 4);
  EXPECT_EQ(Decide({0, 99}), "H");
  // Bottom of the 8th, home four behind.
  Runners("M.LEAD");
  AtBat(Side::Home, 7.5f, 0, 4);
  EXPECT_EQ(Decide({0}), "H");
}

// A pinch hitter already sent for this plate appearance: no second pinch
// hitter is weighed; the hit-away override speaks (from the 7th on), then the
// play chooser decides.
TEST_F(OffenseDecision, AfterAPinchHitterWasSentTheOverrideAndTheChooserDecide) {
  struct Case {
    const char* what;
    float inning;
    int16_t visitorRuns, homeRuns;
    std::initializer_list<int> rolls;
    const char* letter;
  };
  const Case cases[] = {
      {"3rd inning: the chooser steals", 2.0f, 0, 0, {94}, "S"},
      {"7th, five down: the override", 6.0f, 0, 5, {0}, "H"},
  };
  for (const Case& c : cases) {
    FastRunnerOnFirst();
    AtBat(Side::Visitors, c.inning, c.visitorRuns, c.homeRuns);
    g.state.CmPinchMoveThisBatter = 1;
    EXPECT_EQ(Decide(c.rolls), c.letter) << c.what;
    EXPECT_EQ(g.state.CmOffensiveSubPending, 0) << c.what;
  }
  // Two down in the 7th with a better bat on the bench: a pinch hitter comes
  // in, but not a second one for the same plate appearance.
  auto cubs = Regulars("C");
  cubs.push_back(Bat("C.BENCH", {9}, "C", 1));  // plays the batter's right field
  WriteTeam("CUBS", cubs, Staff("C"));
  for (const bool sent : {false, true}) {
    Runners("");
    AtBat(Side::Visitors, 6.0f, 0, 2);
    g.state.CmPinchMoveThisBatter = sent ? 1 : 0;
    EXPECT_EQ(Decide({0}), sent ? "H" : "C") << (sent ? "sent before" : "none sent yet");
  }
}

TEST_F(OffenseDecision, PitcherSpentIsBattedFor) {
  Runners("");
  AtBat(Side::Visitors, 2.0f, 0, 0, 0, 9);
  g.state.VisitorPitcherEndurance = 0.0f;
  EXPECT_EQ(Decide({99}), "C");
  EXPECT_EQ(g.play.CmPitcherPinchHitDone, -1);
  EXPECT_EQ(g.state.CmOffensiveSubPending, 1);
}

TEST_F(OffenseDecision, SmallLateLeadBatsForThePitcherWhenACloserIsReady) {
  Runners("");
  AtBat(Side::Visitors, 8.0f, 3, 1, 0, 9);
  EXPECT_EQ(Decide({99}), "C");
  AtBat(Side::Visitors, 8.0f, 3, 1, 0, 9);
  g.state.VisitorCmReliefCalled = 1;  // the closer has pitched
  EXPECT_EQ(Decide({99}), "H");
  AtBat(Side::Visitors, 8.0f, 3, 1, 0, 9);
  g.state.VisitorCmReliefCalled = 0;
  g.state.LeagueSeasonCode = 5;  // an older season
  EXPECT_EQ(Decide({99}), "H");
  g.state.LeagueSeasonCode = 1;
  AtBat(Side::Visitors, 8.0f, 5, 1, 0, 9);  // four up
  EXPECT_EQ(Decide({99}), "H");
}

TEST_F(OffenseDecision, ClosersOnlyCount) {
  WriteTeam("CUBS", Regulars("C"), {{"C.ACE", "R"}, {"C.LONG", "R"}});
  Runners("");
  AtBat(Side::Visitors, 8.0f, 3, 1, 0, 9);
  EXPECT_EQ(Decide({99}), "H");
}

// A semi-computer side is asked once about one move, even when both the
// spent pitcher and the late lead call for it; never in quick play.
TEST_F(OffenseDecision, SemiComputerSideIsAskedOnceAboutThePinchHitter) {
  Runners("");
  g.state.VisitorSemiComputer = true;
  g.state.AnnouncerSpeed = 500;
  AtBat(Side::Visitors, 7.0f, 3, 1, 0, 9);
  g.state.VisitorPitcherEndurance = 0.0f;
  EXPECT_EQ(Decide({99}), "C");
  ASSERT_EQ(screen.questions.size(), 1u);
  EXPECT_EQ(screen.questions[0], "GAME: Allow Pinch Hitter for Pitcher? (computer: Yes)");

  // A No to the spent pitcher's question; the closer then asks its own.
  AtBat(Side::Visitors, 7.0f, 3, 1, 0, 9);
  screen.questions.clear();
  screen.answer = false;
  EXPECT_EQ(Decide({99}), "H");
  EXPECT_EQ(screen.questions.size(), 2u);

  AtBat(Side::Visitors, 7.0f, 3, 1, 0, 9);
  screen.questions.clear();
  screen.answer = true;
  g.state.AnnouncerSpeed = kQuickPlaySpeed;
  EXPECT_EQ(Decide({99}), "C");
  EXPECT_TRUE(screen.questions.empty());
}

// The matchup a steal is weighed by: the runners whose steal ratings are
// read by base state, the switch-hitter's side of the pitcher's card, and the
// catcher's arm letter.
TEST_F(OffenseDecision, StealMatchupInputsByBaseStateHandAndArm) {
  auto cubs = Regulars("C");
  cubs[0].sbr = 1;  // C.LEAD
  cubs[1].sbr = 2;  // C.SECOND
  cubs[2].sbr = 3;  // C.THIRD
  WriteTeam("CUBS", cubs, Staff("C"));
  struct Case {
    const char* first;
    const char* second;
    const char* third;
    float lead;        // RunnerStealRating after
    int16_t trailing;  // TrailingRunnerStealRating after
  };
  const Case cases[] = {
      {"C.LEAD", "", "", 1.0f, 9},
      {"C.LEAD", "", "C.THIRD", 3.0f, 9},  // runner A is the one on third
      {"C.LEAD", "C.SECOND", "", 2.0f, 1},
      {"", "C.SECOND", "C.THIRD", 3.0f, 2},
      {"", "", "", 7.5f, 9},  // nobody on: nothing read
  };
  for (const Case& c : cases) {
    Runners(c.first, c.second, c.third);
    AtBat(Side::Visitors, 2.0f, 0, 0);
    g.state.StealRunnerRating = 7.5f;
    g.state.StealRunnerRatingBase = 9;
    LoadStealDefenseRatings(g);
    EXPECT_EQ(g.state.StealRunnerRating, c.lead) << c.first << "/" << c.second << "/" << c.third;
    EXPECT_EQ(g.state.StealRunnerRatingBase, c.trailing) << c.first << "/" << c.second << "/" << c.third;
  }

  // A switch-hitter faces the pitcher's card for the other hand: hold 1 on
  // the card against left-handed batters, 2 against right-handed ones.
  HitterCard both;
  both.Name = "C.FIFTH";
  both.Bats = "BOTH";
  both.SpeedLetter = "C";
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right})
    WriteHitterCardFile(HitterCardPath(season, "CUBS", hand, "C.FIFTH"), both);
  for (const auto& [hand, hold] : {std::pair{OpposingHand::Left, 1}, std::pair{OpposingHand::Right, 2}}) {
    PitcherCard card;
    card.Name = "M.ACE";
    card.HoldRating = static_cast<int16_t>(hold);
    WritePitcherCardFile(PitcherCardPath(season, "METS", hand, "M.ACE"), card);
  }
  // The catcher's arm: C is 0, a lower-case e is 2, a blank keeps the rating.
  const struct {
    const char* throws;
    const char* arm;
    int16_t hold;
    int16_t armRating;
  } hands[] = {{"L", "C", 2, 0}, {"R", "e", 1, 2}, {"R", " ", 1, 2}};
  for (const auto& h : hands) {
    auto mets = Regulars("M");
    mets[6].arm = h.arm;                  // M.CATCH
    WriteTeam("METS", mets, Staff("M"));  // keeps the pitcher's cards written above
    g.state.HomePitcherThrows = h.throws;
    Runners("");
    AtBat(Side::Visitors, 2.0f, 0, 0);
    LoadStealDefenseRatings(g);
    EXPECT_EQ(g.state.StealPitcherRating, h.hold) << "throws " << h.throws;
    EXPECT_EQ(g.state.StealCatcherArm, h.armRating) << "arm '" << h.arm << "'";
  }
}

TEST_F(OffenseDecision, BatterSpeedLetterReadsAToCOnly) {
  auto cubs = Regulars("C");
  cubs[4].speed = "B";
  cubs[5].speed = "D";
  WriteTeam("CUBS", cubs, Staff("C"));
  g.state.RunnerName = "C.FIFTH";
  LoadBatterSpeedLetter(g);
  EXPECT_EQ(g.state.RunnerSpeedLetter, 'B');
  g.state.RunnerName = "C.SHORT";
  LoadBatterSpeedLetter(g);
  EXPECT_EQ(g.state.RunnerSpeedLetter, 'B');  // a D keeps the letter read before
}

}  // namespace
}  // namespace tvr
