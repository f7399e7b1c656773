// A damaged PlaySpeed file: the speeds fall back to 500 and 300 with a
// readable reason that names the file, and the file is left as it was.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/formats/damaged_file_test_support.h"
#include "common/storage/file_io.h"
#include "game/engine/play_speed.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;

// Gives each test an empty folder named after the process and the test, so that parallel runs do
// not share a PlaySpeed file, and removes it afterwards.
class PlaySpeedFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tvr_play_speed_fuzz_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path File() const { return root_ / "PlaySpeed"; }
  fs::path root_;
};

TEST_F(PlaySpeedFuzz, ReasonsNameTheFileTheLineAndWhatWasExpected) {
  const std::string defaults = "; the play-by-play speed is 500 and the chart speed 300.";
  const std::pair<std::string, std::string> cases[] = {
      {"1500\r\n40000000000\r\n",
       "line 2: the chart speed \"40000000000\" is out of range for a long integer (-2147483648 to 2147483647), "
       "expected a "
       "whole number of milliseconds, 100 to 5000"},
      {"1500\r\n7000\r\n", "line 2: the chart speed 7000 lies outside 100 to 5000"},
      {"99\r\n300\r\n", "line 1: the play-by-play speed 99 lies outside 100 to 5000"},
      {"fast\r\n300\r\n",
       "line 1: the play-by-play speed \"fast\" is not a long integer, expected a whole number of milliseconds, 100 to "
       "5000"},
      {"1500,300\r\n", "line 2 does not hold the chart speed alone"},
      {"1500\r\n", "the file ends before the chart speed on line 2"},
      {"", "the file ends before the play-by-play speed on line 1"},
      {"1500\r\n300\r\n\x1b[2J\r\n", "line 3 holds \"\\x1B[2J\" after the two speeds, expected nothing more"},
      {"1500\r\n300\r\n" + std::string(5000, '\n'), "the file is larger than 4096 bytes, more than this file can hold"},
  };
  // The whole reason is compared, not a part of it: path, fault and the defaults taken. The last
  // case holds 11 + 5000 = 5011 bytes, over the limit of 4096, so it is refused for its size
  // before its blank lines are parsed.
  for (const auto& [bytes, reason] : cases) {
    WriteFileWhole(File(), bytes, false);
    const PlaySpeeds speeds = ReadPlaySpeed(root_);
    EXPECT_EQ(speeds.Announcer, 500);
    EXPECT_EQ(speeds.Chart, 300);
    EXPECT_EQ(speeds.Problem, File().string() + ": " + reason + defaults);
  }
}

TEST_F(PlaySpeedFuzz, APipeOrFolderIsDamagedNotMissingAndNeverWaitedOn) {
  ::mkfifo(File().c_str(), 0600);
  // A plain blocking open of a pipe without a writer would wait forever, so a reader that opened
  // it that way would hang this test.
  PlaySpeedFile read = ReadPlaySpeedFile(root_);
  EXPECT_EQ(read.status, PlaySpeedFile::Status::Damaged);
  EXPECT_NE(read.Problem.find("not a regular file"), std::string::npos) << read.Problem;
  // The pipe has to go first, since a folder cannot be created under a name in use.
  fs::remove(File());
  fs::create_directory(File());
  EXPECT_EQ(ReadPlaySpeedFile(root_).status, PlaySpeedFile::Status::Damaged);
}

TEST_F(PlaySpeedFuzz, DamagedSpeedsFallBackNeverCrashNeverWrite) {
  const std::string good = "1500\r\n2000\r\n";
  // A constant seed, so that a failing index printed by the asserts can be met again.
  Damage damage(2026);
  int fellBack = 0;
  for (int i = 0; i < 4000; ++i) {
    const std::string bytes = damage.Text(good, i, 10);
    WriteFileWhole(File(), bytes, false);
    const PlaySpeeds speeds = ReadPlaySpeed(root_);
    // A damaged text may still hold two good speeds, so the range is checked for every text and
    // the default only when a reason is given.
    ASSERT_TRUE(IsPlaySpeedInRange(speeds.Announcer)) << i;
    ASSERT_TRUE(IsPlaySpeedInRange(speeds.Chart)) << i;
    if (!speeds.Problem.empty()) {
      ++fellBack;
      ASSERT_EQ(speeds.Announcer, 500) << i;
      ASSERT_TRUE(NamesFileReadably(speeds.Problem, File())) << i;
    }
    // Reading must leave the bytes alone and add nothing beside them: the folder still has its one
    // entry.
    ASSERT_EQ(ReadWholeFile(File()), bytes) << i;
    ASSERT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1) << i;
  }
  // Without this the loop could pass on texts that were hardly damaged; more than half of the 4000
  // must fall back.
  EXPECT_GT(fellBack, 2000);
}

}  // namespace
}  // namespace tvr
