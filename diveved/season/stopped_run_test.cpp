// A game that GAME could not start ends its run there: the next start of
// DIVEVED readies nothing, makes the game the season's next one again and
// tells why, once.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/formats/game_state_file.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/stopped_games.h"
#include "diveved/season/diveved_test_support.h"
#include "diveved/season/other_games.h"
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

// Every file of the root but the database and the commits' staged files
// (the versions a commit replaced, kept to be written over by the next), by
// its place in the root.
std::map<std::string, std::string> RootFiles(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (auto entry = std::filesystem::recursive_directory_iterator(root);
       entry != std::filesystem::recursive_directory_iterator(); ++entry) {
    if (entry->is_directory() && entry->path().filename() == ".posting") entry.disable_recursion_pending();
    if (entry->is_regular_file() && !entry->path().filename().string().starts_with("TVR.db"))
      files[entry->path().lexically_relative(root).generic_string()] = ReadWholeFile(entry->path());
  }
  return files;
}

// A start that GAME refuses leaves the season as it was before it, on every
// road that readies a game (the launch's automatic-series record, rosters,
// weather and state put back), and tells why. A run stopped by it is
// stopped in the state file too: the game before, of the same run, left as
// it was, would be taken up again by the next start.
TEST_F(DivevedSeason, AStartThatGameRefusesLeavesTheSeasonAsItWas) {
  const struct {
    const char* name;
    std::function<bool(Diveved&)> start;
    bool scheduled = true;
  } roads[] = {
      {"a quick game",
       [](Diveved& d) { return PlayScheduledGame(d, PlayEntry::QuickGame).kind == PlayOutcome::Kind::Launched; }},
      {"a series",
       [](Diveved& d) { return PlayScheduledGame(d, PlayEntry::Series).kind == PlayOutcome::Kind::Launched; }},
      {"a game by hand",
       [](Diveved& d) { return PlayScheduledGame(d, PlayEntry::ManualGame).kind == PlayOutcome::Kind::Launched; }},
      {"a run to a game number",
       [](Diveved& d) { return StartAutoPlayToGame(d, 4).kind == PlayOutcome::Kind::Launched; }},
      {"a game off the schedule",
       [](Diveved& d) {
         BeginOtherGame(d, false);
         return PickTeams(d, "YANKEES", "RED SOX") && PlayOtherGame(d, "JULY", "NIGHT").has_value();
       },
       false},
  };
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    Diveved& d = Start(1);
    d.state.ManualRosterFlags[1] = false;
    SaveDivevedState(d.state, d.extras, d.dataRoot);
    ASSERT_TRUE(ReadNextGameForPlay(d));
    const int16_t next = Series(1).NextGameNumber;
    const auto before = RootFiles(root_);
    ASSERT_TRUE(road.start(d));
    ASSERT_NE(RootFiles(root_), before);
    {
      Database db(root_ / "TVR.db");
      NoteStoppedGame(db, {1, road.scheduled ? next : 0, kWhy});
    }
    const StartOutcome told = Restart(false);
    EXPECT_FALSE(told.launched);
    EXPECT_FALSE(told.stoppedAccount.empty());
    EXPECT_EQ(Series(1).NextGameNumber, next);
    const auto after = RootFiles(root_);
    for (const auto& [file, bytes] : before) EXPECT_TRUE(after.count(file) && after.at(file) == bytes) << file;
    EXPECT_EQ(after.size(), before.size());
    Database db(root_ / "TVR.db");
    EXPECT_TRUE(ReadiedFilesOf(db, 1, road.scheduled ? next : 0).empty());
  }

  // The second game of a series refused: the run is over (the state file
  // says so), the series' record is as the first game left it.
  Diveved& d = Start(1);
  ASSERT_TRUE(ReadNextGameForPlay(d));
  ASSERT_EQ(PlayScheduledGame(d, PlayEntry::Series).kind, PlayOutcome::Kind::Launched);
  const int16_t first = static_cast<int16_t>(Series(1).NextGameNumber - 1);
  const StartOutcome second = Restart();
  ASSERT_TRUE(second.launched);
  const AutoSeriesRecord series = Series(1);
  ASSERT_EQ(series.NextGameNumber, first + 2);
  {
    Database db(root_ / "TVR.db");
    NoteStoppedGame(db, {1, first + 1, kWhy});
  }
  EXPECT_FALSE(Restart(false).stoppedAccount.empty());
  EXPECT_EQ(Series(1).NextGameNumber, first + 1);
  EXPECT_EQ(Series(1).SeriesHomeTeam, series.SeriesHomeTeam);
  GameState state;
  HandOverExtras extras;
  LoadDivevedState(state, extras, root_);
  EXPECT_EQ(state.GameMode, 0);
  EXPECT_FALSE(Restart(false).launched);
}

}  // namespace
}  // namespace tvr
