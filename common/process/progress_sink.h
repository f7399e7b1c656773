#pragma once
// What a long run (an export, the leaders, a posting) tells a "Please
// Wait..." window: a message line and a progress bar. The runs also work with
// no window at all, so every call is optional.

#include <string_view>

namespace tvr {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void SetMessage(std::string_view text) {}
  virtual void SetRange(int minimum, int maximum) {}
  virtual void SetValue(int value) {}
  // TVRImport hides the bar during the steps that have no count.
  virtual void ShowBar(bool shown) {}
};

}  // namespace tvr
