#include "common/storage/root_folders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "common/formats/binary_record.h"
#include "common/process/alone_test_support.h"
#include "common/storage/file_io.h"
#include "common/storage/sentinel_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

TEST(RootFolders, TellWhyAPathFromDataDoesNotNameSomethingInside) {
  const std::pair<const char*, const char*> cases[] = {
      {"TVR95/CUBS/GRACE.BST", ""},
      {"activeDir", ""},
      {"TVR95/.posting/X.BST.posting", ""},
      {"..data/x..", ""},
      {"", "is empty"},
      {"/etc/passwd", "is an absolute path"},
      {"../victim", "has a \"..\" part"},
      {"TVR95/../../victim", "has a \"..\" part"},
      {"TVR95//X.BST", "has an empty or \".\" part"},
      {"./X.BST", "has an empty or \".\" part"},
      {"TVR95/", "has an empty or \".\" part"},
  };
  for (const auto& [path, why] : cases) EXPECT_EQ(WhyNotInside(path), why) << path;
  EXPECT_EQ(WhyNotInside(std::string_view("a\0b", 3)), "holds a NUL character");
}

TEST(RootFolders, FindThePartOfAPathInsideARoot) {
  const fs::path root = "/srv/tvr";
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/srv/tvr/TVR95/X.BST", "TVR95/X.BST"},
      {"/srv/tvr", ""},
      {"/srv/tvr/a/../TVR95/./X.BST", "TVR95/X.BST"},
      {"/srv/tvrx/X.BST", std::nullopt},
      {"/srv/tvr/../x", std::nullopt},
      {"/etc/passwd", std::nullopt},
  };
  for (const auto& [path, inside] : cases) EXPECT_EQ(PathInside(root, path), inside) << path;
}

// Files written outside any posting, in a data root that is the working
// folder (as every program runs): whatever link was planted, nothing outside
// the root changes.
class PlantedLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("tvr_links_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "TVR95");
    std::ofstream(root_ / "TVR.db") << "";  // what makes the working folder a data root
    previous_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(root_);
  }
  fs::path root_;
  fs::path previous_;
};

TEST_F(PlantedLinks, NoWriteOrRemovalGoesThroughOne) {
  struct Case {
    const char* what;
    // Plants the links and writes; returns the file that must now be a plain
    // file of the root with `expected` in it, if any.
    std::function<void(const testing_support::SentinelFolder&)> plant;
    std::function<void()> write;
    const char* refused;  // part of the DataFileError, or null when the write goes through
    fs::path written;
    std::string expected;
  };
  const fs::path activeDir = root_ / "activeDir";
  const fs::path autoSeries = root_ / "TVR95" / "AutoSeries";
  // Two bytes: the sentinel's files hold whole records of it.
  RecordBytes record(2);
  record.SetText(0, 2, "S2");
  const auto link = [](const fs::path& to, const fs::path& at) { fs::create_symlink(to, at); };
  const Case cases[] = {
      {"a link for the temporary file of every nearby process id",
       [&](const auto& sentinel) {
         for (pid_t pid = ::getpid() - 200; pid < ::getpid() + 200; ++pid)
           link(sentinel / "victim", root_ / ("activeDir.tmp" + std::to_string(pid)));
       },
       [&] { WriteFileAtomically(activeDir, "1,\"TVR95/\"\r\n"); }, nullptr, activeDir, "1,\"TVR95/\"\r\n"},
      {"the file itself a link",
       [&](const auto& sentinel) { link(sentinel / "victim", activeDir); },
       [&] { WriteFileAtomically(activeDir, "1,\"TVR95/\"\r\n"); },
       "symbolic link",
       {},
       {}},
      {"the season folder a link",
       [&](const auto& sentinel) {
         fs::remove_all(root_ / "TVR95");
         link(sentinel.Path(), root_ / "TVR95");
       },
       [&] { WriteFileAtomically(root_ / "TVR95" / "Leaders", "leaders"); },
       "symbolic link",
       {},
       {}},
      {"a record written in place through a link",
       [&](const auto& sentinel) { link(sentinel / "victim", autoSeries); },
       [&] { record_file::Write(autoSeries, record, 1, true); },
       "symbolic link",
       {},
       {}},
      {"a record written in place in a folder that is a link",
       [&](const auto& sentinel) {
         fs::remove_all(root_ / "TVR95");
         link(sentinel.Path(), root_ / "TVR95");
         fs::copy_file(sentinel / "victim", sentinel / "AutoSeries");
       },
       [&] { record_file::Write(autoSeries, record, 1, true); },
       "symbolic link",
       {},
       {}},
      {"a record written in place in a second name of an outside file",
       [&](const auto& sentinel) { fs::create_hard_link(sentinel / "victim", autoSeries); },
       [&] { record_file::Write(autoSeries, record, 2, true); },
       nullptr,
       autoSeries,
       {}},
      {"a file written in place through a link",
       [&](const auto& sentinel) { link(sentinel / "victim", activeDir); },
       [&] { WriteFileWhole(activeDir, "x", false); },
       "cannot be written",
       {},
       {}},
      {"a removal in a folder that is a link",
       [&](const auto& sentinel) {
         fs::remove_all(root_ / "TVR95");
         link(sentinel.Path(), root_ / "TVR95");
       },
       [&] { RemoveFile(root_ / "TVR95" / "victim"); },
       nullptr,
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    testing_support::SentinelFolder sentinel(root_.string() + "_sentinel");
    c.plant(sentinel);
    const std::string before = sentinel.Snapshot();
    try {
      c.write();
      EXPECT_EQ(c.refused, nullptr) << "written";
    } catch (const DataFileError& e) {
      ASSERT_NE(c.refused, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.refused), std::string::npos) << e.what();
    }
    EXPECT_EQ(sentinel.Snapshot(), before);
    if (!c.written.empty()) {
      struct stat st {};
      ASSERT_EQ(::lstat(c.written.c_str(), &st), 0);
      EXPECT_TRUE(S_ISREG(st.st_mode));
      EXPECT_EQ(st.st_nlink, 1u);
      if (!c.expected.empty()) {
        EXPECT_EQ(ReadWholeFile(c.written), c.expected);
      }
    }
  }
}

// A record file with another name is written whole anew: the other name
// keeps what it held, the record lands beside the rest.
TEST_F(PlantedLinks, ARecordFileWithASecondNameKeepsItsOtherRecords) {
  testing_support::SentinelFolder sentinel(root_.string() + "_sentinel");
  const fs::path file = root_ / "TVR95" / "WEATHER.WST";
  RecordBytes first(4);
  first.SetText(0, 4, "ONE ");
  RecordBytes second(4);
  second.SetText(0, 4, "TWO ");
  record_file::Write(file, first, 1, true);
  fs::create_hard_link(file, sentinel / "other name");
  const std::string before = sentinel.Snapshot();
  record_file::Write(file, second, 2, true);
  EXPECT_EQ(ReadWholeFile(file), "ONE TWO ");
  EXPECT_EQ(sentinel.Snapshot(), before);
  EXPECT_EQ(ReadWholeFile(sentinel / "other name"), "ONE ");
}

// A program killed between making a temporary file and renaming it into place
// leaves the file; the next write into that folder clears it, and only it.
// Every maker named is one no other process can stand in for, whoever runs
// the test and whatever else the machine starts meanwhile. In a process of its
// own: a process clears a folder once, and a folder an earlier test of the
// same process cleared and removed may have left its inode to this one.
TEST(RootFolders, AWriteClearsTheTemporaryFilesOfKilledProgramsFromItsFolder) {
  if (!testing_support::RunsInAProcessOfItsOwn()) return;
  const fs::path folder = fs::temp_directory_path() / ("tvr_left_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // A maker that has ended and been reaped: a number the system never gives
  // (process ids stay below 2^22), so that no process started meanwhile
  // can take it, as a real ended maker's number may be taken by a process
  // this test may not even look at.
  constexpr long kNeverAProcess = 1L << 22;
  const pid_t unreaped = ::fork();  // killed a moment ago, not yet reaped
  if (unreaped == 0) ::_exit(0);
  siginfo_t ended{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(unreaped), &ended, WEXITED | WNOWAIT), 0);  // left unreaped
  // When a process started, as the system gives it.
  const auto startOf = [](pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string start;
    for (int i = 3; i <= 22; ++i) fields >> start;
    return start;
  };
  // A maker still running: a child of the test's own, which it may always
  // look at, kept until the end.
  const pid_t running = ::fork();
  if (running == 0) {
    ::pause();
    ::_exit(0);
  }
  const std::string start = startOf(running);
  const std::string dead = "-" + std::to_string(kNeverAProcess) + "-4711-";
  const std::string live = "-" + std::to_string(running) + "-" + start + "-";
  const std::string reused = "-" + std::to_string(running) + "-" + start + "1-";  // its number given again
  const std::string zombie = "-" + std::to_string(unreaped) + "-" + startOf(unreaped) + "-";
  const std::string left[] = {"activeDir.tmp" + dead + "0123456789ab", ".X.BST.part" + dead + "abcdef012345",
                              "Leaders.tmp" + reused + "0123456789ab", "AutoSeries.tmp" + zombie + "0123456789ab"};
  const std::string kept[] = {"activeDir.tmp" + live + "0123456789ab",  // its maker still runs
                              "activeDir.tmp" + dead + "0123456789",    // not a name this suite makes
                              "notes" + dead + "0123456789ab", "activeDir.tmp0123456789ab"};
  for (const std::string& name : left) std::ofstream(folder / name) << "half";
  for (const std::string& name : kept) std::ofstream(folder / name) << "other";
  fs::create_directory(folder / ("club.tmp" + dead + "0123456789ab"));

  WriteFileAtomically(folder / "activeDir", "95");
  for (const std::string& name : left) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / ("club.tmp" + dead + "0123456789ab")));
  EXPECT_EQ(ReadWholeFile(folder / "activeDir"), "95");
  ::waitpid(unreaped, nullptr, 0);
  ::kill(running, SIGKILL);
  ::waitpid(running, nullptr, 0);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tvr
