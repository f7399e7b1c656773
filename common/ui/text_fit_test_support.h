#pragma once
// Whether a window shows its texts whole: every label, button, check box,
// combo box, line edit, group box title, grid heading and grid cell shown in
// it is measured with its own font against the room its widget gives, and
// the caption against the width its title bar needs (CaptionWidth). The
// window is measured as it stands, so fill and show it first.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QWidget>
#include <string>
#include <vector>

#include "common/ui/widgets.h"

namespace tvr::testing_support {

namespace text_fit {

inline std::string Describe(const QWidget& w, const QString& text, int needed, int room) {
  const QString name = w.objectName().isEmpty() ? QString(w.metaObject()->className()) : w.objectName();
  return (name + " \"" + QString(text).replace('\n', "|") + "\" needs " + QString::number(needed) + " px, has " +
          QString::number(room))
      .toStdString();
}

// The widest line of `text`.
inline int Widest(const QFontMetrics& fm, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, fm.horizontalAdvance(line));
  return widest;
}

inline void CheckLabel(const QLabel& l, std::vector<std::string>& cut) {
  if (l.text().isEmpty() || !l.pixmap().isNull()) return;
  if (l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()))) return;
  const QFontMetrics fm(l.font());
  const QRect room = l.contentsRect();
  if (l.wordWrap()) {
    const int needed = l.heightForWidth(l.width());
    if (needed > l.height()) cut.push_back(Describe(l, l.text(), needed, l.height()) + " (height)");
    return;
  }
  const int indent = l.indent() >= 0 ? l.indent() : (l.frameWidth() > 0 ? fm.horizontalAdvance('x') / 2 : 0);
  const int width = room.width() - 2 * l.margin() - indent;
  const int widest = Widest(fm, l.text());
  if (widest > width) cut.push_back(Describe(l, l.text(), widest, width));
  const int lines = static_cast<int>(l.text().count('\n')) + 1;
  const int height = lines * fm.height() + (lines - 1) * fm.leading();
  // A pixel or two of a line's own spacing may go.
  if (height > room.height() + 2) cut.push_back(Describe(l, l.text(), height, room.height()) + " (height)");
}

inline void CheckButton(const QAbstractButton& b, std::vector<std::string>& cut) {
  if (b.text().isEmpty()) return;
  if (qobject_cast<const QCheckBox*>(&b) != nullptr || qobject_cast<const QRadioButton*>(&b) != nullptr) {
    if (b.sizeHint().width() > b.width()) cut.push_back(Describe(b, b.text(), b.sizeHint().width(), b.width()));
    return;
  }
  const QFontMetrics fm(b.font());
  const QString text = QString(b.text()).remove('&');
  // A push button's text has the room its style leaves inside the frame
  // and padding; another button keeps a few pixels for its frame.
  int room = b.width() - 6;
  if (qobject_cast<const QPushButton*>(&b) != nullptr) {
    QStyleOptionButton option;
    option.initFrom(&b);
    option.text = b.text();
    room = b.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &b).width();
  }
  const int widest = Widest(fm, text);
  if (widest > room) cut.push_back(Describe(b, text, widest, room));
}

inline void CheckTable(const QTableWidget& t, std::vector<std::string>& cut) {
  const QHeaderView* header = t.horizontalHeader();
  for (int c = 0; c < t.columnCount(); ++c) {
    if (t.isColumnHidden(c)) continue;
    const int room = CellTextWidth(t, t.columnWidth(c));
    if (header->isVisible()) {
      if (const QTableWidgetItem* h = t.horizontalHeaderItem(c); h != nullptr && !h->text().isEmpty()) {
        const int needed = QFontMetrics(header->font()).horizontalAdvance(h->text());
        if (needed > room) cut.push_back(Describe(t, "heading " + h->text(), needed, room));
      }
    }
    for (int r = 0; r < t.rowCount(); ++r) {
      const QTableWidgetItem* item = t.item(r, c);
      if (item == nullptr || item->text().isEmpty() || t.isRowHidden(r) || t.columnSpan(r, c) > 1) continue;
      int rowHeight = 0;
      for (int k = r; k < r + t.rowSpan(r, c); ++k) rowHeight += t.isRowHidden(k) ? 0 : t.rowHeight(k);
      const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : t.font();
      const QFontMetrics fm(font);
      // A cell that wraps its text needs each word to fit and every line
      // to find room in the row.
      QString widestPart = item->text();
      if (t.wordWrap()) {
        const int height = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text()).height();
        if (height > rowHeight - 2) cut.push_back(Describe(t, item->text(), height, rowHeight) + " (height)");
        widestPart.replace('\n', ' ');
        int widestWord = 0;
        for (const QString& word : widestPart.split(' ')) widestWord = std::max(widestWord, fm.horizontalAdvance(word));
        if (widestWord > room) cut.push_back(Describe(t, item->text(), widestWord, room));
        continue;
      }
      const int needed = Widest(fm, item->text());
      if (needed > room) cut.push_back(Describe(t, item->text(), needed, room));
    }
  }
}

// Where a one-line label draws its text, in its parent's coordinates: the
// text's width and height placed in the label's room by its alignment.
inline QRect TextPlace(const QLabel& l) {
  const QFontMetrics fm(l.font());
  const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  const int lines = static_cast<int>(l.text().count('\n')) + 1;
  const QSize size(Widest(fm, l.text()), lines * fm.height() + (lines - 1) * fm.leading());
  return QStyle::alignedRect(l.layoutDirection(), l.alignment(), size, room).translated(l.pos());
}

// Labels side by side in one parent whose texts run into each other, as a
// mark set beside a heading: both drawn whole, yet one over the other.
// Labels of different parents are not compared: a frame shown over another
// (the flip cards over the ballpark picture) hides what lies under it.
inline void CheckNeighbours(const std::vector<const QLabel*>& labels, std::vector<std::string>& cut) {
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const QLabel& a = *labels[i];
      const QLabel& b = *labels[j];
      if (a.parentWidget() != b.parentWidget()) continue;
      const QRect overlap = TextPlace(a).intersected(TextPlace(b));
      // A pixel of the lines' spacing above and below may touch.
      if (overlap.width() <= 0 || overlap.height() <= 2) continue;
      cut.push_back(Describe(a, a.text(), overlap.width(), 0) + " runs into \"" + b.text().toStdString() + "\"");
    }
}

}  // namespace text_fit

// The texts of `window` that its widgets cut, one line each; empty when
// every text shows whole.
inline std::vector<std::string> CutTexts(const QWidget& window) {
  std::vector<std::string> cut;
  std::vector<const QLabel*> oneLine;
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  for (const QWidget* w : widgets) {
    if (!w->isVisibleTo(&window) || w->width() <= 0) continue;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      text_fit::CheckLabel(*l, cut);
      if (!l->text().isEmpty() && l->pixmap().isNull() && !l->wordWrap() && !Qt::mightBeRichText(l->text()))
        oneLine.push_back(l);
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text_fit::CheckButton(*b, cut);
    if (const auto* t = qobject_cast<const QTableWidget*>(w)) text_fit::CheckTable(*t, cut);
    if (const auto* c = qobject_cast<const QComboBox*>(w); c != nullptr && !c->currentText().isEmpty()) {
      // The text and the drop-down arrow.
      const int needed = QFontMetrics(c->font()).horizontalAdvance(c->currentText()) + 24;
      if (needed > c->width()) cut.push_back(text_fit::Describe(*c, c->currentText(), needed, c->width()));
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w); e != nullptr && !e->text().isEmpty()) {
      const int needed = QFontMetrics(e->font()).horizontalAdvance(e->text()) + 6;
      if (needed > e->width()) cut.push_back(text_fit::Describe(*e, e->text(), needed, e->width()));
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w); g != nullptr && !g->title().isEmpty()) {
      const int needed = QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16;
      if (needed > g->width()) cut.push_back(text_fit::Describe(*g, g->title(), needed, g->width()));
    }
  }
  text_fit::CheckNeighbours(oneLine, cut);
  if (window.isWindow() && !window.windowTitle().isEmpty()) {
    const int needed = CaptionWidth(window, window.windowTitle());
    if (needed > window.width())
      cut.push_back(text_fit::Describe(window, "caption " + window.windowTitle(), needed, window.width()));
  }
  return cut;
}

}  // namespace tvr::testing_support
