#include "common/ui/hand_back.h"

#include <unistd.h>

#include <QAbstractNativeEventFilter>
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
#include <set>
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

// How the window manager has a window: minimised (_NET_WM_STATE_HIDDEN),
// and kept under the others (_NET_WM_STATE_BELOW: a backdrop).
struct Standing {
  bool hidden = false, below = false;
};

Standing StandingOf(xcb_connection_t* connection, uint32_t window) {
  const std::vector<uint32_t> states =
      X11Values(connection, window, X11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM);
  const auto holds = [&states](xcb_atom_t atom) {
    return std::find(states.begin(), states.end(), atom) != states.end();
  };
  return {holds(X11Atom(connection, "_NET_WM_STATE_HIDDEN")), holds(X11Atom(connection, "_NET_WM_STATE_BELOW"))};
}

// What the program `processId` shows on this X11 display, leaving out the
// windows kept under the others (a backdrop, which the program minimises
// after its main window: the window manager activates another program's
// window before): nothing, a window, or windows all minimised
// (_NET_WM_STATE_HIDDEN).
enum class Shows { kNothing, kWindow, kMinimized };

Shows ProgramShows(int64_t processId) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || processId <= 0) return Shows::kNothing;
  bool any = false;
  for (const uint32_t window : Stacking(connection)) {
    if (OwnerOf(connection, window) != processId) continue;
    const Standing standing = StandingOf(connection, window);
    if (standing.below) continue;
    if (!standing.hidden) return Shows::kWindow;
    any = true;
  }
  return any ? Shows::kMinimized : Shows::kNothing;
}

// Whether the window manager's active window is one of this program's.
bool HoldsTheKeys() {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const std::vector<uint32_t> active =
      X11Values(connection, screen->root, X11Atom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
  if (active.empty() || active.front() == XCB_WINDOW_NONE) return false;
  return MadeHere(connection, active.front()) || OwnerOf(connection, active.front()) == ::getpid();
}

// The program that holds the root now through the started one (the started
// program handed the root on as it ended: DERIZOZ's Diveved, GAME's Stat
// Program), the newest holder of the root's lock; 0 for none. Looked for
// several times a second while set aside: the watch keeps the holder found.
int64_t RootHolder() {
  static std::filesystem::path watched;
  static std::unique_ptr<RootLockHolderWatch> watch;
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::current_path(ec);
  if (ec) return 0;
  if (!watch || root != watched) {
    watched = root;
    watch = std::make_unique<RootLockHolderWatch>(root);
  }
  return watch->Holder();
}

// The window of the program `processId` that the window manager brings
// back with it: its topmost one but those kept under the others; none where
// it shows none.
xcb_window_t WindowToBringBack(int64_t processId) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || processId <= 0) return XCB_WINDOW_NONE;
  const std::vector<uint32_t> windows = Stacking(connection);
  for (auto w = windows.rbegin(); w != windows.rend(); ++w)
    if (OwnerOf(connection, *w) == processId && !StandingOf(connection, *w).below) return *w;
  return XCB_WINDOW_NONE;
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
// How often a set-aside program looks whether the person minimised the
// program it waits for, or brought it or the set-aside windows back; and
// for how many looks a program brought back may take to show again.
constexpr int kFollowLookMs = 150;
constexpr int kComingBackLooks = 20;

// Brings the program it started forward as its windows show: the
// set-aside program has the person's focus, which a window manager that
// keeps new windows from taking it (openbox) would leave with its greyed
// window. Then sends the window activations of its windows, and the clicks
// on them, on to that program: a window that was still the active one when
// it was set aside gets no new activation when clicked.
class SetAsideWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  SetAsideWatch(int64_t started, std::function<bool(int64_t)> bringForward,
                std::shared_ptr<std::vector<QPointer<QWidget>>> windows)
      : QObject(qApp), started_(started), bringForward_(std::move(bringForward)), windows_(std::move(windows)) {
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
    if (!bringForward_) return;
    firstWindow_.setInterval(kFirstWindowLookMs);
    QObject::connect(&firstWindow_, &QTimer::timeout, this, [this] {
      shownLooks_ = !GoneWithIt() && Followed().shows != Shows::kMinimized && Forward() ? shownLooks_ + 1 : 0;
      if (shownLooks_ >= kShownLooks || ++looks_ >= kFirstWindowLooks) firstWindow_.stop();
    });
    firstWindow_.start();
    if (X11Connection() == nullptr) return;
    follow_.setInterval(kFollowLookMs);
    QObject::connect(&follow_, &QTimer::timeout, this, [this] { Follow(); });
    follow_.start();
  }

  // Handed back while minimised with the program it waited for (that one
  // ended meanwhile), the program shows its windows again.
  ~SetAsideWatch() override {
    qApp->removeNativeEventFilter(this);
    if (away_ != Away::kNo) ShowOwn();
  }

  // The window manager unmaps a window it minimises and maps it again when
  // it is brought back (ICCCM): a set-aside window minimised with the
  // program waited for and mapped again was brought back by the person. Heard
  // in the order the X server saw it, where two looks at the window manager's
  // state (Follow) may both find it shown, the minimise and the way back both
  // done between them on a busy machine.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !GoneWithIt()) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t kind = event->response_type & 0x7f;
    if (kind == XCB_UNMAP_NOTIFY) {
      const xcb_window_t window = reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
      if (minimizedIds_.count(window) != 0) unmapped_.insert(window);
    } else if (kind == XCB_MAP_NOTIFY) {
      if (unmapped_.count(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window) != 0) broughtBack_ = true;
    }
    return false;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::MouseButtonPress) return false;
    // The window manager activates a greyed window when the person minimises
    // the started program (or the one holding the root through it): that
    // program stays minimised, and the greyed windows go after it (Follow).
    if (event->type() == QEvent::WindowActivate && (GoneWithIt() || Followed().shows == Shows::kMinimized))
      return false;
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
    if (!bringForward_) return false;
    if (const Waited followed = Followed();
        event->type() == QEvent::MouseButtonPress && followed.shows == Shows::kMinimized)
      BringProgramBack(followed.process);
    else
      Forward();
    return false;
  }

 private:
  // Brings the started program forward; where it shows no window, the
  // program that holds the root now through it (the started program handed
  // the root on as it ended: DERIZOZ's Diveved, GAME's Stat Program), the
  // newest holder of the root's lock. Brought back with a chain, the
  // chain's newest program first: the started program set aside in turn
  // would only pass the keys on, its greyed window on top meanwhile, and
  // the window manager may not yet have done the ask for the newest one
  // that ComeBack sent when this program reads the keys as its own.
  bool Forward() {
    if (newest_ != 0 && bringForward_(newest_)) return true;
    if (bringForward_(started_)) return true;
    const int64_t holder = RootHolder();
    return holder != 0 && holder != started_ && bringForward_(holder);
  }

  // The set-aside windows go with the program this one waits for (the
  // started one, or where it shows nothing, the one holding the root now
  // through it): minimised with it by the person, they are minimised too,
  // so that the window manager leaves the keys on no greyed window; brought
  // back, they come back too, and the person brings either back (the
  // window list, Alt+Tab, a click): the program waited for comes back on
  // top with the keys.
  void Follow() {
    const auto [followed, shows] = Followed();
    // A look that finds no window of it (a program between two, or a helper
    // process that held the root for a moment) changes nothing.
    if (shows == Shows::kNothing) return;
    const bool minimized = shows == Shows::kMinimized;
    if (GoneWithIt() && minimized && broughtBack_) {
      // A set-aside window brought back, perhaps before a look found it
      // minimised: the program waited for comes back with it and over it.
      ComeBack(followed);
      away_ = Away::kComingBack;
      return;
    }
    switch (away_) {
      case Away::kNo:
        if (minimized)
          MinimizeOwn();
        else if (bringForward_ && (ProgramShows(::getpid()) == Shows::kMinimized || HoldsTheKeys()))
          // The person minimised the set-aside windows themselves: the
          // program waited for, still shown, holds the keys, which the
          // window manager would leave nowhere (openbox gives them to no
          // window kept out of the task bar, Scorvex's), or with another
          // set-aside program's greyed window that goes down in turn. So too
          // where a greyed window holds them with no activation heard of (a
          // backdrop brought back late on a busy machine, which Qt does not
          // report as activated while disabled).
          bringForward_(followed);
        return;
      case Away::kGoing:
        if (!minimized)
          ComeBack(followed);
        else if (ProgramShows(::getpid()) != Shows::kWindow)
          away_ = Away::kAway;
        return;
      case Away::kAway:
        if (!minimized) {
          ComeBack(followed);
        } else if (ProgramShows(::getpid()) == Shows::kWindow) {
          // A set-aside window brought back: the program waited for comes
          // back with it and over it.
          ComeBack(followed);
          away_ = Away::kComingBack;
        }
        return;
      case Away::kComingBack:
        // Asked again until it shows: a window manager busy with the
        // windows shown may not have had the first ask.
        if (!minimized || ++comingBackLooks_ >= kComingBackLooks)
          away_ = Away::kNo;
        else
          BringProgramBack(followed);
        return;
    }
  }

  // Whether the set-aside windows are minimised, or being minimised, with
  // the program waited for.
  bool GoneWithIt() const { return away_ == Away::kGoing || away_ == Away::kAway; }

  // The program waited for, with what it shows.
  struct Waited {
    int64_t process = 0;
    Shows shows = Shows::kNothing;
  };
  Waited Followed() const {
    if (const Shows shows = ProgramShows(started_); shows != Shows::kNothing) return {started_, shows};
    const int64_t holder = RootHolder();
    if (holder == 0 || holder == ::getpid()) return {};
    return {holder, ProgramShows(holder)};
  }

  // Minimises the set-aside windows but the backdrop, which follows its
  // main window; the backdrop brought back by the person (a window list
  // names it too) brings them back all the same.
  void MinimizeOwn() {
    minimized_.clear();
    minimizedIds_.clear();
    unmapped_.clear();
    broughtBack_ = false;
    // All are named before any goes down: the backdrop goes down at once
    // with its main window.
    std::vector<QPointer<QWidget>> shown;
    for (const QPointer<QWidget>& window : *windows_)
      if (window && window->isVisible() && !window->isMinimized()) {
        shown.emplace_back(window);
        minimizedIds_.insert(static_cast<xcb_window_t>(window->winId()));
      }
    for (const QPointer<QWidget>& window : shown)
      if (window && !window->isMinimized() && !window->windowFlags().testFlag(Qt::WindowStaysOnBottomHint)) {
        minimized_.emplace_back(window);
        window->showMinimized();
      }
    away_ = Away::kGoing;
  }

  void ShowOwn() {
    for (const QPointer<QWidget>& window : minimized_)
      if (window) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    minimized_.clear();
  }

  // The set-aside windows shown again, and the program waited for brought
  // forward over them until it has stood in front for a while. A window
  // manager activates a window it brings back from minimised (openbox: each
  // one mapped again), over the program waited for: the newest program of
  // the chain (the newest holder of the root, where the one waited for is
  // set aside in turn) is asked for at once, behind the windows shown, so
  // that the window manager puts it back on top in the same breath rather
  // than once this program has heard of its greyed windows' activation,
  // which on a busy machine is long enough for the person to see a greyed
  // window on top and type into it.
  void ComeBack(int64_t followed) {
    // The window to ask for is found before the set-aside windows show, so
    // that the ask goes right behind them: found after, by many questions
    // to the X server, it went out on a busy machine most of a second after
    // the window manager had put the greyed windows on top with the keys.
    const int64_t newest = RootHolder();
    xcb_window_t over = newest != 0 && newest != ::getpid() ? WindowToBringBack(newest) : XCB_WINDOW_NONE;
    newest_ = over != XCB_WINDOW_NONE && newest != started_ ? newest : 0;
    if (over == XCB_WINDOW_NONE) over = WindowToBringBack(followed);
    ShowOwn();
    if (over != XCB_WINDOW_NONE) AskToActivate(X11Connection(), over);
    away_ = Away::kNo;
    comingBackLooks_ = 0;
    if (!bringForward_) return;
    looks_ = 0;
    shownLooks_ = 0;
    firstWindow_.start();
  }

  int64_t started_;
  std::function<bool(int64_t)> bringForward_;
  std::shared_ptr<std::vector<QPointer<QWidget>>> windows_;
  QTimer firstWindow_;
  int looks_ = 0;
  int shownLooks_ = 0;
  // Where the set-aside windows stand with the program waited for: shown;
  // being minimised with it; minimised with it; shown again by the person,
  // that program on its way back.
  enum class Away { kNo, kGoing, kAway, kComingBack };
  Away away_ = Away::kNo;
  std::vector<QPointer<QWidget>> minimized_;
  // Their X11 windows; those the window manager has unmapped since; whether
  // one of those was mapped again.
  std::set<xcb_window_t> minimizedIds_, unmapped_;
  bool broughtBack_ = false;
  QTimer follow_;
  int comingBackLooks_ = 0;
  // The chain's newest program, past the started one, when the set-aside
  // windows last came back with it; 0 for none.
  int64_t newest_ = 0;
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
  // What the window manager shows is read whole, the server held meanwhile:
  // a window the person minimises between two readings (its state read
  // shown, the focus read already gone from it) would be brought back by
  // the ask. Held, the window manager's news of a minimise is all in, or
  // none of it.
  struct Held {
    xcb_connection_t* connection;
    explicit Held(xcb_connection_t* c) : connection(c) { xcb_grab_server(connection); }
    ~Held() {
      xcb_ungrab_server(connection);
      xcb_flush(connection);
    }
  } held(connection);
  // The window manager's windows bottom to top: the program's topmost one
  // that is not minimised is the one the person last worked in; this
  // program's windows above it cover it. A program the person minimised
  // (every window of it but those kept under the others) is left so: its
  // state is read here, right before the ask, for the person may minimise
  // it at any moment.
  const std::vector<uint32_t> windows = Stacking(connection);
  uint32_t topmost = XCB_WINDOW_NONE;
  bool covered = false, put = false, shown = false;
  for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
    const int64_t owner = ownerOf(*w);
    // A window of this program minimised covers nothing.
    if (owner == self && topmost == XCB_WINDOW_NONE && !StandingOf(connection, *w).hidden) covered = true;
    if (owner != processId) continue;
    const Standing standing = StandingOf(connection, *w);
    if (!standing.below) (standing.hidden ? put : shown) = true;
    if (!standing.hidden && topmost == XCB_WINDOW_NONE) topmost = *w;
  }
  if (topmost == XCB_WINDOW_NONE || (put && !shown)) return false;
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

bool BringProgramBack(int64_t processId) {
  const xcb_window_t window = WindowToBringBack(processId);
  if (window == XCB_WINDOW_NONE) return false;
  AskToActivate(X11Connection(), window);
  return true;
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
