#include "common/ui/message_boxes.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <vector>

#include "common/ui/dialog_test_support.h"

namespace tvr {
namespace {

// A short question under a longer title: the box is as wide as the title
// bar needs (a plain box sizes itself by its text and cuts the title).
TEST(MessageBoxes, AreAsWideAsTheirTitle) {
  testing_support::EnsureQtApplication();
  struct Case {
    const char* title;
    const char* text;
  };
  const Case cases[] = {{"TVR Score Sheet", "Score Sheet?"},
                        {"TVR Game Stats", "Update Stats?"},
                        {"TVR BoxScore", "BoxScore?"},
                        {"TVR", "A long message that is wider than its title, as it is."}};
  for (const Case& c : cases) {
    const auto box =
        MakeMessageBox(nullptr, QMessageBox::Question, c.title, c.text, QMessageBox::Yes | QMessageBox::No);
    box->show();
    EXPECT_GE(box->width(), TitleBarWidth(c.title)) << c.title;
    EXPECT_EQ(box->windowTitle(), c.title);
    box->hide();
  }
}

using testing_support::MessageBoxStep;
using testing_support::MessageBoxSteps;
using testing_support::Press;

// The ways a person (or the window system for him) closes a window without
// pressing one of its buttons.
struct Dismissal {
  const char* name;
  MessageBoxStep step;
};
const Dismissal kDismissals[] = {
    {"a close event",
     [](QMessageBox* box) {
       QCloseEvent close;
       QApplication::sendEvent(box, &close);
     }},
    {"close()", [](QMessageBox* box) { box->close(); }},
    {"the window manager's close", testing_support::CloseAsTheWindowManagerDoes},
    {"Escape",
     [](QMessageBox* box) {
       QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
       QApplication::sendEvent(box, &press);
     }},
};

// A question is answered by Yes or No only: a close or Escape leaves it
// asking (a plain QMessageBox takes them as No).
TEST(MessageBoxes, AQuestionStaysUntilYesOrNoIsPressed) {
  testing_support::EnsureQtApplication();
  for (const Dismissal& dismissal : kDismissals) {
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
      SCOPED_TRACE(std::string(dismissal.name) + (answer == QMessageBox::Yes ? ", then Yes" : ", then No"));
      MessageBoxSteps steps({dismissal.step, dismissal.step, Press(answer)});
      EXPECT_EQ(ShowMessageBox(nullptr, QMessageBox::Question, "TVR Game Stats", "Update Stats?",
                               QMessageBox::Yes | QMessageBox::No),
                answer);
      EXPECT_TRUE(steps.AllDone());
      EXPECT_TRUE(steps.StayedUntilTheLast());
    }
  }
}

TEST(MessageBoxes, AskYesNoIsTrueForYesOnly) {
  testing_support::EnsureQtApplication();
  testing_support::ExpectAnsweredOnlyByYesOrNo(
      [] { return AskYesNo(nullptr, QMessageBox::Question, "Clear Game Stats", "Are You Sure?"); });
}

// A box with Cancel takes a close as Cancel, one with only OK as OK: both
// may be closed.
TEST(MessageBoxes, ABoxWithCancelOrOnlyOkMayBeClosed) {
  testing_support::EnsureQtApplication();
  const struct {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton closedAs;
  } cases[] = {{QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
               {QMessageBox::Ok, QMessageBox::Ok}};
  for (const auto& c : cases) {
    for (const Dismissal& dismissal : kDismissals) {
      SCOPED_TRACE(dismissal.name);
      MessageBoxSteps steps({dismissal.step});
      EXPECT_EQ(ShowMessageBox(nullptr, QMessageBox::Question, "TVR", "A box", c.buttons), c.closedAs);
      EXPECT_TRUE(steps.AllDone());
    }
  }
}

// A question asks for a title bar with no close button; the other boxes
// keep the usual title bar.
TEST(MessageBoxes, AQuestionAsksForNoCloseButton) {
  testing_support::EnsureQtApplication();
  const auto question =
      MakeMessageBox(nullptr, QMessageBox::Question, "TVR", "Score Sheet?", QMessageBox::Yes | QMessageBox::No);
  const Qt::WindowFlags flags = question->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  for (const QMessageBox::StandardButtons buttons :
       {QMessageBox::StandardButtons(QMessageBox::Ok), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel})
    EXPECT_FALSE(MakeMessageBox(nullptr, QMessageBox::Information, "TVR", "A box", buttons)
                     ->windowFlags()
                     .testFlag(Qt::CustomizeWindowHint));
}

// What ends a question's wait without an answer while the program runs its
// event loop: the window it was asked over closed (the program's last window:
// the program is asked to quit), deleted with it, or the program asked to
// quit. The question is still asked, and answered.
TEST(MessageBoxes, AQuestionOutlivesItsWindowAndAQuit) {
  QApplication& app = testing_support::EnsureQtApplication();
  const struct {
    const char* name;
    bool deleteOnClose;
    std::function<void(QWidget*)> end;
  } cases[] = {
      {"its window closed", false, [](QWidget* w) { w->close(); }},
      {"its window deleted", true, [](QWidget* w) { w->close(); }},
      {"the program asked to quit", false, [](QWidget*) { QCoreApplication::quit(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose, c.deleteOnClose);
    window->show();
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    MessageBoxSteps steps({[&](QMessageBox*) { c.end(window.data()); }, Press(QMessageBox::Yes)});
    QTimer::singleShot(0, [&] {
      answer = ShowMessageBox(window.data(), QMessageBox::Question, "Clear Season Stats", "Are You Sure?",
                              QMessageBox::Yes | QMessageBox::No);
      QCoreApplication::quit();
    });
    app.exec();
    EXPECT_EQ(answer, QMessageBox::Yes);
    EXPECT_TRUE(steps.AllDone());
    EXPECT_EQ(window.isNull(), c.deleteOnClose);
    delete window.data();
  }
}

// A box minimised by the window manager (openbox draws the button on every
// window) comes back: it may be the only window the program shows, and with
// no task bar nothing would bring it back. No window of the program was
// given a frame before it.
TEST(MessageBoxes, AMinimizedBoxComesBack) {
  testing_support::EnsureQtApplication();
  for (const QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::Ok}) {
    SCOPED_TRACE(button == QMessageBox::Yes ? "a question" : "a message");
    bool minimizedAfter = true;
    MessageBoxSteps steps({[](QMessageBox* box) { box->windowHandle()->setWindowStates(Qt::WindowMinimized); },
                           [](QMessageBox*) {},
                           [&](QMessageBox* box) {
                             minimizedAfter = box->isMinimized();
                             box->button(button)->click();
                           }});
    const QMessageBox::StandardButtons buttons =
        button == QMessageBox::Yes ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    EXPECT_EQ(ShowMessageBox(nullptr, QMessageBox::Question, "TVR Score Sheet", "Score Sheet?", buttons), button);
    EXPECT_TRUE(steps.AllDone());
    EXPECT_FALSE(minimizedAfter);
  }
}

// A box placed clear of a window keeps to the middle of the screen across
// and moves below the window, or above it where there is no room below.
TEST(MessageBoxes, StandClearOfAWindowShownUnderThem) {
  testing_support::EnsureQtApplication();
  QWidget wait;
  wait.resize(244, 63);
  const QRect screen = wait.screen()->availableGeometry();
  for (const bool atTheBottom : {false, true}) {
    QRect place(QPoint(0, 0), wait.size());
    place.moveCenter(screen.center());
    if (atTheBottom) place.moveBottom(screen.bottom() - 10);
    wait.move(place.topLeft());
    wait.show();
    const auto box = MakeMessageBox(nullptr, QMessageBox::Question, "TVR Leaders", "Update Leaders?",
                                    QMessageBox::Yes | QMessageBox::No);
    PlaceClearOf(*box, wait);
    box->show();
    EXPECT_FALSE(box->frameGeometry().intersects(wait.frameGeometry())) << atTheBottom;
    EXPECT_EQ(box->frameGeometry().top() > wait.frameGeometry().bottom(), !atTheBottom);
    EXPECT_NEAR(box->frameGeometry().center().x(), screen.center().x(), 2);
    EXPECT_TRUE(screen.contains(box->frameGeometry()));
    box->hide();
    wait.hide();
  }
}

}  // namespace
}  // namespace tvr
