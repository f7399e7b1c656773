// libcrash_point.so in a shell that writes two files and renames one: its
// calls are counted, and the shell is held before the call named, which it
// has not made, until the hold is lifted.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class CrashPoint : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tvr_crash_point_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Control() const { return folder_ / "control"; }
  // The control file: the calls counted, the call to hold at, whether the
  // run is held, the process holding.
  void HoldAt(uint64_t call) const {
    char bytes[64] = {};
    std::memcpy(bytes + 8, &call, sizeof call);
    std::ofstream(Control(), std::ios::binary).write(bytes, sizeof bytes);
  }
  template <typename T>
  T Field(size_t at) const {
    std::ifstream in(Control(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    T value{};
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
  }
  uint64_t Counted() const { return Field<uint64_t>(0); }
  bool Held() const { return Field<int32_t>(16) != 0; }
  void Release() const {
    std::fstream out(Control(), std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(16);
    const int32_t zero = 0;
    out.write(reinterpret_cast<const char*>(&zero), sizeof zero);
  }

  // The shell's work (by default a file made, a second made, the second
  // renamed), in a process group of its own.
  pid_t StartShell(const char* work = "echo one > one; echo two > two; exec mv two three") const {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::setpgid(0, 0);
      if (::chdir(folder_.c_str()) != 0) ::_exit(126);
      ::setenv("TVR_CRASH_POINT", Control().c_str(), 1);
      ::setenv("LD_PRELOAD", CRASH_POINT_LIBRARY, 1);
      ::execl("/bin/sh", "sh", "-c", work, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  static int Wait(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, WUNTRACED) < 0 && errno == EINTR) {
    }
    return status;
  }
  bool There(const char* name) const { return fs::exists(folder_ / name); }

  fs::path folder_;
};

TEST_F(CrashPoint, CountsTheCallsThatChangeFilesAndHoldsTheRunBeforeTheOneNamed) {
  HoldAt(0);
  int status = Wait(StartShell());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const uint64_t calls = Counted();
  // Two files opened to write and one rename, at least.
  ASSERT_GE(calls, 3u);
  EXPECT_TRUE(There("one") && There("three") && !There("two"));

  // Held at its last call, the rename: nothing of it is done.
  fs::remove(folder_ / "one");
  fs::remove(folder_ / "three");
  HoldAt(calls);
  const pid_t pid = StartShell();
  status = Wait(pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(Held());
  EXPECT_EQ(Field<int32_t>(20), pid);
  EXPECT_TRUE(There("one") && There("two") && !There("three"));
  // Continued while the hold stands, it stops again at once.
  ::kill(pid, SIGCONT);
  status = Wait(pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_FALSE(There("three"));
  // The hold lifted, it goes on.
  Release();
  ::kill(pid, SIGCONT);
  status = Wait(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(There("three") && !There("two"));
  EXPECT_EQ(Counted(), calls);

  // Held at its first call, before the first file is made.
  fs::remove(folder_ / "one");
  fs::remove(folder_ / "three");
  HoldAt(1);
  const pid_t first = StartShell();
  status = Wait(first);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_FALSE(There("one"));
  ::kill(first, SIGKILL);
  Wait(first);
}

// While the run is held, a second program of it that was not stopped stops
// itself at its next call, before making it: the root stands still.
TEST_F(CrashPoint, AnotherProgramOfAHeldRunChangesNothing) {
  HoldAt(1);
  const pid_t pid = StartShell("(sleep 0.2; echo two > two) & echo one > one; wait");
  int status = Wait(pid);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_FALSE(There("one"));
  // The second program reaches its call (counted) and goes no further.
  while (Counted() < 2) ::usleep(10000);
  EXPECT_FALSE(There("two"));
  Release();
  ::kill(-pid, SIGCONT);
  status = Wait(pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(There("one") && There("two"));
}

}  // namespace
