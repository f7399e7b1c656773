#pragma once
// The sizes and colours of the programs' windows are kept as the board
// game's designs give them: lengths in twips (15 to a pixel) and colours as
// &H00BBGGRR& numbers.

#include <QAbstractButton>
#include <QColor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "common/ui/window_caption.h"

namespace tvr {

constexpr int kTwipsPerPixel = 15;

constexpr int Twips(int twips) { return twips / kTwipsPerPixel; }
inline QSize TwipsSize(int width, int height) { return {Twips(width), Twips(height)}; }
inline QPoint TwipsPoint(int left, int top) { return {Twips(left), Twips(top)}; }
inline QRect TwipsRect(int left, int top, int width, int height) {
  return {Twips(left), Twips(top), Twips(width), Twips(height)};
}

// &H00BBGGRR&: red in the low byte.
inline QColor BgrColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

inline constexpr uint32_t kDarkGreen = 0x008000;  // &H00008000&
inline constexpr uint32_t kYellow = 0x00FFFF;     // &H0000FFFF&
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kWhite = 0xFFFFFF;

// A filled background (and text colour) for a window or control.
inline void PaintBackground(QWidget* widget, uint32_t backBgr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, BgrColor(backBgr));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}
// A window on the system's "active border" colour, as the box score windows
// are designed. Qt's palette has no such role: its Mid, between the button
// face and the shadow, stands where the usual desktop schemes draw an active
// window's border, and follows the scheme as the palette changes. Only the
// window's own background takes it; its controls keep their colours.
inline void PaintActiveBorder(QWidget* widget) {
  widget->setBackgroundRole(QPalette::Mid);
  widget->setAutoFillBackground(true);
}
inline void PaintColours(QWidget* widget, uint32_t foreBgr, uint32_t backBgr) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    palette.setColor(role, BgrColor(backBgr));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, BgrColor(foreBgr));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// The designs size buttons for a narrow system font; a wider one is made
// smaller until the caption fits the button.
// Places a top-level window in the middle of its screen's free area (the
// screen of the window it opens over, when it has one), as the designs place
// the programs' windows; one larger than the area keeps its top left corner
// on the screen. Without it a window manager (or none) may open it at the
// screen's corner, and a dialog over its owner, wherever the owner stands.
inline void CentreOnScreen(QWidget* window) {
  const QWidget* owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : window;
  const QScreen* screen = owner->screen() != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Its own caption counts, which a window of fixed size grows by as it shows.
  QRect place(QPoint(0, 0), OuterSize(*window));
  place.moveCenter(area.center());
  window->move(std::max(area.left(), place.left()), std::max(area.top(), place.top()));
}

inline void FitCaption(QAbstractButton* button) {
  QFont font = button->font();
  // A picture before the caption takes its width and a gap.
  const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
  const int room = button->width() - 12 - picture;
  while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(button->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  button->setFont(font);
}

// The same for a label's one line: a face wider than the design's would cut it.
inline void FitCaption(QLabel* label) {
  QFont font = label->font();
  const int room = label->contentsRect().width();
  while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label->setFont(font);
}

}  // namespace tvr
