/*
 * Draws one finished box score page in a modal dialog of fixed size and prints that same page on
 * request. The constructor does all the building, and both toolbar actions run through
 * Toolbar1ButtonClick, which closes the dialog or starts the printing. AskPrinter and ShowError
 * are replaceable functions set in the constructor, so the print path calls them and opens no
 * dialog of its own.
 */
#include "boardgame/ui/board_box_score_window.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <utility>

#include "common/ui/box_score_painter.h"
#include "common/ui/grid_reports.h"
#include "common/ui/message_boxes.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr::board {

FrmScv2::FrmScv2(BoxScorePage page, bool printable, QWidget* parent)
    : QDialog(parent), page_(std::move(page)), printable_(printable) {
  setObjectName("frmScv2");
  setWindowTitle(kCaption);
  setModal(true);
  SetWindowFrame(*this, kCloseBoxOnly);
  setFixedSize(TwipsSize(13095, 10830));
  CentreOnScreen(this);  // not over the main window, wherever that was moved
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Mid));
  setPalette(pal);
  setAutoFillBackground(true);

  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setGeometry(0, 0, width(), Twips(480));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Buttons 1 and 3 are separators, 2 Exit and 4 Print.
  Toolbar1->addSeparator();
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "Print");

  // The assignment goes to the BoxScoreFrame base alone and leaves the dialog part as it is. It
  // must come before ShowBoxScorePicture, which is handed the same frame.
  static_cast<BoxScoreFrame&>(*this) = MakeBoxScoreFrame(*this, 480, 0);
  ShowBoxScorePicture(*this, BoxScoreImage(page_), page_.Problems);

  AskPrinter = StandardPrintDialog(this);
  ShowError = [this](const QString& text) { ShowMessageBox(this, QMessageBox::Information, "Tolvara", text); };
  connect(exit, &QAction::triggered, this, [this] { Toolbar1ButtonClick(kExit); });
  connect(print, &QAction::triggered, this, [this] { Toolbar1ButtonClick(kPrint); });
}

void FrmScv2::Toolbar1ButtonClick(int index) {
  switch (index) {
    case kExit:
      accept();
      break;
    case kPrint:
      PrintBoardBoxScore();
      break;
    default:
      break;
  }
}

void FrmScv2::PrintBoardBoxScore() {
  // Tested before the printer dialog, so without a winner the user is not asked for a printer
  // either.
  if (!printable_) return;
  QPrinter printer(QPrinter::HighResolution);
  // Cancel in the printer dialog prints nothing.
  if (!AskPrinter(printer)) return;
  QString error;
  if (!PrintBoxScorePage(printer, page_, &error)) ShowError(error);
}

}  // namespace tvr::board
