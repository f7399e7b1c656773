#include "common/storage/batch_read.h"

#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

class BatchReadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("batch_read_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string Make(const std::string& name, const std::string& bytes) {
    const fs::path file = root_ / name;
    WriteFileAtomically(file, bytes);
    return file.string();
  }

  fs::path root_;
};

std::vector<const char*> Pointers(const std::vector<std::string>& names) {
  std::vector<const char*> out;
  for (const std::string& n : names) out.push_back(n.c_str());
  return out;
}

TEST_F(BatchReadTest, ReadsWholeSmallFilesAndLeavesTheRestToTheOrdinaryRead) {
  if (!BatchReadsAvailable()) GTEST_SKIP() << "no io_uring here";
  ASSERT_EQ(::mkfifo((root_ / "pipe").c_str(), 0644), 0);
  fs::create_directories(root_ / "folder");
  struct Case {
    std::string name;
    std::string path;
    std::optional<std::string> expected;
  };
  const std::string largest(kBatchReadMost, 'L');
  std::vector<Case> cases = {
      {"a card", Make("A.hit", std::string(643, 'c')), std::string(643, 'c')},
      {"one byte", Make("B.BST", "x"), std::string("x")},
      {"the largest a batch reads", Make("C.PST", largest), largest},
      {"one byte more", Make("D.PST", largest + "+"), std::nullopt},
      {"a large file", Make("E.ROS", std::string(10500, 'r')), std::nullopt},
      {"an empty file", Make("F.BST", ""), std::nullopt},
      {"a missing file", (root_ / "missing.hit").string(), std::nullopt},
      {"a folder", (root_ / "folder").string(), std::nullopt},
      {"a named pipe with no writer (does not wait)", (root_ / "pipe").string(), std::nullopt},
  };
  // More files than one batch holds, so that later batches reuse its slots.
  for (int i = 0; i < 150; ++i) {
    const std::string bytes = "file " + std::to_string(i);
    cases.push_back({"file " + std::to_string(i), Make("N" + std::to_string(i) + ".hit", bytes), bytes});
  }
  std::vector<std::string> paths;
  for (const Case& c : cases) paths.push_back(c.path);
  const std::vector<std::optional<std::string>> read = ReadSmallFiles(Pointers(paths));
  ASSERT_EQ(read.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(read[i], cases[i].expected) << cases[i].name;

  // The same again: the ring is kept, and nothing is left over from before.
  const std::vector<std::optional<std::string>> again = ReadSmallFiles(Pointers(paths));
  EXPECT_EQ(again, read);
  EXPECT_TRUE(ReadSmallFiles({}).empty());
}

// A program kept from io_uring (as containers often keep programs) reads
// nothing in batches, and says so. Runs in a child of its own, which ends
// with 0 when it does.
[[noreturn]] void ReadWithIoUringRefused(const std::string& file) {
  // io_uring_setup is refused as a kernel without it would refuse it.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_io_uring_setup, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
    std::_Exit(3);
  const std::vector<std::optional<std::string>> read = ReadSmallFiles({file.c_str()});
  // The child ran the test from its start and wrote a file of its own.
  ::unlink(file.c_str());
  std::_Exit(!BatchReadsAvailable() && read.size() == 1 && !read[0] ? 0 : 1);
}

TEST(BatchRead, WithoutIoUringEveryFileIsLeftToTheOrdinaryRead) {
  // The child starts afresh, before any ring is made.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string file =
      (fs::temp_directory_path() / ("batch_read_refused_" + std::to_string(::getpid()) + ".hit")).string();
  WriteFileAtomically(file, "card");
  EXPECT_EXIT(ReadWithIoUringRefused(file), ::testing::ExitedWithCode(0), "");
  fs::remove(file);
}

}  // namespace
}  // namespace tvr
