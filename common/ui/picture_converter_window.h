#pragma once
// frmConverter, the picture conversion window: a saved bitmap to GIF or JPEG
// and GIF or JPEG back to a bitmap, one tab each. Browsing for the source
// fills the target with the same name and the target's extension; an
// existing target is replaced only when the user agrees.

#include <QDialog>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/ui/picture_files.h"

class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace tvr {

// A conversion tab: "GifToBmp", "BmpToGif", "JpegToBmp", "BmpToJpeg".
struct ConversionTab {
  const char* Caption;
  const char* SourceLabel;
  const char* TargetLabel;
  const char* ConvertCaption;
  const char* BrowseTitle;
  const char* BrowseFilter;
  const char* TargetExtension;
  PictureFormat TargetFormat;
};

// The target beside the source: the source's name with its extension (or
// none) replaced ("Game12.bmp" -> "Game12.gif", "photo.jpeg" -> "photo.bmp").
std::filesystem::path ConversionTarget(const std::filesystem::path& source, const char* extension);

// The JPEG quality of the compression bar: below 20 is raised to 20; the
// picture writer takes at most 100.
int ConversionQuality(int barValue);

// The compression ratio typed into its box, kept in the bar's range: a whole
// number below 20 is raised to 20, one above 130 lowered to 130. Nothing
// when the text is no whole number.
std::optional<int> TypedCompressionRatio(const QString& text);

class FrmConverter : public QDialog {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmConverter";

  explicit FrmConverter(QWidget* parent = nullptr);

  // Runs tab `tab`'s conversion with the texts of its boxes and reports it.
  // A compression ratio that is no whole number is reported and nothing is
  // converted.
  void Convert(int tab);

  QTabWidget* SSTab1;
  std::array<QLineEdit*, 4> Source{};
  std::array<QLineEdit*, 4> Target{};
  std::array<QPushButton*, 4> Browse{};
  std::array<QPushButton*, 4> ConvertButton{};
  QLineEdit* Text9;  // the quality: typed, or set by the bar
  QScrollBar* HScroll1;

  // The dialogs the window asks; tests put their own here.
  std::function<QString(const QString& title, const QString& filter)> ChooseFile;
  std::function<bool(const QString& file)> ConfirmReplace;
  std::function<void(const QString& text, const QString& title, bool failed)> Report;

 private:
  // The typed ratio kept in range and shown in the box and on the bar;
  // nothing when the box holds no whole number.
  std::optional<int> KeepRatioInRange();
};

}  // namespace tvr
