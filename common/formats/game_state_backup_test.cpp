/*
 * Checks the one-play backup by saving a state into a season folder, looking at the raw lines and
 * loading them back. The full state file written by SaveGameState serves as the reference for the
 * shared items, and the tail is compared value by value. The remaining tests cover the cases where
 * save or load returns false: quick play, a season code without a file, damaged contents and a
 * value that cannot be written. Each of them also checks what is left on disk or in the caller's
 * state.
 */
#include "common/formats/game_state_backup.h"

#include <gtest/gtest.h>

#include "common/formats/game_state_file.h"
#include "common/formats/game_state_test_support.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

using testing_support::ExpectSameSavedValues;
using testing_support::FillEverySavedValue;

class GameStateBackupTest : public testing_support::SeasonFolderFixture {
 protected:
  // With the visitors at bat in slot 1, item 24 is written as 0 and item 23 stays as it is, so one
  // line alone differs from the full state file.
  void SetUp() override {
    SeasonFolderFixture::SetUp();
    state_.VisitorBatting = 1;
    state_.VisitorBattingSlot = 1;
  }
};

TEST(GameStateBackupNames, FollowTheSeasonCode) {
  const std::pair<int, const char*> cases[] = {
      {1, "TVRRVAL95al"}, {2, "TVRRVAL95nl"}, {11, "TVRRVAL69nl"}, {12, "TVRRVAL69al"}, {22, "TVRRVAL56al"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(GameStateBackupFileName(code), name) << code;
  // 0 and 23 lie just outside the catalogue's codes 1 to 22 and give no name.
  EXPECT_FALSE(GameStateBackupFileName(0));
  EXPECT_FALSE(GameStateBackupFileName(23));
}

TEST_F(GameStateBackupTest, HoldsItems1To191ThenTheTailIn3008Lines) {
  for (bool filled : {false, true}) {
    GameState state = state_;
    if (filled) {
      FillEverySavedValue(state, GameStateItems());
      // These are set again after the filling: speed 1 would skip the save, and the side at bat
      // decides which line is written one less.
      state.AnnouncerSpeed = 500;
      state.VisitorBatting = 1;
      state.VisitorBattingSlot = 1;
    }
    ASSERT_TRUE(SaveGameStateBackup(state, root_));
    SaveGameState(state, root_);
    auto backup = Lines(BackupFile());
    auto full = Lines(StateFile());
    // 2989 lines for items 1 to 191 and 19 for the tail: 2 shown counts, 4 slots of 4 values and 1
    // qualified signal.
    ASSERT_EQ(backup.size(), 3008u);
    EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), "11,\"" + state_.SeasonFolder + "\"\r\n");
    for (size_t line = 1; line <= 2989; ++line)
      if (line != 56) {
        ASSERT_EQ(backup[line - 1], full[line - 1]) << line;
      }
  }
}

TEST_F(GameStateBackupTest, TheSideAtBatsSlotIsWrittenOneLess) {
  struct Case {
    int16_t visitorBatting, homeSlot, visitorSlot;
    const char *line55, *line56;
  } cases[] = {
      {1, 4, 1, "4", "0"},  // top half: item 24 one less
      {0, 4, 7, "3", "7"},  // bottom half: item 23 one less
      {1, 9, 9, "9", "8"},
  };
  for (const auto& c : cases) {
    state_.VisitorBatting = c.visitorBatting;
    state_.HomeBatting = static_cast<int16_t>(1 - c.visitorBatting);
    state_.HomeBattingSlot = c.homeSlot;
    state_.VisitorBattingSlot = c.visitorSlot;
    ASSERT_TRUE(SaveGameStateBackup(state_, root_));
    auto lines = Lines(BackupFile());
    EXPECT_EQ(lines[55 - 1], c.line55);
    EXPECT_EQ(lines[56 - 1], c.line56);
  }
}

TEST_F(GameStateBackupTest, TheTailHoldsTheShownCountsAndTheSignalSlots) {
  state_.ShownVisitorPitchersUsedCount = 2;
  state_.ShownHomePitchersUsedCount = 3;
  state_.SignalSlotRunner[0] = "SMITH";
  state_.SignalSlotBase[0] = 2;
  state_.SignalSlotCode[0] = "AA";
  state_.SignalSlotQualified[0] = true;
  state_.SignalSlotRunner[3] = "JONES";
  state_.StealSignalQualified = true;
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  auto lines = Lines(BackupFile());
  // Skips the 2989 lines of items 1 to 191, leaving the 19 tail lines.
  const std::vector<std::string> tail(lines.begin() + 2989, lines.end());
  const std::string blankRunner = "\"" + std::string(20, ' ') + "\"";
  const std::string blankCode = "\"" + std::string(10, ' ') + "\"";
  // The four signal items share a pass, so slot 0's runner, base, code and qualified flag all come
  // before slot 1's runner. Runners are padded to 20 characters and codes to 10.
  EXPECT_EQ(tail,
            (std::vector<std::string>{"2", "3", "\"SMITH               \"", "2", "\"AA        \"", "#TRUE#",
                                      blankRunner, "0", blankCode, "#FALSE#", blankRunner, "0", blankCode, "#FALSE#",
                                      "\"JONES               \"", "0", blankCode, "#FALSE#", "#TRUE#"}));
}

TEST_F(GameStateBackupTest, LoadRestoresTheBackedUpPlayAndLeavesTheRest) {
  GameState saved = state_;
  FillEverySavedValue(saved, GameStateItems());
  testing_support::FitSavedValuesIntoBounds(saved);
  saved.AnnouncerSpeed = 500;
  saved.VisitorBatting = 1;
  saved.VisitorBattingSlot = 4;
  saved.HomeBattingSlot = 6;
  saved.ShownVisitorPitchersUsedCount = 2;
  saved.StealSignalQualified = true;
  ASSERT_TRUE(SaveGameStateBackup(saved, root_));

  GameState now = saved;
  // Overwrites the first ten items, so that the comparison below can pass only if the load really
  // brought them back.
  FillEverySavedValue(now, GameStateItems().first(10));
  now.Outs = 2;
  now.GameDate = "LATER";                          // item 204: not in the backup
  now.BoxScoreSubMarks[3] = "pr";                  // item 27: goes with items 196 to 201
  now.SignalSlotRunner[1] = std::string(20, 'Z');  // item 219: in the tail
  now.ShownVisitorPitchersUsedCount = 3;
  now.StealSignalQualified = false;
  now.ChartSpeed = 300;
  ASSERT_TRUE(LoadGameStateBackup(now, root_));

  // Item 24 comes back one less and item 27 keeps its present marks, so both are left out here and
  // checked on their own.
  ExpectSameSavedValues(saved, now, GameStateItems().first(191), {24, 27});
  // Saved as 4 and written as 3.
  EXPECT_EQ(now.VisitorBattingSlot, 3);  // the next batter is the same one again
  EXPECT_EQ(now.HomeBattingSlot, 6);
  EXPECT_EQ(now.GameDate, "LATER");
  // The box-score substitutes are not taken back, nor the marks of their lines.
  EXPECT_EQ(now.BoxScoreSubMarks[3], "pr");
  EXPECT_EQ(now.SignalSlotRunner[1], saved.SignalSlotRunner[1]);
  EXPECT_EQ(now.ShownVisitorPitchersUsedCount, 2);
  EXPECT_TRUE(now.StealSignalQualified);
  EXPECT_EQ(now.ChartSpeed, 300);
}

TEST_F(GameStateBackupTest, QuickPlayNeitherWritesNorReads) {
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  const std::string before = ReadWholeFile(BackupFile());
  GameState quick = state_;
  quick.AnnouncerSpeed = 1;
  // Differs from the saved state, so a load that ignored quick play would show.
  quick.Outs = 2;
  EXPECT_FALSE(SaveGameStateBackup(quick, root_));
  EXPECT_EQ(ReadWholeFile(BackupFile()), before);
  EXPECT_FALSE(LoadGameStateBackup(quick, root_));
  EXPECT_EQ(quick.Outs, 2);
}

// The save writes activeDir before it gives up on the missing file name. The load then reads that
// same code back and fails on it.
TEST_F(GameStateBackupTest, ASeasonCodeWithoutAFileStillRewritesActiveDir) {
  for (int16_t code : {0, 23}) {
    GameState state = state_;
    state.LeagueSeasonCode = code;
    EXPECT_FALSE(SaveGameStateBackup(state, root_)) << code;
    EXPECT_EQ(ReadWholeFile(root_ / "activeDir"), std::to_string(code) + ",\"" + state_.SeasonFolder + "\"\r\n");
    EXPECT_TRUE(fs::is_empty(root_ / "TVR69"));
    state.Outs = 2;
    EXPECT_FALSE(LoadGameStateBackup(state, root_));
    EXPECT_EQ(state.Outs, 2);
  }
}

TEST_F(GameStateBackupTest, AShortOrDamagedBackupIsRefusedAndChangesNothing) {
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  const auto good = Lines(BackupFile());
  const std::vector<std::vector<std::string>> damaged = {
      {good.begin(), good.begin() + 3007},  // one line short
      {good.begin(), good.begin() + 100},   // cut early
      [&] {
        auto l = good;
        l[2] = "x";
        return l;
      }(),  // Outs not a number
      [&] {
        auto l = good;
        l[3007] = "\"true\"";
        return l;
      }(),  // tail boolean damaged
      [&] {
        auto l = good;
        l.push_back("1");
        return l;
      }(),  // a value too many
  };
  for (size_t i = 0; i < damaged.size(); ++i) {
    WriteLines(BackupFile(), damaged[i]);
    GameState state = state_;
    state.InningValue = 3.5f;
    state.StealSignalQualified = true;
    EXPECT_FALSE(LoadGameStateBackup(state, root_)) << i;
    EXPECT_EQ(state.InningValue, 3.5f) << i;
    EXPECT_TRUE(state.StealSignalQualified) << i;
  }
  fs::remove(BackupFile());
  GameState state = state_;
  EXPECT_FALSE(LoadGameStateBackup(state, root_));
  EXPECT_FALSE(fs::exists(BackupFile()));
}

TEST_F(GameStateBackupTest, ABackupThatCannotBeRenewedIsRemoved) {
  ASSERT_TRUE(SaveGameStateBackup(state_, root_));
  GameState bad = state_;
  // A double quote cannot be written inside a quoted text, so formatting throws before the new
  // backup is written, and the save then removes the old one.
  bad.CurrentBatterName = "XO\"BRIEN";
  EXPECT_FALSE(SaveGameStateBackup(bad, root_));
  // The older backup is gone, so a take-back cannot restore an earlier play.
  EXPECT_FALSE(fs::exists(BackupFile()));
  EXPECT_FALSE(LoadGameStateBackup(bad, root_));
  // An empty folder also shows that no half-written file stays behind.
  EXPECT_TRUE(fs::is_empty(root_ / "TVR69"));
}

}  // namespace
}  // namespace tvr
