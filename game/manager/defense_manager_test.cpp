#include <gtest/gtest.h>

#include "game/lineups/cm_change_test_support.h"
#include "game/manager/computer_manager.h"
#include "game/manager/defense_steps.h"
#include "game/plays/dispatch.h"

namespace tvr {
namespace {

using testing_support::BullpenArm;

// The home team in the field in the top of an inning against the visitors.
class DefenseManagerTest : public testing_support::CmChangeFixture {
 protected:
  void SetUp() override {
    CmChangeFixture::SetUp();
    SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                    {"S.LONG", "R", "long", 1},
                    {"T.MIDDLE", "R", "middle", 1},
                    {"U.SETUPR", "R", "setupR", 1},
                    {"V.SETUPL", "L", "setupL", 1},
                    {"W.CLOSER", "R", "closer", 1}});
    SetHomePitcherLine(0, 0);
    // The ace has faced the visitors' leadoff man; the second batter is up.
    GameState& s = g.state;
    s.VisitorBattingSlot = 2;
    s.PitcherFacedByVisitorSlot[1] = "P.ACE";
  }
  Roster HomeRoster() { return ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)); }
  // The home players' range ratings on both cards, each with error rating 5.
  void RateFielders(std::initializer_list<std::pair<const char*, int16_t>> ranges) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      for (const auto& [player, range] : ranges) {
        const fs::path file = HitterCardPath(season, "YANKEES", hand, player);
        HitterCard card = ReadHitterCardFile(file);
        card.RangeRating = range;
        card.ErrorRating = 5;
        WriteHitterCardFile(file, card);
      }
    }
  }
  void Bases(int16_t first, int16_t second, int16_t third) {
    g.state.RunnerOnFirst = first;
    g.state.RunnerOnSecond = second;
    g.state.RunnerOnThird = third;
  }
};

TEST_F(DefenseManagerTest, TiringTestByRunsAndHomeRuns) {
  struct Case {
    const char* what;
    int16_t pitchers;  // 1: the starter
    int16_t runsAllowed, earnedRuns, homeRuns;
    float inning;
    bool older;
    bool change;
  };
  const Case cases[] = {
      {"starter, 5 runs, a home run", 1, 5, 5, 1, 3.0f, false, false},
      {"starter, 5 runs, no home run", 1, 5, 5, 0, 3.0f, false, true},
      {"starter, 7 runs, home runs", 1, 7, 7, 2, 3.0f, false, true},
      {"older starter, 4 runs, no home run", 1, 4, 4, 0, 3.0f, true, true},
      {"older starter, 4 runs, a home run", 1, 4, 4, 1, 3.0f, true, false},
      {"reliever, 3 earned in the 4th", 2, 3, 3, 0, 3.5f, false, false},
      {"reliever, 3 earned in the 5th", 2, 3, 3, 0, 4.0f, false, true},
      {"reliever, 5 earned in the 2nd", 2, 5, 5, 1, 1.0f, false, true},
      {"older reliever, 4 earned", 2, 4, 4, 1, 1.0f, true, true},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.HomeLeague = 0;  // the designated hitter: no hold rule
    s.DecisionLetter.clear();
    s.CmSubstitutionPending = 0;
    s.HomePitchersUsedCount = c.pitchers;
    s.TeamRuns = {c.runsAllowed, 9};
    s.InningValue = c.inning;
    SetHomePitcherLine(c.earnedRuns, c.homeRuns);
    DecideCmPitchingChange(g, c.older);
    EXPECT_EQ(s.DecisionLetter == "C", c.change) << c.what;
    EXPECT_EQ(s.CmSubstitutionPending == 1, c.change) << c.what;
  }
}

TEST_F(DefenseManagerTest, HoldRulesKeepAPitcherWhoBatsSoon) {
  struct Case {
    const char* what;
    float inning;
    int16_t homeRuns;  // the home lead over 0
    int16_t first, second, third;
    int16_t pitchers;
    float endurance;
    bool change;
  };
  const Case cases[] = {
      {"6th lead 4, not loaded: kept", 5.0f, 4, 1, 1, 0, 1, 0.0f, false},
      {"6th lead 4, loaded: out", 5.0f, 4, 1, 1, 1, 1, 0.0f, true},
      {"8th: no hold rule", 7.0f, 5, 0, 0, 0, 1, 0.0f, true},
      {"9th starter lead 5: kept", 8.0f, 5, 0, 0, 0, 1, 0.0f, false},
      {"9th reliever lead 5: out", 8.0f, 5, 0, 0, 0, 2, 0.0f, true},
      {"endurance below -1: out", 5.0f, 5, 0, 0, 0, 1, -1.5f, true},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.DecisionLetter = "C";  // exhausted, as the decision set it
    s.InningValue = c.inning;
    s.TeamRuns = {0, c.homeRuns};
    Bases(c.first, c.second, c.third);
    s.BaseState = static_cast<int16_t>(c.first + c.second + c.third == 3 ? 7 : c.first && c.second ? 5 : 0);
    s.HomePitchersUsedCount = c.pitchers;
    s.HomePitcherEndurance = c.endurance;
    s.HomeBattingSlot = 6;  // the pitcher bats ninth: three away
    DecideCmPitchingChange(g, false);
    EXPECT_EQ(s.DecisionLetter == "C", c.change) << c.what;
  }
}

TEST_F(DefenseManagerTest, ExhaustedPitcherIsChangedAtZeroNotAbove) {
  GameState& s = g.state;
  s.InningValue = 3.0f;
  for (const auto& [endurance, change] : {std::pair{0.0f, true}, std::pair{0.1f, false}}) {
    s.HomePitcherEndurance = endurance;
    s.VisitorBattingSlot = 2;
    s.PitcherFacedByVisitorSlot = {};
    s.PitcherFacedByVisitorSlot[1] = "P.ACE";
    rng.Push(99);  // the walk's draw
    rng.Push(99);  // the infield's
    DecideCmDefense(g);
    EXPECT_EQ(s.DecisionLetter == "C", change) << endurance;
  }
}

TEST_F(DefenseManagerTest, PinchHitterInThePitchersSlotCallsForAPitcherBeforeAnythingElse) {
  GameState& s = g.state;
  s.HomeLineup[9] = "J.BENCHSS";
  s.Outs = 2;
  DecideCmDefense(g);
  EXPECT_EQ(s.DecisionLetter, "C");
  EXPECT_EQ(s.CmSubstitutionPending, 1);
  EXPECT_EQ(rng.Left(), 0u);  // no walk or infield draw
}

TEST_F(DefenseManagerTest, NewPitcherIsNotChangedBeforeHeFacesABatter) {
  GameState& s = g.state;
  s.HomePitcher = "T.MIDDLE";
  s.HomeLineup[9] = "T.MIDDLE";
  s.HomePitcherEndurance = -3.0f;
  rng.Push(99);
  rng.Push(99);
  DecideCmDefense(g);
  EXPECT_EQ(s.DecisionLetter, "");
}

TEST_F(DefenseManagerTest, IntentionalWalkToReachThePitcher) {
  GameState& s = g.state;
  s.InningValue = 3.0f;
  s.Outs = 2;
  s.BaseState = 6;
  s.TeamRuns = {3, 0};
  // The eighth batter is up; the pitcher bats next.
  s.VisitorBattingSlot = 8;
  DecideCmIntentionalWalk(g);
  EXPECT_EQ(s.DecisionLetter, "I");
  // Four down: no walk.
  s.DecisionLetter.clear();
  s.TeamRuns = {4, 0};
  DecideCmIntentionalWalk(g);
  EXPECT_EQ(s.DecisionLetter, "");
  // The ninth batter up: no slot 10 after him.
  s.TeamRuns = {0, 0};
  s.VisitorBattingSlot = 9;
  s.VisitorPositions[1] = 1;
  DecideCmIntentionalWalk(g);
  EXPECT_EQ(s.DecisionLetter, "");
  // The designated hitter bats for the pitcher.
  s.VisitorBattingSlot = 8;
  s.HomeLeague = 0;
  DecideCmIntentionalWalk(g);
  EXPECT_EQ(s.DecisionLetter, "");
}

TEST_F(DefenseManagerTest, InfieldComesInByTheDraw) {
  GameState& s = g.state;
  s.InningValue = 7.0f;
  Bases(1, 0, 1);
  for (const auto& [draw, in, corners] :
       {std::tuple{49, 1, false}, std::tuple{50, 0, true}, std::tuple{95, 0, false}}) {
    s.InfieldIn = 0;
    s.CornersIn = false;
    rng.Push(draw);
    DecideCmInfieldPositioning(g);
    EXPECT_EQ(s.InfieldIn, in) << draw;
    EXPECT_EQ(s.CornersIn, corners) << draw;
    EXPECT_EQ(s.PhraseRollValue, draw);
  }
}

TEST_F(DefenseManagerTest, CloserCalledOnlyWhenAFreeRankedCloserExists) {
  GameState& s = g.state;
  s.InningValue = 8.0f;
  s.TeamRuns = {2, 5};
  s.Outs = 0;
  DecideCmCloserCall(g, HomeRoster());
  EXPECT_EQ(s.DecisionLetter, "C");
  EXPECT_EQ(s.CmPitchingChangeThisHalf, 1);
  // He pitched earlier in the game.
  s.DecisionLetter.clear();
  s.HomePitchersUsed[2] = "W.CLOSER";
  s.HomePitchersUsedCount = 2;
  DecideCmCloserCall(g, HomeRoster());
  EXPECT_EQ(s.DecisionLetter, "");
  // Ranked sixth.
  s.HomePitchersUsedCount = 1;
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"W.CLOSER", "R", "closer", 6}});
  DecideCmCloserCall(g, HomeRoster());
  EXPECT_EQ(s.DecisionLetter, "");
}

TEST_F(DefenseManagerTest, ReliefForTheStarterBySafeLeadAndBatter) {
  GameState& s = g.state;
  s.HomeLeague = 0;
  s.InningValue = 6.0f;
  // A safe lead with one runner keeps the exhausted starter.
  s.TeamRuns = {0, 3};
  s.BaseState = 1;
  s.HomePitcherEndurance = -2.0f;
  s.DecisionLetter = "C";
  DecideCmReliefForStarter(g, HomeRoster(), false);
  EXPECT_EQ(s.DecisionLetter, "");
  // A switch hitter against the right-handed starter with a free left-handed
  // set-up man: the early change decides by its draw.
  s.TeamRuns = {0, 0};
  s.HomePitcherEndurance = 1.0f;
  s.BatterBattingSide = 66;
  s.Outs = 0;
  rng.Push(24);
  DecideCmReliefForStarter(g, HomeRoster(), false);
  EXPECT_EQ(s.DecisionLetter, "C");
  EXPECT_EQ(s.CmReliefRule1Flag, 1);
}

TEST_F(DefenseManagerTest, MatchupChangeForARightHandedBatterAgainstALefty) {
  GameState& s = g.state;
  s.HomeLeague = 0;
  s.InningValue = 6.0f;
  s.HomePitcher = "V.SETUPL";
  s.HomePitcherThrows = "L";
  s.HomePitchersUsedCount = 2;
  s.HomePitchersUsed[2] = "V.SETUPL";
  s.BatterBattingSide = 82;
  SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                  {"V.SETUPL", "L", "setupL", 1},
                  {"T.MIDDLE", "L", "middle", 1},
                  {"S.LONG", "R", "middle", 2}});
  DecideCmMatchupChange(g, HomeRoster(), false);
  EXPECT_EQ(s.DecisionLetter, "C");
  EXPECT_EQ(s.CmReliefRule2Flag, 1);
  // The batter's side is unknown: nothing at all.
  s.DecisionLetter.clear();
  s.CmSubstitutionPending = 0;
  s.BatterBattingSide = 0;
  DecideCmMatchupChange(g, HomeRoster(), false);
  EXPECT_EQ(s.DecisionLetter, "");
}

TEST_F(DefenseManagerTest, LateReplacementBringsInTheBetterShortstopOnly) {
  // Cards: the starting shortstop F.SHORT ranges 3 (10 points) with E 5;
  // J.BENCHSS ranges 1 (20) with E 5; K.UTILITY the same as the starter.
  RateFielders({{"F.SHORT", 3}, {"J.BENCHSS", 1}, {"K.UTILITY", 3}});
  GameState& s = g.state;
  s.InningValue = 8.0f;
  s.HalfInningStart = 1;
  s.TeamRuns = {2, 4};
  // A player of the same name waits in the other side's queue: only the
  // side's own queue holds its players back.
  s.VisitorPinchPlayers[1] = "J.BENCHSS";
  s.VisitorPinchPlayerCount = 1;
  DecideCmDefensiveReplacement(g);
  EXPECT_EQ(s.HomeLineup[6], "J.BENCHSS");
  // He is listed with the substitutes of the box score and the score sheet,
  // as the shortstop, so that both show his turns.
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[0]), "J.BENCHSS");
  EXPECT_EQ(s.HomeBoxScoreSubSlots[0], 6);
  EXPECT_EQ(s.BoxScoreSubRoles[1][0], 6);
  ASSERT_EQ(s.HomeSubstitutionCount, 1);
  EXPECT_EQ(s.HomeSubstitutionLog[0][0], "J.BENCHSS");
  EXPECT_EQ(s.HomeSubstitutionLog[0][1], " 6");
  EXPECT_EQ(s.FielderPosition[0], 6);
  EXPECT_EQ(FieldingValue(1, 5), 25);
  EXPECT_EQ(FieldingValue(7, 5), 12);
}

// A position whose fielder waits in the side's own queue is filled by him
// right after: a late replacement there would leave the game before a pitch.
// (J.BENCHSS plays short and second.)
TEST_F(DefenseManagerTest, LateReplacementLeavesAPositionWithAFielderWaiting) {
  RateFielders({{"F.SHORT", 3}, {"J.BENCHSS", 1}});
  GameState& s = g.state;
  s.InningValue = 8.0f;
  s.HalfInningStart = 1;
  s.TeamRuns = {2, 4};
  s.HomePinchPlayers[1] = "K.UTILITY";
  s.HomePinchPlayerPositions[1] = 6;
  s.HomePinchPlayerCount = 1;
  DecideCmDefensiveReplacement(g);
  // Shortstop is passed over; second base, examined next, gets the glove.
  EXPECT_EQ(s.HomeLineup[6], "F.SHORT");
  EXPECT_EQ(s.HomeLineup[2], "J.BENCHSS");
  EXPECT_EQ(s.FielderPosition[0], 4);
}

}  // namespace
}  // namespace tvr
