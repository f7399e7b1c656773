#pragma once
// The pictures that GAME's windows load by bare name from the data root (the
// programs' current folder): the cover of the Settings/Exit window, the
// faces of the four dice and the chart book, and the clubs' card logos.
// They are drawn here with a small font of their own and no installed
// font, so the same maker writes the same bytes on every machine.

#include <QImage>
#include <QRectF>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {
class Database;
}

namespace tvr::demo {

// A text written on a picture and the box its letters fill.
struct PictureText {
  std::string text;
  QRectF place;
};

// A picture as it is drawn: the file it is written to (below the data
// root), its pixels, and the texts written on it.
struct DrawnPicture {
  std::string file;
  QImage image;
  std::vector<PictureText> texts;
};

// The file names, in the order they are written.
std::vector<std::string> GamePictureNames();

// The cover, the dice faces and the charts, drawn.
std::vector<DrawnPicture> DrawGamePictures();

// Writes every picture into the data root.
void WriteGamePictures(const std::filesystem::path& dataRoot);

// The logo stem of a club: "Red Sox" gives "RED_SOX".
std::string CardLogoStem(std::string_view club);

inline constexpr const char* kCardLogoFolder = "Card Logos";

// The two card logo pictures of every scheduled club ("Card Logos/<stem>_A.gif"
// and "_B.gif"), drawn.
std::vector<DrawnPicture> DrawCardLogos(Database& db);

// Draws the two card logo pictures of every scheduled club into
// "<data root>/Card Logos/<stem>_A.gif" and "_B.gif" and names the stem in
// the clubs' Teams rows (CardLogo).
void WriteCardLogos(Database& db, const std::filesystem::path& dataRoot);

// The sizes, in pixels.
inline constexpr int kCoverWidth = 1018;  // the Settings/Exit window
inline constexpr int kCoverHeight = 748;
inline constexpr int kDieSize = 36;

}  // namespace tvr::demo
