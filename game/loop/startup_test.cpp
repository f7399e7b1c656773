// Start-up on a demo root: which saved states resume, which start a new game,
// what the out-of-town run and the play speeds turn into.

#include "game/loop/startup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher_test_support.h"
#include "game/boxscore/end_of_game.h"
#include "game/engine/play_speed.h"
#include "game/lineups/lineup_side.h"
#include "game/lineups/manual_substitutions.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

// Notes which windows start-up opened.
class WindowLog : public HeadlessScreen {
 public:
  void ShowMainWindow() override { ++mainWindows; }
  void ShowSettingsExitWindow() override { ++settingsWindows; }
  void ShowSubstitutionMenu() override {
    if (onSubstitutionMenu) onSubstitutionMenu();
  }
  bool CloseRequested() const override { return closing; }
  bool closing = false;
  int mainWindows = 0;
  int settingsWindows = 0;
  std::function<void()> onSubstitutionMenu;
};

// A person at the lineups: the substitution menu may hand the game to quick
// play; the Hitter Substitution window puts back the lineup the test gives
// the side; the messages are noted.
class LineupDesk : public HeadlessScreen {
 public:
  void ShowSubstitutionMenu() override {
    if (quickPlay) StartQuickPlayFromMenu(*state, 0);
    if (atMenu) atMenu();
  }
  bool ShowHitterSubstitutionWindow(int16_t side) override {
    opened.push_back(side);
    if (const auto fix = fixes.find(side); fix != fixes.end()) fix->second(*state);
    return true;
  }
  void ShowMessageBox(std::string_view text, std::string_view, MessageIcon) override { told.emplace_back(text); }
  GameState* state = nullptr;
  bool quickPlay = false;
  std::function<void()> atMenu;
  std::map<int16_t, std::function<void(GameState&)>> fixes;
  std::vector<int16_t> opened;
  std::vector<std::string> told;
};

class StartUp : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_startup_test", 41); }

  struct Saved {
    int16_t gameMode = 1;
    int16_t resumeMarker = 0;
    int16_t gameStarted = 0;
    int16_t settingsAnswered = 1;
    bool outOfTown = false;
  };

  // A scheduled game whose state file holds `saved`, with the lineups loaded
  // and visitor slot 4 at the plate.
  static void Prepare(const Saved& saved) {
    demo::PrepareScheduledGame(Root(), 1, 3, saved.gameMode);
    GameState s;
    LoadGameState(s, Root());
    s.ResumeMarker = saved.resumeMarker;
    s.GameStarted = saved.gameStarted;
    s.SettingsAnswered = saved.settingsAnswered;
    s.OutOfTownFlag = saved.outOfTown;
    s.OutOfTownScoreboardOn = false;
    s.LineupsLoaded = 1;
    s.VisitorBattingSlot = 4;
    s.VisitorComputerManaged = s.HomeComputerManaged = false;
    SaveGameState(s, Root());
    WritePlaySpeed(Root(), 500, 300);
  }

  // The same, a new game whose lineups are still to be made.
  static GameState PrepareLineupsToMake(const Saved& saved, bool boardGame = false) {
    Prepare(saved);
    GameState s;
    LoadGameState(s, Root());
    s.LineupsLoaded = 0;
    s.BoardGameFlag = boardGame;
    SaveGameState(s, Root());
    return s;
  }
};

TEST_F(StartUp, OnlyAStartedGameSavedAtADecisionResumesAndNeverInQuickPlay) {
  struct Case {
    const char* name;
    Saved saved;
    LoopStep first;
    int16_t resumeMarker;
    int16_t visitorSlot;  // before the first NextBatter
  };
  const Case cases[] = {
      {"saved at a decision", {1, 100, 1}, LoopStep::AwaitDefenseDecision, 0, 4},
      {"marker 100 before the first batter", {1, 100, 0}, LoopStep::NextBatter, 100, 0},
      {"marker 0 of a started game", {1, 0, 1}, LoopStep::NextBatter, 0, 4},
      {"quick series saved at a decision", {3, 100, 1}, LoopStep::NextBatter, 1, 4},
      {"quick game saved at a decision", {2, 100, 1}, LoopStep::NextBatter, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.saved);
    testing_support::HeadlessGameOn<WindowLog> game(Root(), 5);
    EXPECT_EQ(PrepareGame(game.g), c.first);
    EXPECT_EQ(game.g.state.ResumeMarker, c.resumeMarker);
    EXPECT_EQ(game.g.state.VisitorBattingSlot, c.visitorSlot);
    if (c.first == LoopStep::NextBatter && c.saved.gameStarted == 0) {
      EXPECT_EQ(game.g.state.VisitorBatting, 1);
      EXPECT_EQ(game.g.state.HalfInningStart, 1);
    }
  }
}

TEST_F(StartUp, AnOutOfTownRunReachingTheChosenGameShowsTheMainWindowOnlyBeforeTheSettingsAreAnswered) {
  struct Case {
    int16_t settingsAnswered;
    bool outOfTownAfter;
    bool scoreboardOn;
    int mainWindows;
    int settingsWindows;
  };
  const Case cases[] = {{0, false, true, 1, 1}, {1, true, false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settingsAnswered);
    Prepare({1, 0, 0, c.settingsAnswered, true});
    testing_support::HeadlessGameOn<WindowLog> game(Root(), 6);
    EXPECT_EQ(PrepareGame(game.g), LoopStep::NextBatter);
    EXPECT_EQ(game.g.state.OutOfTownFlag, c.outOfTownAfter);
    EXPECT_EQ(game.g.state.OutOfTownScoreboardOn, c.scoreboardOn);
    EXPECT_EQ(game.screen.mainWindows, c.mainWindows);
    EXPECT_EQ(game.screen.settingsWindows, c.settingsWindows);
  }
}

// The board game's lineups window ends GAME ("Play Board Game", which has
// started DIVEVED): nothing more is shown, and GAME ends at once.
TEST_F(StartUp, ABoardGameLeftForTheBoardEndsGameAtOnce) {
  PrepareLineupsToMake({0, 0, 0, 0}, true);
  testing_support::HeadlessGameOn<WindowLog> game(Root(), 8);
  game.screen.onSubstitutionMenu = [&game] { game.g.ProgramEndRequested = true; };
  EXPECT_EQ(PrepareGame(game.g), LoopStep::ProgramEnds);
  EXPECT_EQ(game.screen.settingsWindows, 0);
  EXPECT_EQ(game.screen.mainWindows, 0);
}

// The menu of a board game left otherwise than by "Play Board Game" (its
// close box, a substitution window's Return to Game): start-up shows it
// again, never Settings/Exit or the main window, where the game would be
// played on the screen; GAME ends once the game is handed over or closed.
TEST_F(StartUp, ABoardGameMenuLeftAnyOtherWayComesBackAndNothingIsPlayedOnTheScreen) {
  const struct {
    const char* how;
    bool closeAtTheThirdMenu;  // GAME closed rather than the game handed over
  } cases[] = {{"handed over at the third menu", false}, {"closed at the third menu", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    PrepareLineupsToMake({0, 0, 0, 0}, true);
    testing_support::HeadlessGameOn<WindowLog> game(Root(), 8);
    int menus = 0;
    game.screen.onSubstitutionMenu = [&] {
      if (++menus < 3) return;
      (c.closeAtTheThirdMenu ? game.screen.closing : game.g.ProgramEndRequested) = true;
    };
    EXPECT_EQ(PrepareGame(game.g), LoopStep::ProgramEnds);
    EXPECT_EQ(menus, 3);
    EXPECT_EQ(game.screen.settingsWindows, 0);
    EXPECT_EQ(game.screen.mainWindows, 0);
  }
}

// What each road into a new game prepares of its lineups: a game whose
// lineups come from the clubs' lineup files with automatic lineups (every
// quick mode, the board game, the Auto Lineups choice, the Continue Game
// button, an interleague or non-scheduled game) has its injured and inactive
// players replaced; only the Manual Lineups choice leaves the lineup as the
// file gives it, for the person to change.
TEST_F(StartUp, EachRoadIntoANewGameReplacesTheInjuredOnlyWhereTheLineupsAreAutomatic) {
  struct Case {
    const char* name;
    Saved saved;
    bool boardGame;
    LoopStep first;
    bool replaced;
  };
  const Case cases[] = {
      {"board game", {0, 0, 0, 0}, true, LoopStep::ProgramEnds, true},
      {"quick game", {2}, false, LoopStep::NextBatter, true},
      {"quick series", {3}, false, LoopStep::NextBatter, true},
      {"quick games until a club plays", {4}, false, LoopStep::NextBatter, true},
      {"quick games up to a game number", {5}, false, LoopStep::NextBatter, true},
      {"Auto Lineups", {1, 1}, false, LoopStep::NextBatter, true},
      {"Continue Game", {1, 2}, false, LoopStep::NextBatter, true},
      {"interleague or non-scheduled game", {1, 4}, false, LoopStep::NextBatter, true},
      {"Manual Lineups", {1, 0}, false, LoopStep::NextBatter, false},
  };
  const fs::path season = Root() / "TVR95";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.saved);
    GameState s;
    LoadGameState(s, Root());
    s.BoardGameFlag = c.boardGame;
    s.LineupsLoaded = 0;
    SaveGameState(s, Root());
    // The first man of each of the visitors' lineup files is hurt; the
    // roster is put back afterwards, the suite's root serving every test.
    const std::string team = TrimBlanks(s.VisitorTeamName);
    std::set<std::string> hurt;
    for (const char* hand : {"L", "R"})
      hurt.insert(TrimBlanks(ReadLineupFile(LineupFilePath(season, team, hand))[1].Name));
    const fs::path rosterFile = PlayerFileName(season, team, TeamFile::Roster);
    const Roster kept = ReadRoster(rosterFile);
    Roster roster = kept;
    for (RosterRecord& r : roster.Hitters)
      if (hurt.contains(TrimBlanks(r.BatterCode))) r.BatterStatus = 1;
    WriteRoster(rosterFile, roster);
    {
      testing_support::HeadlessGameOn<WindowLog> game(Root(), 13);
      game.screen.onSubstitutionMenu = [&game] { game.g.ProgramEndRequested = game.g.state.BoardGameFlag; };
      EXPECT_EQ(PrepareGame(game.g), c.first);
      const auto& lineup = game.g.state.VisitorLineup;
      const bool stillIn = std::any_of(lineup.begin() + 1, lineup.begin() + 10,
                                       [&hurt](const std::string& name) { return hurt.contains(TrimBlanks(name)); });
      EXPECT_EQ(stillIn, !c.replaced);
      EXPECT_FALSE(TrimBlanks(lineup[1]).empty());
    }
    WriteRoster(rosterFile, kept);
  }
}

// A game continued and left again at once, before its first decision: it
// is still saved at a decision, to be continued once more.
TEST_F(StartUp, AResumedGameLeftAtOnceStaysSavedInProgress) {
  Prepare({1, 100, 1});
  testing_support::HeadlessGameOn<WindowLog> game(Root(), 9);
  RecordingLauncher launcher;
  game.g.launcher = &launcher;
  game.screen.closing = true;
  EXPECT_EQ(RunPlateAppearanceLoop(game.g, PrepareGame(game.g)), LoopOutcome::CloseRequested);
  // "Exit and Continue Current Game Later".
  ExitAndContinueLater(game.g);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
  GameState saved;
  LoadGameState(saved, Root());
  EXPECT_EQ(saved.ResumeMarker, 100);
  EXPECT_EQ(saved.GameStarted, 1);
}

// "Exit and Continue Current Game Later" from a game played with automatic
// lineups (whose decisions are not saved) or from one not begun: it is saved
// to be continued, from where it was left or from its start, so that DIVEVED
// does not pass over it to the next game.
TEST_F(StartUp, AGameLeftForLaterWithAutomaticLineupsOrBeforeItBeganIsContinued) {
  struct Case {
    const char* name;
    Saved saved;
    bool playedToADecision;
    LoopStep continuedAt;
  };
  const Case cases[] = {
      {"automatic lineups, at a decision", {1, 1, 1}, true, LoopStep::AwaitDefenseDecision},
      {"left at the Settings/Exit window before the first batter", {1, 0, 0, 0}, false, LoopStep::NextBatter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.saved);
    {
      testing_support::HeadlessGameOn<WindowLog> game(Root(), 10);
      RecordingLauncher launcher;
      game.g.launcher = &launcher;
      game.screen.closing = true;
      if (c.playedToADecision)
        EXPECT_EQ(RunPlateAppearanceLoop(game.g, PrepareGame(game.g)), LoopOutcome::CloseRequested);
      else
        LoadGameState(game.g.state, Root());  // as start-up read it
      ExitAndContinueLater(game.g);
      EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
    }
    GameState saved;
    LoadGameState(saved, Root());
    EXPECT_EQ(saved.ResumeMarker, 100);
    EXPECT_EQ(saved.GameStarted, c.saved.gameStarted);
    testing_support::HeadlessGameOn<WindowLog> continued(Root(), 11);
    EXPECT_EQ(PrepareGame(continued.g), c.continuedAt);
    EXPECT_EQ(continued.g.state.VisitorBattingSlot, c.playedToADecision ? 4 : 0);
  }
}

TEST_F(StartUp, PlaySpeedsHoldInAManualGameAndAreOneInEveryQuickMode) {
  for (int16_t mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    Prepare({mode});
    // Speeds other than those taken when the file cannot be read (500, 300).
    WritePlaySpeed(Root(), 1700, 900);
    testing_support::HeadlessGameOn<WindowLog> game(Root(), 7);
    PrepareGame(game.g);
    const bool quick = mode >= 2;
    EXPECT_EQ(game.g.state.AnnouncerSpeed, quick ? 1 : 1700);
    EXPECT_EQ(game.g.state.ChartSpeed, quick ? 1 : 900);
    EXPECT_EQ(game.g.state.VisitorComputerManaged, quick);
    EXPECT_EQ(game.g.state.HomeComputerManaged, quick);
  }
}

// A game played by hand whose lineups fail the start-up's check, the
// clubs' lineup files gone: whether the game is to be played on the screen
// or out quickly from the substitution menu, the person is there to put them
// right, and the Hitter Substitution window opens for the side named, after
// the check's message, until both lineups pass.
TEST_F(StartUp, APersonsGameWhoseLineupsFailGoesBackToTheHitterSubstitutionWindowUntilBothPass) {
  Prepare({1, 0, 0, 1});
  // The lineups the start-up makes from the files, for the window to put back.
  GameState made;
  {
    GameState s;
    LoadGameState(s, Root());
    s.LineupsLoaded = 0;
    SaveGameState(s, Root());
    testing_support::HeadlessGameOn<LineupDesk> game(Root(), 12);
    game.screen.state = &game.g.state;
    ASSERT_EQ(PrepareGame(game.g), LoopStep::NextBatter);
    EXPECT_TRUE(game.screen.opened.empty());
    made = game.g.state;
  }
  const fs::path season = Root() / "TVR95";
  struct Case {
    const char* name;
    std::vector<Side> withoutFiles;
    bool quickPlay;
    std::vector<int16_t> opened;
  };
  const Case cases[] = {
      {"the visitors', played out quickly", {Side::Visitors}, true, {0}},
      {"both clubs', played out quickly", {Side::Visitors, Side::Home}, true, {0, 1}},
      {"the home club's, played on the screen", {Side::Home}, false, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare({1, 0, 0, 1});
    GameState s;
    LoadGameState(s, Root());
    s.LineupsLoaded = 0;
    SaveGameState(s, Root());
    // The files are put back afterwards: the suite's root serves every test.
    std::vector<fs::path> kept;
    for (const Side side : c.withoutFiles)
      for (const char* hand : {"L", "R"}) {
        kept.push_back(LineupFilePath(season, TrimBlanks(Of(s, side, sides::TeamName)), hand));
        fs::rename(kept.back(), kept.back().string() + ".kept");
      }
    testing_support::HeadlessGameOn<LineupDesk> game(Root(), 12);
    game.screen.state = &game.g.state;
    game.screen.quickPlay = c.quickPlay;
    for (const Side side : {Side::Visitors, Side::Home})
      game.screen.fixes[SideNumber(side)] = [&made, side](GameState& state) {
        Of(state, side, sides::Lineup) = Of(made, side, sides::Lineup);
        Of(state, side, sides::Positions) = Of(made, side, sides::Positions);
      };
    EXPECT_EQ(PrepareGame(game.g), LoopStep::NextBatter);
    EXPECT_EQ(game.screen.opened, c.opened);
    const std::string message = c.withoutFiles.front() == Side::Visitors ? "Need to add player to visitor lineup!"
                                                                         : "Need to add player to home lineup!";
    EXPECT_NE(std::find(game.screen.told.begin(), game.screen.told.end(), message), game.screen.told.end());
    // A game chosen to be played out quickly goes on quickly.
    EXPECT_EQ(IsQuickPlay(game.g), c.quickPlay);
    for (const fs::path& file : kept) fs::rename(file.string() + ".kept", file);
  }
}

// A lineup file naming a player the club does not have (both of the
// visitors' files begin with "Z.NOBODY"): in every mode the start-up's
// check catches him before the first pitch, naming the lineup file, the
// player and what to change. Where a person is, his slot is emptied (and
// asked for, as an empty slot is, or filled by the automatic lineups); in
// the quick-play modes the game cannot start.
TEST_F(StartUp, ALineupFileNamingAPlayerTheClubDoesNotHaveIsCaughtBeforeTheFirstPitch) {
  const fs::path season = Root() / "TVR95";
  struct Case {
    const char* name;
    int16_t mode;
    int16_t resumeMarker;  // 0: the person's lineups; else the automatic ones
    bool boardGame;
    bool stops;                   // the game cannot start
    std::vector<int16_t> opened;  // the Hitter Substitution windows opened
  };
  const Case cases[] = {
      {"a game by hand", 1, 0, false, false, {0}},
      {"a game by hand with automatic lineups", 1, 1, false, false, {}},
      {"a board game", 0, 0, true, false, {}},
      {"a quick game", 2, 1, false, true, {}},
      {"a series", 3, 1, false, true, {}},
      {"a run's game", 4, 1, false, true, {}},
      {"a run's game played out of sight", 5, 1, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GameState s = PrepareLineupsToMake({c.mode, c.resumeMarker, 0, 1}, c.boardGame);
    // The files are put back afterwards: the suite's root serves every test.
    const std::string team = TrimBlanks(s.VisitorTeamName);
    std::map<fs::path, std::array<LineupFileLine, 10>> kept;
    for (const char* hand : {"L", "R"}) {
      const fs::path file = LineupFilePath(season, team, hand);
      kept[file] = ReadLineupFile(file);
      std::array<LineupFileLine, 10> lines = kept[file];
      lines[1].Name = "Z.NOBODY";
      WriteLineupFile(file, lines);
    }
    testing_support::HeadlessGameOn<LineupDesk> game(Root(), 12);
    game.screen.state = &game.g.state;
    game.screen.atMenu = [&game] {
      if (game.g.state.BoardGameFlag) game.g.ProgramEndRequested = true;  // "Play Board Game"
    };
    // The person puts a hitter of the club's in the empty slot.
    const Roster roster = ReadRoster(PlayerFileName(season, team, TeamFile::Roster));
    game.screen.fixes[0] = [&roster](GameState& state) {
      for (const RosterRecord& r : roster.Hitters) {
        const std::string code = TrimBlanks(r.BatterCode);
        auto& lineup = state.VisitorLineup;
        if (std::any_of(lineup.begin() + 1, lineup.end(),
                        [&code](const std::string& n) { return TrimBlanks(n) == code; }))
          continue;
        const auto empty =
            std::find_if(lineup.begin() + 1, lineup.end(), [](const std::string& n) { return TrimBlanks(n).empty(); });
        if (empty != lineup.end()) *empty = code;
        return;
      }
    };
    std::string account;
    try {
      PrepareGame(game.g);
    } catch (const LineupError& e) {
      account = std::string(e.what()) + " " + e.Change();
    }
    if (!c.stops) {
      EXPECT_EQ(account, "");
      for (const std::string& told : game.screen.told)
        if (told.find("Z.NOBODY") != std::string::npos) account = told;
    }
    EXPECT_NE(account.find("The visitors' lineup (" + team + ") names a player the club does not have: "),
              std::string::npos)
        << account;
    const fs::path faced = LineupFilePath(season, team, TrimBlanks(game.g.state.HomePitcherThrows));
    EXPECT_NE(account.find(faced.string() + ": line 1 names Z.NOBODY, who is not on the club's roster"),
              std::string::npos)
        << account;
    EXPECT_TRUE(account.ends_with("in the club's lineups (Lineups).")) << account;
    EXPECT_EQ(game.screen.opened, c.opened);
    if (!c.stops)
      for (const std::string& name : game.g.state.VisitorLineup) EXPECT_NE(TrimBlanks(name), "Z.NOBODY");
    for (const auto& [file, lines] : kept) WriteLineupFile(file, lines);
  }
}

// A hitter the season keeps off the field, whose files are not read
// beforehand, named in a person's lineup with his statistics record gone:
// the game cannot start, and the account names the lineup, the player, his
// file and what to change, rather than stopping when he comes to bat.
TEST_F(StartUp, ALineupHitterWhoseFilesAreGoneStopsTheGameBeforeTheFirstPitch) {
  const fs::path season = Root() / "TVR95";
  const GameState s = PrepareLineupsToMake({1, 0, 0, 1});
  const std::string team = TrimBlanks(s.VisitorTeamName);
  const fs::path rosterFile = PlayerFileName(season, team, TeamFile::Roster);
  const Roster roster = ReadRoster(rosterFile);
  // The last hitter of the roster, who may not play, in the first line.
  Roster kept = roster;
  RosterRecord& benched = kept.Hitters.back();
  const std::string code = TrimBlanks(benched.BatterCode);
  benched.BatterStatus = 1;
  WriteRoster(rosterFile, kept);
  std::map<fs::path, std::array<LineupFileLine, 10>> lineups;
  for (const char* hand : {"L", "R"}) {
    const fs::path file = LineupFilePath(season, team, hand);
    lineups[file] = ReadLineupFile(file);
    std::array<LineupFileLine, 10> lines = lineups[file];
    for (int k = 2; k <= 9; ++k)
      if (TrimBlanks(lines[k].Name) == code) lines[k].Name = lines[1].Name;
    lines[1].Name = code;
    WriteLineupFile(file, lines);
  }
  const fs::path batting = PlayerFileName(season, team, code, PlayerFile::Batting);
  fs::rename(batting, batting.string() + ".kept");

  testing_support::HeadlessGameOn<LineupDesk> game(Root(), 12);
  game.screen.state = &game.g.state;
  std::string account;
  try {
    PrepareGame(game.g);
  } catch (const LineupError& e) {
    account = std::string(e.what()) + " " + e.Change();
  }
  EXPECT_NE(account.find("The visitors' lineup (" + team + ") names " + code +
                         ", whose files cannot be read: " + batting.string()),
            std::string::npos)
      << account;
  EXPECT_TRUE(account.ends_with("in the club's lineups (Lineups).")) << account;

  fs::rename(batting.string() + ".kept", batting);
  WriteRoster(rosterFile, roster);
  for (const auto& [file, lines] : lineups) WriteLineupFile(file, lines);
}

}  // namespace
}  // namespace tvr
