#include "common/process/program_start.h"

#include <cstdio>
#include <exception>
#include <string>
#include <system_error>

#include "common/process/window_module.h"
#include "common/storage/data_root.h"
#include "common/storage/posting.h"

namespace tvr {

namespace fs = std::filesystem;

ProgramStart StartProgram(const ProgramRules& rules, int argc, char** argv) {
  ProgramStart start;
  const bool taken = rules.takes ? rules.takes(argc, argv) : argc <= 1;
  if (!taken) {
    std::fprintf(stderr, "%.*s", static_cast<int>(rules.usage.size()), rules.usage.data());
    start.exitCode = 2;
    return start;
  }

  const std::string name(rules.program);
  const fs::path root = DataRoot();
  std::error_code ec;
  // Made absolute first: a data root given relative to the folder the
  // program was started in names the same folder afterwards.
  start.dataRoot = fs::absolute(root, ec);
  if (!ec) fs::current_path(start.dataRoot, ec);
  if (ec) {
    std::fprintf(stderr, "%s: the data root %s cannot be opened (%s)\n", name.c_str(), root.c_str(),
                 ec.message().c_str());
    start.exitCode = 1;
    return start;
  }
  // A refusal names the program by its own name: GAME and DERIZOZ head
  // their other messages alike ("TVR").
  const std::string self = ProgramFile().filename().string();
  std::string refusal;
  start.rootLock = TakeRootLock(start.dataRoot, self, &refusal);
  if (!start.rootLock) {
    std::fprintf(stderr, "%s\n", refusal.c_str());
    // The box stands over the holder's windows, none of them its own: once
    // it is answered, the holder has the keys again.
    ShowMessageWindow(self, refusal.substr(self.size() + 2), RootLockHolderProcess(start.dataRoot));
    start.exitCode = kRootHeldExitCode;
    return start;
  }
  if (!rules.finishPostings) return start;

  start.database = std::make_unique<Database>(start.dataRoot / "TVR.db");
  try {
    if (const size_t finished = FinishPendingPostings(*start.database); finished > 0)
      std::fprintf(stderr, "%s: an interrupted posting was finished (%zu files put in place).\n", name.c_str(),
                   finished);
  } catch (const std::exception& e) {
    TellFailure(name, std::string("an interrupted posting could not be finished: ") + e.what());
    start.exitCode = 1;
    start.database.reset();
  }
  return start;
}

}  // namespace tvr
