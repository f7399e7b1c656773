#pragma once
// frmTVR62, the Box Score window of every program: a box score page
// (common/pages/box_score_model.h) that its two scroll bars move about in its
// frame, saved as a bitmap, printed, or handed to the picture conversion
// window. The files or rows the page could not read are named over it.
//
//   FrmTVR62 window(page, parent);
//   window.exec();

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

#include "common/pages/box_score_model.h"
#include "common/ui/grid_reports.h"

class QLabel;
class QPrinter;
class QScrollBar;
class QToolBar;
class QWidget;

namespace tvr {

class FrmTVR62 : public QDialog {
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
  // stays).
  void ShowPage(BoxScorePage page);

  const BoxScorePage& Page() const { return page_; }
  const QImage& Picture() const { return picture_; }

  QToolBar* Toolbar1;
  QWidget* PicBoxScoreFrame;
  QLabel* PicBoxScoreDisplay;
  // In twips: the page's left edge is minus the horizontal value, its top
  // minus the vertical one.
  QScrollBar* HscrBoxScore;
  QScrollBar* VscrBoxScore;
  QLabel* lblProblems;  // the files that could not be read, if any

  // The dialogs the window asks; tests put their own here. An empty name or
  // false is Cancel.
  ChooseSaveFileDialog ChooseSaveFile;
  AskPrinterDialog AskPrinter;
  ShowErrorBox ShowError;
  std::function<void()> ShowConverter;

 private:
  // The page where the bars put it; at its designed place (15, 0) until a
  // bar is first moved.
  void PlacePage();

  BoxScorePage page_;
  QImage picture_;
  bool moved_ = false;
};

}  // namespace tvr
