#pragma once
// The colours a control shows, for the tests of the
// colours and marks that windows give their rows and slots from the data
// they show (a player's status, the batter at the plate, a marked cell).

#include <QColor>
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

inline std::string Named(const QColor& c) { return c.isValid() ? c.name().toStdString() : "none"; }

inline std::string Named(const ShownColours& c) { return Named(c.text) + " on " + Named(c.back); }

}  // namespace tvr::testing_support
