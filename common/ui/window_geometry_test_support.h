#pragma once
// The geometry of a window as its designs give it and its code places it:
// the window's size, the place and size of every control placed by hand, and
// the widths of its grids' columns. Nothing but the accepted copies holds
// these figures (a button a pixel shorter works as well as before), so each
// program's windows are checked against them
// (ExpectAcceptedCopies, common/storage/fingerprint_test_support.h).
//
// The room a layout keeps about and between its controls counts as well (a
// gap the design gives before a control), and so do the controls a toolbar
// carries beside its buttons.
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
#include <QLayout>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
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

// Where a control stands in its container as its code places it: in a
// window that draws its own caption, the caption's height higher.
inline QRect Placed(const QWidget& w) {
  const QWidget* parent = w.parentWidget();
  const bool underCaption = parent != nullptr && parent->isWindow() && parent->layout() == nullptr;
  return w.geometry().translated(0, underCaption ? -OwnCaptionHeight(*parent) : 0);
}

// A window's inside: its size without the caption it draws itself.
inline QSize Inside(const QWidget& window) { return window.size() - QSize(0, OwnCaptionHeight(window)); }

inline std::string Size(const QSize& s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

inline std::string Rect(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) + "," +
         std::to_string(r.height());
}

inline std::string Margins(const QLayout& layout) {
  const QMargins m = layout.contentsMargins();
  return std::to_string(m.left()) + "," + std::to_string(m.top()) + "," + std::to_string(m.right()) + "," +
         std::to_string(m.bottom()) + ",spacing=" + std::to_string(layout.spacing());
}

using Visitor = std::function<void(const std::string& name, const QWidget& w)>;

// Calls `visit` with every control of `parent` and their own controls, each
// with its name below `path` as the accepted copies give it
// ("DialogExit/QPushButton#2"), and `laidOut`, where given, with each control
// whose own controls are walked, before them: a control a layout fills, a
// toolbar, and the controls a toolbar carries beside its buttons (a chooser
// added to it: Qt places them on the bar, and the design places what is in
// them).
inline void Visit(const QWidget& parent, const std::string& path, const Visitor& visit, const Visitor& laidOut = {}) {
  for (const QObject* child : parent.children()) {
    // A control's own windows (a menu, a dialog it owns) are not its parts.
    const auto* w = qobject_cast<const QWidget*>(child);
    // A window's own caption is its frame's.
    if (w == nullptr || w->isWindow() || IsOwnCaption(*w)) continue;
    const std::string name = path + "/" + NameIn(parent, *w);
    visit(name, *w);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i)
        Visit(*tabs->widget(i), name + "/" + NameIn(*tabs->widget(i)->parentWidget(), *tabs->widget(i)), visit,
              laidOut);
    } else if (const auto* area = qobject_cast<const QScrollArea*>(w); area != nullptr && area->widget() != nullptr) {
      Visit(*area->widget(), name + "/contents", visit, laidOut);
    } else if (const auto* bar = qobject_cast<const QToolBar*>(w)) {
      if (laidOut) laidOut(name, *bar);
      for (QAction* action : bar->actions()) {
        if (qobject_cast<QWidgetAction*>(action) == nullptr) continue;
        const QWidget* control = bar->widgetForAction(action);
        if (control == nullptr) continue;
        const std::string controlName = name + "/" + NameIn(*bar, *control);
        if (laidOut) laidOut(controlName, *control);
        Visit(*control, controlName, visit, laidOut);
      }
    } else if (!PlacesItsOwnParts(*w)) {
      if (laidOut) laidOut(name, *w);
      Visit(*w, name, visit, laidOut);
    }
  }
}

// The room the layout of `w`, where it has one, keeps about and between the
// controls it places (a gap given in the design is kept there).
inline void WalkLaidOut(const QWidget& w, const std::string& name, std::vector<AcceptedEntry>& entries) {
  if (w.layout() != nullptr) entries.emplace_back(name + "/layout", Margins(*w.layout()));
}

inline void Walk(const QWidget& window, const std::string& path, std::vector<AcceptedEntry>& entries) {
  const auto geometry = [&entries](const std::string& name, const QWidget& w) {
    if (w.parentWidget()->layout() == nullptr) {
      entries.emplace_back(name, Rect(Placed(w)));
    } else if (w.minimumSize() != QSize(0, 0) || w.maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) {
      // A layout places it; the sizes it is held to are the design's.
      entries.emplace_back(name, "min=" + Size(w.minimumSize()) + ",max=" + Size(w.maximumSize()));
    }
    if (const auto* grid = qobject_cast<const QTableView*>(&w)) {
      std::string widths;
      for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
        widths += (c == 0 ? "" : ",") + std::to_string(grid->columnWidth(c));
      entries.emplace_back(name + "/columns", widths.empty() ? "-" : widths);
    }
  };
  Visit(window, path, geometry,
        [&entries](const std::string& name, const QWidget& w) { WalkLaidOut(w, name, entries); });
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
    entries.emplace_back(name, fixed ? window_geometry::Size(window_geometry::Inside(w)) : "sizeable");
    window_geometry::WalkLaidOut(w, name, entries);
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

// A window or one of its controls as its design sizes and places it: twips
// for its place in its container and its size, points for its font; where
// the design gives nothing, nothing is held. A window's size is its inside,
// as every window's code takes its design's figures.
//
// Where the code keeps a figure otherwise on purpose, `deviates` names the
// figure ("width"), `held` gives the pixels the code keeps instead and `why`
// says why; the design's figure stays on the row.
struct DesignedSize {
  static constexpr int kNotGiven = -1;
  std::string path;    // "DialogExit/QPushButton#2": the window's id, or a control as the accepted copies name it
  std::string design;  // "btnExit2": the design's name for it (its object name, where the path is not walked)
  int left = kNotGiven, top = kNotGiven, width = kNotGiven, height = kNotGiven;
  double points = 0;  // its font's size, where the design gives one
  const char* deviates = nullptr;
  int held = 0;
  const char* why = nullptr;
};

// Each figure of the rows of `window` (shown as it is when the person sees
// it; shown for it where it is not yet) that differs from its design, a line
// each ("DialogExit/QPushButton#2 (btnExit2) width: 220 px for 3252 twips
// (216 px)"), and each row naming no control of the window.
inline std::string ControlSizeDifferences(const std::string& id, QWidget& window,
                                          const std::vector<DesignedSize>& rows) {
  std::string differences;
  std::string root = id;
  for (char& c : root)
    if (c == ' ') c = '_';
  ShownWindowEntries(id, window, [&](const std::string&, QWidget& w, std::vector<AcceptedEntry>&) {
    std::map<std::string, const QWidget*> controls = {{root, &w}};
    window_geometry::Visit(w, root, [&controls](const std::string& name, const QWidget& c) { controls[name] = &c; });
    for (const DesignedSize& row : rows) {
      if (row.path != root && row.path.rfind(root + "/", 0) != 0) continue;
      // A control among the parts of one of Qt's composite controls (on a
      // toolbar) is found by its design name.
      const auto found = controls.find(row.path);
      const QWidget* named =
          found != controls.end() ? found->second : w.findChild<const QWidget*>(QString::fromStdString(row.design));
      if (named == nullptr) {
        differences += row.path + " (" + row.design + "): no such control\n";
        continue;
      }
      const QWidget& c = *named;
      const QRect place = c.isWindow() ? QRect(QPoint(0, 0), window_geometry::Inside(c)) : window_geometry::Placed(c);
      const auto check = [&](const char* what, int shown, int twips) {
        if (twips == DesignedSize::kNotGiven) return;
        const bool deviates = row.deviates != nullptr && std::string(row.deviates) == what;
        const int expected = deviates ? row.held : Twips(twips);
        if (shown != expected)
          differences += row.path + " (" + row.design + ") " + what + ": " + std::to_string(shown) + " px for " +
                         std::to_string(twips) + " twips (" + std::to_string(expected) + " px" +
                         (deviates ? std::string(", kept: ") + row.why : std::string()) + ")\n";
      };
      if (!c.isWindow()) {
        check("left", place.x(), row.left);
        check("top", place.y(), row.top);
      }
      check("width", place.width(), row.width);
      check("height", place.height(), row.height);
      if (row.points > 0 && std::abs(c.font().pointSizeF() - row.points) > 0.01)
        differences += row.path + " (" + row.design + ") font: " + std::to_string(c.font().pointSizeF()) +
                       " points for " + std::to_string(row.points) + "\n";
    }
  });
  return differences;
}

// The rows of a box score window's page frame and bars
// (common/ui/box_score_frame.h) as `window`'s design gives them: the
// vertical bar's top and the page's left are the window's own.
inline std::vector<DesignedSize> BoxScoreFrameDesign(const std::string& window, int downTop, int pageLeft) {
  return {
      {window + "/PicBoxScoreFrame", "PicBoxScoreFrame", 180, 468, 12765, 9975},
      {window + "/PicBoxScoreFrame/PicBoxScoreDisplay", "PicBoxScoreDisplay", pageLeft, 0, 12242, 16562},
      {window + "/HscrBoxScore", "HscrBoxScore", 180, 10425, 12525, 252},
      {window + "/VscrBoxScore", "VscrBoxScore", 12720, downTop, 252, 9975},
  };
}

// The differences of `rows` in every window of `cases` that any row names,
// each made for it and destroyed after, and each row naming none of them.
inline std::string ControlSizeDifferences(const std::vector<FrameCase>& cases, const std::vector<DesignedSize>& rows) {
  const auto inWindow = [](const DesignedSize& row, const std::string& root) {
    return row.path == root || row.path.rfind(root + "/", 0) == 0;
  };
  std::string differences;
  std::vector<bool> met(rows.size(), false);
  for (const FrameCase& c : cases) {
    std::string root = c.id;
    for (char& ch : root)
      if (ch == ' ') ch = '_';
    bool named = false;
    for (size_t i = 0; i < rows.size(); ++i)
      if (inWindow(rows[i], root)) named = met[i] = true;
    if (!named) continue;
    const std::unique_ptr<QWidget> window = c.make();
    differences += ControlSizeDifferences(c.id, *window, rows);
  }
  for (size_t i = 0; i < rows.size(); ++i)
    if (!met[i]) differences += rows[i].path + " (" + rows[i].design + "): no such window\n";
  return differences;
}

}  // namespace tvr::testing_support
