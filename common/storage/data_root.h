#pragma once
// Where a user's seasons live. Every program runs with the data root as its
// current folder; the export tree lies beside it unless set apart.

#include <filesystem>

namespace tvr {

// TVR_HOME, or ~/.local/share/tvr.
std::filesystem::path DataRoot();
// TVR_EXPORT, or <data root>/ZADUvuri.
std::filesystem::path ExportRoot();
// The folder of the running executable (where the sibling programs and the
// phrase library are found).
std::filesystem::path ProgramFolder();
// The running executable itself; its file name is the program's name.
std::filesystem::path ProgramFile();

}  // namespace tvr
