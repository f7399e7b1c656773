#pragma once
// frmTVR62, the Box Score window of every program: a box score page
// (common/pages/box_score_model.h) moved about in its frame by two scroll bars
// (common/ui/box_score_frame.h), saved as a bitmap, printed, or handed to the
// picture conversion window. The files or rows the page could not read are
// named over the foot of the frame.
//
//   FrmTVR62 window(page, parent);
//   window.exec();

#include <QDialog>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

#include "common/pages/box_score_model.h"
#include "common/ui/box_score_frame.h"
#include "common/ui/box_score_painter.h"
#include "common/ui/grid_reports.h"

class QPrinter;
class QToolBar;

namespace tvr {

class FrmTVR62 : public QDialog, public BoxScoreFrame {
  Q_OBJECT

 public:
  static constexpr const char* kId = "frmTVR62";

  explicit FrmTVR62(BoxScorePage page, QWidget* parent = nullptr);

  // `SaveBoxScorePicture`: the whole page as a bitmap under the name chosen,
  // as typed.
  void SaveBoxScorePicture();
  // `PrintBoxScore`: the printer dialog, then the page; Cancel prints
  // nothing.
  void PrintBoxScore();

  // Draws another page in place of the one shown (the scroll position
  // stays). The picture keeps the font the last page left it in, so a page
  // drawn again starts in that, not in the picture's first 8.25 points.
  void ShowPage(BoxScorePage page);

  const BoxScorePage& Page() const { return page_; }
  const QImage& Picture() const { return picture_; }
  // The picture's current font: what the next page drawn starts in.
  const QFont& PictureFont() const { return pictureFont_; }

  QToolBar* Toolbar1;

  // The dialogs the window asks; tests put their own here. An empty name or
  // false is Cancel.
  ChooseSaveFileDialog ChooseSaveFile;
  AskPrinterDialog AskPrinter;
  ShowErrorBox ShowError;
  std::function<void()> ShowConverter;

 private:
  BoxScorePage page_;
  QImage picture_;
  QFont pictureFont_ = BoxScorePictureFont();
};

}  // namespace tvr
