/*
 * Builds a club's pitching and hitting pages, one row per player and a TOTALS row at the end. Each
 * page function reads the roster, loads every listed player's statistics file into a line with its
 * derived figures, and hands the lines to FillPage. A constexpr column table drives FillPage: it
 * supplies the headings, widths, cell texts, totals and sort keys, so the order of its entries
 * fixes both the layout and the sort codes. A statistics file that cannot be read becomes a zero
 * line and a note, while a failure to read the roster ends the page.
 */
#include "statistics/reports/team_pages.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/innings.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// A code without a catalogue entry leaves the year empty, so the title then starts with the blank
// that would follow the year.
std::string TeamPageTitle(int leagueSeasonCode, const std::string& team, const char* what) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  return (season ? std::to_string(season->year) : std::string()) + " " + team + " " + what;
}

std::string Whole(long value) { return std::to_string(value); }

// Reads one statistics file; one that cannot be read gives an empty record
// and a note.
template <typename Record>
Record ReadOrZero(const std::function<fs::path()>& file, Record (*read)(const fs::path&),
                  std::vector<std::string>& notes) {
  // The path is built inside the try as well, which is why it comes as a function: an exception
  // while naming the file is treated like one while reading it.
  try {
    return read(file());
  } catch (const std::exception& e) {
    // The caller still gets a row for this player, with every figure worked out from a default
    // record; the note is what tells it from a real zero.
    notes.push_back(std::string(e.what()) + " (shown as zero)");
    return Record{};
  }
}

// The order of the rows: by key, highest or lowest first, equal keys in
// roster order; no key keeps roster order.
std::vector<size_t> RowOrder(const std::vector<std::optional<float>>& keys, bool ascending) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  // The sort must be stable, as equal keys rely on it to stay in roster order. A missing key
  // counts as 0, so when no line has one, all compare equal and nothing moves.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const float ka = keys[a].value_or(0.0f), kb = keys[b].value_or(0.0f);
    return ascending ? ka < kb : ka > kb;
  });
  return order;
}

// One column of a team page: heading, width, a player's text, the TOTALS
// text, and the sort key with its order (none for a column the page is not
// sorted by). The window's sort codes number the keyed columns from the left.
template <typename Line, typename Totals>
struct TeamColumn {
  const char* heading;
  int width;
  // These are plain function pointers, so the lambdas in the column tables cannot capture anything
  // and must work from the line or the totals alone.
  std::string (*text)(const Line&);
  std::string (*total)(const Totals&);
  // A null key also takes the column out of the numbering of sort codes, so giving a column a key
  // shifts the code of every keyed column to its right.
  float (*key)(const Line&);
  bool ascending;
};

// The column of sort code `sortColumn`; none when the code names no column.
template <typename Line, typename Totals, size_t N>
const TeamColumn<Line, Totals>* SortedColumn(const TeamColumn<Line, Totals> (&columns)[N], int sortColumn) {
  // Counts keyed columns only, because the null test comes before the increment. On the pitching
  // page Pitcher, G and GS are passed over, IP is 0, H is 1 and ERA is 11. A negative code or one
  // past the last keyed column matches nothing.
  int code = 0;
  for (const TeamColumn<Line, Totals>& column : columns)
    if (column.key != nullptr && code++ == sortColumn) return &column;
  return nullptr;
}

// The headers and widths, a row per line in the order of the sort column,
// an empty row, then TOTALS summed over the lines.
template <typename Line, typename Totals, size_t N>
void FillPage(ReportPage& page, const TeamColumn<Line, Totals> (&columns)[N], const std::vector<Line>& lines,
              int sortColumn) {
  for (const TeamColumn<Line, Totals>& column : columns) {
    page.headers.push_back(column.heading);
    page.widths.push_back(column.width);
  }
  const TeamColumn<Line, Totals>* sorted = SortedColumn(columns, sortColumn);
  std::vector<std::optional<float>> keys;
  // Either every line gets a key or none does; without a sorted column the rows stay in the order
  // of the lines.
  for (const Line& line : lines) keys.push_back(sorted ? std::optional<float>(sorted->key(line)) : std::nullopt);

  Totals totals;
  for (size_t i : RowOrder(keys, sorted && sorted->ascending)) {
    // The reference holds only until page.rows grows again, so the row is filled completely before
    // the next one is added.
    std::vector<std::string>& row = page.rows.emplace_back();
    for (const TeamColumn<Line, Totals>& column : columns) row.push_back(column.text(lines[i]));
    totals.Add(lines[i]);
  }
  // The empty row has a cell for each heading and is added even without players, so a page has at
  // least this row and TOTALS. It has to go in before the reference to the TOTALS row is taken.
  page.rows.push_back(std::vector<std::string>(page.headers.size()));
  std::vector<std::string>& row = page.rows.emplace_back();
  for (const TeamColumn<Line, Totals>& column : columns) row.push_back(column.total(totals));
}

// ----------------------------------------------------------------- pitching

struct PitcherLine {
  std::string code;
  PitchingRecord r;
  // Innings after RoundInningsPitched; the rates below are worked out from this value, not from
  // the figure in the record.
  float ip = 0;
  int hits = 0;
  float era = 0;
  float baserunnersPerNine = 0;
};

// Running sums for the pitching page's TOTALS row. The rates are worked out from the sums at the
// end and not averaged over the pitchers, so a pitcher weighs in by his innings.
struct StaffTotals {
  float innings = 0;
  long hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, earnedRuns = 0, completeGames = 0,
       shutouts = 0, wins = 0, losses = 0, saves = 0;

  void Add(const PitcherLine& p) {
    const PitchingRecord& r = p.r;
    // The staff's innings stay whole innings and thirds after every pitcher.
    innings = RoundInningsPitched(innings + p.ip);
    hits += p.hits;
    doubles += r.SeasonDoublesAllowed;
    triples += r.SeasonTriplesAllowed;
    homeRuns += r.SeasonHomeRunsAllowed;
    walks += r.SeasonWalks;
    strikeouts += r.SeasonStrikeouts;
    earnedRuns += r.SeasonEarnedRuns;
    completeGames += r.CompleteGames;
    shutouts += r.Shutouts;
    wins += r.SeasonWins;
    losses += r.SeasonLosses;
    saves += r.SeasonSaves;
  }
  // Without innings the rate is 0 instead of a division by zero. 40 earned runs in 90 innings give
  // 360 / 90 = 4.00.
  double Era() const { return innings != 0 ? earnedRuns * 9 / static_cast<double>(innings) : 0.0; }
  // Hits and walks are the only baserunners counted: 80 hits and 30 walks in 90 innings give 110 /
  // 90 * 9 = 11.0.
  double BaserunnersPerNine() const { return innings != 0 ? (hits + walks) / static_cast<double>(innings) * 9 : 0.0; }
};

std::string WinsLossesSaves(long wins, long losses, long saves) {
  return Whole(wins) + "-" + Whole(losses) + "-" + Whole(saves);
}

// Sort codes 0 (IP) .. 11 (ERA).
constexpr TeamColumn<PitcherLine, StaffTotals> kPitchingColumns[] = {
    {"Pitcher", 2000, [](const auto& p) { return p.code; }, [](const auto&) { return std::string("TOTALS"); }, nullptr,
     false},
    {"G", 500, [](const auto& p) { return Whole(p.r.GamesPitched); }, [](const auto&) { return std::string(" "); },
     nullptr, false},
    {"GS", 500, [](const auto& p) { return Whole(p.r.GamesStarted); }, [](const auto&) { return std::string(" "); },
     nullptr, false},
    {"IP", 600, [](const auto& p) { return FormatRate(p.ip, 2); },
     [](const auto& t) { return FormatRate(t.innings, 2); }, [](const auto& p) { return p.ip; }, false},
    {"H", 500, [](const auto& p) { return Whole(p.hits); }, [](const auto& t) { return Whole(t.hits); },
     [](const auto& p) { return float(p.hits); }, true},
    {"2B", 500, [](const auto& p) { return Whole(p.r.SeasonDoublesAllowed); },
     [](const auto& t) { return Whole(t.doubles); }, [](const auto& p) { return float(p.r.SeasonDoublesAllowed); },
     true},
    {"3B", 500, [](const auto& p) { return Whole(p.r.SeasonTriplesAllowed); },
     [](const auto& t) { return Whole(t.triples); }, [](const auto& p) { return float(p.r.SeasonTriplesAllowed); },
     true},
    {"HR", 500, [](const auto& p) { return Whole(p.r.SeasonHomeRunsAllowed); },
     [](const auto& t) { return Whole(t.homeRuns); }, [](const auto& p) { return float(p.r.SeasonHomeRunsAllowed); },
     true},
    {"BB", 500, [](const auto& p) { return Whole(p.r.SeasonWalks); }, [](const auto& t) { return Whole(t.walks); },
     [](const auto& p) { return float(p.r.SeasonWalks); }, true},
    {"SO", 500, [](const auto& p) { return Whole(p.r.SeasonStrikeouts); },
     [](const auto& t) { return Whole(t.strikeouts); }, [](const auto& p) { return float(p.r.SeasonStrikeouts); },
     false},
    {"BR/9IP", 700, [](const auto& p) { return FormatRate(p.baserunnersPerNine, 2); },
     [](const auto& t) { return FormatRate(t.BaserunnersPerNine(), 1); },
     [](const auto& p) { return p.baserunnersPerNine; }, true},
    {"ER", 500, [](const auto& p) { return Whole(p.r.SeasonEarnedRuns); },
     [](const auto& t) { return Whole(t.earnedRuns); }, [](const auto& p) { return float(p.r.SeasonEarnedRuns); },
     true},
    {"CG", 500, [](const auto& p) { return Whole(p.r.CompleteGames); },
     [](const auto& t) { return Whole(t.completeGames); }, [](const auto& p) { return float(p.r.CompleteGames); },
     false},
    {"ShO", 500, [](const auto& p) { return Whole(p.r.Shutouts); }, [](const auto& t) { return Whole(t.shutouts); },
     [](const auto& p) { return float(p.r.Shutouts); }, false},
    {"ERA", 700, [](const auto& p) { return FormatRate(p.era, 2); },
     [](const auto& t) { return FormatRate(t.Era(), 2); }, [](const auto& p) { return p.era; }, true},
    {"W-L-S", 800, [](const auto& p) { return WinsLossesSaves(p.r.SeasonWins, p.r.SeasonLosses, p.r.SeasonSaves); },
     [](const auto& t) { return WinsLossesSaves(t.wins, t.losses, t.saves); }, nullptr, false},
};

// ------------------------------------------------------------------ hitting

struct HitterLine {
  std::string code;
  BattingRecord r;
  int atBats = 0;  // official: at-bats less walks
  int hits = 0;
  // Stays 0 for a hitter without official at-bats.
  double average = 0;
};

// Running sums for the hitting page's TOTALS row, fed one line at a time by FillPage.
struct HittingTotals {
  // Counts lines, not at-bats, so that Sum can tell a page without hitters, which shows blanks,
  // from hitters whose figures are all zero, which show "0".
  int listed = 0;
  long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, runs = 0, walks = 0, strikeouts = 0,
       stolen = 0, caught = 0, errors = 0;

  void Add(const HitterLine& h) {
    const BattingRecord& r = h.r;
    ++listed;
    atBats += h.atBats;
    hits += h.hits;
    doubles += r.SeasonDoubles;
    triples += r.SeasonTriples;
    homeRuns += r.SeasonHomeRuns;
    rbi += r.SeasonRunsBattedIn;
    runs += r.SeasonRunsScored;
    walks += r.SeasonWalks;
    strikeouts += r.SeasonStrikeouts;
    stolen += r.SeasonStolenBases;
    caught += r.SeasonCaughtStealing;
    errors += r.SeasonErrors;
  }
  // With nobody listed the sums stay empty.
  std::string Sum(long value) const { return listed > 0 ? Whole(value) : std::string(); }
  // Unlike the sums, the average is not blanked when nobody is listed; it is then formatted from
  // 0. The cast keeps the quotient from being cut to a whole number.
  std::string Average() const { return FormatRate(atBats != 0 ? static_cast<double>(hits) / atBats : 0.0, 3); }
};

// Sort codes 0 (AB) .. 12 (E), all most first.
constexpr TeamColumn<HitterLine, HittingTotals> kHittingColumns[] = {
    {"Hitter", 2000, [](const auto& h) { return h.code; }, [](const auto&) { return std::string("TOTALS"); }, nullptr,
     false},
    {"G", 500, [](const auto& h) { return Whole(h.r.GamesPlayed); }, [](const auto&) { return std::string(" "); },
     nullptr, false},
    {"AB", 600, [](const auto& h) { return Whole(h.atBats); }, [](const auto& t) { return t.Sum(t.atBats); },
     [](const auto& h) { return float(h.atBats); }, false},
    {"Avg.", 700, [](const auto& h) { return FormatRate(h.average, 3); }, [](const auto& t) { return t.Average(); },
     [](const auto& h) { return static_cast<float>(h.average); }, false},
    {"H", 500, [](const auto& h) { return Whole(h.hits); }, [](const auto& t) { return t.Sum(t.hits); },
     [](const auto& h) { return float(h.hits); }, false},
    {"2B", 500, [](const auto& h) { return Whole(h.r.SeasonDoubles); }, [](const auto& t) { return t.Sum(t.doubles); },
     [](const auto& h) { return float(h.r.SeasonDoubles); }, false},
    {"3B", 500, [](const auto& h) { return Whole(h.r.SeasonTriples); }, [](const auto& t) { return t.Sum(t.triples); },
     [](const auto& h) { return float(h.r.SeasonTriples); }, false},
    {"HR", 500, [](const auto& h) { return Whole(h.r.SeasonHomeRuns); },
     [](const auto& t) { return t.Sum(t.homeRuns); }, [](const auto& h) { return float(h.r.SeasonHomeRuns); }, false},
    {"RBI", 500, [](const auto& h) { return Whole(h.r.SeasonRunsBattedIn); },
     [](const auto& t) { return t.Sum(t.rbi); }, [](const auto& h) { return float(h.r.SeasonRunsBattedIn); }, false},
    {"R", 500, [](const auto& h) { return Whole(h.r.SeasonRunsScored); }, [](const auto& t) { return t.Sum(t.runs); },
     [](const auto& h) { return float(h.r.SeasonRunsScored); }, false},
    {"BB", 500, [](const auto& h) { return Whole(h.r.SeasonWalks); }, [](const auto& t) { return t.Sum(t.walks); },
     [](const auto& h) { return float(h.r.SeasonWalks); }, false},
    {"SO", 500, [](const auto& h) { return Whole(h.r.SeasonStrikeouts); },
     [](const auto& t) { return t.Sum(t.strikeouts); }, [](const auto& h) { return float(h.r.SeasonStrikeouts); },
     false},
    {"SB", 500, [](const auto& h) { return Whole(h.r.SeasonStolenBases); },
     [](const auto& t) { return t.Sum(t.stolen); }, [](const auto& h) { return float(h.r.SeasonStolenBases); }, false},
    {"CS", 500, [](const auto& h) { return Whole(h.r.SeasonCaughtStealing); },
     [](const auto& t) { return t.Sum(t.caught); }, [](const auto& h) { return float(h.r.SeasonCaughtStealing); },
     false},
    {"E", 500, [](const auto& h) { return Whole(h.r.SeasonErrors); }, [](const auto& t) { return t.Sum(t.errors); },
     [](const auto& h) { return float(h.r.SeasonErrors); }, false},
};

}  // namespace

// An unknown sort code is not an error here: the pitchers then stay in roster order.
ReportPage TeamPitchingPage(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& team,
                            int sortColumn) {
  ReportPage page;
  page.title = TeamPageTitle(leagueSeasonCode, team, "PITCHING STATS");
  // Read outside ReadOrZero, so an exception from here reaches the caller instead of turning into
  // a note: without the roster there are no players to list.
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));

  std::vector<PitcherLine> lines;
  for (const RosterRecord& record : roster.Pitchers) {
    PitcherLine p;
    // The trimmed code serves both as the name shown in the row and as the key to the player's
    // file, so it must be set before the read below.
    p.code = TrimBlanks(record.PitcherCode);
    p.r = ReadOrZero<PitchingRecord>([&] { return PlayerFileName(seasonFolder, team, p.code, PlayerFile::Pitching); },
                                     &ReadPitchingRecord, page.notes);
    // Rounded before anything is derived, so the rates agree with the innings shown and with those
    // added into the staff's total.
    p.ip = RoundInningsPitched(p.r.SeasonInningsPitched);
    // Hits allowed are put together from the four kinds: 60 singles, 15 doubles, 2 triples and 8
    // home runs make 85.
    p.hits = p.r.SeasonSinglesAllowed + p.r.SeasonDoublesAllowed + p.r.SeasonTriplesAllowed + p.r.SeasonHomeRunsAllowed;
    // A pitcher without innings keeps both rates at 0. Sorted by ERA, lowest first, he therefore
    // stands at the top, in roster order among the others at 0.
    if (p.ip != 0) {
      // Dividing by the float innings keeps the fraction: 7 earned runs in 18 innings give 63 / 18
      // = 3.5.
      p.era = static_cast<float>(p.r.SeasonEarnedRuns * 9 / p.ip);
      p.baserunnersPerNine = static_cast<float>((p.hits + p.r.SeasonWalks) / p.ip * 9);
    }
    lines.push_back(std::move(p));
  }
  FillPage(page, kPitchingColumns, lines, sortColumn);
  return page;
}

// With hittersOnly the page leaves out hitter records by their first position; without it every
// written record of the roster's hitters is listed, and the title says so with its suffix.
ReportPage TeamHittingPage(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& team, int sortColumn,
                           bool hittersOnly) {
  ReportPage page;
  page.title = TeamPageTitle(leagueSeasonCode, team, "HITTING STATS");
  if (!hittersOnly) page.title += " (Pitchers)";
  // Unlike the pitching page's, this TOTALS row is coloured as the row
  // counter left it after the players: the empty row's colour.
  page.totalsTakeTheEmptyRowsColour = true;
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));

  // The first position of the first hitter record of that code.
  const auto firstPosition = [&](const std::string& code) {
    // The search goes by code from the top of the list, so when a code occurs twice both records
    // are judged by the first one's position.
    for (const RosterRecord& record : roster.Hitters)
      if (TrimBlanks(record.BatterCode) == code) return record.Positions[1];
    // The type is spelled out because both returns of the lambda must deduce to the same one.
    return int16_t{0};
  };

  std::vector<HitterLine> lines;
  for (const RosterRecord& record : roster.Hitters) {
    // A record that was never written holds a character code 0.
    if (record.BatterCode.empty() || record.BatterCode[0] == '\0') continue;
    HitterLine h;
    h.code = TrimBlanks(record.BatterCode);
    // Positions 0 and 1 are left out, 2 and up stay. The test comes before the file is read, so a
    // hitter who is left out cannot add a note or count towards TOTALS.
    if (hittersOnly && firstPosition(h.code) <= 1) continue;
    h.r = ReadOrZero<BattingRecord>([&] { return PlayerFileName(seasonFolder, team, h.code, PlayerFile::Batting); },
                                    &ReadBattingRecord, page.notes);
    // The record's at-bats include walks, which official at-bats do not: 440 with 40 walks become
    // 400. The average below divides by this figure.
    h.atBats = h.r.SeasonAtBats - h.r.SeasonWalks;
    h.hits = h.r.SeasonSingles + h.r.SeasonDoubles + h.r.SeasonTriples + h.r.SeasonHomeRuns;
    // The cast is needed because both figures are whole numbers: 100 hits in 400 at-bats give
    // .250, where an integer division would give 0.
    h.average = h.atBats != 0 ? static_cast<double>(h.hits) / h.atBats : 0.0;
    lines.push_back(std::move(h));
  }
  // The lines are complete by now; sorting, the empty row and the totals all happen in here, over
  // just the hitters kept above.
  FillPage(page, kHittingColumns, lines, sortColumn);
  return page;
}

}  // namespace tvr::stats
