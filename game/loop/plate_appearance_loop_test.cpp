// The steps of the plate-appearance loop on a demo game shown on a screen
// whose decisions the test scripts.

#include "game/loop/plate_appearance_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/storage/file_unit.h"
#include "common/storage/stopped_games.h"
#include "game/boxscore/end_of_game.h"
#include "game/engine/outs.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/startup.h"
#include "game/loop/stopped_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kAnnouncerPause = 100;
constexpr int32_t kChartPause = 300;

// Hands out the scripted decisions and counts what the loop asked of it.
class ScriptedScreen : public HeadlessScreen {
 public:
  DecisionInput WaitForDecisionClick(DecisionPanel) override {
    ++waits;
    if (decisions.empty()) {
      ADD_FAILURE() << "a decision was awaited that the test did not script";
      return {"D"};
    }
    DecisionInput next = decisions.front();
    decisions.pop_front();
    return next;
  }
  void RefreshGameScreen() override { ++refreshes; }
  void PlaySound(std::string_view) override { ++sounds; }
  void Pause(int32_t milliseconds) override {
    if (milliseconds == kChartPause) ++chartPauses;
    if (onPause && --pausesToGo == 0) std::exchange(onPause, {})();
  }
  bool AskYesNo(std::string_view question, std::string_view title, bool computerAnswer) override {
    questions.push_back(std::string(title) + ": " + std::string(question) +
                        " (computer: " + (computerAnswer ? "Yes" : "No") + ")");
    return yes;
  }
  void ShowMessage(std::string_view text, std::string_view title) override {
    ShowMessageBox(text, title, MessageIcon::None);
  }
  void ShowMessageBox(std::string_view text, std::string_view title, MessageIcon icon) override {
    messages.push_back({std::string(text), std::string(title), icon});
  }
  void ShowDecisionCaption(DecisionPanel panel, std::string_view text) override {
    captions.push_back(std::string(panel == DecisionPanel::Defense ? "defense: " : "offense: ") + std::string(text));
  }
  void ShowSettingsExitWindow() override { opened.push_back("Settings/Exit"); }
  void WriteAnnouncerLine(std::string_view line) override { lines.emplace_back(line); }
  void ShowSubstitutionMenu() override { opened.push_back("Subsitution"); }

  struct Message {
    std::string text, title;
    MessageIcon icon;
  };
  std::deque<DecisionInput> decisions;
  std::vector<Message> messages;
  std::vector<std::string> opened;     // the windows the loop opened, in order
  std::vector<std::string> captions;   // "offense: Bunt": what each decision panel was given to show
  std::vector<std::string> questions;  // "title: question (computer: Yes)", the computer's answer last
  std::vector<std::string> lines;      // the announcer's
  bool yes = true;
  int waits = 0, refreshes = 0, sounds = 0, chartPauses = 0;
  std::function<void()> onPause;  // what the person does during a pause, once
  int pausesToGo = 1;             // in which pause from now
};

using ScriptedGame = testing_support::HeadlessGameOn<ScriptedScreen>;

class PlateAppearanceLoop : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_loop_test", 43); }

  // A manual game of the 1995 schedule with both sides managed by hand.
  void SetUp() override {
    testing_support::PrepareHandManagedGame(Root(), 2, kAnnouncerPause, kChartPause,
                                            [](GameState& s) { s.SettingsAnswered = 1; });
  }

  // Up to the first defense decision of the game.
  static void ToFirstDecision(ScriptedGame& game) {
    ASSERT_EQ(PrepareGame(game.g), LoopStep::NextBatter);
    ASSERT_EQ(NextBatter(game.g), LoopStep::AwaitDefenseDecision);
  }

  // The visitors' batter at the plate with a runner on first, and the
  // batter's statistics file.
  struct RunnerOnFirst {
    std::string batter, runner;
    fs::path battingFile;
  };
  static RunnerOnFirst PutRunnerOnFirst(ScriptedGame& game) {
    GameState& s = game.g.state;
    RunnerOnFirst at{s.VisitorLineup[s.VisitorBattingSlot], s.VisitorLineup[9], {}};
    at.battingFile = PlayerFileName(game.g.seasonFolder, s.VisitorTeamName, at.batter, PlayerFile::Batting);
    s.RunnerOnFirst = 1;
    s.RunnerNameFirst = at.runner;
    s.BaseState = 1;
    return at;
  }
};

TEST_F(PlateAppearanceLoop, NormalPlayIsOneClickForBothDecisions) {
  ScriptedGame game(Root(), 11);
  ToFirstDecision(game);
  game.screen.decisions = {{"", true}};
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitOffenseDecision);
  EXPECT_EQ(AwaitOffenseDecision(game.g), LoopStep::DispatchOffenseDecision);
  EXPECT_EQ(game.g.state.DecisionLetter, "H");
  EXPECT_EQ(game.screen.waits, 1);
}

// The two panels show the choices made by hand as the play goes on: the
// defense's when its decision is taken, the offense's when its choice is
// played.
TEST_F(PlateAppearanceLoop, EachChoiceMadeByHandIsShownOnItsPanel) {
  const struct {
    DecisionInput offense;
    const char* caption;
  } cases[] = {
      {{"H"}, "Hit Away"},
      {{"H", false, true}, "Run On Contact"},
      {{"R"}, "Hit and Run"},
      {{"B"}, "Bunt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    SetUp();  // the game afresh
    ScriptedGame game(Root(), 21);
    ToFirstDecision(game);
    // The captions shown, the panels' clearing at each batter left out.
    const auto shown = [&game] {
      std::vector<std::string> shown;
      for (const std::string& caption : game.screen.captions)
        if (!caption.ends_with(": ")) shown.push_back(caption);
      return shown;
    };
    game.screen.decisions = {{"D"}, c.offense};
    EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitOffenseDecision);
    EXPECT_EQ(shown(), std::vector<std::string>{"defense: Normal Infield"});
    EXPECT_EQ(AwaitOffenseDecision(game.g), LoopStep::DispatchOffenseDecision);
    DispatchOffenseDecision(game.g);
    ASSERT_GE(shown().size(), 2u);
    EXPECT_EQ(shown()[1], std::string("offense: ") + c.caption);
  }
}

TEST_F(PlateAppearanceLoop, AnIntentionalWalkChosenByTheDefenseAsksTheOffenseNothing) {
  ScriptedGame game(Root(), 12);
  ToFirstDecision(game);
  game.screen.decisions = {{"I"}};
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::DispatchOffenseDecision);
  EXPECT_EQ(DispatchOffenseDecision(game.g), LoopStep::EndPlateAppearance);
  EXPECT_EQ(game.screen.waits, 1);
  UpdateBaseState(game.g);
  EXPECT_EQ(game.g.state.BaseState, 1);
}

// A new pitcher who is not in the batting order (no designated hitter) must
// be put in before the pitch: the side is told so, and asked again.
TEST_F(PlateAppearanceLoop, APitcherOutsideTheBattingOrderIsToldWithTheInformationIcon) {
  ScriptedGame game(Root(), 19);
  ToFirstDecision(game);
  GameState& s = game.g.state;
  s.HomeLeague = 1;  // the pitchers bat
  s.HomePitcher = "X.NEWARM";
  game.screen.decisions = {{"D"}};
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitDefenseDecision);
  ASSERT_EQ(game.screen.messages.size(), 1u);
  const ScriptedScreen::Message& told = game.screen.messages[0];
  EXPECT_EQ(told.text, s.HomeTeamName + " need to replace your pitcher");
  EXPECT_EQ(told.title, "TVR");
  EXPECT_EQ(told.icon, GameScreen::MessageIcon::Information);
}

TEST_F(PlateAppearanceLoop, AfterTheWeatherTheSameDecisionIsAskedWithoutARefresh) {
  ScriptedGame game(Root(), 13);
  ToFirstDecision(game);
  game.screen.decisions = {{"W"}, {"D"}};
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitDefenseDecision);
  EXPECT_EQ(game.screen.refreshes, 1);
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitOffenseDecision);
  EXPECT_EQ(game.screen.refreshes, 1);
}

TEST_F(PlateAppearanceLoop, RallySoundsOnlyForTheHomeTeamBehindAtTheStartOfTheSeventh) {
  struct Case {
    const char* name;
    int16_t visitorRuns, homeRuns, outs;
    int sounds;
  };
  const Case cases[] = {
      {"behind, no one out", 3, 2, 0, 2},
      {"tied", 2, 2, 0, 0},
      {"ahead", 1, 2, 0, 0},
      {"behind, one out", 3, 2, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedGame game(Root(), 14);
    ASSERT_EQ(PrepareGame(game.g), LoopStep::NextBatter);
    GameState& s = game.g.state;
    s.GameStarted = 1;
    s.InningValue = 6.5f;
    s.HalfInningStart = 1;
    s.Outs = c.outs;
    SetBattingSide(s, Side::Home);
    s.TeamRuns[0] = c.visitorRuns;
    s.TeamRuns[1] = c.homeRuns;
    NextBatter(game.g);
    EXPECT_EQ(game.screen.sounds, c.sounds);
  }
}

TEST_F(PlateAppearanceLoop, ComputerManagersOnTheScreenPauseThreeChartPausesBeforeThePlay) {
  for (bool quick : {false, true}) {
    SCOPED_TRACE(quick);
    ScriptedGame game(Root(), 15);
    ToFirstDecision(game);
    GameState& s = game.g.state;
    s.VisitorComputerManaged = s.HomeComputerManaged = true;
    if (quick) s.AnnouncerSpeed = s.ChartSpeed = 1;
    s.DecisionLetter = "H";
    EXPECT_EQ(DispatchOffenseDecision(game.g), LoopStep::ResolvePlateAppearance);
    EXPECT_EQ(game.screen.chartPauses, quick ? 0 : 3);
  }
}

TEST_F(PlateAppearanceLoop, ASemiComputerSideSayingNoDecidesByHandUntilTheNextBatter) {
  ScriptedGame game(Root(), 16);
  ToFirstDecision(game);
  GameState& s = game.g.state;
  s.VisitorComputerManaged = s.VisitorSemiComputer = true;
  game.screen.yes = false;
  s.DecisionLetter = "B";
  EXPECT_EQ(DispatchOffenseDecision(game.g), LoopStep::AwaitDefenseDecision);
  EXPECT_EQ(game.screen.questions, std::vector<std::string>{"TVR: ROYALS continue with CM decision? (computer: Yes)"});
  EXPECT_FALSE(s.VisitorComputerManaged);
  EXPECT_FALSE(s.VisitorSemiComputer);
  const int16_t slot = s.VisitorBattingSlot;
  NextBatter(game.g);
  EXPECT_TRUE(s.VisitorComputerManaged);
  EXPECT_TRUE(s.VisitorSemiComputer);
  EXPECT_EQ(s.VisitorBattingSlot, slot + 1);
  // Given back once: the side the person then takes over by hand stays his.
  s.VisitorComputerManaged = s.VisitorSemiComputer = false;
  NextBatter(game.g);
  EXPECT_FALSE(s.VisitorComputerManaged);
  EXPECT_FALSE(s.VisitorSemiComputer);
}

// Space and "s" pressed before one next batter (in either order) ask for
// two windows: the Settings/Exit window opens at that batter, and the
// substitution menu, still asked for, at the next one (with a side managed
// semi-computer), never both at once.
TEST_F(PlateAppearanceLoop, TheSettingsWindowAskedForGoesBeforeTheSubstitutionMenuOneABatter) {
  ScriptedGame game(Root(), 19);
  ToFirstDecision(game);
  game.screen.opened.clear();  // the lineups' own substitution menu before the game
  GameState& s = game.g.state;
  s.HomeComputerManaged = s.HomeSemiComputer = true;
  s.SettingsWindowRequested = s.SubstitutionMenuRequested = true;
  ASSERT_EQ(NextBatter(game.g), LoopStep::AwaitDefenseDecision);
  EXPECT_EQ(game.screen.opened, std::vector<std::string>{"Settings/Exit"});
  EXPECT_FALSE(s.SettingsWindowRequested);
  EXPECT_TRUE(s.SubstitutionMenuRequested);
  ASSERT_EQ(NextBatter(game.g), LoopStep::AwaitDefenseDecision);
  EXPECT_EQ(game.screen.opened, (std::vector<std::string>{"Settings/Exit", "Subsitution"}));
  EXPECT_FALSE(s.SubstitutionMenuRequested);
  NextBatter(game.g);
  EXPECT_EQ(game.screen.opened.size(), 2u);

  // Without a semi-computer side the menu is not shown; its request is
  // served all the same.
  s.HomeSemiComputer = false;
  s.SubstitutionMenuRequested = true;
  NextBatter(game.g);
  EXPECT_EQ(game.screen.opened.size(), 2u);
  EXPECT_FALSE(s.SubstitutionMenuRequested);
}

TEST_F(PlateAppearanceLoop, ErasingThePlayBringsItsBatterBackAndCountsHimAgain) {
  ScriptedGame game(Root(), 17);
  ToFirstDecision(game);
  GameState& s = game.g.state;
  const int16_t slot = s.VisitorBattingSlot;
  const std::string batter = s.VisitorLineup[slot];
  game.screen.decisions = {{"D"}, {"H"}};
  LoopStep step = AwaitDefenseDecision(game.g);
  while (step != LoopStep::NextBatter && step != LoopStep::ProgramEnds) step = RunLoopStep(game.g, step);
  ASSERT_EQ(step, LoopStep::NextBatter);
  ASSERT_EQ(NextBatter(game.g), LoopStep::AwaitDefenseDecision);
  const int16_t countAfter = s.HalfInningBatterCount;
  game.screen.decisions = {{"E"}};
  ASSERT_EQ(AwaitDefenseDecision(game.g), LoopStep::NextBatter);
  NextBatter(game.g);
  EXPECT_EQ(s.VisitorBattingSlot, slot);
  EXPECT_EQ(s.LastBatterUp, batter);
  EXPECT_EQ(s.HalfInningBatterCount, countAfter + 1);
}

// Quick play keeps the whole game as one unit of files and keeps no one-play
// backup: "E" (Erase Last Play) takes nothing back, not even the play made on
// the screen before, no play of it renews the backup, and the state saved at
// its decisions stays in the unit, off the disk.
TEST_F(PlateAppearanceLoop, QuickPlaySavesNoStateAtTheDecisionAndCannotErase) {
  ScriptedGame game(Root(), 18);
  ToFirstDecision(game);
  GameState& s = game.g.state;
  // One play on the screen: its backup is written, and it could be erased.
  game.screen.decisions = {{"D"}, {"H"}};
  LoopStep step = AwaitDefenseDecision(game.g);
  while (step != LoopStep::NextBatter && step != LoopStep::ProgramEnds) step = RunLoopStep(game.g, step);
  ASSERT_EQ(step, LoopStep::NextBatter);
  ASSERT_EQ(NextBatter(game.g), LoopStep::AwaitDefenseDecision);
  // What the disk holds, read around the unit opened below.
  const auto onDisk = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const fs::path backup = SeasonStateFilePath(Root(), "TVRRVAL", s.LeagueSeasonCode, s.SeasonFolder);
  const fs::path stateFile = SeasonStateFilePath(Root(), "TVRVAL", s.LeagueSeasonCode, s.SeasonFolder);
  const std::string backedUp = onDisk(backup), stateBefore = onDisk(stateFile);
  ASSERT_FALSE(backedUp.empty());

  // The game goes on in quick play, in one unit as GAME holds it.
  FileUnit unit(&game.db);
  s.AnnouncerSpeed = s.ChartSpeed = 1;
  s.ResumeMarker = 0;
  const int16_t slot = s.VisitorBattingSlot, outs = s.Outs;
  const std::string batter = s.LastBatterUp;
  game.screen.decisions = {{"E"}};
  EXPECT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitDefenseDecision) << "nothing is taken back";
  EXPECT_EQ(game.screen.waits, 3);
  EXPECT_EQ(s.VisitorBattingSlot, slot);
  EXPECT_EQ(s.LastBatterUp, batter);
  EXPECT_EQ(s.Outs, outs);

  // A play of the computer managers: no wait, no backup, nothing on the disk.
  s.VisitorComputerManaged = s.HomeComputerManaged = true;
  step = AwaitDefenseDecision(game.g);
  EXPECT_NE(step, LoopStep::AwaitDefenseDecision);
  EXPECT_TRUE(unit.HasChanges()) << "the state saved at the decision is in the unit";
  EXPECT_EQ(onDisk(stateFile), stateBefore);
  while (step != LoopStep::NextBatter && step != LoopStep::ProgramEnds) step = RunLoopStep(game.g, step);
  EXPECT_EQ(game.screen.waits, 3);
  ASSERT_NE(unit.Find(backup), nullptr);
  EXPECT_EQ(*unit.Find(backup), backedUp);
  EXPECT_EQ(onDisk(backup), backedUp);
  EXPECT_EQ(onDisk(stateFile), stateBefore);
}

// The infield drawn in and the corners in are the defense's choices alone:
// each is set for the offense's decision to follow; a semi-computer side that
// says No to it decides the defense again, with nothing set.
TEST_F(PlateAppearanceLoop, TheInfieldInAndTheCornersInWaitForTheOffensesDecision) {
  for (const char* letter : {"F", "Z"}) {
    for (const bool confirmed : {true, false}) {
      SCOPED_TRACE(std::string(letter) + (confirmed ? "" : ", refused"));
      SetUp();
      ScriptedGame game(Root(), 31);
      ToFirstDecision(game);
      GameState& s = game.g.state;
      s.HomeComputerManaged = s.HomeSemiComputer = true;
      game.screen.yes = confirmed;
      s.InfieldIn = 0;
      s.CornersIn = false;
      s.DecisionLetter = letter;
      EXPECT_EQ(DispatchOffenseDecision(game.g),
                confirmed ? LoopStep::AwaitOffenseDecision : LoopStep::AwaitDefenseDecision);
      EXPECT_EQ(s.InfieldIn, confirmed && letter == std::string("F") ? 1 : 0);
      EXPECT_EQ(s.CornersIn, confirmed && letter == std::string("Z"));
      EXPECT_EQ(game.screen.questions.size(), 1u);
      if (confirmed) {
        // The fielding side's Yes changes nothing: the manager a person sets
        // for it afterwards is not undone at the next batter.
        s.HomeComputerManaged = s.HomeSemiComputer = false;
        NextBatter(game.g);
        EXPECT_FALSE(s.HomeComputerManaged);
        EXPECT_FALSE(s.HomeSemiComputer);
      }
    }
  }
}

// An error of the play is charged once, to the side whose fielder made it
// (the fielding side when none is named): an error more and a point off its
// pitcher's endurance. Only a play checked for an error (check 1 or 2) with
// an error recorded is charged; either way the play's error is then spent.
TEST_F(PlateAppearanceLoop, AnErrorOfThePlayIsChargedOnceToTheSideWhoseFielderMadeIt) {
  struct Case {
    int16_t check;
    bool recorded;
    int chargedSide;  // -1: none named
    int visitorErrors, homeErrors;
  };
  const Case cases[] = {
      {1, true, -1, 0, 1}, {2, true, -1, 0, 1}, {1, true, 0, 1, 0},   {2, true, 1, 0, 1},
      {0, true, -1, 0, 0}, {3, true, -1, 0, 0}, {1, false, -1, 0, 0}, {2, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "check " << c.check << (c.recorded ? ", recorded" : "") << ", side "
                                      << c.chargedSide);
    SetUp();
    ScriptedGame game(Root(), 32);
    ToFirstDecision(game);
    GameState& s = game.g.state;
    const int16_t visitorErrors = s.VisitorErrors, homeErrors = s.HomeErrors;
    const float visitorEndurance = s.VisitorPitcherEndurance, homeEndurance = s.HomePitcherEndurance;
    s.ErrorCheckFlag = c.check;
    s.PlayErrorCharged = c.recorded;
    game.g.play.ErrorChargedSide = static_cast<int16_t>(c.chargedSide);
    ChargePlayError(game.g);
    EXPECT_EQ(s.VisitorErrors - visitorErrors, c.visitorErrors);
    EXPECT_EQ(s.HomeErrors - homeErrors, c.homeErrors);
    EXPECT_EQ(s.VisitorPitcherEndurance, visitorEndurance - static_cast<float>(c.visitorErrors));
    EXPECT_EQ(s.HomePitcherEndurance, homeEndurance - static_cast<float>(c.homeErrors));
    EXPECT_EQ(s.ErrorCheckFlag, c.visitorErrors + c.homeErrors > 0 ? 0 : c.check);
    EXPECT_FALSE(s.PlayErrorCharged);
    EXPECT_EQ(game.g.play.ErrorChargedSide, -1);
    // The next play is checked and makes no error: nothing more is charged.
    s.ErrorCheckFlag = 1;
    ChargePlayError(game.g);
    EXPECT_EQ(s.VisitorErrors - visitorErrors + s.HomeErrors - homeErrors, c.visitorErrors + c.homeErrors);
  }
}

// Each letter of the offense's decision leads to its play, with what the
// play changes: the batter's at-bat, the hit and run, the runner who steals
// or is sacrificed, the walk, the infield drawn in; the step that follows.
TEST_F(PlateAppearanceLoop, EveryOffenseLetterLeadsToItsPlay) {
  struct Case {
    const char* letter;
    std::vector<LoopStep> next;  // the steps the play may end in
    int atBats;
    int16_t hitAndRun;
    bool stealTried;
    std::optional<bool> runnerStays;  // on first; a steal may fail to start
    bool batterOnFirst;
    int16_t infieldIn;
    bool cornersIn;
  };
  const Case cases[] = {
      {"H", {LoopStep::ResolvePlateAppearance}, 1, 0, false, true, false, 0, false},
      {"R", {LoopStep::ResolvePlateAppearance}, 1, 1, false, true, false, 0, false},
      {"S", {LoopStep::AwaitDefenseDecision, LoopStep::NextBatter}, 0, 0, true, std::nullopt, false, 0, false},
      {"B", {LoopStep::NextBatter}, 0, 0, false, false, false, 0, false},  // the sacrifice is no at-bat
      {"I", {LoopStep::EndPlateAppearance}, 1, 0, false, false, true, 0, false},
      {"F", {LoopStep::AwaitOffenseDecision}, 0, 0, false, true, false, 1, false},
      {"Z", {LoopStep::AwaitOffenseDecision}, 0, 0, false, true, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    SetUp();
    ScriptedGame game(Root(), 33);
    ToFirstDecision(game);
    GameState& s = game.g.state;
    const auto [batter, runner, batting] = PutRunnerOnFirst(game);
    s.InfieldIn = 0;
    s.CornersIn = false;
    s.HitAndRunOn = 0;
    s.StealCheckDone = 1;  // no automatic steal before a hit away
    const int16_t atBats = ReadBattingRecord(batting).GameAtBats;
    s.DecisionLetter = c.letter;
    const LoopStep next = DispatchOffenseDecision(game.g);
    EXPECT_NE(std::find(c.next.begin(), c.next.end(), next), c.next.end()) << static_cast<int>(next);
    EXPECT_EQ(ReadBattingRecord(batting).GameAtBats - atBats, c.atBats);
    EXPECT_EQ(s.HitAndRunOn, c.hitAndRun);
    // A steal tried tells the runner's rating on the screen, whether he goes or not.
    EXPECT_EQ(
        std::ranges::any_of(game.screen.lines,
                            [](const std::string& line) { return line.find(" SBF RATING = ") != std::string::npos; }),
        c.stealTried);
    if (c.runnerStays) {
      EXPECT_EQ(s.RunnerOnFirst == 1 && s.RunnerNameFirst == runner, *c.runnerStays);
    }
    EXPECT_EQ(s.RunnerOnFirst == 1 && s.RunnerNameFirst == batter, c.batterOnFirst);
    EXPECT_EQ(s.InfieldIn, c.infieldIn);
    EXPECT_EQ(s.CornersIn, c.cornersIn);
  }
}

// Each letter a person gives the defense's or the offense's panel leads to
// its step: the play's decision, the other panel, the same panel again after
// the weather or the substitution menu, or the defense again.
TEST_F(PlateAppearanceLoop, EveryLetterGivenByHandLeadsToItsStep) {
  struct Case {
    DecisionPanel panel;
    DecisionInput input;
    LoopStep next;
    bool weatherTold;
    bool substitutionMenu;
    const char* said = nullptr;  // the message box shown
  };
  const DecisionPanel defense = DecisionPanel::Defense, offense = DecisionPanel::Offense;
  const Case cases[] = {
      {defense, {"D"}, LoopStep::AwaitOffenseDecision, false, false},
      {defense, {"F"}, LoopStep::DispatchOffenseDecision, false, false},
      {defense, {"Z"}, LoopStep::DispatchOffenseDecision, false, false},
      {defense, {"I"}, LoopStep::DispatchOffenseDecision, false, false},
      {defense, {"W"}, LoopStep::AwaitDefenseDecision, true, false},
      {defense, {"C"}, LoopStep::AwaitDefenseDecision, false, true},
      {defense, {"X"}, LoopStep::AwaitDefenseDecision, false, false},
      {defense, {"E"}, LoopStep::AwaitDefenseDecision, false, false, "TVR: There is no play to take back."},
      {offense, {"H"}, LoopStep::DispatchOffenseDecision, false, false},
      {offense, {"S"}, LoopStep::DispatchOffenseDecision, false, false},
      {offense, {"W"}, LoopStep::AwaitOffenseDecision, true, false},
      {offense, {"C"}, LoopStep::AwaitDefenseDecision, false, true},
      {offense, {"X"}, LoopStep::AwaitDefenseDecision, false, false},
      {offense, {"E"}, LoopStep::AwaitDefenseDecision, false, false, "TVR: There is no play to take back."},
      {offense, {"H", false, false, true}, LoopStep::AwaitDefenseDecision, false, false},  // a toolbar command
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel == defense ? "defense " : "offense ") + c.input.Letter);
    SetUp();
    ScriptedGame game(Root(), 34);
    ToFirstDecision(game);
    game.screen.opened.clear();
    if (c.panel == offense) {
      game.screen.decisions = {{"D"}};
      ASSERT_EQ(AwaitDefenseDecision(game.g), LoopStep::AwaitOffenseDecision);
    }
    game.screen.lines.clear();
    game.screen.messages.clear();
    game.screen.decisions = {c.input};
    const LoopStep next = c.panel == defense ? AwaitDefenseDecision(game.g) : AwaitOffenseDecision(game.g);
    EXPECT_EQ(next, c.next);
    EXPECT_EQ(!game.screen.lines.empty(), c.weatherTold);
    EXPECT_EQ(game.screen.opened == std::vector<std::string>{"Subsitution"}, c.substitutionMenu);
    std::vector<std::string> said;
    for (const auto& m : game.screen.messages) said.push_back(m.title + ": " + m.text);
    EXPECT_EQ(said, c.said != nullptr ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    if (next == LoopStep::DispatchOffenseDecision) {
      EXPECT_EQ(game.g.state.DecisionLetter, c.input.Letter);
    }
  }
}

// The computer managers' substitution letter: the pinch hitter or the new
// pitcher they asked for is put in, the panel of the side shows it, and the
// defense decides again for the player now in the game; a substitution
// asked for by neither is no pitch of its own.
TEST_F(PlateAppearanceLoop, TheComputerManagersSubstitutionLetterDecidesAgain) {
  struct Case {
    int16_t offensive, defensive;  // the pending substitutions
    LoopStep next;
    const char* caption;
  };
  const Case cases[] = {
      {1, 0, LoopStep::AwaitDefenseDecision, "offense: Offensive Sub"},
      {0, 1, LoopStep::AwaitDefenseDecision, "defense: Defensive Sub"},
      {0, 0, LoopStep::ResolvePlateAppearance, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.offensive << " " << c.defensive);
    SetUp();
    ScriptedGame game(Root(), 35);
    ToFirstDecision(game);
    GameState& s = game.g.state;
    s.VisitorComputerManaged = s.HomeComputerManaged = true;
    s.CmOffensiveSubPending = c.offensive;
    s.CmSubstitutionPending = c.defensive;
    game.screen.captions.clear();
    const std::string pitcher = s.HomePitcher;
    const int16_t pitchersUsed = s.HomePitchersUsedCount;
    s.DecisionLetter = "C";
    EXPECT_EQ(DispatchOffenseDecision(game.g), c.next);
    // The new pitcher asked for is on the mound.
    EXPECT_EQ(s.HomePitchersUsedCount - pitchersUsed, c.defensive);
    EXPECT_EQ(s.HomePitcher != pitcher, c.defensive == 1);
    EXPECT_EQ(s.CmOffensiveSubPending, 0);
    EXPECT_EQ(s.CmSubstitutionPending, 0);
    const bool shown =
        c.caption != nullptr && std::ranges::find(game.screen.captions, c.caption) != game.screen.captions.end();
    EXPECT_EQ(shown, c.caption != nullptr);
  }
}

// A hit away with the automatic steal on sends a runner who qualified for it
// before the pitch: he tries (his rating is told, the panel shows the
// automatic steal) and the batter has no at-bat yet. With the option off, or
// once the check was made for this pitch, the batter hits away.
TEST_F(PlateAppearanceLoop, AHitAwayWithTheAutomaticStealSendsTheQualifiedRunnerFirst) {
  struct Case {
    const char* what;
    bool autoSteal;
    int16_t checkDone;
    bool stealTried;
  };
  const Case cases[] = {
      {"automatic steal", true, 0, true},
      {"option off", false, 0, false},
      {"checked for this pitch", true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ScriptedGame game(Root(), 36);
    ToFirstDecision(game);
    GameState& s = game.g.state;
    const auto [batter, runner, batting] = PutRunnerOnFirst(game);
    s.AutoStealFull = c.autoSteal;
    s.StealCheckDone = c.checkDone;
    // He qualified for the inning on an earlier pitch.
    s.SignalSlotRunner[0] = runner;
    s.SignalSlotBase[0] = 2;
    s.SignalSlotQualified[0] = true;
    const int16_t atBats = ReadBattingRecord(batting).GameAtBats;
    game.screen.captions.clear();
    s.DecisionLetter = "H";
    const LoopStep next = DispatchOffenseDecision(game.g);
    // The runner's steal rating is told before he goes.
    const bool told = std::ranges::any_of(game.screen.lines, [](const std::string& line) {
      return line.find(" STEAL RATING = ") != std::string::npos || line.find(" SBF RATING = ") != std::string::npos;
    });
    EXPECT_EQ(told, c.stealTried);
    EXPECT_EQ(std::ranges::find(game.screen.captions, "offense: Auto Steal") != game.screen.captions.end(),
              c.stealTried);
    EXPECT_EQ(ReadBattingRecord(batting).GameAtBats - atBats, c.stealTried ? 0 : 1);
    EXPECT_EQ(s.RunnerOnFirst == 1 && s.RunnerNameFirst == runner, !c.stealTried);
    if (c.stealTried) {
      EXPECT_TRUE(next == LoopStep::AwaitDefenseDecision || next == LoopStep::NextBatter) << static_cast<int>(next);
    } else {
      EXPECT_EQ(next, LoopStep::ResolvePlateAppearance);
    }
  }
}

// The person leaves the game in the Settings/Exit window opened during a
// play of the computer managers (Exit and Delete, or Continue Later): GAME
// plays and saves nothing more and notes no stopped game, and DIVEVED is
// started once, so that the season's next launch is the game as it was left
// (a play run on after a delete failed on the cleared clubs, and DIVEVED was
// told "Game 2 ( at ) could not start").
TEST_F(PlateAppearanceLoop, AGameLeftDuringAPlayIsPlayedNoFurther) {
  struct Case {
    const char* what;
    void (*leave)(Game&);
  };
  const Case cases[] = {{"deleted", &ExitAndDeleteCurrentGame}, {"left for later", &ExitAndContinueLater}};
  for (const Case& c : cases)
    for (int pause = 1; pause <= 6; ++pause) {
      SCOPED_TRACE(std::string(c.what) + ", in pause " + std::to_string(pause));
      SetUp();
      ScriptedGame game(Root(), 37);
      ToFirstDecision(game);
      GameState& s = game.g.state;
      const int16_t season = s.LeagueSeasonCode;
      s.VisitorComputerManaged = s.HomeComputerManaged = true;
      GameState left;
      game.screen.pausesToGo = pause;
      game.screen.onPause = [&] {
        c.leave(game.g);
        LoadGameState(left, Root());
      };
      std::string told;
      try {
        EXPECT_EQ(RunPlateAppearanceLoop(game.g, LoopStep::AwaitDefenseDecision), LoopOutcome::ProgramEnds);
      } catch (const std::exception& e) {
        // The rest of the play, cut short on a state put away.
        told = StopGame(game.g, e);
      }
      EXPECT_EQ(told, "");
      EXPECT_EQ(game.launcher.launched, std::vector<std::string>{"DIVEVED"});
      EXPECT_FALSE(StoppedGameOf(game.db, season).has_value());
      GameState onDisk;
      LoadGameState(onDisk, Root());
      EXPECT_EQ(onDisk.VisitorTeamName, left.VisitorTeamName);
      EXPECT_EQ(onDisk.HomeTeamName, left.HomeTeamName);
      EXPECT_EQ(onDisk.ResumeMarker, left.ResumeMarker);
      EXPECT_EQ(onDisk.Outs, left.Outs);
      EXPECT_EQ(onDisk.VisitorBattingSlot, left.VisitorBattingSlot);
    }
}

// Every file of the season folder as the disk holds it, by path, but for the
// game's state and its one-play backup and the files a commit leaves beside
// those it replaced.
std::map<fs::path, std::string> FilesOnDisk(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (const std::string name = entry.path().filename().string();
        entry.is_regular_file() && !name.starts_with("TVRVAL") && !name.starts_with("TVRRVAL") &&
        name.find(".posting") == std::string::npos) {
      std::ifstream in(entry.path(), std::ios::binary);
      files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  return files;
}

// The files that differ between two looks at a folder, by name.
std::vector<std::string> Changed(const std::map<fs::path, std::string>& before,
                                 const std::map<fs::path, std::string>& after) {
  std::vector<std::string> changed;
  for (const auto& [file, bytes] : after)
    if (auto was = before.find(file); was == before.end() || was->second != bytes)
      changed.push_back(file.filename().string());
  for (const auto& [file, bytes] : before)
    if (!after.contains(file)) changed.push_back(file.filename().string() + " (removed)");
  return changed;
}

// The game left for later in a pause of a play, with its files held in one
// unit as GAME holds them, is on the disk as it stood at the decision before
// the play: its files as then and the same batter to come up. Continued, the
// play is made once, as in the game played straight (pause 0): left in
// mid-play, the play's at-bat was on the disk beside a state in which the
// batter had still to bat, and the rest of the play was committed after the
// game was saved.
TEST_F(PlateAppearanceLoop, AGameLeftForLaterInAPlayGoesOnFromTheDecisionBeforeIt) {
  for (int pause = 0; pause <= 6; ++pause) {
    SCOPED_TRACE("left in pause " + std::to_string(pause));
    SetUp();
    fs::path battingFile;
    int16_t atBatsBefore = 0;
    {
      ScriptedGame game(Root(), 37);
      FileUnitScope unit(&game.db);
      ToFirstDecision(game);
      GameState& s = game.g.state;
      s.VisitorComputerManaged = s.HomeComputerManaged = true;
      const int16_t slot = s.VisitorBattingSlot;
      battingFile = PlayerFileName(game.g.seasonFolder, s.VisitorTeamName, s.VisitorLineup[slot], PlayerFile::Batting);
      // The decision, saved and committed; the play follows.
      const LoopStep next = AwaitDefenseDecision(game.g);
      const auto atTheDecision = FilesOnDisk(game.g.seasonFolder);
      atBatsBefore = ReadBattingRecord(battingFile).GameAtBats;
      if (pause == 0) {
        LoopStep step = next;
        while (step != LoopStep::NextBatter) step = RunLoopStep(game.g, step);
        CommitGameRun(game.g);
      } else {
        game.screen.pausesToGo = pause;
        game.screen.onPause = [&] { ExitAndContinueLater(game.g); };
        try {
          RunPlateAppearanceLoop(game.g, next);
        } catch (const std::exception& e) {
          EXPECT_EQ(StopGame(game.g, e), "");
        }
        ASSERT_TRUE(game.g.ProgramEndRequested) << "no pause " << pause << " in the first play";
        CommitGameRun(game.g);
        unit.Close();
        EXPECT_EQ(Changed(atTheDecision, FilesOnDisk(game.g.seasonFolder)), std::vector<std::string>{});
        GameState onDisk;
        LoadGameState(onDisk, Root());
        EXPECT_EQ(onDisk.ResumeMarker, 100);
        EXPECT_EQ(onDisk.VisitorBattingSlot, slot);
        EXPECT_EQ(onDisk.Outs, 0);
      }
    }
    if (pause != 0) {
      // Continue Saved Game, up to the next batter.
      ScriptedGame game(Root(), 38);
      FileUnitScope unit(&game.db);
      LoopStep step = PrepareGame(game.g);
      ASSERT_EQ(step, LoopStep::AwaitDefenseDecision);
      while (step != LoopStep::NextBatter) step = RunLoopStep(game.g, step);
      CommitGameRun(game.g);
    }
    EXPECT_EQ(ReadBattingRecord(battingFile).GameAtBats - atBatsBefore, 1);
  }
}

}  // namespace
}  // namespace tvr
