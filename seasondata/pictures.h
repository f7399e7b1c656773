#pragma once
// The pictures that GAME's windows load by bare name from the data root (the
// programs' current folder): the cover of the Settings/Exit window and the
// faces of the four dice. They are drawn here, without text or fonts, so the
// same maker writes the same bytes on every machine.

#include <filesystem>
#include <string>
#include <vector>

namespace tvr::demo {

// The file names, in the order they are written.
std::vector<std::string> GamePictureNames();

// Writes every picture into the data root.
void WriteGamePictures(const std::filesystem::path& dataRoot);

// The sizes, in pixels.
inline constexpr int kCoverWidth = 1018;  // the Settings/Exit window
inline constexpr int kCoverHeight = 748;
inline constexpr int kDieSize = 36;

}  // namespace tvr::demo
