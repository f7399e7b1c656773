#include "game/screen/event_waits.h"

#include <QEventLoop>

namespace tvr {

void EventWaits::WaitUntil(const std::function<bool()>& done) {
  if (done()) return;
  QEventLoop loop;
  waiters_.push_back({&loop, &done});
  // A nested wait that ended while this one was told to quit returns here;
  // the condition decides whether to go on waiting.
  while (!done()) loop.exec();
  for (auto it = waiters_.begin(); it != waiters_.end(); ++it) {
    if (it->loop == &loop) {
      waiters_.erase(it);
      break;
    }
  }
}

void EventWaits::Notify() {
  for (const Waiter& w : waiters_)
    if ((*w.done)()) w.loop->quit();
}

}  // namespace tvr
