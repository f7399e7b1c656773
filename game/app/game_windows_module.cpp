// GAME's windows, loaded by GAME only when the game is shown on the screen:
// the board and manual games, and quick play with its line score window.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/process/random_source.h"
#include "common/process/root_lock.h"
#include "common/process/window_module.h"
#include "common/storage/database.h"
#include "common/storage/file_unit.h"
#include "common/ui/program_icon.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"
#include "game/app/game_windows.h"
#include "game/engine/game.h"
#include "game/loop/startup.h"
#include "game/loop/stopped_game.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/quick_play_line_score.h"

namespace {

// A game with its windows. The game's files are held in one unit and reach
// the disk together (every decision on the screen, the whole game in quick
// play) unless the start asks for every change to be written at once. `play`
// runs the game on `screen`; a failure is told on the terminal and, where
// `boxed`, in a message box as well.
template <class Screen, class Play>
int PlayWithWindows(const tvr::GameWindowStart& start, Play play, bool boxed) {
  const std::filesystem::path dataRoot = start.dataRoot;
  int argc = start.argc;
  QApplication app(argc, start.argv);
  tvr::UseWindowFonts();
  tvr::UseWindowStyle();
  tvr::WatchWindowFrames();
  QApplication::setApplicationName("TVR");
  tvr::UseProgramIcon(tvr::Program::Game);
  const auto tellIt = [boxed](const std::string& account) {
    std::fprintf(stderr, "TVR: %s\n", account.c_str());
    if (boxed) QMessageBox::critical(nullptr, "TVR", QString::fromLocal8Bit(account.c_str()));
  };
  try {
    tvr::SeededRandom rng(start.seed);
    tvr::SeededRandom wording(start.seed ^ 0x5bd1e995u);
    Screen screen;
    tvr::Database database(dataRoot / "TVR.db");
    const tvr::FileUnitScope unit(&database, start.fileUnit);
    tvr::Game g(rng, wording, screen);
    screen.Attach(g);
    g.dataRoot = dataRoot;
    g.database = &database;
    try {
      play(g, screen);
    } catch (const std::exception& e) {
      // The person goes back to DIVEVED, which tells it where it can;
      // otherwise GAME does.
      if (const std::string account = tvr::StopGame(g, e, tellIt); !account.empty()) tellIt(account);
      tvr::LetRootGo();
      return 1;
    }
    tvr::CommitGameRun(g);
    // The game is on the disk: its windows, sounds and Qt go after the root.
    tvr::LetRootGo();
    return g.EndsInFailure ? 1 : 0;
  } catch (const std::exception& e) {
    tellIt(e.what());
    return 1;
  }
}

}  // namespace

TVR_WINDOW_MODULE_ENTRY int TvrGameWindows(const tvr::GameWindowStart* start) {
  // A game on the screen: the windows, then the same loop as quick play. On a
  // failure the state was saved at the last decision; only the play under way
  // is lost.
  if (start->kind == tvr::GameWindowStart::Kind::OnScreen)
    return PlayWithWindows<tvr::QtGameScreen>(
        *start, [](tvr::Game& g, tvr::QtGameScreen& screen) { tvr::PlayGameOnScreen(g, screen); }, true);
  // A quick-played game with the Quick Play Linescore window as its only sign.
  return PlayWithWindows<tvr::QuickPlayScreen>(
      *start, [](tvr::Game& g, tvr::QuickPlayScreen&) { tvr::StartGameProgram(g); }, false);
}
