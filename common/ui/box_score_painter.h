#pragma once
// The drawing of a box score page (common/pages/box_score_model.h) with QPainter:
// the same drawing goes to the window, to a picture and to the printer.
// Column n of a row lies at n - 1 average character widths of the row's
// font; the page font is the box score's bold serif.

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

// The page's font at a size in points.
QFont BoxScoreFont(int points);

// Draws the page from the painter's origin in black. Returns the size the
// drawing took, in the painter's device units.
QSize PaintBoxScore(QPainter& painter, const BoxScorePage& page);

// The page on a white picture of the designed size, grown where a long
// line score or footer row needs more room.
QImage BoxScoreImage(const BoxScorePage& page);

// Prints the page on one sheet of the printer (which may write a PDF file),
// scaled down when it would not fit. False with `error` when the printer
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
