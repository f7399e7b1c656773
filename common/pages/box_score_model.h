#pragma once
// A box score page as the drawing surfaces take it: rows of texts placed at
// character columns of the row's font. The same page is drawn on a window,
// into a picture file and on the printer (common/ui/box_score_painter.h), and
// its text-line form is what the tests compare. Every program that shows a
// box score fills one of these.
//
// Column n is the n-th character column counted from the left edge (column 1
// at the edge). A text whose column lies left of where the row has got to
// continues on the next line, as the pages have always been printed.
//
// A surface has a current font: its own face, at first in the size and
// weight the surface starts with (the window's picture its designed 8.25
// points bold, the printer whatever it has). A row of a set size draws in
// that face at its size, bold, and the surface keeps that size for the rows
// after; a row of kSurfaceFont draws in the font the surface has then.

#include <array>
#include <string>
#include <vector>

#include "common/formats/weather_record.h"

namespace tvr {

struct BoxScoreText {
  int Column = 1;  // 1..
  std::string Text;
};

// A row's size: the surface's current font, whatever its size.
inline constexpr int kSurfaceFont = 0;

struct BoxScoreRow {
  int FontSize = 8;                 // points: 8, or 12 for the heading; or kSurfaceFont
  std::vector<BoxScoreText> Texts;  // none: an empty line
};

struct BoxScorePage {
  std::vector<BoxScoreRow> Rows;
  // Files or rows that could not be read while the page was filled, one
  // message each naming what failed; the page shows what could be read.
  std::vector<std::string> Problems;

  // Appends a row of one text, or an empty line.
  void Add(int column, std::string text, int fontSize = 8);
  void AddEmpty(int fontSize = 8);
};

// The page as lines of characters, one character a column; a line never
// ends in blanks.
std::vector<std::string> BoxScoreTextLines(const BoxScorePage& page);

// The same joined with line ends.
std::string BoxScorePageText(const BoxScorePage& page);

// The heading pieces that every program's box score shares.

// The year line centred over a heading of `headingLength` characters: the
// year after half the length (halves to even) and 11 more blanks, the line
// then cut or filled to the heading's length; in an all-star game 12 blanks
// and never cut.
std::string CentredYearLine(const std::string& year, size_t headingLength, bool allStarGame);

// The full name of a month 1..12; empty for any other number.
std::string BoxScoreMonthName(int month);

// The three weather lines of the heading: month, day or night and park;
// the wind; the temperature. An empty month leaves the first line's leading
// blank; a wind direction outside 0..8 leaves the second line empty.
std::array<std::string, 3> HeadingWeatherLines(const std::string& month, const WeatherRecord& weather);

}  // namespace tvr
