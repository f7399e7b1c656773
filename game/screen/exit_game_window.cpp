/*
 * Shows a modal dialog with two buttons and runs the end-of-game action of the one clicked. Both
 * go through Leave, which accepts the dialog only if the action returned without throwing. Escape
 * is swallowed, and a request to close the window is ignored while the game's ProgramEndRequested
 * flag is unset.
 */
#include "game/screen/exit_game_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <exception>

#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"
#include "game/boxscore/end_of_game.h"

namespace tvr {

DialogExit::DialogExit(Game& g, QWidget* parent) : QDialog(parent), g_(g) {
  setObjectName("DialogExit");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, {.closeBox = false, .taskBar = false});
  setModal(true);
  setFixedSize(TwipsSize(3810, 2055));
  PaintBackground(this, kDarkGreen);

  btnExit1 = MakeButton(this, "Exit and Delete Current Game", TwipsRect(279, 187, 3252, 705));
  btnExit2 = MakeButton(this, "Exit and Continue Current Game Later", TwipsRect(279, 1162, 3252, 705));
  // Graphical buttons with a picture, on the system's window colour.
  MakeGraphical(btnExit1, QStyle::SP_TrashIcon, SystemWindowColour());
  MakeGraphical(btnExit2, QStyle::SP_DialogSaveButton, SystemWindowColour());
  for (QPushButton* button : {btnExit1, btnExit2}) FitCaption(button);
  connect(btnExit1, &QPushButton::clicked, this, [this] { Leave(&ExitAndDeleteCurrentGame); });
  connect(btnExit2, &QPushButton::clicked, this, [this] { Leave(&ExitAndContinueLater); });
}

void DialogExit::Leave(void (*action)(Game&)) {
  try {
    action(g_);
  } catch (const std::exception& e) {
    // The game state could not be saved: GAME stays, so nothing is lost,
    // and the user may try again.
    g_.screen.ShowMessageBox(std::string("The game could not be saved: ") + e.what(), "TVR",
                             GameScreen::MessageIcon::Exclamation);
    // Returning before accept() leaves exec() running, so the window stays up with both buttons
    // usable.
    return;
  }
  accept();
}

// QDialog would turn Escape into reject(), which is also overridden to do nothing. Other keys
// still reach QDialog, so Enter can press a button.
void DialogExit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void DialogExit::closeEvent(QCloseEvent* event) {
  if (g_.ProgramEndRequested)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

void ShowExitGameWindow(Game& g, QWidget* parent) {
  DialogExit window(g, parent);
  window.exec();
}

}  // namespace tvr
