#include "common/ui/box_score_window.h"

#include <QLabel>
#include <QPrinter>
#include <QScrollBar>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "common/ui/box_score_painter.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/text.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmTVR62::FrmTVR62(BoxScorePage page, QWidget* parent) : QDialog(parent), page_(std::move(page)) {
  setObjectName(kId);
  setWindowTitle("Box Score");
  SetWindowFrame(*this, kCloseBoxOnly);
  setModal(true);
  setFixedSize(TwipsSize(13200, 10815));
  Toolbar1 = new QToolBar(this);
  Toolbar1->setGeometry(TwipsRect(0, 0, 13200, 420));
  QAction* exit = Toolbar1->addAction("Exit");
  Toolbar1->addSeparator();
  QAction* save = Toolbar1->addAction("Save Box Score");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction("Print");
  Toolbar1->addSeparator();
  QAction* convert = Toolbar1->addAction("Convert Box Score Image");

  PicBoxScoreFrame = new QWidget(this);
  PicBoxScoreFrame->setObjectName("PicBoxScoreFrame");
  PicBoxScoreFrame->setGeometry(TwipsRect(180, 468, 12765, 9975));
  PicBoxScoreFrame->setBackgroundRole(QPalette::Dark);  // the application workspace
  PicBoxScoreFrame->setAutoFillBackground(true);
  PicBoxScoreDisplay = new QLabel(PicBoxScoreFrame);
  PicBoxScoreDisplay->setObjectName("PicBoxScoreDisplay");
  // The bars lie over the frame's right and bottom edges, as designed.
  HscrBoxScore = new QScrollBar(Qt::Horizontal, this);
  HscrBoxScore->setObjectName("HscrBoxScore");
  HscrBoxScore->setGeometry(TwipsRect(180, 10425, 12525, 252));
  HscrBoxScore->setRange(-120, 32767);
  VscrBoxScore = new QScrollBar(Qt::Vertical, this);
  VscrBoxScore->setObjectName("VscrBoxScore");
  VscrBoxScore->setGeometry(TwipsRect(12720, 468, 252, 9975));
  VscrBoxScore->setRange(0, 20000);
  for (QScrollBar* bar : {HscrBoxScore, VscrBoxScore}) {
    bar->setSingleStep(100);
    bar->setPageStep(1000);
    bar->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move the page too
    bar->setValue(0);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
      moved_ = true;
      PlacePage();
    });
  }
  lblProblems = new QLabel(this);
  lblProblems->setObjectName("lblProblems");
  lblProblems->setWordWrap(true);
  lblProblems->setAutoFillBackground(true);
  lblProblems->setGeometry(TwipsRect(180, 468, 12525, 480));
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

void FrmTVR62::PlacePage() {
  const QPoint at = moved_ ? QPoint(Twips(-HscrBoxScore->value()), Twips(-VscrBoxScore->value())) : TwipsPoint(15, 0);
  PicBoxScoreDisplay->move(at);
}

void FrmTVR62::ShowPage(BoxScorePage page) {
  page_ = std::move(page);
  picture_ = BoxScoreImage(page_);
  PicBoxScoreDisplay->setPixmap(QPixmap::fromImage(picture_));
  PicBoxScoreDisplay->resize(picture_.size());
  PlacePage();
  QString problems;
  for (const std::string& p : page_.Problems) problems += (problems.isEmpty() ? "Not read: " : "; ") + Text(p);
  lblProblems->setText(problems);
  lblProblems->resize(lblProblems->width(), std::max(Twips(480), lblProblems->heightForWidth(lblProblems->width())));
  lblProblems->setVisible(!problems.isEmpty());
  if (!problems.isEmpty()) lblProblems->raise();
}

void FrmTVR62::SaveBoxScorePicture() { SaveReportPicture(picture_, ChooseSaveFile, ShowError, "SAVE BOX SCORE"); }

void FrmTVR62::PrintBoxScore() {
  PrintReport(
      AskPrinter, [this](QPrinter& printer, QString* error) { return PrintBoxScorePage(printer, page_, error); },
      ShowError);
}

}  // namespace tvr
