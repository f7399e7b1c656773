/*
 * Turns a two-way question into a letter. The constructor builds the controls its design asks for,
 * PlaceControls lays them out, and Ask runs a modal loop that ends when a button calls Answer. The
 * question sits in a read-only box or, in a design without one, in the window caption. The
 * answered_ flag ties the parts together: until Answer sets it, closeEvent refuses to close.
 */
#include "game/screen/question_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "common/ui/text.h"
#include "common/ui/widgets.h"
#include "common/ui/window_frame.h"
#include "common/ui/window_units.h"

namespace tvr {

namespace {

// Pixels, where a design's sizes are in twips; used in windows that have a question box.
constexpr int kMargin = 8;
constexpr int kButtonHeight = 28;

}  // namespace

QuestionWindow::QuestionWindow(GameState& state, const Design& design, QWidget* parent)
    : QDialog(parent), state_(state), design_(design) {
  setWindowTitle(design.caption);
  SetWindowFrame(*this, kNoControlBox);
  setModal(true);
  PaintBackground(this, kDarkGreen);
  if (design.questionBox) {
    question_ = new QPlainTextEdit(this);
    question_->setReadOnly(true);
    // The box takes no focus, so keys go to the buttons or the window and "f" still turns the flip
    // card.
    question_->setFocusPolicy(Qt::NoFocus);
    question_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    question_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = MakeFont("Times New Roman", 9, true);
    font.setItalic(true);
    question_->setFont(font);
    PaintColours(question_, kYellow, kBlack);
  }
  first_ = MakeButton(this, design.firstCaption, {});
  second_ = MakeButton(this, design.secondCaption, {});
  // The width depends on the caption and the layout on question_, so both are set before this.
  PlaceControls();
  if (design.pictures) {
    // Graphical buttons: white, each with its picture.
    MakeGraphical(first_, design.pictures->first, BgrColor(kWhite));
    MakeGraphical(second_, design.pictures->second, BgrColor(kWhite));
    for (QPushButton* button : {first_, second_}) PaintColours(button, kBlack, kWhite);
  }
  for (QPushButton* button : {first_, second_}) FitCaption(button);
  // Reads the member copy design_, since the parameter may be a temporary that is gone by the time
  // of the click.
  connect(first_, &QPushButton::clicked, this, [this] { Answer(design_.firstLetter); });
  connect(second_, &QPushButton::clicked, this, [this] { Answer(design_.secondLetter); });
  first_->setFocus();
}

void QuestionWindow::PlaceControls() {
  // The designs are narrow: a title bar would cut their caption (or the
  // question the caption asks) to "Man...ion?".
  const QSize design = TwipsSize(design_.widthTwips, design_.heightTwips);
  setFixedSize(std::max(design.width(), CaptionWidth(*this, windowTitle())), design.height());
  const int width = this->width();
  const int height = this->height();
  if (question_ != nullptr) {
    question_->setGeometry(kMargin, kMargin, width - 2 * kMargin, height - 3 * kMargin - kButtonHeight);
    // With a width of 200 and a height of 100, each button is (200 - 24) / 2 = 88 wide at top 64;
    // the second starts at 104 and ends at 192, 8 short of the edge.
    const int buttonWidth = (width - 3 * kMargin) / 2;
    const int buttonTop = height - kMargin - kButtonHeight;
    first_->setGeometry(kMargin, buttonTop, buttonWidth, kButtonHeight);
    second_->setGeometry(2 * kMargin + buttonWidth, buttonTop, buttonWidth, kButtonHeight);
  } else {
    const QSize button = TwipsSize(design_.buttonWidthTwips, design_.buttonHeightTwips);
    // Equal gaps left, between and right: a width of 300 and buttons of 90 give 40, so the buttons
    // start at 40 and 170.
    const int gap = (width - 2 * button.width()) / 3;
    const int top = (height - button.height()) / 2;
    first_->setGeometry(QRect(QPoint(gap, top), button));
    second_->setGeometry(QRect(QPoint(2 * gap + button.width(), top), button));
  }
}

// An empty question clears the box, but in a window without one it leaves the design's caption
// standing.
void QuestionWindow::SetQuestion(std::string_view question) {
  if (question_ != nullptr) {
    question_->setPlainText(Text(question));
  } else if (!question.empty()) {
    setWindowTitle(Text(question));  // the caption asks
    // The new caption may need a wider window than the one measured before.
    PlaceControls();
  }
}

std::string QuestionWindow::Question() const {
  return Cp1252(question_ != nullptr ? question_->toPlainText() : windowTitle());
}

std::string QuestionWindow::Ask(std::string_view question) {
  SetQuestion(question);
  exec();
  return answer_;
}

// Letter and flag are set before accept ends the modal loop, so Ask returns a complete answer.
void QuestionWindow::Answer(const char* letter) {
  answer_ = letter;
  if (design_.setsDecisionLetter) state_.DecisionLetter = letter;
  answered_ = true;
  accept();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event) {
  // The buttons take Enter and the space bar themselves; every other key
  // ends here and is consumed, so the question cannot be dismissed by a key.
  // "f" turns the flip card in either case, as in the main window.
  if (design_.flipCardKey && event->text().toLower() == "f" && flipCardToggle_) flipCardToggle_();
  // The base handler is not called, because QDialog would take Escape as a reject.
  event->accept();
}

void QuestionWindow::closeEvent(QCloseEvent* event) {
  if (answered_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// The public members are second names for the base's widgets, which exist once its constructor has
// run; Qt's parent owns them.
ManagerDecisionWindow::ManagerDecisionWindow(GameState& state, int widthTwips, int heightTwips, QWidget* parent)
    : QuestionWindow(state,
                     Design{.caption = kTitle,
                            .widthTwips = widthTwips,
                            .heightTwips = heightTwips,
                            .firstCaption = "Yes",
                            .firstLetter = "Y",
                            .secondCaption = "No",
                            .secondLetter = "N",
                            .flipCardKey = true,
                            .pictures = std::pair(QStyle::SP_DialogYesButton, QStyle::SP_DialogNoButton)},
                     parent),
      DECISION(QuestionBox()),
      Command1(FirstButton()),
      Command2(SecondButton()) {}

}  // namespace tvr
