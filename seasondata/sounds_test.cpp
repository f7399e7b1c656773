#include "seasondata/sounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <set>
#include <string>

#include "common/storage/file_io.h"
#include "rules/sound_files.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(k)]);
  return v;
}
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

// Every sound GAME plays is written as a PCM WAV file that holds together:
// its chunk sizes agree with the file, it lasts a moment, and it is heard.
TEST(Sounds, EverySoundGamePlaysIsAWholeWaveFile) {
  const fs::path root = fs::temp_directory_path() / ("tvr_sounds_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  WriteGameSounds(root);
  std::set<std::string> contents;
  for (std::string_view name : sounds::kAll) {
    SCOPED_TRACE(std::string(name));
    const std::string b = ReadWholeFile(root / std::string(name));
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(U32(b, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(b, 16), 16u);
    EXPECT_EQ(U16(b, 20), 1);  // PCM
    EXPECT_EQ(U16(b, 22), 1);  // mono
    EXPECT_EQ(U32(b, 24), static_cast<uint32_t>(kSoundRate));
    EXPECT_EQ(U32(b, 28), static_cast<uint32_t>(kSoundRate * 2));
    EXPECT_EQ(U16(b, 32), 2);
    EXPECT_EQ(U16(b, 34), 16);
    EXPECT_EQ(b.substr(36, 4), "data");
    const uint32_t data = U32(b, 40);
    ASSERT_EQ(data, b.size() - 44);
    const double seconds = data / 2.0 / kSoundRate;
    EXPECT_GE(seconds, 0.2);
    EXPECT_LE(seconds, 3.0);  // GAME waits while a sound plays
    int peak = 0;
    for (size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int16_t>(U16(b, i))));
    EXPECT_GT(peak, 20000);
    // It dies away, with no click at its end: its last millisecond is soft.
    int ending = 0;
    for (size_t i = b.size() - 2 * (kSoundRate / 1000); i + 1 < b.size(); i += 2)
      ending = std::max(ending, std::abs(static_cast<int16_t>(U16(b, i))));
    EXPECT_LT(ending, peak / 4);
    contents.insert(b);
  }
  EXPECT_EQ(contents.size(), sounds::kAll.size()) << "two sounds are the same";
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr::demo
