/*
 * Resolves the data, export and program paths afresh on each call from the environment and /proc,
 * creating no folders; ExportRoot builds on DataRoot, so TVR_HOME moves both.
 */
#include "common/storage/data_root.h"

#include <unistd.h>

#include <cstdlib>

namespace tvr {

std::filesystem::path DataRoot() {
  // Set but empty counts as unset; with HOME unusable too, the result is /tmp/.local/share/tvr.
  if (const char* home = std::getenv("TVR_HOME"); home && *home) return std::filesystem::path(home);
  const char* user = std::getenv("HOME");
  std::filesystem::path base = (user && *user) ? std::filesystem::path(user) : std::filesystem::path("/tmp");
  return base / ".local" / "share" / "tvr";
}

std::filesystem::path ExportRoot() {
  if (const char* dir = std::getenv("TVR_EXPORT"); dir && *dir) return std::filesystem::path(dir);
  return DataRoot() / "ZADUvuri";
}

std::filesystem::path ProgramFile() {
  std::error_code ec;
  // Given ec, a failed read reaches the fallback below instead of throwing.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "TVR";
  return self;
}

std::filesystem::path ProgramFolder() { return ProgramFile().parent_path(); }

}  // namespace tvr
