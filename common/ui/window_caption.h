#pragma once
// The caption a window draws itself at its top: its title on a title bar's
// colours (those of an active window while it is active), and no button;
// and a thin border about the window, as a window manager draws one.
// SetWindowFrame gives it to a window whose frame has a title bar but no
// close box: such a window asks the window manager for no frame at all,
// since some window managers draw a close button on every frame they draw
// (openbox ignores the hints that ask for none), which would promise a way
// out the window does not offer. Where the window may be moved, dragging its
// caption moves it.
//
// The window's controls stand under the caption, as the code places them
// (in the window's own coordinates, the caption's height lower): a control
// placed by hand is moved down whenever it is placed, and a window laid out
// by a layout has the caption's height added to the layout's top margin. A
// window of fixed size grows by the caption's height when it first shows
// and whenever its code gives it another size; one the window manager sizes
// (a maximised backdrop) keeps its size. A window with its own caption paints
// nothing on itself but its background: what it paints at a place of its own
// would lie under the caption.

#include <QSize>

class QByteArray;
class QEvent;
class QObject;
class QWidget;

namespace tvr {

// Gives `window` its own caption, once; takes it away.
void GiveOwnCaption(QWidget& window);
void TakeOwnCaptionAway(QWidget& window);

// The height of the caption `window` draws itself; 0 where it draws none.
int OwnCaptionHeight(const QWidget& window);
// The caption itself; none where it draws none.
QWidget* OwnCaptionOf(const QWidget& window);

// Whether `object` is a window's own caption, or the border the window
// draws about itself with it (parts of its frame, not of its controls).
bool IsOwnCaption(const QObject& object);

// Whether the property `name` is one the caption keeps on a window or a
// control, where it is (not the code's).
bool IsOwnCaptionProperty(const QByteArray& name);

// The size `window` takes on the screen, its own caption included: before it
// first shows, a window of fixed size has yet to grow by it.
QSize OuterSize(const QWidget& window);

// The frame watch's part (window_frame.h): keeps the controls of a window
// with its own caption under the caption as they are moved, and the caption
// over the window's width as the window shows or changes its size.
void KeepUnderOwnCaption(QObject& object, const QEvent& event);

}  // namespace tvr
