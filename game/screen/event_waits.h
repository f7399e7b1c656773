#pragma once
// The waits of a game on the screen. GAME has one thread: a wait runs a
// nested event loop, so that the windows stay responsive, and the loop ends
// when what it waits for has happened (a timer's tick, a key, a button).
// Whoever raises a flag calls Notify(), which ends the waits that are now
// satisfied; nothing polls, so a waiting GAME uses no processor time.

#include <functional>
#include <vector>

class QEventLoop;

namespace tvr {

class EventWaits {
 public:
  // Returns when `done` holds: at once when it already does, otherwise after
  // a Notify() finds it holding. Waits may nest (a key handler may open a
  // window that waits in its turn); each ends by its own condition.
  void WaitUntil(const std::function<bool()>& done);
  // Ends every running wait whose condition now holds.
  void Notify();
  // How many waits are running.
  int Depth() const { return static_cast<int>(waiters_.size()); }

 private:
  struct Waiter {
    QEventLoop* loop;
    const std::function<bool()>* done;
  };
  std::vector<Waiter> waiters_;
};

}  // namespace tvr
