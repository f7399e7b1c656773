/*
 * Builds the game log's entry for one game and finds the month the game was scheduled in. The row
 * is only put together here and returned for the caller to insert. It relies on the pitchers of
 * record being decided already and on the hitters' season counts not yet including this game.
 * Unlike the box score page, nothing is caught here: a failed read or a refused game number goes
 * up to the caller.
 */
#include "statistics/posting/game_log.h"

#include "common/formats/game_side.h"
#include "common/formats/schedule_files.h"
#include "common/storage/file_io.h"
#include "statistics/posting/team_results.h"

namespace tvr::stats {

namespace {

// Also the highest number in the column names, PlayerHr1 to PlayerHr10.
constexpr int kHomeRunColumns = 10;

// A number as the original's number-to-text gave it: a blank for the sign.
std::string SignedText(int value) { return (value < 0 ? "" : " ") + std::to_string(value); }

}  // namespace

int16_t GetScheduledMonth(const StatsProgram& p, int gameNumber) {
  const auto folder = p.SeasonPath();
  const auto file = folder ? ScheduleFile(*folder, p.LeagueSeasonCode) : std::nullopt;
  if (!file) throw PostingRefused("No season is chosen, so the game has no schedule to be posted against.");
  // A number below 1 is never looked up; it becomes an empty record and is refused by the same
  // check as a game the schedule lacks.
  const ScheduleRecord game = gameNumber >= 1 ? ReadScheduleGame(*file, gameNumber) : ScheduleRecord{};
  if (!game.HasGame())
    throw PostingRefused("Game " + std::to_string(gameNumber) + " is not in the schedule " + file->string() +
                         "; the game was not posted.");
  return game.MonthNumber;
}

// The season count must already include this game; the caller adds it. The two blanks after the
// code are the separator and the blank that stands for a plus sign.
std::string HomeRunHitterText(const std::string& code, int gameHomeRuns, int seasonHomeRuns) {
  return code + " " + SignedText(gameHomeRuns) + "(" + SignedText(seasonHomeRuns) + ")";
}

RowToInsert WriteGameLogRow(const StatsProgram& p, SeasonFileSet& files, int16_t gameNumber, int16_t month) {
  const GameState& s = p.handOff;
  // Name and record text are joined without a blank, so JKEY with "(W 5-3)" is stored as "JKEY(W
  // 5-3)".
  const PitchersOfRecord& por = p.pitchersOfRecord;
  RowToInsert row{"QPLog",
                  {{"Game", int64_t{gameNumber}},
                   {"Month", int64_t{month}},
                   {"seasonLeague", int64_t{p.LeagueSeasonCode}},
                   {"VisitorTeam", TrimBlanks(s.VisitorTeamName)},
                   {"HomeTeam", TrimBlanks(s.HomeTeamName)},
                   {"VisitorScore", int64_t{s.TeamRuns[0]}},
                   {"HomeScore", int64_t{s.TeamRuns[1]}}}};
  // A pitcher of record left empty stays NULL.
  const std::pair<const char*, std::string> pitchers[] = {
      {"winningPitcher", por.WinningPitcher.empty() ? "" : por.WinningPitcher + por.WinningPitcherRecord},
      {"losingPitcher", por.LosingPitcher.empty() ? "" : por.LosingPitcher + por.LosingPitcherRecord},
      {"savePitcher", por.SavingPitcher.empty() ? "" : por.SavingPitcher + por.SavingPitcherRecord},
  };
  for (const auto& [column, text] : pitchers)
    if (!text.empty()) row.Values.push_back({column, text});

  // Hitters in roster order, the visitors first; the eleventh and later are
  // not listed.
  int listed = 0;
  for (Side side : {Side::Visitors, Side::Home}) {
    const std::string& team = Of(s, side, sides::TeamName);
    for (const RosterRecord& r : files.RosterOf(team).Hitters) {
      const std::string code = TrimBlanks(r.BatterCode);
      const BattingRecord& b = files.Batting(team, code);
      // Once ten are listed the loop still reads the remaining hitters' records, so an unreadable
      // one can still stop the row.
      if (b.GameHomeRuns < 1 || listed >= kHomeRunColumns) continue;
      ++listed;
      // With 15 before the game and 2 in it, the text ends in " 2( 17)".
      row.Values.push_back({"PlayerHr" + std::to_string(listed),
                            HomeRunHitterText(code, b.GameHomeRuns, b.SeasonHomeRuns + b.GameHomeRuns)});
    }
  }
  return row;
}

}  // namespace tvr::stats
