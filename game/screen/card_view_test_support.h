#pragma once
// A game of the demo season prepared on the Qt screen (game mode 1, both
// sides by hand, no waits for Enter), for the tests of the card views, the
// chart window and the small windows around them. The data root also holds
// the clubs' card logos.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "common/formats/game_state_file.h"
#include "common/process/program_launcher_test_support.h"
#include "common/process/random_source.h"
#include "common/storage/database.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/game.h"
#include "game/engine/play_speed.h"
#include "game/loop/plate_appearance_loop.h"
#include "game/loop/startup.h"
#include "game/screen/main_window.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/settings_exit_window.h"
#include "seasondata/demo_season.h"
#include "seasondata/pictures.h"
#include "seasondata/scheduled_game.h"

namespace tvr::testing_support {

struct CardViewGame {
  CardViewGame(const std::filesystem::path& root, uint64_t seed)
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

class CardViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    root_ = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                      ("tvr_card_views_" + std::to_string(::getpid())));
    std::filesystem::remove_all(*root_);
    demo::DemoSeasonOptions options;
    options.seed = 5;
    options.years = {1995};
    demo::MakeDemoSeason(*root_, options);
    {
      Database db(*root_ / "TVR.db");
      demo::WriteCardLogos(db, *root_);
    }
    demo::PrepareScheduledGame(*root_, 1, 1, 1);
    GameState s;
    LoadGameState(s, *root_);
    s.VisitorComputerManaged = s.HomeComputerManaged = false;
    s.VisitorSemiComputer = s.HomeSemiComputer = false;
    s.VisitorManualDice = s.HomeManualDice = false;
    s.ManualChartsOn = false;
    s.HidePlayerCardsOn = false;
    SaveGameState(s, *root_);
    WritePlaySpeed(*root_, 100, 100);
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*root_);
    delete root_;
  }
  static const std::filesystem::path& Root() { return *root_; }

  // The game prepared as GAME prepares it: the Settings/Exit window that a
  // manual game opens first is left with "Auto Lineups", the windows after
  // it are closed.
  void SetUp() override {
    game_ = std::make_unique<CardViewGame>(Root(), 77);
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* settings = qobject_cast<FrmTVR3*>(modal))
        settings->autolitem->trigger();
      else if (auto* box = qobject_cast<QMessageBox*>(modal))
        box->accept();
      else if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();  // the substitution menu, left as its close box leaves it
    });
    driver.start();
    PrepareGame(game_->g);
    driver.stop();
  }
  void TearDown() override { game_.reset(); }

  // Plays the prepared game on the main window up to its first decision
  // (the defense's, before the first pitch), calls `atDecision` there and
  // closes the window. The game-state file is put back afterwards, so the
  // next test starts the same game.
  void AtTheFirstDecision(const std::function<void()>& atDecision) {
    GameState before;
    LoadGameState(before, Root());
    bool reached = false;
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        box->accept();
        return;
      }
      if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
        return;
      }
      if (reached || !screen().AwaitedDecision()) return;
      reached = true;
      atDecision();
      screen().Window().close();
    });
    driver.start();
    RunPlateAppearanceLoop(g(), LoopStep::NextBatter);
    driver.stop();
    SaveGameState(before, Root());
    EXPECT_TRUE(reached) << "the game ended before its first decision";
  }

  Game& g() { return game_->g; }
  QtGameScreen& screen() { return game_->screen; }

  // A picture of a window for a person to look at, in "screenshots" of the
  // folder the tests run in (the build folder).
  static void Snap(QWidget& window, const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(dir);
    window.grab().save(QString::fromStdString((dir / (name + ".png")).string()));
  }

  std::unique_ptr<CardViewGame> game_;

 private:
  static inline std::filesystem::path* root_ = nullptr;
};

}  // namespace tvr::testing_support
