// DERIZOZ and Scorvex take no arguments: given any, each says what it takes
// and reads and writes nothing, not even in a data root that holds a season.
// Every program ends on a data root it cannot enter, and says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/process/run_program_test_support.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// The root is emptied before the loop and stays the same for the six runs, so a file left by one
// of them fails that run's check and the later ones. TVR_EXPORT lies inside the root as well, so
// an export folder made there would show too.
TEST(ProgramArguments, DerizozAndScorvexRefuseArgumentsAndTouchNothing) {
  const fs::path root = fs::temp_directory_path() / ("tvr-arguments-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const std::vector<std::string> environment{"TVR_HOME=" + root.string(), "TVR_EXPORT=" + (root / "export").string(),
                                             "QT_QPA_PLATFORM=offscreen"};
  for (const char* program : {DERIZOZ_EXECUTABLE, SCORVEX_EXECUTABLE}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"TVR95"}, {"-platform", "offscreen"}}) {
      // The log is the root's sibling, its name with ".log" added: inside the root it would make
      // the emptiness check fail.
      const RunResult run =
          RunProgram(program, args, environment, root.parent_path() / (root.filename().string() + ".log"));
      EXPECT_TRUE(run.exited) << program;
      // Status 2 marks refused arguments; a data root that cannot be entered gives 1 in the test
      // below.
      EXPECT_EQ(run.code, 2) << program << " " << args[0];
      EXPECT_NE(run.output.find("takes no arguments"), std::string::npos) << run.output;
      EXPECT_TRUE(fs::is_empty(root)) << program << " wrote into the data root";
    }
  }
  fs::remove_all(root);
  fs::remove(root.parent_path() / (root.filename().string() + ".log"));
}

TEST(ProgramStart, EveryProgramEndsOnADataRootItCannotEnter) {
  const fs::path root = fs::temp_directory_path() / ("tvr-no-root-" + std::to_string(::getpid()));
  const fs::path log = root.parent_path() / (root.filename().string() + ".log");
  fs::remove_all(root);
  fs::create_directories(root);
  // Only the parent is made. A program that created its missing data root, or the export folder
  // next to it, would leave an entry in the parent and fail the emptiness check.
  const fs::path missing = root / "missing";
  const std::vector<std::string> environment{"TVR_HOME=" + missing.string(), "TVR_EXPORT=" + (root / "export").string(),
                                             "TVR_NO_LAUNCH=1", "QT_QPA_PLATFORM=offscreen"};
  const struct {
    const char* program;
    const char* heading;
  } programs[] = {{GAME_EXECUTABLE, "TVR"},
                  {DIVEVED_EXECUTABLE, "DIVEVED"},
                  {DERIZOZ_EXECUTABLE, "TVR"},
                  {SCORVEX_EXECUTABLE, "Scorvex"},
                  {TVRIMPORT_EXECUTABLE, "TVRImport"}};
  for (const auto& [program, heading] : programs) {
    const RunResult run = RunProgram(program, {}, environment, log);
    EXPECT_TRUE(run.exited) << program;
    EXPECT_EQ(run.code, 1) << program;
    // The whole output is compared, so one extra line fails the test. GAME and DERIZOZ both head
    // the message with "TVR".
    EXPECT_EQ(run.output, std::string(heading) + ": the data root " + missing.string() +
                              " cannot be opened (No such file or directory)\n")
        << program;
    EXPECT_TRUE(fs::is_empty(root)) << program << " wrote beside the data root";
  }
  fs::remove_all(root);
  fs::remove(log);
}

}  // namespace
}  // namespace tvr
