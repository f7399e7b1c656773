#include "common/ui/grid_reports.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTableWidget>
#include <algorithm>
#include <optional>

#include "common/formats/number_format.h"
#include "common/ui/message_boxes.h"
#include "common/ui/picture_files.h"
#include "common/ui/report_grid_painter.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// The grid alignment codes 0..9.
constexpr Qt::Alignment kAlignments[] = {
    /* 0 left top */ Qt::AlignLeft | Qt::AlignTop,
    /* 1 left centre */ Qt::AlignLeft | Qt::AlignVCenter,
    /* 2 left bottom */ Qt::AlignLeft | Qt::AlignBottom,
    /* 3 centre top */ Qt::AlignHCenter | Qt::AlignTop,
    /* 4 centre centre */ Qt::AlignCenter,
    /* 5 centre bottom */ Qt::AlignHCenter | Qt::AlignBottom,
    /* 6 right top */ Qt::AlignRight | Qt::AlignTop,
    /* 7 right centre */ Qt::AlignRight | Qt::AlignVCenter,
    /* 8 right bottom */ Qt::AlignRight | Qt::AlignBottom,
    /* 9 general */ Qt::AlignLeft | Qt::AlignVCenter,
};

QImage ToClipboard(const QImage& picture) {
  if (QClipboard* clipboard = QApplication::clipboard()) clipboard->setImage(picture);
  return picture;
}

}  // namespace

ReportGrid GridOfTable(const QTableWidget& table) {
  ReportGrid grid(table.rowCount(), table.columnCount(), 0, 0);
  for (int r = 0; r < table.rowCount(); ++r)
    grid.RowHeights[static_cast<size_t>(r)] = table.isRowHidden(r) ? 0 : table.rowHeight(r) * kTwipsPerPixel;
  for (int c = 0; c < table.columnCount(); ++c)
    grid.ColumnWidths[static_cast<size_t>(c)] = table.isColumnHidden(c) ? 0 : table.columnWidth(c) * kTwipsPerPixel;
  for (int r = 0; r < table.rowCount(); ++r) {
    for (int c = 0; c < table.columnCount(); ++c) {
      const QTableWidgetItem* item = table.item(r, c);
      if (item == nullptr) continue;
      ReportCell& cell = grid.At(r, c);
      cell.Text = Cp1252(item->text());
      cell.Bold = item->font().bold();
      cell.Red = item->foreground().color() == QColor(255, 0, 0);
      cell.Centred = (item->textAlignment() & Qt::AlignHCenter) != 0;
    }
  }
  return grid;
}

QImage CopyGrid(const QTableWidget& table) { return ToClipboard(ReportGridImage(GridOfTable(table), table.font())); }

QImage CopySelectedPictureToClipboard(const QTableWidget& table) {
  const auto ranges = table.selectedRanges();
  std::optional<GridBlock> block;
  if (ranges.size() == 1 && ranges.first().rowCount() * ranges.first().columnCount() > 1) {
    const auto& r = ranges.first();
    block = GridBlock{r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
  }
  return ToClipboard(ReportGridImage(GridOfTable(table), table.font(), block));
}

void SetGridTitle(QTableWidget& table, const std::vector<std::string>& captions) {
  const int columns = std::max(1, table.columnCount());
  for (size_t i = 0; i < captions.size(); ++i) {
    const int row = static_cast<int>(i) / columns, column = static_cast<int>(i) % columns;
    if (row >= table.rowCount()) break;
    if (table.item(row, column) == nullptr) table.setItem(row, column, new QTableWidgetItem);
    table.item(row, column)->setText(Text(captions[i]));
  }
}

void SetColAlign(QTableWidget& table, const std::vector<int>& align) {
  for (size_t c = 0; c < align.size() && static_cast<int>(c) < table.columnCount(); ++c) {
    const int code = align[c] >= 0 && align[c] <= 9 ? align[c] : 9;
    for (int r = 0; r < table.rowCount(); ++r) {
      if (table.item(r, static_cast<int>(c)) == nullptr) table.setItem(r, static_cast<int>(c), new QTableWidgetItem);
      table.item(r, static_cast<int>(c))->setTextAlignment(kAlignments[code]);
    }
  }
}

void SetColSize(QTableWidget& table, const std::vector<double>& percentages) {
  const double width = table.width() * kTwipsPerPixel;
  for (size_t c = 0; c < percentages.size() && static_cast<int>(c) < table.columnCount(); ++c)
    table.setColumnWidth(static_cast<int>(c), Twips(static_cast<int>(RoundHalfEven(percentages[c] * width / 100))));
}

void ShowReportGrid(QTableWidget& t, const ReportGrid& grid, const QFont& font) {
  t.hide();
  t.clearSpans();
  t.clearContents();
  t.setRowCount(grid.Rows());
  t.setColumnCount(grid.Columns());
  for (int r = 0; r < grid.Rows(); ++r) {
    const int height = grid.RowHeights[static_cast<size_t>(r)];
    t.setRowHidden(r, height == 0);
    if (height > 0) t.setRowHeight(r, Twips(height));
  }
  for (int c = 0; c < grid.Columns(); ++c) t.setColumnWidth(c, Twips(grid.ColumnWidths[static_cast<size_t>(c)]));
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Columns(); ++c) {
      const ReportCell& cell = grid.At(r, c);
      auto* item = new QTableWidgetItem(Text(cell.Text));
      QFont cellFont = font;
      if (cell.Bold) cellFont.setBold(true);
      item->setFont(cellFont);
      if (cell.Red) item->setForeground(QColor(255, 0, 0));
      item->setTextAlignment((cell.Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      t.setItem(r, c, item);
    }
  }
  // Equal names and letters of neighbouring rows show as one tall cell.
  for (int c : grid.MergedColumns) {
    for (int r = 0; r < grid.Rows(); ++r) {
      if (grid.RowHeights[static_cast<size_t>(r)] == 0) continue;
      const auto [first, last] = grid.MergedSpan(r, c);
      if (first == r && last > r) t.setSpan(r, c, last - r + 1, 1);
      r = std::max(r, last);
    }
  }
  // A heading that takes two lines ("PH Subs") gets the room for them where
  // the window's font is larger than the design's; Qt would cut it to "PH ...".
  for (int r = 0; r < grid.Rows(); ++r) {
    if (t.isRowHidden(r)) continue;
    for (int c = 0; c < grid.Columns(); ++c) {
      const QTableWidgetItem* item = t.item(r, c);
      if (item == nullptr || item->text().isEmpty() || t.rowSpan(r, c) > 1 || t.columnSpan(r, c) > 1) continue;
      const QRect needed =
          QFontMetrics(item->font())
              .boundingRect(QRect(0, 0, CellTextWidth(t, t.columnWidth(c)), 10000), Qt::TextWordWrap, item->text());
      if (needed.height() + 4 > t.rowHeight(r)) t.setRowHeight(r, needed.height() + 4);
    }
  }
  t.show();
}

namespace {

// Qt keeps what its file dialogs last showed (the folder, the folders
// before it, the view) in the person's settings, QtProject.conf in the
// home's .config, as each dialog closes, and opens the next one of the
// program where the last was left. The programs write nothing into the
// person's home unasked: settings of the person's scope go where nothing
// can be written, or read.
void KeepNoDialogSettings() {
  static const bool kept = [] {
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)kept;
}

// The data root: the programs' current folder.
QString DataRootFolder() { return QDir::currentPath(); }

}  // namespace

ChooseSaveFileDialog StandardSaveDialog(QWidget* parent, const QString& saveTitle) {
  return [parent, saveTitle] {
    KeepNoDialogSettings();
    QFileDialog dialog(parent, saveTitle, DataRootFolder(), "Report Files (*.bmp)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("bmp");
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
}

QString StandardOpenDialog(QWidget* parent, const QString& title, const QString& filter) {
  KeepNoDialogSettings();
  return QFileDialog::getOpenFileName(parent, title, DataRootFolder(), filter);
}

AskPrinterDialog StandardPrintDialog(QWidget* parent) {
  return [parent](QPrinter& printer) {
    KeepNoDialogSettings();
    QPrintDialog dialog(&printer, parent);
    // A print to a file is offered in the data root, under the name Qt
    // gives it; Qt offers the person's home where the current folder is
    // not inside it.
    if (auto* file = dialog.findChild<QLineEdit*>("filename"); file != nullptr && printer.outputFileName().isEmpty()) {
      const QString name = QFileInfo(file->text()).fileName();
      file->setText(QDir(DataRootFolder()).filePath(name.isEmpty() ? QStringLiteral("print.pdf") : name));
    }
    return dialog.exec() == QDialog::Accepted;
  };
}

ShowErrorBox StandardErrorBox(QWidget* parent) {
  return [parent](const QString& text, const QString& title) {
    ShowMessageBox(parent, QMessageBox::Information, title, text);
  };
}

bool SaveReportPicture(const QImage& picture, const ChooseSaveFileDialog& choose, const ShowErrorBox& showError,
                       const QString& errorTitle) {
  QString file = choose();
  if (file.isEmpty()) return false;
  // A bitmap under the ending the dialog's filter shows, whatever was typed.
  if (!file.endsWith(".bmp", Qt::CaseInsensitive)) file += ".bmp";
  const std::string error = SavePicture(picture, file.toStdString(), PictureFormat::Bmp);
  if (error.empty()) return true;
  showError(Text(error), errorTitle);
  return false;
}

bool PrintReport(const AskPrinterDialog& ask, const std::function<bool(QPrinter&, QString*)>& print,
                 const ShowErrorBox& showError) {
  QPrinter printer(QPrinter::HighResolution);
  // Cancel in the printer dialog prints nothing: the person said no.
  if (!ask(printer)) return false;
  QString error;
  if (print(printer, &error)) return true;
  showError(error, "Tolvara");
  return false;
}

}  // namespace tvr
