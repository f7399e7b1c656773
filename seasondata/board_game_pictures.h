#pragma once
// The pictures of the board-game pages: the clubs' card logos and the empty
// board-game score sheet ("scoresheet.bmp" in the data root), whose boxes
// hold the places where GAME writes the starters' ratings, positions and
// names and the starting pitchers' fatigue.

#include <filesystem>

#include "seasondata/pictures.h"

namespace tvr {
class Database;
}

namespace tvr::demo {

// The score sheet's size in pixels (12630 x 15840 twips).
inline constexpr int kScoreSheetWidth = 842;
inline constexpr int kScoreSheetHeight = 1056;

inline constexpr const char* kScoreSheetFile = "scoresheet.bmp";

// The score sheet, drawn (no text is written on it).
DrawnPicture DrawScoreSheetPicture();

// Writes "scoresheet.bmp" into the data root.
void WriteScoreSheetPicture(const std::filesystem::path& dataRoot);

// The card logos of every club (named in its Teams rows) and the score
// sheet.
void WriteBoardGamePictures(Database& db, const std::filesystem::path& dataRoot);

}  // namespace tvr::demo
