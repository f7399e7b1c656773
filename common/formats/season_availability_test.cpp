/*
 * Writes a small season, loads it back and compares selected fields, then appends a bad pitcher
 * row and checks that the error names the file and line. The steps share one folder and depend on
 * their order: the empty load comes before anything is written, and the bad row needs the file
 * written before it.
 */
#include "common/formats/season_availability.h"

#include <unistd.h>

#include <fstream>

#include "common/storage/file_io.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

using Kind = AvailabilityRuleKind;

TEST(SeasonAvailabilityFiles, RoundTripAndDamagedLinesAreNamed) {
  const fs::path folder = fs::temp_directory_path() / ("tvr-availability-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  EXPECT_TRUE(LoadSeasonAvailability(folder).Batters.empty());  // a season without moves

  SeasonAvailability written;
  written.Batters = {{"RED SOX", {{"JoDeparts", Kind::DepartedAfter, 0, 40, 0, 40, LengthMode::Fixed}}},
                     {"METS", {{"AlArrives", Kind::ArrivedAt, 30, 0, 29, 30, LengthMode::Relative}}}};
  // The pitcher row stops at the last game; the remaining fields keep their defaults and have no
  // column in the pitcher file.
  written.Pitchers = {{"METS", {{"PeWindow", Kind::WithTeamBetween, 12, 57}}}};
  WriteSeasonAvailability(folder, written);
  const SeasonAvailability read = LoadSeasonAvailability(folder);
  ASSERT_EQ(read.Batters.size(), 2u);
  EXPECT_EQ(read.Batters[0].Club, "RED SOX");
  EXPECT_EQ(read.Batters[1].Rows[0].Mode, LengthMode::Relative);
  EXPECT_EQ(read.Batters[1].Rows[0].GamesOffset, 29);
  EXPECT_EQ(read.Pitchers[0].Rows[0].LastGame, 57);

  std::ofstream(folder / kPitcherAvailabilityFile, std::ios::app) << "METS,PeBad,AbsentBetween,1,2\r\n";
  try {
    LoadSeasonAvailability(folder);
    FAIL() << "a pitcher absence was read";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("PitcherAvailability.csv"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr
