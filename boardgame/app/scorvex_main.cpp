// Scorvex: games played on the physical board, typed in and locked down into
// the season. Started from DERIZOZ's menu; ends when its window closes.

#include <QApplication>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "boardgame/scorvex/board_program.h"
#include "boardgame/ui/board_window.h"
#include "common/data_root.h"
#include "common/database.h"
#include "common/posting.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path dataRoot = tvr::DataRoot();
  std::error_code ec;
  fs::current_path(dataRoot, ec);
  if (ec) {
    std::fprintf(stderr, "Scorvex: the data root %s cannot be opened (%s)\n", dataRoot.c_str(), ec.message().c_str());
    return 1;
  }
  tvr::Database database(dataRoot / "TVR.db");
  try {
    // A posting stored before an interruption is put in place before
    // anything else reads the season's files.
    if (const size_t finished = tvr::FinishPendingPostings(database); finished > 0)
      std::fprintf(stderr, "Scorvex: an interrupted posting was finished (%zu files put in place).\n", finished);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Scorvex: an interrupted posting could not be finished: %s\n", e.what());
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("Scorvex");
  tvr::board::BoardProgram program;
  program.dataRoot = dataRoot;
  tvr::board::FrmScv1 window(program, database, tvr::ExportRoot());
  window.show();
  return app.exec();
}
