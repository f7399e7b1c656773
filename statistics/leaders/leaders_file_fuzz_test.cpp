// Damaged leaders files under DERIZOZ's update: a file of the wrong size is
// refused by name and left as it was; one of the right size is taken (its
// bytes are names) and replaced whole by a file of the right size.

#include <gtest/gtest.h>

#include "common/formats/damaged_file_test_support.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/leaders/league_test_support.h"

namespace tvr::stats {
namespace {

namespace fs = std::filesystem;
using testing_support::Batting;
using testing_support::FixtureClub;
using testing_support::LeagueFixture;
using tvr::testing_support::Damage;
using tvr::testing_support::NamesFileReadably;
using tvr::testing_support::Snapshot;

constexpr int k1995AL = 1;

class LeadersFileFuzz : public LeagueFixture {
 protected:
  void MakeLeague() {
    FixtureClub yankees{"YANKEES", {}, {}, {}};
    yankees.record.Wins = 6;
    yankees.record.Losses = 4;
    yankees.hitters = {{"JETER", Batting(40, 12, 4, 2, 10, 0, 5)}, {"MARTINEZ", Batting(32, 13, 0, 0, 0, 3, 0)}};
    AddClub(k1995AL, yankees);
    AddClub(k1995AL, {"RED SOX", {{"VAUGHN", Batting(35, 9, 5, 3, 10, 0, 5)}}, {}, {}});
  }
};

TEST_F(LeadersFileFuzz, DamagedLeadersFilesAreRefusedByNameOrReplacedWhole) {
  MakeLeague();
  const fs::path folder = SeasonFolder(k1995AL);
  const fs::path file = LeadersFile(folder);
  UpdateLeaders(*db, folder, k1995AL);
  const std::string good = ReadWholeFile(file);
  ASSERT_EQ(good.size(), kLeadersRecordLength);
  Damage damage(1995);
  int refused = 0;
  // Each case that is taken replaces the file, flushed to the disk: a
  // thousand cases keep the test quick.
  for (int i = 0; i < 1000; ++i) {
    const std::string bytes = damage.Binary(good, i, kLeadersRecordLength);
    WriteFileWhole(file, bytes, false);
    const auto before = Snapshot(folder);
    try {
      UpdateLeaders(*db, folder, k1995AL);
      ASSERT_EQ(bytes.size(), kLeadersRecordLength) << i;
      ASSERT_EQ(ReadWholeFile(file).size(), kLeadersRecordLength) << i;
    } catch (const DataFileError& e) {
      ++refused;
      ASSERT_NE(bytes.size(), kLeadersRecordLength) << i << ": " << e.what();
      ASSERT_EQ(e.File(), file) << i;
      ASSERT_TRUE(NamesFileReadably(e.what(), file)) << i;
      ASSERT_EQ(Snapshot(folder), before) << i;
    }
  }
  EXPECT_GT(refused, 200);
}

TEST_F(LeadersFileFuzz, APipeOrDeviceIsRefusedByNameNeverWaitedOn) {
  MakeLeague();
  const fs::path folder = SeasonFolder(k1995AL);
  const fs::path file = LeadersFile(folder);
  tvr::testing_support::ExpectPipeAndDeviceRefused(file, [&] { UpdateLeaders(*db, folder, k1995AL); });
}

}  // namespace
}  // namespace tvr::stats
