// TVRImport: brings the statistics export tree back into the seasons and the
// database, then ends. It reads no command line.

#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "common/process/program_start.h"
#include "common/process/root_lock.h"
#include "common/storage/data_root.h"
#include "common/storage/database.h"
#include "common/ui/message_boxes.h"
#include "common/ui/program_icon.h"
#include "common/ui/text.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"
#include "import/statistics_import.h"
#include "import/ui/import_window.h"

int main(int argc, char** argv) {
  // TVRImport takes no arguments; a mistaken command line must not import.
  const tvr::ProgramRules rules{
      .program = "TVRImport",
      .usage =
          "usage: TVRImport\n"
          "TVRImport takes no arguments. It brings the statistics export tree (TVR_EXPORT, or ZADUvuri in\n"
          "the data folder) back into the seasons and the database. Nothing was imported or written.\n",
  };
  const tvr::ProgramStart start = tvr::StartProgram(rules, argc, argv);
  if (!start.Started()) return start.exitCode;
  const std::filesystem::path& root = start.dataRoot;
  QApplication app(argc, argv);
  tvr::UseWindowFonts();
  tvr::UseWindowStyle();
  tvr::WatchWindowFrames();
  tvr::UseProgramIcon(tvr::Program::TvrImport);

  tvr::import::FrmSta11 window;
  window.show();
  QApplication::processEvents();

  tvr::import::ImportReport report;
  try {
    tvr::Database db(tvr::Database::DefaultFile());
    report = tvr::import::ImportStatistics(db, root, tvr::ExportRoot(), &window);
  } catch (const std::exception& e) {
    report.Refused = std::string("The import stopped: ") + e.what();
  }
  // Everything is imported (or nothing is): the window, the last word and
  // Qt go after the root.
  tvr::LetRootGo();
  window.hide();
  const std::string summary = tvr::import::ImportSummary(report);
  std::cout << summary << std::endl;
  // Without an export tree there is nothing to import: the program ends
  // without a word, as when the import is made.
  if (!report.Refused.empty()) {
    tvr::ShowMessageBox(nullptr, QMessageBox::Critical, "TVRImport", tvr::Text(summary));
    return 1;
  }
  return 0;
}
