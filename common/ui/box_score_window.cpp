#include "common/ui/box_score_window.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "common/ui/box_score_painter.h"
#include "common/ui/picture_converter_window.h"
#include "common/ui/picture_files.h"
#include "common/ui/text.h"
#include "common/ui/window_units.h"

namespace tvr {

FrmTVR62::FrmTVR62(BoxScorePage page, QWidget* parent) : QDialog(parent), page_(std::move(page)) {
  setObjectName(kId);
  setWindowTitle("Box Score");
  setModal(true);
  setFixedSize(TwipsSize(13200, 10815));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, Twips(180));
  Toolbar1 = new QToolBar(this);
  QAction* exit = Toolbar1->addAction("Exit");
  Toolbar1->addSeparator();
  QAction* save = Toolbar1->addAction("Save Box Score");
  Toolbar1->addSeparator();
  QAction* print = Toolbar1->addAction("Print");
  Toolbar1->addSeparator();
  QAction* convert = Toolbar1->addAction("Convert Box Score Image");
  layout->addWidget(Toolbar1);

  picture_ = BoxScoreImage(page_);
  PicBoxScoreFrame = new QScrollArea(this);
  PicBoxScoreFrame->setBackgroundRole(QPalette::Dark);
  PicBoxScoreDisplay = new QLabel;
  PicBoxScoreDisplay->setPixmap(QPixmap::fromImage(picture_));
  PicBoxScoreDisplay->resize(picture_.size());
  PicBoxScoreFrame->setWidget(PicBoxScoreDisplay);
  auto* frameRow = new QHBoxLayout;
  frameRow->setContentsMargins(Twips(180), 0, Twips(180), 0);
  frameRow->addWidget(PicBoxScoreFrame);
  layout->addLayout(frameRow, 1);
  lblProblems = new QLabel(this);
  lblProblems->setWordWrap(true);
  lblProblems->setContentsMargins(Twips(180), 0, Twips(180), 0);
  QString problems;
  for (const std::string& p : page_.Problems) problems += (problems.isEmpty() ? "Not read: " : "; ") + Text(p);
  lblProblems->setText(problems);
  lblProblems->setVisible(!problems.isEmpty());
  layout->addWidget(lblProblems);

  ChooseSaveFile = [this] {
    QFileDialog dialog(this, "Save Box Score", {}, "Report Files (*.bmp)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
  AskPrinter = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
  };
  ShowError = [this](const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.exec();
  };
  ShowConverter = [this] {
    FrmConverter converter(this);
    converter.exec();
  };
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  connect(save, &QAction::triggered, this, [this] { SaveBoxScorePicture(); });
  connect(print, &QAction::triggered, this, [this] { PrintBoxScore(); });
  connect(convert, &QAction::triggered, this, [this] { ShowConverter(); });
}

void FrmTVR62::SaveBoxScorePicture() {
  const QString file = ChooseSaveFile();
  if (file.isEmpty()) return;
  const std::string error = SavePicture(picture_, file.toStdString(), PictureFormat::Bmp);
  if (!error.empty()) ShowError(Text(error), "SAVE BOX SCORE");
}

void FrmTVR62::PrintBoxScore() {
  QPrinter printer(QPrinter::HighResolution);
  if (!AskPrinter(printer)) return;
  QString error;
  if (!PrintBoxScorePage(printer, page_, &error)) ShowError(error, "Tolvara");
}

}  // namespace tvr
