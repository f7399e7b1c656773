#pragma once
// What a window's controls show and let the person do, beside their
// geometry (window_geometry_test_support.h): every property of a control
// that differs from a control of its Qt class as Qt makes it (enabled,
// hidden, read-only, maximum length, alignment, echo mode, input mask, check
// state, default button, caption, tool tip, frame shape, word wrap, ranges
// and values, ...), its font and colours where they differ from its
// parent's, what its validator admits, the items of its lists, the headings,
// cells and row heights of its grids, the captions of its tabs, its actions
// (menus and tool bars: caption, enabled, visible, checkable, shortcut), and
// of the window itself its title, flags, modality, focus and tab order.
// Nothing but the accepted copies holds most of these (a button left
// enabled, a caption off by a letter, a grid filled one row short), so each
// program's windows are checked against them (ExpectAcceptedCopies), as they
// stand when made and as the routines that fill them leave them.
//
// A control is named as the geometry names it ("window/frame/control"), each
// of its properties as "control:property"; a property as Qt makes it is not
// written, so a property set or lost by the code shows as an entry new or
// gone. Long texts are written as their beginning and a fingerprint.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QValidator>
#include <QWidget>
#include <QWidgetAction>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/storage/fingerprint_test_support.h"
#include "common/ui/window_frame_test_support.h"
#include "common/ui/window_geometry_test_support.h"

namespace tvr::testing_support {

namespace window_controls {

// Texts that change from run to run (the folder a test made, the time of
// day), each with what an entry writes in its place: while a StandIn lives,
// every text `pattern` matches is written with `standIn` in its place.
struct StandInText {
  QRegularExpression pattern;
  QString standIn;
};
inline std::vector<StandInText>& StandIns() {
  static std::vector<StandInText> standIns;
  return standIns;
}
class StandIn {
 public:
  StandIn(const QRegularExpression& pattern, const QString& standIn) { StandIns().push_back({pattern, standIn}); }
  StandIn(const std::string& text, const QString& standIn)
      : StandIn(QRegularExpression(QRegularExpression::escape(QString::fromStdString(text))), standIn) {}
  ~StandIn() { StandIns().pop_back(); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;
};

// An entry's value of figures and texts already written (a grid's row):
// one longer than `room` as its beginning, "...", its length and its
// fingerprint.
inline std::string Fitted(const std::string& value, size_t room = 160) {
  if (value.size() <= room) return value;
  return value.substr(0, room / 2) + "...(" + std::to_string(value.size()) + ")" + FingerprintText(Fingerprint(value));
}

// A text as an entry's value: without blanks or line breaks ("_" for a
// blank, "\_" for an underscore, "\n" for a line break, "\uXXXX" for any
// other character outside printable ASCII), "-" for an empty one; one longer
// than `room` letters as its beginning, "...", its length and its
// fingerprint.
inline std::string Escaped(const QString& text) {
  std::string out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == ' ')
      out += '_';
    else if (u == '_')
      out += "\\_";
    else if (u == '\\')
      out += "\\\\";
    else if (u == '\n')
      out += "\\n";
    else if (u == '\r')
      out += "\\r";
    else if (u == '\t')
      out += "\\t";
    else if (u > ' ' && u < 0x7f)
      out += static_cast<char>(u);
    else {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(u));
      out += code;
    }
  }
  return out;
}
inline std::string Shown(QString text, int room = 48) {
  for (const StandInText& s : StandIns()) text.replace(s.pattern, s.standIn);
  if (text.isEmpty()) return "-";
  if (text.size() <= room) return Escaped(text);
  const QByteArray bytes = text.toUtf8();
  return Escaped(text.left(room / 2)) + "...(" + std::to_string(text.size()) + ")" +
         FingerprintText(Fingerprint(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))));
}

inline std::string Colour(const QColor& c) {
  return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toStdString();
}

inline std::string FontText(const QFont& f) {
  std::string text = Shown(f.family()) + "/" + QString::number(f.pointSizeF()).toStdString();
  if (f.pointSizeF() <= 0) text += "/" + std::to_string(f.pixelSize()) + "px";
  if (f.weight() != QFont::Normal) text += "/w" + std::to_string(static_cast<int>(f.weight()));
  if (f.italic()) text += "/italic";
  if (f.underline()) text += "/underline";
  if (f.strikeOut()) text += "/strikeout";
  return text;
}

// The colours of `p` that differ from those of `base`, "group:role=#rrggbb"
// each; empty when none does.
inline std::string PaletteDifferences(const QPalette& p, const QPalette& base) {
  static const char* const kGroups[] = {"active", "disabled", "inactive"};
  std::string text;
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      if (role == QPalette::NoRole) continue;
      if (p.color(group, role) == base.color(group, role)) continue;
      const char* name = QMetaEnum::fromType<QPalette::ColorRole>().valueToKey(r);
      text += (text.empty() ? "" : ",") + std::string(kGroups[g]) + ":" + (name ? name : std::to_string(r)) + "=" +
              Colour(p.color(group, role));
    }
  return text;
}

// Properties a walk leaves to others (the geometry's, the places Qt
// computes), or that change with the screen and the moment rather than the
// code (whether the window is active, where the mouse is), or that are
// written their own way (font, palette).
inline bool LeftOut(const char* property) {
  static const std::set<std::string> kLeftOut = {
      "objectName", "geometry", "frameGeometry", "normalGeometry", "pos", "x", "y", "size", "frameSize", "width",
      "height", "rect", "childrenRect", "childrenRegion", "sizePolicy", "minimumSize", "maximumSize", "minimumWidth",
      "minimumHeight", "maximumWidth", "maximumHeight", "sizeIncrement", "baseSize", "sizeHint", "minimumSizeHint",
      "frameRect", "visible", "enabled", "isActiveWindow", "focus", "minimized", "maximized", "fullScreen", "locale",
      "palette", "font", "inputMethodHints", "html", "markdown", "windowFilePath", "windowIconText", "underMouse",
      "frameWidth",
      // Follow the grid's current cell and its scrolling, written their own way.
      "currentRow", "currentColumn",
      // A menu's tear-off and the popup's place.
      "tearOffEnabled"};
  return kLeftOut.count(property) != 0;
}

// A property's value as an entry writes it; empty for one that cannot be
// written.
inline std::string PropertyText(const QMetaProperty& property, const QVariant& value) {
  if (!value.isValid()) return "-";
  if (property.isFlagType()) return property.enumerator().valueToKeys(value.toInt()).toStdString();
  if (property.isEnumType()) {
    const char* key = property.enumerator().valueToKey(value.toInt());
    return key ? key : std::to_string(value.toInt());
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? "true" : "false";
    case QMetaType::QString:
      // A style sheet's colours are read in full.
      return Shown(value.toString(), std::string_view(property.name()) == "styleSheet" ? 400 : 48);
    case QMetaType::QStringList:
      return Shown(value.toStringList().join('|'), 96);
    case QMetaType::QKeySequence:
      return Shown(value.value<QKeySequence>().toString(QKeySequence::PortableText));
    case QMetaType::QColor:
      return Colour(value.value<QColor>());
    case QMetaType::QSize:
      return window_geometry::Size(value.toSize());
    case QMetaType::QCursor:
      return "shape" + std::to_string(static_cast<int>(value.value<QCursor>().shape()));
    case QMetaType::QIcon:
      return value.value<QIcon>().isNull() ? "none" : "icon";
    case QMetaType::QPixmap: {
      const auto pixmap = value.value<QPixmap>();
      return pixmap.isNull() ? "none" : window_geometry::Size(pixmap.size());
    }
    case QMetaType::QFont:
      return FontText(value.value<QFont>());
    default:
      break;
  }
  if (value.canConvert<QString>()) return Shown(value.toString());
  return {};
}

// Controls as Qt makes them, one of each class a walk meets, to tell a
// property the code set from one left as it was.
class References {
 public:
  // The control as Qt makes it of the Qt class `object` is made from.
  const QObject& For(const QObject& object) {
    for (const QMetaObject* m = object.metaObject(); m != nullptr; m = m->superClass()) {
      std::string name = m->className();
      // A grid's headers: the one of its orientation.
      if (const auto* header = qobject_cast<const QHeaderView*>(&object); header != nullptr && name == "QHeaderView")
        name += header->orientation() == Qt::Horizontal ? "-" : "|";
      if (const auto it = made_.find(name); it != made_.end()) return *it->second;
      if (std::unique_ptr<QObject> made = Make(name)) return *made_.emplace(name, std::move(made)).first->second;
    }
    return *made_.emplace("QObject", std::make_unique<QObject>()).first->second;
  }

 private:
  static std::unique_ptr<QObject> Make(const std::string& name) {
    static const std::map<std::string, std::function<QObject*()>> kMakers = {
        {"QLabel", [] { return new QLabel; }},
        {"QPushButton", [] { return new QPushButton; }},
        {"QToolButton", [] { return new QToolButton; }},
        {"QCheckBox", [] { return new QCheckBox; }},
        {"QRadioButton", [] { return new QRadioButton; }},
        {"QLineEdit", [] { return new QLineEdit; }},
        {"QTextEdit", [] { return new QTextEdit; }},
        {"QPlainTextEdit", [] { return new QPlainTextEdit; }},
        {"QComboBox", [] { return new QComboBox; }},
        {"QTableWidget", [] { return new QTableWidget; }},
        {"QTableView", [] { return new QTableView; }},
        {"QListWidget", [] { return new QListWidget; }},
        {"QListView", [] { return new QListView; }},
        {"QTreeWidget", [] { return new QTreeWidget; }},
        {"QTreeView", [] { return new QTreeView; }},
        {"QGroupBox", [] { return new QGroupBox; }},
        {"QScrollArea", [] { return new QScrollArea; }},
        {"QFrame", [] { return new QFrame; }},
        {"QScrollBar", [] { return new QScrollBar; }},
        {"QSlider", [] { return new QSlider; }},
        {"QProgressBar", [] { return new QProgressBar; }},
        {"QSpinBox", [] { return new QSpinBox; }},
        {"QDoubleSpinBox", [] { return new QDoubleSpinBox; }},
        {"QTabWidget", [] { return new QTabWidget; }},
        {"QTabBar", [] { return new QTabBar; }},
        {"QToolBar", [] { return new QToolBar; }},
        {"QMenuBar", [] { return new QMenuBar; }},
        {"QMenu", [] { return new QMenu; }},
        {"QStatusBar", [] { return new QStatusBar; }},
        {"QMainWindow", [] { return new QMainWindow; }},
        {"QDialog", [] { return new QDialog; }},
        {"QWidget", [] { return new QWidget; }},
        {"QAction", [] { return new QAction(nullptr); }},
        {"QButtonGroup", [] { return new QButtonGroup; }},
    };
    if (name == "QHeaderView-") return std::make_unique<QHeaderView>(Qt::Horizontal);
    if (name == "QHeaderView|") return std::make_unique<QHeaderView>(Qt::Vertical);
    const auto it = kMakers.find(name);
    return it == kMakers.end() ? nullptr : std::unique_ptr<QObject>(it->second());
  }

  std::map<std::string, std::unique_ptr<QObject>> made_;
};

// The walk of one window, its entries gathered in `entries`.
class Walker {
 public:
  explicit Walker(std::vector<AcceptedEntry>& entries) : entries_(entries) {}

  void Add(const std::string& name, const std::string& value) { entries_.emplace_back(name, value); }

  // Every property of `object` that differs from its class's as Qt makes it.
  void Properties(const std::string& name, const QObject& object) {
    const QObject& reference = references_.For(object);
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      // A property a subclass declares again is read once, as it declares it.
      if (!property.isReadable() || LeftOut(property.name()) || meta->indexOfProperty(property.name()) != i) continue;
      const std::string value = PropertyText(property, property.read(&object));
      if (value.empty()) continue;
      const int own = reference.metaObject()->indexOfProperty(property.name());
      if (own >= 0 && PropertyText(reference.metaObject()->property(own),
                                   reference.metaObject()->property(own).read(&reference)) == value)
        continue;
      Add(name + ":" + property.name(), value);
    }
    // The properties the code gives a control of its own (how it behaves
    // when it takes the focus, say).
    for (const QByteArray& own : object.dynamicPropertyNames())
      if (!own.startsWith("_q_") && !IsOwnCaptionProperty(own))
        Add(name + ":" + own.toStdString(), Shown(object.property(own.constData()).toString()));
  }

  // A control's font and colours where they differ from `base`'s: its
  // parent's, or for a window the application's.
  void Look(const std::string& name, const QWidget& w, const QFont& font, const QPalette& palette) {
    if (!(w.font() == font)) Add(name + ":font", FontText(w.font()));
    const std::string colours = PaletteDifferences(w.palette(), palette);
    if (!colours.empty()) Add(name + ":colours", Fitted(colours, 400));
  }

  // One control and what it holds.
  void Control(const std::string& name, const QWidget& w, const QWidget* parent) {
    std::string state = w.metaObject()->className();
    if (w.isHidden()) state += ",hidden";
    if (w.testAttribute(Qt::WA_ForceDisabled)) state += ",disabled";
    Add(name, state);
    Properties(name, w);
    if (parent != nullptr) Look(name, w, parent->font(), parent->palette());
    if (const auto* box = qobject_cast<const QLineEdit*>(&w); box != nullptr && box->validator() != nullptr)
      Add(name + ":admits", Admits(*box->validator()));
    if (const auto* edit = qobject_cast<const QTextEdit*>(&w)) Formats(name, *edit->document());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&w)) Formats(name, *plain->document());
    if (const auto* label = qobject_cast<const QLabel*>(&w); label != nullptr && label->buddy() != nullptr)
      Add(name + ":buddy", label->buddy()->objectName().toStdString());
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
      Model(name, *combo->model(), nullptr);
    }
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&w)) ItemView(name, *view);
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&w)) Scrolled(name, *area);
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&w)) Tabs(name, *tabs->tabBar());
    if (const auto* bar = qobject_cast<const QTabBar*>(&w)) Tabs(name, *bar);
    Actions(name, w);
  }

  // The children of `parent`, walked as the geometry walks them, with the
  // controls Qt's own composite controls hold for the person (a tool bar's
  // boxes, a status bar's captions) and the popup menus a window keeps.
  void Children(const QWidget& parent, const std::string& path) {
    for (const QObject* child : parent.children()) {
      if (const auto* group = qobject_cast<const QButtonGroup*>(child)) {
        ButtonGroup(path + "/" + Named(parent, *child), *group);
        continue;
      }
      const auto* w = qobject_cast<const QWidget*>(child);
      if (w == nullptr) continue;
      const std::string name = path + "/" + window_geometry::NameIn(parent, *w);
      if (const auto* menu = qobject_cast<const QMenu*>(w)) {
        // A menu the window pops up itself (a menu bar's are its actions').
        if (menu->menuAction()->associatedObjects().isEmpty()) {
          Add(name, "QMenu");
          Properties(name, *menu);
          Actions(name, *menu);
        }
        continue;
      }
      if (w->isWindow() || IsOwnCaption(*w)) continue;
      Control(name, *w, &parent);
      if (qobject_cast<const QToolBar*>(w) != nullptr || qobject_cast<const QMenuBar*>(w) != nullptr) continue;
      if (const auto* status = qobject_cast<const QStatusBar*>(w)) {
        for (const QObject* part : status->children())
          if (const auto* shown = qobject_cast<const QWidget*>(part);
              shown != nullptr && !shown->objectName().startsWith("qt_") && !shown->inherits("QSizeGrip"))
            Control(name + "/" + window_geometry::NameIn(*status, *shown), *shown, status);
        continue;
      }
      if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
          const QWidget& page = *tabs->widget(i);
          const std::string pageName = name + "/" + window_geometry::NameIn(*page.parentWidget(), page);
          Control(pageName, page, tabs);
          Children(page, pageName);
        }
      } else if (const auto* area = qobject_cast<const QScrollArea*>(w); area != nullptr && area->widget() != nullptr) {
        Control(name + "/contents", *area->widget(), area);
        Children(*area->widget(), name + "/contents");
      } else if (!window_geometry::PlacesItsOwnParts(*w)) {
        Children(*w, name);
      }
    }
  }

  void Window(const std::string& name, const QWidget& window) {
    std::string state = window.metaObject()->className();
    char flags[16];
    std::snprintf(flags, sizeof flags, "%08x", static_cast<unsigned>(window.windowFlags().toInt()));
    Add(name + ":flags", flags);
    if (window.testAttribute(Qt::WA_ForceDisabled)) state += ",disabled";
    Add(name, state);
    Properties(name, window);
    Look(name, window, QApplication::font(&window), QApplication::palette(&window));
    // Where typing goes, and the order the Tab key goes through the
    // controls that take it.
    if (const QWidget* focus = window.focusWidget()) Add(name + ":focus", Path(window, *focus));
    std::string order;
    int stops = 0;
    for (const QWidget* w = window.nextInFocusChain(); w != nullptr && w != &window; w = w->nextInFocusChain()) {
      if (!(w->focusPolicy() & Qt::TabFocus) || !window.isAncestorOf(w)) continue;
      order += Path(window, *w) + "\n";
      ++stops;
    }
    if (stops > 0) Add(name + ":taborder", std::to_string(stops) + "," + FingerprintText(Fingerprint(order)));
    Actions(name, window);
    Children(window, name);
  }

 private:
  // The name of a child that is no widget (a button group), as NameIn names
  // widgets.
  static std::string Named(const QObject& parent, const QObject& child) {
    const auto own = [](const QObject& o) {
      return o.objectName().isEmpty() ? std::string(o.metaObject()->className()) : o.objectName().toStdString();
    };
    int earlier = 0;
    for (const QObject* sibling : parent.children()) {
      if (sibling == &child) break;
      if (own(*sibling) == own(child)) ++earlier;
    }
    return earlier == 0 ? own(child) : own(child) + "#" + std::to_string(earlier + 1);
  }

  // The path of `w` under `window`, as the walk names it.
  static std::string Path(const QWidget& window, const QWidget& w) {
    std::string path;
    for (const QWidget* at = &w; at != &window && at->parentWidget() != nullptr; at = at->parentWidget())
      path = "/" + window_geometry::NameIn(*at->parentWidget(), *at) + path;
    return path.empty() ? "-" : path.substr(1);
  }

  // What a validator admits, a letter for each of a fixed set of typed
  // texts: A acceptable, I on the way, N refused.
  static std::string Admits(const QValidator& validator) {
    static const QStringList kTyped = {"",
                                       "0",
                                       "1",
                                       "9",
                                       "10",
                                       "12",
                                       "99",
                                       "100",
                                       "255",
                                       "999",
                                       "1000",
                                       "9999",
                                       "10000",
                                       "99999",
                                       "100000",
                                       "999999",
                                       "-1",
                                       "+1",
                                       "1.5",
                                       "1,5",
                                       "A",
                                       "a",
                                       "Z",
                                       "AB",
                                       "ab",
                                       "Ab1",
                                       "A B",
                                       "a.",
                                       "'",
                                       "-",
                                       "*",
                                       "#",
                                       "ABCDEF",
                                       "ABCDEFGH",
                                       "ABCDEFGHIJKL",
                                       "ABCDEFGHIJKLMNOPQRST",
                                       "1A",
                                       "12:30",
                                       " ",
                                       QString::fromUtf8("\xc3\xa9")};
    std::string admits = validator.metaObject()->className();
    admits += ":";
    for (QString typed : kTyped) {
      int at = 0;
      const QValidator::State state = validator.validate(typed, at);
      admits += state == QValidator::Acceptable ? 'A' : state == QValidator::Intermediate ? 'I' : 'N';
    }
    return admits;
  }

  // The colours, weights and slants a text box's lines are written in.
  void Formats(const std::string& name, const QTextDocument& document) {
    std::string formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        formats += std::to_string(it.fragment().length()) + ":" + Colour(f.foreground().color()) + "/" +
                   Colour(f.background().color()) + "/" + std::to_string(f.fontWeight()) + "/" +
                   (f.fontItalic() ? "i" : "") + (f.fontUnderline() ? "u" : "") + ";";
      }
    if (!formats.empty()) Add(name + ":formats", Fitted(formats, 0));
  }

  // What a cell of a model shows besides its text, in braces (alignment,
  // colours, font, check mark, tip, and whether it is disabled, cannot be
  // chosen, or may be typed into); empty when it shows nothing besides.
  static std::string Look(const QAbstractItemModel& model, const QModelIndex& index, bool editable) {
    std::string look;
    const auto note = [&](const std::string& what) { look += (look.empty() ? "" : ";") + what; };
    if (const QVariant align = model.data(index, Qt::TextAlignmentRole); align.isValid())
      note("align=" + QMetaEnum::fromType<Qt::Alignment>().valueToKeys(align.toInt()).toStdString());
    if (const QVariant fore = model.data(index, Qt::ForegroundRole); fore.isValid())
      note("fore=" + Colour(fore.value<QBrush>().color()));
    if (const QVariant back = model.data(index, Qt::BackgroundRole); back.isValid())
      note("back=" + Colour(back.value<QBrush>().color()));
    if (const QVariant font = model.data(index, Qt::FontRole); font.isValid())
      note("font=" + FontText(font.value<QFont>()));
    if (const QVariant check = model.data(index, Qt::CheckStateRole); check.isValid())
      note("check=" + std::to_string(check.toInt()));
    if (const QVariant tip = model.data(index, Qt::ToolTipRole); tip.isValid() && !tip.toString().isEmpty())
      note("tip=" + Shown(tip.toString()));
    const Qt::ItemFlags flags = model.flags(index);
    if (!(flags & Qt::ItemIsEnabled)) note("disabled");
    if (!(flags & Qt::ItemIsSelectable)) note("unselectable");
    if (editable && (flags & Qt::ItemIsEditable)) note("editable");
    return look.empty() ? look : "{" + look + "}";
  }

  // The looks of a model's cells, numbered as they first come.
  struct Looks {
    std::map<std::string, int> numbers;
    // The number of `look`, 0 for none.
    int Of(const std::string& look) {
      if (look.empty()) return 0;
      return numbers.emplace(look, static_cast<int>(numbers.size()) + 1).first->second;
    }
  };

  // A run of equal figures as "figure*count".
  static std::string Runs(const std::vector<int>& figures) {
    std::string text;
    for (size_t i = 0; i < figures.size();) {
      size_t run = 1;
      while (i + run < figures.size() && figures[i + run] == figures[i]) ++run;
      text += (text.empty() ? "" : ",") + std::to_string(figures[i]) + (run > 1 ? "*" + std::to_string(run) : "");
      i += run;
    }
    return text;
  }

  // The headings and rows of a model: a list's items as one entry, a grid's
  // rows one entry each (an empty row none), the rows under a row after
  // it; the looks of its cells as a row of numbers ("look<row>"), each
  // number a look written once ("look=<number>").
  void Model(const std::string& name, const QAbstractItemModel& model, const QAbstractItemView* view) {
    const bool editable = view != nullptr && view->editTriggers() != QAbstractItemView::NoEditTriggers;
    const int columns = model.columnCount();
    Add(name + ":model", std::to_string(model.rowCount()) + "x" + std::to_string(columns));
    std::string headings;
    bool headed = false;
    for (int c = 0; c < columns; ++c) {
      const QString heading = model.headerData(c, Qt::Horizontal).toString();
      headed = headed || heading != QString::number(c + 1);
      headings += (c == 0 ? "" : "|") + Shown(heading, 1000);
    }
    if (headed && columns > 0) Add(name + ":headings", Fitted(headings, 160));
    Looks looks;
    if (columns == 1) {
      std::string items;
      std::vector<int> itemLooks;
      bool looked = false;
      for (int r = 0; r < model.rowCount(); ++r) {
        items += (r == 0 ? "" : "|") + Shown(model.data(model.index(r, 0)).toString(), 1000);
        itemLooks.push_back(looks.Of(Look(model, model.index(r, 0), editable)));
        looked = looked || itemLooks.back() != 0;
      }
      if (!items.empty()) Add(name + ":items", Fitted(items, 160));
      if (looked) Add(name + ":looks", Fitted(Runs(itemLooks), 160));
    } else {
      Rows(name, model, QModelIndex(), "", editable, looks);
    }
    for (const auto& [look, number] : looks.numbers) Add(name + ":look=" + std::to_string(number), Fitted(look, 400));
  }

  void Rows(const std::string& name, const QAbstractItemModel& model, const QModelIndex& parent,
            const std::string& prefix, bool editable, Looks& looks) {
    for (int r = 0; r < model.rowCount(parent); ++r) {
      std::string row;
      std::vector<int> rowLooks;
      bool filled = false, looked = false;
      for (int c = 0; c < model.columnCount(parent); ++c) {
        const QModelIndex index = model.index(r, c, parent);
        const QString text = model.data(index, Qt::DisplayRole).toString();
        filled = filled || !text.isEmpty();
        row += (c == 0 ? "" : "|") + Shown(text, 1000);
        rowLooks.push_back(looks.Of(Look(model, index, editable)));
        looked = looked || rowLooks.back() != 0;
      }
      const std::string at = prefix + std::to_string(r);
      if (filled) Add(name + ":row" + at, Fitted(row, 160));
      if (looked) Add(name + ":look" + at, Fitted(Runs(rowLooks), 160));
      const QModelIndex first = model.index(r, 0, parent);
      if (model.hasChildren(first)) Rows(name, model, first, at + ".", editable, looks);
    }
  }

  void ItemView(const std::string& name, const QAbstractItemView& view) {
    if (view.model() == nullptr) return;
    Model(name, *view.model(), &view);
    if (view.currentIndex().isValid())
      Add(name + ":current",
          std::to_string(view.currentIndex().row()) + "," + std::to_string(view.currentIndex().column()));
    if (view.selectionModel() != nullptr && view.selectionModel()->hasSelection()) {
      std::string chosen;
      for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        chosen += std::to_string(index.row()) + "," + std::to_string(index.column()) + ";";
      Add(name + ":chosen", Fitted(chosen, 160));
    }
    const auto* grid = qobject_cast<const QTableView*>(&view);
    if (grid == nullptr) return;
    Properties(name + "/columnheader", *grid->horizontalHeader());
    Properties(name + "/rowheader", *grid->verticalHeader());
    if (grid->horizontalHeader()->isHidden()) Add(name + "/columnheader", "hidden");
    if (grid->verticalHeader()->isHidden()) Add(name + "/rowheader", "hidden");
    // The rows' heights, a run of equal ones as "height*count".
    std::string hiddenRows, hiddenColumns, spans;
    const int rows = view.model()->rowCount(), columns = view.model()->columnCount();
    std::vector<int> heights;
    for (int r = 0; r < rows; ++r) heights.push_back(grid->rowHeight(r));
    for (int r = 0; r < rows; ++r) {
      if (grid->isRowHidden(r)) hiddenRows += std::to_string(r) + ",";
      for (int c = 0; c < columns; ++c)
        if (grid->rowSpan(r, c) > 1 || grid->columnSpan(r, c) > 1)
          spans += std::to_string(r) + "," + std::to_string(c) + ":" + std::to_string(grid->rowSpan(r, c)) + "x" +
                   std::to_string(grid->columnSpan(r, c)) + ";";
    }
    for (int c = 0; c < columns; ++c)
      if (grid->isColumnHidden(c)) hiddenColumns += std::to_string(c) + ",";
    if (!heights.empty()) Add(name + ":rowheights", Fitted(Runs(heights), 160));
    if (!hiddenRows.empty()) Add(name + ":hiddenrows", hiddenRows);
    if (!hiddenColumns.empty()) Add(name + ":hiddencolumns", hiddenColumns);
    if (!spans.empty()) Add(name + ":spans", Fitted(spans, 160));
  }

  // How far a list, a grid or a box is scrolled, where it is.
  void Scrolled(const std::string& name, const QAbstractScrollArea& area) {
    const QScrollBar* across = area.horizontalScrollBar();
    const QScrollBar* down = area.verticalScrollBar();
    if (across->value() != across->minimum() || down->value() != down->minimum())
      Add(name + ":scrolled", std::to_string(across->value()) + "," + std::to_string(down->value()));
  }

  void Tabs(const std::string& name, const QTabBar& bar) {
    for (int i = 0; i < bar.count(); ++i) {
      std::string tab = Shown(bar.tabText(i));
      if (!bar.isTabEnabled(i)) tab += ",disabled";
      if (!bar.isTabVisible(i)) tab += ",hidden";
      if (!bar.tabToolTip(i).isEmpty()) tab += ",tip=" + Shown(bar.tabToolTip(i));
      if (bar.tabTextColor(i).isValid()) tab += ",colour=" + Colour(bar.tabTextColor(i));
      Add(name + ":tab" + std::to_string(i), tab);
    }
  }

  void ButtonGroup(const std::string& name, const QButtonGroup& group) {
    std::string buttons;
    for (QAbstractButton* button : group.buttons())
      buttons += (buttons.empty() ? "" : ",") +
                 Shown(button->objectName().isEmpty() ? button->text() : button->objectName()) + "=" +
                 std::to_string(group.id(button));
    Add(name, std::string(group.exclusive() ? "exclusive:" : "") + (buttons.empty() ? "-" : buttons));
  }

  // The actions of a widget (a menu bar's menus, a menu's commands, a tool
  // bar's buttons), each with what differs from an action as Qt makes it,
  // and under a menu's its commands.
  void Actions(const std::string& path, const QWidget& w) {
    const QList<QAction*> actions = w.actions();
    std::map<std::string, int> seen;
    for (int i = 0; i < actions.size(); ++i) {
      const QAction& action = *actions[i];
      const auto* toolbar = qobject_cast<const QToolBar*>(&w);
      // A box a tool bar holds, known by its own name.
      const QWidget* control = qobject_cast<const QWidgetAction*>(&action) != nullptr && toolbar != nullptr
                                   ? toolbar->widgetForAction(actions[i])
                                   : nullptr;
      std::string own = action.objectName().toStdString();
      if (own.empty() && action.menu() != nullptr) own = action.menu()->objectName().toStdString();
      if (own.empty() && control != nullptr) own = window_geometry::NameIn(*control->parentWidget(), *control);
      if (own.empty()) own = action.isSeparator() ? "separator" : Shown(QString(action.text()).remove('&'));
      const int n = ++seen[own];
      const std::string name = path + "/" + (n == 1 ? own : own + "#" + std::to_string(n));
      const std::string actionName = control != nullptr ? name + "/action" : name;
      Add(actionName, "QAction@" + std::to_string(i));
      Properties(actionName, action);
      if (control != nullptr) Control(name, *control, toolbar);
      if (action.menu() != nullptr) {
        Properties(name + "/menu", *action.menu());
        Actions(name, *action.menu());
      }
    }
  }

  std::vector<AcceptedEntry>& entries_;
  References references_;
};

}  // namespace window_controls

// The entries of one window: the window itself ("id:property") and every
// control in it ("id/frame/control:property"), as it stands when shown. A
// window that is not shown yet is shown for it and hidden after.
inline std::vector<AcceptedEntry> WindowControls(const std::string& id, QWidget& window) {
  return ShownWindowEntries(id, window, [](const std::string& name, QWidget& w, std::vector<AcceptedEntry>& entries) {
    window_controls::Walker(entries).Window(name, w);
  });
}

// The entries of every window of `cases`, each made for it and destroyed
// after.
inline std::vector<AcceptedEntry> WindowControls(const std::vector<FrameCase>& cases) {
  return EveryWindowsEntries(cases, [](const std::string& name, QWidget& w, std::vector<AcceptedEntry>& entries) {
    window_controls::Walker(entries).Window(name, w);
  });
}

}  // namespace tvr::testing_support
