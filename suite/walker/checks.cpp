// The walker's checks of the programs, (a) to (f) (walker.cpp says what
// each holds), and (g) through the walk's world (world.h). Each counts the
// times it compared something real, for the walk's coverage line.

#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/root_files_test_support.h"
#include "suite/walker/walk.h"

namespace tvr::desktop {

namespace {
constexpr auto kHang = 30s;
constexpr auto kKeysWithin = 5s;
}  // namespace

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

// Where the menu or list that opened under the caption lies: under it, or
// above it where there is no room under it; level with it, or pushed in by
// the screen's edge where the caption lies partly off the screen (a window
// dragged past the left edge drops its menu at the edge). A finding of (b),
// or none.
std::string Walk::DroppedUnder(pid_t pid, const Box& caption, const std::string& what) {
  std::vector<xcb_window_t> popups;
  // A loaded machine may take seconds to show it.
  if (!WaitUntil([&] { return !(popups = X().Popups(pid)).empty(); }, 10s)) return "";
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
  Compared("b");
  if (caption.x < 0) Made("menu-at-edge");
  const int screenW = 1280, screenH = 1024;
  const bool xRight = std::abs(dropped.x - std::max(caption.x, 0)) <= kMenuSlack ||
                      (caption.x + dropped.w > screenW && dropped.x + dropped.w <= screenW);
  const bool under = std::abs(dropped.y - (caption.y + caption.h)) <= kMenuSlack;
  const bool above =
      caption.y + caption.h + dropped.h > screenH && std::abs(dropped.y + dropped.h - caption.y) <= kMenuSlack;
  if (xRight && (under || above)) return "";
  return what + " dropped at (" + std::to_string(dropped.x) + "," + std::to_string(dropped.y) + ") " +
         std::to_string(dropped.w) + "x" + std::to_string(dropped.h) + ", not under its box at (" +
         std::to_string(caption.x) + "," + std::to_string(caption.y + caption.h) + ")";
}

// (c): the programs' endings seen since the last look: a crash, or a status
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
  const std::string waitedFor = ReadText(Endings());
  std::istringstream waited(waitedFor.substr(std::min(endingsRead_, waitedFor.size())));
  endingsRead_ = waitedFor.size();
  for (hand_over::Ending e; waited >> e.when >> e.pid >> e.code && std::getline(waited >> std::ws, e.program);)
    endings.push_back(e);
  for (const hand_over::Ending& e : endings) {
    ended_.insert(e.pid);
    if (!IsSuiteProgram(e.program)) continue;
    Compared("c");
    const std::string who = e.program + " (" + std::to_string(e.pid) + ")";
    if (e.code > 128) return who + " was ended by signal " + std::to_string(e.code - 128);
    // A game played, or posted, since the step: the root before it is no
    // longer the root before the launch of a GAME that fails after it.
    if (e.code == 0 && e.program != "DIVEVED") beforeStep_.reset();
    // A GAME that played a game since the game left for later was left put
    // its own in that one's place, as the person agreed when asked (the
    // GAMEs of a quick series come and go between two looks, so only their
    // endings tell of them): there is no game left for later to compare.
    if (e.program == "GAME" && (e.code == 0 || e.code == 3) && gamesAtLeaving_.count(e.pid) == 0 &&
        !leftState_.empty() && leftState_ != "pending")
      leftState_.clear();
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
      Compared("d");
      if (!changed.empty())
        return who + ", started by hand, ended with " + std::to_string(e.code) +
               " and changed the root: " + Joined(changed);
    }
  }
  return "";
}

// (a): the active window takes the keys.
std::string Walk::KeysCheck() {
  std::string why;
  bool judged = false;
  const auto fine = [&] {
    std::map<pid_t, std::vector<ShownWindow>> windows;
    bool anyShown = false;
    for (const ProcessInfo& p : Programs()) windows[p.pid] = Windows(p.pid);
    for (const Client& c : X().Clients())
      if (windows.count(c.pid) != 0 && c.viewable && !c.hidden && c.title != kBackdrop) anyShown = true;
    if (!anyShown) return true;  // nothing to type into, or all minimised by the walk
    judged = true;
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
  const bool passed = WaitUntil(fine, kKeysWithin);
  if (judged) Compared("a");
  if (passed) return "";
  // The window of a program on its way out (a refused start's box just
  // answered) is let go with it: judged once it has gone.
  const pid_t owner = X().PidOf(X().Active());
  if (owner != 0 && ::kill(owner, 0) == 0 && IsSuiteProgram(ProgramName(owner))) {
    const std::vector<ProcessInfo> running = Programs();
    if (std::none_of(running.begin(), running.end(), [&](const ProcessInfo& p) { return p.pid == owner; }) &&
        WaitUntil(fine, kHang))
      return "";
  }
  // A window manager that still names a window gone from the screen (the
  // window of a program that has just ended) has not caught up on a busy
  // machine: judged once it has.
  if (const xcb_window_t gone = X().Active();
      gone != 0 && X().PidOf(gone) == 0 && !X().Viewable(gone) && WaitUntil(fine, kHang))
    return "";
  // A program busy meanwhile is not judged.
  for (const ProcessInfo& p : Programs())
    if (AskProbe(folder_ / "probe", p.pid, "windows").empty() && !WaitsForAnEvent(p.pid)) return "";
  return fine() ? "" : why;
}

// The root before a step DIVEVED alone takes that may start GAME (a click,
// a menu's item, a key), kept while the GAME it started runs.
void Walk::NoteBeforeStep(const std::string& action) {
  const std::vector<ProcessInfo> programs = Programs();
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
  const bool divevedAlone =
      std::all_of(programs.begin(), programs.end(), [](const ProcessInfo& p) { return p.name == "DIVEVED"; });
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
  for (const ProcessInfo& p : Programs()) {
    if (p.name != "DIVEVED" || !WaitsForAnEvent(p.pid)) return "";
    back = true;
  }
  if (!back) return "";
  const std::vector<std::string> changed = Differences(*beforeFailedLaunch_, PrintRoot(false));
  beforeFailedLaunch_.reset();
  Made("failed-launch");
  Compared("d");
  if (changed.empty()) return "";
  return failedLaunch_ + ", and DIVEVED back does not have the root as before the launch: " + Joined(changed);
}

// (d) for a start on its road: Pick Teams, Game Conditions, Select Team or
// Auto Play shown by the one DIVEVED running. Until GAME starts nothing is
// written, so after every step on the road the root is as it was before
// the step that opened it, and so it is when the road is left (closed,
// cancelled or refused, no GAME started, DIVEVED idle); but for the files
// the walk cut. A program started meanwhile (a start refused) gives
// nothing to compare with.
std::string Walk::RoadCheck() {
  static const std::set<std::string> roadWindows{"frmpre2", "frmpre9", "frmpre10", "frmpre18"};
  const std::vector<ProcessInfo> programs = Programs();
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
  const auto compare = [&](const Road& road) {
    RootPrint before = road.before, after = PrintRoot(false);
    for (const std::string& file : cut_) before.erase(file), after.erase(file);
    Compared("d");
    return Differences(before, after);
  };
  for (const ShownWindow& w : windows) {
    const std::string id = ToLowerAscii(w.id);
    if (roadWindows.count(id) == 0 || (id == "frmpre10" && !playGame)) continue;
    if (!road_ && beforeStep_ && beforeStepAt_ == step_) road_ = Road{*beforeStep_, diveved, w.id};
    if (!road_ || road_->diveved != diveved) return "";
    const std::vector<std::string> changed = compare(*road_);
    if (changed.empty()) return "";
    const std::string opened = road_->window;
    road_.reset();
    return "a start on its road (at " + w.id + ", opened at " + opened +
           "), no GAME started yet, changed the root: " + Joined(changed);
  }
  if (!road_) return "";
  const Road road = std::move(*road_);
  road_.reset();
  if (road.diveved != diveved) return "";
  Made("abandoned-start");
  const std::vector<std::string> changed = compare(road);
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
  Compared("f");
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

// Whether the game left is one to continue: a game already over (played
// out quickly from the lineup menu, say) that the person leaves by "Exit and
// Continue Current Game Later" is saved as finished, and DIVEVED's start lets
// it go as any game not in progress, so Continue Saved Game has nothing to
// take up. A state file gone or damaged is the check's to name.
bool Walk::LeftToContinue() {
  if (!leftSeason_) return false;
  GameState s;
  try {
    return !LoadSeasonGameState(s, root_, *leftSeason_) || IsGameSavedInProgress(s);
  } catch (const std::exception&) {
    return true;
  }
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
    const std::string name = entry.path().lexically_relative(root_).string();
    if (name.rfind("TVR.db", 0) == 0) continue;
    // The posting's staged copies are its own, not the season's.
    if (entry.path().parent_path().filename() == ".posting") continue;
    print[name] = prints_.Of(entry.path());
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

// The games posted in the root.
int Walk::Posted() {
  try {
    Database db(root_ / "TVR.db");
    if (db.HasTable("PostedGames"))
      return static_cast<int>(db.QueryFirst("SELECT COUNT(*) AS n FROM PostedGames")->Int("n"));
  } catch (const std::exception&) {
  }
  return 0;
}

// (e): the season adds up. A finding, or none.
std::string Walk::SeasonCheck() {
  try {
    Database db(root_ / "TVR.db");
    if (!db.HasTable("PostedGames")) return "";
    if (PostingUnfinished()) return "";  // a posting not finished: the next start finishes it
    bool compared = false;
    for (const DbRow& p : db.Query("SELECT seasonLeague, Game FROM PostedGames")) {
      compared = true;
      const int64_t code = p.Int("seasonLeague"), game = p.Int("Game");
      const std::string which = "game " + std::to_string(game) + " of season " + std::to_string(code);
      const auto log =
          db.Query("SELECT * FROM QPLog WHERE seasonLeague = ? AND Game = ?", {DbValue(code), DbValue(game)});
      const auto box = db.Query("SELECT * FROM BoxScore WHERE l_seasonleague = ? AND l_gamenumber = ?",
                                {DbValue(code), DbValue(game)});
      if (log.size() != 1 || box.size() != 1) {
        Compared("e");
        return which + " is posted, and " + std::to_string(log.size()) + " times in QPLog, " +
               std::to_string(box.size()) + " times in BoxScore";
      }
      for (const char* side : {"v", "h"}) {
        int64_t sum = 0;
        for (int i = 1; i <= 30; ++i)
          sum += box[0].OptionalInt(std::string("l_") + side + "inn" + std::to_string(i)).value_or(0);
        const int64_t runs = box[0].Int(std::string("l_") + side + "runs");
        const int64_t logged = log[0].Int(side[0] == 'v' ? "VisitorScore" : "HomeScore");
        if (sum != runs || runs != logged) {
          Compared("e");
          return which + ": the " + (side[0] == 'v' ? "visitors'" : "home club's") + " innings sum to " +
                 std::to_string(sum) + ", its box score's runs are " + std::to_string(runs) + ", the log's " +
                 std::to_string(logged);
        }
      }
    }
    if (compared) Compared("e");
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
    // A club with a file the walk cut short or removed is not judged: what
    // its team file holds then is whatever the programs made of the damage.
    const auto damaged = [&](const fs::path& folder) {
      const std::string inRoot = fs::relative(folder, root_).lexically_normal().string() + "/";
      return std::any_of(cut_.begin(), cut_.end(), [&](const std::string& file) { return file.rfind(inRoot, 0) == 0; });
    };
    for (const auto& [club, wl] : record) {
      if (damaged(TeamFolder(root_ / club.first, club.second))) continue;
      const fs::path file = PlayerFileName(root_ / club.first, club.second, TeamFile::Team);
      const TeamRecord team = ReadTeamRecord(file);
      Compared("e");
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

// (g): nothing outside the data root and the walk's folder changed since
// the last step, by any process of the walk's.
std::string Walk::OutsideCheck() {
  for (const ProcessInfo& p : RunningDescendants()) seenBelow_.insert(p.pid);
  // The processes of the walk: one running below the walker, or, gone
  // already, one seen below it during the step (a process id the system
  // has given again to another is not the walk's).
  const auto isOurs = [&](pid_t pid) {
    ProcessInfo info;
    if (!hand_over::ReadProcess(pid, info)) return seenBelow_.count(pid) != 0;
    for (pid_t up = pid; up > 1;) {
      if (up == ::getpid()) return true;
      if (!hand_over::ReadProcess(up, info)) return false;
      up = info.parent;
    }
    return false;
  };
  const std::vector<std::string> changes = World().Changes(isOurs);
  seenBelow_.clear();
  Compared("g");
  if (changes.empty()) return "";
  return "outside the data root and the walk's folder: " + Joined(changes);
}

}  // namespace tvr::desktop
