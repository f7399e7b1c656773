#include "game/screen/settings_exit_window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

#include "common/formats/game_state_file.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/ui/about_box.h"
#include "common/ui/message_boxes.h"
#include "common/ui/score_sheet_window.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/end_of_game.h"
#include "game/engine/take_back.h"
#include "game/screen/defensive_ratings_window.h"
#include "game/screen/exit_game_window.h"
#include "game/screen/game_settings_window.h"

namespace tvr {

FrmTVR3::FrmTVR3(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName("FrmTVR3");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(15270, 11220));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);

  QMenu* menu = menuBar->addMenu("Menu");
  QMenu* lineups = menu->addMenu("Lineup Options");
  autolitem = lineups->addAction("Auto Lineups");
  manlitem = lineups->addAction("Manual Lineups");
  menu->addSeparator();
  QMenu* gameOptions = menu->addMenu("Game Options");
  statitem = gameOptions->addAction("Stat Program");
  mnuContinueCurrentGame = gameOptions->addAction("Continue Current Game");
  QuitCurrentGame = gameOptions->addAction("Exit Current Game");
  menu->addSeparator();
  mnuGameSettings = menu->addAction("Game Settings");
  menu->addSeparator();
  ssitem = menu->addAction("Score Sheet");
  menu->addSeparator();
  DEFITEM = menu->addAction("Defense");
  mnuAbout = menuBar->addAction("About");
  statitem->setEnabled(false);

  menuBar->setAutoFillBackground(true);
  Toolbar1 = new QToolBar(this);
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Toolbar1->setAutoFillBackground(true);
  Toolbar1->addSeparator();
  toolbarExit_ = Toolbar1->addAction("Exit");
  Toolbar1->addSeparator();
  toolbarContinueGame_ = Toolbar1->addAction("Continue Game");
  Toolbar1->addSeparator();
  toolbarGameSettings_ = Toolbar1->addAction("Game Settings");
  layout->addWidget(Toolbar1);
  layout->addStretch();

  connect(autolitem, &QAction::triggered, this, [this] { Answer(1); });
  connect(manlitem, &QAction::triggered, this, [this] { Answer(0); });
  connect(mnuContinueCurrentGame, &QAction::triggered, this, [this] { Answer(0); });
  connect(toolbarContinueGame_, &QAction::triggered, this, [this] { Answer(2); });
  connect(QuitCurrentGame, &QAction::triggered, this, [this] { ExitCurrentGame(); });
  connect(toolbarExit_, &QAction::triggered, this, [this] { ExitGame(); });
  connect(statitem, &QAction::triggered, this, [this] { StatProgram(); });
  for (QAction* settings : {mnuGameSettings, toolbarGameSettings_})
    connect(settings, &QAction::triggered, this, [this] { ShowGameSettingsWindow(g_, this); });
  connect(ssitem, &QAction::triggered, this, [this] {
    if (g_.state.GameStarted == 1) ShowScoreSheetWindow(g_.state, this);
  });
  connect(DEFITEM, &QAction::triggered, this, [this] { ShowDefensiveRatingsWindow(g_, this); });
  connect(mnuAbout, &QAction::triggered, this, [this] {
    FrmAbout about("TVR Game", this);
    about.exec();
  });

  // Load: the cover, then the items that the game's stage rules out.
  const fs::path coverFile = ResolveCaseInsensitive(g_.dataRoot, "TVRCoverNoTitle.gif");
  cover_.load(QString::fromStdString(coverFile.string()));
  const GameState& s = g_.state;
  if (s.GameStarted == 0) {
    mnuContinueCurrentGame->setEnabled(false);
    DEFITEM->setEnabled(false);
  }
  if (s.GameOver == 1) {
    for (QAction* item : {autolitem, manlitem, mnuContinueCurrentGame, DEFITEM}) item->setEnabled(false);
  }
}

void FrmTVR3::PrepareForFinishedGame() {
  for (QAction* item : {autolitem, manlitem, mnuContinueCurrentGame, DEFITEM}) item->setEnabled(false);
  statitem->setEnabled(true);
}

QAction* FrmTVR3::Toolbar1Button(int index) const {
  switch (index) {
    case 2:
      return toolbarExit_;
    case 4:
      return toolbarContinueGame_;
    case 6:
      return toolbarGameSettings_;
    default:
      return nullptr;
  }
}

void FrmTVR3::paintEvent(QPaintEvent* event) {
  // The cover fills the window under the menu bar; without it the window is
  // plain black.
  QPainter painter(this);
  painter.fillRect(rect(), BgrColor(kBlack));
  if (!cover_.isNull()) painter.drawPixmap(0, menuBar->height(), cover_);
}

void FrmTVR3::keyPressEvent(QKeyEvent* event) {
  // Only a choice leaves the window (or its close box); Escape does not.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmTVR3::Answer(int16_t resumeMarker) {
  GameState& s = g_.state;
  s.SettingsAnswered = 1;
  accept();
  QApplication::processEvents();
  s.ResumeMarker = resumeMarker;
}

void FrmTVR3::ExitCurrentGame() {
  if (AskYesNo(this, QMessageBox::Question, "Delete Current Game!", "Delete Current Game?")) {
    // As in the Exit Game window: a player's file that cannot be cleared is
    // named, and the game is deleted all the same.
    std::string problem;
    try {
      DeleteCurrentGameStats(g_);
    } catch (const DataFileError& e) {
      problem = e.what();
    }
    ResetGameState(g_.state);
    try {
      SaveGameState(g_.state, g_.dataRoot);
      CommitOpenFileUnit();
    } catch (const std::exception& e) {
      g_.screen.ShowMessageBox(std::string("The game could not be saved: ") + e.what(), "TVR",
                               GameScreen::MessageIcon::Exclamation);
      return;
    }
    if (!problem.empty())
      g_.screen.ShowMessageBox("The current game could not be taken out of every file: " + problem, "TVR",
                               GameScreen::MessageIcon::Exclamation);
  }
  g_.ProgramEndRequested = true;
  accept();
}

void FrmTVR3::ExitGame() {
  ShowExitGameWindow(g_, this);
  if (g_.ProgramEndRequested) accept();
}

void FrmTVR3::StatProgram() {
  try {
    HandOverToStatProgram(g_);
  } catch (const std::exception& e) {
    g_.screen.ShowMessageBox(std::string("The game could not be saved: ") + e.what(), "TVR",
                             GameScreen::MessageIcon::Exclamation);
    return;
  }
  accept();
}

}  // namespace tvr
