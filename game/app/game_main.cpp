// GAME: plays the game that DIVEVED left in the current season's game-state
// file. The board and manual games (game modes 0 and 1) are played on the
// screen; the quick-play modes (2 to 5) play it unattended, with no window.
// The windows are in libGAME_windows.so beside GAME, loaded only for a game
// shown on the screen, so that a game played with none starts without Qt.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/formats/game_state_file.h"
#include "common/formats/schedule_files.h"
#include "common/process/large_page_heap.h"
#include "common/process/program_launcher.h"
#include "common/process/program_start.h"
#include "common/process/random_source.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "common/storage/file_unit.h"
#include "common/storage/posting.h"
#include "game/app/game_windows.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/startup.h"
#include "game/loop/stopped_game.h"

namespace {

// GAME's exit code when the state file holds no game to play.
constexpr int kNoGameToPlayExitCode = 3;

// Quick play shows nothing, but what would stand in a message box goes to
// the terminal so that nothing is lost.
class ConsoleScreen : public tvr::HeadlessScreen {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
  }
};

// What identifies the game at hand, for a repeatable seed under TVR_SEED:
// the season code and the game number, then the clubs, the month and the
// team at bat. Two games of one series differ by their number alone. A
// season whose automatic-series record cannot be read counts as game 0 here;
// what needs the number names the record.
std::string WorkId(const tvr::GameState& s, const std::filesystem::path& dataRoot) {
  int gameNumber = 0;
  try {
    if (const auto folder = tvr::SeasonFolderPath(dataRoot, s.SeasonFolder))
      gameNumber = tvr::GameNumberAtHand(*folder, s.LeagueSeasonCode);
  } catch (const std::exception&) {
  }
  return std::to_string(s.LeagueSeasonCode) + ":" + std::to_string(gameNumber) + ":" +
         tvr::TrimBlanks(s.VisitorTeamName) + "@" + tvr::TrimBlanks(s.HomeTeamName) + ":" + s.GameMonth + ":" +
         s.CurrentTeam;
}

// The game's files are held in one unit and reach the disk together (every
// decision on the screen, the whole game in quick play), unless
// TVR_WRITE_THROUGH=1 asks for every change to be written at once.
bool UsesFileUnit() {
  const char* through = std::getenv("TVR_WRITE_THROUGH");
  return through == nullptr || std::string(through) != "1";
}

// The windows a game is played with, if any.
std::optional<tvr::GameWindowStart::Kind> WindowsFor(const tvr::GameState& s) {
  if (s.GameMode == 0 || s.GameMode == 1) return tvr::GameWindowStart::Kind::OnScreen;
  // In the out-of-town mode the window would never be shown: no window at all.
  if (s.GameMode >= 2 && s.GameMode <= 5 && !s.OutOfTownFlag && tvr::HasDisplay())
    return tvr::GameWindowStart::Kind::QuickWithLineScore;
  return std::nullopt;
}

// The windows are in a module of their own, loaded only for a game that
// shows them: a game played with no window starts without them.
tvr::LoadedWindowModule LoadGameWindows() {
  return tvr::LoadWindowModule(tvr::kGameWindowsModule, tvr::kGameWindowsEntry);
}

// A game that is over is not played again: its statistics are counted and
// its state handed over already. A state that names no game (the one the
// game deleted from GAME leaves) has none to play either; its start is no
// game that failed, and it leaves no note for DIVEVED. Nothing is written; a
// person is told in a message box when the game would have been shown. GAME
// started by another program of the suite (`handedOver`) hands the person
// back to DIVEVED, which readies the next game; started by hand, it just ends.
int RefuseNoGameToPlay(const tvr::GameState& s, const std::filesystem::path& dataRoot, bool handedOver) {
  const std::string visitor = tvr::TrimBlanks(s.VisitorTeamName), home = tvr::TrimBlanks(s.HomeTeamName);
  const std::string text =
      (visitor.empty() || home.empty() ? std::string("The game-state file names no game")
                                       : "The game of the " + visitor + " at the " + home + " is over") +
      "; there is no game to play. DIVEVED readies the next one. Nothing was changed.";
  std::fprintf(stderr, "TVR: %s\n", text.c_str());
  if (s.GameMode == 0 || s.GameMode == 1) tvr::ShowMessageWindow("TVR", text);
  if (handedOver) {
    const tvr::LaunchResult back = tvr::SiblingProgramLauncher(tvr::ProgramFolder(), dataRoot).Launch("DIVEVED");
    if (back.status == tvr::LaunchResult::Status::Missing || back.status == tvr::LaunchResult::Status::Failed)
      tvr::TellFailure("TVR", back.message);
  }
  return kNoGameToPlayExitCode;
}

}  // namespace

int main(int argc, char** argv) {
  tvr::UseLargePagesForTheHeap();
  // GAME takes no arguments: anything given is a mistake, and playing the
  // waiting game on a mistake would write its files. An interrupted unit of
  // files is finished below, once the window module is known to load.
  const tvr::ProgramRules rules{
      .program = "TVR",
      .usage =
          "usage: GAME\n"
          "GAME takes no arguments. It plays the game waiting in the current season's game-state file\n"
          "(the season named in activeDir in the data folder). Nothing was played or written.\n",
  };
  const tvr::ProgramStart start = tvr::StartProgram(rules, argc, argv);
  if (!start.Started()) return start.exitCode;
  const std::filesystem::path& dataRoot = start.dataRoot;
  try {
    // One state, read once: it tells how the game is played and is the
    // state the game is played with. Declared in the order they are to be
    // torn down in reverse.
    tvr::LoadedWindowModule windows;
    std::optional<tvr::Database> database;
    // Seeded once the game is known.
    tvr::SeededRandom rng(0);
    tvr::SeededRandom wording(0);
    ConsoleScreen screen;
    tvr::FileUnitScope unit;
    tvr::Game g(rng, wording, screen);
    tvr::GameState& state = g.state;
    // A game to be shown needs its window module: one that cannot be loaded
    // is named before anything is written. A state file that cannot be read
    // is named below, once an interrupted unit of files is finished.
    bool early = true;
    try {
      tvr::LoadGameStateInPlace(state, dataRoot);
    } catch (const std::exception&) {
      early = false;
    }
    if (early && WindowsFor(state)) {
      windows = LoadGameWindows();
      if (windows.entry == nullptr) return tvr::ReportWindowModuleFailure("TVR", windows);
    }
    // A unit of files left half put in place by a crash is finished first;
    // the same connection then serves a game played with no window. A unit
    // finished may have changed the state file: it is read again.
    database.emplace(dataRoot / "TVR.db");
    if (tvr::FinishPendingPostings(*database) != 0 || !early) tvr::LoadGameStateInPlace(state, dataRoot);
    if (state.GameOver == 1 || tvr::TrimBlanks(state.VisitorTeamName).empty() ||
        tvr::TrimBlanks(state.HomeTeamName).empty())
      return RefuseNoGameToPlay(state, dataRoot, start.rootLock->HandedOver());
    const uint64_t seed = tvr::SeedForRun(WorkId(state, dataRoot));
    if (const auto kind = WindowsFor(state)) {
      if (windows.entry == nullptr) windows = LoadGameWindows();
      if (windows.entry == nullptr) return tvr::ReportWindowModuleFailure("TVR", windows);
      // The module opens the database on its own side.
      database.reset();
      tvr::GameWindowStart start;
      start.kind = *kind;
      start.argc = argc;
      start.argv = argv;
      start.dataRoot = dataRoot.c_str();
      start.seed = seed;
      start.fileUnit = UsesFileUnit();
      return tvr::CallWindowModule(windows, start);
    }
    rng = tvr::SeededRandom(seed);
    wording = tvr::SeededRandom(seed ^ 0x5bd1e995u);
    if (UsesFileUnit()) unit.Open(&*database);
    g.dataRoot = dataRoot;
    g.database = &*database;
    g.stateLoaded = true;
    if (state.GameMode < 2 || state.GameMode > 5) {
      std::fprintf(stderr, "TVR: game mode %d is unknown; nothing was played.\n", state.GameMode);
      return 1;
    }
    // However the loop ends (the program ends, the game is over, a close
    // was asked for), GAME ends with 0 once the game's files are committed,
    // unless the hand-over that follows could not be made.
    try {
      tvr::StartGameProgram(g);
    } catch (const std::exception& e) {
      // The person goes back to DIVEVED, which tells it where it can;
      // otherwise the terminal does.
      if (const std::string account = tvr::StopGame(g, e); !account.empty())
        std::fprintf(stderr, "TVR: %s\n", account.c_str());
      return 1;
    }
    tvr::CommitGameRun(g);
    return g.EndsInFailure ? 1 : 0;
  } catch (const std::exception& e) {
    // Before the game is known (its state file cannot be read, say): said in
    // a box as well, for whoever started GAME has nothing else on the screen.
    tvr::TellFailure("TVR", e.what());
    return 1;
  }
}
