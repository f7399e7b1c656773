#pragma once
// The programs as a person uses them: a test starts the first program on a
// demo data root with no display (QT_QPA_PLATFORM=offscreen), a driver in
// each program (ui_driver/ui_driver.cpp) clicks what the test's script says,
// and the programs start each other as they do for a person. The test waits
// until every program of the flow has ended and sees how each ended.
//
// All along, a watch looks at the root's lock as a person starting a program
// by hand would meet it: a moment in which the root is free while a program
// of the flow still runs (and is not ending), after which a program takes it
// again, is a hand-over that left the root open, even when the next program
// then happened to take it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/run_program_test_support.h"
#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "common/ui/program_icon.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/diveved.h"
#include "diveved/season/season_choice.h"
#include "diveved/teams/all_star_draft.h"

namespace tvr::hand_over {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ProcessInfo {
  pid_t pid = 0;
  pid_t parent = 0;
  char state = '?';
  unsigned long flags = 0;
  std::string name;
};

inline bool ReadProcess(pid_t pid, ProcessInfo& info) {
  const std::string line = ReadText("/proc/" + std::to_string(pid) + "/stat");
  const size_t open = line.find('('), close = line.rfind(')');
  if (open == std::string::npos || close == std::string::npos) return false;
  info.pid = pid;
  info.name = line.substr(open + 1, close - open - 1);
  std::istringstream rest(line.substr(close + 2));
  std::string skip;
  rest >> info.state >> info.parent >> skip >> skip >> skip >> skip >> info.flags;
  return true;
}

// The processes below this one that run and are not on their way out.
inline std::vector<ProcessInfo> RunningDescendants() {
  constexpr unsigned long kExiting = 0x4;  // PF_EXITING
  std::map<pid_t, ProcessInfo> all;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    ProcessInfo info;
    if (ReadProcess(std::stoi(name), info)) all[info.pid] = info;
  }
  const pid_t self = ::getpid();
  std::vector<ProcessInfo> running;
  for (const auto& [pid, info] : all) {
    if (pid == self || info.state == 'Z' || info.state == 'X' || (info.flags & kExiting) != 0) continue;
    for (pid_t up = info.parent; up > 1;) {
      if (up == self) {
        running.push_back(info);
        break;
      }
      const auto found = all.find(up);
      up = found == all.end() ? 0 : found->second.parent;
    }
  }
  return running;
}

// Watches the root's lock (in /proc/locks, without taking it) from the
// moment the first program holds it.
class RootWatch {
 public:
  explicit RootWatch(const fs::path& root) {
    struct stat st {};
    ::stat(root.c_str(), &st);
    char key[64];
    std::snprintf(key, sizeof key, " %02x:%02x:%llu ", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    key_ = key;
    thread_ = std::thread([this] { Watch(); });
  }
  ~RootWatch() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  // What ran while the root was free, one line a moment.
  std::vector<std::string> Gaps() {
    const std::lock_guard<std::mutex> hold(mutex_);
    return gaps_;
  }
  bool EverHeld() const { return held_; }

 private:
  bool Locked() const {
    std::istringstream locks(ReadText("/proc/locks"));
    for (std::string line; std::getline(locks, line);)
      if (line.find("FLOCK") != std::string::npos && (line + " ").find(key_) != std::string::npos) return true;
    return false;
  }
  // A moment free while a program of the flow ran is a gap once the root is
  // taken again after it: the last program lets the root go as it ends, and
  // nothing takes it after that.
  void Watch() {
    std::string pending;
    while (!stop_) {
      if (Locked()) {
        held_ = true;
        if (!pending.empty()) {
          const std::lock_guard<std::mutex> hold(mutex_);
          gaps_.push_back(pending);
          pending.clear();
        }
      } else if (held_ && pending.empty()) {
        std::string running;
        for (const ProcessInfo& p : RunningDescendants())
          running += (running.empty() ? "" : ", ") + p.name + " (" + std::to_string(p.pid) + ")";
        // Looked at again: the lock may have come back meanwhile.
        if (!running.empty() && !Locked()) pending = "the root was free while " + running + " ran, and taken again";
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }
  std::string key_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> held_{false};
  std::mutex mutex_;
  std::vector<std::string> gaps_;
};

struct Ending {
  std::string program;
  pid_t pid = 0;
  int code = -1;     // the exit code, or 128 + the signal
  int64_t when = 0;  // CLOCK_MONOTONIC, in nanoseconds
};

inline int64_t MonotonicNow() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A window a program of the flow showed, with the icon it carried then (as
// the driver keeps it: ui_driver.cpp, TVR_UI_ICONS).
struct ShownWindow {
  std::string program;
  std::string window;
  fs::path icon;
};

struct FlowResult {
  bool finished = false;  // every program ended in time
  pid_t first = 0;        // the program the test started
  std::vector<Ending> endings;
  std::vector<std::string> gaps;
  std::string log;
  std::vector<ShownWindow> windows;

  // The windows shown that do not carry their own program's icon, each as
  // "DIVEVED frmPre1"; none when all of them do.
  std::vector<std::string> WindowsWithoutTheirProgramsIcon() const {
    std::vector<std::string> wrong;
    for (const ShownWindow& w : windows) {
      const auto program = ProgramNamed(w.program);
      const QImage carried =
          QImage(QString::fromStdString(w.icon.string())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      if (!program || carried != DrawProgramIcon(*program, 32)) wrong.push_back(w.program + " " + w.window);
    }
    return wrong;
  }

  // The programs that ran, in name order ("DERIZOZ", "DIVEVED", "DIVEVED", "GAME").
  std::vector<std::string> Programs() const {
    std::vector<std::string> names;
    for (const Ending& e : endings) names.push_back(e.program);
    std::sort(names.begin(), names.end());
    return names;
  }
  // Where among the endings the process `pid` ended, or the first program
  // of that name other than `except`; -1 when none.
  int EndingOf(pid_t pid) const {
    for (size_t i = 0; i < endings.size(); ++i)
      if (endings[i].pid == pid) return static_cast<int>(i);
    return -1;
  }
  int EndingOf(const std::string& program, pid_t except = 0) const {
    for (size_t i = 0; i < endings.size(); ++i)
      if (endings[i].program == program && endings[i].pid != except) return static_cast<int>(i);
    return -1;
  }
  bool AllEndedWell() const {
    return std::all_of(endings.begin(), endings.end(), [](const Ending& e) { return e.code == 0; });
  }
  std::string Story() const {
    std::string text;
    for (const Ending& e : endings)
      text += e.program + " (" + std::to_string(e.pid) + ") ended with " + std::to_string(e.code) + "\n";
    for (const std::string& gap : gaps) text += gap + "\n";
    return text + log;
  }
};

class HandOverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The programs start each other and end: those left behind come here. (A
    // program is taken here only once its starter has ended; the order of
    // the endings is the order of those takings.)
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  }

  // A demo data root, with the game given (CODE GAME MODE) readied.
  void MakeRoot(const std::vector<std::string>& readyGame = {}) {
    // A parameterized test's name holds a slash.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::canonical(fs::temp_directory_path()) / ("tvr_hand_over_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(root_);
    log_ = root_.string() + ".log";
    std::vector<std::string> args{root_.string()};
    if (!readyGame.empty()) {
      args.push_back("--ready-game");
      args.insert(args.end(), readyGame.begin(), readyGame.end());
    }
    const RunResult made = readyGame.empty() ? MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, root_, log_)
                                             : RunProgram(MAKE_DEMO_SEASON_EXECUTABLE, args, {}, log_);
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
  }

  void TearDown() override {
    if (HasFailure()) return;  // kept to be looked at
    fs::remove_all(root_);
    fs::remove_all(log_.string() + ".runtime");
    for (const char* end :
         {"", ".hand", ".hand-code", ".signal", ".claims", ".endings", ".exits", ".import", ".refused"})
      fs::remove(log_.string() + end);
    fs::remove_all(log_.string() + ".icons");
  }

  static fs::path Program(const std::string& name) { return fs::path(PROGRAM_FOLDER) / name; }

  // The runtime folder of the programs started (XDG_RUNTIME_DIR), made as
  // Qt wants it (the owner's alone): without one Qt makes its own in the
  // temporary folder, which the test would leave behind.
  static std::string RuntimeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
    return "XDG_RUNTIME_DIR=" + folder.string();
  }
  std::string RuntimeFolder() const { return RuntimeFolder(log_.string() + ".runtime"); }

  // Starts `program` as a person does, the driver in it and in every program
  // it starts, and waits until all of them have ended. `during` runs beside
  // the flow (a person starting a program by hand meanwhile, say).
  FlowResult Drive(const std::string& program, const std::string& script,
                   const std::function<void()>& during = nullptr) {
    const fs::path icons = log_.string() + ".icons";
    fs::remove_all(icons);
    const std::vector<std::string> env{
        "TVR_HOME=" + root_.string(),           "QT_QPA_PLATFORM=offscreen",      "TVR_SEED=7",
        std::string("LD_PRELOAD=") + UI_DRIVER, "TVR_UI_SCRIPT=" + script,        "TVR_UI_CLAIMS=" + Claims().string(),
        "TVR_UI_ENDINGS=" + Endings().string(), "TVR_UI_ICONS=" + icons.string(), RuntimeFolder(),
        "TVR_UI_EXITS=" + Exits().string()};
    fs::remove(Claims());
    fs::remove(Endings());
    fs::remove(Exits());
    RootWatch watch(root_);
    FlowResult result;
    const pid_t first = SpawnProgram(Program(program), {}, env, log_);
    if (first < 0) return result;
    result.first = first;
    std::thread beside;
    if (during) beside = std::thread(during);
    result.finished = WaitForAll(result.endings);
    if (beside.joinable()) beside.join();
    PutInOrder(result.endings, Endings(), Exits());
    watch.Stop();
    result.gaps = watch.Gaps();
    if (!watch.EverHeld()) result.gaps.push_back("the root was never seen locked");
    result.log = ReadText(log_);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(icons, ec)) {
      const std::string name = entry.path().stem().string();
      const size_t at = name.find('@');
      result.windows.push_back({name.substr(0, at), at == std::string::npos ? "" : name.substr(at + 1), entry.path()});
    }
    return result;
  }

  // Waits for every process below this one; false (all of them killed) when
  // they have not all ended within the time.
  static bool WaitForAll(std::vector<Ending>& endings, std::chrono::seconds within = std::chrono::seconds(240)) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
      siginfo_t info{};
      if (::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0) return true;  // none left
      if (info.si_pid == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
          for (const ProcessInfo& p : RunningDescendants()) ::kill(p.pid, SIGKILL);
          while (::waitpid(-1, nullptr, 0) > 0) {
          }
          return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      Ending ending;
      ending.pid = info.si_pid;
      ending.program = ReadText("/proc/" + std::to_string(info.si_pid) + "/comm");
      if (!ending.program.empty() && ending.program.back() == '\n') ending.program.pop_back();
      int status = 0;
      ::waitpid(info.si_pid, &status, 0);
      ending.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      ending.when = MonotonicNow();
      endings.push_back(ending);
    }
  }

  // The endings taken here joined by those of the programs waited for by the
  // programs that started them (`waitedFor`), in the order the programs
  // ended. Where a program noted its own end (`exits`: its event loop ended,
  // it exited) that is when it ended: the programs that end close together,
  // taken here in one look, are taken in the order they were started, and a
  // program is given the root back by one it waits for before that one's
  // process has ended.
  static void PutInOrder(std::vector<Ending>& endings, const fs::path& waitedFor, const fs::path& exits) {
    std::istringstream waited(ReadText(waitedFor));
    for (Ending e; waited >> e.when >> e.pid >> e.code && std::getline(waited >> std::ws, e.program);)
      endings.push_back(e);
    std::istringstream noted(ReadText(exits));
    int64_t when = 0;
    for (pid_t pid = 0; noted >> when >> pid;)
      for (Ending& e : endings)
        if (e.pid == pid) e.when = std::min(e.when, when);
    std::stable_sort(endings.begin(), endings.end(), [](const Ending& a, const Ending& b) { return a.when < b.when; });
  }

  // A person starts `program` by hand from a shell once a program named
  // `after` holds the root (while the flow works on it): once it has taken
  // its section of the script, at its first window, which comes after it
  // took the root (a process that merely runs may not hold it yet). Its
  // output and its exit code go to `<log>.hand` and `<log>.hand-code`. Then
  // `signal` is made, for the flow's driver to go on (await). For Drive's
  // `during`.
  std::function<void()> StartByHandWhile(const std::string& after, const std::string& program) {
    return [this, after, program] {
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
      while (ReadText(Claims()).find(" " + after + " ") == std::string::npos &&
             std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // A shell of its own, so that the flow's wait takes its end.
      const std::string code = log_.string() + ".hand-code";
      SpawnProgram("/bin/sh", {"-c", "\"$0\"; echo $? > \"$1\"", Program(program).string(), code},
                   {"TVR_HOME=" + root_.string(), "QT_QPA_PLATFORM=offscreen", RuntimeFolder()},
                   log_.string() + ".hand");
      while (!fs::exists(code) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      std::ofstream(Signal()) << "go";
    };
  }
  fs::path Signal() const { return log_.string() + ".signal"; }
  // Where the programs of a flow note the sections of its script they took.
  fs::path Claims() const { return log_.string() + ".claims"; }
  // Where the drivers note the programs their programs waited for.
  fs::path Endings() const { return log_.string() + ".endings"; }
  // Where the programs of a flow note when each ended.
  fs::path Exits() const { return log_.string() + ".exits"; }
  std::string HandOutput() const { return ReadText(log_.string() + ".hand"); }
  std::string HandCode() const { return ReadText(log_.string() + ".hand-code"); }

  // The season's state as the programs left it (1995 AL unless told).
  int NextGame(int code = 1) const { return ReadAutoSeries(root_ / "TVR95" / "AutoSeries", code).NextGameNumber; }
  // Game numbers posted, with who posted each ("3 DERIZOZ").
  std::vector<std::string> Posted(int code = 1) const {
    Database db(root_ / "TVR.db");
    std::vector<std::string> posted;
    if (!db.HasTable("PostedGames")) return posted;
    for (const DbRow& row : db.Query("SELECT Game, PostedBy FROM PostedGames WHERE seasonLeague = ? ORDER BY Game",
                                     {int64_t{code}}, "PostedGames"))
      posted.push_back(std::to_string(row.Int("Game")) + " " + row.Text("PostedBy"));
    return posted;
  }
  // Games in the game log.
  int64_t Logged(int code = 1) const {
    Database db(root_ / "TVR.db");
    if (!db.HasTable("QPLog")) return 0;
    return db.QueryFirst("SELECT COUNT(*) AS n FROM QPLog WHERE seasonLeague = ?", {int64_t{code}}, "QPLog")->Int("n");
  }
  void MarkPosted(int game, const std::string& by, int code = 1) const {
    Database db(root_ / "TVR.db");
    EnsurePostingTables(db);
    db.Execute("INSERT INTO PostedGames (seasonLeague, Game, PostedBy) VALUES (?, ?, ?)",
               {int64_t{code}, int64_t{game}, by});
  }
  // The two all-star teams of 1995, drafted as a person drafts them: every
  // batter and five pitchers of a club each, with its lineups unless told.
  void DraftAllStarTeams(bool withLineups = true) {
    QuietDivevedView view;
    SiblingProgramLauncher none("", "");
    Diveved d(root_, view, none);
    ASSERT_TRUE(ChooseSeason(d, "1995 AL"));
    const fs::path folder = d.SeasonFolderPath();
    for (const auto& [code, club] : {std::pair{1, "YANKEES"}, std::pair{2, "GIANTS"}}) {
      const ClubDraftLists lists = ShowDraftTeamRoster(folder, club);
      for (const std::string& batter : lists.batters) DraftAllStarBatter(folder, code, club, TrimBlanks(batter));
      for (size_t i = 0; i < 5 && i < lists.pitchers.size(); ++i)
        DraftAllStarPitcher(folder, code, club, TrimBlanks(lists.pitchers[i]));
      for (const char* hand : {"L", "R"})
        if (withLineups)
          WriteLineupFile(LineupFilePath(folder, AllStarFolderOf(code), hand),
                          ReadLineupFile(LineupFilePath(folder, club, hand)));
    }
  }

  GameState State() const {
    GameState state;
    LoadGameState(state, root_);
    return state;
  }

  fs::path root_, log_;
};

// DIVEVED's steps from its main window to a game off the schedule (menu
// item "Play Non Scheduled Game" or "Play Interleague Game") of the Yankees
// at home, started in GAME; `afterThePick`, the steps right after Pick
// Teams' OK (the question about a game left for later answered).
inline std::string OffTheScheduleGame(const std::string& menuItem, const std::string& visitor,
                                      const std::string& dayOrNight, const std::string& afterThePick = "") {
  return "click frmPre1 Menu>Game>" + menuItem + "\nchoose frmPre2 Hometeam YANKEES\nchoose frmPre2 visitorteam " +
         visitor + "\nclick frmPre2 OK\n" + afterThePick + "click frmPre9 JULY\nclick frmPre9 " + dayOrNight +
         "\nclick frmPre9 Play TVR\n";
}

// What every flow must show: all programs ended by themselves and well (none
// refused, no driver step failed), the root handed on without a moment free,
// and every window shown carrying its program's icon.
#define EXPECT_FLOW_WENT_WELL(run)                                                  \
  do {                                                                              \
    ASSERT_TRUE((run).finished) << (run).Story();                                   \
    EXPECT_TRUE((run).AllEndedWell()) << (run).Story();                             \
    EXPECT_TRUE((run).gaps.empty()) << (run).Story();                               \
    EXPECT_FALSE((run).windows.empty()) << "no window was seen shown";              \
    EXPECT_EQ((run).WindowsWithoutTheirProgramsIcon(), std::vector<std::string>{}); \
  } while (false)

// Pieces of the flows' scripts that many flows share.

// The road to the next scheduled game's Play Game window.
inline constexpr const char* kToPlayGame = R"(
dismiss frmTVRSplash
click frmPre1 Menu>Schedule>Play Scheduled Game
click frmPre6 Play - Pre Set Season Game
)";

// DERIZOZ's questions after a game played by hand or as one quick game.
inline constexpr const char* kPostIt = R"(
answer Score Sheet? => No
answer Update Stats? => Yes
answer Update Leaders? => Yes
)";

// DIVEVED started again, its window closed.
inline constexpr const char* kBackToDiveved = R"(
[DIVEVED]
dismiss frmTVRSplash
close frmPre1
)";

// A game taken up again at its decision played to its end from the
// substitution menu, asked for while the game waits for the defence.
inline constexpr const char* kPlayItOutFromADecision = R"(
enabled frmTVR1 Normal Play
click frmTVR1 Toolbar2>Substitution
click frmTVR15 Menu>Quick Play Game>Full Game
)";

// A new game played out from its Settings/Exit window: automatic lineups,
// then quick play to its end.
inline constexpr const char* kPlayANewGameOut = R"(
click FrmTVR3 Menu>Lineup Options>Auto Lineups
click frmTVR15 Menu>Quick Play Game>Full Game
)";

}  // namespace tvr::hand_over
