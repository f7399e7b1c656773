#pragma once
// Scorvex's program state and its season: the seasons it offers, the choice
// of one (which rewrites activeDir for the other programs), and the clubs the
// entry lists. The season chosen here is the one every command works on; it
// is never read back from activeDir, so another program rewriting that file
// cannot redirect Scorvex.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "boardgame/scorvex/game_lines.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"

namespace tvr::board {

inline constexpr const char* kProgramTitle = "Scorvex";
inline constexpr const char* kSelectSeason = "Select Season";
inline constexpr int kHomeRunListSize = 10;

struct BoardProgram {
  std::filesystem::path dataRoot;

  // False from a successful "Set Team Stats" until the game is locked down
  // or cleared; closing the window asks only while it is False.
  bool GameLockedDown = true;
  int16_t LeagueSeasonCode = 0;
  std::string SeasonFolder;  // as activeDir names it ("TVR95/")

  std::string WinningTeam;
  std::string LosingTeam;
  std::string BoardVisitorTeam;
  std::string BoardHomeTeam;
  int16_t BoardVisitorRuns = 0;
  int16_t BoardHomeRuns = 0;

  BoardGameLines lines;

  // Left by the last lock-down for its game-log row.
  std::array<std::string, kHomeRunListSize> BoardHomeRunList;
  int16_t BoardHomeRunCount = 0;
  std::string BoardWinningPitcherText;
  std::string BoardLosingPitcherText;
  std::string BoardSavePitcherText;

  // The season folder inside the data root, or nothing when no season is
  // chosen.
  std::optional<std::filesystem::path> SeasonPath() const;
  bool HasSeason() const { return LeagueSeasonCode >= 1 && LeagueSeasonCode <= kLeagueSeasonCount; }
};

// "1995 AL" for code 1 .. "1956 AL" for 22; nothing outside 1..22.
std::optional<std::string> BoardSeasonText(int leagueSeasonCode);
// The code of a season text, or nothing ("Select Season").
std::optional<int16_t> BoardSeasonCode(const std::string& text);

// "Select Season", then for each installed season, newest first (2004 ..
// 1962), its NL and then its AL text. A season is installed when the data
// root holds its folder ("tvr95", matched without regard to case). 1956 is
// not offered.
std::vector<std::string> FillBoardSeasonList(const std::filesystem::path& dataRoot);

// Sets the program's season from a chooser text and rewrites activeDir.
// False (nothing changed) for a text that names no season.
bool ChooseSeason(BoardProgram& p, const std::string& text);

// The season's clubs in the order of the Teams table, all-star clubs (names
// ending in "Stars") left out; 2002 and 2004 list both leagues, which share
// one schedule.
std::vector<std::string> FillBoardTeamLists(Database& db, int leagueSeasonCode);

// New Board Game Stats: empties the game being entered (lines, clubs, runs,
// what the last lock-down left) but keeps the season and GameLockedDown.
void ClearBoardGame(BoardProgram& p);

}  // namespace tvr::board
