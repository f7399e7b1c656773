// The manager's question windows as the screen opens them, and the Computer
// Manager window.

#include "game/screen/question_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "common/process/random_source.h"
#include "common/ui/dialog_test_support.h"
#include "game/engine/game.h"
#include "game/engine/headless_screen.h"
#include "game/screen/base_running_question_window.h"
#include "game/screen/computer_manager_window.h"
#include "game/screen/double_steal_question_window.h"
#include "game/screen/double_steal_throw_window.h"
#include "game/screen/infield_in_window.h"
#include "game/screen/qt_game_screen.h"
#include "game/screen/steal_question_window.h"
#include "game/screen/stretch_for_triple_window.h"

namespace tvr {
namespace {

using testing_support::EnsureQtApplication;
using testing_support::WhenModalShown;

// Asks through a real QtGameScreen, with the game's state at hand to check DecisionLetter. The
// game refers to the screen and both random sources, so these are declared before it and destroyed
// after it.
class ManagerQuestionsTest : public ::testing::Test {
 protected:
  // Runs before the first fixture object is made, as the QtGameScreen member needs a QApplication
  // to exist.
  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override { screen.Attach(game); }

  SeededRandom rng{1}, wording{2};
  QtGameScreen screen;
  Game game{rng, wording, screen};
  GameState& state = game.state;
};

// Each round asks through the screen, and a callback clicks a button while the call is still
// blocked. The computer's letter is the opposite of the expected one, so returning it by mistake
// would fail the check.
TEST_F(ManagerQuestionsTest, EachWindowShowsItsQuestionAndAnswersWithTheLetterOfTheButton) {
  // The windows share one caption, so className is what tells which of them opened.
  struct Case {
    ManagerQuestion window;
    const char* question;
    const char* className;
    bool yes;
    const char* letter;
  };
  const Case cases[] = {
      {ManagerQuestion::Advance, "TRY TO SCORE?", "tvr::FrmTVR9", true, "Y"},
      {ManagerQuestion::Advance, "DEFENSE TRY FOR HOME?", "tvr::FrmTVR9", false, "N"},
      {ManagerQuestion::DoubleSteal, "DOUBLE STEAL", "tvr::FrmTVR24", true, "Y"},
      {ManagerQuestion::DoubleSteal, "DOUBLE STEAL", "tvr::FrmTVR24", false, "N"},
      {ManagerQuestion::StretchForTriple, "STRETCH FOR TRIPLE?", "tvr::FrmTVR25", true, "Y"},
      {ManagerQuestion::StretchForTriple, "STRETCH FOR TRIPLE?", "tvr::FrmTVR25", false, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.question) + (c.yes ? " Yes" : " No"));
    // Cleared so that a letter left from the round before cannot satisfy the check below.
    state.DecisionLetter = "";
    std::string shown, caption, className;
    // Set up before the question is asked, since that call returns only after the callback has
    // clicked. What the callback sees is copied into locals because the window is looked at only
    // while it is open.
    auto watch = WhenModalShown<QuestionWindow>([&](QuestionWindow* window) {
      shown = window->QuestionBox()->toPlainText().toStdString();
      caption = window->windowTitle().toStdString();
      // The watch is on the base class, so the meta-object is asked for the class actually
      // created.
      className = window->metaObject()->className();
      QTest::mouseClick(c.yes ? window->FirstButton() : window->SecondButton(), Qt::LeftButton);
    });
    // The person's answer stands over the computer's.
    const std::string answer = screen.AskManagerQuestion(c.window, c.question, c.yes ? "N" : "Y");
    EXPECT_TRUE(watch->opened);
    EXPECT_EQ(shown, c.question);
    EXPECT_EQ(caption, "Manager Decision?");
    EXPECT_EQ(className, c.className);
    EXPECT_EQ(answer, c.letter);
    EXPECT_EQ(state.DecisionLetter, c.letter);
  }
}

// Both buttons name a base, so there is no answer that declines. With second true the computer's
// letter is "3" and the click must give "2"; with false it is the other way round.
TEST_F(ManagerQuestionsTest, TheDoubleStealWindowAnswersTwoOrThreeAndCannotDecline) {
  for (const bool second : {true, false}) {
    std::string shown, caption, first, other;
    auto watch = WhenModalShown<FrmTVR22>([&](FrmTVR22* window) {
      shown = window->DOUBLES->toPlainText().toStdString();
      caption = window->windowTitle().toStdString();
      first = window->Command1->text().toStdString();
      other = window->Command2->text().toStdString();
      QTest::mouseClick(second ? window->Command1 : window->Command2, Qt::LeftButton);
    });
    const std::string answer = screen.AskDoubleStealBase("DEFENSE TRY FOR SECOND OR THIRD(2,3)", second ? "3" : "2");
    EXPECT_EQ(shown, "DEFENSE TRY FOR SECOND OR THIRD(2,3)");
    EXPECT_EQ(caption, "Double Steal?");
    EXPECT_EQ(first, "Try for 2nd");
    EXPECT_EQ(other, "Try for 3rd");
    EXPECT_EQ(answer, second ? "2" : "3");
    EXPECT_EQ(state.DecisionLetter, answer);
  }
}

// The answer comes back as a bool, and DecisionLetter must keep what it held before the question.
TEST_F(ManagerQuestionsTest, TheInfieldQuestionIsItsCaptionAndLeavesTheDecisionLetter) {
  for (const bool yes : {true, false}) {
    // A letter that neither button gives, so a write of "Y" or "N" would show.
    state.DecisionLetter = "X";
    std::string caption;
    // Starts as true so that the check below fails if the callback never ran.
    bool questionBox = true;
    auto watch = WhenModalShown<FrmInfieldIn>([&](FrmInfieldIn* window) {
      caption = window->windowTitle().toStdString();
      questionBox = window->QuestionBox() != nullptr;
      EXPECT_EQ(window->cmdYes->text(), "Yes");
      EXPECT_EQ(window->cmdNo->text(), "No");
      EXPECT_LT(window->cmdYes->x(), window->cmdNo->x());
      QTest::mouseClick(yes ? window->cmdYes : window->cmdNo, Qt::LeftButton);
    });
    EXPECT_EQ(screen.AskBringInfieldIn(), yes);
    EXPECT_TRUE(watch->opened);
    EXPECT_EQ(caption, "Bring Infield In?");
    EXPECT_FALSE(questionBox);
    EXPECT_EQ(state.DecisionLetter, "X");
  }
  // Without a person the infield stays back.
  EXPECT_FALSE(HeadlessScreen().AskBringInfieldIn());
}

// The question text replaces the window's caption, as there is no box to hold it. Unlike the
// infield question, this one returns a bool and also writes DecisionLetter.
TEST_F(ManagerQuestionsTest, TheThrowThroughQuestionIsTheCaptionOfItsWindow) {
  for (const bool yes : {true, false}) {
    std::string caption;
    auto watch = WhenModalShown<FrmTVR63>([&](FrmTVR63* window) {
      caption = window->windowTitle().toStdString();
      EXPECT_EQ(window->QuestionBox(), nullptr);
      EXPECT_EQ(window->Command1->text(), "Yes");
      QTest::mouseClick(yes ? window->Command1 : window->Command2, Qt::LeftButton);
    });
    // The computer's answer is the reverse of the click, so the result has to come from the
    // button.
    EXPECT_EQ(screen.AskStealQuestion("METS throw tru to second?", !yes), yes);
    EXPECT_TRUE(watch->opened);
    EXPECT_EQ(caption, "METS throw tru to second?");
    EXPECT_EQ(state.DecisionLetter, yes ? "Y" : "N");
  }
  // The headless screen hands back the computer's answer it was given, here true.
  EXPECT_TRUE(HeadlessScreen().AskStealQuestion("CUBS Steal Home?", true));
}

// Works on the windows directly with show instead of Ask, so nothing blocks and the test can send
// keys one after another and look at the window between them.
TEST_F(ManagerQuestionsTest, NoKeyAndNoCloseDismissesAQuestionAndFTurnsTheFlipCard) {
  state.DecisionLetter = "X";
  FrmTVR9 window(state);
  int turns = 0;
  window.SetFlipCardToggle([&] { ++turns; });
  window.SetQuestion("TRY FOR SECOND?");
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(&window, Qt::Key_F);
  // Shift makes the typed text "F", which must turn the card as "f" does, giving two turns in all.
  QTest::keyClick(&window, Qt::Key_F, Qt::ShiftModifier);
  EXPECT_EQ(turns, 2);
  // Escape would close an ordinary dialog, and the letters and the digit look like answers; none
  // of them may act as a shortcut.
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Y, Qt::Key_N, Qt::Key_2}) QTest::keyClick(&window, key);
  // close returns false because closeEvent ignores the event while no button has answered.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(state.DecisionLetter, "X");
  EXPECT_EQ(window.Question(), "TRY FOR SECOND?");
  // The focused button takes the space bar as its own click.
  window.Command2->setFocus();
  // The click answers "N" and accepts the dialog, which hides it.
  QTest::keyClick(window.Command2, Qt::Key_Space);
  EXPECT_EQ(state.DecisionLetter, "N");
  EXPECT_FALSE(window.isVisible());

  // The double-steal window has no flip-card key.
  FrmTVR22 steal(state);
  // The toggle is set here too, so a count that stays at 2 shows that the window's design ignores
  // the key, not that there was nothing to call.
  steal.SetFlipCardToggle([&] { ++turns; });
  steal.show();
  QTest::keyClick(&steal, Qt::Key_F);
  QTest::keyClick(&steal, Qt::Key_Escape);
  EXPECT_EQ(turns, 2);
  EXPECT_TRUE(steal.isVisible());
}

// The questions in message boxes ("Attempt Steal Now?", the overrides of
// the computer manager) are answered only by Yes or No, as the windows are.
TEST_F(ManagerQuestionsTest, AMessageBoxQuestionIsAnsweredOnlyByYesOrNo) {
  testing_support::ExpectAnsweredOnlyByYesOrNo([&] { return screen.AskYesNo("Attempt Steal Now?", "TVR II", false); });
}

TEST_F(ManagerQuestionsTest, WithoutAPersonTheComputersLetterStands) {
  // Hides the fixture's screen of the same name, so no window opens and the letter passed in comes
  // back.
  HeadlessScreen screen;
  EXPECT_EQ(screen.AskManagerQuestion(ManagerQuestion::Advance, "TRY TO SCORE?", "N"), "N");
  EXPECT_EQ(screen.AskDoubleStealBase("DEFENSE TRY FOR SECOND OR THIRD", "3"), "3");
}

// Fills the window directly from a contents record and compares the labels with it, then checks
// that keys leave it open.
TEST_F(ManagerQuestionsTest, TheComputerManagerWindowShowsBothLineupsAndTheMessage) {
  // The names carry trailing blanks, which must be gone from the "BLUE JAYS Lineup" heading
  // checked below.
  state.VisitorTeamName = "BLUE JAYS  ";
  state.HomeTeamName = "YANKEES    ";
  ComputerManagerContents contents;
  for (size_t i = 0; i < 9; ++i) {
    contents.Visitor.Names[i] = "V" + std::to_string(i + 1);
    contents.Visitor.Positions[i] = std::to_string(i + 1);
    contents.Home.Names[i] = "H" + std::to_string(i + 1);
    // The last home slot gets a position that is not a number, to show that the text is passed on
    // as it stands.
    contents.Home.Positions[i] = i == 8 ? "DH" : std::to_string(i + 1);
  }
  contents.Visitor.Pitcher = "V.STARTER";
  contents.Visitor.Throws = "R";
  contents.Visitor.Fatigue = "12.0";
  contents.Home.Pitcher = "H.RELIEVER";
  contents.Home.Throws = "L";
  contents.Home.Fatigue = "3.5";
  // Marks the fourth slot, as the index starts at 0; it is the only name expected in red.
  contents.Visitor.AtBat[3] = true;
  contents.Message = "THE YANKEES BRING IN H.RELIEVER";
  FrmTVR14 window(state);
  window.Fill(contents);
  EXPECT_EQ(window.windowTitle(), "Computer Manager");
  EXPECT_EQ(window.Label1->text(), "BLUE JAYS Lineup");
  EXPECT_EQ(window.Label2->text(), "YANKEES Lineup");
  EXPECT_EQ(window.SVIS[0]->text(), "V1");
  EXPECT_EQ(window.SHOM[8]->text(), "H9");
  EXPECT_EQ(window.CMPV[4]->text(), "5");
  EXPECT_EQ(window.CMPH[8]->text(), "DH");
  EXPECT_EQ(window.SPVIS->text(), "V.STARTER");
  EXPECT_EQ(window.HPTHROWS->text(), "L");
  EXPECT_EQ(window.CMFV->text(), "12.0");
  EXPECT_EQ(window.CMFH->text(), "3.5");
  EXPECT_EQ(window.COMMESG->text(), "THE YANKEES BRING IN H.RELIEVER");
  // The visitors' batter in red, everybody else in black.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(window.SVIS[i]->palette().color(QPalette::WindowText), i == 3 ? QColor(255, 0, 0) : QColor(0, 0, 0)) << i;
    EXPECT_EQ(window.SHOM[i]->palette().color(QPalette::WindowText), QColor(0, 0, 0)) << i;
  }

  // Its caller closes it; Enter goes on to the caller's wait.
  window.show();
  // Counts the signal over both keys: Escape must neither hide the window nor emit it, so the one
  // emission belongs to Return.
  QSignalSpy enter(&window, &FrmTVR14::EnterPressed);
  QTest::keyClick(&window, Qt::Key_Escape);
  QTest::keyClick(&window, Qt::Key_Return);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(enter.count(), 1);
}

}  // namespace
}  // namespace tvr
