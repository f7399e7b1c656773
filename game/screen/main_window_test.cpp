// GAME's main window under the offscreen platform: a whole game of the demo
// season played by clicking, the decision buttons and keys, the play-by-play
// box, the waits (which use no processor time) and closing the window in the
// middle of a game.

#include "game/screen/main_window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/game_side.h"
#include "common/formats/game_state_file.h"
#include "common/formats/player_files.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/ui/backdrop_window.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_controls_test_support.h"
#include "game/engine/game.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/screen/chart_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_panels.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/season_stats_window.h"
#include "game/screen/settings_exit_window.h"
#include "seasondata/demo_season.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::EnsureQtApplication;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Pictures for a person to look at, under the build folder.
fs::path ScreenshotFile(const std::string& name) {
  const fs::path folder = fs::current_path() / "screenshots";
  fs::create_directories(folder);
  return folder / name;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Answers the modal window that is open, if any: message boxes with Yes or
// OK, the Settings/Exit window with "Auto Lineups", the Exit Game window
// with "Exit and Continue Current Game Later", a question with its first
// button.
bool AnswerModalWindow(std::vector<std::string>* answered = nullptr) {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible()) return false;
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    QAbstractButton* button = box->button(QMessageBox::Yes);
    if (button == nullptr) button = box->button(QMessageBox::Ok);
    if (button == nullptr) button = box->defaultButton();
    if (button != nullptr) button->click();
    return true;
  }
  if (auto* settings = qobject_cast<FrmTVR3*>(modal)) {
    if (answered != nullptr) answered->push_back("settings");
    settings->autolitem->trigger();
    return true;
  }
  if (auto* exit = qobject_cast<DialogExit*>(modal)) {
    exit->btnExit2->click();
    return true;
  }
  for (QPushButton* button : modal->findChildren<QPushButton*>()) {
    if (button->isVisible() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  // A window with no button to press (the substitution menu) is left as
  // its close box leaves it.
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
    return true;
  }
  return false;
}

// Every player of the root a season so far, its figures drawn from his
// place in the file list, so that the panels show season and game figures
// together as in the middle of a season.
void GiveEveryPlayerASeasonSoFar(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  int16_t n = 0;
  for (const fs::path& file : files) {
    const std::string extension = file.extension().string();
    ++n;
    const auto k = static_cast<int16_t>(n % 17);
    if (extension == ".BST") {
      ChangeBattingRecord(file, [&](BattingRecord& b) {
        b.SeasonAtBats = static_cast<int16_t>(150 + 3 * k);
        b.SeasonSingles = static_cast<int16_t>(25 + k);
        b.SeasonDoubles = static_cast<int16_t>(6 + k % 5);
        b.SeasonTriples = static_cast<int16_t>(k % 3);
        b.SeasonHomeRuns = static_cast<int16_t>(k % 7);
        b.SeasonWalks = static_cast<int16_t>(12 + k % 9);
        b.SeasonHitByPitch = static_cast<int16_t>(k % 2);
        b.SeasonSacrificeFlies = static_cast<int16_t>(k % 4);
        b.SeasonStrikeouts = static_cast<int16_t>(20 + k);
        b.SeasonStolenBases = static_cast<int16_t>(k % 6);
        b.SeasonRunsBattedIn = static_cast<int16_t>(15 + k);
        b.SeasonRunsScored = static_cast<int16_t>(18 + k);
      });
    } else if (extension == ".PST") {
      ChangePitchingRecord(file, [&](PitchingRecord& p) {
        p.SeasonInningsPitched = 40.0f + k + (k % 3) / 3.0f;
        p.SeasonSinglesAllowed = static_cast<int16_t>(30 + k);
        p.SeasonDoublesAllowed = static_cast<int16_t>(8 + k % 4);
        p.SeasonTriplesAllowed = static_cast<int16_t>(k % 3);
        p.SeasonHomeRunsAllowed = static_cast<int16_t>(3 + k % 5);
        p.SeasonWalks = static_cast<int16_t>(14 + k);
        p.SeasonStrikeouts = static_cast<int16_t>(25 + 2 * k);
        p.SeasonEarnedRuns = static_cast<int16_t>(15 + k);
        p.SeasonRunsAllowed = static_cast<int16_t>(17 + k);
        p.SeasonWins = static_cast<int16_t>(k % 6);
        p.SeasonLosses = static_cast<int16_t>(k % 4);
        p.SeasonSaves = static_cast<int16_t>(k % 3);
      });
    }
  }
}

// The main window's controls at each decision of a game: each decision
// writes only the controls that changed since the one before, so a figure
// one off in the fifth inning names its decision and control.
struct ControlsAtEachDecision {
  explicit ControlsAtEachDecision(const fs::path& root)
      : root_(root.string(), "<root>"), clock_(QRegularExpression("^\\d{1,2}:\\d{2} [AP]M$"), "<time>") {}
  void Look(int decision, QWidget& window) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", decision);
    std::map<std::string, std::string> now;
    for (auto& [name, value] : testing_support::WindowControls("frmTVR1", window)) now[name] = value;
    for (const auto& [name, value] : now) {
      const auto was = before_.find(name);
      if (was == before_.end() || was->second != value) entries.emplace_back(number + ("/" + name), value);
    }
    for (const auto& [name, value] : before_)
      if (now.count(name) == 0) entries.emplace_back(number + ("/" + name), "(gone)");
    before_ = std::move(now);
  }
  std::vector<testing_support::AcceptedEntry> entries;

 private:
  testing_support::window_controls::StandIn root_, clock_;
  std::map<std::string, std::string> before_;
};

// GAME's context on the Qt screen, as GAME makes it.
struct ScreenGame {
  ScreenGame(const fs::path& root, uint64_t seed)
      : rng(seed), wording(seed + 1), database(root / "TVR.db"), g(rng, wording, screen) {
    screen.Attach(g);
    g.dataRoot = root;
    g.database = &database;
    g.launcher = &launcher;
    launcher.answer = LaunchResult::Status::Skipped;
  }
  SeededRandom rng, wording;
  QtGameScreen screen;
  Database database;
  RecordingLauncher launcher;
  Game g;
};

class HandPlayedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    root_ = new fs::path(fs::temp_directory_path() / ("tvr_screen_game_" + std::to_string(::getpid())));
    fs::remove_all(*root_);
    demo::DemoSeasonOptions options;
    options.seed = 5;
    options.years = {1995};
    demo::MakeDemoSeason(*root_, options);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }
  static const fs::path& Root() { return *root_; }

  // A manual game (game mode 1) with both sides managed by hand, at the
  // fastest speeds, without waits for Enter.
  static void PrepareGame(int gameNumber) {
    testing_support::PrepareHandManagedGame(Root(), gameNumber, 100, 100, [](GameState& s) {
      s.AnnouncerTextOn = true;
      s.HidePlayerCardsOn = false;
    });
  }

  static fs::path* root_;
};
fs::path* HandPlayedGame::root_ = nullptr;

TEST_F(HandPlayedGame, ClickedThroughToTheEndItLeavesAFinishedGame) {
  PrepareGame(1);
  GiveEveryPlayerASeasonSoFar(Root());
  ScreenGame game(Root(), 77);
  FrmTVR1& w = game.screen.Window();
  int decisions = 0, enterDecisions = 0;
  bool shotTaken = false, settingsBeforeMainWindow = false;
  std::vector<std::string> answered;
  const char* shotPath = std::getenv("TVR_SCREENSHOT");
  // What each label, panel and button shows at every decision (the batter's
  // and pitcher's figures as the game goes on, the line score, the bases,
  // the captions), against an accepted copy.
  ControlsAtEachDecision controls(Root());
  QTimer driver;
  driver.setInterval(5);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (AnswerModalWindow(&answered)) {
      if (answered.size() == 1 && answered[0] == "settings" && !w.isVisible()) settingsBeforeMainWindow = true;
      return;
    }
    // A picture of the window in the middle of a play, when asked for.
    if (shotPath != nullptr && !shotTaken && decisions >= 40 && !game.screen.AwaitedDecision() &&
        w.txtPlayByPlay->toPlainText().count('\n') >= 3 && !w.DICE[0]->pixmap().isNull()) {
      shotTaken = w.grab().save(shotPath);
    }
    const std::optional<DecisionPanel> panel = game.screen.AwaitedDecision();
    if (!panel) return;
    ++decisions;
    controls.Look(decisions, w);
    if (*panel == DecisionPanel::Offense && decisions % 3 == 0) {
      // Enter always reaches the decision under way, wherever the focus is.
      ++enterDecisions;
      QTest::keyClick(&w, Qt::Key_Return);
      return;
    }
    QPushButton* button = *panel == DecisionPanel::Offense ? w.CmdHitaway
                          : decisions % 7 == 0             ? w.cmdNormalPlay
                                                           : w.cmdPitch;
    QTest::mouseClick(button, Qt::LeftButton);
  });
  driver.start();
  const LoopOutcome outcome = PlayGameOnScreen(game.g, game.screen);
  driver.stop();

  EXPECT_EQ(outcome, LoopOutcome::ProgramEnds);
  // A manual game opens the Settings/Exit window before the main window.
  EXPECT_TRUE(settingsBeforeMainWindow);
  EXPECT_EQ(game.launcher.launched, std::vector<std::string>{"DERIZOZ"});
  EXPECT_GT(decisions, 50);
  GameState saved;
  LoadGameState(saved, Root());
  EXPECT_EQ(saved.GameOver, 1);
  EXPECT_EQ(saved.ResumeMarker, 0);
  EXPECT_NE(saved.TeamRuns[0], saved.TeamRuns[1]);
  int lineVisitor = 0, lineHome = 0;
  for (int i = 1; i <= 30; ++i) {
    lineVisitor += saved.VisitorLineScore[i];
    lineHome += saved.HomeLineScore[i];
  }
  EXPECT_EQ(lineVisitor, saved.TeamRuns[0]);
  EXPECT_EQ(lineHome, saved.TeamRuns[1]);
  // The final screen shows the game as it ended: a last out makes three.
  const bool endedWithThirdOut = saved.HalfInningStart == 1 && saved.Outs == 0;
  EXPECT_EQ(w.TOUTS->text().toStdString(), endedWithThirdOut ? "3" : std::to_string(saved.Outs));
  EXPECT_EQ(w.RV->text().toStdString(), std::to_string(saved.TeamRuns[0]));
  EXPECT_EQ(w.RH->text().toStdString(), std::to_string(saved.TeamRuns[1]));
  if (shotPath != nullptr) {
    EXPECT_TRUE(shotTaken) << "no picture saved to " << shotPath;
  }
  EXPECT_GT(enterDecisions, 0);
  testing_support::ExpectAcceptedCopies("game/screen/testdata/window_controls_whole_game.txt", controls.entries,
                                        "The controls of GAME's main window at each decision of a game");
}

// The panels in the middle of a demo game, the lineup toggles and popup,
// and a picture of the window for a person to look at.
TEST_F(HandPlayedGame, MidGameThePanelsShowTheBatterThePitcherAndTheLineups) {
  PrepareGame(4);
  ScreenGame game(Root(), 80);
  FrmTVR1& w = game.screen.Window();
  const GameState& s = game.g.state;
  int decisions = 0;
  bool checked = false;
  QTimer driver;
  driver.setInterval(5);
  auto check = [&] {
    checked = true;
    Game& g = game.g;
    auto text = [](const QLabel* l) { return l->text().toStdString(); };
    // Captions and heads.
    EXPECT_EQ(text(w.sb[3]), "SEASON:");
    EXPECT_EQ(text(w.sb[4]), "AB'S");
    EXPECT_EQ(text(w.sb[5]), "B/AVG");
    EXPECT_EQ(text(w.sb[27]), "GAME:");
    const bool middle = s.InningValue >= 3.0f && s.InningValue <= 5.5f;
    const std::array<std::string, 3> heads =
        middle ? std::array<std::string, 3>{"OBP%", "SLG%", "RUNS"} : std::array<std::string, 3>{"HR", "RBI", "H/STRK"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(w.sb[6 + i]), heads[i]);
    // The batter's line: his name and position, his numbers.
    const std::string batter = TrimBlanks(BatterAtPlate(g));
    const int16_t slot = Batting(s, sides::BattingSlot);
    EXPECT_EQ(text(w.sb[0]).rfind(batter.substr(2) + "   " + GetBatterPositionAbbrev(g, slot), 0), 0u) << text(w.sb[0]);
    const QRegularExpression average("^[0-9]?\\.[0-9]{3}$"), whole("^[0-9]+$");
    EXPECT_TRUE(average.match(w.sb[13]->text()).hasMatch()) << text(w.sb[13]);
    EXPECT_TRUE(whole.match(w.sb[12]->text()).hasMatch()) << text(w.sb[12]);
    // The pitcher facing him.
    EXPECT_EQ(text(w.sb[1]), TrimBlanks(FieldingPitcher(g)).substr(2));
    EXPECT_EQ(text(w.sb[2]).rfind("FATIGUE: ", 0), 0u);
    EXPECT_TRUE(QRegularExpression("^[0-9]*\\.[0-9]{2}$").match(w.sb[17]->text()).hasMatch()) << text(w.sb[17]);
    // The lineups: the batter at the plate in green, he alone, his average
    // beside him too; the defense's header.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(w.lup[i]->styleSheet().contains("#00ff00"), i == slot - 1) << i << ": " << text(w.lup[i]);
      EXPECT_EQ(w.bavg[i]->styleSheet().contains("#00ff00"), i == slot - 1) << i << ": " << text(w.bavg[i]);
    }
    EXPECT_TRUE(w.lup[slot - 1]->text().endsWith(" " + QString::fromStdString(batter.substr(2, 11))))
        << text(w.lup[slot - 1]);
    EXPECT_EQ(text(w.lb_rankings[0]), TrimBlanks(Fielding(s, sides::TeamName)) + " DEFENSE");
    // The scoreboard: outs and the innings played.
    EXPECT_EQ(text(w.TOUTS), std::to_string(s.Outs));
    for (int i = 1; i < static_cast<int>(s.InningValue) + 1 && i <= 10; ++i)
      EXPECT_EQ(text(w.VI[i - 1]), std::to_string(s.VisitorLineScore[i])) << "inning " << i;
    // The defense column: every fielder's whole name, and his ratings
    // beside it, each within its label.
    const auto fits = [](const QLabel* l) {
      return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
    };
    for (int k = 1; k <= 9; ++k) {
      const QLabel* name = w.lup[8 + k];
      const QLabel* ratings = w.lbl_defratings[k - 1];
      const std::string fielder = TrimBlanks(GetFielderNameAt(g, static_cast<int16_t>(k)));
      EXPECT_TRUE(name->text().endsWith(" " + QString::fromStdString(fielder.substr(2, 11)))) << text(name);
      EXPECT_TRUE(fits(name)) << text(name);
      EXPECT_TRUE(fits(ratings)) << text(ratings);
      EXPECT_LT(name->geometry().right(), ratings->geometry().left()) << k;
    }
    // The last play's lines stay in the box while the next decision waits.
    EXPECT_FALSE(w.txtPlayByPlay->toPlainText().trimmed().isEmpty());
    ASSERT_TRUE(w.grab().save(QString::fromStdString(ScreenshotFile("main_window_mid_game.png").string())));

    // A click on an average switches to this season's averages and back.
    const QString cardAverage = w.bavg[0]->text();
    QTest::mouseClick(w.bavg[0], Qt::LeftButton);
    EXPECT_TRUE(w.ReplayAveragesShown);
    EXPECT_TRUE(average.match(w.bavg[0]->text()).hasMatch()) << w.bavg[0]->text().toStdString();
    QTest::mouseClick(w.bavg[0], Qt::LeftButton);
    EXPECT_FALSE(w.ReplayAveragesShown);
    EXPECT_EQ(w.bavg[0]->text(), cardAverage);
    // A right click on label 12 names the fielding side's second baseman.
    QTest::mouseClick(w.lup[12], Qt::RightButton);
    EXPECT_EQ(w.PopupLineupIndex, 12);
    EXPECT_EQ(w.PopupPlayerName, GetFielderNameAt(g, 4));
    EXPECT_TRUE(w.mnu_hitters->isVisible());
    w.mnu_hitters->hide();
    // Enough: leave the game for later.
    w.close();
  };
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (AnswerModalWindow()) return;
    const std::optional<DecisionPanel> panel = game.screen.AwaitedDecision();
    if (!panel) return;
    if (!checked && *panel == DecisionPanel::Defense && s.InningValue >= 1.0f && s.Outs > 0) {
      check();
      return;
    }
    if (checked) return;
    ++decisions;
    QTest::mouseClick(*panel == DecisionPanel::Offense ? w.CmdHitaway : w.cmdPitch, Qt::LeftButton);
  });
  driver.start();
  const LoopOutcome outcome = PlayGameOnScreen(game.g, game.screen);
  driver.stop();
  EXPECT_TRUE(checked);
  EXPECT_EQ(outcome, LoopOutcome::CloseRequested);
}

// The four view buttons of a decision open their club's Hitter or Pitcher
// Substitution window straight from the game: without the substitution menu
// under it, "Return to Sub Screen" is hidden and only "Return to Game" leads
// back.
TEST_F(HandPlayedGame, TheViewButtonsOpenTheirClubsSubstitutionWindowWithoutTheWayBackToTheMenu) {
  PrepareGame(5);
  ScreenGame game(Root(), 81);
  FrmTVR1& w = game.screen.Window();
  const GameState& s = game.g.state;
  struct View {
    QPushButton* button;
    bool pitchers;
    const std::string* club;
    std::string shown;  // what the window showed: its club's caption and its buttons
  };
  std::vector<View> views = {{w.cmdVisitorBatters, false, &s.VisitorTeamName, ""},
                             {w.cmdHomeBatters, false, &s.HomeTeamName, ""},
                             {w.cmdVisitorPitchers, true, &s.VisitorTeamName, ""},
                             {w.cmdHomePitchers, true, &s.HomeTeamName, ""}};
  auto buttons = [](const QPushButton* toMenu, const QPushButton* toGame) {
    return std::string(toMenu->isVisible() ? " [Return to Sub Screen]" : "") +
           (toGame->isVisible() ? " [" + toGame->text().toStdString() + "]" : "");
  };
  size_t next = 0;
  QTimer driver;
  driver.setInterval(5);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* hitters = qobject_cast<FrmTVR16*>(modal); hitters != nullptr && hitters->isVisible()) {
      views[next - 1].shown = hitters->TEAMNAME->text().toStdString() + buttons(hitters->Command1, hitters->Command6);
      hitters->reject();
      return;
    }
    if (auto* pitchers = qobject_cast<FrmTVR17*>(modal); pitchers != nullptr && pitchers->isVisible()) {
      views[next - 1].shown =
          pitchers->CURRENTP->text().toStdString() + buttons(pitchers->Command1, pitchers->Command5);
      pitchers->reject();
      return;
    }
    if (AnswerModalWindow()) return;
    const std::optional<DecisionPanel> panel = game.screen.AwaitedDecision();
    if (!panel) return;
    if (next == views.size()) {
      w.close();  // all four seen: the game is left for later
      return;
    }
    if (views[next].button->isEnabled()) {
      // Clicked from a turn of its own: the window it opens waits in its own
      // loop, which this driver must go on answering.
      QPushButton* button = views[next++].button;
      QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
      return;
    }
    QTest::mouseClick(*panel == DecisionPanel::Offense ? w.CmdHitaway : w.cmdPitch, Qt::LeftButton);
  });
  driver.start();
  const LoopOutcome outcome = PlayGameOnScreen(game.g, game.screen);
  driver.stop();
  EXPECT_EQ(outcome, LoopOutcome::CloseRequested);
  for (const View& v : views) {
    const std::string club = TrimBlanks(*v.club);
    EXPECT_EQ(v.shown, club + (v.pitchers ? " PITCHER" : " LINEUP") + " [Return to Game]")
        << v.button->objectName().toStdString();
  }
}

TEST_F(HandPlayedGame, WaitingForADecisionUsesNoProcessorTime) {
  PrepareGame(2);
  ScreenGame game(Root(), 78);
  double cpu = -1, wall = -1;
  bool measuring = false;
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (AnswerModalWindow()) return;
    if (measuring || !game.screen.AwaitedDecision()) return;
    // A second of waiting for the defense with nothing else to do.
    measuring = true;
    driver.stop();
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(1000, [&, cpuBefore, start] {
      cpu = ProcessCpuSeconds() - cpuBefore;
      wall = Seconds(start);
      // Closing the window ends the wait: GAME leaves through the Exit Game
      // window (the driver keeps the game for later).
      game.screen.Window().close();
      driver.start();
    });
  });
  driver.start();
  const LoopOutcome outcome = PlayGameOnScreen(game.g, game.screen);
  driver.stop();

  ASSERT_GE(wall, 0.9);
  EXPECT_LT(cpu, 0.2 * wall) << cpu << " s of processor time in " << wall << " s of waiting";
  EXPECT_EQ(outcome, LoopOutcome::CloseRequested);
  EXPECT_EQ(game.launcher.launched, std::vector<std::string>{"DIVEVED"});
  GameState saved;
  LoadGameState(saved, Root());
  EXPECT_EQ(saved.GameOver, 0);
  EXPECT_EQ(saved.GameStarted, 1);
}

TEST_F(HandPlayedGame, ClosingDuringAPlayEndsTheGameAtTheNextDecisionPoint) {
  PrepareGame(3);
  ScreenGame game(Root(), 79);
  FrmTVR1& w = game.screen.Window();
  int decisions = 0, decisionWaitsAfterClose = 0;
  bool closed = false, closedMidPlay = false;
  QTimer driver;
  driver.setInterval(5);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (AnswerModalWindow()) return;
    const std::optional<DecisionPanel> panel = game.screen.AwaitedDecision();
    if (closed) {
      if (panel) ++decisionWaitsAfterClose;
      return;
    }
    if (!panel) {
      // In the middle of the fifth plate appearance's narration: its dice
      // are shown until it ends.
      if (decisions >= 8 && !w.txtPlayByPlay->toPlainText().isEmpty() && !w.DICE[0]->pixmap().isNull()) {
        closedMidPlay = true;
        closed = true;
        w.close();
      }
      return;
    }
    ++decisions;
    QTest::mouseClick(*panel == DecisionPanel::Defense ? w.cmdPitch : w.CmdHitaway, Qt::LeftButton);
  });
  driver.start();
  const LoopOutcome outcome = PlayGameOnScreen(game.g, game.screen);
  driver.stop();

  ASSERT_TRUE(closedMidPlay);
  EXPECT_EQ(outcome, LoopOutcome::CloseRequested);
  // The play was finished and no decision was asked for afterwards.
  EXPECT_EQ(decisionWaitsAfterClose, 0);
  EXPECT_EQ(game.launcher.launched, std::vector<std::string>{"DIVEVED"});
}

// The window and its screen without a season: the state is set by hand.
class MainWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override {
    screen.Attach(game);
    GameState& s = game.state;
    s.AnnouncerSpeed = 100;
    s.ChartSpeed = 100;
    s.AnnouncerTextOn = true;
    s.VisitorBatting = 1;
    screen.Window().show();
    QApplication::setActiveWindow(&screen.Window());
    QApplication::processEvents();
  }
  // Runs `act` once the decision wait of `panel` has begun, then returns
  // what the wait delivered.
  DecisionInput Decide(DecisionPanel panel, std::function<void()> act) {
    QTimer::singleShot(0, [act] { act(); });
    return screen.WaitForDecisionClick(panel);
  }
  void KeyText(char c) { QTest::keyClick(&screen.Window(), c); }

  SeededRandom rng{1}, wording{2};
  QtGameScreen screen;
  Game game{rng, wording, screen};
};

TEST_F(MainWindow, DecisionButtonsGiveTheirLetters) {
  FrmTVR1& w = screen.Window();
  DecisionButtons defense;
  defense.Defense = defense.Roster = true;
  screen.SetDecisionButtons(defense);
  struct Case {
    QPushButton* button;
    const char* letter;
  };
  for (const Case& c :
       {Case{w.cmdPitch, "D"}, Case{w.CmdFieldIn, "F"}, Case{w.CmdCornersIn, "Z"}, Case{w.CmdIntentionalWalk, "I"}}) {
    const DecisionInput in = Decide(DecisionPanel::Defense, [&] { QTest::mouseClick(c.button, Qt::LeftButton); });
    EXPECT_EQ(in.Letter, c.letter);
    EXPECT_FALSE(in.NormalPlayChosen);
  }
  // Normal Play gives no letter but ends the wait.
  DecisionInput normal = Decide(DecisionPanel::Defense, [&] { QTest::mouseClick(w.cmdNormalPlay, Qt::LeftButton); });
  EXPECT_EQ(normal.Letter, "");
  EXPECT_TRUE(normal.NormalPlayChosen);

  DecisionButtons offense;
  offense.Offense = offense.HitAndRun = offense.Steal = offense.Bunt = offense.RunOnContact = true;
  screen.SetDecisionButtons(offense);
  EXPECT_FALSE(w.cmdPitch->isEnabled());
  for (const Case& c :
       {Case{w.CmdHitaway, "H"}, Case{w.CmdSteal, "S"}, Case{w.CmdBunt, "B"}, Case{w.CmdOffIntentionalWalk, "I"}}) {
    EXPECT_EQ(Decide(DecisionPanel::Offense, [&] { QTest::mouseClick(c.button, Qt::LeftButton); }).Letter, c.letter);
  }
  const DecisionInput contact =
      Decide(DecisionPanel::Offense, [&] { QTest::mouseClick(w.cmdOffRunContact, Qt::LeftButton); });
  EXPECT_EQ(contact.Letter, "H");
  EXPECT_TRUE(contact.RunOnContact);
  // Hit and Run with the bases empty ends the wait without a letter.
  const DecisionInput hitRun = Decide(DecisionPanel::Offense, [&] { QTest::mouseClick(w.CmdHitRun, Qt::LeftButton); });
  EXPECT_EQ(hitRun.Letter, "");
  game.state.RunnerOnFirst = 1;
  EXPECT_EQ(Decide(DecisionPanel::Offense, [&] { QTest::mouseClick(w.CmdHitRun, Qt::LeftButton); }).Letter, "R");
}

// The buttons of a step as the loop enables them (EnableDecisionButtons):
// the defense's with Erase Last Play; or the offense's, Hit Away and its
// Intentional Walk always, Hit and Run and Steal with a runner on, Bunt with
// a runner on and fewer than two outs, Run on Contact with a runner on third
// alone or on second and third; the roster buttons as asked, the out-of-town
// scoreboard as its setting says.
TEST_F(MainWindow, TheButtonsOfAStepFollowTheBases) {
  FrmTVR1& w = screen.Window();
  GameState& s = game.state;
  struct Case {
    int baseState;  // 1 first, 2 second, 3 third, 4 first and third, 5 first and second, 6 second and third
    int16_t outs;
    bool hitAndRun, steal, bunt, runOnContact;
  };
  const Case cases[] = {
      {0, 0, false, false, false, false}, {1, 0, true, true, true, false}, {2, 0, true, true, true, false},
      {3, 0, true, true, true, true},     {4, 0, true, true, true, false}, {5, 0, true, true, true, false},
      {6, 0, true, true, true, true},     {7, 0, true, true, true, false}, {5, 2, true, true, false, false},
      {3, 2, true, true, false, true},    {6, 1, true, true, true, true},  {0, 2, false, false, false, false},
      {1, 2, true, true, false, false},   {7, 1, true, true, true, false},
  };
  constexpr int kFlags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 1, 1}};
  const auto enabled = [](std::initializer_list<QWidget*> controls) {
    std::vector<bool> on;
    for (QWidget* c : controls) on.push_back(c->isEnabled());
    return on;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("base state " + std::to_string(c.baseState) + ", " + std::to_string(c.outs) + " out");
    s.RunnerOnFirst = static_cast<int16_t>(kFlags[c.baseState][0]);
    s.RunnerOnSecond = static_cast<int16_t>(kFlags[c.baseState][1]);
    s.RunnerOnThird = static_cast<int16_t>(kFlags[c.baseState][2]);
    s.Outs = c.outs;
    s.OutOfTownScoreboardOn = c.baseState % 2 == 1;
    EnableDecisionButtons(game, c.outs != 1, false, true);
    EXPECT_EQ(s.BaseState, c.baseState);
    EXPECT_EQ(enabled({w.CmdHitaway, w.CmdOffIntentionalWalk, w.CmdHitRun, w.CmdSteal, w.CmdBunt, w.cmdOffRunContact}),
              (std::vector<bool>{true, true, c.hitAndRun, c.steal, c.bunt, c.runOnContact}));
    EXPECT_EQ(enabled({w.cmdPitch, w.CmdFieldIn, w.CmdCornersIn, w.CmdIntentionalWalk, w.cmdNormalPlay}),
              std::vector<bool>(5, false));
    EXPECT_FALSE(w.ToolbarButtons[15]->isEnabled()) << "Erase Last Play: defense only";
    EXPECT_EQ(enabled({w.cmdVisitorBatters, w.cmdVisitorPitchers, w.cmdHomeBatters, w.cmdHomePitchers}),
              std::vector<bool>(4, c.outs != 1));
    EXPECT_EQ(w.ToolbarButtons[19]->isEnabled(), s.OutOfTownScoreboardOn);
  }

  // The defense's step: its buttons and Erase Last Play, none of the offense.
  EnableDecisionButtons(game, true, true, false);
  EXPECT_EQ(
      enabled({w.cmdPitch, w.CmdFieldIn, w.CmdCornersIn, w.CmdIntentionalWalk, w.cmdNormalPlay, w.cmdVisitorBatters}),
      std::vector<bool>(6, true));
  EXPECT_TRUE(w.ToolbarButtons[15]->isEnabled());
  EXPECT_EQ(enabled({w.CmdHitaway, w.CmdOffIntentionalWalk, w.CmdHitRun, w.CmdSteal, w.CmdBunt, w.cmdOffRunContact}),
            std::vector<bool>(6, false));
  // Between the steps nothing is open.
  EnableDecisionButtons(game, false, false, false);
  EXPECT_EQ(enabled({w.cmdPitch, w.CmdHitaway, w.cmdVisitorBatters}), std::vector<bool>(3, false));
  EXPECT_FALSE(w.ToolbarButtons[15]->isEnabled());
}

TEST_F(MainWindow, KeysRaiseRequestsAndEnterChoosesTheFocusedDecision) {
  FrmTVR1& w = screen.Window();
  DecisionButtons defense;
  defense.Defense = true;
  screen.SetDecisionButtons(defense);
  GameState& s = game.state;
  const DecisionInput in = Decide(DecisionPanel::Defense, [&] {
    KeyText('S');
    EXPECT_FALSE(s.SubstitutionMenuRequested) << "upper-case S does nothing";
    KeyText('s');
    EXPECT_TRUE(s.SubstitutionMenuRequested);
    KeyText(' ');
    EXPECT_TRUE(s.SettingsWindowRequested);
    // The wait put the focus on Pitch, which names its choice.
    EXPECT_EQ(w.DEFS->text(), "Normal Infield");
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_EQ(in.Letter, "D");
  // Normal Play as the default takes the focus instead.
  s.NormalPlayDefault = true;
  const DecisionInput normal = Decide(DecisionPanel::Defense, [&] { QTest::keyClick(&w, Qt::Key_Return); });
  EXPECT_TRUE(normal.NormalPlayChosen);
  EXPECT_EQ(w.DEFS->text(), "Normal INF / Hit Away");
  // 'H' and 'P' open the season statistics in either case.
  for (char key : {'h', 'H', 'p', 'P'}) {
    auto watch = testing_support::WhenModalShown<FrmTVR64>([](FrmTVR64* window) { window->close(); });
    KeyText(key);
    EXPECT_TRUE(watch->opened) << key;
  }
}

// Every label of the stat panels opens the Season Stats window: the two names
// with the batter's or the pitcher's line, any other label with what the
// window kept, which its close box keeps and the "c" key lets go of.
TEST_F(MainWindow, EveryStatPanelLabelOpensTheSeasonStats) {
  FrmTVR1& w = screen.Window();
  // Clicks the label; the heading's second column of the strip shown ("GS"
  // for a pitcher, "AB" for a hitter, "" for an empty window).
  auto open = [&](QLabel* label, bool closeWithC) {
    std::string heading = "not opened";
    auto watch = testing_support::WhenModalShown<FrmTVR64>([&heading, closeWithC](FrmTVR64* window) {
      const std::vector<BoxScoreRow>& rows = window->Strip().Rows;
      heading = rows.empty() ? "" : rows.front().Texts.at(1).Text;
      if (closeWithC)
        QTest::keyClick(window, 'c');
      else
        window->close();
    });
    QTest::mouseClick(label, Qt::LeftButton);
    return heading;
  };
  EXPECT_EQ(open(w.sb[12], false), "") << "nothing kept yet: an empty window";
  EXPECT_EQ(open(w.sb[1], false), "GS");
  EXPECT_EQ(open(w.sb[27], true), "GS") << "the close box kept the pitcher's line";
  EXPECT_EQ(open(w.sb[17], false), "") << "the c key let go of it";
  EXPECT_EQ(open(w.sb[0], false), "AB");
  EXPECT_EQ(open(w.sb[43], false), "AB");
}

TEST_F(MainWindow, LastPlayShowsTheLogWithoutEndingTheWait) {
  FrmTVR1& w = screen.Window();
  DecisionButtons defense;
  defense.Defense = true;
  screen.SetDecisionButtons(defense);
  screen.WriteAnnouncerLine("Smith flies out to center");
  for (int i = 1; i <= 7; ++i) screen.WriteAnnouncerLine("line " + std::to_string(i));
  screen.WriteAnnouncerLine("Jones walks");
  // The box has rolled past the first line; the log keeps it.
  EXPECT_FALSE(w.txtPlayByPlay->toPlainText().contains("SMITH"));
  bool waitWentOn = false;
  const DecisionInput in = Decide(DecisionPanel::Defense, [&] {
    w.ToolbarButtons[9]->trigger();
    QTimer::singleShot(50, [&] {
      waitWentOn = screen.AwaitedDecision().has_value();
      QTest::mouseClick(w.cmdPitch, Qt::LeftButton);
    });
  });
  EXPECT_TRUE(waitWentOn);
  EXPECT_EQ(w.txtPlayByPlay->toPlainText(),
            "\nSMITH FLIES OUT TO CENTER\nLINE 1\nLINE 2\nLINE 3\nLINE 4\nLINE 5\nLINE 6\nLINE 7\nJONES WALKS");
  EXPECT_EQ(in.Letter, "D");
  EXPECT_FALSE(in.ToolbarInterrupt);
  // The weather and the substitution come through the toolbar too.
  EXPECT_EQ(Decide(DecisionPanel::Defense, [&] { w.ToolbarButtons[5]->trigger(); }).Letter, "W");
  EXPECT_EQ(Decide(DecisionPanel::Defense, [&] { w.ToolbarButtons[11]->trigger(); }).Letter, "C");
  EXPECT_EQ(Decide(DecisionPanel::Defense, [&] { w.ToolbarButtons[15]->trigger(); }).Letter, "E");
}

// The first choice after a look at the last play is the one played: a steal
// chosen then is dispatched, not asked for again.
TEST_F(MainWindow, TheChoiceMadeAfterLastPlayIsPlayed) {
  FrmTVR1& w = screen.Window();
  GameState& s = game.state;
  s.VisitorComputerManaged = false;
  s.RunnerOnFirst = 1;
  s.RunnerNameFirst = "A.RUNNER";
  screen.WriteAnnouncerLine("Jones walks");
  // Once the wait for the offense has begun: Last Play, then Steal.
  int step = 0;
  QTimer driver;
  driver.setInterval(5);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (screen.AwaitedDecision() != DecisionPanel::Offense) return;
    if (step++ == 0) {
      w.ToolbarButtons[9]->trigger();
    } else {
      driver.stop();
      EXPECT_TRUE(w.CmdSteal->isEnabled());
      QTest::mouseClick(w.CmdSteal, Qt::LeftButton);
    }
  });
  driver.start();
  EXPECT_EQ(AwaitOffenseDecision(game), LoopStep::DispatchOffenseDecision);
  EXPECT_EQ(s.DecisionLetter, "S");
  EXPECT_EQ(step, 2);
}

// Box Score, Score Sheet and Defense end the wait once their window closes,
// marked as interrupted, so that no choice made afterwards is thrown away.
TEST_F(MainWindow, AToolbarWindowEndsTheWaitWhenItCloses) {
  FrmTVR1& w = screen.Window();
  DecisionButtons offense;
  offense.Offense = offense.Steal = true;
  screen.SetDecisionButtons(offense);
  for (int index : {3, 7, 13}) {
    auto watch = testing_support::WhenModalShown<QDialog>([](QDialog* window) { window->close(); });
    bool stillWaiting = false;
    const DecisionInput in = Decide(DecisionPanel::Offense, [&] {
      w.ToolbarButtons[static_cast<size_t>(index)]->trigger();
      // Had the wait gone on, this steal would arrive marked as interrupted.
      QTimer::singleShot(100, [&] {
        if (!screen.AwaitedDecision().has_value()) return;
        stillWaiting = true;
        QTest::mouseClick(w.CmdSteal, Qt::LeftButton);
      });
    });
    QTest::qWait(150);  // the check above runs before the next window
    EXPECT_TRUE(watch->opened) << index;
    EXPECT_FALSE(stillWaiting) << index;
    EXPECT_TRUE(in.ToolbarInterrupt) << index;
    EXPECT_EQ(in.Letter, "") << index;
  }
}

// "f" turns the flip card shown over and back, also while a wait for Enter
// runs; with no flip card shown it does nothing.
TEST_F(MainWindow, FTurnsTheFlipCardOverAndBack) {
  FrmTVR1& w = screen.Window();
  w.Frame3->show();
  w.flipc[0]->hide();
  w.flipc[2]->show();
  game.state.ManualChartsOn = true;
  std::vector<bool> hittingShown;
  QTimer::singleShot(20, [&] {
    for (int i = 0; i < 2; ++i) {
      KeyText('f');
      hittingShown.push_back(w.flipc[2]->isVisible());
      EXPECT_NE(w.flipc[0]->isVisible(), w.flipc[2]->isVisible());
    }
    QTest::keyClick(&w, Qt::Key_Return);
  });
  screen.WaitForEnter(true);
  EXPECT_EQ(hittingShown, (std::vector<bool>{false, true}));
  w.flipc[2]->hide();
  KeyText('f');
  EXPECT_FALSE(w.flipc[0]->isVisible());
  EXPECT_FALSE(w.flipc[2]->isVisible());
}

// The fielding flip card reads as the board game's card does, and both
// cards are white in the green frame.
TEST_F(MainWindow, TheFlipCardsAreWhiteCardsWithTheBoardGamesWords) {
  FrmTVR1& w = screen.Window();
  EXPECT_EQ(w.Frame3->palette().color(QPalette::Window), QColor(0, 128, 0));
  for (int i : {0, 2}) EXPECT_EQ(w.flipc[i]->palette().color(QPalette::Window), QColor(Qt::white)) << i;
  std::vector<std::string> fixed;
  for (const QLabel* label : w.flipc[0]->findChildren<QLabel*>())
    if (!label->text().isEmpty()) fixed.push_back(label->text().toStdString());
  std::sort(fixed.begin(), fixed.end());
  EXPECT_EQ(fixed, (std::vector<std::string>{"Fielder Makes Play If", "Fld Rating", "Hit or Out Range Check", "OF CK ",
                                             "Steal ?"}));
}

// A chart from the Help menu stays up until Enter, with Manual Charts off
// and long after the chart pause.
TEST_F(MainWindow, AHelpChartStaysUntilEnter) {
  FrmTVR1& w = screen.Window();
  game.state.ManualChartsOn = false;
  game.state.ChartSpeed = 100;
  bool shownAfterThePause = false;
  QTimer::singleShot(400, [&] {
    shownAfterThePause = screen.ChartWindow() != nullptr && screen.ChartWindow()->isVisible();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  w.mnuHelp->actions().at(0)->trigger();  // "Abreviation Chart"
  EXPECT_TRUE(shownAfterThePause);
  EXPECT_EQ(game.state.ChartNumber, 45);
  EXPECT_EQ(screen.ChartWindow(), nullptr);  // Enter closed it
}

// The backdrop comes up behind the main window and follows it: minimised
// with it, maximised otherwise, closed with it at the end.
TEST_F(MainWindow, TheBackdropFollowsTheMainWindow) {
  FrmTVR1& w = screen.Window();
  screen.ShowMainWindow();
  TVRFrame* backdrop = screen.Backdrop();
  ASSERT_NE(backdrop, nullptr);
  EXPECT_TRUE(backdrop->isVisible());
  EXPECT_TRUE(backdrop->isMaximized());
  w.showMinimized();
  EXPECT_TRUE(backdrop->isMinimized());
  w.showNormal();
  EXPECT_TRUE(backdrop->isMaximized());
  w.AllowClose();
  w.close();
  EXPECT_FALSE(backdrop->isVisible());
}

// An activation shows the time in quick play too; only the minute tick
// leaves the clock alone there.
TEST_F(MainWindow, AnActivationShowsTheTimeInQuickPlayToo) {
  FrmTVR1& w = screen.Window();
  game.state.AnnouncerSpeed = 1;
  w.CLOCK->clear();
  w.Activated();
  EXPECT_TRUE(QRegularExpression("^\\d{1,2}:\\d\\d [AP]M$").match(w.CLOCK->text()).hasMatch())
      << w.CLOCK->text().toStdString();
}

TEST_F(MainWindow, PlayByPlayBoxRollsTypesAndGoesQuietWithTheTextOff) {
  FrmTVR1& w = screen.Window();
  GameState& s = game.state;
  for (int i = 1; i <= 8; ++i) screen.WriteAnnouncerLine("line " + std::to_string(i));
  EXPECT_EQ(w.txtPlayByPlay->toPlainText(), "LINE 2\nLINE 3\nLINE 4\nLINE 5\nLINE 6\nLINE 7\nLINE 8");
  // Long lines take two rows of the box; the newest is in sight, whole.
  for (int i = 1; i <= 7; ++i) screen.WriteAnnouncerLine("the bases are loaded and the red sox are coming up");
  QTextCursor end(w.txtPlayByPlay->document());
  end.movePosition(QTextCursor::End);
  const QRect last = w.txtPlayByPlay->cursorRect(end);
  EXPECT_TRUE(w.txtPlayByPlay->viewport()->rect().contains(last))
      << last.top() << ".." << last.bottom() << " in " << w.txtPlayByPlay->viewport()->height();
  screen.ClearAnnouncerLog();
  for (int i = 1; i <= 8; ++i) screen.WriteAnnouncerLine("line " + std::to_string(i));
  const std::string log = w.AnnouncerLog.LastPlayText();

  // Typed out a character at a time, line break included, then wiped.
  std::vector<QString> typed;
  QObject::connect(w.txtPlayByPlay, &QTextEdit::textChanged, [&] {
    if (!w.txtPlayByPlay->toPlainText().isEmpty()) typed.push_back(w.txtPlayByPlay->toPlainText());
  });
  s.TypewriterMode = true;
  screen.WriteAnnouncerLine("win");
  s.TypewriterMode = false;
  EXPECT_EQ(typed.size(), 4u);
  EXPECT_EQ(typed.back(), "\nWIN");
  EXPECT_EQ(w.txtPlayByPlay->toPlainText(), "");
  EXPECT_EQ(w.AnnouncerLog.LastPlayText(), log);
  EXPECT_EQ(w.AnnouncerLog.LineCount(), 9);

  s.AnnouncerTextOn = false;
  screen.WriteAnnouncerLine("nothing shown");
  EXPECT_EQ(w.txtPlayByPlay->toPlainText(), "");
  EXPECT_EQ(w.AnnouncerLog.LastPlayText(), log);
  EXPECT_EQ(w.AnnouncerLog.LineCount(), 10);

  screen.ClearAnnouncerLog();
  EXPECT_EQ(w.AnnouncerLog.LastPlayText(), "");
  EXPECT_EQ(w.AnnouncerLog.LineCount(), 0);
}

TEST_F(MainWindow, WaitingForEnterUsesNoProcessorTime) {
  FrmTVR1& w = screen.Window();
  // An Enter pressed before the wait does not count.
  w.EnterPressed = true;
  const double cpuBefore = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  QString prompt;
  QTimer::singleShot(1000, [&] {
    prompt = w.lbl_continue->text();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  screen.WaitForEnter(true);
  const double wall = Seconds(start), cpu = ProcessCpuSeconds() - cpuBefore;
  EXPECT_GE(wall, 0.9);
  EXPECT_LT(cpu, 0.2 * wall) << cpu << " s of processor time in " << wall << " s of waiting";
  EXPECT_EQ(prompt, "Press 'Enter' to Continue");
  EXPECT_EQ(w.lbl_continue->text(), "");
  // Without manual charts the prompt comes and goes at once.
  const auto quick = std::chrono::steady_clock::now();
  screen.WaitForEnter(false);
  EXPECT_LT(Seconds(quick), 0.5);
}

// F turns the flip card over during the Enter wait, which goes on until Enter.
TEST_F(MainWindow, TheFKeyTurnsTheFlipCardWhileEnterIsAwaited) {
  FrmTVR1& w = screen.Window();
  w.Frame3->show();
  w.flipc[0]->show();
  w.flipc[2]->hide();
  bool hittingSideAfterF = false, stillWaitingAfterF = false;
  QTimer::singleShot(20, [&] {
    QTest::keyClick(&w, Qt::Key_F);
    hittingSideAfterF = w.flipc[2]->isVisible() && !w.flipc[0]->isVisible();
    stillWaitingAfterF = screen.WaitingForEnter();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  screen.WaitForEnter(true);
  EXPECT_TRUE(hittingSideAfterF);
  EXPECT_TRUE(stillWaitingAfterF);
  EXPECT_FALSE(screen.WaitingForEnter());
}

// Enter always reaches the decision in progress, also after a view button
// took the focus.
TEST_F(MainWindow, EnterReachesTheDecisionWhenAViewButtonHasTheFocus) {
  FrmTVR1& w = screen.Window();
  DecisionButtons defense;
  defense.Defense = defense.Roster = true;
  screen.SetDecisionButtons(defense);
  const DecisionInput in = Decide(DecisionPanel::Defense, [&] {
    w.cmdHomePitchers->setFocus();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_EQ(in.Letter, "D");
  DecisionButtons offense;
  offense.Offense = offense.Roster = true;
  screen.SetDecisionButtons(offense);
  const DecisionInput hit = Decide(DecisionPanel::Offense, [&] {
    w.cmdVisitorBatters->setFocus();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  EXPECT_EQ(hit.Letter, "H");
}

TEST_F(MainWindow, ExtraInningsTurnTheScoreboardsPage) {
  FrmTVR1& w = screen.Window();
  GameState& s = game.state;
  s.VisitorTeamName = "YANKEES     ";
  s.HomeTeamName = "RED SOX     ";
  for (int i = 1; i <= 10; ++i) {
    s.VisitorLineScore[i] = i == 2 ? 3 : 0;
    s.HomeLineScore[i] = i == 5 ? 3 : 0;
  }
  auto at = [&](float inning, int visitors, int home) {
    s.InningValue = inning;
    const bool bottom = inning != static_cast<float>(static_cast<int>(inning));
    s.VisitorBatting = bottom ? 0 : 1;
    s.HomeBatting = bottom ? 1 : 0;
    s.TeamRuns = {static_cast<int16_t>(visitors), static_cast<int16_t>(home)};
    screen.ShowScoreboard();
  };
  auto row = [](const std::array<QLabel*, 10>& boxes) {
    std::string text;
    for (const QLabel* box : boxes) text += "[" + box->text().toStdString() + "]";
    return text;
  };
  at(9.5f, 3, 3);
  EXPECT_EQ(row(w.VI), "[0][3][0][0][0][0][0][0][0][0]");
  EXPECT_EQ(row(w.HI), "[0][0][0][0][3][0][0][0][0][]");
  // The top of the 11th: a fresh page, the 11th's runs in the first box.
  s.VisitorLineScore[10] = s.HomeLineScore[10] = 0;
  at(10.0f, 3, 3);
  EXPECT_EQ(row(w.VI), "[ ][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  at(10.0f, 5, 3);
  at(10.5f, 5, 3);
  at(11.0f, 5, 3);
  EXPECT_EQ(row(w.VI), "[2][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  EXPECT_EQ(row(w.HI), "[0][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  EXPECT_EQ(w.RV->text(), "5");
  ASSERT_TRUE(w.fraScoreboard->grab().save(QString::fromStdString(ScreenshotFile("line_score_12th.png").string())));
  // The headings stay " 1" to " 0" on every page.
  EXPECT_EQ(w.fraScoreboard->findChildren<QLabel*>().count(), 10 * 3 + 2 + 6 + 3);
}

// A game that ended with a third out has turned to the next half-inning; the
// final screen shows it as it ended, and the game is left as it was.
TEST_F(MainWindow, TheFinalScreenShowsTheLastOut) {
  FrmTVR1& w = screen.Window();
  GameState& s = game.state;
  s.GameOver = 1;
  s.InningValue = 9.0f;  // after the bottom of the 9th
  s.HalfInningStart = 1;
  s.Outs = 0;
  s.VisitorBatting = 1;
  s.HomeBatting = 0;
  s.TeamRuns = {4, 2};
  const GameState before = s;
  screen.StartEndOfGameDisplay(s.VisitorTeamName);
  EXPECT_EQ(w.TOUTS->text(), "3");
  EXPECT_EQ(w.RV->text(), "4");
  EXPECT_EQ(s.InningValue, before.InningValue);
  EXPECT_EQ(s.VisitorBatting, before.VisitorBatting);
  EXPECT_EQ(s.Outs, 0);
  // A game won in the middle of a half-inning shows its outs as they are.
  s.InningValue = 8.5f;
  s.HalfInningStart = 0;
  s.Outs = 1;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  screen.StartEndOfGameDisplay(s.HomeTeamName);
  EXPECT_EQ(w.TOUTS->text(), "1");
}

// "Manual" opens the data root's manual with the desktop's viewer, found by
// its full path; no manual or no viewer says so and starts nothing.
TEST_F(MainWindow, TheManualOpensInTheDesktopsViewer) {
  FrmTVR1& w = screen.Window();
  const fs::path root = fs::temp_directory_path() / ("tvr_manual_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "bin");
  game.dataRoot = root;
  const fs::path viewer = root / "bin" / "xdg-open";
  WriteFileAtomically(viewer, "#!/bin/sh\nexit 0\n");
  fs::permissions(viewer, fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  // A relative folder of PATH is never searched.
  ::setenv("PATH", (".:" + (root / "bin").string()).c_str(), 1);

  std::vector<std::pair<fs::path, std::vector<std::string>>> started;
  w.StartProgram = [&](const fs::path& program, const std::vector<std::string>& arguments) {
    started.emplace_back(program, arguments);
    return true;
  };
  QAction* manual = nullptr;
  for (QAction* a : w.mnuHelp->actions())
    if (a->text() == "Manual") manual = a;
  ASSERT_NE(manual, nullptr);
  std::vector<QString> messages;
  auto answer = [&] {
    QTimer::singleShot(0, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        messages.push_back(box->windowTitle() + ": " + box->text());
        box->accept();
      }
    });
  };

  answer();
  manual->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith("TVR II: The manual ")) << messages[0].toStdString();
  EXPECT_TRUE(started.empty());

  WriteFileAtomically(root / "TVRIIBoardCardManual.pdf", "%PDF-1.4\n");
  manual->trigger();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].first, viewer);
  EXPECT_EQ(started[0].second, std::vector<std::string>{(root / "TVRIIBoardCardManual.pdf").string()});

  ::setenv("PATH", ".", 1);
  answer();
  manual->trigger();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], "TVR II: Please Install Acrobat Reader 5.0,6.0,7.0,8.0, or 9.0");
  EXPECT_EQ(started.size(), 1u);
  ::setenv("PATH", oldPath.c_str(), 1);
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr
