/*
 * Plays the end of a game and the two ways out against a recording screen and launcher, then
 * checks what was told, what was stored and which program was started. The fixture puts a finished
 * game into g.state; a test changes the score, the game mode or the announcer speed and calls one
 * function. The outcome is read from three places: the recorded events and lines, the list of
 * launched names, and the state file loaded afresh from disk. A state file that does not exist
 * counts as proof that nothing was saved.
 */
#include "game/boxscore/end_of_game.h"

#include <gtest/gtest.h>

#include "common/formats/game_state_file.h"
#include "game/engine/season_test_support.h"

namespace tvr {
namespace {

using Status = LaunchResult::Status;

// The common start is a finished game with the CUBS at home to the METS. Tests of an unfinished
// game set GameOver back to 0 themselves.
class EndOfGameTest : public testing_support::LineupSeasonFixture {
 protected:
  void SetUp() override {
    LineupSeasonFixture::SetUp();
    GameState& s = g.state;
    s.HomeTeamName = "CUBS";
    s.VisitorTeamName = "METS";
    s.GameOver = 1;
    s.GameStarted = 1;
    // Starts at 100, so a 0 found after EndGame shows that the call cleared it.
    s.ResumeMarker = 100;
  }
  // Visitors come first, matching the index of TeamRuns: Score(3, 5) is a home win by two runs.
  void Score(int16_t visitors, int16_t home) {
    g.state.TeamRuns[0] = visitors;
    g.state.TeamRuns[1] = home;
  }
  fs::path StateFile() const { return season / "TVRVAL95al"; }
  // Loads into a new GameState, so the values checked come from the file and not from g.state.
  GameState Saved() const {
    GameState saved;
    LoadGameState(saved, root);
    return saved;
  }
};

TEST_F(EndOfGameTest, ClosingLineNamesTheWinnerAndTheFinalScore) {
  struct Case {
    int16_t visitors, home;
    const char* line;
  };
  // The comparison is exact down to the blanks: before the loser's score there are four after a
  // home win and five after a visitors' win. At 6-6 the METS are named and no score follows.
  const Case cases[] = {
      {3, 5, "** THE CUBS WIN **     ** THE FINAL SCORE IS THE CUBS 5 **    ** AND THE METS 3**"},
      {4, 2, "** THE METS WIN **     ** THE FINAL SCORE IS THE METS 4 **     ** AND THE CUBS 2**"},
      {6, 6, "** THE METS WIN **     "},
  };
  for (const Case& c : cases) {
    Score(c.visitors, c.home);
    EXPECT_EQ(EndOfGameLine(g.state), c.line);
  }
}

TEST_F(EndOfGameTest, AnnouncesTheWinnerWithSoundsAndColours) {
  struct Case {
    int16_t visitors, home;
    std::vector<std::string> events;
  };
  // A home win has two sounds; a visitors' win and a tie share a single one. The settings window
  // comes last because the game mode is 0.
  const Case cases[] = {
      {3, 5, {"main window", "sound biggun.wav", "sound crowd3.wav", "end display CUBS", "settings after game"}},
      {4, 2, {"main window", "sound crowd4.wav", "end display METS", "settings after game"}},
      {2, 2, {"main window", "sound crowd4.wav", "end display METS", "settings after game"}},
  };
  for (const Case& c : cases) {
    // The event list is compared whole, so what the previous case left must go first.
    screen.events.clear();
    screen.lines.clear();
    Score(c.visitors, c.home);
    EXPECT_FALSE(EndGame(g));
    EXPECT_EQ(screen.events, c.events);
    ASSERT_EQ(screen.lines.size(), 1u);
    EXPECT_EQ(screen.lines[0], EndOfGameLine(g.state));
    EXPECT_TRUE(g.state.TypewriterMode);
    EXPECT_EQ(g.state.CurrentTeam, c.home > c.visitors ? "CUBS" : "METS");
  }
  // Game mode 0 keeps GAME open and saves nothing.
  EXPECT_FALSE(fs::exists(StateFile()));
  EXPECT_TRUE(launcher.launched.empty());
  EXPECT_EQ(g.state.GameOver, 1);
  // The marker is cleared in memory even though this mode writes no file.
  EXPECT_EQ(g.state.ResumeMarker, 0);
}

// The end is told on the main window, also where it was never shown (a game
// played out quickly from before its first pitch); an out-of-town run keeps
// it out of sight.
TEST_F(EndOfGameTest, TheEndIsToldOnTheMainWindowUnlessAnOutOfTownRunGoesOn) {
  Score(3, 5);
  EndGame(g);
  ASSERT_FALSE(screen.events.empty());
  EXPECT_EQ(screen.events.front(), "main window");
  screen.events.clear();
  // The second call runs on the same finished game; just the main window must be missing from its
  // events, the others are left open.
  g.state.OutOfTownFlag = true;
  EndGame(g);
  EXPECT_EQ(std::count(screen.events.begin(), screen.events.end(), "main window"), 0);
}

TEST_F(EndOfGameTest, WithThePlayByPlayTextOffNothingIsAnnounced) {
  g.state.AnnouncerTextOn = false;
  Score(1, 0);
  EXPECT_FALSE(EndGame(g));
  // The sounds, the main window and the end display go together with the text, but the settings
  // window still opens.
  EXPECT_EQ(screen.events, std::vector<std::string>{"settings after game"});
  EXPECT_TRUE(screen.lines.empty());
}

TEST_F(EndOfGameTest, QuickPlayInGameModeTwoSavesAndStartsDerizoz) {
  g.state.GameMode = 2;
  // An announcer speed of 1 is what makes this a quick-play game, so the announcement is skipped.
  g.state.AnnouncerSpeed = 1;
  Score(7, 3);
  EXPECT_TRUE(EndGame(g));
  EXPECT_EQ(screen.events, std::vector<std::string>{"close quick play"});
  EXPECT_TRUE(screen.lines.empty());
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DERIZOZ"});
  EXPECT_FALSE(g.EndsInFailure);
  ASSERT_TRUE(fs::exists(StateFile()));
  // The file already holds the cleared marker and the winner, so both must be set before the state
  // is saved.
  const GameState saved = Saved();
  EXPECT_EQ(saved.ResumeMarker, 0);
  EXPECT_EQ(saved.GameMode, 2);
  EXPECT_EQ(saved.GameOver, 1);
  EXPECT_EQ(saved.TeamRuns[0], 7);
  EXPECT_EQ(saved.CurrentTeam, "METS");
}

TEST_F(EndOfGameTest, QuickPlayInGameModeZeroReturnsWithoutSaving) {
  g.state.GameMode = 0;
  g.state.AnnouncerSpeed = 1;
  Score(1, 2);
  EXPECT_FALSE(EndGame(g));
  // Unlike at normal speed, no settings window follows in game mode 0.
  EXPECT_EQ(screen.events, std::vector<std::string>{"close quick play"});
  EXPECT_FALSE(fs::exists(StateFile()));
  EXPECT_TRUE(launcher.launched.empty());
}

TEST_F(EndOfGameTest, QuickPlayChosenFromTheMenuGetsItsSpeedBack) {
  GameState& s = g.state;
  s.GameMode = 1;
  s.AnnouncerSpeed = 1;
  s.ChartSpeed = 1;
  s.QuickPlayActive = true;
  s.SettingsBeforeQuickPlay.AnnouncerSpeed = 700;
  Score(0, 1);
  EXPECT_TRUE(EndGame(g));
  EXPECT_EQ(s.AnnouncerSpeed, 700);
  EXPECT_EQ(s.ChartSpeed, 0);
  // The file has 700 too: the old speed must be put back before the save, or the quick-play value
  // 1 would be stored.
  EXPECT_EQ(Saved().AnnouncerSpeed, 700);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DERIZOZ"});
}

TEST_F(EndOfGameTest, StatProgramChosenAfterTheGameEndsGame) {
  // Stands in for a person choosing the hand-over while the window is open. Game mode 0 would
  // otherwise give false.
  screen.onSettingsWindow = [&] { HandOverToStatProgram(g); };
  Score(2, 1);
  EXPECT_TRUE(EndGame(g));
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DERIZOZ"});
  EXPECT_EQ(Saved().ResumeMarker, 0);
}

TEST_F(EndOfGameTest, WithoutAScreenGameModeZeroFailsInsteadOfWaitingForAPerson) {
  HeadlessScreen headless;
  Game game{rng, wording, headless};
  game.state = g.state;
  game.dataRoot = root;
  game.launcher = &launcher;
  EXPECT_THROW(EndGame(game), std::logic_error);
  // At quick-play speed the settings window is not reached, so the same game now ends without a
  // throw.
  game.state.AnnouncerSpeed = 1;
  EXPECT_FALSE(EndGame(game));
}

TEST_F(EndOfGameTest, AMissingDerizozIsReportedAndTheGameIsStillHandedOver) {
  launcher.answer = Status::Missing;
  g.state.GameMode = 3;
  g.state.AnnouncerSpeed = 1;
  // A failed start does not hold GAME open: the state is on disk, the message says so, and the
  // failure is kept in EndsInFailure.
  EXPECT_TRUE(EndGame(g));
  EXPECT_TRUE(fs::exists(StateFile()));
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_NE(screen.messages[0].text.find("DERIZOZ"), std::string::npos);
  EXPECT_NE(screen.messages[0].text.find("saved"), std::string::npos);
  EXPECT_TRUE(g.EndsInFailure);
}

TEST_F(EndOfGameTest, ExitAndContinueLaterKeepsTheGameToResume) {
  // The game must be unfinished here, since a finished one is not marked as in progress.
  g.state.GameOver = 0;
  g.state.InningValue = 4.5f;
  ExitAndContinueLater(g);
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
  const GameState saved = Saved();
  EXPECT_EQ(saved.ResumeMarker, 100);
  EXPECT_FLOAT_EQ(saved.InningValue, 4.5f);
  EXPECT_EQ(saved.HomeTeamName, "CUBS");
  EXPECT_FALSE(g.EndsInFailure);
}

TEST_F(EndOfGameTest, ExitAndDeleteResetsTheSavedGame) {
  g.state.GameOver = 0;
  g.state.GameMode = 1;
  g.state.InningValue = 4.5f;
  // The clubs' files are missing here: the game is deleted all the same and
  // the problem is named.
  ExitAndDeleteCurrentGame(g);
  EXPECT_TRUE(g.ProgramEndRequested);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
  const GameState saved = Saved();
  EXPECT_EQ(saved.ResumeMarker, 0);
  EXPECT_EQ(saved.GameStarted, 0);
  EXPECT_FLOAT_EQ(saved.InningValue, 0.0f);
  EXPECT_TRUE(saved.HomeTeamName.empty());
  // The game mode and the league-season outlive the reset, while the clubs, the inning and the
  // started mark do not.
  EXPECT_EQ(saved.GameMode, 1);
  EXPECT_EQ(saved.LeagueSeasonCode, 1);
  ASSERT_EQ(screen.messages.size(), 1u);
  EXPECT_TRUE(g.EndsInFailure);
}

}  // namespace
}  // namespace tvr
