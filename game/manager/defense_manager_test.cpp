#include <gtest/gtest.h>

#include <functional>

#include "common/pages/box_score_batters.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/cm_pitcher_choice.h"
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
  void RateFielders(const std::vector<std::pair<const char*, int16_t>>& ranges) {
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
  // A visiting batter's bats field on both his cards.
  void SetVisitorBats(const char* player, const char* bats) {
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      const fs::path file = HitterCardPath(season, "BLUE JAYS", hand, player);
      HitterCard card = ReadHitterCardFile(file);
      card.Bats = bats;
      WriteHitterCardFile(file, card);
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
  // Not available today.
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"W.CLOSER", "R", "closer", 1, 0}});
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
  EXPECT_EQ(BoxScoreSubMark(s, Side::Home, 0), "ss");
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

// The late replacement is looked at only at the start of the 9th (top:
// home fielding; bottom: visitors) with a lead of one to three.
TEST_F(DefenseManagerTest, LateReplacementOnlyAtTheStartOfTheNinthWithANarrowLead) {
  struct Case {
    float inning;
    int16_t homeRuns;  // the visitors have 2
    bool replaced;
  };
  const Case cases[] = {{8.0f, 5, true}, {8.0f, 6, false}, {8.0f, 2, false}, {9.0f, 5, false}, {7.0f, 5, false}};
  for (const Case& c : cases) {
    g.state = GameState{};
    rng = ScriptedRandom{};
    SetUp();
    RateFielders({{"F.SHORT", 3}, {"J.BENCHSS", 1}});
    GameState& s = g.state;
    s.InningValue = c.inning;
    s.HalfInningStart = 1;
    s.TeamRuns = {2, c.homeRuns};
    for (int i = 0; i < 4; ++i) rng.Push(99);
    DecideCmDefense(g);
    EXPECT_EQ(s.HomeLineup[6] == "J.BENCHSS", c.replaced) << c.inning << " lead " << c.homeRuns - 2;
  }
}

// With the designated hitter nobody bats in the pitcher's place, so a
// stranger in the pitcher's lineup slot asks for no new pitcher.
TEST_F(DefenseManagerTest, DesignatedHitterNeverCallsForAPitcherByTheBattingOrder) {
  GameState& s = g.state;
  s.HomeLeague = 0;
  s.HomeLineup[9] = "J.BENCHSS";
  s.Outs = 2;
  rng.Push(99);
  rng.Push(99);
  DecideCmDefense(g);
  EXPECT_EQ(s.DecisionLetter, "");
  EXPECT_EQ(s.CmSubstitutionPending, 0);
}

// A tired pitcher (endurance above -2 and at most 0) with bases empty, an out
// made and a safe lead is not changed for his endurance alone; the lead
// needed is 3 when the visitors field, 2 for the home team (3 in the older
// seasons). Before the 7th the tiring test alone then decides.
TEST_F(DefenseManagerTest, SafeLeadKeepsATiredPitcher) {
  struct Case {
    const char* what;
    Side fielding;
    int16_t lead;
    float endurance;
    int16_t outs;
    bool older;
    bool change;
  };
  const Case cases[] = {
      {"home, lead 2", Side::Home, 2, -1.5f, 1, false, false},
      {"home, lead 2, older", Side::Home, 2, -1.5f, 1, true, true},
      {"home, lead 3, older", Side::Home, 3, -1.5f, 1, true, false},
      {"visitors, lead 2", Side::Visitors, 2, -1.5f, 1, false, true},
      {"visitors, lead 3", Side::Visitors, 3, -1.5f, 1, false, false},
      {"visitors, lead 3, endurance -2", Side::Visitors, 3, -2.0f, 1, false, true},
      {"home, lead 3, nobody out", Side::Home, 3, -1.5f, 0, false, true},
      {"home, lead 3, endurance 0", Side::Home, 3, 0.0f, 1, false, false},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.HomeLeague = 0;  // no hold rule for a pitcher who bats
    s.InningValue = c.fielding == Side::Home ? 4.0f : 4.5f;
    SetBattingSide(s, OtherSide(c.fielding));
    s.Outs = c.outs;
    s.BaseState = 0;
    s.DecisionLetter.clear();
    s.CmSubstitutionPending = 0;
    Of(s, c.fielding, sides::PitcherEndurance) = c.endurance;
    Runs(s, c.fielding) = c.lead;
    Runs(s, OtherSide(c.fielding)) = 0;
    auto& faced = Of(s, OtherSide(c.fielding), sides::PitcherFacedBySlot);
    faced = {};
    faced[1] = "P.ACE";
    Of(s, OtherSide(c.fielding), sides::BattingSlot) = 2;
    rng = ScriptedRandom{};
    rng.Push(99);
    rng.Push(99);
    if (c.older)
      DecideCmDefenseOlderSeasons(g);
    else
      DecideCmDefense(g);
    EXPECT_EQ(s.DecisionLetter == "C", c.change) << c.what;
  }
}

// In a save situation a closer already on the mound is only kept by the
// tiring test when the club's closer call is on record (newer seasons);
// otherwise the relief rules run, and they call a free closer.
TEST_F(DefenseManagerTest, CloserOnTheMoundKeptOnlyWhenHisCallIsOnRecord) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"W.CLOSER", "R", "closer", 1}, {"X.CLOSER", "R", "closer", 2}});
  for (const auto& [called, change] : {std::pair{int16_t{1}, false}, std::pair{int16_t{0}, true}}) {
    GameState& s = g.state;
    s.HomeLeague = 0;
    s.InningValue = 8.0f;
    s.TeamRuns = {0, 2};
    s.HomePitcher = "W.CLOSER";
    s.HomePitchersUsedCount = 2;
    s.HomePitchersUsed[2] = "W.CLOSER";
    s.PitcherFacedByVisitorSlot[1] = "W.CLOSER";
    s.HomeCmReliefCalled = called;
    s.CmPitchingChangeThisHalf = 0;
    s.DecisionLetter.clear();
    s.CmSubstitutionPending = 0;
    s.VisitorBattingSlot = 2;
    rng = ScriptedRandom{};
    rng.Push(99);
    rng.Push(99);
    DecideCmDefense(g);
    EXPECT_EQ(s.DecisionLetter == "C", change) << called;
  }
}

// A card whose bats field holds none of the three words leaves the side of
// the batter before.
TEST_F(DefenseManagerTest, UnknownBatsFieldKeepsTheBattingSide) {
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    const fs::path file = HitterCardPath(season, "BLUE JAYS", hand, "B.SECOND");
    HitterCard card = ReadHitterCardFile(file);
    card.Bats = "SOME ";
    WriteHitterCardFile(file, card);
  }
  GameState& s = g.state;
  s.BatterBattingSide = kBatsLeft;
  LoadBatterBattingSide(g);
  EXPECT_EQ(s.BatterBattingSide, kBatsLeft);
  s.VisitorBattingSlot = 1;
  LoadBatterBattingSide(g);
  EXPECT_EQ(s.BatterBattingSide, kBatsRight);
}

// Who may come in: strictly better at the position, listed there, active,
// not yet in the game and not waiting in the side's queue; shortstop is
// looked at first and one replacement ends the search.
TEST_F(DefenseManagerTest, LateReplacementChoosesOnlyAStrictlyBetterFreeFielder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int16_t>> ranges;
    std::function<void(GameState&, const fs::path&)> also;
    const char* shortstop;  // who plays short afterwards
    const char* center;     // and center field
  };
  const auto nothing = [](GameState&, const fs::path&) {};
  const Case cases[] = {
      {"equal values",
       {{"F.SHORT", 3}, {"B.SECOND", 3}, {"J.BENCHSS", 3}, {"K.UTILITY", 3}},
       nothing,
       "F.SHORT",
       "A.LEADOFF"},
      {"shortstop before center field",
       {{"F.SHORT", 3}, {"J.BENCHSS", 1}, {"A.LEADOFF", 4}, {"M.FOURTHOF", 1}},
       nothing,
       "J.BENCHSS",
       "A.LEADOFF"},
      {"center field when short has nobody better",
       {{"F.SHORT", 1}, {"A.LEADOFF", 4}, {"M.FOURTHOF", 1}},
       nothing,
       "F.SHORT",
       "M.FOURTHOF"},
      {"a catcher is not listed at short",
       {{"F.SHORT", 4}, {"J.BENCHSS", 4}, {"K.UTILITY", 4}, {"L.BACKUPC", 1}},
       nothing,
       "F.SHORT",
       "A.LEADOFF"},
      {"short as the fourth position a bench player lists",
       {{"F.SHORT", 3}, {"J.BENCHSS", 4}, {"K.UTILITY", 4}, {"L.BACKUPC", 1}},
       [](GameState& s, const fs::path& season) {
         const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
         Roster roster = ReadRoster(file);
         for (RosterRecord& r : roster.Hitters)
           if (TrimBlanks(r.BatterCode) == "L.BACKUPC") r.Positions = {0, 2, 3, 5, 6};
         WriteRoster(file, roster);
       },
       "L.BACKUPC",
       "A.LEADOFF"},
      {"already in the game",
       {{"F.SHORT", 3}, {"J.BENCHSS", 1}, {"K.UTILITY", 3}},
       [](GameState& s, const fs::path& season) { s.GamePlayersUsed[++s.GamePlayersUsedCount] = "J.BENCHSS"; },
       "F.SHORT",
       "A.LEADOFF"},
      {"off the active roster",
       {{"F.SHORT", 3}, {"J.BENCHSS", 1}, {"K.UTILITY", 3}},
       [](GameState& s, const fs::path& season) {
         const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
         Roster roster = ReadRoster(file);
         for (RosterRecord& r : roster.Hitters)
           if (TrimBlanks(r.BatterCode) == "J.BENCHSS") r.ActiveRosterFlag = 0;
         WriteRoster(file, roster);
       },
       "F.SHORT",
       "A.LEADOFF"},
      {"waiting in the side's queue",
       {{"F.SHORT", 3}, {"J.BENCHSS", 1}, {"K.UTILITY", 3}},
       [](GameState& s, const fs::path& season) {
         s.HomePinchPlayers[1] = "J.BENCHSS";
         s.HomePinchPlayerPositions[1] = 3;
         s.HomePinchPlayerCount = 1;
       },
       "F.SHORT",
       "A.LEADOFF"},
  };
  for (const Case& c : cases) {
    g.state = GameState{};
    SetUp();
    RateFielders(c.ranges);
    GameState& s = g.state;
    s.InningValue = 8.0f;
    s.HalfInningStart = 1;
    s.TeamRuns = {2, 4};
    c.also(g.state, season);
    DecideCmDefensiveReplacement(g);
    EXPECT_EQ(s.HomeLineup[6], c.shortstop) << c.what;
    EXPECT_EQ(s.HomeLineup[1], c.center) << c.what;
  }
}

// In the seasons with second ratings a starter away from his first listed
// position is valued by his second ratings.
TEST_F(DefenseManagerTest, LateReplacementValuesAStarterAwayFromHisFirstPositionBySecondRatings) {
  for (const auto& [season, replaced] : {std::pair{int16_t{1}, false}, std::pair{int16_t{21}, true}}) {
    g.state = GameState{};
    SetUp();
    // K.UTILITY (third base first, then short) plays short: 25 on his first
    // ratings, 10 on his second; J.BENCHSS, a shortstop first, is worth 15.
    RateFielders({{"K.UTILITY", 1}, {"J.BENCHSS", 3}, {"F.SHORT", 4}});
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      const fs::path file = HitterCardPath(this->season, "YANKEES", hand, "K.UTILITY");
      HitterCard card = ReadHitterCardFile(file);
      card.SecondRangeRating = 4;
      card.SecondErrorRating = 5;
      WriteHitterCardFile(file, card);
    }
    GameState& s = g.state;
    s.LeagueSeasonCode = season;
    s.HomeLineup[6] = "K.UTILITY";
    s.GamePlayersUsed[++s.GamePlayersUsedCount] = "K.UTILITY";
    s.InningValue = 8.0f;
    s.HalfInningStart = 1;
    s.TeamRuns = {2, 4};
    DecideCmDefensiveReplacement(g);
    EXPECT_EQ(s.HomeLineup[6] == "J.BENCHSS", replaced) << season;
  }
}

// The hold rules keep a pitcher who bats soon only after the half-inning's
// first pitch and while his endurance is -1 or more.
TEST_F(DefenseManagerTest, HoldRulesWaitForTheHalfInningToStart) {
  for (const auto& [start, endurance, change] :
       {std::tuple{int16_t{1}, 0.0f, true}, std::tuple{int16_t{0}, -1.0f, false},
        std::tuple{int16_t{0}, -1.1f, true}}) {
    GameState& s = g.state;
    s.DecisionLetter = "C";
    s.InningValue = 5.0f;
    s.TeamRuns = {0, 5};
    s.HalfInningStart = start;
    s.HomePitcherEndurance = endurance;
    s.HomeBattingSlot = 6;
    DecideCmPitchingChange(g, false);
    EXPECT_EQ(s.DecisionLetter == "C", change) << start << " " << endurance;
  }
}

// After a person refused the change in this plate appearance the tiring
// test calls for nobody, but a change already asked for stays unless a hold
// rule takes it back.
TEST_F(DefenseManagerTest, RefusedChangeStopsOnlyTheTiringRules) {
  GameState& s = g.state;
  g.play.PitchingChangeDeclined = true;
  s.HomeLeague = 0;
  s.InningValue = 3.0f;
  s.TeamRuns = {7, 0};
  DecideCmPitchingChange(g, false);
  EXPECT_EQ(s.DecisionLetter, "");
  s.DecisionLetter = "C";
  DecideCmPitchingChange(g, false);
  EXPECT_EQ(s.DecisionLetter, "C");
  // The pitcher bats third from now with a lead of five.
  s.HomeLeague = 1;
  s.TeamRuns = {0, 5};
  s.HomeBattingSlot = 6;
  DecideCmPitchingChange(g, false);
  EXPECT_EQ(s.DecisionLetter, "");
}

// The early change of a tiring starter: from the 7th, endurance below 2,
// by the draw of its season group; it notes the specialist call.
TEST_F(DefenseManagerTest, RandomChangeFromTheSeventhForATiringStarter) {
  struct Case {
    float inning, endurance;
    int draw;
    bool older, change;
  };
  const Case cases[] = {
      {5.0f, 1.9f, 0, false, false}, {6.0f, 2.0f, 0, false, false}, {6.0f, 1.9f, 24, false, true},
      {6.0f, 1.9f, 24, true, false}, {6.0f, 1.9f, 9, true, true},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.HomeLeague = 0;
    s.InningValue = c.inning;
    s.HomePitcherEndurance = c.endurance;
    s.BaseState = 1;
    s.Outs = 0;
    s.DecisionLetter.clear();
    s.CmSubstitutionPending = 0;
    s.CmReliefRule1Flag = 0;
    rng.Push(c.draw);
    DecideCmRandomChange(g, c.older);
    EXPECT_EQ(s.DecisionLetter == "C", c.change) << c.inning << " " << c.endurance << " " << c.draw;
    EXPECT_EQ(s.CmReliefRule1Flag == 1, c.change);
    EXPECT_EQ(s.CmSubstitutionPending == 1, c.change);
  }
}

// With the starter in, a specialist of the other hand makes the early change
// possible (its draw decides); the older seasons take the right-handed one
// only when the infield's draw was 0-19. A closer called in this half-inning
// ends all of it.
TEST_F(DefenseManagerTest, ReliefForTheStarterLooksForASpecialistOfTheOtherHand) {
  struct Case {
    const char* what;
    int16_t batter;
    const char* starterThrows;
    bool older;
    int16_t infieldDraw;
    int16_t closerCalled;
    bool randomChange;
  };
  const Case cases[] = {
      {"switch hitter, right-handed starter", kBatsBoth, "R", false, 99, 0, true},
      {"switch hitter, left-handed starter", kBatsBoth, "L", false, 99, 0, false},
      {"lefty, left-handed starter", kBatsLeft, "L", false, 99, 0, true},
      {"lefty, left-handed starter, older, draw 19", kBatsLeft, "L", true, 19, 0, true},
      {"lefty, left-handed starter, older, draw 20", kBatsLeft, "L", true, 20, 0, false},
      {"lefty, right-handed starter", kBatsLeft, "R", false, 99, 0, false},
      {"closer called this half-inning", kBatsBoth, "R", false, 99, 1, false},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.HomeLeague = 0;
    s.InningValue = 6.0f;
    s.HomePitcherEndurance = 1.0f;
    s.HomePitcherThrows = c.starterThrows;
    s.BatterBattingSide = c.batter;
    s.PhraseRollValue = c.infieldDraw;
    s.CmPitchingChangeThisHalf = c.closerCalled;
    s.DecisionLetter.clear();
    rng = ScriptedRandom{};
    rng.Push(99);  // the early change's draw, when it comes to one
    DecideCmReliefForStarter(g, HomeRoster(), c.older);
    EXPECT_EQ(rng.Left() == 0, c.randomChange) << c.what;
  }
}

TEST_F(DefenseManagerTest, ReliefForTheReliever) {
  struct Case {
    const char* what;
    const char* throws;
    int16_t batter;
    float inning;
    int16_t lead;
    int16_t baseState;
    int16_t setupRank;          // of U.SETUPR
    const char* nextBatsFirst;  // the bats of the two batters after him
    const char* nextBatsSecond;
    bool change;
  };
  const Case cases[] = {
      {"left-hander against a switch hitter: tiring test only", "L", kBatsBoth, 7.0f, 2, 0, 1, "RIGHT", "RIGHT", false},
      {"8th lead 2, set-up man ranked 2", "R", kBatsRight, 7.0f, 2, 0, 2, "RIGHT", "RIGHT", false},
      {"8th lead 2, set-up man ranked 1", "R", kBatsRight, 7.0f, 2, 0, 1, "RIGHT", "RIGHT", true},
      {"lefty on, righty up, 7th tied, two lefties next", "L", kBatsRight, 6.0f, 0, 0, 2, "LEFT", "LEFT", false},
      {"lefty on, righty up, 7th tied, a righty next", "L", kBatsRight, 6.0f, 0, 0, 2, "LEFT", "RIGHT", true},
      {"9th down 5, runner on second", "L", kBatsRight, 8.0f, -5, 2, 2, "LEFT", "LEFT", true},
      {"9th down 6, runner on second", "L", kBatsRight, 8.0f, -6, 2, 2, "LEFT", "LEFT", false},
  };
  for (const Case& c : cases) {
    SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                    {"T.MIDDLE", c.throws, "middle", 1},
                    {"U.SETUPR", "R", "setupR", c.setupRank},
                    {"S.LONG", "R", "long", 1}});
    SetVisitorBats("C.THIRD", c.nextBatsFirst);
    SetVisitorBats("D.CLEANUP", c.nextBatsSecond);
    GameState& s = g.state;
    s.HomeLeague = 0;
    s.HomePitcher = "T.MIDDLE";
    s.HomePitcherThrows = c.throws;
    s.HomePitcherEndurance = 5.0f;
    s.HomePitchersUsedCount = 2;
    s.HomePitchersUsed[2] = "T.MIDDLE";
    s.BatterBattingSide = c.batter;
    s.InningValue = c.inning;
    s.TeamRuns = {static_cast<int16_t>(c.lead < 0 ? -c.lead : 0), static_cast<int16_t>(c.lead > 0 ? c.lead : 0)};
    s.BaseState = c.baseState;
    s.Outs = 0;
    s.DecisionLetter.clear();
    s.CmSubstitutionPending = s.CmReliefRule1Flag = s.CmReliefRule2Flag = s.CmReliefRule3Flag = 0;
    DecideCmReliefForReliever(g, HomeRoster(), false);
    EXPECT_EQ(s.DecisionLetter == "C", c.change) << c.what;
  }
}

TEST_F(DefenseManagerTest, SafeLeadHoldsByRunnersAndEndurance) {
  for (const auto& [baseState, endurance, cleared] :
       {std::tuple{int16_t{1}, -2.0f, true}, std::tuple{int16_t{1}, -2.5f, false},
        std::tuple{int16_t{5}, -2.0f, false}}) {
    GameState& s = g.state;
    s.InningValue = 6.0f;
    s.TeamRuns = {0, 3};
    s.BaseState = baseState;
    s.HomePitcherEndurance = endurance;
    s.DecisionLetter = "C";
    HoldCmPitcherOnSafeLead(g);
    EXPECT_EQ(s.DecisionLetter.empty(), cleared) << baseState << " " << endurance;
  }
}

// The two batters after the one at the plate wrap round the order; a bats
// field of none of the three words leaves the code as it was.
TEST_F(DefenseManagerTest, NextBattersWrapRoundTheOrder) {
  SetVisitorBats("P.ACE", "LEFT");
  SetVisitorBats("A.LEADOFF", "BOTH");
  SetVisitorBats("B.SECOND", "LEFT");
  SetVisitorBats("G.CATCHER", "     ");
  SetVisitorBats("H.HOTCORNER", "     ");
  struct Case {
    int16_t slot, onDeck, inTheHole;
  };
  const Case cases[] = {{8, kBatsLeft, kBatsBoth}, {9, kBatsBoth, kBatsLeft}, {6, kBatsBoth, kBatsLeft}};
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.VisitorBattingSlot = c.slot;
    LoadNextBattersBattingSides(g);
    EXPECT_EQ(s.OnDeckBattingSide, c.onDeck) << c.slot;
    EXPECT_EQ(s.InTheHoleBattingSide, c.inTheHole) << c.slot;
  }
}

// A left-handed batter draws the specialist's d100 even when a left-hander
// already pitches, who then stays; a left-hander who is himself a set-up man
// against right-handed batters stays for a right-handed batter.
TEST_F(DefenseManagerTest, MatchupChangeKeepsAPitcherWhoAlreadyFits) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                  {"V.SETUPL", "L", "setupL", 1},
                  {"Y.LEFTY", "L", "setupR", 1},
                  {"U.SETUPR", "R", "setupR", 1}});
  GameState& s = g.state;
  s.HomeLeague = 0;
  s.InningValue = 7.0f;
  s.HomePitcher = "Y.LEFTY";
  s.HomePitcherThrows = "L";
  s.HomePitchersUsedCount = 2;
  s.HomePitchersUsed[2] = "Y.LEFTY";
  s.OnDeckBattingSide = kBatsLeft;
  s.BatterBattingSide = kBatsLeft;
  rng.Push(0);
  DecideCmMatchupChange(g, HomeRoster(), false);
  EXPECT_EQ(rng.Left(), 0u);
  EXPECT_EQ(s.DecisionLetter, "");
  s.BatterBattingSide = kBatsRight;
  DecideCmMatchupChange(g, HomeRoster(), false);
  EXPECT_EQ(s.DecisionLetter, "");
  EXPECT_EQ(s.CmReliefRule1Flag, 0);
}

}  // namespace
}  // namespace tvr
