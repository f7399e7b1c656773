#include "common/process/program_start.h"

#include <cstdio>
#include <exception>
#include <string>
#include <system_error>

#include "common/storage/data_root.h"
#include "common/storage/posting.h"

namespace tvr {

namespace fs = std::filesystem;

std::optional<ProgramStart> StartInDataRoot(std::string_view program) {
  const std::string name(program);
  ProgramStart start;
  start.dataRoot = DataRoot();
  std::error_code ec;
  fs::current_path(start.dataRoot, ec);
  if (ec) {
    std::fprintf(stderr, "%s: the data root %s cannot be opened (%s)\n", name.c_str(), start.dataRoot.c_str(),
                 ec.message().c_str());
    return std::nullopt;
  }
  start.database = std::make_unique<Database>(start.dataRoot / "TVR.db");
  try {
    if (const size_t finished = FinishPendingPostings(*start.database); finished > 0)
      std::fprintf(stderr, "%s: an interrupted posting was finished (%zu files put in place).\n", name.c_str(),
                   finished);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: an interrupted posting could not be finished: %s\n", name.c_str(), e.what());
    return std::nullopt;
  }
  return start;
}

bool RefuseArguments(int argc, std::string_view usage) {
  if (argc <= 1) return false;
  std::fprintf(stderr, "%.*s", static_cast<int>(usage.size()), usage.data());
  return true;
}

}  // namespace tvr
