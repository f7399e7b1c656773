/*
 * Turns season team and player files and database rows into the standings caption, stat lines,
 * averages and logo name for the game at hand. The league-season code in the game state picks the
 * division table and the pair of leagues searched in Teams. For the standings, team files give
 * percentages, the sort gives places, and the rank text is appended last. File reads go through
 * one wrapper that turns an exception into an empty optional, so each caller picks its own
 * fallback: a 0-0 record, a problem message, a skipped player or a zero. Nothing is cached here,
 * so the functions can be called in any order.
 */
#include "game/boxscore/season_strips.h"

#include <cmath>
#include <utility>

#include "common/formats/game_side.h"
#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "game/engine/season_rules.h"

namespace tvr {

namespace {

using Division = std::vector<const char*>;
using Divisions = std::vector<Division>;

// The 1969, 1971 and 1977 tables copy these two lists when the globals are initialised, so both
// must stay defined above those tables. A nickname is used both to build the team file's path and
// to match the batting club's name, so its spelling has to suit both.
const Division kNl71West = {"GIANTS", "DODGERS", "PADRES", "BRAVES", "REDS", "ASTROS"};
const Division kNl71East = {"PHILLIES", "METS", "EXPOS", "CARDINALS", "CUBS", "PIRATES"};

// The divisions of each group of seasons, evaluated in this order.
const Divisions kDivisions95 = {
    /* AL West */ {"MARINERS", "ANGELS", "RANGERS", "ATHLETICS"},
    /* AL East */ {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "BLUE JAYS"},
    /* AL Central */ {"INDIANS", "ROYALS", "WHITE SOX", "BREWERS", "TWINS"},
    /* NL West */ {"GIANTS", "DODGERS", "PADRES", "ROCKIES"},
    /* NL East */ {"BRAVES", "PHILLIES", "METS", "MARLINS", "EXPOS"},
    /* NL Central */ {"REDS", "ASTROS", "CUBS", "CARDINALS", "PIRATES"},
};
// Serves 2002 and 2004 alike, so an edit for one season also changes the other.
const Divisions kDivisions02 = {
    /* AL West */ {"MARINERS", "ANGELS", "RANGERS", "ATHLETICS"},
    /* AL East */ {"RED SOX", "YANKEES", "ORIOLES", "DEVIL RAYS", "BLUE JAYS"},
    /* AL Central */ {"INDIANS", "ROYALS", "WHITE SOX", "TIGERS", "TWINS"},
    /* NL West */ {"GIANTS", "DODGERS", "PADRES", "ROCKIES", "DIAMONDBACKS"},
    /* NL East */ {"BRAVES", "PHILLIES", "METS", "MARLINS", "EXPOS"},
    /* NL Central */ {"REDS", "ASTROS", "CUBS", "CARDINALS", "PIRATES", "BREWERS"},
};
const Divisions kDivisions71 = {
    /* AL West */ {"ANGELS", "ATHLETICS", "ROYALS", "TWINS", "WHITE SOX", "BREWERS"},
    /* AL East */ {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS", "SENATORS"},
    /* NL West */ kNl71West,
    /* NL East */ kNl71East,
};
const Divisions kDivisions77 = {
    /* AL West */ {"ANGELS", "ATHLETICS", "ROYALS", "TWINS", "WHITE SOX", "RANGERS", "MARINERS"},
    /* AL East */ {"RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS", "BREWERS", "BLUE JAYS"},
    /* NL West */ kNl71West,
    /* NL East */ kNl71East,
};
// Here the National League comes first, so a division's index does not mean the same thing across
// tables.
const Divisions kDivisions69 = {
    /* NL West */ kNl71West,
    /* NL East */ kNl71East,
    /* AL West */ {"ATHLETICS", "ANGELS", "ROYALS", "WHITE SOX", "TWINS", "PILOTS"},
    /* AL East */ {"RED SOX", "YANKEES", "SENATORS", "TIGERS", "INDIANS", "ORIOLES"},
};
// These seasons have one undivided list per league. Ten clubs is also the most that kPlaceWords
// can name.
const Divisions kDivisions64 = {
    /* AL */ {"ANGELS", "ATHLETICS", "TWINS", "WHITE SOX", "RED SOX", "YANKEES", "ORIOLES", "TIGERS", "INDIANS",
              "SENATORS"},
    /* NL */ {"PIRATES", "CARDINALS", "CUBS", "PHILLIES", "GIANTS", "DODGERS", "BRAVES", "REDS", "COLT45S", "METS"},
};
const Divisions kDivisions56 = {
    /* AL */ {"YANKEES", "TIGERS", "WHITE SOX", "INDIANS", "ORIOLES", "RED SOX", "ATHLETICS", "SENATORS"},
    /* NL */ {"GIANTS", "DODGERS", "REDS", "PIRATES", "BRAVES", "CARDINALS", "PHILLIES", "CUBS"},
};
// Stands in for unknown codes, so callers can loop over the result without a null check.
const Divisions kNoDivisions = {};

// By league-season code 1..22.
const Divisions* const kDivisionsByCode[] = {
    &kNoDivisions,
    /* 1, 2 1995 */ &kDivisions95,
    &kDivisions95,
    /* 3, 4 1996 */ &kDivisions95,
    &kDivisions95,
    /* 5, 6 1971 */ &kDivisions71,
    &kDivisions71,
    /* 7, 8 2002 */ &kDivisions02,
    &kDivisions02,
    /* 9, 10 1964 */ &kDivisions64,
    &kDivisions64,
    /* 11, 12 1969 */ &kDivisions69,
    &kDivisions69,
    /* 13, 14 2004 */ &kDivisions02,
    &kDivisions02,
    /* 15, 16 1977 */ &kDivisions77,
    &kDivisions77,
    /* 17, 18 1997 */ &kDivisions95,
    &kDivisions95,
    /* 19, 20 1962 */ &kDivisions64,
    &kDivisions64,
    /* 21, 22 1956 */ &kDivisions56,
    &kDivisions56,
};

// Index 0 is a filler that lets the place number be the index. A division of more than ten clubs
// would need more words here.
constexpr const char* kPlaceWords[] = {"", "1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};

std::string Whole(int value) { return std::to_string(value); }

// Record cannot be deduced from the argument, so each call names it. An empty result means that
// the read threw; the reason is dropped.
template <typename Record, typename Read>
std::optional<Record> TryRead(Read read) {
  try {
    return read();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Trimmed because the name is compared with the unpadded nicknames of the division lists and goes
// into file paths.
std::string BattingTeam(const GameState& s) { return TrimBlanks(Batting(s, sides::TeamName)); }

}  // namespace

const std::vector<std::vector<const char*>>& SeasonDivisions(int leagueSeasonCode) {
  // Keeps the index below within the table, which needs one entry for each code up to
  // kLeagueSeasonCount, besides the filler at 0.
  if (leagueSeasonCode < 1 || leagueSeasonCode > kLeagueSeasonCount) return kNoDivisions;
  return *kDivisionsByCode[leagueSeasonCode];
}

std::vector<float> SortStandingPercentages(std::vector<float> p) {
  // Passes over neighbouring pairs, each ending where the last swap was.
  size_t end = p.size();
  while (end > 1) {
    size_t lastSwap = 0;
    for (size_t i = 1; i < end; ++i) {
      // The strict comparison leaves equal values where they are, so ties cause no swaps and the
      // passes come to an end.
      if (p[i - 1] < p[i]) {
        std::swap(p[i - 1], p[i]);
        lastSwap = i;
      }
    }
    // No swap happened beyond lastSwap, so the values from there on are already in their final
    // places. For .5 .6 .0 .6 the first pass gives .6 .5 .6 .0 with the last swap at 3, the second
    // gives .6 .6 .5 .0 with it at 2, and the third swaps nothing, which sets end to 0 and stops
    // the loop.
    end = lastSwap;
  }
  return p;
}

std::string GetTeamRankText(const Game& g, const std::string& team) {
  if (g.database == nullptr) return "";
  const int code = g.state.LeagueSeasonCode;
  // The two leagues of a season have neighbouring codes, the odd one first: 7 and 8 both give 7
  // here, and the query then looks in 7 and 8. A club is therefore found whichever league the game
  // is set to.
  const int first = code % 2 != 0 ? code : code - 1;
  try {
    const auto row =
        g.database->QueryFirst("SELECT RunsScored, ERA FROM Teams WHERE Team = ? AND (LeagueID = ? OR LeagueID = ?)",
                               {team, int64_t{first}, int64_t{first + 1}});
    if (!row) return "";
    // A Null rank becomes 0, and ranks below 1 are left out of the text.
    const int64_t runs = row->OptionalInt("RunsScored").value_or(0);
    const int64_t era = row->OptionalInt("ERA").value_or(0);
    std::string text;
    // The blanks around the batting rank separate it from its neighbours; the standings caption
    // trims the outer ones.
    if (runs >= 1) text = "  B#" + std::to_string(runs) + "  ";
    if (era >= 1) text += "P#" + std::to_string(era);
    return text;
  } catch (const std::exception&) {
    return "";  // no ranks is enough
  }
}

std::optional<std::string> ShowDivisionStandings(const Game& g) {
  const GameState& s = g.state;
  const std::string batting = BattingTeam(s);
  std::optional<std::string> caption;
  for (const auto& division : SeasonDivisions(s.LeagueSeasonCode)) {
    const size_t n = division.size();
    std::vector<int> wins(n), losses(n);
    std::vector<float> percentages(n);
    for (size_t k = 0; k < n; ++k) {
      // A club without a readable team file counts 0-0.
      const auto r = TryRead<TeamRecord>(
          [&] { return ReadTeamRecord(PlayerFileName(g.seasonFolder, division[k], TeamFile::Team)); });
      wins[k] = r ? r->Wins : 0;
      losses[k] = r ? r->Losses : 0;
      // Without wins the division is skipped, which avoids 0/0 for a club that has not played. A
      // 0-70 club thus ties with a 0-0 one at .000.
      percentages[k] = wins[k] != 0 ? static_cast<float>(static_cast<double>(wins[k]) / (wins[k] + losses[k])) : 0.0f;
    }
    // The sorted values are copies of the same floats, so the exact comparison below finds its
    // match without a tolerance.
    const std::vector<float> sorted = SortStandingPercentages(percentages);
    std::vector<bool> placed(n, false);
    size_t leader = 0;
    // Each place goes to the first club in list order that has this percentage and is not yet
    // placed. Two clubs at .600 behind a leader become 2nd and 3rd, not joint 2nd.
    for (size_t place = 0; place < n; ++place) {
      size_t j = 0;
      while (j < n && (placed[j] || percentages[j] != sorted[place])) ++j;
      // An index of n would run past the lists, so the ranking stops instead.
      if (j == n) break;
      placed[j] = true;
      // Must be set before the games behind are worked out, since they are measured from the
      // first-placed club.
      if (place == 0) leader = j;
      if (TrimBlanks(division[j]) != batting) continue;
      // Half the sum of the differences in wins and losses: 45-30 behind 48-27 gives (3 + 3) / 2 =
      // 3.0. Places follow percentage, not this figure, so a 0-0 club in 5th can be 10.5 behind
      // while a 0-70 club in 4th is 45.5 behind.
      const double behind = place == 0 ? 0.0 : ((wins[leader] - wins[j]) + (losses[j] - losses[leader])) / 2.0;
      // With no ranks the caption still ends in the blank that follows the games behind.
      caption = std::string(kPlaceWords[place + 1]) + "  " + Whole(wins[j]) + "-" + Whole(losses[j]) + "  " +
                FormatRate(percentages[j], 3) + "  " + FormatFixed(behind, 1) + " " +
                TrimBlanks(GetTeamRankText(g, batting));
    }
  }
  return caption;
}

std::vector<std::string> ShowLastTenGames(const Game& g) {
  const GameState& s = g.state;
  if (g.database == nullptr) return {};
  // The clamp keeps an out-of-range batting slot from indexing outside the lineup.
  const std::string player =
      Batting(s, sides::Lineup)[static_cast<size_t>(std::clamp<int>(Batting(s, sides::BattingSlot), 0, 9))];
  try {
    // Newest first, so the tenth row is the oldest of those fetched.
    const auto rows = g.database->Query(
        "SELECT * FROM HitterStats WHERE SeasonLeague = ? AND Player = ? ORDER BY Month DESC, Game DESC LIMIT 10",
        {int64_t{s.LeagueSeasonCode}, player});
    if (rows.size() < 10) return {};
    const DbRow& row = rows[9];
    // The AtBats column includes walks, so they come off before averaging. Equal counts leave 0
    // at-bats, and the average is then set to .000.
    const int64_t atBats = row.Int("AtBats") - row.Int("Walks");
    const int64_t hits = row.Int("Singles") + row.Int("Doubles") + row.Int("Triples") + row.Int("Homeruns");
    const double average = atBats != 0 ? static_cast<double>(hits) / static_cast<double>(atBats) : 0.0;
    // The figures are those of that single row; nothing is summed over the ten games.
    return {"", "Stats Ten Games Back:",
            "Bavg  " + FormatRate(average, 3) + "  HR  " + std::to_string(row.Int("Homeruns")) + "  RBI  " +
                std::to_string(row.Int("RunsBattedIn"))};
  } catch (const std::exception&) {
    return {};  // an empty column shows no line
  }
}

BoxScorePage ShowHitterSeasonStrip(const Game& g, std::string player, std::string team) {
  const GameState& s = g.state;
  if (team.empty()) team = BattingTeam(s);
  if (player.empty())
    player = Batting(s, sides::Lineup)[static_cast<size_t>(std::clamp<int>(Batting(s, sides::BattingSlot), 0, 9))];
  BoxScorePage page;
  // The heading goes in before the file is read, so a failed read still returns a page with this
  // row and a problem message. The column numbers must agree with those of the figures below.
  page.Rows.push_back({8,
                       {{25, "G"},
                        {30, "AB"},
                        {40, "Avg."},
                        {50, "H"},
                        {60, "2B"},
                        {70, "3B"},
                        {80, "HR"},
                        {90, "RBI"},
                        {100, "R"},
                        {110, "BB"},
                        {120, "SO"},
                        {130, "SB"},
                        {140, "CS"},
                        {150, "E"}}});
  const auto b = TryRead<BattingRecord>(
      [&] { return ReadBattingRecord(PlayerFileName(g.seasonFolder, team, TrimBlanks(player), PlayerFile::Batting)); });
  if (!b) {
    page.Problems.push_back("No batting statistics of " + TrimBlanks(player) + " of " + team + " could be read.");
    return page;
  }
  // Walks are counted in the stored at-bats: 210 with 10 walks is 200, and 55 hits then give .275.
  const int atBats = b->SeasonAtBats - b->SeasonWalks;
  const int hits = b->SeasonSingles + b->SeasonDoubles + b->SeasonTriples + b->SeasonHomeRuns;
  const double average = atBats != 0 ? static_cast<double>(hits) / atBats : 0.0;
  page.Rows.push_back({8,
                       {{2, TrimBlanks(player)},
                        {25, Whole(b->GamesPlayed)},
                        {30, Whole(atBats)},
                        {40, FormatRate(average, 3)},
                        {50, Whole(hits)},
                        {60, Whole(b->SeasonDoubles)},
                        {70, Whole(b->SeasonTriples)},
                        {80, Whole(b->SeasonHomeRuns)},
                        {90, Whole(b->SeasonRunsBattedIn)},
                        {100, Whole(b->SeasonRunsScored)},
                        {110, Whole(b->SeasonWalks)},
                        {120, Whole(b->SeasonStrikeouts)},
                        {130, Whole(b->SeasonStolenBases)},
                        {140, Whole(b->SeasonCaughtStealing)},
                        {150, Whole(b->SeasonErrors)}}});
  return page;
}

BoxScorePage ShowPitcherSeasonStrip(const Game& g, std::string player, std::string team) {
  const GameState& s = g.state;
  if (team.empty()) team = TrimBlanks(Fielding(s, sides::TeamName));
  // The pitcher strip defaults to the fielding side, where the hitter strip takes the batting
  // side.
  if (player.empty()) player = Fielding(s, sides::Pitcher);
  BoxScorePage page;
  page.Rows.push_back({8,
                       {{25, "G"},
                        {30, "GS"},
                        {40, "IP"},
                        {50, "H"},
                        {60, "2B"},
                        {70, "3B"},
                        {80, "HR"},
                        {90, "BB"},
                        {100, "SO"},
                        {110, "BR/9IP"},
                        {120, "ER"},
                        {130, "CG"},
                        {140, "ShO"},
                        {150, "ERA"},
                        {160, "W-L-S"}}});
  const auto p = TryRead<PitchingRecord>([&] {
    return ReadPitchingRecord(PlayerFileName(g.seasonFolder, team, TrimBlanks(player), PlayerFile::Pitching));
  });
  if (!p) {
    page.Problems.push_back("No pitching statistics of " + TrimBlanks(player) + " of " + team + " could be read.");
    return page;
  }
  // The innings column and both rates use this one rounded value, so they agree with each other.
  const float innings = RoundInningsPitched(p->SeasonInningsPitched);
  const int hits =
      p->SeasonSinglesAllowed + p->SeasonDoublesAllowed + p->SeasonTriplesAllowed + p->SeasonHomeRunsAllowed;
  // 29 earned runs in 71.67 innings give 29 x 9 / 71.67 = 3.64. Without innings the rate is 0 even
  // if runs were charged.
  const double era = innings != 0 ? p->SeasonEarnedRuns * 9.0 / innings : 0.0;
  // Counts hits and walks only: (71 + 23) / 71.67 x 9 = 11.80.
  const double baseRunners = innings != 0 ? (hits + p->SeasonWalks) / static_cast<double>(innings) * 9 : 0.0;
  page.Rows.push_back({8,
                       {{2, TrimBlanks(player)},
                        {25, Whole(p->GamesPitched)},
                        {30, Whole(p->GamesStarted)},
                        {40, FormatRate(innings, 2)},
                        {50, Whole(hits)},
                        {60, Whole(p->SeasonDoublesAllowed)},
                        {70, Whole(p->SeasonTriplesAllowed)},
                        {80, Whole(p->SeasonHomeRunsAllowed)},
                        {90, Whole(p->SeasonWalks)},
                        {100, Whole(p->SeasonStrikeouts)},
                        {110, FormatRate(baseRunners, 2)},
                        {120, Whole(p->SeasonEarnedRuns)},
                        {130, Whole(p->CompleteGames)},
                        {140, Whole(p->Shutouts)},
                        {150, FormatRate(era, 2)},
                        {160, Whole(p->SeasonWins) + "-" + Whole(p->SeasonLosses) + "-" + Whole(p->SeasonSaves)}}});
  return page;
}

float GetTeamEra(const Game& g, const std::string& team) {
  const auto roster =
      TryRead<Roster>([&] { return ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster)); });
  // A result of 0 can mean no readable roster, no innings or no earned runs; the caller cannot
  // tell which.
  if (!roster) return 0;
  float innings = 0;
  int earnedRuns = 0;
  for (const RosterRecord& r : roster->Pitchers) {
    const auto p = TryRead<PitchingRecord>(
        [&] { return ReadPitchingRecord(PlayerFileName(g.seasonFolder, team, r.PitcherCode, PlayerFile::Pitching)); });
    if (!p) continue;
    // The total is rounded again after each pitcher, so what is carried forward is already a
    // rounded figure: 10.67 and 5.33 make 16.
    innings = RoundInningsPitched(RoundInningsPitched(innings) + RoundInningsPitched(p->SeasonInningsPitched));
    earnedRuns += p->SeasonEarnedRuns;
  }
  // Divides the club's totals rather than averaging the pitchers' own rates, so each counts by his
  // innings: 8 x 9 / 16 = 4.50.
  return innings == 0 ? 0.0f : static_cast<float>(earnedRuns * 9) / innings;
}

double GetTeamBattingAverage(const Game& g, const std::string& team) {
  const auto roster =
      TryRead<Roster>([&] { return ReadRoster(PlayerFileName(g.seasonFolder, team, TeamFile::Roster)); });
  if (!roster) return 0;
  long atBats = 0, hits = 0;
  for (const RosterRecord& r : roster->Hitters) {
    const auto b = TryRead<BattingRecord>(
        [&] { return ReadBattingRecord(PlayerFileName(g.seasonFolder, team, r.BatterCode, PlayerFile::Batting)); });
    // A hitter whose file cannot be read adds neither at-bats nor hits, so the average covers the
    // remaining players.
    if (!b) continue;
    atBats += b->SeasonAtBats - b->SeasonWalks;
    hits += b->SeasonSingles + b->SeasonDoubles + b->SeasonTriples + b->SeasonHomeRuns;
  }
  return atBats == 0 ? 0.0 : static_cast<double>(hits) / static_cast<double>(atBats);
}

std::string TeamAveragesText(const Game& g, const std::string& team) {
  // Each call reads the roster twice and the listed players' files once, which matters if it is
  // called often.
  return "BAVG: " + FormatRate(GetTeamBattingAverage(g, team), 3) + " ERA: " + FormatRate(GetTeamEra(g, team), 2);
}

std::optional<std::string> LoadCardLogo(const Game& g, const std::string& club, int side) {
  if (g.database == nullptr) return std::nullopt;
  const int code = g.state.LeagueSeasonCode;
  // Same pairing of league codes as in GetTeamRankText; the two must change together.
  const int first = code % 2 != 0 ? code : code - 1;
  try {
    const auto row =
        g.database->QueryFirst("SELECT CardLogo FROM Teams WHERE (LeagueID = ? OR LeagueID = ?) AND Team = ?",
                               {int64_t{first}, int64_t{first + 1}, TrimBlanks(club)});
    if (!row) return std::nullopt;
    const auto logo = row->OptionalText("CardLogo");
    // Only a Null names no logo; an empty stem is the bare side, "_A" or
    // "_B", which the card views show where the picture is there. The stem
    // names a picture file: a stem that would leave the logo folder is no
    // logo.
    if (!logo || logo->find_first_of("/\\") != std::string::npos || *logo == "." || *logo == "..") return std::nullopt;
    // A side other than 0 or 1 gets the stem without a suffix.
    return *logo + (side == 0 ? "_A" : side == 1 ? "_B" : "");
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace tvr
