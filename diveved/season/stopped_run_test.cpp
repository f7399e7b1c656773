// A game that GAME could not start ends its run there: the next start of
// DIVEVED readies nothing, makes the game the season's next one again and
// tells why, once.

#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/storage/database.h"
#include "common/storage/stopped_games.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/play_modes.h"
#include "diveved/season/schedule_reader.h"
#include "gtest/gtest.h"

namespace tvr {
namespace {

constexpr const char* kWhy = "Game 1 (A at B) could not start. The visitors' lineup (A) is short of a player.";

TEST_F(DivevedSeason, AGameThatCouldNotStartEndsTheRunThereAndIsToldOnce) {
  // 2002: both leagues of the shared schedule come back to the game.
  Diveved& d = Start(7);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(StartAutoPlayToGame(d, 10).kind, PlayOutcome::Kind::Launched);
  ASSERT_EQ(Series(7).NextGameNumber, 2);
  {
    Database db(root_ / "TVR.db");
    NoteStoppedGame(db, {7, 1, kWhy});
  }
  const StartOutcome stopped = Restart(false);
  EXPECT_FALSE(stopped.launched);
  EXPECT_EQ(launcher_.launched, std::vector<std::string>{"GAME"});
  EXPECT_EQ(stopped.stoppedAccount, std::string(kWhy) + " The run has stopped; game 1 is the season's next game.");
  EXPECT_FALSE(stopped.showSplash);
  EXPECT_EQ(Series(7).NextGameNumber, 1);
  EXPECT_EQ(Series(8).NextGameNumber, 1);
  GameState saved;
  HandOverExtras extras;
  LoadDivevedState(saved, extras, root_);
  EXPECT_EQ(saved.GameMode, 0);

  // Told once; a later start readies nothing by itself.
  const StartOutcome later = Restart(false);
  EXPECT_FALSE(later.launched);
  EXPECT_TRUE(later.stoppedAccount.empty());
  EXPECT_EQ(launcher_.launched.size(), 1u);

  // A run started again plays the game.
  ASSERT_TRUE(ReadNextGameForPlay(*d_));
  ASSERT_EQ(StartAutoPlayToGame(*d_, 10).kind, PlayOutcome::Kind::Launched);
  EXPECT_EQ(Series(7).NextGameNumber, 2);

  // A note of another game than the one at hand (left by a start that
  // never came) tells nothing of it: it is dropped, and the run goes on.
  {
    Database db(root_ / "TVR.db");
    NoteStoppedGame(db, {7, 5, kWhy});
  }
  const StartOutcome goesOn = Restart(false);
  EXPECT_TRUE(goesOn.launched);
  EXPECT_TRUE(goesOn.stoppedAccount.empty());
  EXPECT_EQ(Series(7).NextGameNumber, 2);
  Database db(root_ / "TVR.db");
  EXPECT_FALSE(StoppedGameOf(db, 7).has_value());
}

// A game played by hand that GAME could not start stops no run: the next
// start of DIVEVED tells why, once, and a scheduled game is the season's next
// game again; a game off the schedule (the all-star game) leaves the
// schedule as it was.
TEST_F(DivevedSeason, AGameByHandThatCouldNotStartIsToldAndNothingOfTheSeasonChanges) {
  struct Case {
    const char* name;
    bool allStar;
    std::string told;
  };
  const Case cases[] = {
      {"the next scheduled game", false, std::string(kWhy) + " Game 1 is the season's next game."},
      {"the all-star game", true, kWhy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diveved& d = Start(1);
    ASSERT_TRUE(ReadNextGameForPlay(d));
    const int16_t next = Series(1).NextGameNumber;
    if (c.allStar) {
      d.state.AllStarGameFlag = true;
      d.state.GameMode = 1;
      d.state.VisitorTeamName = "NL ALL STARS";
      d.state.HomeTeamName = "AL ALL STARS";
      SaveDivevedState(d.state, d.extras, d.dataRoot);
    } else {
      ASSERT_EQ(PlayScheduledGame(d, PlayEntry::ManualGame).kind, PlayOutcome::Kind::Launched);
      ASSERT_EQ(Series(1).NextGameNumber, next + 1);
    }
    {
      Database db(root_ / "TVR.db");
      NoteStoppedGame(db, {1, c.allStar ? 0 : next, kWhy});
    }
    const size_t launched = launcher_.launched.size();
    const StartOutcome told = Restart(false);
    EXPECT_FALSE(told.launched);
    EXPECT_EQ(told.stoppedAccount, c.told);
    EXPECT_EQ(launcher_.launched.size(), launched);
    EXPECT_EQ(Series(1).NextGameNumber, next);
    // Told once.
    EXPECT_TRUE(Restart(false).stoppedAccount.empty());
  }
}

}  // namespace
}  // namespace tvr
