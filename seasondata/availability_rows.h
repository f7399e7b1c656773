#pragma once
// The demo seasons' availability rows: as in a real season, some bench
// players and relievers join a club during the season, leave it, or are with
// it for a stretch. Regulars of the lineups, starters and closers stay all
// season, so every club can field a team in every game.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tvr::demo {

// Writes the season folder's two availability files for the clubs of the
// year's league-seasons `codes` (1997 keeps none). Reads the clubs' rosters
// and lineup files, which must be written already.
void WriteDemoAvailability(const std::filesystem::path& seasonFolder, const std::vector<int>& codes, uint64_t seed);

}  // namespace tvr::demo
