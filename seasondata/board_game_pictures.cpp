#include "seasondata/board_game_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "seasondata/pictures.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }

// The columns of a batting slot's row, in twips: range, arm, error, base
// running, position, player, then the nine innings up to the right edge.
constexpr int kColumnEdges[] = {500, 900, 1320, 1720, 2140, 2480, 4400};
constexpr int kInningsRight = 12400;
constexpr int kRowHeight = 440;

// Each side's block: the top of its first slot row and of its pitcher row.
struct SideBlock {
  int firstRowTop;
  int pitcherTop;
  QColor tint;
};
constexpr int kVisitorRows = 1065;
constexpr int kHomeRows = 8115;

void Box(QPainter& p, int left, int top, int right, int bottom) {
  p.drawRect(QRect(Px(left), Px(top), Px(right - left), Px(bottom - top)));
}

void SideRows(QPainter& p, const SideBlock& block) {
  const int headerTop = block.firstRowTop - 300;
  p.fillRect(QRect(Px(kColumnEdges[0]), Px(headerTop), Px(kInningsRight - kColumnEdges[0]), Px(300)), block.tint);
  const int bottom = block.firstRowTop + 9 * kRowHeight;
  // Column lines through the header and the nine rows.
  for (int edge : kColumnEdges) p.drawLine(Px(edge), Px(headerTop), Px(edge), Px(bottom));
  const int inning = (kInningsRight - kColumnEdges[6]) / 9;
  for (int k = 1; k <= 9; ++k) {
    const int x = kColumnEdges[6] + k * inning;
    p.drawLine(Px(x), Px(headerTop), Px(x), Px(bottom));
  }
  for (int row = 0; row <= 9; ++row) {
    const int y = block.firstRowTop + row * kRowHeight;
    p.drawLine(Px(kColumnEdges[0]), Px(y), Px(kInningsRight), Px(y));
  }
  p.drawLine(Px(kColumnEdges[0]), Px(headerTop), Px(kInningsRight), Px(headerTop));
  // The diamond in each inning's box.
  for (int row = 0; row < 9; ++row)
    for (int k = 0; k < 9; ++k) {
      const int cx = Px(kColumnEdges[6] + k * inning + inning / 2);
      const int cy = Px(block.firstRowTop + row * kRowHeight + kRowHeight / 2);
      const QPoint diamond[] = {{cx, cy - 8}, {cx + 8, cy}, {cx, cy + 8}, {cx - 8, cy}};
      p.drawPolygon(diamond, 4);
    }
  // The starting pitcher: his fatigue, then his name. The line between them
  // stands clear of both: the fatigue is written from 525 twips into 285
  // (to pixel 54), the name from 855 (pixel 57).
  p.fillRect(QRect(Px(480), Px(block.pitcherTop - 300), Px(1920), Px(300)), block.tint);
  Box(p, 480, block.pitcherTop - 300, 2400, block.pitcherTop + kRowHeight);
  p.drawLine(Px(840), Px(block.pitcherTop - 300), Px(840), Px(block.pitcherTop + kRowHeight));
  p.drawLine(Px(480), Px(block.pitcherTop), Px(2400), Px(block.pitcherTop));
}

QImage ScoreSheet() {
  QImage image(kScoreSheetWidth, kScoreSheetHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(Qt::NoBrush);
  // The two clubs' names and the game's number.
  Box(p, 400, 200, 4400, 440);
  Box(p, 400, 440, 4400, 680);
  Box(p, 8600, 280, 10400, 620);
  SideRows(p, {kVisitorRows, 6360 + 40, QColor(250, 225, 225)});
  SideRows(p, {kHomeRows, 13410 + 40, QColor(225, 230, 250)});
  return image;
}

}  // namespace

DrawnPicture DrawScoreSheetPicture() { return {kScoreSheetFile, ScoreSheet(), {}}; }

void WriteScoreSheetPicture(const fs::path& dataRoot) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const fs::path file = dataRoot / kScoreSheetFile;
  if (!DrawScoreSheetPicture().image.save(&buffer, "BMP"))
    throw DataFileError(file, "the picture could not be encoded");
  WriteFileAtomically(file, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void WriteBoardGamePictures(Database& db, const fs::path& dataRoot) {
  WriteCardLogos(db, dataRoot);
  WriteScoreSheetPicture(dataRoot);
}

}  // namespace tvr::demo
