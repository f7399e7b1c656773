#pragma once
// The box score archive: a finished game kept in the database so that its box
// score can be drawn again long after the game (DIVEVED's stored box score,
// GAME's out-of-town scoreboard). One BoxScore row for the game and one row
// per batting line and per pitcher in the four child tables.
//
// The rows are computed from the season files before the posting changes
// them (season figures are the file's season value plus the game's own), and
// stored inside the posting's transaction, so that a game is archived exactly
// when it is posted.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/storage/database.h"
#include "common/storage/posting.h"
#include "statistics/posting/season_files.h"
#include "statistics/posting/stats_program.h"

namespace tvr::stats {

// A player code as the box score shows it: the first two characters dropped,
// trimmed, first letter upper case and the rest lower case.
std::string BoxScoreDisplayName(std::string_view code);

// The teams line of the box score heading: "TIGERS (2 -  3) @ YANKEES (4 -  1)"
// with each club's won-lost record including this game; without records in
// GameMode 0 and for an all-star club.
std::string BoxScoreTeamsLine(const StatsProgram& p, SeasonFileSet& files);

struct BoxScoreArchive {
  RowToInsert game;  // the BoxScore row (its key is given by the database)
  // By side (0 visitors, 1 home); each row's l_boxscoreid is set on storing.
  std::array<std::vector<RowToInsert>, 2> hitters;
  std::array<std::vector<RowToInsert>, 2> pitchers;
  // What could not be read without refusing the game (the home club's
  // weather file), one message each naming the file.
  std::vector<std::string> problems;
};

// The club's city on the line score and in the archive's rows: the suite's
// one lookup (TeamCityOrName), so an all-star club's own name, and the
// club's name when it has no city or neither league of the season has it.
std::string BoxScoreTeamCity(Database& db, int16_t code, const std::string& team);

// The month text of the box score heading: "July" for an all-star game,
// empty in GameMode 0, else the month of the game's schedule record.
// Nothing (and `problem` set) when the schedule cannot tell it.
std::string BoxScoreMonthText(const StatsProgram& p, int gameNumber, std::string* problem = nullptr);

// The heading's three weather lines from the home club's weather file. A
// missing or damaged file leaves the lines empty and names the file in
// `problem`.
std::array<std::string, 3> BoxScoreWeather(const StatsProgram& p, const std::string& month, std::string* problem);

// Computes the archive of the hand-over's game from `files` as they stand
// before the game is posted. Decides the pitchers of record (texts only) on
// the way. A missing or damaged statistics file is a DataFileError naming it.
BoxScoreArchive BuildBoxScoreArchive(StatsProgram& p, SeasonFileSet& files, Database& db, int16_t gameNumber);

// Inserts the game row and then its child rows under the new key; returns the
// key. Run it inside the posting's transaction so that all rows go or none.
int64_t StoreBoxScoreArchive(Database& db, const BoxScoreArchive& archive);

}  // namespace tvr::stats
