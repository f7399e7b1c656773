#pragma once
// Help's manual, the same in every program that offers it: the data root's
// "TVRIIBoardCardManual.pdf" opened with the desktop's viewer.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tvr {

// The title of every message about the manual.
inline constexpr const char* kManualTitle = "TVR II";

// Starts a program with its arguments, never through a shell; false when it
// could not be started. Tests put a recorder in its place.
using ProgramStarter =
    std::function<bool(const std::filesystem::path& program, const std::vector<std::string>& arguments)>;

// Starts `program` without waiting for it.
bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments);

// The manual "TVRIIBoardCardManual.pdf" of the data root (matched without
// regard to case), when it is there.
std::optional<std::filesystem::path> FindManual(const std::filesystem::path& dataRoot);
// The full path of an executable `name` in the absolute folders of PATH;
// relative entries (".", empty) are never searched.
std::optional<std::filesystem::path> FindProgramOnPath(const std::string& name);

// Opens the manual with the desktop's viewer (xdg-open) through `start`. When
// it cannot (no manual, no viewer, the viewer would not start) nothing is
// started and the sentence to show under kManualTitle, with the information
// icon, is returned.
std::optional<std::string> OpenManual(const std::filesystem::path& dataRoot, const ProgramStarter& start);

}  // namespace tvr
