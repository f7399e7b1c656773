/*
 * Turns a play code into an entry of one cell on the batting side's sheet. The cell index is the
 * stored inning base plus the batting slot, so SetScoreSheetInningBase must have run for the
 * present InningValue before a code is recorded. The cell rules then choose which entry takes the
 * code.
 */
#include "game/engine/score_sheet.h"

#include <cmath>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

bool IsEmptyEntry(const std::string& entry) { return TrimBlanks(entry).empty(); }

// Cutting comes before padding, so the result has exactly kScoreSheetCodeWidth characters: "K"
// gains seven blanks.
std::string FitCode(std::string_view code) {
  std::string fitted(code.substr(0, kScoreSheetCodeWidth));
  fitted.resize(kScoreSheetCodeWidth, ' ');
  return fitted;
}

}  // namespace

void SetScoreSheetInningBase(Game& g) {
  g.state.ScoreSheetInningBase = static_cast<int16_t>(std::trunc(g.state.InningValue) * 9);
}

void WriteScoreSheetCode(ScoreSheetCell& cell, std::string_view code, bool replaceLast) {
  if (!replaceLast) {
    for (std::string& entry : cell) {
      if (IsEmptyEntry(entry)) {
        entry = FitCode(code);
        return;
      }
    }
    return;
  }
  // Walks from the back: with entries one and three used, the third is overwritten.
  for (auto entry = cell.rbegin(); entry != cell.rend(); ++entry) {
    if (!IsEmptyEntry(*entry)) {
      *entry = FitCode(code);
      return;
    }
  }
}

void RecordScoreSheetCode(Game& g, std::string_view code, int16_t replaceLast) {
  GameState& s = g.state;
  const int cell = s.ScoreSheetInningBase + Batting(s, sides::BattingSlot);
  // The sheets hold 30 innings; a play past them is not noted.
  if (cell < 1 || cell > kScoreSheetCells) return;
  ScoreSheetTable& sheet = Batting(s, sides::ScoreSheet);
  WriteScoreSheetCode(sheet[cell], code, replaceLast != 0);
}

void RecordSacrificeFlyCode(Game& g) {
  const int16_t fielder = g.state.FielderPosition[0];
  if (fielder < 7 || fielder > 9) return;
  RecordScoreSheetCode(g, "SF " + std::to_string(fielder), 0);
}

}  // namespace tvr
