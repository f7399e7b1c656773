// Damaged lineup files: taken or refused by name and line, never crashed on.

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/lineup_files.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;

// Starts a test from a good lineup file in a folder of its own and keeps that file's bytes in
// good_. The tests derive damaged versions from good_ and put them in the same file.
class LineupFileFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tvr_lineup_fuzz_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / "LTIGERS";
    std::array<LineupFileLine, 10> lines{};
    const int16_t positions[] = {0, 8, 4, 9, 3, 7, 5, 2, 6, 10};
    for (int k = 1; k <= 9; ++k) {
      lines[k].Name = "PLAYER " + std::to_string(k);
      // Names are padded to the full 20 characters, the longest the reader takes, so one more
      // character would be refused.
      lines[k].Name.resize(kLineupNameWidth, ' ');
      lines[k].Position = positions[k];
    }
    // The real writer makes the good file, so good_ has its exact quoting and line ends.
    WriteLineupFile(file_, lines);
    good_ = ReadWholeFile(file_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The message after the file's name, or "(taken)".
  std::string Refusal(const std::string& bytes) {
    WriteFileWhole(file_, bytes, false);
    try {
      ReadLineupFile(file_);
    } catch (const DataFileError& e) {
      // The exception text starts with the path and two more characters. They are cut off because
      // the folder's name changes with the process id.
      return std::string(e.what()).substr(file_.string().size() + 2);
    }
    return "(taken)";
  }

  fs::path folder_, file_;
  std::string good_;
};

// Copies the good text with one line replaced. The text is given without its line end, which is
// added here. The good text must end in a line end: the search result is used unchecked.
std::string WithLine(const std::string& good, int line, const std::string& text) {
  std::string bytes;
  size_t pos = 0;
  for (int k = 1; pos < good.size(); ++k) {
    const size_t end = good.find("\r\n", pos);
    bytes += (k == line ? text : good.substr(pos, end - pos)) + "\r\n";
    pos = end + 2;
  }
  return bytes;
}

TEST_F(LineupFileFuzz, MessagesNameTheLineWhatWasFoundAndWhatWasExpected) {
  const std::string big(100, 'A');
  const std::pair<std::string, std::string> cases[] = {
      {WithLine(good_, 4, "\"PLAYER 4            \",40000"),
       "line 4 of the lineup file holds a position that cannot be read: \"40000\" is out of range for an integer "
       "(-32768 to 32767), expected 2 to 9, or 0 or 10 for the designated hitter"},
      {WithLine(good_, 4, "\"PLAYER 4            \",11"),
       "line 4 of the lineup file holds the position 11, expected 2 to 9, or 0 or 10 for the designated hitter"},
      {WithLine(good_, 2, "\"PLAYER 2            \",1"),
       "line 2 of the lineup file holds the position 1, expected 2 to 9, or 0 or 10 for the designated hitter"},
      {WithLine(good_, 3, "\"PLAYER 3            ,5"),
       "line 3 of the lineup file holds a player name whose closing quote is missing"},
      {WithLine(good_, 9, "\"PLAYER 9            ,5"),
       "line 9 of the lineup file holds a player name whose closing quote is missing"},
      {WithLine(good_, 5, "\"" + big + "\",5"),
       "line 5 of the lineup file holds a player name of 100 characters "
       "(\"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (100 characters)\"), expected at most 20"},
      {WithLine(good_, 5, "\"" + std::string(1'000'000, 'A') + "\",5"),
       "the file is larger than 4096 bytes, more than this file can hold"},
      {WithLine(good_, 6, "PLAYER 6,5"),
       "line 6 of the lineup file does not start with a quoted player name: found \"PLAYER 6\""},
      {WithLine(good_, 6, "\"PLAYER\x1b[2J\",5"),
       "line 6 of the lineup file holds a player name with a control character: \"PLAYER\\x1B[2J\""},
      {WithLine(good_, 7, "\"PLAYER 7            \""),
       "line 7 of the lineup file holds a name but no position after it"},
      {WithLine(good_, 7, "\"PLAYER 7            \",5,6"),
       "line 7 of the lineup file holds more than a name and a position"},
      {WithLine(good_, 8, "\"PLAYER 8            \",x\xff"),
       "line 8 of the lineup file holds a position that cannot be read: \"x\\xFF\" is not an integer, expected 2 to 9, "
       "or "
       "0 or 10 for the designated hitter"},
      {good_.substr(0, good_.find("\"PLAYER 5")), "the lineup file has 4 lines, not 9"},
      {good_ + "\"EXTRA\",5\r\n", "the lineup file goes on after its 9 lines, at line 10"},
      {good_ + std::string(kLineupFileLimit, '\n'), "the file is larger than 4096 bytes, more than this file can hold"},
      {good_ + "\r\n\r\n", "(taken)"},
      {WithLine(good_, 9, "\"\",0"), "(taken)"},  // an empty slot, as the season maker writes it
  };
  // The full message is compared, not a part of it, so a change of wording in the reader needs a
  // change here.
  for (const auto& [bytes, message] : cases) EXPECT_EQ(Refusal(bytes), message);
}

TEST_F(LineupFileFuzz, DamagedLineupFilesAreRefusedByNameNeverCrashedOn) {
  Damage damage(1969);
  // longRefused counts the refusals in rounds 2, 7, 12 and so on. 3000 rounds hold 600 of these,
  // so the check at the end demands that none of them was taken.
  int refused = 0, longRefused = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = damage.Text(good_, i, 100);
    WriteFileWhole(file_, bytes, false);
    try {
      const auto lines = ReadLineupFile(file_);
      // Damage may leave a file that still reads. It is then held to the same limits as a good
      // one.
      for (int k = 1; k <= 9; ++k) {
        ASSERT_LE(lines[k].Name.size(), kLineupNameWidth) << i;
        ASSERT_TRUE(lines[k].Position == 0 || (lines[k].Position >= 2 && lines[k].Position <= 10)) << i;
      }
    } catch (const DataFileError& e) {
      // Only DataFileError is caught; another exception type leaves the loop and fails the test.
      ++refused;
      if (i % 5 == 2) ++longRefused;
      ASSERT_EQ(e.File(), file_) << i;
      ASSERT_TRUE(NamesFileReadably(e.what(), file_)) << i;
    }
    // Reading must leave the file's bytes alone, whether it took or refused them.
    ASSERT_EQ(ReadWholeFile(file_), bytes) << i;
    // The folder still holds one entry, so the reader left no extra file behind.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << i;
  }
  EXPECT_EQ(longRefused, 600);  // a line put in always shows
  // More than half of the rounds must be refused, which shows that the damage really reaches the
  // reader's checks.
  EXPECT_GT(refused, 1500);
}

}  // namespace
}  // namespace tvr
