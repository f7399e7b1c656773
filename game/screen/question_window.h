#pragma once
// The small question windows of a manager's decision: a question at the top
// and two answer buttons. The caller fills the question and shows the window
// modally; a button gives its letter (written to DecisionLetter too, for the
// windows whose answer the logic keeps there) and closes the window. There
// is no close box: the window stays until it is answered.

#include <QDialog>
#include <QStyle>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/formats/game_state.h"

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
    bool flipCardKey = false;
    // Without a question box the caption asks, and the buttons have this
    // size (twips), side by side in the middle of the window.
    bool questionBox = true;
    int buttonWidthTwips = 0;
    int buttonHeightTwips = 0;
    // The answer is written to DecisionLetter.
    bool setsDecisionLetter = true;
    // The two buttons' pictures, when the design draws them white with
    // pictures; without, they are plain buttons in the system's colour.
    std::optional<std::pair<QStyle::StandardPixmap, QStyle::StandardPixmap>> pictures;
  };

  QuestionWindow(GameState& state, const Design& design, QWidget* parent);

  // Fills the question box.
  void SetQuestion(std::string_view question);
  std::string Question() const;
  // What "f" does: the main window's flip card is turned over.
  void SetFlipCardToggle(std::function<void()> toggle) { flipCardToggle_ = std::move(toggle); }
  bool Answered() const { return answered_; }
  // The letter of the button that answered; empty before.
  const std::string& AnswerLetter() const { return answer_; }

  // Shows `question` modally and returns the answer's letter.
  std::string Ask(std::string_view question);

  // The two buttons (Command1, Command2) and the question box (nullptr in a
  // window without one).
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
  // Sizes the window to its design, wider when its caption needs it, and
  // places the question box and the buttons in it.
  void PlaceControls();

  GameState& state_;
  const Design design_;
  QPlainTextEdit* question_ = nullptr;
  QPushButton* first_;
  QPushButton* second_;
  std::function<void()> flipCardToggle_;
  std::string answer_;
  bool answered_ = false;
};

// The "Manager Decision?" windows (frmTVR9, frmTVR24, frmTVR25): a question
// answered "Yes" ("Y") or "No" ("N"), kept in DecisionLetter; "f" turns the
// flip card over meanwhile. They differ only in size.
class ManagerDecisionWindow : public QuestionWindow {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Manager Decision?";

  QPlainTextEdit* const DECISION;  // the question
  QPushButton* const Command1;     // "Yes"
  QPushButton* const Command2;     // "No"

 protected:
  ManagerDecisionWindow(GameState& state, int widthTwips, int heightTwips, QWidget* parent);
};

}  // namespace tvr
