// No text of a picture the demo maker draws is written over another: the
// boxes that the letters of the texts on one picture fill never meet.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/storage/database.h"
#include "seasondata/board_game_pictures.h"
#include "seasondata/demo_season.h"
#include "seasondata/pictures.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

bool IsPictureFile(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".gif" || extension == ".bmp" || extension == ".jpg" || extension == ".png";
}

// The pairs of texts of a picture whose boxes meet, each as "PICTURE: "A" over "B"".
std::vector<std::string> TextsWrittenOverOthers(const DrawnPicture& picture) {
  std::vector<std::string> over;
  for (size_t i = 0; i < picture.texts.size(); ++i)
    for (size_t j = i + 1; j < picture.texts.size(); ++j)
      if (picture.texts[i].place.intersects(picture.texts[j].place))
        over.push_back(picture.file + ": \"" + picture.texts[j].text + "\" over \"" + picture.texts[i].text + "\"");
  return over;
}

TEST(PictureTexts, TwoTextsMeetWhenTheirLettersShareAPixel) {
  const auto picture = [](QRectF a, QRectF b) { return DrawnPicture{"chart.gif", {}, {{"9", a}, {"SS", b}}}; };
  EXPECT_EQ(TextsWrittenOverOthers(picture({115, 169, 5, 7}, {112, 172, 11, 7})),
            std::vector<std::string>{"chart.gif: \"SS\" over \"9\""});
  // Side by side, or one under the other, they do not.
  EXPECT_TRUE(TextsWrittenOverOthers(picture({115, 169, 5, 7}, {120, 169, 11, 7})).empty());
  EXPECT_TRUE(TextsWrittenOverOthers(picture({115, 169, 5, 7}, {112, 176, 11, 7})).empty());
}

// Every picture of a made data root is one drawn here with the places of its
// texts, and no text of any of them is written over another. The ballparks'
// pictures and diagrams are drawn point by point, with no lettering.
TEST(PictureTexts, NoPictureOfTheDemoSeasonHasATextWrittenOverAnother) {
  const fs::path root = fs::temp_directory_path() / ("tvr_picture_texts_" + std::to_string(::getpid()));
  fs::remove_all(root);
  MakeDemoSeason(root, DemoSeasonOptions{1, {1995}});
  std::vector<DrawnPicture> drawn = DrawGamePictures();
  {
    Database db(root / "TVR.db");
    for (DrawnPicture& logo : DrawCardLogos(db)) drawn.push_back(std::move(logo));
  }
  drawn.push_back(DrawScoreSheetPicture());

  std::set<std::string> files;
  for (const DrawnPicture& picture : drawn) files.insert(fs::path(picture.file).generic_string());
  const std::set<std::string> unlettered = {"BallParks", "Ball Park Diagrams"};
  size_t written = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsPictureFile(entry.path())) continue;
    const fs::path file = entry.path().lexically_relative(root);
    if (unlettered.count(file.begin()->string()) != 0) continue;
    ++written;
    EXPECT_EQ(files.count(file.generic_string()), 1u) << file << " is written but not drawn here";
  }
  EXPECT_EQ(written, files.size());
  fs::remove_all(root);

  // Each chart has its title at least, each numbered die face its mark,
  // each logo its words: the texts are seen as they are written.
  const auto plain = [](const std::string& file) {
    return file == "TVRCoverNoTitle.gif" || file.starts_with("WDIE") || file.starts_with("BDIE") ||
           file == kScoreSheetFile;
  };
  std::vector<std::string> over;
  for (const DrawnPicture& picture : drawn) {
    EXPECT_NE(picture.texts.empty(), !plain(picture.file)) << picture.file;
    for (const std::string& pair : TextsWrittenOverOthers(picture)) over.push_back(pair);
  }
  EXPECT_EQ(over, std::vector<std::string>{});
}

}  // namespace
}  // namespace tvr::demo
