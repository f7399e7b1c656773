#pragma once
// Checks every #include of a source tree against the table of layers: each
// .h and .cpp file under the project's top folders must belong to a layer,
// and each project file it includes must exist and belong to its own layer
// or to one it may use.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/layer_check/layer_table.h"

namespace tvr::layer_check {

struct Offence {
  std::string file;  // relative to the tree's root
  int line = 0;      // 0 when the file as a whole is at fault
  std::string what;
  bool operator==(const Offence&) const = default;
};

// "file:line: what", or "file: what" for a whole file.
std::string FormatOffence(const Offence& offence);

struct CheckResult {
  std::vector<Offence> offences;  // by file, then line
  size_t files = 0;               // files read
  size_t includes = 0;            // project includes checked
};

// An #include line of a file: its line number and the path between the
// quotes or angle brackets.
struct IncludeLine {
  int line = 0;
  std::string path;
  bool quoted = false;
};
std::vector<IncludeLine> ReadIncludes(std::string_view text);

// The folders searched: the table's top folders and every other top-level
// folder that holds a CMakeLists.txt (a new program's folder is then
// searched before the table knows it). Build folders and hidden folders are
// skipped wherever they are.
std::vector<std::string> SearchedFolders(const std::filesystem::path& root, const LayerTable& table);

CheckResult CheckTree(const std::filesystem::path& root, const LayerTable& table);

}  // namespace tvr::layer_check
