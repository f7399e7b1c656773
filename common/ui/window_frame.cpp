#include "common/ui/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "common/ui/x11_properties.h"

namespace tvr {

namespace {

// The window's frame, kept on the window itself, where every copy of this
// code (a program and its window module each carry one) finds it.
constexpr const char* kFrameProperty = "tvrWindowFrame";
// Set on the application once a watch is installed, by whichever copy.
constexpr const char* kWatchProperty = "tvrWindowFrameWatch";
// Set on a window while the program itself has it minimised (the backdrop
// follows the main window so): the window system's late word on its state
// may then come as a minimise of its own, which must not bring it back.
constexpr const char* kMinimizedByProgramProperty = "tvrMinimizedByProgram";
// Set on a window that takes every key itself (LetEveryKeyReach).
constexpr const char* kEveryKeyProperty = "tvrEveryKeyReaches";

enum FrameBit : int { kTitleBar = 1, kCloseBox = 2, kMinimizeBox = 4, kMaximizeBox = 8, kMovable = 16, kTaskBar = 32 };

int Encode(const WindowFrame& f) {
  return (f.titleBar ? kTitleBar : 0) | (f.closeBox ? kCloseBox : 0) | (f.minimizeBox ? kMinimizeBox : 0) |
         (f.maximizeBox ? kMaximizeBox : 0) | (f.movable ? kMovable : 0) | (f.taskBar ? kTaskBar : 0);
}

WindowFrame Decode(int bits) {
  return WindowFrame{.titleBar = (bits & kTitleBar) != 0,
                     .closeBox = (bits & kCloseBox) != 0,
                     .minimizeBox = (bits & kMinimizeBox) != 0,
                     .maximizeBox = (bits & kMaximizeBox) != 0,
                     .movable = (bits & kMovable) != 0,
                     .taskBar = (bits & kTaskBar) != 0};
}

// The flags that draw a frame; the rest (the window's kind, staying on top
// or below) are the window's own.
constexpr Qt::WindowFlags kFrameFlags =
    Qt::CustomizeWindowHint | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
    Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint | Qt::WindowFullscreenButtonHint;

Qt::WindowFlags FlagsOf(const WindowFrame& f) {
  if (!f.titleBar) return Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // The system menu goes with the buttons, as a control box holds both.
  if (f.closeBox || f.minimizeBox || f.maximizeBox) flags |= Qt::WindowSystemMenuHint;
  if (f.closeBox) flags |= Qt::WindowCloseButtonHint;
  if (f.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  if (f.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

// Whether `window` is a visible modal window or lies under one (the window
// it was opened over, and that window's, and so on).
bool HoldsModalWindow(const QWidget& window) {
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || !top->isModal()) continue;
    for (const QWidget* w = top; w != nullptr; w = w->parentWidget())
      if (w->window() == &window) return true;
  }
  return false;
}

// Whether a window that the window system minimised comes back: one
// without a minimise button, a modal window and a window under one do,
// unless the program minimised it itself. Window managers minimise a
// window's dialogs with it (openbox also the window a dialog belongs to,
// when the dialog is minimised): a window minimised with the window it
// belongs to stays with that one, unless that one comes back too or the
// person minimised this window itself (`target`, the window last
// activated: a window manager activates the window whose button is pressed).
bool ComesBack(const QWidget& window, const QWidget* target) {
  if (window.property(kMinimizedByProgramProperty).toBool()) return false;
  const std::optional<WindowFrame> frame = FrameOf(window);
  if (!(frame && !frame->minimizeBox) && !HoldsModalWindow(window)) return false;
  const QWidget* owner = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  return owner == nullptr || !owner->isMinimized() || &window == target || ComesBack(*owner, target);
}

// Writes the Motif hints that keep `window` in place over those Qt wrote
// when it made the window. X11 only.
void KeepInPlace(QWidget& window, const WindowFrame& frame) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t atom = X11Atom(connection, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  MotifHints hints{};
  const std::vector<uint32_t> written = X11Values(connection, id, atom, atom);
  if (written.size() >= hints.size()) std::copy_n(written.begin(), hints.size(), hints.begin());
  hints = HintsThatKeepInPlace(hints, frame);
  SetX11Values(connection, id, atom, atom, std::vector<uint32_t>(hints.begin(), hints.end()));
}

// Adds "skip the task bar" to the window-manager state of `window` before it
// is mapped; Qt adds its own states to those it finds there. X11 only.
void KeepOffTheTaskBar(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = X11Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip = X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == XCB_ATOM_NONE || skip == XCB_ATOM_NONE) return;
  std::vector<uint32_t> states = X11Values(connection, id, state, XCB_ATOM_ATOM);
  if (std::find(states.begin(), states.end(), skip) != states.end()) return;
  states.push_back(skip);
  SetX11Values(connection, id, state, XCB_ATOM_ATOM, states);
}

// The one watch of the application: it sees every window's close, change of
// state, activation and showing, and keeps each framed window to its frame.
class FrameWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Close && type != QEvent::WindowStateChange && type != QEvent::Show &&
        type != QEvent::WindowActivate && type != QEvent::KeyPress)
      return false;
    if (!object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    if (!window->isWindow()) return false;
    if (type == QEvent::WindowActivate) {
      lastActive_ = window;
      return false;
    }
    const std::optional<WindowFrame> frame = FrameOf(*window);
    // Escape that no control of the window took: a dialog would take it as
    // its close, which a window without a close box does not offer.
    if (type == QEvent::KeyPress)
      return frame && !frame->closeBox && !window->property(kEveryKeyProperty).toBool() &&
             static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    // Spontaneous events are the window system's (the window manager's, the
    // person's on its frame); the program's own closes and changes of state
    // are not, and pass.
    if (type == QEvent::Close) {
      if (!event->spontaneous() || !frame || frame->closeBox) return false;
      event->ignore();
      return true;
    }
    if (type == QEvent::WindowStateChange) {
      if (!event->spontaneous())
        window->setProperty(kMinimizedByProgramProperty, window->isMinimized());
      else if (window->isMinimized())
        // Once the window system's other news of the moment has come in
        // (the window this one belongs to, minimised with it); the window
        // the person acted on is the one active now, before the window
        // manager activates another.
        QTimer::singleShot(0, window, [window, target = lastActive_] { Restore(*window, target); });
      return false;
    }
    if (!event->spontaneous() && frame) {
      if (!frame->movable) KeepInPlace(*window, *frame);
      if (!frame->taskBar) KeepOffTheTaskBar(*window);
    }
    return false;
  }

 private:
  static void Restore(QWidget& window, const QPointer<QWidget>& target) {
    if (window.isMinimized() && ComesBack(window, target))
      window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  }

  QPointer<QWidget> lastActive_;
};

}  // namespace

void WatchWindowFrames() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->property(kWatchProperty).toBool()) return;
  app->installEventFilter(new FrameWatch(app));
  app->setProperty(kWatchProperty, true);
}

void SetWindowFrame(QWidget& window, WindowFrame frame) {
  window.setWindowFlags((window.windowFlags() & ~kFrameFlags) | FlagsOf(frame));
  window.setProperty(kFrameProperty, Encode(frame));
  WatchWindowFrames();
}

void LetEveryKeyReach(QWidget& window) { window.setProperty(kEveryKeyProperty, true); }

std::optional<WindowFrame> FrameOf(const QWidget& window) {
  const QVariant bits = window.property(kFrameProperty);
  if (!bits.isValid()) return std::nullopt;
  return Decode(bits.toInt());
}

MotifHints HintsThatKeepInPlace(MotifHints qtHints, const WindowFrame& frame) {
  // The hints' first field says which of the others count; the functions
  // are what the window manager may do to the window (moving among them).
  constexpr uint32_t kFunctionsCount = 1;
  constexpr uint32_t kResize = 2, kMinimize = 8, kMaximize = 16, kClose = 32;
  qtHints[0] |= kFunctionsCount;
  qtHints[1] = kResize | (frame.minimizeBox ? kMinimize : 0) | (frame.maximizeBox ? kMaximize : 0) |
               (frame.closeBox ? kClose : 0);
  return qtHints;
}

}  // namespace tvr
