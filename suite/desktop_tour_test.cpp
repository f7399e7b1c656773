// Every window a person reaches by a menu, a toolbar, a button of another
// window or a hand-back between the programs, on a real display with a real
// window manager and real input (desktop_test_support.h). Each window of a
// road, as it is reached:
//   - is the active window in front;
//   - shows which control holds the keys from the moment it shows, and
//     again after its first menu was opened by a click and closed by Escape:
//     that control looks then as it does once Tab and Shift+Tab have
//     brought the keys back to it (its focus drawn);
//   - takes a key: a character typed appears in its focused text box, Space
//     presses its focused button, or a key it answers to does its work
//     (a list's Down, a check box's Space, the splash's any key);
//   - drops each menu of its menu bar under that menu's caption, as the X
//     server places both;
//   - shows where the keys go after its first menu was closed by Escape,
//     and after Alt: its menu bar lit while it holds them;
//   - opens each drop-down list under its box;
//   - closes the way a person closes it (its Exit, OK or Cancel, Escape, or
//     the title bar), and the window it was opened over is in front again
//     and takes the next key.
//
// Left out: DIVEVED's Roster Management of the hidden "Rosters" item
// (frmPre3), reached by no menu a person sees.

#include <iostream>

#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

// A window of the tour: the program that shows it; its id ("box" for the
// message box asking); the steps that reach it; the key that must land in
// it; the steps that close it (none: it is left open, for the roads after
// it); and the windows reached from it, which close before it.
//
// A step is "WINDOW VERB ARGUMENT", WINDOW the id of a window of the roads
// walked (the newest of that id) or a program's name:
//   PROGRAM start                  the program started by hand
//   WINDOW menu A>B>C              a menu-bar item and the items it opens
//   WINDOW click PATH              a click on what the probe calls PATH
//   WINDOW rclick PATH             the same with the right button
//   WINDOW title                   a click on the title bar's close button
//   WINDOW key NAME                a key (Escape, Space, Return)
//   WINDOW type BOX TEXT           a click in the text box BOX, what it holds
//                                  taken back, TEXT typed
//   WINDOW pick LIST>ITEM          a drop-down list opened, its item clicked
//   WINDOW popup ITEM              the item of the menu open clicked
//   PROGRAM box TEXT => BUTTON     the box asking TEXT answered by BUTTON
//   WINDOW closed                  (close only) the key checked closed it
// The key: "type C" (C appears in the focused text box), "space" (Space
// presses the focused button), "press NAME" (the key presses the focused
// button), "passive ..." (shown on top without the keys, which the window
// under it keeps and answers as said after the word), "key NAME" (the focused widget answers: what
// it shows changes or the focus moves on), "moves NAME" (the key moves the
// focus on to another widget, the one it leaves showing what it showed),
// "closes NAME" (the key closes
// the window), "none" (a window that takes no input).
struct Road {
  std::string program;
  std::string window;
  std::vector<std::string> reach;
  std::string key;
  std::vector<std::string> close;
  std::vector<Road> within;
  // The key checked when a window opened over it has closed, where not the
  // same (the click that opened that window left the focus on a button).
  std::string back = {};
};

uint32_t KeySym(const std::string& name) {
  static const std::map<std::string, uint32_t> keys{{"Space", kSpace}, {"Escape", kEscape},      {"Return", kReturn},
                                                    {"Down", 0xff54},  {"Up", 0xff52},           {"Right", 0xff53},
                                                    {"Tab", 0xff09},   {"BackSpace", kBackSpace}};
  if (const auto found = keys.find(name); found != keys.end()) return found->second;
  return name.size() == 1 ? static_cast<unsigned char>(name[0]) : 0;
}

// The roads `first`, then the roads `then`.
std::vector<Road> Then(std::vector<Road> first, const std::vector<Road>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// DIVEVED's splash, dismissed by a key, and its main window, left open;
// `reach` starts it (none: another program hands DIVEVED back).
std::vector<Road> DivevedShown(std::vector<std::string> reach = {"DIVEVED start"}) {
  return {{"DIVEVED", "frmTVRSplash", std::move(reach), "closes Space", {}, {}},
          {"DIVEVED", "frmPre1", {}, "key Up Down", {}, {}}};
}

// The same, its main window then left by its Exit.
std::vector<Road> DivevedShownThenLeft(std::vector<std::string> reach) {
  std::vector<Road> roads = DivevedShown(std::move(reach));
  roads.back().close = {"frmPre1 click Toolbar1>Exit"};
  return roads;
}

// DIVEVED started, its schedule, and Play Game of the next scheduled game.
std::vector<Road> RoadsToPlayGame() {
  return Then(DivevedShown(),
              {{"DIVEVED", "frmPre6", {"frmPre1 menu Menu>Schedule>Play Scheduled Game"}, "key Tab", {}, {}},
               {"DIVEVED", "frmPre8", {"frmPre6 click Play - Pre Set Season Game"}, "none", {}, {}}});
}

// GAME's main window closed by its title bar: the Exit Game window leaves
// the game for later and hands back to DIVEVED, which is left.
std::vector<Road> GameLeftForLater() {
  return Then({{"GAME",
                "DialogExit",
                {"frmTVR1 title"},
                "key Tab",
                {"DialogExit click Exit and Continue Current Game Later"},
                {}}},
              DivevedShownThenLeft({}));
}

class DesktopTour : public DesktopTest {
 protected:
  // Walks the roads in turn, each with the windows reached from it.
  void Walk(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
      Visit(road, nullptr);
      if (HasFatalFailure()) break;
    }
    std::cout << "\n| program | window | road | focus shown | keys | menus | drop-down lists |\n"
                 "|---|---|---|---|---|---|---|\n";
    for (const std::string& row : table_) std::cout << row << "\n";
  }

  // Every program of the test has ended by itself.
  void ExpectAllEnded() {
    const auto none = [] {
      for (const ProcessInfo& p : RunningDescendants())
        if (IsSuiteProgram(p.name)) return false;
      return true;
    };
    EXPECT_TRUE(WaitUntil(none, 60s)) << "a program did not end; " << Stacking();
  }

 private:
  struct Reached {
    std::string window;
    pid_t pid = 0;
  };

  void Visit(const Road& road, const Road* over) {
    const std::string what = road.program + " " + road.window + " (" + Joined(road.reach) + ")";
    for (const std::string& step : road.reach) {
      Do(step, what);
      if (HasFatalFailure()) return;
    }
    const pid_t pid = ShowingProgram(road.program, road.window);
    ASSERT_NE(pid, 0) << what << ": the window is not shown; " << Stacking() << Shot();
    const ShownWindow shown = Shown(pid, road.window);
    const int failures = Failures();
    // A window shown without taking the keys (a chart over the game) lies on
    // top; the keys stay with the window under it.
    const bool passive = road.key.rfind("passive ", 0) == 0;
    const std::string key = passive ? road.key.substr(8) : road.key;
    if (passive) {
      const auto onTop = [&] {
        const Box b = X().BoxOf(shown.window);
        return X().ClientAt(b.CenterX(), b.CenterY()) == shown.window;
      };
      EXPECT_TRUE(WaitUntil(onTop, 20s)) << what << ": \"" << shown.title << "\" is not on top; " << Stacking()
                                         << Shot();
    } else {
      ExpectInFront(shown, what);
    }
    reached_.push_back({road.window, pid});
    // A window that any key closes shows no control holding the keys.
    const std::string focus = passive || key.rfind("closes ", 0) == 0 ? "-" : ExpectFocusShown(pid, road.window, what);
    std::string keys = CheckKey(pid, road.window, key, what);
    std::vector<std::string> menus, lists;
    if (!HasFatalFailure()) menus = ExpectMenusDropUnderTheirCaptions(pid, road.window, what);
    if (!HasFatalFailure() && !menus.empty()) {
      const std::vector<std::string> captions = MenuBarMenus(pid, road.window);
      if (!captions.empty()) menus.push_back(ExpectMenuBarShowsWhereKeysGo(pid, road.window, captions.front(), what));
    }
    if (!HasFatalFailure() && road.window != "box") lists = ExpectListsDropUnderTheirBoxes(pid, road.window, what);
    table_.push_back("| " + road.program + " | " + road.window + " \"" + shown.title + "\" | " + Joined(road.reach) +
                     " | " + focus + " | " + keys + " | " + (menus.empty() ? "no menu bar" : Joined(menus)) + " | " +
                     (lists.empty() ? "-" : Joined(lists)) + " |" + Found(failures));
    for (const Road& next : road.within) {
      if (HasFatalFailure()) break;
      Visit(next, &road);
    }
    if (HasFatalFailure()) return;
    for (const std::string& step : road.close) {
      if (step.find(" closed") == std::string::npos) Do(step, what + " closing");
      if (HasFatalFailure()) return;
    }
    if (road.close.empty() || over == nullptr) return;
    const pid_t back = PidOf(over->window);
    const int closing = Failures();
    EXPECT_TRUE(WaitUntil([&] { return !Showing(pid, shown.window); }, 20s))
        << what << ": still shown after " << Joined(road.close) << "; " << Stacking() << Shot();
    const std::string again = over->program + " " + over->window + " after " + road.window + " closed";
    ExpectInFront(Shown(back, over->window), again);
    const std::string next = CheckKey(back, over->window, over->back.empty() ? over->key : over->back, again);
    table_.push_back("| " + over->program + " | " + over->window + " | back after " + road.window + " closed (" +
                     Joined(road.close) + ") | | " + next + " | | |" + Found(closing));
  }

  // The control that holds the keys as the window shows, and again after
  // the window's first menu was opened by a click and closed by Escape (the
  // menu bar, where it kept the keys, left by Escape), is drawn as it is
  // once Tab and Shift+Tab have brought the keys back to it: the focus is
  // shown from the start, not only once a key has moved it. The pointer
  // rests on the menu's caption throughout, so that no control is drawn
  // under it at one look and not at another. What was seen, for the note.
  std::string ExpectFocusShown(pid_t pid, const std::string& window, const std::string& what) {
    const std::string id = window == "box" ? Shown(pid, window).id : window;
    std::optional<FocusedWidget> focus;
    if (!WaitUntil([&] { return (focus = FocusedWidgetOf(pid)) && strcasecmp(focus->window.c_str(), id.c_str()) == 0; },
                   3s))
      return "no control holds the keys";
    const auto same = [&](const std::optional<FocusedWidget>& f) {
      return f && f->window == focus->window && f->kind == focus->kind && f->id == focus->id;
    };
    const Box control = ParseBox(AskProbe(folder_ / "probe", pid, "focusplace"), X());
    if (!control.Valid()) return "the control holding the keys not on the screen";
    const std::vector<std::string> menus = MenuBarMenus(pid, window);
    const Box caption = menus.empty() ? Box{} : Place(pid, window, menus.front());
    if (caption.Valid()) X().MoveTo(caption.CenterX(), caption.CenterY());
    const QImage shown = SettledPart(control);
    std::optional<QImage> afterTheMenu;
    if (caption.Valid()) {
      ClickAt(caption.CenterX(), caption.CenterY());
      if (WaitUntil([&] { return !X().Popups(pid).empty(); }, 10s)) {
        X().Key(kEscape);
        WaitUntil([&] { return X().Popups(pid).empty(); }, 5s);
        // The menu bar keeps the keys (lit) until Escape again.
        auto escaped = std::chrono::steady_clock::now();
        const bool back = WaitUntil(
            [&] {
              const std::optional<FocusedWidget> now = FocusedWidgetOf(pid);
              if (same(now)) return true;
              if (now && now->kind == "QMenuBar" && std::chrono::steady_clock::now() - escaped > 500ms) {
                X().Key(kEscape);
                escaped = std::chrono::steady_clock::now();
              }
              return false;
            },
            5s);
        EXPECT_TRUE(back) << what << ": after \"" << menus.front() << "\" was closed by Escape the keys go to "
                          << FocusSaid(pid) << ", not back to " << focus->Said() << Shot();
        if (back) afterTheMenu = SettledPart(control);
      }
    }
    X().Key(kTab);
    const bool moved = WaitUntil([&] { return !same(FocusedWidgetOf(pid)); }, 2s);
    X().KeyDown(kShift);
    X().Key(kTab);
    X().KeyUp(kShift);
    bool back = WaitUntil([&] { return same(FocusedWidgetOf(pid)); }, 3s);
    // A table moves along its cells by Shift+Tab: the keys are given back
    // to the drop-down list they left by a click (its list closed again),
    // and nothing is compared.
    const std::optional<FocusedWidget> now = FocusedWidgetOf(pid);
    if (!back && now && now->kind == "QTableWidget" && focus->kind == "QComboBox") {
      Click(control);
      if (WaitUntil([&] { return !X().Popups(pid).empty(); }, 5s)) X().Key(kEscape);
      back = WaitUntil([&] { return same(FocusedWidgetOf(pid)) && X().Popups(pid).empty(); }, 5s);
      EXPECT_TRUE(back) << what << ": a click did not give the keys back to " << focus->Said() << Shot();
      return focus->Said() + ": not compared, Shift+Tab moves along the cells of the table Tab reached";
    }
    EXPECT_TRUE(back) << what << ": Tab and Shift+Tab left the keys with " << FocusSaid(pid) << ", not with "
                      << focus->Said() << Shot();
    if (!back) return "Tab and Shift+Tab did not bring the keys back";
    // A text box taken by Tab has its text selected; the caret is put back
    // where it was.
    if (moved && focus->kind == "QLineEdit") X().Key(kEnd);
    const QImage reference = SettledPart(control);
    const std::string said = focus->Said();
    EXPECT_TRUE(shown == reference) << what << ": " << said
                                    << " as the window shows is drawn otherwise than after Tab and Shift+Tab (its "
                                       "focus not shown)"
                                    << KeptPictures(shown, reference);
    if (afterTheMenu) {
      EXPECT_TRUE(*afterTheMenu == reference)
          << what << ": " << said << " after \"" << menus.front()
          << "\" was closed by Escape is drawn otherwise than after Tab and Shift+Tab (its focus not shown)"
          << KeptPictures(*afterTheMenu, reference);
    }
    return said + (moved ? "" : " (Tab moves the keys nowhere else)") +
           (shown == reference ? ", shown" : ", NOT shown") +
           (!afterTheMenu                ? ""
            : *afterTheMenu == reference ? "; after a menu, shown"
                                         : "; after a menu, NOT shown");
  }

  // A part of the screen once it is drawn: two looks a moment apart agree.
  QImage SettledPart(const Box& box) {
    QImage part = ScreenPart(box), before;
    for (int look = 0; look < 20 && part != before; ++look) {
      std::this_thread::sleep_for(100ms);
      before = std::exchange(part, ScreenPart(box));
    }
    return part;
  }

  // Two pictures of a control kept for a failure to be looked at.
  std::string KeptPictures(const QImage& seen, const QImage& reference) {
    static int count = 0;
    const std::string stem = (folder_ / ("control-" + std::to_string(++count))).string();
    seen.save(QString::fromStdString(stem + "-seen.png"));
    reference.save(QString::fromStdString(stem + "-after-tab.png"));
    return "\n(the control: " + stem + "-seen.png, after Tab and Shift+Tab: " + stem + "-after-tab.png)";
  }

  // The key of the road typed and its work seen; what happened, for the note.
  std::string CheckKey(pid_t pid, const std::string& window, const std::string& key, const std::string& what) {
    const std::string kind = key.substr(0, key.find(' '));
    const std::string arg = key.find(' ') == std::string::npos ? "" : key.substr(key.find(' ') + 1);
    const std::string focus = FocusSaid(pid);
    // The probe names a message box by its class.
    const std::string id = window == "box" ? Shown(pid, window).id : window;
    if (kind == "type") {
      ExpectTypedCharacterLands(pid, id, arg.front(), what);
      return "\"" + arg + "\" typed appeared in " + focus;
    }
    if (kind == "space" || kind == "press") {
      ExpectSpacePressesFocusedButton(pid, id, what, kind == "space" ? kSpace : KeySym(arg));
      return (kind == "space" ? "Space" : arg) + " pressed " + focus;
    }
    if (kind == "key") {
      // The first key must be answered; those after it put back what it
      // changed.
      std::istringstream names(arg);
      std::string first;
      names >> first;
      ExpectKeyAnswered(pid, id, KeySym(first), what);
      for (std::string name; names >> name;) {
        std::this_thread::sleep_for(300ms);
        X().Key(KeySym(name));
      }
      return arg + " answered by " + focus;
    }
    if (kind == "moves") {
      std::optional<FocusedWidget> before;
      if (!KeysGoTo(pid, id, what, &before)) return arg + ": the keys not in the window";
      X().Key(KeySym(arg));
      std::optional<FocusedWidget> after;
      const auto same = [](const FocusedWidget& a, const FocusedWidget& b) { return a.kind == b.kind && a.id == b.id; };
      const bool moved = WaitUntil([&] { return (after = FocusedWidgetOf(pid)) && !same(*after, *before); }, 5s);
      EXPECT_TRUE(moved) << what << ": " << arg << " did not move on from " << before->Said() << " (now "
                         << (after ? after->Said() : "no widget") << ")" << Shot();
      // What the widget left shows, as it was before.
      if (moved) {
        X().KeyDown(kShift);  // Shift+Tab back to it
        X().Key(kTab);
        X().KeyUp(kShift);
        const bool back = WaitUntil([&] { return (after = FocusedWidgetOf(pid)) && same(*after, *before); }, 5s);
        EXPECT_TRUE(back && after->shows == before->shows)
            << what << ": " << before->Said() << " now shows \"" << (after ? after->shows : "") << "\"" << Shot();
      }
      return arg + " moved on from " + focus;
    }
    if (kind == "closes") {
      const ShownWindow shown = Shown(pid, window);
      // The splash closes itself after its seconds on the screen; on a busy
      // machine they may run out before the key is typed.
      if (window == "frmTVRSplash" && (shown.window == 0 || !Showing(pid, shown.window)))
        return "closed by itself before " + arg;
      X().Key(KeySym(arg));
      EXPECT_TRUE(WaitUntil([&] { return Ended(pid) || !Showing(pid, shown.window); }, 10s))
          << what << ": " << arg << " did not close it; " << Stacking() << Shot();
      return arg + " closed it";
    }
    return "takes no key (the focus: " + focus + ")";
  }

  void Do(const std::string& step, const std::string& what) {
    std::istringstream in(step);
    std::string window, verb, arg;
    in >> window >> verb;
    std::getline(in >> std::ws, arg);
    if (verb == "start") {
      Start(window);
      return;
    }
    const pid_t pid = PidOf(window);
    ASSERT_NE(pid, 0) << what << ": no program shows " << window << " for \"" << step << "\"";
    if (verb == "menu") {
      std::vector<std::string> path;
      for (size_t from = 0, to; from <= arg.size(); from = to + 1) {
        to = std::min(arg.find('>', from), arg.size());
        path.push_back(arg.substr(from, to - from));
      }
      ChooseMenu(pid, window, path);
    } else if (verb == "click" || verb == "rclick") {
      const Box place = Place(pid, window, arg);
      ASSERT_TRUE(place.Valid()) << what << ": no \"" << arg << "\" in " << window << Shot();
      if (verb == "click") {
        Click(place);
      } else {
        X().MoveTo(place.CenterX(), place.CenterY());
        std::this_thread::sleep_for(60ms);
        X().Press(3);
        std::this_thread::sleep_for(40ms);
        X().Release(3);
      }
    } else if (verb == "type") {
      const size_t blank = arg.find(' ');
      ASSERT_TRUE(Place(pid, window, arg.substr(0, blank)).Valid())
          << what << ": no \"" << arg.substr(0, blank) << "\" in " << window << Shot();
      TypeInto(pid, window, arg.substr(0, blank), arg.substr(blank + 1));
    } else if (verb == "pick") {
      const size_t arrow = arg.find('>');
      const Box list = Place(pid, window, arg.substr(0, arrow));
      ASSERT_TRUE(list.Valid()) << what << ": no \"" << arg.substr(0, arrow) << "\" in " << window << Shot();
      Click(list);
      const Box item = PopupItem(pid, arg.substr(arrow + 1));
      ASSERT_TRUE(item.Valid()) << what << ": no \"" << arg.substr(arrow + 1) << "\" in its list" << Shot();
      Click(item);
      WaitUntil([&] { return X().Popups(pid).empty(); }, 5s);
    } else if (verb == "popup") {
      const Box item = PopupItem(pid, arg);
      ASSERT_TRUE(item.Valid()) << what << ": no menu item \"" << arg << "\" open" << Shot();
      Click(item);
    } else if (verb == "title") {
      CloseByTitleBar(Shown(pid, window));
    } else if (verb == "key") {
      X().Key(KeySym(arg));
    } else if (verb == "box") {
      const size_t arrow = arg.find(" => ");
      AnswerBox(pid, arg.substr(0, arrow), arg.substr(arrow + 4));
    } else {
      FAIL() << "no step \"" << step << "\"";
    }
  }

  // The process of the window `window`: the newest of the roads walked that
  // still runs, or else a program showing it, or the program of that name.
  pid_t PidOf(const std::string& window) {
    for (auto r = reached_.rbegin(); r != reached_.rend(); ++r)
      if (strcasecmp(r->window.c_str(), window.c_str()) == 0 && !Ended(r->pid) && Shown(r->pid, window).window != 0)
        return r->pid;
    if (IsSuiteProgram(window)) return WaitForProgram(window);
    pid_t found = 0;
    WaitUntil(
        [&] {
          for (const ProcessInfo& p : RunningDescendants())
            if (IsSuiteProgram(p.name) && p.pid > found && Shown(p.pid, window).window != 0) found = p.pid;
          return found != 0;
        },
        30s);
    return found;
  }

  // The newest process of the program that shows the window, taking input.
  pid_t ShowingProgram(const std::string& program, const std::string& window) {
    pid_t found = 0;
    WaitUntil(
        [&] {
          for (const ProcessInfo& p : RunningDescendants())
            if (p.name == program && p.pid > found) {
              const ShownWindow w = Shown(p.pid, window);
              if (w.window != 0 && w.enabled) found = p.pid;
            }
          return found != 0;
        },
        90s);
    return found;
  }

  // The window `id` of the program ("box": the message box asking).
  ShownWindow Shown(pid_t pid, const std::string& id) {
    for (const ShownWindow& w : Windows(pid))
      if (id == "box" ? w.modal && w.id.find("MessageBox") != std::string::npos
                      : strcasecmp(w.id.c_str(), id.c_str()) == 0)
        return w;
    return {};
  }
  bool Showing(pid_t pid, xcb_window_t window) {
    for (const ShownWindow& w : Windows(pid))
      if (w.window == window) return true;
    return false;
  }

  // The failures the test has had so far; what a row of the table adds to
  // them is said after it.
  static int Failures() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }
  static std::string Found(int before) {
    return Failures() > before ? " FAILED: " + std::to_string(Failures() - before) + " check(s), said above" : "";
  }

  static std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : "; ") + p;
    return text.empty() ? "-" : text;
  }

  std::vector<Reached> reached_;
  std::vector<std::string> table_;
};

// DIVEVED's main window and every window its menus, its toolbar and the
// windows they open reach, all closed again but Play Game, which is left
// only by playing (its Auto Play too).
TEST_F(DesktopTour, DivevedsWindows) {
  MakeRoot();
  const std::string next = std::to_string(NextGame());
  Walk({
      {"DIVEVED", "frmTVRSplash", {"DIVEVED start"}, "closes Space", {}, {}},
      {"DIVEVED",
       "frmPre1",
       {},
       "key Up Down",
       {},
       {
           {"DIVEVED", "frmAbout", {"frmPre1 click About"}, "space", {"frmAbout closed"}, {}},
           {"DIVEVED", "box", {"frmPre1 click Help"}, "space", {"box closed"}, {}},
           {"DIVEVED", "frmPre4", {"frmPre1 menu Menu>Player Ratings"}, "key Down", {"frmPre4 title"}, {}},
           {"DIVEVED",
            "frmPre13",
            {"frmPre1 menu Menu>Roster Management"},
            "key Tab",
            {"frmPre13 title"},
            {{"DIVEVED", "frmPre10", {"frmPre13 click Select Team"}, "key Down", {"frmPre10 title"}, {}}}},
           {"DIVEVED", "frmPre5", {"frmPre1 menu Menu>Lineups"}, "key Down", {"frmPre5 click Done"}, {}},
           {"DIVEVED", "frmPre16", {"frmPre1 menu Menu>Actual Lineups"}, "key Space", {"frmPre16 title"}, {}},
           {"DIVEVED", "frmPre15", {"frmPre1 menu Menu>All Star Draft"}, "key Down", {"frmPre15 title"}, {}},
           {"DIVEVED", "frmPre2", {"frmPre1 menu Menu>Game>Play Interleague Game"}, "key Down", {"frmPre2 title"}, {}},
           {"DIVEVED", "frmPre12", {"frmPre1 click Toolbar1>Replay Cap"}, "key Down", {"frmPre12 click Exit"}, {}},
           {"DIVEVED",
            "frmPre6",
            {"frmPre1 menu Menu>Schedule>Play Scheduled Game"},
            "key Tab",
            {"frmPre6 title"},
            {{"DIVEVED",
              "frmPre7",
              {"frmPre6 click Set - Up Season Schedule"},
              "type 5",
              {"frmPre7 type GNUMBER " + next, "frmPre7 click Set"},
              {}},
             {"DIVEVED", "frmPre17", {"frmPre6 click Season Schedule"}, "key Down", {"frmPre17 title"}, {}}}},
           {"DIVEVED",
            "frmPre8",
            {"frmPre1 click Toolbar1>Play Scheduled Game", "frmPre6 click Play - Pre Set Season Game"},
            "none",
            {},
            {{"DIVEVED",
              "frmPre10",
              {"frmPre8 menu Menu>Quick Game>Team"},
              "key Down",
              {"frmPre10 title", "DIVEVED box Please Select Team => OK"},
              {}},
             {"DIVEVED", "frmPre18", {"frmPre8 menu Menu>Quick Game>Game #"}, "type 5", {}, {}}}},
       }},
  });
}

// A game off the schedule: DIVEVED's Pick Teams and Game Conditions, then
// GAME's windows (Settings/Exit, the substitution menu and the windows it
// opens, the main window and what its toolbar opens, the Exit Game window)
// and the DIVEVED that the game left for later hands back to, whose
// Continue Saved Game takes the game up again in GAME's main window.
TEST_F(DesktopTour, GamesWindows) {
  MakeRoot();
  std::vector<Road> roads =
      Then(DivevedShown(),
           {
               {"DIVEVED", "frmPre2", {"frmPre1 menu Menu>Game>Play Non Scheduled Game"}, "key Down", {}, {}},
               {"DIVEVED",
                "frmPre9",
                {"frmPre2 click Hometeam>YANKEES", "frmPre2 click visitorteam>RED SOX", "frmPre2 click OK"},
                "key Down",
                {},
                {}},
               {"GAME",
                "FrmTVR3",
                {"frmPre9 click JULY", "frmPre9 click NIGHT", "frmPre9 click Play TVR"},
                "none",
                {},
                {{"GAME", "frmTVR4", {"FrmTVR3 menu Menu>Game Settings"}, "key Tab", {"frmTVR4 title"}, {}},
                 {"GAME", "frmAbout", {"FrmTVR3 click About"}, "space", {"frmAbout closed"}, {}}}},
               {"GAME",
                "frmTVR15",
                {"FrmTVR3 menu Menu>Lineup Options>Auto Lineups"},
                "none",
                {},
                {{"GAME",
                  "frmTVR16",
                  {"frmTVR15 click Visitor Batters"},
                  "key Tab",
                  {"frmTVR16 click Return to Sub Screen"},
                  {{"GAME", "frmTVR60", {"frmTVR16 rclick lb_Pitcher"}, "closes Escape", {"frmTVR60 closed"}, {}}}},
                 {"GAME",
                  "frmTVR17",
                  {"frmTVR15 click Home Pitchers"},
                  "key Tab",
                  {"frmTVR17 click Return to Sub Screen"},
                  {}}}},
               {"GAME",
                "frmTVR1",
                {"frmTVR15 menu Menu>Game"},
                "press Return",
                {},
                {{"GAME", "frmTVR62", {"frmTVR1 click Toolbar2>Box Score"}, "key Right", {"frmTVR62 click Exit"}, {}},
                 {"GAME",
                  "frmTVR12",
                  {"frmTVR1 click Toolbar2>Score Sheet"},
                  "key Up Down",
                  {"frmTVR12 click Exit"},
                  {{"GAME", "frmConverter", {"frmTVR12 click Convert Image"}, "key Tab", {"frmConverter title"}, {}}}},
                 {"GAME", "frmTVR10", {"frmTVR1 click Toolbar2>Defense"}, "key Down Up", {"frmTVR10 click Exit"}, {}},
                 {"GAME", "frmTVR64", {"frmTVR1 key h"}, "closes c", {"frmTVR64 closed"}, {}},
                 {"GAME",
                  "box",
                  {"frmTVR1 click Toolbar2>Help", "frmTVR1 popup Short Cut Keys"},
                  "space",
                  {"box closed"},
                  {}},
                 {"GAME", "box", {"frmTVR1 click Toolbar2>Help", "frmTVR1 popup Manual"}, "space", {"box closed"}, {}},
                 {"GAME",
                  "frmCharts",
                  {"frmTVR1 click Toolbar2>Help", "frmTVR1 popup Abreviation Chart"},
                  "passive closes Return",
                  {"frmCharts closed"},
                  {}},
                 {"GAME",
                  "frmTVR59",
                  {"frmTVR1 click Toolbar2>Help", "frmTVR1 popup Ball Park Card"},
                  "none",
                  {"frmTVR59 title"},
                  {}},
                 {"GAME", "frmTVR15", {"frmTVR1 click Toolbar2>Substitution"}, "none", {"frmTVR15 menu Menu>Game"}, {}},
                 {"GAME",
                  "FrmTVR3",
                  {"frmTVR1 click Toolbar2>Settings / Exit"},
                  "none",
                  {"FrmTVR3 click Continue Game"},
                  {}}},
                "key Tab"},
           });
  // Left for later, the game is taken up again from the DIVEVED handed
  // back to.
  std::vector<Road> leftForLater = GameLeftForLater();
  leftForLater.back().close.clear();
  roads = Then(Then(roads, leftForLater),
               {{"GAME", "frmTVR1", {"frmPre1 menu Menu>Game>Continue Saved Game"}, "key Tab", {}, {}}});
  Walk(Then(roads, GameLeftForLater()));
  ExpectAllEnded();
}

// DIVEVED's Stats: DERIZOZ beside it, its windows, and Scorvex beside
// DERIZOZ with its boxes, its box score and its Lock Down question; each
// closed, and DERIZOZ's Exit hands DIVEVED back.
TEST_F(DesktopTour, DerizozAndScorvexWindows) {
  MakeRoot();
  Walk({
      {"DIVEVED", "frmTVRSplash", {"DIVEVED start"}, "closes Space", {}, {}},
      {"DIVEVED",
       "frmPre1",
       {},
       "key Up Down",
       {"frmPre1 click Toolbar1>Exit"},
       {{"DERIZOZ",
         "FrmSta1",
         {"frmPre1 click Toolbar1>Stats"},
         "key Up Down",
         {"FrmSta1 click Toolbar1>Exit"},
         {{"DERIZOZ", "frmAbout", {"FrmSta1 click About"}, "space", {"frmAbout closed"}, {}},
          {"DERIZOZ", "box", {"FrmSta1 menu Menu>Game Stats>Show Box Score"}, "space", {"box closed"}, {}},
          {"DERIZOZ",
           "box",
           {"FrmSta1 menu Menu>Clear Season Stats"},
           "key Tab",
           {"DERIZOZ box Are You Sure? => No"},
           {}},
          {"DERIZOZ",
           "FrmSta3",
           {"FrmSta1 click Toolbar1>Season Stats"},
           "key Down",
           {"FrmSta3 click Toolbar1>Exit"},
           {{"DERIZOZ",
             "frmConverter",
             {"FrmSta3 click Toolbar1>Convert Stat Report Image"},
             "key Tab",
             {"frmConverter title"},
             {}}}},
          {"Scorvex",
           "frmScv1",
           {"FrmSta1 menu Menu>Stats Utility>Board Game Stats / Edit Stats"},
           "type 7",
           {"frmScv1 title"},
           {{"Scorvex", "box", {"frmScv1 click Toolbar1>Exit"}, "space", {"box closed"}, {}},
            {"Scorvex", "box", {"frmScv1 click Set Team Stats"}, "space", {"box closed"}, {}},
            {"Scorvex",
             "frmScv2",
             {"frmScv1 pick ComboSeason>1995 AL", "frmScv1 pick cmbVisitor>RED SOX", "frmScv1 pick cmbHome>YANKEES",
              "frmScv1 type txtVRuns 3", "frmScv1 click Toolbar1>Box Score"},
             "key Right",
             {"frmScv2 click Toolbar1>Exit"},
             {}},
            {"Scorvex",
             "box",
             {"frmScv1 type txt_game 5", "frmScv1 click Toolbar1>Lock Down Game Stats"},
             "key Tab",
             {"Scorvex box Lock Down Game Stats? => No"},
             {}}},
           "key Tab"}}}}},
  });
  ExpectAllEnded();
}

// The next scheduled game played by hand, then quickly to its end: DERIZOZ
// asks its questions, shows the score sheet, and its windows of the game
// posted; its Diveved hands back to DIVEVED, whose recap shows the game's
// stored box score and its notes.
TEST_F(DesktopTour, WindowsAfterAGamePlayedOut) {
  MakeRoot();
  const std::string game = std::to_string(NextGame());
  Walk(Then(
      RoadsToPlayGame(),
      {
          {"GAME", "FrmTVR3", {"frmPre8 menu Menu>Manual Game"}, "none", {}, {}},
          {"GAME", "frmTVR15", {"FrmTVR3 click Continue Game"}, "none", {}, {}},
          {"DERIZOZ", "box", {"frmTVR15 menu Menu>Quick Play Game>Full Game"}, "space", {"box closed"}, {}},
          {"DERIZOZ", "frmSta10", {}, "key Down", {"frmSta10 click Exit"}, {}},
          {"DERIZOZ", "box", {}, "key Tab", {"DERIZOZ box Update Stats? => Yes"}, {}},
          {"DERIZOZ", "box", {}, "key Tab", {"DERIZOZ box Update Leaders? => Yes"}, {}},
          {"DERIZOZ",
           "FrmSta1",
           {},
           "key Up Down",
           {},
           {{"DERIZOZ",
             "frmTVR62",
             {"FrmSta1 menu Menu>Game Stats>Show Box Score"},
             "key Right",
             {"frmTVR62 click Exit"},
             {{"DERIZOZ",
               "frmConverter",
               {"frmTVR62 click Convert Box Score Image"},
               "key Tab",
               {"frmConverter title"},
               {}}}},
            {"DERIZOZ",
             "frmSta10",
             {"FrmSta1 menu Menu>Game Stats>Show Score Sheet"},
             "key Down",
             {"frmSta10 click Exit"},
             {}}}},
          {"DIVEVED", "frmTVRSplash", {"FrmSta1 menu Menu>Diveved"}, "closes Space", {}, {}},
          {"DIVEVED",
           "frmPre1",
           {},
           "key Up Down",
           {"frmPre1 click Toolbar1>Exit"},
           {{"DIVEVED",
             "frmPre12",
             {"frmPre1 click Toolbar1>Replay Cap"},
             "key Down",
             {"frmPre12 click Exit"},
             {{"DIVEVED",
               "frmPre19",
               {"frmPre12 click QTreeWidget>" + game},
               "key Right",
               {"frmPre19 click Exit"},
               {{"DIVEVED", "frmPre20", {"frmPre19 click Box Score Notes"}, "type x", {"frmPre20 click Cancel"}, {}},
                {"DIVEVED",
                 "frmPre20",
                 {"frmPre19 click Box Score Notes"},
                 "moves Tab",
                 {"frmPre20 click Cancel"},
                 {}}},
               "key Tab"}},
             "key Tab"}}},
      }));
  ExpectAllEnded();
}

// Programs started by hand: each first window, or the box it says why it
// does nothing in, is the active one and takes the first key; a start
// refused while DIVEVED works hands the keys back to DIVEVED, as DERIZOZ
// started by its TVR Stat Program does at its Exit.
TEST_F(DesktopTour, ProgramsStartedByHand) {
  MakeRoot();
  fs::create_directories(root_ / "ZADUvuri");
  Walk({
      {"TVRImport", "box", {"TVRImport start"}, "space", {"box closed"}, {}},
      {"Scorvex", "frmScv1", {"Scorvex start"}, "type 7", {"frmScv1 title"}, {}},
      {"DERIZOZ", "FrmSta1", {"DERIZOZ start"}, "key Up Down", {"FrmSta1 menu Menu>Exit"}, {}},
      {"DIVEVED", "frmTVRSplash", {"DIVEVED start"}, "closes Space", {}, {}},
      {"DIVEVED",
       "frmPre1",
       {},
       "key Up Down",
       {"frmPre1 click Toolbar1>Exit"},
       {{"TVRImport", "box", {"TVRImport start"}, "space", {"box closed"}, {}},
        {"GAME", "box", {"GAME start"}, "space", {"box closed"}, {}},
        {"DERIZOZ", "FrmSta1", {"frmPre1 menu Menu>TVR Stat Program"}, "key Up Down", {"FrmSta1 menu Menu>Exit"}, {}}}},
  });
  ExpectAllEnded();
}

// Play Game's Board Game: GAME's substitution menu and the board game's
// lineups window with its menu; Play Board Game hands back to DIVEVED.
TEST_F(DesktopTour, BoardGameWindows) {
  MakeRoot();
  Walk(Then(Then(RoadsToPlayGame(), {{"GAME", "frmTVR15", {"frmPre8 menu Menu>Board Game"}, "none", {}, {}},
                                     {"GAME", "frmTVR27", {"frmTVR15 menu Menu>Board Game"}, "key Down Up", {}, {}}}),
            DivevedShownThenLeft({"frmTVR27 menu Menu>Play Board Game"})));
  ExpectAllEnded();
}

// A run out of town up to the Yankees' game, which GAME shows: its main
// window's Out Of Town Scoreboard, then the game left for later hands back
// to DIVEVED.
TEST_F(DesktopTour, OutOfTownScoreboard) {
  MakeRoot();
  std::vector<Road> roads = Then(
      RoadsToPlayGame(),
      {
          {"DIVEVED", "frmPre10", {"frmPre8 menu Menu>Quick Game>Out Of Town"}, "key Down", {}, {}},
          {"GAME", "FrmTVR3", {"frmPre10 click Rosters>YANKEES", "frmPre10 click OK"}, "none", {}, {}},
          {"GAME", "frmTVR15", {"FrmTVR3 menu Menu>Lineup Options>Auto Lineups"}, "none", {}, {}},
          {"GAME",
           "frmTVR1",
           {"frmTVR15 menu Menu>Game"},
           "key Tab",
           {},
           {{"GAME", "OutOfTown", {"frmTVR1 click Toolbar2>Out Of Town Scoreboard"}, "none", {"OutOfTown title"}, {}}}},
      });
  Walk(Then(roads, GameLeftForLater()));
  ExpectAllEnded();
}

}  // namespace
}  // namespace tvr::desktop
