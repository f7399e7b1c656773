#pragma once
// A test's own database file is removed with the write-ahead log and its index
// beside it: the database keeps them when it closes.

#include <filesystem>
#include <string>

namespace tvr::testing_support {

inline void RemoveDatabaseFile(const std::filesystem::path& file) {
  std::error_code ec;
  for (const char* side : {"", "-wal", "-shm", "-journal"})
    std::filesystem::remove(std::filesystem::path(file.string() + side), ec);
}

}  // namespace tvr::testing_support
