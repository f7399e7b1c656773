#pragma once
// A look at a window's frame as a window manager meets it: the buttons its
// flags offer, whether its size is fixed and whether it may be moved, and
// what becomes of a close or a minimise that the window manager sends.
// Under QT_QPA_PLATFORM=offscreen no window manager runs; these send the
// events one would.

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QSpontaneKeyEvent>
#include <QToolBar>
#include <QWidget>
#include <QWidgetAction>
#include <QWindow>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/window_caption.h"
#include "common/ui/window_frame.h"

namespace tvr::testing_support {

// The frame a window's design gives it, as a test states it.
struct ExpectedFrame {
  bool titleBar = true;
  bool closeBox = true;
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool fixedSize = true;
  bool movable = true;
  bool anyKeyCloses = false;  // a splash that any key ends, Escape too
  bool taskBar = true;
  // Where the window stands among the others: kept above every other
  // window, kept below them, or neither (stacked as the person raises it).
  enum class Stacking { kNormal, kTopmost, kBelow };
  Stacking stacking = Stacking::kNormal;
};

// The close a window manager sends (its close button, Alt+F4): a
// spontaneous close event; an accepted one closes the window, as Qt does.
// Tells whether the window took it.
inline bool CloseFromWindowManager(QWidget& window) {
  QCloseEvent close;
  QSpontaneKeyEvent::setSpontaneous(&close);
  QApplication::instance()->notify(&window, &close);
  if (close.isAccepted()) window.hide();
  return close.isAccepted();
}

// Lets the application's events run, the timers due at once included.
inline void RunPendingEvents() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The minimise a window manager makes (its minimise button): the window's
// native side changes state and tells the window. The window's answer to it
// has run on return.
inline void MinimizeFromWindowManager(QWidget& window) {
  window.windowHandle()->setWindowStates(Qt::WindowMinimized);
  RunPendingEvents();
}

// How the caption a window draws itself differs from a title bar's place
// as the window shows: a line each ("the caption does not span the
// window"), none where it lies across the window's top, shown, with every
// control under it.
inline std::string OwnCaptionDifferences(const QWidget& window) {
  const int height = OwnCaptionHeight(window);
  const QWidget* caption = OwnCaptionOf(window);
  std::string differences;
  for (const QObject* child : window.children()) {
    const auto* w = qobject_cast<const QWidget*>(child);
    if (w == nullptr || w->isWindow() || !w->isVisibleTo(&window) || IsOwnCaption(*w)) continue;
    if (w->geometry().top() < height)
      differences +=
          "has " +
          (w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString()) +
          " under its caption; ";
  }
  if (caption == nullptr || !caption->isVisibleTo(&window))
    differences += "shows no caption; ";
  else if (caption->geometry() != QRect(0, 0, window.width(), height))
    differences += "has a caption that does not lie across its top; ";
  return differences;
}

// Each way the window `id` differs from `expected`, a line each ("id: has
// a close button"), none when it has its frame: its flags, its size,
// whether it may be moved, where it stands among the other windows, and how
// it takes a close and a minimise from the window manager (a window without
// a close box stays open, one without a minimise button comes back). The
// window is shown for it and hidden after.
inline std::string FrameDifferences(const std::string& id, QWidget& window, const ExpectedFrame& expected) {
  std::string differences;
  const auto note = [&](const std::string& what) { differences += id + ": " + what + "\n"; };
  const auto check = [&note](const char* what, bool has, bool wanted) {
    if (has != wanted) note(std::string(wanted ? "has no " : "has a ") + what);
  };
  const Qt::WindowFlags flags = window.windowFlags();
  // A title bar the window manager draws, or the window's own caption.
  const bool titleBar = !(flags & Qt::FramelessWindowHint) && (flags & Qt::WindowTitleHint);
  const bool ownCaption = OwnCaptionHeight(window) > 0;
  check("title bar", titleBar || ownCaption, expected.titleBar);
  check("close button", titleBar && (flags & Qt::WindowCloseButtonHint), expected.closeBox);
  check("minimize button", titleBar && (flags & Qt::WindowMinimizeButtonHint), expected.minimizeBox);
  check("maximize button", titleBar && (flags & Qt::WindowMaximizeButtonHint), expected.maximizeBox);
  // A window manager may draw a close button on any title bar it draws.
  if (titleBar && !expected.closeBox) note("has a title bar the window manager draws, which may offer a close");
  check("fixed size", window.minimumSize() == window.maximumSize(), expected.fixedSize);
  const std::optional<WindowFrame> frame = FrameOf(window);
  if (!frame)
    note("was given no frame");
  else
    check("place it keeps", !frame->movable, !expected.movable);
  if (frame) check("place in the task bar", frame->taskBar, expected.taskBar);
  check("place above every other window", flags.testFlag(Qt::WindowStaysOnTopHint),
        expected.stacking == ExpectedFrame::Stacking::kTopmost);
  check("place below every other window", flags.testFlag(Qt::WindowStaysOnBottomHint),
        expected.stacking == ExpectedFrame::Stacking::kBelow);

  window.show();
  RunPendingEvents();
  if (const std::string caption = ownCaption ? OwnCaptionDifferences(window) : ""; !caption.empty()) note(caption);
  if (!expected.closeBox) {
    CloseFromWindowManager(window);
    if (!window.isVisible()) note("closes on the window manager's close");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &escape);
    RunPendingEvents();
    if (!window.isVisible() != expected.anyKeyCloses)
      note(expected.anyKeyCloses ? "stays open on Escape" : "closes on Escape");
    window.show();
    RunPendingEvents();
  }
  if (window.isVisible()) {
    MinimizeFromWindowManager(window);
    if (!expected.minimizeBox && window.isMinimized()) note("stays minimized");
  }
  window.setWindowState(Qt::WindowNoState);
  window.hide();
  return differences;
}

// A window of a program's set: its id, how it is made, its frame.
struct FrameCase {
  const char* id;
  std::function<std::unique_ptr<QWidget>()> make;
  ExpectedFrame frame;
};

// The differences of every window of `cases`, each made for it and
// destroyed after.
inline std::string FrameDifferences(const std::vector<FrameCase>& cases) {
  std::string differences;
  for (const FrameCase& c : cases) {
    const std::unique_ptr<QWidget> window = c.make();
    differences += FrameDifferences(c.id, *window, c.frame);
  }
  return differences;
}

// Each way the commands on the toolbars of `window` differ from its design
// in their pictures, a line each ("id Toolbar1 "Exit": has no picture"): a
// window whose design gives its toolbar an image list (`pictured`) shows a
// picture on every command, any other window none. Controls placed on a
// toolbar (a chooser, a text) are no commands.
inline std::string ToolbarPictureDifferences(const std::string& id, const QWidget& window, bool pictured) {
  std::string differences;
  const QList<QToolBar*> toolbars = window.findChildren<QToolBar*>();
  if (pictured && toolbars.isEmpty()) differences += id + ": has no toolbar\n";
  for (const QToolBar* toolbar : toolbars) {
    const bool shown = toolbar->toolButtonStyle() != Qt::ToolButtonTextOnly;
    for (const QAction* action : toolbar->actions()) {
      if (action->isSeparator() || qobject_cast<const QWidgetAction*>(action) != nullptr) continue;
      if ((shown && !action->icon().isNull()) != pictured)
        differences += id + (toolbar->objectName().isEmpty() ? "" : " " + toolbar->objectName().toStdString()) + " \"" +
                       action->text().toStdString() + "\": " + (pictured ? "has no picture" : "has a picture") + "\n";
    }
  }
  return differences;
}

// The same for every window of `cases`, those named in `pictured` with
// pictures; each window is made for it and destroyed after.
inline std::string ToolbarPictureDifferences(const std::vector<FrameCase>& cases,
                                             const std::set<std::string>& pictured) {
  std::string differences;
  for (const FrameCase& c : cases) differences += ToolbarPictureDifferences(c.id, *c.make(), pictured.contains(c.id));
  return differences;
}

}  // namespace tvr::testing_support
