#include "game/lineups/cm_pitcher_choice.h"

#include <gtest/gtest.h>

#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/cm_lineup_changes.h"

namespace tvr {
namespace {

using testing_support::BullpenArm;

class CmPitcherChoiceTest : public testing_support::CmChangeFixture {
 protected:
  // The home bench hitter ranked first against right-handers, the rest ninth.
  void RankFirstAgainstRighties(const std::string& code) {
    Roster roster = ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster));
    for (RosterRecord& r : roster.Hitters) r.BRRN = TrimBlanks(r.BatterCode) == code ? 1 : 9;
    WriteRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster), roster);
  }
  std::string Chosen() {
    const auto choice = ChooseCmReliever(g, Side::Home);
    return choice ? TrimBlanks(choice->record.PitcherCode) : "nobody";
  }
};

TEST_F(CmPitcherChoiceTest, RelieverByInningScoreAndBatter) {
  const std::vector<BullpenArm> pen = {
      {"P.ACE", "R", "starter", 1},   {"S.LONG", "R", "long", 6},     {"T.MIDDLE", "R", "middle", 1},
      {"U.SETUPR", "R", "setupR", 1}, {"V.SETUPL", "L", "setupL", 1}, {"W.CLOSER", "R", "closer", 1},
      {"X.SPARE", "R", "starter", 2},
  };
  struct Case {
    const char* what;
    float inning;
    int visitorRuns, homeRuns;
    int16_t baseState, outs;
    const char* bats;
    const char* expected;
  };
  const Case cases[] = {
      {"3rd: the long man even at rank 6", 2.0f, 0, 0, 0, 0, "RIGHT", "S.LONG"},
      {"6th without a blowout: middle relief", 5.0f, 2, 3, 0, 0, "RIGHT", "T.MIDDLE"},
      {"8th lead 1, two out, runner on second: closer", 7.0f, 3, 4, 2, 2, "RIGHT", "W.CLOSER"},
      {"8th lead 1, one out: set-up man for a right-handed batter", 7.0f, 3, 4, 2, 1, "RIGHT", "U.SETUPR"},
      {"8th, switch hitter: the left-handed set-up man", 7.0f, 3, 4, 0, 1, "BOTH", "V.SETUPL"},
      {"9th lead 4: no closer from the save rule, set-up man first", 8.0f, 1, 5, 0, 0, "LEFT", "V.SETUPL"},
  };
  SetHomeBullpen(pen);
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.InningValue = c.inning;
    s.TeamRuns = {static_cast<int16_t>(c.visitorRuns), static_cast<int16_t>(c.homeRuns)};
    s.RunnerOnFirst = c.baseState == 1 ? 1 : 0;
    s.RunnerOnSecond = c.baseState == 2 ? 1 : 0;
    s.RunnerOnThird = 0;
    s.Outs = c.outs;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      HitterCard card = ReadHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"));
      card.Bats = c.bats;
      WriteHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"), card);
    }
    EXPECT_EQ(Chosen(), c.expected) << c.what;
  }
}

TEST_F(CmPitcherChoiceTest, BlowoutBringsTheLongManFirst) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}, {"S.LONG", "R", "long", 1}});
  g.state.InningValue = 5.0f;
  g.state.TeamRuns = {2, 10};
  EXPECT_EQ(Chosen(), "S.LONG");
  g.state.InningValue = 6.5f;
  g.state.TeamRuns = {2, 8};
  EXPECT_EQ(Chosen(), "T.MIDDLE");
}

TEST_F(CmPitcherChoiceTest, NobodyUsedInactiveOrAlreadyInIsChosen) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                  {"S.LONG", "R", "long", 1, 1, 0},
                  {"W.CLOSER", "R", "closer", 6},
                  {"X.SPARE", "R", "starter", 2, 0}});
  g.state.InningValue = 8.0f;
  g.state.TeamRuns = {3, 4};
  // Only the starter who may not play is left: he comes in with 8.0.
  const auto choice = ChooseCmReliever(g, Side::Home);
  ASSERT_TRUE(choice);
  EXPECT_EQ(TrimBlanks(choice->record.PitcherCode), "X.SPARE");
  EXPECT_EQ(CmEntryEndurance(g, *choice), 8.0f);
  g.state.HomePitchersUsed[2] = "X.SPARE";
  g.state.HomePitchersUsedCount = 2;
  EXPECT_EQ(Chosen(), "nobody");
}

TEST_F(CmPitcherChoiceTest, EnduranceByRole) {
  struct Case {
    CmPitcherRole role;
    const char* throws;
    int16_t longFlag, middleFlag;
    int season;
    float expected;
  };
  const Case cases[] = {
      {CmPitcherRole::LongReliever, "R", 0, 0, 1, 11.0f},  {CmPitcherRole::MiddleReliever, "R", 1, 0, 1, 11.0f},
      {CmPitcherRole::MiddleReliever, "R", 0, 0, 1, 8.0f}, {CmPitcherRole::SetupMan, "L", 0, 0, 1, 6.0f},
      {CmPitcherRole::SetupMan, "L", 0, 0, 15, 8.0f},      {CmPitcherRole::SetupMan, "L", 0, 1, 1, 8.0f},
      {CmPitcherRole::SetupMan, "R", 0, 0, 1, 8.0f},       {CmPitcherRole::Closer, "R", 1, 0, 1, 11.0f},
      {CmPitcherRole::Closer, "R", 0, 0, 1, 8.0f},         {CmPitcherRole::StarterInRelief, "R", 0, 0, 1, 8.0f},
  };
  for (const Case& c : cases) {
    g.state.LeagueSeasonCode = static_cast<int16_t>(c.season);
    CmPitcherChoice choice;
    choice.role = c.role;
    choice.record.PTHROWS = c.throws;
    choice.record.PLREL = c.longFlag;
    choice.record.PMR = c.middleFlag;
    EXPECT_EQ(CmEntryEndurance(g, choice), c.expected) << static_cast<int>(c.role) << " " << c.throws;
  }
}

TEST_F(CmPitcherChoiceTest, DoubleSwitchPutsTheNewPitcherWhereHeBatsLate) {
  // Bench: an outfielder ranked first against right-handers.
  RankFirstAgainstRighties("M.FOURTHOF");
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.InningValue = 6.0f;
  s.HomeBattingSlot = 6;  // the shortstop batted last: the pitcher bats in three
  g.state.HomePositions[6] = 7;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  EXPECT_EQ(s.HomeLineup[9], "M.FOURTHOF");
  EXPECT_EQ(s.HomePositions[9], 7);
  EXPECT_EQ(s.HomeLineup[6], "T.MIDDLE");
  EXPECT_EQ(s.HomePositions[6], 1);
  EXPECT_TRUE(IsPlayerUsed(s, "M.FOURTHOF"));
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[0]), "M.FOURTHOF");
}

// The fielder in the slot that batted last has just come in for a pinch
// hitter at this half-inning's start: the double switch would take him out
// before a pitch, so no double switch is made.
TEST_F(CmPitcherChoiceTest, NoDoubleSwitchTakesOutAFielderJustBroughtIn) {
  // Bench: a shortstop ranked first against right-handers.
  RankFirstAgainstRighties("J.BENCHSS");
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.InningValue = 6.0f;
  s.HomeBattingSlot = 6;  // the shortstop's slot batted last
  s.HalfInningStart = 1;
  s.HomePinchPlayers[1] = "K.UTILITY";
  s.HomePinchPlayerPositions[1] = 6;
  s.HomePinchPlayerCount = 1;
  QueueHomeDefensiveReplacements(g);
  ManageCmLineupChanges(g);
  ASSERT_EQ(s.HomeLineup[6], "K.UTILITY");
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  EXPECT_EQ(s.HomeLineup[6], "K.UTILITY");
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_FALSE(IsPlayerUsed(s, "J.BENCHSS"));
}

TEST_F(CmPitcherChoiceTest, NoDoubleSwitchWhenThePitchersTurnIsFourAway) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  g.state.InningValue = 6.0f;
  g.state.HomeBattingSlot = 5;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  EXPECT_EQ(g.state.HomeLineup[9], "P.ACE");
}

TEST_F(CmPitcherChoiceTest, EntryFieldsNoteTheSituation) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  g.state.TeamRuns = {4, 2};
  g.state.RunnerOnSecond = 1;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  const PitchingRecord r = ReadPitchingRecord(PlayerFileName(season, "YANKEES", "T.MIDDLE", PlayerFile::Pitching));
  EXPECT_EQ(r.EntryBaseState, 2);
  EXPECT_EQ(r.EntryVisitorRuns, 4);
  EXPECT_EQ(r.EntryHomeRuns, 2);
  EXPECT_EQ(g.state.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(g.state.HomePitcherEndurance, 8.0f);
}

TEST(PositionFullNameTest, NamesAndOutside) {
  EXPECT_EQ(PositionFullName(7), "LEFT FIELDER");
  EXPECT_EQ(PositionFullName(6), "SHORT STOP");
  EXPECT_EQ(PositionFullName(10), "DESIGNATED HITTER");
  EXPECT_EQ(PositionFullName(0), "");
  EXPECT_EQ(PositionFullName(11), "");
}

}  // namespace
}  // namespace tvr
