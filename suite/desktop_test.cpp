// Every hand-back between the programs, on a real display with a real window
// manager and real input (desktop_test_support.h): the program started comes
// to the front and takes the first click; the program handed back takes the
// first click once the other has ended; a question box is the active window
// when it asks; and no program waits for the person with no window on the
// screen.
//
//   hand-back                                                 test
//   DIVEVED Stats -> DERIZOZ beside; Exit -> DIVEVED          StatsBeside...
//   DERIZOZ Board Game Stats -> Scorvex beside; its close
//     box, its Exit -> DERIZOZ                                StatsBeside..., ManualGame...
//   DIVEVED TVR Stat Program -> DERIZOZ; Diveved -> a new
//     DIVEVED while the first waits                           TvrStatProgram...
//   DIVEVED Play Game -> GAME; GAME Exit and Continue Later
//     -> DIVEVED; Continue Saved Game -> GAME; GAME's end ->
//     DERIZOZ's questions; DERIZOZ started by hand on the
//     game posted; DERIZOZ Diveved -> DIVEVED                 ManualGame...
//   DIVEVED Play Non Scheduled Game -> GAME; Settings/Exit
//     after a game played out quickly: Continue Game; Stat
//     Program -> DERIZOZ                                      GameOffTheSchedule...
//   Play Game: Board Game -> GAME -> DIVEVED                  BoardGame...
//   An automatic run ended -> DIVEVED                         AnAutomaticRun...
//   A run out of town -> GAME by hand; left -> DIVEVED        ARunOutOfTown...
//   TVRImport started by hand; a start refused                BoxesOfProgramsStartedByHand...
//   a program answering the test after it gave up             AProgramAnsweringTheTestLate...

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

// The share of a stretch of `wait` that the process spends on the processor.
double ProcessorShare(pid_t pid, std::chrono::milliseconds wait) {
  const auto used = [pid] {
    const std::string line = ReadText("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 3; field <= 13; ++field) fields >> skipped;  // the state to cmajflt
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
  };
  const double before = used();
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(wait);
  return (used() - before) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// DIVEVED's Stats opens DERIZOZ beside it, which opens Scorvex beside itself;
// each started program comes to the front and takes the first click, and each
// program handed back takes the first click once the other has ended,
// whether Scorvex is closed by its title bar or by its Exit.
TEST_F(DesktopTest, StatsBesideDivevedAndScorvexBesideDerizozEachTakeTheFirstClick) {
  MakeRoot();
  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  ExpectFirstClickOpensMenu(diveved, "frmPre1", "Menu", "DIVEVED at its start");

  Click(Place(diveved, "frmPre1", "Toolbar1>Stats"));
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started beside DIVEVED");
  ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ started beside DIVEVED");
  // Set aside, DIVEVED waits without working: it looks for what DERIZOZ
  // shows a few times a second, not at every turn of its event loop.
  EXPECT_LT(ProcessorShare(diveved, 2s), 0.2) << "DIVEVED set aside beside DERIZOZ";

  for (const bool byTitleBar : {true, false}) {
    const std::string how = byTitleBar ? "closed by its title bar" : "left by its Exit";
    ChooseMenu(derizoz, "FrmSta1", {"Menu", "Stats Utility", "Board Game Stats / Edit Stats"});
    const pid_t scorvex = WaitForProgram("Scorvex");
    ASSERT_NE(scorvex, 0);
    const ShownWindow board = WaitForWindow(scorvex, "frmScv1");
    ExpectInFront(board, "Scorvex started beside DERIZOZ");
    // Its first click opens the season chooser's list; the season is
    // chosen in it (every command of Scorvex needs one).
    Click(Place(scorvex, "frmScv1", "ComboSeason"));
    EXPECT_TRUE(WaitUntil([&] { return !X().Popups(scorvex).empty(); }, 10s))
        << "Scorvex's first click opened nothing; " << Stacking();
    Click(PopupItem(scorvex, "1995 AL"));
    ASSERT_TRUE(WaitUntil([&] { return X().Popups(scorvex).empty(); }, 10s));

    if (byTitleBar)
      CloseByTitleBar(board);
    else
      Click(Place(scorvex, "frmScv1", "Toolbar1>Exit"));
    ASSERT_TRUE(WaitForEnd(scorvex)) << "Scorvex " << how << " did not end";
    const ShownWindow stats = WaitForWindow(derizoz, "FrmSta1");
    ExpectInFront(stats, "DERIZOZ after Scorvex " + how);
    ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ after Scorvex " + how);
  }

  Click(Place(derizoz, "FrmSta1", "Toolbar1>Exit"));
  ASSERT_TRUE(WaitForEnd(derizoz));
  const ShownWindow main = WaitForWindow(diveved, "frmPre1");
  ExpectInFront(main, "DIVEVED after DERIZOZ's Exit");
  ExpectFirstClickOpensMenu(diveved, "frmPre1", "Menu", "DIVEVED after DERIZOZ's Exit");
  Click(Place(diveved, "frmPre1", "Toolbar1>Exit"));
  EXPECT_TRUE(WaitForEnd(diveved));
}

// DIVEVED's game off the schedule (the Yankees at home to the Red Sox) goes
// to GAME, whose windows each come to the front and take the first click;
// played out quickly from before its first pitch, the game ends at the
// Settings/Exit window, where Continue Game runs the game's end again: the
// final score is typed into the main window on the screen, and the
// Settings/Exit window comes back. Its Stat Program starts DERIZOZ.
TEST_F(DesktopTest, GameOffTheSchedulePlayedOutQuicklyShowsItsEndOnTheScreen) {
  MakeRoot();
  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  ChooseMenu(diveved, "frmPre1", {"Menu", "Game", "Play Non Scheduled Game"});
  ExpectInFront(WaitForWindow(diveved, "frmPre2"), "Pick Teams");
  Click(Place(diveved, "frmPre2", "Hometeam>YANKEES"));
  Click(Place(diveved, "frmPre2", "visitorteam>RED SOX"));
  Click(Place(diveved, "frmPre2", "OK"));
  ExpectInFront(WaitForWindow(diveved, "frmPre9"), "the game's conditions");
  for (const char* button : {"JULY", "NIGHT", "Play TVR"}) Click(Place(diveved, "frmPre9", button));

  const pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME's Settings/Exit started by DIVEVED");
  ExpectFirstClickOpensMenu(game, "FrmTVR3", "Menu", "GAME's Settings/Exit started by DIVEVED");
  ChooseMenu(game, "FrmTVR3", {"Menu", "Lineup Options", "Auto Lineups"});
  ExpectInFront(WaitForWindow(game, "frmTVR15"), "GAME's substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "Full Game"});

  // The game is over: Stat Program can be chosen.
  ASSERT_TRUE(WaitUntil([&] { return !Windows(game).empty() && WindowOf(game, "FrmTVR3"); }, 120s));
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME's Settings/Exit after the game");
  Click(Place(game, "FrmTVR3", "Continue Game"));
  const ShownWindow main = WaitForWindow(game, "frmTVR1");
  ExpectInFront(main, "GAME's main window telling the game's end");
  ASSERT_TRUE(WaitUntil([&] { return WindowOf(game, "FrmTVR3").has_value(); }, 60s));
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME's Settings/Exit after the game's end told again");
  ChooseMenu(game, "FrmTVR3", {"Menu", "Game Options", "Stat Program"});

  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by GAME");
  ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ started by GAME");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Exit"});
  EXPECT_TRUE(WaitForEnd(derizoz));
  EXPECT_TRUE(WaitForEnd(game));
}

// The next scheduled game, played by hand: DIVEVED starts GAME; the game
// left for later from the Exit Game window goes back to DIVEVED; Continue
// Saved Game takes it up again in GAME; played out, it goes to DERIZOZ,
// whose questions each ask as the active window and take the first click;
// DERIZOZ's Diveved goes back to DIVEVED. DERIZOZ started again by hand
// then says first of all that the game is posted.
TEST_F(DesktopTest, ManualGameLeftForLaterContinuedAndPostedTakesTheFirstClickAtEveryHandBack) {
  MakeRoot();
  const int next = NextGame();
  pid_t diveved = ToPlayGame();
  ChooseMenu(diveved, "frmPre8", {"Menu", "Manual Game"});

  pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME started by DIVEVED");
  ExpectFirstClickOpensMenu(game, "FrmTVR3", "Menu", "GAME started by DIVEVED");
  Click(Place(game, "FrmTVR3", "Continue Game"));
  ExpectInFront(WaitForWindow(game, "frmTVR15"), "GAME's substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "6th Inning"});
  const ShownWindow main = WaitForWindow(game, "frmTVR1");
  ExpectInFront(main, "GAME's main window at a decision");
  CloseByTitleBar(main);
  ExpectInFront(WaitForWindow(game, "DialogExit"), "GAME's Exit Game window");
  Click(Place(game, "DialogExit", "Exit and Continue Current Game Later"));

  ASSERT_TRUE(WaitForEnd(game));
  diveved = WaitForProgram("DIVEVED");
  ASSERT_NE(diveved, 0);
  DivevedMainWindow(diveved);
  ExpectFirstClickOpensMenu(diveved, "frmPre1", "Menu", "DIVEVED started by GAME's Exit Game window");
  Click(Place(diveved, "frmPre1", "Toolbar1>Continue Saved Game"));

  game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "frmTVR1"), "GAME taking the game up again");
  Click(Place(game, "frmTVR1", "Toolbar2>Substitution"));
  const ShownWindow menu = WaitForWindow(game, "frmTVR15");
  EXPECT_NE(menu.window, 0u) << "the first click on the main window's Substitution opened nothing; " << Stacking();
  ExpectInFront(menu, "GAME's substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "Full Game"});

  pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AnswerBox(derizoz, "Score Sheet?", "No");
  AnswerBox(derizoz, "Update Stats?", "Yes");
  AnswerBox(derizoz, "Update Leaders?", "Yes");
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ after its questions");
  ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ after its questions");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Exit"});
  ASSERT_TRUE(WaitForEnd(derizoz));
  EXPECT_EQ(Posted(), std::vector<std::string>{std::to_string(next) + " DERIZOZ"});

  // Started again by hand on the game it posted, DERIZOZ says so before
  // anything; its Diveved goes back to DIVEVED.
  derizoz = Start("DERIZOZ", log_.string() + ".hand");
  AnswerBox(derizoz, "has already been posted (by DERIZOZ); it is not posted again.", "OK");
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by hand");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Stats Utility", "Board Game Stats / Edit Stats"});
  const pid_t scorvex = WaitForProgram("Scorvex");
  ASSERT_NE(scorvex, 0);
  const ShownWindow board = WaitForWindow(scorvex, "frmScv1");
  ExpectInFront(board, "Scorvex beside a DERIZOZ started by hand");
  CloseByTitleBar(board);
  ASSERT_TRUE(WaitForEnd(scorvex));
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by hand after Scorvex");
  ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ started by hand after Scorvex");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
  ASSERT_TRUE(WaitForEnd(derizoz));
  FirstClickThenLeave(WaitForProgram("DIVEVED"), "DIVEVED started by DERIZOZ");
  EXPECT_EQ(Posted(), std::vector<std::string>{std::to_string(next) + " DERIZOZ"});
  EXPECT_EQ(Logged(), 1);
}

// DIVEVED's TVR Stat Program opens DERIZOZ beside it, whose Diveved hands the
// root to a new DIVEVED while the first waits: each comes to the front and
// takes the first click, and the first DIVEVED, handed back, takes it too.
TEST_F(DesktopTest, TvrStatProgramBesideDivevedAndANewDivevedFromDerizozEachTakeTheFirstClick) {
  MakeRoot();
  const pid_t first = Start("DIVEVED");
  DivevedMainWindow(first);
  ChooseMenu(first, "frmPre1", {"Menu", "TVR Stat Program"});
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ from TVR Stat Program");
  ExpectFirstClickOpensMenu(derizoz, "FrmSta1", "Menu", "DERIZOZ from TVR Stat Program");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
  const pid_t second = WaitForProgram("DIVEVED", first);
  ASSERT_NE(second, 0);
  DivevedMainWindow(second);
  ExpectFirstClickOpensMenu(second, "frmPre1", "Menu", "the DIVEVED started by DERIZOZ");
  Click(Place(second, "frmPre1", "Toolbar1>Exit"));
  ASSERT_TRUE(WaitForEnd(second));
  ASSERT_TRUE(WaitForEnd(derizoz));
  const ShownWindow back = WaitForWindow(first, "frmPre1");
  ExpectInFront(back, "the first DIVEVED handed back");
  ExpectFirstClickOpensMenu(first, "frmPre1", "Menu", "the first DIVEVED handed back");
  CloseByTitleBar(back);
  EXPECT_TRUE(WaitForEnd(first));
}

// Play Game's Board Game: GAME comes to the front, and its Play Board Game
// hands back to a DIVEVED that takes the first click.
TEST_F(DesktopTest, BoardGameGoesThroughGameBackToDivevedWhichTakesTheFirstClick) {
  MakeRoot();
  ChooseMenu(ToPlayGame(), "frmPre8", {"Menu", "Board Game"});
  const pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "frmTVR15"), "GAME for a board game");
  ChooseMenu(game, "frmTVR15", {"Menu", "Board Game"});
  ExpectInFront(WaitForWindow(game, "frmTVR27"), "the board game's lineups");
  ChooseMenu(game, "frmTVR27", {"Menu", "Play Board Game"});
  ASSERT_TRUE(WaitForEnd(game));
  FirstClickThenLeave(WaitForProgram("DIVEVED"), "DIVEVED after Play Board Game");
}

// A series played automatically runs through GAME and DERIZOZ with no window,
// and ends in a DIVEVED whose window comes to the front and takes the first
// click.
TEST_F(DesktopTest, AnAutomaticRunEndsInADivevedThatTakesTheFirstClick) {
  MakeRoot();
  const int first = NextGame();
  pid_t diveved = ToPlayGame();
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Series"});
  ASSERT_TRUE(WaitForEnd(diveved));
  // The run's last DIVEVED shows its window.
  diveved = WaitForProgramWindow("DIVEVED", "frmPre1", 240s);
  ASSERT_NE(diveved, 0);
  FirstClickThenLeave(diveved, "DIVEVED at the end of an automatic run");
  EXPECT_GT(NextGame(), first + 1);
}

// A run out of town (the games up to the Yankees' played quickly, theirs by
// hand) hands the Yankees' game to GAME, whose window comes to the front;
// left for later, it hands back to a DIVEVED that shows its window and
// takes the first click.
TEST_F(DesktopTest, ARunOutOfTownEndsInAGameByHandAndBackInDiveved) {
  MakeRoot();
  const pid_t diveved = ToPlayGame();
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Out Of Town"});
  ExpectInFront(WaitForWindow(diveved, "frmPre10"), "Select Team");
  Click(Place(diveved, "frmPre10", "Rosters>YANKEES"));
  Click(Place(diveved, "frmPre10", "OK"));
  ASSERT_TRUE(WaitForEnd(diveved));
  pid_t game = 0;
  game = WaitForProgramWindow("GAME", "FrmTVR3", 240s);
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME with the chosen club's game");
  Click(Place(game, "FrmTVR3", "Exit"));
  ExpectInFront(WaitForWindow(game, "DialogExit"), "GAME's Exit Game window");
  Click(Place(game, "DialogExit", "Exit and Continue Current Game Later"));
  ASSERT_TRUE(WaitForEnd(game));
  FirstClickThenLeave(WaitForProgram("DIVEVED"), "DIVEVED after a run out of town");
}

// TVRImport started by hand with nothing to import says so in a box that is
// the active window and takes the first click; a program started by hand
// while another holds the root says so the same way, and changes nothing.
TEST_F(DesktopTest, BoxesOfProgramsStartedByHandAskAsTheActiveWindow) {
  MakeRoot();
  fs::create_directories(root_ / "ZADUvuri");
  const pid_t import = Start("TVRImport", log_.string() + ".import");
  AnswerBox(import, "The export holds no copy of the database", "OK");
  EXPECT_TRUE(WaitForEnd(import));

  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  const pid_t refused = Start("TVRImport", log_.string() + ".refused");
  AnswerBox(refused, "only one program may work on it at a time", "OK");
  EXPECT_TRUE(WaitForEnd(refused));
  // DIVEVED is the person's again.
  ExpectInFront(WaitForWindow(diveved, "frmPre1"), "DIVEVED after the refused start");
  ExpectFirstClickOpensMenu(diveved, "frmPre1", "Menu", "DIVEVED after the refused start");
  Click(Place(diveved, "frmPre1", "Toolbar1>Exit"));
  EXPECT_TRUE(WaitForEnd(diveved));
}

// A program too busy to answer the test's question in time (a loaded
// machine) answers after the test has given up and closed its end: it goes
// on, its answer dropped, and answers the next question.
TEST_F(DesktopTest, AProgramAnsweringTheTestLateGoesOn) {
  MakeRoot();
  const pid_t derizoz = Start("DERIZOZ");
  ASSERT_NE(WaitForWindow(derizoz, "FrmSta1").window, 0u);
  ::kill(derizoz, SIGSTOP);
  std::thread busy([&] {
    std::this_thread::sleep_for(3s);
    ::kill(derizoz, SIGCONT);
  });
  EXPECT_TRUE(Windows(derizoz).empty());
  busy.join();
  std::this_thread::sleep_for(1s);
  EXPECT_FALSE(Ended(derizoz)) << "DERIZOZ ended" << HowTheyEnded();
  EXPECT_TRUE(WindowOf(derizoz, "FrmSta1").has_value());
}

// A test that is killed (its time limit reached) takes its X server along,
// and with it the window manager and the programs on it: a run of tests
// leaves nothing running behind.
TEST(DesktopOfItsOwn, EndsWithTheTestThatMadeIt) {
  const std::string base = fs::temp_directory_path().string() + "/desktop-XXXXXX";
  std::vector<char> name(base.begin(), base.end());
  name.push_back('\0');
  ASSERT_NE(::mkdtemp(name.data()), nullptr);
  const fs::path folder = name.data();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const pid_t test = ::fork();
  if (test == 0) {
    ::close(ends[0]);
    Desktop desktop(folder);
    const pid_t server = desktop.Up() ? desktop.Server() : 0;
    (void)!::write(ends[1], &server, sizeof server);
    ::pause();
    ::_exit(0);
  }
  ::close(ends[1]);
  pid_t server = 0;
  const bool told = ::read(ends[0], &server, sizeof server) == sizeof server;
  ::close(ends[0]);
  ::kill(test, SIGKILL);
  ::waitpid(test, nullptr, 0);
  ASSERT_TRUE(told && server > 0) << "no X server came up";
  // Gone, or a zombie left for whoever took it in.
  const auto ended = [server] {
    const std::string stat = ReadText("/proc/" + std::to_string(server) + "/stat");
    return stat.empty() || stat.substr(stat.rfind(')') + 2, 1) == "Z";
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!ended() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const bool gone = ended();
  if (!gone) ::kill(server, SIGKILL);
  EXPECT_TRUE(gone) << "the X server " << server << " outlived the test that made it";
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr::desktop
