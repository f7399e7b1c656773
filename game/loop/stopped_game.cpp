#include "game/loop/stopped_game.h"

#include "common/formats/game_side.h"
#include "common/formats/player_files.h"
#include "common/formats/schedule_files.h"
#include "common/process/program_launcher.h"
#include "common/storage/data_root.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "common/storage/stopped_games.h"

namespace tvr {

namespace {

// How a game left for later that stops each time it goes on is left.
constexpr const char* kLeaveTheSavedGame =
    " If that cannot be put right, leave the game: continue it (Continue Saved Game in DIVEVED), close GAME's main "
    "window before the next play and choose \"Exit and Delete Current Game\".";

bool IsScheduledGame(const GameState& s) { return !s.AllStarGameFlag && !s.NonScheduledGameFlag && !s.InterleagueFlag; }

// The scheduled game at hand: the one before the automatic-series record's
// next game; 0 when it cannot be told.
int GameNumberOf(Game& g) {
  const GameState& s = g.state;
  if (!IsScheduledGame(s)) return 0;
  try {
    return std::max(ReadAutoSeries(AutoSeriesFile(g.seasonFolder), s.LeagueSeasonCode).NextGameNumber - 1, 0);
  } catch (const std::exception&) {
    return 0;
  }
}

std::string Count(int n, const char* what) { return std::to_string(n) + " " + what; }

// "Of the BRAVES' 25 hitters, 4 may play, 9 may only pinch-hit and 12 may not
// play." Empty when the roster cannot be read.
std::string HittersOf(Game& g, const std::string& team) {
  try {
    const Roster roster = ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster));
    int play = 0, pinch = 0, rest = 0, off = 0;
    for (const RosterRecord& r : roster.Hitters) {
      if (r.ActiveRosterFlag != 1)
        ++off;
      else
        ++(r.BatterStatus == 0 ? play : r.BatterStatus == 2 ? pinch : rest);
    }
    std::string text = "Of the " + team + "' " + Count(static_cast<int>(roster.Hitters.size()), "hitters") + ", " +
                       Count(play, "may play") + ", " + Count(pinch, "may only pinch-hit");
    if (off > 0)
      text += ", " + Count(rest, "may not play") + " and " + Count(off, "are off the active roster");
    else
      text += " and " + Count(rest, "may not play");
    return text + ".";
  } catch (const std::exception&) {
    return {};
  }
}

// "Game 1351 (BRAVES at ATHLETICS)", or "The game BRAVES at ATHLETICS" off
// the schedule.
std::string GameNamed(Game& g) {
  const GameState& s = g.state;
  const std::string pairing = TrimBlanks(s.VisitorTeamName) + " at " + TrimBlanks(s.HomeTeamName);
  const int game = GameNumberOf(g);
  return game >= 1 ? "Game " + std::to_string(game) + " (" + pairing + ")" : "The game " + pairing;
}

std::string WithFullStop(std::string text) {
  if (!text.ends_with('.')) text += '.';
  return text;
}

bool StartDivevedFor(Game& g) {
  SiblingProgramLauncher programs(ProgramFolder(), g.dataRoot.empty() ? DataRoot() : g.dataRoot);
  ProgramLauncher& launcher = g.launcher != nullptr ? *g.launcher : programs;
  return launcher.Launch("DIVEVED").Started();
}

// A commit of the game stopped after its list of files was stored: the
// next start puts them in place. A database that cannot be asked holds no
// such list: no commit could have stored one.
bool HasFilesToPutInPlace(Game& g) {
  if (g.database == nullptr) return false;
  try {
    return HasPendingPostings(*g.database);
  } catch (const std::exception&) {
    return false;
  }
}

// A quick game played without a file unit writes as it goes (a lineup fails
// before anything is written).
bool WroteAsItWent(Game& g, const std::exception& error) {
  return !IsPlayedByHand(g.state) && FileUnit::Active() == nullptr &&
         dynamic_cast<const LineupError*>(&error) == nullptr;
}

}  // namespace

std::string StoppedGameAccount(Game& g, const LineupError& error) {
  const GameState& s = g.state;
  std::string account = WithFullStop(GameNamed(g) + " could not start. " + error.what());
  const auto side = error.FailedSide();
  if (side && error.ShortOfPlayers()) {
    const std::string hitters = HittersOf(g, TrimBlanks(Of(s, *side, sides::TeamName)));
    if (!hitters.empty()) account += " " + hitters;
  }
  if (!error.Change().empty()) account += " " + error.Change();
  return account;
}

std::string StoppedGameAccount(Game& g, const std::exception& error) {
  if (const auto* lineup = dynamic_cast<const LineupError*>(&error)) return StoppedGameAccount(g, *lineup);
  return WithFullStop(GameNamed(g) + (g.state.GameStarted == 1 ? " could not go on. " : " could not start. ") +
                      error.what());
}

bool HandStoppedGameToDiveved(Game& g, const std::string& account) {
  const GameState& s = g.state;
  if (s.LeagueSeasonCode < 1 || g.database == nullptr) return false;
  try {
    NoteStoppedGame(*g.database, {s.LeagueSeasonCode, GameNumberOf(g), account});
  } catch (const std::exception&) {
    return false;
  }
  return StartDivevedFor(g);
}

std::string StopGame(Game& g, const std::exception& error, const std::function<void(const std::string&)>& tell) {
  // The person left the game in a window opened during a play (deleted it,
  // or left it for later) and DIVEVED was started: the rest of that play,
  // cut short on a state already put away, is no stop of the game. Noted,
  // it would stand as the season's next game that cannot start.
  if (g.ProgramEndRequested) return "";
  std::string account = StoppedGameAccount(g, error);
  if (!IsGameSavedInProgress(g.state)) {
    // Something of the game is on the disk: noted, it would be played again.
    if (HasFilesToPutInPlace(g)) return account + " Its files are put in place when DIVEVED starts next.";
    if (WroteAsItWent(g, error)) return account;
    if (HandStoppedGameToDiveved(g, account)) account.clear();
    return account;
  }
  // Saved at a decision, the game is DIVEVED's to continue as it stands,
  // and back at that decision the person can leave it for good.
  account += kLeaveTheSavedGame;
  if (tell) {
    tell(account);
    account.clear();
  }
  StartDivevedFor(g);
  return account;
}

}  // namespace tvr
