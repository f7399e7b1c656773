// The Quick Play Linescore window: its boxes follow the game page by page,
// it stays hidden out of town, and a whole quick game shows it until the
// game ends.

#include "game/screen/quick_play_line_score.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/game.h"
#include "game/loop/startup.h"
#include "seasondata/demo_season.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::EnsureQtApplication;

// Pictures for a person to look at, under the build folder.
fs::path ScreenshotFile(const std::string& name) {
  const fs::path folder = fs::current_path() / "screenshots";
  fs::create_directories(folder);
  return folder / name;
}

std::string Row(const std::array<QLabel*, 10>& boxes) {
  std::string text;
  for (const QLabel* box : boxes) text += "[" + box->text().toStdString() + "]";
  return text;
}

class QuickPlayWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override {
    GameState& s = game.state;
    s.VisitorTeamName = "YANKEES     ";
    s.HomeTeamName = "RED SOX     ";
  }
  // The end of a plate appearance in the half-inning `inning` with these
  // totals.
  void At(float inning, int visitorRuns, int homeRuns) {
    GameState& s = game.state;
    s.InningValue = inning;
    const bool bottom = inning != static_cast<float>(static_cast<int>(inning));
    s.VisitorBatting = bottom ? 0 : 1;
    s.HomeBatting = bottom ? 1 : 0;
    s.TeamRuns = {static_cast<int16_t>(visitorRuns), static_cast<int16_t>(homeRuns)};
    lineScore.Refresh(game);
  }

  SeededRandom rng{1}, wording{2};
  HeadlessScreen screen;
  Game game{rng, wording, screen};
  QuickPlayLineScore lineScore;
};

TEST_F(QuickPlayWindow, ShowsTheLineScorePageByPage) {
  GameState& s = game.state;
  s.VisitorHits = 9;
  s.HomeHits = 7;
  s.VisitorErrors = 1;
  for (int i = 1; i <= 9; ++i) s.VisitorLineScore[i] = s.HomeLineScore[i] = i == 3 ? 2 : 0;
  At(9.5f, 2, 2);
  FrmTVR53* w = lineScore.Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Quick Play Linescore");
  EXPECT_EQ(w->VISITORT->text(), "YANKEES");
  EXPECT_EQ(w->HOMET->text(), "RED SOX");
  EXPECT_EQ(w->RV->text(), "2");
  EXPECT_EQ(w->HV->text(), "9");
  EXPECT_EQ(w->HH->text(), "7");
  EXPECT_EQ(w->EV->text(), "1");
  EXPECT_EQ(w->EH->text(), "0");
  EXPECT_EQ(QApplication::focusWidget(), w->txtFocus);
  // The bottom of the 10th: box 9 of the first page.
  EXPECT_EQ(Row(w->VI), "[0][0][2][0][0][0][0][0][0][0]");
  EXPECT_EQ(Row(w->HI), "[0][0][2][0][0][0][0][0][0][]");
  w->grab().save(QString::fromStdString(ScreenshotFile("quick_play_line_score.png").string()));

  // The 11th begins a new page: every box blank, the 11th's runs in box 0.
  At(10.0f, 2, 2);
  EXPECT_EQ(Row(w->VI), "[ ][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  At(10.0f, 3, 2);
  EXPECT_EQ(w->VI[0]->text(), "1");
  EXPECT_EQ(w->RV->text(), "3");
  At(11.0f, 3, 2);
  EXPECT_EQ(Row(w->VI), "[1][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  EXPECT_EQ(Row(w->HI), "[0][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  w->grab().save(QString::fromStdString(ScreenshotFile("quick_play_line_score_12th.png").string()));

  // The 21st begins the third page; in the bottom of the 24th boxes 0..2
  // hold the 21st to the 23rd inning.
  At(20.0f, 3, 2);
  EXPECT_EQ(Row(w->HI), "[ ][ ][ ][ ][ ][ ][ ][ ][ ][ ]");
  s.VisitorLineScore[21] = 1;
  s.VisitorLineScore[23] = 2;
  s.HomeLineScore[22] = 1;
  At(23.5f, 6, 3);
  EXPECT_EQ(Row(w->VI).substr(0, 9), "[1][0][2]");
  EXPECT_EQ(Row(w->HI).substr(0, 9), "[0][1][0]");

  // The window has no box to close it: only the end of quick play does.
  w->close();
  EXPECT_TRUE(w->isVisible());
  lineScore.Close();
  EXPECT_EQ(lineScore.Window(), nullptr);
}

TEST_F(QuickPlayWindow, OutOfTownItIsKeptButNeverShown) {
  game.state.OutOfTownFlag = true;
  At(0.0f, 1, 0);
  ASSERT_NE(lineScore.Window(), nullptr);
  EXPECT_FALSE(lineScore.Window()->isVisible());
  EXPECT_EQ(lineScore.Window()->VI[0]->text().toStdString(), "1");
}

// A whole quick game of the demo season on a desktop.
class QuickPlayedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override {
    root = fs::temp_directory_path() / ("tvr_quick_window_" + std::to_string(::getpid()));
    fs::remove_all(root);
    demo::DemoSeasonOptions options;
    options.seed = 5;
    options.years = {1995};
    demo::MakeDemoSeason(root, options);
    demo::PrepareScheduledGame(root, 1, 1, 2);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

// Keeps what the window showed after every plate appearance.
class WatchedQuickPlayScreen : public QuickPlayScreen {
 public:
  void RefreshQuickPlayLinescore() override {
    QuickPlayScreen::RefreshQuickPlayLinescore();
    const FrmTVR53* w = LineScore().Window();
    ++refreshes;
    shown = shown || (w != nullptr && w->isVisible());
    if (w != nullptr) lastRuns = {w->RV->text().toStdString(), w->RH->text().toStdString()};
  }
  void CloseQuickPlayWindows() override {
    QuickPlayScreen::CloseQuickPlayWindows();
    ++closes;
  }
  int refreshes = 0, closes = 0;
  bool shown = false;
  std::pair<std::string, std::string> lastRuns;
};

// A quick game shows its window as it starts, before the first batter, with
// the clubs' names in it; out of town no window is made.
TEST_F(QuickPlayedGame, TheWindowIsLoadedAsTheGameStarts) {
  for (const bool outOfTown : {false, true}) {
    SeededRandom rng(31), wording(32);
    QuickPlayScreen screen;
    Database database(root / "TVR.db");
    Game g(rng, wording, screen);
    screen.Attach(g);
    g.dataRoot = root;
    g.database = &database;
    LoadGameState(g.state, root);
    g.state.OutOfTownFlag = outOfTown;
    g.stateLoaded = true;
    PrepareGame(g);
    const FrmTVR53* w = screen.LineScore().Window();
    if (outOfTown) {
      EXPECT_EQ(w, nullptr);
      continue;
    }
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->VISITORT->text().isEmpty());
    EXPECT_FALSE(w->HOMET->text().isEmpty());
    EXPECT_EQ(g.state.InningValue, 0.0f);
    EXPECT_EQ(g.state.VisitorBattingSlot, 0);  // nobody has batted yet
  }
}

TEST_F(QuickPlayedGame, TheWindowFollowsTheGameToItsEnd) {
  SeededRandom rng(31), wording(32);
  WatchedQuickPlayScreen screen;
  Database database(root / "TVR.db");
  RecordingLauncher launcher;
  launcher.answer = LaunchResult::Status::Skipped;
  Game g(rng, wording, screen);
  screen.Attach(g);
  g.dataRoot = root;
  g.database = &database;
  g.launcher = &launcher;
  StartGameProgram(g);

  GameState saved;
  LoadGameState(saved, root);
  ASSERT_EQ(saved.GameOver, 1);
  EXPECT_TRUE(screen.shown);
  EXPECT_GT(screen.refreshes, 50);
  // The last plate appearance's totals stood in the window; the end of the
  // game closed it.
  EXPECT_EQ(screen.lastRuns, std::make_pair(std::to_string(saved.TeamRuns[0]), std::to_string(saved.TeamRuns[1])));
  EXPECT_GE(screen.closes, 1);
  EXPECT_EQ(screen.LineScore().Window(), nullptr);
  EXPECT_EQ(launcher.launched, std::vector<std::string>{"DERIZOZ"});
}

}  // namespace
}  // namespace tvr
