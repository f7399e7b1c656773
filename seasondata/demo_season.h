#pragma once
// The demo season maker: writes a complete, playable data root with every
// season folder and its clubs, schedules, automatic-series files, weather
// records, the all-star folders, the database TVR.db and PlaySpeed. The same
// seed writes the same bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tvr::demo {

struct DemoSeasonOptions {
  uint64_t seed = 1;
  // The years to write ("1995", "1956"); all eleven seasons when empty. The
  // database always holds the clubs and ballpark cards of every season.
  std::vector<int> years;
};

// Writes the data root into `dataRoot`, which must be missing or empty, so
// that nothing of an existing season is overwritten.
void MakeDemoSeason(const std::filesystem::path& dataRoot, const DemoSeasonOptions& options);

// The seed of one part of the data (a schedule, a club), from the maker's seed
// and a name of that part, so that each part draws from its own stream.
uint64_t PartSeed(uint64_t seed, const std::string& part);

// Whether the clubs of this league-season play with a designated hitter at
// home: American League parks of the seasons that know it.
bool UsesDesignatedHitter(const std::string& team, int leagueSeasonCode);

}  // namespace tvr::demo
