#pragma once
// What a long run (an export, the leaders, a posting) tells a "Please
// Wait..." window: a message line and a progress bar. The runs also work with
// no window at all, so every call is optional.

#include <string_view>

namespace tvr {

// The lines the programs write into their "Please Wait..." windows besides
// each season's export line (SeasonExports) and TVRImport's own lines
// (import_progress.h), named once so that the windows are measured against
// every line they show.
inline constexpr const char* kSavingGameStatsLine = "Saving Game Stats";
inline constexpr const char* kUpdatingLeadersLine = "Updating Leaders";
inline constexpr const char* kClearingSeasonStatsLine = "Clearing Season Stats";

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
