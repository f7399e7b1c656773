#pragma once
// The small question windows of a manager's decision: a question at the top
// and two answer buttons. The caller fills the question and shows the window
// modally; a button writes its letter to DecisionLetter and closes the
// window. There is no close box: the window stays until it is answered.

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>

#include "common/game_state.h"

class QPlainTextEdit;
class QPushButton;

namespace tvr {

class QuestionWindow : public QDialog {
  Q_OBJECT

 public:
  // One window's design: its caption and size (twips), the two buttons'
  // captions and letters, and whether "f" turns the flip card over.
  struct Design {
    const char* caption;
    int widthTwips;
    int heightTwips;
    const char* firstCaption;
    const char* firstLetter;
    const char* secondCaption;
    const char* secondLetter;
    bool flipCardKey;
  };

  QuestionWindow(GameState& state, const Design& design, QWidget* parent);

  // Fills the question box.
  void SetQuestion(std::string_view question);
  std::string Question() const;
  // What "f" does: the main window's flip card is turned over.
  void SetFlipCardToggle(std::function<void()> toggle) { flipCardToggle_ = std::move(toggle); }
  bool Answered() const { return answered_; }

  // The two buttons (Command1, Command2) and the question box.
  QPushButton* FirstButton() const { return first_; }
  QPushButton* SecondButton() const { return second_; }
  QPlainTextEdit* QuestionBox() const { return question_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Escape and the window system's close leave an unanswered window open.
  void reject() override {}

 private:
  void Answer(const char* letter);

  GameState& state_;
  const Design& design_;
  QPlainTextEdit* question_;
  QPushButton* first_;
  QPushButton* second_;
  std::function<void()> flipCardToggle_;
  bool answered_ = false;
};

}  // namespace tvr
