// DERIZOZ's windows, loaded by DERIZOZ only when it shows one: the after-game
// dialogue of a manual or quick game and the statistics main window.

#include <QApplication>
#include <filesystem>
#include <string>

#include "common/process/program_launcher.h"
#include "common/process/root_lock.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/database.h"
#include "common/ui/program_icon.h"
#include "common/ui/window_fonts.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_style.h"
#include "statistics/app/derizoz_windows.h"
#include "statistics/posting/post_game.h"
#include "statistics/posting/stats_program.h"
#include "statistics/posting/stats_startup.h"
#include "statistics/ui/main_window.h"
#include "statistics/ui/posting_questions.h"

namespace {

using namespace tvr::stats;

// The main window's posting commands, on the program's current season.
class MainPosting : public MainWindowPosting {
 public:
  MainPosting(StatsProgram& p, PostingSetup setup) : p_(p), setup_(std::move(setup)) {}

  std::string SaveGameStats(StatsProgress& progress) override {
    PostingSetup setup = setup_;
    setup.progress = &progress;
    return tvr::stats::SaveGameStats(p_, setup).message;
  }
  std::string ClearGameStats() override { return DiscardGameLines(p_, setup_).message; }

 private:
  StatsProgram& p_;
  PostingSetup setup_;
};

int ShowWindows(const DerizozWindowStart& start) {
  const std::filesystem::path dataRoot = start.dataRoot;
  tvr::Database database(dataRoot / "TVR.db");
  StatsProgram p;
  p.dataRoot = dataRoot;
  ReadGameHandOff(p);
  tvr::SiblingProgramLauncher launcher(tvr::ProgramFolder(), dataRoot);
  PostingSetup setup;
  setup.database = &database;
  setup.exportRoot = tvr::ExportRoot();

  int argc = start.argc;
  QApplication app(argc, start.argv);
  tvr::UseWindowFonts();
  tvr::UseWindowStyle();
  tvr::WatchWindowFrames();
  QApplication::setApplicationName("TVR");
  tvr::UseProgramIcon(tvr::Program::Derizoz);
  QtPostingQuestions questions;
  const StartupNext next = StartStatsProgram(p, setup, questions, launcher);
  // Whatever ends DERIZOZ has written all it writes first: its windows and
  // Qt go after the root.
  if (next == StartupNext::EndProgram || next == StartupNext::EndProgramOnFailure) {
    tvr::LetRootGo();
    return next == StartupNext::EndProgram ? 0 : 1;
  }

  // The backdrop comes up first, behind the main window, which keeps it in
  // step with itself; it stays out of sight during an out-of-town run.
  tvr::TVRFrame backdrop([&p] { return p.handOff.OutOfTownFlag; });
  backdrop.ShowBackdrop();
  MainPosting posting(p, setup);
  MainWindowServices services;
  services.backdrop = &backdrop;
  services.database = &database;
  services.launcher = &launcher;
  services.posting = &posting;
  FrmSta1 window(p, services);
  if (next == StartupNext::MainWindowWithoutGamePosting) window.HideGamePostingItems();
  // The window is shown even while OutOfTownFlag is set: a program with no
  // window to end it would run on unseen.
  window.show();
  window.SelectSeasonInList();
  const int code = app.exec();
  tvr::LetRootGo();
  return window.HandOverFailed() ? 1 : code;
}

}  // namespace

TVR_WINDOW_MODULE_ENTRY int TvrDerizozWindows(const DerizozWindowStart* start) { return ShowWindows(*start); }
