#pragma once
// frmTVR15, the substitution menu: the hub from which a human manager opens
// the Hitter, Pitcher and Runner Substitution windows for either side, hands
// the rest of the game (or the game up to an inning) to quick play, opens
// the board-game lineups, or goes back to the game; its frame shows the home
// ballpark's card.

#include <QDialog>

#include "game/engine/game.h"

class QAction;
class QMenu;
class QMenuBar;

namespace tvr {

class FrmTVR59;

class FrmTVR15 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR15";
  static constexpr const char* kTitle = "Subsitution";

  explicit FrmTVR15(Game& g, QWidget* parent = nullptr);

  QMenuBar* menuBar;
  QMenu* mnuMenu;
  QAction* VBATITEM;
  QAction* hbatitem;
  QAction* vpititem;
  QAction* hpititem;
  QAction* brunitem;
  QMenu* mnuQuickPlayGame;
  QAction* mnuFullGame;
  QAction* mnu6Inning;
  QAction* mnu7Inning;
  QAction* mnu8Inning;
  QAction* mnu9Inning;
  QAction* mnuBoardGame;
  QAction* dsubitem;
  QAction* mnuVB;
  QAction* mnuHB;
  QAction* muVP;
  QAction* mnuHP;
  QAction* mnuBR;
  FrmTVR59* BallParkCard;  // the home ballpark's card in the window's frame

 public slots:
  // In a board game the menu is left only through Board Game: its close box
  // and Escape go where the disabled Game goes, nowhere.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A substitution window closed; Return to Game closes the menu too.
  void AfterWindow(bool returnToGame);
  void OpenBatters(int16_t side);
  void OpenPitchers(int16_t side);
  void OpenBaseRunners();
  void QuickPlay(float stopInning);

  Game& g_;
};

void ShowSubstitutionMenuWindow(Game& g, QWidget* parent);

}  // namespace tvr
