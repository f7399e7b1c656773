#include "game/lineups/manual_substitutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/pages/box_score_batters.h"
#include "common/storage/source_tree_test_support.h"
#include "game/engine/inherited_runners.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/cm_lineup_changes.h"

namespace tvr {
namespace {

using testing_support::CmChangeFixture;

class ManualSubstitutionTest : public CmChangeFixture {
 protected:
  int CountInLineup(Side side, const std::string& name) const {
    const auto& lineup = Of(g.state, side, sides::Lineup);
    return static_cast<int>(std::count(lineup.begin() + 1, lineup.end(), name));
  }
};

TEST_F(ManualSubstitutionTest, PinchHitterForPitcherIsRecordedEverywhere) {
  GameState& s = g.state;
  ASSERT_TRUE(ReplaceHitterByHand(g, Side::Visitors, 9, "Q.PINCH  ", 1));
  EXPECT_EQ(s.VisitorLineup[9], "Q.PINCH");
  EXPECT_EQ(s.VisitorPositions[9], 1);
  EXPECT_TRUE(IsPlayerUsed(s, "Q.PINCH"));
  ASSERT_EQ(s.VisitorSubstitutionCount, 1);
  EXPECT_EQ(s.VisitorSubstitutionLog[0], (std::array<std::string, 3>{"Q.PINCH", " 9", " 6"}));
  ASSERT_EQ(s.VisitorBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.VisitorBoxScoreSubs[0]), "Q.PINCH");
  EXPECT_EQ(s.VisitorBoxScoreSubSlots[0], 9);
  EXPECT_EQ(BoxScoreSubMark(s, Side::Visitors, 0), "ph");
  EXPECT_TRUE(s.VisitorPitcherPinchHitFlags[1]);
  EXPECT_EQ(s.HomeSubstitutionCount, 0);
}

// Whoever comes in by hand is on the score sheet's substitute rows and among
// the box score's substitutes alike, with how he came in: the batter due up
// and a runner of the side at bat are hit and run for, any other place is
// taken in the field.
TEST_F(ManualSubstitutionTest, EverySubstituteIsListedOnBothSheetsWithHowHeCameIn) {
  const struct {
    const char* what;
    Side side;
    int slot;
    int16_t position;
    const char* mark;
  } cases[] = {
      {"batter due up", Side::Visitors, 1, 8, "ph"},
      {"runner on second", Side::Visitors, 4, 7, "pr"},
      {"a fielder of the side in the field", Side::Home, 6, 6, "ss"},
      {"a later batter of the side at bat", Side::Visitors, 5, 9, "rf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState& s = g.state;
    const GameState before = s;
    s.RunnerNameSecond = "D.CLEANUP";
    s.RunnerOnSecond = 1;
    ASSERT_TRUE(ReplaceHitterByHand(g, c.side, c.slot, "Q.BENCH", c.position));
    ASSERT_EQ(Of(s, c.side, sides::SubstitutionCount), 1);
    ASSERT_EQ(Of(s, c.side, sides::BoxScoreSubCount), 1);
    EXPECT_EQ(Of(s, c.side, sides::SubstitutionLog)[0][0], "Q.BENCH");
    EXPECT_EQ(Of(s, c.side, sides::SubstitutionLog)[0][1], " " + std::to_string(c.slot));
    EXPECT_EQ(TrimBlanks(Of(s, c.side, sides::BoxScoreSubs)[0]), "Q.BENCH");
    EXPECT_EQ(Of(s, c.side, sides::BoxScoreSubSlots)[0], c.slot);
    EXPECT_EQ(BoxScoreSubMark(s, c.side, 0), c.mark);
    s = before;
  }
}

TEST_F(ManualSubstitutionTest, RefusesWhatCannotComeIn) {
  GameState& s = g.state;
  struct Case {
    int slot;
    std::string player;
    const char* why;
  };
  const Case cases[] = {
      {9, "", "no bench player selected"},
      {0, "Q.PINCH", "slot out of range"},
      {10, "Q.PINCH", "slot out of range"},
      {2, "A.LEADOFF", "a player in the game already"},
  };
  for (const Case& c : cases) {
    const GameState before = s;
    EXPECT_FALSE(ReplaceHitterByHand(g, Side::Visitors, c.slot, c.player, 4)) << c.why;
    EXPECT_EQ(s.VisitorLineup, before.VisitorLineup) << c.why;
    EXPECT_EQ(s.GamePlayersUsedCount, before.GamePlayersUsedCount) << c.why;
  }
  // Once out, a substituted player does not return.
  ASSERT_TRUE(ReplaceHitterByHand(g, Side::Visitors, 2, "Q.ONE", 4));
  EXPECT_FALSE(ReplaceHitterByHand(g, Side::Visitors, 2, "B.SECOND", 4));
  EXPECT_EQ(s.VisitorLineup[2], "Q.ONE");
}

TEST_F(ManualSubstitutionTest, FullListsKeepTheirEntriesButTheChangeStands) {
  GameState& s = g.state;
  for (int i = 1; i <= 16; ++i) {
    ASSERT_TRUE(ReplaceHitterByHand(g, Side::Home, 3, "Q.SUB" + std::to_string(i), 3));
  }
  EXPECT_EQ(s.HomeLineup[3], "Q.SUB16");
  EXPECT_EQ(s.HomeBoxScoreSubCount, 10);
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[9]), "Q.SUB10");
  EXPECT_EQ(s.HomeSubstitutionCount, 15);
  EXPECT_TRUE(IsPlayerUsed(s, "Q.SUB16"));
}

TEST_F(ManualSubstitutionTest, BeforeTheGameAReplacedStarterReturnsToTheBench) {
  GameState& s = g.state;
  s.GameStarted = 0;
  const int used = s.GamePlayersUsedCount;
  ASSERT_TRUE(ReplaceHitterByHand(g, Side::Visitors, 4, "Q.NEWBAT", 7));
  EXPECT_EQ(s.VisitorLineup[4], "Q.NEWBAT");
  EXPECT_EQ(s.GamePlayersUsedCount, used);
  EXPECT_TRUE(IsPlayerUsed(s, "Q.NEWBAT"));
  EXPECT_EQ(s.VisitorSubstitutionCount, 0);
  EXPECT_EQ(s.VisitorBoxScoreSubCount, 0);

  // A starter who has no entry yet (a stored lineup completed before its
  // lists are made): his slot is filled and nothing else is recorded.
  s.GamePlayersUsedCount = 0;
  ASSERT_TRUE(ReplaceHitterByHand(g, Side::Visitors, 5, "Q.FILLIN", 9));
  EXPECT_EQ(s.VisitorLineup[5], "Q.FILLIN");
  EXPECT_EQ(s.GamePlayersUsedCount, 0);
  EXPECT_FALSE(IsPlayerUsed(s, "Q.FILLIN"));
}

TEST_F(ManualSubstitutionTest, DoubleSwitchMovesThePitcherToTheLeavingSlot) {
  GameState& s = g.state;
  ASSERT_EQ(MakeDoubleSwitchByHand(g, Side::Home, 6, "Q.GLOVE", false), "");
  EXPECT_EQ(s.HomeLineup[9], "Q.GLOVE");
  EXPECT_EQ(s.HomePositions[9], 6);
  EXPECT_EQ(s.HomeLineup[6], "P.ACE");
  EXPECT_EQ(s.HomePositions[6], 1);
  EXPECT_EQ(CountInLineup(Side::Home, "F.SHORT"), 0);
  EXPECT_TRUE(IsPlayerUsed(s, "Q.GLOVE"));
  EXPECT_TRUE(s.HomePitcherPinchHitFlags[1]);
  ASSERT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(s.HomeBoxScoreSubSlots[0], 9);
  EXPECT_EQ(BoxScoreSubMark(s, Side::Home, 0), "ss");
  EXPECT_EQ(s.HomeSubstitutionCount, 0);
}

// A double switch that cannot be made changes nothing and says why.
TEST_F(ManualSubstitutionTest, DoubleSwitchThatCannotBeMadeChangesNothingAndSaysWhy) {
  GameState& s = g.state;
  struct Case {
    int16_t gameStarted;
    bool designatedHitter;
    int16_t pitcherSlotPosition;  // slot 9's position
    int16_t position;             // the position of the slot clicked
    std::string player;
    const char* said;
  };
  const Case cases[] = {
      {0, false, 1, 6, "Q.GLOVE", "A double switch can be made once the game has begun."},
      {1, true, 10, 6, "Q.GLOVE", "No batting slot holds the pitcher, so there is no double switch to make."},
      {1, false, 1, 6, "", "Please select a player from the bench."},
      {1, false, 1, 6, "C.THIRD", "C.THIRD has already been in the game."},
      {1, false, 1, 1, "Q.GLOVE",
       "The pitcher's own slot cannot take part in a double switch: click the slot of the player who leaves."},
      {1, false, 1, 10, "Q.GLOVE", "No batting slot plays position 10."},
  };
  for (const Case& c : cases) {
    s.GameStarted = c.gameStarted;
    s.HomePositions[9] = c.pitcherSlotPosition;
    const auto lineup = s.HomeLineup;
    const auto positions = s.HomePositions;
    const int used = s.GamePlayersUsedCount;
    EXPECT_EQ(MakeDoubleSwitchByHand(g, Side::Home, c.position, c.player, c.designatedHitter), c.said);
    EXPECT_EQ(s.HomeLineup, lineup) << c.said;
    EXPECT_EQ(s.HomePositions, positions) << c.said;
    EXPECT_EQ(s.GamePlayersUsedCount, used) << c.said;
  }
}

TEST_F(ManualSubstitutionTest, SwapMovingThePitcherOutOfSlotNineLeavesOneOfEach) {
  GameState& s = g.state;
  s.GameStarted = 0;
  ASSERT_TRUE(SwapLineupSlotsBeforeGame(g, Side::Visitors, 9, 1));
  EXPECT_EQ(s.VisitorLineup[1], "P.ACE");
  EXPECT_EQ(s.VisitorPositions[1], 1);
  EXPECT_EQ(s.VisitorLineup[9], "A.LEADOFF");
  EXPECT_EQ(s.VisitorPositions[9], 8);
  EXPECT_EQ(CountInLineup(Side::Visitors, "P.ACE"), 1);
  EXPECT_EQ(CountInLineup(Side::Visitors, "A.LEADOFF"), 1);

  s.GameStarted = 1;
  EXPECT_FALSE(SwapLineupSlotsBeforeGame(g, Side::Visitors, 1, 2));
  EXPECT_EQ(s.VisitorLineup[1], "P.ACE");
}

TEST_F(ManualSubstitutionTest, PinchRunnerTakesTheBaseAndTheBattingSlot) {
  GameState& s = g.state;
  s.RunnerNameSecond = "D.CLEANUP";
  ASSERT_EQ(ChangeRunnerByHand(g, 2, "Q.SPEED"), RunnerChange::Changed);
  EXPECT_EQ(s.RunnerNameSecond, "Q.SPEED");
  EXPECT_EQ(s.VisitorLineup[4], "Q.SPEED");
  EXPECT_EQ(s.VisitorPositions[4], 7);
  EXPECT_TRUE(IsPlayerUsed(s, "Q.SPEED"));
  // Listed as every substitute is, as a runner.
  ASSERT_EQ(s.VisitorSubstitutionCount, 1);
  EXPECT_EQ(s.VisitorSubstitutionLog[0], (std::array<std::string, 3>{"Q.SPEED", " 4", " 6"}));
  ASSERT_EQ(s.VisitorBoxScoreSubCount, 1);
  EXPECT_EQ(s.VisitorBoxScoreSubSlots[0], 4);
  EXPECT_EQ(BoxScoreSubMark(s, Side::Visitors, 0), "pr");

  // An empty base, no selection or a used player change nothing; the used
  // player is told apart, so that the window can say why.
  EXPECT_EQ(ChangeRunnerByHand(g, 1, "Q.OTHER"), RunnerChange::NotMade);
  EXPECT_EQ(ChangeRunnerByHand(g, 2, ""), RunnerChange::NotMade);
  EXPECT_EQ(ChangeRunnerByHand(g, 2, "A.LEADOFF"), RunnerChange::AlreadyInGame);
  EXPECT_EQ(ChangeRunnerByHand(g, 1, "A.LEADOFF"), RunnerChange::NotMade);  // nobody on first
  EXPECT_EQ(s.RunnerNameFirst, "");
  EXPECT_EQ(s.RunnerNameSecond, "Q.SPEED");
}

TEST_F(ManualSubstitutionTest, QuickPlayFromTheMenuKeepsWhatItRestores) {
  struct Case {
    float stop;
    bool keepsManagers;  // the saved managers are the game's
  };
  const Case cases[] = {
      {0.0f, false},  // Full Game keeps only the announcer speed
      {7.0f, true},   // 8th Inning
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s = GameState{};
    s.AnnouncerSpeed = 40;
    s.ChartSpeed = 3;
    s.ResumeMarker = 0;
    s.HomeSemiComputer = true;
    s.VisitorManualDice = true;
    StartQuickPlayFromMenu(s, c.stop);
    EXPECT_EQ(s.QuickPlayStopInning, c.stop);
    EXPECT_TRUE(s.QuickPlayActive);
    EXPECT_EQ(s.SettingsBeforeQuickPlay.AnnouncerSpeed, 40);
    EXPECT_EQ(s.SettingsBeforeQuickPlay.ChartSpeed, c.keepsManagers ? 3 : 0);
    EXPECT_EQ(s.SettingsBeforeQuickPlay.HomeSemiComputer, c.keepsManagers);
    EXPECT_EQ(s.AnnouncerSpeed, 1);
    EXPECT_EQ(s.ChartSpeed, 1);
    EXPECT_EQ(s.ResumeMarker, 1);
    EXPECT_TRUE(s.VisitorComputerManaged && s.HomeComputerManaged);
    EXPECT_FALSE(s.VisitorSemiComputer || s.HomeSemiComputer);
    EXPECT_FALSE(s.VisitorManualDice || s.HomeManualDice);
  }
}

// ---- Pitchers put in by hand.

TEST(PitcherEntryEnduranceByHand, FirstMatchingRoleDecides) {
  const auto record = [](std::initializer_list<int16_t RosterRecord::*> roles) {
    RosterRecord r;
    for (auto role : roles) r.*role = 1;
    return r;
  };
  const RosterRecord middleAndSetupLeft = record({&RosterRecord::PMR, &RosterRecord::PSML});
  const RosterRecord longAndCloser = record({&RosterRecord::PLREL, &RosterRecord::PCR});
  const RosterRecord setupLeft = record({&RosterRecord::PSML});
  const RosterRecord starter = record({&RosterRecord::PST});
  const RosterRecord none;
  struct Case {
    const RosterRecord* record;
    float inning;
    bool started, older;
    float expected;
  };
  const Case cases[] = {
      {&middleAndSetupLeft, 4.0f, true, false, 8},  // middle relief from the top of the 5th
      {&middleAndSetupLeft, 3.5f, true, false, 6},  // before it the set-up row comes first
      {&longAndCloser, 7.0f, true, false, 8},       // the closer from the top of the 8th
      {&longAndCloser, 6.5f, true, false, 11},      // long relief before it
      {&setupLeft, 2.0f, true, false, 6},
      {&setupLeft, 2.0f, true, true, 8},  // older seasons: 6 becomes 8
      {&starter, 3.0f, true, false, 11},  // a starter in relief
      {&starter, 0.0f, false, false, 4.5f},
      {&none, 5.0f, true, false, 4.5f},  // no role: his predecessor's endurance stays
  };
  for (const Case& c : cases)
    EXPECT_EQ(PitcherEntryEnduranceByHand(*c.record, c.inning, c.started, c.older, 4.5f), c.expected)
        << c.inning << " " << c.started << " " << c.older;
}

// The endurance a pitcher put in by hand takes, for every role alone and
// every two roles together, around each inning where a row starts (the
// tops of the 5th, 7th and 8th and the half-innings before them), before
// and once the game has started, in an older season and a newer. The rows
// are a transcribed table: this accepted copy holds them.
TEST(PitcherEntryEnduranceByHand, EveryRoleAndPairOfRolesAroundEachRowsInning) {
  const std::vector<std::pair<const char*, int16_t RosterRecord::*>> roles = {
      {"starter", &RosterRecord::PST}, {"long", &RosterRecord::PLREL},  {"middle", &RosterRecord::PMR},
      {"setupL", &RosterRecord::PSML}, {"setupR", &RosterRecord::PSMR}, {"closerL", &RosterRecord::PCL},
      {"closerR", &RosterRecord::PCR}};
  std::vector<std::pair<std::string, RosterRecord>> records = {{"none", RosterRecord{}}};
  for (size_t i = 0; i < roles.size(); ++i)
    for (size_t j = i; j < roles.size(); ++j) {
      RosterRecord r;
      r.*roles[i].second = 1;
      r.*roles[j].second = 1;
      records.emplace_back(i == j ? std::string(roles[i].first) : std::string(roles[i].first) + "+" + roles[j].first,
                           r);
    }
  std::string table;
  for (const auto& [name, record] : records)
    for (const bool started : {false, true})
      for (const bool older : {false, true}) {
        std::string line = name + (started ? " started" : " before") + (older ? " older:" : " newer:");
        for (const float inning : {0.0f, 3.5f, 4.0f, 5.5f, 6.0f, 6.5f, 7.0f, 8.5f}) {
          char figure[16];
          std::snprintf(figure, sizeof figure, " %g",
                        PitcherEntryEnduranceByHand(record, inning, started, older, 4.5f));
          line += figure;
        }
        table += line + "\n";
      }
  testing_support::ExpectGoldenFile(
      "game/lineups/testdata/pitcher_entry_endurance.txt",
      "the endurance at innings 0 3.5 4 5.5 6 6.5 7 8.5 (4.5 his predecessor's)\n" + table);
}

// A new pitcher brought in against the side at bat wipes the signals its
// runners were given for the old one; one brought in for the side at bat
// (its pitcher of the next half-inning) leaves them.
TEST_F(ManualSubstitutionTest, ReliefAgainstTheSideAtBatClearsItsRunnersSignals) {
  SetHomeBullpen({{"P.ACE", "R", ""}, {"M.MIDDLE", "R", "middle"}, {"S.LEFTY", "L", "setupL"}});
  const GameState start = g.state;
  for (const bool homeAtBat : {false, true}) {
    SCOPED_TRACE(homeAtBat ? "the home side at bat" : "the visitors at bat");
    g.state = start;
    GameState& s = g.state;
    s.VisitorBatting = homeAtBat ? 0 : 1;
    s.HomeBatting = homeAtBat ? 1 : 0;
    s.SignalSlotRunner[1] = "A.LEADOFF";
    s.SignalSlotBase[1] = 1;
    s.SignalSlotCode[1] = "ST";
    s.SignalSlotQualified[1] = true;
    ASSERT_EQ(InsertPitcherByHand(g, Side::Home, "M.MIDDLE"), "");
    EXPECT_EQ(TrimBlanks(s.SignalSlotRunner[1]), homeAtBat ? "A.LEADOFF" : "");
    EXPECT_EQ(s.SignalSlotBase[1], homeAtBat ? 1 : 0);
    EXPECT_EQ(TrimBlanks(s.SignalSlotCode[1]), homeAtBat ? "ST" : "");
    EXPECT_EQ(s.SignalSlotQualified[1], homeAtBat);
  }
}

TEST_F(ManualSubstitutionTest, ReliefWithRunnersOnIsRecordedLikeTheComputerManagers) {
  SetHomeBullpen({{"P.ACE", "R", ""}, {"M.MIDDLE", "R", "middle"}, {"S.LEFTY", "L", "setupL"}});
  GameState& s = g.state;
  s.RunnerNameFirst = "A.LEADOFF";
  s.RunnerOnFirst = 1;
  s.RunnerNameSecond = "B.SECOND";
  s.RunnerOnSecond = 1;
  s.TeamRuns = {2, 3};
  s.HalfInningBatterCount = 3;
  for (const char* runner : {"A.LEADOFF", "B.SECOND"})
    WriteBattingRecord(PlayerFileName(season, "BLUE JAYS", runner, PlayerFile::Batting), {}, true);
  ASSERT_EQ(InsertPitcherByHand(g, Side::Home, " M.MIDDLE "), "");
  EXPECT_EQ(s.HomePitcher, "M.MIDDLE");
  EXPECT_EQ(s.HomePitcherThrows, "R");
  EXPECT_EQ(s.HomePitcherEndurance, 8.0f);
  ASSERT_EQ(s.HomePitchersUsedCount, 2);
  EXPECT_EQ(s.HomePitchersUsed[2], "M.MIDDLE");
  EXPECT_EQ(Of(s, Side::Home, sides::PitchingChanged), 1);
  EXPECT_EQ(s.HomePitcherEntryInning, 6.0f);
  EXPECT_TRUE(IsPlayerUsed(s, "M.MIDDLE"));
  EXPECT_EQ(s.HomeLineup[9], "M.MIDDLE");  // no designated hitter: he bats in the pitcher's slot
  EXPECT_EQ(s.HomePositions[9], 1);
  EXPECT_EQ(s.HalfInningBatterCount, 4);
  // The runners on base stay the account of the pitcher who put them there.
  const auto& inherited = Batting(s, sides::InheritedRunnerNames);
  EXPECT_EQ(inherited[kInheritedFirst], "A.LEADOFF");
  EXPECT_EQ(inherited[kInheritedSecond], "B.SECOND");
  EXPECT_EQ(inherited[kInheritedThird], std::string(kEmptyBaseRunner));
  const PitchingRecord entry = ReadPitchingRecord(PlayerFileName(season, "YANKEES", "M.MIDDLE", PlayerFile::Pitching));
  EXPECT_EQ(entry.EntryBaseState, 5);
  EXPECT_EQ(entry.EntryVisitorRuns, 2);
  EXPECT_EQ(entry.EntryHomeRuns, 3);

  // The first batter of a half-inning keeps the count at 1.
  s.HalfInningBatterCount = 1;
  ASSERT_EQ(InsertPitcherByHand(g, Side::Home, "S.LEFTY"), "");
  EXPECT_EQ(s.HalfInningBatterCount, 1);
  EXPECT_EQ(s.HomePitcherEndurance, 6.0f);
  EXPECT_EQ(s.HomePitchersUsed[3], "S.LEFTY");
}

// With the designated hitter a reliever put in by hand leaves the batting
// order as it is.
TEST_F(ManualSubstitutionTest, WithTheDesignatedHitterAReliefPitcherLeavesTheOrderAlone) {
  SetHomeBullpen({{"P.ACE", "R", ""}, {"M.MIDDLE", "R", "middle"}});
  GameState& s = g.state;
  s.HomeLeague = 0;
  s.HomeLineup[9] = "I.DESIG";
  s.HomePositions[9] = 10;
  const auto lineup = s.HomeLineup;
  ASSERT_EQ(InsertPitcherByHand(g, Side::Home, "M.MIDDLE"), "");
  EXPECT_EQ(s.HomePitcher, "M.MIDDLE");
  EXPECT_EQ(s.HomeLineup, lineup);
}

TEST_F(ManualSubstitutionTest, PitcherWhoCannotComeInChangesNothing) {
  SetHomeBullpen({{"P.ACE", "R", ""}, {"M.MIDDLE", "R", "middle"}});
  GameState& s = g.state;
  const GameState before = s;
  // Already in the game (the pitcher on the mound included), not a pitcher
  // of the club, and the sixteenth pitcher of a side.
  EXPECT_NE(InsertPitcherByHand(g, Side::Home, "P.ACE"), "");
  EXPECT_NE(InsertPitcherByHand(g, Side::Home, "Z.NOBODY"), "");
  s.HomePitchersUsedCount = 15;
  EXPECT_NE(InsertPitcherByHand(g, Side::Home, "M.MIDDLE"), "");
  s.HomePitchersUsedCount = before.HomePitchersUsedCount;
  EXPECT_EQ(s.HomePitcher, before.HomePitcher);
  EXPECT_EQ(s.HomePitchersUsed, before.HomePitchersUsed);
  EXPECT_EQ(s.GamePlayersUsedCount, before.GamePlayersUsedCount);
  EXPECT_EQ(s.HomeLineup, before.HomeLineup);
  EXPECT_EQ(InsertPitcherByHand(g, Side::Home, "  "), "");  // no choice: nothing to do
  EXPECT_EQ(s.HomePitcher, before.HomePitcher);
}

TEST_F(ManualSubstitutionTest, BeforeTheFirstPitchHeStartsWithHisFatigueAndTheDaysTemperature) {
  SetHomeBullpen({{"P.ACE", "R", "starter"}, {"Q.LEFTY", "L", "starter"}});
  WriteWeather(2);
  GameState& s = g.state;
  s.GameStarted = 0;
  s.InningValue = 0;
  s.CurrentSide = 1;
  ASSERT_EQ(InsertPitcherByHand(g, Side::Home, "Q.LEFTY"), "");
  EXPECT_EQ(s.HomePitcher, "Q.LEFTY");
  EXPECT_EQ(s.HomePitcherEndurance, 22.0f);  // starter fatigue 20 and 2 for the temperature
  EXPECT_EQ(s.HomePitchersUsedCount, 1);
  EXPECT_EQ(s.HomePitchersUsed[1], "Q.LEFTY");
  // The visitors' lineup is the one for a left-hander, and the players used
  // start again from both lineups with the new starter in the ninth slot.
  EXPECT_EQ(NamesOf(s.VisitorLineup),
            (std::vector<std::string>{"B.SECOND", "A.LEADOFF", "C.THIRD", "D.CLEANUP", "E.FIFTH", "F.SHORT",
                                      "G.CATCHER", "H.HOTCORNER", "P.ACE"}));
  EXPECT_EQ(s.HomeLineup[9], "Q.LEFTY");
  EXPECT_EQ(CountInLineup(Side::Home, "Q.LEFTY"), 1);
  EXPECT_EQ(s.GamePlayersUsedCount, 18);

  // Completing a stored lineup leaves the other lineup and the temperature
  // to the start-up.
  s.HomeStarterMissing = true;
  const auto visitors = s.VisitorLineup;
  ASSERT_EQ(InsertPitcherByHand(g, Side::Home, "P.ACE"), "");
  EXPECT_EQ(s.HomePitcherEndurance, 20.0f);
  EXPECT_EQ(s.VisitorLineup, visitors);
}

// The visitors' starter put in by hand takes the day's temperature too.
TEST_F(ManualSubstitutionTest, BeforeTheFirstPitchTheVisitorsStarterTakesTheDaysTemperature) {
  WriteWeather(-3);
  GameState& s = g.state;
  s.GameStarted = 0;
  s.InningValue = 0;
  ASSERT_EQ(InsertPitcherByHand(g, Side::Visitors, "Q.DEUCE"), "");
  EXPECT_EQ(s.VisitorPitcher, "Q.DEUCE");
  EXPECT_EQ(s.VisitorPitcherEndurance, 15.0f);  // starter fatigue 18 and -3 for the temperature
  EXPECT_EQ(s.HomePitcherEndurance, 5.0f);      // the home pitcher's as it was
}

}  // namespace
}  // namespace tvr
