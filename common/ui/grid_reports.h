#pragma once
// The report routines of any grid window: its picture on the clipboard
// (whole, or the selected block), and its title row, column alignments and
// column widths set from lists.

#include <QImage>
#include <string>
#include <vector>

#include "common/report_grid.h"

class QTableWidget;

namespace tvr {

// The cells of a table as a report grid: texts, bold, red, centred, and the
// sizes of its rows and columns (a hidden row or column has size 0).
ReportGrid GridOfTable(const QTableWidget& table);

// `CopyGrid`: the picture of the whole table on the clipboard.
QImage CopyGrid(const QTableWidget& table);
// `CopySelectedPictureToClipboard`: the selected block (the whole table
// when one cell or none is selected) on the clipboard.
QImage CopySelectedPictureToClipboard(const QTableWidget& table);

// `SetGridTitle`: cell number i, counted along the rows from the top-left
// cell, takes captions[i].
void SetGridTitle(QTableWidget& table, const std::vector<std::string>& captions);
// `SetColAlign`: column i takes the grid alignment code align[i] (0 left
// top .. 8 right bottom, 9 general).
void SetColAlign(QTableWidget& table, const std::vector<int>& align);
// `SetColSize`: column i is percentages[i] of the table's width, rounded to
// a whole twip, halves to even.
void SetColSize(QTableWidget& table, const std::vector<double>& percentages);

}  // namespace tvr
