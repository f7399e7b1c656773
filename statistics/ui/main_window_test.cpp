#include "statistics/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <cstdlib>
#include <deque>

#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "common/ui/dialog_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/leaders/league_test_support.h"
#include "statistics/ui/progress_window.h"

namespace tvr::stats {
namespace {

using testing_support::Batting;
using testing_support::LeagueFixture;

// Answers the window's questions from a script and records every message.
struct ScriptedPrompts : MainWindowPrompts {
  void Inform(QWidget*, const QString& title, const QString& text) override {
    said.push_back((title + ": " + text).toStdString());
  }
  bool AskYesNo(QWidget*, const QString& title, const QString& text) override {
    asked.push_back((title + ": " + text).toStdString());
    const bool yes = answers.empty() ? false : answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes;
  }
  std::vector<std::string> said, asked;
  std::deque<bool> answers;
};

struct RecordingPosting : MainWindowPosting {
  std::string SaveGameStats(StatsProgress& progress) override {
    progress.SetValue(1);
    ++saves;
    // What the person sees while the game is saved.
    auto* window = dynamic_cast<FrmSta11*>(&progress);
    shownWhileSaving = window != nullptr && window->isVisible() ? window->lblMessage->text().toStdString() : "";
    lineWhileSaving = window != nullptr ? window->lblMessage->text().toStdString() : "";
    return saveAnswer;
  }
  std::string ClearGameStats() override {
    ++clears;
    return {};
  }
  int saves = 0, clears = 0;
  std::string saveAnswer;
  std::string shownWhileSaving;  // the progress window's line; empty when it is not shown
  std::string lineWhileSaving;   // its line, shown or not
};

struct RecordingLauncher : ProgramLauncher {
  LaunchResult Launch(std::string_view name) override {
    started.emplace_back(name);
    LaunchResult r;
    r.status = LaunchResult::Status::Missing;
    r.message = std::string(name) + " is not installed.";
    return r;
  }
  std::vector<std::string> started;
};

class StatsMainWindow : public LeagueFixture {
 protected:
  void SetUp() override {
    LeagueFixture::SetUp();
    tvr::testing_support::EnsureQtApplication();
    program.dataRoot = root;
  }

  std::unique_ptr<FrmSta1> Open() {
    MainWindowServices services{db.get(), &launcher, &posting, &prompts};
    return std::make_unique<FrmSta1>(program, services);
  }

  void Install(const char* folder) { fs::create_directories(root / folder); }

  // Chooses a season as the user would.
  static void Choose(FrmSta1& w, const char* text) {
    const int index = w.ComboSeason->findText(text);
    ASSERT_GE(index, 0) << text;
    w.ComboSeason->setCurrentIndex(index);
  }

  StatsProgram program;
  ScriptedPrompts prompts;
  RecordingPosting posting;
  RecordingLauncher launcher;
};

std::vector<std::string> Captions(const QMenu* menu) {
  std::vector<std::string> captions;
  for (const QAction* a : menu->actions()) captions.push_back(a->isSeparator() ? "-" : a->text().toStdString());
  return captions;
}

TEST_F(StatsMainWindow, OpensWithItsMenusToolbarAndChooser) {
  Install("TVR95");
  Install("tvr56");
  auto w = Open();
  w->show();
  EXPECT_EQ(w->windowTitle(), "Stats");

  std::vector<std::string> bar;
  for (const QAction* a : w->menuBar()->actions()) bar.push_back(a->text().toStdString());
  EXPECT_EQ(bar, (std::vector<std::string>{"Menu", "Help", "About"}));
  EXPECT_EQ(Captions(w->mnuMenu),
            (std::vector<std::string>{"Game Stats", "-", "Season Stats", "-", "Clear Season Stats", "-",
                                      "Stats Utility", "-", "Diveved", "-", "Exit"}));
  EXPECT_EQ(Captions(w->gstatsitem), (std::vector<std::string>{"Show Box Score", "Show Score Sheet", "-",
                                                               "Save Game Stats", "Clear Game Stats"}));
  EXPECT_EQ(Captions(w->mnuStatsUtility), (std::vector<std::string>{"Board Game Stats / Edit Stats"}));
  EXPECT_EQ(w->Toolbar1Button(2)->text(), "Exit");
  EXPECT_EQ(w->Toolbar1Button(4)->text(), "Season Stats");
  EXPECT_EQ(w->Toolbar1Button(1), nullptr);
  // Both commands carry a picture, shown with their name under it.
  for (int index : {2, 4}) EXPECT_FALSE(w->Toolbar1Button(index)->icon().isNull()) << index;
  EXPECT_EQ(w->Toolbar1->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

  // Installed seasons newest first, National League first; the folder test ignores case.
  std::vector<std::string> items;
  for (int i = 0; i < w->ComboSeason->count(); ++i) items.push_back(w->ComboSeason->itemText(i).toStdString());
  EXPECT_EQ(items, (std::vector<std::string>{"Select Season", "1995 NL", "1995 AL", "1956 NL", "1956 AL"}));
  EXPECT_EQ(w->ComboSeason->currentText(), "Select Season");

  w->HideGamePostingItems();
  EXPECT_FALSE(w->sgameitem->isVisible());
  EXPECT_FALSE(w->cgstatitem->isVisible());

  // A picture to look at by hand: TVR_SCREENSHOT=<file>.
  if (const char* shot = std::getenv("TVR_SCREENSHOT")) {
    w->mnuMenu->popup(w->mapToGlobal(QPoint(0, w->menuBar()->height())));
    w->grab().save(shot);
    w->mnuMenu->grab().save(QString(shot) + ".menu.png");
  }
}

TEST_F(StatsMainWindow, ChoosingASeasonRewritesActiveDir) {
  Install("TVR69");
  Install("TVR95");
  auto w = Open();
  struct Case {
    const char* text;
    int code;
    const char* folder;
  };
  const Case cases[] = {{"1969 NL", 11, "TVR69/"}, {"1969 AL", 12, "TVR69/"}, {"1995 AL", 1, "TVR95/"}};
  for (const Case& c : cases) {
    Choose(*w, c.text);
    const CurrentSeason written = ReadActiveDir(root);
    EXPECT_EQ(written.LeagueSeasonCode, c.code) << c.text;
    EXPECT_EQ(written.SeasonFolder, c.folder) << c.text;
    EXPECT_EQ(program.LeagueSeasonCode, c.code);
  }
  // Back to "Select Season": nothing changes, nothing is written.
  const std::string before = ReadWholeFile(ActiveDirPath(root));
  Choose(*w, "Select Season");
  EXPECT_EQ(ReadWholeFile(ActiveDirPath(root)), before);
  EXPECT_EQ(program.LeagueSeasonCode, 1);
}

TEST_F(StatsMainWindow, StartUpSeasonIsShownWithoutRewritingActiveDir) {
  Install("TVR56");
  program.LeagueSeasonCode = 21;
  program.SeasonFolder = "TVR56/";
  auto w = Open();
  w->SelectSeasonInList();
  EXPECT_EQ(w->ComboSeason->currentText(), "1956 NL");
  EXPECT_FALSE(fs::exists(ActiveDirPath(root)));
}

TEST_F(StatsMainWindow, WithoutASeasonCommandsAskForOne) {
  auto w = Open();  // no season installed: the chooser holds only "Select Season"
  program.handOff.TeamRuns = {3, 2};
  program.handOff.GameOver = 1;
  for (QAction* command : {w->pgstatitem, w->mnuScoreSheet, w->sgameitem, w->cgstatitem, w->sitem, w->cssitem,
                           w->mnuBGEdits, w->PGITEM, w->Toolbar1Button(2), w->Toolbar1Button(4)}) {
    prompts.said.clear();
    command->trigger();
    EXPECT_EQ(prompts.said, (std::vector<std::string>{"TVR: Please Select Season"})) << command->text().toStdString();
  }
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_FALSE(w->ProgramEnded());  // the toolbar's Exit did not end it

  w->mnuExit->trigger();
  EXPECT_TRUE(w->ProgramEnded());
}

TEST_F(StatsMainWindow, WithoutAGameTheGameCommandsSaySo) {
  Install("TVR95");
  auto w = Open();
  Choose(*w, "1995 AL");
  for (QAction* command : {w->pgstatitem, w->mnuScoreSheet, w->sgameitem}) {
    prompts.said.clear();
    command->trigger();
    EXPECT_EQ(prompts.said, (std::vector<std::string>{"TVR: No Game Stats"})) << command->text().toStdString();
  }
  // The score sheet of an unfinished game: nothing at all.
  program.handOff.TeamRuns = {0, 1};
  prompts.said.clear();
  w->mnuScoreSheet->trigger();
  EXPECT_TRUE(prompts.said.empty());
  // Clearing the game's lines asks no game, only the question.
  program.handOff.TeamRuns = {0, 0};
  prompts.answers = {true};
  w->cgstatitem->trigger();
  EXPECT_EQ(prompts.asked, (std::vector<std::string>{"Clear Game Stats: Are You Sure?"}));
  EXPECT_EQ(posting.clears, 1);
}

// The window's own questions ("Are You Sure?", "Up-date Stats?") are
// answered only by Yes or No: a close of the box (its title bar, Alt+F4)
// leaves it asking.
TEST(StatsMainWindowQuestions, AreAnsweredOnlyByYesOrNo) {
  tvr::testing_support::EnsureQtApplication();
  QtMainWindowPrompts prompts;
  tvr::testing_support::ExpectAnsweredOnlyByYesOrNo(
      [&] { return prompts.AskYesNo(nullptr, "Clear Season Stats", "Are You Sure?"); });
}

TEST_F(StatsMainWindow, SaveGameStatsPostsAndThenUpdatesTheLeaders) {
  AddClub(1, {"YANKEES", {{"JETER", Batting(40, 12)}}, {}, {}});
  auto w = Open();
  Choose(*w, "1995 AL");
  program.handOff.TeamRuns = {4, 3};

  prompts.answers = {false};
  w->sgameitem->trigger();
  EXPECT_EQ(posting.saves, 0);

  posting.saveAnswer = "This game was posted already.";
  prompts.answers = {true};
  w->sgameitem->trigger();
  EXPECT_EQ(posting.saves, 1);
  EXPECT_EQ(prompts.said.back(), "TVR: This game was posted already.");
  EXPECT_FALSE(fs::exists(LeadersFile(SeasonFolder(1))));  // a refused posting updates no leaders

  posting.saveAnswer.clear();
  prompts.said.clear();
  prompts.answers = {true};
  w->sgameitem->trigger();
  EXPECT_EQ(posting.saves, 2);
  EXPECT_TRUE(prompts.said.empty());
  EXPECT_EQ(prompts.asked.back(), "TVR Game Stats: Up-date Stats?");
  const RecordBytes leaders(ReadWholeFile(LeadersFile(SeasonFolder(1))));
  EXPECT_EQ(TrimRightBlanks(leaders.Text(kLeadersHalfLength, kLeaderNameWidth)), "JETER");
  EXPECT_TRUE(w->isEnabled());
}

// Counts the Please Wait windows shown, whatever shows them.
struct WaitWindowsShown : QObject {
  WaitWindowsShown() { QApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<tvr::FrmSta11*>(watched) != nullptr) ++count;
    return false;
  }
  int count = 0;
};

// The menu's commands show their progress in the Please Wait window, but
// never after an out-of-town run; the work is done and its lines written
// either way.
TEST_F(StatsMainWindow, ThePleaseWaitWindowIsNeverShownAfterAnOutOfTownRun) {
  Install("TVR95");
  auto w = Open();
  w->show();
  Choose(*w, "1995 AL");
  program.handOff.TeamRuns = {4, 3};
  for (const bool outOfTown : {false, true}) {
    SCOPED_TRACE(outOfTown ? "out of town" : "at home");
    program.handOff.OutOfTownFlag = outOfTown;
    WaitWindowsShown shown;
    prompts.answers = {true};
    const int saves = posting.saves;
    w->sgameitem->trigger();
    ASSERT_EQ(posting.saves, saves + 1);
    EXPECT_EQ(posting.shownWhileSaving, outOfTown ? "" : "Saving Game Stats");
    EXPECT_EQ(posting.lineWhileSaving, "Saving Game Stats");
    prompts.answers = {true};
    w->cssitem->trigger();
    EXPECT_EQ(prompts.asked.back(), "Clear Season Stats: Are You Sure?");
    EXPECT_EQ(shown.count, outOfTown ? 0 : 2);
    EXPECT_TRUE(w->isEnabled());
  }
}

TEST_F(StatsMainWindow, StartsScorvexAndLeavesForDiveved) {
  Install("TVR95");
  auto w = Open();
  Choose(*w, "1995 NL");
  w->mnuBGEdits->trigger();
  EXPECT_FALSE(w->ProgramEnded());
  w->PGITEM->trigger();
  EXPECT_EQ(launcher.started, (std::vector<std::string>{"Scorvex", "DIVEVED"}));
  // A program that is not there is named, and DERIZOZ still ends, saying by
  // its end that the hand-over failed.
  EXPECT_EQ(prompts.said,
            (std::vector<std::string>{"TVR: Scorvex is not installed.", "TVR: DIVEVED is not installed."}));
  EXPECT_TRUE(w->ProgramEnded());
  EXPECT_TRUE(w->HandOverFailed());
}

TEST_F(StatsMainWindow, AllStarGameLinesAreThrownAwayOnceWhenTheWindowCloses) {
  program.DiscardGameFlag = true;
  auto w = Open();
  w->show();
  w->close();
  w->close();
  EXPECT_EQ(posting.clears, 1);
}

// The backdrop as start-up shows it, tied to the hand-over's OutOfTownFlag,
// and the window kept in step with it.
struct BackdropAndWindow {
  explicit BackdropAndWindow(StatsProgram& program, MainWindowServices services)
      : backdrop([&program] { return program.handOff.OutOfTownFlag; }) {
    backdrop.ShowBackdrop();
    services.backdrop = &backdrop;
    window = std::make_unique<FrmSta1>(program, services);
    window->show();
  }
  TVRFrame backdrop;
  std::unique_ptr<FrmSta1> window;
};

TEST_F(StatsMainWindow, TheBackdropFollowsTheWindowAndIsUnloadedWithIt) {
  BackdropAndWindow shown(program, {db.get(), &launcher, &posting, &prompts});
  shown.window->showMinimized();
  EXPECT_TRUE(shown.backdrop.isMinimized());
  shown.window->showNormal();
  EXPECT_TRUE(shown.backdrop.isVisible());
  EXPECT_TRUE(shown.backdrop.isMaximized());
  shown.window->close();
  EXPECT_FALSE(shown.backdrop.isVisible());
}

TEST_F(StatsMainWindow, DuringAnOutOfTownRunTheBackdropStaysHidden) {
  program.handOff.OutOfTownFlag = true;
  BackdropAndWindow shown(program, {db.get(), &launcher, &posting, &prompts});
  shown.window->showMinimized();
  shown.window->showNormal();
  EXPECT_FALSE(shown.backdrop.isVisible());
}

// "Stats": a minimise button but no maximise button, and a fixed size.
TEST_F(StatsMainWindow, HasItsFrame) {
  const std::unique_ptr<FrmSta1> window = Open();
  EXPECT_EQ(tvr::testing_support::FrameDifferences("FrmSta1", *window, {.minimizeBox = true}), "");
}

}  // namespace
}  // namespace tvr::stats
