#include "common/ui/box_score_painter.h"

#include <QFontMetrics>
#include <QPrinter>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"

namespace tvr {

QSize BoxScorePageSize() { return TwipsSize(12242, 16562); }

QFont BoxScorePictureFont() { return MakeFont("Times New Roman", 8.25, true); }

QFont BoxScoreRowFont(const BoxScoreRow& row, const QFont& current) {
  if (row.FontSize == kSurfaceFont) return current;
  QFont font = current;
  font.setPointSizeF(row.FontSize);
  font.setBold(true);
  return font;
}

QFont BoxScoreFontAfter(const BoxScorePage& page, const QFont& start) {
  QFont current = start;
  for (const BoxScoreRow& row : page.Rows) current = BoxScoreRowFont(row, current);
  return current;
}

namespace {

// Lays the page out on a device whose current font is `start`: calls
// draw(font, x, baseline, text) for every text; returns the size used.
template <typename Draw>
QSize LayOut(QPaintDevice* device, const BoxScorePage& page, const QFont& start, Draw draw) {
  int y = 0, width = 0;
  QFont current = start;
  for (const BoxScoreRow& row : page.Rows) {
    current = BoxScoreRowFont(row, current);
    const QFont& font = current;
    const QFontMetrics metrics(font, device);
    const int column = metrics.averageCharWidth();
    int x = 0;
    for (const BoxScoreText& t : row.Texts) {
      const int at = std::max(0, t.Column - 1) * column;
      if (at < x) {  // left of where the row has got to: the next line
        y += metrics.lineSpacing();
        x = 0;
      }
      const QString text = Text(t.Text);
      draw(font, at, y + metrics.ascent(), text);
      x = at + metrics.horizontalAdvance(text);
      width = std::max(width, x);
    }
    y += metrics.lineSpacing();
  }
  return {width, y};
}

}  // namespace

QSize PaintBoxScore(QPainter& painter, const BoxScorePage& page, const QFont& start) {
  painter.setPen(Qt::black);
  return LayOut(painter.device(), page, start, [&](const QFont& font, int x, int baseline, const QString& text) {
    painter.setFont(font);
    painter.drawText(x, baseline, text);
  });
}

QImage BoxScoreImage(const BoxScorePage& page, const QFont& start) {
  QImage probe(1, 1, QImage::Format_RGB32);
  const QSize used = LayOut(&probe, page, start, [](const QFont&, int, int, const QString&) {});
  const QSize designed = BoxScorePageSize();
  // A little room on the right so that the last letter is not cut.
  QImage image(std::max(designed.width(), used.width() + 16), std::max(designed.height(), used.height() + 16),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintBoxScore(painter, page, start);
  return image;
}

namespace {

bool StartPrinting(QPainter& painter, QPrinter& printer, QString* error) {
  if (painter.begin(&printer)) return true;
  if (error != nullptr) *error = "The printer could not be started.";
  return false;
}

}  // namespace

bool PrintBoxScorePage(QPrinter& printer, const BoxScorePage& page, QString* error) {
  QPainter painter;
  if (!StartPrinting(painter, printer, error)) return false;
  // The printer keeps its own face; the page sets only sizes and bold.
  const QFont start = painter.font();
  const QSize used = LayOut(&printer, page, start, [](const QFont&, int, int, const QString&) {});
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  const double scale =
      std::min({1.0, area.width() / std::max(1, used.width()), area.height() / std::max(1, used.height())});
  painter.scale(scale, scale);
  PaintBoxScore(painter, page, start);
  return painter.end();
}

QSizeF GridPrintSize(const QImage& picture, double printerDpiX, double printerDpiY) {
  // A pixel is kTwipsPerPixel twips on screen, 2540 / 1440 of that in
  // hundredths of a millimetre; those read as twips and divided by three.
  constexpr double kInchesPerPixel = kTwipsPerPixel * 2540.0 / 1440.0 / 3.0 / 1440.0;
  return {picture.width() * kInchesPerPixel * printerDpiX, picture.height() * kInchesPerPixel * printerDpiY};
}

bool PrintPicture(QPrinter& printer, const QImage& picture, QString* error) {
  QPainter painter;
  if (!StartPrinting(painter, printer, error)) return false;
  const QRectF area = printer.pageRect(QPrinter::DevicePixel);
  QSizeF size = GridPrintSize(picture, printer.logicalDpiX(), printer.logicalDpiY());
  if (size.width() > area.width() || size.height() > area.height()) size.scale(area.size(), Qt::KeepAspectRatio);
  painter.drawImage(QRectF(QPointF(0, 0), size), picture);
  return painter.end();
}

}  // namespace tvr
