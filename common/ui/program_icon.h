#pragma once
// The programs' icons: each program of the suite has a picture of its own,
// drawn here at any size, which the window system shows on every window of
// the program (its title bar, the task bar, the window switcher) and the
// about box shows beside the program's title.
//
//   GAME       a baseball on the grass
//   DIVEVED    a page of the season's calendar
//   DERIZOZ    a bar chart of the statistics
//   Scorvex    the diamond of the board game
//   TVRImport  statistics coming down into a tray
//
// Every program calls UseProgramIcon right after it makes its QApplication;
// no window sets an icon of its own.

#include <QIcon>
#include <QImage>
#include <array>
#include <optional>
#include <string_view>

namespace tvr {

enum class Program { Game, Diveved, Derizoz, Scorvex, TvrImport };

inline constexpr std::array<Program, 5> kPrograms = {Program::Game, Program::Diveved, Program::Derizoz,
                                                     Program::Scorvex, Program::TvrImport};

// The program's executable file name: "GAME", "DIVEVED", "DERIZOZ",
// "Scorvex", "TVRImport".
std::string_view ProgramFileName(Program program);
// The program of that executable file name; none for any other file.
std::optional<Program> ProgramNamed(std::string_view fileName);

// The icon drawn `size` pixels square, transparent outside its tile.
QImage DrawProgramIcon(Program program, int size);
// The icon at the sizes the window system and the about box ask for.
QIcon ProgramIcon(Program program);

// Makes the program's icon the icon of all its windows.
void UseProgramIcon(Program program);
// The same for the running executable, by its file name; an executable of
// another name (a test) keeps the icon it has.
void UseRunningProgramIcon();

}  // namespace tvr
