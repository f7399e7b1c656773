#include "boardgame/ui/board_box_score_window.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "common/ui/box_score_painter.h"
#include "common/ui/message_boxes.h"
#include "common/ui/text.h"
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
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Mid));
  setPalette(pal);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, Twips(180));
  Toolbar1 = new QToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->setFixedHeight(Twips(480));
  Toolbar1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* exit = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton), "Exit");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "Print");
  layout->addWidget(Toolbar1);

  PicBoxScoreFrame = new QScrollArea(this);
  PicBoxScoreFrame->setObjectName("PicBoxScoreFrame");
  PicBoxScoreFrame->setBackgroundRole(QPalette::Dark);
  PicBoxScoreDisplay = new QLabel;
  PicBoxScoreDisplay->setObjectName("PicBoxScoreDisplay");
  const QImage picture = BoxScoreImage(page_);
  PicBoxScoreDisplay->setPixmap(QPixmap::fromImage(picture));
  PicBoxScoreDisplay->resize(picture.size());
  PicBoxScoreFrame->setWidget(PicBoxScoreDisplay);
  auto* frameRow = new QHBoxLayout;
  frameRow->setContentsMargins(Twips(180), 0, Twips(120), 0);
  frameRow->addWidget(PicBoxScoreFrame);
  layout->addLayout(frameRow, 1);

  lblProblems = new QLabel(this);
  lblProblems->setObjectName("lblProblems");
  lblProblems->setWordWrap(true);
  lblProblems->setContentsMargins(Twips(180), 0, Twips(180), 0);
  QString problems;
  for (const std::string& p : page_.Problems) problems += (problems.isEmpty() ? "Not read: " : "; ") + Text(p);
  lblProblems->setText(problems);
  lblProblems->setVisible(!problems.isEmpty());
  layout->addWidget(lblProblems);

  AskPrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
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
  if (!printable_) return;
  QPrinter printer(QPrinter::HighResolution);
  // Cancel in the printer dialog prints nothing.
  if (!AskPrinter(printer)) return;
  QString error;
  if (!PrintBoxScorePage(printer, page_, &error)) ShowError(error);
}

}  // namespace tvr::board
