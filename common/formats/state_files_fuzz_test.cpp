// Damaged activeDir and game-state files as each program reads them: GAME's
// strict reader refuses activeDir by name; DERIZOZ's hand-off and DIVEVED's
// start read both files quietly, never crash or hang on them, and never
// write. And the file names the messages show.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_file.h"
#include "common/formats/game_state_test_support.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;
using testing_support::NamesFileReadably;
using testing_support::Snapshot;

class StateFilesFuzz : public testing_support::SeasonFolderFixture {
 protected:
  void SetUp() override {
    SeasonFolderFixture::SetUp();
    GameState saved = state_;
    testing_support::FillEverySavedValue(saved, GameStateItems());
    testing_support::FitSavedValuesIntoBounds(saved);
    SaveGameState(saved, root_);
    goodActiveDir_ = ReadWholeFile(ActiveDirPath(root_));
    goodState_ = ReadWholeFile(StateFile());
  }

  std::string goodActiveDir_, goodState_;
};

// GAME's reader of activeDir takes the file or refuses it by name with a
// readable message, and writes nothing.
TEST_F(StateFilesFuzz, DamagedActiveDirIsRefusedByNameNeverWritten) {
  const fs::path file = ActiveDirPath(root_);
  const auto good = Snapshot(root_);
  Damage damage(2026);
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string bytes = damage.Text(goodActiveDir_, i, 300);
    WriteFileWhole(file, bytes, false);
    auto expected = good;
    expected[file.string()] = bytes;
    try {
      const CurrentSeason season = ReadActiveDir(root_);
      ASSERT_LE(season.SeasonFolder.size(), 4096u) << i;
    } catch (const DataFileError& e) {
      ++refused;
      ASSERT_EQ(e.File(), file) << i;
      ASSERT_TRUE(NamesFileReadably(e.what(), file)) << i;
    }
    ASSERT_EQ(Snapshot(root_), expected) << i;
  }
  EXPECT_GT(refused, 600);
}

// DERIZOZ's hand-off and DIVEVED's start read a damaged activeDir or state
// file without a word (what cannot be read keeps its value): no exception,
// no crash, no file written.
TEST_F(StateFilesFuzz, QuietReadersTakeDamagedFilesWithoutCrashingOrWriting) {
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"hand-off",
       [&] {
         GameState state;
         HandOverExtras extras;
         ReadGameHandOff(state, extras, root_);
       }},
      {"DIVEVED",
       [&] {
         GameState state;
         HandOverExtras extras;
         LoadDivevedState(state, extras, root_);
       }},
  };
  struct Target {
    fs::path file;
    const std::string* good;
    int cases;
  };
  const Target targets[] = {{ActiveDirPath(root_), &goodActiveDir_, 1000}, {StateFile(), &goodState_, 2000}};
  const auto good = Snapshot(root_);
  for (const auto& [name, read] : readers)
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(name) + ", " + target.file.filename().string());
      Damage damage(1969);
      for (int i = 0; i < target.cases; ++i) {
        const std::string bytes = damage.Text(*target.good, i, kLongestStateValue + 1);
        WriteFileWhole(target.file, bytes, false);
        auto expected = good;
        expected[target.file.string()] = bytes;
        ASSERT_NO_THROW(read()) << i;
        ASSERT_EQ(Snapshot(root_), expected) << i;
      }
      WriteFileWhole(target.file, *target.good, false);
    }
}

// A pipe, a device or a folder in place of either file is never waited on or
// read: GAME refuses it by name, the quiet readers pass over it.
TEST_F(StateFilesFuzz, APipeOrDeviceIsNeverWaitedOn) {
  for (const fs::path& file : {ActiveDirPath(root_), StateFile()})
    for (const auto& make : std::vector<std::function<void()>>{
             [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
             [&] { fs::create_symlink("/dev/zero", file); },
             [&] { fs::create_directory(file); },
         }) {
      SCOPED_TRACE(file.string());
      fs::remove(file);
      make();
      GameState state;
      HandOverExtras extras;
      try {
        LoadGameState(state, root_);
        ADD_FAILURE() << "taken";
      } catch (const DataFileError& e) {
        EXPECT_EQ(e.File(), file);
        EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
      }
      EXPECT_NO_THROW(ReadGameHandOff(state, extras, root_));
      EXPECT_NO_THROW(LoadDivevedState(state, extras, root_));
      fs::remove_all(file);
      WriteFileWhole(file == StateFile() ? StateFile() : ActiveDirPath(root_),
                     file == StateFile() ? goodState_ : goodActiveDir_, false);
    }
}

// A file's name in a message: its own letters beyond ASCII stay as they are,
// control bytes (a name read from a damaged file may hold any) are escaped.
TEST(DataFileErrorNames, ControlBytesAreEscapedLettersBeyondAsciiStay) {
  const std::pair<std::string, std::string> cases[] = {
      {"/tmp/Saison \xc3\xa9t\xc3\xa9/TVR95", "/tmp/Saison \xc3\xa9t\xc3\xa9/TVR95"},
      {"/tmp/\xe5\xad\xa3/A", "/tmp/\xe5\xad\xa3/A"},
      {"/tmp/a\x1b[2Jb", "/tmp/a\\x1B[2Jb"},
      {"/tmp/line\nbreak\r", "/tmp/line\\x0Abreak\\x0D"},
      {"/tmp/del\x7f\x01", "/tmp/del\\x7F\\x01"},
      {std::string("/tmp/nul\0x", 10), "/tmp/nul\\x00x"},
  };
  for (const auto& [name, shown] : cases) {
    const DataFileError e(fs::path(name), "the file is missing");
    EXPECT_EQ(std::string(e.what()), shown + ": the file is missing");
    EXPECT_EQ(e.File().string(), name);
  }
  // The same through a reader that fails on the file.
  try {
    ReadWholeFile("/tmp/no such \xc3\xa9\x1b file");
    ADD_FAILURE() << "read";
  } catch (const DataFileError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("/tmp/no such \xc3\xa9\\x1B file: ", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace tvr
