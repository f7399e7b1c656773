/*
 * Draws the cover, the dice, the charts and the card logos with Qt in memory, then writes them
 * under a data root as GIF or BMP files. GamePictures pairs file names with drawing functions, and
 * that one list serves for naming, drawing and writing the game's pictures. Letters go through
 * Lettering, which paints them from a built-in pixel font and records the text and its box in the
 * DrawnPicture, so that a caller can look for overlaps. A chart is first worked out as marks and
 * labels, then painted. Card logos take their clubs from the Teams table, and the table gets the
 * logos' names after the files are written.
 */
#include "seasondata/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "rules/chart_table.h"
#include "rules/grade_chart_cells.h"
#include "rules/home_run_depth.h"
#include "seasondata/gif_writer.h"

namespace tvr::demo {

namespace fs = std::filesystem;

namespace {

// ---- Faces of the dice.

// The six-sided dice: "WDIE" / "BDIE" + these.
constexpr std::array<const char*, 6> kSixSidedNames = {"ONE", "TWO", "THR", "FOU", "FIV", "SIX"};
// The red ten-sided die, faces 0..9: "r" + these + "tensidedie.bmp".
constexpr std::array<const char*, 10> kTenSidedNames = {"zer", "one", "two", "thr", "fou",
                                                        "fiv", "six", "sev", "eig", "nin"};
// The pitcher's die: the face as shown and its file name.
struct PitcherFace {
  const char* face;
  const char* file;
};
// The face text is drawn with the pixel font, so it must be made of characters in kGlyphs. At
// scale 2 a text of two characters is 22 pixels wide, which is the widest here.
constexpr std::array<PitcherFace, 10> kPitcherFaces = {{{"-3", "PDie_M3.gif"},
                                                        {"-2", "PDie_M2.gif"},
                                                        {"-1", "PDie_M1.gif"},
                                                        {"0", "PDie_0.gif"},
                                                        {"1", "PDie_1.gif"},
                                                        {"2D", "PDie_2D.gif"},
                                                        {"3E", "PDie_3E.gif"},
                                                        {"A", "PDie_A.gif"},
                                                        {"B", "PDie_B.gif"},
                                                        {"R", "PDie_R.gif"}}};

// Pips of a six-sided face on a 3 x 3 grid (column, row), per face 1..6.
struct Pip {
  int column;
  int row;
};
// Indexed by the face itself: entry 0 is an empty placeholder so that face 1 finds its single
// centre pip at index 1.
const std::array<std::vector<Pip>, 7> kPips = {{
    {},
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

// A 5 x 7 pixel font for the faces' marks, so no installed font is needed.
struct Glyph {
  char character;
  std::array<const char*, 7> rows;
};
// The count must equal the number of entries. With a larger count the entries left over would hold
// null row pointers, and with a smaller one the table would not compile. Letters are held as
// capitals only, because GlyphOf folds lower case before it searches.
constexpr std::array<Glyph, 61> kGlyphs = {{
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'*', {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {'"', {".#.#.", ".#.#.", ".....", ".....", ".....", ".....", "....."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'[', {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."}},
    {']', {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."}},
    {';', {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."}},
    {'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
}};

// Finds a character's glyph by a linear search, with a to z drawn as capitals. A character outside
// the table throws rather than leaving a gap, so a new caption or club name with an unlisted
// character stops the drawing until a glyph is added.
const Glyph& GlyphOf(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& glyph : kGlyphs)
    if (glyph.character == c) return glyph;
  throw std::logic_error(std::string("no glyph for '") + c + "'");
}

// The fill is needed because a new QImage holds uninitialised pixels. The format has no
// transparency, so whatever is not painted later keeps this background.
QImage Blank(int width, int height, const QColor& background) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

// Writes texts on a picture in the font above and notes the box that each
// text's letters fill, so that a picture can be held to having no text
// written over another.
class Lettering {
 public:
  // Both references are kept, so the painter and the text list must outlive this object. The
  // callers pass the texts of the very picture that the painter draws on.
  Lettering(QPainter& painter, std::vector<PictureText>& texts) : painter_(painter), texts_(texts) {}

  // `text` from its top-left corner, each font pixel a square of `scale`;
  // at most `maxCharacters` characters.
  void At(std::string_view text, QPointF topLeft, int scale, const QColor& colour,
          size_t maxCharacters = std::string_view::npos) {
    // The cut comes before the empty test, so a limit of zero characters draws nothing and notes
    // no box either.
    text = text.substr(0, maxCharacters);
    if (text.empty()) return;
    // Letters advance by six font columns, five for the glyph and one blank. At scale 2 the second
    // letter therefore starts 12 pixels right of the first.
    for (size_t i = 0; i < text.size(); ++i) {
      const Glyph& glyph = GlyphOf(text[i]);
      for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column)
          if (glyph.rows[static_cast<size_t>(row)][column] == '#')
            painter_.fillRect(QRectF(topLeft.x() + (static_cast<double>(i) * 6 + column) * scale,
                                     topLeft.y() + row * scale, scale, scale),
                              colour);
    }
    // The text is noted as cut, but in the case it was given. Its box leaves out the blank column
    // after the last letter: "SS" at scale 1 is 11 by 7 pixels. Spaces inside the text count as
    // part of the box.
    texts_.push_back({std::string(text), QRectF(topLeft, QSizeF(Width(text, scale), 7 * scale))});
  }

  // `text` centred on `centre`.
  void Centred(std::string_view text, QPointF centre, int scale, const QColor& colour) {
    // Half the width and half the height are taken off the centre. "2D" at scale 2 is 22 by 14
    // pixels, so centred on (18, 18) it starts at (7, 11).
    At(text, QPointF(centre.x() - Width(text, scale) / 2.0, centre.y() - 7 * scale / 2.0), scale, colour);
  }

 private:
  // From the first letter's left edge to the last one's right edge.
  static int Width(std::string_view text, int scale) { return static_cast<int>(text.size()) * 6 * scale - scale; }

  QPainter& painter_;
  std::vector<PictureText>& texts_;
};

// A picture with nothing written on it.
DrawnPicture Plain(QImage image) { return {{}, std::move(image), {}}; }

// ---- The chart book: one picture per chart, sized for the Charts window
// (twips / 15), with the cells that the game marks drawn where it marks
// them.

// A cell of a chart: where the game marks it and what it says.
struct ChartMark {
  // In pixels of the chart picture, from its top-left corner. The rectangle is outlined on the
  // chart, and its width limits how much of the text is written.
  QRect rect;
  std::string text;
};
// A caption printed on the chart (headings, descriptions).
struct ChartLabel {
  // The top-left corner of the first letter. A label has no box and is not cut to a width.
  QPoint at;
  std::string text;
};
// Filled by ChartCells and painted by ChartPicture. A layout without marks makes ChartPicture rule
// a plain table, even if it has labels.
struct ChartLayout {
  std::vector<ChartMark> marks;
  std::vector<ChartLabel> labels;
};

// The chart's title from its file name: "DeepFlyBaseAdvance.gif" gives
// "DEEP FLY BASE ADVANCE".
std::string ChartTitle(std::string_view file) {
  // A name without a dot is used whole, since find then gives npos and substr takes everything.
  const std::string_view stem = file.substr(0, file.find('.'));
  std::string title;
  for (size_t i = 0; i < stem.size(); ++i) {
    const char c = stem[i];
    const bool upper = c >= 'A' && c <= 'Z';
    // A capital starts a new word after a small letter, or when it is the last of a run of
    // capitals and a small letter follows. "SPOuts" thus becomes "SP Outs": the P is followed by
    // another capital and stays, while the O is followed by a small letter and gets the space.
    const bool afterLower = i > 0 && stem[i - 1] >= 'a' && stem[i - 1] <= 'z';
    const bool endsCapitals = i > 0 && i + 1 < stem.size() && stem[i - 1] >= 'A' && stem[i - 1] <= 'Z' &&
                              stem[i + 1] >= 'a' && stem[i + 1] <= 'z';
    if (upper && (afterLower || endsCapitals)) title += ' ';
    title += c;
  }
  // The title keeps the mixed case of the file name; it becomes capitals when GlyphOf looks up the
  // letters.
  return title;
}

// Die values grouped into bands: {0, 1, 2, 5} gives "0-2, 5".
std::string Bands(const std::vector<int>& values) {
  // Expects ascending values without duplicates, as a run grows only while the next value is
  // exactly one higher. For {0, 1, 2, 5} the first run ends at index 2 and gives "0-2", then 5
  // stands alone, so the text is "0-2,5" with a bare comma. No values give an empty text.
  std::string text;
  for (size_t i = 0; i < values.size();) {
    size_t j = i;
    while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
    if (!text.empty()) text += ",";
    text += std::to_string(values[i]);
    if (j > i) text += "-" + std::to_string(values[j]);
    i = j + 1;
  }
  return text;
}

// Cells found by trying every value: the values that land in one cell are
// written in it.
template <typename CellOf>
void MarksByValue(ChartLayout& layout, int from, int to, CellOf cellOf, const std::string& prefix = "") {
  // A plain list rather than a map keeps the cells in the order they are first met. Within a cell
  // the values come in ascending order, as Bands needs, because the loop counts upwards.
  std::vector<std::pair<QRect, std::vector<int>>> cells;
  for (int v = from; v <= to; ++v) {
    const std::optional<QRect> rect = cellOf(v);
    // A value for which the chart has no cell is left out without a mark.
    if (!rect) continue;
    auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.first == *rect; });
    if (it == cells.end())
      cells.push_back({*rect, {v}});
    else
      it->second.push_back(v);
  }
  // Cells are grouped within one call only. A caller with several columns makes one call per
  // column, so that the values of one are not mixed with those of another.
  for (const auto& [rect, values] : cells) layout.marks.push_back({rect, prefix + Bands(values)});
}

// The top edge of the row within the picture, not an offset from the row above, so that rows can
// be unevenly spaced.
struct RowText {
  int y;
  const char* text;
};

// Adds one column of cells that share their left edge, width and height. A text longer than the
// cell is cut when painted, at six pixels a character.
void Rows(ChartLayout& layout, int x, int width, int height, std::initializer_list<RowText> rows) {
  for (const RowText& row : rows) layout.marks.push_back({QRect(x, row.y, width, height), row.text});
}

// What an error-description row asks of the bases and of the ball.
std::string RowCondition(const ErrorDescriptionRow& row) {
  // The base clauses begin with a comma and the grounder clauses with a space, because the result
  // is appended straight to the dice. A row for a runner on first and a slow grounder gives ",
  // RUNNER ON FIRST ON A SLOW GROUNDER". A row that asks nothing gives an empty text.
  std::string text;
  switch (row.bases) {
    case BaseStateGroup::Any:
      break;
    case BaseStateGroup::FirstBaseEmpty:
      text += ", FIRST BASE EMPTY";
      break;
    case BaseStateGroup::RunnerOnFirst:
      text += ", RUNNER ON FIRST";
      break;
    case BaseStateGroup::CatcherPitcherSecondRow:
      text += ", BASES: 3RD, 1ST+2ND, 2ND+3RD";
      break;
    case BaseStateGroup::CatcherPitcherFirstRow:
      text += ", BASES: EMPTY, 1ST, 2ND, 1ST+3RD, LOADED";
      break;
  }
  if (row.slowGrounder == SlowGrounder::Yes) text += " ON A SLOW GROUNDER";
  if (row.slowGrounder == SlowGrounder::No) text += " NOT ON A SLOW GROUNDER";
  return text;
}

// The rows of an infield error-description chart, top to bottom: the dice
// that mark each in its cell, and beside it the dice with the base states
// (and the kind of grounder) the row stands for.
void ErrorDescriptionMarks(ChartLayout& layout, int number) {
  // One printed row of the chart. Several table rows can share it, when the same place stands for
  // different dice or base states.
  struct Line {
    int top;
    std::vector<int> dice;
    std::string condition;
  };
  std::vector<Line> lines;
  for (const ErrorDescriptionRow& row : ErrorDescriptionRows()) {
    if (row.chart != number) continue;
    // The top edge identifies the printed row, so table rows with the same top are merged whatever
    // their order in the table.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.top == row.top; });
    // The iterator is taken from insert because adding a line may move the vector's storage, and
    // the old one was the end position anyway.
    if (it == lines.end()) it = lines.insert(lines.end(), Line{row.top, {}, {}});
    std::vector<int> dice;
    for (int die = row.dieFrom; die <= row.dieTo; ++die) dice.push_back(die);
    // The first condition opens with "DIE " and later ones are joined with a semicolon. Dice 1 to
    // 3 in any base state, then die 7 with a runner on first, give "DIE 1-3; 7, RUNNER ON FIRST".
    it->condition += (it->condition.empty() ? "DIE " : "; ") + Bands(dice) + RowCondition(row);
    it->dice.insert(it->dice.end(), dice.begin(), dice.end());
  }
  std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
  for (Line& line : lines) {
    // The same die can come from two table rows with different base states. Sorting first is
    // required both by unique, which drops only neighbouring duplicates, and by Bands.
    std::sort(line.dice.begin(), line.dice.end());
    line.dice.erase(std::unique(line.dice.begin(), line.dice.end()), line.dice.end());
    // A cell 34 pixels wide has room for (34 - 4) / 6 = 5 characters, so a longer list of dice is
    // cut there. The label beside it, starting 10 pixels after the cell's right edge, gives the
    // dice in full.
    layout.marks.push_back({QRect(86, line.top, 34, 18), Bands(line.dice)});
    layout.labels.push_back({QPoint(130, line.top + 6), line.condition + ": SEE THE ERROR DESCRIPTION"});
  }
}

// Gives the cells of a chart by its number, in picture pixels. Some charts ask the rules' own cell
// functions, so they follow any change made there; the positions written out as numbers here have
// to be kept in step by hand.
ChartLayout ChartCells(int number) {
  ChartLayout l;
  auto rect = [](const auto& cell) { return QRect(cell.left, cell.top, cell.width, cell.height); };
  switch (number) {
    case 5:
      l.labels.push_back({QPoint(20, 92), "HR TOTAL"});
      // Totals run downwards at 15 pixels each: +10 is at 106, 0 at 256 and -10 at 406. Cells are
      // 14 high, which leaves one clear pixel between them. Zero gets no sign.
      for (int total = 10; total >= -10; --total)
        l.marks.push_back({QRect(78, 256 - 15 * total, 44, 14), (total > 0 ? "+" : "") + std::to_string(total)});
      break;
    case 10:
      l.labels.push_back({QPoint(112, 52), "ENDURANCE LEFT"});
      // The tops are not evenly spaced, with steps of 18, 16, 16 and 17, so they are listed and
      // not calculated.
      Rows(l, 112, 115, 18, {{67, "FULL"}, {85, "3/4"}, {101, "HALF"}, {117, "1/4"}, {134, "TIRED"}});
      break;
    case 12:
    case 23: {
      static const char* kRatings[5] = {"Ex", "Vg", "Fr", "Md", "Pr"};
      // The order of these captions and of the squeeze captions matters: the index is cast to the
      // enum that selects the cell, so caption 0 must belong to the enum value 0, and so on to 4.
      // The ratings are both lookup keys and printed text.
      static const char* kSacrifice[5] = {"SAC", "LEAD OUT", "K", "POP/DP", "SPEED"};
      static const char* kSqueeze[5] = {"SCORES", "RNR OUT", "OUT HOME", "K", "DP"};
      for (const char* rating : kRatings)
        for (int row = 0; row < 5; ++row) {
          const auto cell = number == 12 ? SacrificeBuntChartCell(rating, static_cast<SacrificeBuntRow>(row))
                                         : SuicideSqueezeChartCell(rating, static_cast<SqueezeOutcome>(row));
          // A combination without a cell is skipped. The others read like "Ex SAC" on one chart
          // and "Ex SCORES" on the other.
          if (cell)
            l.marks.push_back({rect(*cell), std::string(rating) + " " + (number == 12 ? kSacrifice : kSqueeze)[row]});
        }
      break;
    }
    case 41:
      l.labels.push_back({QPoint(89, 42), "DIE"});
      MarksByValue(l, 0, 9, [&](int die) -> std::optional<QRect> {
        if (auto cell = SpOutsChartCell(static_cast<int16_t>(die))) return rect(*cell);
        return std::nullopt;
      });
      break;
    case 42:
      l.labels.push_back({QPoint(112, 36), "3B"});
      l.labels.push_back({QPoint(288, 36), "2B"});
      // Four tables share this chart, two above and two below. In each the tops step by the row
      // height of 19, so the rows touch without overlapping.
      Rows(l, 112, 44, 19, {{49, "0"}, {68, "1"}, {87, "2"}, {106, "3-5"}, {125, "6-7"}, {144, "8"}, {163, "9"}});
      Rows(l, 288, 44, 19, {{49, "0-1"}, {68, "2"}, {87, "3-4"}, {106, "5-6"}, {125, "7"}, {144, "8"}, {163, "9"}});
      // The lower pair's captions stand below the upper pair's last row
      // (163 to 182), as the upper ones stand above their first.
      l.labels.push_back({QPoint(112, 189), "SS"});
      l.labels.push_back({QPoint(288, 189), "1B"});
      Rows(l, 112, 44, 19, {{202, "0"}, {221, "1-3"}, {240, "4"}, {259, "5"}, {278, "6-7"}, {297, "8-9"}});
      Rows(l, 288, 44, 19, {{202, "0"}, {221, "1"}, {240, "2-3"}, {259, "4-8"}, {278, "9"}});
      break;
    case 43:
      // Counts in half grades so that the steps are exact. A value of 3 is grade 1.5: the label is
      // put together from 3 / 2 = 1 and the remainder, and stands at x = 74 + 88 * 3 = 338.
      for (int half = 0; half <= 8; ++half) {
        const float grade = static_cast<float>(half) / 2.0f;
        l.labels.push_back({QPoint(74 + 88 * half, 56), std::to_string(half / 2) + (half % 2 ? ".5" : ".0")});
        MarksByValue(l, 11, 66, [&](int roll) -> std::optional<QRect> {
          // The roll is two dice read as tens and units. From 11 to 66 the tens are 1 to 6
          // already, so testing the units leaves the 36 real rolls and skips numbers such as 17 to
          // 20.
          if (roll % 10 < 1 || roll % 10 > 6) return std::nullopt;
          if (auto cell = LowAverageBatterChartCell(grade, static_cast<int16_t>(roll))) return rect(*cell);
          return std::nullopt;
        });
      }
      for (auto [y, face] :
           {std::pair{72, "R"}, {91, "-3"}, {110, "-2"}, {129, "-1"}, {148, "0"}, {167, "1"}, {186, "2"}, {205, "3"}})
        l.labels.push_back({QPoint(30, y + 6), face});
      break;
    case 44:
      for (auto [x, rating] : {std::pair{72, "EX"}, {125, "VG"}, {178, "FR"}, {231, "MD"}, {290, "PR"}})
        l.labels.push_back({QPoint(x + 4, 72), rating});
      // The cells of a column reach the left edge of the next one: 72 + 53 = 125, and 231 + 59 =
      // 290. The wider fourth column is why the last heading is not at the same step as the
      // others.
      l.marks.push_back({QRect(72, 87, 53, 18), "11-13"});
      l.marks.push_back({QRect(125, 87, 53, 18), "0-7"});
      l.marks.push_back({QRect(125, 104, 53, 18), "8-9"});
      l.marks.push_back({QRect(178, 87, 53, 18), "0-4"});
      l.marks.push_back({QRect(178, 104, 53, 18), "5-9"});
      l.marks.push_back({QRect(231, 87, 59, 18), "0-1"});
      l.marks.push_back({QRect(231, 104, 59, 18), "2-9"});
      l.marks.push_back({QRect(290, 104, 58, 18), "11-13"});
      break;
    case 50:
      // Each pair of batting side and power gets its own call, so dice are banded within one
      // locator column.
      for (const bool left : {true, false})
        for (int power : {0, 2, 4})
          MarksByValue(l, 0, 9, [&](int die) -> std::optional<QRect> {
            if (auto cell = HomeRunLocatorCell(static_cast<int16_t>(power), static_cast<int16_t>(die), left))
              return rect(*cell);
            return std::nullopt;
          });
      l.labels.push_back({QPoint(38, 344), "LEFT-HAND LOCATOR: WEAK NORM POWER"});
      l.labels.push_back({QPoint(440, 344), "RIGHT-HAND LOCATOR: WEAK NORM POWER"});
      for (auto [x, field] : {std::pair{86, "LF"}, {306, "CF"}, {528, "RF"}}) {
        l.labels.push_back({QPoint(x, 156), field});
        Rows(l, x, 42, 19, {{172, "1-2"}, {191, "3-4"}, {210, "5-6"}});
      }
      break;
    case 52:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
      // These charts share one routine, which picks its rows from the error-description table by
      // the chart number.
      ErrorDescriptionMarks(l, number);
      break;
    case 58:
      // The rows normally step by 21, but some steps are 42, as from 320 to 362. A cell 88 wide
      // takes (88 - 4) / 6 = 14 characters, and a longer caption would lose its end.
      Rows(l, 68, 88, 20,
           {{152, "0-1 <2 OUTS"},
            {173, "0-1 2 OUTS"},
            {194, "2-3 NONE/3RD"},
            {215, "2-3 OTHERS"},
            {236, "4-5 <2 OUTS"},
            {257, "4-5 2 OUTS"},
            {278, "6-7 NONE/3RD"},
            {299, "6-7 OTHERS"},
            {320, "8 <2 OUTS"},
            {362, "8 2 OUTS"},
            {404, "9 NONE/3RD"},
            {425, "9 OTHERS"},
            {446, "0-6 WALL/GAP"},
            {467, "0-6"},
            {488, "7-9 1ST OPEN"},
            {509, "7-9 ON 1ST"},
            {551, "0-6 CF"},
            {572, "0-6 LF/RF"},
            {593, "7-9"}});
      break;
    case 59:
      Rows(l, 72, 88, 20,
           {{148, "0-3"}, {169, "4-6"}, {190, "7-9"}, {211, "0-7"}, {232, "8-9 WALL"}, {274, "8-9 GAP"}, {316, "8-9"}});
      break;
    case 60:
      // These cells are 143 wide and hold 23 characters, enough for "FAIRLY DEEP 1ST OPEN" at 20.
      Rows(l, 158, 143, 20,
           {{149, "MEDIUM 1ST OPEN"},
            {170, "MEDIUM ON 1ST"},
            {191, "MEDIUM 2 OUTS"},
            {212, "FAIRLY DEEP 1ST OPEN"},
            {233, "FAIRLY DEEP ON 1ST"},
            {275, "FAIRLY DEEP 2 OUTS"},
            {296, "DEEP 1ST OPEN"},
            {317, "DEEP ON 1ST"},
            {338, "DEEP 2 OUTS"}});
      break;
    // Charts without a case here get an empty layout and are drawn as a ruled table.
    default:
      break;
  }
  return l;
}

DrawnPicture ChartPicture(const ChartTableEntry& chart) {
  // The window sizes are in twips, 15 to a pixel here, and the division drops a remainder: 6007
  // twips give 400 pixels.
  const int width = chart.clientWidth / 15, height = chart.clientHeight / 15;
  DrawnPicture drawn = Plain(Blank(width, height, Qt::white));
  QPainter painter(&drawn.image);
  Lettering letters(painter, drawn.texts);
  const QColor ink(0, 0, 96), grid(176, 176, 176), cellInk(0, 0, 0);
  const ChartLayout layout = ChartCells(chart.number);
  // The title, over the top right so that the cells the game marks near the
  // top-left corner stay clear of it.
  const std::string title = std::to_string(chart.number) + ". " + ChartTitle(chart.pictureFile);
  // Double size is used only if the title with its margins fits in half the width. On a picture
  // 600 wide, 23 characters need 23 * 12 + 16 = 292 and fit in 300, while 24 need 304 and are
  // drawn at single size.
  const int scale = static_cast<int>(title.size()) * 12 + 16 <= width / 2 ? 2 : 1;
  const int titleWidth = static_cast<int>(title.size()) * 6 * scale;
  // The title ends near the right edge. The lower bound of 4 keeps the start of a very long title
  // visible, so that it runs off at the right instead.
  letters.At(title, QPoint(std::max(4, width - titleWidth - 8), 4), scale, ink);
  if (layout.marks.empty()) {
    // A chart whose cells the game does not mark: a plain ruled table.
    for (int y = 40; y + 20 <= height; y += 20) painter.fillRect(QRect(8, y, width - 16, 1), grid);
    // Columns are an eighth of the ruled width but at least 60 apart. A picture 600 wide gets 584
    // / 8 = 73, and one 300 wide gets 60 in place of 35.
    for (int x = 8; x + 4 <= width; x += std::max(60, (width - 16) / 8))
      painter.fillRect(QRect(x, 40, 1, height - 44), grid);
  }
  for (const ChartMark& mark : layout.marks) {
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height. Taking one
    // off keeps the line inside the cell, clear of a neighbour that starts where this one ends.
    painter.drawRect(mark.rect.adjusted(0, 0, -1, -1));
    // Works out how many characters fit, keeping space for the margins. The lower bound of zero
    // matters because a negative number would turn into a huge limit when cast to size_t.
    const size_t fits = static_cast<size_t>(std::max(0, (mark.rect.width() - 4) / 6));
    letters.At(mark.text, QPoint(mark.rect.left() + 3, mark.rect.top() + (mark.rect.height() - 7) / 2), 1, cellInk,
               fits);
  }
  for (const ChartLabel& label : layout.labels) letters.At(label.text, label.at, 1, ink);
  return drawn;
}

// ---- Card logos: the club's name on a banner (the "_A" picture, over the
// card's top logo cells) and a pinstriped band (the "_B" picture).

constexpr int kLogoWidth = 133;  // the two logo columns of a card grid
// High enough for double-size letters: 14 pixels of text leave 3 above and 3 below.
constexpr int kLogoTopHeight = 20;
// Holds the words at 3 to 10 and the coloured strip along the last three rows.
constexpr int kLogoBottomHeight = 16;

// Picks one of six colours from an FNV-1a hash of the name, so a club has the same colour on both
// of its logos and in later runs. Different clubs may share a colour. The bytes are hashed as
// given, so a change of letter case can change the colour.
QColor ClubColour(std::string_view club) {
  uint32_t h = 2166136261u;
  // The cast keeps bytes above 127 from being sign-extended, which would make the result depend on
  // whether char is signed. The multiplication wraps around as unsigned arithmetic does.
  for (char c : club) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  static const std::array<QColor, 6> kColours = {QColor(0, 40, 120),  QColor(150, 20, 30), QColor(0, 90, 50),
                                                 QColor(90, 30, 110), QColor(20, 20, 20),  QColor(160, 80, 0)};
  return kColours[h % kColours.size()];
}

DrawnPicture LogoTop(std::string_view club) {
  DrawnPicture drawn = Plain(Blank(kLogoWidth, kLogoTopHeight, ClubColour(club)));
  QPainter painter(&drawn.image);
  Lettering letters(painter, drawn.texts);
  std::string name;
  for (char c : club) name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  // Names of up to 10 characters are written at double size, since 10 * 12 = 120 is within 127.
  // Eleven would need 132 and are written at single size.
  const int scale = static_cast<int>(name.size()) * 12 <= kLogoWidth - 6 ? 2 : 1;
  const int textWidth = static_cast<int>(name.size()) * 6 * scale;
  // A name is centred but starts no further left than 2. At single size at most (133 - 4) / 6 = 21
  // characters are written and the rest are dropped. Seven letters at double size take 84 pixels
  // and start at (133 - 84) / 2 = 24.
  letters.At(name, QPoint(std::max(2, (kLogoWidth - textWidth) / 2), (kLogoTopHeight - 7 * scale) / 2), scale,
             QColor(255, 220, 60), static_cast<size_t>((kLogoWidth - 4) / (6 * scale)));
  return drawn;
}

DrawnPicture LogoBottom(std::string_view club) {
  DrawnPicture drawn = Plain(Blank(kLogoWidth, kLogoBottomHeight, Qt::white));
  QPainter painter(&drawn.image);
  Lettering letters(painter, drawn.texts);
  // The stripes and the strip are painted first, so that the white band can then cut through the
  // stripes, and the words come last on top of it.
  for (int x = 3; x < kLogoWidth; x += 6) painter.fillRect(QRect(x, 0, 1, kLogoBottomHeight), ClubColour(club));
  painter.fillRect(QRect(0, kLogoBottomHeight - 3, kLogoWidth, 3), ClubColour(club));
  // A clear band behind the words, so the stripes do not run through them.
  const int textLeft = (kLogoWidth - 13 * 6) / 2;
  // The words start at (133 - 78) / 2 = 27. The white runs from 24 to 107 and the letters end at
  // 104, so three clear pixels remain on either side. It ends at row 12, above the coloured strip
  // at 13.
  painter.fillRect(QRect(textLeft - 3, 1, 13 * 6 + 5, 11), Qt::white);
  letters.At("BASEBALL CLUB", QPoint(textLeft, 3), 1, QColor(0, 0, 0));
  return drawn;
}

// Takes a face from 1 to 6, which indexes kPips directly. The green background stays visible
// outside the rounded corners.
QImage SixSidedFace(int face, bool white) {
  QImage image = Blank(kDieSize, kDieSize, QColor(0, 128, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(white ? QColor(60, 60, 60) : QColor(200, 200, 200), 1.5));
  painter.setBrush(white ? QColor(250, 250, 245) : QColor(20, 20, 20));
  painter.drawRoundedRect(QRectF(1.5, 1.5, kDieSize - 3, kDieSize - 3), 6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(white ? QColor(10, 10, 10) : QColor(245, 245, 245));
  // Pip centres lie at 9.5, 18 and 26.5 in both directions, so column 1 and row 1 is the middle of
  // the die at (18, 18).
  for (const Pip& pip : kPips[static_cast<size_t>(face)])
    painter.drawEllipse(QPointF(9.5 + pip.column * 8.5, 9.5 + pip.row * 8.5), 3.4, 3.4);
  return image;
}

DrawnPicture TenSidedFace(int face) {
  DrawnPicture drawn = Plain(Blank(kDieSize, kDieSize, QColor(0, 128, 0)));
  QPainter painter(&drawn.image);
  Lettering letters(painter, drawn.texts);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath kite;
  kite.moveTo(18, 1);
  kite.lineTo(34, 15);
  kite.lineTo(18, 35);
  kite.lineTo(2, 15);
  kite.closeSubpath();
  painter.setPen(QPen(QColor(110, 0, 0), 1.5));
  painter.setBrush(QColor(200, 20, 20));
  painter.drawPath(kite);
  // Smoothing is wanted for the slanted edges only. It is turned off before the letters so that
  // their squares have sharp edges.
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The centre is one pixel above that of the other dice, nearer to the widest part of the kite at
  // y = 15. A digit fills 13 to 23 across and 10 to 24 down.
  letters.Centred(std::to_string(face), QPointF(18, 17), 2, Qt::white);
  return drawn;
}

DrawnPicture PitcherDieFace(std::string_view face) {
  DrawnPicture drawn = Plain(Blank(kDieSize, kDieSize, QColor(0, 128, 0)));
  QPainter painter(&drawn.image);
  Lettering letters(painter, drawn.texts);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 90), 1.5));
  painter.setBrush(QColor(30, 70, 190));
  painter.drawRoundedRect(QRectF(1.5, 1.5, kDieSize - 3, kDieSize - 3), 6, 6);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The longest marks have two characters and span 7 to 29 across, inside the rounded face.
  letters.Centred(face, QPointF(18, 18), 2, Qt::white);
  return drawn;
}

// ---- The cover: a ballpark at night seen from behind home plate, no title.

QImage Cover() {
  // Painted from back to front, so the order of the steps matters: what comes later covers what is
  // already there. Positions are mostly fractions of the width and height, while small details
  // have fixed pixel sizes.
  QImage image = Blank(kCoverWidth, kCoverHeight, Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = kCoverWidth;
  const double h = kCoverHeight;

  QLinearGradient sky(0, 0, 0, h * 0.42);
  sky.setColorAt(0, QColor(8, 12, 40));
  sky.setColorAt(1, QColor(40, 60, 110));
  painter.fillRect(QRectF(0, 0, w, h * 0.42), sky);

  // Light towers over the stands.
  for (double x : {w * 0.12, w * 0.88}) {
    // The pole ends at 30% of the height, where the stands begin, so it seems to rise from behind
    // them.
    painter.fillRect(QRectF(x - 3, h * 0.08, 6, h * 0.22), QColor(70, 70, 80));
    QRadialGradient glow(QPointF(x, h * 0.08), 70);
    // The glow goes from nearly opaque at the lamp to fully transparent at the rim, which hides
    // the edge of the circle against the sky.
    glow.setColorAt(0, QColor(255, 250, 220, 230));
    glow.setColorAt(1, QColor(255, 250, 220, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(x, h * 0.08), 70, 70);
    painter.fillRect(QRectF(x - 24, h * 0.06, 48, 16), QColor(255, 252, 235));
  }

  // The stands: rows of seats in a dark band.
  painter.fillRect(QRectF(0, h * 0.30, w, h * 0.14), QColor(55, 40, 45));
  for (int row = 0; row < 6; ++row) painter.fillRect(QRectF(0, h * 0.31 + row * h * 0.022, w, 2), QColor(90, 70, 75));

  // The field, with mowing stripes.
  const QPointF home(w / 2, h * 0.88);
  // The stands were painted down to 44% of the height and the field covers them from 42%, so no
  // gap can show between the two.
  painter.fillRect(QRectF(0, h * 0.42, w, h * 0.58), QColor(30, 110, 40));
  for (int stripe = 0; stripe < 12; ++stripe)
    if (stripe % 2 == 0) painter.fillRect(QRectF(stripe * w / 12, h * 0.42, w / 12, h * 0.58), QColor(36, 124, 46));
  // The outfield wall.
  painter.fillRect(QRectF(0, h * 0.42, w, 14), QColor(20, 60, 30));
  painter.fillRect(QRectF(0, h * 0.42 + 14, w, 3), QColor(230, 200, 40));

  // The infield dirt and grass.
  const double base = h * 0.25;  // home to first, in pixels
  // The bases are flattened for the view from behind the plate: first is one step across but three
  // quarters of a step up, and second is one and a half steps straight up.
  const QPointF first(home.x() + base, home.y() - base * 0.75);
  const QPointF second(home.x(), home.y() - base * 1.5);
  const QPointF third(home.x() - base, home.y() - base * 0.75);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(170, 120, 70));
  painter.drawEllipse(QPointF(home.x(), home.y() - base * 0.78), base * 1.42, base * 0.95);
  QPolygonF diamond;
  // The corners go round the diamond in order. Swapping two neighbours would make the sides cross.
  diamond << home << first << second << third;
  painter.setBrush(QColor(40, 130, 50));
  painter.drawPolygon(diamond);
  painter.setBrush(QColor(170, 120, 70));
  painter.drawEllipse(QPointF(home.x(), home.y() - base * 0.72), 26, 16);  // the mound
  painter.drawEllipse(home, 44, 26);
  // Foul lines and bases.
  painter.setPen(QPen(Qt::white, 3));
  painter.setClipRect(QRectF(0, h * 0.42 + 17, w, h));  // the lines end at the wall
  // The lines rise 0.75 for each pixel across, the same slope as from home to first and third, so
  // they pass through those bases. They are drawn far too long, and the clip ends them below the
  // wall's 14 pixels and its 3-pixel yellow edge.
  painter.drawLine(home, QPointF(home.x() + w, home.y() - w * 0.75));
  painter.drawLine(home, QPointF(home.x() - w, home.y() - w * 0.75));
  painter.setClipping(false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  for (const QPointF& bag : {first, second, third}) painter.drawRect(QRectF(bag.x() - 7, bag.y() - 5, 14, 10));
  painter.drawRect(QRectF(home.x() - 8, home.y() - 4, 16, 8));
  painter.fillRect(QRectF(home.x() - 3, home.y() - base * 0.72 - 2, 6, 3), Qt::white);  // the rubber
  return image;
}

// ---- Files.

IndexedPicture ToIndexed(const QImage& image) {
  // Reduces the picture to a palette of at most 256 colours. Diffuse dithering spreads the
  // rounding error to nearby pixels, so that the gradients of the cover do not turn into plain
  // bands.
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
  IndexedPicture picture;
  picture.width = indexed.width();
  picture.height = indexed.height();
  // The mask removes the alpha byte that QRgb carries, leaving red, green and blue: 0xFF002878
  // becomes 0x002878.
  for (QRgb colour : indexed.colorTable()) picture.palette.push_back(colour & 0xFFFFFF);
  picture.pixels.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int row = 0; row < picture.height; ++row) {
    // Rows are copied one by one because QImage pads them to a multiple of four bytes. A logo 133
    // pixels wide has rows of 136 bytes, and copying the block whole would slant the picture.
    const uchar* line = indexed.constScanLine(row);
    picture.pixels.insert(picture.pixels.end(), line, line + picture.width);
  }
  return picture;
}

void WriteBmp(const fs::path& file, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoding goes to memory first, so a failure throws before the file on disk is touched.
  if (!image.save(&buffer, "BMP")) throw DataFileError(file, "the picture could not be encoded");
  WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The game's pictures, by file name, each drawn when asked for.
struct PictureFile {
  // The path below the data root. It also becomes the file of the drawn picture, and its extension
  // decides the format.
  std::string name;
  // A function and not a finished picture, so that the names can be listed without drawing
  // anything.
  std::function<DrawnPicture()> draw;
};

// The drawing functions are called after the loops have ended, so they capture their face, colour
// or chart by value. The white and black dice come in pairs for each face, named like
// "WDIETHR.gif" and "BDIETHR.gif" for face 3.
std::vector<PictureFile> GamePictures() {
  std::vector<PictureFile> pictures;
  pictures.push_back({"TVRCoverNoTitle.gif", [] { return Plain(Cover()); }});
  for (int face = 1; face <= 6; ++face)
    for (const bool white : {true, false})
      pictures.push_back({std::string(white ? "WDIE" : "BDIE") + kSixSidedNames[static_cast<size_t>(face - 1)] + ".gif",
                          [face, white] { return Plain(SixSidedFace(face, white)); }});
  for (int face = 0; face <= 9; ++face)
    pictures.push_back({std::string("r") + kTenSidedNames[static_cast<size_t>(face)] + "tensidedie.bmp",
                        [face] { return TenSidedFace(face); }});
  for (const PitcherFace& face : kPitcherFaces)
    pictures.push_back({face.file, [face] { return PitcherDieFace(face.face); }});
  for (const ChartTableEntry& chart : ChartTable())
    pictures.push_back({chart.pictureFile, [chart] { return ChartPicture(chart); }});
  return pictures;
}

bool IsGif(const std::string& name) {
  // The length test keeps the subtraction from going below zero for short names, and a bare ".gif"
  // does not count as a picture name.
  return name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".gif");
}

// The clubs of the schedules, whose card logos are drawn.
std::vector<std::string> ScheduledClubs(Database& db) {
  std::vector<std::string> clubs;
  // A club with several team rows is returned once, and teams without a schedule are left out. The
  // sorting gives drawing and writing the same order.
  for (const DbRow& row : db.Query("SELECT DISTINCT Team FROM Teams WHERE ScheduleID IS NOT NULL ORDER BY Team"))
    clubs.push_back(row.Text("Team"));
  return clubs;
}

}  // namespace

std::vector<std::string> GamePictureNames() {
  std::vector<std::string> names;
  for (const PictureFile& picture : GamePictures()) names.push_back(picture.name);
  return names;
}

std::vector<DrawnPicture> DrawGamePictures() {
  std::vector<DrawnPicture> drawn;
  for (const PictureFile& picture : GamePictures()) {
    drawn.push_back(picture.draw());
    // The drawing functions leave the file empty, so it is filled in here from the list.
    drawn.back().file = picture.name;
  }
  return drawn;
}

void WriteGamePictures(const fs::path& dataRoot) {
  // The whole set is drawn before the first file is written, so an error while drawing leaves the
  // folder unchanged. The data root must exist unless the writers make it, as no folder is created
  // here.
  for (const DrawnPicture& picture : DrawGamePictures()) {
    const fs::path file = dataRoot / picture.file;
    if (IsGif(picture.file))
      WriteGif(file, ToIndexed(picture.image));
    else
      WriteBmp(file, picture.image);
  }
}

// Turns a club name into a file name of capitals, digits and single underscores. Other characters
// are dropped: "St. Louis  A's" becomes "ST_LOUIS_AS", where the second space adds nothing because
// an underscore is already last. Leading and trailing spaces leave no underscore, and a name
// without letters or digits gives an empty stem.
std::string CardLogoStem(std::string_view club) {
  std::string stem;
  for (char c : club) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      stem += c;
    else if (c == ' ' && !stem.empty() && stem.back() != '_')
      stem += '_';
  }
  while (!stem.empty() && stem.back() == '_') stem.pop_back();
  return stem;
}

std::vector<DrawnPicture> DrawCardLogos(Database& db) {
  std::vector<DrawnPicture> drawn;
  for (const std::string& club : ScheduledClubs(db)) {
    const std::string stem = CardLogoStem(club);
    // Without a stem there is no usable file name, so the club gets no logo. WriteCardLogos skips
    // the same clubs when it updates the table.
    if (stem.empty()) continue;
    drawn.push_back(LogoTop(club));
    drawn.back().file = (fs::path(kCardLogoFolder) / (stem + "_A.gif")).string();
    drawn.push_back(LogoBottom(club));
    drawn.back().file = (fs::path(kCardLogoFolder) / (stem + "_B.gif")).string();
  }
  return drawn;
}

void WriteCardLogos(Database& db, const fs::path& dataRoot) {
  // The folder is made first because the logo files go one level below the data root. An existing
  // folder is no error.
  fs::create_directories(dataRoot / kCardLogoFolder);
  for (const DrawnPicture& logo : DrawCardLogos(db)) WriteGif(dataRoot / logo.file, ToIndexed(logo.image));
  // Runs after the files are written, so a failure there leaves the table as it was. The bare stem
  // is stored, without the folder or the "_A.gif" and "_B.gif" endings, and it goes to a club's
  // rows that have a schedule.
  for (const std::string& club : ScheduledClubs(db)) {
    const std::string stem = CardLogoStem(club);
    if (!stem.empty())
      db.Execute("UPDATE Teams SET CardLogo = ? WHERE Team = ? AND ScheduleID IS NOT NULL", {stem, club});
  }
}

}  // namespace tvr::demo
