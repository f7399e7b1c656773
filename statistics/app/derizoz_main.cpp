// DERIZOZ: posts the game GAME handed over, then shows the statistics main
// window or hands the cycle back to DIVEVED. A finished game of an automatic
// run (game modes 3 to 5) is posted with no question and no window, so that
// run needs no display at all, and no window library: the windows are in
// libDERIZOZ_windows.so beside DERIZOZ, loaded only when one is shown.

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/process/large_page_heap.h"
#include "common/process/program_launcher.h"
#include "common/process/program_start.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/database.h"
#include "statistics/app/derizoz_windows.h"
#include "statistics/posting/post_game.h"
#include "statistics/posting/stats_program.h"
#include "statistics/posting/stats_startup.h"

using namespace tvr::stats;

int main(int argc, char** argv) {
  tvr::UseLargePagesForTheHeap();
  const tvr::ProgramRules rules{
      .program = "TVR",
      .usage =
          "usage: DERIZOZ\n"
          "DERIZOZ takes no arguments. It posts the game GAME handed over in the current season (the\n"
          "season named in activeDir in the data folder) and shows the season's statistics. Nothing\n"
          "was read or written.\n",
      .finishPostings = true,
  };
  tvr::ProgramStart start = tvr::StartProgram(rules, argc, argv);
  if (!start.Started()) return start.exitCode;
  const std::filesystem::path& dataRoot = start.dataRoot;
  tvr::Database& database = *start.database;

  StatsProgram p;
  p.dataRoot = dataRoot;
  ReadGameHandOff(p);
  tvr::SiblingProgramLauncher launcher(tvr::ProgramFolder(), dataRoot);
  PostingSetup setup;
  setup.database = &database;
  setup.exportRoot = tvr::ExportRoot();

  if (IsAutomaticPosting(p)) {
    ConsolePostingQuestions questions;
    return RunAutomaticPosting(p, setup, questions, launcher) ? 0 : 1;
  }

  // The module opens the database and reads the hand-over on its own side.
  start.database.reset();
  DerizozWindowStart windows;
  windows.argc = argc;
  windows.argv = argv;
  windows.dataRoot = dataRoot.c_str();
  return tvr::RunWindowModule("TVR", kDerizozWindowsModule, kDerizozWindowsEntry, windows);
}
