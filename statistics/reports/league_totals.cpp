/*
 * Builds the hitting and the pitching totals page with one shared routine driven by a table of
 * columns. A table entry holds the heading, the width, how a club's and the league's cell are
 * written, and the key and direction to sort by. BuildTotalsPage picks the table and palette, has
 * the clubs' slots and the league's sums computed together, asks PageOrder for the order of the
 * clubs and then fills the grid. An entry's place in its table is its sort column and, plus one,
 * its grid column, so moving an entry changes what a sort number means.
 */
#include "statistics/reports/league_totals.h"

#include <functional>
#include <string>
#include <vector>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/team_ranks.h"
#include "statistics/leaders/value_sort.h"

namespace tvr::stats {

namespace {

// The colours that differ between the two grid styles. Even rows are white in both, so they have
// no field here.
struct Palette {
  Rgb headingBack, headingText, oddRowBack;
};
constexpr Palette kColourPalette{{122, 181, 248}, {255, 255, 255}, {175, 228, 245}};
constexpr Palette kPlainPalette{{243, 239, 239}, {0, 0, 0}, {243, 239, 239}};

constexpr int kTitleFontSize = 14;
constexpr int kTeamColumnWidth = 2000;

// One column of a totals page: heading, width, a club's text, the TOTALS
// text, and the sort key with its order (none for the club column).
struct TotalsColumn {
  const char* heading;
  int width;
  std::function<std::string(const TeamTotalsSlot&)> club;
  std::function<std::string(const LeagueTotals&)> league;
  // Counts are handed over as float, which holds whole numbers exactly up to 16,777,216, so two
  // different totals below that do not become equal by rounding.
  std::function<float(const TeamTotalsSlot&)> key;
  int order;  // kDescendingOrder or kAscendingOrder
};

std::string Whole(int64_t v) { return std::to_string(v); }

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A club's average comes ready in its slot, while the league's is worked out from the summed hits
// and at-bats: clubs at 1 for 4 and 3 for 6 give 4 / 10 = .400, not the .375 of averaging .250 and
// .500. Strikeouts, caught stealing and errors sort lowest first, the other columns highest first.
const std::vector<TotalsColumn>& HittingColumns() {
  static const std::vector<TotalsColumn> columns = {
      // Sort column 0 .. 12 in this order.
      {"AB", 700, [](auto& t) { return Whole(t.AtBats); }, [](auto& l) { return Whole(l.AtBats); },
       [](auto& t) { return float(t.AtBats); }, kDescendingOrder},
      {"H", 700, [](auto& t) { return Whole(t.Hits); }, [](auto& l) { return Whole(l.Hits); },
       [](auto& t) { return float(t.Hits); }, kDescendingOrder},
      {"2B", 600, [](auto& t) { return Whole(t.Doubles); }, [](auto& l) { return Whole(l.Doubles); },
       [](auto& t) { return float(t.Doubles); }, kDescendingOrder},
      {"3B", 600, [](auto& t) { return Whole(t.Triples); }, [](auto& l) { return Whole(l.Triples); },
       [](auto& t) { return float(t.Triples); }, kDescendingOrder},
      {"HR", 600, [](auto& t) { return Whole(t.HomeRuns); }, [](auto& l) { return Whole(l.HomeRuns); },
       [](auto& t) { return float(t.HomeRuns); }, kDescendingOrder},
      {"BB", 600, [](auto& t) { return Whole(t.Walks); }, [](auto& l) { return Whole(l.Walks); },
       [](auto& t) { return float(t.Walks); }, kDescendingOrder},
      {"SO", 600, [](auto& t) { return Whole(t.Strikeouts); }, [](auto& l) { return Whole(l.Strikeouts); },
       [](auto& t) { return float(t.Strikeouts); }, kAscendingOrder},
      {"SB", 600, [](auto& t) { return Whole(t.StolenBases); }, [](auto& l) { return Whole(l.StolenBases); },
       [](auto& t) { return float(t.StolenBases); }, kDescendingOrder},
      {"CS", 600, [](auto& t) { return Whole(t.CaughtStealing); }, [](auto& l) { return Whole(l.CaughtStealing); },
       [](auto& t) { return float(t.CaughtStealing); }, kAscendingOrder},
      {"RBI", 600, [](auto& t) { return Whole(t.RunsBattedIn); }, [](auto& l) { return Whole(l.RunsBattedIn); },
       [](auto& t) { return float(t.RunsBattedIn); }, kDescendingOrder},
      {"R", 600, [](auto& t) { return Whole(t.Runs); }, [](auto& l) { return Whole(l.Runs); },
       [](auto& t) { return float(t.Runs); }, kDescendingOrder},
      {"Avg.", 600, [](auto& t) { return FormatPattern(t.BattingAverage, ".##0"); },
       [](auto& l) { return FormatPattern(l.AtBats == 0 ? 0.0 : double(l.Hits) / l.AtBats, ".##0"); },
       [](auto& t) { return t.BattingAverage; }, kDescendingOrder},
      {"E", 600, [](auto& t) { return Whole(t.Errors); }, [](auto& l) { return Whole(l.Errors); },
       [](auto& t) { return float(t.Errors); }, kAscendingOrder},
  };
  return columns;
}

// The league's rates over its innings; 0 without innings.
double PerNine(double count, float innings) { return innings == 0 ? 0.0 : count / innings * 9; }

// Kept like the hitting table. The three rates are read from a club's slot but recomputed for the
// league through PerNine. Shutouts, complete games and saves sort highest first, the rates and
// home runs allowed lowest first.
const std::vector<TotalsColumn>& PitchingColumns() {
  static const std::vector<TotalsColumn> columns = {
      // Sort column 0 .. 6 in this order.
      {"ShO", 700, [](auto& t) { return Whole(t.Shutouts); }, [](auto& l) { return Whole(l.Shutouts); },
       [](auto& t) { return float(t.Shutouts); }, kDescendingOrder},
      {"CG", 700, [](auto& t) { return Whole(t.CompleteGames); }, [](auto& l) { return Whole(l.CompleteGames); },
       [](auto& t) { return float(t.CompleteGames); }, kDescendingOrder},
      {"SV", 600, [](auto& t) { return Whole(t.Saves); }, [](auto& l) { return Whole(l.Saves); },
       [](auto& t) { return float(t.Saves); }, kDescendingOrder},
      {"H/9IP", 800, [](auto& t) { return FormatPattern(t.HitsPerNine, "##.00"); },
       [](auto& l) { return FormatPattern(PerNine(l.HitsAllowed, l.InningsPitched), "##.00"); },
       [](auto& t) { return t.HitsPerNine; }, kAscendingOrder},
      {"BR/9IP", 800, [](auto& t) { return FormatPattern(t.BaserunnersPerNine, "##.00"); },
       [](auto& l) {
         // The cast stands on the first operand so that the addition itself is done in double.
         // With 90 hits and 30 walks over 100 innings the cell shows 120 / 100 * 9 = 10.80.
         return FormatPattern(PerNine(double(l.HitsAllowed) + l.WalksAllowed, l.InningsPitched), "##.00");
       },
       [](auto& t) { return t.BaserunnersPerNine; }, kAscendingOrder},
      {"HR/Allowed", 1500, [](auto& t) { return Whole(t.HomeRunsAllowed); },
       [](auto& l) { return Whole(l.HomeRunsAllowed); }, [](auto& t) { return float(t.HomeRunsAllowed); },
       kAscendingOrder},
      {"ERA", 800, [](auto& t) { return FormatPattern(t.Era, "#.00"); },
       [](auto& l) { return FormatPattern(PerNine(double(l.EarnedRuns), l.InningsPitched), "#.00"); },
       [](auto& t) { return t.Era; }, kAscendingOrder},
  };
  return columns;
}

// The clubs in page order: by the sort column's key, equal keys in Teams
// order; Teams order when the page has no such column.
std::vector<int> PageOrder(const std::vector<TeamTotalsSlot>& teams, const std::vector<TotalsColumn>& columns,
                           int sortColumn) {
  const int n = static_cast<int>(teams.size());
  std::vector<int> order;
  // This check must come before columns is indexed. It also takes in negative numbers and the
  // hitting page's columns 7 to 12 when they are asked of the pitching page.
  if (sortColumn < 0 || sortColumn >= static_cast<int>(columns.size())) {
    for (int i = 0; i < n; ++i) order.push_back(i);
    return order;
  }
  const TotalsColumn& column = columns[sortColumn];
  // Both arrays are filled from index 1, as the sort and the tie rule count entries from 1. One
  // copy is sorted, the other stays in Teams order so that each sorted value can be traced back to
  // its club.
  StatValues sorted{};
  StatValues byTeam{};
  for (int i = 1; i <= n; ++i) sorted[i] = byTeam[i] = column.key(teams[i - 1]);
  SortHittingTotals(sorted, n, column.order);
  // The entries are 1-based places in Teams order, hence the less 1. Descending keys 10, 30, 30
  // sort to 30, 30, 10, which gives entries 2, 3, 1 and the order 1, 2, 0.
  for (int entry : LeaderTieRule(sorted, byTeam, n, n)) order.push_back(entry - 1);
  return order;
}

StatsGrid BuildTotalsPage(const LeagueTotalsRequest& request, bool pitching) {
  const std::vector<TotalsColumn>& columns = pitching ? PitchingColumns() : HittingColumns();
  const Palette& palette = request.noColorGrid ? kPlainPalette : kColourPalette;
  // A code the catalogue does not find leaves the year out of the title and gives the AMERICAN
  // wording, so season must be tested before each use.
  const auto season = FindLeagueSeason(request.leagueSeasonCode);
  const std::string league = season && season->league == League::National ? " NATIONAL" : " AMERICAN";
  const std::string title = (season ? std::to_string(season->year) : std::string()) + league + " LEAGUE " +
                            (pitching ? "PITCHING" : "HITTING") + " TOTALS";

  // Filled by the call below along with the clubs' slots. Cutting the slots afterwards does not
  // change these sums.
  LeagueTotals totals;
  std::vector<TeamTotalsSlot> teams =
      ComputeLeagueTeamTotals(*request.database, request.seasonFolder, request.leagueSeasonCode, pitching, totals);
  // Only the clubs present get a row: a slot no club fills would show as a
  // blank club (or another league's) among the real ones.
  const int slots = LeagueSlotCount(request.leagueSeasonCode);
  if (teams.size() > static_cast<size_t>(slots)) teams.resize(slots);
  const int n = static_cast<int>(teams.size());
  const int cols = static_cast<int>(columns.size()) + 1;

  // Four rows besides the clubs: title, headings, the empty row and TOTALS. With 14 clubs the grid
  // has 18 rows: clubs in 2 to 15, the empty row 16 and TOTALS in 17.
  StatsGrid grid(n + 4, cols);
  grid.SetTitleRow(0, title, kTitleFontSize);
  // Goes by the grid row and not by the club, so the stripes stay in place whatever the sort; the
  // first club, in row 2, is white.
  auto rowBack = [&](int row) { return row % 2 == 1 ? palette.oddRowBack : kWhiteRgb; };
  for (int c = 0; c < cols; ++c) {
    StatsCell& cell = grid.At(1, c);
    cell.back = palette.headingBack;
    cell.fore = palette.headingText;
    cell.alignment = c == 0 ? CellAlignment::LeftCenter : CellAlignment::CenterCenter;
    cell.text = c == 0 ? "Team" : columns[c - 1].heading;
    grid.SetColumnWidth(c, c == 0 ? kTeamColumnWidth : columns[c - 1].width);
  }
  // Column 0 takes the name; for the others text gets c - 1, the index into columns, which has no
  // entry for the club's name.
  auto writeRow = [&](int row, const std::string& name, const std::function<std::string(int)>& text) {
    for (int c = 0; c < cols; ++c) {
      StatsCell& cell = grid.At(row, c);
      cell.back = rowBack(row);
      cell.alignment = c == 0 ? CellAlignment::LeftCenter : CellAlignment::CenterCenter;
      cell.text = c == 0 ? name : text(c - 1);
    }
  };
  int row = 2;
  // PageOrder returns indexes into teams, so the slots themselves are never moved and the
  // reference t stays valid while its row is written.
  for (int i : PageOrder(teams, columns, request.sortColumn)) {
    const TeamTotalsSlot& t = teams[i];
    writeRow(row++, TrimBlanks(t.TeamName), [&](int c) { return columns[c].club(t); });
  }
  // The TOTALS line, below an empty row, keeps the colour the row right
  // after the last club would have.
  writeRow(n + 3, "TOTALS", [&](int c) { return columns[c].league(totals); });
  // Has to follow writeRow, which painted the row by its own number. With 14 clubs row 17 is odd
  // and was coloured; rowBack(16) makes it white.
  for (int c = 0; c < cols; ++c) grid.At(n + 3, c).back = rowBack(n + 2);
  return grid;
}

}  // namespace

StatsGrid BuildLeagueHittingTotals(const LeagueTotalsRequest& request) { return BuildTotalsPage(request, false); }

StatsGrid BuildLeaguePitchingTotals(const LeagueTotalsRequest& request) { return BuildTotalsPage(request, true); }

}  // namespace tvr::stats
