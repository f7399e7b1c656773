#pragma once
// What the import tells its "Please Wait..." window: the step and a progress
// bar over the clubs of a season. Every call is optional, so the import also
// runs with no window.

#include <string_view>

namespace tvr::import {

class ImportProgress {
 public:
  virtual ~ImportProgress() = default;
  virtual void SetMessage(std::string_view text) {}
  virtual void SetRange(int minimum, int maximum) {}
  virtual void SetValue(int value) {}
  virtual void ShowBar(bool shown) {}
};

}  // namespace tvr::import
