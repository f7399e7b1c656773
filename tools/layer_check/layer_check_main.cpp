// layer-check ROOT [--table FILE]
//
// Checks that every #include under ROOT stays within the layers of the table
// (default ROOT/layers.txt). Prints one line per offence and exits 1, or a
// one-line summary and exits 0; a table or root that cannot be read exits 2.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/layer_check/layer_check.h"
#include "tools/layer_check/layer_table.h"

namespace {

constexpr const char* kUsage = "usage: layer-check ROOT [--table FILE]   (FILE defaults to ROOT/layers.txt)\n";

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  namespace lc = tvr::layer_check;
  std::optional<fs::path> root;
  std::optional<fs::path> tableFile;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--table" && i + 1 < argc) {
      tableFile = argv[++i];
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (!root && !arg.empty() && arg.front() != '-') {
      root = arg;
    } else {
      std::fprintf(stderr, "layer-check: unexpected argument: %s\n%s", argv[i], kUsage);
      return 2;
    }
  }
  if (!root) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    if (!fs::is_directory(*root)) {
      std::fprintf(stderr, "layer-check: %s is not a folder\n", root->c_str());
      return 2;
    }
    const lc::LayerTable table = lc::LayerTable::Read(tableFile ? *tableFile : *root / "layers.txt");
    const lc::CheckResult result = lc::CheckTree(*root, table);
    for (const lc::Offence& offence : result.offences) std::printf("%s\n", lc::FormatOffence(offence).c_str());
    if (!result.offences.empty()) {
      std::printf("layer-check: %zu offences; %zu files checked\n", result.offences.size(), result.files);
      return 1;
    }
    std::printf("layer-check: %zu files, %zu project includes, %zu layers: every include within its layers\n",
                result.files, result.includes, table.Layers().size());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "layer-check: %s\n", e.what());
    return 2;
  }
}
