#pragma once
// The display speeds kept in the file "PlaySpeed" of the data root: the
// play-by-play pause and the chart pause, in milliseconds, one per line.

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/engine/timings.h"

namespace tvr {

// Two numbers of a few digits: a file far larger is no speeds file.
inline constexpr size_t kPlaySpeedFileLimit = 4096;

struct PlaySpeeds {
  int32_t Announcer = kDefaultAnnouncerSpeed;
  int32_t Chart = kDefaultChartSpeed;
  // Why the defaults were taken (empty when the file was read as it stands).
  std::string Problem;
};

inline bool IsPlaySpeedInRange(int32_t milliseconds) {
  return milliseconds >= kMinPlaySpeed && milliseconds <= kMaxPlaySpeed;
}

// The file as it stands, for the Game Settings window, which takes each value
// that fits its scroll bar and refuses the other.
struct PlaySpeedFile {
  enum class Status {
    Read,       // two whole numbers (either may still lie outside 100..5000)
    FirstOnly,  // the play-by-play speed alone: the file ends (or holds a blank line) before the chart speed
    Missing,    // no such file
    Damaged,    // no regular file, too large, not two whole numbers on lines 1 and 2
  };
  Status status = Status::Missing;
  int32_t Announcer = 0;
  int32_t Chart = 0;
  std::filesystem::path file;
  // For Damaged and FirstOnly: what is wrong, naming the file.
  std::string Problem;
};
PlaySpeedFile ReadPlaySpeedFile(const std::filesystem::path& dataRoot);

// The message for a speed of the file that lies outside 100..5000 and is
// therefore not taken.
std::string PlaySpeedOutOfRangeMessage(const std::filesystem::path& file, const char* which, int32_t milliseconds);

// Reads the two speeds. A missing or unreadable file, one without the chart
// speed, or a value outside 100..5000, gives 500 and 300 and says why, so no pause can hang on a zero
// or run for minutes.
PlaySpeeds ReadPlaySpeed(const std::filesystem::path& dataRoot);

// Writes the two speeds (temporary file and rename). A speed outside
// 100..5000 is refused (std::invalid_argument) and the file is left as it
// was; a folder that cannot be written raises DataFileError or
// std::filesystem::filesystem_error.
void WritePlaySpeed(const std::filesystem::path& dataRoot, int32_t announcer, int32_t chart);

}  // namespace tvr
