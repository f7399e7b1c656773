// A quick game whose lineup cannot be completed: nothing of it is written,
// the game is noted for DIVEVED with the account of what is wrong and what to
// change, and DIVEVED is started to tell it.

#include "game/loop/stopped_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/formats/lineup_files.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "common/storage/stopped_games.h"
#include "game/engine/season_test_support.h"
#include "game/loop/demo_suite_test_support.h"
#include "game/loop/headless_game_test_support.h"
#include "game/loop/startup.h"
#include "seasondata/scheduled_game.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class StoppedGame : public testing_support::DemoSeasonSuite {
 protected:
  static void SetUpTestSuite() { MakeDemoRoot("tvr_stopped_game_test", 43); }

  // Game 3 of the 1995 AL schedule readied for a "Game #" run, its visitors'
  // catcher taken out of both lineup files and every hitter off their lineup
  // made one who may not play: nobody can take the catcher's place.
  static demo::PreparedGame PrepareShortVisitors() {
    const demo::PreparedGame game = demo::PrepareScheduledGame(Root(), 1, 3, 5);
    const fs::path season = Root() / "TVR95";
    std::set<std::string> lineup;
    for (const char* hand : {"L", "R"}) {
      const fs::path file = LineupFilePath(season, game.visitorTeam, hand);
      auto lines = ReadLineupFile(file);
      for (int k = 1; k <= 9; ++k) {
        if (lines[k].Position == 2) lines[k].Name.clear();
        lineup.insert(TrimBlanks(lines[k].Name));
      }
      WriteLineupFile(file, lines);
    }
    const fs::path rosterFile = PlayerFileName(season, game.visitorTeam, TeamFile::Roster);
    Roster roster = ReadRoster(rosterFile);
    for (RosterRecord& r : roster.Hitters)
      if (!lineup.count(TrimBlanks(r.BatterCode))) r.BatterStatus = 1;
    WriteRoster(rosterFile, roster);
    return game;
  }
};

TEST_F(StoppedGame, AGameWhoseLineupCannotBeCompletedIsNotedForDivevedWithWhatToChange) {
  const demo::PreparedGame game = PrepareShortVisitors();
  const Roster roster = ReadRoster(PlayerFileName(Root() / "TVR95", game.visitorTeam, TeamFile::Roster));
  const int hitters = static_cast<int>(roster.Hitters.size());
  const int regulars = static_cast<int>(std::count_if(roster.Hitters.begin(), roster.Hitters.end(),
                                                      [](const RosterRecord& r) { return r.BatterStatus == 0; }));
  for (const LaunchResult::Status answer : {LaunchResult::Status::Started, LaunchResult::Status::Skipped}) {
    testing_support::HeadlessGame played(Root(), 7);
    played.launcher.answer = answer;
    try {
      StartGameProgram(played.g);
      ADD_FAILURE() << "the game started";
      continue;
    } catch (const LineupError& e) {
      ASSERT_EQ(e.FailedSide(), Side::Visitors);
      EXPECT_TRUE(e.ShortOfPlayers());
      const std::string told = StopGame(played.g, e);
      // DIVEVED, once started, tells it; otherwise it is GAME's to tell.
      EXPECT_EQ(played.launcher.launched, std::vector<std::string>{"DIVEVED"});
      const auto noted = StoppedGameOf(played.db, 1);
      ASSERT_TRUE(noted.has_value());
      EXPECT_EQ(noted->GameNumber, 3);
      EXPECT_EQ(told, answer == LaunchResult::Status::Started ? "" : noted->Reason);
      const std::string& account = noted->Reason;
      EXPECT_EQ(account.rfind("Game 3 (" + game.visitorTeam + " at " + game.homeTeam + ") could not start. ", 0), 0u)
          << account;
      EXPECT_NE(account.find("The visitors' lineup (" + game.visitorTeam + ") is short of a player"), std::string::npos)
          << account;
      // The regulars left may play; everyone else may not.
      EXPECT_NE(account.find("Of the " + game.visitorTeam + "' " + std::to_string(hitters) + " hitters, " +
                             std::to_string(regulars) + " may play, 0 may only pinch-hit and " +
                             std::to_string(hitters - regulars) + " may not play."),
                std::string::npos)
          << account;
      EXPECT_TRUE(account.ends_with(kFillTheLineup)) << account;
    }
    ClearStoppedGame(played.db, 1);
  }
}

// The account's first words name the scheduled game by its number (the one
// before the automatic series' next game); a game off the schedule (an
// All-Star game, one not on the schedule, an interleague game) or one whose
// number cannot be told is named by its clubs alone. The error's own words
// end with one full stop; a club short of players is told how its hitters
// stand, the change to make last.
class StoppedGameAccountTest : public testing_support::LineupSeasonFixture {};

TEST_F(StoppedGameAccountTest, NamesTheGameAndTellsHowTheClubsHittersStand) {
  AutoSeriesRecord series;
  series.NextGameNumber = 13;
  WriteAutoSeries(AutoSeriesFile(season), g.state.LeagueSeasonCode, series);
  struct Case {
    const char* what;
    bool GameState::*flag;
    std::string opening;
  };
  const Case cases[] = {
      {"scheduled", nullptr, "Game 12 (BLUE JAYS at YANKEES) could not start. "},
      {"All-Star game", &GameState::AllStarGameFlag, "The game BLUE JAYS at YANKEES could not start. "},
      {"off the schedule", &GameState::NonScheduledGameFlag, "The game BLUE JAYS at YANKEES could not start. "},
      {"interleague", &GameState::InterleagueFlag, "The game BLUE JAYS at YANKEES could not start. "},
  };
  for (const Case& c : cases) {
    GameState& s = g.state;
    s.AllStarGameFlag = s.NonScheduledGameFlag = s.InterleagueFlag = false;
    if (c.flag) s.*c.flag = true;
    EXPECT_EQ(StoppedGameAccount(g, LineupError("Nothing to go on")), c.opening + "Nothing to go on.") << c.what;
  }
  g.state.AllStarGameFlag = g.state.NonScheduledGameFlag = g.state.InterleagueFlag = false;

  // Hitters of every kind on the visitors' roster.
  std::vector<testing_support::TestHitter> hitters = testing_support::DefaultHitters();
  hitters[9].status = 1;
  hitters[10].status = 2;
  hitters[11].status = 2;
  hitters[12].active = 0;
  WriteTeam("BLUE JAYS", hitters, testing_support::DefaultPitchers("R"));
  EXPECT_EQ(StoppedGameAccount(g, LineupError("The visitors' lineup is short.", Side::Visitors, "Fill it.", true)),
            "Game 12 (BLUE JAYS at YANKEES) could not start. The visitors' lineup is short. Of the BLUE JAYS' 15 "
            "hitters, 11 may play, 2 may only pinch-hit, 1 may not play and 1 are off the active roster. Fill it.");
  EXPECT_EQ(StoppedGameAccount(g, LineupError("The home lineup is short", Side::Home, "", true)),
            "Game 12 (BLUE JAYS at YANKEES) could not start. The home lineup is short. Of the YANKEES' 15 hitters, "
            "15 may play, 0 may only pinch-hit and 0 may not play.");
  // Not short of players: no count of the hitters.
  EXPECT_EQ(StoppedGameAccount(g, LineupError("No starter.", Side::Home, "Name one.")),
            "Game 12 (BLUE JAYS at YANKEES) could not start. No starter. Name one.");
  // Without the automatic series the number cannot be told.
  std::filesystem::remove(AutoSeriesFile(season));
  EXPECT_EQ(StoppedGameAccount(g, LineupError("No starter.")),
            "The game BLUE JAYS at YANKEES could not start. No starter.");
}

// GAME ends on any error, in every game mode, by handing the person back to
// DIVEVED. A game not saved in progress (not begun, a quick game, a game
// played by hand that never reached a decision saved) is noted for DIVEVED,
// which tells it; a game played by hand saved at a decision is told by GAME
// first and stays saved, unnoted, to be continued. A game of which something
// is on the disk is never noted (it would be played again): a commit stopped
// after its list of files was stored, a quick game written without a unit.
TEST_F(StoppedGameAccountTest, AGameThatCannotGoOnHandsThePersonBackToDiveved) {
  OpenDatabase();
  AutoSeriesRecord series;
  series.NextGameNumber = 13;
  WriteAutoSeries(AutoSeriesFile(season), g.state.LeagueSeasonCode, series);
  const LineupError shortOfAPlayer("The visitors' lineup (BLUE JAYS) is short of a player.", Side::Visitors,
                                   kFillTheLineup);
  const DataFileError damaged(season / "BLUE JAYS" / "a card", "the card is cut short");
  enum class Disk { Unit, NoUnit, HalfPut };  // how the game's files stand
  struct Case {
    int16_t mode;
    int16_t resumeMarker;
    int16_t gameStarted;
    const std::exception* error;
    Disk disk;
    std::string noted;      // the account DIVEVED tells; empty when GAME told it
    std::string left = {};  // the account GAME tells alone, DIVEVED not started
  };
  const std::string game12 = "Game 12 (BLUE JAYS at YANKEES) ";
  const std::string lineup = game12 + "could not start. The visitors' lineup (BLUE JAYS) is short of a player.";
  const std::string card = game12 + "could not start. " + damaged.what() + ".";
  const std::string goOn = game12 + "could not go on. " + damaged.what() + ".";
  const std::string putLater = " Its files are put in place when DIVEVED starts next.";
  const Case cases[] = {
      {0, 0, 0, &shortOfAPlayer, Disk::Unit, lineup},  // a board game
      {1, 0, 0, &shortOfAPlayer, Disk::Unit, lineup},  // a game by hand, not begun
      {1, 1, 1, &damaged, Disk::Unit, goOn},           // automatic lineups: never saved
      {2, 1, 0, &shortOfAPlayer, Disk::Unit, lineup},
      {2, 1, 0, &damaged, Disk::Unit, card},  // one quick game started from DIVEVED
      {3, 1, 0, &damaged, Disk::Unit, card},
      {4, 1, 1, &damaged, Disk::Unit, goOn},
      {5, 1, 1, &shortOfAPlayer, Disk::Unit, lineup},
      {5, 1, 1, &shortOfAPlayer, Disk::NoUnit, lineup},  // a lineup fails before anything is written
      {1, 100, 1, &damaged, Disk::Unit, ""},             // saved at a decision
      {1, 100, 1, &damaged, Disk::HalfPut, ""},
      // Something of the game is on the disk.
      {3, 1, 1, &damaged, Disk::HalfPut, "", goOn + putLater},  // a full disk at the end
      {1, 0, 1, &damaged, Disk::HalfPut, "", goOn + putLater},
      {4, 1, 1, &damaged, Disk::NoUnit, "", goOn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.resumeMarker) + " " +
                 std::to_string(static_cast<int>(c.disk)));
    g.state.GameMode = c.mode;
    g.state.ResumeMarker = c.resumeMarker;
    g.state.GameStarted = c.gameStarted;
    launcher.launched.clear();
    std::optional<FileUnit> unit;
    if (c.disk != Disk::NoUnit) unit.emplace(db.get());
    if (c.disk == Disk::HalfPut) {
      // The commit stops once its list is stored, as a failed rename does.
      FileUnit::Active()->Write(season / "half put", "the game's file");
      EXPECT_ANY_THROW(FileUnit::Active()->Commit([](PostingStep step, size_t) {
        if (step == PostingStep::Committed) throw std::runtime_error("No space left on device");
      }));
    }
    std::vector<std::string> told;
    const std::string left = StopGame(g, *c.error, [&told](const std::string& text) { told.push_back(text); });
    const auto note = StoppedGameOf(*db, g.state.LeagueSeasonCode);
    if (!c.left.empty()) {
      EXPECT_EQ(left, c.left);
      EXPECT_TRUE(launcher.launched.empty());
      EXPECT_FALSE(note.has_value());
      EXPECT_TRUE(told.empty());
    } else {
      EXPECT_EQ(left, "");
      EXPECT_EQ(launcher.launched, std::vector<std::string>{"DIVEVED"});
      if (c.noted.empty()) {
        EXPECT_FALSE(note.has_value());
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told.front(), goOn +
                                    " If that cannot be put right, leave the game: continue it (Continue Saved Game "
                                    "in DIVEVED), close GAME's main window before the next play and choose \"Exit "
                                    "and Delete Current Game\".");
      } else {
        ASSERT_TRUE(note.has_value());
        EXPECT_EQ(note->GameNumber, 12);
        EXPECT_EQ(note->Reason.substr(0, c.noted.size()), c.noted);
        EXPECT_TRUE(told.empty());
      }
    }
    ClearStoppedGame(*db, g.state.LeagueSeasonCode);
    unit.reset();
    FinishPendingPostings(*db);
    fs::remove(season / "half put");
  }
}

}  // namespace
}  // namespace tvr
