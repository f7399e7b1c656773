#include "game/engine/take_back.h"

#include "common/formats/game_side.h"
#include "common/formats/game_state_backup.h"
#include "game/engine/inherited_runners.h"
#include "game/engine/outs.h"
#include "game/engine/stat_files_test_support.h"
#include "game/engine/stat_recorders.h"

namespace tvr {
namespace {

using testing_support::StatFilesFixture;

class TakeBack : public StatFilesFixture {
 protected:
  // The start of a pass through the offense dispatch: marks, then backup.
  void Dispatch() {
    ClearUndoMarks(g);
    ASSERT_TRUE(SaveGameStateBackup(g.state, g.dataRoot));
    AddBatterAtBat(g);
  }

  void Scores(const char* runner) {
    g.state.CurrentBatterName = runner;
    AddRunScored(g);
    ChargeRunToPitcher(g, 0);
    g.state.TeamRuns[0]++;
  }

  // The end of the plate appearance and the next batter.
  void NextBatter() {
    CheckGameOver(g);
    UpdateLineScore(g);
    GameState& s = g.state;
    int16_t& slot = tvr::Batting(s, sides::BattingSlot);
    slot = static_cast<int16_t>(slot % 9 + 1);
    CheckInheritedRunnerRuns(g);
  }

  // EBANKS (slot 5) up with one out, RSSANTO on second and BWILLIAMS on third.
  void SetUpSituation() {
    GameState& s = g.state;
    s.VisitorBattingSlot = 5;
    s.HalfInningStart = 0;
    s.Outs = 1;
    s.RunnerOnSecond = 1;
    s.RunnerNameSecond = "RSSANTO";
    s.RunnerOnThird = 1;
    s.RunnerNameThird = "BWILLIAMS";
    s.BattersFacedByHomePitchers[1][5] = "EBANKS";
  }
};

TEST_F(TakeBack, TwoRunSingleTakenBackLeavesEveryFileAsItWas) {
  SetUpSituation();
  const auto files = Snapshot();
  const GameState before = g.state;
  const BattingRecord batter = Batting("CUBS", "EBANKS");

  Dispatch();
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  g.state.VisitorHits++;
  Scores("BWILLIAMS");
  Scores("RSSANTO");
  AddBatterRbi(g);
  AddBatterRbi(g);
  g.state.RunnerOnThird = g.state.RunnerOnSecond = 0;
  g.state.RunnerNameThird.clear();
  g.state.RunnerNameSecond.clear();
  g.state.RunnerOnFirst = 1;
  g.state.RunnerNameFirst = "EBANKS";
  NextBatter();

  const BattingRecord after = Batting("CUBS", "EBANKS");
  EXPECT_EQ(after.GameSingles, batter.GameSingles + 1);
  EXPECT_EQ(after.GameRunsBattedIn, batter.GameRunsBattedIn + 2);
  EXPECT_EQ(after.GameAtBats, batter.GameAtBats + 1);
  EXPECT_EQ(Changed(files, Snapshot()).size(), 4u);  // batter, two runners, pitcher

  ASSERT_TRUE(TakeBackLastPlay(g));
  EXPECT_TRUE(Changed(files, Snapshot()).empty());
  const GameState& s = g.state;
  EXPECT_EQ(s.VisitorBattingSlot, 4);  // the next batter is EBANKS again
  EXPECT_EQ(s.TeamRuns, before.TeamRuns);
  EXPECT_EQ(s.VisitorHits, before.VisitorHits);
  EXPECT_EQ(s.RunnerNameThird, "BWILLIAMS");
  EXPECT_EQ(s.RunnerNameSecond, "RSSANTO");
  EXPECT_TRUE(s.RunnerNameFirst.empty());
  EXPECT_EQ(s.RunsAgainstHomePitchersCount, 0);
  EXPECT_TRUE(s.PitcherCardReloadPending);

  // A second take-back right after the first changes nothing.
  const GameState once = g.state;
  ASSERT_TRUE(TakeBackLastPlay(g));
  EXPECT_TRUE(Changed(files, Snapshot()).empty());
  EXPECT_EQ(g.state.VisitorBattingSlot, once.VisitorBattingSlot);
  EXPECT_EQ(g.state.TeamRuns, once.TeamRuns);
  EXPECT_EQ(g.state.RunnerNameThird, once.RunnerNameThird);
}

// A steal is a pass through the dispatch that counts no at-bat and leaves
// the batter at the plate.
TEST_F(TakeBack, AStolenBaseTakenBackLeavesTheBattersAtBatsAlone) {
  SetUpSituation();
  const auto files = Snapshot();
  const BattingRecord runner = Batting("CUBS", "RSSANTO");
  const BattingRecord batter = Batting("CUBS", "EBANKS");
  ClearUndoMarks(g);
  ASSERT_TRUE(SaveGameStateBackup(g.state, g.dataRoot));
  // The runner takes third after BWILLIAMS was picked off; EBANKS stays up.
  g.state.StealRunnerName = "RSSANTO";
  AddStolenBase(g);
  ASSERT_EQ(Batting("CUBS", "RSSANTO").GameStolenBases, runner.GameStolenBases + 1);

  ASSERT_TRUE(TakeBackLastPlay(g));
  EXPECT_TRUE(Changed(files, Snapshot()).empty());
  EXPECT_EQ(Batting("CUBS", "EBANKS").GameAtBats, batter.GameAtBats);
  EXPECT_EQ(g.state.VisitorBattingSlot, 4);  // the next batter is EBANKS again
}

TEST_F(TakeBack, WhatThePlayTookBackItselfIsNotSubtractedAgain) {
  SetUpSituation();
  // Innings that adding and then taking off a third would not give back
  // to the bit.
  ChangePitchingRecord(PitchingFile("METS", "TSEAVER"), [](PitchingRecord& r) { r.GameInningsPitched = 0.0137f; });
  const auto files = Snapshot();
  // A sacrifice fly: the at-bat counted at the dispatch is taken back, the
  // out is credited, the runner from third scores.
  Dispatch();
  AddBatterSacrificeFly(g);
  RemoveBatterAtBat(g);
  RecordOut(g);
  Scores("BWILLIAMS");
  AddBatterRbi(g);
  // A passed ball and a wild pitch in the same play are reversed too.
  ChargePassedBall(g);
  AddPitcherWildPitch(g);
  NextBatter();
  ASSERT_FALSE(Changed(files, Snapshot()).empty());
  ASSERT_TRUE(TakeBackLastPlay(g));
  EXPECT_TRUE(Changed(files, Snapshot()).empty());  // innings included, to the bit
}

TEST_F(TakeBack, ThirdOutAndInheritedRunMovesAreReversed) {
  SetUpSituation();
  GameState& s = g.state;
  // A reliever came in with the runners on; the starter faced them.
  s.BattersFacedByHomePitchers[1][3] = "BWILLIAMS";
  s.BattersFacedByHomePitchers[1][4] = "RSSANTO";
  s.HomePitchersUsedCount = 2;
  s.HomePitchersUsed[2] = "TMCGRAW";
  s.HomePitcher = "TMCGRAW";
  s.HomePitchingChanged = 1;
  s.HomePitcherEntryInning = s.InningValue;
  StoreInheritedRunners(g);
  s.BattersFacedByHomePitchers[2][5] = "EBANKS";
  const auto files = Snapshot();
  const PitchingRecord starter = Pitching("METS", "TSEAVER");
  const PitchingRecord reliever = Pitching("METS", "TMCGRAW");

  // A single scores the runner from third; the batter is thrown out
  // trying for second for the third out.
  Dispatch();
  AddBatterSingle(g);
  AddPitcherSingleAllowed(g);
  Scores("BWILLIAMS");
  AddBatterRbi(g);
  s.RunnerOnThird = 0;
  s.RunnerNameThird.clear();
  RecordOut(g);
  RecordOut(g);
  NextBatter();  // the first check of the new half-inning moves the run
  EXPECT_EQ(Pitching("METS", "TSEAVER").GameRunsAllowed, starter.GameRunsAllowed + 1);
  EXPECT_EQ(Pitching("METS", "TMCGRAW").GameRunsAllowed, reliever.GameRunsAllowed);
  ASSERT_GT(Changed(files, Snapshot()).size(), 4u);

  ASSERT_TRUE(TakeBackLastPlay(g));
  EXPECT_TRUE(Changed(files, Snapshot()).empty());
  EXPECT_EQ(g.state.VisitorBatting, 1);
  EXPECT_EQ(g.state.Outs, 1);
}

TEST_F(TakeBack, RefusedForABackupThatIsNotThisPasssOwn) {
  SetUpSituation();
  const auto files = Snapshot();
  auto refused = [&](const char* why) {
    const GameState state = g.state;
    EXPECT_FALSE(TakeBackLastPlay(g)) << why;
    EXPECT_EQ(g.state.VisitorBattingSlot, state.VisitorBattingSlot) << why;
    EXPECT_EQ(g.state.TeamRuns, state.TeamRuns) << why;
    EXPECT_EQ(g.state.HomeTeamName, state.HomeTeamName) << why;
  };

  // A backup left by an earlier run of the program.
  ASSERT_TRUE(SaveGameStateBackup(g.state, g.dataRoot));
  SizeUndoLists(g);
  refused("earlier run");

  // A backup of another game of the same league-season.
  ClearUndoMarks(g);
  GameState other = g.state;
  other.HomeTeamName = "EXPOS";
  ASSERT_TRUE(SaveGameStateBackup(other, g.dataRoot));
  refused("another game");

  // A backup from before a quick-played stretch.
  Dispatch();
  g.state.AnnouncerSpeed = 1;
  refused("in quick play");
  ClearUndoMarks(g);  // a pass in quick play writes no backup
  AddBatterAtBat(g);
  UndoLastPlayStats(g);  // nothing in quick play
  g.state.AnnouncerSpeed = 500;
  refused("after a quick-played stretch");

  // The at-bats of the two dispatches stay: nothing was taken back.
  const BattingRecord batter = ReadBattingRecord(BattingFile("CUBS", "EBANKS"));
  const BattingRecord was = DecodeBattingRecord(RecordBytes(files.at(BattingFile("CUBS", "EBANKS"))));
  EXPECT_EQ(batter.GameAtBats, was.GameAtBats + 2);
}

TEST_F(TakeBack, ExitAndDeleteZeroesExactlyTheGamePartsOfBothTeams) {
  const auto files = Snapshot();
  DeleteCurrentGameStats(g);
  const auto after = Snapshot();

  // What each file must hold: the game part cleared for rostered hitters,
  // pitchers and the team; anything else as it was.
  std::map<fs::path, std::string> expected = files;
  for (const char* team : {"CUBS", "METS"}) {
    const Roster roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
    for (const RosterRecord& r : roster.Hitters) {
      BattingRecord b = DecodeBattingRecord(RecordBytes(files.at(BattingFile(team, r.BatterCode))));
      ClearGamePart(b);
      expected[BattingFile(team, r.BatterCode)] = Encode(b).Bytes();
    }
    for (const RosterRecord& r : roster.Pitchers) {
      PitchingRecord p = DecodePitchingRecord(RecordBytes(files.at(PitchingFile(team, r.PitcherCode))));
      ClearGamePart(p);
      expected[PitchingFile(team, r.PitcherCode)] = Encode(p).Bytes();
    }
    TeamRecord t = DecodeTeamRecord(RecordBytes(files.at(TeamFilePath(team))));
    ClearGamePart(t);
    expected[TeamFilePath(team)] = Encode(t).Bytes();
  }
  EXPECT_EQ(after, expected);
  // Spot checks of the fields themselves.
  const BattingRecord santo = Batting("CUBS", "RSSANTO");
  EXPECT_EQ(santo.GameAtBats, 0);
  EXPECT_EQ(santo.GameRunsScored, 0);
  EXPECT_EQ(santo.GameErrors, 0);
  EXPECT_EQ(santo.GamePassedBalls, 0);
  EXPECT_NE(santo.SeasonAtBats, 0);
  EXPECT_NE(santo.CurrentHitStreak, 0);
  const PitchingRecord seaver = Pitching("METS", "TSEAVER");
  EXPECT_EQ(seaver.GameInningsPitched, 0.0f);
  EXPECT_EQ(seaver.GameRunsAllowed, 0);
  EXPECT_EQ(seaver.GameWildPitches, 0);
  EXPECT_NE(seaver.GamesStarted, 0);
  EXPECT_EQ(Team("METS").GameLeftOnBase, 0);
  EXPECT_EQ(Team("METS").SeasonLeftOnBase, 400);
}

TEST_F(TakeBack, ExitAndDeleteGoesOnPastAMissingFileAndNamesIt) {
  fs::remove(BattingFile("CUBS", "RSSANTO"));
  try {
    DeleteCurrentGameStats(g);
    FAIL() << "no error";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("RSSANTO"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Batting("CUBS", "EBANKS").GameAtBats, 0);
  EXPECT_EQ(Pitching("CUBS", "FJENKINS").GameEarnedRuns, 0);
  EXPECT_EQ(Team("CUBS").GameDoublePlays, 0);
  EXPECT_EQ(Team("METS").GameDoublePlays, 0);
}

}  // namespace
}  // namespace tvr
