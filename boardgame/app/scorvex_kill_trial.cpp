// A lock-down of the test season's board game that kills itself with SIGKILL
// at one boundary of its posting, as a power cut or `kill -9` would end
// Scorvex there. Used by scorvex_kill_tests only.
//   scorvex_kill_trial <data root> <boundary>

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "boardgame/scorvex/board_test_support.h"
#include "boardgame/scorvex/lock_down.h"

int main(int argc, char** argv) {
  using namespace tvr::board;
  if (argc != 3) return 2;
  const std::filesystem::path root = argv[1];
  const int stopAt = std::atoi(argv[2]);
  tvr::Database db(root / "TVR.db");
  BoardProgram p;
  p.dataRoot = root;
  p.LeagueSeasonCode = testing_support::kCode;
  p.SeasonFolder = "TVR95/";
  testing_support::EnterFixtureGame(p);
  LockDownSetup setup;
  setup.database = &db;
  int step = 0;
  bool committed = false;
  setup.stepHook = [&](tvr::PostingStep kind, size_t) {
    committed = committed || kind == tvr::PostingStep::Committed;
    if (step++ != stopAt) return;
    // Tells the test which side of the commit the process died on.
    std::printf("%s\n", committed ? "after commit" : "before commit");
    std::fflush(stdout);
    ::raise(SIGKILL);
  };
  const LockDownOutcome out = LockDownGame(p, testing_support::FixtureEntry(), setup);
  std::printf("%s\n", out.Posted() ? ("posted in " + std::to_string(step) + " steps").c_str() : out.message.c_str());
  return out.Posted() ? 0 : 1;
}
