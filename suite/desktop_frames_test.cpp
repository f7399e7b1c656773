// The windows without a close box, on a real display with openbox, reached
// as a person reaches them (desktop_test_fixture.h). openbox ignores the
// hints that ask for no buttons and drew its close button on every title
// bar it drew, so these windows showed a close that did nothing, as Escape
// and Alt+F4 did nothing. They now draw their caption themselves and ask
// openbox for no frame.
//
//   window                                                    case
//   the backdrops of DIVEVED, DERIZOZ and GAME                ...Backdrop
//   DIVEVED's Set Game#, Auto Play, Game Conditions           SetGameNumber, AutoPlay, GameConditions
//   GAME's Exit Game, Charts, Manual Dice                     ExitGame, Charts, ManualDice

#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

constexpr uint32_t kF4 = 0xffc1;

struct CaptionCase {
  const char* name;
  // "DIVEVED", "DERIZOZ", "GAME" (its main window), "Set Game#", "Auto
  // Play", "Game Conditions", "Exit Game", "Charts" (GAME's Help), "Manual
  // Dice" (GAME with the visitors' dice rolled by hand)
  const char* road;
  const char* window;
  const char* title;
  bool active;   // the window holds the keys (a backdrop hands them on, the charts take none)
  bool movable;  // dragged by its caption, it moves (a backdrop stays: BackdropTitleBar)
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.name; }

class OwnCaption : public DesktopTest, public ::testing::WithParamInterface<CaptionCase> {
 protected:
  // A game off the schedule, Yankees against Red Sox, its lineups made by
  // GAME, on GAME's main window; the visitors' dice rolled by hand where
  // `manualDice`. The GAME it started.
  pid_t ToGamesMainWindow(pid_t diveved, bool manualDice) {
    ToGameConditions(diveved);
    for (const char* button : {"JULY", "NIGHT", "Play TVR"}) Click(Place(diveved, "frmPre9", button));
    const pid_t game = WaitForProgram("GAME");
    ExpectInFront(WaitForWindow(game, "FrmTVR3"), "GAME started by DIVEVED");
    if (manualDice) {
      ChooseMenu(game, "FrmTVR3", {"Menu", "Game Settings"});
      ExpectInFront(WaitForWindow(game, "frmTVR4"), "Game Settings");
      Click(Place(game, "frmTVR4", "Manual Dice Roll"));  // the visitors', who bat first
      std::this_thread::sleep_for(300ms);
      Click(Place(game, "frmTVR4", "Apply Settings"));
      WaitUntil([&] { return !WindowOf(game, "frmTVR4").has_value(); }, 10s);
    }
    ChooseMenu(game, "FrmTVR3", {"Menu", "Lineup Options", "Auto Lineups"});
    ExpectInFront(WaitForWindow(game, "frmTVR15"), "GAME's substitution menu");
    ChooseMenu(game, "frmTVR15", {"Menu", "Game"});
    ExpectInFront(WaitForWindow(game, "frmTVR1"), "GAME's main window");
    return game;
  }

  void ToGameConditions(pid_t diveved) {
    ChooseMenu(diveved, "frmPre1", {"Menu", "Game", "Play Non Scheduled Game"});
    ExpectInFront(WaitForWindow(diveved, "frmPre2"), "Pick Teams");
    Click(Place(diveved, "frmPre2", "Hometeam>YANKEES"));
    Click(Place(diveved, "frmPre2", "visitorteam>RED SOX"));
    Click(Place(diveved, "frmPre2", "OK"));
  }

  // The road `road` taken; the process that shows its window.
  pid_t Reach(const std::string& road) {
    if (road == "DERIZOZ") return Start("DERIZOZ");
    if (road == "Auto Play") {
      const pid_t diveved = ToPlayGame();
      ChooseMenu(diveved, "frmPre8", {"Menu", "Quick Game", "Game #"});
      return diveved;
    }
    const pid_t diveved = Start("DIVEVED");
    DivevedMainWindow(diveved);
    if (road == "DIVEVED") return diveved;
    if (road == "Set Game#") {
      ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
      ExpectInFront(WaitForWindow(diveved, "frmPre6"), "the schedule");
      Click(Place(diveved, "frmPre6", "Set - Up Season Schedule"));
      return diveved;
    }
    if (road == "Game Conditions") {
      ToGameConditions(diveved);
      return diveved;
    }
    const pid_t game = ToGamesMainWindow(diveved, road == "Manual Dice");
    if (road == "Exit Game") {
      CloseByTitleBar(WaitForWindow(game, "frmTVR1"));
    } else if (road == "Charts") {
      Click(Place(game, "frmTVR1", "Toolbar2>Help"));
      WaitUntil([&] { return !X().Popups(game).empty(); }, 10s);
      Click(PopupItem(game, "Abreviation Chart"));
    } else if (road == "Manual Dice") {
      // The first pitch: the defence's choice, the offence's, and Enter,
      // which rolls the dice: the visitors' by hand.
      Click(Place(game, "frmTVR1", "Pitch"));
      Click(Place(game, "frmTVR1", "Hit Away"));
      std::this_thread::sleep_for(1s);
      X().Key(kReturn);
    }
    return game;
  }

  // The colour of the caption `caption` at its right end, where no letter
  // of the title reaches.
  QColor CaptionEnd(const Box& caption) {
    return ScreenPart({caption.x + caption.w - 3, caption.CenterY(), 1, 1}).pixelColor(0, 0);
  }

  // The window's caption dragged by (60, 40) as a person drags a title
  // bar; where the window then stands.
  // Drags the window by its caption 60,40 and gives where it stands once it
  // stands at `expected`, or after the window manager had 10 s to act: on a
  // busy machine openbox moves the window by the pointer's moves some time
  // after they were made. `busy`: the program hears of the press only once
  // the pointer has moved on, as on a machine busy elsewhere.
  Box DragCaption(pid_t pid, const ShownWindow& w, const Box& expected, bool busy = false) {
    const Box caption = ParseBox(AskProbe(folder_ / "probe", pid, "place " + w.id + " tvrOwnCaption"), X());
    const int x = caption.x + caption.w / 2, y = caption.CenterY();
    X().MoveTo(x, y);
    std::this_thread::sleep_for(60ms);
    if (busy) ::kill(pid, SIGSTOP);
    X().Press();
    for (int step = 1; step <= 6; ++step) {
      std::this_thread::sleep_for(30ms);
      X().MoveTo(x + 10 * step, y + 20 * step / 3);
    }
    if (busy) ::kill(pid, SIGCONT);
    // Moved again at the end, once the window manager surely holds the
    // drag: it moves the window by the pointer's moves it sees.
    std::this_thread::sleep_for(200ms);
    X().MoveTo(x + 61, y + 41);
    std::this_thread::sleep_for(60ms);
    X().MoveTo(x + 60, y + 40);
    std::this_thread::sleep_for(200ms);
    X().Release();
    std::this_thread::sleep_for(500ms);
    Box at;
    WaitUntil(
        [&] {
          at = X().BoxOf(w.window);
          return std::abs(at.x - expected.x) <= 2 && std::abs(at.y - expected.y) <= 2;
        },
        10s);
    return at;
  }

  // What openbox and the screen show of the window's frame that they should
  // not, a line each; none where it has no frame of openbox's and its own
  // caption lies across its top with its title drawn on it, as the title
  // bar of an active window where it is the active one (unlike the
  // program's backdrop's caption, which is never active).
  std::string FrameFaults(pid_t pid, const ShownWindow& w, const std::string& title, bool active) {
    std::string faults;
    const std::vector<uint32_t> e = X().Values(w.window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() == 4 && e[0] + e[1] + e[2] + e[3] != 0)
      faults += "openbox frames it (a title bar of " + std::to_string(e[2]) + " px" +
                (X().TitleBarButton(w.window, 2).Valid() ? ", a close button on it" : "") + "); ";
    if (w.title != title) faults += "its title is \"" + w.title + "\"; ";
    const Box caption = ParseBox(AskProbe(folder_ / "probe", pid, "place " + w.id + " tvrOwnCaption"), X());
    const Box client = X().BoxOf(w.window);
    if (!caption.Valid()) return faults + "it shows no caption of its own";
    if (caption.x != client.x || caption.y != client.y || caption.w != client.w)
      faults += "its caption does not lie across its top; ";
    // The title's letters stand out of the caption's shading, whose colour
    // at the caption's right end, where no letter reaches, each row keeps.
    const QImage seen = ScreenPart(caption);
    int letters = 0;
    for (int y = 2; y + 2 < seen.height(); ++y)
      for (int x = 2; x < seen.width() / 2; ++x) {
        const QColor a = seen.pixelColor(x, y), b = seen.pixelColor(seen.width() - 3, y);
        letters += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 150;
      }
    if (letters < 20) faults += "its caption shows no title; ";
    const Box backdrop = ParseBox(AskProbe(folder_ / "probe", pid, "place TVRFrame tvrOwnCaption"), X());
    if (active && backdrop.Valid() && CaptionEnd(backdrop) == CaptionEnd(caption))
      faults += "its caption looks as the inactive backdrop's; ";
    return faults;
  }
};

// Shown, the window has no title bar of openbox's, and so no button; its
// own caption lies across its top, its title on it, and dragged moves the
// window where it may be moved and leaves it else. Where it holds the keys
// it takes them, and Alt+F4 and Escape, which it offers no more than a close
// button, leave it shown with the keys.
TEST_P(OwnCaption, NoTitleBarOfTheWindowManagersAndTheWindowsOwnCaption) {
  const CaptionCase& c = GetParam();
  const std::string what = c.name;
  MakeRoot();
  const pid_t pid = Reach(c.road);
  ASSERT_NE(pid, 0);
  if (HasFatalFailure()) return;
  const ShownWindow window = WaitForWindow(pid, c.window);
  ASSERT_NE(window.window, 0u) << what << ": not shown; " << Stacking() << Shot();
  if (c.active) ExpectInFront(window, what);
  // Shown a moment: openbox has framed it, the program painted it.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(FrameFaults(pid, window, c.title, c.active), "") << what << Shot();
  if (std::string(c.window) != "TVRFrame") {
    const Box before = X().BoxOf(window.window);
    // Dragged again while the program was too busy to hear of the press
    // before the pointer moved on: the window still moves with the pointer
    // from where the button was pressed.
    Box from = before;
    for (const bool busy : {false, true}) {
      if (busy && !c.movable) break;
      const Box moved = c.movable ? Box{from.x + 60, from.y + 40, from.w, from.h} : from;
      const Box after = DragCaption(pid, window, moved, busy);
      EXPECT_TRUE(std::abs(after.x - moved.x) <= 2 && std::abs(after.y - moved.y) <= 2)
          << what << (busy ? " (the program busy at the press)" : "") << ": dragged by its caption from " << from.x
          << "," << from.y << ", it stands at " << after.x << "," << after.y
          << (c.movable ? " (moved by 60,40 it should be)" : " (it is kept in place)") << Shot();
      from = after;
    }
  }
  if (!c.active) return;
  ExpectKeyLands(pid, c.window, what);
  for (const bool altF4 : {true, false}) {
    const std::string after = what + (altF4 ? " after Alt+F4" : " after Escape");
    if (altF4) {
      X().KeyDown(kAlt);
      X().Key(kF4);
      X().KeyUp(kAlt);
    } else {
      X().Key(kEscape);
    }
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(WindowOf(pid, c.window).has_value()) << after << ": it closed; " << Stacking() << Shot();
    ExpectInFront(window, after);
    ExpectKeyLands(pid, c.window, after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, OwnCaption,
    ::testing::Values(CaptionCase{"DivevedsBackdrop", "DIVEVED", "TVRFrame", "Tolvara II", false, false},
                      CaptionCase{"DerizozsBackdrop", "DERIZOZ", "TVRFrame", "Tolvara II", false, false},
                      CaptionCase{"GamesBackdrop", "GAME", "TVRFrame", "Tolvara II", false, false},
                      CaptionCase{"SetGameNumber", "Set Game#", "frmPre7", "Set Game#", true, false},
                      CaptionCase{"AutoPlay", "Auto Play", "frmPre18", "Auto Play ", true, false},
                      CaptionCase{"GameConditions", "Game Conditions", "frmPre9", "Game Conditions", true, false},
                      CaptionCase{"ExitGame", "Exit Game", "DialogExit", "Exit Game", true, true},
                      CaptionCase{"Charts", "Charts", "frmCharts", "Charts", false, true},
                      CaptionCase{"ManualDice", "Manual Dice", "frmTVR20", "Manual Dice", true, true}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tvr::desktop
