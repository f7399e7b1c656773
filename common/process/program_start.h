#pragma once
// How every program of the suite starts (GAME, DIVEVED, DERIZOZ, Scorvex,
// TVRImport), before it reads or writes anything:
//  - the command line: a program takes no arguments unless it has options of
//    its own; one it does not take is refused with its usage, and the
//    program ends with exit code 2 having read and written nothing;
//  - the data root becomes the current folder, so that the files a program
//    names by themselves (pictures, PlaySpeed) are found there however it
//    was started; one that cannot be entered ends the program with 1;
//  - the program takes the data root's lock (root_lock.h), or the one the
//    program that started it handed over: while another program works on
//    the root, the start is refused with exit code 4, naming that program
//    (in a message box too when there is a display), having changed nothing;
//  - for the programs that post into a season (DERIZOZ, Scorvex): the
//    database is opened and a posting an interruption left half done is
//    finished before anything reads the season's files.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "common/process/root_lock.h"
#include "common/storage/database.h"

namespace tvr {

struct ProgramRules {
  // What heads the program's messages ("TVR" for GAME and DERIZOZ).
  std::string_view program = {};
  // Printed when the command line is refused: the usage line, what the
  // program does, and that nothing was read or written.
  std::string_view usage = {};
  // The program's own options: true when argv holds a command line it takes.
  // Without it, any argument is refused.
  std::function<bool(int argc, char** argv)> takes = {};
  // Open the database and finish an interrupted posting.
  bool finishPostings = false;
};

struct ProgramStart {
  // 0 when the program goes on; else the exit code it ends with, the reason
  // printed.
  int exitCode = 0;
  // The data root, absolute (it is also the current folder).
  std::filesystem::path dataRoot;
  // Held for the program's life.
  std::unique_ptr<RootLock> rootLock;
  // With `finishPostings` only.
  std::unique_ptr<Database> database;

  bool Started() const { return exitCode == 0; }
};

// The exit code of a start refused because another program holds the root.
inline constexpr int kRootHeldExitCode = 4;

ProgramStart StartProgram(const ProgramRules& rules, int argc, char** argv);

}  // namespace tvr
