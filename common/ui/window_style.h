#pragma once
// The look of the controls that every program shares, over the platform's
// own style (Fusion where no desktop says otherwise):
// - a drop-down list (QComboBox) opens under its box, as a drop-down list
//   does on the desktop the windows were designed for, and above it only
//   where the screen has no room below; the platform's style opens it over
//   the box, its chosen item over the box's text;
// - a menu bar that holds the keys (after Alt, or after a menu opened from
//   it was closed by Escape) shows its current item lit, as it does while
//   that item's menu is open: the next keys go to the menu bar, and the
//   person sees so. The platform's style draws nothing there, and the keys
//   went on in a state nobody could see (Alt again gave them back to the
//   window, whose next Down changed a list).
// - the control that holds the keys shows it (its focus drawn) from the
//   moment its window shows, and again when a menu or a box over it
//   closes: the platform's style draws the focus only in a window where
//   Tab or a shortcut has moved it, and a key such as Down then changed a
//   list nobody could see held the keys.
// Every program calls UseWindowStyle() right after it makes its
// QApplication, before it makes any window.

class QStyle;

namespace tvr {

// Gives the application the suite's style, once (a program and its window
// module may both ask).
void UseWindowStyle();

// The suite's style over `base`, which it takes.
QStyle* MakeWindowStyle(QStyle* base);

}  // namespace tvr
