#include "game/screen/question_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "game/screen/window_units.h"

namespace tvr {

namespace {

constexpr int kMargin = 8;
constexpr int kButtonHeight = 28;

}  // namespace

QuestionWindow::QuestionWindow(GameState& state, const Design& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state), design_(design) {
  setWindowTitle(design.caption);
  setModal(true);
  setFixedSize(TwipsSize(design.widthTwips, design.heightTwips));
  PaintBackground(this, kDarkGreen);

  const int width = this->width();
  const int height = this->height();
  question_ = new QPlainTextEdit(this);
  question_->setReadOnly(true);
  question_->setFocusPolicy(Qt::NoFocus);
  question_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  question_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font("Times New Roman", 9);
  font.setBold(true);
  font.setItalic(true);
  question_->setFont(font);
  PaintColours(question_, kYellow, kBlack);
  question_->setGeometry(kMargin, kMargin, width - 2 * kMargin, height - 3 * kMargin - kButtonHeight);

  const int buttonWidth = (width - 3 * kMargin) / 2;
  const int buttonTop = height - kMargin - kButtonHeight;
  first_ = new QPushButton(design.firstCaption, this);
  second_ = new QPushButton(design.secondCaption, this);
  first_->setGeometry(kMargin, buttonTop, buttonWidth, kButtonHeight);
  second_->setGeometry(2 * kMargin + buttonWidth, buttonTop, buttonWidth, kButtonHeight);
  for (QPushButton* button : {first_, second_}) {
    PaintColours(button, kBlack, kWhite);
    FitCaption(button);
  }
  connect(first_, &QPushButton::clicked, this, [this] { Answer(design_.firstLetter); });
  connect(second_, &QPushButton::clicked, this, [this] { Answer(design_.secondLetter); });
  first_->setFocus();
}

void QuestionWindow::SetQuestion(std::string_view question) {
  question_->setPlainText(QString::fromLatin1(question.data(), static_cast<qsizetype>(question.size())));
}

std::string QuestionWindow::Question() const { return question_->toPlainText().toStdString(); }

void QuestionWindow::Answer(const char* letter) {
  state_.DecisionLetter = letter;
  answered_ = true;
  accept();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
  // The buttons take Enter and the space bar themselves; every other key
  // ends here and is consumed, so the question cannot be dismissed by a key.
  if (design_.flipCardKey && event->text().toLower() == "f" && flipCardToggle_) flipCardToggle_();
  event->accept();
}

void QuestionWindow::closeEvent(QCloseEvent* event) {
  if (answered_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

}  // namespace tvr
