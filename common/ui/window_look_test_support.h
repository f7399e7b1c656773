#pragma once
// A look at a window as it shows itself: every caption of a label, a
// button, a check box, an option button or a frame must fit the room its
// control gives it in the font it is drawn in, and the window must fit a
// 1280 x 1024 screen. A font that stands in for the designs' faces can be
// wider than theirs; this finds the captions it cuts.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ui/widgets.h"
#include "gtest/gtest.h"

namespace tvr::testing_support {

// Each text of `window` that its control cuts, as "Kind "text": needs N px,
// has M"; none when all fit. Controls hidden in the window are passed over.
inline std::vector<std::string> CutTexts(QWidget& window) {
  std::vector<std::string> cut;
  const auto note = [&](const char* kind, const QString& text, int needs, int has) {
    cut.push_back(std::string(kind) + " \"" + text.toStdString() + "\": needs " + std::to_string(needs) + " px, has " +
                  std::to_string(has));
  };
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    const QFontMetrics metrics(w->font());
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      // Every tab on the bar, none behind its scroll buttons.
      const int needs = tabs->tabBar()->sizeHint().width();
      if (needs > tabs->width()) note("tabs", tabs->tabText(0) + "...", needs, tabs->width());
      continue;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      // Every command on the bar itself, none behind its overflow button.
      for (QAction* action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (action->isVisible() && !action->isSeparator() && (place.isEmpty() || !bar->rect().contains(place)))
          note("menu bar command", action->text(), place.right() + 1, bar->width());
      }
      continue;
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      // A list's cells: the text and the item view's margins on both sides.
      const QFontMetrics itemMetrics(tree->font());
      const int margins = (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) * 2;
      for (int i = 0; i < tree->topLevelItemCount(); ++i)
        for (int c = 0; c < tree->columnCount(); ++c) {
          const QString text = tree->topLevelItem(i)->text(c);
          const int needs = itemMetrics.horizontalAdvance(text) + margins;
          if (!text.isEmpty() && !tree->isColumnHidden(c) && needs > tree->columnWidth(c))
            note("list cell", text, needs, tree->columnWidth(c));
        }
      continue;
    }
    if (auto* table = qobject_cast<QTableWidget*>(w)) {
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0, span = 1; c < table->columnCount(); c += span) {
          // A merged cell spans the columns it covers; what it covers is not shown.
          span = std::max(1, table->columnSpan(r, c));
          const QTableWidgetItem* item = table->item(r, c);
          if (item == nullptr || item->text().isEmpty() || table->isColumnHidden(c) || table->isRowHidden(r)) continue;
          int width = 0;
          for (int k = c; k < c + span && k < table->columnCount(); ++k) width += table->columnWidth(k);
          const int room = CellTextWidth(*table, width);
          const QFontMetrics itemMetrics(item->font());
          if (table->wordWrap() && item->text().contains(' ')) {
            // A wrapped caption must fit the row's height instead.
            const int height =
                itemMetrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text()).height();
            if (height > table->rowHeight(r)) note("grid cell (lines)", item->text(), height, table->rowHeight(r));
            continue;
          }
          const int needs = itemMetrics.horizontalAdvance(item->text());
          if (needs > room) note("grid cell", item->text(), needs, room);
        }
      continue;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      const QString text = label->text();
      if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text) || !label->pixmap().isNull()) continue;
      const QRect room = label->contentsRect();
      const int needs = metrics.horizontalAdvance(text) - 1;
      if (needs > room.width()) note("label", text, needs, room.width());
      if (metrics.ascent() + metrics.descent() > room.height() + 2)
        note("label (height)", text, metrics.ascent() + metrics.descent(), room.height());
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      if (box->title().isEmpty()) continue;
      const int needs = metrics.horizontalAdvance(box->title()) + 2 * metrics.averageCharWidth();
      if (needs > box->width()) note("frame", box->title(), needs, box->width());
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      const QString text = button->text();
      if (text.isEmpty()) continue;
      int needs = metrics.horizontalAdvance(QString(text).remove('&'));
      if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
        needs += button->style()->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth,
                                              &option, button) +
                 button->style()->pixelMetric(
                     check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, &option, button);
      } else if (qobject_cast<QPushButton*>(w)) {
        needs += 6;                                                             // the button's frame
        if (!button->icon().isNull()) needs += button->iconSize().width() + 4;  // a picture before the caption
      } else {
        continue;
      }
      if (needs > button->width()) note("button", text, needs, button->width());
    }
  }
  return cut;
}

// Whether the window, its frame included, fits a 1280 x 1024 screen.
inline bool FitsTheScreen(const QWidget& window) {
  constexpr int kFrameAndTitle = 40;  // the window manager's title bar and borders
  return window.frameGeometry().width() <= 1280 && window.height() + kFrameAndTitle <= 1024;
}

// Looks at a window as it is shown: no caption cut, the whole window on a
// 1280 x 1024 screen; and saves its picture as `name`.png when
// TVR_SCREENSHOT_DIR names a folder, to be looked at by eye.
inline void LookAt(QWidget& window, const std::string& name) {
  // Laid out as it is shown: a window not shown yet is shown for the look.
  const bool shown = window.isVisible();
  if (!shown) window.show();
  for (const std::string& cut : CutTexts(window)) ADD_FAILURE() << name << ": " << cut;
  EXPECT_TRUE(FitsTheScreen(window)) << name << " is " << window.width() << " x " << window.height();
  if (const char* folder = std::getenv("TVR_SCREENSHOT_DIR")) {
    std::filesystem::create_directories(folder);
    window.grab().save(QString::fromStdString((std::filesystem::path(folder) / (name + ".png")).string()));
  }
  if (!shown) window.hide();
}

}  // namespace tvr::testing_support
