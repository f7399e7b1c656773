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

#include <string>
#include <vector>

namespace tvr {

struct BoxScoreText {
  int Column = 1;  // 1..
  std::string Text;
};

struct BoxScoreRow {
  int FontSize = 8;                 // points: 8, or 12 for the heading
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

}  // namespace tvr
