#include "common/process/root_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/process/program_launcher.h"
#include "common/process/window_module.h"
#include "common/storage/data_root.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class RootLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("tvr_root_lock_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    root_ = base_ / "data root";
    fs::create_directories(root_);
    fs::create_directories(base_ / "bin");
    ::unsetenv(kRootLockVariable);
    ::unsetenv(kRootHandBackVariable);
    ::unsetenv("TVR_NO_LAUNCH");
  }
  void TearDown() override { fs::remove_all(base_); }

  // Tries to take the root in a process of its own; its refusal, or "taken".
  std::string TakeInAnotherProcess() {
    int pipeFds[2];
    EXPECT_EQ(::pipe(pipeFds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(pipeFds[0]);
      std::string refusal;
      const auto lock = TakeRootLock(root_, "DIVEVED", &refusal);
      const std::string answer = lock ? "taken" : refusal;
      (void)!::write(pipeFds[1], answer.data(), answer.size());
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    ::close(pipeFds[0]);
    ::waitpid(pid, nullptr, 0);
    return answer;
  }

  // The root handed over as a starter hands it, with the writing end of a
  // hand-back pipe (`pipeFds`: its reading end stays with the test).
  std::unique_ptr<RootLock> TakeHandedOverWithAHandBack(const char* program, int pipeFds[2]) {
    if (::pipe(pipeFds) != 0) return nullptr;
    const int handed = kRootLockHandOverDescriptor - 1;
    ::dup2(pipeFds[1], handed);
    ::close(pipeFds[1]);
    const int root = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY);
    if (::flock(root, LOCK_EX | LOCK_NB) != 0) return nullptr;
    ::setenv(kRootLockVariable, std::to_string(root).c_str(), 1);
    ::setenv(kRootHandBackVariable, std::to_string(handed).c_str(), 1);
    auto lock = TakeRootLock(root_, program, nullptr);
    ::close(root);
    return lock;
  }

  fs::path base_, root_;
};

TEST_F(RootLockTest, ASecondProgramIsRefusedByNameAndTheRootGainsNoFile) {
  std::string refusal;
  auto lock = TakeRootLock(root_, "GAME", &refusal);
  ASSERT_TRUE(lock) << refusal;
  const std::string answer = TakeInAnotherProcess();
  EXPECT_EQ(answer.rfind("DIVEVED: ", 0), 0u) << answer;
  // The holder is named by its program and process.
  EXPECT_NE(answer.find("common_tests (process " + std::to_string(::getpid()) + ")"), std::string::npos) << answer;
  EXPECT_NE(answer.find(root_.string()), std::string::npos) << answer;
  EXPECT_NE(answer.find("DIVEVED was not started"), std::string::npos) << answer;
  EXPECT_TRUE(fs::is_empty(root_));
  // A holder that cannot be found (this very process, which the search for
  // the holder passes over) is still named as one.
  std::string unnamed;
  EXPECT_FALSE(TakeRootLock(root_, "GAME", &unnamed));
  EXPECT_EQ(unnamed, "GAME: another program of the suite is working on the data root " + root_.string() +
                         "; only one program may work on it at a time. GAME was not started; nothing was changed.");
  lock.reset();
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
}

TEST_F(RootLockTest, AKilledHolderLeavesTheRootFree) {
  const pid_t holder = ::fork();
  if (holder == 0) {
    const auto lock = TakeRootLock(root_, "DERIZOZ", nullptr);
    if (!lock) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  // Wait until the holder has it.
  for (int i = 0; i < 200 && RootLockHolder(root_).empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(RootLockHolder(root_).find("(process " + std::to_string(holder) + ")"), std::string::npos);
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
  EXPECT_EQ(RootLockHolder(root_), "");
}

TEST_F(RootLockTest, TheWatchFollowsTheNewestHolderAsProgramsStartAndEnd) {
  // This process holds the root (the watch passes it over, as the program
  // set aside that looks); each process started from it shares the lock.
  auto lock = TakeRootLock(root_, "DIVEVED", nullptr);
  ASSERT_TRUE(lock);
  const auto start = [] {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::pause();
      ::_exit(0);
    }
    return pid;
  };
  const auto end = [](pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  };
  RootLockHolderWatch watch(root_);
  EXPECT_EQ(watch.Holder(), 0);
  std::vector<pid_t> running;
  // Each step starts a process (true) or ends the one named (by its place
  // in `running`); then the newest one running is the holder.
  const struct {
    const char* what;
    bool starts;
    size_t ends;
  } steps[] = {{"a program started", true, 0},
               {"one started after it", true, 0},
               {"the newer one ended", false, 1},
               {"another started", true, 0},
               {"the older one ended, the newer holding on", false, 0},
               {"the last one ended", false, 0}};
  for (const auto& step : steps) {
    if (step.starts) {
      running.push_back(start());
    } else {
      end(running[step.ends]);
      running.erase(running.begin() + static_cast<ptrdiff_t>(step.ends));
    }
    const int64_t newest = running.empty() ? 0 : running.back();
    EXPECT_EQ(RootLockHolderProcess(root_), newest) << step.what;
    EXPECT_EQ(watch.Holder(), newest) << step.what;
    EXPECT_EQ(watch.Holder(), newest) << step.what << ", asked again";
  }
  for (const pid_t pid : running) end(pid);
}

TEST_F(RootLockTest, TheStartedSiblingKeepsTheRootAfterItsStarterLetsGo) {
  // A sibling that tells where its hand-over descriptor points, holds it a
  // moment and ends.
  const fs::path program = base_ / "bin" / "DERIZOZ";
  std::ofstream(program) << "#!/bin/sh\nreadlink /proc/self/fd/$" << kRootLockVariable << " > handed.txt\nsleep 1\n";
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  auto lock = TakeRootLock(root_, "GAME", nullptr);
  ASSERT_TRUE(lock);
  const LaunchResult launched = SiblingProgramLauncher(base_ / "bin", root_).Launch("DERIZOZ");
  ASSERT_TRUE(launched.Started()) << launched.message;
  lock.reset();
  // The starter has let go; the sibling still holds the root.
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  ::waitpid(static_cast<pid_t>(launched.processId), nullptr, 0);
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
  std::ifstream handed(root_ / "handed.txt");
  std::string target;
  std::getline(handed, target);
  EXPECT_EQ(fs::path(target), fs::canonical(root_));
}

TEST_F(RootLockTest, AHandedOverNumberIsTakenOnlyWhenItIsThisRootsFolder) {
  // The root folder opened under the number named: taken as the hand-over.
  const int fd = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  ::setenv(kRootLockVariable, std::to_string(fd).c_str(), 1);
  auto lock = TakeRootLock(root_, "GAME", nullptr);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->HandedOver());
  EXPECT_EQ(std::getenv(kRootLockVariable), nullptr);
  EXPECT_GT(lock->Descriptor(), kRootLockHandOverDescriptor);
  ::close(fd);
  // Still held through the copy it keeps.
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  lock.reset();

  // A number that names another folder, or nothing, is not trusted: the lock
  // is taken afresh (and refused when the root is held).
  const int other = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY);
  for (const std::string& value : {std::to_string(other), std::string("999"), std::string("x")}) {
    ::setenv(kRootLockVariable, value.c_str(), 1);
    auto taken = TakeRootLock(root_, "GAME", nullptr);
    ASSERT_TRUE(taken) << value;
    EXPECT_FALSE(taken->HandedOver()) << value;
    EXPECT_EQ(std::getenv(kRootLockVariable), nullptr);
  }
  ::close(other);
}

// The window modules carry their own copies of the common code; the lock
// the program took is the one they hand on.
TEST_F(RootLockTest, AModuleWithItsOwnCopyOfTheCommonCodeSeesTheLockTheProgramTook) {
  const LoadedWindowModule probe = LoadWindowModule(ProgramFolder(), "libroot_lock_probe.so", "TvrRootLockProbe");
  ASSERT_NE(probe.entry, nullptr) << probe.problem;
  const int none = 0;
  EXPECT_EQ(CallWindowModule(probe, none), -1);
  auto lock = TakeRootLock(root_, "GAME", nullptr);
  ASSERT_TRUE(lock);
  EXPECT_EQ(CallWindowModule(probe, none), lock->Descriptor());
  lock.reset();
  EXPECT_EQ(CallWindowModule(probe, none), -1);
}

// True when the hand-back pipe has ended (every writing end closed).
bool HandedBack(int handBack, int waitMs = 0) {
  pollfd p{handBack, POLLIN, 0};
  return ::poll(&p, 1, waitMs) == 1;
}

// A program started beside its starter: the starter keeps the root (nobody
// comes in between) and its hand-back ends only when the started program
// and what it left running have ended.
TEST_F(RootLockTest, AProgramStartedBesideHandsTheRootBackWhenItAndWhatItStartedHaveEnded) {
  const fs::path program = base_ / "bin" / "Scorvex";
  // It leaves a program of its own running a while after it ends.
  std::ofstream(program) << "#!/bin/sh\n(sleep 1; echo done > grandchild.txt) &\nexit 0\n";
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  auto lock = TakeRootLock(root_, "DERIZOZ", nullptr);
  ASSERT_TRUE(lock);
  const LaunchResult launched = SiblingProgramLauncher(base_ / "bin", root_).LaunchBeside("Scorvex");
  ASSERT_TRUE(launched.Started()) << launched.message;
  ASSERT_GE(launched.handBack, 0);
  ::waitpid(static_cast<pid_t>(launched.processId), nullptr, 0);
  EXPECT_FALSE(HandedBack(launched.handBack, 200));
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  EXPECT_TRUE(HandedBack(launched.handBack, 10000));
  EXPECT_TRUE(fs::exists(root_ / "grandchild.txt"));
  ::close(launched.handBack);
  // The starter still holds the root.
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  lock.reset();
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
}

// A program that was handed a hand-back end passes it on with the root to
// the program it starts, so that the starter waiting for it keeps waiting.
TEST_F(RootLockTest, HandBackEndsGoOnWithTheRoot) {
  int pipeFds[2];
  auto lock = TakeHandedOverWithAHandBack("DIVEVED", pipeFds);
  ASSERT_TRUE(lock);
  EXPECT_EQ(std::getenv(kRootHandBackVariable), nullptr);
  ASSERT_EQ(HeldRootLock().handBacks.size(), 1u);
  EXPECT_GT(HeldRootLock().handBacks[0], kRootLockHandOverDescriptor);

  const fs::path program = base_ / "bin" / "GAME";
  std::ofstream(program) << "#!/bin/sh\necho $" << kRootHandBackVariable << " > ends.txt\nsleep 1\n";
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  const LaunchResult launched = SiblingProgramLauncher(base_ / "bin", root_).Launch("GAME");
  ASSERT_TRUE(launched.Started()) << launched.message;
  EXPECT_EQ(launched.handBack, -1);
  lock.reset();
  // This process let go of its end; the started program holds it.
  EXPECT_FALSE(HandedBack(pipeFds[0], 200));
  ::waitpid(static_cast<pid_t>(launched.processId), nullptr, 0);
  EXPECT_TRUE(HandedBack(pipeFds[0], 1000));
  ::close(pipeFds[0]);
  std::ifstream ends(root_ / "ends.txt");
  std::string line;
  std::getline(ends, line);
  EXPECT_EQ(line, std::to_string(kRootLockHandOverDescriptor - 1));
}

// A program that lets the root go while it is still ending: another program
// takes the root at once, the starter waiting beside it has it back, and a
// program it started keeps it; the lock's numbers stay its own until the
// lock ends, so no file opened meanwhile is closed with them.
TEST_F(RootLockTest, ARootLetGoIsFreeAtOnceButForTheProgramsItStarted) {
  int pipeFds[2];
  auto lock = TakeHandedOverWithAHandBack("DERIZOZ", pipeFds);
  ASSERT_TRUE(lock);
  const int number = lock->Descriptor();
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  EXPECT_FALSE(HandedBack(pipeFds[0]));

  LetRootGo();
  EXPECT_TRUE(HandedBack(pipeFds[0], 1000));
  ::close(pipeFds[0]);
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
  EXPECT_EQ(HeldRootLock().lock, -1);
  EXPECT_TRUE(HeldRootLock().handBacks.empty());
  const int opened = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_NE(opened, number);
  lock.reset();
  EXPECT_EQ(::fcntl(opened, F_GETFD), FD_CLOEXEC);
  ::close(opened);

  // Started before the root is let go, a program keeps it until it ends.
  const fs::path program = base_ / "bin" / "GAME";
  std::ofstream(program) << "#!/bin/sh\nsleep 1\n";
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  lock = TakeRootLock(root_, "DERIZOZ", nullptr);
  ASSERT_TRUE(lock);
  const LaunchResult launched = SiblingProgramLauncher(base_ / "bin", root_).Launch("GAME");
  ASSERT_TRUE(launched.Started()) << launched.message;
  LetRootGo();
  EXPECT_NE(TakeInAnotherProcess(), "taken");
  ::waitpid(static_cast<pid_t>(launched.processId), nullptr, 0);
  EXPECT_EQ(TakeInAnotherProcess(), "taken");
}

TEST_F(RootLockTest, AMissingRootIsNamed) {
  std::string refusal;
  EXPECT_FALSE(TakeRootLock(base_ / "gone", "DERIZOZ", &refusal));
  EXPECT_NE(refusal.find("DERIZOZ: the data root " + (base_ / "gone").string() + " cannot be opened"),
            std::string::npos)
      << refusal;
}

}  // namespace
}  // namespace tvr
