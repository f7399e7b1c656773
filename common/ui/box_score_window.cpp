/*
 * Puts a box score page into a modal window with a toolbar to save, print or convert it. ShowPage
 * turns the page into a picture and keeps both: saving uses the picture, printing lays the page
 * out again for the printer. Dialogs and messages go through replaceable function members, which
 * the toolbar's actions reach only when triggered.
 */
#include "common/ui/box_score_window.h"

#include <QLabel>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <utility>

#include "common/ui/box_score_painter.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmTVR62::FrmTVR62(BoxScorePage page, QWidget* parent) : QDialog(parent), page_(std::move(page)) {
  setObjectName(kId);
  setWindowTitle("Box Score");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(13200, 10815));
  PaintActiveBorder(this);
  CentreOnScreen(this);  // not over the window it opens from, wherever that was moved
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setGeometry(0, 0, width(), Twips(420));
  Toolbar1->setIconSize(QSize(16, 16));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Buttons 1, 3, 5 and 7 are separators; each command has its picture.
  const auto command = [this](QStyle::StandardPixmap picture, const char* text) {
    Toolbar1->addSeparator();
    return Toolbar1->addAction(style()->standardIcon(picture), text);
  };
  QAction* exit = command(QStyle::SP_DialogCloseButton, "Exit");
  QAction* save = command(QStyle::SP_DialogSaveButton, "Save Box Score");
  QAction* print = command(QStyle::SP_FileDialogDetailedView, "Print");
  QAction* convert = command(QStyle::SP_BrowserReload, "Convert Box Score Image");

  // Fills in the control pointers of the base part; ShowPage writes through them and so has to
  // come after.
  static_cast<BoxScoreFrame&>(*this) = MakeBoxScoreFrame(*this, 468, 15);
  // The page is moved out into the parameter and back into page_ by ShowPage, without a copy.
  ShowPage(std::move(page_));

  ChooseSaveFile = StandardSaveDialog(this, "Save Box Score");
  AskPrinter = StandardPrintDialog(this);
  ShowError = StandardErrorBox(this);
  ShowConverter = [this] {
    FrmConverter converter(this);
    converter.exec();
  };
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(save, &QAction::triggered, this, [this] { SaveBoxScorePicture(); });
  connect(print, &QAction::triggered, this, [this] { PrintBoxScore(); });
  connect(convert, &QAction::triggered, this, [this] { ShowConverter(); });
}

void FrmTVR62::ShowPage(BoxScorePage page) {
  page_ = std::move(page);
  picture_ = BoxScoreImage(page_, pictureFont_, palette());
  // Updated only after the picture is drawn, as the next page starts in the font this one ended
  // in: after a last row of size 8, a following kSurfaceFont row is drawn at 8 points bold.
  pictureFont_ = BoxScoreFontAfter(page_, pictureFont_);
  ShowBoxScorePicture(*this, picture_, page_.Problems);
}

void FrmTVR62::SaveBoxScorePicture() { SaveReportPicture(picture_, ChooseSaveFile, ShowError, "SAVE BOX SCORE"); }

void FrmTVR62::PrintBoxScore() {
  // The page starts in the printer's own font here, so pictureFont_ has no effect on paper.
  PrintReport(
      AskPrinter, [this](QPrinter& printer, QString* error) { return PrintBoxScorePage(printer, page_, error); },
      ShowError);
}

}  // namespace tvr
