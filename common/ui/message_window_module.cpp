// The message box of libTVR_messages.so: shown by a program that has no
// window of its own open when it must tell a person something before it ends
// (common/process/window_module.h, ShowMessageWindow).

#include <QApplication>
#include <QMessageBox>

#include "common/process/window_module.h"
#include "common/ui/hand_back.h"
#include "common/ui/program_icon.h"
#include "common/ui/text.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"

TVR_WINDOW_MODULE_ENTRY int TvrMessageWindow(const tvr::MessageWindowStart* start) {
  int argc = 1;
  char name[] = "TVR";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  tvr::UseWindowFonts();
  tvr::UseWindowStyle();
  tvr::WatchWindowFrames();
  tvr::UseRunningProgramIcon();
  QMessageBox box(QMessageBox::Warning, tvr::Text(start->title), tvr::Text(start->text), QMessageBox::Ok);
  box.exec();
  // The box was the active window: as it goes, the window manager may give
  // the keys to none (openbox gives them to no window kept out of the task
  // bar, Scorvex's).
  if (start->bringForward > 0) tvr::BringProgramForward(start->bringForward);
  return 0;
}
