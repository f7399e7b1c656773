// Where things are on the screen, for the tests that act on the programs
// with real input on a real display (suite/desktop_test.cpp): loaded into
// each program with the driver (LD_PRELOAD), it answers the test's questions
// about the program's windows, and clicks nothing itself. The test moves
// the pointer and presses the buttons through the X server, as a person
// does, and judges by what the window manager shows.
//
// With TVR_UI_PROBE naming a folder, the program listens on the socket
// "<folder>/<process id>" and answers one question a connection, one line
// in, lines out, ended by an empty line:
//
//   windows                 the windows shown, one a line: id, title, X11
//                           window, enabled (0/1), modal (0/1), active (0/1)
//   place WINDOW PATH       "x y w h window" of what PATH
//                           names in the window WINDOW (its id, the active
//                           one of several; or "box" for the message box
//                           asking): a menu-bar item
//                           ("Menu"), a toolbar's button ("Toolbar1>Stats"),
//                           a button or check box by its text, a list's item
//                           ("Hometeam>YANKEES", or by the list's class
//                           where it has no id: "QTreeWidget>7"), a control
//                           by its id, in
//                           pixels within the X11 window `window` that
//                           holds it; or "none" where it is not shown
//   popup ITEM              the same of the item ITEM of the menu or list
//                           open (a menu, a drop-down's list)
//   box                     the text of the message box asking, or "none"
//   clicks                  how many button presses the program's widgets
//                           have been given
//   focus                   the widget that takes the keys: its window's
//                           id, its class, its id, what it shows (a text
//                           box's text, a list's or drop-down's current
//                           item, a button's caption, a menu bar's current
//                           item) and whether it takes
//                           typing (1: a text box that is not read-only),
//                           tab-separated; or "none"
//   focusplace              where the widget that takes the keys is, as
//                           "place" gives it; or "none"
//   keys                    how many key presses the program's widgets have
//                           been given, and the id of the window the last
//                           one went to, tab-separated
//   pressed                 how many buttons have been pressed (by the
//                           mouse or a key), and the last one: its window's
//                           id and its caption, tab-separated
//   menus WINDOW            the captions of the window's menu-bar items
//                           that drop a menu, one a line
//   lists WINDOW            the window's drop-down lists shown, taking
//                           input and holding items, one a line: its id (its class and its
//                           place in the window where it has none), a tab,
//                           and its place as "place" gives it
//   offers WINDOW           what a person can act on in the window, one a
//                           line: its kind (menu, click, item, list, text),
//                           the PATH that "place" takes for it, and its
//                           place as "place" gives it, tab-separated: the
//                           enabled menu-bar items that drop a menu, toolbar
//                           buttons, buttons, check boxes and tabs, the
//                           items of its lists, its drop-down lists and the
//                           text boxes that take typing
//   popups                  the same of the menu or list open: its enabled
//                           items (kind "item", or "menu" for an item that
//                           opens a submenu), by the ITEM "popup" takes
//
// With TVR_UI_STEADY set, the program's screen changes only with what it
// does and what the person does, never by itself over time: the text
// cursor does not blink and no tool tip comes up (the walker waits for a
// screen that has settled, and draws its next step from it).

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// A caption as a step names it: no accelerator mark, its lines on one.
QString Plain(QString text) { return text.remove('&').replace('\n', ' ').trimmed(); }

// A window's or a control's id: its name, or its class where it has none.
QString IdOf(const QWidget* w) {
  return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// Within the window that holds it, with that window's X11 id: where the
// window itself stands only the window manager knows for sure (just shown,
// the program may not have heard yet where it was put).
std::string Rect(const QWidget* widget, QRect local) {
  const QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, local.topLeft());
  const WId id = window->windowHandle() != nullptr ? window->windowHandle()->winId() : 0;
  return std::to_string(at.x()) + " " + std::to_string(at.y()) + " " + std::to_string(local.width()) + " " +
         std::to_string(local.height()) + " " + std::to_string(id);
}

std::string WholeOf(const QWidget* widget) {
  return widget->isVisible() ? Rect(widget, widget->rect()) : std::string("none");
}

// Where a click on the button takes: an option or check box only on its
// mark and its text, not on the rest of its width.
std::string ClickArea(QAbstractButton* button) {
  if (!button->isVisible()) return "none";
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  if (qobject_cast<QRadioButton*>(button) != nullptr)
    return Rect(button, button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button));
  if (qobject_cast<QCheckBox*>(button) != nullptr)
    return Rect(button, button->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, button));
  return WholeOf(button);
}

QWidget* WindowNamed(const QString& id) {
  if (id.compare("box", Qt::CaseInsensitive) == 0) {
    QWidget* modal = QApplication::activeModalWidget();
    return qobject_cast<QMessageBox*>(modal) != nullptr ? modal : nullptr;
  }
  // Of several windows of that id, the active one.
  QWidget* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && IdOf(w).compare(id, Qt::CaseInsensitive) == 0 && (found == nullptr || w->isActiveWindow()))
      found = w;
  return found;
}

// An item of a list view by its text.
std::string ItemIn(QAbstractItemView* view, const QString& text) {
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return "none";
  auto* list = qobject_cast<QListView*>(view);
  const int column = list != nullptr ? list->modelColumn() : 0;
  for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
    const QModelIndex index = model->index(row, column, view->rootIndex());
    if (Plain(index.data().toString()) != text) continue;
    view->scrollTo(index);
    const QRect item = view->visualRect(index);
    return item.isValid() ? Rect(view->viewport(), item) : std::string("none");
  }
  return "none";
}

std::string Place(QWidget* window, const QString& path) {
  const int arrow = path.indexOf('>');
  if (arrow > 0) {
    const QString head = path.left(arrow).trimmed(), item = Plain(path.mid(arrow + 1));
    for (QToolBar* bar : window->findChildren<QToolBar*>())
      if (bar->objectName().compare(head, Qt::CaseInsensitive) == 0)
        for (QAction* a : bar->actions())
          // A caption on two lines is named by its tool tip.
          if (a->isVisible() && (Plain(a->text()) == item || Plain(a->toolTip()) == item))
            if (QWidget* button = bar->widgetForAction(a)) return WholeOf(button);
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
      if (view->objectName().compare(head, Qt::CaseInsensitive) == 0) return ItemIn(view, item);
    // A view with no id of its own by its class.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
      if (view->objectName().isEmpty() && head == view->metaObject()->className() && view->isVisible())
        return ItemIn(view, item);
    return "none";
  }
  const QString text = Plain(path);
  if (auto* bar = window->findChild<QMenuBar*>())
    for (QAction* a : bar->actions())
      if (a->isVisible() && Plain(a->text()) == text) return Rect(bar, bar->actionGeometry(a));
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isVisible() && Plain(b->text()) == text) return ClickArea(b);
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    for (QAction* a : bar->actions())
      if (a->isVisible() && Plain(a->text()) == text)
        if (QWidget* button = bar->widgetForAction(a)) return WholeOf(button);
  for (QTabBar* tabs : window->findChildren<QTabBar*>())
    for (int i = 0; i < tabs->count(); ++i)
      if (Plain(tabs->tabText(i)) == text) return Rect(tabs, tabs->tabRect(i));
  for (QWidget* w : window->findChildren<QWidget*>())
    if (w->objectName().compare(text, Qt::CaseInsensitive) == 0 && w->isVisible()) return WholeOf(w);
  return "none";
}

std::string PopupItem(const QString& item) {
  QWidget* popup = QApplication::activePopupWidget();
  if (popup == nullptr) return "none";
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    for (QAction* a : menu->actions())
      if (a->isVisible() && Plain(a->text()) == item) return Rect(menu, menu->actionGeometry(a));
    return "none";
  }
  for (QAbstractItemView* view : popup->findChildren<QAbstractItemView*>())
    if (view->isVisible()) return ItemIn(view, item);
  return "none";
}

std::string Windows() {
  std::string lines;
  QWidget* modal = QApplication::activeModalWidget();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
    lines += IdOf(w).toStdString() + "\t" + w->windowTitle().toStdString() + "\t" +
             std::to_string(w->windowHandle() != nullptr ? w->windowHandle()->winId() : 0) + "\t" +
             (w->isEnabled() ? "1" : "0") + "\t" + (w == modal ? "1" : "0") + "\t" + (w->isActiveWindow() ? "1" : "0") +
             "\n";
  }
  return lines;
}

int& Clicks() {
  static int clicks = 0;
  return clicks;
}

// The key presses given to the program's widgets, and the window of the last.
struct Keys {
  int count = 0;
  QString window;
};
Keys& KeysTaken() {
  static Keys keys;
  return keys;
}

// The buttons pressed, and the last one ("window\tcaption").
struct Pressed {
  int count = 0;
  std::string last;
};
Pressed& PressedButtons() {
  static Pressed pressed;
  return pressed;
}

// What a widget that takes keys shows.
QString Shown(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* text = qobject_cast<QPlainTextEdit*>(w)) return text->toPlainText();
  if (auto* text = qobject_cast<QTextEdit*>(w)) return text->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
  if (auto* button = qobject_cast<QAbstractButton*>(w))
    return Plain(button->text()) + (button->isCheckable() && button->isChecked() ? " (checked)" : "");
  if (auto* tabs = qobject_cast<QTabBar*>(w)) return Plain(tabs->tabText(tabs->currentIndex()));
  // A menu bar: its current item, where it has one (the keys move along it).
  if (auto* bar = qobject_cast<QMenuBar*>(w))
    return bar->activeAction() != nullptr ? Plain(bar->activeAction()->text()) : QString();
  if (auto* slider = qobject_cast<QAbstractSlider*>(w)) return QString::number(slider->value());
  if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
    const QModelIndex current = view->currentIndex();
    return current.isValid() ? current.data().toString() : QString();
  }
  // A scrolled picture: where it is scrolled to.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
    return QString::number(area->horizontalScrollBar()->value()) + "," +
           QString::number(area->verticalScrollBar()->value());
  return {};
}

std::string Focused() {
  QWidget* w = QApplication::focusWidget();
  if (w == nullptr || !w->isVisible()) return "none";
  const auto* edit = qobject_cast<const QLineEdit*>(w);
  const bool typing = edit != nullptr && !edit->isReadOnly();
  return (IdOf(w->window()) + "\t" + w->metaObject()->className() + "\t" + w->objectName() + "\t" +
          Shown(w).replace('\n', ' ').replace('\t', ' ') + "\t" + (typing ? "1" : "0"))
      .toStdString();
}

std::string MenusOf(QWidget* window) {
  std::string lines;
  if (auto* bar = window->findChild<QMenuBar*>())
    for (QAction* a : bar->actions())
      if (a->isVisible() && a->menu() != nullptr) lines += Plain(a->text()).toStdString() + "\n";
  return lines;
}

std::string ListsOf(QWidget* window) {
  std::string lines;
  int count = 0;
  for (QComboBox* list : window->findChildren<QComboBox*>()) {
    ++count;
    if (!list->isVisible() || !list->isEnabled() || list->count() == 0) continue;
    const QString id = list->objectName().isEmpty() ? "QComboBox#" + QString::number(count) : list->objectName();
    lines += id.toStdString() + "\t" + WholeOf(list) + "\n";
  }
  return lines;
}

// One line of "offers" or "popups"; none for a place not on the screen.
std::string Offer(const char* kind, const QString& path, const std::string& place) {
  if (place == "none" || path.isEmpty() || path.endsWith('>') || path.contains('\t')) return {};
  return std::string(kind) + "\t" + path.toStdString() + "\t" + place + "\n";
}

// Usable: of the window itself (not of a window it owns), shown and taking
// input.
bool Usable(const QWidget* w, const QWidget* window) {
  return w->window() == window && w->isVisible() && w->isEnabled();
}

// The items of a list view a person sees, by the path "place" takes: the
// list's id, or its class where it has none.
std::string ListItems(QAbstractItemView* view, const QString& head) {
  std::string lines;
  const QAbstractItemModel* model = view->model();
  if (model == nullptr) return lines;
  auto* list = qobject_cast<QListView*>(view);
  const int column = list != nullptr ? list->modelColumn() : 0;
  for (int row = 0; row < model->rowCount(view->rootIndex()) && row < 200; ++row) {
    const QModelIndex index = model->index(row, column, view->rootIndex());
    if (!(model->flags(index) & Qt::ItemIsEnabled)) continue;
    const QRect item = view->visualRect(index);
    if (!item.isValid() || !view->viewport()->rect().intersects(item)) continue;
    const QString text = Plain(index.data().toString());
    if (!text.isEmpty())
      lines += Offer("item", head.isEmpty() ? text : head + ">" + text, Rect(view->viewport(), item));
  }
  return lines;
}

std::string Offers(QWidget* window) {
  std::string lines;
  std::set<QString> paths;
  const auto add = [&](const char* kind, const QString& path, const std::string& place) {
    if (paths.insert(path).second) lines += Offer(kind, path, place);
  };
  if (auto* bar = window->findChild<QMenuBar*>(); bar != nullptr && Usable(bar, window))
    for (QAction* a : bar->actions())
      if (a->isVisible() && a->isEnabled() && !a->isSeparator())
        add(a->menu() != nullptr ? "menu" : "click", Plain(a->text()), Rect(bar, bar->actionGeometry(a)));
  for (QToolBar* bar : window->findChildren<QToolBar*>())
    if (Usable(bar, window))
      for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator())
          if (QWidget* button = bar->widgetForAction(a); button != nullptr && Usable(button, window)) {
            // A button of a toolbar without an id by its text alone.
            const QString text = Plain(a->text()).isEmpty() ? Plain(a->toolTip()) : Plain(a->text());
            add("click", bar->objectName().isEmpty() ? Plain(a->text()) : bar->objectName() + ">" + text,
                WholeOf(button));
          }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!Usable(b, window) || qobject_cast<QToolBar*>(b->parentWidget()) != nullptr) continue;
    add("click", Plain(b->text()).isEmpty() ? b->objectName() : Plain(b->text()), ClickArea(b));
  }
  for (QTabBar* tabs : window->findChildren<QTabBar*>())
    if (Usable(tabs, window))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabEnabled(i)) add("click", Plain(tabs->tabText(i)), Rect(tabs, tabs->tabRect(i)));
  for (QComboBox* combo : window->findChildren<QComboBox*>())
    if (Usable(combo, window) && !combo->objectName().isEmpty()) add("list", combo->objectName(), WholeOf(combo));
  for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
    if (!Usable(view, window)) continue;
    lines +=
        ListItems(view, view->objectName().isEmpty() ? QString(view->metaObject()->className()) : view->objectName());
  }
  for (QLineEdit* edit : window->findChildren<QLineEdit*>())
    if (Usable(edit, window) && !edit->isReadOnly() && !edit->objectName().isEmpty() &&
        qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr)
      add("text", edit->objectName(), WholeOf(edit));
  for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
    if (Usable(edit, window) && !edit->isReadOnly() && !edit->objectName().isEmpty())
      add("text", edit->objectName(), WholeOf(edit));
  return lines;
}

std::string Popups() {
  QWidget* popup = QApplication::activePopupWidget();
  if (popup == nullptr) return {};
  std::string lines;
  if (auto* menu = qobject_cast<QMenu*>(popup)) {
    for (QAction* a : menu->actions())
      if (a->isVisible() && a->isEnabled() && !a->isSeparator())
        lines += Offer(a->menu() != nullptr ? "menu" : "item", Plain(a->text()), Rect(menu, menu->actionGeometry(a)));
    return lines;
  }
  for (QAbstractItemView* view : popup->findChildren<QAbstractItemView*>())
    if (view->isVisible()) lines += ListItems(view, QString());
  return lines;
}

std::string Answer(const std::string& question) {
  const QString line = QString::fromStdString(question).trimmed();
  const QString verb = line.section(' ', 0, 0);
  if (verb == "windows") return Windows();
  if (verb == "clicks") return std::to_string(Clicks()) + "\n";
  if (verb == "focus") return Focused() + "\n";
  if (verb == "focusplace") {
    QWidget* w = QApplication::focusWidget();
    return (w != nullptr ? WholeOf(w) : std::string("none")) + "\n";
  }
  if (verb == "keys") return std::to_string(KeysTaken().count) + "\t" + KeysTaken().window.toStdString() + "\n";
  if (verb == "pressed") return std::to_string(PressedButtons().count) + "\t" + PressedButtons().last + "\n";
  if (verb == "menus") {
    QWidget* window = WindowNamed(line.section(' ', 1, 1));
    return window != nullptr ? MenusOf(window) : std::string();
  }
  if (verb == "lists") {
    QWidget* window = WindowNamed(line.section(' ', 1, 1));
    return window != nullptr ? ListsOf(window) : std::string();
  }
  if (verb == "box") {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return (box != nullptr && box->isVisible() ? box->text().toStdString() : std::string("none")) + "\n";
  }
  if (verb == "offers") {
    QWidget* window = WindowNamed(line.section(' ', 1, 1));
    return window != nullptr ? Offers(window) : std::string();
  }
  if (verb == "popups") return Popups();
  if (verb == "popup") return PopupItem(Plain(line.section(' ', 1))) + "\n";
  if (verb == "place") {
    QWidget* window = WindowNamed(line.section(' ', 1, 1));
    return (window != nullptr ? Place(window, line.section(' ', 2)) : std::string("none")) + "\n";
  }
  return "none\n";
}

// Counts the presses of buttons and keys a widget of the program is given (a
// press on a window that takes no input reaches none), and the buttons
// pressed, as each button is readied to be shown. A key press that its
// widget leaves goes on to the widgets around it: it counts once, for the
// window of the widget that had it first.
class ClickCounter : public QObject {
 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    if (event->type() == QEvent::MouseButtonPress) ++Clicks();
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key != lastKey_ || key->timestamp() != lastTime_) {
        lastKey_ = key;
        lastTime_ = key->timestamp();
        ++KeysTaken().count;
        KeysTaken().window = IdOf(static_cast<QWidget*>(object)->window());
      }
    }
    if (event->type() == QEvent::Polish)
      if (auto* button = qobject_cast<QAbstractButton*>(object);
          button != nullptr && !button->property(kWatched).isValid()) {
        button->setProperty(kWatched, true);
        QObject::connect(button, &QAbstractButton::clicked, button, [button] {
          ++PressedButtons().count;
          PressedButtons().last = (IdOf(button->window()) + "\t" + Plain(button->text())).toStdString();
        });
      }
    return false;
  }

 private:
  static constexpr const char* kWatched = "tvrProbeWatched";
  const QKeyEvent* lastKey_ = nullptr;
  quint64 lastTime_ = 0;
};

// Keeps the screen steady (TVR_UI_STEADY): tool tips never come up.
class NoToolTips : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

void Serve(int listener) {
  const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  if (connection < 0) return;
  // The test writes its question whole before it reads.
  timeval limit{1, 0};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string question;
  char c = 0;
  while (::read(connection, &c, 1) == 1 && c != '\n') question += c;
  const std::string answer = Answer(question) + "\n";
  // A test that gave up waiting (the program busy on a loaded machine) has
  // closed its end: the answer is dropped, and the program goes on rather
  // than being ended by SIGPIPE.
  for (size_t done = 0; done < answer.size();) {
    const ssize_t n = ::send(connection, answer.data() + done, answer.size() - done, MSG_NOSIGNAL);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(connection);
}

void StartProbe() {
  const char* folder = std::getenv("TVR_UI_PROBE");
  if (folder == nullptr || *folder == '\0') return;
  const std::string path = std::string(folder) + "/" + std::to_string(::getpid());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return;
  path.copy(address.sun_path, path.size());
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener < 0) return;
  ::unlink(path.c_str());
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0) {
    ::close(listener);
    return;
  }
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new ClickCounter);
  // A text box's caret shown steadily, not blinking, so that a control can
  // be compared with itself as drawn at another moment.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  if (std::getenv("TVR_UI_STEADY") != nullptr) app->installEventFilter(new NoToolTips);
  auto* notifier = new QSocketNotifier(listener, QSocketNotifier::Read, app);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [listener] { Serve(listener); });
  QObject::connect(app, &QCoreApplication::aboutToQuit, [path] { ::unlink(path.c_str()); });
}

__attribute__((constructor)) void LoadProbe() {
  if (std::getenv("TVR_UI_PROBE") != nullptr) qAddPreRoutine(&StartProbe);
}

}  // namespace
