#pragma once
// Helpers of every program's window tests: one QApplication for the test
// program (the tests run under QT_QPA_PLATFORM=offscreen) and a way to act on
// a modal window from inside its own event loop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/window_fonts.h"

namespace tvr::testing_support {

inline QApplication& EnsureQtApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  static int argc = 1;
  static char name[] = "window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  UseWindowFonts();
  return *app;
}

// Once a modal window of type W is shown, `act` runs on it (from the window's
// own event loop, so a blocking exec() can be answered). The watch lasts as
// long as the returned token is kept and for a bounded number of event-loop
// turns, so it never acts on a window of a later test.
struct ModalWatch {
  bool opened = false;
};
template <class W>
[[nodiscard]] std::shared_ptr<ModalWatch> WhenModalShown(std::function<void(W*)> act) {
  auto watch = std::make_shared<ModalWatch>();
  struct Poll {
    std::function<void(W*)> act;
    std::weak_ptr<ModalWatch> watch;
    int turnsLeft = 5000;
    static void Run(std::shared_ptr<Poll> self) {
      const std::shared_ptr<ModalWatch> watch = self->watch.lock();
      if (!watch) return;
      if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget()); window && window->isVisible()) {
        watch->opened = true;
        self->act(window);
        return;
      }
      if (--self->turnsLeft > 0) QTimer::singleShot(1, [self] { Run(self); });
    }
  };
  auto poll = std::make_shared<Poll>(Poll{std::move(act), watch});
  QTimer::singleShot(0, [poll] { Poll::Run(poll); });
  return watch;
}

// Steps done one at a time on the message box that is the modal window, each
// on a later turn of the event loop; before each step after the first it
// notes that a box was still shown. Lasts as long as it is kept.
using MessageBoxStep = std::function<void(QMessageBox*)>;
class MessageBoxSteps {
 public:
  explicit MessageBoxSteps(std::vector<MessageBoxStep> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Turn(); });
    timer_.start(1);
  }
  // Every step was done.
  bool AllDone() const { return next_ == steps_.size(); }
  // A box was still shown after each step but the last.
  bool StayedUntilTheLast() const { return stayed_ + 1 == steps_.size(); }

 private:
  void Turn() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || next_ == steps_.size()) return;
    if (next_ > 0) ++stayed_;
    steps_[next_++](box);
  }

  std::vector<MessageBoxStep> steps_;
  size_t next_ = 0;
  size_t stayed_ = 0;
  QTimer timer_;
};

inline MessageBoxStep Press(QMessageBox::StandardButton button) {
  return [button](QMessageBox* box) { box->button(button)->click(); };
}

// The close a window manager asks for (the title bar's close button, Alt+F4).
inline void CloseAsTheWindowManagerDoes(QMessageBox* box) { box->windowHandle()->close(); }

// A question that `ask` puts, closed first as the window manager closes it,
// stays until it is answered, and its answer is the button then pressed:
// true for Yes, false for No.
inline void ExpectAnsweredOnlyByYesOrNo(const std::function<bool()>& ask) {
  for (const auto& [button, yes] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
    MessageBoxSteps steps({CloseAsTheWindowManagerDoes, Press(button)});
    EXPECT_EQ(ask(), yes) << (yes ? "Yes" : "No");
    EXPECT_TRUE(steps.StayedUntilTheLast()) << (yes ? "Yes" : "No");
  }
}

}  // namespace tvr::testing_support
