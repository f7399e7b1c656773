// Every command of the programs' windows that starts another program, used as
// a person uses it: the started program runs (it is not refused), the root is
// handed on without a moment free, and a finished game is posted once.
//
//   command (window)                                        test
//   Play Game: Game (DIVEVED frmPre8)                       QuickGame...
//   DERIZOZ after a quick game: DIVEVED                     QuickGame...
//   DERIZOZ's questions closed before they are answered     QuickGameWhoseQuestions...
//   Play Game: Manual Game                                  ManualGame...
//   GAME's end of a manual game: DERIZOZ                    ManualGame...
//   DERIZOZ: Diveved (frmSta1)                              ManualGame..., DerizozFromDiveved...
//   Exit Game: Exit and Continue Current Game Later         AGameLeftForLater...
//   DIVEVED: Continue Saved Game (menu, toolbar)            AGameLeftForLater...
//   Exit Game: Exit and Delete Current Game                 AGameLeftForLater..., InterleagueGame...
//   Play Game: Board Game; GAME: Play Board Game            BoardGame...
//   Play Non Scheduled Game; GAME: Stat Program             NonScheduledGame...
//   Play Interleague Game                                   InterleagueGame...
//   Play All Star Game                                      AllStarGame...
//   Play Game: Series, Team, Game #, Out Of Town            AutomaticRuns...
//   DIVEVED: Stats, TVR Stat Program (beside)               StatsBeside..., DerizozFromDiveved...
//   DERIZOZ: Board Game Stats / Edit Stats (beside)         StatsBeside..., BoardGameTyped...
//   DIVEVED's start: a finished game never posted           AFinishedGameNeverPosted...
//
// Every flow also holds each window its programs show to its program's icon.

#include <set>

#include "suite/board_game_entry.h"
#include "suite/hand_over_test_support.h"

namespace tvr::hand_over {
namespace {

// A game not begun left from the Settings/Exit window and deleted.
constexpr const char* kDeleteIt = R"(
[GAME]
click FrmTVR3 Exit
click DialogExit Exit and Delete Current Game
)";

std::vector<std::string> PostedBy(int from, int to, const std::string& by) {
  std::vector<std::string> posted;
  for (int game = from; game < to; ++game) posted.push_back(std::to_string(game) + " " + by);
  return posted;
}

TEST_F(HandOverTest, QuickGameFromThePlayGameWindowPassesOverABoardGameAndIsPostedOnce) {
  MakeRoot();
  const int next = NextGame();
  // The next game was played on the board and recorded with Scorvex.
  MarkPosted(next, "Scorvex");
  const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Quick Game>Game
answer it is passed over => OK
[DERIZOZ])" + kPostIt + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_EQ(Posted(),
            (std::vector<std::string>{std::to_string(next) + " Scorvex", std::to_string(next + 1) + " DERIZOZ"}));
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(NextGame(), next + 2);
}

TEST_F(HandOverTest, ManualGamePlayedToItsEndIsPostedAndDerizozReturnsToDiveved) {
  MakeRoot();
  const int next = NextGame();
  const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Manual Game
[GAME])" + kPlayANewGameOut + "[DERIZOZ]" + kPostIt +
                                              R"(
click frmSta1 Menu>Diveved)" + std::string(kBackToDiveved));
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_EQ(Posted(), PostedBy(next, next + 1, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(NextGame(), next + 1);
}

// A game left for later is continued, from the menu and from the toolbar,
// and then deleted. Left at its first decision it was saved there; one
// played with automatic lineups (whose decisions are not saved) or left
// before it began is continued as well: none is passed over.
TEST_F(HandOverTest, AGameLeftForLaterIsContinuedFromTheMenuAndTheToolbarAndThenDeleted) {
  const char* leave = R"(
close frmTVR1
click DialogExit Exit and Continue Current Game Later
)";
  const struct {
    const char* name;
    std::string first, second;
  } cases[] = {
      {"at its first decision", std::string(R"(
click FrmTVR3 Continue Game
click frmTVR15 Menu>Game)") + leave,
       leave},
      {"before it began, then with automatic lineups", R"(
click FrmTVR3 Exit
click DialogExit Exit and Continue Current Game Later
)",
       std::string(R"(
click FrmTVR3 Menu>Lineup Options>Auto Lineups
click frmTVR15 Menu>Game)") +
           leave},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MakeRoot();
    const int next = NextGame();
    const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Manual Game
[GAME])" + c.first + R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Menu>Game>Continue Saved Game
[GAME])" + c.second + R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Toolbar1>Continue Saved Game
[GAME]
close frmTVR1
click DialogExit Exit and Delete Current Game)" +
                                                std::string(kBackToDiveved));
    EXPECT_FLOW_WENT_WELL(run);
    EXPECT_EQ(run.Programs(),
              (std::vector<std::string>{"DIVEVED", "DIVEVED", "DIVEVED", "DIVEVED", "GAME", "GAME", "GAME"}))
        << run.Story();
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(NextGame(), next + 1);
    EXPECT_NE(State().ResumeMarker, 100);
  }
}

TEST_F(HandOverTest, BoardGameLeavesGameAtOnceForDiveved) {
  // Nothing closes GAME but Play Board Game itself. The substitution menu's
  // close box, tried twice as a person trying to get past the menu would,
  // leaves it up (its disabled Game leads nowhere either): nothing opens the
  // game on the screen.
  const struct {
    const char* first;  // what the person does at the menu first
    const char* steps;
  } cases[] = {{"nothing", ""}, {"its close box twice", "close frmTVR15\nclose frmTVR15\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    MakeRoot();
    const int next = NextGame();
    const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Board Game
[GAME]
)" + c.steps + R"(click frmTVR15 Menu>Board Game
click frmTVR27 Menu>Play Board Game)" + std::string(kBackToDiveved));
    EXPECT_FLOW_WENT_WELL(run);
    EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DIVEVED", "DIVEVED", "GAME"})) << run.Story();
    EXPECT_TRUE(Posted().empty());
    // The game is the board's now, to be recorded with Scorvex.
    EXPECT_EQ(NextGame(), next + 1);
  }
}

TEST_F(HandOverTest, NonScheduledGamePlayedOutGoesToTheStatisticsProgramFromSettingsExit) {
  MakeRoot();
  const FlowResult run = Drive("DIVEVED", "[DIVEVED]\ndismiss frmTVRSplash\n" +
                                              OffTheScheduleGame("Play Non Scheduled Game", "RED SOX", "NIGHT") +
                                              "[GAME]" + kPlayANewGameOut + R"(
click FrmTVR3 Stat Program
[DERIZOZ]
click frmSta1 Menu>Exit
)");
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_EQ(State().GameOver, 1);
  // Off the schedule: nothing is posted from the menu.
  EXPECT_TRUE(Posted().empty());
}

TEST_F(HandOverTest, InterleagueGameLeftAndDeletedReturnsToDiveved) {
  MakeRoot();
  const FlowResult run =
      Drive("DIVEVED", "[DIVEVED]\ndismiss frmTVRSplash\n" +
                           OffTheScheduleGame("Play Interleague Game", "GIANTS", "DAY") + kDeleteIt + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DIVEVED", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_TRUE(Posted().empty());
}

TEST_F(HandOverTest, AllStarGameIsShownAndNeverPosted) {
  MakeRoot();
  DraftAllStarTeams();
  const FlowResult run = Drive("DIVEVED", R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Menu>Game>Play All Star Game
[GAME])" + std::string(kPlayANewGameOut) + R"(
[DERIZOZ]
answer BoxScore? => No
)");
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_TRUE(State().AllStarGameFlag);
  EXPECT_EQ(State().GameOver, 1);
  EXPECT_TRUE(Posted().empty());
  // Its lines were thrown away, not left for a later game.
  const fs::path folder = root_ / "TVR95";
  const Roster roster = ReadRoster(PlayerFileName(folder, kAmericanAllStars, TeamFile::Roster));
  for (const RosterRecord& r : roster.Hitters)
    EXPECT_EQ(
        ReadBattingRecord(PlayerFileName(folder, kAmericanAllStars, TrimBlanks(r.BatterCode), PlayerFile::Batting))
            .GameAtBats,
        0);
}

// The runs started from the Play Game window go on through the programs,
// each game posted once, until their end, when DIVEVED shows its window.
TEST_F(HandOverTest, AutomaticRunsFromThePlayGameWindowPostEachGameOnce) {
  MakeRoot();
  const auto runTo = [this](const std::string& entry) {
    const int first = NextGame();
    const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + entry + R"(
[DIVEVED]
close frmPre1
)");
    EXPECT_TRUE(run.finished && run.AllEndedWell() && run.gaps.empty()) << run.Story();
    EXPECT_GT(NextGame(), first) << entry;
    return first;
  };
  const int series = runTo("click frmPre8 Menu>Quick Game>Series");
  const int gameNumber = runTo(R"(click frmPre8 Menu>Quick Game>Game #
type frmPre18 GNUMBER )" + std::to_string(NextGame() + 4) +
                               R"(
click frmPre18 OK)");
  EXPECT_EQ(NextGame(), gameNumber + 4);
  // Up to the next game of the Yankees (their first is played anyway).
  const int team = runTo(R"(click frmPre8 Menu>Quick Game>Team
choose frmPre10 Rosters YANKEES
click frmPre10 OK)");
  EXPECT_EQ(Posted(), PostedBy(series, NextGame(), "DERIZOZ"));
  EXPECT_GT(NextGame(), team);
  EXPECT_EQ(Logged(), NextGame() - series);
}

TEST_F(HandOverTest, OutOfTownRunEndsInTheChosenClubsGameByHand) {
  MakeRoot();
  const int first = NextGame();
  const FlowResult run = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Quick Game>Out Of Town
choose frmPre10 Rosters YANKEES
click frmPre10 OK
)" + std::string(kDeleteIt) + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(run);
  // Every game before the Yankees' was posted; theirs was left.
  EXPECT_EQ(Posted(), PostedBy(first, NextGame() - 1, "DERIZOZ"));
  EXPECT_EQ(Logged(), NextGame() - 1 - first);
}

// DERIZOZ started beside DIVEVED, Scorvex beside DERIZOZ: each starter keeps
// the root for the one it started and takes no input until it has ended; a
// program started by hand meanwhile is refused, naming itself and Scorvex.
TEST_F(HandOverTest, StatsBesideDivevedAndScorvexBesideDerizozKeepTheRootAndTheStartersWait) {
  MakeRoot();
  const FlowResult run = Drive("DIVEVED", R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Toolbar1>Stats
disabled frmPre1
wait frmPre1
close frmPre1
[DERIZOZ]
click frmSta1 Menu>Stats Utility>Board Game Stats / Edit Stats
disabled frmSta1
wait frmSta1
click frmSta1 Menu>Exit
[Scorvex]
await )" + Signal().string() + R"(
close frmScv1
answer Do you want to exit? => Yes
)",
                               StartByHandWhile("Scorvex", "GAME"));
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(HandCode(), "4\n") << HandOutput();
  EXPECT_EQ(HandOutput().rfind("GAME: Scorvex (process ", 0), 0u) << HandOutput();
  EXPECT_NE(HandOutput().find("GAME was not started"), std::string::npos) << HandOutput();
  // The first starter ended after the last program started.
  EXPECT_LT(run.EndingOf("Scorvex"), run.EndingOf(run.first)) << run.Story();
}

// A program started beside another and left again is waited for by its
// starter: none stays behind it as a defunct process.
TEST_F(HandOverTest, ProgramsStartedBesideAndLeftAgainAndAgainLeaveNoDefunctProcess) {
  MakeRoot();
  std::string diveved = "[DIVEVED]\ndismiss frmTVRSplash\n", others;
  for (int time = 1; time <= 3; ++time) {
    diveved += "click frmPre1 Toolbar1>Stats\nwait frmPre1\nreaped\n";
    others += "[DERIZOZ]\n";
    // The first DERIZOZ starts Scorvex four times.
    if (time == 1)
      for (int scorvex = 1; scorvex <= 4; ++scorvex)
        others += "click frmSta1 Menu>Stats Utility>Board Game Stats / Edit Stats\nwait frmSta1\nreaped\n";
    others += "click frmSta1 Menu>Exit\n";
    if (time == 1)
      for (int scorvex = 1; scorvex <= 4; ++scorvex)
        others += "[Scorvex]\nclose frmScv1\nanswer Do you want to exit? => Yes\n";
  }
  const FlowResult run = Drive("DIVEVED", diveved + "close frmPre1\n" + others);
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DERIZOZ", "DERIZOZ", "DIVEVED", "Scorvex", "Scorvex",
                                                      "Scorvex", "Scorvex"}))
      << run.Story();
}

// A DIVEVED that started DERIZOZ waits while DERIZOZ hands the root to a new
// DIVEVED, until that one has ended too; then it reads the state again.
TEST_F(HandOverTest, DerizozFromDivevedHandsOverToANewDivevedWhileTheFirstWaits) {
  MakeRoot();
  const FlowResult run = Drive("DIVEVED", R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Menu>TVR Stat Program
disabled frmPre1
wait frmPre1
close frmPre1
[DERIZOZ]
click frmSta1 Menu>Diveved)" + std::string(kBackToDiveved));
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "DIVEVED"})) << run.Story();
  // The first DIVEVED ended after the second one.
  EXPECT_LT(run.EndingOf("DIVEVED", run.first), run.EndingOf(run.first)) << run.Story();
}

// Programs that end close together and are taken in one look are in the
// order they ended, not the order they were started: the one started first
// reads a pipe until its writer, started second, has ended, as a set-aside
// program waits on its hand-back pipe.
TEST_F(HandOverTest, EndingsTakenInOneLookAreInTheOrderTheProgramsEnded) {
  const fs::path folder = fs::temp_directory_path() / ("tvr_endings_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const fs::path pipe = folder / "pipe", exits = folder / "exits";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::vector<std::string> env{std::string("LD_PRELOAD=") + UI_DRIVER, "TVR_UI_EXITS=" + exits.string()};
  const pid_t reader = SpawnProgram("/bin/cat", {pipe.string()}, env, folder / "reader.log");
  // The writing end closes as the writer ends.
  const pid_t writer =
      SpawnProgram("/bin/sh", {"-c", "exec 3>\"$0\"; exec /bin/true", pipe.string()}, env, folder / "writer.log");
  for (const pid_t pid : {reader, writer}) {
    siginfo_t info{};
    ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  }
  std::vector<Ending> endings;
  ASSERT_TRUE(WaitForAll(endings));
  PutInOrder(endings, folder / "none", exits);
  ASSERT_EQ(endings.size(), 2u);
  EXPECT_EQ(endings[0].pid, writer);
  EXPECT_EQ(endings[1].pid, reader);
  fs::remove_all(folder);
}

// A quick game's questions are each closed first, as the window manager
// closes a window (its title bar's close button, Alt+F4): a close is no
// answer, the question stays, and answered Yes the game is posted once.
TEST_F(HandOverTest, QuickGameWhoseQuestionsAreClosedBeforeTheyAreAnsweredIsPostedOnce) {
  MakeRoot({"1", "6", "2"});
  const GameState readied = State();
  const auto gamesPlayed = [&] {
    std::vector<int> played;
    for (const std::string& club : {readied.VisitorTeamName, readied.HomeTeamName})
      played.push_back(ReadTeamRecord(PlayerFileName(root_ / "TVR95", TrimBlanks(club), TeamFile::Team)).GamesPlayed);
    return played;
  };
  const std::vector<int> before = gamesPlayed();
  const FlowResult run = Drive("GAME", std::string(R"([DERIZOZ]
close-box Score Sheet?
answer Score Sheet? => Yes
close frmSta10
close-box Update Stats?
answer Update Stats? => Yes
close-box Update Leaders?
answer Update Leaders? => Yes)") + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "GAME"})) << run.Story();
  EXPECT_EQ(Posted(), PostedBy(6, 7, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(gamesPlayed(), (std::vector<int>{before[0] + 1, before[1] + 1}));
}

// GAME finished a quick game, but its DERIZOZ never ran: the next start of
// DIVEVED hands it to DERIZOZ, which posts it, and the cycle goes on.
TEST_F(HandOverTest, AFinishedGameNeverPostedIsPostedAtDivevedsNextStart) {
  MakeRoot({"1", "5", "2"});
  const RunResult played =
      RunProgram(Program("GAME"), {}, {"TVR_HOME=" + root_.string(), "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"},
                 log_.string() + ".hand");
  ASSERT_TRUE(played.exited && played.code == 0) << played.output;
  ASSERT_EQ(State().GameOver, 1);
  const FlowResult run = Drive("DIVEVED", std::string("[DERIZOZ]") + kPostIt + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "DIVEVED"})) << run.Story();
  EXPECT_EQ(Posted(), PostedBy(5, 6, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
}

// The road of a game left for later whose statistics are looked at from
// DIVEVED meanwhile: the saved game keeps its mode, so that played out it
// goes to DERIZOZ and is posted once.
TEST_F(HandOverTest, AGameLeftForLaterStaysItselfWhenTheStatisticsAreLookedAtMeanwhile) {
  MakeRoot();
  const int next = NextGame();
  const FlowResult left = Drive("DIVEVED", std::string("[DIVEVED]") + kToPlayGame + R"(
click frmPre8 Menu>Manual Game
[GAME]
click FrmTVR3 Continue Game
click frmTVR15 Menu>Game
close frmTVR1
click DialogExit Exit and Continue Current Game Later
[DIVEVED]
dismiss frmTVRSplash
click frmPre1 Toolbar1>Stats
wait frmPre1
close frmPre1
[DERIZOZ]
missing frmSta1 Menu>Game Stats>Save Game Stats
missing frmSta1 Menu>Game Stats>Clear Game Stats
click frmSta1 Menu>Exit
)");
  EXPECT_FLOW_WENT_WELL(left);
  EXPECT_EQ(State().ResumeMarker, 100);
  EXPECT_EQ(State().GameMode, 1);
  const FlowResult back = Drive("DIVEVED", std::string(R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Menu>Game>Continue Saved Game
[GAME])") + kPlayItOutFromADecision + "[DERIZOZ]" +
                                               kPostIt + R"(
click frmSta1 Menu>Diveved)" + kBackToDiveved);
  EXPECT_FLOW_WENT_WELL(back);
  EXPECT_EQ(Posted(), PostedBy(next, next + 1, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
}

// TVRImport, which no command of the others starts, carries its icon too: on
// its import window and on the box that refuses an export without its copy of
// the database. (Every flow above holds the other programs' windows to theirs.)
TEST_F(HandOverTest, TvrImportsWindowsCarryItsIcon) {
  MakeRoot();
  fs::create_directories(root_ / "ZADUvuri");
  const FlowResult run = Drive("TVRImport", R"([TVRImport]
answer The export holds no copy of the database => OK
)");
  ASSERT_TRUE(run.finished) << run.Story();
  ASSERT_EQ(run.endings.size(), 1u) << run.Story();
  EXPECT_EQ(run.endings[0].code, 1) << run.Story();  // refused
  std::set<std::string> shown;
  for (const ShownWindow& w : run.windows) shown.insert(w.program + " " + w.window);
  EXPECT_EQ(shown, (std::set<std::string>{"TVRImport FrmSta11", "TVRImport QMessageBox"}));
  EXPECT_EQ(run.WindowsWithoutTheirProgramsIcon(), std::vector<std::string>{});
}

// A game played on the board, typed into Scorvex from DERIZOZ's Board Game
// Stats as a person types it, and locked down: it is posted once, by
// Scorvex, and both clubs' records hold it.
TEST_F(HandOverTest, BoardGameTypedIntoScorvexBesideDerizozIsLockedDownAndPosted) {
  MakeRoot();
  const int next = NextGame();
  const BoardGameClubs clubs = ScheduledClubs(root_, next);
  const auto record = [&](const std::string& club) {
    return ReadTeamRecord(PlayerFileName(root_ / "TVR95", club, TeamFile::Team));
  };
  const TeamRecord visitor = record(clubs.visitor), home = record(clubs.home);
  const FlowResult run = Drive("DIVEVED", R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Toolbar1>Stats
disabled frmPre1
wait frmPre1
close frmPre1
[DERIZOZ]
click frmSta1 Menu>Stats Utility>Board Game Stats / Edit Stats
disabled frmSta1
wait frmSta1
click frmSta1 Menu>Exit
[Scorvex]
)" + LockDownABoardGameScript(root_, next));
  EXPECT_FLOW_WENT_WELL(run);
  EXPECT_EQ(run.Programs(), (std::vector<std::string>{"DERIZOZ", "DIVEVED", "Scorvex"})) << run.Story();
  EXPECT_EQ(Posted(), PostedBy(next, next + 1, "Scorvex"));
  // The home club won 2 - 1.
  EXPECT_EQ(record(clubs.visitor).GamesPlayed, visitor.GamesPlayed + 1);
  EXPECT_EQ(record(clubs.visitor).Losses, visitor.Losses + 1);
  EXPECT_EQ(record(clubs.home).GamesPlayed, home.GamesPlayed + 1);
  EXPECT_EQ(record(clubs.home).Wins, home.Wins + 1);
}

}  // namespace
}  // namespace tvr::hand_over
