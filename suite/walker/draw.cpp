// How the walk draws its next step from the screen as it is: every draw
// follows from the seed and what the screen offers.
//
// Most steps are a person's action in a window (the active one mostly),
// drawn toward what the walk has not done yet: an action not yet taken in a
// window of that kind weighs four times one taken. Some are keys, some the
// window manager's ways (a window minimised, and brought back by the window
// list, Alt+Tab or a click on what is in sight, backdrops included; moved;
// closed), a program started by hand, a data file cut short or removed.
//
// And a walk goes on errands: the deep states a person reaches on purpose
// (a game played by hand to its end and posted, a quick game and a series
// posted, a game left for later and continued after other things, a launch
// that GAME refuses, a game picked in Pick Teams, Pick Teams with a damaged
// file, a board game entered in Scorvex, an import, DERIZOZ beside DIVEVED
// handing back), and tours, each the road to a window not met yet. An
// errand is a list of ways, each an action in a window of a program; on an
// errand most steps take its next way in the window at hand, the others are
// drawn as any step, so that the walk also wanders off its road. Errands are
// drawn toward the roads not taken yet (each way not yet taken on an
// errand weighs), a tour on about a third of the draws; a game left for
// later is taken up again soon, after a look at something else.

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/storage/database.h"
#include "suite/walker/walk.h"

namespace tvr::desktop {

namespace {

// How many steps an errand may take before the walk gives it up.
constexpr int kErrandSteps = 90;

// The topmost managed window at a point, from the clients and their frames
// read once.
struct Frames {
  std::vector<std::pair<xcb_window_t, Box>> frames;  // bottom to top, shown ones
  xcb_window_t At(int x, int y) const {
    for (auto f = frames.rbegin(); f != frames.rend(); ++f)
      if (f->second.Holds(x, y)) return f->first;
    return 0;
  }
};

}  // namespace

// ---- errands

struct Walk::Errand {
  struct Way {
    std::string program, window;  // the window by its id; "box" with `text`, what the box says in part
    std::string text;
    // "click PATH", "rightclick PATH", "menu MENU>ITEM>ITEM", "item LIST", "type BOX TEXT", "key KEY", "close",
    // "any PATH|PATH...|key KEY", "some PATH|PATH...|key KEY"
    std::string action;
    int visit = 0;  // on this visit of the window only (1, 2, ...); 0 on any
    int times = 1;  // taken this many times in a row
  };
  std::string name;
  std::string start;               // started when no program runs
  std::vector<std::string> first;  // steps taken before anything else (files cut)
  std::vector<Way> ways;
  std::function<bool(Walk&)> done;
  // Where it stands: how often each window came up while on the errand
  // ("GAME frmTVR15"), and on the present visit of each (by the box's text
  // for a box) the way reached and how often it was taken.
  std::set<std::string> shownBefore;
  std::map<std::string, int> visits;
  struct Progress {
    size_t index = 0;  // the way reached
    int times = 0;     // how often it was taken
    int missed = 0;    // how often it was not offered
    int retried = 0;   // how often the window's last way was taken again
  };
  std::map<std::string, Progress> progress;
  std::set<std::string> programsSeen;
  bool lastTaken = false;  // the last way of the list was taken
};

namespace {

using Way = Walk::Errand::Way;

// The words of `text` split by "|".
std::vector<std::string> Alternatives(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; std::getline(in, word, '|');) words.push_back(word);
  return words;
}

// A way as the walk notes it taken: "PROGRAM WINDOW ACTION".
std::string WayName(const Way& way) { return way.program + " " + way.window + " " + way.action; }

// A game played on from its main window: the pitch, or first the choice
// the game asks of a manager of its own (the defence, then the offence).
constexpr const char* kPlayOn = "any Pitch|Normal Play|Normal Infield|Hit Away";

// The road from DIVEVED's main window to Play Game, then the Play Game
// menu's `entry`.
std::vector<Way> RoadToPlayGame(const std::string& entry) {
  return {{"DIVEVED", "frmPre1", "", "click Toolbar1>Play Scheduled Game"},
          {"DIVEVED", "frmPre6", "", "click Play - Pre Set Season Game"},
          {"DIVEVED", "frmPre8", "", "menu Menu>" + entry}};
}

// The road from DIVEVED's main window through Pick Teams (the home club by
// `home`, the visitors drawn) and Game Conditions to GAME.
std::vector<Way> RoadThroughPickTeams(const std::string& home) {
  return {{"DIVEVED", "frmPre1", "", "menu Menu>Game>Play Non Scheduled Game"},
          {"DIVEVED", "frmPre2", "", home},
          {"DIVEVED", "frmPre2", "", "item visitorteam"},
          {"DIVEVED", "frmPre2", "", "click OK"},
          {"DIVEVED", "frmPre9", "", "click JULY"},
          {"DIVEVED", "frmPre9", "", "click NIGHT"},
          {"DIVEVED", "frmPre9", "", "click Play TVR"}};
}

// DERIZOZ after a game: its questions answered so that the game is posted
// (the score sheet looked at first where `scoreSheet`), then back to
// DIVEVED.
std::vector<Way> PostAndBack(bool scoreSheet) {
  return {{"DERIZOZ", "box", "Score Sheet?", scoreSheet ? "click Yes" : "click No"},
          {"DERIZOZ", "box", "Update Stats?", "click Yes"},
          {"DERIZOZ", "box", "Update Leaders?", "click Yes"},
          {"DERIZOZ", "FrmSta1", "", "menu Menu>Diveved"}};
}

void Add(std::vector<Way>& to, const std::vector<Way>& ways) { to.insert(to.end(), ways.begin(), ways.end()); }

// A game on GAME's main window: `pitches` played, then left for later by
// the window's close or its Settings/Exit.
std::vector<Way> LeaveForLater(int pitches, bool close) {
  return {{"GAME", "frmTVR1", "", kPlayOn, 1, pitches},
          {"GAME", "frmTVR1", "", close ? "close" : "click Toolbar2>Settings / Exit", 1},
          {"GAME", "FrmTVR3", "", "click Exit", 2},
          {"GAME", "DialogExit", "", "click Exit and Continue Current Game Later"}};
}

}  // namespace

// The roads to windows a walk seldom meets by chance: a window's id, and
// the ways there from the program's first window. A tour goes to one the
// walk has not met yet.
struct Tour {
  const char* window;  // several a tour may lead to, split by "|"
  const char* start;
  std::vector<Way> ways;
  bool afterPosting = false;  // shows something only once the walk has posted a game
  // Shown only for a moment while the program works, never on a screen a
  // step is drawn from: the tour is reached once its last way is taken,
  // and taken once.
  bool passing = false;
  std::vector<std::string> Windows() const { return Alternatives(window); }
};
const std::vector<Tour>& Tours() {
  const auto schedule = [&](std::vector<Way> then) {
    std::vector<Way> ways{{"DIVEVED", "frmPre1", "", "click Toolbar1>Play Scheduled Game"}};
    ways.insert(ways.end(), then.begin(), then.end());
    return ways;
  };
  // Play Game's menu, then what follows.
  const auto playGame = [&](const std::string& entry, std::vector<Way> then) {
    std::vector<Way> ways = schedule({{"DIVEVED", "frmPre6", "", "click Play - Pre Set Season Game"},
                                      {"DIVEVED", "frmPre8", "", "menu Menu>" + entry}});
    ways.insert(ways.end(), then.begin(), then.end());
    return ways;
  };
  // GAME's main window through a game played by hand.
  const auto game = [&](std::vector<Way> then) {
    std::vector<Way> ways =
        playGame("Manual Game", {{"GAME", "FrmTVR3", "", "menu Menu>Lineup Options>Auto Lineups", 1},
                                 {"GAME", "frmTVR15", "", "menu Menu>Game", 1},
                                 {"GAME", "frmTVR1", "", kPlayOn, 1, 2}});
    ways.insert(ways.end(), then.begin(), then.end());
    return ways;
  };
  // Game Settings from the game's main window, `click` taken there, then
  // back to the game and `pitches` pitched.
  const auto settings = [&](std::vector<std::string> clicks, int pitches, const char* playOn = kPlayOn) {
    std::vector<Way> ways = game({{"GAME", "frmTVR1", "", "click Toolbar2>Settings / Exit", 1},
                                  {"GAME", "FrmTVR3", "", "click Game Settings", 2}});
    for (const std::string& click : clicks) ways.push_back({"GAME", "frmTVR4", "", "click " + click});
    Add(ways, {{"GAME", "frmTVR4", "", "click Apply Settings"},
               {"GAME", "FrmTVR3", "", "click Continue Game", 2},
               {"GAME", "frmTVR1", "", playOn, 0, pitches}});
    return ways;
  };
  // A road through a game by hand that plays it quickly to the seventh
  // before the first pitch.
  const auto late = [](std::vector<Way> ways) {
    for (Way& way : ways)
      if (way.program == "GAME" && way.window == "frmTVR15" && way.action == "menu Menu>Game")
        way.action = "menu Menu>Quick Play Game>7th Inning";
    return ways;
  };
  const auto stats = [&](std::vector<Way> then) {
    std::vector<Way> ways{{"DIVEVED", "frmPre1", "", "click Toolbar1>Stats"}};
    ways.insert(ways.end(), then.begin(), then.end());
    return ways;
  };
  static const std::vector<Tour> tours{
      {"frmpre2", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>Game>Play Non Scheduled Game"}}},
      {"frmpre4", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>Player Ratings"}}},
      {"frmpre5", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>Lineups"}}},
      {"frmpre13", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>Roster Management"}}},
      {"frmpre14",
       "DIVEVED",
       {{"DIVEVED", "frmPre1", "", "menu Menu>Roster Management"},
        {"DIVEVED", "frmPre13", "", "click (Manual Rosters) All Players for league are eligible."}},
       false,
       true},
      {"frmpre15", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>All Star Draft"}}},
      {"frmpre16", "DIVEVED", {{"DIVEVED", "frmPre1", "", "menu Menu>Actual Lineups"}}},
      {"frmpre12", "DIVEVED", {{"DIVEVED", "frmPre1", "", "click Toolbar1>Replay Cap"}}},
      {"frmpre19",
       "DIVEVED",
       {{"DIVEVED", "frmPre1", "", "click Toolbar1>Replay Cap"}, {"DIVEVED", "frmPre12", "", "item ListView1"}},
       true},
      {"frmpre20",
       "DIVEVED",
       {{"DIVEVED", "frmPre1", "", "click Toolbar1>Replay Cap"},
        {"DIVEVED", "frmPre12", "", "item ListView1"},
        {"DIVEVED", "frmPre19", "", "click Toolbar1>Box Score Notes"}},
       true},
      {"frmabout", "DIVEVED", {{"DIVEVED", "frmPre1", "", "click About"}}},
      {"frmpre7", "DIVEVED", schedule({{"DIVEVED", "frmPre6", "", "click Set - Up Season Schedule"}})},
      {"frmpre17", "DIVEVED", schedule({{"DIVEVED", "frmPre6", "", "click Season Schedule"}})},
      {"qprintdialog", "DIVEVED", schedule({{"DIVEVED", "frmPre6", "", "click Print"}})},
      {"frmpre10", "DIVEVED", playGame("Quick Game>Team", {})},
      {"frmpre18", "DIVEVED", playGame("Quick Game>Game #", {})},
      {"frmtvr27", "DIVEVED", playGame("Board Game", {{"GAME", "frmTVR15", "", "menu Menu>Board Game"}})},
      {"outoftown", "DIVEVED",
       playGame("Quick Game>Out Of Town", {{"DIVEVED", "frmPre10", "", "item Rosters"},
                                           {"DIVEVED", "frmPre10", "", "click OK"},
                                           {"GAME", "FrmTVR3", "", "menu Menu>Lineup Options>Auto Lineups", 1},
                                           {"GAME", "frmTVR15", "", "menu Menu>Game", 1},
                                           {"GAME", "frmTVR1", "", "click Toolbar2>Out Of Town Scoreboard"}})},
      {"frmtvr4", "DIVEVED",
       game({{"GAME", "frmTVR1", "", "click Toolbar2>Settings / Exit"},
             {"GAME", "FrmTVR3", "", "click Game Settings", 2}})},
      {"frmtvr12", "DIVEVED", game({{"GAME", "frmTVR1", "", "click Toolbar2>Score Sheet"}})},
      {"frmtvr62", "DIVEVED", game({{"GAME", "frmTVR1", "", "click Toolbar2>Box Score"}})},
      {"frmtvr10", "DIVEVED", game({{"GAME", "frmTVR1", "", "click Toolbar2>Defense"}})},
      {"frmtvr16", "DIVEVED",
       game({{"GAME", "frmTVR1", "", "click Toolbar2>Substitution"},
             {"GAME", "frmTVR15", "", "click Home Batters", 2}})},
      {"frmtvr17", "DIVEVED",
       game({{"GAME", "frmTVR1", "", "click Toolbar2>Substitution"},
             {"GAME", "frmTVR15", "", "click Home Pitchers", 2}})},
      {"frmtvr18", "DIVEVED", game({{"GAME", "frmTVR1", "", "click Toolbar2>Base Runners"}})},
      {"dialogexit", "DIVEVED", game({{"GAME", "frmTVR1", "", "close"}})},
      {"frmsta3", "DIVEVED", stats({{"DERIZOZ", "FrmSta1", "", "click Toolbar1>Season Stats"}})},
      {"frmconverter", "DIVEVED",
       stats({{"DERIZOZ", "FrmSta1", "", "click Toolbar1>Season Stats"},
              {"DERIZOZ", "FrmSta3", "", "click Toolbar1>Convert Stat Report Image"}})},
      {"qfiledialog", "DIVEVED",
       stats({{"DERIZOZ", "FrmSta1", "", "click Toolbar1>Season Stats"},
              {"DERIZOZ", "FrmSta3", "", "click Toolbar1>Save Report"}})},
      {"frmsta10", "DIVEVED", playGame("Quick Game>Game", PostAndBack(true))},
      {"frmscv2", "DIVEVED",
       stats({{"DERIZOZ", "FrmSta1", "", "menu Menu>Stats Utility>Board Game Stats / Edit Stats"},
              {"Scorvex", "frmScv1", "", "choose ComboSeason"},
              {"Scorvex", "frmScv1", "", "type txt_game 500"},
              {"Scorvex", "frmScv1", "", "choose cmbVisitor"},
              {"Scorvex", "frmScv1", "", "choose cmbHome"},
              {"Scorvex", "frmScv1", "", "type txtVINN0 3"},
              {"Scorvex", "frmScv1", "", "type txtHINN0 5"},
              {"Scorvex", "frmScv1", "", "click Toolbar1>Box Score"}})},
      {"frmtvr64", "DIVEVED", game({{"GAME", "frmTVR1", "", "key h"}})},
      // The windows of a game that a person's settings bring up as it is
      // played: dice rolled by hand, the computer's manager, cards hidden.
      {"frmtvr20", "DIVEVED", settings({"Manual Dice Roll"}, 6)},
      // The computer's manager changes its lineup late in a game: the game
      // played quickly to the seventh first.
      // Its window stays up only while the game waits for Enter, as it does
      // with the charts handled by hand.
      {"frmtvr14|frmtvr11", "DIVEVED",
       late(settings({"Computer Manager", "Manual Charts"}, 120,
                     "any Pitch|Normal Play|Normal Infield|Hit Away|key Return"))},
      // The cards are hidden from a person at bat (the visitors' manager
      // made a person's) until Enter, with the charts handled by hand.
      {"frmplayercardprompt", "DIVEVED",
       settings({"Hide Player Cards", "Human Manager", "Manual Charts"}, 6,
                "any Pitch|Normal Play|Normal Infield|Hit Away|key Return")},
      // A player's card by a right click on his name.
      {"frmtvr60", "DIVEVED",
       game({{"GAME", "frmTVR1", "", "click Toolbar2>Substitution"},
             {"GAME", "frmTVR15", "", "click Home Batters", 2},
             {"GAME", "frmTVR16", "", "rightclick lb_Pitcher"}})},
      // The questions a game asks a manager of its own: many pitches.
      {"frmtvr9|frmtvr25|frminfieldin", "DIVEVED", settings({"Human Manager", "Auto Steal Off"}, 80)},
      // And those of a steal: the runners sent now and then (a steal with
      // none on base does nothing).
      {"frmtvr24|frmtvr22|frmtvr63", "DIVEVED",
       settings({"Human Manager", "Auto Steal Off"}, 80, "some Pitch|Normal Play|Normal Infield|Hit Away|Steal")},
  };
  return tours;
}

// The errands a walk may go on now, each made afresh.
void Walk::ChooseErrand(const std::string& only) {
  std::vector<std::shared_ptr<Errand>> errands;
  std::vector<std::shared_ptr<Errand>> tours;
  // The windows not met yet, each by its road.
  const bool postedHere = Posted() > postedAtStart_;
  for (const Tour& tour : Tours()) {
    if (tour.afterPosting && !postedHere) continue;
    const std::string name = std::string("tour-") + tour.Windows().front();
    std::vector<std::string> unmet;
    for (const std::string& window : tour.Windows())
      if (met_.count(window) == 0) unmet.push_back(window);
    if (unmet.empty() || (tour.passing && errandsDone_.count(name) != 0)) continue;
    auto e = std::make_shared<Errand>();
    e->name = name;
    e->start = tour.start;
    e->ways = tour.ways;
    if (tour.passing)
      e->done = [](Walk& w) { return w.errand_ && w.errand_->lastTaken; };
    else
      e->done = [unmet](Walk& w) {
        return std::any_of(unmet.begin(), unmet.end(),
                           [&](const std::string& window) { return w.met_.count(window) != 0; });
      };
    tours.push_back(e);
  }
  const int posted = Posted();
  const auto postedAndBack = [posted](Walk& w) {
    if (w.Posted() <= posted) return false;
    const Screen screen = w.Look();
    return screen.Shows("DIVEVED", "frmPre1");
  };
  {
    // A game played by hand to its end: the last innings pitch by pitch
    // after a quick play to the ninth, or a few pitches and then the rest
    // played out quickly from the substitution menu.
    auto e = std::make_shared<Errand>();
    e->name = "manual-game-posted";
    e->start = "DIVEVED";
    e->ways = RoadToPlayGame("Manual Game");
    const bool ninth = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    Add(e->ways, {{"GAME", "FrmTVR3", "", "menu Menu>Lineup Options>Auto Lineups"},
                  {"GAME", "frmTVR15", "", ninth ? "menu Menu>Quick Play Game>9th Inning" : "menu Menu>Game", 1}});
    if (ninth) {
      Add(e->ways, {{"GAME", "frmTVR1", "", kPlayOn, 0, 200}});
    } else {
      Add(e->ways, {{"GAME", "frmTVR1", "", kPlayOn, 1, std::uniform_int_distribution<int>(2, 8)(random_)},
                    {"GAME", "frmTVR1", "", "click Toolbar2>Substitution", 1},
                    {"GAME", "frmTVR15", "", "menu Menu>Quick Play Game>Full Game", 2}});
    }
    Add(e->ways, PostAndBack(std::uniform_int_distribution<int>(0, 3)(random_) == 0));
    e->done = postedAndBack;
    errands.push_back(e);
  }
  for (const char* quick : {"Game", "Series"}) {
    auto e = std::make_shared<Errand>();
    e->name = std::string("quick-") + quick + "-posted";
    e->start = "DIVEVED";
    e->ways = RoadToPlayGame(std::string("Quick Game>") + quick);
    Add(e->ways, PostAndBack(std::uniform_int_distribution<int>(0, 3)(random_) == 0));
    e->done = postedAndBack;
    errands.push_back(e);
  }
  {
    // A game on the screen left for later, by the main window's close or
    // its Settings/Exit.
    auto e = std::make_shared<Errand>();
    e->name = "game-left-for-later";
    e->start = "DIVEVED";
    e->ways = RoadToPlayGame("Manual Game");
    const bool close = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    Add(e->ways, {{"GAME", "FrmTVR3", "", "menu Menu>Lineup Options>Auto Lineups", 1},
                  {"GAME", "frmTVR15", "", "menu Menu>Game", 1}});
    Add(e->ways, LeaveForLater(std::uniform_int_distribution<int>(1, 4)(random_), close));
    const int left = leftGames_;
    e->done = [left](Walk& w) { return w.leftGames_ > left; };
    errands.push_back(e);
  }
  if (!leftState_.empty() && leftState_ != "pending") {
    // The game left taken up again, and played out.
    auto e = std::make_shared<Errand>();
    e->name = "left-game-continued";
    e->start = "DIVEVED";
    // Something else looked at first.
    static const std::vector<std::pair<std::string, std::string>> detours{{"menu Menu>Player Ratings", "frmPre4"},
                                                                          {"menu Menu>Lineups", "frmPre5"},
                                                                          {"click Toolbar1>Replay Cap", "frmPre12"}};
    const auto& [detour, window] = Pick(random_, detours);
    const bool byMenu = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    e->ways = {{"DIVEVED", "frmPre1", "", detour},
               {"DIVEVED", window, "", "close"},
               {"DIVEVED", "frmPre1", "",
                byMenu ? "menu Menu>Game>Continue Saved Game" : "click Toolbar1>Continue Saved Game"}};
    // Played out and posted, or a few pitches played and left for later
    // once more, to be taken up again.
    const bool again = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    if (again)
      Add(e->ways, LeaveForLater(std::uniform_int_distribution<int>(1, 3)(random_),
                                 std::uniform_int_distribution<int>(0, 1)(random_) == 0));
    else
      Add(e->ways, {{"GAME", "frmTVR1", "", "click Toolbar2>Substitution", 1},
                    {"GAME", "frmTVR15", "", "menu Menu>Quick Play Game>Full Game"}});
    if (!again) Add(e->ways, PostAndBack(std::uniform_int_distribution<int>(0, 3)(random_) == 0));
    const int left = madeInAll_["left-game"], leftBefore = leftGames_;
    e->done = [left, leftBefore, again, postedAndBack](Walk& w) {
      return w.madeInAll_["left-game"] > left && (again ? w.leftGames_ > leftBefore : postedAndBack(w));
    };
    errands.push_back(e);
  }
  if (const std::string lineups = NextGameHomeLineups(); !lineups.empty()) {
    // A quick game of the schedule that GAME refuses at its start: the home
    // club's lineups cut short first.
    auto e = std::make_shared<Errand>();
    e->name = "launch-refused";
    e->start = "DIVEVED";
    std::istringstream files(lineups);
    for (std::string file; std::getline(files, file);) e->first.push_back("cut " + file + " 10");
    e->ways = RoadToPlayGame("Quick Game>Game");
    Add(e->ways, {{"GAME", "box", "", "click OK"}, {"DIVEVED", "box", "", "click OK"}});
    const int failed = madeInAll_["failed-launch"];
    e->done = [failed](Walk& w) { return w.madeInAll_["failed-launch"] > failed; };
    errands.push_back(e);
  }
  {
    // A game of the person's own choosing: two clubs picked, a month and a
    // time of day, and GAME started.
    auto e = std::make_shared<Errand>();
    e->name = "pick-teams-played";
    e->start = "DIVEVED";
    e->ways = RoadThroughPickTeams("item Hometeam");
    e->done = [](Walk& w) { return w.errand_ && w.errand_->programsSeen.count("GAME") != 0; };
    errands.push_back(e);
  }
  if (const std::vector<std::string> clubs = SeasonClubs(); !clubs.empty()) {
    // Pick Teams with a club of the season whose roster is damaged.
    const std::string club = Pick(random_, clubs);
    std::error_code ec;
    const fs::path roster = PlayerFileName(root_ / ReadActiveDir(root_).SeasonFolder, club, TeamFile::Roster);
    if (fs::exists(roster, ec)) {
      auto e = std::make_shared<Errand>();
      e->name = "pick-teams-damaged";
      e->start = "DIVEVED";
      e->first = {"cut " + fs::relative(roster, root_).string() + " 10"};
      e->ways = RoadThroughPickTeams("click Hometeam>" + club);
      e->done = [](Walk& w) { return w.errand_ && w.errand_->lastTaken; };
      errands.push_back(e);
    }
  }
  {
    // DERIZOZ beside DIVEVED, left by its Exit or through a DIVEVED of its
    // own: the first DIVEVED takes the root and the keys back.
    auto e = std::make_shared<Errand>();
    e->name = "stats-beside-handed-back";
    e->start = "DIVEVED";
    const bool second = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    e->ways = {{"DIVEVED", "frmPre1", "", "click Toolbar1>Stats", 1},
               {"DERIZOZ", "FrmSta1", "", second ? "menu Menu>Diveved" : "menu Menu>Exit"},
               {"DIVEVED", "frmPre1", "", "click Toolbar1>Exit", 2}};
    e->done = [](Walk& w) {
      const Screen screen = w.Look();
      return w.errand_ && w.errand_->programsSeen.count("DERIZOZ") != 0 && screen.programs.size() == 1 &&
             screen.programs.front().name == "DIVEVED" && screen.Shows("DIVEVED", "frmPre1");
    };
    errands.push_back(e);
  }
  {
    // A board game entered in Scorvex, from DERIZOZ beside DIVEVED.
    auto e = std::make_shared<Errand>();
    e->name = "board-game-entered";
    e->start = "DIVEVED";
    std::uniform_int_distribution<int> runs(0, 9), game(200, 999);
    const int visitors = runs(random_), home = (visitors + 1 + runs(random_) % 9) % 10;
    e->ways = {{"DIVEVED", "frmPre1", "", "click Toolbar1>Stats"},
               {"DERIZOZ", "FrmSta1", "", "menu Menu>Stats Utility>Board Game Stats / Edit Stats"},
               {"Scorvex", "frmScv1", "", "choose ComboSeason"},
               {"Scorvex", "frmScv1", "", "type txt_game " + std::to_string(game(random_))},
               {"Scorvex", "frmScv1", "", "choose cmbVisitor"},
               {"Scorvex", "frmScv1", "", "choose cmbHome"},
               {"Scorvex", "frmScv1", "", "type txtVINN0 " + std::to_string(visitors)},
               {"Scorvex", "frmScv1", "", "type txtHINN0 " + std::to_string(home)},
               {"Scorvex", "frmScv1", "", "choose cmbMonth"},
               {"Scorvex", "frmScv1", "", "choose cmbDayNight"},
               {"Scorvex", "frmScv1", "", "click Set Team Stats"}};
    // A hitter of each club with its runs: the lines add up to the line score.
    for (const auto& [team, scored] :
         {std::pair{"btnWinningTeam", std::max(visitors, home)}, std::pair{"btnLosingTeam", std::min(visitors, home)}})
      Add(e->ways, {{"Scorvex", "frmScv1", "", std::string("click ") + team},
                    {"Scorvex", "frmScv1", "", "choose cbHitters"},
                    {"Scorvex", "frmScv1", "", "type TxtAtBats 4"},
                    {"Scorvex", "frmScv1", "", "type txtRuns " + std::to_string(scored)},
                    {"Scorvex", "frmScv1", "", "click Set Hitter Game Stats"}});
    Add(e->ways, {{"Scorvex", "frmScv1", "", "click Toolbar1>Lock Down Game Stats"},
                  {"Scorvex", "box", "Lock Down", "click Yes"},
                  {"Scorvex", "frmScv1", "", "click Toolbar1>Exit", 2}});
    const int posted = Posted();
    e->done = [posted](Walk& w) { return w.Posted() > posted; };
    errands.push_back(e);
  }
  {
    auto e = std::make_shared<Errand>();
    e->name = "import";
    e->start = "TVRImport";
    e->done = [](Walk& w) {
      return std::any_of(w.ended_.begin(), w.ended_.end(),
                         [&](pid_t pid) { return w.names_.count(pid) != 0 && w.names_[pid] == "TVRImport"; });
    };
    errands.push_back(e);
  }
  // TVR_WALK_ERRAND: only the errands whose names begin with one of its
  // words (split by "|").
  if (!only.empty()) {
    const auto other = [&](const auto& e) {
      for (const std::string& start : Alternatives(only))
        if (e->name.rfind(start, 0) == 0) return false;
      return true;
    };
    std::erase_if(errands, other);
    std::erase_if(tours, other);
  }
  std::uniform_int_distribution<int> percent(0, 99);
  // A game left for later is taken up again soon, a few steps of other
  // things done first: the game played meanwhile would drop it.
  const auto continued =
      std::find_if(errands.begin(), errands.end(), [](const auto& e) { return e->name == "left-game-continued"; });
  if (continued != errands.end() && percent(random_) < 90) {
    errands = {*continued};
    tours.clear();
  }
  // A road to a window not met yet on about a third of the draws, a deep
  // state on the others.
  const bool tour = !tours.empty() && (errands.empty() || percent(random_) < 35);
  std::vector<std::shared_ptr<Errand>>& from = tour ? tours : errands;
  if (from.empty()) return;
  // Toward the roads not taken yet: each way not yet taken on an errand
  // weighs, and an errand not reached yet more.
  std::vector<int> weights;
  for (const auto& e : from) {
    std::set<std::string> novel;
    for (const Way& way : e->ways)
      if (waysTaken_.count(WayName(way)) == 0) novel.insert(WayName(way));
    // A game left for later is the one road to check (f): it weighs as
    // much as an errand not reached yet, however often it was.
    const bool leaves = e->name == "game-left-for-later";
    weights.push_back(1 + 2 * static_cast<int>(novel.size()) + (errandsDone_[e->name] == 0 || leaves ? 4 : 0) +
                      (leaves ? 4 : 0));
  }
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  errand_ = from[pick(random_)];
  errandSince_ = step_;
  menuItems_.clear();
}

// The clubs of the season at hand, as Pick Teams lists them; none where it
// cannot be told.
std::vector<std::string> Walk::SeasonClubs() {
  std::vector<std::string> clubs;
  try {
    const CurrentSeason season = ReadActiveDir(root_);
    Database db(root_ / "TVR.db");
    for (const DbRow& row : db.Query("SELECT Team FROM Teams WHERE LeagueID = ? ORDER BY rowid",
                                     {DbValue(int64_t{season.LeagueSeasonCode})}))
      if (const std::string club = TrimBlanks(row.Text("Team")); club.find("All Stars") == std::string::npos)
        clubs.push_back(club);
  } catch (const std::exception&) {
    clubs.clear();
  }
  return clubs;
}

// The lineup files of the home club of the season's next scheduled game,
// one a line; empty where it cannot be told.
std::string Walk::NextGameHomeLineups() {
  try {
    const CurrentSeason season = ReadActiveDir(root_);
    const fs::path folder = root_ / season.SeasonFolder;
    const AutoSeriesRecord series = ReadAutoSeries(AutoSeriesFile(folder), season.LeagueSeasonCode);
    const std::optional<fs::path> schedule = ScheduleFile(folder, season.LeagueSeasonCode);
    if (!schedule) return "";
    const ScheduleRecord game = ReadScheduleGame(*schedule, series.NextGameNumber);
    if (!game.HasGame()) return "";
    Database db(root_ / "TVR.db");
    const auto club = db.QueryFirst("SELECT Team FROM Teams WHERE ScheduleID = ? AND LeagueID = ?",
                                    {DbValue(int64_t{game.HomeScheduleId}), DbValue(int64_t{season.LeagueSeasonCode})});
    if (!club) return "";
    const std::string name = TrimBlanks(club->Text("Team"));
    std::string files;
    for (const char hand : {'L', 'R'}) {
      const fs::path file = LineupFilePath(folder, name, hand == 'L' ? "L" : "R");
      if (fs::exists(file)) files += fs::relative(file, root_).string() + "\n";
    }
    return files;
  } catch (const std::exception&) {
    return "";
  }
}

// Whether the window at hand is a box the errand answers.
bool Walk::ErrandAtBox(const Screen& screen) {
  const Seen* at = screen.Active();
  if (at == nullptr || at->Id() != "box") return false;
  const std::vector<std::string> box = AskProbe(folder_ / "probe", at->pid, "box");
  const std::string said = box.empty() ? "" : box.front();
  return std::any_of(errand_->ways.begin(), errand_->ways.end(), [&](const Errand::Way& w) {
    return w.program == at->name && w.window == "box" && !w.text.empty() && said.find(w.text) != std::string::npos;
  });
}

bool Walk::ErrandDone() { return errand_ && errand_->done && errand_->done(*this); }

// The windows that came up since the last step, each a visit of its kind.
void Walk::NoteVisits(const Screen& screen) {
  Errand& e = *errand_;
  std::set<std::string> shown;
  for (const Seen& s : screen.windows)
    if (s.viewable && shown.insert(std::to_string(s.pid) + " " + s.window.id).second &&
        e.shownBefore.count(std::to_string(s.pid) + " " + s.window.id) == 0)
      ++e.visits[s.name + " " + s.window.id];
  e.shownBefore = shown;
  for (const ProcessInfo& p : screen.programs) e.programsSeen.insert(p.name);
}

// The errand's next step from the screen as it is; empty where it has none
// here (the step is then drawn as any other).
std::string Walk::ErrandStep(const Screen& screen) {
  Errand& e = *errand_;
  if (!e.first.empty()) {
    const std::string step = e.first.front();
    e.first.erase(e.first.begin());
    return step;
  }
  if (screen.programs.empty()) return e.start.empty() ? "" : "start " + e.start;
  // The window at hand: the active one, else the topmost window taking
  // input.
  const Seen* at = screen.Active();
  if (at == nullptr || at->backdrop || !at->window.enabled || at->hidden) {
    at = nullptr;
    for (const Seen& s : screen.windows)
      if (s.viewable && !s.hidden && !s.backdrop && s.window.enabled && (at == nullptr || s.stack > at->stack)) at = &s;
  }
  if (at == nullptr) return "";
  std::string key = at->name + " " + at->window.id;
  std::string said;
  if (at->Id() == "box") {
    const std::vector<std::string> box = AskProbe(folder_ / "probe", at->pid, "box");
    said = box.empty() ? "" : box.front();
    key = at->name + " box " + said;
  }
  const int visit = e.visits[at->name + " " + at->window.id];
  key += "#" + std::to_string(visit);
  std::vector<const Way*> here;
  for (const Way& w : e.ways)
    if (w.program == at->name && strcasecmp(w.window.c_str(), at->Id().c_str()) == 0 &&
        (w.visit == 0 || w.visit == visit) && (w.text.empty() || said.find(w.text) != std::string::npos))
      here.push_back(&w);
  auto& [index, times, missed, retried] = e.progress[key];
  std::vector<Offered> offers;
  bool offersRead = false;
  const auto offered = [&](const std::string& path) {
    if (!offersRead) offers = OffersOf(*at), offersRead = true;
    return std::any_of(offers.begin(), offers.end(), [&](const Offered& o) { return o.path == path; });
  };
  // A window off the errand's road is left as a person leaves it on the
  // way elsewhere: a box answered, a window closed.
  const bool onRoad = std::any_of(e.ways.begin(), e.ways.end(), [&](const Way& w) {
    return w.program == at->name && strcasecmp(w.window.c_str(), at->Id().c_str()) == 0;
  });
  // GAME's questions during a game (a decision, a substitution) are
  // answered as the walk draws, but a window the walk opened on the way is
  // left by its button that goes back to the game, where it has one.
  if (!onRoad && at->name == "GAME" && at->Id() != "box") {
    for (const char* back : {"Return to Game", "Done", "Exit", "Close", "Cancel"})
      if (offered(back) && std::uniform_int_distribution<int>(0, 99)(random_) < 60)
        return "click " + at->At() + " " + back;
    return "";
  }
  if (!onRoad) {
    if (at->Id() == "box") {
      for (const char* answer : {"Yes", "OK"})
        if (offered(answer)) return "click " + at->At() + " " + answer;
      return "key Return";
    }
    // Twice at the most: a window that stays (it takes no close) is left
    // as the walk draws.
    if (++missed > 2) return "";
    return X().TitleBarHeight(at->window.window) > 0 && missed == 1 ? "close " + at->At() : "key Escape";
  }
  while (index < here.size()) {
    const Way& way = *here[index];
    if (times >= way.times) {
      ++index, times = 0, missed = 0;
      continue;
    }
    const std::string verb = way.action.substr(0, way.action.find(' '));
    const std::string arg = way.action.size() > verb.size() ? way.action.substr(verb.size() + 1) : "";
    std::string step;
    if (verb == "key") {
      step = way.action;
    } else if (verb == "close") {
      step = "close " + at->At();
    } else if (verb == "click" || verb == "rightclick") {
      // A list's item out of sight is scrolled to as it is clicked; a
      // button whose caption changes is named by its id, a label by its id.
      if (offered(arg) || ParseBox(AskProbe(folder_ / "probe", at->pid, "place " + at->Id() + " " + arg), X()).Valid())
        step = verb + " " + at->At() + " " + arg;
    } else if (verb == "menu") {
      std::vector<std::string> path;
      std::istringstream in(arg);
      for (std::string part; std::getline(in, part, '>');) path.push_back(part);
      if (offered(path.front())) {
        step = "menu " + at->At() + " " + path.front();
        menuProgram_ = at->program;
        menuItems_.assign(path.begin() + 1, path.end());
      }
    } else if (verb == "item") {
      if (!offersRead) offers = OffersOf(*at), offersRead = true;
      std::vector<std::string> items;
      for (const Offered& o : offers)
        if (o.kind == "item" && o.Group() == arg && o.path.find("All Stars") == std::string::npos)
          items.push_back(o.path);
      if (!items.empty()) step = "click " + at->At() + " " + Pick(random_, items);
    } else if (verb == "any" || verb == "some") {
      // The first of those the window offers now ("some": one of them
      // drawn); a key among them where none is offered (the game waiting
      // for Enter).
      std::vector<std::string> now;
      std::string key;
      for (const std::string& one : Alternatives(arg))
        if (one.rfind("key ", 0) == 0)
          key = key.empty() ? one : key;
        else if (offered(one))
          now.push_back(one);
      if (!now.empty()) step = "click " + at->At() + " " + (verb == "any" ? now.front() : Pick(random_, now));
      if (now.empty()) step = key;
    } else if (verb == "type") {
      step = verb + " " + at->At() + " " + arg;
    } else if (verb == "choose" && offered(arg)) {
      // A drop-down list opened, and an item of it drawn.
      step = "list " + at->At() + " " + arg;
      menuProgram_ = at->program;
      menuItems_ = {"*"};
    }
    if (step.empty()) {
      // Not offered here now (greyed for a moment, covered): a step drawn
      // as any other; offered on none of three tries (a state of the window
      // where it is not offered at all), the next way.
      // A way taken again and again (the pitches) waits for its window to
      // offer it again.
      if (++missed < 3 || way.times > 1) return "";
      ++index, times = 0, missed = 0;
      continue;
    }
    ++times;
    waysTaken_.insert(WayName(way));
    if (&way == &e.ways.back()) e.lastTaken = true;
    return step;
  }
  // Every way of the window taken and the errand still here: the last did
  // not take (a click the program was not ready for yet). Taken once more,
  // twice at the most.
  if (!here.empty() && retried < 2) {
    ++retried;
    index = here.size() - 1, times = here.back()->times - 1, missed = 0;
    return ErrandStep(screen);
  }
  return "";
}

// ---- random steps

std::string Walk::DrawStart(const Screen& screen) {
  static const std::vector<std::string> names{"DIVEVED", "DIVEVED", "DIVEVED",  "GAME",
                                              "DERIZOZ", "Scorvex", "TVRImport"};
  if (screen.programs.empty() && std::uniform_int_distribution<int>(0, 99)(random_) < 3)
    if (std::string cut = DrawCut(); !cut.empty()) return cut;
  return "start " + Pick(random_, names);
}

// A data file of the root cut short or removed; empty when there is none.
std::string Walk::DrawCut() {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root_, ec)) {
    const std::string name = entry.path().filename().string();
    // The database stays whole, and so do the programs' temporaries and a
    // posting's staged files: none is the season's.
    if (!entry.is_regular_file() || name.rfind("TVR.db", 0) == 0 || name.find(".tmp-") != std::string::npos ||
        name.find(".part-") != std::string::npos || entry.path().parent_path().filename() == ".posting")
      continue;
    files.push_back(fs::relative(entry.path(), root_).string());
  }
  if (files.empty()) return "";
  std::sort(files.begin(), files.end());
  const std::string file = Pick(random_, files);
  return std::uniform_int_distribution<int>(0, 1)(random_) == 0
             ? "remove " + file
             : "cut " + file + " " + std::to_string(fs::file_size(root_ / file, ec) / 2);
}

// The window manager's ways with a window: what it shows of it, drawn
// toward what the walk has not done yet with a window of that kind.
std::string Walk::DrawWindowManager(const Screen& screen) {
  std::vector<std::string> ways;
  Frames stacking;
  for (const Client& c : X().Clients())
    if (c.viewable && !c.hidden) stacking.frames.emplace_back(c.window, X().FrameOf(c.window));
  for (const Seen& s : screen.windows) {
    if (s.stack < 0 || s.Id().empty()) continue;
    const bool shown = s.viewable && !s.hidden;
    const bool titled = X().TitleBarHeight(s.window.window) > 0;
    if (shown && titled && !s.backdrop) {
      ways.push_back("minimise " + s.At());
      ways.push_back("close " + s.At());
      ways.push_back("move " + s.At());
    }
    // A window list lists what the task bar holds, minimised or not.
    if (s.inTaskBar || s.hidden) ways.push_back("windowlist " + s.At());
    if (shown) {
      bool inSight = false;
      for (const auto& [window, frame] : stacking.frames)
        if (window == s.window.window)
          for (int y = std::max(frame.y, 0) + 5; y < frame.y + frame.h && !inSight; y += 40)
            for (int x = std::max(frame.x, 0) + 5; x < frame.x + frame.w && !inSight; x += 40)
              inSight = stacking.At(x, y) == s.window.window;
      if (inSight) ways.push_back("clickwin " + s.At());
    }
  }
  ways.push_back("alttab");
  std::vector<int> weights;
  for (const std::string& w : ways) weights.push_back(wmDone_.count(w) == 0 ? 4 : 1);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  const std::string way = ways[pick(random_)];
  wmDone_.insert(way);
  if (way.rfind("move ", 0) == 0) {
    std::uniform_int_distribution<int> shift(-200, 200);
    return way + " " + std::to_string(shift(random_)) + " " + std::to_string(shift(random_));
  }
  return way;
}

// Of `from`, one drawn toward what was not taken yet in a window of that
// kind (a list's items as one); noted as taken.
const Offered& Walk::Novel(const std::string& window, const std::vector<Offered>& from) {
  std::set<std::string>& taken = taken_[window];
  std::vector<std::string> groups;
  for (const Offered& o : from)
    if (std::find(groups.begin(), groups.end(), o.Group()) == groups.end()) groups.push_back(o.Group());
  std::vector<int> weights;
  for (const std::string& g : groups) weights.push_back(taken.count(g) == 0 ? 4 : 1);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
  const std::string group = groups[pick(random_)];
  taken.insert(group);
  std::vector<const Offered*> items;
  for (const Offered& o : from)
    if (o.Group() == group) items.push_back(&o);
  return *Pick(random_, items);
}

// A person's action in a window: the active one mostly.
std::string Walk::DrawInWindow(const Screen& screen) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::vector<const Seen*> shown;
  for (const Seen& s : screen.windows)
    if (s.viewable && !s.hidden && !s.backdrop && !s.Id().empty()) shown.push_back(&s);
  if (shown.empty()) {
    static const std::vector<std::string> keys{"Escape", "Return", "Space", "alttab"};
    const std::string key = Pick(random_, keys);
    return key == "alttab" ? key : "key " + key;
  }
  const Seen* active = screen.Active();
  const bool inActive = active != nullptr && std::find(shown.begin(), shown.end(), active) != shown.end();
  const Seen& seen = inActive && percent(random_) < 75 ? *active : *Pick(random_, shown);
  std::string kind = seen.Id();
  std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
  if (!X().Popups(seen.pid).empty()) {
    const std::vector<Offered> items = PopupsOf(seen.pid);
    if (!items.empty() && percent(random_) < 85)
      return "popup " + seen.program + " " + Novel(kind + " popup", items).path;
    return "key Escape";
  }
  std::vector<Offered> offers = OffersOf(seen);
  // A file dialog's ways out of the data root (the folder above, the places
  // beside, the folders before) lead where the person asked to go: writing
  // there is asked. The walk stays in the root.
  if (kind == "qfiledialog")
    std::erase_if(offers, [](const Offered& o) {
      return o.path == "toParentButton" || o.path == "backButton" || o.path == "forwardButton" ||
             o.path == "lookInCombo" || o.Group() == "sidebar";
    });
  if (offers.empty()) {
    // Nothing to act on inside (a picture, a grid to read): the person
    // clicks it, or leaves it.
    const int how = percent(random_);
    if (how < 40 && X().TitleBarHeight(seen.window.window) > 0) return "close " + seen.At();
    return how < 70 ? "key Escape" : "clickwin " + seen.At();
  }
  // Now and then the right button, for what a window keeps behind it (a
  // player's card, a list's own menu).
  if (percent(random_) < 6) {
    std::vector<const Offered*> places;
    for (const Offered& o : offers)
      if (o.kind == "click" || o.kind == "item") places.push_back(&o);
    if (!places.empty()) return "rightclick " + seen.At() + " " + Pick(random_, places)->path;
  }
  const Offered& o = Novel(kind, offers);
  if (o.kind == "menu") return "menu " + seen.At() + " " + o.path;
  if (o.kind == "list") return "list " + seen.At() + " " + o.path;
  if (o.kind == "text") {
    static const std::vector<std::string> texts{"1", "5", "12", "x", "0", "99"};
    return "type " + seen.At() + " " + o.path + " " + Pick(random_, texts);
  }
  return "click " + seen.At() + " " + o.path;
}

// The next item of a menu or list the walk opened on purpose (an errand's,
// a repair's): "*" an item drawn; Escape where it is not offered.
std::string Walk::PendingMenu() {
  if (menuItems_.empty()) return "";
  const pid_t pid = Resolve(menuProgram_);
  if (pid == 0 || X().Popups(pid).empty()) {
    menuItems_.clear();
    return "";
  }
  const std::string want = menuItems_.front();
  menuItems_.erase(menuItems_.begin());
  std::vector<std::string> items;
  for (const Offered& o : PopupsOf(pid))
    if (o.path == want || (want == "*" && o.path.find("All Stars") == std::string::npos &&
                           o.path.rfind("Select", 0) == std::string::npos))
      items.push_back(o.path);
  if (!items.empty()) return "popup " + menuProgram_ + " " + Pick(random_, items);
  menuItems_.clear();
  return "key Escape";
}

// GAME keeps the person in Hitter Substitution until the positions make a
// whole defence ("Need to check player positions!"): a person puts them
// right, a position to each hitter, and goes back to the game. The box's
// title says whether the designated hitter is in use ("Lineups").
std::string Walk::LineupRepair(const Screen& screen) {
  const Seen* at = screen.Active();
  if (at != nullptr && at->name == "GAME" && at->Id() == "box") {
    const std::vector<std::string> box = AskProbe(folder_ / "probe", at->pid, "box");
    if (!box.empty() && box.front().find("player positions!") != std::string::npos) {
      repair_ = Repair{at->window.title == "Lineups", 0};
      return "click " + at->At() + " OK";
    }
  }
  if (!repair_) return "";
  if (at == nullptr || at->name != "GAME" || strcasecmp(at->window.id.c_str(), "frmTVR16") != 0) {
    if (!screen.Shows("GAME", "frmTVR16")) repair_.reset();
    return "";
  }
  Repair& r = *repair_;
  if (r.slot < 9) {
    // With the designated hitter: 2 to 9 and the hitter (10); else 1 to 9.
    const int position = r.designatedHitter ? (r.slot < 8 ? r.slot + 2 : 10) : r.slot + 1;
    menuProgram_ = at->program;
    menuItems_ = {std::to_string(position)};
    return "list " + at->At() + " Pos_" + std::to_string(r.slot++);
  }
  repair_.reset();
  return "click " + at->At() + " Return to Game";
}

std::string Walk::Draw(const Screen& screen) {
  std::uniform_int_distribution<int> percent(0, 99);
  // A splash a step is drawn on goes by its own timer after the step.
  for (const Seen& s : screen.windows)
    if (strcasecmp(s.window.id.c_str(), "frmTVRSplash") == 0) splashSeen_.insert({s.pid, s.window.window});
  if (errand_ && ErrandDone()) {
    ++errandsDone_[errand_->name];
    std::cout << "  (errand " << errand_->name << " reached)" << std::endl;
    errand_.reset();
  } else if (errand_ && step_ - errandSince_ > kErrandSteps) {
    std::cout << "  (errand " << errand_->name << " given up)" << std::endl;
    errand_.reset();
  }
  // A game left for later waiting to be taken up again draws an errand
  // sooner (ChooseErrand leads to it).
  const bool leftWaiting = !leftState_.empty() && leftState_ != "pending";
  if (!errand_ && percent(random_) < (screen.programs.empty() ? 70 : leftWaiting ? 40 : 20)) {
    ChooseErrand(std::getenv("TVR_WALK_ERRAND") ? std::getenv("TVR_WALK_ERRAND") : "");
    if (errand_) std::cout << "  (errand " << errand_->name << ")" << std::endl;
  }
  if (errand_) NoteVisits(screen);
  if (std::string step = PendingMenu(); !step.empty()) return step;
  if (std::string step = LineupRepair(screen); !step.empty()) return step;
  // On an errand most steps take its way, and every question on its road
  // is answered its way.
  if (errand_ && (ErrandAtBox(screen) || percent(random_) < 92))
    if (std::string step = ErrandStep(screen); !step.empty()) return step;
  if (screen.programs.empty()) return DrawStart(screen);
  // A start by hand while a program runs is the one the programs refuse:
  // drawn often enough to be met on most walks.
  const int roll = percent(random_);
  if (roll < 6) return DrawStart(screen);
  if (roll < 7)
    if (std::string cut = DrawCut(); !cut.empty()) return cut;
  if (roll < 14) {
    static const std::vector<std::string> keys{"Escape", "Alt",   "Tab", "Return", "Space", "Down",
                                               "Up",     "Right", "h",   "x",      "7",     "alttab"};
    const std::string key = Pick(random_, keys);
    return key == "alttab" ? key : "key " + key;
  }
  if (roll < 25) return DrawWindowManager(screen);
  return DrawInWindow(screen);
}

}  // namespace tvr::desktop
