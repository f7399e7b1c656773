#include "seasondata/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>

#include "common/file_io.h"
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
constexpr std::array<Glyph, 16> kGlyphs = {{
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
    {'D', {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
}};

const Glyph& GlyphOf(char c) {
  for (const Glyph& glyph : kGlyphs)
    if (glyph.character == c) return glyph;
  throw std::logic_error(std::string("no glyph for '") + c + "'");
}

// Draws `text` centred on (cx, cy), each font pixel a square of `scale`.
void DrawMark(QPainter& painter, std::string_view text, QPointF centre, int scale, const QColor& colour) {
  const int width = static_cast<int>(text.size()) * 6 * scale - scale;
  const double left = centre.x() - width / 2.0;
  const double top = centre.y() - 7 * scale / 2.0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = GlyphOf(text[i]);
    for (int row = 0; row < 7; ++row)
      for (int column = 0; column < 5; ++column)
        if (glyph.rows[static_cast<size_t>(row)][column] == '#')
          painter.fillRect(
              QRectF(left + (static_cast<double>(i) * 6 + column) * scale, top + row * scale, scale, scale), colour);
  }
}

QImage Blank(int width, int height, const QColor& background) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(background);
  return image;
}

QImage SixSidedFace(int face, bool white) {
  QImage image = Blank(kDieSize, kDieSize, QColor(0, 128, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(white ? QColor(60, 60, 60) : QColor(200, 200, 200), 1.5));
  painter.setBrush(white ? QColor(250, 250, 245) : QColor(20, 20, 20));
  painter.drawRoundedRect(QRectF(1.5, 1.5, kDieSize - 3, kDieSize - 3), 6, 6);
  painter.setPen(Qt::NoPen);
  painter.setBrush(white ? QColor(10, 10, 10) : QColor(245, 245, 245));
  for (const Pip& pip : kPips[static_cast<size_t>(face)])
    painter.drawEllipse(QPointF(9.5 + pip.column * 8.5, 9.5 + pip.row * 8.5), 3.4, 3.4);
  return image;
}

QImage TenSidedFace(int face) {
  QImage image = Blank(kDieSize, kDieSize, QColor(0, 128, 0));
  QPainter painter(&image);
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
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawMark(painter, std::to_string(face), QPointF(18, 17), 2, Qt::white);
  return image;
}

QImage PitcherDieFace(std::string_view face) {
  QImage image = Blank(kDieSize, kDieSize, QColor(0, 128, 0));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 90), 1.5));
  painter.setBrush(QColor(30, 70, 190));
  painter.drawRoundedRect(QRectF(1.5, 1.5, kDieSize - 3, kDieSize - 3), 6, 6);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawMark(painter, face, QPointF(18, 18), 2, Qt::white);
  return image;
}

// ---- The cover: a ballpark at night seen from behind home plate, no title.

QImage Cover() {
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
    painter.fillRect(QRectF(x - 3, h * 0.08, 6, h * 0.22), QColor(70, 70, 80));
    QRadialGradient glow(QPointF(x, h * 0.08), 70);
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
  painter.fillRect(QRectF(0, h * 0.42, w, h * 0.58), QColor(30, 110, 40));
  for (int stripe = 0; stripe < 12; ++stripe)
    if (stripe % 2 == 0) painter.fillRect(QRectF(stripe * w / 12, h * 0.42, w / 12, h * 0.58), QColor(36, 124, 46));
  // The outfield wall.
  painter.fillRect(QRectF(0, h * 0.42, w, 14), QColor(20, 60, 30));
  painter.fillRect(QRectF(0, h * 0.42 + 14, w, 3), QColor(230, 200, 40));

  // The infield dirt and grass.
  const double base = h * 0.25;  // home to first, in pixels
  const QPointF first(home.x() + base, home.y() - base * 0.75);
  const QPointF second(home.x(), home.y() - base * 1.5);
  const QPointF third(home.x() - base, home.y() - base * 0.75);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(170, 120, 70));
  painter.drawEllipse(QPointF(home.x(), home.y() - base * 0.78), base * 1.42, base * 0.95);
  QPolygonF diamond;
  diamond << home << first << second << third;
  painter.setBrush(QColor(40, 130, 50));
  painter.drawPolygon(diamond);
  painter.setBrush(QColor(170, 120, 70));
  painter.drawEllipse(QPointF(home.x(), home.y() - base * 0.72), 26, 16);  // the mound
  painter.drawEllipse(home, 44, 26);
  // Foul lines and bases.
  painter.setPen(QPen(Qt::white, 3));
  painter.setClipRect(QRectF(0, h * 0.42 + 17, w, h));  // the lines end at the wall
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
  const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
  IndexedPicture picture;
  picture.width = indexed.width();
  picture.height = indexed.height();
  for (QRgb colour : indexed.colorTable()) picture.palette.push_back(colour & 0xFFFFFF);
  picture.pixels.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int row = 0; row < picture.height; ++row) {
    const uchar* line = indexed.constScanLine(row);
    picture.pixels.insert(picture.pixels.end(), line, line + picture.width);
  }
  return picture;
}

void WriteBmp(const fs::path& file, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "BMP")) throw DataFileError(file, "the picture could not be encoded");
  WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

struct PictureFile {
  std::string name;
  std::function<QImage()> draw;
};

std::vector<PictureFile> GamePictures() {
  std::vector<PictureFile> pictures;
  pictures.push_back({"TVRCoverNoTitle.gif", &Cover});
  for (int face = 1; face <= 6; ++face)
    for (const bool white : {true, false})
      pictures.push_back({std::string(white ? "WDIE" : "BDIE") + kSixSidedNames[static_cast<size_t>(face - 1)] + ".gif",
                          [face, white] { return SixSidedFace(face, white); }});
  for (int face = 0; face <= 9; ++face)
    pictures.push_back({std::string("r") + kTenSidedNames[static_cast<size_t>(face)] + "tensidedie.bmp",
                        [face] { return TenSidedFace(face); }});
  for (const PitcherFace& face : kPitcherFaces)
    pictures.push_back({face.file, [face] { return PitcherDieFace(face.face); }});
  return pictures;
}

bool IsGif(const std::string& name) {
  return name.size() > 4 && EqualsIgnoreCase(name.substr(name.size() - 4), ".gif");
}

}  // namespace

std::vector<std::string> GamePictureNames() {
  std::vector<std::string> names;
  for (const PictureFile& picture : GamePictures()) names.push_back(picture.name);
  return names;
}

void WriteGamePictures(const fs::path& dataRoot) {
  for (const PictureFile& picture : GamePictures()) {
    const fs::path file = dataRoot / picture.name;
    if (IsGif(picture.name))
      WriteGif(file, ToIndexed(picture.draw()));
    else
      WriteBmp(file, picture.draw());
  }
}

}  // namespace tvr::demo
