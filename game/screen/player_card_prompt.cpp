/*
 * Puts up a fixed-size, modeless label and turns Return or keypad Enter into the OnEnter callback;
 * the window stays up after that key, so whoever sets the callback has to take it down.
 */
#include "game/screen/player_card_prompt.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmPlayerCardPrompt::FrmPlayerCardPrompt(QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  // No caption and no buttons: no title bar, which X11 window managers draw
  // only together with the border.
  SetWindowFrame(*this, {.titleBar = false, .closeBox = false});
  setModal(false);
  setFixedSize(TwipsSize(3195, 450));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, BgrColor(0x000080));  // &H00000080&, dark red
  setPalette(p);
  Label1 = MakeLabel(this, QRect(0, 0, width(), height()), kText, QColor(255, 255, 0), QColor(0, 0, 0, 0),
                     MakeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
  Label1->setObjectName("Label1");
}

void FrmPlayerCardPrompt::ShowCentred() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The available area leaves out taskbars and docks. Taking the window's own centre from the
    // area's centre gives the top-left corner that move() wants.
    const QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
  show();
}

void FrmPlayerCardPrompt::keyPressEvent(QKeyEvent* event) {
  // Key_Enter is the keypad's key. Both are used up here, so QDialog's own handling of Enter does
  // not run.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (OnEnter) OnEnter();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tvr
