#include "common/ui/hand_back.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "common/ui/dialog_test_support.h"

namespace tvr {
namespace {

void Activate(QWidget& window) {
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
}

// Runs the program's events for `ms` milliseconds.
void RunEventsFor(int ms) {
  QElapsedTimer since;
  since.start();
  while (since.elapsed() < ms) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
}

// A program set aside beside the one it started: its windows take no input,
// and one of them activated (clicked, chosen in a task bar) brings the
// started program forward instead of covering it, until the root is back.
TEST(HandBack, ASetAsideWindowActivatedBringsTheStartedProgramForwardUntilHandedBack) {
  testing_support::EnsureQtApplication();
  QWidget window, other;
  window.show();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  std::vector<int64_t> broughtForward;
  bool handedBack = false;
  SetAsideUntilHandedBack(
      pipeEnds[0], 4242, [&] { handedBack = true; },
      [&](int64_t process) {
        broughtForward.push_back(process);
        return true;
      });
  EXPECT_FALSE(window.isEnabled());

  Activate(window);
  EXPECT_EQ(broughtForward, std::vector<int64_t>{4242});
  // A click on it, or on a widget in it, also when it is active already.
  QWidget* inside = new QWidget(&window);
  for (QWidget* clicked : {&window, inside}) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(clicked, &press);
  }
  EXPECT_EQ(broughtForward.size(), 3u);
  // A window that was not set aside, and any other event, bring nothing.
  other.show();
  Activate(other);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&other, &press);
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&window, &deactivate);
  EXPECT_EQ(broughtForward.size(), 3u);

  ::close(pipeEnds[1]);
  for (int turn = 0; turn < 1000 && !handedBack; ++turn) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  ASSERT_TRUE(handedBack);
  EXPECT_TRUE(window.isEnabled());
  Activate(window);
  EXPECT_EQ(broughtForward.size(), 3u);
}

// Handed back, each window's control that had the keys has them again: a
// window disabled while set aside gives its focus up.
TEST(HandBack, HandedBackEachWindowsFocusedControlHasTheKeysAgain) {
  testing_support::EnsureQtApplication();
  QWidget window;
  new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  window.show();
  second->setFocus();
  ASSERT_EQ(window.focusWidget(), second);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  bool handedBack = false;
  SetAsideUntilHandedBack(
      pipeEnds[0], 4242, [&] { handedBack = true; }, [](int64_t) { return true; });
  EXPECT_NE(window.focusWidget(), second);

  ::close(pipeEnds[1]);
  for (int turn = 0; turn < 1000 && !handedBack; ++turn) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  ASSERT_TRUE(handedBack);
  EXPECT_EQ(window.focusWidget(), second);
}

// The started program is brought forward as soon as its first window shows,
// without a click (the program that started it had the focus), and again
// until it has stood in front for a while: its main window may show after a
// first one and be left behind. Then no more: the person may take the focus
// elsewhere.
TEST(HandBack, TheStartedProgramIsBroughtForwardUntilItHasStoodInFront) {
  testing_support::EnsureQtApplication();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // No window at the first two looks; in front at the next five; its main
  // window not in front at the eighth; in front from then on.
  int asked = 0;
  const auto inFront = [&](int64_t) {
    ++asked;
    return asked >= 3 && asked != 8;
  };
  bool handedBack = false;
  SetAsideUntilHandedBack(
      pipeEnds[0], 4242, [&] { handedBack = true; }, inFront);
  int before = -1;
  for (int turn = 0; turn < 500 && asked != before; ++turn) {
    before = asked;
    RunEventsFor(600);
  }
  // Thirty looks in a row in front, counted from the ninth.
  EXPECT_EQ(asked, 8 + 30);
  ::close(pipeEnds[1]);
  for (int turn = 0; turn < 100 && !handedBack; ++turn) RunEventsFor(20);
  EXPECT_TRUE(handedBack);
}

// A program started beside another may show its first window late: the
// looks for it are spread over a minute, a tenth of a second apart, not
// spent at once, and a window that shows after a second and a half is
// still brought forward.
TEST(HandBack, AStartedProgramWhoseFirstWindowShowsLateIsStillBroughtForward) {
  testing_support::EnsureQtApplication();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  QElapsedTimer since;
  std::vector<qint64> asked;  // when the started program was asked for, in ms
  const auto shownLate = [&](int64_t process) {
    if (process != 4242) return false;
    asked.push_back(since.elapsed());
    return since.elapsed() >= 1500;
  };
  bool handedBack = false;
  since.start();
  SetAsideUntilHandedBack(
      pipeEnds[0], 4242, [&] { handedBack = true; }, shownLate);
  RunEventsFor(2000);
  const auto inFirstSecond = std::count_if(asked.begin(), asked.end(), [](qint64 at) { return at < 1000; });
  EXPECT_GE(inFirstSecond, 1);
  EXPECT_LE(inFirstSecond, 12) << "looks a tenth of a second apart";
  EXPECT_TRUE(std::any_of(asked.begin(), asked.end(), [](qint64 at) { return at >= 1500; }))
      << "asked " << asked.size() << " times, the last at " << (asked.empty() ? -1 : asked.back()) << " ms";
  ::close(pipeEnds[1]);
  for (int turn = 0; turn < 100 && !handedBack; ++turn) RunEventsFor(20);
  EXPECT_TRUE(handedBack);
}

// With no X11 display (offscreen) there is nothing to bring forward, and
// asking does no harm.
TEST(HandBack, BringingAProgramForwardWithoutADisplayDoesNothing) {
  testing_support::EnsureQtApplication();
  EXPECT_FALSE(BringProgramForward(::getpid()));
  EXPECT_FALSE(BringProgramForward(0));
}

}  // namespace
}  // namespace tvr
