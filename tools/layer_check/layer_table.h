#pragma once
// The table of layers (layers.txt): which folders make up each layer, which
// layers its files may include and which further layers its test files may
// include. One line per layer, four fields separated by '|':
//
//   name | folders | layers it may use | layers its tests may also use
//
// Lists are separated by commas; an empty field is an empty list. Lines
// starting with '#' and blank lines are comments. A layer may use only
// layers listed above it, so the table reads lowest first and can hold no
// cycle; a test allowance may name any other layer.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tvr::layer_check {

struct Layer {
  std::string name;
  std::vector<std::string> folders;  // relative to the tree's root, no trailing '/'
  std::vector<std::string> uses;
  std::vector<std::string> testUses;
  int line = 0;  // in the table, for messages
};

// A table that cannot be read; the message names the file and the line.
class LayerTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LayerTable {
 public:
  // Reads the table's text; `fileName` only names it in messages.
  static LayerTable Parse(std::string_view text, const std::string& fileName);
  static LayerTable Read(const std::filesystem::path& file);

  const std::vector<Layer>& Layers() const { return layers_; }
  const Layer* Find(std::string_view name) const;
  // The layer whose longest folder holds `path` (relative, '/'-separated).
  const Layer* LayerOf(std::string_view path) const;
  // Whether a file of layer `from` may include a file of layer `to`.
  bool MayInclude(const Layer& from, const Layer& to, bool testFile) const;
  // The first folder of every layer's folders ("game" for "game/engine").
  std::vector<std::string> TopFolders() const;

 private:
  std::vector<Layer> layers_;
};

// *_test.cpp and *_test_support.h.
bool IsTestFile(std::string_view path);

}  // namespace tvr::layer_check
