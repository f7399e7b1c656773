/*
 * Creates child controls at a given geometry and holds the colour, caption and grid helpers that
 * go with them. The coloured label takes its colours from a style sheet, while panels, captions
 * and graphical buttons change a copy of the control's palette and set it back. The measuring
 * functions work from fonts and style metrics, so their results follow the style in use.
 */
#include "common/ui/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include "common/ui/window_fonts.h"

namespace tvr {

QFont MakeFont(const QString& family, double points, bool bold) {
  QFont font(WindowFontFamily(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// QColor::name() gives #rrggbb without the alpha, so a half-transparent colour comes out opaque
// here.
QString ColourStyle(const QColor& fore, const QColor& back) {
  return QString("color: %1; background-color: %2;").arg(fore.name(), back.name());
}

QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  return label;
}

QLabel* MakeLabel(QWidget* parent, const QRect& geometry, const QString& text, const QColor& fore, const QColor& back,
                  const QFont& font, Qt::Alignment align) {
  QLabel* label = MakeLabel(parent, geometry, text);
  label->setFont(font);
  label->setAlignment(align);
  // Just an alpha of 0 counts as transparent. The style sheet then names no background at all,
  // since its name alone would read as solid black for QColor(0, 0, 0, 0).
  const bool filled = back.alpha() != 0;
  label->setAutoFillBackground(filled);
  label->setStyleSheet(filled ? ColourStyle(fore, back) : QString("color: %1;").arg(fore.name()));
  return label;
}

void SetCaptionColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::WindowText, colour);
  // darker(140) divides the brightness by 1.4: white, 255, becomes a grey of about 182. Child
  // controls inherit the palette, and a disabled one among them picks this group by itself.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, colour.darker(140));
  widget->setPalette(palette);
}

void UseSystemColours(QWidget* widget) {
  // Every colour marked as set: a palette that sets none inherits the window's.
  QPalette palette = QApplication::palette();
  palette.setResolveMask(~QPalette::ResolveMask(0));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

QFrame* MakePanel(QWidget* parent, const QRect& geometry, const QColor& back) {
  auto* frame = new QFrame(parent);
  frame->setGeometry(geometry);
  frame->setFrameShape(QFrame::Box);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, back);
  // A plain box frame is drawn in the WindowText colour. Labels put in the panel inherit this grey
  // as their text colour unless they are given their own.
  palette.setColor(QPalette::WindowText, QColor(200, 200, 200));
  frame->setPalette(palette);
  return frame;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  return button;
}

void MakeGraphical(QPushButton* button, QStyle::StandardPixmap picture, const QColor& back) {
  button->setIcon(button->style()->standardIcon(picture, nullptr, button));
  if (!back.isValid()) return;
  QPalette palette = button->palette();
  palette.setColor(QPalette::Button, back);
  button->setPalette(palette);
}

QColor SystemWindowColour() { return QApplication::palette().color(QPalette::Base); }

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, const QRect& geometry) {
  auto* box = new QGroupBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& text, const QRect& geometry) {
  auto* box = new QCheckBox(text, parent);
  box->setGeometry(geometry);
  return box;
}

QRadioButton* MakeRadioButton(QWidget* parent, QButtonGroup* group, const QString& text, const QRect& geometry) {
  auto* radio = new QRadioButton(text, parent);
  radio->setGeometry(geometry);
  // The group only links the buttons and the parent owns them. With no id given, QButtonGroup
  // assigns negative ones, so callers cannot take an id for a position.
  group->addButton(radio);
  return radio;
}

QComboBox* MakeComboBox(QWidget* parent, const QStringList& items, const QRect& geometry) {
  auto* list = new QComboBox(parent);
  list->addItems(items);
  list->setEditable(false);
  list->setGeometry(geometry);
  return list;
}

int CaptionWidth(const QWidget& window, const QString& caption) {
  return QFontMetrics(MakeFont("Sans Serif", 9, true), &window).horizontalAdvance(caption) + kTitleBarOwnRoom;
}

QTableWidget* MakeListGrid(QWidget* parent, int rows, int columns, const QRect& geometry) {
  auto* grid = new QTableWidget(rows, columns, parent);
  grid->setGeometry(geometry);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  // Measured once, from the font the grid has now: a font 14 pixels high gives rows of 20. A font
  // set later leaves the row height as it is.
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 6);
  return grid;
}

int CellTextWidth(const QTableView& grid, int cellWidth) {
  // The item view insets its text by this margin on both sides. With a style margin of 2 and grid
  // lines shown, a cell of 100 leaves 100 - 1 - 2 * 3 = 93 pixels.
  const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
  return cellWidth - (grid.showGrid() ? 1 : 0) - 2 * margin;
}

void PlaceCurrentCellBelowList(QTableWidget& grid, int listed) {
  // Without scrolling to it, now or (for a grid not yet shown) when shown.
  const bool autoScroll = grid.hasAutoScroll();
  grid.setAutoScroll(false);
  // Rows count from 0, so after 24 listed rows the first one below is row 24. A list that fills
  // the grid has no row below it, and -1 leaves no current cell.
  grid.setCurrentCell(listed < grid.rowCount() ? listed : -1, 0);
  grid.setAutoScroll(autoScroll);
  // Setting the current cell also selects its row, so the selection is cleared after it, not
  // before.
  grid.clearSelection();
  grid.scrollToTop();
}

}  // namespace tvr
