/*
 * Carries out the dialogue as Qt windows over one parent widget. Two things last between calls,
 * the progress window and the busy flag: ShowProgress creates or reuses the window, questions and
 * messages are placed with regard to it, and CloseProgress destroys it. The destructor undoes
 * both.
 */
#include "statistics/ui/posting_questions.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "common/ui/box_score_window.h"
#include "common/ui/message_boxes.h"
#include "statistics/posting/box_score_page.h"
#include "statistics/ui/progress_window.h"
#include "statistics/ui/score_sheet_window.h"

namespace tvr::stats {

namespace {

// The length is passed because a string_view need not end in a null.
QString Text(std::string_view s) { return QString::fromLocal8Bit(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

QtPostingQuestions::QtPostingQuestions(QWidget* parent) : parent_(parent) {}

QtPostingQuestions::~QtPostingQuestions() {
  CloseProgress();
  SetBusy(false);
}

// A question or a message asked while the Please Wait window is up
// ("Update Leaders?" under "Exporting 95 Stats") stands clear of it, so that
// both are read whole.
bool QtPostingQuestions::AskYesNo(std::string_view title, std::string_view question) {
  return tvr::AskYesNo(parent_, QMessageBox::Question, Text(title), Text(question), progress_.get());
}

void QtPostingQuestions::Inform(std::string_view title, std::string_view text) {
  ShowMessageBox(parent_, QMessageBox::Information, Text(title), Text(text), QMessageBox::Ok, progress_.get());
}

void QtPostingQuestions::ShowBoxScore(const StatsProgram& p, Database* db) {
  FrmTVR62 window(DrawBoxScore(p, db), parent_);
  window.exec();
}

void QtPostingQuestions::ShowScoreSheet(const StatsProgram& p) {
  FrmSta10 window(p.handOff, parent_);
  window.exec();
}

StatsProgress* QtPostingQuestions::ShowProgress(std::string_view message) {
  if (!progress_) progress_ = std::make_unique<FrmSta11>(parent_);
  progress_->show();
  progress_->SetMessage(message);
  // Lets the window paint now, as the caller's long work may keep the event loop waiting.
  QApplication::processEvents();
  // Ownership stays here: the pointer dangles after CloseProgress or the destructor.
  return progress_.get();
}

void QtPostingQuestions::CloseProgress() {
  if (!progress_) return;
  progress_->close();
  progress_.reset();
  QApplication::processEvents();
}

void QtPostingQuestions::SetBusy(bool busy) {
  // Qt stacks override cursors, so a second push would need a second restore; the flag keeps them
  // paired.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
  QApplication::processEvents();
}

}  // namespace tvr::stats
