/*
 * Builds the standings page of a league season, going from a fixed table of clubs by division to
 * ordered lines and then to a grid of formatted cells. BuildStandingsGrid looks up the layout and
 * asks DivisionStandings for the lines of each division. For the whole season (month 0) the
 * record, last ten games and streak come from the club's team file, while for a single month they
 * are worked out from the game log. The one-run record comes from the log in both cases. Lines
 * must be sorted by percentage before games behind can be counted, since the first line is the
 * leader. The only state kept between calls is the constant tables.
 */
#include "statistics/reports/standings.h"

#include <algorithm>

#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/team_ranks.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// Divisions of the leagues that have them, shared by several seasons.
const StandingsDivision kAlWest4{"American League West Division", {"MARINERS", "ANGELS", "RANGERS", "ATHLETICS"}};
// The club order in these lists matters: clubs level on percentage keep it on the page. The names
// also serve as keys, for the team file name and for the game log query, so their spelling has to
// match both. The divisions stand above kLayouts because it is initialised from them.
const StandingsDivision kAlEast95{"American League East Division",
                                  {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "BLUE JAYS"}};
const StandingsDivision kAlCentral95{"American League Central Division",
                                     {"INDIANS", "ROYALS", "WHITE SOX", "BREWERS", "TWINS"}};
// Differs from the 1995 East in having DEVIL RAYS where TIGERS stood; the TIGERS are in the
// Central list below.
const StandingsDivision kAlEast02{"American League East Division",
                                  {"RED SOX", "YANKEES", "ORIOLES", "DEVIL RAYS", "BLUE JAYS"}};
const StandingsDivision kAlCentral02{"American League Central Division",
                                     {"INDIANS", "ROYALS", "WHITE SOX", "TIGERS", "TWINS"}};
const StandingsDivision kNlWest4{"National League West Division", {"GIANTS", "DODGERS", "PADRES", "ROCKIES"}};
const StandingsDivision kNlWest5{"National League West Division",
                                 {"GIANTS", "DODGERS", "PADRES", "ROCKIES", "DIAMONDBACKS"}};
const StandingsDivision kNlEast5{"National League East Division", {"BRAVES", "PHILLIES", "METS", "MARLINS", "EXPOS"}};
const StandingsDivision kNlCentral5{"National League Central Division",
                                    {"REDS", "ASTROS", "CUBS", "CARDINALS", "PIRATES"}};
// The five-club Central plus BREWERS, who are absent from the 2002 American League lists.
const StandingsDivision kNlCentral6{"National League Central Division",
                                    {"REDS", "ASTROS", "CUBS", "CARDINALS", "PIRATES", "BREWERS"}};
const StandingsDivision kNlWest6{"National League West Division",
                                 {"GIANTS", "DODGERS", "PADRES", "BRAVES", "REDS", "ASTROS"}};
const StandingsDivision kNlEast6{"National League East Division",
                                 {"PHILLIES", "METS", "EXPOS", "CARDINALS", "CUBS", "PIRATES"}};
// A league without divisions is one division with a blank caption. It still takes up a caption
// row, so the row arithmetic is the same for all layouts. Ten clubs is also the most
// DivisionStandings accepts.
const StandingsDivision kAl60s{
    " ",
    {"ANGELS", "ATHLETICS", "TWINS", "WHITE SOX", "RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS", "SENATORS"}};
const StandingsDivision kNl60s{
    " ", {"PIRATES", "CARDINALS", "CUBS", "PHILLIES", "GIANTS", "DODGERS", "BRAVES", "REDS", "COLT45S", "METS"}};

// The page of every league-season code (index 1..22).
const StandingsLayout kLayouts[] = {
    {"", {}},  // (no code 0)
    /* 1 */ {"1995 AMERICAN LEAGUE STANDINGS", {kAlWest4, kAlEast95, kAlCentral95}},
    /* 2 */ {"1995 NATIONAL LEAGUE STANDINGS", {kNlWest4, kNlEast5, kNlCentral5}},
    /* 3 */ {"1996 AMERICAN LEAGUE STANDINGS", {kAlWest4, kAlEast95, kAlCentral95}},
    /* 4 */ {"1996 NATIONAL LEAGUE STANDINGS", {kNlWest4, kNlEast5, kNlCentral5}},
    /* 5 */
    {"1971 AMERICAN LEAGUE STANDINGS",
     {{"American League West Division", {"ANGELS", "ATHLETICS", "ROYALS", "TWINS", "WHITE SOX", "BREWERS"}},
      {"American League East Division", {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS", "SENATORS"}}}},
    /* 6 */ {"1971 NATIONAL LEAGUE STANDINGS", {kNlWest6, kNlEast6}},
    /* 7 */ {"2002 AMERICAN LEAGUE STANDINGS", {kAlWest4, kAlEast02, kAlCentral02}},
    /* 8 */ {"2002 NATIONAL LEAGUE STANDINGS", {kNlWest5, kNlEast5, kNlCentral6}},
    /* 9 */ {"1964 AMERICAN LEAGUE STANDINGS", {kAl60s}},
    /* 10 */ {"1964 NATIONAL LEAGUE STANDINGS", {kNl60s}},
    /* 11 */ {"1969 NATIONAL LEAGUE STANDINGS", {kNlWest6, kNlEast6}},
    /* 12 */
    {"1969 AMERICAN LEAGUE STANDINGS",
     {{"American League West Division", {"ATHLETICS", "ANGELS", "ROYALS", "WHITE SOX", "TWINS", "PILOTS"}},
      {"American League East Division", {"RED SOX", "YANKEES", "SENATORS", "TIGERS", "INDIANS", "ORIOLES"}}}},
    /* 13 */ {"2004 AMERICAN LEAGUE STANDINGS", {kAlWest4, kAlEast02, kAlCentral02}},
    /* 14 */ {"2004 NATIONAL LEAGUE STANDINGS", {kNlWest5, kNlEast5, kNlCentral6}},
    /* 15 */
    {"1977 AMERICAN LEAGUE STANDINGS",
     {{"American League West Division", {"ANGELS", "ATHLETICS", "ROYALS", "TWINS", "WHITE SOX", "RANGERS", "MARINERS"}},
      {"American League East Division",
       {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS", "BREWERS", "BLUE JAYS"}}}},
    /* 16 */ {"1977 NATIONAL LEAGUE STANDINGS", {kNlWest6, kNlEast6}},
    /* 17 */ {"1997 NATIONAL LEAGUE STANDINGS", {kNlWest4, kNlEast5, kNlCentral5}},
    /* 18 */ {"1997 AMERICAN LEAGUE STANDINGS", {kAlWest4, kAlEast95, kAlCentral95}},
    /* 19 */ {"1962 NATIONAL LEAGUE STANDINGS", {kNl60s}},
    /* 20 */ {"1962 AMERICAN LEAGUE STANDINGS", {kAl60s}},
    /* 21 */
    {"1956 NATIONAL LEAGUE STANDINGS",
     {{" ", {"GIANTS", "DODGERS", "REDS", "PIRATES", "BRAVES", "CARDINALS", "PHILLIES", "CUBS"}}}},
    /* 22 */
    {"1956 AMERICAN LEAGUE STANDINGS",
     {{" ", {"YANKEES", "TIGERS", "WHITE SOX", "INDIANS", "ORIOLES", "RED SOX", "ATHLETICS", "SENATORS"}}}},
};
// Ties the table to the season catalogue: a code added there without a page here stops the build.
// StandingsLayoutOf relies on this when it indexes by code, and the extra one is the empty slot 0.
static_assert(std::size(kLayouts) == kLeagueSeasonCount + 1);

// A division holds at most ten clubs.
constexpr size_t kMaxDivisionTeams = 10;
// The last games the L-10 column counts.
constexpr int kLastGames = 10;

// The columns of a division: caption, width in twips, alignment.
struct StandingsColumn {
  const char* caption;
  int width;
  CellAlignment alignment;
};
// The order must match the texts array in BuildStandingsGrid, which is read with the same index.
// The two average columns come last so that leaving them out is just a matter of using a smaller
// column count.
constexpr StandingsColumn kColumns[] = {
    {" ", 2000, CellAlignment::LeftCenter},                                                 // club
    {"W", 650, CellAlignment::CenterCenter},                                                // wins
    {"L", 650, CellAlignment::CenterCenter},                                                // losses
    {"WL%", 700, CellAlignment::CenterCenter},   {"GB", 650, CellAlignment::CenterCenter},  // games behind
    {"L-10", 700, CellAlignment::CenterCenter},  {"Strk", 700, CellAlignment::CenterCenter},
    {"1 Run", 700, CellAlignment::CenterCenter}, {"AVG", 700, CellAlignment::CenterCenter},  // with averages only
    {"ERA", 700, CellAlignment::CenterCenter},                                               // with averages only
};
// The first eight entries of kColumns, up to "1 Run"; ten adds AVG and ERA.
constexpr int kPlainColumns = 8;
constexpr int kAverageColumns = 10;

constexpr Rgb kHeaderBack{168, 150, 150};
constexpr Rgb kCaptionBack{35, 7, 141};
constexpr Rgb kShadedRow{243, 239, 239};
constexpr int kTitleFontSize = 14;
constexpr int kCellFontSize = 10;

// The club's games from the game log, latest first; `month` 0 for all.
std::vector<LoggedGame> ClubGames(const StandingsSource& source, const std::string& club, int month) {
  // The query has two code placeholders, filled with the first and last code of the list. With a
  // single code both get the same value, which does not change the result. The list must not be
  // empty, as front() and back() need an element.
  const std::vector<int> codes = GameLogCodes(source.leagueSeasonCode);
  const int64_t first = codes.front(), second = codes.back();
  // Games with the same number are ordered by rowid, so the row with the higher rowid comes first.
  // MonthLastTenAndStreak depends on this latest-first order.
  static constexpr const char* kAllMonths =
      "SELECT Game, Month, VisitorTeam, HomeTeam, VisitorScore, HomeScore FROM QPLog "
      "WHERE seasonLeague IN (?, ?) AND (VisitorTeam = ? OR HomeTeam = ?) ORDER BY Game DESC, rowid DESC";
  static constexpr const char* kOneMonth =
      "SELECT Game, Month, VisitorTeam, HomeTeam, VisitorScore, HomeScore FROM QPLog "
      "WHERE seasonLeague IN (?, ?) AND (VisitorTeam = ? OR HomeTeam = ?) AND Month = ? "
      "ORDER BY Game DESC, rowid DESC";
  // The club is bound twice because it may be the visitor or the home side. The values must follow
  // the order of the question marks, with the month last.
  const std::vector<DbRow> rows =
      month == 0 ? source.database->Query(kAllMonths, {first, second, club, club}, "the game log")
                 : source.database->Query(kOneMonth, {first, second, club, club, int64_t{month}}, "the game log");
  std::vector<LoggedGame> games;
  // A null number is read as 0 and a null name as an empty string, so an incomplete row still
  // yields a game. Names are trimmed so that Margin can compare them with the trimmed club name.
  for (const DbRow& row : rows) {
    LoggedGame g;
    g.game = static_cast<int>(row.OptionalInt("Game").value_or(0));
    g.month = static_cast<int>(row.OptionalInt("Month").value_or(0));
    g.visitor = TrimBlanks(row.OptionalText("VisitorTeam").value_or(""));
    g.home = TrimBlanks(row.OptionalText("HomeTeam").value_or(""));
    g.visitorScore = static_cast<int>(row.OptionalInt("VisitorScore").value_or(0));
    g.homeScore = static_cast<int>(row.OptionalInt("HomeScore").value_or(0));
    games.push_back(std::move(g));
  }
  return games;
}

// The club's runs less its opponent's in a game it played.
int Margin(const LoggedGame& g, const std::string& club) {
  // The sign is from the club's point of view: a 3-5 loss as visitor gives -2, and the same game
  // gives the home club 2. A level score gives 0, as does a game the club did not play, and the
  // callers count 0 as neither win nor loss.
  if (EqualsIgnoreCase(g.visitor, club)) return g.visitorScore - g.homeScore;
  if (EqualsIgnoreCase(g.home, club)) return g.homeScore - g.visitorScore;
  return 0;
}

void SetCell(StatsGrid& grid, int row, int col, std::string text, std::optional<Rgb> back, std::optional<Rgb> fore,
             CellAlignment alignment) {
  StatsCell& cell = grid.At(row, col);
  cell.text = std::move(text);
  cell.back = back;
  cell.fore = fore;
  cell.fontSize = kCellFontSize;
  cell.alignment = alignment;
}

}  // namespace

int StandingsLayout::RowCount() const {
  int rows = 1;
  // Each division needs a caption row and a heading row besides its clubs, and the 1 is the title.
  // The 1995 American League has 4, 5 and 5 clubs, so 1 + 6 + 7 + 7 = 21 rows.
  for (const StandingsDivision& d : divisions) rows += static_cast<int>(d.teams.size()) + 2;
  return rows;
}

// Code 0 is refused although the table has a slot for it. The pointer refers to the constant
// table, so callers must check for null but do not free it.
const StandingsLayout* StandingsLayoutOf(int leagueSeasonCode) {
  if (leagueSeasonCode < 1 || leagueSeasonCode > kLeagueSeasonCount) return nullptr;
  return &kLayouts[leagueSeasonCode];
}

std::vector<int> GameLogCodes(int leagueSeasonCode) { return ScheduleCodes(leagueSeasonCode); }

// Supplies the record for a single month; for the whole season DivisionStandings takes wins and
// losses from the team file instead.
WinLoss ClubRecord(const std::vector<LoggedGame>& games, const std::string& club) {
  WinLoss r;
  for (const LoggedGame& g : games) {
    const int margin = Margin(g, club);
    if (margin > 0) ++r.wins;
    if (margin < 0) ++r.losses;
  }
  return r;
}

// Same walk as ClubRecord, but only a margin of exactly one run counts, so a 4-3 win adds a win
// and a 5-3 win adds nothing.
WinLoss OneRunRecord(const std::vector<LoggedGame>& games, const std::string& club) {
  WinLoss r;
  for (const LoggedGame& g : games) {
    const int margin = Margin(g, club);
    if (margin == 1) ++r.wins;
    if (margin == -1) ++r.losses;
  }
  return r;
}

// Results are stored from slot 1, oldest first, so the latest game is at slot `played`. A slot
// holding 1 is a win and any other value is taken as a loss. After 12 games the last-ten loop
// reads slots 12 down to 3; with no games neither loop runs and the result keeps its defaults.
LastTenAndStreak SeasonLastTenAndStreak(const TeamRecord& record) {
  LastTenAndStreak out;
  // A count the file cannot hold results for reads only the slots it has.
  const int played = std::clamp<int>(record.GamesPlayed, 0, kTeamResultSlots);
  // Short of ten games, the games played so far: a club at 2-1 has gone 2-1
  // in its last games, not 0-0.
  for (int k = played; k > std::max(0, played - kLastGames); --k)
    (record.GameResults[k] == 1 ? out.lastTen.wins : out.lastTen.losses)++;
  int length = 0;
  // Walks back from the latest game until a result differs from it, rewriting the text at each
  // step. Results of win, loss, win, win in slots 1 to 4 give "W1", then "W2", and stop at slot 2.
  for (int k = played; k >= 1; --k) {
    const bool won = record.GameResults[k] == 1;
    if (length > 0 && won != (record.GameResults[played] == 1)) break;
    ++length;
    out.streak = (won ? "W" : "L") + std::to_string(length);
  }
  return out;
}

// Expects the games latest first, as ClubGames returns them: the first ten entries are taken as
// the last ten games, and the streak starts at the front.
LastTenAndStreak MonthLastTenAndStreak(const std::vector<LoggedGame>& latestFirst, const std::string& club) {
  LastTenAndStreak out;
  for (size_t i = 0; i < latestFirst.size() && i < static_cast<size_t>(kLastGames); ++i) {
    const int margin = Margin(latestFirst[i], club);
    if (margin > 0) ++out.lastTen.wins;
    if (margin < 0) ++out.lastTen.losses;
  }
  // The streak ends at the first game after which both a win and a loss have been seen. Margins of
  // 3, 1, -2 and 5 give "W2": the third game sets lossMet and the loop breaks before counting it.
  bool winMet = false, lossMet = false;
  int length = 0;
  for (const LoggedGame& g : latestFirst) {
    const int margin = Margin(g, club);
    if (margin > 0) winMet = true;
    if (margin < 0) lossMet = true;
    if (winMet && lossMet) break;
    ++length;
    out.streak = (winMet ? "W" : "L") + std::to_string(length);
  }
  return out;
}

float WinningPercentage(const WinLoss& record) {
  // Covers the club with no games as well, where the division below would be 0 by 0. With at least
  // one win the divisor is above zero.
  if (record.wins == 0) return 0;
  return static_cast<float>(static_cast<double>(record.wins) / (record.wins + record.losses));
}

// Used only for sorting; the page shows WinningPercentage, so an unplayed club is listed with 0
// yet sorted as 0.5. Clubs at 2-1, 0-0 and 1-2 sort as 0.667, 0.5 and 0.333.
float OrderingPercentage(const WinLoss& record) {
  // A club that has not played has no percentage yet; it stands as neither
  // ahead nor behind, so it is not placed below a losing club (nor shown a
  // game and a half "ahead" of it).
  if (record.wins + record.losses == 0) return 0.5f;
  return WinningPercentage(record);
}

// Returns positions in the input, not percentages: {0.4, 0.6, 0.5} gives {1, 2, 0}. The sort is
// stable so that equal clubs stay in layout order; a plain sort could place them either way.
std::vector<int> StandingsOrder(const std::vector<float>& percentages) {
  std::vector<int> order(percentages.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return percentages[a] > percentages[b]; });
  return order;
}

// Half the sum of the differences in wins and losses. Dividing by 2.0 keeps the half games: a 4-3
// club behind a 5-3 leader is 0.5 back. The leader is picked by percentage, so the value can be
// negative: against a 1-0 leader a 5-2 club gets -1.
float GamesBehind(const WinLoss& leader, const WinLoss& club) {
  return static_cast<float>(((leader.wins - club.wins) + (club.losses - leader.losses)) / 2.0);
}

std::vector<StandingsLine> DivisionStandings(const StandingsSource& source, const std::vector<std::string>& teams) {
  if (teams.size() > kMaxDivisionTeams)
    throw std::length_error("a division of more than " + std::to_string(kMaxDivisionTeams) + " clubs");
  std::vector<StandingsLine> lines;
  std::vector<float> percentages;
  for (const std::string& name : teams) {
    StandingsLine line;
    line.club = TrimBlanks(name);
    // Read for the whole season too, because the one-run record below needs the scores of the
    // single games.
    const std::vector<LoggedGame> games = ClubGames(source, line.club, source.month);
    if (source.month == 0) {
      const TeamRecord record = ReadTeamRecord(PlayerFileName(source.seasonFolder, line.club, TeamFile::Team));
      line.record = {record.Wins, record.Losses};
      line.lastTen = SeasonLastTenAndStreak(record);
    } else {
      line.record = ClubRecord(games, line.club);
      line.lastTen = MonthLastTenAndStreak(games, line.club);
    }
    line.percentage = WinningPercentage(line.record);
    line.oneRun = OneRunRecord(games, line.club);
    if (source.withAverages) {
      // The averages cover the whole season, whatever the month.
      LeagueTotals unused;
      // Declared inside the loop so each club starts from fresh totals. Hitting and pitching are
      // added to the same slot, and the batting average and ERA are then read from it.
      TeamTotalsSlot totals;
      AddTeamHittingTotals(source.seasonFolder, line.club, totals, unused);
      AddTeamPitchingTotals(source.seasonFolder, line.club, totals, unused);
      line.battingAverage = totals.BattingAverage;
      line.era = totals.Era;
    }
    // Pushed together with the line, so that a position returned by StandingsOrder finds the
    // matching club in both lists.
    percentages.push_back(OrderingPercentage(line.record));
    lines.push_back(std::move(line));
  }
  std::vector<StandingsLine> ordered;
  for (int p : StandingsOrder(percentages)) ordered.push_back(lines[p]);
  // The leader is the first club placed; games behind count from it.
  for (StandingsLine& line : ordered)
    line.gamesBehind = &line == &ordered.front() ? 0.0f : GamesBehind(ordered.front().record, line.record);
  return ordered;
}

// Returns nothing for a code without a layout. `monthText` only labels the title, while the games
// counted depend on source.month, so the caller has to keep the two in step.
std::optional<StatsGrid> BuildStandingsGrid(const StandingsSource& source, const std::string& monthText) {
  const StandingsLayout* layout = StandingsLayoutOf(source.leagueSeasonCode);
  if (!layout) return std::nullopt;
  const int cols = source.withAverages ? kAverageColumns : kPlainColumns;
  StatsGrid grid(layout->RowCount(), cols);
  grid.SetTitleRow(0, std::string(layout->title) + "(" + monthText + ")", kTitleFontSize);
  for (int c = 0; c < cols; ++c) grid.SetColumnWidth(c, kColumns[c].width);

  int row = 1;
  for (const StandingsDivision& division : layout->divisions) {
    // The caption is written into all cells of the merged row, so they share the same text and
    // colours.
    grid.SetMerged(row, true);
    for (int c = 0; c < cols; ++c)
      SetCell(grid, row, c, division.caption, kCaptionBack, kWhiteRgb, CellAlignment::LeftCenter);
    ++row;
    for (int c = 0; c < cols; ++c)
      SetCell(grid, row, c, kColumns[c].caption, kHeaderBack, kWhiteRgb, kColumns[c].alignment);

    const std::vector<std::string> teams(division.teams.begin(), division.teams.end());
    int count = 0;
    for (const StandingsLine& line : DivisionStandings(source, teams)) {
      ++row;
      ++count;
      // The count restarts with each division, so its first club is always on white and the second
      // is shaded.
      const Rgb back = count % 2 == 1 ? kWhiteRgb : kShadedRow;
      // All ten texts are prepared even without averages; the loop below copies only the first
      // `cols` of them, so the last two are then dropped.
      const std::string texts[kAverageColumns] = {
          line.club,
          std::to_string(line.record.wins),
          std::to_string(line.record.losses),
          FormatPattern(line.percentage, ".#00"),
          FormatPattern(line.gamesBehind, "#.#"),
          std::to_string(line.lastTen.lastTen.wins) + "-" + std::to_string(line.lastTen.lastTen.losses),
          line.lastTen.streak,
          std::to_string(line.oneRun.wins) + " - " + std::to_string(line.oneRun.losses),
          FormatPattern(line.battingAverage, "#.000"),
          FormatPattern(line.era, "#.00"),
      };
      for (int c = 0; c < cols; ++c) SetCell(grid, row, c, texts[c], back, std::nullopt, kColumns[c].alignment);
    }
    // Steps from the last club to the next division's caption. In the 1995 American League the
    // captions fall on rows 1, 7 and 14, and the final step reaches 21, the row count, where
    // nothing more is written.
    ++row;
  }
  return grid;
}

}  // namespace tvr::stats
