// DIVEVED's windows, loaded by DIVEVED only when its main window is shown.

#include <QApplication>
#include <QTimer>
#include <exception>
#include <filesystem>

#include "common/process/root_lock.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/file_io.h"
#include "common/ui/message_boxes.h"
#include "common/ui/program_icon.h"
#include "common/ui/text.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"
#include "diveved/app/diveved_windows.h"
#include "diveved/season/diveved.h"
#include "diveved/ui/diveved_windows.h"

namespace {

using namespace tvr;

// The splash (unless a run has just stopped), the backdrop and the main
// window, until a command starts GAME or the window is closed.
int ShowMainWindow(Diveved& d, QtDivevedView& view, const DivevedWindowStart& start) {
  int argc = start.argc;
  char** argv = start.argv;
  const bool showSplash = start.showSplash;
  QApplication app(argc, argv);
  UseWindowFonts();
  UseWindowStyle();
  WatchWindowFrames();
  UseProgramIcon(Program::Diveved);
  DivevedUi ui(d, view);
  if (showSplash) {
    SplashWindow splash;
    splash.CloseWhenShownFor(std::chrono::milliseconds(5000));
    splash.exec();
  }
  TVRFrame backdrop([&d] { return d.state.OutOfTownFlag; });
  backdrop.ShowBackdrop();
  DivevedMainWindow window(ui, &backdrop);
  ui.endProgram = [&] {
    window.close();
    backdrop.close();
    QApplication::exit(ui.launchFailed ? 1 : 0);
  };
  window.ShowOnStart();
  view.window = &window;
  window.ShowSeasonAndSave();
  // Why the run stopped, once the main window is up.
  const std::string stopped = start.stoppedAccount != nullptr ? start.stoppedAccount : "";
  if (!stopped.empty())
    QTimer::singleShot(0, &window, [&window, stopped] {
      ShowMessageBox(&window, QMessageBox::Warning, Text(kDivevedTitle), Text(stopped));
    });
  const int code = app.exec();
  // Everything is written (a command that ends DIVEVED saves first): the
  // windows and Qt go after the root.
  LetRootGo();
  return code;
}

int ShowWindows(const DivevedWindowStart& start) {
  const std::filesystem::path root = start.dataRoot;
  QtDivevedView windowView;
  SiblingProgramLauncher launcher(ProgramFolder(), root);
  Diveved shown(root, windowView, launcher);
  shown.state = *start.state;
  shown.extras = *start.extras;
  shown.SequenceEnded = start.sequenceEnded;
  try {
    return ShowMainWindow(shown, windowView, start);
  } catch (const std::exception& e) {
    // A damaged file, a name read from one that cannot name a folder, and
    // the like: said in a box as well, for DIVEVED's windows are gone and
    // whoever started it would have nothing on the screen. Nothing is
    // written any more: the root is free while the box is read.
    LetRootGo();
    TellFailure("DIVEVED", e.what());
    return 1;
  }
}

}  // namespace

TVR_WINDOW_MODULE_ENTRY int TvrDivevedWindows(const DivevedWindowStart* start) { return ShowWindows(*start); }
