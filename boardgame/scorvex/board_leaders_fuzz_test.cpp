// Damaged leaders files under Scorvex's update: a file of the wrong size is
// refused by name and left as it was; one of the right size is taken (its
// bytes are names) and replaced whole by a file of the right size.

#include <gtest/gtest.h>

#include "boardgame/scorvex/board_leaders.h"
#include "boardgame/scorvex/board_test_support.h"
#include "common/formats/damaged_file_test_support.h"

namespace tvr::board {
namespace {

using namespace testing_support;
using tvr::testing_support::Damage;
using tvr::testing_support::NamesFileReadably;
using tvr::testing_support::Snapshot;

TEST(BoardLeadersFuzz, DamagedLeadersFilesAreRefusedByNameOrReplacedWhole) {
  BoardSeason s("leaders_fuzz");
  s.AddClub("ORIOLES", {{"BANDERSN", 50}, {"CRIPKEN", 60}, {"RPALMEIR", 70}}, {});
  const fs::path file = s.Season() / "Leaders";
  UpdateBoardLeaders(*s.db, s.Season(), kCode, nullptr);
  const std::string good = ReadWholeFile(file);
  ASSERT_EQ(good.size(), kLeadersRecordLength);
  Damage damage(1995);
  int refused = 0;
  // Each case that is taken replaces the file, flushed to the disk: a
  // thousand cases keep the test quick.
  for (int i = 0; i < 1000; ++i) {
    const std::string bytes = damage.Binary(good, i, kLeadersRecordLength);
    WriteFileWhole(file, bytes, false);
    const auto before = Snapshot(s.Season());
    try {
      UpdateBoardLeaders(*s.db, s.Season(), kCode, nullptr);
      ASSERT_EQ(bytes.size(), kLeadersRecordLength) << i;
      ASSERT_EQ(ReadWholeFile(file).size(), kLeadersRecordLength) << i;
    } catch (const DataFileError& e) {
      ++refused;
      ASSERT_NE(bytes.size(), kLeadersRecordLength) << i << ": " << e.what();
      ASSERT_EQ(e.File(), file) << i;
      ASSERT_TRUE(NamesFileReadably(e.what(), file)) << i;
      ASSERT_EQ(Snapshot(s.Season()), before) << i;
    }
  }
  EXPECT_GT(refused, 200);
}

TEST(BoardLeadersFuzz, APipeOrDeviceIsRefusedByNameNeverWaitedOn) {
  BoardSeason s("leaders_pipe");
  s.AddClub("ORIOLES", {{"BANDERSN", 50}}, {});
  const fs::path file = s.Season() / "Leaders";
  tvr::testing_support::ExpectPipeAndDeviceRefused(file,
                                                   [&] { UpdateBoardLeaders(*s.db, s.Season(), kCode, nullptr); });
}

}  // namespace
}  // namespace tvr::board
