#pragma once
// The fixture of the real-display tests: an X server and openbox of the
// test's own, the programs started on it, and what a person does there
// (clicks, keys, menus, boxes), judged from the window manager.

#include "suite/desktop_test_support.h"

namespace tvr::desktop {

using namespace std::chrono_literals;

constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kEscape = 0xff1b;
constexpr uint32_t kReturn = 0xff0d;
constexpr uint32_t kTab = 0xff09;
constexpr uint32_t kBackSpace = 0xff08;
constexpr uint32_t kEnd = 0xff57;
constexpr uint32_t kShift = 0xffe1;
constexpr uint32_t kAlt = 0xffe9;
constexpr uint32_t kDigitSeven = 0x37;
// How far a menu may drop from under its caption, in pixels.
constexpr int kMenuSlack = 3;

// The widget of a program that takes the keys, as its probe says.
struct FocusedWidget {
  std::string window, kind, id, shows;
  bool typing = false;  // a text box that takes typing
  bool TakesText() const { return kind == "QLineEdit" || kind == "QPlainTextEdit" || kind == "QTextEdit"; }
  bool IsButton() const { return kind == "QPushButton" || kind == "QToolButton"; }
  std::string Said() const { return kind + " " + id + " of " + window + " showing \"" + shows + "\""; }
};

class DesktopTest : public hand_over::HandOverTest {
 protected:
  void SetUp() override {
    static int count = 0;
    // Short: the probes' socket names must fit a socket address.
    folder_ = fs::canonical(fs::temp_directory_path()) /
              ("tvr_desk_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "probe");
    desktop_ = std::make_unique<Desktop>(folder_);
    ASSERT_TRUE(desktop_->Up()) << "no X server with a window manager could be started: " << desktop_->Why();
    watch_ = std::make_unique<BlankScreenWatch>(desktop_->Display(), "Tolvara II");
  }

  void TearDown() override {
    if (HasFailure() && desktop_ && desktop_->Up())
      X().Screen().save(QString::fromStdString((folder_ / "screen.png").string()));
    if (watch_) {
      watch_->Stop();
      // A program the person minimised (or one gone down with the program
      // it waits for) shows no window by the person's doing, not its own.
      EXPECT_EQ(watch_->Waits(true), std::vector<std::string>{});
    }
    for (const ProcessInfo& p : RunningDescendants())
      if (IsSuiteProgram(p.name)) ::kill(p.pid, SIGKILL);
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    watch_.reset();
    desktop_.reset();
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    if (!HasFailure()) fs::remove_all(folder_);
    HandOverTest::TearDown();
  }

  XView& X() { return desktop_->X(); }

  // Starts `program` as a person does on the display.
  pid_t Start(const std::string& program, const std::string& log = "") {
    const pid_t pid = SpawnProgram(Program(program), {}, Environment(), log.empty() ? log_ : fs::path(log), root_);
    if (pid > 0) started_[pid] = program;
    return pid;
  }
  std::vector<std::string> Environment() const {
    return {"TVR_HOME=" + root_.string(),
            "DISPLAY=" + desktop_->Display(),
            "QT_QPA_PLATFORM=xcb",
            "TVR_SEED=7",
            std::string("LD_PRELOAD=") + UI_DRIVER,
            "TVR_UI_PROBE=" + (folder_ / "probe").string(),
            "TVR_UI_ENDINGS=" + Endings().string(),
            RuntimeFolder(folder_ / "runtime")};
  }

  template <class Check>
  bool WaitUntil(Check check, std::chrono::milliseconds within = 30s) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
      if (check()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(20ms);
    }
  }

  // The newest running program of that name; 0 when none runs.
  static pid_t Running(const std::string& name) {
    pid_t newest = 0;
    for (const ProcessInfo& p : RunningDescendants())
      if (p.name == name && p.pid > newest) newest = p.pid;
    return newest;
  }
  pid_t WaitForProgram(const std::string& name, pid_t other = 0) {
    pid_t pid = 0;
    WaitUntil([&] { return (pid = Running(name)) != 0 && pid != other; });
    return pid != other ? pid : 0;
  }
  bool Ended(pid_t pid) {
    if (started_.count(pid) == 0) ::waitpid(pid, nullptr, WNOHANG);
    Reap();
    return ::kill(pid, 0) != 0;
  }

  // The programs this test started that have ended, taken with how they
  // ended: a program that ends by itself says why only so.
  void Reap() {
    for (const auto& [pid, name] : started_)
      if (int status = 0; endings_.count(pid) == 0 && ::waitpid(pid, &status, WNOHANG) == pid)
        endings_[pid] = name + " (" + std::to_string(pid) + ") " + HowEnded(status);
  }
  static std::string HowEnded(int status) {
    return WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                             : "killed by signal " + std::to_string(WTERMSIG(status));
  }
  // Every program of the test that has ended, and how: those the test
  // started, and those the programs waited for (the driver notes them:
  // "<time> <process> <code> <name>", the code 128 + a signal).
  std::string HowTheyEnded() {
    Reap();
    std::string text;
    for (const auto& [pid, said] : endings_) text += "\n  " + said;
    std::istringstream noted(ReadText(Endings()));
    std::string when, name;
    for (pid_t pid = 0; noted >> when >> pid;) {
      int code = 0;
      noted >> code;
      std::getline(noted >> std::ws, name);
      text += "\n  " + name + " (" + std::to_string(pid) + ") " +
              (code > 128 ? "killed by signal " + std::to_string(code - 128) : "exit code " + std::to_string(code));
    }
    return text.empty() ? "" : "\nthe programs ended:" + text;
  }

  std::vector<ShownWindow> Windows(pid_t pid) { return ParseWindows(AskProbe(folder_ / "probe", pid, "windows")); }
  std::optional<ShownWindow> WindowOf(pid_t pid, const std::string& id) {
    for (const ShownWindow& w : Windows(pid))
      if (strcasecmp(w.id.c_str(), id.c_str()) == 0) return w;
    return std::nullopt;
  }
  // The newest running program `name` once it shows its window `id` taking
  // input (at the end of a run of programs started one by another); 0 when
  // none does within `within`.
  pid_t WaitForProgramWindow(const std::string& name, const std::string& id, std::chrono::milliseconds within) {
    pid_t pid = 0;
    WaitUntil(
        [&] {
          pid = Running(name);
          const std::optional<ShownWindow> shown = pid != 0 ? WindowOf(pid, id) : std::nullopt;
          return shown && shown->enabled;
        },
        within);
    return pid;
  }

  // The window `id` of the program shown and taking input (not set aside).
  // The window `id` the program shows, asked again for a while: a program
  // busy on a loaded machine may leave a question of the probe unanswered.
  std::optional<ShownWindow> ShownWindowOf(pid_t pid, const std::string& id) {
    std::optional<ShownWindow> shown;
    WaitUntil([&] { return (shown = WindowOf(pid, id)).has_value(); }, 10s);
    return shown;
  }
  ShownWindow WaitForWindow(pid_t pid, const std::string& id) {
    std::optional<ShownWindow> shown;
    WaitUntil([&] { return (shown = WindowOf(pid, id)) && shown->enabled; }, 60s);
    return shown.value_or(ShownWindow{});
  }

  Box Place(pid_t pid, const std::string& window, const std::string& path) {
    Box box;
    WaitUntil([&] {
      return (box = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + path), X())).Valid();
    });
    return box;
  }
  Box PopupItem(pid_t pid, const std::string& item) {
    Box box;
    WaitUntil([&] { return (box = ParseBox(AskProbe(folder_ / "probe", pid, "popup " + item), X())).Valid(); }, 15s);
    return box;
  }

  // A person's click: the pointer moves there, and the button goes down and up.
  void ClickAt(int x, int y) {
    X().MoveTo(x, y);
    std::this_thread::sleep_for(60ms);
    X().Press();
    std::this_thread::sleep_for(40ms);
    X().Release();
  }
  void Click(const Box& box) { ClickAt(box.CenterX(), box.CenterY()); }
  // A click as a click tool makes it (xdotool): the button goes down and up
  // at once, before a program has heard of what the press did.
  void SnapClick(const Box& box) {
    X().MoveTo(box.CenterX(), box.CenterY());
    std::this_thread::sleep_for(60ms);
    X().Press();
    X().Release();
  }

  // Asks the window manager about `window` as a pager or a task bar asks:
  // the message `type` sent to the root.
  void AskWindowManagerAbout(xcb_window_t window, const char* type, const std::array<uint32_t, 5>& data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = X().Atom(type);
    std::copy(data.begin(), data.end(), message.data.data32);
    xcb_send_event(X().Connection(), 0, X().Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(X().Connection());
  }
  // Minimises `window` as a task bar (or a click tool) asks: IconicState.
  void AskToMinimize(xcb_window_t window) { AskWindowManagerAbout(window, "WM_CHANGE_STATE", {3, 0, 0, 0, 0}); }

  static std::string ProgramName(pid_t pid) {
    std::string name = ReadText("/proc/" + std::to_string(pid) + "/comm");
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name.empty() ? "an ended program" : name;
  }

  // The screen as it is now, kept for a failure to be looked at, and what
  // the programs say they show.
  std::string Shot() {
    static int count = 0;
    const fs::path file = folder_ / ("screen-" + std::to_string(++count) + ".png");
    X().Screen().save(QString::fromStdString(file.string()));
    std::string probe;
    for (const ProcessInfo& p : RunningDescendants())
      if (IsSuiteProgram(p.name))
        for (const ShownWindow& w : Windows(p.pid))
          probe += "\n  " + p.name + " shows " + w.id + " \"" + w.title + "\"" + (w.enabled ? "" : " (disabled)") +
                   (w.modal ? " (modal)" : "") + (w.active ? " (active)" : "");
    return "\nthe programs say:" + probe + HowTheyEnded() + "\n(the screen: " + file.string() + ")";
  }

  // What the window manager shows, for a failure's message.
  std::string Stacking() {
    std::string text = "windows, bottom to top:";
    const xcb_window_t active = X().Active();
    for (const Client& c : X().Clients())
      text += "\n  \"" + c.title + "\" of " + ProgramName(c.pid) + (c.viewable ? "" : " (unmapped)") +
              (c.window == active ? " (active)" : "");
    return text;
  }

  // The window is the active one and lies on top of the screen all over.
  void ExpectInFront(const ShownWindow& w, const std::string& what) {
    const auto inFront = [&] {
      const Box b = X().BoxOf(w.window);
      return X().Active() == w.window && X().ClientAt(b.CenterX(), b.CenterY()) == w.window &&
             X().ClientAt(b.x + 2, b.y + 2) == w.window && X().ClientAt(b.x + b.w - 3, b.y + b.h - 3) == w.window;
    };
    // The program has taken the activation in too (it has drawn its window
    // as the active one), as a person sees it before they click.
    const pid_t pid = X().PidOf(w.window);
    const auto taken = [&] {
      for (const ShownWindow& shown : Windows(pid))
        if (shown.window == w.window) return shown.active;
      return false;
    };
    bool front = WaitUntil([&] { return inFront() && taken(); }, 20s);
    if (front) {
      // A person's glance: it stays in front.
      std::this_thread::sleep_for(250ms);
      front = inFront();
    }
    EXPECT_TRUE(front) << what << ": \"" << w.title << "\" is not the active window in front; " << Stacking() << Shot();
  }

  // The first click on the menu bar's item `menu` of the window opens its
  // menu; then the menu is closed again (Escape).
  void ExpectFirstClickOpensMenu(pid_t pid, const std::string& window, const std::string& menu,
                                 const std::string& what) {
    const Box place = Place(pid, window, menu);
    ASSERT_TRUE(place.Valid()) << what << ": no \"" << menu << "\" in " << window;
    const xcb_window_t under = X().ClientAt(place.CenterX(), place.CenterY());
    const std::string onTop = under != 0 ? X().Title(under) : "nothing";
    Click(place);
    const bool opened = WaitUntil([&] { return !X().Popups(pid).empty(); }, 10s);
    EXPECT_TRUE(opened) << what << ": the first click on \"" << menu << "\" opened nothing (it landed on \"" << onTop
                        << "\"); " << Stacking() << Shot();
    if (opened) CloseMenus(pid);
  }
  void CloseMenus(pid_t pid) {
    for (int i = 0; i < 4 && !X().Popups(pid).empty(); ++i) {
      X().Key(kEscape);
      WaitUntil([&] { return X().Popups(pid).empty(); }, 3s);
    }
  }

  // The menu bar's item and then each item of the path in the menus it
  // opens, clicked as a person clicks them.
  void ChooseMenu(pid_t pid, const std::string& window, const std::vector<std::string>& path) {
    Click(Place(pid, window, path.front()));
    for (size_t i = 1; i < path.size(); ++i) {
      const Box item = PopupItem(pid, path[i]);
      ASSERT_TRUE(item.Valid()) << "no menu item \"" << path[i] << "\" open; " << Stacking();
      // Along the item first, as a hand moves, so a submenu opens under it.
      X().MoveTo(item.x + 4, item.CenterY());
      std::this_thread::sleep_for(100ms);
      Click(item);
      std::this_thread::sleep_for(100ms);
    }
  }

  // The message box saying `text` asks as the active window, and the first
  // click on its button `button` answers it.
  void AnswerBox(pid_t pid, const std::string& text, const std::string& button) {
    std::string said;
    ASSERT_TRUE(WaitUntil(
        [&] {
          const std::vector<std::string> box = AskProbe(folder_ / "probe", pid, "box");
          said = box.empty() ? "" : box.front();
          return said.find(text) != std::string::npos;
        },
        60s))
        << "no box saying \"" << text << "\" (the box: \"" << said << "\")";
    std::optional<ShownWindow> box;
    for (const ShownWindow& w : Windows(pid))
      if (w.modal) box = w;
    ASSERT_TRUE(box.has_value());
    ExpectInFront(*box, "the box \"" + text + "\"");
    Click(Place(pid, "box", button));
    EXPECT_TRUE(WaitUntil(
        [&] {
          const std::vector<std::string> now = AskProbe(folder_ / "probe", pid, "box");
          return Ended(pid) || now.empty() || now.front() != said;
        },
        10s))
        << "the first click on \"" << button << "\" did not answer \"" << text << "\"; " << Stacking();
  }

  // Closes the window by its title bar's close button.
  void CloseByTitleBar(const ShownWindow& w) {
    const Box frame = X().FrameOf(w.window);
    const int title = X().TitleBarHeight(w.window);
    ClickAt(frame.x + frame.w - title / 2 - 1, frame.y + title / 2);
  }

  // DIVEVED's splash, dismissed by a key as a person may, and its main
  // window in front.
  ShownWindow DivevedMainWindow(pid_t diveved) {
    std::optional<ShownWindow> splash;
    WaitUntil(
        [&] {
          if ((splash = WindowOf(diveved, "frmTVRSplash")) && splash->enabled) return true;
          splash.reset();
          const std::optional<ShownWindow> main = WindowOf(diveved, "frmPre1");
          return main && main->enabled;
        },
        60s);
    if (splash) {
      ExpectInFront(*splash, "DIVEVED's splash");
      X().Key(kSpace);
    }
    const ShownWindow main = WaitForWindow(diveved, "frmPre1");
    ExpectInFront(main, "DIVEVED's main window");
    return main;
  }

  // DIVEVED started, its road to the next scheduled game's Play Game window
  // taken as a person takes it; DIVEVED's process.
  pid_t ToPlayGame() {
    const pid_t diveved = Start("DIVEVED");
    DivevedMainWindow(diveved);
    ChooseMenu(diveved, "frmPre1", {"Menu", "Schedule", "Play Scheduled Game"});
    ExpectInFront(WaitForWindow(diveved, "frmPre6"), "the schedule");
    Click(Place(diveved, "frmPre6", "Play - Pre Set Season Game"));
    ExpectInFront(WaitForWindow(diveved, "frmPre8"), "Play Game");
    return diveved;
  }

  // The DIVEVED started by the program before it: its window in front takes
  // the first click; then it is left by its Exit.
  void FirstClickThenLeave(pid_t diveved, const std::string& what) {
    ASSERT_NE(diveved, 0) << what << ": no DIVEVED runs";
    DivevedMainWindow(diveved);
    ExpectFirstClickOpensMenu(diveved, "frmPre1", "Menu", what);
    Click(Place(diveved, "frmPre1", "Toolbar1>Exit"));
    EXPECT_TRUE(WaitForEnd(diveved)) << what << ": DIVEVED did not end at its Exit";
  }

  // The widget that takes the keys in program `pid`; none when no widget
  // of it has the focus.
  std::optional<FocusedWidget> FocusedWidgetOf(pid_t pid) {
    const std::vector<std::string> answer = AskProbe(folder_ / "probe", pid, "focus");
    if (answer.empty() || answer.front() == "none") return std::nullopt;
    std::vector<std::string> f;
    std::istringstream in(answer.front());
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    f.resize(5);
    return FocusedWidget{f[0], f[1], f[2], f[3], f[4] == "1"};
  }
  std::string FocusSaid(pid_t pid) {
    const std::optional<FocusedWidget> f = FocusedWidgetOf(pid);
    return f ? f->Said() : "no widget";
  }
  // How many buttons of the program were pressed, and the last one
  // ("window\tcaption").
  int Pressed(pid_t pid, std::string* last = nullptr) {
    const std::vector<std::string> answer = AskProbe(folder_ / "probe", pid, "pressed");
    if (answer.empty()) return -1;
    const size_t tab = answer.front().find('\t');
    if (last != nullptr) *last = tab == std::string::npos ? "" : answer.front().substr(tab + 1);
    return std::stoi(answer.front());
  }

  // A widget of the window takes the keys; a failure says where they go.
  bool KeysGoTo(pid_t pid, const std::string& window, const std::string& what, std::optional<FocusedWidget>* focus) {
    const bool there = WaitUntil(
        [&] { return (*focus = FocusedWidgetOf(pid)) && strcasecmp((*focus)->window.c_str(), window.c_str()) == 0; },
        10s);
    EXPECT_TRUE(there) << what << ": the keys go to " << FocusSaid(pid) << ", not to " << window << "; " << Stacking()
                       << Shot();
    return there;
  }

  // A character typed lands in the window's focused text box.
  void ExpectTypedCharacterLands(pid_t pid, const std::string& window, char typed, const std::string& what) {
    std::optional<FocusedWidget> before;
    if (!KeysGoTo(pid, window, what, &before)) return;
    if (!before->TakesText()) {
      ADD_FAILURE() << what << ": the keys go to " << before->Said() << ", no text box";
      return;
    }
    X().Key(static_cast<unsigned char>(typed));
    std::optional<FocusedWidget> after;
    const auto count = [typed](const std::string& text) { return std::count(text.begin(), text.end(), typed); };
    const bool landed = WaitUntil(
        [&] {
          return (after = FocusedWidgetOf(pid)) && after->id == before->id &&
                 count(after->shows) > count(before->shows);
        },
        5s);
    EXPECT_TRUE(landed) << what << ": \"" << typed << "\" typed did not appear in " << before->Said() << " (now "
                        << (after ? after->Said() : "no widget") << "); " << Stacking() << Shot();
    if (landed) {
      X().Key(kBackSpace);
      WaitUntil([&] { return (after = FocusedWidgetOf(pid)) && after->shows == before->shows; }, 3s);
    }
  }

  // Space (or the key given) presses the window's focused button.
  void ExpectSpacePressesFocusedButton(pid_t pid, const std::string& window, const std::string& what,
                                       uint32_t keysym = kSpace) {
    std::optional<FocusedWidget> focus;
    if (!KeysGoTo(pid, window, what, &focus)) return;
    if (!focus->IsButton()) {
      ADD_FAILURE() << what << ": the keys go to " << focus->Said() << ", no button";
      return;
    }
    const int before = Pressed(pid);
    X().Key(keysym);
    std::string last;
    const bool pressed = WaitUntil([&] { return Pressed(pid, &last) > before || Ended(pid); }, 5s);
    EXPECT_TRUE(pressed) << what << ": the key did not press " << focus->Said() << "; " << Stacking() << Shot();
  }

  // A key the window answers to: what its focused widget shows changes, or
  // the focus moves to another of its widgets.
  void ExpectKeyAnswered(pid_t pid, const std::string& window, uint32_t keysym, const std::string& what) {
    std::optional<FocusedWidget> before;
    if (!KeysGoTo(pid, window, what, &before)) return;
    X().Key(keysym);
    std::optional<FocusedWidget> after;
    const bool answered = WaitUntil(
        [&] { return (after = FocusedWidgetOf(pid)) && (after->id != before->id || after->shows != before->shows); },
        5s);
    EXPECT_TRUE(answered) << what << ": the key did nothing to " << before->Said() << "; " << Stacking() << Shot();
  }

  // The captions of the window's menu-bar items that drop a menu.
  std::vector<std::string> MenuBarMenus(pid_t pid, const std::string& window) {
    return AskProbe(folder_ / "probe", pid, "menus " + window);
  }

  // Each drop-down of the window's menu bar opens under its caption (see
  // ExpectMenuUnderCaption). What each dropped where, for the note.
  std::vector<std::string> ExpectMenusDropUnderTheirCaptions(pid_t pid, const std::string& window,
                                                             const std::string& what) {
    std::vector<std::string> seen;
    for (const std::string& menu : MenuBarMenus(pid, window))
      seen.push_back(ExpectMenuUnderCaption(pid, window, menu, what));
    return seen;
  }

  bool WaitForEnd(pid_t pid, std::chrono::milliseconds within = 60s) {
    return WaitUntil([&] { return Ended(pid); }, within);
  }

  // How many key presses the program's widgets have been given, and the id
  // of the window the last one went to.
  std::pair<int, std::string> KeysOf(pid_t pid) {
    const std::vector<std::string> answer = AskProbe(folder_ / "probe", pid, "keys");
    std::istringstream in(answer.empty() ? "" : answer.front());
    std::pair<int, std::string> keys{-1, ""};
    in >> keys.first >> keys.second;
    return keys;
  }
  // Whether the window manager's active window is one of the program's.
  bool ProgramActive(pid_t pid) {
    const xcb_window_t active = X().Active();
    return active != 0 && X().PidOf(active) == pid;
  }

  // A key typed now, as a person types once the window before them is lit,
  // lands in the program's window `window`: a digit appears in its focused
  // text box; elsewhere a key that no window acts on (Shift) reaches it.
  void ExpectKeyLands(pid_t pid, const std::string& window, const std::string& what) {
    const bool active = WaitUntil([&] { return ProgramActive(pid); }, 10s);
    EXPECT_TRUE(active) << what << ": no window of " << ProgramName(pid) << " is the active one; " << Stacking()
                        << Shot();
    if (!active) return;
    std::this_thread::sleep_for(250ms);
    const int before = KeysOf(pid).first;
    const std::optional<FocusedWidget> focus = FocusedWidgetOf(pid);
    const bool typing = focus && focus->typing && strcasecmp(focus->window.c_str(), window.c_str()) == 0;
    X().Key(typing ? kDigitSeven : kShift);
    std::pair<int, std::string> after;
    bool landed = WaitUntil(
        [&] {
          after = KeysOf(pid);
          return after.first > before;
        },
        5s);
    landed = landed && strcasecmp(after.second.c_str(), window.c_str()) == 0;
    const auto shows = [&] {
      const std::optional<FocusedWidget> now = FocusedWidgetOf(pid);
      return now ? now->shows : std::string();
    };
    if (landed && typing)
      landed = WaitUntil([&] { return shows().find('7') != std::string::npos; }, 5s) && shows() != focus->shows;
    EXPECT_TRUE(landed) << what << ": the key typed did not land in " << window << " (it went to \""
                        << (after.first > before ? after.second : "nothing of " + ProgramName(pid))
                        << "\"; the focus was on " << (focus ? focus->Said() : "no widget") << "); " << Stacking()
                        << Shot();
  }

  // The drop-down of the menu bar's item `menu` of the window opens at the
  // first click, right under the item, as the X server has both: its
  // top-left within a few pixels of the item's bottom-left. Then it is
  // closed again as a person closes it with the mouse: a click on its
  // caption again (Escape would leave the menu bar with the keys). Returns
  // what dropped where, for the note: "Menu under its caption (240,300)",
  // "Menu at (6,18), its caption at (240,300)".
  std::string ExpectMenuUnderCaption(pid_t pid, const std::string& window, const std::string& menu,
                                     const std::string& what) {
    const Box caption = Place(pid, window, menu);
    EXPECT_TRUE(caption.Valid()) << what << ": no \"" << menu << "\" in " << window;
    if (!caption.Valid()) return menu + " not found";
    Click(caption);
    std::vector<xcb_window_t> popups;
    const bool opened = WaitUntil([&] { return !(popups = X().Popups(pid)).empty(); }, 10s);
    EXPECT_TRUE(opened) << what << ": a click on \"" << menu << "\" of " << window << " dropped nothing; " << Stacking()
                        << Shot();
    if (!opened) return menu + " dropped nothing";
    std::this_thread::sleep_for(150ms);  // where it settles: a menu may be put on the screen before it is moved
    const Box dropped = PopupNearestUnder(pid, caption);
    const bool under =
        std::abs(dropped.x - caption.x) <= kMenuSlack && std::abs(dropped.y - (caption.y + caption.h)) <= kMenuSlack;
    const std::string where = "(" + std::to_string(dropped.x) + "," + std::to_string(dropped.y) + ")";
    const std::string at = "(" + std::to_string(caption.x) + "," + std::to_string(caption.y + caption.h) + ")";
    EXPECT_TRUE(under) << what << ": the \"" << menu << "\" menu of " << window << " dropped at " << where
                       << ", not under its caption at " << at << Shot();
    Click(caption);
    if (!WaitUntil([&] { return X().Popups(pid).empty(); }, 3s)) CloseMenus(pid);
    return menu + (under ? " under its caption " + where : " at " + where + ", its caption at " + at);
  }

  // The open menu or list of the program whose top-left lies nearest to the
  // bottom-left of `box`.
  Box PopupNearestUnder(pid_t pid, const Box& box) {
    const auto away = [&](const Box& b) { return std::abs(b.x - box.x) + std::abs(b.y - box.y - box.h); };
    Box nearest;
    for (const xcb_window_t popup : X().Popups(pid))
      if (const Box b = X().BoxOf(popup); !nearest.Valid() || away(b) < away(nearest)) nearest = b;
    return nearest;
  }

  // A part of the screen as the person sees it.
  QImage ScreenPart(const Box& box) { return X().Screen().copy(box.x, box.y, box.w, box.h); }

  // Each drop-down list of the window (each QComboBox shown and taking
  // input) opens at a click under its box, as the X server has both: its
  // top-left within a few pixels of the box's bottom-left; above the box
  // (its bottom at the box's top) only where the screen has no room for it
  // below. Each is closed again by Escape. What each dropped where, for the
  // note.
  std::vector<std::string> ExpectListsDropUnderTheirBoxes(pid_t pid, const std::string& window,
                                                          const std::string& what) {
    std::vector<std::string> seen;
    for (const std::string& line : AskProbe(folder_ / "probe", pid, "lists " + window)) {
      const size_t tab = line.find('\t');
      if (tab == std::string::npos) continue;
      const Box box = ParseBox({line.substr(tab + 1)}, X());
      if (box.Valid()) seen.push_back(ExpectListUnderBox(pid, window, line.substr(0, tab), box, what));
    }
    return seen;
  }
  std::string ExpectListUnderBox(pid_t pid, const std::string& window, const std::string& list, const Box& box,
                                 const std::string& what) {
    Click(box);
    const bool opened = WaitUntil([&] { return !X().Popups(pid).empty(); }, 10s);
    EXPECT_TRUE(opened) << what << ": a click on the list " << list << " of " << window << " opened nothing; "
                        << Stacking() << Shot();
    if (!opened) return list + " opened nothing";
    std::this_thread::sleep_for(150ms);  // where it settles
    const Box dropped = PopupNearestUnder(pid, box);
    const bool aligned = std::abs(dropped.x - box.x) <= kMenuSlack;
    const bool under = aligned && std::abs(dropped.y - (box.y + box.h)) <= kMenuSlack;
    const bool above = aligned && std::abs(dropped.y + dropped.h - box.y) <= kMenuSlack &&
                       box.y + box.h + dropped.h > X().ScreenBox().h;
    const std::string where = "(" + std::to_string(dropped.x) + "," + std::to_string(dropped.y) + ") " +
                              std::to_string(dropped.w) + "x" + std::to_string(dropped.h);
    const std::string at = "(" + std::to_string(box.x) + "," + std::to_string(box.y) + ") " + std::to_string(box.w) +
                           "x" + std::to_string(box.h);
    EXPECT_TRUE(under || above) << what << ": the list " << list << " of " << window << " opened at " << where
                                << ", not under its box at " << at << Shot();
    X().Key(kEscape);
    EXPECT_TRUE(WaitUntil([&] { return X().Popups(pid).empty(); }, 5s))
        << what << ": Escape did not close the list " << list << "; " << Stacking();
    return list + (under ? " under its box " : above ? " above its box " : " at " + where + ", its box at ") + at;
  }

  // After the menu bar's `menu` was opened by a click and closed by Escape,
  // and after Alt alone: the menu bar holds the keys only where the person
  // sees so, its caption lit, and Escape then gives them back to the window,
  // its caption as before; or else the keys are back in the window and the
  // caption is as before. What was seen, for the note.
  std::string ExpectMenuBarShowsWhereKeysGo(pid_t pid, const std::string& window, const std::string& menu,
                                            const std::string& what) {
    const Box caption = Place(pid, window, menu);
    EXPECT_TRUE(caption.Valid()) << what << ": no \"" << menu << "\" in " << window;
    if (!caption.Valid()) return menu + " not found";
    const QImage rest = ScreenPart(caption);
    // The menu bar has the keys and an item to move them along.
    const auto barHolds = [&] {
      const std::optional<FocusedWidget> focus = FocusedWidgetOf(pid);
      return focus && focus->kind == "QMenuBar" && !focus->shows.empty();
    };
    std::string seen;
    const auto check = [&](const std::string& after) {
      bool held = false, lit = false;
      const bool shown = WaitUntil(
          [&] {
            held = barHolds();
            lit = ScreenPart(caption) != rest;
            return held == lit;
          },
          3s);
      EXPECT_TRUE(shown) << what << ": after " << after << " the keys go to " << FocusSaid(pid) << ", and \"" << menu
                         << "\" is " << (lit ? "lit" : "drawn as before") << "; " << Stacking() << Shot();
      seen += after + (held ? ": the menu bar lit" : ": the keys back") + (shown ? "" : " (not shown)") + "; ";
      if (!held) return;
      X().Key(kEscape);
      EXPECT_TRUE(WaitUntil([&] { return !barHolds() && ScreenPart(caption) == rest; }, 3s))
          << what << ": Escape after " << after << " left the keys with " << FocusSaid(pid) << "; " << Stacking()
          << Shot();
    };
    Click(caption);
    const bool opened = WaitUntil([&] { return !X().Popups(pid).empty(); }, 10s);
    EXPECT_TRUE(opened) << what << ": a click on \"" << menu << "\" of " << window << " dropped nothing; " << Stacking()
                        << Shot();
    if (!opened) return menu + " dropped nothing";
    X().Key(kEscape);
    EXPECT_TRUE(WaitUntil([&] { return X().Popups(pid).empty(); }, 5s)) << what << ": Escape left the menu open";
    check("a click on \"" + menu + "\" and Escape");
    X().Key(kAlt);
    check("Alt");
    return seen;
  }

  // The message box saying `text` asks as the active window and is answered
  // by keys: Return presses its default button; Tab first moves to the
  // next button (No, after Yes).
  void AnswerBoxByKeys(pid_t pid, const std::string& text, const std::vector<uint32_t>& keys) {
    std::optional<ShownWindow> box;
    ASSERT_TRUE(WaitUntil(
        [&] {
          const std::vector<std::string> said = AskProbe(folder_ / "probe", pid, "box");
          if (said.empty() || said.front().find(text) == std::string::npos) return false;
          for (const ShownWindow& w : Windows(pid))
            if (w.modal) box = w;
          return box.has_value();
        },
        60s))
        << "no box saying \"" << text << "\"";
    ExpectInFront(*box, "the box \"" + text + "\"");
    for (const uint32_t key : keys) X().Key(key);
    EXPECT_TRUE(WaitUntil(
        [&] {
          const std::vector<std::string> now = AskProbe(folder_ / "probe", pid, "box");
          return Ended(pid) || now.empty() || now.front().find(text) == std::string::npos;
        },
        10s))
        << "the keys did not answer \"" << text << "\"; " << Stacking();
  }

  // Types `digits` into the text box `box` of the window as a person does:
  // a click in it, its text taken back, the digits.
  void TypeInto(pid_t pid, const std::string& window, const std::string& box, const std::string& digits) {
    Click(Place(pid, window, box));
    std::this_thread::sleep_for(100ms);
    X().Key(kEnd);
    for (int i = 0; i < 8; ++i) X().Key(kBackSpace);
    for (const char digit : digits) X().Key(static_cast<uint32_t>(digit));
  }

  fs::path folder_;
  // The programs the test started, and those of them ended, with how.
  std::map<pid_t, std::string> started_, endings_;
  std::unique_ptr<Desktop> desktop_;
  std::unique_ptr<BlankScreenWatch> watch_;
};

}  // namespace tvr::desktop
