/*
 * Builds a small fixed-size dialog, a message label above a progress bar, that a long run writes
 * into. The constructor takes the places of both from a Layout in twips and converts them to
 * pixels. The setters then change one widget each, and those for text, range and value repaint it
 * on the spot, so progress shows without a return to the event loop.
 */
#include "common/ui/please_wait_window.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

const FrmSta11::Layout FrmSta11::kStatistics{3660, 945, QRect(60, 60, 3540, 300), QRect(60, 420, 3540, 330)};
const FrmSta11::Layout FrmSta11::kImport{3660, 945, QRect(114, 138, 3432, 312), QRect(102, 582, 3432, 228)};

FrmSta11::FrmSta11(const Layout& layout, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmSta11");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kNoControlBox);
  setModal(false);
  setFixedSize(TwipsSize(layout.width, layout.height));
  // In the middle of the screen, not over its owner wherever that was moved.
  CentreOnScreen(this);
  const QRect& m = layout.message;
  lblMessage =
      MakeLabel(this, TwipsRect(m.x(), m.y(), m.width(), m.height()), QString(), palette().color(QPalette::WindowText),
                Qt::transparent, MakeFont("MS Sans Serif", 8.25, true), Qt::AlignCenter);
  lblMessage->setObjectName("lblMessage");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  const QRect& b = layout.bar;
  ProgressBar1->setGeometry(TwipsRect(b.x(), b.y(), b.width(), b.height()));
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
}

void FrmSta11::SetMessage(std::string_view text) {
  lblMessage->setText(Text(text));
  lblMessage->repaint();
}

void FrmSta11::SetRange(int minimum, int maximum) {
  // An empty range (an empty league) would show a busy bar; keep it still.
  ProgressBar1->setRange(minimum, maximum <= minimum ? minimum + 1 : maximum);
  ProgressBar1->repaint();
}

void FrmSta11::SetValue(int value) {
  // QProgressBar ignores a value outside its range, so the value is clamped first. After
  // SetRange(0, 0) the bar holds 0..1 and SetValue(5) stores 1. Set the range before the value, as
  // the clamp uses the range in force.
  ProgressBar1->setValue(std::clamp(value, ProgressBar1->minimum(), ProgressBar1->maximum()));
  ProgressBar1->repaint();
}

void FrmSta11::ShowBar(bool shown) { ProgressBar1->setVisible(shown); }

}  // namespace tvr
