// A damaged one-play backup: the take-back is refused (false) and the game
// keeps its state; nothing is crashed on, nothing written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/formats/damaged_file_test_support.h"
#include "common/formats/game_state_backup.h"
#include "common/formats/game_state_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;
using testing_support::Damage;

class GameStateBackupFuzz : public testing_support::SeasonFolderFixture {};

TEST_F(GameStateBackupFuzz, OutOfRangeOversizedOrFifoBackupsAreNotTaken) {
  state_.Outs = 2;
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  const auto good = Lines(BackupFile());
  const std::pair<int, std::string> cases[] = {
      {3, "7"},  // Outs
      {3, "-1"},
      {3, "40000"},                                // not a 16-bit number
      {19, "\"" + std::string(2000, 'A') + "\""},  // longer than any value
  };
  for (const auto& [line, text] : cases) {
    auto lines = good;
    lines[static_cast<size_t>(line - 1)] = text;
    WriteLines(BackupFile(), lines);
    GameState kept;
    // Speed 1 would make the load return false before it opens the file, and the refusal would
    // prove nothing about the damage.
    kept.AnnouncerSpeed = 500;
    kept.Outs = 1;
    EXPECT_FALSE(LoadGameStateBackup(kept, root_)) << line << ": " << text.substr(0, 10);
    EXPECT_EQ(kept.Outs, 1);
  }
  fs::remove(BackupFile());
  ::mkfifo(BackupFile().c_str(), 0600);
  // Nothing ever writes to the pipe, so a load that simply opened and read it would wait forever
  // instead of returning.
  GameState kept;
  kept.AnnouncerSpeed = 500;
  EXPECT_FALSE(LoadGameStateBackup(kept, root_));
}

// The side at bat's slot is stored one less; a backup taken before the first
// batter (slot 0) still comes back.
TEST_F(GameStateBackupFuzz, ABackupBeforeTheFirstBatterComesBack) {
  state_.VisitorBatting = 1;
  state_.VisitorBattingSlot = 0;
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  GameState restored;
  restored.AnnouncerSpeed = 500;
  ASSERT_TRUE(LoadGameStateBackup(restored, root_));
  // The stored value is 0 - 1 = -1, and the load hands it back as it stands. Item 24's general
  // bounds are 0 to 9, which is why the backup reader has its own check from -1.
  EXPECT_EQ(restored.VisitorBattingSlot, -1);
}

TEST_F(GameStateBackupFuzz, DamagedBackupsAreRefusedNeverCrashedOnNeverWritten) {
  GameState saved = state_;
  testing_support::FillEverySavedValue(saved, GameStateItems());
  testing_support::FitSavedValuesIntoBounds(saved);
  // The season code and folder decide where the backup is written and found, and a speed of 1
  // would skip the save, so all three are set after the filling.
  saved.AnnouncerSpeed = 500;
  saved.LeagueSeasonCode = state_.LeagueSeasonCode;
  saved.SeasonFolder = state_.SeasonFolder;
  ASSERT_TRUE(SaveGameStateBackup(saved, root_));
  const std::string good = ReadWholeFile(BackupFile());
  const auto before = testing_support::Snapshot(root_);
  Damage damage(20261214);
  int refused = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::string bytes = damage.Text(good, i, kLongestStateValue + 1);
    WriteFileWhole(BackupFile(), bytes, false);
    GameState kept;
    kept.AnnouncerSpeed = 500;
    kept.VisitorTeamName = "KEEP";
    // Some damage still leaves a readable file, so a successful load is allowed; a refused one
    // must not have touched the state.
    if (!LoadGameStateBackup(kept, root_)) {
      ++refused;
      ASSERT_EQ(kept.VisitorTeamName, "KEEP") << i;
    }
    // The load must neither repair nor remove a damaged file.
    ASSERT_EQ(ReadWholeFile(BackupFile()), bytes) << i;
  }
  WriteFileWhole(BackupFile(), good, false);
  EXPECT_EQ(testing_support::Snapshot(root_), before);
  // More than half of the 2000 variants must be refused, otherwise the damage would be too mild to
  // test anything.
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace tvr
