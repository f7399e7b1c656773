#include "statistics/ui/posting_questions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "common/ui/dialog_test_support.h"
#include "statistics/ui/progress_window.h"

namespace tvr::stats {
namespace {

using testing_support::EnsureQtApplication;
using testing_support::WhenModalShown;

TEST(QtPostingQuestions, AsksWithAQuestionBoxAndReadsTheAnswer) {
  EnsureQtApplication();
  QtPostingQuestions questions;
  for (auto [button, yes] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    auto watch = WhenModalShown<QMessageBox>([&, button = button](QMessageBox* box) {
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      box->button(button)->click();
    });
    EXPECT_EQ(questions.AskYesNo("TVR Game Stats", "Update Stats?"), yes);
    EXPECT_TRUE(watch->opened);
    EXPECT_EQ(title, "TVR Game Stats");
    EXPECT_EQ(text, "Update Stats?");
    EXPECT_EQ(icon, QMessageBox::Question);
  }
}

// A close of a question (its title bar, Alt+F4) is no answer: a finished
// game is not thrown away by it.
TEST(QtPostingQuestions, AQuestionClosedIsStillAsked) {
  EnsureQtApplication();
  QtPostingQuestions questions;
  testing_support::ExpectAnsweredOnlyByYesOrNo([&] { return questions.AskYesNo("TVR Game Stats", "Update Stats?"); });
}

// "Update Leaders?" is asked while the Please Wait window shows the last
// line of the posting: the question stands below it, both read whole, and
// stays in the middle of the screen across.
TEST(QtPostingQuestions, AQuestionAskedOverThePleaseWaitWindowLeavesItClear) {
  EnsureQtApplication();
  QtPostingQuestions questions;
  auto* wait = dynamic_cast<FrmSta11*>(questions.ShowProgress("Saving Game Stats"));
  ASSERT_NE(wait, nullptr);
  wait->SetMessage("Exporting 95 Stats");
  const QRect screen = wait->screen()->availableGeometry();
  for (const char* question :
       {"Update Leaders?", "A longer question asked while the window is up, wider than the window itself is?"}) {
    QRect box;
    auto watch = WhenModalShown<QMessageBox>([&](QMessageBox* shown) {
      box = shown->frameGeometry();
      shown->button(QMessageBox::No)->click();
    });
    questions.AskYesNo("TVR Leaders", question);
    ASSERT_TRUE(watch->opened);
    EXPECT_FALSE(box.intersects(wait->frameGeometry())) << question;
    EXPECT_GT(box.top(), wait->frameGeometry().bottom()) << question;
    EXPECT_NEAR(box.center().x(), screen.center().x(), 2) << question;
    EXPECT_TRUE(screen.contains(box)) << question;
  }
  // With no Please Wait window the question opens in the middle.
  questions.CloseProgress();
  QRect box;
  auto watch = WhenModalShown<QMessageBox>([&](QMessageBox* shown) {
    box = shown->frameGeometry();
    shown->button(QMessageBox::No)->click();
  });
  questions.AskYesNo("TVR Leaders", "Update Leaders?");
  ASSERT_TRUE(watch->opened);
  EXPECT_NEAR(box.center().y(), screen.center().y(), 2);
}

TEST(QtPostingQuestions, ThePleaseWaitWindowShowsItsMessageUntilClosed) {
  EnsureQtApplication();
  QtPostingQuestions questions;
  auto* window = dynamic_cast<FrmSta11*>(questions.ShowProgress("Saving Game Stats"));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->lblMessage->text(), "Saving Game Stats");
  window->SetMessage("Updating Leaders");
  EXPECT_EQ(window->lblMessage->text(), "Updating Leaders");
  questions.CloseProgress();
  EXPECT_EQ(QApplication::topLevelWidgets().count(window), 0);
}

}  // namespace
}  // namespace tvr::stats
