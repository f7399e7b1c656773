#pragma once
// What the long statistics runs (leaders, ranks, export) tell the "Please
// Wait..." window: a message line and a progress bar. The runs also work with
// no window at all (automatic posting), so every call is optional.

#include <string_view>

namespace tvr::stats {

class StatsProgress {
 public:
  virtual ~StatsProgress() = default;
  virtual void SetMessage(std::string_view text) {}
  virtual void SetRange(int minimum, int maximum) {}
  virtual void SetValue(int value) {}
};

}  // namespace tvr::stats
