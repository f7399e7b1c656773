/*
 * Builds a fixed-size modal dialog with four conversion tabs and runs the conversion of the tab
 * whose button is pressed. A static table gives each tab its texts, extension and format, and one
 * index picks both the row and the tab's boxes. Browsing fills the two boxes; converting reads
 * them back, settles the compression ratio on the JPEG tab, asks before replacing a file and hands
 * the paths to ConvertPicture, whose returned text decides between a success and an error report.
 * The ratio lives in a text box and a scroll bar, and their handlers keep the two in step.
 */
#include "common/ui/picture_converter_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "common/ui/grid_reports.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// The four tabs in their order.
constexpr ConversionTab kTabs[] = {
    {"GifToBmp", "Gif Filename :", "Bitmap Filename :", "Save GifToBmp", "Open Gif to save as Bmp", "gif (*.gif)",
     ".bmp", PictureFormat::Bmp},
    {"BmpToGif", "Bitmap Filename :", "Gif Filename :", "Save BmpToGif", "Open Bmp to save as Gif", "bmp (*.bmp)",
     ".gif", PictureFormat::Gif},
    {"JpegToBmp", "Jpeg Filename :", "Bitmap Filename :", "Save JpegToBmp", "Open Jpg to save as Bmp",
     "jpg (*.jpg *.jpeg)", ".bmp", PictureFormat::Bmp},
    {"BmpToJpeg", "Bitmap Filename :", "Jpeg Filename :", "BmpToJpeg", "Open Bmp to save as Jpg", "bmp (*.bmp)", ".jpg",
     PictureFormat::Jpeg},
};
// The index in kTabs of the row whose target is JPEG. The constructor puts the ratio controls on
// this page and Convert reads them for this tab, so it must follow any reordering of the table.
constexpr int kJpegTab = 3;
constexpr int kMinimumQuality = 20;
constexpr int kMaximumRatio = 130;

std::filesystem::path PathOf(const QString& text) { return std::filesystem::path(text.toStdString()); }

}  // namespace

std::filesystem::path ConversionTarget(const std::filesystem::path& source, const char* extension) {
  std::filesystem::path target = source;
  target.replace_extension(extension);
  return target;
}

// The bar runs to 130 but the quality stops at 100, so 101 to 130 all give the same result: 5
// becomes 20, 65 stays 65 and 130 becomes 100.
int ConversionQuality(int barValue) { return std::clamp(std::max(barValue, kMinimumQuality), 0, 100); }

std::optional<int> TypedCompressionRatio(const QString& text) {
  bool whole = false;
  // Parsed wider than int so that a long number such as 99999999999 is still clamped to 130
  // instead of failing to parse; the cast to int comes after the clamp and cannot overflow.
  const qlonglong value = text.trimmed().toLongLong(&whole);
  if (!whole) return std::nullopt;
  return static_cast<int>(std::clamp<qlonglong>(value, kMinimumQuality, kMaximumRatio));
}

FrmConverter::FrmConverter(QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle("PicFormat32 OCX/DLL");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  SSTab1 = new QTabWidget(this);
  // The design's places, measured in this window's font rather than in
  // twips: its labels, tabs and buttons were cut at the design's size.
  const QFontMetrics fm(font());
  constexpr int kGap = 8;
  const int row = fm.height() + 10;
  int labelWidth = fm.horizontalAdvance("Compression Ratio :");
  for (const ConversionTab& t : kTabs)
    labelWidth = std::max({labelWidth, fm.horizontalAdvance(t.SourceLabel), fm.horizontalAdvance(t.TargetLabel)});
  labelWidth += kGap;
  const int editLeft = kGap + labelWidth, editWidth = 26 * fm.averageCharWidth();
  const int browseLeft = editLeft + editWidth + kGap, browseWidth = fm.horizontalAdvance("...") + 3 * kGap;
  const int pageWidth = browseLeft + browseWidth + kGap;
  // With a font height of 16, row is 26 and the three rows start at 12, 42 and 72. The button then
  // starts at 84, or at 114 on the JPEG tab, which has the extra ratio row.
  const int sourceTop = kGap + 4, targetTop = sourceTop + row + kGap / 2, ratioTop = targetTop + row + kGap / 2;
  const int buttonHeight = row + 8;
  for (int tab = 0; tab < 4; ++tab) {
    const ConversionTab& t = kTabs[tab];
    auto* page = new QWidget;
    SSTab1->addTab(page, t.Caption);
    MakeLabel(page, QRect(kGap, sourceTop, labelWidth, row), t.SourceLabel);
    MakeLabel(page, QRect(kGap, targetTop, labelWidth, row), t.TargetLabel);
    Source[tab] = new QLineEdit(page);
    Source[tab]->setGeometry(editLeft, sourceTop, editWidth, row);
    Target[tab] = new QLineEdit(page);
    Target[tab]->setGeometry(editLeft, targetTop, editWidth, row);
    Browse[tab] = MakeButton(page, "...", QRect(browseLeft, (sourceTop + targetTop) / 2, browseWidth, row));
    const int buttonTop = (tab == kJpegTab ? ratioTop : targetTop) + row + 2 * kGap;
    ConvertButton[tab] = MakeButton(page, t.ConvertCaption, QRect(kGap, buttonTop, pageWidth - 2 * kGap, buttonHeight));
    // The tab is captured by value because the loop variable is gone by the time a button is
    // clicked. ChooseFile is looked up at the click, so one assigned after construction is the one
    // used.
    connect(Browse[tab], &QPushButton::clicked, this, [this, tab] {
      const QString file = ChooseFile(kTabs[tab].BrowseTitle, kTabs[tab].BrowseFilter);
      if (file.isEmpty()) return;  // cancelled: the boxes keep their texts
      Source[tab]->setText(file);
      Target[tab]->setText(QString::fromStdString(ConversionTarget(PathOf(file), kTabs[tab].TargetExtension).string()));
    });
    connect(ConvertButton[tab], &QPushButton::clicked, this, [this, tab] { Convert(tab); });
  }
  // All four tabs on the bar: a face wider than the design's would hide
  // the last behind the bar's scroll buttons.
  for (QFont font = SSTab1->tabBar()->font();
       SSTab1->tabBar()->sizeHint().width() > SSTab1->width() && font.pointSizeF() > 6;) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    SSTab1->tabBar()->setFont(font);
  }
  QWidget* jpeg = SSTab1->widget(kJpegTab);
  MakeLabel(jpeg, QRect(kGap, ratioTop, labelWidth, row), "Compression Ratio :");
  const int ratioWidth = fm.horizontalAdvance("130") + 3 * kGap;
  Text9 = new QLineEdit("65", jpeg);
  Text9->setGeometry(editLeft, ratioTop, ratioWidth, row);
  HScroll1 = new QScrollBar(Qt::Horizontal, jpeg);
  HScroll1->setGeometry(editLeft + ratioWidth + kGap, ratioTop, pageWidth - editLeft - ratioWidth - 2 * kGap, row);
  // The range starts at 0, not 20; the handler below enforces the lower limit. The value is set
  // before that handler is connected, and the box already reads 65.
  HScroll1->setRange(0, kMaximumRatio);
  HScroll1->setValue(65);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    // Setting 20 re-enters this handler, and that inner call writes the text; the return keeps the
    // outer one from writing the low value after it. A move to 5 thus ends with 20 in both.
    if (value < kMinimumQuality) {
      HScroll1->setValue(kMinimumQuality);
      return;
    }
    Text9->setText(QString::number(value));
  });
  // A ratio typed in the bar's range moves the bar as it is typed (the text
  // left as typed); once typed, a number outside it is kept in range in both.
  connect(Text9, &QLineEdit::textEdited, this, [this](const QString& text) {
    bool whole = false;
    const int value = text.trimmed().toInt(&whole);
    // Compares the number with its clamped form: typing "80" passes through "8", which clamps to
    // 20 and is ignored, and then 80 moves the bar.
    if (!whole || value != TypedCompressionRatio(text)) return;
    // Without the blocker the bar's handler would write the number back into the box in
    // mid-typing, turning "080" into "80".
    const QSignalBlocker quiet(HScroll1);
    HScroll1->setValue(value);
  });
  connect(Text9, &QLineEdit::editingFinished, this, [this] { KeepRatioInRange(); });
  // Every tab in sight, every page whole, the design's margins around.
  const int pageHeight = ratioTop + row + 2 * kGap + buttonHeight + kGap;
  const int tabBar = SSTab1->tabBar()->sizeHint().height();
  const QSize tabs(std::max(pageWidth, SSTab1->tabBar()->sizeHint().width() + kGap) + 4, tabBar + pageHeight + 4);
  SSTab1->setGeometry(QRect(QPoint(kGap, kGap), tabs));
  setFixedSize(tabs.width() + 2 * kGap, tabs.height() + 2 * kGap);
  CentreOnScreen(this);        // not over the report it converts, wherever that was moved
  SSTab1->setCurrentIndex(1);  // "BmpToGif"

  ChooseFile = [this](const QString& title, const QString& filter) { return StandardOpenDialog(this, title, filter); };
  ConfirmReplace = [this](const QString& file) {
    return AskYesNo(this, QMessageBox::Question, "File Conversion", file + " already exists. Replace it?");
  };
  Report = [this](const QString& text, const QString& title, bool failed) {
    ShowMessageBox(this, failed ? QMessageBox::Critical : QMessageBox::Information, title, text);
  };
}

std::optional<int> FrmConverter::KeepRatioInRange() {
  const std::optional<int> ratio = TypedCompressionRatio(Text9->text());
  if (!ratio) return std::nullopt;
  HScroll1->setValue(*ratio);
  // The bar's handler writes the box when the bar moves, but a bar already at the value sends no
  // signal: with the bar at 130 and "400" typed, it is this line that puts 130 in the box.
  Text9->setText(QString::number(*ratio));
  return ratio;
}

void FrmConverter::Convert(int tab) {
  const std::filesystem::path source = PathOf(Source[tab]->text().trimmed());
  const std::filesystem::path target = PathOf(Target[tab]->text().trimmed());
  int quality = 0;
  if (tab == kJpegTab) {
    const std::optional<int> ratio = KeepRatioInRange();
    if (!ratio) {
      Report("The compression ratio \"" + Text9->text() + "\" is not a whole number from " +
                 QString::number(kMinimumQuality) + " to " + QString::number(kMaximumRatio) +
                 "; nothing was converted.",
             "File Conversion Error", true);
      return;
    }
    quality = ConversionQuality(*ratio);
  }
  std::string error;
  if (source.empty() || target.empty()) {
    error = "Both a source and a target file name are needed.";
  } else {
    // Given an error code, exists does not throw, and a failed check counts as no file there. A
    // refusal returns without a report and leaves the target as it was.
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !ConfirmReplace(Text(target.string()))) return;
    error = ConvertPicture(source, target, kTabs[tab].TargetFormat, quality);
  }
  if (error.empty())
    Report("Successful Conversion", "File Conversion Success", false);
  else
    Report(Text(error), "File Conversion Error", true);
}

}  // namespace tvr
