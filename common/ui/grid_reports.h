#pragma once
// The report routines of any grid window: its picture on the clipboard
// (whole, or the selected block), and its title row, column alignments and
// column widths set from lists.

#include <QImage>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "common/pages/report_grid.h"

class QFont;
class QPrinter;
class QTableWidget;
class QWidget;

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

// A report grid shown in a table: its texts, bold, red and centred cells,
// the row heights (a row of height 0 hidden), the column widths and the
// merged runs of equal cells of its merged columns, in `font`.
void ShowReportGrid(QTableWidget& table, const ReportGrid& grid, const QFont& font);

// The dialogs a report window asks; tests put their own in. An empty name
// or false is Cancel.
using ChooseSaveFileDialog = std::function<QString()>;
using AskPrinterDialog = std::function<bool(QPrinter& printer)>;
using ShowErrorBox = std::function<void(const QString& text, const QString& title)>;

// The standard dialogs over `parent`: a save dialog with `saveTitle` for
// bitmaps ("Report Files (*.bmp)"), the print dialog, an information box.
// The file dialogs open in the data root (the programs' current folder),
// wherever the person left the one before; a print to a file is offered
// there; and none keeps anything in the person's settings.
ChooseSaveFileDialog StandardSaveDialog(QWidget* parent, const QString& saveTitle);
AskPrinterDialog StandardPrintDialog(QWidget* parent);
// The standard open dialog over `parent`: the file chosen, or empty.
QString StandardOpenDialog(QWidget* parent, const QString& title, const QString& filter);
ShowErrorBox StandardErrorBox(QWidget* parent);

// A report's picture saved as a bitmap under the name chosen, ".bmp" added
// when the name does not end in it. Cancel saves nothing; a failure is shown under `errorTitle`. True when
// saved.
bool SaveReportPicture(const QImage& picture, const ChooseSaveFileDialog& choose, const ShowErrorBox& showError,
                       const QString& errorTitle);

// The printer dialog, then `print` on the printer chosen; Cancel prints
// nothing (false). A printer that fails is shown under "Tolvara".
bool PrintReport(const AskPrinterDialog& ask, const std::function<bool(QPrinter&, QString*)>& print,
                 const ShowErrorBox& showError);

}  // namespace tvr
