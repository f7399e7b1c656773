/*
 * Paints a report grid, or a block of it, into a new image. It first sums row heights and column
 * widths into pixel edges, which fix the image's size, then draws the block's cells from those
 * edges. Merged rows are drawn once, as one tall cell cut to the block.
 */
#include "common/ui/report_grid_painter.h"

#include <QPainter>
#include <vector>

#include "common/ui/text.h"
#include "common/ui/window_units.h"

namespace tvr {

QImage ReportGridImage(const ReportGrid& grid, const QFont& font, std::optional<GridBlock> block, bool gridLines) {
  // Both ends of a block are inclusive, hence the - 1 for the whole grid.
  const GridBlock b = block.value_or(GridBlock{0, 0, grid.Rows() - 1, grid.Columns() - 1});
  // Pixel edges of the rows and columns in the picture; a row or column
  // outside the block takes no room.
  std::vector<int> top(static_cast<size_t>(grid.Rows()) + 1, 0), left(static_cast<size_t>(grid.Columns()) + 1, 0);
  // With three rows of 20 pixels and a block of rows 1 to 2, the edges are 0, 0, 20, 40, so the
  // block starts at the picture's top.
  for (int r = 0; r < grid.Rows(); ++r) {
    const bool in = r >= b.FirstRow && r <= b.LastRow;
    top[static_cast<size_t>(r) + 1] =
        top[static_cast<size_t>(r)] + (in ? Twips(grid.RowHeights[static_cast<size_t>(r)]) : 0);
  }
  for (int c = 0; c < grid.Columns(); ++c) {
    const bool in = c >= b.FirstColumn && c <= b.LastColumn;
    left[static_cast<size_t>(c) + 1] =
        left[static_cast<size_t>(c)] + (in ? Twips(grid.ColumnWidths[static_cast<size_t>(c)]) : 0);
  }
  const int width = left.back(), height = top.back();
  // The extra pixel holds the last right and bottom lines, which drawRect puts one pixel beyond
  // the cell. It also keeps a grid without rows or columns from giving an empty image.
  QImage image(std::max(1, width + 1), std::max(1, height + 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  const QColor lineColour = BgrColor(0x404040);
  for (int c = b.FirstColumn; c <= b.LastColumn; ++c) {
    for (int r = b.FirstRow; r <= b.LastRow; ++r) {
      if (grid.RowHeights[static_cast<size_t>(r)] == 0 || grid.ColumnWidths[static_cast<size_t>(c)] == 0) continue;
      auto [first, last] = grid.MergedSpan(r, c);
      // A span of rows 2 to 5 in a block that starts at row 3 is cut to 3 to 5 and drawn at row 3.
      first = std::max(first, b.FirstRow);
      last = std::min(last, b.LastRow);
      if (first != r) continue;  // drawn with the span's first row
      const QRect cell(left[static_cast<size_t>(c)], top[static_cast<size_t>(first)],
                       left[static_cast<size_t>(c) + 1] - left[static_cast<size_t>(c)],
                       top[static_cast<size_t>(last) + 1] - top[static_cast<size_t>(first)]);
      const ReportCell& content = grid.At(r, c);
      QFont cellFont = font;
      cellFont.setBold(content.Bold || font.bold());
      painter.setFont(cellFont);
      painter.setPen(content.Red ? QColor(255, 0, 0) : QColor(Qt::black));
      const Qt::Alignment align = (content.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
      // A text too wide for its cell takes a second line, as in the window.
      painter.drawText(cell.adjusted(3, 0, -3, 0), static_cast<int>(align) | Qt::TextWordWrap, Text(content.Text));
      if (gridLines) {
        painter.setPen(lineColour);
        // The painter has no brush, so this is an outline and leaves the text standing.
        painter.drawRect(cell);
      }
    }
  }
  return image;
}

}  // namespace tvr
