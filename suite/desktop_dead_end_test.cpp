// Where a program of the suite ends, on a real display with a real window
// manager and real input (desktop_test_support.h): the person is not left
// before an empty screen while the suite can go on, and the root is free for
// the next program as soon as the last window of one is gone.
//
//   road                                                      test
//   each program left by its last window, the next one
//     started by hand at once                                 EachProgramLetsTheRootGo...
//   the all-star game by hand, its lineups short: the
//     lineups are mended in GAME                              AnAllStarGameByHand...
//   a game by hand that GAME cannot start (a damaged card):
//     back in DIVEVED, told, the season as it was             AGameByHandThatCannotStart...
//   one quick game from Play Game that GAME cannot play (no
//     flip cards): the same                                   AQuickGameThatCannotGoOn...
//   GAME, DERIZOZ and DIVEVED without their windows: said
//     in a box                                                AProgramWhoseWindowsCannotBeShown...
//   DIVEVED's windows ending on an error: said in a box      AnErrorOnceDivevedsWindowsAreUp...

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "common/process/window_module.h"
#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

class DeadEndTest : public DesktopTest {
 protected:
  // Whether a window of the process lies mapped on the screen (its
  // backdrop too: the person sees it).
  bool ShowsAWindow(pid_t pid) {
    for (const Client& c : X().Clients())
      if (c.pid == pid && c.viewable && !c.hidden) return true;
    return false;
  }

  // Whether the process holds the lock of the data root (its open root
  // folder carries it, as /proc/PID/fdinfo shows).
  bool HoldsTheRoot(pid_t pid) {
    struct stat root {};
    if (::stat(root_.c_str(), &root) != 0) return false;
    char key[64];
    std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(root.st_dev), minor(root.st_dev),
                  static_cast<unsigned long long>(root.st_ino));
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fdinfo", ec)) {
      std::istringstream info(ReadText(entry.path()));
      for (std::string line; std::getline(info, line);)
        if (line.rfind("lock:", 0) == 0 && line.find("FLOCK") != std::string::npos &&
            (line + " ").find(key) != std::string::npos)
          return true;
    }
    return false;
  }

  // Damages the card of the club's last hitter: a line break in a
  // result cell, which GAME finds before the first play.
  static void DamageLastHittersCard(const fs::path& club) {
    fs::path card;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(club, ec))
      if (e.path().extension() == ".hit" && (card.empty() || e.path() > card)) card = e.path();
    if (card.empty()) return;
    std::fstream file(card, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(66 + 20 * 15);
    file.put('\n');
  }

  // DIVEVED back after a game GAME could not play: its main window in front
  // once it has said which game and why (`said`), the season as it was.
  void ExpectBackInDivevedWithNothingChanged(pid_t before, int next, const std::string& said) {
    const pid_t back = WaitForProgram("DIVEVED", before);
    ASSERT_NE(back, 0) << "no DIVEVED came back; " << Stacking();
    AnswerBox(back, said, "OK");
    ExpectInFront(WaitForWindow(back, "frmPre1"), "DIVEVED after the game that could not start");
    EXPECT_EQ(NextGame(), next);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(Logged(), 0);
    Click(Place(back, "frmPre1", "Toolbar1>Exit"));
    EXPECT_TRUE(WaitForEnd(back));
  }

  // The refusal a program started by hand shows in a box, once it shows a
  // window; empty when it shows another one (it was not refused).
  std::string Refusal(pid_t pid) {
    std::string said;
    WaitUntil(
        [&] {
          if (Ended(pid)) return true;
          const std::vector<std::string> box = AskProbe(folder_ / "probe", pid, "box");
          said = box.empty() ? "" : box.front();
          return !Windows(pid).empty();
        },
        60s);
    return said.find("only one program may work on it at a time") != std::string::npos ? said : "";
  }
};

// A person goes from program to program, each started by hand the moment
// the last window of the one before is gone: each program has let the root
// go by then (whatever of its ending is left touches nothing of the root),
// and the next one is not refused. How long each program held the root
// after its last window went is kept as the test's property
// "<program>_root_held_ms".
TEST_F(DeadEndTest, EachProgramLetsTheRootGoBeforeItsLastWindowGoesAndTheNextStartedByHandIsNotRefused) {
  // GAME comes first: DIVEVED's start clears the game readied for it.
  MakeRoot({"1", "1", "1"});
  // An export that holds nothing: TVRImport says so and changes nothing.
  fs::create_directories(root_ / "ZADUvuri");
  struct Step {
    const char* program;
    std::function<void(pid_t)> leave;  // from its start to its end
  };
  const Step steps[] = {
      {"GAME",
       [&](pid_t p) {
         // Into the game, then out of it at its first decision.
         WaitForWindow(p, "FrmTVR3");
         Click(Place(p, "FrmTVR3", "Continue Game"));
         WaitForWindow(p, "frmTVR15");
         ChooseMenu(p, "frmTVR15", {"Menu", "Game"});
         WaitForWindow(p, "frmTVR1");
         ASSERT_TRUE(WaitUntil([&] {
           const std::vector<std::string> place = AskProbe(folder_ / "probe", p, "place frmTVR1 Normal Play");
           return !place.empty() && place.front() != "none";
         }));
         Click(Place(p, "frmTVR1", "Toolbar2>Settings / Exit"));
         WaitForWindow(p, "FrmTVR3");
         ChooseMenu(p, "FrmTVR3", {"Menu", "Game Options", "Exit Current Game"});
         AnswerBox(p, "Delete Current Game?", "No");
       }},
      {"DIVEVED",
       [&](pid_t p) {
         DivevedMainWindow(p);
         Click(Place(p, "frmPre1", "Toolbar1>Exit"));
       }},
      {"DERIZOZ",
       [&](pid_t p) {
         WaitForWindow(p, "FrmSta1");
         Click(Place(p, "FrmSta1", "Toolbar1>Exit"));
       }},
      {"Scorvex",
       [&](pid_t p) {
         // Its title bar's close button, once the window manager has framed it.
         const ShownWindow board = WaitForWindow(p, "frmScv1");
         WaitUntil([&] { return X().TitleBarHeight(board.window) > 0; });
         CloseByTitleBar(board);
       }},
      {"TVRImport", [&](pid_t p) { AnswerBox(p, "The export holds no copy of the database", "OK"); }},
      {"DIVEVED",
       [&](pid_t p) {
         DivevedMainWindow(p);
         Click(Place(p, "frmPre1", "Toolbar1>Exit"));
       }},
  };
  pid_t program = Start(steps[0].program, log_.string() + ".0");
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& step = steps[i];
    SCOPED_TRACE(step.program);
    step.leave(program);
    // Looked at as closely as the window manager can be asked.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (ShowsAWindow(program) && std::chrono::steady_clock::now() < deadline) {
    }
    ASSERT_FALSE(ShowsAWindow(program)) << step.program << " kept its windows; " << Stacking();
    const auto gone = std::chrono::steady_clock::now();
    const bool held = !Ended(program) && HoldsTheRoot(program);
    // How long it goes on holding the root, looked at beside the next start.
    std::chrono::milliseconds heldFor{0};
    std::thread holding([&] {
      if (!held) return;
      while (!Ended(program) && HoldsTheRoot(program)) std::this_thread::sleep_for(1ms);
      heldFor = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - gone);
    });
    const bool last = i + 1 == std::size(steps);
    const pid_t next = last ? 0 : Start(steps[i + 1].program, log_.string() + "." + std::to_string(i + 1));
    holding.join();
    RecordProperty(std::string(step.program) + "_root_held_ms", static_cast<int>(heldFor.count()));
    EXPECT_FALSE(held) << step.program << " held the root after its last window had gone";
    if (last) {
      EXPECT_TRUE(WaitForEnd(program));
      break;
    }
    const std::string refusal = Refusal(next);
    EXPECT_EQ(refusal, "") << steps[i + 1].program << ", started by hand as the last window of " << step.program
                           << " went, was refused";
    ASSERT_TRUE(WaitForEnd(program)) << step.program << " did not end";
    if (!refusal.empty()) {
      Click(Place(next, "box", "OK"));
      break;
    }
    program = next;
  }
  for (size_t i = 0; i < std::size(steps); ++i) fs::remove(log_.string() + "." + std::to_string(i));
}

// The all-star game by hand, its clubs drafted but their lineups never
// made: GAME says so of each club, and the game chosen to be played out
// quickly from the substitution menu fails the start-up's check. The person
// is there to mend the lineups: after the check's message the Hitter
// Substitution window of the visitors is the active window in front, and it
// keeps the person until their lineup is whole.
TEST_F(DeadEndTest, AnAllStarGameByHandWhoseLineupsFailGoesBackToTheHitterSubstitutionWindow) {
  MakeRoot();
  DraftAllStarTeams(false);
  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  ChooseMenu(diveved, "frmPre1", {"Menu", "Game", "Play All Star Game"});
  const pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME for the all-star game");
  Click(Place(game, "FrmTVR3", "Continue Game"));
  for (int club = 0; club < 2; ++club) AnswerBox(game, "cannot be read from its lineup file", "OK");
  ExpectInFront(WaitForWindow(game, "frmTVR15"), "the substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "Full Game"});
  AnswerBox(game, "Need to add player to visitor lineup!", "OK");
  ExpectInFront(WaitForWindow(game, "frmTVR16"), "the visitors' Hitter Substitution window after the check");
  // Left with a slot still empty, it says so and stays.
  Click(Place(game, "frmTVR16", "Return to Game"));
  AnswerBox(game, "Need to add player to lineup!", "OK");
  ExpectInFront(WaitForWindow(game, "frmTVR16"), "the Hitter Substitution window with the lineup still short");
  EXPECT_TRUE(Posted().empty());
}

// The all-star game by hand that GAME cannot start (a card of an all-star
// club is damaged) hands the person back to DIVEVED, whose window is in front
// and says which game could not start and why; nothing of the season changes.
TEST_F(DeadEndTest, AGameByHandThatCannotStartHandsThePersonBackToDivevedAndChangesNothing) {
  MakeRoot();
  DraftAllStarTeams();
  const int next = NextGame();
  for (const char* club : {"AL All Stars", "NL All Stars"}) DamageLastHittersCard(root_ / "TVR95" / club);
  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  ChooseMenu(diveved, "frmPre1", {"Menu", "Game", "Play All Star Game"});
  ExpectBackInDivevedWithNothingChanged(diveved, next, "could not start");
}

// One quick game of the schedule started from DIVEVED's Play Game window
// that GAME cannot play (the flip cards are missing): the person is back in
// DIVEVED, told which game and why; nothing of the season changes.
TEST_F(DeadEndTest, AQuickGameThatCannotGoOnHandsThePersonBackToDivevedAndChangesNothing) {
  MakeRoot();
  const int next = NextGame();
  // The hitting flip cards are gone from the database: DIVEVED readies the
  // game without them, GAME finds it out at its first flip.
  Database(root_ / "TVR.db").Execute("DELETE FROM \"FlipCardHitting\"");
  const pid_t diveved = Start("DIVEVED");
  DivevedMainWindow(diveved);
  ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
  WaitForWindow(diveved, "frmPre6");
  Click(Place(diveved, "frmPre6", "Play - Pre Set Season Game"));
  WaitForWindow(diveved, "frmPre8");
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Game"});
  ExpectBackInDivevedWithNothingChanged(diveved, next, "could not go on");
}

// A program that ends on an error before it shows a window of its own (here
// its window module is missing) says why in a box, whoever started it: the
// person is not left before an empty screen without a word.
TEST_F(DeadEndTest, AProgramWhoseWindowsCannotBeShownSaysWhyInABox) {
  // GAME comes first: DIVEVED's start clears the game readied for it.
  MakeRoot({"1", "1", "1"});
  for (const char* program : {"GAME", "DERIZOZ", "DIVEVED"}) {
    SCOPED_TRACE(program);
    // The program with the message box's module beside it, and no other.
    const fs::path bin = folder_ / (std::string("bin-") + program);
    fs::create_directories(bin);
    fs::copy_file(Program(program), bin / program);
    fs::copy_file(fs::path(PROGRAM_FOLDER) / std::string(kMessageWindowModule),
                  bin / std::string(kMessageWindowModule));
    const pid_t pid = SpawnProgram(bin / program, {}, Environment(), log_.string() + ".module", root_);
    AnswerBox(pid, "cannot be loaded", "OK");
    EXPECT_TRUE(WaitForEnd(pid));
  }
  fs::remove(log_.string() + ".module");
}

// An error met by DIVEVED's windows once they are up (here the season's
// choice cannot be saved: activeDir is a symbolic link, which is read but
// never written through) is said in a box as well, over nothing else.
TEST_F(DeadEndTest, AnErrorOnceDivevedsWindowsAreUpIsSaidInABox) {
  MakeRoot();
  fs::rename(root_ / "activeDir", root_ / "activeDir.kept");
  fs::create_symlink("activeDir.kept", root_ / "activeDir");
  const pid_t diveved = Start("DIVEVED");
  AnswerBox(diveved, "activeDir: this is a symbolic link", "OK");
  EXPECT_TRUE(WaitForEnd(diveved));
}

}  // namespace
}  // namespace tvr::desktop
