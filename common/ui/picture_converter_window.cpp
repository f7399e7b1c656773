#include "common/ui/picture_converter_window.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
#include "common/ui/widgets.h"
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
constexpr int kJpegTab = 3;
constexpr int kMinimumQuality = 20;

std::filesystem::path PathOf(const QString& text) { return std::filesystem::path(text.toStdString()); }

}  // namespace

std::filesystem::path ConversionTarget(const std::filesystem::path& source, const char* extension) {
  std::filesystem::path target = source;
  target.replace_extension(extension);
  return target;
}

int ConversionQuality(int barValue) { return std::clamp(std::max(barValue, kMinimumQuality), 0, 100); }

FrmConverter::FrmConverter(QWidget* parent) : QDialog(parent) {
  setObjectName(kId);
  setWindowTitle("PicFormat32 OCX/DLL");
  setModal(true);
  setFixedSize(TwipsSize(5100, 3075));
  SSTab1 = new QTabWidget(this);
  SSTab1->setGeometry(TwipsRect(120, 120, 4860, 2295));
  for (int tab = 0; tab < 4; ++tab) {
    const ConversionTab& t = kTabs[tab];
    auto* page = new QWidget;
    SSTab1->addTab(page, t.Caption);
    // The two captions of a page fitted to their room, in one size.
    QLabel* source = MakeLabel(page, TwipsRect(60, 480, 1380, 285), t.SourceLabel);
    QLabel* target = MakeLabel(page, TwipsRect(60, 840, 1380, 285), t.TargetLabel);
    FitCaption(source);
    FitCaption(target);
    const QFont smaller = source->font().pointSizeF() < target->font().pointSizeF() ? source->font() : target->font();
    source->setFont(smaller);
    target->setFont(smaller);
    Source[tab] = new QLineEdit(page);
    Source[tab]->setGeometry(TwipsRect(1440, 480, 2655, 285));
    Target[tab] = new QLineEdit(page);
    Target[tab]->setGeometry(TwipsRect(1440, 840, 2655, 285));
    Browse[tab] = MakeButton(page, "...", TwipsRect(4200, 600, 495, 255));
    ConvertButton[tab] = MakeButton(page, t.ConvertCaption, TwipsRect(120, tab == kJpegTab ? 1680 : 1440, 4575, 495));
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
  FitCaption(MakeLabel(jpeg, TwipsRect(60, 1200, 1600, 285), "Compression Ratio :"));
  Text9 = new QLineEdit("65", jpeg);
  Text9->setGeometry(TwipsRect(1680, 1200, 375, 285));
  Text9->setReadOnly(true);
  HScroll1 = new QScrollBar(Qt::Horizontal, jpeg);
  HScroll1->setGeometry(TwipsRect(2160, 1200, 2475, 315));
  HScroll1->setRange(0, 130);
  HScroll1->setValue(65);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int value) {
    if (value < kMinimumQuality) {
      HScroll1->setValue(kMinimumQuality);
      return;
    }
    Text9->setText(QString::number(value));
  });
  SSTab1->setCurrentIndex(1);  // "BmpToGif"

  ChooseFile = [this](const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(this, title, {}, filter);
  };
  ConfirmReplace = [this](const QString& file) {
    return ShowMessageBox(this, QMessageBox::Question, "File Conversion", file + " already exists. Replace it?",
                          QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  Report = [this](const QString& text, const QString& title, bool failed) {
    ShowMessageBox(this, failed ? QMessageBox::Critical : QMessageBox::Information, title, text);
  };
}

void FrmConverter::Convert(int tab) {
  const std::filesystem::path source = PathOf(Source[tab]->text().trimmed());
  const std::filesystem::path target = PathOf(Target[tab]->text().trimmed());
  std::string error;
  if (source.empty() || target.empty()) {
    error = "Both a source and a target file name are needed.";
  } else {
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !ConfirmReplace(Text(target.string()))) return;
    error = ConvertPicture(source, target, kTabs[tab].TargetFormat, ConversionQuality(Text9->text().toInt()));
  }
  if (error.empty())
    Report("Successful Conversion", "File Conversion Success", false);
  else
    Report(Text(error), "File Conversion Error", true);
}

}  // namespace tvr
