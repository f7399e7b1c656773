#pragma once
// The files of a data root as the tests compare them: what a run left
// against what another run left, by name and bytes.

#include <filesystem>
#include <map>
#include <string>

#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace tvr::testing_support {

// Files by their path in the root, with their bytes.
using RootFiles = std::map<std::string, std::string>;

// Every file of a data root: all but the database's files (compared by their
// rows, not their pages) and the postings' staging folders (which keep the
// versions a posting replaced).
inline RootFiles FilesOf(const std::filesystem::path& root) {
  RootFiles files;
  for (auto e = std::filesystem::recursive_directory_iterator(root);
       e != std::filesystem::recursive_directory_iterator(); ++e) {
    if (e->is_directory() && e->path().filename() == kPostingStagingFolder) e.disable_recursion_pending();
    if (e->is_regular_file() && !e->path().filename().string().starts_with("TVR.db"))
      files[std::filesystem::relative(e->path(), root).string()] = ReadWholeFile(e->path());
  }
  return files;
}

// The files that differ, by name ("+name": only in `got`), for a failure
// message; empty when both hold the same.
inline std::string DifferingFiles(const RootFiles& want, const RootFiles& got) {
  std::string out;
  for (const auto& [name, bytes] : want)
    if (!got.contains(name) || got.at(name) != bytes) out += " " + name;
  for (const auto& [name, bytes] : got)
    if (!want.contains(name)) out += " +" + name;
  return out;
}

}  // namespace tvr::testing_support
