#pragma once
// The pictures that GAME's windows load by bare name from the data root (the
// programs' current folder): the cover of the Settings/Exit window, the
// faces of the four dice and the chart book, and the clubs' card logos.
// They are drawn here with a small font of their own and no installed
// font, so the same maker writes the same bytes on every machine.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {
class Database;
}

namespace tvr::demo {

// The file names, in the order they are written.
std::vector<std::string> GamePictureNames();

// Writes every picture into the data root.
void WriteGamePictures(const std::filesystem::path& dataRoot);

// The logo stem of a club: "Red Sox" gives "RED_SOX".
std::string CardLogoStem(std::string_view club);

// Draws the two card logo pictures of every scheduled club into
// "<data root>/Card Logos/<stem>_A.gif" and "_B.gif" and names the stem in
// the clubs' Teams rows (CardLogo).
void WriteCardLogos(Database& db, const std::filesystem::path& dataRoot);

// The sizes, in pixels.
inline constexpr int kCoverWidth = 1018;  // the Settings/Exit window
inline constexpr int kCoverHeight = 748;
inline constexpr int kDieSize = 36;

}  // namespace tvr::demo
