#pragma once
// The hitter and pitcher card views: a card laid out as the printed card of
// the board game in a grid of 23 rows and 11 columns, with its results as
// result codes. No Qt here: the model says what each cell shows, and the
// window puts it into its grid (HitterSheet, PitcherSheet).
//
// The views read the cards into their own copies; the game's card buffers,
// CurrentTeam and the names the logic uses are left as they are.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/engine/game.h"
#include "game/screen/screen_colour.h"

namespace tvr {

// Cell alignments as the grid numbers them.
enum class CellAlign {
  Default = -1,
  LeftTop = 0,
  LeftCentre = 1,
  LeftBottom = 2,
  Centre = 4,
  RightCentre = 7,
  RightBottom = 8
};

struct CardSheetCell {
  std::string Text;
  std::optional<Rgb> Fore;  // the grid's text colour when none
  std::optional<Rgb> Back;  // the grid's background when none
  std::string Font;         // the grid's font when empty
  float Size = 0;           // the grid's size when 0
  bool Bold = false;
  CellAlign Align = CellAlign::Default;  // the column's when Default
  // A picture file (a club's card logo) drawn in the cell, and where.
  std::string Picture;
  CellAlign PictureAlign = CellAlign::LeftTop;
};

struct CardSheetModel {
  static constexpr int kRows = 23;
  static constexpr int kColumns = 11;
  std::array<int, kColumns> ColumnWidth{};  // twips
  std::array<int, kRows> RowHeight{};       // twips; 0 keeps the grid's height
  std::array<CellAlign, kColumns> ColumnAlign{};
  std::array<std::array<CardSheetCell, kColumns>, kRows> Cells;
  // Rows whose neighbouring cells of equal text show as one cell.
  std::array<bool, kRows> Mergeable{};
  // False with "High Color Setting(>256)" on: the grid keeps its own colour.
  bool WhiteBackground = true;
  // An explanation when the card could not be read (the grid shows nothing).
  std::string Problem;

  CardSheetCell& At(int row, int column) { return Cells[row][column]; }
};

// `ShowHitterCard`: the batter at the plate when `playerName` is empty,
// else that player of `teamName`.
CardSheetModel HitterCardSheet(Game& g, std::string_view playerName = {}, std::string_view teamName = {});
// `ShowPitcherCard`: the fielding side's pitcher when `pitcherName` is
// empty, else that pitcher of `teamName`.
CardSheetModel PitcherCardSheet(Game& g, std::string_view pitcherName = {}, std::string_view teamName = {});

// Texts of the views, exposed for tests.
std::string BatsText(std::string_view bats, std::string_view bracketWord);
std::string ThrowsText(std::string_view throws, std::string_view bracketWord);
std::string PowerWord(int16_t power);
// The hitter card's result cell for a stored 15-character cell at a rating level.
std::string HitterResultCellText(std::string_view storedCell, int16_t ratingLevel);

}  // namespace tvr
