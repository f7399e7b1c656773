/*
 * Walks a source tree and holds each include it finds against the table of layers. CheckTree
 * drives the run: SearchedFolders picks the top-level folders, SourceFiles lists their sources,
 * ReadIncludes pulls the include lines out of each one, and the table judges the pair of layers.
 * Paths stay relative to the root and '/'-separated on the way, because the table matches folders
 * by that spelling. Findings are gathered in the result instead of thrown, so one run can report
 * many.
 */
#include "tools/layer_check/layer_check.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

namespace tvr::layer_check {

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& file) { return file.extension() == ".h" || file.extension() == ".cpp"; }

// A folder of a configured build (its own CMakeCache.txt) or a hidden one.
bool Skipped(const fs::path& folder) {
  // With an error code, a folder that cannot be examined counts as having no cache file instead of
  // throwing.
  std::error_code ec;
  const std::string name = folder.filename().string();
  return (!name.empty() && name.front() == '.') || fs::exists(folder / "CMakeCache.txt", ec);
}

std::vector<std::string> SourceFiles(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<std::string> files;
  for (const std::string& top : folders) {
    std::error_code ec;
    // The table may name a folder this tree lacks; the recursive iterator would throw on it.
    if (!fs::is_directory(root / top, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root / top); it != fs::recursive_directory_iterator(); ++it) {
      if (it->is_directory() && Skipped(it->path())) {
        // Without this the iterator would still descend into the skipped folder on its next step.
        it.disable_recursion_pending();
        continue;
      }
      if (it->is_regular_file() && IsSource(it->path()))
        files.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  // Directory order is unspecified; sorting keeps the report stable and its offences grouped by
  // file.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string FormatOffence(const Offence& offence) {
  return offence.file + (offence.line > 0 ? ":" + std::to_string(offence.line) : "") + ": " + offence.what;
}

std::vector<IncludeLine> ReadIncludes(std::string_view text) {
  // Anchored at the line's start, so a commented-out include does not match. Group 1 is the
  // opening delimiter and group 2 the path: #include "a/b.h" gives a quote and a/b.h.
  static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
  std::vector<IncludeLine> found;
  std::istringstream lines{std::string(text)};
  std::string line;
  std::smatch match;
  for (int number = 1; std::getline(lines, line); ++number)
    if (std::regex_search(line, match, include)) found.push_back({number, match[2].str(), match[1].str() == "\""});
  return found;
}

std::vector<std::string> SearchedFolders(const fs::path& root, const LayerTable& table) {
  std::vector<std::string> folders = table.TopFolders();
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && !Skipped(entry.path()) && fs::exists(entry.path() / "CMakeLists.txt", ec) &&
        std::find(folders.begin(), folders.end(), name) == folders.end())
      folders.push_back(name);
  }
  return folders;
}

CheckResult CheckTree(const fs::path& root, const LayerTable& table) {
  CheckResult result;
  const std::vector<std::string> folders = SearchedFolders(root, table);
  auto isProjectPath = [&](const std::string& path) {
    // "game/plays/x.h" gives "game". Without a '/' the whole name comes back, hence the separate
    // test for one below.
    const std::string top = path.substr(0, path.find('/'));
    return path.find('/') != std::string::npos && std::find(folders.begin(), folders.end(), top) != folders.end();
  };

  for (const std::string& file : SourceFiles(root, folders)) {
    ++result.files;
    const Layer* own = table.LayerOf(file);
    if (!own) {
      result.offences.push_back({file, 0, "no layer claims this file"});
      continue;
    }
    const bool testFile = IsTestFile(file);
    for (const IncludeLine& include : ReadIncludes(ReadText(root / file))) {
      std::string target = fs::path(include.path).lexically_normal().generic_string();
      if (!isProjectPath(target)) {
        // A quoted name beside the file is the project's too; anything else
        // (the standard library, Qt, generated headers) is not checked.
        const std::string beside = (fs::path(file).parent_path() / include.path).lexically_normal().generic_string();
        // From app/core/beside.cpp, "../plays/p.h" becomes app/plays/p.h. A quoted name with no
        // such file is passed over, not reported.
        std::error_code ec;
        if (!include.quoted || !fs::is_regular_file(root / beside, ec)) continue;
        target = beside;
      }
      ++result.includes;
      std::error_code ec;
      if (!fs::is_regular_file(root / target, ec)) {
        result.offences.push_back({file, include.line, "includes " + include.path + ", which does not exist"});
        continue;
      }
      const Layer* used = table.LayerOf(target);
      if (!used) {
        result.offences.push_back({file, include.line, "includes " + target + ", which no layer claims"});
      } else if (!table.MayInclude(*own, *used, testFile)) {
        result.offences.push_back(
            {file, include.line, "layer " + own->name + " includes " + target + " of layer " + used->name});
      }
    }
  }
  return result;
}

}  // namespace tvr::layer_check
