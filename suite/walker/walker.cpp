// The walker: a person's actions drawn at random from what the screen offers
// at each step, on a fresh demo root, on a real display with a real window
// manager and real input (desktop_test_fixture.h), across every program and
// every hand-back between them. After every step it checks:
//   (a) while a program of the suite runs, a window of the suite is shown
//       (the blank-screen watch), and the active window is one that takes
//       keys: a window of the suite, taking input, the modal one where there
//       is one, never a backdrop;
//   (b) a menu or a drop-down list opened drops under its caption or box
//       (above the box only where the screen has no room under it);
//   (c) no program crashes, hangs (no answer for 30 s) or ends with an
//       unexplained status (a signal, or a code other than 0, 1, 3 and 4,
//       those the programs' pages name);
//   (d) a start by hand refused or failed leaves the root's files and rows
//       as they were, but for the stopped-game note; and a start one
//       program makes of another that fails at its start (DIVEVED's of a
//       GAME that shows no window but its box, or a quick game's Quick Play
//       Linescore, and ends with a failure) is
//       undone by the time a DIVEVED is back and idle: the root's files and
//       rows as they were before the step that launched it, but for the
//       stopped-game note and the launch's kept files (ReadiedGameFiles);
//       and a start the person leaves on its road (Pick Teams, Game
//       Conditions, or Play Game's Select Team or Auto Play closed,
//       cancelled or refused, no GAME started) has the root's files and rows
//       as they were before the step that opened the road, but for the files
//       the walk cut meanwhile, once DIVEVED is back and idle;
//   (e) the season adds up whenever no program works on it: every posted
//       game once in QPLog and once in BoxScore, its box score's innings
//       summing to its runs and its runs those of the game log, and each
//       club's won-lost the games it won and lost in the log;
//   (f) a game left for later is as it was left when Continue Saved Game
//       takes it up again: every item of its state file but DIVEVED's own
//       working values and its windows' flags, and the game's lines in
//       every statistics file of its two clubs.
//
//   walker --seed S --steps N [--replay FILE] [--known TEXT]...
//
// A third of the steps, and most of them once the walk has taken one, follow
// the road to a game played on GAME's main window (OnTheRoad); the walk ends
// telling how many pitches it played there.
//
// A file of steps (--replay) holds one step a line, as a walk prints them;
// "#" begins a comment, and "expect CHECK" is a finding unless the check
// named was made since the step before that expected it: failed-launch,
// abandoned-start, left-game (the checks (d) and (f)) or main-window (GAME's
// main window shown). The files of replays/ are walked in CTest against the
// programs as built (Walk.Replay/NAME): each road walked for real, its check
// made and passed.
//
// --known: a finding that holds TEXT is printed as known and the walk goes
// on (to walk past a fault already reported while it is mended).
//
// On a finding it stops and prints the seed, the step, what broke and the
// steps to replay it (also kept in the walk's folder as "replay", for
// --replay); it ends with "walked N steps". scripts/walk runs it.

#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <iostream>
#include <random>

#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/root_files_test_support.h"
#include "suite/desktop_test_fixture.h"

namespace tvr::desktop {
namespace {

struct WalkOptions {
  uint64_t seed = 1;
  int steps = 20;
  std::string replay;              // a file of steps to take in place of drawn ones
  std::vector<std::string> known;  // findings noted and walked past: a text each holds
};
WalkOptions& Options() {
  static WalkOptions options;
  return options;
}

constexpr const char* kBackdrop = "Tolvara II";
constexpr auto kHang = 30s;
constexpr auto kKeysWithin = 2s;
constexpr uint32_t kAlt = 0xffe9;

const std::map<std::string, uint32_t>& KeyNames() {
  static const std::map<std::string, uint32_t> keys{
      {"Space", kSpace}, {"Escape", kEscape}, {"Return", kReturn}, {"Tab", kTab},    {"Alt", kAlt},
      {"Down", 0xff54},  {"Up", 0xff52},      {"Right", 0xff53},   {"Left", 0xff51}, {"BackSpace", kBackSpace},
      {"h", 'h'},        {"c", 'c'},          {"x", 'x'},          {"1", '1'},       {"7", '7'}};
  return keys;
}

// The files of the root as they are, each its size and a hash of its bytes,
// and the rows of the database table by table (the stopped-game note left
// out). What differs between two of them, one line a difference.
using RootPrint = std::map<std::string, std::string>;

std::vector<std::string> Differences(const RootPrint& before, const RootPrint& after) {
  std::vector<std::string> lines;
  for (const auto& [name, print] : before)
    if (const auto found = after.find(name); found == after.end())
      lines.push_back(name + " is gone");
    else if (found->second != print)
      lines.push_back(name + " changed");
  for (const auto& [name, print] : after)
    if (before.count(name) == 0) lines.push_back(name + " is new");
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "; ") + line;
  return text;
}

class Walk : public DesktopTest {
 protected:
  void WalkIt();

 private:
  // ---- what is on the screen
  std::vector<ProcessInfo> SuitePrograms() {
    std::vector<ProcessInfo> programs;
    for (const ProcessInfo& p : RunningDescendants())
      if (IsSuiteProgram(p.name)) programs.push_back(p);
    return programs;
  }
  pid_t Newest(const std::string& name) {
    pid_t newest = 0;
    for (const ProcessInfo& p : SuitePrograms())
      if (p.name == name && p.pid > newest) newest = p.pid;
    return newest;
  }
  // The id by which the probe finds a window: "box" for a message box.
  static std::string IdOf(const ShownWindow& w) {
    return w.modal && w.id.find("MessageBox") != std::string::npos ? "box" : w.id;
  }
  struct Offered {
    std::string kind, path;
    Box box;
  };
  const Offered& Toward(const std::vector<Offered>& from);
  std::vector<Offered> Parse(const std::vector<std::string>& lines) {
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
  std::vector<Offered> OffersOf(pid_t pid, const ShownWindow& w) {
    std::vector<Offered> reachable;
    for (const Offered& o : Parse(AskProbe(folder_ / "probe", pid, "offers " + IdOf(w))))
      if (X().ClientAt(o.box.CenterX(), o.box.CenterY()) == w.window) reachable.push_back(o);
    return reachable;
  }

  // The programs' environment: the walk's seed, and the endings of the
  // programs a starter waits for itself noted for the walk.
  std::vector<std::string> WalkEnvironment() const {
    std::vector<std::string> env = Environment();
    for (std::string& e : env)
      if (e.rfind("TVR_SEED=", 0) == 0) e = "TVR_SEED=" + std::to_string(Options().seed % 1000000);
    env.push_back("TVR_UI_ENDINGS=" + Endings().string());
    return env;
  }

  // ---- the steps
  std::string Draw();
  std::string Do(const std::string& step);
  std::string OpenAndCheck(pid_t pid, const std::string& window, const std::string& path, const std::string& what);
  std::string DroppedUnder(pid_t pid, const Box& caption, const std::string& what);
  void TitleBarClick(const ShownWindow& w, int fromRight);

  // ---- the checks
  std::string Settle();
  std::string KeysCheck();
  std::string SeasonCheck();
  std::string EndingsCheck();
  // withLaunchNotes false: the files a launch kept to put back
  // (ReadiedGameFiles) left out.
  RootPrint PrintRoot(bool withLaunchNotes = true);
  std::string LeftGame();
  std::string LeftGameCheck();
  std::string AbandonedStartCheck();
  bool PostingUnfinished();

  std::mt19937_64 random_;
  bool onTheRoad_ = false;  // the walk follows the road to a game on the screen
  std::vector<std::string> steps_;
  std::map<pid_t, std::string> names_;
  std::set<pid_t> boxed_;  // programs that showed a message box
  std::set<pid_t> ended_;
  size_t endingsRead_ = 0;
  std::set<std::string> cut_;  // files the walk cut short or removed
  // The game left for later (LeftGame) as it was left, "pending" until its
  // GAME has ended; its season, and its clubs' folders in the root.
  std::string leftState_;
  std::optional<CurrentSeason> leftSeason_;
  std::vector<std::string> leftFolders_;
  // The checks made, how often (a replay's "expect" asks for one since the
  // last), and the times each was made in the walk.
  std::set<std::string> made_;
  std::map<std::string, int> madeInAll_;
  void Made(const std::string& check) {
    made_.insert(check);
    ++madeInAll_[check];
  }
  int step_ = 0, pitches_ = 0;  // pitches played on GAME's main window
  std::optional<RootPrint> beforeStart_;
  pid_t handStarted_ = 0;
  // (d) for a start DIVEVED makes: the root before a step DIVEVED alone
  // took, the GAME processes that showed a window of their own, and the
  // root before the launch of a GAME that failed at its start, with the
  // time it ended.
  std::optional<RootPrint> beforeStep_;
  int beforeStepAt_ = 0;
  // A start on its road: the root before the step that opened it, the
  // DIVEVED showing it and the window.
  struct Road {
    RootPrint before;
    pid_t diveved;
    std::string window;
  };
  std::optional<Road> road_;
  std::set<pid_t> gameShown_, gamesSeen_;
  bool settled_ = true;  // the last step ended with every program idle, every ending taken
  std::optional<RootPrint> beforeFailedLaunch_;
  std::string failedLaunch_;
  std::string FailedLaunchCheck();
  void NoteBeforeStep(const std::string& action);
};

template <class T>
const T& Pick(std::mt19937_64& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

// Whether the offer `path` lies on the road to a game played in GAME's main
// window: DIVEVED's Play Non Scheduled Game (Pick Teams, Game Conditions) or
// its schedule's Manual Game, GAME's Auto Lineups and its substitution
// menu's Game, then the pitches. By whole captions: "Quick Play Game" or
// "Board Game" leave the road.
bool OnTheRoad(const std::string& path) {
  static const std::set<std::string> road{"Menu",
                                          "Game",
                                          "Play Non Scheduled Game",
                                          "Play Scheduled Game",
                                          "Play - Pre Set Season Game",
                                          "Manual Game",
                                          "OK",
                                          "JULY",
                                          "NIGHT",
                                          "Play TVR",
                                          "Lineup Options",
                                          "Auto Lineups",
                                          "Pitch"};
  // The all-star clubs have no lineups of their own to play with.
  const bool club = path.rfind("Hometeam>", 0) == 0 || path.rfind("visitorteam>", 0) == 0;
  return road.count(path) != 0 || (club && path.find("All Stars") == std::string::npos);
}

// One of `from`, drawn as a whole, or, a third of the time, among those on
// the road to a game played in GAME's main window, where a walk drawn evenly
// seldom comes. A walk that took a step of the road goes on along it most
// of the time, as a person set on playing a game does, until the road ends
// or it wanders off.
const Walk::Offered& Walk::Toward(const std::vector<Offered>& from) {
  std::vector<const Offered*> toward;
  for (const Offered& o : from)
    if (OnTheRoad(o.path)) toward.push_back(&o);
  const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
  if (toward.empty() || roll >= (onTheRoad_ ? 85 : 33)) {
    const Offered& chosen = Pick(random_, from);
    onTheRoad_ = onTheRoad_ && OnTheRoad(chosen.path);
    return chosen;
  }
  onTheRoad_ = true;
  // A list's items count as one step of the road: its OK is not lost among
  // them.
  const auto group = [](const Offered* o) { return o->path.substr(0, o->path.find('>')); };
  const std::string chosen = group(Pick(random_, toward));
  std::vector<const Offered*> items;
  for (const Offered* o : toward)
    if (group(o) == chosen) items.push_back(o);
  return *Pick(random_, items);
}

std::string Walk::Draw() {
  const std::vector<ProcessInfo> programs = SuitePrograms();
  std::uniform_int_distribution<int> percent(0, 99);
  // On the road, the keys and the title bars are left alone most of the time.
  const int roll = onTheRoad_ && percent(random_) < 80 ? 20 + percent(random_) % 80 : percent(random_);
  if (programs.empty()) onTheRoad_ = false;
  static const std::vector<std::string> names{"DIVEVED", "DIVEVED", "DIVEVED",  "GAME",
                                              "DERIZOZ", "Scorvex", "TVRImport"};
  if (programs.empty() || roll < 3) {
    if (roll < 1 || (programs.empty() && percent(random_) < 3)) {
      // A data file of the root cut short or removed.
      std::vector<std::string> files;
      for (const auto& entry : fs::recursive_directory_iterator(root_))
        if (entry.is_regular_file() && entry.path().filename() != "TVR.db" &&
            entry.path().filename().string().rfind("TVR.db", 0) != 0)
          files.push_back(fs::relative(entry.path(), root_).string());
      if (!files.empty()) {
        const std::string file = Pick(random_, files);
        return percent(random_) < 50 ? "remove " + file
                                     : "cut " + file + " " + std::to_string(fs::file_size(root_ / file) / 2);
      }
    }
    return "start " + Pick(random_, names);
  }
  // The windows shown; a person acts mostly in the active one.
  struct Seen {
    pid_t pid;
    std::string program;
    ShownWindow window;
  };
  std::vector<Seen> shown;
  for (const ProcessInfo& p : programs)
    for (const ShownWindow& w : Windows(p.pid))
      if (w.title != kBackdrop && w.window != 0 && X().Viewable(w.window) && !IdOf(w).empty())
        shown.push_back({p.pid, p.name, w});
  if (roll < 12 || shown.empty()) {
    static const std::vector<std::string> keys{"Escape", "Alt",   "Tab", "Return", "Space", "Down",
                                               "Up",     "Right", "h",   "x",      "7",     "alttab"};
    const std::string key = Pick(random_, keys);
    return key == "alttab" ? key : "key " + key;
  }
  const xcb_window_t active = X().Active();
  const auto front = std::find_if(shown.begin(), shown.end(), [&](const Seen& s) { return s.window.window == active; });
  const Seen& seen = front != shown.end() && (onTheRoad_ || percent(random_) < 75) ? *front : Pick(random_, shown);
  const std::string at = seen.program + " " + IdOf(seen.window);
  // A window without a title bar is minimised, moved and closed by no
  // person's hand.
  if (roll < 20 && X().TitleBarHeight(seen.window.window) > 0) {
    const int what = percent(random_);
    if (what < 35) return "minimise " + at;
    if (what < 55) return "alttab";
    if (what < 75) {
      std::uniform_int_distribution<int> shift(-200, 200);
      return "move " + at + " " + std::to_string(shift(random_)) + " " + std::to_string(shift(random_));
    }
    if (what < 90) return "close " + at;
    return "clickwin " + at;
  }
  if (!X().Popups(seen.pid).empty()) {
    const std::vector<Offered> items = Parse(AskProbe(folder_ / "probe", seen.pid, "popups"));
    if (!items.empty() && (onTheRoad_ || percent(random_) < 85))
      return "popup " + seen.program + " " + Toward(items).path;
    return "key Escape";
  }
  const std::vector<Offered> offers = OffersOf(seen.pid, seen.window);
  if (offers.empty()) return "clickwin " + at;
  const Offered& o = Toward(offers);
  if (o.kind == "menu") return "menu " + at + " " + o.path;
  if (o.kind == "list") return "list " + at + " " + o.path;
  if (o.kind == "text") {
    static const std::vector<std::string> texts{"1", "5", "12", "x", "0", "99"};
    return "type " + at + " " + o.path + " " + Pick(random_, texts);
  }
  return "click " + at + " " + o.path;
}

// The title bar's button `fromRight` places from its right end (0 the close
// button, 1 maximise, 2 minimise).
void Walk::TitleBarClick(const ShownWindow& w, int fromRight) {
  const Box frame = X().FrameOf(w.window);
  const int title = X().TitleBarHeight(w.window);
  // openbox's buttons are a little narrower than the title bar, two pixels apart.
  const int button = title - 4 + 2;
  ClickAt(frame.x + frame.w - title / 2 - 1 - fromRight * button, frame.y + title / 2);
}

// Where the menu or list that opened under the caption lies: under it, or
// above it where there is no room under it. A finding, or none.
std::string Walk::DroppedUnder(pid_t pid, const Box& caption, const std::string& what) {
  std::vector<xcb_window_t> popups;
  if (!WaitUntil([&] { return !(popups = X().Popups(pid)).empty(); }, 3s)) return "";
  std::this_thread::sleep_for(150ms);  // where it settles
  popups = X().Popups(pid);
  if (popups.empty()) return "";
  Box dropped = X().BoxOf(popups.front());
  for (const xcb_window_t popup : popups) {
    const Box b = X().BoxOf(popup);
    if (std::abs(b.x - caption.x) + std::abs(b.y - caption.y - caption.h) <
        std::abs(dropped.x - caption.x) + std::abs(dropped.y - caption.y - caption.h))
      dropped = b;
  }
  const int screenW = 1280, screenH = 1024;
  const bool xRight = std::abs(dropped.x - caption.x) <= kMenuSlack ||
                      (caption.x + dropped.w > screenW && dropped.x + dropped.w <= screenW);
  const bool under = std::abs(dropped.y - (caption.y + caption.h)) <= kMenuSlack;
  const bool above =
      caption.y + caption.h + dropped.h > screenH && std::abs(dropped.y + dropped.h - caption.y) <= kMenuSlack;
  if (xRight && (under || above)) return "";
  return what + " dropped at (" + std::to_string(dropped.x) + "," + std::to_string(dropped.y) + ") " +
         std::to_string(dropped.w) + "x" + std::to_string(dropped.h) + ", not under its box at (" +
         std::to_string(caption.x) + "," + std::to_string(caption.y + caption.h) + ")";
}

std::string Walk::OpenAndCheck(pid_t pid, const std::string& window, const std::string& path, const std::string& what) {
  const Box caption = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + path), X());
  if (!caption.Valid()) return "";
  Click(caption);
  return DroppedUnder(pid, caption, what);
}

// Does the step; a finding of (b), or none.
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
    // The checks owed once every program is idle are made first.
    if (made_.count(rest) == 0) {
      WaitUntil(
          [&] {
            const std::vector<ProcessInfo> programs = SuitePrograms();
            return std::all_of(programs.begin(), programs.end(),
                               [&](const ProcessInfo& p) { return WaitsForAnEvent(p.pid); });
          },
          kHang);
      std::string found = FailedLaunchCheck();
      if (found.empty()) found = AbandonedStartCheck();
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
    X().Key(kTab);
    std::this_thread::sleep_for(100ms);
    X().KeyUp(kAlt);
    return "";
  }
  if (verb == "cut" || verb == "remove") {
    std::string file;
    in >> file;
    uintmax_t size = 0;
    in >> size;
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
  const pid_t pid = Newest(program);
  if (pid == 0) return "";
  if (verb == "popup") {
    std::getline(in >> std::ws, rest);
    const Box item = ParseBox(AskProbe(folder_ / "probe", pid, "popup " + rest), X());
    if (!item.Valid()) return "";
    // The game left is judged as the person comes back to it.
    const std::string left = rest == "Continue Saved Game" ? LeftGameCheck() : "";
    X().MoveTo(item.x + 4, item.CenterY());
    std::this_thread::sleep_for(100ms);
    Click(item);
    // A submenu opened: it must drop beside its item, which the window
    // system places; a drop-down's list is checked when opened.
    return left;
  }
  in >> window;
  std::getline(in >> std::ws, rest);
  std::optional<ShownWindow> shown;
  for (const ShownWindow& w : Windows(pid))
    if (strcasecmp(IdOf(w).c_str(), window.c_str()) == 0 && w.window != 0) shown = w;
  if (!shown) return "";
  const std::string what = program + " " + window + " \"" + rest + "\"";
  if (verb == "menu") return OpenAndCheck(pid, window, rest, "the menu " + what);
  if (verb == "list") return OpenAndCheck(pid, window, rest, "the list " + what);
  if (verb == "click") {
    const Box place = ParseBox(AskProbe(folder_ / "probe", pid, "place " + window + " " + rest), X());
    const std::string left = rest.find("Continue Saved Game") != std::string::npos ? LeftGameCheck() : "";
    if (place.Valid()) Click(place);
    if (rest == "Exit and Continue Current Game Later") leftState_ = "pending";
    if (place.Valid() && program == "GAME" && window == "frmTVR1" && rest == "Pitch") ++pitches_;
    return left;
  }
  if (verb == "type") {
    const size_t blank = rest.rfind(' ');
    if (blank != std::string::npos) TypeInto(pid, window, rest.substr(0, blank), rest.substr(blank + 1));
    return "";
  }
  if (verb == "clickwin") {
    const Box b = X().BoxOf(shown->window);
    ClickAt(b.CenterX(), b.y + 4);
    return "";
  }
  if (verb == "close") {
    TitleBarClick(*shown, 0);
    return "";
  }
  if (verb == "minimise") {
    // openbox draws the maximise button even where the window may not be
    // maximised.
    TitleBarClick(*shown, 2);
    return "";
  }
  if (verb == "move") {
    std::istringstream by(rest);
    int dx = 0, dy = 0;
    by >> dx >> dy;
    const Box frame = X().FrameOf(shown->window);
    const int title = X().TitleBarHeight(shown->window);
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

// The programs' endings seen since the last look: a crash, or a status
// with nothing said. A finding, or none.
std::string Walk::EndingsCheck() {
  std::vector<hand_over::Ending> endings;
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) break;
    hand_over::Ending e;
    e.pid = info.si_pid;
    e.program = ProgramName(e.pid);
    int status = 0;
    ::waitpid(e.pid, &status, 0);
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (names_.count(e.pid) != 0) e.program = names_[e.pid];
    endings.push_back(e);
  }
  // Those a starter that stays open waited for itself.
  std::istringstream waited(ReadText(Endings()).substr(std::min(endingsRead_, ReadText(Endings()).size())));
  endingsRead_ = ReadText(Endings()).size();
  for (hand_over::Ending e; waited >> e.when >> e.pid >> e.code && std::getline(waited >> std::ws, e.program);)
    endings.push_back(e);
  for (const hand_over::Ending& e : endings) {
    ended_.insert(e.pid);
    if (!IsSuiteProgram(e.program)) continue;
    const std::string who = e.program + " (" + std::to_string(e.pid) + ")";
    if (e.code > 128) return who + " was ended by signal " + std::to_string(e.code - 128);
    // A game played, or posted, since the step: the root before it is no
    // longer the root before the launch of a GAME that fails after it.
    if (e.code == 0 && e.program != "DIVEVED") beforeStep_.reset();
    if (e.code == 0) continue;
    if (e.program == "GAME" && e.pid != handStarted_ && gameShown_.count(e.pid) == 0 && e.code != 3 && beforeStep_ &&
        !beforeFailedLaunch_) {
      beforeFailedLaunch_ = std::move(beforeStep_);
      beforeStep_.reset();
      failedLaunch_ = who + " ended with " + std::to_string(e.code) + " at its start";
    }
    // The statuses the programs' pages name: a failure told (1), a game
    // over (3), a start refused (4).
    if (e.code != 1 && e.code != 3 && e.code != 4) return who + " ended with status " + std::to_string(e.code);
    if (e.pid == handStarted_ && beforeStart_) {
      const std::vector<std::string> changed = Differences(*beforeStart_, PrintRoot());
      beforeStart_.reset();
      if (!changed.empty())
        return who + ", started by hand, ended with " + std::to_string(e.code) +
               " and changed the root: " + Joined(changed);
    }
  }
  return "";
}

// Waits until every program of the suite answers (or has ended), noting
// their boxes; a finding of (c), or none.
std::string Walk::Settle() {
  std::this_thread::sleep_for(300ms);
  std::map<pid_t, std::chrono::steady_clock::time_point> silentSince;
  for (;;) {
    if (std::string found = EndingsCheck(); !found.empty()) return found;
    bool all = true;
    const auto now = std::chrono::steady_clock::now();
    for (const ProcessInfo& p : SuitePrograms()) {
      names_.emplace(p.pid, p.name);
      if (p.name == "GAME") gamesSeen_.insert(p.pid);
      if (!AskProbe(folder_ / "probe", p.pid, "clicks").empty()) {
        for (const ShownWindow& w : Windows(p.pid))
          if (w.modal && w.id.find("MessageBox") != std::string::npos)
            boxed_.insert(p.pid);
          else if (p.name == "GAME" && w.title != kBackdrop && strcasecmp(w.id.c_str(), "frmTVR53") != 0) {
            gameShown_.insert(p.pid);
            if (strcasecmp(w.id.c_str(), "frmTVR1") == 0 && made_.count("main-window") == 0) Made("main-window");
          }
        silentSince.erase(p.pid);
        continue;
      }
      all = false;
      const auto since = silentSince.emplace(p.pid, now).first->second;
      if (now - since > kHang && ::kill(p.pid, 0) == 0)
        return p.name + " (" + std::to_string(p.pid) + ") has not answered for 30 s";
    }
    if (all) break;
    std::this_thread::sleep_for(100ms);
  }
  if (handStarted_ != 0 && beforeStart_) {
    // The program started by hand shows its first window, or ends.
    const auto runs = [&] {
      const std::vector<ProcessInfo> programs = SuitePrograms();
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

// (a): the active window takes the keys.
std::string Walk::KeysCheck() {
  std::string why;
  const auto fine = [&] {
    std::map<pid_t, std::vector<ShownWindow>> windows;
    bool anyShown = false;
    for (const ProcessInfo& p : SuitePrograms()) windows[p.pid] = Windows(p.pid);
    for (const Client& c : X().Clients())
      if (windows.count(c.pid) != 0 && c.viewable && !c.hidden && c.title != kBackdrop) anyShown = true;
    if (!anyShown) return true;  // nothing to type into, or all minimised by the walk
    const xcb_window_t active = X().Active();
    if (active == 0) {
      why = "no window is active: the keys go nowhere";
      return false;
    }
    const pid_t pid = X().PidOf(active);
    const std::string title = X().Title(active);
    if (windows.count(pid) == 0) {
      why = "the active window \"" + title + "\" (" + std::to_string(active) + ", " +
            (pid != 0 ? ProgramName(pid) + " " + std::to_string(pid) : std::string("no process named")) +
            ") is none of the suite's";
      return false;
    }
    if (title == kBackdrop) {
      why = "the backdrop of " + ProgramName(pid) + " is the active window";
      return false;
    }
    bool modal = false, found = false, enabled = false;
    for (const ShownWindow& w : windows[pid]) modal = modal || w.modal;
    for (const ShownWindow& w : windows[pid])
      if (w.window == active) found = true, enabled = w.enabled && (w.modal || !modal);
    if (!found) return true;  // a window of the program the probe does not list (a tool tip)
    if (!enabled) {
      why = "the active window \"" + title + "\" of " + ProgramName(pid) +
            (modal ? " lies under a modal window" : " takes no input (set aside)");
      return false;
    }
    return true;
  };
  if (WaitUntil(fine, kKeysWithin)) return "";
  // The window of a program on its way out (a refused start's box just
  // answered) is let go with it: judged once it has gone.
  const pid_t owner = X().PidOf(X().Active());
  if (owner != 0 && ::kill(owner, 0) == 0 && IsSuiteProgram(ProgramName(owner))) {
    const std::vector<ProcessInfo> running = SuitePrograms();
    if (std::none_of(running.begin(), running.end(), [&](const ProcessInfo& p) { return p.pid == owner; }) &&
        WaitUntil(fine, kHang))
      return "";
  }
  // A program busy meanwhile is not judged.
  for (const ProcessInfo& p : SuitePrograms())
    if (AskProbe(folder_ / "probe", p.pid, "windows").empty() && !WaitsForAnEvent(p.pid)) return "";
  return fine() ? "" : why;
}

// The root before a step DIVEVED alone takes that may start GAME (a click,
// a menu's item, a key), kept while the GAME it started runs.
void Walk::NoteBeforeStep(const std::string& action) {
  const std::vector<ProcessInfo> programs = SuitePrograms();
  if (std::any_of(programs.begin(), programs.end(), [](const ProcessInfo& p) { return p.name == "GAME"; })) return;
  if (programs.empty()) {
    beforeStep_.reset();
    return;
  }
  // The step before left programs at work, or an ending not yet taken (a
  // GAME that failed as it started): the root before it is kept for them.
  if (!settled_) return;
  const std::string verb = action.substr(0, action.find(' '));
  // A replay's wait or expect does nothing on the screen.
  if (verb == "wait" || verb == "expect") return;
  const bool divevedAlone = !programs.empty() && std::all_of(programs.begin(), programs.end(),
                                                             [](const ProcessInfo& p) { return p.name == "DIVEVED"; });
  if (divevedAlone && (verb == "click" || verb == "popup" || verb == "key")) {
    beforeStep_ = PrintRoot(false);
    beforeStepAt_ = step_;
  } else
    beforeStep_.reset();
}

// (d) for a start DIVEVED made of a GAME that failed at its start: once a
// DIVEVED started since is back and every program idle, the root is as it
// was before the launch. A walk that changed the root meanwhile by hand (a
// file cut, another program started) gives nothing to compare with.
std::string Walk::FailedLaunchCheck() {
  if (!beforeFailedLaunch_) return "";
  bool back = false;
  for (const ProcessInfo& p : SuitePrograms()) {
    if (p.name != "DIVEVED" || !WaitsForAnEvent(p.pid)) return "";
    back = back || p.pid > 0;
  }
  if (!back) return "";
  const std::vector<std::string> changed = Differences(*beforeFailedLaunch_, PrintRoot(false));
  beforeFailedLaunch_.reset();
  Made("failed-launch");
  if (changed.empty()) return "";
  return failedLaunch_ + ", and DIVEVED back does not have the root as before the launch: " + Joined(changed);
}

// (d) for a start the person left on its road: Pick Teams, Game Conditions,
// Select Team or Auto Play shown by the one DIVEVED running, then gone with
// no GAME started and DIVEVED idle; the root is then as it was before the
// step that opened the road, but for the files the walk cut. A program
// started meanwhile (a start refused) gives nothing to compare with.
std::string Walk::AbandonedStartCheck() {
  static const std::set<std::string> roadWindows{"frmpre2", "frmpre9", "frmpre10", "frmpre18"};
  const std::vector<ProcessInfo> programs = SuitePrograms();
  if (programs.size() != 1 || programs.front().name != "DIVEVED") {
    road_.reset();
    return "";
  }
  const pid_t diveved = programs.front().pid;
  const std::vector<ShownWindow> windows = Windows(diveved);
  // Select Team is a start's only when Play Game asked it (Roster
  // Management asks it too).
  const bool playGame = std::any_of(windows.begin(), windows.end(),
                                    [](const ShownWindow& w) { return strcasecmp(w.id.c_str(), "frmPre8") == 0; });
  for (const ShownWindow& w : windows) {
    std::string id = w.id;
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    if (roadWindows.count(id) == 0 || (id == "frmpre10" && !playGame)) continue;
    if (!road_ && beforeStep_ && beforeStepAt_ == step_) road_ = Road{*beforeStep_, diveved, w.id};
    return "";
  }
  if (!road_) return "";
  const Road road = std::move(*road_);
  road_.reset();
  if (road.diveved != diveved) return "";
  Made("abandoned-start");
  // A file the walk cut meanwhile is left out, and what it changed.
  RootPrint before = road.before, after = PrintRoot(false);
  for (const std::string& file : cut_) before.erase(file), after.erase(file);
  const std::vector<std::string> changed = Differences(before, after);
  if (changed.empty()) return "";
  return "a start left at " + road.window + " with no GAME started changed the root: " + Joined(changed);
}

// (f): the game left for later is as it was left when Continue Saved Game
// takes it up, judged before the person's click (a game played meanwhile,
// or a file of it the walk cut, gives nothing to compare with).
std::string Walk::LeftGameCheck() {
  if (leftState_.empty() || leftState_ == "pending") return "";
  for (const std::string& file : cut_) {
    if (fs::path(file).filename().string().rfind("TVRVAL", 0) == 0) return "";
    for (const std::string& folder : leftFolders_)
      if (file.rfind(folder, 0) == 0) return "";
  }
  Made("left-game");
  const std::string now = LeftGame();
  if (now == leftState_) return "";
  // The first line that differs says what.
  std::istringstream was(leftState_), is(now);
  std::string a, b;
  while (std::getline(was, a) && std::getline(is, b) && a == b) {
  }
  return "the game left for later is not as it was left when Continue Saved Game takes it up: \"" + a + "\" is now \"" +
         b + "\"";
}

// The game left for later as the person would find it again, a line a
// value: every item of its season's state file but DIVEVED's own working
// values and the flags of its windows, then the game's lines (the game part)
// of every statistics file of its two clubs.
std::string Walk::LeftGame() {
  if (!leftSeason_) return "";
  GameState s;
  try {
    if (!LoadSeasonGameState(s, root_, *leftSeason_)) return "no state file";
  } catch (const std::exception& e) {
    return std::string("the state file cannot be read: ") + e.what();
  }
  static const std::set<int> kNotTheGames = {56, 82, 122, 123, 124, 129, 146, 156, 161, 187, 203, 209};
  std::string text;
  state_file_detail::ForEachValue(GameStateItems(), [&](const StateItem& item, int row, int col) {
    if (kNotTheGames.count(item.number) == 0)
      text += state_file_detail::ValueLabel(item, row, col) + " = " +
              state_file_detail::FormatValue(item, s, row, col) + "\n";
  });
  const std::optional<fs::path> season = SeasonFolderPath(root_, leftSeason_->SeasonFolder);
  if (!season) return text;
  leftFolders_.clear();
  for (const std::string& club : {TrimBlanks(s.VisitorTeamName), TrimBlanks(s.HomeTeamName)}) {
    if (club.empty()) continue;
    const fs::path folder = TeamFolder(*season, club);
    leftFolders_.push_back(fs::relative(folder, root_).string() + "/");
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      const std::string ext = file.extension().string();
      std::string part;
      try {
        if (strcasecmp(ext.c_str(), ".BST") == 0) {
          BattingRecord game;
          TakeGamePart(game, ReadBattingRecord(file));
          part = Encode(game).Bytes();
        } else if (strcasecmp(ext.c_str(), ".PST") == 0) {
          PitchingRecord game;
          TakeGamePart(game, ReadPitchingRecord(file));
          part = Encode(game).Bytes();
        } else if (strcasecmp(ext.c_str(), ".TST") == 0) {
          TeamRecord game;
          TakeGamePart(game, ReadTeamRecord(file));
          part = Encode(game).Bytes();
        } else {
          continue;
        }
      } catch (const std::exception& e) {
        part = std::string("unreadable: ") + e.what();
      }
      text += club + "/" + file.filename().string() + " game lines " + std::to_string(std::hash<std::string>{}(part)) +
              "\n";
    }
  }
  return text;
}

RootPrint Walk::PrintRoot(bool withLaunchNotes) {
  RootPrint print;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root_, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), root_).string();
    if (name.rfind("TVR.db", 0) == 0) continue;
    // The posting's staged copies are its own, not the season's.
    if (entry.path().parent_path().filename() == ".posting") continue;
    const std::string bytes = ReadText(entry.path());
    print[name] = std::to_string(bytes.size()) + ":" + std::to_string(std::hash<std::string>{}(bytes));
  }
  try {
    for (const auto& [table, rows] : testing_support::RowsOf(root_ / "TVR.db")) {
      // The stopped-game note is no part of the season (nor is the
      // posting's note of the files it put in place that may not be on the
      // disk yet, which RowsOf leaves out).
      if (table == "StoppedGames" || (!withLaunchNotes && table == "ReadiedGameFiles")) continue;
      std::string text;
      for (const std::string& row : rows) text += row + '\n';
      print["TVR.db:" + table] = std::to_string(std::hash<std::string>{}(text));
    }
  } catch (const std::exception& e) {
    print["TVR.db"] = std::string("unreadable: ") + e.what();
  }
  return print;
}

// Whether a posting is not finished yet (its moves still listed): the root
// is judged once it is.
bool Walk::PostingUnfinished() {
  try {
    Database db(root_ / "TVR.db");
    return db.HasTable("PendingFileMoves") && db.QueryFirst("SELECT COUNT(*) AS n FROM PendingFileMoves")->Int("n") > 0;
  } catch (const std::exception&) {
    return false;
  }
}

// (e): the season adds up. A finding, or none.
std::string Walk::SeasonCheck() {
  try {
    Database db(root_ / "TVR.db");
    if (!db.HasTable("PostedGames")) return "";
    if (PostingUnfinished()) return "";  // a posting not finished: the next start finishes it
    for (const DbRow& p : db.Query("SELECT seasonLeague, Game FROM PostedGames")) {
      const int64_t code = p.Int("seasonLeague"), game = p.Int("Game");
      const std::string which = "game " + std::to_string(game) + " of season " + std::to_string(code);
      const auto log =
          db.Query("SELECT * FROM QPLog WHERE seasonLeague = ? AND Game = ?", {DbValue(code), DbValue(game)});
      const auto box = db.Query("SELECT * FROM BoxScore WHERE l_seasonleague = ? AND l_gamenumber = ?",
                                {DbValue(code), DbValue(game)});
      if (log.size() != 1 || box.size() != 1)
        return which + " is posted, and " + std::to_string(log.size()) + " times in QPLog, " +
               std::to_string(box.size()) + " times in BoxScore";
      for (const char* side : {"v", "h"}) {
        int64_t sum = 0;
        for (int i = 1; i <= 30; ++i)
          sum += box[0].OptionalInt(std::string("l_") + side + "inn" + std::to_string(i)).value_or(0);
        const int64_t runs = box[0].Int(std::string("l_") + side + "runs");
        const int64_t logged = log[0].Int(side[0] == 'v' ? "VisitorScore" : "HomeScore");
        if (sum != runs || runs != logged)
          return which + ": the " + (side[0] == 'v' ? "visitors'" : "home club's") + " innings sum to " +
                 std::to_string(sum) + ", its box score's runs are " + std::to_string(runs) + ", the log's " +
                 std::to_string(logged);
      }
    }
    // Each club's won-lost against the games it played in the log.
    std::map<std::pair<std::string, std::string>, std::pair<int, int>> record;  // (folder, club) -> W, L
    for (const DbRow& g : db.Query("SELECT * FROM QPLog")) {
      const std::optional<LeagueSeason> season = FindLeagueSeason(static_cast<int>(g.Int("seasonLeague")));
      if (!season) continue;
      const std::string folder = SeasonFolderName(*season);
      const int64_t v = g.Int("VisitorScore"), h = g.Int("HomeScore");
      auto& visitor = record[{folder, TrimBlanks(g.Text("VisitorTeam"))}];
      auto& home = record[{folder, TrimBlanks(g.Text("HomeTeam"))}];
      (v > h ? visitor.first : visitor.second)++;
      (h > v ? home.first : home.second)++;
    }
    for (const auto& [club, wl] : record) {
      const fs::path file = PlayerFileName(root_ / club.first, club.second, TeamFile::Team);
      if (cut_.count(fs::relative(file, root_).string()) != 0 || !cut_.empty()) continue;
      const TeamRecord team = ReadTeamRecord(file);
      if (team.Wins != wl.first || team.Losses != wl.second)
        return club.second + " of " + club.first + " stands " + std::to_string(team.Wins) + "-" +
               std::to_string(team.Losses) + ", its posted games " + std::to_string(wl.first) + "-" +
               std::to_string(wl.second);
    }
  } catch (const std::exception& e) {
    if (cut_.empty()) return std::string("the season cannot be read: ") + e.what();
  }
  return "";
}

void Walk::WalkIt() {
  // The programs started by a program that ended (DIVEVED's GAME) become
  // the walk's children: their endings are seen too.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const WalkOptions& options = Options();
  random_.seed(options.seed);
  MakeRoot();
  std::vector<std::string> replay;
  if (!options.replay.empty()) {
    std::istringstream in(ReadText(options.replay));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') replay.push_back(line);
  }
  const int steps = replay.empty() ? options.steps : static_cast<int>(replay.size());
  int walked = 0;
  std::string finding;
  for (int step = 1; step <= steps && finding.empty(); ++step) {
    const std::string action = replay.empty() ? Draw() : replay[step - 1];
    steps_.push_back(action);
    step_ = step;
    std::cout << "step " << step << ": " << action << std::endl;
    NoteBeforeStep(action);
    finding = Do(action);
    if (finding.empty()) finding = Settle();
    if (finding.empty() && leftState_ == "pending" && Newest("GAME") == 0) {
      try {
        leftSeason_ = ReadActiveDir(root_);
      } catch (const std::exception&) {
        leftSeason_.reset();
      }
      leftState_ = LeftGame();
    }
    if (finding.empty()) finding = KeysCheck();
    if (finding.empty()) {
      bool idle = true;
      const std::vector<ProcessInfo> programs = SuitePrograms();
      for (const ProcessInfo& p : programs) idle = idle && WaitsForAnEvent(p.pid);
      siginfo_t info{};
      const bool endingOwed = ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
      settled_ = idle && !programs.empty() && !endingOwed &&
                 std::none_of(gamesSeen_.begin(), gamesSeen_.end(),
                              [&](pid_t game) { return ended_.count(game) == 0 && ::kill(game, 0) == 0; });
      if (idle) finding = SeasonCheck();
      if (idle && finding.empty()) finding = FailedLaunchCheck();
      if (idle && finding.empty()) finding = AbandonedStartCheck();
    }
    // TVR_WALK_VERBOSE set: what the window manager shows after each step,
    // and a picture of the screen (kept in the folder it names, if any).
    if (std::getenv("TVR_WALK_VERBOSE") != nullptr) std::cout << Stacking() << Shot() << std::endl;
    // Only the start's own step judges it.
    beforeStart_.reset();
    if (Newest("GAME") != 0 && !leftState_.empty() && leftState_ != "pending") leftState_.clear();
    walked = step;
    for (const std::string& known : options.known)
      if (!finding.empty() && finding.find(known) != std::string::npos) {
        std::cout << "known finding, seed " << options.seed << ", step " << step << ": " << finding << std::endl;
        finding.clear();
      }
    if (!finding.empty()) {
      std::ofstream(folder_ / "replay") << [&] {
        std::string text = "# seed " + std::to_string(options.seed) + "\n";
        for (const std::string& s : steps_) text += s + "\n";
        return text;
      }();
      ADD_FAILURE() << "seed " << options.seed << ", step " << step << ": " << finding << "\n"
                    << Stacking() << Shot() << "\nthe steps to replay it (" << (folder_ / "replay").string()
                    << ", for --replay):\n"
                    <<
          [&] {
            std::string text;
            for (size_t i = 0; i < steps_.size(); ++i) text += "  " + std::to_string(i + 1) + ": " + steps_[i] + "\n";
            return text;
          }()
                    << "the root: " << root_.string();
      walked = step - 1;
    }
  }
  if (const char* keep = std::getenv("TVR_WALK_VERBOSE"); keep != nullptr && fs::path(keep).is_absolute()) {
    fs::create_directories(keep);
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  try {
    Database db(root_ / "TVR.db");
    if (db.HasTable("PostedGames"))
      std::cout << "games posted: " << db.QueryFirst("SELECT COUNT(*) AS n FROM PostedGames")->Int("n") << std::endl;
  } catch (const std::exception&) {
  }
  std::cout << "pitches on GAME's main window: " << pitches_ << std::endl;
  std::cout << "checks of a road made:";
  for (const auto& [check, times] : madeInAll_) std::cout << " " << check << " " << times;
  std::cout << std::endl;
  std::cout << "walked " << walked << " steps" << std::endl;
}

TEST_F(Walk, Walk) {
  WalkIt();
  // The blank-screen watch was judged step by step, the time the walk had
  // a program's windows minimised left out: it is not judged again without
  // that.
  watch_.reset();
}

}  // namespace
}  // namespace tvr::desktop

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  tvr::desktop::WalkOptions& options = tvr::desktop::Options();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--seed") {
      options.seed = std::stoull(value);
    } else if (flag == "--steps") {
      options.steps = std::stoi(value);
    } else if (flag == "--replay") {
      options.replay = value;
    } else if (flag == "--known") {
      options.known.push_back(value);
    } else {
      std::cerr << "walker: unknown argument " << flag
                << "\nusage: walker --seed S --steps N [--replay FILE] [--known TEXT]...\n";
      return 2;
    }
  }
  return RUN_ALL_TESTS();
}
