#pragma once
// DialogExit, the Exit Game window: an unfinished game leaves GAME either
// deleted or kept to be continued later. Both save the game state, start
// DIVEVED and end GAME; the window has no other way out.

#include <QDialog>

#include "game/engine/game.h"

class QPushButton;

namespace tvr {

class DialogExit : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "DialogExit";
  static constexpr const char* kTitle = "Exit Game";

  explicit DialogExit(Game& g, QWidget* parent = nullptr);

  QPushButton* btnExit1;  // "Exit and Delete Current Game"
  QPushButton* btnExit2;  // "Exit and Continue Current Game Later"

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override {}

 private:
  void Leave(void (*action)(Game&));

  Game& g_;
};

// Shows the Exit Game window modally. On return Game::ProgramEndRequested
// says that GAME ends.
void ShowExitGameWindow(Game& g, QWidget* parent);

}  // namespace tvr
