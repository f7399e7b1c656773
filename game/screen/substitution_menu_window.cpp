#include "game/screen/substitution_menu_window.h"

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>
#include <vector>

#include "common/formats/game_side.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/cards/ballpark_card.h"
#include "game/engine/outs.h"
#include "game/lineups/manual_substitutions.h"
#include "game/screen/ballpark_card_window.h"
#include "game/screen/board_game_window.h"
#include "game/screen/hitter_substitution_window.h"
#include "game/screen/pitcher_substitution_window.h"
#include "game/screen/runner_substitution_window.h"

namespace tvr {
namespace {

// The quick-play items: the inning from which each is hidden is its stop.
struct QuickPlayItem {
  QAction* FrmTVR15::*item;
  const char* caption;
  float stop;
};
constexpr QuickPlayItem kQuickPlayItems[] = {
    {&FrmTVR15::mnuFullGame, "Full Game", 0.0f},  // to the end of the game
    {&FrmTVR15::mnu6Inning, "6th Inning", 5.0f},  // stops at the top of the 6th
    {&FrmTVR15::mnu7Inning, "7th Inning", 6.0f},  // ... of the 7th
    {&FrmTVR15::mnu8Inning, "8th Inning", 7.0f},  // ... of the 8th
    {&FrmTVR15::mnu9Inning, "9th Inning", 8.0f},  // ... of the 9th
};

}  // namespace

FrmTVR15::FrmTVR15(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName(kId);
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  PaintBackground(this, kDarkGreen);
  menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  // The frame holds the home ballpark's card, laid out as its own window.
  BallParkCard = new FrmTVR59(this);
  BallParkCard->setWindowFlags(Qt::Widget);
  layout->addWidget(BallParkCard);
  setFixedSize(layout->sizeHint());

  mnuMenu = menuBar->addMenu("Menu");
  VBATITEM = mnuMenu->addAction("&Visitor Batters");
  hbatitem = mnuMenu->addAction("&Home Batters");
  mnuMenu->addSeparator();
  vpititem = mnuMenu->addAction("V&isitor Pitchers");
  hpititem = mnuMenu->addAction("H&ome Pitchers");
  mnuMenu->addSeparator();
  brunitem = mnuMenu->addAction("&Base Runners");
  mnuMenu->addSeparator();
  mnuQuickPlayGame = mnuMenu->addMenu("&Quick Play Game");
  for (const QuickPlayItem& q : kQuickPlayItems) {
    this->*q.item = mnuQuickPlayGame->addAction(q.caption);
    const float stop = q.stop;
    connect(this->*q.item, &QAction::triggered, this, [this, stop] { QuickPlay(stop); });
  }
  mnuBoardGame = mnuMenu->addAction("&Board Game");
  dsubitem = mnuMenu->addAction("&Game");
  mnuVB = menuBar->addAction("Visitor Batters");
  mnuHB = menuBar->addAction("Home Batters");
  muVP = menuBar->addAction("Visitor Pitchers");
  mnuHP = menuBar->addAction("Home Pitchers");
  mnuBR = menuBar->addAction("Base Runners");

  for (QAction* a : {VBATITEM, mnuVB}) connect(a, &QAction::triggered, this, [this] { OpenBatters(0); });
  for (QAction* a : {hbatitem, mnuHB}) connect(a, &QAction::triggered, this, [this] { OpenBatters(1); });
  for (QAction* a : {vpititem, muVP}) connect(a, &QAction::triggered, this, [this] { OpenPitchers(0); });
  for (QAction* a : {hpititem, mnuHP}) connect(a, &QAction::triggered, this, [this] { OpenPitchers(1); });
  for (QAction* a : {brunitem, mnuBR}) connect(a, &QAction::triggered, this, [this] { OpenBaseRunners(); });
  connect(dsubitem, &QAction::triggered, this, [this] { accept(); });
  // Play Board Game ends GAME: the menu closes with it.
  connect(mnuBoardGame, &QAction::triggered, this, [this] { AfterWindow(ShowBoardGameLineupsWindow(g_, this)); });

  // Quick play to an inning already reached is not offered.
  for (const QuickPlayItem& q : kQuickPlayItems) {
    if (q.stop != 0 && g_.state.InningValue >= q.stop) (this->*q.item)->setVisible(false);
  }
}

void FrmTVR15::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const GameState& s = g_.state;
  if (!IsQuickPlay(g_) && g_.database != nullptr) {
    try {
      const BallParkCardView card =
          ReadBallParkCardView(*g_.database, s.HomeTeamName, s.LeagueSeasonCode, s.HomeLeague);
      const std::vector<std::filesystem::path> missing = BallParkCard->Fill(card, 0, 0, g_.dataRoot);
      BallParkCard->setToolTip(missing.empty() ? QString() : QString::fromStdString(missing.front().string()));
    } catch (const std::exception& e) {
      // The menu works without the card; the frame says why it is empty.
      BallParkCard->setToolTip(QString::fromStdString(e.what()));
    }
  }
  dsubitem->setEnabled(!s.BoardGameFlag);
  mnuQuickPlayGame->setEnabled(!s.BoardGameFlag);
  mnuBoardGame->setEnabled(s.BoardGameFlag);
  UpdateBaseState(g_);
  const bool runners = s.GameStarted == 1 && g_.state.BaseState != 0;
  brunitem->setEnabled(runners);
  mnuBR->setEnabled(runners);
}

void FrmTVR15::reject() {
  // A board game is played on the board: closing the menu would lead to the
  // game on the screen.
  if (g_.state.BoardGameFlag) return;
  QDialog::reject();
}

void FrmTVR15::AfterWindow(bool returnToGame) {
  if (returnToGame) accept();
}

void FrmTVR15::OpenBatters(int16_t side) { AfterWindow(ShowHitterSubstitutionWindow(g_, side, this)); }

void FrmTVR15::OpenPitchers(int16_t side) { AfterWindow(ShowPitcherSubstitutionWindow(g_, side, this)); }

void FrmTVR15::OpenBaseRunners() { AfterWindow(ShowRunnerSubstitutionWindow(g_, this)); }

void FrmTVR15::QuickPlay(float stopInning) {
  StartQuickPlayFromMenu(g_.state, stopInning);
  accept();
  g_.screen.RefreshQuickPlayLinescore();
}

void ShowSubstitutionMenuWindow(Game& g, QWidget* parent) {
  FrmTVR15 window(g, parent);
  window.exec();
}

}  // namespace tvr
