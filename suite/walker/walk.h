#pragma once
// The walker's fixture: what it sees on the screen, the steps it draws and
// takes, and its checks (walker.cpp says what the walk is and what it
// checks; draw.cpp how it draws its steps, steps.cpp how it takes them and
// waits for the screen to settle, checks.cpp the checks of the programs,
// world.h the walk's own world and the watch on everything outside it).

#include <sys/prctl.h>
#include <xcb/xcb.h>

#include <functional>
#include <iostream>
#include <optional>
#include <random>

#include "common/formats/game_state_file.h"
#include "suite/desktop_test_fixture.h"
#include "suite/walker/file_prints.h"
#include "suite/walker/world.h"

namespace tvr::desktop {

struct WalkOptions {
  uint64_t seed = 1;
  int steps = 20;
  std::string replay;              // a file of steps to take in place of drawn ones
  std::vector<std::string> known;  // findings noted and walked past: a text each holds
  std::string stepsFile;           // where the steps taken are written, one a line
};
WalkOptions& Options();

// The walk's world: its folder, and the folders outside it that the walk
// watches (world.h). Made by main() before the X server starts.
WalkWorld& World();

constexpr const char* kBackdrop = "Tolvara II";

// The files of the root as they are, each its size and a hash of its bytes,
// and the rows of the database table by table (the stopped-game note left
// out). What differs between two of them, one line a difference.
using RootPrint = std::map<std::string, std::string>;
std::vector<std::string> Differences(const RootPrint& before, const RootPrint& after);
std::string Joined(const std::vector<std::string>& lines);

template <class T>
const T& Pick(std::mt19937_64& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
}

// A window of a program of the suite, as the program and the window manager
// show it.
struct Seen {
  pid_t pid = 0;
  std::string program;  // as a step names it: "DIVEVED", "DIVEVED.1" for an older one beside the newest
  std::string name;     // the program's name
  ShownWindow window;
  bool viewable = false;   // mapped (shown, or minimised by openbox: hidden)
  bool hidden = false;     // minimised
  bool backdrop = false;   // the program's backdrop
  bool inTaskBar = false;  // listed by a window list (not kept out of the task bar)
  int stack = -1;          // its place among the managed windows, bottom first; -1 unmanaged
  Box frame;
  // The id a step names it by: "box" for a message box.
  std::string Id() const {
    return window.modal && window.id.find("MessageBox") != std::string::npos ? "box" : window.id;
  }
  std::string At() const { return program + " " + Id(); }
};

// The screen at one moment: the programs in the order they started, their
// windows, and which is active.
struct Screen {
  std::vector<ProcessInfo> programs;
  std::vector<Seen> windows;
  xcb_window_t active = 0;
  bool answered = true;    // every program answered its probe
  std::set<pid_t> silent;  // those that did not
  std::string print;       // all of it as text, to see it settle
  const Seen* Active() const {
    for (const Seen& s : windows)
      if (s.window.window == active && active != 0) return &s;
    return nullptr;
  }
  bool Shows(const std::string& name, const std::string& id) const {
    for (const Seen& s : windows)
      if (s.name == name && strcasecmp(s.window.id.c_str(), id.c_str()) == 0 && s.viewable && !s.hidden) return true;
    return false;
  }
};

// What a window offers a person (the probe's "offers" and "popups").
struct Offered {
  std::string kind, path;
  Box box;
  // Items of one list count as one offer: its OK is not lost among them.
  std::string Group() const { return kind == "item" ? path.substr(0, path.find('>')) : path; }
};

// The threads of a process, by their ids.
std::vector<pid_t> ThreadsOf(pid_t pid);

class Walk : public DesktopTest {
 public:
  void SetUp() override;
  void TearDown() override;
  void WalkIt();

  // ---- what is on the screen (steps.cpp)
  // The programs of the suite running, in the order they started.
  std::vector<ProcessInfo> Programs();
  std::vector<ProcessInfo> Programs(const std::vector<ProcessInfo>& below);  // of the walk's processes listed
  pid_t Resolve(const std::string& program);  // a step's name of a program: its process, or 0
  std::string NameInSteps(pid_t pid, const std::vector<ProcessInfo>& programs) const;
  Screen Look();
  Screen Look(const std::vector<ProcessInfo>& programs);  // of the programs listed
  // The screen a step is drawn from: looked at again while a program is
  // caught at work (it lists no windows then), for a few seconds at most.
  Screen LookToDraw();
  std::vector<Offered> Parse(const std::vector<std::string>& lines);
  std::vector<Offered> OffersOf(const Seen& seen);
  std::vector<Offered> PopupsOf(pid_t pid) { return Parse(AskProbe(folder_ / "probe", pid, "popups")); }
  // Whether the program waits for the person: its event loop asleep with no
  // timer due soon (`due`, the main thread's next timer as it fell asleep).
  bool Quiet(pid_t pid, const std::vector<Seen>& windows, std::optional<int64_t> due);

  // The programs' environment: the walk's seed, the screen kept steady
  // (no blinking cursor, no tool tips), and the endings of the programs a
  // starter waits for itself noted for the walk.
  std::vector<std::string> WalkEnvironment() const;

  // ---- the steps
  std::string Draw(const Screen& screen);   // draw.cpp
  std::string Do(const std::string& step);  // steps.cpp
  std::string Settle();
  // The presses of buttons and keys each program has taken (the probe's
  // "clicks" and "keys"), empty for one that does not answer; and a wait
  // until one of them took what the step gave it.
  std::map<pid_t, std::string> InputTaken();
  void WaitForInputTaken(const std::map<pid_t, std::string>& before);

  // ---- the checks (checks.cpp)
  std::string KeysCheck();
  std::string SeasonCheck();
  std::string EndingsCheck();
  std::string DroppedUnder(pid_t pid, const Box& caption, const std::string& what);
  // withLaunchNotes false: the files a launch kept to put back
  // (ReadiedGameFiles) left out.
  RootPrint PrintRoot(bool withLaunchNotes = true);
  std::string LeftGame();
  bool LeftToContinue();
  std::string LeftGameCheck();
  std::string RoadCheck();
  std::string FailedLaunchCheck();
  void NoteBeforeStep(const std::string& action);
  bool PostingUnfinished();
  int Posted();
  std::string OutsideCheck();

 private:
  // ---- drawing (draw.cpp)
  std::string DrawStart(const Screen& screen);
  std::string DrawCut();
  std::string DrawWindowManager(const Screen& screen);
  std::string DrawInWindow(const Screen& screen);
  const Offered& Novel(const std::string& window, const std::vector<Offered>& from);
  std::string ErrandStep(const Screen& screen);
  void NoteVisits(const Screen& screen);
  void ChooseErrand(const std::string& only);
  bool ErrandDone();
  bool ErrandAtBox(const Screen& screen);
  std::string PendingMenu();
  std::string LineupRepair(const Screen& screen);
  std::string NextGameHomeLineups();
  std::vector<std::string> SeasonClubs();

 public:
  // ---- taking steps
  std::string OpenAndCheck(pid_t pid, const std::string& window, const std::string& path, const std::string& what);
  void TitleBarClick(const Seen& w, int fromRight);
  std::optional<std::pair<int, int>> VisiblePoint(const Seen& w);

  std::mt19937_64 random_;
  std::vector<std::string> steps_;
  int step_ = 0;

  // The programs by the order they started, and their names.
  std::map<pid_t, int> order_;
  int started_ = 0;
  std::map<pid_t, std::string> names_;
  std::set<pid_t> boxed_;  // programs that showed a message box
  std::set<pid_t> ended_;
  std::set<pid_t> seenBelow_;  // every process seen below the walker since the last look outside
  size_t endingsRead_ = 0;
  std::set<std::string> cut_;  // files the walk cut short or removed
  FilePrints prints_;          // the root's files as PrintRoot last read them

  // What the walk met and did, for its reach and its coverage line.
  std::set<std::string> met_;       // windows met on a screen a step was drawn from, by lower-case id
  std::set<std::string> glimpsed_;  // and those seen only while a screen settled
  // The windows of the screen a step is drawn from, met: only these steer
  // the walk, as a window shown for a moment while a screen settles is seen
  // or not by how fast the walk looks.
  void NoteMet(const Screen& screen);
  std::map<std::string, std::set<std::string>> taken_;   // window id -> offers taken there
  std::set<std::string> wmDone_;                         // window-manager actions done, "minimise DIVEVED frmPre1"
  std::set<std::pair<pid_t, xcb_window_t>> splashSeen_;  // splash windows a step was drawn on
  std::map<std::string, int> compared_;                  // check letter -> times it compared something
  void Compared(const char* check) { ++compared_[check]; }
  int postedAtStart_ = 0;

  // The game left for later (LeftGame) as it was left, "pending" until its
  // GAME has ended; its season, and its clubs' folders in the root.
  std::string leftState_;
  std::optional<CurrentSeason> leftSeason_;
  std::vector<std::string> leftFolders_;
  int leftGames_ = 0;  // games left for later in the walk
  // The checks of a road made since the last (a replay's "expect" asks for
  // one), and the times each was made in the walk.
  std::set<std::string> made_;
  std::map<std::string, int> madeInAll_;
  void Made(const std::string& check) {
    made_.insert(check);
    ++madeInAll_[check];
  }
  int pitches_ = 0;  // pitches played on GAME's main window
  std::optional<RootPrint> beforeStart_;
  pid_t handStarted_ = 0;
  // (d) for a start DIVEVED makes: the root before a step DIVEVED alone
  // took, the GAME processes that showed a window of their own, and the
  // root before the launch of a GAME that failed at its start.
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
  // The GAMEs seen by the time a game was left for later: a GAME that ends
  // after having played and is none of them played a game in its place.
  std::set<pid_t> gamesAtLeaving_;
  bool settled_ = true;  // the last step ended with every program idle, every ending taken
  std::optional<RootPrint> beforeFailedLaunch_;
  std::string failedLaunch_;

  // ---- errands: the deep states a person reaches on purpose (draw.cpp)
  struct Errand;
  std::shared_ptr<Errand> errand_;
  std::map<std::string, int> errandsDone_;  // name -> times reached
  std::set<std::string> waysTaken_;         // an errand's ways taken on any errand, "PROGRAM WINDOW ACTION"
  int errandSince_ = 0;
  // A lineup put right in Hitter Substitution: the slot reached.
  struct Repair {
    bool designatedHitter = false;
    int slot = 0;
  };
  std::optional<Repair> repair_;
  // A menu the walk opened on purpose: the items still to choose, and whose.
  std::string menuProgram_;
  std::vector<std::string> menuItems_;
};

}  // namespace tvr::desktop
