// The walker: a person's actions drawn at random from what the screen offers
// at each step, on a fresh demo root, on a real display with a real window
// manager and real input (desktop_test_fixture.h), across every program and
// every hand-back between them, in a world of its own (world.h). After every
// step it checks:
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
//       Linescore, and ends with a failure) is undone by the time a DIVEVED
//       is back and idle: the root's files and rows as they were before the
//       step that launched it, but for the stopped-game note and the
//       launch's kept files (ReadiedGameFiles); and a start on its road
//       (Pick Teams, Game Conditions, or Play Game's Select Team or Auto
//       Play) writes nothing until GAME starts: after every step on the road,
//       and once the person leaves it (closed, cancelled or refused, no GAME
//       started), the root's files and rows are as they were before the step
//       that opened the road, but for the files the walk cut meanwhile;
//   (e) the season adds up whenever no program works on it: every posted
//       game once in QPLog and once in BoxScore, its box score's innings
//       summing to its runs and its runs those of the game log, and each
//       club's won-lost the games it won and lost in the log;
//   (f) a game left for later is as it was left when Continue Saved Game
//       takes it up again: every item of its state file but DIVEVED's own
//       working values and its windows' flags, and the game's lines in
//       every statistics file of its two clubs;
//   (g) nothing outside the data root and the walk's folder changes: the
//       person's home (the programs' home in the walk's folder stands for
//       it), the real home, the temporary folder, the file system's root
//       and the folder the walker was started in (world.h).
//
//   walker --seed S --steps N [--replay FILE] [--known TEXT]... [--steps-file FILE]
//
// Same seed, same walk: every step is drawn from the seed and from the
// screen as it is once it has settled (every program waiting for the
// person, no timer of theirs due, the screen unchanged for a moment;
// steps.cpp), never from timing; lists are taken in a fixed order.
// --steps-file writes the steps, one a line, as a replay takes them. The
// walk draws toward what it has not done yet and goes on errands to the
// deep states a person reaches (draw.cpp).
//
// A file of steps (--replay) holds one step a line, as a walk prints them;
// "#" begins a comment, and "expect CHECK" is a finding unless the check
// named was made since the step before that expected it: failed-launch,
// abandoned-start, left-game (the checks (d) and (f)), menu-at-edge (the
// check (b) of a menu or list whose box lies partly off the screen) or
// main-window (GAME's main window shown). The files of replays/ are walked in CTest against the
// programs as built (Walk.Replay/NAME): each road walked for real, its check
// made and passed.
//
// --known: a finding that holds TEXT is printed as known and the walk goes
// on (to walk past a fault already reported while it is mended).
//
// On a finding it stops and prints the seed, the step, what broke and the
// steps to replay it (also kept in the walk's folder as "replay", for
// --replay). Every walk ends with its coverage:
//   coverage: windows R/T, posted G, checks a:N b:N c:N d:N e:N f:N g:N
// (T the suite's windows a walk can meet, R those it met; G the games
// posted; N how many times each check compared something real) and
// "walked N steps". scripts/walk runs it.

#include <sched.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "suite/walker/walk.h"

namespace tvr::desktop {

WalkOptions& Options() {
  static WalkOptions options;
  return options;
}

WalkWorld& World() {
  static WalkWorld world;
  return world;
}

namespace {

// The windows a walk can meet, by id (lower case): every window of the
// programs that a person reaches from their windows, and the standard
// dialogs they open.
const std::set<std::string>& SuiteWindows() {
  static const std::set<std::string> windows{
      // GAME
      "frmtvr1", "frmtvr3", "frmtvr4", "frmtvr9", "frmtvr10", "frmtvr11", "frmtvr12", "frmtvr14", "frmtvr15",
      "frmtvr16", "frmtvr17", "frmtvr18", "frmtvr20", "frmtvr22", "frmtvr24", "frmtvr25", "frmtvr27", "frmtvr53",
      "frmtvr60", "frmtvr62", "frmtvr63", "frmtvr64", "frminfieldin", "frmplayercardprompt", "dialogexit", "outoftown",
      "frmcharts",
      // DIVEVED
      "frmpre1", "frmtvrsplash", "frmpre2", "frmpre4", "frmpre5", "frmpre6", "frmpre7", "frmpre8", "frmpre9",
      "frmpre10", "frmpre12", "frmpre13", "frmpre14", "frmpre15", "frmpre16", "frmpre17", "frmpre18", "frmpre19",
      "frmpre20",
      // DERIZOZ, TVRImport
      "frmsta1", "frmsta3", "frmsta10", "frmsta11",
      // Scorvex
      "frmscv1", "frmscv2",
      // every program's
      "frmabout", "frmconverter", "tvrframe", "qmessagebox", "qfiledialog", "qprintdialog"};
  return windows;
}

}  // namespace

void Walk::SetUp() {
  DesktopTest::SetUp();
  // The programs get the walk's home; the X server and the window manager
  // keep theirs.
  World().ForPrograms();
}

void Walk::TearDown() {
  DesktopTest::TearDown();
  // The walk's world goes with a walk that found nothing (main() removes
  // its folder); the root is inside it.
}

std::vector<std::string> Walk::WalkEnvironment() const {
  std::vector<std::string> env = Environment();
  for (std::string& e : env)
    if (e.rfind("TVR_SEED=", 0) == 0) e = "TVR_SEED=" + std::to_string(Options().seed % 1000000);
  env.push_back("TVR_UI_ENDINGS=" + Endings().string());
  env.push_back("TVR_UI_STEADY=1");
  return env;
}

void Walk::WalkIt() {
  // The programs started by a program that ended (DIVEVED's GAME) become
  // the walk's children: their endings are seen too.
  ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  const WalkOptions& options = Options();
  random_.seed(options.seed);
  MakeRoot();
  World().Watch();
  std::cout << World().Says() << std::endl;
  postedAtStart_ = Posted();
  std::vector<std::string> replay;
  if (!options.replay.empty()) {
    std::istringstream in(ReadText(options.replay));
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') replay.push_back(line);
  }
  std::ofstream stepsFile;
  if (!options.stepsFile.empty()) {
    World().Allow(options.stepsFile);
    stepsFile.open(options.stepsFile);
    stepsFile << "# seed " << options.seed << std::endl;
  }
  const int steps = replay.empty() ? options.steps : static_cast<int>(replay.size());
  const auto started = std::chrono::steady_clock::now();
  int walked = 0;
  std::string finding = Settle();
  for (int step = 1; step <= steps && finding.empty(); ++step) {
    step_ = step;
    const Screen screen = LookToDraw();
    NoteMet(screen);
    const std::string action = replay.empty() ? Draw(screen) : replay[step - 1];
    steps_.push_back(action);
    if (stepsFile.is_open()) stepsFile << action << std::endl;
    std::cout << "step " << step << ": " << action << std::endl;
    NoteBeforeStep(action);
    // A press given to a program: taken before the screen is judged settled
    // (a menu or a list waits for its own press as it opens).
    const std::string verb = action.substr(0, action.find(' '));
    const bool press = verb == "click" || verb == "rightclick" || verb == "popup" || verb == "key" || verb == "type";
    const std::map<pid_t, std::string> before = press ? InputTaken() : std::map<pid_t, std::string>{};
    finding = Do(action);
    if (press && finding.empty()) WaitForInputTaken(before);
    if (finding.empty()) finding = Settle();
    if (finding.empty() && leftState_ == "pending" && Resolve("GAME") == 0) {
      try {
        leftSeason_ = ReadActiveDir(root_);
      } catch (const std::exception&) {
        leftSeason_.reset();
      }
      leftState_ = LeftToContinue() ? LeftGame() : "";
      gamesAtLeaving_ = gamesSeen_;
      ++leftGames_;
    }
    if (finding.empty()) finding = KeysCheck();
    if (finding.empty() && settled_) {
      finding = SeasonCheck();
      if (finding.empty()) finding = FailedLaunchCheck();
      if (finding.empty()) finding = RoadCheck();
    }
    if (finding.empty()) finding = OutsideCheck();
    // TVR_WALK_VERBOSE set: what the window manager shows after each step,
    // and a picture of the screen (kept in the folder it names, if any).
    if (std::getenv("TVR_WALK_VERBOSE") != nullptr) std::cout << Stacking() << Shot() << std::endl;
    // Only the start's own step judges it.
    beforeStart_.reset();
    if (Resolve("GAME") != 0 && !leftState_.empty() && leftState_ != "pending") leftState_.clear();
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
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (const char* keep = std::getenv("TVR_WALK_VERBOSE"); keep != nullptr && fs::path(keep).is_absolute()) {
    fs::create_directories(keep);
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), fs::path(keep) / entry.path().filename(), fs::copy_options::overwrite_existing);
  }
  std::cout << "pitches on GAME's main window: " << pitches_ << std::endl;
  std::cout << "checks of a road made:";
  for (const auto& [check, times] : madeInAll_) std::cout << " " << check << " " << times;
  std::cout << std::endl << "errands reached:";
  for (const auto& [errand, times] : errandsDone_) std::cout << " " << errand << " " << times;
  std::cout << std::endl << "windows not met:";
  int reached = 0;
  std::set<std::string> met = met_;
  met.insert(glimpsed_.begin(), glimpsed_.end());
  for (const std::string& w : SuiteWindows()) {
    if (met.count(w) != 0)
      ++reached;
    else
      std::cout << " " << w;
  }
  std::cout << std::endl << "windows met outside the list:";
  for (const std::string& w : met)
    if (SuiteWindows().count(w) == 0) std::cout << " " << w;
  std::cout << std::endl;
  char rate[64];
  std::snprintf(rate, sizeof rate, "%.2f", seconds > 0 ? walked / seconds : 0.0);
  std::cout << "walked " << walked << " steps in " << static_cast<int>(seconds) << " s (" << rate << " steps a second)"
            << std::endl;
  std::cout << "coverage: windows " << reached << "/" << SuiteWindows().size() << ", posted "
            << Posted() - postedAtStart_ << ", checks";
  for (const char* check : {"a", "b", "c", "d", "e", "f", "g"}) std::cout << " " << check << ":" << compared_[check];
  std::cout << std::endl;
}

namespace {

// Threads starved of the processor, as on a loaded machine: each put on one
// processor at the lowest priority, beside a thread that keeps it busy.
class Starved {
 public:
  explicit Starved(std::vector<pid_t> threads) : threads_(std::move(threads)) {
    sched_getaffinity(0, sizeof all_, &all_);
    int cpu = 0;
    for (int c = 0; c < CPU_SETSIZE; ++c)
      if (CPU_ISSET(c, &all_)) cpu = c;
    CPU_ZERO(&one_);
    CPU_SET(cpu, &one_);
    spinner_ = std::thread([this] {
      sched_setaffinity(0, sizeof one_, &one_);
      while (!stop_) {
      }
    });
    const sched_param none{};
    for (const pid_t t : threads_) {
      sched_setaffinity(t, sizeof one_, &one_);
      sched_setscheduler(t, SCHED_IDLE, &none);
    }
  }
  ~Starved() {
    const sched_param none{};
    for (const pid_t t : threads_) {
      sched_setscheduler(t, SCHED_OTHER, &none);
      sched_setaffinity(t, sizeof all_, &all_);
    }
    stop_ = true;
    spinner_.join();
  }

 private:
  std::vector<pid_t> threads_;
  cpu_set_t all_{}, one_{};
  std::atomic<bool> stop_{false};
  std::thread spinner_;
};

// The threads of the walk's processes named `name`.
std::vector<pid_t> ThreadsNamed(const std::string& name) {
  std::vector<pid_t> threads;
  for (const ProcessInfo& p : RunningDescendants())
    if (p.name == name) {
      const std::vector<pid_t> of = ThreadsOf(p.pid);
      threads.insert(threads.end(), of.begin(), of.end());
    }
  return threads;
}

}  // namespace

// A step's screen is judged once all that the step set going has happened,
// however slowly the machine does it: a window manager starved of the
// processor holds the walk until the window the step opened is shown and
// active.
TEST_F(Walk, SettlesOnceTheStepIsDone) {
  MakeRoot();
  ASSERT_EQ(Do("start DIVEVED"), "");
  ASSERT_TRUE(WaitUntil([&] { return Look().Shows("DIVEVED", "frmPre1"); }, 60s));
  ASSERT_EQ(Settle(), "");
  const std::vector<pid_t> threads = ThreadsNamed("openbox");
  ASSERT_FALSE(threads.empty());
  std::optional<Screen> judged;
  {
    const Starved slow(threads);
    ASSERT_EQ(Do("click DIVEVED frmPre1 About"), "");
    ASSERT_EQ(Settle(), "");
    judged = Look();
  }
  const Seen* active = judged->Active();
  EXPECT_TRUE(judged->Shows("DIVEVED", "frmAbout") && active != nullptr && active->Id() == "frmAbout") << judged->print;
}

// A screen that a program's own timer changes within seconds is not taken
// as settled: DIVEVED's splash, which goes by itself after 5 s, has gone
// before a step is drawn, however long the walk takes to draw it.
TEST_F(Walk, SettlesAfterTheTimersDueSoon) {
  MakeRoot();
  ASSERT_EQ(Do("start DIVEVED"), "");
  ASSERT_EQ(Settle(), "");
  const Screen judged = Look();
  EXPECT_TRUE(judged.Shows("DIVEVED", "frmPre1") && !judged.Shows("DIVEVED", "frmTVRSplash")) << judged.print;
}

// The keys are judged once the window manager has caught up with a window
// that went: openbox, starved on a busy machine, named DERIZOZ's closed
// window as the active one for more than the check's 5 s (seed 20001).
// Here the window manager's word is written by hand: a gone window named,
// then after 8 s DIVEVED's window again.
TEST_F(Walk, SettlesTheKeysOnceTheWindowManagerNamesNoGoneWindow) {
  MakeRoot();
  ASSERT_EQ(Do("start DIVEVED"), "");
  ASSERT_EQ(Settle(), "");
  const xcb_window_t shown = X().Active();
  ASSERT_NE(shown, 0u);
  xcb_connection_t* c = X().Connection();
  const xcb_window_t gone = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, gone, X().Root(), 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_destroy_window(c, gone);
  const auto name = [&](xcb_window_t w) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, X().Root(), X().Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                        &w);
    xcb_flush(c);
  };
  name(gone);
  std::thread catchUp([&] {
    std::this_thread::sleep_for(8s);
    name(shown);
  });
  const std::string found = KeysCheck();
  catchUp.join();
  EXPECT_EQ(found, "");
}

// (Last of the Settles tests: the DERIZOZ it leaves is killed as the test
// ends, an ending the next test in this process would take for its own.)
// The screen a step is drawn from lists the windows of a program set aside
// beside the one it started, whose own looks at the windows come every
// 100 ms: caught in one, it listed none, and seed 7 drew from DERIZOZ's
// window alone one time, from DIVEVED's greyed one the next.
TEST_F(Walk, SettlesWithEveryProgramsWindowsListed) {
  MakeRoot();
  ASSERT_EQ(Do("start DIVEVED"), "");
  ASSERT_EQ(Settle(), "");
  ASSERT_EQ(Do("click DIVEVED frmPre1 Toolbar1>Stats"), "");
  ASSERT_EQ(Settle(), "");
  for (int look = 0; look < 200; ++look) {
    const Screen screen = LookToDraw();
    ASSERT_TRUE(screen.Shows("DIVEVED", "frmPre1") && screen.Shows("DERIZOZ", "FrmSta1")) << "look " << look << ":\n"
                                                                                          << screen.print;
  }
}

TEST_F(Walk, Walk) {
  WalkIt();
  // The blank-screen watch was judged step by step, the time the walk had
  // a program's windows minimised left out: it is not judged again without
  // that.
  watch_.reset();
}

}  // namespace tvr::desktop

int main(int argc, char** argv) {
  // A walk unless another test is asked for.
  const bool filtered =
      std::any_of(argv + 1, argv + argc, [](const char* a) { return std::strstr(a, "gtest_filter") != nullptr; });
  testing::InitGoogleTest(&argc, argv);
  if (!filtered) GTEST_FLAG_SET(filter, "Walk.Walk");
  tvr::desktop::WalkOptions& options = tvr::desktop::Options();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i], value = argv[i + 1];
    if (flag == "--seed") {
      options.seed = std::stoull(value);
    } else if (flag == "--steps") {
      options.steps = std::stoi(value);
    } else if (flag == "--replay") {
      options.replay = std::filesystem::absolute(value).string();
    } else if (flag == "--known") {
      options.known.push_back(value);
    } else if (flag == "--steps-file") {
      options.stepsFile = std::filesystem::absolute(value).string();
    } else {
      std::cerr << "walker: unknown argument " << flag
                << "\nusage: walker --seed S --steps N [--replay FILE] [--known TEXT]... [--steps-file FILE]\n";
      return 2;
    }
  }
  // The programs find nothing of the caller's display, session or preloads:
  // what they are given is the walk's.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "LD_PRELOAD", "SESSION_MANAGER"})
    ::unsetenv(name);
  tvr::desktop::WalkWorld& world = tvr::desktop::World();
  if (!world.Make(std::filesystem::temp_directory_path())) {
    std::cerr << "walker: no folder of its own could be made in " << std::filesystem::temp_directory_path() << "\n";
    return 2;
  }
  const int status = RUN_ALL_TESTS();
  if (status == 0)
    world.Remove();
  else
    std::cout << "the walk's folder is kept: " << world.Folder().string() << std::endl;
  return status;
}
