#pragma once
// The standings pages of the Season Stats window: every league-season's
// divisions and clubs (a fixed table), and per division the clubs in order of
// winning percentage with games behind, the last ten games, the streak and
// the record in one-run games, for the season (from the clubs' team files) or
// one month (from the game log), with the clubs' batting average and ERA on
// request. Computed afresh from the season's files and the database each time.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "common/storage/database.h"
#include "statistics/reports/stats_grid.h"

namespace tvr::stats {

struct StandingsDivision {
  const char* caption;             // " " for the leagues without divisions
  std::vector<const char*> teams;  // list order: the order of equal percentages
};

struct StandingsLayout {
  const char* title;  // "1995 AMERICAN LEAGUE STANDINGS"
  std::vector<StandingsDivision> divisions;
  // The title row, and per division a caption row, a header row and its clubs.
  int RowCount() const;
};

// The page of a league-season code; nullptr outside 1..22.
const StandingsLayout* StandingsLayoutOf(int leagueSeasonCode);

// The game-log codes a club's games of this league-season may be logged
// under: 2002 and 2004 keep one schedule for both leagues, so either code of
// the pair; otherwise the code alone.
std::vector<int> GameLogCodes(int leagueSeasonCode);

// One row of the game log.
struct LoggedGame {
  int game = 0;
  int month = 0;
  std::string visitor, home;
  int visitorScore = 0, homeScore = 0;
};

struct WinLoss {
  int wins = 0, losses = 0;
  bool operator==(const WinLoss&) const = default;
};

struct LastTenAndStreak {
  WinLoss lastTen;
  std::string streak;  // "W3", "L1"; empty without games
  bool operator==(const LastTenAndStreak&) const = default;
};

// Wins and losses of the club in these games; a tie counts neither.
WinLoss ClubRecord(const std::vector<LoggedGame>& games, const std::string& club);
// The club's games won or lost by one run.
WinLoss OneRunRecord(const std::vector<LoggedGame>& games, const std::string& club);
// From the team file: the last ten results (all of them, short of ten games)
// and the run of equal results back from the last game.
LastTenAndStreak SeasonLastTenAndStreak(const TeamRecord& record);
// From the club's games of a month, the latest first: the ten latest (all of
// them, short of ten). A tied game lengthens the running streak and counts as
// a loss before any win.
LastTenAndStreak MonthLastTenAndStreak(const std::vector<LoggedGame>& latestFirst, const std::string& club);
// wins / (wins + losses) as the grid keeps it; 0 without a win.
float WinningPercentage(const WinLoss& record);
// The percentage a club is placed by: its winning percentage, and .500 for a
// club that has not played yet.
float OrderingPercentage(const WinLoss& record);
// List positions (0-based) in standings order: highest percentage first,
// equal percentages in list order.
std::vector<int> StandingsOrder(const std::vector<float>& percentages);
// Games behind the leader; negative for a club of equal percentage and a
// longer record (10-5 behind 20-10 is -2.5).
float GamesBehind(const WinLoss& leader, const WinLoss& club);

// One club's line of a division.
struct StandingsLine {
  std::string club;
  WinLoss record;
  float percentage = 0;
  float gamesBehind = 0;
  LastTenAndStreak lastTen;
  WinLoss oneRun;
  float battingAverage = 0;  // with averages only
  float era = 0;
};

// What a standings page is computed from.
struct StandingsSource {
  Database* database = nullptr;
  std::filesystem::path seasonFolder;
  int leagueSeasonCode = 0;
  int month = 0;  // 0 the whole season, 3..11 one month
  bool withAverages = false;
};

// The division's clubs in standings order. A missing or damaged team file,
// roster or statistics file is a DataFileError naming it.
std::vector<StandingsLine> DivisionStandings(const StandingsSource& source, const std::vector<std::string>& teams);

// The whole page: title row "<title>(<monthText>)", then per division its
// caption row, header row and club rows; 8 columns, 10 with averages.
// Nothing for a code without a page.
std::optional<StatsGrid> BuildStandingsGrid(const StandingsSource& source, const std::string& monthText);

}  // namespace tvr::stats
