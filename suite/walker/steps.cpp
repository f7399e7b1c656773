// What the walk sees on the screen, how it waits for the screen to settle
// before it draws, and how it takes a step.

#include "common/storage/file_io.h"
#include "common/ui/x11_properties.h"
#include "suite/walker/walk.h"

namespace tvr::desktop {

namespace {

constexpr auto kHang = 30s;
// A screen settles when it stays the same this long with every program
// waiting for the person and nothing at work; where a program stands set
// aside, longer than its looks (hand_back.cpp, every 150 ms at the most),
// on which it may act by what it sees.
constexpr auto kSettledFor = 100ms;
constexpr auto kSettledBesideSetAside = 250ms;
constexpr auto kLookEvery = 50ms;
// A program with a timer due within this waits for it, not for the person:
// a pause of the play-by-play (5 s at the slowest), the dice rolling, a
// window shown next, DIVEVED's splash going by itself after 5 s. Were the
// screen judged before such a timer, the step drawn from it would depend
// on how long the walk took to draw it.
constexpr int kDueMs = 6000;
// A screen that never settles (something on it keeps changing) is taken as
// it is after this, and said.
constexpr auto kSettleLimit = 60s;

const std::map<std::string, uint32_t>& KeyNames() {
  static const std::map<std::string, uint32_t> keys{
      {"Space", kSpace}, {"Escape", kEscape}, {"Return", kReturn}, {"Tab", kTab},    {"Alt", kAlt},
      {"Down", 0xff54},  {"Up", 0xff52},      {"Right", 0xff53},   {"Left", 0xff51}, {"BackSpace", kBackSpace},
      {"h", 'h'},        {"c", 'c'},          {"x", 'x'},          {"1", '1'},       {"7", '7'}};
  return keys;
}

// The time until the next timer of the event loop the main thread of `pid`
// waits in, in milliseconds: -1 for none; nullopt where it waits in nothing
// of the kind (it works, or waits for a lock or the disk).
std::optional<int64_t> NextTimer(pid_t pid) {
  std::istringstream call(ReadText("/proc/" + std::to_string(pid) + "/syscall"));
  long number = -1;
  std::string args[6];
  if (!(call >> number)) return std::nullopt;
  for (std::string& a : args) call >> a;
  const auto value = [](const std::string& hex) { return hex.empty() ? 0ull : std::stoull(hex, nullptr, 16); };
  if (number == 7) return static_cast<int32_t>(static_cast<uint32_t>(value(args[2])));  // poll(fds, n, ms)
  if (number == 271) {                                                                  // ppoll(fds, n, timespec*, ...)
    const uint64_t at = value(args[2]);
    if (at == 0) return -1;
    int64_t spec[2] = {0, 0};
    std::ifstream memory("/proc/" + std::to_string(pid) + "/mem", std::ios::binary);
    memory.seekg(static_cast<std::streamoff>(at));
    if (!memory.read(reinterpret_cast<char*>(spec), sizeof spec)) return std::nullopt;
    return spec[0] * 1000 + spec[1] / 1000000;
  }
  return std::nullopt;
}

// The processes of the walk (the X server, the window manager, the
// programs) that have a thread running or waiting for the disk, by name.
// Every thread counts: a program's input is read by a thread of its own
// before its main thread hears of it, and a window a program shows waits
// for the window manager, so that on a loaded machine the one starved of
// the processor may be the only one at work.
std::map<pid_t, std::string> AtWork(const std::vector<ProcessInfo>& below = RunningDescendants()) {
  std::map<pid_t, std::string> busy;
  for (const ProcessInfo& p : below) {
    // The window manager's own timers (openbox draws a minimise over a
    // few frames) change the screen as much as a program's.
    if (p.name == "openbox")
      if (const std::optional<int64_t> due = NextTimer(p.pid); due && *due >= 0 && *due <= kDueMs) {
        busy[p.pid] = p.name;
        continue;
      }
    for (const pid_t task : ThreadsOf(p.pid)) {
      const std::string line = ReadText("/proc/" + std::to_string(p.pid) + "/task/" + std::to_string(task) + "/stat");
      const size_t close = line.rfind(')');
      if (close != std::string::npos && close + 2 < line.size() && (line[close + 2] == 'R' || line[close + 2] == 'D')) {
        busy[p.pid] = p.name;
        break;
      }
    }
  }
  return busy;
}

// A window as the walk's reach and coverage name it: its id in lower case,
// a message box by its class.
std::string MetName(const Seen& s) {
  const std::string id = ToLowerAscii(s.Id());
  return id == "box" ? "qmessagebox" : id;
}

}  // namespace

std::vector<pid_t> ThreadsOf(pid_t pid) {
  std::vector<pid_t> threads;
  std::error_code ec;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
    threads.push_back(std::stoi(task.path().filename().string()));
  return threads;
}

std::vector<ProcessInfo> Walk::Programs() { return Programs(RunningDescendants()); }

std::vector<ProcessInfo> Walk::Programs(const std::vector<ProcessInfo>& below) {
  std::vector<ProcessInfo> found;
  std::set<pid_t> running;
  for (const ProcessInfo& p : below) {
    seenBelow_.insert(p.pid);
    if (IsSuiteProgram(p.name)) {
      found.push_back(p);
      running.insert(p.pid);
    }
  }
  // A process id the system gives again is another program.
  std::erase_if(order_, [&](const auto& o) { return running.count(o.first) == 0; });
  for (const ProcessInfo& p : found)
    if (order_.count(p.pid) == 0) order_[p.pid] = ++started_;
  std::sort(found.begin(), found.end(),
            [&](const ProcessInfo& a, const ProcessInfo& b) { return order_[a.pid] < order_[b.pid]; });
  return found;
}

// "DIVEVED" for the newest DIVEVED running, "DIVEVED.1" for the first of
// two running.
std::string Walk::NameInSteps(pid_t pid, const std::vector<ProcessInfo>& programs) const {
  std::string name;
  int rank = 0, count = 0;
  for (const ProcessInfo& p : programs)
    if (p.pid == pid) name = p.name;
  for (const ProcessInfo& p : programs)
    if (p.name == name) {
      ++count;
      if (p.pid == pid) rank = count;
    }
  return rank == count ? name : name + "." + std::to_string(rank);
}

pid_t Walk::Resolve(const std::string& program) {
  const std::vector<ProcessInfo> programs = Programs();
  for (const ProcessInfo& p : programs)
    if (NameInSteps(p.pid, programs) == program) return p.pid;
  return 0;
}

Screen Walk::Look() { return Look(Programs()); }

Screen Walk::Look(const std::vector<ProcessInfo>& programs) {
  Screen screen;
  screen.programs = programs;
  const std::vector<Client> clients = X().Clients();
  screen.active = X().Active();
  const xcb_atom_t skipTaskBar = X().Atom("_NET_WM_STATE_SKIP_TASKBAR");
  std::string print;
  for (const ProcessInfo& p : screen.programs) {
    names_.emplace(p.pid, p.name);
    if (p.name == "GAME") gamesSeen_.insert(p.pid);
    // A program at work is not asked (it answers once it waits again):
    // questions left unanswered would pile up before it.
    if (!WaitsForAnEvent(p.pid) || AskProbe(folder_ / "probe", p.pid, "clicks").empty()) {
      screen.answered = false;
      screen.silent.insert(p.pid);
      print += p.name + " silent\n";
      continue;
    }
    std::vector<Seen> windows;
    for (const ShownWindow& w : Windows(p.pid)) {
      if (w.window == 0) continue;
      Seen s;
      s.pid = p.pid;
      s.program = NameInSteps(p.pid, screen.programs);
      s.name = p.name;
      s.window = w;
      s.backdrop = w.title == kBackdrop;
      for (size_t i = 0; i < clients.size(); ++i)
        if (clients[i].window == w.window) {
          s.stack = static_cast<int>(i);
          s.hidden = clients[i].hidden;
          s.viewable = clients[i].viewable || clients[i].hidden;
          s.frame = X().FrameOf(w.window);
          s.inTaskBar = true;
          for (const uint32_t state : X().Values(w.window, "_NET_WM_STATE", XCB_ATOM_ATOM))
            if (state == skipTaskBar) s.inTaskBar = false;
        }
      if (s.stack < 0) s.viewable = X().Viewable(w.window);
      windows.push_back(s);
      const std::string id = MetName(s);
      if (s.viewable) glimpsed_.insert(id);
      if (w.modal && w.id.find("MessageBox") != std::string::npos)
        boxed_.insert(p.pid);
      else if (p.name == "GAME" && !s.backdrop && id != "frmtvr53") {
        gameShown_.insert(p.pid);
        if (id == "frmtvr1" && made_.count("main-window") == 0) Made("main-window");
      }
    }
    // The same windows in the same order every time: by id, title and
    // their place among the others.
    std::sort(windows.begin(), windows.end(), [](const Seen& a, const Seen& b) {
      return std::tie(a.window.id, a.window.title, a.stack) < std::tie(b.window.id, b.window.title, b.stack);
    });
    print += p.name + "\n";
    for (const Seen& s : windows) {
      print += "  " + s.window.id + "|" + s.window.title + "|" + (s.window.enabled ? "e" : "-") +
               (s.window.modal ? "m" : "-") + (s.viewable ? "v" : "-") + (s.hidden ? "h" : "-") +
               (s.window.window == screen.active ? "A" : "-") + "|" + std::to_string(s.stack) + "|" +
               std::to_string(s.frame.x) + "," + std::to_string(s.frame.y) + "," + std::to_string(s.frame.w) + "," +
               std::to_string(s.frame.h) + "\n";
      screen.windows.push_back(s);
    }
    for (const xcb_window_t popup : X().Popups(p.pid)) {
      const Box b = X().BoxOf(popup);
      print += "  popup " + std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.w) + "," +
               std::to_string(b.h) + "\n";
    }
  }
  screen.print = print;
  return screen;
}

Screen Walk::LookToDraw() {
  // A set-aside program looks at the windows every 100 to 150 ms by its own
  // timer and counts as quiet all the same: caught in such a look it lists
  // no windows, and a step drawn then is drawn from fewer windows.
  const auto until = std::chrono::steady_clock::now() + 10s;
  Screen screen = Look();
  while (!screen.answered && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(kLookEvery);
    screen = Look();
  }
  return screen;
}

void Walk::NoteMet(const Screen& screen) {
  for (const Seen& s : screen.windows)
    if (s.viewable) met_.insert(MetName(s));
}

std::vector<Offered> Walk::Parse(const std::vector<std::string>& lines) {
  std::vector<Offered> offers;
  for (const std::string& line : lines) {
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a == std::string::npos || b == std::string::npos) continue;
    const Box box = ParseBox({line.substr(b + 1)}, X());
    if (box.Valid()) offers.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), box});
  }
  return offers;
}

// What a person can reach in the window: what lies on top where it is.
std::vector<Offered> Walk::OffersOf(const Seen& seen) {
  std::vector<Offered> reachable;
  for (const Offered& o : Parse(AskProbe(folder_ / "probe", seen.pid, "offers " + seen.Id())))
    if (X().ClientAt(o.box.CenterX(), o.box.CenterY()) == seen.window.window) reachable.push_back(o);
  return reachable;
}

// A program set aside beside the one it started looks after it all the
// while (hand_back.h): its windows greyed, it waits for that one.
static bool SetAside(pid_t pid, const std::vector<Seen>& windows) {
  bool any = false, greyed = true;
  for (const Seen& s : windows)
    if (s.pid == pid) any = true, greyed = greyed && !s.window.enabled;
  return any && greyed;
}

bool Walk::Quiet(pid_t pid, const std::vector<Seen>& windows, std::optional<int64_t> due) {
  if (SetAside(pid, windows)) return true;
  return due && (*due < 0 || *due > kDueMs);
}

// Waits until every program of the suite waits for the person and the
// screen stays as it is, noting the programs' endings and boxes; a finding
// of (c), or none.
std::string Walk::Settle() {
  std::map<pid_t, std::chrono::steady_clock::time_point> silentSince;
  const auto start = std::chrono::steady_clock::now();
  std::string last;
  auto lastSince = start;
  settled_ = false;
  for (;;) {
    if (std::string found = EndingsCheck(); !found.empty()) return found;
    // Who is at work, and the programs' timers, before the look: its
    // questions wake the programs and the X server. The processes are
    // listed once for all three.
    const std::vector<ProcessInfo> below = RunningDescendants();
    const std::map<pid_t, std::string> atWork = AtWork(below);
    const std::vector<ProcessInfo> programs = Programs(below);
    std::map<pid_t, std::optional<int64_t>> due;
    for (const ProcessInfo& p : programs) due[p.pid] = NextTimer(p.pid);
    const Screen screen = Look(programs);
    const auto now = std::chrono::steady_clock::now();
    bool ready = screen.answered && !screen.programs.empty();
    std::string why = ready ? "" : "a program does not answer";
    if (!atWork.empty()) {
      ready = false;
      why = atWork.begin()->second + " is at work";
    }
    for (const ProcessInfo& p : screen.programs) {
      if (screen.silent.count(p.pid) != 0) {
        const auto since = silentSince.emplace(p.pid, now).first->second;
        if (now - since > kHang && ::kill(p.pid, 0) == 0)
          return p.name + " (" + std::to_string(p.pid) + ") has not answered for 30 s";
        continue;
      }
      silentSince.erase(p.pid);
      const std::optional<int64_t> timer = due.count(p.pid) != 0 ? due[p.pid] : std::nullopt;
      if (!Quiet(p.pid, screen.windows, timer)) {
        ready = false;
        why = p.name + " is at work (" + (timer ? "a timer due in " + std::to_string(*timer) + " ms" : "not waiting") +
              ")";
      }
    }
    // A program on its way out is no longer listed, but its ending is
    // yet to be taken.
    siginfo_t info{};
    bool ending = ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
    for (const auto& [pid, name] : names_) {
      ProcessInfo p;
      constexpr unsigned long kExiting = 0x4;  // PF_EXITING
      if (hand_over::ReadProcess(pid, p) && p.state != 'Z' && p.state != 'X' && (p.flags & kExiting) != 0)
        ending = true;
    }
    if (ending) ready = false, why = "a program is ending";
    // A splash a step was drawn on goes by its own timer: waited for.
    for (const Seen& s : screen.windows)
      if (splashSeen_.count({s.pid, s.window.window}) != 0 && s.viewable) ready = false, why = "the splash is up";
    if (screen.print != last) {
      last = screen.print;
      lastSince = now;
      ready = false;
      why = "the screen changes";
    }
    const bool setAside = std::any_of(screen.programs.begin(), screen.programs.end(),
                                      [&](const ProcessInfo& p) { return SetAside(p.pid, screen.windows); });
    const auto settledFor = setAside ? kSettledBesideSetAside : kSettledFor;
    if (screen.programs.empty() && atWork.empty() && !ending && now - lastSince >= settledFor) break;
    if (ready && now - lastSince >= settledFor) {
      settled_ = true;
      break;
    }
    if (now - start > kSettleLimit) {
      std::cout << "  (the screen did not settle in "
                << std::chrono::duration_cast<std::chrono::seconds>(kSettleLimit).count() << " s: " << why
                << "; taken as it is)" << std::endl;
      break;
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  if (handStarted_ != 0 && beforeStart_) {
    // The program started by hand shows its first window, or ends.
    const auto runs = [&] {
      const std::vector<ProcessInfo> programs = Programs();
      return std::any_of(programs.begin(), programs.end(), [&](const ProcessInfo& p) { return p.pid == handStarted_; });
    };
    WaitUntil([&] { return !runs() || !Windows(handStarted_).empty(); }, 10s);
    const std::vector<std::string> box = AskProbe(folder_ / "probe", handStarted_, "box");
    if (!box.empty() && box.front() != "none") boxed_.insert(handStarted_);
  }
  if (handStarted_ != 0 && beforeStart_ && boxed_.count(handStarted_) != 0) {
    // A start refused or failed tells so in a box before anything else.
    bool onlyBox = true;
    for (const ShownWindow& w : Windows(handStarted_))
      if (!(w.modal && w.id.find("MessageBox") != std::string::npos) && w.title != kBackdrop) onlyBox = false;
    if (onlyBox) {
      const std::vector<std::string> changed = Differences(*beforeStart_, PrintRoot());
      beforeStart_.reset();
      Compared("d");
      if (!changed.empty())
        return names_[handStarted_] +
               ", started by hand, says it does nothing but changed the root: " + Joined(changed);
    }
  }
  // A wait with no window is judged on the time none of the program's
  // windows stood minimised: the walk's minimise is the person's doing, and
  // the wait it began ends only once the window is back (by Alt+Tab, say),
  // when the program no longer stands minimised.
  const std::vector<std::string> waits = watch_->Waits(true);
  return waits.empty() ? "" : waits.front();
}

std::map<pid_t, std::string> Walk::InputTaken() {
  std::map<pid_t, std::string> taken;
  for (const ProcessInfo& p : Programs()) {
    const std::vector<std::string> clicks = AskProbe(folder_ / "probe", p.pid, "clicks");
    const std::vector<std::string> keys = AskProbe(folder_ / "probe", p.pid, "keys");
    taken[p.pid] = clicks.empty() || keys.empty() ? "" : clicks.front() + " " + keys.front();
  }
  return taken;
}

// A press the walk gave reaches its program through the X server and the
// program's event queue: on a loaded machine the program may still sleep,
// the press not yet read, when the walk looks again, and the screen looks
// settled before the step had any effect. So the walk waits until a program
// took a press (or one ended, or another started); a press that reaches no
// widget (a greyed window's) is given up after a while.
void Walk::WaitForInputTaken(const std::map<pid_t, std::string>& before) {
  WaitUntil(
      [&] {
        const std::map<pid_t, std::string> now = InputTaken();
        if (now.size() != before.size()) return true;
        for (const auto& [pid, taken] : now) {
          const auto was = before.find(pid);
          if (was == before.end()) return true;
          if (!taken.empty() && !was->second.empty() && taken != was->second) return true;
        }
        return false;
      },
      5s);
}

// The title bar's button `fromRight` places from its right end (0 the close
// button, 2 minimise).
void Walk::TitleBarClick(const Seen& w, int fromRight) {
  if (fromRight == 2)
    if (const Box minimize = X().MinimizeButton(w.window.window); minimize.Valid()) {
      Click(minimize);
      return;
    }
  const Box frame = X().FrameOf(w.window.window);
  const int title = X().TitleBarHeight(w.window.window);
  // openbox's buttons are a little narrower than the title bar, two pixels apart.
  const int button = title - 4 + 2;
  ClickAt(frame.x + frame.w - title / 2 - 1 - fromRight * button, frame.y + title / 2);
}

// A point where the window lies on top: the middle of its title bar where
// that is in sight, else the first of a grid over its frame.
std::optional<std::pair<int, int>> Walk::VisiblePoint(const Seen& w) {
  const Box frame = X().FrameOf(w.window.window);
  const int title = X().TitleBarHeight(w.window.window);
  if (title > 0 && X().ClientAt(frame.x + frame.w / 3, frame.y + title / 2) == w.window.window)
    return std::pair{frame.x + frame.w / 3, frame.y + title / 2};
  const Box screen = X().ScreenBox();
  for (int y = std::max(frame.y, 0) + 5; y < std::min(frame.y + frame.h, screen.h); y += 40)
    for (int x = std::max(frame.x, 0) + 5; x < std::min(frame.x + frame.w, screen.w); x += 40)
      if (X().ClientAt(x, y) == w.window.window) return std::pair{x, y};
  return std::nullopt;
}

std::string Walk::OpenAndCheck(pid_t pid, const std::string& window, const std::string& path, const std::string& what) {
  const Box caption = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + path), X());
  if (!caption.Valid()) return "";
  Click(caption);
  return DroppedUnder(pid, caption, what);
}

// Does the step; a finding of (b) or (f), or none.
std::string Walk::Do(const std::string& step) {
  std::istringstream in(step);
  std::string verb, program, window, rest;
  in >> verb;
  if (verb == "start") {
    in >> program;
    if (program != "DIVEVED") beforeFailedLaunch_.reset();
    beforeStart_ = PrintRoot();
    handStarted_ = SpawnProgram(Program(program), {}, WalkEnvironment(), log_, root_);
    names_[handStarted_] = program;
    return "";
  }
  if (verb == "key") {
    in >> rest;
    X().Key(KeyNames().at(rest));
    return "";
  }
  if (verb == "expect") {
    in >> rest;
    // The checks owed once every program is idle are made first. On a busy
    // machine the program that makes one due (a GAME that fails at its
    // start) may not have ended yet when the screen first looks settled:
    // the endings are read again until the check is made or the time is up.
    for (const auto start = std::chrono::steady_clock::now();
         made_.count(rest) == 0 && std::chrono::steady_clock::now() - start < kSettleLimit;
         std::this_thread::sleep_for(200ms)) {
      std::string found = EndingsCheck();
      if (found.empty()) found = FailedLaunchCheck();
      if (found.empty()) found = RoadCheck();
      if (!found.empty()) return found;
    }
    return made_.erase(rest) != 0 ? ""
                                  : "the replay expected the check " + rest +
                                        " to be made since the last step that "
                                        "expected it; it was not";
  }
  if (verb == "wait") {
    int seconds = 0;
    in >> seconds;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return "";
  }
  if (verb == "alttab") {
    X().KeyDown(kAlt);
    std::this_thread::sleep_for(100ms);
    X().Key(kTab);
    std::this_thread::sleep_for(300ms);
    X().KeyUp(kAlt);
    return "";
  }
  if (verb == "cut" || verb == "remove") {
    // The file's name may hold blanks ("RED SOX"): a cut's size is the
    // last word.
    std::string file;
    std::getline(in >> std::ws, file);
    uintmax_t size = 0;
    if (verb == "cut") {
      const size_t blank = file.rfind(' ');
      if (blank == std::string::npos) return "";
      size = std::stoull(file.substr(blank + 1));
      file.erase(blank);
    }
    cut_.insert(file);
    beforeFailedLaunch_.reset();
    std::error_code ec;
    if (verb == "cut")
      fs::resize_file(root_ / file, size, ec);
    else
      fs::remove(root_ / file, ec);
    return "";
  }
  in >> program;
  const pid_t pid = Resolve(program);
  if (pid == 0) return "";
  if (verb == "popup") {
    std::getline(in >> std::ws, rest);
    // A submenu opened by the step before may not be shown yet: looked for
    // until it is, or until nothing is at work any more (judged before the
    // look, which wakes the program).
    Box item;
    WaitUntil(
        [&] {
          const bool atRest = AtWork().empty();
          return (item = ParseBox(AskProbe(folder_ / "probe", pid, "popup " + rest), X())).Valid() || atRest;
        },
        X().Popups(pid).empty() ? 0s : kSettleLimit);
    if (!item.Valid()) return "";
    // The game left is judged as the person comes back to it.
    const std::string left = rest == "Continue Saved Game" ? LeftGameCheck() : "";
    X().MoveTo(item.x + 4, item.CenterY());
    std::this_thread::sleep_for(100ms);
    Click(item);
    return left;
  }
  in >> window;
  std::getline(in >> std::ws, rest);
  // The window named, the topmost of several of that id.
  std::optional<Seen> shown;
  for (const Seen& s : Look().windows)
    if (s.pid == pid && strcasecmp(s.Id().c_str(), window.c_str()) == 0 && (!shown || s.stack > shown->stack))
      shown = s;
  if (!shown) return "";
  if (window == "box")
    if (const std::vector<std::string> box = AskProbe(folder_ / "probe", pid, "box"); !box.empty())
      std::cout << "  (the box says \"" << box.front() << "\")" << std::endl;
  const std::string what = program + " " + window + " \"" + rest + "\"";
  if (verb == "menu") return OpenAndCheck(pid, window, rest, "the menu " + what);
  if (verb == "list") return OpenAndCheck(pid, window, rest, "the list " + what);
  if (verb == "click") {
    const Box place = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + rest), X());
    const std::string left = rest.find("Continue Saved Game") != std::string::npos ? LeftGameCheck() : "";
    if (place.Valid()) Click(place);
    if (rest == "Exit and Continue Current Game Later") leftState_ = "pending";
    if (place.Valid() && program == "GAME" && strcasecmp(window.c_str(), "frmTVR1") == 0 && rest == "Pitch") ++pitches_;
    return left;
  }
  if (verb == "rightclick") {
    const Box place = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + rest), X());
    if (!place.Valid()) return "";
    X().MoveTo(place.CenterX(), place.CenterY());
    std::this_thread::sleep_for(60ms);
    X().Press(3);
    std::this_thread::sleep_for(40ms);
    X().Release(3);
    return "";
  }
  if (verb == "type") {
    const size_t blank = rest.rfind(' ');
    if (blank != std::string::npos &&
        ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + rest.substr(0, blank)), X()).Valid())
      TypeInto(pid, window, rest.substr(0, blank), rest.substr(blank + 1));
    return "";
  }
  if (verb == "clickwin") {
    if (const auto point = VisiblePoint(*shown)) ClickAt(point->first, point->second);
    return "";
  }
  if (verb == "windowlist") {
    AskToActivate(X().Connection(), shown->window.window);
    return "";
  }
  if (verb == "close") {
    TitleBarClick(*shown, 0);
    return "";
  }
  if (verb == "minimise") {
    TitleBarClick(*shown, 2);
    return "";
  }
  if (verb == "move") {
    std::istringstream by(rest);
    int dx = 0, dy = 0;
    by >> dx >> dy;
    const Box frame = X().FrameOf(shown->window.window);
    const int title = X().TitleBarHeight(shown->window.window);
    const int x = frame.x + frame.w / 3, y = frame.y + title / 2;
    X().MoveTo(x, y);
    std::this_thread::sleep_for(60ms);
    X().Press();
    for (int i = 1; i <= 5; ++i) {
      std::this_thread::sleep_for(30ms);
      X().MoveTo(x + dx * i / 5, std::max(0, y + dy * i / 5));
    }
    X().Release();
    return "";
  }
  return "";
}

}  // namespace tvr::desktop
