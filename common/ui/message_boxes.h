#pragma once
// The programs' message boxes. A box is at least as wide as its title needs
// in the title bar, so that a short question ("Score Sheet?") does not leave
// its title cut to "TVR ... Sheet".

#include <QMessageBox>
#include <QString>
#include <memory>

namespace tvr {

// A message box of `icon`, `title`, `text` and `buttons` over `parent`,
// widened for its title; not shown yet.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                            const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box modally and gives the button chosen. With `clearOf`, a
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

// The width a box needs for `title` in its title bar: the text in a bold
// face of the program's font and room for the bar's icon and buttons.
int TitleBarWidth(const QString& title);

}  // namespace tvr
