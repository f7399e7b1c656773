// Damaged availability files of a season: each is taken or refused by name
// and line with a short, readable message, never crashed on, never written.

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/season_availability.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;
using testing_support::Snapshot;

// Each test starts from a valid pair of files with three clubs, giving twelve batter rows and nine
// pitcher rows. The tests then overwrite one file and leave the other good, so a refusal can only
// concern the overwritten one.
class SeasonAvailabilityFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tvr_availability_fuzz_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SeasonAvailability a;
    const char* const clubs[] = {"TIGERS", "WHITE SOX", "YANKEES"};
    for (int c = 0; c < 3; ++c) {
      ClubSection batters{clubs[c], {}}, pitchers{clubs[c], {}};
      // k runs through the four kinds in enum order, so the batter file holds each kind for each
      // club, and the length modes alternate.
      for (int k = 0; k < 4; ++k) {
        AvailabilityRow row;
        row.PlayerCode = "AB" + std::string(clubs[c]).substr(0, 4) + std::to_string(k);
        row.Kind = static_cast<AvailabilityRuleKind>(k);
        row.FirstGame = static_cast<int16_t>(10 * k + c);
        row.LastGame = static_cast<int16_t>(60 + 10 * k);
        row.GamesOffset = static_cast<int16_t>(k);
        row.OwnLength = static_cast<int16_t>(20 + k);
        row.Mode = k % 2 ? LengthMode::Relative : LengthMode::Fixed;
        batters.Rows.push_back(row);
        // Leaves out k = 3, AbsentBetween, which the loader refuses in a pitcher row.
        if (k < 3) pitchers.Rows.push_back(row);
      }
      a.Batters.push_back(batters);
      a.Pitchers.push_back(pitchers);
    }
    WriteSeasonAvailability(folder_, a);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

TEST_F(SeasonAvailabilityFuzz, DamagedFilesAreRefusedByNameAndLineNeverWritten) {
  for (const char* name : {kBatterAvailabilityFile, kPitcherAvailabilityFile}) {
    SCOPED_TRACE(name);
    const fs::path file = folder_ / name;
    const std::string good = ReadWholeFile(file);
    // The undamaged pair must load, or the refusals counted below would prove nothing about the
    // damage.
    ASSERT_NO_THROW(LoadSeasonAvailability(folder_));
    Damage damage(1995);
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
      const std::string bytes = damage.Text(good, i, 200);
      WriteFileWhole(file, bytes, false);
      // Taken after the damaged bytes are written, so the comparison at the end of the round shows
      // only what loading changed.
      const auto before = Snapshot(folder_);
      try {
        const SeasonAvailability taken = LoadSeasonAvailability(folder_);
        // Damage may still leave readable rows, and a load that succeeds must keep the
        // 20-character limit on player codes.
        for (const auto* table : {&taken.Batters, &taken.Pitchers})
          for (const ClubSection& section : *table)
            for (const AvailabilityRow& row : section.Rows) ASSERT_LE(row.PlayerCode.size(), 20u) << i;
      } catch (const DataFileError& e) {
        ++refused;
        ASSERT_EQ(e.File(), file) << i;
        ASSERT_TRUE(NamesFileReadably(e.what(), file)) << i;
        // The damaged text may be long, so the message may exceed the path by less than 200
        // characters.
        ASSERT_LT(std::string(e.what()).size(), file.string().size() + 200) << i << ": " << e.what();
      }
      ASSERT_EQ(Snapshot(folder_), before) << i;
    }
    // The good bytes must go back before the next file's turn. Each load reads the batter file
    // first, so damage left there would be reported in place of the pitcher file's.
    WriteFileWhole(file, good, false);
    // Guards against damage too mild to test anything: more than a fifth of the 2000 rounds must
    // be refused.
    EXPECT_GT(refused, 400);
  }
}

TEST_F(SeasonAvailabilityFuzz, MessagesNameTheLineAndShowWhatWasFoundReadably) {
  const fs::path file = folder_ / kPitcherAvailabilityFile;
  const std::string heading = "club,player code,kind,first game,last game\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"TIGERS,ABC,ArrivedAt,1\x1b[2J,5\r\n", "line 2: \"1\\x1B[2J\" is not a game number"},
      {"TIGERS,ABC,Arrived\xff,1,5\r\n", "line 2: \"Arrived\\xFF\" is not known here"},
      {"TIGERS,ABC,ArrivedAt,1," + std::string(5000, '9') + "\r\n",
       "line 2: \"9999999999999999999999999999999999999999... (5000 characters)\" is not a game number"},
      {"TIGERS,ABC,ArrivedAt,1,5,6\r\n", "line 2 is not a row of 5 fields with a club and a player code"},
      {"TIGERS,ABC,AbsentBetween,1,5\r\n", "line 2: a pitcher row cannot be AbsentBetween"},
  };
  for (const auto& [row, message] : cases) {
    WriteFileWhole(file, heading + row, false);
    try {
      LoadSeasonAvailability(folder_);
      ADD_FAILURE() << message;
    } catch (const DataFileError& e) {
      EXPECT_EQ(std::string(e.what()), file.string() + ": " + message);
    }
  }
}

// The batter file is the first one loaded, so the load meets the pipe or device at once.
TEST_F(SeasonAvailabilityFuzz, APipeOrDeviceIsRefusedByNameNeverWaitedOn) {
  const fs::path file = folder_ / kBatterAvailabilityFile;
  testing_support::ExpectPipeAndDeviceRefused(file, [&] { LoadSeasonAvailability(folder_); });
}

}  // namespace
}  // namespace tvr
