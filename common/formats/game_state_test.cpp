/*
 * Checks what a reset does to a filled game state: which items keep their values, which return to
 * those of a default-constructed GameState, and what happens to members outside the item list. The
 * first test goes through the items by number, the second sets single members by name, and the
 * last covers the smaller clearing of the substitute lists. Each test builds its own state, so
 * their order does not matter.
 */
#include "common/formats/game_state.h"

#include <gtest/gtest.h>

#include <set>

#include "common/formats/game_state_file.h"
#include "common/formats/game_state_test_support.h"

namespace tvr {
namespace {

using testing_support::ExpectSameSavedValues;
using testing_support::FillEverySavedValue;

// Items that survive a deleted game.
const std::set<int> kKept = {39,  41,  99,  168, 169, 170, 173, 187, 188, 189, 190, 191, 202, 203, 207, 208, 209,
                             210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223, 224, 226, 227};

// Compares the reset state twice, with opposite exceptions: against the copy taken before for the
// kept items, and against a default state for the others. Each non-empty item thus falls under
// exactly one comparison, and one added to the table without a number in kKept is expected to be
// cleared.
TEST(ResetGameState, KeepsTheSettingsAndClearsTheGame) {
  GameState before;
  FillEverySavedValue(before, GameStateItems());
  // Elements the file does not carry are cleared too.
  before.VisitorLineup[0] = "UNUSED";
  before.VisitorPositions[10] = 3;
  before.HomeStartingPositions[0] = 4;
  before.HomeScoreSheet[0][2] = "UNUSED  ";
  // Working values are not items: a reset leaves them alone.
  before.LeagueSeasonCode = 11;
  before.SeasonFolder = "/x/TVR69/";
  before.ChartSpeed = 300;
  before.QuickPlayStopInning = 6.f;
  before.StealSignalQualified = true;

  GameState state = before;
  ResetGameState(state);

  std::set<int> cleared;
  for (const auto& item : GameStateItems())
    if (item.kind != ItemKind::Empty && !kKept.count(item.number)) cleared.insert(item.number);
  ExpectSameSavedValues(before, state, GameStateItems(), cleared);
  ExpectSameSavedValues(GameState{}, state, GameStateItems(), kKept);

  EXPECT_EQ(state.VisitorLineup[0], "");
  EXPECT_EQ(state.VisitorPositions[10], 0);
  EXPECT_EQ(state.HomeStartingPositions[0], 0);
  // Fixed-width text clears to blanks of its full width, not to an empty string as the lineup
  // entry does.
  EXPECT_EQ(state.HomeScoreSheet[0][2], std::string(kScoreSheetCodeWidth, ' '));
  EXPECT_EQ(state.LeagueSeasonCode, 11);
  EXPECT_EQ(state.SeasonFolder, "/x/TVR69/");
  EXPECT_EQ(state.ChartSpeed, 300);
  EXPECT_EQ(state.QuickPlayStopInning, 6.f);
  EXPECT_TRUE(state.StealSignalQualified);
}

TEST(ResetGameState, NamedSettingsSurviveAndTheGameValuesGo) {
  GameState state;
  state.GameMode = 3;
  state.HomeManualDice = true;
  state.VisitorComputerManaged = true;
  state.VisitorSemiComputer = true;
  state.HomeComputerManaged = true;
  // One flag of the pair true and the other false shows that the reset keeps what was set rather
  // than forcing a value.
  state.HomeSemiComputer = false;
  state.ManualRosterFlags[11] = true;
  state.ActualLineupFlags[22] = true;
  state.SignalSlotRunner[2] = "SMITH               ";
  state.OutOfTownFlag = true;
  state.OutOfTownStartGame = 40;
  state.OutOfTownScoreboardOn = true;
  state.WaitingProgramId = 4242;
  state.GameDate = "1969-05-01";
  state.HomeScoreSheet[12][1] = "HR      ";
  state.HomeBoxScoreSubs[9] = "JONES               ";
  state.HomeBoxScoreSubSlots[9] = 7;
  state.VisitorBoxScoreSubCount = 10;
  state.VisitorPitcherPinchHitFlags[15] = true;
  ResetGameState(state);

  EXPECT_EQ(state.GameMode, 3);
  EXPECT_TRUE(state.HomeManualDice);
  EXPECT_FALSE(state.VisitorComputerManaged);
  EXPECT_FALSE(state.HomeComputerManaged);
  EXPECT_TRUE(state.VisitorSemiComputer);
  EXPECT_FALSE(state.HomeSemiComputer);
  EXPECT_TRUE(state.ManualRosterFlags[11]);
  EXPECT_TRUE(state.ActualLineupFlags[22]);
  EXPECT_EQ(state.SignalSlotRunner[2], "SMITH               ");
  EXPECT_TRUE(state.OutOfTownFlag);
  EXPECT_EQ(state.OutOfTownStartGame, 40);
  // Cleared although the flag and start game set beside it stay, so the three cannot be treated as
  // one block.
  EXPECT_FALSE(state.OutOfTownScoreboardOn);
  EXPECT_EQ(state.WaitingProgramId, 4242);
  EXPECT_EQ(state.GameDate, "");
  EXPECT_EQ(state.HomeScoreSheet[12][1], "        ");
  EXPECT_EQ(state.HomeBoxScoreSubs[9], std::string(20, ' '));
  EXPECT_EQ(state.HomeBoxScoreSubSlots[9], 0);
  EXPECT_EQ(state.VisitorBoxScoreSubCount, 0);
  EXPECT_FALSE(state.VisitorPitcherPinchHitFlags[15]);
}

TEST(ClearSubstituteLists, BlanksBothBoxScoreListsTheirCountsAndMarks) {
  GameState state;
  state.BoxScoreSubMarks.fill("ph");
  for (size_t i = 0; i <= 9; ++i) {
    state.HomeBoxScoreSubs[i] = "H";
    state.VisitorBoxScoreSubs[i] = "V";
    state.HomeBoxScoreSubSlots[i] = static_cast<int16_t>(i);
    state.VisitorBoxScoreSubSlots[i] = static_cast<int16_t>(i);
  }
  state.HomeBoxScoreSubCount = 10;
  // Fewer than the ten entries filled above: a clearing that stopped at the count would leave
  // entries 4 to 9 in place, and the comparisons with the fresh state would fail.
  state.VisitorBoxScoreSubCount = 4;
  state.GameDate = "kept";
  ClearSubstituteLists(state);
  const GameState fresh;
  EXPECT_EQ(state.HomeBoxScoreSubs, fresh.HomeBoxScoreSubs);
  EXPECT_EQ(state.VisitorBoxScoreSubs, fresh.VisitorBoxScoreSubs);
  EXPECT_EQ(state.HomeBoxScoreSubSlots, fresh.HomeBoxScoreSubSlots);
  EXPECT_EQ(state.VisitorBoxScoreSubSlots, fresh.VisitorBoxScoreSubSlots);
  EXPECT_EQ(state.HomeBoxScoreSubCount, 0);
  EXPECT_EQ(state.VisitorBoxScoreSubCount, 0);
  EXPECT_EQ(state.BoxScoreSubMarks, fresh.BoxScoreSubMarks);
  EXPECT_EQ(state.GameDate, "kept");
  // Pins the default itself, since the comparisons above would also pass if both sides held empty
  // strings.
  EXPECT_EQ(fresh.HomeBoxScoreSubs[0], std::string(20, ' '));
}

}  // namespace
}  // namespace tvr
