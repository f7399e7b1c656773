#include "diveved/teams/player_ratings.h"

#include <unistd.h>

#include <cstdint>

#include "common/storage/file_io.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

TEST(PlayerRatings, BoxTexts) {
  EXPECT_EQ(FormatRating(3), " 3");
  EXPECT_EQ(FormatRating(-2), "-2");
  struct Case {
    const char* text;
    std::optional<int16_t> value;
  } cases[] = {{"2.5", 2}, {"3.5", 4},  {" 7", 7},  {"abc", 0},
               {"", 0},    {"12x", 12}, {"-1", -1}, {"40000", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ParseRating(c.text), c.value) << c.text;
}

// The 16-bit field at `offset` of the file's bytes, low byte first.
int16_t Int16At(const std::string& bytes, size_t offset) {
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

// A roster of two hitters, JOBAT and PEARM, PEARM its one pitcher too, in
// `folder` made afresh.
fs::path WriteMetsRoster(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path file = folder / "METS.ROS";
  Roster roster;
  RosterRecord bat, arm;
  bat.BatterCode = "JOBAT";
  arm.BatterCode = "PEARM";
  arm.PitcherCode = "PEARM";
  roster.Hitters = {bat, arm};
  roster.Pitchers = {arm};
  WriteRoster(file, roster);
  return file;
}

// Ratings past one byte and below zero land whole, low byte first, in the
// record's 16-bit fields.
TEST(PlayerRatings, SavedBoxesAreTheBytesOfTheRecord) {
  const fs::path folder = fs::temp_directory_path() / ("tvr-ratings-" + std::to_string(getpid()));
  const fs::path file = WriteMetsRoster(folder);

  std::vector<std::string> values(kPitcherBoxes.size(), "0");
  values[1] = "300";  // SRANKING
  values[11] = "6";   // PSMRF
  values[14] = "-2";  // PSMLF: the later box of the shared fatigue wins
  EXPECT_EQ(SavePlayerRatings(file, "PEARM", true, values, "LEFT"), std::string());
  EXPECT_EQ(SavePlayerRatings(file, "NOBODY", true, values), std::nullopt);
  values[3] = "99999";
  EXPECT_EQ(SavePlayerRatings(file, "PEARM", true, values),
            std::string("PLREL holds \"99999\", expected a number from -32768 to 32767"));

  const std::string bytes = ReadWholeFile(file);
  const size_t record = 2 * 105;  // the third record: the first pitcher
  EXPECT_EQ(Int16At(bytes, record + 40), 300);
  EXPECT_EQ(Int16At(bytes, record + 24), -2);
  EXPECT_EQ(bytes[record + 102], 'L');
  EXPECT_EQ(FindRatedPlayer(file, "PEARM", true)->PLREL, 0);  // the refused save wrote nothing

  std::vector<std::string> batter{"258", "2", "3", "-3", "6", "7", "0", "0"};
  EXPECT_EQ(SavePlayerRatings(file, "JOBAT", false, batter), std::string());
  const std::string batterBytes = ReadWholeFile(file);  // JOBAT is the first record
  EXPECT_EQ(Int16At(batterBytes, 42), 258);             // BRRN
  EXPECT_EQ(Int16At(batterBytes, 48), -3);              // BRLS
  EXPECT_EQ(Int16At(batterBytes, 50), 6);               // the first position
  EXPECT_EQ(FindRatedPlayer(file, "JOBAT", false)->BRRN, 258);
  fs::remove_all(folder);
}

// A position box takes what every roster reader takes: 0 (none) or 1 to 9.
// Anything else is refused, naming the box; the file keeps its bytes and
// the roster still reads.
TEST(PlayerRatings, APositionNoReaderTakesIsRefusedAndNothingIsWritten) {
  const fs::path folder = fs::temp_directory_path() / ("tvr-positions-" + std::to_string(getpid()));
  const fs::path file = WriteMetsRoster(folder);

  struct Case {
    size_t box;  // in kBatterBoxes
    const char* text;
    const char* refusal;  // empty: saved
  } cases[] = {
      {4, "10", "POS1 holds 10, expected 0 (none) or 1 to 9"},
      {5, "11", "POS2 holds 11, expected 0 (none) or 1 to 9"},
      {7, "-1", "POS4 holds -1, expected 0 (none) or 1 to 9"},
      {6, "9.6", "POS3 holds 10, expected 0 (none) or 1 to 9"},  // rounded first
      {4, "9", ""},
      {4, "1", ""},
      {5, "", ""},  // an empty box is no position
  };
  for (const Case& c : cases) {
    std::vector<std::string> values{"1", "2", "3", "4", "8", "0", "0", "0"};
    values[c.box] = c.text;
    const std::string before = ReadWholeFile(file);
    EXPECT_EQ(SavePlayerRatings(file, "JOBAT", false, values), std::string(c.refusal)) << c.text;
    if (*c.refusal != '\0') EXPECT_EQ(ReadWholeFile(file), before) << c.text;
    const auto saved = FindRatedPlayer(file, "JOBAT", false);  // the roster still reads
    ASSERT_TRUE(saved) << c.text;
    if (*c.refusal == '\0') EXPECT_EQ(saved->Positions[c.box - 3], *ParseRating(c.text)) << c.text;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr
