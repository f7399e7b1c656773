#include "suite/walker/file_prints.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace tvr::desktop {
namespace {

namespace fs = std::filesystem;

class FilePrintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "file-prints-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  // The print of the bytes, as a reader that keeps nothing makes it.
  static std::string Fresh(const std::string& text) {
    return std::to_string(text.size()) + ":" + std::to_string(std::hash<std::string>{}(text));
  }
  fs::path folder_;
};

// A file read long after its last change, then written with other bytes of
// the same length and its time of change set back, reads as what it holds
// now: the time of its change is no one's to set back.
TEST_F(FilePrintsTest, AFileWithItsTimeSetBackIsReadAgain) {
  FilePrints prints;
  const fs::path file = folder_ / "TEAM.TST";
  Write(file, "before");
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  ASSERT_EQ(prints.Of(file), Fresh("before"));
  Write(file, "after!");
  const timespec times[2] = {st.st_atim, st.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  EXPECT_EQ(prints.Of(file), Fresh("after!"));
}

}  // namespace
}  // namespace tvr::desktop
