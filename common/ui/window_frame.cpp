#include "common/ui/window_frame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "common/ui/window_caption.h"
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
// The state the program last gave a window (minimised, maximised, ...).
constexpr const char* kProgramStateProperty = "tvrProgramState";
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
  // A window that draws its own caption asks for no frame: a window manager
  // that draws one may draw a close button on it all the same.
  if (!f.titleBar || DrawsItsOwnCaption(f)) return Qt::FramelessWindowHint;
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

// Whether the window manager is asked to give `window` the keys: a window
// the person works in (not a menu, a tip, a backdrop kept under the others,
// nor one shown without taking the focus), shown and taking input.
bool TakesKeys(const QWidget* window) {
  if (window == nullptr || !window->isWindow() || !window->isVisible() || !window->isEnabled() || window->isMinimized())
    return false;
  const Qt::WindowType kind = window->windowType();
  return kind != Qt::Popup && kind != Qt::ToolTip && kind != Qt::SplashScreen &&
         !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
         !window->windowFlags().testAnyFlags(Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnBottomHint);
}

// A window kept under the program's others that only sets them off (the
// backdrop).
bool IsBackdrop(const QWidget& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnBottomHint); }

// The window `window` was opened over: its parent's, else the one the
// window system knows it by (a dialog opened over no widget belongs to the
// window active then).
QWidget* OpenedOver(const QWidget& window) {
  if (window.parentWidget() != nullptr) return window.parentWidget()->window();
  const QWindow* handle = window.windowHandle();
  const QWindow* over = handle != nullptr ? handle->transientParent() : nullptr;
  if (over == nullptr) return nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowHandle() == over) return top;
  return nullptr;
}

std::function<void(QWidget&)>& KeysGiver() {
  static std::function<void(QWidget&)> give;
  return give;
}

// Gives `window` the keys. On X11 the window manager is asked as a task bar
// asks for the person (AskToActivate), which openbox grants to every window;
// Qt's own request (activateWindow) speaks for the program, and openbox
// turns that down for a window opened over another whose windows have not
// the focus (its rule against windows stealing the focus).
void GiveKeys(QWidget& window) {
  if (KeysGiver()) {
    KeysGiver()(window);
    return;
  }
  if (xcb_connection_t* connection = X11Connection())
    AskToActivate(connection, static_cast<xcb_window_t>(window.winId()));
}

// Compares where Qt has the window `id` with where the X server has it and,
// where they differ, asks the window manager to configure the window as it
// stands (its own size, nothing moved). A window manager answers a request
// that changes nothing with the window's place on the screen (a synthetic
// ConfigureNotify, ICCCM 4.1.5), and Qt takes its place from that answer.
void CheckPlace(xcb_window_t id) {
  QWidget* window = QWidget::find(id);
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || window == nullptr || !window->isWindow() || !window->isVisible() ||
      window->windowHandle() == nullptr)
    return;
  const Qt::WindowType kind = window->windowType();
  if (kind == Qt::Popup || kind == Qt::ToolTip || window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint))
    return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return;
  xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr);
  xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
  // A window mapped again after a minimise keeps the maximising Qt has for
  // it: a window manager may have let it go meanwhile (openbox, when a
  // minimised modal window comes back at once, and the backdrop with it),
  // and Qt's word on the window's state then reached it only as a property,
  // which a window manager reads before the window is first mapped.
  if (window->isMaximized() && !window->isMinimized() && !X11Maximized(connection, id)) AskToMaximize(connection, id);
  if (at != nullptr && size != nullptr && QPoint(at->dst_x, at->dst_y) != window->windowHandle()->position()) {
    const uint32_t values[] = {size->width, size->height};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
  }
  std::free(at);
  std::free(size);
}

// Qt learns where a window stands from the X server's word when it is
// configured, asking the server for its place on the screen as it reads
// that word. Read while the window manager takes the window in (the window
// already in the manager's frame, the frame not placed yet), the answer is
// the frame's first place, the screen's corner, and nothing corrects it: the
// window's menus then drop in the corner. Each window mapped has its place
// checked once Qt has read all that came before (CheckPlace).
class PlaceWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    const xcb_window_t mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
    QTimer::singleShot(0, qApp, [mapped] { CheckPlace(mapped); });
    return false;
  }
};

// The one watch of the application: it sees every window's close, change of
// state, activation, showing and hiding, keeps each framed window to its
// frame, and keeps the keys in the program's windows.
class FrameWatch : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize) {
      KeepUnderOwnCaption(*object, *event);
      return false;
    }
    if (type != QEvent::Close && type != QEvent::WindowStateChange && type != QEvent::Show &&
        type != QEvent::WindowDeactivate && type != QEvent::WindowActivate && type != QEvent::KeyPress)
      return false;
    if (!object->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(object);
    if (!window->isWindow()) return false;
    if (type == QEvent::WindowActivate) {
      if (IsBackdrop(*window)) {
        BackdropActivated(*window);
        return false;
      }
      lastActive_ = window;
      everActive_ = true;
      Met(*window);
      return false;
    }
    // A window loses the activation as it is hidden, before it hears of its
    // hiding.
    if (type == QEvent::WindowDeactivate) {
      if (window->isHidden()) Hidden(*window);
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
      if (!event->spontaneous()) {
        window->setProperty(kMinimizedByProgramProperty, window->isMinimized());
        window->setProperty(kProgramStateProperty, static_cast<int>(window->windowState()));
      } else if (window->isMinimized()) {
        // Once the window system's other news of the moment has come in
        // (the window this one belongs to, minimised with it); the window
        // the person acted on is the one active now, before the window
        // manager activates another.
        QTimer::singleShot(0, window, [window, target = lastActive_] { Restore(*window, target); });
      } else if (frame && !frame->maximizeBox && !window->isMaximized()) {
        QTimer::singleShot(0, window, [window] { KeepMaximized(*window); });
      }
      return false;
    }
    if (!event->spontaneous() && frame) {
      KeepUnderOwnCaption(*window, *event);
      if (!frame->movable) KeepInPlace(*window, *frame);
      if (!frame->taskBar) KeepOffTheTaskBar(*window);
    }
    if (!event->spontaneous()) Shown(*window, frame);
    return false;
  }

 private:
  // Window managers give the focus to a window as it is shown, and back to
  // the window under one that closes, but openbox gives it to none that is
  // kept out of the task bar: the keys would go to another program's window
  // or nowhere. The program asks for them, once the window system has the
  // window (after its showing or hiding is done): for a window kept out of
  // the task bar that shows while the program has the focus, and for the
  // program's first window.
  void Shown(QWidget& window, const std::optional<WindowFrame>& frame) {
    Met(window);
    if (!TakesKeys(&window)) return;
    const bool first = !everActive_;
    if (!first && (!frame || frame->taskBar || QApplication::activeWindow() == nullptr)) return;
    QTimer::singleShot(0, &window, [this, shown = QPointer<QWidget>(&window)] {
      if (!TakesKeys(shown) || QApplication::activeWindow() == shown) return;
      // A question asked over it meanwhile has the keys.
      const QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == shown) GiveKeys(*shown);
    });
  }

  // A window the person worked in (the active one) that closes or hides
  // gives the keys back: to the window the program opened meanwhile (a
  // question, the next window), else to the window it was opened over, else
  // to the program's window the person met last. A window closed while the
  // person works elsewhere takes nothing from there; a program that has set
  // its windows aside (it started another beside it) gives nothing.
  void Hidden(QWidget& window) {
    const int hiddenAt = ++count_;
    QTimer::singleShot(0, this, [this, hiddenAt, over = QPointer<QWidget>(OpenedOver(window))] {
      QWidget* target = QApplication::activeModalWidget();
      if (!TakesKeys(target)) target = LastMet(hiddenAt);
      if (target == nullptr && TakesKeys(over)) target = over;
      if (target == nullptr) target = LastMet(0);
      if (target == nullptr) return;
      const QWidget* now = QApplication::activeWindow();
      if (now == target || (now != nullptr && TakesKeys(now))) return;
      GiveKeys(*target);
    });
  }

  // The person meets `window`: it is shown or activated.
  void Met(QWidget& window) {
    std::erase_if(met_, [&](const auto& m) { return m.first == nullptr || m.first == &window; });
    met_.emplace_back(&window, ++count_);
  }

  // The window taking keys that the person met last, after the count `since`.
  QWidget* LastMet(int since) const {
    for (auto m = met_.rbegin(); m != met_.rend() && m->second > since; ++m)
      if (TakesKeys(m->first)) return m->first;
    return nullptr;
  }

  // The backdrop has nothing to type into: activated (brought back with
  // the main window, clicked, chosen in the window manager's list), it hands
  // the keys on to the program's top window, the question asked where there
  // is one, else the window the person met last. A program whose windows are
  // set aside (greyed, hand_back.h) hands them on to the program it started.
  void BackdropActivated(QWidget& backdrop) {
    QTimer::singleShot(0, this, [this, backdrop = QPointer<QWidget>(&backdrop)] {
      if (backdrop == nullptr || QApplication::activeWindow() != backdrop || !backdrop->isEnabled()) return;
      QWidget* target = QApplication::activeModalWidget();
      if (!TakesKeys(target)) target = LastMet(0);
      if (target != nullptr) GiveKeys(*target);
    });
  }

  // A window that comes back comes back as the program last had it: the
  // window system's word on a minimise that came late (the program had
  // minimised the window and brought it back meanwhile) may have dropped
  // its maximising.
  static void Restore(QWidget& window, const QPointer<QWidget>& target) {
    if (!window.isMinimized() || !ComesBack(window, target)) return;
    Qt::WindowStates state = window.windowState() & ~Qt::WindowMinimized;
    const QVariant asked = window.property(kProgramStateProperty);
    if (asked.isValid() && !Qt::WindowStates(asked.toInt()).testFlag(Qt::WindowMinimized))
      state = Qt::WindowStates(asked.toInt()) & ~Qt::WindowActive;
    window.setWindowState(state);
  }

  // A window the program maximised stays so where its frame offers no
  // maximise button: openbox draws one all the same (and lets a double-click
  // on the title bar, or its window menu, toggle the maximising), and a
  // backdrop let go of would stand with its title bar off the screen.
  static void KeepMaximized(QWidget& window) {
    const QVariant asked = window.property(kProgramStateProperty);
    if (!asked.isValid() || window.isMinimized() || window.isMaximized() || !window.isVisible()) return;
    const Qt::WindowStates state(asked.toInt());
    if (state.testFlag(Qt::WindowMaximized) && !state.testFlag(Qt::WindowMinimized))
      window.setWindowState(window.windowState() | Qt::WindowMaximized);
  }

  QPointer<QWidget> lastActive_;
  bool everActive_ = false;
  // The program's windows in the order the person met them, each with the
  // count then; the count goes on with each window hidden.
  std::vector<std::pair<QPointer<QWidget>, int>> met_;
  int count_ = 0;
};

}  // namespace

void WatchWindowFrames() {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || app->property(kWatchProperty).toBool()) return;
  app->installEventFilter(new FrameWatch(app));
  if (X11Connection() != nullptr) app->installNativeEventFilter(new PlaceWatch);
  app->setProperty(kWatchProperty, true);
}

void SetWindowFrame(QWidget& window, WindowFrame frame) {
  window.setWindowFlags((window.windowFlags() & ~kFrameFlags) | FlagsOf(frame));
  window.setProperty(kFrameProperty, Encode(frame));
  if (DrawsItsOwnCaption(frame))
    GiveOwnCaption(window);
  else
    TakeOwnCaptionAway(window);
  WatchWindowFrames();
}

void GiveKeysWith(std::function<void(QWidget&)> give) { KeysGiver() = std::move(give); }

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
