#pragma once
// The availability rows of a historical season: the players who joined a
// club, left it or were with it for a stretch, by the club's game counts.
// They are season data, kept beside the season's schedule as two text files,
// "BatterAvailability.csv" and "PitcherAvailability.csv", one row a line
// after a heading line:
//   club,player code,kind,first game,last game,games offset,own length,length mode
//   club,player code,kind,first game,last game
// Kinds: DepartedAfter, ArrivedAt, WithTeamBetween, AbsentBetween (batters
// only); length modes Fixed and Relative. A season without moves has no files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tvr {

enum class AvailabilityRuleKind { DepartedAfter, ArrivedAt, WithTeamBetween, AbsentBetween };
enum class LengthMode { Fixed, Relative };

struct AvailabilityRow {
  std::string PlayerCode;  // trimmed, at most 20 characters
  AvailabilityRuleKind Kind = AvailabilityRuleKind::DepartedAfter;
  int16_t FirstGame = 0;
  int16_t LastGame = 0;
  int16_t GamesOffset = 0;  // batter rows only
  int16_t OwnLength = 0;    // batter rows only
  LengthMode Mode = LengthMode::Fixed;
};

// Clubs in table order, each with its rows in order; a club has one section.
struct ClubSection {
  std::string Club;  // in capitals, as the Teams table spells it
  std::vector<AvailabilityRow> Rows;
};
using SeasonAvailabilityTable = std::vector<ClubSection>;

struct SeasonAvailability {
  SeasonAvailabilityTable Batters;
  SeasonAvailabilityTable Pitchers;
};

inline constexpr const char* kBatterAvailabilityFile = "BatterAvailability.csv";
inline constexpr const char* kPitcherAvailabilityFile = "PitcherAvailability.csv";

// The tables of a season folder. Missing files are empty tables (a season
// without moves; 1997 keeps none); a line that cannot be read is a
// DataFileError naming the file and the line.
SeasonAvailability LoadSeasonAvailability(const std::filesystem::path& seasonFolder);

// Writes the two files of a season folder (the season maker).
void WriteSeasonAvailability(const std::filesystem::path& seasonFolder, const SeasonAvailability& availability);

}  // namespace tvr
