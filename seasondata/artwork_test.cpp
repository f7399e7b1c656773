// The demo season's pictures and sounds are drawn by code: nothing but the
// accepted result says how they should look and sound. A change of any of
// them shows here as a changed fingerprint of its writer's files; look at
// the files it writes now, and when the change is meant, take the new
// fingerprint the failure prints.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/storage/fingerprint_test_support.h"
#include "seasondata/ballpark_tables.h"
#include "seasondata/board_game_pictures.h"
#include "seasondata/pictures.h"
#include "seasondata/sounds.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

TEST(DemoArtwork, EveryWriterWritesTheAcceptedPicturesAndSounds) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> write;
    uint32_t fingerprint;
  } writers[] = {
      {"the cover, the dice and the charts", WriteGamePictures, 2589498306u},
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
    EXPECT_EQ(testing_support::TreeFingerprint(root), w.fingerprint)
        << w.what << " changed: look at the files they write now, and take the new fingerprint if the change is meant";
  }
  fs::remove_all(root);
}

}  // namespace
}  // namespace tvr::demo
