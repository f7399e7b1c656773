// Keys and menus on a real display, with a real window manager and real
// input (desktop_test_support.h): after every box a program shows, the next
// key typed lands in the window that asked; a program started by hand or by
// another program takes the first key typed; and the drop-down of every
// menu bar stands under its caption, after every hand-back.
//
//   windows and boxes                                         test
//   Scorvex alone and beside DERIZOZ: "Please Select a
//     Season", "Need to enter Game#", "...not Locked Down,
//     Do you want to exit?" answered No                       ScorvexBoxes
//   DIVEVED: its About box; Play Game's Game # window (an
//     input box) and its "Please enter a game number..."
//     box; the schedule's Set Game# window (an input box)     DivevedBoxes...
//   DERIZOZ: "No Game Stats", "Are You Sure?" answered No,
//     its About box                                           DerizozBoxes...
//   GAME: the error box a damaged PlaySpeed file brings (its
//     first window, and over the Game Settings window), its
//     About box, the Game Settings window                     GameBoxes...
//   TVRImport by hand, and a start refused beside DIVEVED     TvrImport...
//   the first DIVEVED's greyed window activated after
//     DERIZOZ beside it started a second DIVEVED              ASetAsideDiveved...
//   a start by hand refused beside Scorvex or DIVEVED,
//     its box answered by a click, or by Return while the
//     window manager hears of nothing                         RefusedStarts
//   every hand-back road of desktop_test.cpp: the first key
//     and the menus of each window it reaches                 ...FirstKey...
//   Play Game's menu (a window without a frame), shown again
//     and again after DERIZOZ handed DIVEVED back            PlayGamesMenu...
//   DIVEVED's, DERIZOZ's (by hand and beside DIVEVED) and
//     GAME's main windows minimised and brought back by the
//     window list or Alt+Tab (DERIZOZ beside DIVEVED, and the
//     DIVEVED its Diveved started, take the first DIVEVED's
//     greyed windows with them, and come back with them, DIVEVED
//     busy or not),
//     their backdrops clicked; the
//     schedule, Player Ratings and GAME's Exit Game window
//     minimised (Exit Game from openbox's window menu)        BackdropKeys
//   a backdrop's own caption dragged or double-clicked, a
//     pager's request to let go of its maximising             BackdropTitleBar
//   Scorvex beside DERIZOZ beside DIVEVED (by Stats or TVR
//     Stat Program; and beside the DIVEVED DERIZOZ started),
//     DERIZOZ beside the DIVEVED DERIZOZ beside DIVEVED
//     started, and Scorvex beside that DERIZOZ: a window of
//     the chain minimised by its title bar on a busy machine
//     or by a task bar, and brought back by the window list   ChainKeys

#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

class KeysTest : public DesktopTest {
 protected:
  // The modal window `modal` ("box": the message box saying `text`; else a
  // window's id) that `ask` brings up, answered once by a click on its
  // `button` and once by `keys`: each time, the key typed next lands in
  // the window `asker`.
  void ExpectKeysBackAfter(pid_t pid, const std::string& asker, const std::function<void()>& ask,
                           const std::string& modal, const std::string& text, const std::string& button,
                           const std::vector<uint32_t>& keys) {
    for (const bool byClick : {true, false}) {
      const std::string what = ProgramName(pid) + " after " + (modal == "box" ? "\"" + text + "\"" : modal) +
                               " answered by " + (byClick ? "a click" : "keys");
      ask();
      if (modal == "box") {
        if (byClick)
          AnswerBox(pid, text, button);
        else
          AnswerBoxByKeys(pid, text, keys);
      } else {
        ExpectInFront(WaitForWindow(pid, modal), what);
        if (byClick)
          Click(Place(pid, modal, button));
        else
          for (const uint32_t key : keys) X().Key(key);
        EXPECT_TRUE(WaitUntil([&] { return !WindowOf(pid, modal).has_value(); }, 10s))
            << what << ": " << modal << " stayed; " << Stacking();
      }
      if (HasFatalFailure()) return;
      ExpectKeyLands(pid, asker, what);
    }
  }

  // The program has windows (but its backdrop unless `backdrop`), and
  // each of them is `so`.
  template <class So>
  bool EveryWindow(pid_t pid, bool backdrop, So so) {
    bool any = false;
    for (const Client& c : X().Clients())
      if (c.pid == pid && (backdrop || c.title != "Tolvara II")) {
        if (!so(c)) return false;
        any = true;
      }
    return any;
  }
  // Every window of the program shown, its backdrop too.
  bool AllBack(pid_t pid) {
    return EveryWindow(pid, true, [](const Client& c) { return !c.hidden && c.viewable; });
  }
  // Every window of the program but its backdrop minimised.
  bool AllMinimized(pid_t pid) {
    return EveryWindow(pid, false, [](const Client& c) { return c.hidden; });
  }

  // A window a road reaches: it takes the first key typed, and the
  // drop-down of its menu bar's "Menu" (where it has one) stands under the
  // caption.
  void AtStop(pid_t pid, const std::string& window, const std::string& what, bool menu = true) {
    ExpectInFront(WaitForWindow(pid, window), what);
    ExpectKeyLands(pid, window, what);
    if (menu) ExpectMenuUnderCaption(pid, window, "Menu", what);
  }

  // DIVEVED started by hand: its splash takes the first key, and its main
  // window the next.
  pid_t StartDiveved() {
    const pid_t diveved = Start("DIVEVED");
    DivevedMainWindow(diveved);
    AtStop(diveved, "frmPre1", "DIVEVED started by hand");
    return diveved;
  }

  // Play Game, on the road a person takes to it.
  void ToPlayGameWindow(pid_t diveved) {
    ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
    AtStop(diveved, "frmPre6", "the schedule", false);
    Click(Place(diveved, "frmPre6", "Play - Pre Set Season Game"));
    AtStop(diveved, "frmPre8", "Play Game");
  }

  // A game off the schedule, Yankees against Red Sox, on the road a person
  // takes to it: the GAME it starts.
  pid_t PlayGameOffTheSchedule(pid_t diveved) {
    ChooseMenu(diveved, "frmPre1", {"Menu", "Game", "Play Non Scheduled Game"});
    AtStop(diveved, "frmPre2", "Pick Teams", false);
    Click(Place(diveved, "frmPre2", "Hometeam>YANKEES"));
    Click(Place(diveved, "frmPre2", "visitorteam>RED SOX"));
    Click(Place(diveved, "frmPre2", "OK"));
    AtStop(diveved, "frmPre9", "the game's conditions", false);
    for (const char* button : {"JULY", "NIGHT", "Play TVR"}) Click(Place(diveved, "frmPre9", button));
    return WaitForProgram("GAME");
  }
};

// ---------------------------------------------------------------- Scorvex

// Scorvex's boxes, with Scorvex alone (started by hand) and beside the
// DERIZOZ that started it. Scorvex's window is kept out of the task bar,
// which is where the keys went astray: the window manager gave them to
// DERIZOZ's greyed window, or to none.
struct ScorvexBox {
  const char* name;
  bool besideDerizoz;
  const char* text;  // what the box says (its first line)
  bool question;     // a question, answered No
};

void PrintTo(const ScorvexBox& box, std::ostream* out) { *out << box.name; }

class ScorvexBoxes : public KeysTest, public ::testing::WithParamInterface<ScorvexBox> {
 protected:
  void Choose(pid_t scorvex, const std::string& list, const std::string& item) {
    Click(Place(scorvex, "frmScv1", list));
    ASSERT_TRUE(WaitUntil([&] { return !X().Popups(scorvex).empty(); }, 10s));
    Click(PopupItem(scorvex, item));
    ASSERT_TRUE(WaitUntil([&] { return X().Popups(scorvex).empty(); }, 10s));
  }
};

TEST_P(ScorvexBoxes, LeaveTheKeysInScorvexWhetherAnsweredByAClickOrByKeys) {
  const ScorvexBox& c = GetParam();
  MakeRoot();
  pid_t derizoz = 0, scorvex = 0;
  if (c.besideDerizoz) {
    derizoz = Start("DERIZOZ");
    ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by hand");
    ChooseMenu(derizoz, "FrmSta1", {"Menu", "Stats Utility", "Board Game Stats / Edit Stats"});
    scorvex = WaitForProgram("Scorvex");
  } else {
    scorvex = Start("Scorvex", log_.string() + ".hand");
  }
  ASSERT_NE(scorvex, 0);
  ASSERT_NE(WaitForWindow(scorvex, "frmScv1").window, 0u);
  ExpectKeyLands(scorvex, "frmScv1", std::string("Scorvex ") + (c.besideDerizoz ? "started by DERIZOZ" : "by hand"));
  // The person reads the window a while: longer than the program that
  // started it brings it forward by itself (hand_back.h).
  std::this_thread::sleep_for(4s);
  const std::string text = c.text;
  if (text != "Please Select a Season") Choose(scorvex, "ComboSeason", "1995 AL");
  if (c.question) {
    // A game entered and not locked down.
    TypeInto(scorvex, "frmScv1", "txt_game", "5");
    Choose(scorvex, "cmbVisitor", "TIGERS");
    Choose(scorvex, "cmbHome", "YANKEES");
    TypeInto(scorvex, "frmScv1", "txtVINN0", "3");
    TypeInto(scorvex, "frmScv1", "txtHINN0", "5");
    Click(Place(scorvex, "frmScv1", "Set Team Stats"));
  }
  const auto ask = [&] {
    if (text == "Need to enter Game#") {
      TypeInto(scorvex, "frmScv1", "txt_game", "0");
      Click(Place(scorvex, "frmScv1", "Set Team Stats"));
    } else {
      Click(Place(scorvex, "frmScv1", "Toolbar1>Exit"));
    }
  };
  ExpectKeysBackAfter(scorvex, "frmScv1", ask, "box", text, c.question ? "No" : "OK",
                      c.question ? std::vector<uint32_t>{kTab, kReturn} : std::vector<uint32_t>{kReturn});
  EXPECT_FALSE(Ended(scorvex));
}

INSTANTIATE_TEST_SUITE_P(Desktop, ScorvexBoxes,
                         ::testing::Values(ScorvexBox{"NoSeasonAlone", false, "Please Select a Season", false},
                                           ScorvexBox{"NoSeasonBesideDerizoz", true, "Please Select a Season", false},
                                           ScorvexBox{"NoGameNumberAlone", false, "Need to enter Game#", false},
                                           ScorvexBox{"NoGameNumberBesideDerizoz", true, "Need to enter Game#", false},
                                           ScorvexBox{"ExitAnsweredNoAlone", false, "Scorvex not Locked Down,", true},
                                           ScorvexBox{"ExitAnsweredNoBesideDerizoz", true, "Scorvex not Locked Down,",
                                                      true}),
                         [](const ::testing::TestParamInfo<ScorvexBox>& info) { return std::string(info.param.name); });

// ------------------------------------------------------- the other programs

// DIVEVED's About box over its main window; Play Game's Game # window (an
// input box), whose number too large is refused in a box; the schedule's
// Set Game# window (an input box), closed by its Set.
TEST_F(KeysTest, DivevedBoxesAndInputBoxesLeaveTheKeysInTheWindowThatAsked) {
  MakeRoot();
  const pid_t diveved = StartDiveved();
  ExpectKeysBackAfter(diveved, "frmPre1", [&] { Click(Place(diveved, "frmPre1", "About")); }, "frmAbout", "", "OK",
                      {kReturn});

  ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
  AtStop(diveved, "frmPre6", "the schedule", false);
  const auto setGame = [&] {
    Click(Place(diveved, "frmPre6", "Set - Up Season Schedule"));
    ExpectInFront(WaitForWindow(diveved, "frmPre7"), "Set Game#");
    TypeInto(diveved, "frmPre7", "GNUMBER", "1");
  };
  ExpectKeysBackAfter(diveved, "frmPre6", setGame, "frmPre7", "", "Set", {kReturn});

  Click(Place(diveved, "frmPre6", "Play - Pre Set Season Game"));
  AtStop(diveved, "frmPre8", "Play Game");
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Game #"});
  AtStop(diveved, "frmPre18", "the Game # window", false);
  const auto tooLarge = [&] {
    TypeInto(diveved, "frmPre18", "GNUMBER", "99999");
    Click(Place(diveved, "frmPre18", "OK"));
  };
  ExpectKeysBackAfter(diveved, "frmPre18", tooLarge, "box", "Please enter a game number up to 32767.", "OK", {kReturn});
}

// DERIZOZ started by hand: "No Game Stats", "Are You Sure?" answered No, and
// its About box, each over its main window.
TEST_F(KeysTest, DerizozBoxesLeaveTheKeysInItsMainWindow) {
  MakeRoot();
  const pid_t derizoz = Start("DERIZOZ");
  AtStop(derizoz, "FrmSta1", "DERIZOZ started by hand");
  ExpectKeysBackAfter(derizoz, "FrmSta1",
                      [&] {
                        ChooseMenu(derizoz, "FrmSta1", {"Menu", "Game Stats", "Show Box Score"});
                      },
                      "box", "No Game Stats", "OK", {kReturn});
  ExpectKeysBackAfter(derizoz, "FrmSta1",
                      [&] {
                        ChooseMenu(derizoz, "FrmSta1", {"Menu", "Clear Season Stats"});
                      },
                      "box", "Are You Sure?", "No", {kTab, kReturn});
  ExpectKeysBackAfter(derizoz, "FrmSta1", [&] { Click(Place(derizoz, "FrmSta1", "About")); }, "frmAbout", "", "OK",
                      {kReturn});
}

// GAME started by DIVEVED for a game off the schedule, with a damaged
// speeds file, which it names in an error box as it starts and again in its
// Game Settings window: its About box over the Settings/Exit window, the
// error box over Game Settings, and Game Settings itself.
TEST_F(KeysTest, GameBoxesLeaveTheKeysInTheWindowThatAsked) {
  constexpr const char* kDamaged = "the play-by-play speed \"fast\" is not a long integer";
  MakeRoot();
  std::ofstream(root_ / "PlaySpeed") << "fast\nslow\n";
  const pid_t diveved = StartDiveved();
  // Its first window is the box that names the damaged file.
  const pid_t game = PlayGameOffTheSchedule(diveved);
  ASSERT_NE(game, 0);
  AnswerBoxByKeys(game, kDamaged, {kReturn});
  AtStop(game, "FrmTVR3", "GAME started by DIVEVED");
  ExpectKeysBackAfter(game, "FrmTVR3", [&] { Click(Place(game, "FrmTVR3", "About")); }, "frmAbout", "", "OK",
                      {kReturn});
  const auto settings = [&] {
    if (const std::optional<ShownWindow> open = WindowOf(game, "FrmTVR4")) {
      CloseByTitleBar(*open);
      ASSERT_TRUE(WaitUntil([&] { return !WindowOf(game, "FrmTVR4").has_value(); }, 10s));
    }
    Click(Place(game, "FrmTVR3", "Game Settings"));
  };
  ExpectKeysBackAfter(game, "FrmTVR4", settings, "box", kDamaged, "OK", {kReturn});
  Click(Place(game, "FrmTVR4", "Apply Settings"));
  ASSERT_TRUE(WaitUntil([&] { return !WindowOf(game, "FrmTVR4").has_value(); }, 10s));
  ExpectKeyLands(game, "FrmTVR3", "GAME after the Game Settings window");
}

// TVRImport started by hand with nothing to import: its box is its first
// window and takes the first key. Started while DIVEVED works on the root,
// it is refused in a box that takes the first key too; then DIVEVED has the
// keys again.
TEST_F(KeysTest, TvrImportsBoxesTakeTheFirstKeyAndDivevedGetsTheKeysBack) {
  MakeRoot();
  fs::create_directories(root_ / "ZADUvuri");
  const pid_t import = Start("TVRImport", log_.string() + ".import");
  AnswerBoxByKeys(import, "The export holds no copy of the database", {kReturn});
  EXPECT_TRUE(WaitForEnd(import));

  const pid_t diveved = StartDiveved();
  const pid_t refused = Start("TVRImport", log_.string() + ".refused");
  AnswerBoxByKeys(refused, "only one program may work on it at a time", {kReturn});
  EXPECT_TRUE(WaitForEnd(refused));
  AtStop(diveved, "frmPre1", "DIVEVED after the refused start");
}

// A start by hand refused while another program holds the root: its box
// stands over the holder's windows, none of its own, and once it is answered
// by a click the holder has the keys again (openbox gives them to no window
// kept out of the task bar, Scorvex's, when the box goes). Answered by Return
// while the window manager is held until the refused program has ended, the
// window manager still lists the box, gone, as the active window when the
// refused program gives the keys back.
struct RefusedStart {
  const char* name;
  const char* holder;  // started by hand
  const char* window;  // the holder's window that gets the keys back
  const char* refused;
  bool windowManagerLate = false;
};

void PrintTo(const RefusedStart& c, std::ostream* out) { *out << c.name; }

class RefusedStarts : public KeysTest, public ::testing::WithParamInterface<RefusedStart> {};

TEST_P(RefusedStarts, GiveTheKeysBackToTheHolder) {
  const RefusedStart& c = GetParam();
  MakeRoot();
  const std::string holderName = c.holder;
  const pid_t holder = holderName == "DIVEVED" ? StartDiveved() : Start(holderName);
  ASSERT_NE(holder, 0);
  ExpectInFront(WaitForWindow(holder, c.window), holderName + " started by hand");
  const pid_t refused = Start(c.refused, log_.string() + ".refused");
  constexpr const char* kRefusal = "only one program may work on it at a time";
  if (c.windowManagerLate) {
    std::optional<ShownWindow> box;
    ASSERT_TRUE(WaitUntil([&] {
      const std::vector<std::string> said = AskProbe(folder_ / "probe", refused, "box");
      if (said.empty() || said.front().find(kRefusal) == std::string::npos) return false;
      for (const ShownWindow& w : Windows(refused))
        if (w.modal) box = w;
      return box.has_value();
    })) << "no refusal box";
    ExpectInFront(*box, "the refusal box");
    desktop_->HoldWindowManager(true);
    X().Key(kReturn);
    const bool ended = WaitForEnd(refused, 10s);
    desktop_->HoldWindowManager(false);
    EXPECT_TRUE(ended);
  } else {
    AnswerBox(refused, kRefusal, "OK");
    EXPECT_TRUE(WaitForEnd(refused));
  }
  const std::string what = std::string(c.holder) + " after the refused start of " + c.refused;
  ExpectInFront(WaitForWindow(holder, c.window), what);
  ExpectKeyLands(holder, c.window, what);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, RefusedStarts,
    ::testing::Values(RefusedStart{"DivevedBesideScorvex", "Scorvex", "frmScv1", "DIVEVED"},
                      RefusedStart{"GameBesideScorvex", "Scorvex", "frmScv1", "GAME"},
                      RefusedStart{"ScorvexBesideScorvex", "Scorvex", "frmScv1", "Scorvex"},
                      RefusedStart{"ScorvexBesideScorvexTheWindowManagerLate", "Scorvex", "frmScv1", "Scorvex", true},
                      RefusedStart{"DerizozBesideDivevedTheWindowManagerLate", "DIVEVED", "frmPre1", "DERIZOZ", true},
                      RefusedStart{"DerizozBesideDiveved", "DIVEVED", "frmPre1", "DERIZOZ"}),
    [](const ::testing::TestParamInfo<RefusedStart>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- the hand-backs

// DIVEVED's Stats opens DERIZOZ beside it, which opens Scorvex beside
// itself; each program handed back takes the first key once the other has
// ended, and drops its menus under their captions.
TEST_F(KeysTest, StatsBesideDivevedAndScorvexBesideDerizozTakeTheFirstKey) {
  MakeRoot();
  const pid_t diveved = StartDiveved();
  Click(Place(diveved, "frmPre1", "Toolbar1>Stats"));
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AtStop(derizoz, "FrmSta1", "DERIZOZ started beside DIVEVED");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Stats Utility", "Board Game Stats / Edit Stats"});
  const pid_t scorvex = WaitForProgram("Scorvex");
  ASSERT_NE(scorvex, 0);
  const ShownWindow board = WaitForWindow(scorvex, "frmScv1");
  AtStop(scorvex, "frmScv1", "Scorvex started beside DERIZOZ", false);
  CloseByTitleBar(board);
  ASSERT_TRUE(WaitForEnd(scorvex));
  AtStop(derizoz, "FrmSta1", "DERIZOZ after Scorvex");
  Click(Place(derizoz, "FrmSta1", "Toolbar1>Exit"));
  ASSERT_TRUE(WaitForEnd(derizoz));
  AtStop(diveved, "frmPre1", "DIVEVED after DERIZOZ's Exit");
}

// DIVEVED's TVR Stat Program opens DERIZOZ beside it, whose Diveved hands
// the root to a new DIVEVED; the first DIVEVED is handed back at the end.
TEST_F(KeysTest, TvrStatProgramAndANewDivevedFromDerizozTakeTheFirstKey) {
  MakeRoot();
  const pid_t first = StartDiveved();
  ChooseMenu(first, "frmPre1", {"Menu", "TVR Stat Program"});
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AtStop(derizoz, "FrmSta1", "DERIZOZ from TVR Stat Program");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
  const pid_t second = WaitForProgram("DIVEVED", first);
  ASSERT_NE(second, 0);
  DivevedMainWindow(second);
  AtStop(second, "frmPre1", "the DIVEVED started by DERIZOZ");
  Click(Place(second, "frmPre1", "Toolbar1>Exit"));
  ASSERT_TRUE(WaitForEnd(second));
  ASSERT_TRUE(WaitForEnd(derizoz));
  AtStop(first, "frmPre1", "the first DIVEVED handed back");
}

// The first DIVEVED, set aside while DERIZOZ (its Stats) works beside it,
// stays so when DERIZOZ hands the root on to a new DIVEVED and ends. Its
// greyed main window activated (by the window list, or by Alt+Tab) brings
// the program that holds the root now forward: the keys never rest in a
// window that takes none.
TEST_F(KeysTest, ASetAsideDivevedActivatedBringsTheDivevedDerizozStartedForward) {
  MakeRoot();
  const pid_t first = StartDiveved();
  const ShownWindow greyed = WaitForWindow(first, "frmPre1");
  Click(Place(first, "frmPre1", "Toolbar1>Stats"));
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AtStop(derizoz, "FrmSta1", "DERIZOZ started beside DIVEVED", false);
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
  const pid_t second = WaitForProgram("DIVEVED", first);
  ASSERT_NE(second, 0);
  DivevedMainWindow(second);
  ASSERT_TRUE(WaitForEnd(derizoz));
  // The person reads the window a while: longer than the first DIVEVED
  // brings the program it started forward by itself (hand_back.h).
  std::this_thread::sleep_for(4s);
  for (const bool altTab : {false, true}) {
    const std::string what =
        std::string("the first DIVEVED's greyed window activated by ") + (altTab ? "Alt+Tab" : "the window list");
    if (altTab) {
      X().KeyDown(kAlt);
      std::this_thread::sleep_for(100ms);
      X().Key(kTab);
      std::this_thread::sleep_for(300ms);
      X().KeyUp(kAlt);
    } else {
      AskToActivate(X().Connection(), greyed.window);
    }
    ExpectInFront(WaitForWindow(second, "frmPre1"), what);
    ExpectKeyLands(second, "frmPre1", what);
  }
}

// The next scheduled game by hand: DIVEVED's schedule and Play Game; GAME's
// Settings/Exit, substitution menu, main window and Exit Game window;
// DIVEVED started by GAME; GAME taking the game up again; DERIZOZ, whose
// first question takes the first key; DIVEVED started by DERIZOZ.
TEST_F(KeysTest, ManualGameLeftForLaterAndPostedTakesTheFirstKeyAtEveryHandBack) {
  MakeRoot();
  pid_t diveved = StartDiveved();
  ToPlayGameWindow(diveved);
  ChooseMenu(diveved, "frmPre8", {"Menu", "Manual Game"});

  pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  AtStop(game, "FrmTVR3", "GAME started by DIVEVED");
  Click(Place(game, "FrmTVR3", "Continue Game"));
  AtStop(game, "frmTVR15", "GAME's substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "6th Inning"});
  const ShownWindow main = WaitForWindow(game, "frmTVR1");
  AtStop(game, "frmTVR1", "GAME's main window at a decision", false);
  CloseByTitleBar(main);
  AtStop(game, "DialogExit", "GAME's Exit Game window", false);
  Click(Place(game, "DialogExit", "Exit and Continue Current Game Later"));

  ASSERT_TRUE(WaitForEnd(game));
  diveved = WaitForProgram("DIVEVED");
  ASSERT_NE(diveved, 0);
  DivevedMainWindow(diveved);
  AtStop(diveved, "frmPre1", "DIVEVED started by GAME's Exit Game window");
  Click(Place(diveved, "frmPre1", "Toolbar1>Continue Saved Game"));

  game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  AtStop(game, "frmTVR1", "GAME taking the game up again", false);
  Click(Place(game, "frmTVR1", "Toolbar2>Substitution"));
  AtStop(game, "frmTVR15", "GAME's substitution menu again");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "Full Game"});

  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AnswerBoxByKeys(derizoz, "Score Sheet?", {kTab, kReturn});
  AnswerBoxByKeys(derizoz, "Update Stats?", {kReturn});
  AnswerBoxByKeys(derizoz, "Update Leaders?", {kReturn});
  AtStop(derizoz, "FrmSta1", "DERIZOZ after its questions");
  ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
  ASSERT_TRUE(WaitForEnd(derizoz));
  diveved = WaitForProgram("DIVEVED");
  ASSERT_NE(diveved, 0);
  DivevedMainWindow(diveved);
  AtStop(diveved, "frmPre1", "DIVEVED started by DERIZOZ");
}

// Play Game's Board Game: GAME's windows, and the DIVEVED its Play Board
// Game hands back to.
TEST_F(KeysTest, BoardGameThroughGameBackToDivevedTakesTheFirstKey) {
  MakeRoot();
  const pid_t diveved = StartDiveved();
  ToPlayGameWindow(diveved);
  ChooseMenu(diveved, "frmPre8", {"Menu", "Board Game"});
  const pid_t game = WaitForProgram("GAME");
  ASSERT_NE(game, 0);
  AtStop(game, "frmTVR15", "GAME for a board game");
  ChooseMenu(game, "frmTVR15", {"Menu", "Board Game"});
  AtStop(game, "frmTVR27", "the board game's lineups");
  ChooseMenu(game, "frmTVR27", {"Menu", "Play Board Game"});
  ASSERT_TRUE(WaitForEnd(game));
  const pid_t back = WaitForProgram("DIVEVED");
  ASSERT_NE(back, 0);
  DivevedMainWindow(back);
  AtStop(back, "frmPre1", "DIVEVED after Play Board Game");
}

// A series played automatically ends in a DIVEVED that takes the first key.
TEST_F(KeysTest, AnAutomaticRunEndsInADivevedThatTakesTheFirstKey) {
  MakeRoot();
  pid_t diveved = StartDiveved();
  ToPlayGameWindow(diveved);
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Series"});
  ASSERT_TRUE(WaitForEnd(diveved));
  diveved = WaitForProgramWindow("DIVEVED", "frmPre1", 240s);
  ASSERT_NE(diveved, 0);
  DivevedMainWindow(diveved);
  AtStop(diveved, "frmPre1", "DIVEVED at the end of an automatic run");
}

// A run out of town: Select Team, GAME with the chosen club's game and its
// Exit Game window, and the DIVEVED it hands back to.
TEST_F(KeysTest, ARunOutOfTownTakesTheFirstKeyInGameAndBackInDiveved) {
  MakeRoot();
  const pid_t diveved = StartDiveved();
  ToPlayGameWindow(diveved);
  ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Out Of Town"});
  AtStop(diveved, "frmPre10", "Select Team", false);
  Click(Place(diveved, "frmPre10", "Rosters>YANKEES"));
  Click(Place(diveved, "frmPre10", "OK"));
  ASSERT_TRUE(WaitForEnd(diveved));
  const pid_t game = WaitForProgramWindow("GAME", "FrmTVR3", 240s);
  ASSERT_NE(game, 0);
  AtStop(game, "FrmTVR3", "GAME with the chosen club's game");
  Click(Place(game, "FrmTVR3", "Exit"));
  AtStop(game, "DialogExit", "GAME's Exit Game window", false);
  Click(Place(game, "DialogExit", "Exit and Continue Current Game Later"));
  ASSERT_TRUE(WaitForEnd(game));
  const pid_t back = WaitForProgram("DIVEVED");
  ASSERT_NE(back, 0);
  DivevedMainWindow(back);
  AtStop(back, "frmPre1", "DIVEVED after a run out of town");
}

// A game off the schedule played out quickly: GAME's windows after the
// game, and DERIZOZ started by its Stat Program.
TEST_F(KeysTest, GameOffTheScheduleAndItsStatProgramTakeTheFirstKey) {
  MakeRoot();
  const pid_t diveved = StartDiveved();
  const pid_t game = PlayGameOffTheSchedule(diveved);
  ASSERT_NE(game, 0);
  AtStop(game, "FrmTVR3", "GAME's Settings/Exit started by DIVEVED");
  ChooseMenu(game, "FrmTVR3", {"Menu", "Lineup Options", "Auto Lineups"});
  AtStop(game, "frmTVR15", "GAME's substitution menu");
  ChooseMenu(game, "frmTVR15", {"Menu", "Quick Play Game", "Full Game"});
  ASSERT_TRUE(WaitUntil([&] { return !Windows(game).empty() && WindowOf(game, "FrmTVR3"); }, 120s));
  AtStop(game, "FrmTVR3", "GAME's Settings/Exit after the game");
  ChooseMenu(game, "FrmTVR3", {"Menu", "Game Options", "Stat Program"});
  const pid_t derizoz = WaitForProgram("DERIZOZ");
  ASSERT_NE(derizoz, 0);
  AtStop(derizoz, "FrmSta1", "DERIZOZ started by GAME");
}

// ------------------------------------------------------------ the backdrop

// How the person comes back to a window: brought back from minimised by a
// window list (a task bar's, openbox's, which asks the window manager to
// activate it) or by Alt+Tab; by a click on the program's backdrop beside
// it; or, for a modal window, it comes back by itself once minimised. A
// program started beside another (DERIZOZ beside DIVEVED), or the one it
// handed the root on to (DERIZOZ's Diveved), minimised takes the greyed
// windows of the starter with it, and also comes back when the person
// brings the starter's main window back by the window list; so too where
// the starter is busy (held) from the moment its windows went down until
// the window manager has brought its main window back, as on a loaded
// machine, where it hears of both only then.
enum class Back { kWindowList, kAltTab, kBackdropClick, kByItself, kStartersWindowList, kStartersWindowListBusy };

struct BackdropCase {
  const char* name;
  // "DIVEVED", "DERIZOZ", "DERIZOZ beside DIVEVED", "DIVEVED from DERIZOZ
  // beside DIVEVED" (the DIVEVED DERIZOZ's Diveved started), "GAME"
  const char* road;
  const char* window;
  Back back;
};

void PrintTo(const BackdropCase& c, std::ostream* out) { *out << c.name; }

// The roads to a program's window beside its backdrop, and what the window
// manager shows of the backdrop.
class BackdropTest : public KeysTest {
 protected:
  // The road to the window `id`; the process that shows it.
  pid_t Reach(const std::string& road, const std::string& id) {
    if (road == "DERIZOZ") {
      const pid_t derizoz = Start("DERIZOZ");
      ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by hand");
      return derizoz;
    }
    const pid_t diveved = StartDiveved();
    if (road == "DIVEVED") {
      if (id == "frmPre6") ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
      if (id == "frmPre4") ChooseMenu(diveved, "frmPre1", {"Menu", "Player Ratings"});
      return diveved;
    }
    if (road == "DERIZOZ beside DIVEVED" || road == "DIVEVED from DERIZOZ beside DIVEVED") {
      starter_ = diveved;
      Click(Place(diveved, "frmPre1", "Toolbar1>Stats"));
      const pid_t derizoz = WaitForProgram("DERIZOZ");
      AtStop(derizoz, "FrmSta1", "DERIZOZ started beside DIVEVED", false);
      if (road == "DERIZOZ beside DIVEVED") return derizoz;
      // DERIZOZ's Diveved hands the root on to a new DIVEVED and ends; the
      // first one waits for that one now.
      ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
      const pid_t second = WaitForProgram("DIVEVED", diveved);
      if (second == 0) return 0;
      DivevedMainWindow(second);
      EXPECT_TRUE(WaitForEnd(derizoz));
      return second;
    }
    const pid_t game = PlayGameOffTheSchedule(diveved);
    AtStop(game, "FrmTVR3", "GAME started by DIVEVED", false);
    ChooseMenu(game, "FrmTVR3", {"Menu", "Lineup Options", "Auto Lineups"});
    AtStop(game, "frmTVR15", "GAME's substitution menu", false);
    ChooseMenu(game, "frmTVR15", {"Menu", "Game"});
    const ShownWindow main = WaitForWindow(game, "frmTVR1");
    if (id == "DialogExit") {
      ExpectInFront(main, "GAME's main window");
      CloseByTitleBar(main);
    }
    return game;
  }

  // The program's backdrop as the window manager has it.
  std::optional<Client> BackdropOf(pid_t pid) {
    for (const Client& c : X().Clients())
      if (c.pid == pid && c.title == "Tolvara II") return c;
    return std::nullopt;
  }
  // The backdrop covers the screen, its title bar on it, and is maximised.
  bool CoversTheScreen(xcb_window_t backdrop) {
    const Box frame = X().FrameOf(backdrop), screen = X().ScreenBox();
    return X().Viewable(backdrop) && !Minimized(backdrop) && X().Maximized(backdrop) && frame.x == screen.x &&
           frame.y == screen.y && frame.w == screen.w && frame.h == screen.h;
  }
  std::string Where(xcb_window_t backdrop) {
    const Box frame = X().FrameOf(backdrop), screen = X().ScreenBox();
    return "the backdrop stands at " + std::to_string(frame.w) + "x" + std::to_string(frame.h) + "+" +
           std::to_string(frame.x) + "+" + std::to_string(frame.y) + (Minimized(backdrop) ? " minimised" : "") +
           (X().Maximized(backdrop) ? "" : " not maximised") + ", not over the screen " + std::to_string(screen.w) +
           "x" + std::to_string(screen.h);
  }
  bool Minimized(xcb_window_t window) {
    for (const Client& c : X().Clients())
      if (c.window == window) return c.hidden;
    return false;
  }

  // The person minimises the window as openbox lets them: by its title
  // bar's minimise button, or, where openbox draws no title bar (a window
  // without a control box draws its own caption, with no button), by
  // "Iconify" of openbox's window menu (Alt+Space).
  ::testing::AssertionResult MinimizeAsAPerson(const ShownWindow& window) {
    if (const Box minimize = X().MinimizeButton(window.window); minimize.Valid()) {
      Click(minimize);
      return ::testing::AssertionSuccess();
    }
    if (X().TitleBarHeight(window.window) > 0)
      return ::testing::AssertionFailure() << "the title bar has no minimise button";
    X().KeyDown(kAlt);
    X().Key(kSpace);
    X().KeyUp(kAlt);
    std::this_thread::sleep_for(300ms);
    X().Key('n');  // the menu's "Ico_nify"
    return ::testing::AssertionSuccess();
  }

  // A point on the backdrop's own caption, not covered by another window.
  std::optional<std::pair<int, int>> CaptionPoint(pid_t pid, xcb_window_t backdrop) {
    const Box caption = Place(pid, "TVRFrame", "tvrOwnCaption");
    if (!caption.Valid()) return std::nullopt;
    for (int x = caption.x + caption.w / 3; x < caption.x + caption.w; x += 40)
      if (X().ClientAt(x, caption.CenterY()) == backdrop) return std::pair{x, caption.CenterY()};
    return std::nullopt;
  }

  // The starter's windows but its backdrop, minimised with the program it
  // waits for, and the keys on none of them: they take no input.
  bool StarterMinimized() { return AllMinimized(starter_) && X().PidOf(X().Active()) != starter_; }

  // Brought back with the program it waits for, the starter's main window
  // stands behind that program's, greyed.
  void ExpectStarterBehind(const ShownWindow& started, const std::string& what) {
    const std::optional<ShownWindow> main = ShownWindowOf(starter_, "frmPre1");
    ASSERT_TRUE(main.has_value()) << what << ": DIVEVED shows no main window; " << Stacking();
    EXPECT_FALSE(main->enabled) << what << ": DIVEVED's main window takes input";
    EXPECT_TRUE(WaitUntil([&] { return !Minimized(main->window) && X().Viewable(main->window); }, 10s))
        << what << ": DIVEVED's main window stayed minimised; " << Stacking() << Shot();
    const auto clients = X().Clients();
    const auto at = [&](xcb_window_t w) {
      return std::find_if(clients.begin(), clients.end(), [&](const Client& c) { return c.window == w; });
    };
    EXPECT_LT(at(main->window), at(started.window)) << what << ": DIVEVED's main window is not behind; " << Stacking();
  }

  pid_t starter_ = 0;

  // A point of the screen where the backdrop lies on top, beside the
  // program's windows.
  std::optional<std::pair<int, int>> BackdropPoint(pid_t pid) {
    const std::optional<Client> backdrop = BackdropOf(pid);
    if (!backdrop) return std::nullopt;
    const Box screen = X().ScreenBox();
    for (int y = screen.h - 10; y > 40; y -= 60)
      for (int x = 10; x < screen.w; x += 60)
        if (X().ClientAt(x, y) == backdrop->window) return std::pair{x, y};
    return std::nullopt;
  }
};

class BackdropKeys : public BackdropTest, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(BackdropKeys, TheKeysGoToTheWindowNotToTheBackdrop) {
  const BackdropCase& c = GetParam();
  MakeRoot();
  const pid_t pid = Reach(c.road, c.window);
  ASSERT_NE(pid, 0);
  if (HasFatalFailure()) return;
  const ShownWindow window = WaitForWindow(pid, c.window);
  ExpectInFront(window, std::string(c.name) + ": before");
  const std::string what = c.name;
  if (c.back == Back::kBackdropClick) {
    const std::optional<std::pair<int, int>> point = BackdropPoint(pid);
    ASSERT_TRUE(point.has_value()) << what << ": no backdrop to click beside the window; " << Stacking() << Shot();
    ClickAt(point->first, point->second);
  } else {
    // The starter's main window, named while the starter still answers.
    const std::optional<ShownWindow> greyed =
        starter_ != 0 ? ShownWindowOf(starter_, "frmPre1") : std::optional<ShownWindow>();
    ASSERT_TRUE(starter_ == 0 || greyed.has_value()) << what << ": DIVEVED shows no main window; " << Stacking();
    ASSERT_TRUE(MinimizeAsAPerson(window)) << what << Shot();
    if (c.back == Back::kStartersWindowListBusy) {
      // Held the moment its windows are down, before it looks again.
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (!StarterMinimized() && std::chrono::steady_clock::now() < deadline) {
      }
      ::kill(starter_, SIGSTOP);
      const bool down = StarterMinimized();
      AskToActivate(X().Connection(), greyed->window);
      const bool back = WaitUntil([&] { return !Minimized(greyed->window) && X().Viewable(greyed->window); }, 10s);
      ::kill(starter_, SIGCONT);
      ASSERT_TRUE(down) << what << ": DIVEVED's greyed windows stay shown, or hold the keys; " << Stacking() << Shot();
      ASSERT_TRUE(back) << what << ": the window list did not bring DIVEVED's main window back; " << Stacking()
                        << Shot();
    } else if (c.back == Back::kByItself) {
      // It comes back at once; the backdrop with it.
      std::this_thread::sleep_for(1s);
    } else {
      ASSERT_TRUE(WaitUntil([&] { return Minimized(window.window); }, 10s))
          << what << ": the minimise button did not minimise it; " << Stacking() << Shot();
      // The person looks away for a moment (shorter than the blank screen
      // watch allows): it stays minimised.
      std::this_thread::sleep_for(800ms);
      EXPECT_TRUE(Minimized(window.window)) << what << ": it came back by itself; " << Stacking() << Shot();
      if (starter_ != 0)
        EXPECT_TRUE(WaitUntil([&] { return StarterMinimized(); }, 10s))
            << what << ": DIVEVED's greyed windows stay shown, or hold the keys; " << Stacking() << Shot();
      if (c.back == Back::kWindowList) {
        AskToActivate(X().Connection(), window.window);
      } else if (c.back == Back::kStartersWindowList) {
        AskToActivate(X().Connection(), greyed->window);
      } else {
        X().KeyDown(kAlt);
        std::this_thread::sleep_for(100ms);
        X().Key(kTab);
        std::this_thread::sleep_for(300ms);
        X().KeyUp(kAlt);
      }
    }
  }
  // The starter's windows come back with it, its backdrop too; what is in
  // front is read once they are all back, as the person sees it settled:
  // the window manager activates each window it brings back from
  // minimised, and on a busy machine brings the backdrop back a while after.
  if (starter_ != 0)
    EXPECT_TRUE(WaitUntil([&] { return AllBack(starter_); }, 10s))
        << what << ": DIVEVED's windows stayed minimised; " << Stacking() << Shot();
  ExpectInFront(window, what);
  ExpectKeyLands(pid, c.window, what);
  if (starter_ != 0) ExpectStarterBehind(window, what);
  // The backdrop stands as it stood: it covers the screen, its caption on it.
  const std::optional<Client> backdrop = BackdropOf(pid);
  ASSERT_TRUE(backdrop.has_value()) << what << ": no backdrop; " << Stacking();
  EXPECT_TRUE(CoversTheScreen(backdrop->window)) << what << ": " << Where(backdrop->window) << Shot();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, BackdropKeys,
    ::testing::Values(BackdropCase{"DivevedByTheWindowList", "DIVEVED", "frmPre1", Back::kWindowList},
                      BackdropCase{"DivevedByAltTab", "DIVEVED", "frmPre1", Back::kAltTab},
                      BackdropCase{"DivevedsBackdropClicked", "DIVEVED", "frmPre1", Back::kBackdropClick},
                      BackdropCase{"DerizozByTheWindowList", "DERIZOZ", "FrmSta1", Back::kWindowList},
                      BackdropCase{"DerizozsBackdropClicked", "DERIZOZ", "FrmSta1", Back::kBackdropClick},
                      BackdropCase{"DerizozBesideDivevedByTheWindowList", "DERIZOZ beside DIVEVED", "FrmSta1",
                                   Back::kWindowList},
                      BackdropCase{"DerizozBesideDivevedByAltTab", "DERIZOZ beside DIVEVED", "FrmSta1", Back::kAltTab},
                      BackdropCase{"DerizozBesideDivevedByDivevedsWindowList", "DERIZOZ beside DIVEVED", "FrmSta1",
                                   Back::kStartersWindowList},
                      BackdropCase{"DerizozBesideDivevedByDivevedsWindowListDivevedBusy", "DERIZOZ beside DIVEVED",
                                   "FrmSta1", Back::kStartersWindowListBusy},
                      BackdropCase{"DivevedFromDerizozBesideDivevedByTheWindowList",
                                   "DIVEVED from DERIZOZ beside DIVEVED", "frmPre1", Back::kWindowList},
                      BackdropCase{"DivevedFromDerizozBesideDivevedByTheFirstDivevedsWindowList",
                                   "DIVEVED from DERIZOZ beside DIVEVED", "frmPre1", Back::kStartersWindowList},
                      BackdropCase{"GameByAltTab", "GAME", "frmTVR1", Back::kAltTab},
                      BackdropCase{"TheScheduleMinimized", "DIVEVED", "frmPre6", Back::kByItself},
                      BackdropCase{"PlayerRatingsMinimized", "DIVEVED", "frmPre4", Back::kByItself},
                      BackdropCase{"GamesExitGameMinimized", "GAME", "DialogExit", Back::kByItself}),
    [](const ::testing::TestParamInfo<BackdropCase>& info) { return std::string(info.param.name); });

// A backdrop's caption, its own (openbox drew a title bar with a maximise
// button on it all the same, until the backdrop drew its caption itself):
// whatever a person does to it (a drag, a double-click) and whatever a pager
// or a keyboard tool asks of it, the backdrop stays maximised over the
// screen, and the keys stay in the program's window.
enum class Unmaximize { kCaptionDragged, kDoubleClick, kRequest };

struct TitleBarCase {
  const char* name;
  const char* road;  // as BackdropCase's
  const char* window;
  Unmaximize ask;
};

void PrintTo(const TitleBarCase& c, std::ostream* out) { *out << c.name; }

class BackdropTitleBar : public BackdropTest, public ::testing::WithParamInterface<TitleBarCase> {};

TEST_P(BackdropTitleBar, LeavesTheBackdropMaximized) {
  const TitleBarCase& c = GetParam();
  const std::string what = c.name;
  MakeRoot();
  const pid_t pid = Reach(c.road, c.window);
  ASSERT_NE(pid, 0);
  if (HasFatalFailure()) return;
  const ShownWindow window = WaitForWindow(pid, c.window);
  ExpectInFront(window, what + ": before");
  const std::optional<Client> found = BackdropOf(pid);
  ASSERT_TRUE(found.has_value()) << what << ": no backdrop; " << Stacking();
  const xcb_window_t backdrop = found->window;
  ASSERT_TRUE(WaitUntil([&] { return CoversTheScreen(backdrop); }, 10s)) << what << ": " << Where(backdrop) << Shot();
  const std::optional<std::pair<int, int>> caption = CaptionPoint(pid, backdrop);
  if (c.ask != Unmaximize::kRequest) {
    ASSERT_TRUE(caption.has_value()) << what << ": no caption of the backdrop's in sight; " << Stacking() << Shot();
  }
  switch (c.ask) {
    case Unmaximize::kCaptionDragged: {
      const auto [x, y] = *caption;
      X().MoveTo(x, y);
      std::this_thread::sleep_for(60ms);
      X().Press();
      for (int step = 1; step <= 5; ++step) {
        std::this_thread::sleep_for(30ms);
        X().MoveTo(x + 30 * step, y + 30 * step);
      }
      X().Release();
      break;
    }
    case Unmaximize::kDoubleClick: {
      X().MoveTo(caption->first, caption->second);
      std::this_thread::sleep_for(60ms);
      for (int click = 0; click < 2; ++click) {
        X().Press();
        X().Release();
        std::this_thread::sleep_for(30ms);
      }
      break;
    }
    case Unmaximize::kRequest: {
      // Remove both maximisings (_NET_WM_STATE), asked as a pager asks.
      AskWindowManagerAbout(
          backdrop, "_NET_WM_STATE",
          {0, X().Atom("_NET_WM_STATE_MAXIMIZED_VERT"), X().Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2, 0});
      break;
    }
  }
  // The window manager hears of it and lets the maximising go.
  WaitUntil([&] { return !CoversTheScreen(backdrop); }, 2s);
  EXPECT_TRUE(WaitUntil([&] { return CoversTheScreen(backdrop); }, 10s)) << what << ": " << Where(backdrop) << Shot();
  // A person's glance: it stays so.
  std::this_thread::sleep_for(800ms);
  EXPECT_TRUE(CoversTheScreen(backdrop)) << what << ": later " << Where(backdrop) << Shot();
  ExpectInFront(window, what);
  ExpectKeyLands(pid, c.window, what);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, BackdropTitleBar,
    ::testing::Values(TitleBarCase{"DivevedsCaptionDragged", "DIVEVED", "frmPre1", Unmaximize::kCaptionDragged},
                      TitleBarCase{"DivevedsCaptionDoubleClicked", "DIVEVED", "frmPre1", Unmaximize::kDoubleClick},
                      TitleBarCase{"DivevedsAskedByAPager", "DIVEVED", "frmPre1", Unmaximize::kRequest},
                      TitleBarCase{"DerizozsCaptionDragged", "DERIZOZ", "FrmSta1", Unmaximize::kCaptionDragged},
                      TitleBarCase{"GamesCaptionDragged", "GAME", "frmTVR1", Unmaximize::kCaptionDragged},
                      TitleBarCase{"GamesCaptionDoubleClicked", "GAME", "frmTVR1", Unmaximize::kDoubleClick}),
    [](const ::testing::TestParamInfo<TitleBarCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------- chains of three

// A program started beside one that was itself started beside another (or
// by another that ended): whatever window of theirs the person minimises by
// its title bar (one not covered: the greyed windows of the oldest lie
// under the newer ones' title bars), a program still shown holds the keys (the newest, the one
// not set aside), or everything goes down together; brought back by the
// window list, the newest program is on top with the keys, the set-aside
// windows behind it.
struct ChainCase {
  const char* name;
  // "Scorvex beside DERIZOZ beside DIVEVED" (DIVEVED's Stats, DERIZOZ's
  // Board Game Stats / Edit Stats; "... by TVR Stat Program": DIVEVED's
  // menu instead of its Stats), "Scorvex beside DERIZOZ beside the
  // DIVEVED DERIZOZ started" (DERIZOZ by hand, its Diveved, then the same),
  // "DERIZOZ beside the DIVEVED DERIZOZ beside DIVEVED started" (DIVEVED's
  // Stats, DERIZOZ's Diveved, the new DIVEVED's Stats), and "Scorvex beside"
  // that DERIZOZ
  const char* road;
  size_t minimized;  // the window minimised: its program's place in the chain, oldest first
  bool allDown;      // the newest program is the one minimised: everything goes down
  // Minimised by a task bar's request rather than by its title bar (where
  // newer programs' windows cover its minimise button).
  bool byTaskBar = false;
  // Scorvex's Game# clicked before the minimise.
  bool gameNumberClicked = false;
  // Brought back by the window list naming the oldest program's backdrop,
  // gone down with that program's windows, rather than the window minimised.
  bool byOldestsBackdrop = false;
};

void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }

class ChainKeys : public KeysTest, public ::testing::WithParamInterface<ChainCase> {
 protected:
  struct Stop {
    pid_t pid = 0;
    std::string window;
  };

  // DERIZOZ started beside `beside` by its Stats, and Scorvex beside
  // DERIZOZ where `scorvex`: the stops added.
  void StatsBeside(pid_t beside, pid_t before, bool scorvex, std::vector<Stop>& stops, bool byMenu = false) {
    if (byMenu)
      ChooseMenu(beside, "frmPre1", {"Menu", "TVR Stat Program"});
    else
      Click(Place(beside, "frmPre1", "Toolbar1>Stats"));
    const pid_t derizoz = WaitForProgram("DERIZOZ", before);
    ASSERT_NE(derizoz, 0);
    AtStop(derizoz, "FrmSta1", "DERIZOZ started beside DIVEVED", false);
    stops.push_back({derizoz, "FrmSta1"});
    if (!scorvex) return;
    ChooseMenu(derizoz, "FrmSta1", {"Menu", "Stats Utility", "Board Game Stats / Edit Stats"});
    const pid_t board = WaitForProgram("Scorvex");
    ASSERT_NE(board, 0);
    AtStop(board, "frmScv1", "Scorvex started beside DERIZOZ", false);
    stops.push_back({board, "frmScv1"});
  }

  // The DIVEVED that DERIZOZ's Diveved hands the root on to.
  pid_t DivevedFrom(pid_t derizoz, pid_t before) {
    ChooseMenu(derizoz, "FrmSta1", {"Menu", "Diveved"});
    const pid_t diveved = WaitForProgram("DIVEVED", before);
    if (diveved == 0) return 0;
    DivevedMainWindow(diveved);
    EXPECT_TRUE(WaitForEnd(derizoz));
    return diveved;
  }

  // The programs of the road, oldest first, each with its window.
  std::vector<Stop> Reach(const std::string& road) {
    std::vector<Stop> stops;
    if (road == "Scorvex beside DERIZOZ beside the DIVEVED DERIZOZ started") {
      const pid_t derizoz = Start("DERIZOZ");
      ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ started by hand");
      const pid_t diveved = DivevedFrom(derizoz, 0);
      if (diveved == 0) return {};
      stops.push_back({diveved, "frmPre1"});
      StatsBeside(diveved, derizoz, true, stops);
      return stops;
    }
    const pid_t diveved = StartDiveved();
    stops.push_back({diveved, "frmPre1"});
    if (road == "Scorvex beside DERIZOZ beside DIVEVED" ||
        road == "Scorvex beside DERIZOZ by TVR Stat Program beside DIVEVED") {
      StatsBeside(diveved, 0, true, stops, road != "Scorvex beside DERIZOZ beside DIVEVED");
      return stops;
    }
    StatsBeside(diveved, 0, false, stops);
    if (HasFatalFailure()) return {};
    const pid_t second = DivevedFrom(stops.back().pid, diveved);
    if (second == 0) return {};
    stops.back() = {second, "frmPre1"};
    StatsBeside(second, 0, road.starts_with("Scorvex"), stops);
    return stops;
  }
};

TEST_P(ChainKeys, AProgramShownHoldsTheKeysOrAllGoDownTogether) {
  const ChainCase& c = GetParam();
  MakeRoot();
  const std::vector<Stop> stops = Reach(c.road);
  if (HasFatalFailure()) return;
  ASSERT_GT(stops.size(), c.minimized);
  const Stop& newest = stops.back();
  const ShownWindow top = WaitForWindow(newest.pid, newest.window);
  ExpectInFront(top, std::string(c.name) + ": before");
  // The person reads the window a while: longer than the programs that
  // started it bring it forward by themselves (hand_back.h).
  std::this_thread::sleep_for(4s);
  if (c.gameNumberClicked) Click(Place(newest.pid, newest.window, "txt_game"));
  const std::optional<ShownWindow> minimized = ShownWindowOf(stops[c.minimized].pid, stops[c.minimized].window);
  ASSERT_TRUE(minimized.has_value()) << c.name << ": no window to minimise; " << Stacking();
  if (c.byTaskBar) {
    AskToMinimize(minimized->window);
  } else {
    const Box button = X().MinimizeButton(minimized->window);
    ASSERT_TRUE(button.Valid()) << c.name << ": the title bar has no minimise button" << Shot();
    ASSERT_EQ(X().ClientAt(button.CenterX(), button.CenterY()), minimized->window)
        << c.name << ": the minimise button is covered; " << Stacking() << Shot();
    // Clicked as a click tool clicks (the press and the release at once), on
    // a busy machine: the window manager activates the window at the press
    // and minimises it at the release, and the programs hear of it all only
    // once it is done. They are let go from beside: one of them may hold
    // the X server for a moment.
    for (const Stop& stop : stops) ::kill(stop.pid, SIGSTOP);
    std::thread busy([&] {
      std::this_thread::sleep_for(700ms);
      for (const Stop& stop : stops) ::kill(stop.pid, SIGCONT);
    });
    SnapClick(button);
    busy.join();
  }
  std::string what = std::string(c.name) + ": after the minimise";
  if (c.allDown) {
    EXPECT_TRUE(WaitUntil(
        [&] {
          for (const Stop& stop : stops)
            if (!AllMinimized(stop.pid)) return false;
          return true;
        },
        10s))
        << what << ": not everything went down; " << Stacking() << Shot();
  } else {
    // The person looks at what is left a while (longer than a program may
    // wait with no window of its own doing), and types.
    std::this_thread::sleep_for(2s);
    ExpectInFront(top, what);
    ExpectKeyLands(newest.pid, newest.window, what);
  }
  // The person's way back: the window minimised, or the oldest program's
  // backdrop, from the window list.
  what = std::string(c.name) + ": brought back by the window list";
  if (c.byOldestsBackdrop) {
    std::optional<Client> backdrop;
    EXPECT_TRUE(WaitUntil(
        [&] {
          for (const Client& client : X().Clients())
            if (client.pid == stops.front().pid && client.title == "Tolvara II" && client.hidden) backdrop = client;
          return backdrop.has_value();
        },
        10s))
        << what << ": " << ProgramName(stops.front().pid) << "'s backdrop did not go down; " << Stacking() << Shot();
    if (backdrop) AskToActivate(X().Connection(), backdrop->window);
  } else if (const std::optional<ShownWindow> again = ShownWindowOf(stops[c.minimized].pid, stops[c.minimized].window);
             again && AllMinimized(stops[c.minimized].pid)) {
    AskToActivate(X().Connection(), again->window);
  }
  // The set-aside windows come back, their backdrops too; what is in front
  // is read once they are all back, as the person sees it settled: the
  // window manager activates each window it brings back from minimised,
  // and on a busy machine brings a backdrop back a while after the rest.
  for (size_t i = 0; i + 1 < stops.size(); ++i)
    EXPECT_TRUE(WaitUntil([&] { return AllBack(stops[i].pid); }, 10s))
        << what << ": " << ProgramName(stops[i].pid) << " stayed minimised; " << Stacking() << Shot();
  ExpectInFront(top, what);
  ExpectKeyLands(newest.pid, newest.window, what);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, ChainKeys,
    ::testing::Values(ChainCase{"ScorvexBesideDerizozBesideDivevedDerizozMinimized",
                                "Scorvex beside DERIZOZ beside DIVEVED", 1, false},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedDerizozMinimizedBackByDivevedsBackdrop",
                                "Scorvex beside DERIZOZ beside DIVEVED", 1, false, false, false, true},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedScorvexMinimized",
                                "Scorvex beside DERIZOZ beside DIVEVED", 2, false},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedFromDerizozDerizozMinimized",
                                "Scorvex beside DERIZOZ beside the DIVEVED DERIZOZ started", 1, false},
                      ChainCase{"DerizozBesideDivevedFromDerizozBesideDivevedDerizozMinimized",
                                "DERIZOZ beside the DIVEVED DERIZOZ beside DIVEVED started", 2, true},
                      ChainCase{"ScorvexGameNumberClickedBesideDerizozByTvrStatProgramDerizozMinimized",
                                "Scorvex beside DERIZOZ by TVR Stat Program beside DIVEVED", 1, false, false, true},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedDivevedMinimizedByTheTaskBar",
                                "Scorvex beside DERIZOZ beside DIVEVED", 0, false, true},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedFromDerizozBesideDivevedDerizozMinimized",
                                "Scorvex beside DERIZOZ beside the DIVEVED DERIZOZ beside DIVEVED started", 2, false},
                      ChainCase{"ScorvexBesideDerizozBesideDivevedFromDerizozBesideDivevedDivevedMinimizedByTheTaskBar",
                                "Scorvex beside DERIZOZ beside the DIVEVED DERIZOZ beside DIVEVED started", 1, false,
                                true}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ menus

// Play Game has no frame. Qt learns where a window stands when the X server
// says it was configured, asking the server for the window's place on the
// screen as it reads that: read while openbox takes the window in (already
// in openbox's frame, the frame not placed yet), the place is the screen's
// corner, and the window's menu dropped there ever after. It depends on
// which of the two is quicker, so the road is taken many times: DERIZOZ
// started beside DIVEVED and left (as the person met it), and the
// schedule's Play Game, each time a new window.
TEST_F(KeysTest, PlayGamesMenuDropsUnderItsCaptionEveryTimeItIsShown) {
  constexpr int kShown = 32;
  MakeRoot();
  const pid_t diveved = StartDiveved();
  const auto playGames = [&] {
    int count = 0;
    for (const ShownWindow& w : Windows(diveved)) count += w.id == "frmPre8";
    return count;
  };
  for (int shown = 0; shown < kShown; ++shown) {
    const std::string what = "Play Game shown " + std::to_string(shown + 1) + " times";
    if (shown % 8 == 0) {
      ChooseMenu(diveved, "frmPre1", {"Menu", "TVR Stat Program"});
      const pid_t derizoz = WaitForProgram("DERIZOZ");
      ASSERT_NE(derizoz, 0);
      ExpectInFront(WaitForWindow(derizoz, "FrmSta1"), "DERIZOZ from TVR Stat Program");
      ChooseMenu(derizoz, "FrmSta1", {"Menu", "Exit"});
      ASSERT_TRUE(WaitForEnd(derizoz));
      WaitForWindow(diveved, "frmPre1");
    }
    // The Play Game windows shown before stay, under the new one.
    const int before = playGames();
    Click(Place(diveved, "frmPre1", "Toolbar1>Play Scheduled Game"));
    ExpectInFront(WaitForWindow(diveved, "frmPre6"), "the schedule");
    Click(Place(diveved, "frmPre6", "Play - Pre Set Season Game"));
    ASSERT_TRUE(WaitUntil([&] {
      if (playGames() <= before) return false;
      for (const ShownWindow& w : Windows(diveved))
        if (w.id == "frmPre8" && w.active) return true;
      return false;
    })) << what
        << ": no new Play Game window is the active one; " << Stacking();
    ExpectMenuUnderCaption(diveved, "frmPre8", "Menu", what);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace tvr::desktop
