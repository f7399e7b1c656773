/*
 * Turns the text of the layer table into checked Layer records and answers which layer holds a
 * path and what it may include. Read loads a file and hands its text to Parse, which throws
 * LayerTableError at the first bad line, so a caller never gets a half-read table. The lookups
 * lean on what Parse has established: layer names and folders are unique, and folders are spelled
 * as the files' paths are. Layers refer to one another by name, not by pointer.
 */
#include "tools/layer_check/layer_table.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tvr::layer_check {

namespace {

// Dropping '\r' lets a table with Windows line ends read the same, as getline leaves that
// character on the line.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Gives one part more than there are separators, each trimmed: "a | b |" yields "a", "b" and "". A
// closing '|' thus opens an empty last field, which counts towards the four.
std::vector<std::string> Split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const auto at = s.find(separator);
    parts.emplace_back(Trim(s.substr(0, at)));
    if (at == std::string_view::npos) break;
    s.remove_prefix(at + 1);
  }
  return parts;
}

// A comma list; an empty field is an empty list, an empty item is an error.
std::vector<std::string> SplitList(std::string_view field, const std::string& where, const char* what) {
  // Split would turn an empty field into one empty item, which the loop below refuses.
  if (Trim(field).empty()) return {};
  std::vector<std::string> items = Split(field, ',');
  for (const std::string& item : items)
    if (item.empty()) throw LayerTableError(where + ": an empty name in the list of " + what);
  return items;
}

bool Contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A folder as the files' paths spell it: relative, '/'-separated, no "." or
// ".." parts and no trailing '/'.
std::string CheckedFolder(std::string folder, const std::string& where) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // A lone "/" survives the loop above, which stops at one character, and is refused here.
  if (folder.empty() || folder.front() == '/' || folder.find('\\') != std::string::npos)
    throw LayerTableError(where + ": folder \"" + folder + "\" is not a relative path");
  // An empty part comes from a doubled slash, as in "a//b". Such a spelling would never match a
  // file's path.
  for (const std::string& part : Split(folder, '/'))
    if (part.empty() || part == "." || part == "..")
      throw LayerTableError(where + ": folder \"" + folder + "\" is not a plain relative path");
  return folder;
}

bool InFolder(std::string_view path, std::string_view folder) {
  // The '/' must follow the folder's name directly, so "base/uix/w.h" is not in "base/ui". The
  // size test comes first and keeps the index within the path.
  return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

}  // namespace

LayerTable LayerTable::Parse(std::string_view text, const std::string& fileName) {
  LayerTable table;
  // Gathered across layers in checked spelling, so "a/" on a later line clashes with "a".
  std::vector<std::string> allFolders;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string_view content = Trim(line);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = fileName + ":" + std::to_string(number);
    const std::vector<std::string> fields = Split(content, '|');
    if (fields.size() != 4)
      throw LayerTableError(where + ": a layer line has four fields (name | folders | uses | tests use), not " +
                            std::to_string(fields.size()));
    Layer layer;
    layer.line = number;
    layer.name = fields[0];
    if (layer.name.empty()) throw LayerTableError(where + ": the layer has no name");
    if (table.Find(layer.name)) throw LayerTableError(where + ": layer \"" + layer.name + "\" is listed twice");
    for (std::string& folder : SplitList(fields[1], where, "folders")) {
      folder = CheckedFolder(folder, where);
      if (Contains(allFolders, folder))
        throw LayerTableError(where + ": folder \"" + folder + "\" belongs to two layers");
      allFolders.push_back(folder);
      layer.folders.push_back(folder);
    }
    if (layer.folders.empty()) throw LayerTableError(where + ": layer \"" + layer.name + "\" has no folder");
    // Lowest first: a layer uses only layers listed above it, so no cycle.
    layer.uses = SplitList(fields[2], where, "layers used");
    for (const std::string& used : layer.uses)
      if (!table.Find(used))
        throw LayerTableError(where + ": layer \"" + layer.name + "\" uses \"" + used +
                              "\", which is not a layer listed above it");
    layer.testUses = SplitList(fields[3], where, "layers its tests use");
    // Added only after its uses are checked, so a layer that names itself there is refused like
    // one listed further down.
    table.layers_.push_back(std::move(layer));
  }
  // Test allowances may name layers further down; check them once all are known.
  for (const Layer& layer : table.layers_)
    for (const std::string& used : layer.testUses)
      if (used == layer.name || !table.Find(used))
        throw LayerTableError(fileName + ":" + std::to_string(layer.line) + ": the tests of layer \"" + layer.name +
                              "\" use \"" + used + "\", which is not another layer of the table");
  if (table.layers_.empty()) throw LayerTableError(fileName + ": no layer is listed");
  return table;
}

LayerTable LayerTable::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LayerTableError(file.string() + ": the table of layers cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

const Layer* LayerTable::Find(std::string_view name) const {
  // The pointer returned leads into layers_ and is good only as long as this table is.
  for (const Layer& layer : layers_)
    if (layer.name == name) return &layer;
  return nullptr;
}

const Layer* LayerTable::LayerOf(std::string_view path) const {
  const Layer* best = nullptr;
  size_t bestLength = 0;
  // For "base/ui/w.h" both "base" (4 characters) and "base/ui" (7) match, and the longer wins
  // whatever the order of the lines. Two different folders of equal length cannot both hold one
  // path, so there are no ties.
  for (const Layer& layer : layers_)
    for (const std::string& folder : layer.folders)
      if (InFolder(path, folder) && folder.size() > bestLength) {
        best = &layer;
        bestLength = folder.size();
      }
  return best;
}

bool LayerTable::MayInclude(const Layer& from, const Layer& to, bool testFile) const {
  // Layers are compared by address, so both must come from this table. Uses are not followed
  // further: if plays uses core and core uses base, plays must still list base itself.
  if (&from == &to || Contains(from.uses, to.name)) return true;
  return testFile && Contains(from.testUses, to.name);
}

std::vector<std::string> LayerTable::TopFolders() const {
  std::vector<std::string> tops;
  for (const Layer& layer : layers_)
    for (const std::string& folder : layer.folders) {
      // A folder without a '/' is its own top: find gives npos and substr takes it whole.
      std::string top = folder.substr(0, folder.find('/'));
      if (!Contains(tops, top)) tops.push_back(std::move(top));
    }
  return tops;
}

bool IsTestFile(std::string_view path) {
  auto endsWith = [&](std::string_view tail) {
    // The size test keeps the subtraction from wrapping round on a path shorter than the tail.
    return path.size() >= tail.size() && path.substr(path.size() - tail.size()) == tail;
  };
  return endsWith("_test.cpp") || endsWith("_test_support.h");
}

}  // namespace tvr::layer_check
