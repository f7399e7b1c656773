#include "common/ui/backdrop_window.h"

#include <QEvent>

#include "common/ui/window_units.h"

namespace tvr {

// No control box and no buttons; kept out of the task bar and below the
// program's other windows, which it only sets off.
TVRFrame::TVRFrame(std::function<bool()> outOfTown)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnBottomHint),
      OutOfTown(std::move(outOfTown)) {
  setObjectName(kId);
  setWindowTitle(kCaption);
  PaintBackground(this, kBackground);
}

void TVRFrame::ShowBackdrop() {
  if (!OutOfTownRun()) showMaximized();
}

void TVRFrame::FollowMainWindow(const QWidget& mainWindow) {
  if (!isVisible()) return;
  if (mainWindow.isMinimized())
    showMinimized();
  else
    showMaximized();
}

bool TVRFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && OutOfTownRun()) {
    hide();
    return true;
  }
  return QWidget::event(event);
}

}  // namespace tvr
