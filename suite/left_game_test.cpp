// A game played by hand and left for later is the same game when the person
// comes back to it, whatever they did meanwhile: one test a way of leaving
// it and a thing done meanwhile, each through the built programs as a person
// uses them. Each ends in one of two ways: the game continued is the game
// that was left (its mode, sides, lineups, score and box score) and, played
// out, is posted exactly once; or a new game's road abandons it, as it
// always has (every road that readies a game starts from a cleared state).

#include <map>
#include <set>

#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "diveved/season/all_star_game.h"
#include "diveved/season/diveved.h"
#include "diveved/season/season_choice.h"
#include "diveved/teams/all_star_draft.h"
#include "suite/board_game_entry.h"
#include "suite/hand_over_test_support.h"

namespace tvr::hand_over {
namespace {

// The road to the next scheduled game played by hand.
const std::string kToAManualGame = std::string(kToPlayGame) + "click frmPre8 Menu>Manual Game\n";

// Five innings played (quickly), then the game waits for the defence's
// decision in the sixth.
constexpr const char* kFiveInnings = R"(
click FrmTVR3 Continue Game
click frmTVR15 Menu>Quick Play Game>6th Inning
enabled frmTVR1 Normal Play
)";

// DERIZOZ's questions after a game played by hand, then back to DIVEVED,
// which is closed.
const std::string kPostItAndClose =
    std::string("\n[DERIZOZ]") + kPostIt + "click frmSta1 Menu>Diveved" + kBackToDiveved;

// A quick game's DERIZOZ posting it, and the DIVEVED it starts, closed.
const std::string kQuickGamePosted = std::string("[DERIZOZ]") + kPostIt + kBackToDiveved;

// How the game was left.
enum class Leaving {
  ForLater,  // the Exit Game window's "Exit and Continue Current Game Later"
  Killed,    // GAME killed while it waits for a decision
};

// What the person did meanwhile, and how the game ends.
struct Meanwhile {
  const char* name;
  // Steps of a DIVEVED started by hand, and the sections of the programs they
  // start (in the order they start). Empty: no DIVEVED.
  std::string divevedSteps;
  std::string sections;
  // Done first, or after DIVEVED's steps, with the programs closed between
  // (programs started by hand).
  std::function<void(class LeftGameTest&)> before = nullptr;
  std::function<void(class LeftGameTest&)> after = nullptr;
  // A new game's road abandoned the game left: "Continue Saved Game" does
  // nothing and the game is never posted.
  bool abandons = false;
  // The season's statistics were cleared: the game is the only one posted.
  bool clearsSeason = false;
  // One quick game is posted before the game is left: the season has an
  // export to bring back.
  bool postsAGameFirst = false;
  // The next scheduled game (of the same two clubs) was recorded from the
  // board with Scorvex meanwhile.
  bool locksDownTheNextGame = false;
  // A program of DIVEVED's steps is killed (die): it ends by SIGKILL.
  bool killsAProgram = false;
};

class LeftGameTest : public HandOverTest {
 public:
  using HandOverTest::DraftAllStarTeams;
  using HandOverTest::Drive;
  using HandOverTest::NextGame;
  const fs::path& Root() const { return root_; }

  // What the game is: every item of the state file but DIVEVED's own working
  // values and the flags of its windows, then the game lines of both clubs'
  // players.
  std::string SavedGame(int code = 1) const {
    GameState s;
    LoadGameStateOf(s, code);
    static const std::set<int> kNotTheGames = {56, 82, 122, 123, 124, 129, 146, 156, 161, 187, 203, 209};
    std::string text;
    state_file_detail::ForEachValue(GameStateItems(), [&](const StateItem& item, int row, int col) {
      if (kNotTheGames.count(item.number) != 0) return;
      text += state_file_detail::ValueLabel(item, row, col) + " = " +
              state_file_detail::FormatValue(item, s, row, col) + "\n";
    });
    const fs::path folder = root_ / "TVR95";
    for (const std::string& club : {TrimBlanks(s.VisitorTeamName), TrimBlanks(s.HomeTeamName)}) {
      if (club.empty()) continue;
      const Roster roster = ReadRoster(PlayerFileName(folder, club, TeamFile::Roster));
      for (const RosterRecord& r : roster.Hitters) {
        const std::string player = TrimBlanks(r.BatterCode);
        const BattingRecord b = ReadBattingRecord(PlayerFileName(folder, club, player, PlayerFile::Batting));
        text += club + " " + player + ":";
        for (int v : {b.GameAtBats, b.GameSingles, b.GameDoubles, b.GameTriples, b.GameHomeRuns, b.GameSacrificeFlies,
                      b.GameWalks, b.GameHitByPitch, b.GameStrikeouts, b.GameStolenBases, b.GameCaughtStealing,
                      b.GameRunsBattedIn, b.GameRunsScored, b.GameErrors, b.GamePassedBalls})
          text += " " + std::to_string(v);
        text += "\n";
      }
      for (const RosterRecord& r : roster.Pitchers) {
        const std::string player = TrimBlanks(r.PitcherCode);
        const PitchingRecord p = ReadPitchingRecord(PlayerFileName(folder, club, player, PlayerFile::Pitching));
        text += club + " " + player + ": " + std::to_string(p.GameInningsPitched);
        for (int v : {p.GameSinglesAllowed, p.GameDoublesAllowed, p.GameTriplesAllowed, p.GameHomeRunsAllowed,
                      p.GameWalks, p.GameStrikeouts, p.GameEarnedRuns, p.GameWildPitches, p.GameRunsAllowed,
                      p.EntryBaseState, p.EntryVisitorRuns, p.EntryHomeRuns})
          text += " " + std::to_string(v);
        text += "\n";
      }
      const TeamRecord t = ReadTeamRecord(PlayerFileName(folder, club, TeamFile::Team));
      text += club + ": " + std::to_string(t.GameDoublePlays) + " " + std::to_string(t.GameLeftOnBase) + "\n";
    }
    return text;
  }

  // The state file of league-season `code` (1995: 1 AL, 2 NL), whatever
  // activeDir names; nothing when it has none.
  void LoadGameStateOf(GameState& state, int code) const {
    const CurrentSeason current = ReadActiveDir(root_);
    WriteActiveDir(root_, {static_cast<int16_t>(code), "TVR95/"});
    LoadGameState(state, root_);
    WriteActiveDir(root_, current);
  }

  // The games each club of the game has played.
  std::vector<int> GamesPlayed(const GameState& game) const {
    std::vector<int> played;
    for (const std::string& club : {game.VisitorTeamName, game.HomeTeamName})
      played.push_back(ReadTeamRecord(PlayerFileName(root_ / "TVR95", TrimBlanks(club), TeamFile::Team)).GamesPlayed);
    return played;
  }

  // The next scheduled game played as one quick game and posted.
  void PlayAQuickGame() {
    const FlowResult run = Drive("DIVEVED", std::string(R"([DIVEVED]
dismiss frmTVRSplash
click frmPre1 Menu>Schedule>Play Scheduled Game
click frmPre6 Play - Pre Set Season Game
click frmPre8 Menu>Quick Game>Game
)") + kQuickGamePosted);
    EXPECT_FLOW_WENT_WELL(run);
  }

  // Leaves the next scheduled game, played by hand into its sixth inning.
  void LeaveAGame(Leaving how) {
    const std::string leave = how == Leaving::ForLater ? R"(
close frmTVR1
click DialogExit Exit and Continue Current Game Later
[DIVEVED]
dismiss frmTVRSplash
close frmPre1
)"
                                                       : "die\n";
    const FlowResult left =
        Drive("DIVEVED", std::string("[DIVEVED]") + kToAManualGame + "[GAME]" + kFiveInnings + leave);
    ASSERT_TRUE(left.finished) << left.Story();
    for (const Ending& e : left.endings)
      EXPECT_EQ(e.code, how == Leaving::Killed && e.program == "GAME" ? 128 + SIGKILL : 0) << left.Story();
    ASSERT_TRUE(IsGameSavedInProgress(State())) << left.Story();
    ASSERT_GE(State().InningValue, 5.0f);
  }

  // DIVEVED started by hand: `steps`, then the sections of what they start.
  // With `killing`, a program of the flow is killed on the way.
  void InDiveved(const std::string& steps, const std::string& sections = "", bool killing = false) {
    const FlowResult run = Drive("DIVEVED", "[DIVEVED]\ndismiss frmTVRSplash\n" + steps + sections);
    if (!killing) {
      EXPECT_FLOW_WENT_WELL(run);
      return;
    }
    ASSERT_TRUE(run.finished) << run.Story();
    EXPECT_TRUE(std::any_of(run.endings.begin(), run.endings.end(), [](const Ending& e) {
      return e.code == 128 + SIGKILL;
    })) << run.Story();
  }
};

std::vector<std::string> PostedBy(int game, const std::string& by) { return {std::to_string(game) + " " + by}; }

// DERIZOZ opened from DIVEVED for menu use: the game left is neither posted
// nor cleared from there.
constexpr const char* kDerizozForMenuUse = R"([DERIZOZ]
missing frmSta1 Menu>Game Stats>Save Game Stats
missing frmSta1 Menu>Game Stats>Clear Game Stats
)";

// TVRImport started by hand, which brings the season's export back.
void RunTvrImport(LeftGameTest& t);

// A game off the schedule played out, left from the Settings/Exit window
// for DERIZOZ, which is closed.
const std::string kOffTheScheduleGamePlayedOut =
    std::string("[GAME]") + kPlayANewGameOut + "click FrmTVR3 Stat Program\n[DERIZOZ]\nclick frmSta1 Menu>Exit\n";

// A new game's road asks, before it reaches a window that only goes on to
// the game, whether the game left for later may be dropped: Yes lets it go
// (the road goes on, and its launch says no more of it), No keeps it (the
// road ends there, nothing written).
constexpr const char* kLetItGo =
    "answer Playing this game drops the game left for later (INDIANS @ ATHLETICS) => Yes\n";
constexpr const char* kKeepIt = "answer Playing this game drops the game left for later (INDIANS @ ATHLETICS) => No\n";

// Continue Saved Game with no game left for later.
constexpr const char* kNothingToContinue = "answer There is no saved game of 1995 AL to continue. => OK\n";

// A statistics file of a club cut short, and put back.
fs::path MarinersFile(LeftGameTest& t) { return t.Root() / "TVR95" / "MARINERS" / "MARINER.TST"; }
void CutAMarinersFileShort(LeftGameTest& t) {
  const fs::path file = MarinersFile(t);
  fs::copy_file(file, file.string() + ".kept");
  fs::resize_file(file, fs::file_size(file) / 2);
}
void PutTheMarinersFileBack(LeftGameTest& t) {
  const fs::path file = MarinersFile(t);
  fs::rename(file.string() + ".kept", file);
}

// The clubs of a game off the schedule at the home club of the game left,
// picked in Pick Teams.
std::string PickAtTheSameHome(const std::string& menuItem) {
  return "click frmPre1 Menu>Game>" + menuItem +
         "\nchoose frmPre2 Hometeam ATHLETICS\nchoose frmPre2 visitorteam MARINERS\n";
}

// One row a thing a person can do between leaving the game and coming back.
const Meanwhile kMeanwhile[] = {
    {.name = "Pick Teams at the same home club closed without a pick",
     .divevedSteps = PickAtTheSameHome("Play Non Scheduled Game") + "close frmPre2\nclose frmPre1\n"},
    {.name = "Pick Teams at the same home club refused for a file cut short",
     .divevedSteps = PickAtTheSameHome("Play Interleague Game") +
                     "click frmPre2 OK\nanswer MARINERS => OK\nclose frmPre2\nclose frmPre1\n",
     .before = CutAMarinersFileShort,
     .after = PutTheMarinersFileBack},
    {.name = "Pick Teams at the same home club, DIVEVED killed at Game Conditions",
     .divevedSteps =
         PickAtTheSameHome("Play Non Scheduled Game") + "click frmPre2 OK\n" + kLetItGo + "wait frmPre9\ndie\n",
     .killsAProgram = true},
    {.name = "Pick Teams at the same home club, the game left for later kept",
     .divevedSteps = PickAtTheSameHome("Play Non Scheduled Game") + "click frmPre2 OK\n" + kKeepIt + "close frmPre1\n"},
    {.name = "Nothing; DIVEVED started again and closed", .divevedSteps = "close frmPre1\n"},
    {.name = "DIVEVED's Stats",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + "click frmSta1 Menu>Exit\n"},
    {.name = "DIVEVED's TVR Stat Program",
     .divevedSteps = "click frmPre1 Menu>TVR Stat Program\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + "close frmSta1\n"},
    {.name = "DIVEVED's Stats, DIVEVED killed while DERIZOZ is open beside it",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\ndisabled frmPre1\ndie\n",
     .sections = std::string(kDerizozForMenuUse) + "click frmSta1 Menu>Exit\n",
     .killsAProgram = true},
    {.name = "DIVEVED's Stats, DERIZOZ killed while open for menu use",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + "die\n",
     .killsAProgram = true},
    {.name = "DERIZOZ's box score, score sheet, standings, leaders and team pages",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + R"(click frmSta1 Menu>Game Stats>Show Box Score
close frmTVR62
click frmSta1 Menu>Game Stats>Show Score Sheet
click frmSta1 Menu>Season Stats
choose FrmSta3 ComboStats Standings
choose FrmSta3 ComboStats Standings BAVG/ERA
choose FrmSta3 ComboStats League Totals Hitting
choose FrmSta3 ComboStats League Leaders Hitting Pg_1
choose FrmSta3 ComboStats League Leaders Pitching
choose FrmSta3 ComboStats Team Stats Hitting
choose FrmSta3 ComboTeams YANKEES
choose FrmSta3 ComboStats Team Stats Pitching
close FrmSta3
click frmSta1 Menu>Exit
)"},
    {.name = "DERIZOZ's Clear Season Stats answered No then Yes",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + R"(click frmSta1 Menu>Clear Season Stats
answer Are You Sure? => No
click frmSta1 Menu>Clear Season Stats
answer Are You Sure? => Yes
click frmSta1 Menu>Exit
)",
     .clearsSeason = true},
    {.name = "Scorvex from DERIZOZ closed without a lock-down",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = std::string(kDerizozForMenuUse) + R"(click frmSta1 Menu>Stats Utility>Board Game Stats / Edit Stats
wait frmSta1
click frmSta1 Menu>Exit
[Scorvex]
close frmScv1
answer Do you want to exit? => Yes
)"},
    {.name = "Scorvex from DERIZOZ locking the next game down",
     .before =
         [](LeftGameTest& t) {
           t.InDiveved(
               "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
               std::string(kDerizozForMenuUse) + R"(click frmSta1 Menu>Stats Utility>Board Game Stats / Edit Stats
wait frmSta1
click frmSta1 Menu>Exit
[Scorvex]
)" + LockDownABoardGameScript(t.Root(), t.NextGame()));
         },
     .locksDownTheNextGame = true},
    {.name = "TVRImport", .before = RunTvrImport, .postsAGameFirst = true},
    {.name = "DERIZOZ's Clear Season Stats, then TVRImport bringing the export back",
     .divevedSteps = "click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
     .sections = R"([DERIZOZ]
click frmSta1 Menu>Clear Season Stats
answer Are You Sure? => Yes
click frmSta1 Menu>Exit
)",
     .after = RunTvrImport,
     .postsAGameFirst = true},
    {.name = "Another season chosen and its statistics looked at, this one chosen back",
     .divevedSteps = R"(choose frmPre1 ComboSeason 1995 NL
click frmPre1 Toolbar1>Stats
wait frmPre1
choose frmPre1 ComboSeason 1995 AL
close frmPre1
)",
     .sections = "[DERIZOZ]\nclick frmSta1 Menu>Exit\n"},
    {.name = "Another season chosen, DIVEVED left by its Exit button and started again, this one chosen back",
     .divevedSteps = "choose frmPre1 ComboSeason 1995 AL\nclose frmPre1\n",
     .before =
         [](LeftGameTest& t) { t.InDiveved("choose frmPre1 ComboSeason 1995 NL\nclick frmPre1 Toolbar1>Exit\n"); }},
    {.name = "Roster Management switched to manual rosters and back",
     .divevedSteps = R"(click frmPre1 Menu>Roster Management
click frmPre13 (Manual Rosters) All Players for league are eligible.
wait frmPre13
click frmPre13 (Automatic Rosters) Uses computer system to determine eligiblity.
close frmPre13
close frmPre1
)"},
    {.name = "The all star game played",
     .divevedSteps = std::string("click frmPre1 Menu>Game>Play All Star Game\n") + kLetItGo,
     .sections = std::string("[GAME]") + kPlayANewGameOut + "[DERIZOZ]\nanswer BoxScore? => No\n",
     .before = [](LeftGameTest& t) { t.DraftAllStarTeams(); },
     .abandons = true},
    {.name = "A non scheduled game played",
     .divevedSteps = OffTheScheduleGame("Play Non Scheduled Game", "RED SOX", "NIGHT", kLetItGo),
     .sections = kOffTheScheduleGamePlayedOut,
     .abandons = true},
    {.name = "An interleague game played",
     .divevedSteps = OffTheScheduleGame("Play Interleague Game", "GIANTS", "DAY", kLetItGo),
     .sections = kOffTheScheduleGamePlayedOut,
     .abandons = true},
    {.name = "Play Scheduled Game as a quick game",
     .divevedSteps = R"(click frmPre1 Menu>Schedule>Play Scheduled Game
click frmPre6 Play - Pre Set Season Game
)" + std::string(kLetItGo) +
                     "click frmPre8 Menu>Quick Game>Game\n",
     .sections = kQuickGamePosted,
     .abandons = true},
};

void RunTvrImport(LeftGameTest& t) {
  const FlowResult run = t.Drive("TVRImport", "[TVRImport]\n");
  EXPECT_FLOW_WENT_WELL(run);
}

class LeftGameCell : public LeftGameTest, public ::testing::WithParamInterface<std::tuple<Leaving, int>> {};

TEST_P(LeftGameCell, IsTheSameGameWhenContinuedOrAbandonedByANewGame) {
  const auto [how, row] = GetParam();
  const Meanwhile& meanwhile = kMeanwhile[row];
  MakeRoot();
  std::vector<std::string> posted;
  if (meanwhile.postsAGameFirst) {
    ASSERT_NO_FATAL_FAILURE(PlayAQuickGame());
    posted = Posted();
    ASSERT_EQ(posted.size(), 1u);
  }
  const int game = NextGame();
  ASSERT_NO_FATAL_FAILURE(LeaveAGame(how));
  const GameState left = State();
  const std::string savedGame = SavedGame();
  const std::vector<int> played = GamesPlayed(left);

  if (meanwhile.before) meanwhile.before(*this);
  if (!meanwhile.divevedSteps.empty()) InDiveved(meanwhile.divevedSteps, meanwhile.sections, meanwhile.killsAProgram);
  if (meanwhile.after) meanwhile.after(*this);
  // The other league's state file never takes the game over.
  GameState other;
  LoadGameStateOf(other, 2);
  EXPECT_FALSE(IsGameSavedInProgress(other) && other.VisitorTeamName == left.VisitorTeamName &&
               other.HomeTeamName == left.HomeTeamName);

  // Back through the menu in one half of the cells, the toolbar in the other.
  const std::string again = std::string("[DIVEVED]\ndismiss frmTVRSplash\nclick frmPre1 ") +
                            (row % 2 == 0 ? "Menu>Game>Continue Saved Game" : "Toolbar1>Continue Saved Game") + "\n";
  if (meanwhile.abandons) {
    EXPECT_FALSE(IsGameSavedInProgress(State()));
    // Nothing is continued, and DIVEVED says so.
    const FlowResult back = Drive("DIVEVED", again + kNothingToContinue + "close frmPre1\n");
    EXPECT_FLOW_WENT_WELL(back);
    const std::vector<std::string> all = Posted();
    EXPECT_EQ(std::count(all.begin(), all.end(), std::to_string(game) + " DERIZOZ"), 0);
    return;
  }
  // What is continued is the game that was left; played out, it is posted
  // once.
  EXPECT_EQ(SavedGame(), savedGame);
  const FlowResult back = Drive("DIVEVED", again + "[GAME]\n" + kPlayItOutFromADecision + kPostItAndClose);
  EXPECT_FLOW_WENT_WELL(back);
  if (meanwhile.clearsSeason) {
    EXPECT_EQ(Posted(), PostedBy(game, "DERIZOZ"));
    EXPECT_EQ(Logged(), 1);
    EXPECT_EQ(GamesPlayed(left), (std::vector<int>{1, 1}));
    return;
  }
  posted.push_back(std::to_string(game) + " DERIZOZ");
  int games = 1;
  if (meanwhile.locksDownTheNextGame) {
    posted.push_back(std::to_string(game + 1) + " Scorvex");
    ++games;
  }
  EXPECT_EQ(Posted(), posted);
  EXPECT_EQ(Logged(), static_cast<int64_t>(posted.size()));
  EXPECT_EQ(GamesPlayed(left), (std::vector<int>{played[0] + games, played[1] + games}));
}

std::string CellName(const ::testing::TestParamInfo<std::tuple<Leaving, int>>& info) {
  std::string name = std::get<0>(info.param) == Leaving::ForLater ? "LeftForLater_" : "KilledAtADecision_";
  for (const char c : std::string(kMeanwhile[std::get<1>(info.param)].name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, LeftGameCell,
                         ::testing::Combine(::testing::Values(Leaving::ForLater, Leaving::Killed),
                                            ::testing::Range(0, static_cast<int>(std::size(kMeanwhile)))),
                         CellName);

// A game off the schedule (non-scheduled, interleague: GameMode 0) played to
// its end and left at its Settings/Exit window, by Exit and "Exit and
// Continue Current Game Later" or with GAME killed there. Finished, it is
// nothing to continue, and off the schedule it is never posted: whatever is
// done meanwhile, nothing is posted and no club's record changes.
class FinishedOffTheScheduleCell : public LeftGameTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(FinishedOffTheScheduleCell, IsNeverPostedAndNothingIsContinued) {
  const auto [killed, row] = GetParam();
  MakeRoot();
  const FlowResult played = Drive("DIVEVED", "[DIVEVED]\ndismiss frmTVRSplash\n" +
                                                 OffTheScheduleGame("Play Non Scheduled Game", "RED SOX", "NIGHT") +
                                                 "[GAME]" + kPlayANewGameOut + (killed ? "die\n" : R"(click FrmTVR3 Exit
click DialogExit Exit and Continue Current Game Later
[DIVEVED]
dismiss frmTVRSplash
close frmPre1
)"));
  ASSERT_TRUE(played.finished) << played.Story();
  GameState game;
  game.VisitorTeamName = "RED SOX";
  game.HomeTeamName = "YANKEES";
  const std::vector<int> before = GamesPlayed(game);
  const struct {
    const char* steps;
    std::string sections;
  } meanwhile[] = {
      {"close frmPre1\n", ""},
      {"click frmPre1 Toolbar1>Stats\nwait frmPre1\nclose frmPre1\n",
       std::string(kDerizozForMenuUse) + "click frmSta1 Menu>Exit\n"},
      // DIVEVED's start cleared the game: its statistics are no game's.
      {"click frmPre1 Menu>TVR Stat Program\nwait frmPre1\nclose frmPre1\n",
       std::string(kDerizozForMenuUse) + "click frmSta1 Menu>Game Stats>Show Box Score\nanswer No Game Stats => OK\n"
                                         "click frmSta1 Menu>Exit\n"},
  };
  InDiveved(meanwhile[row].steps, meanwhile[row].sections);
  const FlowResult back = Drive("DIVEVED", std::string("[DIVEVED]\ndismiss frmTVRSplash\nclick frmPre1 "
                                                       "Toolbar1>Continue Saved Game\n") +
                                               kNothingToContinue + "close frmPre1\n");
  EXPECT_FLOW_WENT_WELL(back);
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(Logged(), 0);
  EXPECT_EQ(GamesPlayed(game), before);
}

std::string FinishedOffTheScheduleName(const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
  static const char* const kRows[] = {"DivevedStartedAgain", "DivevedsStats", "DerizozsBoxScore"};
  return std::string(std::get<0>(info.param) ? "KilledAtSettingsExit_" : "LeftForLater_") +
         kRows[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FinishedOffTheScheduleCell,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 3)), FinishedOffTheScheduleName);

// A scheduled game played by hand to its end whose DERIZOZ was killed while
// "Update Stats?" waited for its answer (closed first: a close is no answer).
// DIVEVED's next start hands the game to DERIZOZ before anything else, so
// nothing of DIVEVED's window can be done meanwhile; what can (a program
// started by hand) leaves the game to be posted once.
class FinishedNotPostedCell : public LeftGameTest, public ::testing::WithParamInterface<int> {};

TEST_P(FinishedNotPostedCell, IsPostedOnce) {
  const int row = GetParam();
  MakeRoot();
  const int game = NextGame();
  const FlowResult played =
      Drive("DIVEVED", std::string("[DIVEVED]") + kToAManualGame + "[GAME]" + kPlayANewGameOut + R"([DERIZOZ]
answer Score Sheet? => No
close-box Update Stats?
die
)");
  ASSERT_TRUE(played.finished) << played.Story();
  ASSERT_EQ(State().GameOver, 1);
  ASSERT_TRUE(Posted().empty());
  const GameState left = State();
  const std::vector<int> before = GamesPlayed(left);
  const std::string kDerizozPostsIt = std::string("[DERIZOZ]") + kPostIt;
  switch (row) {
    case 0:  // nothing: DIVEVED started again
      break;
    case 1:  // TVRImport started by hand
      RunTvrImport(*this);
      break;
    case 2: {  // Scorvex started by hand and closed
      const FlowResult run = Drive("Scorvex", "[Scorvex]\nclose frmScv1\nanswer Do you want to exit? => Yes\n");
      EXPECT_FLOW_WENT_WELL(run);
      break;
    }
    case 3: {  // DERIZOZ started by hand: it asks about the game first
      const FlowResult run = Drive("DERIZOZ", kDerizozPostsIt + "click frmSta1 Menu>Exit\n");
      EXPECT_FLOW_WENT_WELL(run);
      EXPECT_EQ(Posted(), PostedBy(game, "DERIZOZ"));
      break;
    }
  }
  const FlowResult back = Drive("DIVEVED", row == 3 ? "[DIVEVED]\ndismiss frmTVRSplash\nclose frmPre1\n"
                                                    : kDerizozPostsIt +
                                                          "click frmSta1 Menu>Diveved\n[DIVEVED]\n"
                                                          "dismiss frmTVRSplash\nclose frmPre1\n");
  EXPECT_FLOW_WENT_WELL(back);
  EXPECT_EQ(Posted(), PostedBy(game, "DERIZOZ"));
  EXPECT_EQ(Logged(), 1);
  EXPECT_EQ(GamesPlayed(left), (std::vector<int>{before[0] + 1, before[1] + 1}));
}

std::string FinishedNotPostedName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kRows[] = {"DivevedStartedAgain", "TvrImport", "ScorvexByHand", "DerizozByHand"};
  return kRows[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, FinishedNotPostedCell, ::testing::Range(0, 4), FinishedNotPostedName);

}  // namespace
}  // namespace tvr::hand_over
