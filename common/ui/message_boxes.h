#pragma once
// The programs' message boxes. A box is at least as wide as its title needs
// in the title bar, so that a short question ("Score Sheet?") does not leave
// its title cut to "TVR ... Sheet".
//
// A box with Yes and No and no Cancel is a question the person must answer:
// a close by the title bar, Alt+F4 or Escape is no answer, and the box stays
// until Yes or No is pressed (a plain QMessageBox would take it as No). Its
// window asks for a title bar without a close button. A box with Cancel takes
// a close as Cancel, one with only OK as OK.

#include <QMessageBox>
#include <QString>
#include <memory>

namespace tvr {

// A message box of `icon`, `title`, `text` and `buttons` over `parent`,
// widened for its title; not shown yet.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box modally and gives the button chosen. A question comes
// back with Yes or No only: whatever else ends its wait (its parent closed or
// deleted, the program asked to quit) leaves it asking. With `clearOf`, a
// window the person must go on reading (a Please Wait window under a
// question), the box is placed clear of it (PlaceClearOf).
QMessageBox::StandardButton ShowMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           const QWidget* clearOf = nullptr);

// Where a box not shown yet would open (over its owner, else in the middle
// of the screen) it stays, unless it would cover part of `shown`: then it
// moves straight down below `shown`, or up above it where the screen has no
// room below.
void PlaceClearOf(QWidget& box, const QWidget& shown);

// A question with Yes and No: true for Yes.
bool AskYesNo(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
              const QWidget* clearOf = nullptr);

// Whether a box of `buttons` is such a question.
bool MustBeAnswered(QMessageBox::StandardButtons buttons);

// The width a box needs for `title` in its title bar: the text in a bold
// face of the program's font and room for the bar's icon and buttons.
int TitleBarWidth(const QString& title);

}  // namespace tvr
