#pragma once
// Pictures of a report grid (common/pages/report_grid.h), drawn from the grid's
// cells rather than grabbed from the screen, so rows and columns scrolled out
// of view are in them and rows or columns of size 0 are not.

#include <QFont>
#include <QImage>
#include <optional>

#include "common/pages/report_grid.h"

namespace tvr {

// The picture of the whole grid, or of a block of it; grid lines in dark
// grey (&H00404040&) when asked for.
QImage ReportGridImage(const ReportGrid& grid, const QFont& font, std::optional<GridBlock> block = std::nullopt,
                       bool gridLines = true);

}  // namespace tvr
