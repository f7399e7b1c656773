#pragma once
// The controls of the windows, made the one way every window makes them:
// placed at fixed pixel geometry (the designs are fixed-size windows), as
// children of `parent`, which owns them. Colours and fonts follow the
// window's own look; these only save each window its copy of the same lines.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;
class QWidget;

namespace tvr {

// A font of `points` (fractions allowed, as the designs give them) in the
// face that stands for the design's `family` (WindowFontFamily).
QFont MakeFont(const QString& family, double points, bool bold = false);

// A style sheet's text and background colours.
QString ColourStyle(const QColor& fore, const QColor& back);

// A label that takes the parent's font and colours.
QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& text = {});
// A label in `fore` on `back` in `font`; a transparent `back` lets the parent
// show through.
QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& text, const QColor& fore, const QColor& back,
                  const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// The room a boxed name keeps before its first letter: some letters (the
// hook of a "J") reach left of where they stand, and the box's edge would
// cut them.
inline constexpr int kBoxedTextIndent = 3;

// The colour of the captions a control and the controls in it draw in the
// window's text colour (frame titles, check boxes, option buttons): for
// captions on a dark background. Disabled ones take a dimmer shade of it.
void SetCaptionColour(QWidget* widget, const QColor& colour);

// A control (a window's menu bar) drawn in the system's colours, not in
// those of the coloured window it stands on.
void UseSystemColours(QWidget* widget);

// A framed panel filled with `back`; its frame is drawn light grey.
QFrame* MakePanel(QWidget* parent, const QRect& geometry, const QColor& back);

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry);
// A command button of the designs' graphical style: a picture (one of the
// style's own) before its caption, on `back`, the background colour its
// design gives it. A graphical button whose design gives none (an invalid
// `back`) keeps the system's button colour.
void MakeGraphical(QPushButton* button, QStyle::StandardPixmap picture, const QColor& back = QColor());
// The system's window colour, as the designs name it: the background of
// text boxes and lists (white in the usual scheme), not a window's face.
QColor SystemWindowColour();
// A captioned frame that groups controls.
QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, const QRect& geometry);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, const QRect& geometry);
// A radio button of `group`, whose buttons exclude each other.
QRadioButton* MakeRadioButton(QWidget* parent, QButtonGroup* group, const QString& text, const QRect& geometry);
// A drop-down list of `items` that cannot be typed into; the first is chosen.
QComboBox* MakeComboBox(QWidget* parent, const QStringList& items, const QRect& geometry);

// The room of a title bar that is not its caption's: the window's icon, its
// buttons and the margins a window manager keeps around them. Some window
// managers (openbox) draw a minimize, a maximize and a close button even on
// a window that asks for none.
inline constexpr int kTitleBarOwnRoom = 125;
// The width `window` needs for its title bar to show `caption` whole. The
// title bar's font is the window manager's, not the window's: it is taken
// to be a bold sans of 9 points, as title bars commonly have.
int CaptionWidth(const QWidget& window, const QString& caption);

// The list grid of a substitution window: rows one text line high, chosen
// whole, never edited, without row numbers.
QTableWidget* MakeListGrid(QWidget* parent, int rows, int columns, const QRect& geometry);
// The width a cell of `grid` that is `cellWidth` wide (its column's, or
// its columns' together) leaves its text: a text wider is cut short with
// "...". The cell loses its grid line and the item view's margin on either
// side.
int CellTextWidth(const QTableView& grid, int cellWidth);

// After a listing of `listed` rows: the current cell on the first row below
// them (no row chosen), the grid shown from its top. The current cell alone
// would scroll the grid to its end, out of sight of the first rows.
void PlaceCurrentCellBelowList(QTableWidget& grid, int listed);

}  // namespace tvr
