#include "common/ui/backdrop_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

// No control box and no buttons; kept out of the task bar and below the
// program's other windows, which it only sets off.
TVRFrame::TVRFrame(std::function<bool()> outOfTown)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnBottomHint), OutOfTown(std::move(outOfTown)) {
  setObjectName(kId);
  setWindowTitle(kCaption);
  SetWindowFrame(*this, {.closeBox = false, .taskBar = false});
  PaintBackground(this, kBackground);
}

void TVRFrame::ShowBackdrop() {
  if (OutOfTownRun()) return;
  CoverTheScreen();
  showMaximized();
}

void TVRFrame::CoverTheScreen() {
  // Maximised by a window manager; where none maximises it, it covers the
  // screen's free area all the same rather than staying small in a corner.
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) setGeometry(screen->availableGeometry());
}

void TVRFrame::FollowMainWindow(const QWidget& mainWindow) {
  if (!isVisible()) return;
  if (mainWindow.isMinimized()) {
    showMinimized();
  } else {
    CoverTheScreen();
    showMaximized();
  }
}

bool TVRFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OutOfTownRun()) {
    hide();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace tvr
