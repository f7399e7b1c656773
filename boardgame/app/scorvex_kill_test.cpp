// Lock-downs killed with SIGKILL at each boundary of their posting: the
// season is then as before (killed before the commit), or Scorvex's next
// start finishes it, so that it is fully posted. Never half.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "boardgame/scorvex/board_test_support.h"
#include "common/process/run_program_test_support.h"

namespace tvr::board {
namespace {

using namespace testing_support;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts Scorvex on the data root as DERIZOZ would, waits (bounded) until it
// says it finished an interrupted posting, then kills it.
bool StartScorvexUntilFinished(const fs::path& root) {
  const fs::path output = root / "scorvex.out";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("TVR_HOME", root.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execl(SCORVEX_EXECUTABLE, SCORVEX_EXECUTABLE, nullptr);
    ::_exit(127);
  }
  bool finished = false;
  for (int turn = 0; turn < 6000 && !finished; ++turn) {
    finished = ReadText(output).find("interrupted posting was finished") != std::string::npos;
    if (!finished) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return finished;
}

std::string WithRoot(std::string snapshot, const fs::path& from, const fs::path& to) {
  for (size_t at; (at = snapshot.find(from.string())) != std::string::npos;)
    snapshot.replace(at, from.string().size(), to.string());
  return snapshot;
}

TEST(ScorvexKill, KilledLockDownLeavesTheSeasonAsBeforeOrFullyPosted) {
  BoardSeason reference("kill_reference");
  const fs::path trial = fs::path(SCORVEX_EXECUTABLE).parent_path() / "scorvex_kill_trial";
  int steps = 0;
  {
    const RunResult whole = RunProgram(trial, {reference.root.string(), "100000"}, {}, reference.root / "out");
    ASSERT_TRUE(whole.exited && whole.code == 0) << whole.output;
    ASSERT_EQ(std::sscanf(whole.output.c_str(), "posted in %d steps", &steps), 1) << whole.output;
    ASSERT_GT(steps, 5);
  }
  const std::string posted = reference.Snapshot();

  // Each file is staged before the commit and put in place after it: the
  // steps are n files staged, the commit, n files put in place, the list
  // cleared. The first and the last file staged, the commit (nothing put in
  // place yet), the first and the last put in place, the list cleared.
  const int files = (steps - 2) / 2;
  ASSERT_EQ(steps, 2 * files + 2);
  int finishedByScorvex = 0;
  for (int stopAt : {0, files - 1, files, files + 1, steps - 2, steps - 1}) {
    BoardSeason s("kill_" + std::to_string(stopAt));
    const std::string before = s.Snapshot();
    const RunResult r = RunProgram(trial, {s.root.string(), std::to_string(stopAt)}, {}, s.root / "out");
    ASSERT_FALSE(r.exited) << r.output;
    ASSERT_EQ(r.code, SIGKILL) << r.output;
    if (stopAt < files) {
      // Killed before the commit: the season as it was.
      EXPECT_NE(r.output.find("before commit"), std::string::npos) << r.output;
      EXPECT_TRUE(s.Snapshot() == before) << "killed at boundary " << stopAt;
      continue;
    }
    EXPECT_NE(r.output.find("after commit"), std::string::npos) << r.output;
    // What is not in place yet is put there by the next start.
    if (s.Snapshot() != WithRoot(posted, reference.root, s.root)) {
      ++finishedByScorvex;
      ASSERT_TRUE(StartScorvexUntilFinished(s.root)) << "boundary " << stopAt;
    }
    EXPECT_TRUE(s.Snapshot() == WithRoot(posted, reference.root, s.root)) << "killed at boundary " << stopAt;
  }
  EXPECT_EQ(finishedByScorvex, 2);
}

}  // namespace
}  // namespace tvr::board
