#include "common/ui/message_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QSpacerItem>

namespace tvr {

namespace {

// A title bar and nothing else, so that a window manager that honours the
// hints draws no close button.
constexpr Qt::WindowFlags kQuestionFlags =
    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

class MessageBox : public QMessageBox {
 public:
  MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
      : QMessageBox(icon, title, text, buttons, parent), mustBeAnswered_(MustBeAnswered(buttons)) {
    // QMessageBox adds the close button to whatever flags it is given.
    if (mustBeAnswered_) setWindowFlags(kQuestionFlags);
  }

 protected:
  // The window system's close (the title bar's button, Alt+F4) and close()
  // end here; QMessageBox would click No for them.
  void closeEvent(QCloseEvent* event) override {
    if (mustBeAnswered_ && clickedButton() == nullptr)
      event->ignore();
    else
      QMessageBox::closeEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (mustBeAnswered_ && event->matches(QKeySequence::Cancel)) {
      event->accept();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void reject() override {
    if (!mustBeAnswered_) QMessageBox::reject();
  }

 private:
  const bool mustBeAnswered_;
};

// Shows a question until Yes or No is pressed. Its event loop ends early when
// the program is asked to quit (the last main window closed under it, say),
// and every loop started after that ends at once: the answer is then awaited
// by processing events. A box deleted with its parent is asked again over no
// window.
QMessageBox::StandardButton AwaitAnswer(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                        const QString& text, QMessageBox::StandardButtons buttons) {
  const QPointer<QWidget> owner(parent);
  for (;;) {
    std::unique_ptr<QMessageBox> made = MakeMessageBox(owner.data(), icon, title, text, buttons);
    const QPointer<QMessageBox> box(made.get());
    made->exec();
    while (box && box->isVisible() && box->clickedButton() == nullptr)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!box) {
      (void)made.release();
      continue;
    }
    if (box->clickedButton() != nullptr) return box->standardButton(box->clickedButton());
    // Ended by the program itself (done()), not by the person.
    return static_cast<QMessageBox::StandardButton>(box->result());
  }
}

}  // namespace

bool MustBeAnswered(QMessageBox::StandardButtons buttons) {
  return buttons.testFlag(QMessageBox::Yes) && buttons.testFlag(QMessageBox::No) &&
         !buttons.testFlag(QMessageBox::Cancel);
}

int TitleBarWidth(const QString& title) {
  // Title bars draw in a face of their own, often bold; their icon and three
  // buttons take about as much again as a short title.
  constexpr int kIconAndButtons = 150;
  QFont font = QApplication::font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kIconAndButtons;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons) {
  std::unique_ptr<QMessageBox> box = std::make_unique<MessageBox>(icon, title, text, buttons, parent);
  // A message box sizes itself by its text alone; a spacer across its whole
  // grid is the one width it keeps.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons) {
  if (MustBeAnswered(buttons)) return AwaitAnswer(parent, icon, title, text, buttons);
  std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, icon, title, text, buttons);
  const QPointer<QMessageBox> guard(box.get());
  const int result = box->exec();
  if (!guard) {
    // Deleted with its parent.
    (void)box.release();
    return QMessageBox::NoButton;
  }
  return static_cast<QMessageBox::StandardButton>(result);
}

bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  return ShowMessageBox(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tvr
