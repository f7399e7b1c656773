#pragma once
// The faces the windows are laid out for. The designs name Windows faces
// ("MS Sans Serif", "Arial", "Times New Roman", "Courier New", "Bookman Old
// Style"), which a Linux machine does not have: left to the machine's font
// configuration, each name gets whatever that machine prefers (DejaVu on
// one, the URW fonts on another), each with widths of its own, and captions
// laid out for one face are cut in another.
//
// So the programs carry free faces made to the widths of the designs' ones
// and ask for them by their own family names, which no other font answers:
//
//   "MS Sans Serif", "Arial", "Sans Serif"   Liberation Sans
//   "Times New Roman"                        Liberation Serif
//   "Courier New", "Monospace"               Liberation Mono
//   "Bookman Old Style"                      URW Bookman
//
// Their files come with the Debian packages fonts-liberation2 (or
// fonts-liberation) and fonts-urw-base35, which scripts/setup installs. Each
// program loads them from those packages' folders when it starts, so that a
// font configuration that does not list those folders, or prefers other
// fonts for the designs' names, changes nothing. A face found in none of its
// folders but known to the font configuration under its own name is taken
// from there.
//
// A face that cannot be had at all is named on the standard error, with its
// package, and the windows ask the font configuration for the design's own
// name instead, as a substitute of that machine's choice (some captions may
// then be cut).

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

namespace tvr {

// A face the programs carry: its family name, the designs' face names it
// stands for, the files of its styles and the folders they are looked for
// in, first to last, and the package that brings them.
struct CarriedFace {
  QString family;
  std::vector<QString> standsFor;
  std::vector<std::string> files;
  std::vector<std::filesystem::path> folders;
  std::string package;
};

// The faces the windows use: the one place that says which face stands for
// which design name.
const std::vector<CarriedFace>& CarriedFaces();

// The application's font, which every control without a font of its own
// shows: the designs' system font.
inline constexpr const char* kSystemFace = "MS Sans Serif";
inline constexpr double kSystemPoints = 8.25;

// The family a window asks for in place of the face a design names (matched
// without regard to case): the carried face that stands for it once that is
// loaded; the name itself before, without the face, and for any other name.
QString WindowFontFamily(const QString& face);

// Loads `faces` (each from the first of its folders that holds all its
// files, else from the font configuration by its family name), lets each
// stand for its design names, and makes the face of kSystemFace at
// kSystemPoints the application's font. Called once a QApplication exists,
// before a window is made; a face loaded before is not loaded again.
// Returns what it could not find, one sentence a face naming its folders
// and package (also written to the standard error), or an empty text.
std::string UseWindowFonts(const std::vector<CarriedFace>& faces = CarriedFaces());

}  // namespace tvr
