// The weather asked for with the toolbar: one typed-out line, written even
// with the play-by-play text off, and nothing in quick play.

#include "game/announcer/weather_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/process/random_source.h"
#include "game/engine/headless_screen.h"
#include "game/engine/timings.h"

namespace tvr {
namespace {

// Keeps each line with the modes it was written in.
class LineRecorder : public HeadlessScreen {
 public:
  struct Line {
    std::string text;
    bool typewriter, textOn;
  };
  void WriteAnnouncerLine(std::string_view line) override {
    lines.push_back({std::string(line), game->state.TypewriterMode, game->state.AnnouncerTextOn});
  }
  Game* game = nullptr;
  std::vector<Line> lines;
};

class WeatherReport : public ::testing::Test {
 protected:
  void SetUp() override {
    screen.game = &game;
    game.state.AnnouncerSpeed = 500;
    game.Weather.ParkName = "FENWAY PARK";
    game.Weather.TimeOfDay = "DAY  ";
    game.Weather.Temperature = 71;
  }
  SeededRandom rng{1}, wording{2};
  LineRecorder screen;
  Game game{rng, wording, screen};
};

TEST_F(WeatherReport, IsTypedOutWhateverThePlayByPlaySetting) {
  for (bool textOn : {true, false}) {
    SCOPED_TRACE(textOn);
    screen.lines.clear();
    game.state.AnnouncerTextOn = textOn;
    AnnounceWeatherOnRequest(game);
    ASSERT_EQ(screen.lines.size(), 1u);
    EXPECT_EQ(screen.lines[0].text,
              "THE WEATHER FOR THIS DAY   GAME HERE AT FENWAY PARK....There is no wind....The temperature is 71 "
              "degrees....");
    EXPECT_TRUE(screen.lines[0].typewriter);
    EXPECT_TRUE(screen.lines[0].textOn);
    // Both settings are as they were afterwards.
    EXPECT_FALSE(game.state.TypewriterMode);
    EXPECT_EQ(game.state.AnnouncerTextOn, textOn);
  }
}

TEST_F(WeatherReport, QuickPlaySaysNothing) {
  game.state.AnnouncerSpeed = kQuickPlaySpeed;
  AnnounceWeatherOnRequest(game);
  EXPECT_TRUE(screen.lines.empty());
}

}  // namespace
}  // namespace tvr
