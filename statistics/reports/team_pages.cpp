#include "statistics/reports/team_pages.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <optional>

#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/innings.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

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
  try {
    return read(file());
  } catch (const std::exception& e) {
    notes.push_back(std::string(e.what()) + " (shown as zero)");
    return Record{};
  }
}

// The order of the rows: by key, highest or lowest first, equal keys in
// roster order; no key keeps roster order.
std::vector<size_t> RowOrder(const std::vector<std::optional<float>>& keys, bool ascending) {
  std::vector<size_t> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const float ka = keys[a].value_or(0.0f), kb = keys[b].value_or(0.0f);
    return ascending ? ka < kb : ka > kb;
  });
  return order;
}

// ----------------------------------------------------------------- pitching

struct PitcherLine {
  std::string code;
  PitchingRecord r;
  float ip = 0;
  int hits = 0;
  float era = 0;
  float baserunnersPerNine = 0;
};

struct PitchingKey {
  bool ascending;
  float (*key)(const PitcherLine&);
};

// By sort code 0..11.
constexpr PitchingKey kPitchingKeys[] = {
    {false, [](const PitcherLine& p) { return p.ip; }},                             // 0 IP
    {true, [](const PitcherLine& p) { return float(p.hits); }},                     // 1 H
    {true, [](const PitcherLine& p) { return float(p.r.SeasonDoublesAllowed); }},   // 2 2B
    {true, [](const PitcherLine& p) { return float(p.r.SeasonTriplesAllowed); }},   // 3 3B
    {true, [](const PitcherLine& p) { return float(p.r.SeasonHomeRunsAllowed); }},  // 4 HR
    {true, [](const PitcherLine& p) { return float(p.r.SeasonWalks); }},            // 5 BB
    {false, [](const PitcherLine& p) { return float(p.r.SeasonStrikeouts); }},      // 6 SO
    {true, [](const PitcherLine& p) { return p.baserunnersPerNine; }},              // 7 BR/9IP
    {true, [](const PitcherLine& p) { return float(p.r.SeasonEarnedRuns); }},       // 8 ER
    {false, [](const PitcherLine& p) { return float(p.r.CompleteGames); }},         // 9 CG
    {false, [](const PitcherLine& p) { return float(p.r.Shutouts); }},              // 10 ShO
    {true, [](const PitcherLine& p) { return p.era; }},                             // 11 ERA
};

const char* const kPitchingHeaders[] = {"Pitcher", "G",  "GS",     "IP", "H",  "2B",  "3B",  "HR",
                                        "BB",      "SO", "BR/9IP", "ER", "CG", "ShO", "ERA", "W-L-S"};
constexpr int kPitchingWidths[] = {2000, 500, 500, 600, 500, 500, 500, 500, 500, 500, 700, 500, 500, 500, 700, 800};

std::string WinsLossesSaves(long wins, long losses, long saves) {
  return Whole(wins) + "-" + Whole(losses) + "-" + Whole(saves);
}

// ------------------------------------------------------------------ hitting

struct HitterLine {
  std::string code;
  BattingRecord r;
  int atBats = 0;  // official: at-bats less walks
  int hits = 0;
  double average = 0;
};

// By sort code 0..12, all highest first.
constexpr float (*kHittingKeys[])(const HitterLine&) = {
    [](const HitterLine& h) { return float(h.atBats); },                  // 0 AB
    [](const HitterLine& h) { return static_cast<float>(h.average); },    // 1 Avg.
    [](const HitterLine& h) { return float(h.hits); },                    // 2 H
    [](const HitterLine& h) { return float(h.r.SeasonDoubles); },         // 3 2B
    [](const HitterLine& h) { return float(h.r.SeasonTriples); },         // 4 3B
    [](const HitterLine& h) { return float(h.r.SeasonHomeRuns); },        // 5 HR
    [](const HitterLine& h) { return float(h.r.SeasonRunsBattedIn); },    // 6 RBI
    [](const HitterLine& h) { return float(h.r.SeasonRunsScored); },      // 7 R
    [](const HitterLine& h) { return float(h.r.SeasonWalks); },           // 8 BB
    [](const HitterLine& h) { return float(h.r.SeasonStrikeouts); },      // 9 SO
    [](const HitterLine& h) { return float(h.r.SeasonStolenBases); },     // 10 SB
    [](const HitterLine& h) { return float(h.r.SeasonCaughtStealing); },  // 11 CS
    [](const HitterLine& h) { return float(h.r.SeasonErrors); },          // 12 E
};

const char* const kHittingHeaders[] = {"Hitter", "G", "AB", "Avg.", "H",  "2B", "3B", "HR",
                                       "RBI",    "R", "BB", "SO",   "SB", "CS", "E"};
constexpr int kHittingWidths[] = {2000, 500, 600, 700, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500};

template <size_t N>
void SetColumns(ReportPage& page, const char* const (&headers)[N], const int (&widths)[N]) {
  page.headers.assign(std::begin(headers), std::end(headers));
  page.widths.assign(std::begin(widths), std::end(widths));
}

}  // namespace

ReportPage TeamPitchingPage(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& team,
                            int sortColumn) {
  ReportPage page;
  page.title = TeamPageTitle(leagueSeasonCode, team, "PITCHING STATS");
  SetColumns(page, kPitchingHeaders, kPitchingWidths);
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));

  std::vector<PitcherLine> lines;
  for (const RosterRecord& record : roster.Pitchers) {
    PitcherLine p;
    p.code = TrimBlanks(record.PitcherCode);
    p.r = ReadOrZero<PitchingRecord>([&] { return PlayerFileName(seasonFolder, team, p.code, PlayerFile::Pitching); },
                                     &ReadPitchingRecord, page.notes);
    p.ip = RoundInningsPitched(p.r.SeasonInningsPitched);
    p.hits = p.r.SeasonSinglesAllowed + p.r.SeasonDoublesAllowed + p.r.SeasonTriplesAllowed + p.r.SeasonHomeRunsAllowed;
    if (p.ip != 0) {
      p.era = static_cast<float>(p.r.SeasonEarnedRuns * 9 / p.ip);
      p.baserunnersPerNine = static_cast<float>((p.hits + p.r.SeasonWalks) / p.ip * 9);
    }
    lines.push_back(std::move(p));
  }

  const bool known = sortColumn >= 0 && sortColumn < static_cast<int>(std::size(kPitchingKeys));
  std::vector<std::optional<float>> keys;
  for (const PitcherLine& p : lines)
    keys.push_back(known ? std::optional<float>(kPitchingKeys[sortColumn].key(p)) : std::nullopt);

  float innings = 0;
  long hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, earnedRuns = 0, completeGames = 0,
       shutouts = 0, wins = 0, losses = 0, saves = 0;
  for (size_t i : RowOrder(keys, known && kPitchingKeys[sortColumn].ascending)) {
    const PitcherLine& p = lines[i];
    const PitchingRecord& r = p.r;
    page.rows.push_back({p.code, Whole(r.GamesPitched), Whole(r.GamesStarted), FormatRate(p.ip, 2), Whole(p.hits),
                         Whole(r.SeasonDoublesAllowed), Whole(r.SeasonTriplesAllowed), Whole(r.SeasonHomeRunsAllowed),
                         Whole(r.SeasonWalks), Whole(r.SeasonStrikeouts), FormatRate(p.baserunnersPerNine, 2),
                         Whole(r.SeasonEarnedRuns), Whole(r.CompleteGames), Whole(r.Shutouts), FormatRate(p.era, 2),
                         WinsLossesSaves(r.SeasonWins, r.SeasonLosses, r.SeasonSaves)});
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
  const double staffEra = innings != 0 ? earnedRuns * 9 / static_cast<double>(innings) : 0.0;
  const double staffBaserunners = innings != 0 ? (hits + walks) / static_cast<double>(innings) * 9 : 0.0;
  page.rows.push_back(std::vector<std::string>(page.headers.size()));
  page.rows.push_back({"TOTALS", " ", " ", FormatRate(innings, 2), Whole(hits), Whole(doubles), Whole(triples),
                       Whole(homeRuns), Whole(walks), Whole(strikeouts), FormatRate(staffBaserunners, 1),
                       Whole(earnedRuns), Whole(completeGames), Whole(shutouts), FormatRate(staffEra, 2),
                       WinsLossesSaves(wins, losses, saves)});
  return page;
}

ReportPage TeamHittingPage(const fs::path& seasonFolder, int leagueSeasonCode, const std::string& team, int sortColumn,
                           bool hittersOnly) {
  ReportPage page;
  page.title = TeamPageTitle(leagueSeasonCode, team, "HITTING STATS");
  if (!hittersOnly) page.title += " (Pitchers)";
  SetColumns(page, kHittingHeaders, kHittingWidths);
  const Roster roster = ReadRoster(PlayerFileName(seasonFolder, team, TeamFile::Roster));

  // The first position of the first hitter record of that code.
  const auto firstPosition = [&](const std::string& code) {
    for (const RosterRecord& record : roster.Hitters)
      if (TrimBlanks(record.BatterCode) == code) return record.Positions[1];
    return int16_t{0};
  };

  std::vector<HitterLine> lines;
  for (const RosterRecord& record : roster.Hitters) {
    // A record that was never written holds a character code 0.
    if (record.BatterCode.empty() || record.BatterCode[0] == '\0') continue;
    HitterLine h;
    h.code = TrimBlanks(record.BatterCode);
    if (hittersOnly && firstPosition(h.code) <= 1) continue;
    h.r = ReadOrZero<BattingRecord>([&] { return PlayerFileName(seasonFolder, team, h.code, PlayerFile::Batting); },
                                    &ReadBattingRecord, page.notes);
    h.atBats = h.r.SeasonAtBats - h.r.SeasonWalks;
    h.hits = h.r.SeasonSingles + h.r.SeasonDoubles + h.r.SeasonTriples + h.r.SeasonHomeRuns;
    h.average = h.atBats != 0 ? static_cast<double>(h.hits) / h.atBats : 0.0;
    lines.push_back(std::move(h));
  }

  const bool known = sortColumn >= 0 && sortColumn < static_cast<int>(std::size(kHittingKeys));
  std::vector<std::optional<float>> keys;
  for (const HitterLine& h : lines)
    keys.push_back(known ? std::optional<float>(kHittingKeys[sortColumn](h)) : std::nullopt);

  long atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0, runs = 0, walks = 0, strikeouts = 0,
       stolen = 0, caught = 0, errors = 0;
  for (size_t i : RowOrder(keys, false)) {
    const HitterLine& h = lines[i];
    const BattingRecord& r = h.r;
    page.rows.push_back({h.code, Whole(r.GamesPlayed), Whole(h.atBats), FormatRate(h.average, 3), Whole(h.hits),
                         Whole(r.SeasonDoubles), Whole(r.SeasonTriples), Whole(r.SeasonHomeRuns),
                         Whole(r.SeasonRunsBattedIn), Whole(r.SeasonRunsScored), Whole(r.SeasonWalks),
                         Whole(r.SeasonStrikeouts), Whole(r.SeasonStolenBases), Whole(r.SeasonCaughtStealing),
                         Whole(r.SeasonErrors)});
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
  const std::string average = FormatRate(atBats != 0 ? static_cast<double>(hits) / atBats : 0.0, 3);
  page.rows.push_back(std::vector<std::string>(page.headers.size()));
  if (lines.empty()) {
    // With nobody listed the sums stay empty.
    std::vector<std::string> totals(page.headers.size());
    totals[0] = "TOTALS";
    totals[1] = " ";
    totals[3] = average;
    page.rows.push_back(std::move(totals));
  } else {
    page.rows.push_back({"TOTALS", " ", Whole(atBats), average, Whole(hits), Whole(doubles), Whole(triples),
                         Whole(homeRuns), Whole(rbi), Whole(runs), Whole(walks), Whole(strikeouts), Whole(stolen),
                         Whole(caught), Whole(errors)});
  }
  return page;
}

}  // namespace tvr::stats
