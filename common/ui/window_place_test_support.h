#pragma once
// Where a window opens, as the person sees it: the place of its frame on the
// screen. The designs place most windows in the middle of the screen, a few
// over their owner's top left corner.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <string>

namespace tvr::testing_support {

// The window's frame, title bar and border included.
inline QRect PlaceOf(const QWidget& window) { return window.window()->frameGeometry(); }

// How far a place may stand from the one expected: a window's frame, which
// Qt counts in or out depending on how the window was placed.
constexpr int kFrameWidth = 3;

inline std::string Shown(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Whether the window stands in the middle of its screen's free area, to a
// frame's width: one wider or taller than the area keeps its left or top
// edge at the area's.
inline ::testing::AssertionResult CentredOnTheScreen(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->availableGeometry();
  const QRect frame = PlaceOf(window);
  const auto place = [](int start, int room, int size) { return std::max(start, start + (room - size) / 2); };
  const QPoint expected(place(area.left(), area.width(), frame.width()),
                        place(area.top(), area.height(), frame.height()));
  if (std::abs(frame.left() - expected.x()) <= kFrameWidth && std::abs(frame.top() - expected.y()) <= kFrameWidth)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window.window()->objectName().toStdString() << " opened at " << Shown(frame)
                                       << ", not in the middle of " << Shown(area);
}

// Whether the window stands in the middle of its owner, to a frame's width.
inline ::testing::AssertionResult CentredOver(const QWidget& window, const QWidget& owner) {
  const QPoint offset = PlaceOf(window).center() - PlaceOf(owner).center();
  if (std::abs(offset.x()) <= kFrameWidth && std::abs(offset.y()) <= kFrameWidth) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window.window()->objectName().toStdString() << " opened at "
                                       << Shown(PlaceOf(window)) << ", not in the middle of its owner at "
                                       << Shown(PlaceOf(owner));
}

// Whether the window's top left corner stands at its owner's.
inline ::testing::AssertionResult AtTheTopLeftOf(const QWidget& window, const QWidget& owner) {
  if (PlaceOf(window).topLeft() == PlaceOf(owner).topLeft()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << window.window()->objectName().toStdString() << " opened at "
                                       << Shown(PlaceOf(window)) << ", its owner stands at " << Shown(PlaceOf(owner));
}

}  // namespace tvr::testing_support
