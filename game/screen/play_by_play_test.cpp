// The play-by-play box's texts: the written form, the seven-line rolling
// box, the log of the play and the commentary colours.

#include "game/screen/play_by_play.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

std::string Line(int n) { return "\r\nLINE " + std::to_string(n); }

// Writes lines 1..n after a clear, as the box does in rolling mode.
PlayByPlayLog Written(int n) {
  PlayByPlayLog log;
  for (int i = 1; i <= n; ++i) {
    const std::string written = AnnouncerWrittenForm("line " + std::to_string(i));
    log.CountLine();
    log.AddRollingLine(written);
  }
  return log;
}

std::string Lines(int from, int to) {
  std::string text;
  for (int i = from; i <= to; ++i) text += Line(i);
  return text;
}

TEST(PlayByPlayLog, WrittenFormIsALineBreakAndCapitals) {
  EXPECT_EQ(AnnouncerWrittenForm("Smith singles to left"), "\r\nSMITH SINGLES TO LEFT");
  EXPECT_EQ(AnnouncerWrittenForm(""), "\r\n");
}

TEST(PlayByPlayLog, RollingBoxKeepsTheLastSevenLinesAndTheLogKeepsAll) {
  struct Case {
    int lines;
    std::string rolling;
  };
  const Case cases[] = {
      // Up to six lines stand below an empty first line.
      {1, Lines(1, 1)},
      {6, Lines(1, 6)},
      // The seventh removes only that leading break: seven lines.
      {7, Lines(1, 7).substr(2)},
      // From then on each line drops the oldest.
      {8, Lines(2, 8).substr(2)},
      {20, Lines(14, 20).substr(2)},
  };
  for (const Case& c : cases) {
    const PlayByPlayLog log = Written(c.lines);
    EXPECT_EQ(log.RollingText(), c.rolling) << c.lines << " lines";
    EXPECT_EQ(log.LastPlayText(), Lines(1, c.lines)) << c.lines << " lines";
    EXPECT_EQ(log.LineCount(), c.lines);
  }
}

TEST(PlayByPlayLog, ALineWithItsOwnBreakIsTrimmedAsText) {
  PlayByPlayLog log = Written(7);
  log.CountLine();
  log.AddRollingLine("\r\nTOP\r\nBOTTOM");
  for (int i = 1; i <= 6; ++i) {
    log.CountLine();
    log.AddRollingLine("\r\nX" + std::to_string(i));
  }
  EXPECT_EQ(log.RollingText(), "TOP\r\nBOTTOM\r\nX1\r\nX2\r\nX3\r\nX4\r\nX5\r\nX6");
  // The next trim takes only the part before the long line's first break.
  log.CountLine();
  log.AddRollingLine("\r\nX7");
  EXPECT_EQ(log.RollingText(), "BOTTOM\r\nX1\r\nX2\r\nX3\r\nX4\r\nX5\r\nX6\r\nX7");
}

TEST(PlayByPlayLog, ClearEmptiesTheBoxTheLogAndTheCount) {
  PlayByPlayLog log = Written(9);
  log.Clear();
  EXPECT_EQ(log.RollingText(), "");
  EXPECT_EQ(log.LastPlayText(), "");
  EXPECT_EQ(log.LineCount(), 0);
  log.CountLine();
  log.AddRollingLine(Line(1));
  EXPECT_EQ(log.RollingText(), Line(1));
}

TEST(PlayByPlayLog, TheCountStopsWithoutChangingTheTrimming) {
  PlayByPlayLog log;
  for (int i = 0; i < 40000; ++i) log.CountLine();
  EXPECT_EQ(log.LineCount(), 32767);
  log.AddRollingLine(Line(1));
  log.AddRollingLine(Line(2));
  // Past six lines every new line drops the oldest.
  EXPECT_EQ(log.RollingText(), "LINE 2");
}

TEST(PlayByPlayLog, LineFeedsForTheTextBox) {
  EXPECT_EQ(WithLineFeeds("\r\nA\r\nB"), "\nA\nB");
  EXPECT_EQ(WithLineFeeds("\r"), "");
}

TEST(CommentaryColours, ByClubWithTheOptionOnAndNavyWithItOff) {
  struct Case {
    bool on;
    const char* club;
    CommentaryColours colours;
  };
  const Case cases[] = {
      {true, "CARDINALS", {{206, 21, 11}, {255, 255, 0}}},
      {true, "WHITE SOX", {{255, 255, 255}, {0, 0, 0}}},
      {true, "SENATORS", {{253, 253, 240}, {160, 28, 9}}},
      {true, "AL ALL STARS", {{58, 63, 254}, {255, 255, 255}}},
      // Compared exactly as the game state holds the names.
      {true, "Cardinals", {{58, 63, 254}, {255, 255, 255}}},
      {false, "CARDINALS", {{0, 0, 128}, {255, 255, 255}}},
      {false, "AL ALL STARS", {{0, 0, 128}, {255, 255, 255}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommentaryTeamColours(c.on, c.club), c.colours) << c.club << " " << c.on;
}

}  // namespace
}  // namespace tvr
