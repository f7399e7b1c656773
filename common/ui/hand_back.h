#pragma once
// A program that started another beside it (DIVEVED's "Stats", DERIZOZ's
// "Board Game Stats / Edit Stats") keeps its share of the data root but does
// no work on it until the root is handed back: its windows take no input
// until the started program, and every program that one handed the root on
// to, has ended (program_launcher.h, LaunchBeside).

#include <functional>

namespace tvr {

// Disables every window of the program until the hand-back pipe `handBack`
// (the launch's) ends, then enables them again and runs `handedBack`.
// Returns at once; the program's event loop goes on. Owns `handBack`. With
// no pipe (-1: the starter held no root), `handedBack` runs at once.
void SetAsideUntilHandedBack(int handBack, std::function<void()> handedBack);

}  // namespace tvr
