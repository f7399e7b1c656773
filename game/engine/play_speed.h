#pragma once
// The display speeds kept in the file "PlaySpeed" of the data root: the
// play-by-play pause and the chart pause, in milliseconds, one per line.

#include <filesystem>
#include <string>

namespace tvr {

struct PlaySpeeds {
  int32_t Announcer = 500;
  int32_t Chart = 300;
  // Why the defaults were taken (empty when the file was read as it stands).
  std::string Problem;
};

inline constexpr int32_t kMinPlaySpeed = 100;
inline constexpr int32_t kMaxPlaySpeed = 5000;

// Reads the two speeds. A missing or unreadable file, or a value outside
// 100..5000, gives 500 and 300 and says why, so no pause can hang on a zero
// or run for minutes.
PlaySpeeds ReadPlaySpeed(const std::filesystem::path& dataRoot);

// Writes the two speeds (temporary file and rename).
void WritePlaySpeed(const std::filesystem::path& dataRoot, int32_t announcer, int32_t chart);

}  // namespace tvr
