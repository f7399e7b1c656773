/*
 * Checks reading and writing of the PlaySpeed file against real files in a temporary folder. The
 * tests cover the pair ReadPlaySpeed hands on, the raw status and numbers from ReadPlaySpeedFile,
 * and the exact bytes WritePlaySpeed leaves. The same text, 50 and 7000, goes through both
 * readers: the first falls back to the defaults, the second keeps the numbers.
 */
#include "game/engine/play_speed.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The process id and test name in the folder name keep tests running side by side apart.
class PlaySpeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tvr_play_speed_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  // The stream closes on return, so the bytes are in the file before a test reads it.
  void Write(const std::string& bytes) {
    std::ofstream out(root / "PlaySpeed", std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  fs::path root;
};

TEST_F(PlaySpeedTest, ReadsTheTwoSpeedsOrFallsBackWithAReason) {
  struct Case {
    const char* contents;  // nullptr: no file
    int32_t announcer, chart;
    bool problem;
  };
  const Case cases[] = {
      {"1500\r\n2000\r\n", 1500, 2000, false},
      {"100\n5000\n", 100, 5000, false},
      {nullptr, 500, 300, true},
      {"50\r\n7000\r\n", 500, 300, true},
      {"0\r\n0\r\n", 500, 300, true},
      {"-200\r\n300\r\n", 500, 300, true},
      {"1500\r\n", 500, 300, true},
      {"fast\r\nslow\r\n", 500, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents ? c.contents : "(missing)");
    // Clears the previous case's file, or the nullptr case would read that instead of finding
    // none.
    fs::remove(root / "PlaySpeed");
    if (c.contents) Write(c.contents);
    const PlaySpeeds speeds = ReadPlaySpeed(root);
    EXPECT_EQ(speeds.Announcer, c.announcer);
    EXPECT_EQ(speeds.Chart, c.chart);
    EXPECT_EQ(!speeds.Problem.empty(), c.problem);
    if (c.problem) {
      EXPECT_NE(speeds.Problem.find("PlaySpeed"), std::string::npos);
    }
  }
}

TEST_F(PlaySpeedTest, TheFileAsItStandsKeepsOutOfRangeValuesForTheWindowToRefuse) {
  Write("50\r\n7000\r\n");
  PlaySpeedFile read = ReadPlaySpeedFile(root);
  EXPECT_EQ(read.status, PlaySpeedFile::Status::Read);
  EXPECT_EQ(read.Announcer, 50);
  EXPECT_EQ(read.Chart, 7000);

  // A token that is no whole number damages the file, while a whole number out of range does not.
  Write("12x\r\n300\r\n");
  read = ReadPlaySpeedFile(root);
  EXPECT_EQ(read.status, PlaySpeedFile::Status::Damaged);
  EXPECT_NE(read.Problem.find("PlaySpeed"), std::string::npos);

  // With a line end, without one, and with a blank second line: each leaves the first speed
  // usable.
  for (const char* firstOnly : {"1500\r\n", "1500", "1500\r\n\r\n"}) {
    Write(firstOnly);
    read = ReadPlaySpeedFile(root);
    EXPECT_EQ(read.status, PlaySpeedFile::Status::FirstOnly) << firstOnly;
    EXPECT_EQ(read.Announcer, 1500) << firstOnly;
  }
  Write("1500\r\n\r\n2000\r\n");  // a blank line between the speeds
  EXPECT_EQ(ReadPlaySpeedFile(root).status, PlaySpeedFile::Status::Damaged);

  fs::remove(root / "PlaySpeed");
  EXPECT_EQ(ReadPlaySpeedFile(root).status, PlaySpeedFile::Status::Missing);
  EXPECT_FALSE(fs::exists(root / "PlaySpeed"));  // reading never creates it
}

TEST_F(PlaySpeedTest, WritesTwoLinesAndRefusesSpeedsOutsideTheRange) {
  WritePlaySpeed(root, 1500, 2000);
  EXPECT_EQ(ReadWholeFile(root / "PlaySpeed"), "1500\r\n2000\r\n");
  // One bad speed in each position, the other being good: 1 is below 100, and 5001 is one past the
  // upper limit.
  EXPECT_THROW(WritePlaySpeed(root, 1, 300), std::invalid_argument);
  EXPECT_THROW(WritePlaySpeed(root, 500, 5001), std::invalid_argument);
  // The earlier pair is still there, so the refusals came before any write.
  EXPECT_EQ(ReadWholeFile(root / "PlaySpeed"), "1500\r\n2000\r\n");
}

}  // namespace
}  // namespace tvr
