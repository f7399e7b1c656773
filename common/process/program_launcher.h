#pragma once
// Starting a sibling program of the suite (GAME hands a finished game to
// DERIZOZ; leaving an unfinished game goes back to DIVEVED). The program is
// found by its full path in the programs' folder and started directly, with
// the data root as its current folder; no shell ever sees its name.
//
// The caller always saves its state before starting the next program, so a
// program that cannot be started loses nothing: the result says why, for the
// caller to tell the user.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tvr {

struct LaunchResult {
  enum class Status {
    Started,  // the program runs
    Skipped,  // launching is switched off (TVR_NO_LAUNCH=1)
    Missing,  // no executable file of that name in the programs' folder
    Failed,   // it is there but could not be started
  };
  Status status = Status::Failed;
  std::filesystem::path program;  // the full path that was tried
  int64_t processId = 0;          // of a started program
  std::string message;            // for Missing and Failed: a sentence for the user
  // For a program started beside the starter (LaunchBeside) while the
  // starter holds the data root: the reading end of the hand-back pipe,
  // which ends (reads as end of file) once the started program and every
  // program it handed the root on to have ended. The caller closes it. -1
  // otherwise.
  int handBack = -1;

  bool Started() const { return status == Status::Started; }
};

// The one way the programs start each other; tests put a recording launcher
// in its place.
class ProgramLauncher {
 public:
  virtual ~ProgramLauncher() = default;
  // `programName` is a bare executable name ("DERIZOZ"). The starter hands
  // the data root over and ends right after, doing no more work on it.
  virtual LaunchResult Launch(std::string_view programName) = 0;
  // The same for a starter that stays open beside the started program: it
  // keeps its share of the root, so that nobody else comes in between, and
  // does no work on it until the result's hand-back says the root is back.
  // It waits for the started program in the background, so that one started
  // and left again and again leaves no defunct process behind.
  virtual LaunchResult LaunchBeside(std::string_view programName) { return Launch(programName); }
};

// Starts `<programFolder>/<programName>` with `workingFolder` as its current
// folder and this program's environment. The new program is not waited for.
// A name that is not a bare file name (a path separator, "." or "..") is
// refused as Failed. With TVR_NO_LAUNCH=1 nothing is started (Skipped), so
// test runs and quick-play drivers never spawn programs.
class SiblingProgramLauncher : public ProgramLauncher {
 public:
  SiblingProgramLauncher(std::filesystem::path programFolder, std::filesystem::path workingFolder);
  LaunchResult Launch(std::string_view programName) override;
  LaunchResult LaunchBeside(std::string_view programName) override;

 private:
  LaunchResult Start(std::string_view programName, bool beside);

  std::filesystem::path programFolder_;
  std::filesystem::path workingFolder_;
};

// True when TVR_NO_LAUNCH is set to "1".
bool IsLaunchingDisabled();

}  // namespace tvr
