#pragma once
// A program that started another beside it (DIVEVED's "Stats", DERIZOZ's
// "Board Game Stats / Edit Stats") keeps its share of the data root but does
// no work on it until the root is handed back: its windows take no input
// until the started program, and every program that one handed the root on
// to, has ended (program_launcher.h, LaunchBeside).

#include <cstdint>
#include <functional>

namespace tvr {

// Brings the program `processId` forward: on an X11 display, asks the window
// manager to activate the topmost window it manages of that process and that
// is not minimised (_NET_ACTIVE_WINDOW, as a pager asks), unless that window
// is the active one already and no window of this program covers it, or the
// person works in another application. True when the program has such a
// window (it stands in front, or was asked to); false where it has none, the
// person minimised it (every window but those kept under the others), or
// there is no X11 display (offscreen).
bool BringProgramForward(int64_t processId);

// Brings the program `processId` back from minimised, as the person does
// from a window list: its topmost window but those kept under the others is
// activated. False where it has none or there is no X11 display.
bool BringProgramBack(int64_t processId);

// Disables every window of the program until the hand-back pipe `handBack`
// (the launch's) ends, then enables them again and runs `handedBack`.
// Returns at once; the program's event loop goes on. Owns `handBack`. With
// no pipe (-1: the starter held no root), `handedBack` runs at once.
//
// As the started program shows its first windows, it is brought forward
// with `bringForward` (it gets the focus this program had), until it has stood
// in front for a few seconds: its main window often shows after a first
// one (a backdrop), and must come to the front too. Meanwhile a
// window of the program that is activated (chosen in a task
// bar) or clicked brings the started program `startedProcess` forward with
// `bringForward`, so that the greyed window does not hide the program the
// person works in; where that finds no window, the greyed window stays as it
// is. A started program set aside in turn passes it on to the one it
// started.
//
// The set-aside windows go with the started program (or the program that
// holds the root through it): when the person has minimised every window of
// it but its backdrop, they are minimised too, so that the window manager
// gives the keys to no greyed window; when the person brings either back
// (the window list, Alt+Tab), both come back, the started program on top.
// Handed back meanwhile, the windows are shown again.
void SetAsideUntilHandedBack(int handBack, int64_t startedProcess, std::function<void()> handedBack,
                             std::function<bool(int64_t)> bringForward = BringProgramForward);

}  // namespace tvr
