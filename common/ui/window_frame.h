#pragma once
// The frame a window's design gives it: a title bar or none, which of the
// close, minimise and maximise buttons its title bar offers, and whether
// the person may move it. Every window of the suite states its frame once,
// in its constructor:
//
//   SetWindowFrame(*this, kNoControlBox);   // title bar, no button at all
//
// The frame becomes the window's flags, which most window managers follow:
// they draw no button the frame lacks. Some draw their buttons all the same
// (openbox keeps close and minimise on every frame it draws). A window with
// a title bar but no close box therefore asks for no frame at all and draws
// its caption itself (window_caption.h): no window manager then offers a
// close it would refuse. The window also keeps to its frame by itself:
// - a close that the window manager asks of a window without a close box
//   (its close button, Alt+F4) is refused, and so is Escape, which a dialog
//   takes as its close; the program's own closes work;
// - a window without a minimise button that is minimised comes back at once;
// - a modal window never stays minimised, nor does a window under it: with
//   no task bar the program would wait on a window nobody can see. That
//   holds for every modal window, framed or not (the message boxes too).
//   A window that comes back comes back as the program last had it
//   (maximised, the backdrop), and the window manager is asked to maximise
//   again a maximised window it let go of meanwhile.
// A window that may not be moved is kept in place where the window manager
// reads the Motif hints, and one kept out of the task bar asks for it in its
// window-manager state (X11); elsewhere those parts do nothing.
//
// The watch also keeps the keys in the program's windows, where a window
// manager would leave them nowhere (openbox gives the focus by itself to no
// window kept out of the task bar: not when it is shown, nor when a window
// over it closes). It gives the keys
// - to the program's first window, and to a window kept out of the task bar
//   shown while the program has the focus;
// - when the window the person works in (the active one) closes or hides:
//   to the window the program showed meanwhile (a question, the next
//   window), else to the window it was opened over (the window that asked),
//   else to the program's window the person met last.
// - when its backdrop (a window kept under the others, which has nothing to
//   type into) becomes the active one (brought back with the main window,
//   clicked, chosen by Alt+Tab): to the question asked, else to the
//   program's window the person met last.
// A window closed after the person went on to another program takes nothing
// back from there, and a program whose windows are set aside (it started
// another beside it, hand_back.h) gives nothing.
// And it keeps Qt's idea of where each window stands on the screen to the X
// server's (X11): a window's menus drop where Qt has the window.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace tvr {

struct WindowFrame {
  bool titleBar = true;  // false: no frame and no title bar at all
  bool closeBox = true;
  bool minimizeBox = false;
  bool maximizeBox = false;
  bool movable = true;
  bool taskBar = true;  // false: the window asks task bars not to list it
};

// A dialog's frame: a title bar with a close box.
inline constexpr WindowFrame kCloseBoxOnly{};
// A title bar without any button: the window is left through its own
// controls only.
inline constexpr WindowFrame kNoControlBox{.closeBox = false};

// Whether a window of `frame` draws its caption itself: it has a title bar
// and no close box.
constexpr bool DrawsItsOwnCaption(const WindowFrame& frame) { return frame.titleBar && !frame.closeBox; }

// Installs the watch that keeps the windows to their frames and brings a
// minimised modal window back, once per program (giving a window its frame
// installs it too). Every program calls it as it makes its application, so
// that a modal window shown before any framed window (a question, a file
// dialog) is watched as well.
void WatchWindowFrames();

// Gives `window` (a top-level widget, before it is first shown) its frame.
// Its kind (window, dialog, tool window) and its other flags stay.
void SetWindowFrame(QWidget& window, WindowFrame frame);

// How the watch gives a window the keys: on X11 it asks the window manager
// to activate the window; elsewhere the window system gives them itself and
// nothing is asked. A test watches where the keys go with `give` (none: as
// the program does).
void GiveKeysWith(std::function<void(QWidget&)> give);

// For a window without a close box that takes every key itself (a splash
// that any key ends): Escape reaches it too.
void LetEveryKeyReach(QWidget& window);

// The frame `window` was given; none for a window that was given none.
std::optional<WindowFrame> FrameOf(const QWidget& window);

// The Motif window-manager hints (flags, functions, decorations, input mode,
// status) that keep a window in place, made from those Qt set for it: its
// decorations stay, its functions become those of its frame without moving.
using MotifHints = std::array<uint32_t, 5>;
MotifHints HintsThatKeepInPlace(MotifHints qtHints, const WindowFrame& frame);

}  // namespace tvr
