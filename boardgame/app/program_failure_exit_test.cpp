// A program of the suite that ends without having done what it was started
// for ends with a non-zero exit status, so that a script or the program that
// started it can tell: a game not posted, a hand-over whose next program
// cannot be started. One that did its work, or had none to do, ends with 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/process/run_program_test_support.h"
#include "common/storage/file_io.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// A demo season with game 1 of 1995 AL readied by DIVEVED for an automatic
// run, and a copy of it with the game played by GAME and handed over, not
// yet posted; made once.
class ProgramFailureExit : public ::testing::Test {
 protected:
  static fs::path Work() { return fs::temp_directory_path() / ("tvr-failure-exit-" + std::to_string(::getpid())); }
  static fs::path Readied() { return Work() / "readied"; }
  static fs::path Played() { return Work() / "played"; }

  static void SetUpTestSuite() {
    fs::remove_all(Work());
    fs::create_directories(Work());
    const fs::path log = Work() / "setup.log";
    const RunResult made =
        MakeDemoRoot(MAKE_DEMO_SEASON_EXECUTABLE, Played(), log, {"TVR95", "TVR.db", "activeDir", "PlaySpeed"});
    ASSERT_TRUE(made.exited && made.code == 0) << made.output;
    const std::vector<std::string> env = {"TVR_HOME=" + Played().string(), "TVR_NO_LAUNCH=1", "TVR_SEED=3"};
    const RunResult readied = RunProgram(DIVEVED_EXECUTABLE, {"--season", "1", "--play-to", "9"}, env, log);
    ASSERT_TRUE(readied.exited && readied.code == 0) << readied.output;
    fs::copy(Played(), Readied(), fs::copy_options::recursive);
    const RunResult played = RunProgram(GAME_EXECUTABLE, {}, env, log);
    ASSERT_TRUE(played.exited && played.code == 0) << played.output;
  }
  static void TearDownTestSuite() { fs::remove_all(Work()); }

  // A folder holding only `programs` of the build (and the phrase library):
  // a program started from it finds none of the others.
  static fs::path ProgramsWithout(const std::string& folder, const std::vector<fs::path>& programs) {
    const fs::path bin = Work() / folder;
    fs::create_directories(bin);
    std::vector<fs::path> files = programs;
    files.push_back(fs::path(GAME_EXECUTABLE).parent_path() / "libNarrantic.so");
    for (const fs::path& file : files) {
      std::error_code ec;
      fs::create_hard_link(file, bin / file.filename(), ec);
      if (ec) fs::copy_file(file, bin / file.filename(), fs::copy_options::overwrite_existing);
    }
    return bin;
  }
};

TEST_F(ProgramFailureExit, AProgramThatDidNotDoItsWorkEndsWithANonZeroStatus) {
  const fs::path derizozAlone = ProgramsWithout("derizoz", {DERIZOZ_EXECUTABLE});
  const fs::path gameAlone = ProgramsWithout("game", {GAME_EXECUTABLE});
  const fs::path noDerizoz = ProgramsWithout("no-derizoz", {DIVEVED_EXECUTABLE, GAME_EXECUTABLE});
  const fs::path played = Played(), readied = Readied();
  const auto damageClubFile = [](const fs::path& root) {
    WriteFileWhole(root / "TVR95" / "ATHLETICS" / "ATHLETI.TST", std::string(100, 'x'), false);
  };
  const struct Case {
    const char* what;
    fs::path program;
    const fs::path& start;                 // the data root it starts from
    std::vector<std::string> environment;  // besides the data root
    std::function<void(const fs::path& root)> prepare;
    int code;
    const char* said;  // a text of its output
    bool stateKept;    // the hand-over's state file is left as it was
  } cases[] = {
      {"DERIZOZ posts the game", DERIZOZ_EXECUTABLE, played, {"TVR_NO_LAUNCH=1"}, {}, 0, "", false},
      {"DERIZOZ refuses a damaged club file",
       DERIZOZ_EXECUTABLE,
       played,
       {"TVR_NO_LAUNCH=1"},
       damageClubFile,
       1,
       "ATHLETI.TST: the file is damaged",
       true},
      {"DERIZOZ posts but cannot start DIVEVED",
       derizozAlone / "DERIZOZ",
       played,
       {},
       {},
       1,
       "DIVEVED cannot be started",
       false},
      {"GAME plays but cannot start DERIZOZ",
       gameAlone / "GAME",
       readied,
       {},
       {},
       1,
       "DERIZOZ cannot be started",
       false},
      {"DIVEVED cannot hand the game to DERIZOZ",
       noDerizoz / "DIVEVED",
       played,
       {"TVR_END_WHEN_STOPPED=1"},
       {},
       1,
       "The last game was not posted",
       true},
      {"TVRImport without an export",
       TVRIMPORT_EXECUTABLE,
       played,
       {"TVR_EXPORT=/nonexistent/ZADUvuri"},
       {},
       0,
       "There is no export folder",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path root = Work() / "root";
    fs::remove_all(root);
    fs::copy(c.start, root, fs::copy_options::recursive);
    if (c.prepare) c.prepare(root);
    const fs::path stateFile = root / "TVR95" / "TVRVAL95al";
    const std::string stateBefore = ReadWholeFile(stateFile);
    std::vector<std::string> environment = c.environment;
    environment.push_back("TVR_HOME=" + root.string());
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    const RunResult run = RunProgramWithin(c.program, {}, environment, Work() / "run.log", 120);
    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.exited) << run.output;
    EXPECT_EQ(run.code, c.code) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    if (c.stateKept) {
      EXPECT_TRUE(ReadWholeFile(stateFile) == stateBefore) << "the state file changed";
    }
  }
}

}  // namespace
}  // namespace tvr
