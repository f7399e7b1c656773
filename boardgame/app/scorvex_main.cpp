// Scorvex: games played on the physical board, typed in and locked down into
// the season. Started from DERIZOZ's menu; ends when its window closes.

#include <QApplication>

#include "boardgame/scorvex/board_program.h"
#include "boardgame/ui/board_window.h"
#include "common/process/program_start.h"
#include "common/process/root_lock.h"
#include "common/storage/data_root.h"
#include "common/ui/program_icon.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"

int main(int argc, char** argv) {
  const tvr::ProgramRules rules{
      .program = "Scorvex",
      .usage =
          "usage: Scorvex\n"
          "Scorvex takes no arguments. It records the games of the current season (the season named\n"
          "in activeDir in the data folder) played on the board. Nothing was read or written.\n",
      .finishPostings = true,
  };
  tvr::ProgramStart start = tvr::StartProgram(rules, argc, argv);
  if (!start.Started()) return start.exitCode;

  QApplication app(argc, argv);
  tvr::UseWindowFonts();
  tvr::UseWindowStyle();
  tvr::WatchWindowFrames();
  QApplication::setApplicationName("Scorvex");
  tvr::UseProgramIcon(tvr::Program::Scorvex);
  tvr::board::BoardProgram program;
  program.dataRoot = start.dataRoot;
  tvr::board::FrmScv1 window(program, *start.database, tvr::ExportRoot());
  window.show();
  const int code = app.exec();
  // The window writes what it writes before it closes: it, Qt and the
  // database go after the root.
  tvr::LetRootGo();
  return code;
}
