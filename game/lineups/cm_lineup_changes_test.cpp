#include "game/lineups/cm_lineup_changes.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/pages/box_score_batters.h"
#include "game/lineups/cm_change_test_support.h"
#include "game/plays/wild_plays.h"

namespace tvr {
namespace {

// A shown game's screen that answers No to every Yes/No question, noting
// the last one.
struct NoScreen : testing_support::RecordingScreen {
  bool AskYesNo(std::string_view question, std::string_view, bool) override {
    asked = question;
    return false;
  }
  std::string asked;
};

class CmLineupChangesTest : public testing_support::CmChangeFixture {
 protected:
  int CountInPlayersUsed(const std::string& name) const {
    int n = 0;
    for (int k = 1; k <= g.state.GamePlayersUsedCount; ++k) n += TrimBlanks(g.state.GamePlayersUsed[k]) == name;
    return n;
  }
  // Batting ranks against right-handers with nobody in scoring position.
  void RankHomeBench(const std::map<std::string, std::pair<int16_t, int16_t>>& rankAndStatus) {
    Roster roster = ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster));
    for (RosterRecord& r : roster.Hitters) {
      r.BRRN = 0;
      if (auto it = rankAndStatus.find(TrimBlanks(r.BatterCode)); it != rankAndStatus.end()) {
        r.BRRN = it->second.first;
        r.BatterStatus = it->second.second;
      }
    }
    WriteRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster), roster);
  }
};

// The box score has ten substitute rows a side: an eleventh substitute is
// not listed and the ten stay as they were.
TEST(BoxScoreSubstitutes, AnEleventhIsNotListed) {
  GameState s;
  for (int i = 1; i <= 10; ++i) AddBoxScoreSubstitute(s, Side::Home, "P.SUB" + std::to_string(i), i % 9 + 1, 7);
  const auto full = s.HomeBoxScoreSubs;
  AddBoxScoreSubstitute(s, Side::Home, "P.ELEVENTH", 3, 7);
  EXPECT_EQ(s.HomeBoxScoreSubCount, 10);
  EXPECT_EQ(s.HomeBoxScoreSubs, full);
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[9]), "P.SUB10");
  EXPECT_EQ(s.VisitorBoxScoreSubCount, 0);
}

TEST_F(CmLineupChangesTest, PitchingChangeListsTheNewPitcherOnceAndPutsHimInTheOrder) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.HomeBattingSlot = 2;  // far from the pitcher's turn: no double switch
  s.HalfInningBatterCount = 3;
  s.CmSubstitutionPending = 1;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = "A.LEADOFF";
  BattingRecord runner;
  runner.GameRunsScored = 1;
  WriteBattingRecord(PlayerFileName(season, "BLUE JAYS", "A.LEADOFF", PlayerFile::Batting), runner, true);
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.PendingCmChange, kCmHomePitchingChange);
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(s.HomePitchersUsedCount, 2);
  EXPECT_EQ(s.HomePitchersUsed[2], "T.MIDDLE");
  EXPECT_EQ(s.HomeLineup[9], "T.MIDDLE");
  EXPECT_EQ(CountInPlayersUsed("T.MIDDLE"), 1);
  EXPECT_EQ(s.HalfInningBatterCount, 4);
  EXPECT_EQ(s.VisitorInheritedRunnerNames[kInheritedFirst], "A.LEADOFF");
  EXPECT_EQ(s.VisitorInheritedRunnerRuns[kInheritedFirst], 1);
  EXPECT_EQ(s.HomePitcherEntryInning, 6.0f);
}

// Past the fifteen pitchers the list holds, the computer manager's reliever
// still comes in; he is not listed, and the full list is told once.
TEST_F(CmLineupChangesTest, ARelieverPastAFullListOfPitchersIsToldAndComesInUnlisted) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.HomeBattingSlot = 2;
  s.CmSubstitutionPending = 1;
  for (int k = 2; k <= 15; ++k) s.HomePitchersUsed[k] = "P.USED" + std::to_string(k);
  s.HomePitchersUsedCount = 15;
  const auto listed = s.HomePitchersUsed;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(s.HomePitchersUsedCount, 15);
  EXPECT_EQ(s.HomePitchersUsed, listed);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_EQ(screen.messages[0].text, "The YANKEES have used 15 pitchers: T.MIDDLE is not listed among them.");
  EXPECT_EQ(screen.messages[0].icon, GameScreen::MessageIcon::Exclamation);
}

// The menu a person asks for from the main window opens at the next batter;
// meanwhile the computer manager's change and a rare play's replacement are
// made all the same. A person's decision C (SubstitutionRequested) asks for
// the menu instead of any change.
TEST_F(CmLineupChangesTest, TheMainWindowsRequestForTheMenuHoldsBackNoChange) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.HomeBattingSlot = 2;
  s.CmSubstitutionPending = 1;
  s.SubstitutionRequested = 1;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomePitcher, "P.ACE");
  s.SubstitutionRequested = 0;
  s.SubstitutionMenuRequested = true;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_TRUE(s.SubstitutionMenuRequested) << "the next batter still opens the menu";
}

// Shown, the pitching change writes the pitcher it brought in by his code
// as the game keeps it and his endurance as a plain number, under the
// computer manager's message, which stays.
TEST_F(CmLineupChangesTest, WindowShowsThePitcherBroughtInUnderTheMessage) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  testing_support::ShownCmGame shown(g, rng, wording);
  GameState& s = shown.game.state;
  s.HomeBattingSlot = 2;
  s.CmSubstitutionPending = 1;
  ManageCmLineupChanges(shown.game);
  ASSERT_EQ(s.HomePitcher, "T.MIDDLE");
  const ComputerManagerContents& window = shown.screen.last;
  EXPECT_EQ(window.Home.Pitcher, "T.MIDDLE");
  EXPECT_EQ(window.Home.Fatigue, "8");
  EXPECT_EQ(window.Home.Throws, "THROWS R");
  EXPECT_EQ(window.Home.Names[8], "MIDDLE");
  EXPECT_EQ(window.Message, "YANKEES WILL BRING IN MIDDLE TO PITCH");
  // The visitors' column is the one the window was filled with.
  EXPECT_EQ(window.Visitor.Pitcher, "ACE");
  EXPECT_EQ(window.Visitor.Fatigue, "5.0");
  EXPECT_EQ(window.Visitor.Throws, "R");
}

TEST_F(CmLineupChangesTest, NoPitcherLeftKeepsThePitcherInAndTheListsAsTheyAre) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}});
  GameState& s = g.state;
  // A pinch hitter batted for him; nobody is left to take over.
  s.HomeLineup[9] = "J.BENCHSS";
  const int playersUsed = s.GamePlayersUsedCount;
  ChangeHomePitcher(g);
  EXPECT_EQ(s.HomePitcher, "P.ACE");
  EXPECT_EQ(s.HomePitchersUsedCount, 1);
  EXPECT_EQ(s.GamePlayersUsedCount, playersUsed);
  // He bats in his own slot again, so the manager stops asking.
  EXPECT_EQ(s.HomeLineup[9], "P.ACE");
  EXPECT_TRUE(g.play.PitchingChangeDeclined);
}

TEST_F(CmLineupChangesTest, DeclinedChangeHandsTheSemiComputerSideToItsManager) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.AnnouncerSpeed = 500;
  s.HomeSemiComputer = true;
  NoScreen no;
  Game shown(rng, wording, no);
  shown.state = s;
  shown.seasonFolder = season;
  ChangeHomePitcher(shown);
  EXPECT_EQ(no.asked, "CM wants to bring in MIDDLE to pitch, allow change?");
  EXPECT_EQ(shown.state.HomePitcher, "P.ACE");
  EXPECT_TRUE(shown.play.PitchingChangeDeclined);
  EXPECT_FALSE(shown.state.HomeComputerManaged);
  EXPECT_TRUE(shown.state.SemiComputerRestorePending[1]);
}

TEST_F(CmLineupChangesTest, PinchHitterForThePitcherIsTheBestRankedWhoMayPlay) {
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 9;
  s.VisitorPitcherThrows = "R";
  RankHomeBench({{"J.BENCHSS", {2, 0}}, {"K.UTILITY", {1, 1}}, {"M.FOURTHOF", {2, 2}}});
  MakeHomeCmSubstitution(g);
  // K.UTILITY may not play; of the two ranked 2 the earlier record comes in.
  EXPECT_EQ(s.HomeLineup[9], "J.BENCHSS");
  EXPECT_EQ(s.HomePositions[9], 1);
  EXPECT_EQ(s.HomeSubstitutionCount, 1);
  // The list keeps his batter code as the roster holds it, 20 characters.
  EXPECT_EQ(s.HomeSubstitutionLog[0][0], "J.BENCHSS           ");
  EXPECT_EQ(s.HomeSubstitutionLog[0][1], " 9");
  EXPECT_EQ(s.HomeSubstitutionLog[0][2], " 6");
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[0]), "J.BENCHSS");
  EXPECT_EQ(BoxScoreSubMark(s, Side::Home, 0), "ph");
  EXPECT_TRUE(s.HomePitcherPinchHitFlags[1]);
  EXPECT_EQ(CountInPlayersUsed("J.BENCHSS"), 1);
}

TEST_F(CmLineupChangesTest, OnlyADoNotPlayHitterLeftStillBats) {
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 9;
  RankHomeBench({{"K.UTILITY", {1, 1}}});
  MakeHomeCmSubstitution(g);
  EXPECT_EQ(s.HomeLineup[9], "K.UTILITY");
}

TEST_F(CmLineupChangesTest, PinchHitterRecordedOnceThoughTheOffenseListedHimAlready) {
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 3;
  s.InningValue = 7.5f;
  s.TeamRuns = {3, 3};
  s.HomeLineup[3] = "M.FOURTHOF";
  AppendPlayerUsed(g, "M.FOURTHOF");
  s.CmOffensiveSubPending = 1;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.PendingCmChange, kCmHomeSubstitution);
  EXPECT_EQ(CountInPlayersUsed("M.FOURTHOF"), 1);
  EXPECT_EQ(s.HomeSubstitutionCount, 1);
  EXPECT_EQ(s.HomeSubstitutionLog[0][2], " 7.5");
  EXPECT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(BoxScoreSubMark(s, Side::Home, 0), "ph");
}

TEST_F(CmLineupChangesTest, QueuedReplacementsTakeTheFieldAtTheHalfInningStart) {
  GameState& s = g.state;
  s.HalfInningStart = 1;
  s.HomePinchPlayers[1] = "J.BENCHSS";
  s.HomePinchPlayerPositions[1] = 6;
  s.HomePinchPlayerCount = 1;
  QueueHomeDefensiveReplacements(g);
  EXPECT_EQ(s.PendingCmChange, kCmHomeSubstitution);
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomeLineup[6], "J.BENCHSS");
  EXPECT_EQ(s.HomePinchPlayerCount, 0);
  EXPECT_EQ(s.HalfInningStart, 0);
  // On both sheets, as the shortstop who came in (the score sheet's rows
  // would otherwise leave out a substitute whose turns at bat it shows).
  ASSERT_EQ(s.HomeSubstitutionCount, 1);
  EXPECT_EQ(s.HomeSubstitutionLog[0], (std::array<std::string, 3>{"J.BENCHSS", " 6", " 6"}));
  ASSERT_EQ(s.HomeBoxScoreSubCount, 1);
  EXPECT_EQ(TrimBlanks(s.HomeBoxScoreSubs[0]), "J.BENCHSS");
  EXPECT_EQ(BoxScoreSubMark(s, Side::Home, 0), "ss");
  // An empty queue ends the half-inning start at once.
  s.HalfInningStart = 1;
  QueueVisitorDefensiveReplacements(g);
  EXPECT_EQ(s.HalfInningStart, 0);
}

TEST_F(CmLineupChangesTest, EjectedBatterGivesWayToAnUnusedPlayerOfHisPosition) {
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 6;
  s.CurrentBatterName = "F.SHORT";
  s.VisitorLineup[6] = "Z.OTHER";
  s.PlayEventFlags[4] = 1;
  AppendPlayerUsed(g, "J.BENCHSS");  // already in and out of the game
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomeLineup[6], "K.UTILITY");
  EXPECT_EQ(s.VisitorLineup[6], "Z.OTHER");
  EXPECT_EQ(CountInPlayersUsed("K.UTILITY"), 1);
}

// Shown: the batter thrown out is replaced under the message that names the
// replacement; the batting order then shows the new man in his slot, and the
// message is not repeated as a pinch hitter's.
TEST_F(CmLineupChangesTest, EjectedBattersReplacementShowsInTheBattingOrder) {
  testing_support::ShownCmGame shown(g, rng, wording);
  GameState& s = shown.game.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 6;
  s.CurrentBatterName = "F.SHORT";
  s.VisitorLineup[6] = "Z.OTHER";
  s.PlayEventFlags[kReplaceNamedPlayer] = 1;
  ManageCmLineupChanges(shown.game);
  ASSERT_EQ(s.HomeLineup[6], "J.BENCHSS");
  EXPECT_EQ(shown.screen.messages, (std::vector<std::string>{"YANKEES WILL BRING IN BENCHSS TO REPLACE SHORT"}));
  EXPECT_EQ(shown.screen.last.Message, "YANKEES WILL BRING IN BENCHSS TO REPLACE SHORT");
  EXPECT_EQ(shown.screen.last.Home.Names[5], "BENCHSS");
}

// A long delay changes the visitors' pitcher, then the home pitcher; a side
// whose pitcher's slot holds a pinch hitter keeps its pitcher.
TEST_F(CmLineupChangesTest, ALongDelayChangesThePitchersStillInTheOrder) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.VisitorLineup[9] = "J.BENCHSS";
  s.PlayEventFlags[7] = 1;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.VisitorPitcher, "P.ACE");
  EXPECT_EQ(s.VisitorPitchersUsedCount, 1);
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(s.HomePitchersUsedCount, 2);
}

// A warned beanball throws out the batter and the pitcher: the batter's
// replacement first, then the fielding side's new pitcher.
TEST_F(CmLineupChangesTest, ABatterAndAPitcherThrownOutTogetherAreBothReplaced) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.VisitorBattingSlot = 6;
  s.CurrentBatterName = "F.SHORT";
  s.HomeLineup[6] = "Z.OTHER";
  s.PlayEventFlags[4] = 1;
  s.PlayEventFlags[5] = 1;
  ManageCmLineupChanges(g);
  EXPECT_NE(s.VisitorLineup[6], "F.SHORT");
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
}

// An injured pitcher of a human side: the prompt names the computer
// manager's choice, and No leaves the injured pitcher in. With the
// designated hitter a change leaves the batting order alone.
TEST_F(CmLineupChangesTest, AnInjuredPitchersReplacementIsAskedAndTheDesignatedHitterKeepsTheOrder) {
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  GameState& s = g.state;
  s.AnnouncerSpeed = 500;
  s.HomeComputerManaged = false;
  s.PlayEventFlags[5] = 1;
  NoScreen no;
  Game shown(rng, wording, no);
  shown.state = s;
  shown.seasonFolder = season;
  ManageCmLineupChanges(shown);
  EXPECT_EQ(no.asked, "CM wants to bring in MIDDLE to pitch, allow change?");
  EXPECT_EQ(shown.state.HomePitcher, "P.ACE");

  s.AnnouncerSpeed = kQuickPlaySpeed;
  s.HomeLeague = 0;  // the designated hitter bats for the pitcher
  s.HomeLineup[9] = "I.DESIG";
  s.HomePositions[9] = 10;
  ManageCmLineupChanges(g);
  EXPECT_EQ(s.HomePitcher, "T.MIDDLE");
  EXPECT_EQ(s.HomeLineup[9], "I.DESIG");
}

// What the Computer Manager window shows of each side: names without their
// prefix, the side's batter marked (slot 1 before the side's first batter),
// the fatigue with one decimal and no leading zero, the pitcher's hand.
TEST_F(CmLineupChangesTest, WindowMarksEachSidesBatterAndShowsTheFatigueAsARate) {
  GameState& s = g.state;
  s.VisitorBattingSlot = 4;
  s.HomeBattingSlot = 0;
  s.VisitorPitcherEndurance = 0.5f;
  s.HomePitcherEndurance = -0.04f;
  const ComputerManagerContents shown = ComputerManagerWindowContents(g);
  EXPECT_EQ(shown.Visitor.Names[3], "CLEANUP");
  EXPECT_EQ(shown.Visitor.AtBat, (std::array<bool, 9>{false, false, false, true}));
  EXPECT_EQ(shown.Home.AtBat, (std::array<bool, 9>{true}));
  EXPECT_EQ(shown.Visitor.Fatigue, ".5");
  EXPECT_EQ(shown.Home.Fatigue, ".0");
  EXPECT_EQ(shown.Visitor.Throws, "R");
  s.VisitorPitcherEndurance = 25.0f;
  EXPECT_EQ(ComputerManagerWindowContents(g).Visitor.Fatigue, "25.0");
}

TEST_F(CmLineupChangesTest, PitcherInSlotChecks) {
  GameState& s = g.state;
  EXPECT_TRUE(IsPitcherInLineupSlot(g, "YANKEES"));
  s.HomeLineup[9] = "J.BENCHSS";
  EXPECT_FALSE(IsPitcherInLineupSlot(g, "YANKEES"));
  EXPECT_TRUE(IsPitcherInLineupSlot(g, "SOMEBODY ELSE"));
  s.HomeLeague = 0;  // the designated hitter bats for him
  EXPECT_TRUE(IsPitcherInLineupSlot(g, "YANKEES"));
}

// The entry: a computer-managed side batting late and behind (7th: two
// down; 8th: not ahead) announces its pinch hitter even while a removed
// player is being replaced; otherwise the plain step stays quiet then. A
// pitcher due up gets a pinch hitter from the bench in any inning, whoever
// manages the side.
TEST_F(CmLineupChangesTest, EntryTakesTheLateStepOnlyLateAndBehind) {
  struct Case {
    const char* what;
    float inning;
    int16_t homeRuns, visitorRuns;
    bool computerManaged;
    bool announced;
  };
  const Case cases[] = {
      {"7th, two down", 6.5f, 0, 2, true, true},
      {"7th, one down", 6.5f, 0, 1, true, false},
      {"8th, tied", 7.5f, 3, 3, true, true},
      {"9th, three down", 8.5f, 0, 3, true, false},
      {"7th, two down, by hand", 6.5f, 0, 2, false, false},
  };
  for (const Case& c : cases) {
    testing_support::ShownCmGame shown(g, rng, wording);
    GameState& s = shown.game.state;
    SetBattingSide(s, Side::Home);
    s.HomeComputerManaged = c.computerManaged;
    s.HomeBattingSlot = 3;
    s.InningValue = c.inning;
    s.TeamRuns = {c.visitorRuns, c.homeRuns};
    s.HomeLineup[3] = "M.FOURTHOF";
    s.PlayEventFlags[kReplaceNamedPlayer] = 1;
    MakeHomeCmSubstitution(shown.game);
    EXPECT_EQ(!shown.screen.messages.empty(), c.announced) << c.what;
    EXPECT_EQ(s.HomeSubstitutionCount, 1) << c.what;
  }
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeComputerManaged = false;
  s.HomeBattingSlot = 9;
  s.InningValue = 7.5f;
  s.VisitorPitcherThrows = "R";
  RankHomeBench({{"J.BENCHSS", {1, 0}}});
  MakeHomeCmSubstitution(g);
  EXPECT_EQ(s.HomeLineup[9], "J.BENCHSS");
}

// The bench search ranks by the opposing hand and by whether a runner is in
// scoring position (a runner on first alone is not); a player already in
// the game or waiting in the queue never comes.
TEST_F(CmLineupChangesTest, PinchHitterForThePitcherBySituationAndAvailability) {
  struct Case {
    const char* what;
    int16_t first, second, third;
    const char* hand;
    bool usedAlready, queued;
    const char* expected;
  };
  const Case cases[] = {
      {"bases empty, right-hander", 0, 0, 0, "R", false, false, "J.BENCHSS"},
      {"runner on first, right-hander", 1, 0, 0, "R", false, false, "J.BENCHSS"},
      {"runner on second, right-hander", 0, 1, 0, "R", false, false, "K.UTILITY"},
      {"first and third, right-hander", 1, 0, 1, "R", false, false, "K.UTILITY"},
      {"bases empty, left-hander", 0, 0, 0, "L", false, false, "L.BACKUPC"},
      {"runner on third, left-hander", 0, 0, 1, "L", false, false, "M.FOURTHOF"},
      {"the best already played", 0, 0, 0, "R", true, false, "K.UTILITY"},
      {"the best waits in the queue", 0, 0, 0, "R", false, true, "K.UTILITY"},
  };
  Roster roster = ReadRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster));
  for (RosterRecord& r : roster.Hitters) {
    const std::string code = TrimBlanks(r.BatterCode);
    // One rank-1 man per column; J.BENCHSS second elsewhere, K.UTILITY third.
    r.BRRN = code == "J.BENCHSS" ? 1 : code == "K.UTILITY" ? 2 : 0;
    r.BRRS = code == "K.UTILITY" ? 1 : code == "J.BENCHSS" ? 2 : 0;
    r.BRLN = code == "L.BACKUPC" ? 1 : 0;
    r.BRLS = code == "M.FOURTHOF" ? 1 : 0;
    r.BatterStatus = 0;
  }
  WriteRoster(PlayerFileName(season, "YANKEES", TeamFile::Roster), roster);
  const GameState start = g.state;
  for (const Case& c : cases) {
    GameState& s = g.state;
    s = start;
    SetBattingSide(s, Side::Home);
    s.HomeBattingSlot = 9;
    s.RunnerOnFirst = c.first;
    s.RunnerOnSecond = c.second;
    s.RunnerOnThird = c.third;
    s.VisitorPitcherThrows = c.hand;
    if (c.usedAlready) AppendPlayerUsed(g, "J.BENCHSS");
    if (c.queued) {
      s.HomePinchPlayers[1] = "J.BENCHSS";
      s.HomePinchPlayerPositions[1] = 6;
      s.HomePinchPlayerCount = 1;
    }
    MakeHomeCmSubstitution(g);
    EXPECT_EQ(s.HomeLineup[9], c.expected) << c.what;
  }
}

// Ten box-score substitutes fill the list: an eleventh is left out of it,
// but still gets his row in the substitution list.
TEST_F(CmLineupChangesTest, EleventhBoxScoreSubstituteIsLeftOutOfTheFullList) {
  GameState& s = g.state;
  SetBattingSide(s, Side::Home);
  s.HomeBattingSlot = 3;
  s.InningValue = 2.5f;
  s.HomeBoxScoreSubCount = 10;
  s.HomeSubstitutionCount = 4;
  s.HomeLineup[3] = "M.FOURTHOF";
  MakeHomeCmSubstitution(g);
  EXPECT_EQ(s.HomeBoxScoreSubCount, 10);
  EXPECT_EQ(s.HomeSubstitutionCount, 5);
  EXPECT_EQ(s.HomeSubstitutionLog[4][0], "M.FOURTHOF");
  EXPECT_EQ(CountInPlayersUsed("M.FOURTHOF"), 1);
}

// Shown, the Computer Manager window's batting order takes the player the
// change brings in, under the change's message.
TEST_F(CmLineupChangesTest, WindowShowsTheBattingOrderWithThePlayerBroughtIn) {
  for (bool pinchHitter : {false, true}) {
    testing_support::ShownCmGame shown(g, rng, wording);
    GameState& s = shown.game.state;
    if (pinchHitter) {
      SetBattingSide(s, Side::Home);
      s.HomeBattingSlot = 9;
      s.VisitorPitcherThrows = "R";
      RankHomeBench({{"J.BENCHSS", {1, 0}}});
      MakeHomeCmSubstitution(shown.game);
      EXPECT_EQ(shown.screen.last.Home.Names[8], "BENCHSS");
      EXPECT_EQ(shown.screen.last.Message, "YANKEES WILL BRING IN BENCHSS TO PINCH HIT");
    } else {
      s.HalfInningStart = 1;
      s.HomePinchPlayers[1] = "J.BENCHSS";
      s.HomePinchPlayerPositions[1] = 6;
      s.HomePinchPlayerCount = 1;
      MakeHomeCmSubstitution(shown.game);
      EXPECT_EQ(shown.screen.last.Home.Names[5], "BENCHSS");
      EXPECT_EQ(shown.screen.last.Message, "YANKEES WILL BRING BENCHSS IN THE FIELD");
    }
  }
}

// Each question the computer manager puts to a person watching a shown game:
// its text, its title and the answer taken where nobody is asked (the
// computer's own, which lets its change go ahead); and what each answer does.
TEST_F(CmLineupChangesTest, TheQuestionsOfAChangeAndTheirAnswers) {
  // Records "title | question | computer's answer" and answers as set.
  struct QuestionScreen : testing_support::RecordingScreen {
    bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
      asked.push_back(std::string(title) + " | " + std::string(question) + " | " + (computerAnswer ? "Yes" : "No"));
      return answer ? *answer : computerAnswer;
    }
    std::vector<std::string> asked;
    std::optional<bool> answer;
  };
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  struct Case {
    const char* what;
    std::function<void(GameState&)> set;
    std::string question;
    std::function<bool(const GameState&)> changed;
  };
  const auto pitcherChanged = [](const GameState& s) { return s.HomePitcher == "T.MIDDLE"; };
  const auto batterReplaced = [](const GameState& s) { return s.VisitorLineup[6] != "F.SHORT"; };
  const Case cases[] = {
      {"a semi-computer side's pitcher", [](GameState& s) { s.HomeSemiComputer = true; },
       "TVR | CM wants to bring in MIDDLE to pitch, allow change? | Yes", pitcherChanged},
      {"an injured pitcher of a side managed by hand",
       [](GameState& s) {
         s.HomeComputerManaged = false;
         s.PlayEventFlags[kReplaceInjuredPitcher] = 1;
       },
       "TVR | CM wants to bring in MIDDLE to pitch, allow change? | Yes", pitcherChanged},
      {"an ejected batter",
       [](GameState& s) {
         s.VisitorBattingSlot = 6;
         s.CurrentBatterName = "F.SHORT";
         s.HomeLineup[6] = "Z.OTHER";
         s.PlayEventFlags[kReplaceNamedPlayer] = 1;
       },
       "TVR | Let Computer Manager Make Change? | Yes", batterReplaced},
      {"a batter of the side at bat",
       [](GameState& s) {
         s.VisitorBattingSlot = 6;
         s.CurrentBatterName = "F.SHORT";
         s.PlayEventFlags[kReplaceBattingSidePlayer] = 1;
       },
       "TVR | Let Computer Manager Make Change? | Yes", batterReplaced},
  };
  for (const Case& c : cases) {
    for (const std::optional<bool> answer : {std::optional<bool>{}, std::optional<bool>{false}}) {
      QuestionScreen screen;
      screen.answer = answer;
      Game shown(rng, wording, screen);
      shown.state = g.state;
      shown.state.AnnouncerSpeed = 500;
      shown.seasonFolder = season;
      c.set(shown.state);
      if (c.question.find("pitch,") != std::string::npos && !shown.state.PlayEventFlags[kReplaceInjuredPitcher])
        ChangeHomePitcher(shown);
      else
        ManageCmLineupChanges(shown);
      ASSERT_FALSE(screen.asked.empty()) << c.what;
      EXPECT_EQ(screen.asked.front(), c.question) << c.what;
      EXPECT_EQ(c.changed(shown.state), !answer.has_value())
          << c.what << (answer ? ", answered No" : ", the computer's answer taken");
    }
  }
}

// A change shown on the screen ends with the Computer Manager window closed
// after its pause; quick play opens no window and closes none.
TEST_F(CmLineupChangesTest, AShownChangeClosesItsWindowAndQuickPlayNone) {
  struct ClosingScreen : testing_support::RecordingScreen {
    void CloseComputerManagerWindow() override { ++closed; }
    int closed = 0;
  };
  SetHomeBullpen({{"P.ACE", "R", "starter", 1}, {"T.MIDDLE", "R", "middle", 1}});
  for (const bool injured : {false, true})
    for (const bool quick : {false, true}) {
      ClosingScreen screen;
      Game shown(rng, wording, screen);
      shown.state = g.state;
      shown.state.AnnouncerSpeed = quick ? kQuickPlaySpeed : 500;
      shown.seasonFolder = season;
      if (injured)
        shown.state.PlayEventFlags[kReplaceInjuredPitcher] = 1;
      else
        shown.state.CmSubstitutionPending = 1;  // the manager's own call
      ManageCmLineupChanges(shown);
      EXPECT_EQ(shown.state.HomePitcher, "T.MIDDLE");
      EXPECT_EQ(screen.closed, quick ? 0 : 1) << (quick ? "quick play" : "shown") << (injured ? ", injured" : "");
    }
}

}  // namespace
}  // namespace tvr
