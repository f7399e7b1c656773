#pragma once
// frmTVR3, the Settings/Exit window: GAME's menu screen over the cover
// picture. From it the user picks automatic or manual lineups, continues the
// game, opens the game settings, or leaves GAME. Its choices are kept in
// SettingsAnswered and ResumeMarker.

#include <QDialog>
#include <QPixmap>

#include "game/engine/game.h"

class QAction;
class QMenuBar;
class QToolBar;

namespace tvr {

class FrmTVR3 : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR3";
  static constexpr const char* kTitle = "Settings/Exit";

  explicit FrmTVR3(Game& g, QWidget* parent = nullptr);

  // After a finished game: the lineup items, "Continue Current Game" and
  // "Defense" disabled, "Stat Program" enabled.
  void PrepareForFinishedGame();

  // Toolbar1's buttons by index: 2 "Exit", 4 "Continue Game", 6 "Game
  // Settings" (nullptr for any other index).
  QAction* Toolbar1Button(int index) const;
  bool CoverLoaded() const { return !cover_.isNull(); }

  QMenuBar* menuBar;
  QAction* autolitem;               // "Auto Lineups"
  QAction* manlitem;                // "Manual Lineups"
  QAction* statitem;                // "Stat Program"
  QAction* mnuContinueCurrentGame;  // "Continue Current Game"
  QAction* QuitCurrentGame;         // "Exit Current Game"
  QAction* mnuGameSettings;         // "Game Settings"
  QAction* ssitem;                  // "Score Sheet"
  QAction* DEFITEM;                 // "Defense"
  QAction* mnuAbout;                // "About"
  QToolBar* Toolbar1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Records the answer and closes the window.
  void Answer(int16_t resumeMarker);
  void ExitCurrentGame();
  void ExitGame();
  void StatProgram();

  Game& g_;
  QPixmap cover_;
  QAction* toolbarExit_;
  QAction* toolbarContinueGame_;
  QAction* toolbarGameSettings_;
};

}  // namespace tvr
