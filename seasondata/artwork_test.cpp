// The demo season's pictures and sounds are drawn by code: nothing but the
// accepted result says how they should look and sound. A change of any of
// them shows here as a changed fingerprint of its writer's files; look at
// the files it writes now, and when the change is meant, take the new
// fingerprint the failure prints.

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "seasondata/ballpark_tables.h"
#include "seasondata/board_game_pictures.h"
#include "seasondata/pictures.h"
#include "seasondata/sounds.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

// The names and bytes of every file under the folder, in name order.
uint32_t Fingerprint(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  uLong crc = crc32(0L, Z_NULL, 0);
  for (const fs::path& file : files) {
    const std::string name = fs::relative(file, folder).generic_string() + '\0';
    const std::string bytes = ReadWholeFile(file);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  }
  return static_cast<uint32_t>(crc);
}

TEST(DemoArtwork, EveryWriterWritesTheAcceptedPicturesAndSounds) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> write;
    uint32_t fingerprint;
  } writers[] = {
      {"the cover, the dice and the charts", WriteGamePictures, 1812639390u},
      {"the board-game score sheet", WriteScoreSheetPicture, 4011760818u},
      {"the ballpark cards and diagrams", [](const fs::path& root) { WriteBallParkPictures(root, BallParkCards()); },
       686468690u},
      {"the sounds", WriteGameSounds, 4000286005u},
  };
  const fs::path root = fs::temp_directory_path() / ("tvr_artwork_" + std::to_string(::getpid()));
  for (const auto& w : writers) {
    fs::remove_all(root);
    fs::create_directories(root);
    w.write(root);
    EXPECT_EQ(Fingerprint(root), w.fingerprint)
        << w.what << " changed: look at the files they write now, and take the new fingerprint if the change is meant";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr::demo
