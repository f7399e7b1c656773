/*
 * Draws the programs' icons in code instead of loading pictures. A table ties a program to its
 * file name, tile colour and drawing function, and the lookups by program and by name both read
 * it. DrawProgramIcon scales the painter to the 64-unit grid, lays the rounded tile and calls the
 * table's function on top, so the drawing functions work in grid units whatever the size. The
 * window icon gathers one such drawing per listed size and is set for the whole application.
 */
#include "common/ui/program_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>
#include <cmath>
#include <string>

#include "common/storage/data_root.h"

namespace tvr {

namespace {

// The icons are drawn on a grid of 64 units, scaled to the size asked for.
constexpr double kGrid = 64.0;

// The sizes the icon carries: the window system's (16 to 128) and the about
// box's 540 twips (36).
constexpr std::array<int, 8> kIconSizes = {16, 24, 32, 36, 48, 64, 96, 128};

struct ProgramLook {
  Program program;
  std::string_view fileName;
  QColor tile;
  void (*draw)(QPainter&);
};

const QColor kChalk(250, 250, 245);
const QColor kStitches(200, 30, 40);

void DrawBaseball(QPainter& p) {
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.setBrush(kChalk);
  p.drawEllipse(QPointF(32, 32), 21, 21);
  // The two seams bow in towards the middle of the ball, each an arc of a
  // circle centred beyond the ball's edge, crossed by its stitches.
  p.setBrush(Qt::NoBrush);
  QPainterPath ball;
  ball.addEllipse(QPointF(32, 32), 20, 20);
  // The clip keeps the seams and stitches inside the ball: its radius is 20 against the ball's 21,
  // so the outline stays uncovered.
  p.setClipPath(ball);
  constexpr double kSeamRadius = 22;
  for (const double side : {-1.0, 1.0}) {
    // The left circle is centred at x = 2 and the right at x = 62. With radius 22 the seams come
    // nearest the middle at x = 24 and x = 40.
    const QPointF centre(32 + side * 30, 32);
    const double facing = side < 0 ? 0 : 180;  // degrees, the way the seam bows
    p.setPen(QPen(kStitches, 2.2));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The left
    // seam starts at -55 * 16 = -880 and spans 110 degrees, so it ends at +55.
    p.drawArc(QRectF(centre.x() - kSeamRadius, centre.y() - kSeamRadius, 2 * kSeamRadius, 2 * kSeamRadius),
              static_cast<int>((facing - 55) * 16), 110 * 16);
    p.setPen(QPen(kStitches, 1.6));
    for (const double step : {-40.0, -20.0, 0.0, 20.0, 40.0}) {
      const double angle = qDegreesToRadians(facing + step);
      // The sine is negated because y grows downwards on the painter while the arc's angles run
      // anticlockwise; without it the stitches would not follow the same angles as the arc.
      const QPointF out(std::cos(angle), -std::sin(angle));
      const QPointF onSeam = centre + out * kSeamRadius;
      // A stitch reaches 3 units to either side of the seam, tilted by the 1.2 offsets. The middle
      // left one runs from (21, 30.8) to (27, 33.2).
      p.drawLine(onSeam - out * 3.0 + QPointF(0, -1.2), onSeam + out * 3.0 + QPointF(0, 1.2));
    }
  }
  p.setClipping(false);
}

void DrawCalendar(QPainter& p) {
  const QRectF page(13, 14, 38, 38);
  p.setPen(Qt::NoPen);
  p.setBrush(kChalk);
  p.drawRect(page);
  p.setBrush(QColor(200, 30, 40));
  p.drawRect(QRectF(page.left(), page.top(), page.width(), 9));
  // The rings the page hangs on.
  p.setBrush(QColor(60, 60, 60));
  for (const double x : {22.0, 42.0}) p.drawRoundedRect(QRectF(x - 1.5, 10, 3, 8), 1.5, 1.5);
  // The days, one of them a game day.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 5; ++column) {
      p.setBrush(row == 2 && column == 3 ? QColor(200, 30, 40) : QColor(90, 110, 150));
      p.drawRect(QRectF(16 + column * 6.8, 27 + row * 6.0, 4.2, 3.8));
    }
}

void DrawBarChart(QPainter& p) {
  p.setPen(Qt::NoPen);
  const std::array<double, 3> heights = {16, 26, 36};
  const std::array<QColor, 3> colours = {QColor(250, 210, 60), kChalk, QColor(120, 200, 120)};
  for (size_t i = 0; i < heights.size(); ++i) {
    p.setBrush(colours[i]);
    // y grows downwards, so a bar's top is 50 less its height: the first runs from 34 to 50, the
    // last from 14 to 50.
    p.drawRect(QRectF(15 + static_cast<double>(i) * 12.5, 50 - heights[i], 9, heights[i]));
  }
  p.setPen(QPen(kChalk, 2.5));
  p.drawLine(QPointF(11, 51), QPointF(53, 51));
}

void DrawDiamond(QPainter& p) {
  const QPolygonF infield({QPointF(32, 12), QPointF(52, 32), QPointF(32, 52), QPointF(12, 32)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 150, 70));
  p.drawPolygon(infield);
  p.setPen(QPen(kChalk, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(infield);
  // The bases and the mound.
  p.setPen(Qt::NoPen);
  p.setBrush(kChalk);
  // The infield's corners double as the centres of the bases, so moving a corner moves its base
  // too.
  for (const QPointF& base : infield) {
    QPolygonF bag;
    for (const QPointF& corner : {QPointF(0, -3.5), QPointF(3.5, 0), QPointF(0, 3.5), QPointF(-3.5, 0)})
      bag << base + corner;
    p.drawPolygon(bag);
  }
  p.setBrush(QColor(190, 150, 100));
  p.drawEllipse(QPointF(32, 32), 4, 4);
}

void DrawTray(QPainter& p) {
  // The tray.
  p.setPen(QPen(kChalk, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(12, 38), QPointF(12, 52), QPointF(52, 52), QPointF(52, 38)}));
  // The arrow coming down into it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 210, 60));
  p.drawPolygon(QPolygonF({QPointF(27, 10), QPointF(37, 10), QPointF(37, 28), QPointF(45, 28), QPointF(32, 44),
                           QPointF(19, 28), QPointF(27, 28)}));
}

const std::array<ProgramLook, 5> kLooks = {{
    {Program::Game, "GAME", QColor(30, 110, 50), DrawBaseball},
    {Program::Diveved, "DIVEVED", QColor(30, 60, 120), DrawCalendar},
    {Program::Derizoz, "DERIZOZ", QColor(120, 30, 40), DrawBarChart},
    {Program::Scorvex, "Scorvex", QColor(130, 90, 40), DrawDiamond},
    {Program::TvrImport, "TVRImport", QColor(20, 110, 120), DrawTray},
}};

// The reference stays valid, as it points into the constant table. A value found in no row gets
// the first row's look.
const ProgramLook& LookOf(Program program) {
  for (const ProgramLook& look : kLooks)
    if (look.program == program) return look;
  return kLooks[0];
}

}  // namespace

std::string_view ProgramFileName(Program program) { return LookOf(program).fileName; }

// The match is exact, upper and lower case included: "GAME" is found, "game" is not.
std::optional<Program> ProgramNamed(std::string_view fileName) {
  for (const ProgramLook& look : kLooks)
    if (look.fileName == fileName) return look.program;
  return std::nullopt;
}

QImage DrawProgramIcon(Program program, int size) {
  const ProgramLook& look = LookOf(program);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // From here on one unit is size / 64 pixels, pen widths included. At size 32 the tile's 60 units
  // cover 30 pixels.
  p.scale(size / kGrid, size / kGrid);
  p.setPen(QPen(look.tile.darker(140), 1.5));
  p.setBrush(look.tile);
  p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
  look.draw(p);
  // Painting ends before the image is returned, while the painter object still exists.
  p.end();
  return image;
}

QIcon ProgramIcon(Program program) {
  QIcon icon;
  // Each size is drawn afresh rather than shrunk from a large one, so its edges are smoothed for
  // its own pixels.
  for (const int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(DrawProgramIcon(program, size)));
  return icon;
}

void UseProgramIcon(Program program) { QApplication::setWindowIcon(ProgramIcon(program)); }

void UseRunningProgramIcon() {
  if (const auto program = ProgramNamed(ProgramFile().filename().string())) UseProgramIcon(*program);
}

}  // namespace tvr
