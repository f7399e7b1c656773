/*
 * Checks how the computer manager picks a reliever and what bringing him in does to the game. The
 * tests write the home roster and the visiting leadoff man's cards to files, set inning, score,
 * bases and outs in the game state, then either ask ChooseCmReliever for a name or hand
 * BringInCmPitcher a ready-made choice. The results are read from the batting order, the used
 * lists, the pitcher's statistics file and the recorded window messages. Files and state are set
 * separately, so a test that loops over cases has to renew whichever of the two a case changes.
 */
#include "game/lineups/cm_pitcher_choice.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "common/storage/source_tree_test_support.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/lineups/cm_lineup_changes.h"

namespace tvr {
namespace {

using testing_support::BullpenArm;

// The helpers here change the roster by reading the file, altering one column and writing the
// whole file back. The calls under test receive only the game and the side, so a change made to a
// Roster in memory alone would have no effect on them.
class CmPitcherChoiceTest : public testing_support::CmChangeFixture {
 protected:
  // The home bench hitter ranked first against right-handers, the rest ninth.
  void RankFirstAgainstRighties(const std::string& code) {
    // Code under test meets these ranks only after WriteRoster. The bullpen in the same file is
    // read and written back with the hitters, so the pitchers already set stay.
    Roster roster = ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster));
    // A clear gap, 1 against 9, leaves no tie to be settled by the order of the records. Codes are
    // trimmed before comparing, so padding in the file does not hide a match.
    for (RosterRecord& r : roster.Hitters) r.BRRN = TrimBlanks(r.BatterCode) == code ? 1 : 9;
    WriteRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster), roster);
  }
  // The home bench's batting ranks in one column; everyone else unranked.
  void RankHomeBench(int16_t RosterRecord::*column, const std::map<std::string, int16_t>& ranks) {
    // Each call rewrites the chosen column for all the hitters, so ranks from an earlier call on
    // the same column are lost while other columns keep theirs. An empty map therefore clears the
    // column.
    const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
    Roster roster = ReadRoster(file);
    for (RosterRecord& r : roster.Hitters) {
      const auto it = ranks.find(TrimBlanks(r.BatterCode));
      // A hitter missing from the map gets 0, which counts as unranked, not as better than rank 1.
      r.*column = it == ranks.end() ? 0 : it->second;
    }
    WriteRoster(file, roster);
  }
  // Skips ChooseCmReliever, so the entry can be tested whatever the inning would call for.
  // SetHomeBullpen must have run first with T.MIDDLE as its second arm, because the record is
  // taken by its place, Pitchers[1].
  void BringInMiddleMan() {
    BringInCmPitcher(
        g, Side::Home,
        {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  }
  // An empty choice becomes the word "nobody", so a table of cases can expect it like any other
  // name.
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
  // Innings count from 0 and a bottom half adds 0.5: 2.0 is the top of the 3rd and 6.5 the bottom
  // of the 7th. The home side is in the field, so its lead is homeRuns less visitorRuns.
  struct Case {
    const char* what;
    float inning;
    int visitorRuns, homeRuns;
    int16_t baseState, outs;
    const char* bats;
    const char* expected;
  };
  // The third and fourth cases differ only in the outs: with 4-3 and a runner on second, two out
  // brings the closer and one out the set-up man. In the last, 5-1 is a lead of 4, too much for
  // the save rule even in the 9th.
  const Case cases[] = {
      {"3rd: the long man even at rank 6", 2.0f, 0, 0, 0, 0, "RIGHT", "S.LONG"},
      {"6th without a blowout: middle relief", 5.0f, 2, 3, 0, 0, "RIGHT", "T.MIDDLE"},
      {"8th lead 1, two out, runner on second: closer", 7.0f, 3, 4, 2, 2, "RIGHT", "W.CLOSER"},
      {"8th lead 1, one out: set-up man for a right-handed batter", 7.0f, 3, 4, 2, 1, "RIGHT", "U.SETUPR"},
      {"8th, switch hitter: the left-handed set-up man", 7.0f, 3, 4, 0, 1, "BOTH", "V.SETUPL"},
      {"9th lead 4: no closer from the save rule, set-up man first", 8.0f, 1, 5, 0, 0, "LEFT", "V.SETUPL"},
  };
  SetHomeBullpen(pen);
  // The state is carried from case to case, so each field the choice depends on is set again here,
  // third base included. Choosing does not bring anyone in, so the same bullpen serves all the
  // cases.
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.InningValue = c.inning;
    // Index 0 holds the visitors' runs and index 1 the home side's.
    s.TeamRuns = {static_cast<int16_t>(c.visitorRuns), static_cast<int16_t>(c.homeRuns)};
    s.RunnerOnFirst = c.baseState == 1 ? 1 : 0;
    s.RunnerOnSecond = c.baseState == 2 ? 1 : 0;
    s.RunnerOnThird = 0;
    s.Outs = c.outs;
    // The batter has one card for each pitching hand. Both get the same side, so the result does
    // not depend on which of them is read.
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
  // A lead of 10-2 in the 6th, 8 runs, is a blowout and puts the long man before the middle man.
  g.state.InningValue = 5.0f;
  g.state.TeamRuns = {2, 10};
  EXPECT_EQ(Chosen(), "S.LONG");
  // A lead of 8-2 in the 7th, 6 runs, is not a blowout, and the same bullpen gives the middle man.
  g.state.InningValue = 6.5f;
  g.state.TeamRuns = {2, 8};
  EXPECT_EQ(Chosen(), "T.MIDDLE");
}

TEST_F(CmPitcherChoiceTest, NobodyUsedInactiveOrAlreadyInIsChosen) {
  // P.ACE is the pitcher being relieved. The closer has rank 6 and is passed over in spite of a
  // one-run lead in the 9th, though a long man of rank 6 is still taken in the 3rd inning case
  // above.
  SetHomeBullpen({{"P.ACE", "R", "starter", 1},
                  {"S.LONG", "R", "long", 1, 1, 0},
                  {"W.CLOSER", "R", "closer", 6},
                  {"X.SPARE", "R", "starter", 2, 0}});
  g.state.InningValue = 8.0f;
  g.state.TeamRuns = {3, 4};
  // Only the starter who may not play is left: he comes in with 8.0.
  const auto choice = ChooseCmReliever(g, Side::Home);
  // Stops the test when nobody was chosen, since the next lines dereference the choice.
  ASSERT_TRUE(choice);
  EXPECT_EQ(TrimBlanks(choice->record.PitcherCode), "X.SPARE");
  EXPECT_EQ(CmEntryEndurance(g, *choice), 8.0f);
  // The list of pitchers used counts from 1, so the second name goes to index 2 and the count must
  // be raised with it. With X.SPARE entered, the last candidate is gone and the choice is empty.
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
  // The long relief flag gives 11 even to a middle man or closer. A left-handed set-up man gets 6,
  // but 8 if he has the middle relief flag or the season code is 15; a right-handed one gets 8
  // without either.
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
    // Exact comparison of floats is sound here, because small whole numbers such as 6, 8 and 11
    // are held without rounding.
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
  // Slot 6 becomes left field so that the bench outfielder can take over the position of the man
  // who batted last.
  g.state.HomePositions[6] = 7;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  // The two newcomers cross over: the hitter takes the old pitcher's slot 9 with the position of
  // the man leaving slot 6, and the pitcher takes slot 6. Slot 9 bats third from now, while slot 6
  // has just batted and comes up ninth.
  EXPECT_EQ(s.HomeLineup[9], "M.FOURTHOF");
  EXPECT_EQ(s.HomePositions[9], 7);
  EXPECT_EQ(s.HomeLineup[6], "T.MIDDLE");
  EXPECT_EQ(s.HomePositions[6], 1);
  // The hitter has to be entered as used as well, or a later change could pick him again. He is
  // also the first name among the box score substitutes.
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
  // The replacement queue counts from 1: name and position share index 1, and the count says how
  // many entries are in use.
  s.HomePinchPlayers[1] = "K.UTILITY";
  s.HomePinchPlayerPositions[1] = 6;
  s.HomePinchPlayerCount = 1;
  // Queueing must come before ManageCmLineupChanges, which moves K.UTILITY from the queue into
  // slot 6. Only then is he the fielder who has just come in when the pitcher is changed.
  QueueHomeDefensiveReplacements(g);
  ManageCmLineupChanges(g);
  // Without K.UTILITY in slot 6 the later checks would prove nothing, so the test ends here if the
  // set-up failed. The distance, 9 - 6 = 3, would otherwise allow a switch.
  ASSERT_EQ(s.HomeLineup[6], "K.UTILITY");
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  // The pitching change itself still goes through; only the switch is left out, so J.BENCHSS stays
  // available on the bench.
  EXPECT_EQ(s.HomeLineup[6], "K.UTILITY");
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_FALSE(IsPlayerUsed(s, "J.BENCHSS"));
}

TEST_F(CmPitcherChoiceTest, NoDoubleSwitchWhenThePitchersTurnIsFourAway) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  g.state.InningValue = 6.0f;
  // The old pitcher bats ninth and slot 5 batted last: 9 - 5 = 4, one more than the limit of
  // three.
  g.state.HomeBattingSlot = 5;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  // Without a switch the batting order goes on naming the old pitcher in slot 9. The change of
  // pitcher shows in HomePitcher instead, so the two must not be taken for the same thing.
  EXPECT_EQ(g.state.HomeLineup[9], "P.ACE");
}

TEST_F(CmPitcherChoiceTest, EntryFieldsNoteTheSituation) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  g.state.TeamRuns = {4, 2};
  g.state.RunnerOnSecond = 1;
  BringInCmPitcher(
      g, Side::Home,
      {ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1], CmPitcherRole::MiddleReliever});
  // The record is read back from the new pitcher's own file, which proves the entry was written
  // and not just kept in the state. A lone runner on second gives base state 2.
  const PitchingRecord r = ReadPitchingRecord(PlayerFileName(season, "YANKEES", "T.MIDDLE", PlayerFile::Pitching));
  EXPECT_EQ(r.EntryBaseState, 2);
  EXPECT_EQ(r.EntryVisitorRuns, 4);
  EXPECT_EQ(r.EntryHomeRuns, 2);
  EXPECT_EQ(g.state.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(g.state.HomePitcherEndurance, 8.0f);
}

// The values 0 and 11 lie just outside the range on either side and give an empty string, not an
// error.
TEST(PositionFullNameTest, NamesAndOutside) {
  EXPECT_EQ(PositionFullName(7), "LEFT FIELDER");
  EXPECT_EQ(PositionFullName(6), "SHORT STOP");
  EXPECT_EQ(PositionFullName(10), "DESIGNATED HITTER");
  EXPECT_EQ(PositionFullName(0), "");
  EXPECT_EQ(PositionFullName(11), "");
}

// The late-inning order of the bullpen: who comes when the first choices are
// missing, and which set-up man the batter's side calls for.
TEST_F(CmPitcherChoiceTest, LateInningBullpenOrder) {
  struct Case {
    const char* what;
    std::vector<BullpenArm> pen;
    float inning;
    int16_t visitorRuns, homeRuns;
    int16_t first, second, third, outs;
    const char* bats;
    int16_t longReliefCall;
    const char* expected;
  };
  // He heads each bullpen as the man to be relieved and is not an expected answer in any case.
  const BullpenArm ace{"P.ACE", "R", "starter", 1};
  // The cases drop one role after another to show the order of fallback with a one-run lead in the
  // 8th and one out: set-up man, middle man, long man, and the closer when no one else is left. A
  // left-handed batter accepts a right-handed set-up man if there is no left-handed one; a switch
  // hitter does not, and the middle man comes instead.
  const Case cases[] = {
      {"9-2 in the 8th is a blowout",
       {ace, {"T.MIDDLE", "R", "middle", 1}, {"S.LONG", "R", "long", 1}},
       7.0f,
       2,
       9,
       0,
       0,
       0,
       0,
       "RIGHT",
       0,
       "S.LONG"},
      {"8th lead 1 one out, no set-up man: middle relief",
       {ace, {"W.CLOSER", "R", "closer", 1}, {"S.LONG", "R", "long", 1}, {"T.MIDDLE", "R", "middle", 1}},
       7.0f,
       3,
       4,
       0,
       1,
       0,
       1,
       "RIGHT",
       0,
       "T.MIDDLE"},
      {"8th lead 1 one out, no middle man: long relief",
       {ace, {"W.CLOSER", "R", "closer", 1}, {"S.LONG", "R", "long", 1}},
       7.0f,
       3,
       4,
       0,
       1,
       0,
       1,
       "RIGHT",
       0,
       "S.LONG"},
      {"8th lead 1 one out, only the closer",
       {ace, {"W.CLOSER", "R", "closer", 1}},
       7.0f,
       3,
       4,
       0,
       1,
       0,
       1,
       "RIGHT",
       0,
       "W.CLOSER"},
      {"8th lead 2 first and third two out: no save call",
       {ace, {"W.CLOSER", "R", "closer", 1}, {"T.MIDDLE", "R", "middle", 1}},
       7.0f,
       3,
       5,
       1,
       0,
       1,
       2,
       "RIGHT",
       0,
       "T.MIDDLE"},
      {"left-handed batter without a left-handed set-up man",
       {ace, {"T.MIDDLE", "R", "middle", 1}, {"U.SETUPR", "R", "setupR", 1}},
       6.0f,
       0,
       0,
       0,
       0,
       0,
       0,
       "LEFT",
       0,
       "U.SETUPR"},
      {"switch hitter: no set-up man against righties",
       {ace, {"T.MIDDLE", "R", "middle", 1}, {"U.SETUPR", "R", "setupR", 1}},
       6.0f,
       0,
       0,
       0,
       0,
       0,
       0,
       "BOTH",
       0,
       "T.MIDDLE"},
      {"long relief called: middle men skipped",
       {ace, {"T.MIDDLE", "R", "middle", 1}, {"S.LONG", "R", "long", 1}},
       6.0f,
       0,
       0,
       0,
       0,
       0,
       0,
       "RIGHT",
       1,
       "S.LONG"},
  };
  for (const Case& c : cases) {
    SetHomeBullpen(c.pen);
    GameState& s = g.state;
    s.InningValue = c.inning;
    s.TeamRuns = {c.visitorRuns, c.homeRuns};
    s.RunnerOnFirst = c.first;
    s.RunnerOnSecond = c.second;
    s.RunnerOnThird = c.third;
    s.Outs = c.outs;
    // Set in each case, 0 included, because choosing a pitcher does not bring him in and so the
    // call is not cleared by BringInCmPitcher. With 1, the same bullpen gives S.LONG where
    // T.MIDDLE would come first.
    s.CmReliefRule3Flag = c.longReliefCall;
    for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
      HitterCard card = ReadHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"));
      card.Bats = c.bats;
      WriteHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"), card);
    }
    EXPECT_EQ(Chosen(), c.expected) << c.what;
  }
}

// A set-up man against right-handed batters of the rank searched is passed
// over for a switch hitter, though he is also one against left-handers.
TEST_F(CmPitcherChoiceTest, SetupManOfBothRolesIsLookedAtOnlyForHisFirst) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"Y.BOTH", "R", "setupR", 1}, {"V.SETUPL", "L", "setupL", 2}});
  const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
  Roster roster = ReadRoster(file);
  for (RosterRecord& r : roster.Pitchers)
    if (TrimBlanks(r.PitcherCode) == "Y.BOTH") {
      // Together these make Y.BOTH a set-up man against left-handers too, at rank 1 against
      // V.SETUPL's 2. If he were looked at for that role he would win, so the expected V.SETUPL
      // shows that he is passed over.
      r.PSML = 1;
      r.PSMLR = 1;
    }
  WriteRoster(file, roster);
  for (OpposingHand hand : {OpposingHand::Left, OpposingHand::Right}) {
    HitterCard card = ReadHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"));
    card.Bats = "BOTH";
    WriteHitterCardFile(HitterCardPath(season, "BLUE JAYS", hand, "A.LEADOFF"), card);
  }
  g.state.InningValue = 6.0f;
  EXPECT_EQ(Chosen(), "V.SETUPL");
}

// When a double switch is sought: no designated hitter, the old pitcher
// batting 8th or 9th, from the 5th to the 8th inning, his turn at most three
// slots away (a plain difference, so a negative one passes).
TEST_F(CmPitcherChoiceTest, DoubleSwitchOnlyForAPitcherWhoBatsSoonInTheMiddleInnings) {
  struct Case {
    const char* what;
    bool designatedHitter;
    int16_t pitcherSlot;
    int16_t battedLast;
    float inning;
    bool switched;
  };
  // The turn is the pitcher's slot less the slot that batted last. 9 - 6 = 3 just passes; 8 - 9 =
  // -1 passes too, although eight batters come before or with his turn. Slot 7 fails whatever the
  // distance. The innings 3.5, 4.0, 7.5 and 8.0 stand on both sides of the two limits.
  const Case cases[] = {
      {"ninth, three away, 7th", false, 9, 6, 6.0f, true},
      {"designated hitter", true, 9, 6, 6.0f, false},
      {"pitcher bats seventh", false, 7, 5, 6.0f, false},
      {"eighth, ninth batted last", false, 8, 9, 6.0f, true},
      {"4th inning", false, 9, 6, 3.5f, false},
      {"top of the 5th", false, 9, 6, 4.0f, true},
      {"bottom of the 8th", false, 9, 6, 7.5f, true},
      {"9th inning", false, 9, 6, 8.0f, false},
  };
  RankHomeBench(&RosterRecord::BRRN, {{"M.FOURTHOF", 1}});
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  // Taken after the bullpen is set, so that each case starts with P.ACE pitching and nobody from
  // the bench used. The ranks are in the roster file and are not touched by restoring the state.
  const GameState start = g.state;
  for (const Case& c : cases) {
    GameState& s = g.state;
    s = start;
    // In this test 0 gives a home league with the designated hitter and 1 one without.
    s.HomeLeague = c.designatedHitter ? 0 : 1;
    // The pitcher changes places with the player in his batting slot.
    std::swap(s.HomePositions[9], s.HomePositions[c.pitcherSlot]);
    // Name and position are swapped alike, so each player keeps his own position in the new slot.
    // For pitcher slot 9 both swaps exchange an element with itself and change nothing.
    std::swap(s.HomeLineup[9], s.HomeLineup[c.pitcherSlot]);
    s.HomeBattingSlot = c.battedLast;
    // Must follow the swaps. In the case with pitcher slot 8 and slot 9 batting last, setting it
    // earlier would overwrite the pitcher's position 1 before it had moved to slot 8.
    s.HomePositions[c.battedLast] = 7;
    s.InningValue = c.inning;
    BringInMiddleMan();
    // Comparing with c.switched checks both directions: the two names must be in place when a
    // switch is due and absent when it is not.
    EXPECT_EQ(s.HomeLineup[c.pitcherSlot] == "M.FOURTHOF", c.switched) << c.what;
    EXPECT_EQ(s.HomeLineup[c.battedLast] == "T.MIDDLE", c.switched) << c.what;
  }
}

// The bench hitter of the switch: by the column of the situation and the
// opposing hand, lowest rank then lowest record, able to play the position,
// active, not in the game and not queued.
TEST_F(CmPitcherChoiceTest, DoubleSwitchBenchHitterByRankAndPosition) {
  struct Case {
    const char* what;
    // Two rank columns, BRRN and BRRS, filled separately. A runner on first alone reads the first,
    // a runner on second the second, so the cases rank different men in each to show which was
    // used.
    std::map<std::string, int16_t> noneOn, inScoringPosition;
    int16_t first, second;
    std::function<void(GameState&, const fs::path&)> also;
    const char* expected;
  };
  const auto nothing = [](GameState&, const fs::path&) {};
  const Case cases[] = {
      {"runner on first: nobody in scoring position",
       {{"M.FOURTHOF", 1}},
       {{"I.DESIG", 1}},
       1,
       0,
       nothing,
       "M.FOURTHOF"},
      {"runner on second: in scoring position", {{"M.FOURTHOF", 1}}, {{"I.DESIG", 1}}, 0, 1, nothing, "I.DESIG"},
      {"equal ranks: the earlier record", {{"M.FOURTHOF", 1}, {"I.DESIG", 1}}, {}, 0, 0, nothing, "I.DESIG"},
      {"rank 1 cannot play left field", {{"J.BENCHSS", 1}, {"M.FOURTHOF", 2}}, {}, 0, 0, nothing, "M.FOURTHOF"},
      {"rank 1 already in the game",
       {{"M.FOURTHOF", 1}, {"I.DESIG", 2}},
       {},
       0,
       0,
       [](GameState& s, const fs::path&) { s.GamePlayersUsed[++s.GamePlayersUsedCount] = "M.FOURTHOF"; },
       "I.DESIG"},
      {"rank 1 queued",
       {{"M.FOURTHOF", 1}, {"I.DESIG", 2}},
       {},
       0,
       0,
       [](GameState& s, const fs::path& season) {
         // He waits for position 8, not for the 7 being filled, so it is his own name in the queue
         // that rules him out and not a position already taken.
         s.HomePinchPlayers[1] = "M.FOURTHOF";
         s.HomePinchPlayerPositions[1] = 8;
         s.HomePinchPlayerCount = 1;
       },
       "I.DESIG"},
      {"rank 1 off the active roster",
       {{"M.FOURTHOF", 1}, {"I.DESIG", 2}},
       {},
       0,
       0,
       [](GameState& s, const fs::path& season) {
         // The active flag belongs to the roster file, so this case must write it there; a change
         // to the game state would not reach it.
         const fs::path file = PlayerFileName(season, "YANKEES", TeamFile::Roster);
         Roster roster = ReadRoster(file);
         for (RosterRecord& r : roster.Hitters)
           if (TrimBlanks(r.BatterCode) == "M.FOURTHOF") r.ActiveRosterFlag = 0;
         WriteRoster(file, roster);
       },
       "I.DESIG"},
  };
  for (const Case& c : cases) {
    // Restoring a saved state would not be enough here, because cases also change the roster file.
    // SetUp normally runs once for a test and is called again by hand to build the fixture anew
    // for each case.
    g.state = GameState{};
    SetUp();
    SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
    // Both columns are written in each case, so an empty map clears that column.
    RankHomeBench(&RosterRecord::BRRN, c.noneOn);
    RankHomeBench(&RosterRecord::BRRS, c.inScoringPosition);
    GameState& s = g.state;
    s.InningValue = 6.0f;
    s.HomeBattingSlot = 6;
    s.HomePositions[6] = 7;
    // The opposing pitcher's hand selects the columns against right-handers, the two that were
    // just filled.
    s.VisitorPitcherThrows = "R";
    s.RunnerOnFirst = c.first;
    s.RunnerOnSecond = c.second;
    c.also(g.state, season);
    BringInMiddleMan();
    EXPECT_EQ(s.HomeLineup[9], c.expected) << c.what;
  }
}

// Shown: the new pitcher and the double switch are announced (no blank
// after the comma, the position in full). Before the first pitch nothing is
// said, no switch is made and the entry fields are all 0.
TEST_F(CmPitcherChoiceTest, BringInAnnouncedOnlyOnceTheGameIsOn) {
  RankHomeBench(&RosterRecord::BRRN, {{"M.FOURTHOF", 1}});
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  const RosterRecord middle = ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster)).Pitchers[1];
  // The started game comes first on purpose for the file checks: it leaves runs of 1 and 2 in the
  // entry fields, so the zeros expected in the second pass must have been written.
  for (int16_t started : {int16_t{1}, int16_t{0}}) {
    testing_support::ShownCmGame shown(g, rng, wording);
    GameState& s = shown.game.state;
    s.GameStarted = started;
    s.InningValue = started ? 6.0f : 0.0f;
    // The array type is spelled out on both sides because a bare braced list cannot be an operand
    // of the conditional operator.
    s.TeamRuns = started ? std::array<int16_t, 2>{1, 2} : std::array<int16_t, 2>{0, 0};
    s.HomeBattingSlot = 6;
    s.HomePositions[6] = 7;
    BringInCmPitcher(shown.game, Side::Home, {middle, CmPitcherRole::MiddleReliever});
    const PitchingRecord r = ReadPitchingRecord(PlayerFileName(season, "YANKEES", "T.MIDDLE", PlayerFile::Pitching));
    if (started) {
      // The whole list is compared, so the order counts as well: the new pitcher is announced
      // before the switch, and nothing else may be said.
      EXPECT_EQ(shown.screen.messages,
                (std::vector<std::string>{"YANKEES WILL BRING IN MIDDLE TO PITCH",
                                          "YANKEES ARE MAKING A DOUBLE SWITCH,FOURTHOF IS COMING IN "
                                          "FOR THE LEFT FIELDER AND THE NEW PITCHER IS MIDDLE"}));
      EXPECT_EQ(r.EntryVisitorRuns, 1);
      EXPECT_EQ(r.EntryHomeRuns, 2);
      // The window's batting order ends with the switch made.
      EXPECT_EQ(shown.screen.last.Home.Names[8], "FOURTHOF");
      // The window's names count from 0 and the lineup slots from 1: Names[8] is slot 9 and
      // Names[5] is slot 6. The names are shown without their two-letter prefix.
      EXPECT_EQ(shown.screen.last.Home.Names[5], "MIDDLE");
    } else {
      EXPECT_TRUE(shown.screen.messages.empty());
      EXPECT_EQ(s.HomeLineup[9], "P.ACE");
      EXPECT_EQ(r.EntryBaseState, 0);
      EXPECT_EQ(r.EntryVisitorRuns, 0);
      EXPECT_EQ(r.EntryHomeRuns, 0);
    }
  }
}

// The endurance the computer manager's pitcher comes in with, for every role,
// hand, long and middle relief flag, before the game and once it is under
// way, in a newer season and an older one. A transcribed table: this
// accepted copy holds it.
TEST_F(CmPitcherChoiceTest, EnduranceOfEveryRoleHandAndFlag) {
  const std::pair<CmPitcherRole, const char*> roles[] = {{CmPitcherRole::LongReliever, "long"},
                                                         {CmPitcherRole::MiddleReliever, "middle"},
                                                         {CmPitcherRole::SetupMan, "setup"},
                                                         {CmPitcherRole::Closer, "closer"},
                                                         {CmPitcherRole::StarterInRelief, "starter"}};
  // The heading must keep the order of the loops below, where started is the outer one and season
  // the inner, with 1 the newer season and 15 the older.
  std::string table = "role throws long middle: newer started, older started, newer before, older before\n";
  // Five roles, two hands and two values for each flag give 40 lines of four figures. Changing the
  // nesting reorders the lines and no longer matches the accepted copy.
  for (const auto& [role, name] : roles)
    for (const char* throws : {"R", "L"})
      for (const int16_t longFlag : {0, 1})
        for (const int16_t middleFlag : {0, 1}) {
          CmPitcherChoice choice;
          choice.role = role;
          choice.record.PTHROWS = throws;
          choice.record.PLREL = longFlag;
          choice.record.PMR = middleFlag;
          // Differs from the 6, 8 and 11 that the roles give in EnduranceByRole, so an endurance
          // taken from this field would stand out in the table.
          choice.record.PFATIGUE = 17;
          std::string line = std::string(name) + " " + throws + " " + std::to_string(longFlag) + " " +
                             std::to_string(middleFlag) + ":";
          for (const int16_t started : {1, 0})
            for (const int16_t season : {1, 15}) {
              g.state.GameStarted = started;
              g.state.LeagueSeasonCode = season;
              char figure[16];
              // %g drops trailing zeros, so 8.0f is written as 8. Sixteen characters hold the
              // blank, the longest form %g gives a float, and the closing null.
              std::snprintf(figure, sizeof figure, " %g", CmEntryEndurance(g, choice));
              line += figure;
            }
          table += line + "\n";
        }
  testing_support::ExpectGoldenFile("game/lineups/testdata/cm_entry_endurance.txt", table);
}

}  // namespace
}  // namespace tvr
