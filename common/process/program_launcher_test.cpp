/*
 * Runs the launcher against real files: each test gets a fresh programs' folder and data root
 * under the temporary folder, and small shell scripts stand in for the programs. A script leaves a
 * file in the folder it runs in, which shows both that it ran and where. The refusals are told
 * apart by the result's status and message.
 */
#include "common/process/program_launcher.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Keeps the tests independent of each other and of the environment they run in. TVR_NO_LAUNCH is
// cleared before each test, since a value of "1" would turn every start into Skipped, and is put
// back afterwards.
class ProgramLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run at the same time out of each
    // other's folders.
    base_ = fs::temp_directory_path() / ("tvr_launcher_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base_);
    programs_ = base_ / "bin";
    dataRoot_ = base_ / "data root";
    fs::create_directories(programs_);
    fs::create_directories(dataRoot_);
    if (const char* v = std::getenv("TVR_NO_LAUNCH")) savedNoLaunch_ = v;
    ::unsetenv("TVR_NO_LAUNCH");
  }
  void TearDown() override {
    if (savedNoLaunch_)
      ::setenv("TVR_NO_LAUNCH", savedNoLaunch_->c_str(), 1);
    else
      ::unsetenv("TVR_NO_LAUNCH");
    fs::remove_all(base_);
  }

  // A program that writes its current folder into a file of that folder.
  void WriteProgram(const std::string& name) {
    const fs::path file = programs_ / name;
    // The temporary stream is closed at the end of this statement, so the script is complete and
    // no longer open for writing when it is started.
    std::ofstream(file) << "#!/bin/sh\npwd > started.txt\n";
    fs::permissions(file, fs::perms::owner_all, fs::perm_options::add);
  }

  fs::path base_, programs_, dataRoot_;
  // Empty when the variable was not set at all, which TearDown restores differently from a
  // variable set to an empty text.
  std::optional<std::string> savedNoLaunch_;
};

TEST_F(ProgramLauncherTest, StartsTheProgramByFullPathInTheDataRoot) {
  WriteProgram("DERIZOZ");
  SiblingProgramLauncher launcher(programs_, dataRoot_);
  LaunchResult result = launcher.Launch("DERIZOZ");
  ASSERT_EQ(result.status, LaunchResult::Status::Started) << result.message;
  EXPECT_EQ(result.program, programs_ / "DERIZOZ");
  int status = 0;
  // Launch leaves the waiting to its caller, so the test can collect the exit status itself; it
  // must do so before it reads the file that the script writes.
  ASSERT_EQ(::waitpid(static_cast<pid_t>(result.processId), &status, 0), result.processId);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The folder holds a blank: no shell split it.
  EXPECT_EQ(TrimBlanks(ReadWholeFile(dataRoot_ / "started.txt")).substr(0, dataRoot_.string().size()),
            dataRoot_.string());
}

TEST_F(ProgramLauncherTest, ReportsAMissingProgramByItsPath) {
  SiblingProgramLauncher launcher(programs_, dataRoot_);
  LaunchResult result = launcher.Launch("DERIZOZ");
  EXPECT_EQ(result.status, LaunchResult::Status::Missing);
  EXPECT_NE(result.message.find("DERIZOZ"), std::string::npos);
  EXPECT_NE(result.message.find((programs_ / "DERIZOZ").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(dataRoot_ / "started.txt"));
}

TEST_F(ProgramLauncherTest, AFileThatIsNotExecutableCountsAsMissing) {
  std::ofstream(programs_ / "DIVEVED") << "not a program\n";
  // Replaces all permission bits, leaving none for execution, so the launcher's access check fails
  // whoever runs the test.
  fs::permissions(programs_ / "DIVEVED", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(SiblingProgramLauncher(programs_, dataRoot_).Launch("DIVEVED").status, LaunchResult::Status::Missing);
}

TEST_F(ProgramLauncherTest, RefusesNamesThatAreNotBareFileNames) {
  WriteProgram("DERIZOZ");
  SiblingProgramLauncher launcher(programs_, dataRoot_);
  // "../bin/DERIZOZ" leads to the script just written, so nothing but the check of the name can
  // refuse it; without that check "sub/DERIZOZ" would be reported as Missing, not Failed.
  for (const char* name : {"", ".", "..", "../bin/DERIZOZ", "sub/DERIZOZ"}) {
    LaunchResult result = launcher.Launch(name);
    EXPECT_EQ(result.status, LaunchResult::Status::Failed) << name;
    EXPECT_FALSE(result.message.empty()) << name;
  }
}

TEST_F(ProgramLauncherTest, NoLaunchSettingStartsNothing) {
  WriteProgram("DERIZOZ");
  ::setenv("TVR_NO_LAUNCH", "1", 1);
  EXPECT_TRUE(IsLaunchingDisabled());
  LaunchResult result = SiblingProgramLauncher(programs_, dataRoot_).Launch("DERIZOZ");
  EXPECT_EQ(result.status, LaunchResult::Status::Skipped);
  EXPECT_EQ(result.processId, 0);
  EXPECT_FALSE(fs::exists(dataRoot_ / "started.txt"));
  ::setenv("TVR_NO_LAUNCH", "0", 1);
  // The variable is still set here: its value decides, not its presence.
  EXPECT_FALSE(IsLaunchingDisabled());
}

TEST_F(ProgramLauncherTest, AMissingWorkingFolderFailsWithAMessage) {
  WriteProgram("DERIZOZ");
  // The program itself is there and executable, so the start gets past the file check and fails
  // only on entering the folder.
  LaunchResult result = SiblingProgramLauncher(programs_, base_ / "no such folder").Launch("DERIZOZ");
  EXPECT_EQ(result.status, LaunchResult::Status::Failed);
  EXPECT_NE(result.message.find("no such folder"), std::string::npos);
}

}  // namespace
}  // namespace tvr
