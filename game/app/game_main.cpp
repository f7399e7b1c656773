// GAME: plays the game that DIVEVED left in the current season's game-state
// file. The board and manual games (game modes 0 and 1) are played on the
// screen; the quick-play modes (2 to 5) play it unattended, with no window.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "common/data_root.h"
#include "common/database.h"
#include "common/file_io.h"
#include "common/file_unit.h"
#include "common/game_state_file.h"
#include "common/posting.h"
#include "common/random_source.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/loop/startup.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/quick_play_line_score.h"

namespace {

// Quick play shows nothing, but what would stand in a message box goes to
// the terminal so that nothing is lost.
class ConsoleScreen : public tvr::HeadlessScreen {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
  }
};

// What identifies the game at hand, for a repeatable seed under TVR_SEED.
std::string WorkId(const std::filesystem::path& dataRoot) {
  tvr::GameState peek;
  try {
    tvr::LoadGameState(peek, dataRoot);
  } catch (const std::exception&) {
    return "";
  }
  return std::to_string(peek.LeagueSeasonCode) + ":" + tvr::TrimBlanks(peek.VisitorTeamName) + "@" +
         tvr::TrimBlanks(peek.HomeTeamName) + ":" + peek.GameMonth + ":" + peek.CurrentTeam;
}

// The game's files are held in one unit and reach the disk together (every
// decision on the screen, the whole game in quick play), unless
// TVR_WRITE_THROUGH=1 asks for every change to be written at once.
void OpenFileUnit(std::optional<tvr::FileUnit>& unit, tvr::Database& database) {
  const char* through = std::getenv("TVR_WRITE_THROUGH");
  if (through == nullptr || std::string(through) != "1") unit.emplace(&database);
}

// A game on the screen: the windows, then the same loop as quick play.
int PlayOnScreen(int argc, char** argv, const std::filesystem::path& dataRoot, uint64_t seed) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TVR");
  try {
    tvr::SeededRandom rng(seed);
    tvr::SeededRandom wording(seed ^ 0x5bd1e995u);
    tvr::QtGameScreen screen;
    tvr::Database database(dataRoot / "TVR.db");
    std::optional<tvr::FileUnit> unit;
    OpenFileUnit(unit, database);
    tvr::Game g(rng, wording, screen);
    screen.Attach(g);
    g.dataRoot = dataRoot;
    g.database = &database;
    tvr::PlayGameOnScreen(g, screen);
    tvr::CommitOpenFileUnit();
    return 0;
  } catch (const std::exception& e) {
    // The state was saved at the last decision; only the play under way is lost.
    std::fprintf(stderr, "TVR: %s\n", e.what());
    QMessageBox::critical(nullptr, "TVR", QString::fromLocal8Bit(e.what()));
    return 1;
  }
}

// A person at a desktop: a display to show windows on, and Qt not told to
// draw off screen. Automatic runs and tests have neither.
bool HasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr) {
    const std::string p = platform;
    if (p == "offscreen" || p == "minimal" || p == "vnc") return false;
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// A quick-played game with the Quick Play Linescore window as its only sign.
int PlayQuickWithWindow(int argc, char** argv, const std::filesystem::path& dataRoot, uint64_t seed) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("TVR");
  tvr::SeededRandom rng(seed);
  tvr::SeededRandom wording(seed ^ 0x5bd1e995u);
  tvr::QuickPlayScreen screen;
  tvr::Database database(dataRoot / "TVR.db");
  std::optional<tvr::FileUnit> unit;
  OpenFileUnit(unit, database);
  tvr::Game g(rng, wording, screen);
  screen.Attach(g);
  g.dataRoot = dataRoot;
  g.database = &database;
  tvr::StartGameProgram(g);
  tvr::CommitOpenFileUnit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  // GAME takes no arguments: anything given is a mistake, and playing the
  // waiting game on a mistake would write its files.
  if (argc > 1) {
    std::fprintf(stderr,
                 "usage: GAME\n"
                 "GAME takes no arguments. It plays the game waiting in the current season's game-state file\n"
                 "(the season named in activeDir in the data folder). Nothing was played or written.\n");
    return 2;
  }
  const fs::path dataRoot = tvr::DataRoot();
  std::error_code ec;
  fs::current_path(dataRoot, ec);
  if (ec) {
    std::fprintf(stderr, "TVR: the data root %s cannot be opened (%s)\n", dataRoot.c_str(), ec.message().c_str());
    return 1;
  }
  try {
    // A unit of files left half put in place by a crash is finished first.
    {
      tvr::Database database(dataRoot / "TVR.db");
      tvr::FinishPendingPostings(database);
    }
    const uint64_t seed = tvr::SeedForRun(WorkId(dataRoot));
    tvr::GameState peek;
    tvr::LoadGameState(peek, dataRoot);
    if (peek.GameMode == 0 || peek.GameMode == 1) return PlayOnScreen(argc, argv, dataRoot, seed);
    // In the out-of-town mode the window would never be shown: no window at all.
    if (peek.GameMode >= 2 && peek.GameMode <= 5 && !peek.OutOfTownFlag && HasDisplay())
      return PlayQuickWithWindow(argc, argv, dataRoot, seed);
    tvr::SeededRandom rng(seed);
    tvr::SeededRandom wording(seed ^ 0x5bd1e995u);
    ConsoleScreen screen;
    tvr::Database database(dataRoot / "TVR.db");
    std::optional<tvr::FileUnit> unit;
    OpenFileUnit(unit, database);
    tvr::Game g(rng, wording, screen);
    g.dataRoot = dataRoot;
    g.database = &database;
    if (peek.GameMode < 2 || peek.GameMode > 5) {
      std::fprintf(stderr, "TVR: game mode %d is unknown; nothing was played.\n", peek.GameMode);
      return 1;
    }
    const tvr::LoopOutcome outcome = tvr::StartGameProgram(g);
    tvr::CommitOpenFileUnit();
    return outcome == tvr::LoopOutcome::CloseRequested ? 0 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "TVR: %s\n", e.what());
    return 1;
  }
}
