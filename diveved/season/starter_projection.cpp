/*
 * Works out who pitches in coming games of a season and renders it as CRLF text. The projection
 * path loads both clubs' pitchers from their files and sweeps them through ever looser rules. Its
 * ProjectionRun must be passed from game to game, since it holds the starters already used. The
 * listed path takes the names stored in the Lineups table and matches them to roster codes to find
 * the statistics. A separate step gathers the listed starters of the following games into
 * d.extras.SpareTextPairs.
 */
#include "diveved/season/starter_projection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "common/formats/card_files.h"
#include "common/formats/number_format.h"
#include "common/formats/season_catalogue.h"
#include "common/storage/database.h"
#include "common/storage/file_io.h"
#include "diveved/teams/team_eligibility.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

const char* const kCrLf = "\r\n";

// One pass of the starter sweep. Pass 1 asks for rest by the games played.
struct PassRule {
  bool innings;     // the innings allowance must hold
  bool byGames;     // the rest asked for depends on the team's games played
  int minimumRest;  // otherwise at least this rest
};
// Rows are tried in order and the first that yields a pitcher ends the sweep, so a strict rule
// must stand before a looser one. Where byGames is set, minimumRest is not read.
constexpr PassRule kOlderPasses[] = {
    /* 1 */ {true, true, 0},
    /* 2 */ {false, false, 2},
    /* 3 */ {false, false, 1},
    /* 4 */ {true, false, 0},
    /* 5 */ {false, false, 0},
};
constexpr PassRule kModernPasses[] = {
    /* 1 */ {true, true, 0},
    /* 2 */ {false, false, 3},
    /* 3 */ {false, false, 2},
    /* 4 */ {true, false, 0},
    /* 5 */ {false, false, 0},
};

// One game played asks for 1 in either era; two ask for 2. Any other count, zero included, gives 2
// under the older rules and 3 otherwise.
int FirstPassRest(bool older, int teamGamesPlayed) {
  if (teamGamesPlayed == 1) return 1;
  if (older || teamGamesPlayed == 2) return 2;
  return 3;
}

// A file that is not there reads as a record of zeros: a club without
// statistics yet, a pitcher without a card.
template <class F>
auto OrZeros(F read) -> decltype(read()) {
  // Only these two exception types turn into a value-initialised result; any other failure still
  // reaches the caller.
  try {
    return read();
  } catch (const DataFileError&) {
    return {};
  } catch (const std::invalid_argument&) {
    return {};
  }
}

struct Candidate {
  RosterRecord roster;
  std::string code;  // trimmed
  PitchingRecord pitching;
  int cardInnings = 0;
};

std::vector<Candidate> LoadPitchers(const fs::path& folder, const std::string& team) {
  const Roster roster = OrZeros([&] { return ReadRoster(PlayerFileName(folder, team, TeamFile::Roster)); });
  std::vector<Candidate> pitchers;
  for (const RosterRecord& r : roster.Pitchers) {
    Candidate c;
    c.roster = r;
    c.code = TrimBlanks(r.PitcherCode);
    // A blank code names no files, so both reads are skipped, yet the entry stays in the list with
    // zero statistics.
    if (!c.code.empty()) {
      c.pitching =
          OrZeros([&] { return ReadPitchingRecord(PlayerFileName(folder, team, c.code, PlayerFile::Pitching)); });
      c.cardInnings = OrZeros([&] {
                        return ReadPitcherCardFile(PitcherCardPath(folder, team, OpposingHand::Right, c.code));
                      }).InningsPitched;
    }
    pitchers.push_back(std::move(c));
  }
  return pitchers;
}

// Whether the season's pitcher table keeps him with the club `offset` games
// after its next one.
bool CheckPitcherAvailable(Diveved& d, const Candidate& c, const std::string& team, int gamesPlayed, int offset) {
  // Works on a copy with the flag forced to 1, so the flag stored in the roster has no say and the
  // candidate stays unchanged. Only a flag cleared by the call below rules him out.
  RosterRecord record = c.roster;
  record.ActiveRosterFlag = 1;
  ApplyPitcherAvailability(d.Availability().Pitchers, static_cast<int16_t>(offset), team, d.state.CurrentTeam, record,
                           static_cast<int16_t>(gamesPlayed));
  return record.ActiveRosterFlag != 0;
}

bool AlreadyChosen(const ProjectionRun& run, const std::string& code) {
  for (const std::string& chosen : run.ChosenStarterCodes)
    if (chosen == code) return true;
  return false;
}

// Drops the two leading characters: "JDSMITH" gives "SMITH". The size check turns shorter codes
// into an empty name.
std::string Surname(const std::string& code) { return code.size() > 2 ? code.substr(2) : ""; }

std::string PitcherLine(const std::string& team, const std::string& code, const PitchingRecord& p) {
  return team + ": " + Surname(code) + " (" + std::to_string(p.SeasonWins) + " - " + std::to_string(p.SeasonLosses) +
         " ERA: " + FormatEra(ComputePitcherEra(p)) + ")" + kCrLf;
}

// A season whose leagues keep their lineups as one counts the rows of both.
std::string SeasonCondition(int code, const char* column) {
  if (SeasonHas(code, &SeasonFacts::combinedLineups)) {
    // Sorting the two codes gives the same condition whichever league is current. The parentheses
    // are needed because callers append AND, which binds tighter than OR.
    const int first = std::min(code, OtherLeagueCode(code)), second = std::max(code, OtherLeagueCode(code));
    return std::string("(") + column + " = " + std::to_string(first) + " OR " + column + " = " +
           std::to_string(second) + ")";
  }
  return std::string(column) + " = " + std::to_string(code);
}

std::string TextOf(const DbRow& row, const std::string& column) { return row.OptionalText(column).value_or(""); }

}  // namespace

float ComputePitcherEra(const PitchingRecord& record) {
  // Avoids dividing by zero; a pitcher without innings shows 0.00.
  if (record.SeasonInningsPitched == 0) return 0;
  // Runs of the current game count on top of the season's: 2 + 28 runs over 90 innings give 30 * 9
  // / 90 = 3.00.
  return static_cast<float>((record.GameEarnedRuns + record.SeasonEarnedRuns) * 9.0 / record.SeasonInningsPitched);
}

std::string FormatEra(float era) { return FormatFixed(era, 2); }

bool IsWithinInningsAllowance(int code, int cardInnings, const PitchingRecord& record, int teamGamesPlayed,
                              int offset) {
  // The card's innings are spread evenly over the season, then 3 percent, rounded to a whole
  // inning, is added. With 200 card innings, 162 games, 40 played and offset 1, pace is 50.6 and
  // the margin 2, so 52 innings pass and 53 do not.
  const auto pace =
      static_cast<float>(static_cast<double>(cardInnings) * (offset + teamGamesPlayed) / SeasonLengthOf(code));
  const auto allowance = static_cast<float>(pace + RoundHalfEven(pace * 0.03));
  if (record.SeasonInningsPitched <= allowance) return true;
  // Early on the pace is tiny and one start would exceed it, so before the fifth game three games
  // of rest are enough instead.
  return offset + teamGamesPlayed < 5 && record.GamesRested + offset >= 3;
}

std::string BuildProjectedMatchupText(Diveved& d, ProjectionRun& run, int gameNumber, const std::string& home,
                                      const std::string& visitor, int offset) {
  const int code = d.state.LeagueSeasonCode;
  // The seasons before the five-man rotation ask one day less of rest.
  const bool older = SeasonHas(code, &SeasonFacts::olderRules);
  const fs::path folder = d.SeasonFolderPath();
  std::string text = std::string(kCrLf) + "Game " + std::to_string(gameNumber) + kCrLf;
  for (const std::string& team : {TrimBlanks(visitor), TrimBlanks(home)}) {
    const TeamRecord record = OrZeros([&] { return ReadTeamRecord(PlayerFileName(folder, team, TeamFile::Team)); });
    const int gamesPlayed = record.Wins + record.Losses;
    const std::vector<Candidate> pitchers = LoadPitchers(folder, team);
    const Candidate* chosen = nullptr;
    // Both tables must keep the same number of rows: with different array types the conditional
    // would decay to a pointer, and the range-for would not compile.
    for (const PassRule& pass : older ? kOlderPasses : kModernPasses) {
      const int minimumRest = pass.byGames ? FirstPassRest(older, gamesPlayed) : pass.minimumRest;
      // The lowest rank wins and roster order settles ties; a pitcher ranked outside 1 to 15 is
      // never picked.
      for (int rank = 1; rank <= 15 && !chosen; ++rank)
        for (const Candidate& c : pitchers) {
          if (AlreadyChosen(run, c.code)) continue;
          if (c.roster.PST != 1 || c.roster.SRANKING != rank) continue;
          // Rest grows with the games in between: 1 game rested at offset 2 counts as 3.
          if (c.pitching.GamesRested + offset < minimumRest) continue;
          if (pass.innings && !IsWithinInningsAllowance(code, c.cardInnings, c.pitching, gamesPlayed, offset)) continue;
          if (!CheckPitcherAvailable(d, c, team, gamesPlayed, offset)) continue;
          chosen = &c;
          break;
        }
      if (chosen) break;
    }
    // A club with nobody left gets no line at all, only the game heading remains.
    if (!chosen) continue;
    // Recording the code keeps him out of later picks in the same run; the list and the text must
    // grow together.
    run.ChosenStarterCodes.push_back(chosen->code);
    run.StarterCodesText += chosen->code + " ";
    text += PitcherLine(team, chosen->code, chosen->pitching);
  }
  return text;
}

std::string GetLineupGameDate(Diveved& d, int gameNumber) {
  Database db(d.DatabaseFile());
  const auto row =
      db.QueryFirst("SELECT GameDate FROM Lineups WHERE " + SeasonCondition(d.state.LeagueSeasonCode, "SeasonLeague") +
                        " AND Game = ? ORDER BY rowid",
                    {int64_t{gameNumber}}, "Lineups");
  // No row and a row without a date both give an empty string.
  return row ? TextOf(*row, "GameDate") : "";
}

std::string BuildListedMatchupText(Diveved& d, int gameNumber, const std::string& home, const std::string& visitor) {
  const fs::path folder = d.SeasonFolderPath();
  std::string text =
      std::string(kCrLf) + "Game " + std::to_string(gameNumber) + " [" + GetLineupGameDate(d, gameNumber) + "]" + kCrLf;
  Database db(d.DatabaseFile());
  for (const std::string& team : {TrimBlanks(visitor), TrimBlanks(home)}) {
    const auto row =
        db.QueryFirst("SELECT * FROM Lineups WHERE " + SeasonCondition(d.state.LeagueSeasonCode, "SeasonLeague") +
                          " AND Game = ? AND Team = ? ORDER BY rowid",
                      {int64_t{gameNumber}, team}, "Lineups");
    // No stored lineup for the club: no listed pitcher.
    std::string listed;
    if (row) {
      // The first slot with position 1 and a name wins; the Pitcher column is used only when no
      // slot supplies one.
      for (int k = 1; k <= 9 && listed.empty(); ++k)
        if (row->OptionalInt("Pos" + std::to_string(k)) == 1) listed = TextOf(*row, "Bat" + std::to_string(k));
      if (listed.empty()) listed = TextOf(*row, "Pitcher");
    }
    // The listed name is the first letter of the first name and the surname.
    const Candidate* found = nullptr;
    const std::vector<Candidate> pitchers = LoadPitchers(folder, team);
    for (const Candidate& c : pitchers) {
      // The key needs a first letter and at least one character after the second.
      if (c.code.size() < 3) continue;
      // "JDSMITH" becomes "JSMITH". Only this side is upper-cased, so the stored name must already
      // be in capitals to match.
      std::string key = std::string(1, c.code[0]) + c.code.substr(2);
      for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      if (!listed.empty() && key == listed) {
        found = &c;
        break;
      }
    }
    // An unmatched club still gets its line, with nothing after the colon.
    text += found ? PitcherLine(team, found->code, found->pitching) : team + ": " + kCrLf;
  }
  return text;
}

void LoadListedStarters(Diveved& d, int gameNumber, const std::string& home, const std::string& visitor) {
  Database db(d.DatabaseFile());
  bool first = true;
  // Home must come first: its pass starts each entry's text afresh and the visitor's pass appends
  // to it.
  for (const std::string& team : {TrimBlanks(home), TrimBlanks(visitor)}) {
    const auto rows =
        db.Query("SELECT Pitcher FROM Lineups WHERE " + SeasonCondition(d.state.LeagueSeasonCode, "seasonLeague") +
                     " AND Game > ? AND Team = ? ORDER BY Game LIMIT 4",
                 {int64_t{gameNumber}, team}, "Lineups");
    // Entry k belongs to the club's k-th stored game after gameNumber, at most four, counted from
    // 1.
    for (size_t k = 1; k <= rows.size(); ++k) {
      const std::string pitcher = TextOf(rows[k - 1], "Pitcher");
      // Cuts the first initial and ends with a blank as separator, so "JSMITH" and then "BJONES"
      // build "SMITH JONES ".
      const std::string key = (pitcher.empty() ? "" : pitcher.substr(1)) + " ";
      auto& entry = d.extras.SpareTextPairs[k];
      const std::string before = first || entry[1].kind == KindlessValue::Kind::Nothing ? "" : entry[1].text;
      SetScheduledStarters(d, static_cast<int>(k), static_cast<int>(k), before + key);
    }
    first = false;
  }
}

void SetScheduledStarters(Diveved& d, int entry, int offset, const std::string& keys) {
  // Replaces the whole pair, so a caller that wants to keep earlier keys must pass them in again,
  // as LoadListedStarters does.
  auto& pair = d.extras.SpareTextPairs[static_cast<size_t>(entry)];
  pair[0] = {KindlessValue::Kind::Bare, std::to_string(offset)};
  pair[1] = {KindlessValue::Kind::Text, keys};
}

}  // namespace tvr
