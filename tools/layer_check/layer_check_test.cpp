/*
 * Tests the include reader on a short text, then the whole check on the real source tree, on a
 * copy of it with one forbidden include added, and on a small invented tree. The trees that are
 * altered live in a TempTree, so the real sources are only read. Offences are compared as
 * formatted lines, which covers file, line number and wording together.
 */
#include "tools/layer_check/layer_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tvr::layer_check {
namespace {

namespace fs = std::filesystem;

// Set by the build as a macro; the tests on the real tree need the sources to be present at this
// path when they run.
const fs::path kSourceDir = TVR_SOURCE_DIR;

// A source tree in a temporary folder, removed at the end of the test.
class TempTree {
 public:
  TempTree() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep tests running at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("tvr_layer_check_" + std::to_string(::getpid()) + "_" + test->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  ~TempTree() { fs::remove_all(root_); }
  const fs::path& Root() const { return root_; }
  void Write(const std::string& path, const std::string& text) const {
    // Parent folders are made here because an ofstream does not create them; Append relies on the
    // file's folder being there already.
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
  }
  void Append(const std::string& path, const std::string& text) const {
    std::ofstream(root_ / path, std::ios::binary | std::ios::app) << text;
  }

 private:
  fs::path root_;
};

std::vector<std::string> Lines(const CheckResult& result) {
  std::vector<std::string> lines;
  for (const Offence& o : result.offences) lines.push_back(FormatOffence(o));
  return lines;
}

TEST(LayerCheck, ReadsEveryIncludeLine) {
  const auto includes = ReadIncludes(
      "// #include \"commented/out.h\"\n"
      "  #  include \"a/b.h\"  // spaced\n"
      "#include <vector>\n"
      "int x;  #include \"not/a/directive.h\"\n"
      "#include\"c/d.h\"\n");
  ASSERT_EQ(includes.size(), 3u);
  EXPECT_EQ(includes[0].line, 2);
  EXPECT_EQ(includes[0].path, "a/b.h");
  EXPECT_TRUE(includes[0].quoted);
  EXPECT_EQ(includes[1].path, "vector");
  EXPECT_FALSE(includes[1].quoted);
  EXPECT_EQ(includes[2].line, 5);
  EXPECT_EQ(includes[2].path, "c/d.h");
}

TEST(LayerCheck, TheRealTreeKeepsToItsLayers) {
  const LayerTable table = LayerTable::Read(kSourceDir / "layers.txt");
  const CheckResult result = CheckTree(kSourceDir, table);
  EXPECT_EQ(Lines(result), std::vector<std::string>{});
  // A check that found no files would report no offences either; these floors keep an empty walk
  // from passing.
  EXPECT_GT(result.files, 100u);
  EXPECT_GT(result.includes, 500u);
}

// A copy of the real tree's sources, where the game engine is made to
// include one of the plays: that include, and only it, is reported.
TEST(LayerCheck, AnEngineFileIncludingAPlayFails) {
  TempTree tree;
  const LayerTable table = LayerTable::Read(kSourceDir / "layers.txt");
  for (const std::string& top : SearchedFolders(kSourceDir, table)) {
    if (!fs::is_directory(kSourceDir / top)) continue;
    for (auto it = fs::recursive_directory_iterator(kSourceDir / top); it != fs::recursive_directory_iterator(); ++it) {
      const fs::path& p = it->path();
      if (it->is_directory() && fs::exists(p / "CMakeCache.txt")) it.disable_recursion_pending();
      // CMakeLists.txt is copied along with the sources because SearchedFolders uses it to
      // recognise a top-level folder the table does not name. The table itself is read from the
      // real tree and not copied.
      if (it->is_regular_file() &&
          (p.extension() == ".h" || p.extension() == ".cpp" || p.filename() == "CMakeLists.txt")) {
        const fs::path to = tree.Root() / p.lexically_relative(kSourceDir);
        std::error_code ec;  // a file removed meanwhile is simply not copied
        fs::create_directories(to.parent_path(), ec);
        fs::copy_file(p, to, ec);
      }
    }
  }
  // The untouched copy's own report is the baseline, so the test turns only on what the added
  // include changes.
  const std::vector<std::string> before = Lines(CheckTree(tree.Root(), table));

  std::ifstream in(tree.Root() / "game/engine/outs.cpp");
  const auto lines = std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
  tree.Append("game/engine/outs.cpp", "#include \"game/plays/dispatch.h\"\n");
  std::vector<std::string> expected = before;
  expected.push_back("game/engine/outs.cpp:" + std::to_string(lines + 1) +
                     ": layer core includes game/plays/dispatch.h of layer play");
  // Both lists are sorted as text, where ":10" comes before ":9", so the check's own order by line
  // number does not matter.
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> after = Lines(CheckTree(tree.Root(), table));
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, expected);
}

TEST(LayerCheck, ReportsEachIncludeOutsideItsLayersAndEachUnclaimedFile) {
  TempTree tree;
  // The ui layer sits in a folder inside base's, and core may reach plays from its tests alone;
  // the cases below lean on both.
  const LayerTable table = LayerTable::Parse(
      "base  | base      |            |\n"
      "ui    | base/ui   | base       |\n"
      "core  | app/core  | base       | plays\n"
      "plays | app/plays | core, base |\n",
      "t.txt");
  // What the includes point at.
  tree.Write("base/x.h", "");
  tree.Write("app/core/a.h", "");
  tree.Write("app/plays/p.h", "");
  // A new program's folder is searched before the table lists it; a build
  // folder is not searched.
  tree.Write("newprogram/CMakeLists.txt", "");
  // The cache file marks app/build as a build folder. Were it searched, the include of
  // app/missing.h would add an offence and the file count would be one too high.
  tree.Write("app/build/CMakeCache.txt", "");
  tree.Write("app/build/moc_generated.cpp", "#include \"app/missing.h\"\n");

  // Each case becomes one file of the same tree, so the paths must differ. The near misses matter
  // most: up_support.h lacks the _test part and gets no test allowance, while w_test.cpp is a test
  // file whose layer has no allowance to use.
  struct Case {
    const char* file;
    const char* include;  // the whole line
    const char* offence;  // "" when allowed
  } cases[] = {
      {"app/core/uses_base.cpp", "#include \"base/x.h\"", ""},
      {"app/core/up.cpp", "#include \"app/plays/p.h\"",
       "app/core/up.cpp:1: layer core includes app/plays/p.h of layer plays"},
      {"app/core/up.h", "#include <app/plays/p.h>",
       "app/core/up.h:1: layer core includes app/plays/p.h of layer plays"},
      {"app/core/up_test.cpp", "#include \"app/plays/p.h\"", ""},
      {"app/core/up_test_support.h", "#include \"app/plays/p.h\"", ""},
      {"app/core/up_support.h", "#include \"app/plays/p.h\"",
       "app/core/up_support.h:1: layer core includes app/plays/p.h of layer plays"},
      {"app/core/beside.cpp", "#include \"../plays/p.h\"",
       "app/core/beside.cpp:1: layer core includes app/plays/p.h of layer plays"},
      {"app/plays/beside.cpp", "#include \"p.h\"", ""},
      {"app/plays/outside.cpp", "#include <vector>\n#include \"ui_window.h\"", ""},
      {"app/plays/gone.cpp", "#include \"base/gone.h\"",
       "app/plays/gone.cpp:1: includes base/gone.h, which does not exist"},
      {"base/down.cpp", "#include \"app/core/a.h\"", "base/down.cpp:1: layer base includes app/core/a.h of layer core"},
      {"base/ui/w_test.cpp", "#include \"app/plays/p.h\"",
       "base/ui/w_test.cpp:1: layer ui includes app/plays/p.h of layer plays"},
      {"app/loose.cpp", "", "app/loose.cpp: no layer claims this file"},
      {"app/extra/e.h", "#include \"base/x.h\"", "app/extra/e.h: no layer claims this file"},
      {"newprogram/main.cpp", "", "newprogram/main.cpp: no layer claims this file"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    tree.Write(c.file, std::string(c.include) + "\n");
    if (*c.offence) expected.push_back(c.offence);
  }
  // One check covers the cases together, which also shows that an allowed include adds nothing to
  // the report.
  const CheckResult result = CheckTree(tree.Root(), table);
  std::vector<std::string> found = Lines(result);
  std::sort(expected.begin(), expected.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, expected);
  // The three more are base/x.h, app/core/a.h and app/plays/p.h. CMakeLists.txt is not a source
  // file, and moc_generated.cpp lies in the skipped folder.
  EXPECT_EQ(result.files, std::size(cases) + 3);
}

}  // namespace
}  // namespace tvr::layer_check
