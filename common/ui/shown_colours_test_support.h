#pragma once
// The colours a control shows, for the tests of the
// colours and marks that windows give their rows and slots from the data
// they show (a player's status, the batter at the plate, a marked cell).

#include <QColor>
#include <QImage>
#include <QScrollBar>
#include <QTableWidget>
#include <QWidget>
#include <string>

namespace tvr::testing_support {

struct ShownColours {
  QColor text;
  QColor back;
  bool operator==(const ShownColours&) const = default;
};

// A control's text colour and the colour it draws behind its text, as its
// palette (set by the control's colours or its style sheet) gives them to
// the style that draws it.
inline ShownColours ColoursOf(QWidget& w) {
  w.ensurePolished();
  return {w.palette().color(w.foregroundRole()), w.palette().color(w.backgroundRole())};
}

// A grid cell's text and background colours; an empty cell shows none.
inline ShownColours ColoursOf(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  if (item == nullptr) return {};
  return {item->foreground().color(), item->background().color()};
}

// A grid cell's background as the grid paints it, where the person sees
// it: the cell scrolled into view and drawn, and the colour read a few
// pixels inside its lower right corner, clear of its text (at the left or
// centred), the grid lines and a focus frame. Set against the colour the
// cell's data gives, it catches a grid that keeps its colours but never
// paints them (a delegate drawing only the text). The grid is scrolled
// back to where it was.
inline QColor PaintedBackOf(QTableView& grid, int row, int column) {
  const int across = grid.horizontalScrollBar()->value(), down = grid.verticalScrollBar()->value();
  const QModelIndex index = grid.model()->index(row, column);
  grid.scrollTo(index);
  const QRect cell = grid.visualRect(index);
  QColor painted;
  if (cell.width() >= 8 && cell.height() >= 8) {
    const QImage shown = grid.viewport()->grab(cell).toImage();
    painted = shown.pixelColor(shown.width() - 4, shown.height() - 4);
  }
  grid.horizontalScrollBar()->setValue(across);
  grid.verticalScrollBar()->setValue(down);
  return painted;
}

inline std::string Named(const QColor& c) { return c.isValid() ? c.name().toStdString() : "none"; }

inline std::string Named(const ShownColours& c) { return Named(c.text) + " on " + Named(c.back); }

}  // namespace tvr::testing_support
