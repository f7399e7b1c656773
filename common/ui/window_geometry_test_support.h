#pragma once
// The geometry of a window as its designs give it and its code places it:
// the window's size, the place and size of every control placed by hand, and
// the widths of its grids' columns. Nothing but the accepted copies holds
// these figures (a button a pixel shorter works as well as before), so each
// program's windows are checked against them
// (ExpectAcceptedCopies, common/storage/fingerprint_test_support.h).
//
// Left out is what Qt places by itself and the style and fonts decide: where
// a layout puts a control (only the sizes it is held to count), and the
// parts of Qt's own composite controls (a grid's headers and scroll bars, a
// combo box's button, a tab widget's tab bar).

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/storage/fingerprint_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_units.h"

namespace tvr::testing_support {

namespace window_geometry {

// Qt's composite controls, whose parts Qt places (a tab widget's pages and a
// scroll area's contents are walked on their own).
inline bool PlacesItsOwnParts(const QWidget& w) {
  return qobject_cast<const QAbstractScrollArea*>(&w) != nullptr || qobject_cast<const QComboBox*>(&w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&w) != nullptr || qobject_cast<const QTabBar*>(&w) != nullptr ||
         qobject_cast<const QTabWidget*>(&w) != nullptr || qobject_cast<const QMenuBar*>(&w) != nullptr ||
         qobject_cast<const QToolBar*>(&w) != nullptr || qobject_cast<const QStatusBar*>(&w) != nullptr;
}

// A control's name in its parent, with no blank: its object name, or its
// class ("QLabel"), numbered when an earlier control of the parent has the
// same ("QLabel#3").
inline std::string NameIn(const QWidget& parent, const QWidget& w) {
  const auto own = [](const QObject& o) {
    return o.objectName().isEmpty() ? std::string(o.metaObject()->className()) : o.objectName().toStdString();
  };
  const std::string base = own(w);
  int earlier = 0;
  for (const QObject* sibling : parent.children()) {
    if (sibling == &w) break;
    if (sibling->isWidgetType() && own(*sibling) == base) ++earlier;
  }
  std::string name = earlier == 0 ? base : base + "#" + std::to_string(earlier + 1);
  for (char& c : name)
    if (c == ' ') c = '_';
  return name;
}

inline std::string Size(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

inline std::string Rect(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
         std::to_string(r.height());
}

inline void Walk(const QWidget& parent, const std::string& path, std::vector<AcceptedEntry>& entries) {
  for (const QObject* child : parent.children()) {
    // A control's own windows (a menu, a dialog it owns) are not its parts.
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w == nullptr || w->isWindow()) continue;
    const std::string name = path + "/" + NameIn(parent, *w);
    if (parent.layout() == nullptr) {
      entries.emplace_back(name, Rect(w->geometry()));
    } else if (w->minimumSize() != QSize(0, 0) || w->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
      // A layout places it; the sizes it is held to are the design's.
      entries.emplace_back(name, "min=" + Size(w->minimumSize()) + ",max=" + Size(w->maximumSize()));
    }
    if (const auto* grid = qobject_cast<const QTableView*>(w)) {
      std::string widths;
      for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
        widths += (c == 0 ? "" : ",") + std::to_string(grid->columnWidth(c));
      entries.emplace_back(name + "/columns", widths.empty() ? "-" : widths);
    }
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i)
        Walk(*tabs->widget(i), name + "/" + NameIn(*tabs->widget(i)->parentWidget(), *tabs->widget(i)), entries);
    } else if (const auto* area = qobject_cast<const QScrollArea*>(w); area != nullptr && area->widget() != nullptr) {
      Walk(*area->widget(), name + "/contents", entries);
    } else if (!PlacesItsOwnParts(*w)) {
      Walk(*w, name, entries);
    }
  }
}

}  // namespace window_geometry

// How a family of accepted copies reads one window (`name`, the window's
// id without blanks) into its entries.
using WindowWalk = std::function<void(const std::string& name, QWidget& window, std::vector<AcceptedEntry>& entries)>;

// The entries `walk` reads of one window as it stands when shown. A window
// that is not shown yet is shown for it and hidden after.
inline std::vector<AcceptedEntry> ShownWindowEntries(const std::string& id, QWidget& window, const WindowWalk& walk) {
  const bool shown = window.isVisible();
  if (!shown) {
    window.show();
    RunPendingEvents();
  }
  std::string name = id;
  for (char& c : name)
    if (c == ' ') c = '_';
  std::vector<AcceptedEntry> entries;
  walk(name, window, entries);
  if (!shown) window.hide();
  return entries;
}

// The entries `walk` reads of every window of `cases`, each made for it and
// destroyed after.
inline std::vector<AcceptedEntry> EveryWindowsEntries(const std::vector<FrameCase>& cases, const WindowWalk& walk) {
  std::vector<AcceptedEntry> entries;
  for (const FrameCase& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    const std::vector<AcceptedEntry> own = ShownWindowEntries(c.id, *window, walk);
    entries.insert(entries.end(), own.begin(), own.end());
  }
  return entries;
}

// The entries of one window: its size ("id" itself) and its controls
// ("id/frame/control"), as it stands when shown; the size of a window the
// person may size, and so the places in it, are the screen's.
inline std::vector<AcceptedEntry> WindowGeometry(const std::string& id, QWidget& window) {
  return ShownWindowEntries(id, window, [](const std::string& name, QWidget& w, std::vector<AcceptedEntry>& entries) {
    // A window the person may size has no size of its own.
    const bool fixed = w.minimumSize() == w.maximumSize();
    entries.emplace_back(name, fixed ? window_geometry::Size(w.size()) : "sizeable");
    window_geometry::Walk(w, name, entries);
  });
}

// The entries of every window of `cases`, each made for it and destroyed
// after.
inline std::vector<AcceptedEntry> WindowGeometry(const std::vector<FrameCase>& cases) {
  return EveryWindowsEntries(cases, [](const std::string& name, QWidget& w, std::vector<AcceptedEntry>& entries) {
    const std::vector<AcceptedEntry> own = WindowGeometry(name, w);
    entries.insert(entries.end(), own.begin(), own.end());
  });
}

// A grid's columns (and rows) as its design sizes them, in twips: each one
// the design gives, held to the pixels those twips make.
struct DesignedGrid {
  std::string name;  // "frmTVR16 flxgrdHitters"
  const QTableView* grid;
  std::vector<int> columnTwips;
  std::vector<int> rowTwips = {};  // the first rows' heights, where the design sets them
};

// Each column or row of `grids` that differs from its design, a line each
// ("frmTVR16 flxgrdHitters column 0: 118 px for 1600 twips (106 px)").
inline std::string GridSizeDifferences(const std::vector<DesignedGrid>& grids) {
  std::string differences;
  const auto check = [&differences](const DesignedGrid& g, const char* what, size_t i, int shown, int twips) {
    if (shown != Twips(twips))
      differences += g.name + " " + what + " " + std::to_string(i) + ": " + std::to_string(shown) + " px for " +
                     std::to_string(twips) + " twips (" + std::to_string(Twips(twips)) + " px)\n";
  };
  for (const DesignedGrid& g : grids) {
    for (size_t c = 0; c < g.columnTwips.size(); ++c)
      check(g, "column", c, g.grid->columnWidth(static_cast<int>(c)), g.columnTwips[c]);
    for (size_t r = 0; r < g.rowTwips.size(); ++r)
      check(g, "row", r, g.grid->rowHeight(static_cast<int>(r)), g.rowTwips[r]);
  }
  return differences;
}

}  // namespace tvr::testing_support
