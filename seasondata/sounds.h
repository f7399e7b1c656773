#pragma once
// The sounds that GAME plays by bare name from the data root, synthesized:
// short 16-bit mono WAV files (the dice, the bat, a cannon, the charge and
// three crowds). The same maker writes the same bytes on every machine.

#include <filesystem>

namespace tvr::demo {

inline constexpr int kSoundRate = 22050;  // samples per second

// Writes every sound GAME plays into the data root.
void WriteGameSounds(const std::filesystem::path& dataRoot);

}  // namespace tvr::demo
