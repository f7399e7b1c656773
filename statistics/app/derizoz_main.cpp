// DERIZOZ: posts the game GAME handed over, then shows the statistics main
// window or hands the cycle back to DIVEVED. A finished game of an automatic
// run (game modes 3 to 5) is posted with no question and no window, so that
// run needs no display at all.

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "common/data_root.h"
#include "common/database.h"
#include "common/program_launcher.h"
#include "common/program_start.h"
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

}  // namespace

int main(int argc, char** argv) {
  if (tvr::RefuseArguments(argc,
                           "usage: DERIZOZ\n"
                           "DERIZOZ takes no arguments. It posts the game GAME handed over in the current season (the\n"
                           "season named in activeDir in the data folder) and shows the season's statistics. Nothing\n"
                           "was read or written.\n"))
    return 2;
  std::optional<tvr::ProgramStart> start = tvr::StartInDataRoot("TVR");
  if (!start) return 1;
  const std::filesystem::path& dataRoot = start->dataRoot;
  tvr::Database& database = *start->database;

  StatsProgram p;
  p.dataRoot = dataRoot;
  ReadGameHandOff(p);
  tvr::SiblingProgramLauncher launcher(tvr::ProgramFolder(), dataRoot);
  PostingSetup setup;
  setup.database = &database;
  setup.exportRoot = tvr::ExportRoot();

  if (IsAutomaticPosting(p)) {
    ConsolePostingQuestions questions;
    RunAutomaticPosting(p, setup, questions, launcher);
    return 0;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("TVR");
  QtPostingQuestions questions;
  const StartupNext next = StartStatsProgram(p, setup, questions, launcher);
  if (next == StartupNext::EndProgram) return 0;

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
  return app.exec();
}
