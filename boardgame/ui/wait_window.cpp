/*
 * Builds a small fixed-size window, modeless, with a message line above a progress bar. The caller
 * gives the message and the range, then moves the bar from within its own work, so each setter
 * makes its change visible itself.
 */
#include "boardgame/ui/wait_window.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"

namespace tvr::board {

FrmSta11::FrmSta11(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmSta11");
  setWindowTitle(kTitle);
  setModal(false);
  setFixedSize(TwipsSize(3660, 945));
  lblMessage = MakeLabel(this, TwipsRect(114, 138, 3432, 312), QString(), palette().color(QPalette::WindowText),
                         Qt::transparent, MakeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
  lblMessage->setObjectName("lblMessage");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(TwipsRect(102, 582, 3432, 228));
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
}

void FrmSta11::SetMessage(std::string_view text) {
  lblMessage->setText(Text(text));
  // Pending events go through once so the text is painted.
  QApplication::processEvents();
}

void FrmSta11::SetRange(int minimum, int maximum) {
  // An empty league gives 0..0, which a bar shows as busy; keep it still.
  ProgressBar1->setRange(minimum, maximum <= minimum ? minimum + 1 : maximum);
  // repaint draws at once; update would wait for the event loop, which a busy caller does not
  // reach.
  ProgressBar1->repaint();
}

void FrmSta11::SetValue(int value) {
  // QProgressBar ignores a value outside its range, so it is clamped first: with 0..1, a value of
  // 5 shows a full bar.
  ProgressBar1->setValue(std::clamp(value, ProgressBar1->minimum(), ProgressBar1->maximum()));
  ProgressBar1->repaint();
}

}  // namespace tvr::board
