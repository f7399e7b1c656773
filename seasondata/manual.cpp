/*
 * Builds a small PDF by hand, from fixed page texts to the finished file. Each page becomes a
 * stream of text operators, the streams and their dictionaries become numbered objects, and the
 * objects are joined while their byte positions are noted for the cross-reference table. Object
 * numbers follow from the order of insertion, so the references written into the objects depend on
 * that order.
 */
#include "seasondata/manual.h"

#include <cstdio>

#include "common/storage/file_io.h"

namespace tvr::demo {

namespace {

// A text for a PDF string: the characters that delimit strings escaped.
std::string PdfString(const std::string& text) {
  std::string out;
  for (char c : text) {
    // An unescaped parenthesis or backslash would change where the string ends or how it reads:
    // "f(x)" becomes "f\(x\)".
    if (c == '(' || c == ')' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

// A page's drawing: the title large, the lines under it, on a letter page.
std::string PageContent(const ManualPage& page, int number) {
  // The title's baseline is at 720 and the next Td moves down 30, to 690.
  std::string s = "BT\n/F2 20 Tf\n72 720 Td\n(" + PdfString(page.title) + ") Tj\n/F1 11 Tf\n0 -30 Td\n14 TL\n";
  // The ' operator steps down by the 14-point leading before it shows its text, so the first line
  // lands at 676 and an empty one leaves a blank line. Long lines are not wrapped.
  for (const std::string& line : page.lines) s += "(" + PdfString(line) + ") '\n";
  // A new BT resets the text position, so 300 40 counts from the page's corner, not from the last
  // line.
  s += "ET\nBT\n/F1 9 Tf\n300 40 Td\n(" + std::to_string(number) + ") Tj\nET\n";
  return s;
}

}  // namespace

std::vector<ManualPage> ManualPages() {
  return {
      {"TVR II Board Card Manual",
       {"This short manual comes with the demo season.", "",
        "GAME plays one game of the season with dice, player cards and flip cards.",
        "DIVEVED chooses the season and the next game and starts GAME;",
        "DERIZOZ posts the finished game to the season's statistics.", "",
        "A game can be played by hand (you make every decision), on the board,",
        "or in quick play, where the computer manages both clubs and only the", "line score is shown."}},
      {"Playing a Game",
       {"Before each pitch the defense decides, then the offense.", "",
        "Defense: Pitch, Normal Play, Field In, Corners In, Int. Walk.",
        "Offense: Hit Away, Hit & Run, Steal, Bunt, Int. Walk, Run Contact.", "",
        "Enter chooses the decision that has the focus; the focused button is",
        "named in the box over its group. The dice, the batter's card and the",
        "flip cards then decide the play, and the play-by-play box tells it.", "",
        "The toolbar opens the box score, the score sheet, the weather, the last",
        "play, substitutions, the defense and the out-of-town scoreboard."}},
      {"Short Cut Keys and Panels",
       {"'H' Key: Hitter Stats", "'P' Key: Pitcher Stats", "'C' Key: Clear Hitter/Pitcher Stats",
        "'F' Key: Turn Over Flipcard", "Space: Settings / Exit    's': Substitutions", "",
        "Click an average in the lineup to switch between card and replay averages.",
        "Click a column header to switch between the standings and the club's",
        "batting average and earned-run average. Right-click a player for his", "card or his season statistics.", "",
        "The batter panel shows his season, his card and his plays of this game;",
        "the pitcher panel his season, his game and his fatigue light:", "green rested, yellow tiring, red tired."}},
  };
}

std::string ManualPdf(const std::vector<ManualPage>& pages) {
  // Objects: 1 catalog, 2 page tree, 3 and 4 the fonts, then a page and its
  // content for each page.
  std::vector<std::string> objects;
  std::string kids;
  // Page i is object 5 + 2i and its content 6 + 2i; three pages give kids 5, 7 and 9.
  for (size_t i = 0; i < pages.size(); ++i) kids += std::to_string(5 + 2 * i) + " 0 R ";
  objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
  objects.push_back("<< /Type /Pages /Kids [ " + kids + "] /Count " + std::to_string(pages.size()) + " >>");
  // The two fonts must stay third and fourth, since every page's resources name them as 3 0 R and
  // 4 0 R.
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string content = PageContent(pages[i], static_cast<int>(i + 1));
    objects.push_back(
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R "
        "/F2 4 0 R >> >> /Contents " +
        std::to_string(6 + 2 * i) + " 0 R >>");
    // The content ends in a newline that Length counts, which puts endstream on its own line.
    objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
  }
  std::string pdf = "%PDF-1.4\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    // Taken before the object is appended, so it points at the object's number; the first is 9,
    // the length of the header line.
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const size_t xref = pdf.size();
  // The count includes the free entry 0: three pages make 10 objects and a table of 11.
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (size_t offset : offsets) {
    // A cross-reference entry must be exactly 20 bytes, hence the space before the newline; the
    // extra byte holds the terminating null.
    char entry[21];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  return pdf;
}

void WriteDemoManual(const std::filesystem::path& dataRoot) {
  WriteFileAtomically(dataRoot / kManualFileName, ManualPdf(ManualPages()));
}

}  // namespace tvr::demo
