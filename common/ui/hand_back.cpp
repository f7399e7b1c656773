#include "common/ui/hand_back.h"

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/process/root_lock.h"
#include "common/ui/x11_properties.h"

namespace tvr {

namespace {

// The process that owns the X11 window `window` (_NET_WM_PID); 0 for none.
int64_t OwnerOf(xcb_connection_t* connection, uint32_t window) {
  const std::vector<uint32_t> owner =
      X11Values(connection, window, X11Atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL);
  return owner.empty() ? int64_t{0} : int64_t{owner.front()};
}

// Whether this program made `window`: its id lies in the range the X server
// gave this connection. So is told a window of its own just destroyed (a
// box answered: Qt lets its window go as it hides it), whose process can no
// longer be read, while the window manager has not yet heard of it and still
// lists it, the active one.
bool MadeHere(xcb_connection_t* connection, uint32_t window) {
  const xcb_setup_t* setup = xcb_get_setup(connection);
  return window != XCB_WINDOW_NONE && setup != nullptr &&
         (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The window manager's windows, bottom to top.
std::vector<uint32_t> Stacking(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return {};
  return X11Values(connection, screen->root, X11Atom(connection, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
}

// Whether the program `processId` shows windows on this X11 display, all of
// them minimised (_NET_WM_STATE_HIDDEN) but those kept under the others (a
// backdrop, which the program minimises after its main window: the window
// manager activates another program's window before).
bool ProgramMinimized(int64_t processId) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || processId <= 0) return false;
  const xcb_atom_t state = X11Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t hidden = X11Atom(connection, "_NET_WM_STATE_HIDDEN");
  const xcb_atom_t below = X11Atom(connection, "_NET_WM_STATE_BELOW");
  bool any = false;
  for (const uint32_t window : Stacking(connection)) {
    if (OwnerOf(connection, window) != processId) continue;
    const std::vector<uint32_t> states = X11Values(connection, window, state, XCB_ATOM_ATOM);
    if (std::find(states.begin(), states.end(), below) != states.end()) continue;
    if (std::find(states.begin(), states.end(), hidden) == states.end()) return false;
    any = true;
  }
  return any;
}

// How often, and for how long, a set-aside program looks for the windows
// of the program it started, to hand it the focus it has; and for how many
// looks in a row that program must have shown a window (standing in front,
// or just asked to come there) before it stops looking (a program shows its
// backdrop first and its main window after, and the main window must come
// to the front too).
constexpr int kFirstWindowLookMs = 100;
constexpr int kFirstWindowLooks = 600;
constexpr int kShownLooks = 30;

// Brings the program it started forward as its windows show: the
// set-aside program has the person's focus, which a window manager that
// keeps new windows from taking it (openbox) would leave with its greyed
// window. Then sends the window activations of its windows, and the clicks
// on them, on to that program: a window that was still the active one when
// it was set aside gets no new activation when clicked.
class SetAsideWatch : public QObject {
 public:
  SetAsideWatch(int64_t started, std::function<bool(int64_t)> bringForward,
                std::shared_ptr<std::vector<QPointer<QWidget>>> windows)
      : QObject(qApp), started_(started), bringForward_(std::move(bringForward)), windows_(std::move(windows)) {
    qApp->installEventFilter(this);
    if (!bringForward_) return;
    firstWindow_.setInterval(kFirstWindowLookMs);
    QObject::connect(&firstWindow_, &QTimer::timeout, this, [this] {
      shownLooks_ = !ProgramMinimized(started_) && Forward() ? shownLooks_ + 1 : 0;
      if (shownLooks_ >= kShownLooks || ++looks_ >= kFirstWindowLooks) firstWindow_.stop();
    });
    firstWindow_.start();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::MouseButtonPress) return false;
    // The window manager activates a greyed window when the person minimises
    // the started program: that program stays minimised until the person
    // clicks a greyed window (or brings it back themselves).
    if (event->type() == QEvent::WindowActivate && ProgramMinimized(started_)) return false;
    // A click on a widget inside comes on to its window: the set-aside
    // widgets take none.
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (std::find(windows_->begin(), windows_->end(), window) == windows_->end()) return false;
    // Where the started program shows no window (it is still starting, or
    // it is ending and the window manager gave the focus back here), the
    // greyed window stays where it is: lowered while it is the active one,
    // it would lie under another program's window and take the person's
    // clicks through it.
    if (bringForward_) Forward();
    return false;
  }

 private:
  // Brings the started program forward; where it shows no window, the
  // program that holds the root now through it (the started program handed
  // the root on as it ended: DERIZOZ's Diveved, GAME's Stat Program), the
  // newest holder of the root's lock.
  bool Forward() {
    if (bringForward_(started_)) return true;
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::current_path(ec);
    const int64_t holder = ec ? 0 : RootLockHolderProcess(root);
    return holder != 0 && holder != started_ && bringForward_(holder);
  }

  int64_t started_;
  std::function<bool(int64_t)> bringForward_;
  std::shared_ptr<std::vector<QPointer<QWidget>>> windows_;
  QTimer firstWindow_;
  int looks_ = 0;
  int shownLooks_ = 0;
};

}  // namespace

bool BringProgramForward(int64_t processId) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || processId <= 0) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const xcb_atom_t active = X11Atom(connection, "_NET_ACTIVE_WINDOW");
  if (active == XCB_ATOM_NONE) return false;
  const int64_t self = ::getpid();
  const auto ownerOf = [&](uint32_t window) {
    return MadeHere(connection, window) ? self : OwnerOf(connection, window);
  };
  // The window manager's windows bottom to top: the program's topmost one is
  // the one the person last worked in; this program's windows above it
  // cover it.
  const std::vector<uint32_t> windows = Stacking(connection);
  uint32_t topmost = XCB_WINDOW_NONE;
  bool covered = false;
  for (auto w = windows.rbegin(); w != windows.rend() && topmost == XCB_WINDOW_NONE; ++w) {
    const int64_t owner = ownerOf(*w);
    if (owner == processId)
      topmost = *w;
    else if (owner == self)
      covered = true;
  }
  if (topmost == XCB_WINDOW_NONE) return false;
  const std::vector<uint32_t> current = X11Values(connection, screen->root, active, XCB_ATOM_WINDOW);
  const uint32_t focused = current.empty() ? XCB_WINDOW_NONE : current.front();
  // In front already, it is left alone: asked to activate it again, the
  // window manager moves the focus anew, which closes a menu the person has
  // just opened in it. Nor is the focus taken from another application the
  // person went on to.
  if (focused == topmost && !covered) return true;
  // A window the window manager does not manage (its own, which it
  // focuses when the active window went and it found no other) is no
  // application's.
  if (focused != XCB_WINDOW_NONE && focused != topmost &&
      std::find(windows.begin(), windows.end(), focused) != windows.end()) {
    const int64_t owner = ownerOf(focused);
    if (owner != self && owner != processId) return true;
  }
  AskToActivate(connection, topmost);
  return true;
}

bool BringForwardUnlessMinimized(int64_t processId) {
  return !ProgramMinimized(processId) && BringProgramForward(processId);
}

void SetAsideUntilHandedBack(int handBack, int64_t startedProcess, std::function<void()> handedBack,
                             std::function<bool(int64_t)> bringForward) {
  if (handBack < 0) {
    if (handedBack) handedBack();
    return;
  }
  // The windows shown now; a window closed meanwhile is passed over. Each
  // window's control that had the keys gets them back with the root: a
  // window disabled loses its focus, and enabled again it gives it to none.
  auto disabled = std::make_shared<std::vector<QPointer<QWidget>>>();
  auto focused = std::make_shared<std::vector<QPointer<QWidget>>>();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !window->isEnabled()) continue;
    focused->emplace_back(window->focusWidget());
    window->setEnabled(false);
    disabled->emplace_back(window);
  }
  auto* watch = new SetAsideWatch(startedProcess, std::move(bringForward), disabled);
  // Nobody writes into the pipe: it turns readable when its last writing
  // end is closed, that is when the last program holding one has ended.
  auto* notifier = new QSocketNotifier(handBack, QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [notifier, handBack, disabled, focused, handedBack, watch] {
                     char byte = 0;
                     if (::read(handBack, &byte, 1) > 0) return;
                     notifier->setEnabled(false);
                     notifier->deleteLater();
                     delete watch;
                     ::close(handBack);
                     for (size_t i = 0; i < disabled->size(); ++i) {
                       const QPointer<QWidget>& window = (*disabled)[i];
                       if (!window) continue;
                       window->setEnabled(true);
                       const QPointer<QWidget>& focus = (*focused)[i];
                       if (focus && focus->isEnabled() && focus->window() == window)
                         focus->setFocus(Qt::OtherFocusReason);
                     }
                     if (handedBack) handedBack();
                   });
}

}  // namespace tvr
