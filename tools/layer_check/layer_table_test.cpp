/*
 * Tests the table of layers by itself, with tables given as text and paths as plain strings that
 * need not exist on disk. The first tests parse a sound table and query folders, permissions and
 * test file names. The last ones feed in damaged or missing tables and look for the expected words
 * in the error raised.
 */
#include "tools/layer_check/layer_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr::layer_check {
namespace {

TEST(LayerTable, ReadsLayersAndFindsTheLongestFolder) {
  const LayerTable table = LayerTable::Parse(
      "# lowest first\n"
      "\n"
      "base  | base            |             |\n"
      "ui    | base/ui/        | base        |\n"
      "core  | app/core        | base        | plays\n"
      "plays | app/plays, app/more | core, base |\n",
      "t.txt");
  ASSERT_EQ(table.Layers().size(), 4u);
  const Layer& plays = table.Layers()[3];
  EXPECT_EQ(plays.folders, (std::vector<std::string>{"app/plays", "app/more"}));
  EXPECT_EQ(plays.uses, (std::vector<std::string>{"core", "base"}));
  EXPECT_EQ(plays.line, 6);
  // Three folders begin with app, yet it is listed once, in the order the tops are first met.
  EXPECT_EQ(table.TopFolders(), (std::vector<std::string>{"base", "app"}));

  // The near misses: base/uix is not inside base/ui and falls back to base, app/core2 is not
  // inside app/core, and a bare "base" is the folder itself, not a file in it.
  struct Case {
    const char* path;
    const char* layer;  // nullptr: no layer
  } cases[] = {
      {"base/x.h", "base"},        {"base/ui/w.h", "ui"},  {"base/ui/deep/w.h", "ui"},   {"base/uix/w.h", "base"},
      {"app/more/m.cpp", "plays"}, {"app/x.cpp", nullptr}, {"app/core2/x.cpp", nullptr}, {"base", nullptr},
  };
  for (const Case& c : cases) {
    const Layer* layer = table.LayerOf(c.path);
    if (c.layer) {
      ASSERT_NE(layer, nullptr) << c.path;
      EXPECT_EQ(layer->name, c.layer);
    } else {
      EXPECT_EQ(layer, nullptr) << c.path;
    }
  }
}

TEST(LayerTable, AllowsOwnAndUsedLayersAndTestsTheirExtra) {
  const LayerTable table = LayerTable::Parse(
      "base  | base     |            |\n"
      "core  | app/core | base       | plays\n"
      "plays | app/plays | core, base |\n",
      "t.txt");
  // Find returns null for an unknown name, so these three must match the table above. The cases
  // must refer to this table's own layers, since MayInclude compares addresses.
  const Layer& base = *table.Find("base");
  const Layer& core = *table.Find("core");
  const Layer& plays = *table.Find("plays");
  // The pair core to plays is tried both ways, as only the test flag opens it. From base to core
  // the flag changes nothing, because base lists no test allowance.
  struct Case {
    const Layer& from;
    const Layer& to;
    bool testFile;
    bool allowed;
  } cases[] = {
      {core, core, false, true}, {core, base, false, true},  {plays, core, false, true}, {core, plays, false, false},
      {core, plays, true, true}, {base, core, false, false}, {base, core, true, false},  {plays, base, true, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(table.MayInclude(c.from, c.to, c.testFile), c.allowed)
        << c.from.name << " -> " << c.to.name << (c.testFile ? " (test)" : "");
}

TEST(LayerTable, TestFilesAreTestsAndTheirSupportHeaders) {
  EXPECT_TRUE(IsTestFile("game/engine/outs_test.cpp"));
  EXPECT_TRUE(IsTestFile("game/plays/play_test_support.h"));
  EXPECT_FALSE(IsTestFile("game/engine/outs.cpp"));
  // Only the end of the name counts: "test" in front does not make a test file, nor does a support
  // file ending in .cpp.
  EXPECT_FALSE(IsTestFile("game/engine/test_outs.cpp"));
  EXPECT_FALSE(IsTestFile("game/plays/play_test_support.cpp"));
  EXPECT_FALSE(IsTestFile("game/plays/contest.h"));
}

TEST(LayerTable, RefusesADamagedTableNamingTheLine) {
  // The message is only a part of the error's text, so a case can leave out the ending. In the
  // first case the closing '|' opens an empty third field, one short of four.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"a | a |\n", "t.txt:1: a layer line has four fields"},
      {"a | a | | | x\n", "t.txt:1: a layer line has four fields"},
      {" | a | |\n", "t.txt:1: the layer has no name"},
      {"a | a | |\na | b | |\n", "t.txt:2: layer \"a\" is listed twice"},
      {"a | | |\n", "t.txt:1: layer \"a\" has no folder"},
      {"a | a, | |\n", "t.txt:1: an empty name in the list of folders"},
      {"a | a | |\nb | a/ | |\n", "t.txt:2: folder \"a\" belongs to two layers"},
      {"a | ../a | |\n", "t.txt:1: folder \"../a\" is not a plain relative path"},
      {"a | /a | |\n", "t.txt:1: folder \"/a\" is not a relative path"},
      {"# c\na | a | b |\nb | b | |\n", "t.txt:2: layer \"a\" uses \"b\", which is not a layer listed above it"},
      {"a | a | a |\n", "t.txt:1: layer \"a\" uses \"a\", which is not a layer listed above it"},
      {"a | a | | z\n", "t.txt:1: the tests of layer \"a\" use \"z\", which is not another layer"},
      {"a | a | | a\n", "t.txt:1: the tests of layer \"a\" use \"a\", which is not another layer"},
      {"# only a comment\n", "t.txt: no layer is listed"},
  };
  for (const Case& c : cases) {
    try {
      LayerTable::Parse(c.text, "t.txt");
      // Reached only when Parse did not throw. It records the failure without leaving the test, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const LayerTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(LayerTable, AMissingTableIsAnErrorNamingIt) {
  try {
    LayerTable::Read("/nonexistent/layers.txt");
    ADD_FAILURE() << "read a missing table";
  } catch (const LayerTableError& e) {
    // The path has to be in the message because there is no line number to point at.
    EXPECT_NE(std::string(e.what()).find("/nonexistent/layers.txt"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tvr::layer_check
