#pragma once
// The drawing of a box score page (common/pages/box_score_model.h) with QPainter:
// the same drawing goes to the window, to a picture and to the printer.
// Column n of a row lies at n - 1 average character widths of the row's
// font. The face is the surface's own: the picture's bold serif, the
// printer's current font; the page sets only sizes and bold.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include "common/pages/box_score_model.h"

class QPrinter;

namespace tvr {

// The page picture as the window designs it: 12242 x 16562 twips.
QSize BoxScorePageSize();

// The font the page picture starts in, as the box score windows design it:
// "Times New Roman" 8.25 points bold.
QFont BoxScorePictureFont();

// The font `row` is drawn in on a surface whose current font is `current`.
QFont BoxScoreRowFont(const BoxScoreRow& row, const QFont& current);

// The surface's current font after the page was drawn on a surface that
// started in `start`: what the next drawing on it starts in.
QFont BoxScoreFontAfter(const BoxScorePage& page, const QFont& start);

// Draws the page from the painter's origin in black, on a surface whose
// current font is `start`. Returns the size the drawing took, in the
// painter's device units.
QSize PaintBoxScore(QPainter& painter, const BoxScorePage& page, const QFont& start);

// The page on a white picture of the designed size, grown where a long
// line score or footer row needs more room; the picture starts in `start`.
QImage BoxScoreImage(const BoxScorePage& page, const QFont& start = BoxScorePictureFont());

// Prints the page on one sheet of the printer (which may write a PDF file),
// scaled down when it would not fit, in the printer's current font: the
// font a painter on it starts with. False with `error` when the printer
// could not be started.
bool PrintBoxScorePage(QPrinter& printer, const BoxScorePage& page, QString* error = nullptr);

// The size a report grid's picture takes on paper, in device pixels of a
// printer of the given resolution: its size in hundredths of a millimetre
// taken as twips, a third of it (about 0.59 of its size on screen).
QSizeF GridPrintSize(const QImage& picture, double printerDpiX, double printerDpiY);

// Prints a report grid's picture at the top left corner of one sheet in its
// GridPrintSize, scaled down in proportion only where that would not fit.
bool PrintPicture(QPrinter& printer, const QImage& picture, QString* error = nullptr);

}  // namespace tvr
