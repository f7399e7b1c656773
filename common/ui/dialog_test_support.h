#pragma once
// Helpers of every program's window tests: one QApplication for the test
// program (the tests run under QT_QPA_PLATFORM=offscreen) and a way to act on
// a modal window from inside its own event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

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

}  // namespace tvr::testing_support
