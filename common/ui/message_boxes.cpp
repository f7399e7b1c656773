#include "common/ui/message_boxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QSpacerItem>

#include "common/ui/window_frame.h"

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
                                        const QString& text, QMessageBox::StandardButtons buttons,
                                        const QWidget* clearOf) {
  const QPointer<QWidget> owner(parent);
  for (;;) {
    std::unique_ptr<QMessageBox> made = MakeMessageBox(owner.data(), icon, title, text, buttons);
    const QPointer<QMessageBox> box(made.get());
    if (clearOf != nullptr) PlaceClearOf(*made, *clearOf);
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
  // A box minimised by the window manager comes back: it may be the only
  // window the program shows.
  WatchWindowFrames();
  std::unique_ptr<QMessageBox> box = std::make_unique<MessageBox>(icon, title, text, buttons, parent);
  // A message box sizes itself by its text alone; a spacer across its whole
  // grid is the one width it keeps.
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  return box;
}

namespace {

// Moves its box, once the box has taken its size and place as it is shown,
// clear of a window shown beside it.
class ClearOfPlacer : public QObject {
 public:
  ClearOfPlacer(QWidget& box, const QWidget& shown) : QObject(&box), box_(box), shown_(&shown) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_ || event->type() != QEvent::Show) return false;
    // The box sizes and centres itself in its own show event: let it, then
    // move it before the window is put on the screen.
    box_.removeEventFilter(this);
    QCoreApplication::sendEvent(&box_, event);
    if (shown_ && shown_->isVisible()) Place();
    deleteLater();
    return true;
  }

 private:
  void Place() {
    const QScreen* screen = shown_->screen() != nullptr ? shown_->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A window manager's title bar (openbox draws about 20 pixels), and a
    // little air.
    constexpr int kTitleBar = 30, kGap = 8;
    const QRect area = screen->availableGeometry();
    // A frame Qt has not learnt yet (the window manager tells it late) may
    // put a window lower by its title bar than Qt has it; the box's own
    // title bar is not known before the box is on the screen.
    QRect busy = shown_->frameGeometry();
    if (busy.height() == shown_->height()) busy.setBottom(busy.bottom() + kTitleBar);
    QRect place = box_.geometry().adjusted(0, -kTitleBar, 0, 0);
    if (!place.intersects(busy)) return;
    if (busy.bottom() + kGap + place.height() <= area.bottom())
      place.moveTop(busy.bottom() + kGap);
    else if (busy.top() - kGap - place.height() >= area.top())
      place.moveBottom(busy.top() - kGap);
    else
      return;
    // Placed by its client area, which the window manager keeps where it is
    // put whatever frame it draws.
    box_.setGeometry(QRect(place.topLeft() + QPoint(0, kTitleBar), box_.size()));
  }

  QWidget& box_;
  QPointer<const QWidget> shown_;
};

}  // namespace

void PlaceClearOf(QWidget& box, const QWidget& shown) { box.installEventFilter(new ClearOfPlacer(box, shown)); }

QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           const QWidget* clearOf) {
  if (MustBeAnswered(buttons)) return AwaitAnswer(parent, icon, title, text, buttons, clearOf);
  std::unique_ptr<QMessageBox> box = MakeMessageBox(parent, icon, title, text, buttons);
  if (clearOf != nullptr) PlaceClearOf(*box, *clearOf);
  const QPointer<QMessageBox> guard(box.get());
  const int result = box->exec();
  if (!guard) {
    // Deleted with its parent.
    (void)box.release();
    return QMessageBox::NoButton;
  }
  return static_cast<QMessageBox::StandardButton>(result);
}

bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
              const QWidget* clearOf) {
  return ShowMessageBox(parent, icon, title, text, QMessageBox::Yes | QMessageBox::No, clearOf) == QMessageBox::Yes;
}

}  // namespace tvr
