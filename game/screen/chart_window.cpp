/*
 * Shows one chart picture in a tool window and inverts rectangles of it. ShowPicture loads the
 * file into picture_, and InvertRectangle changes those pixels and copies them to the label again.
 * Keys go to the two callbacks or on to QDialog.
 */
#include "game/screen/chart_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmCharts::FrmCharts(QWidget* parent) : QDialog(parent, Qt::Tool) {
  setObjectName("frmCharts");
  setWindowTitle(kTitle);
  SetWindowFrame(*this, kNoControlBox);
  setModal(false);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  picChart = new QLabel(this);
  picChart->setObjectName("picChart");
  picChart->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picChart->setStyleSheet("background-color: white;");
  picChart->move(0, 0);
}

bool FrmCharts::ShowPicture(const std::string& file, int clientWidthTwips, int clientHeightTwips) {
  const QSize client = TwipsSize(clientWidthTwips, clientHeightTwips);
  QImage image;
  const bool loaded = !file.empty() && image.load(QString::fromStdString(file));
  // InvertRectangle treats each pixel as a 32-bit QRgb, so the image must have this format. After
  // a failed load picture_ is null, its rectangle is empty and inverting does nothing.
  picture_ = loaded ? image.convertToFormat(QImage::Format_RGB32) : QImage();
  if (loaded) {
    picChart->setPixmap(QPixmap::fromImage(picture_));
    picChart->resize(picture_.size());
  } else {
    picChart->clear();
    picChart->resize(client);
  }
  // A chart narrower than its title bar needs (chart 32) gets white room
  // at its right, so that the caption is not cut.
  setFixedSize(std::max(client.width(), CaptionWidth(*this, kTitle)), client.height() > 0 ? client.height() : 1);
  return loaded;
}

void FrmCharts::InvertRectangle(int left, int top, int width, int height) {
  const QRect area = QRect(left, top, width, height).intersected(picture_.rect());
  if (area.isEmpty()) return;
  // QRect's bottom and right are inclusive: top 56 with height 17 covers rows 56 to 72. The XOR
  // flips the colour bits and leaves the top byte alone.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
    for (int x = area.left(); x <= area.right(); ++x) line[x] ^= 0x00FFFFFF;
  }
  picChart->setPixmap(QPixmap::fromImage(picture_));
}

void FrmCharts::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (OnEnter) OnEnter();
    return;
  }
  if (event->text() == "f") {
    if (OnFlipCardKey) OnFlipCardKey();
    return;
  }
  // Escape ends up in reject(), which is overridden to do nothing, so it does not close the chart.
  QDialog::keyPressEvent(event);
}

}  // namespace tvr
