/*
 * Checks the score sheet at two levels. The first test drives the add and replace rules on loose
 * cells, with no game behind them. The fixture tests then go through a Game, setting the inning,
 * the batting flags and the slot, and look at which cell of which team's sheet has changed.
 */
#include "game/engine/score_sheet.h"

#include <gtest/gtest.h>

#include "common/process/random_source.h"
#include "game/engine/headless_screen.h"

namespace tvr {
namespace {

// Pads each text to the stored width, so a whole cell can be compared with what
// WriteScoreSheetCode leaves behind.
ScoreSheetCell Cell(const char* a, const char* b, const char* c) {
  auto fit = [](const char* text) {
    std::string s(text);
    s.resize(kScoreSheetCodeWidth, ' ');
    return s;
  };
  return {fit(a), fit(b), fit(c)};
}

TEST(ScoreSheet, AddAndReplaceRules) {
  struct Case {
    const char* what;
    ScoreSheetCell before;
    const char* code;
    bool replaceLast;
    ScoreSheetCell after;
  };
  const Case cases[] = {
      {"first code of a plate appearance", Cell("", "", ""), "CS 2-1", false, Cell("CS 2-1", "", "")},
      {"the batter's play after a runner's", Cell("CS 2-1", "", ""), "SNG 7", false, Cell("CS 2-1", "SNG 7", "")},
      {"third code", Cell("CS 2-1", "PK 1", ""), "K", false, Cell("CS 2-1", "PK 1", "K")},
      {"a fourth code is dropped", Cell("CS 2-1", "PK 1", "K"), "W", false, Cell("CS 2-1", "PK 1", "K")},
      {"a gap is filled first", Cell("", "PK 1", ""), "W", false, Cell("W", "PK 1", "")},
      {"replace the last code", Cell("SNG 7", "LO 3", ""), "DP 3U", true, Cell("SNG 7", "DP 3U", "")},
      {"replace in the third entry", Cell("SNG 7", "LO 3", "E4"), "DP 6-4", true, Cell("SNG 7", "LO 3", "DP 6-4")},
      {"replace in an empty cell", Cell("", "", ""), "DP 5U", true, Cell("", "", "")},
      {"eight characters fit", Cell("", "", ""), "GO 7-3-1", false, Cell("GO 7-3-1", "", "")},
      {"a ninth is cut", Cell("", "", ""), "GO 7-3-1X", false, Cell("GO 7-3-1", "", "")},
  };
  for (const Case& c : cases) {
    ScoreSheetCell cell = c.before;
    WriteScoreSheetCode(cell, c.code, c.replaceLast);
    EXPECT_EQ(cell, c.after) << c.what;
  }
  // An entry with a leading blank is in use and keeps its text.
  ScoreSheetCell cell = Cell(" K", "", "");
  WriteScoreSheetCode(cell, "W", false);
  EXPECT_EQ(cell, Cell(" K", "W", ""));
}

// g stands last because members are built in the order of declaration and its constructor is
// handed the other three.
class ScoreSheetCells : public ::testing::Test {
 protected:
  HeadlessScreen screen;
  ScriptedRandom rng, wording;
  Game g{rng, wording, screen};
};

TEST_F(ScoreSheetCells, CellOfTheBatterAtThePlate) {
  GameState& s = g.state;
  // Visitor slot 4 in the 3rd inning: cell 22 of the visitors' sheet.
  s.InningValue = 2.0f;
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 4;
  // 2 x 9 gives base 18, and slot 4 makes it cell 22. The base is stored, so each change of
  // InningValue here is followed by this call.
  SetScoreSheetInningBase(g);
  EXPECT_EQ(s.ScoreSheetInningBase, 18);
  RecordScoreSheetCode(g, "SNG 7", 0);
  EXPECT_EQ(s.VisitorScoreSheet[22][0], "SNG 7   ");
  // The bottom half shares the base and writes the home sheet.
  s.InningValue = 2.5f;
  s.VisitorBatting = 0;
  s.HomeBatting = 1;
  s.HomeBattingSlot = 4;
  SetScoreSheetInningBase(g);
  EXPECT_EQ(s.ScoreSheetInningBase, 18);
  RecordScoreSheetCode(g, "K", 0);
  EXPECT_EQ(s.HomeScoreSheet[22][0], "K       ");
  // Had the "K" gone to the visitors' sheet, it would stand here, in the first empty entry after
  // "SNG 7".
  EXPECT_EQ(s.VisitorScoreSheet[22][1], "        ");
  // Slot 9 of the 30th inning is the last cell.
  s.InningValue = 29.5f;
  s.HomeBattingSlot = 9;
  // The whole part of 29.5 is 29, so the base is 261 and slot 9 gives 270.
  SetScoreSheetInningBase(g);
  RecordScoreSheetCode(g, "W", 0);
  EXPECT_EQ(s.HomeScoreSheet[270][0], "W       ");
}

TEST_F(ScoreSheetCells, NothingIsWrittenPastTheSheet) {
  GameState& s = g.state;
  const GameState fresh = s;
  s.InningValue = 30.0f;
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 1;
  // Base 270 plus slot 1 is cell 271, one past the end.
  SetScoreSheetInningBase(g);
  EXPECT_EQ(s.ScoreSheetInningBase, 270);
  RecordScoreSheetCode(g, "SNG 7", 0);
  EXPECT_EQ(s.VisitorScoreSheet, fresh.VisitorScoreSheet);
  // Base 0 plus slot 0 is cell 0, just below the first one.
  s.ScoreSheetInningBase = 0;
  s.VisitorBattingSlot = 0;  // before the side's first batter
  RecordScoreSheetCode(g, "SNG 7", 0);
  EXPECT_EQ(s.VisitorScoreSheet, fresh.VisitorScoreSheet);
}

TEST_F(ScoreSheetCells, SacrificeFlyByTheFielder) {
  GameState& s = g.state;
  s.VisitorBatting = 1;
  s.VisitorBattingSlot = 1;
  const struct {
    int16_t fielder;
    const char* code;
  } cases[] = {{7, "SF 7    "}, {8, "SF 8    "}, {9, "SF 9    "}, {5, "        "}};
  for (const auto& c : cases) {
    // Without this reset the second code would be added in entry 1, and entry 0 would still show
    // "SF 7". It also gives fielder 5 a blank entry to leave alone.
    s.VisitorScoreSheet[1] = Cell("", "", "");
    s.FielderPosition[0] = c.fielder;
    RecordSacrificeFlyCode(g);
    EXPECT_EQ(s.VisitorScoreSheet[1][0], c.code) << c.fielder;
  }
}

}  // namespace
}  // namespace tvr
