/*
 * Adds the game lines of both clubs to their season totals, or clears them, on the working copy in
 * a SeasonFileSet. PostOrDiscardGame picks the team through CurrentTeam and calls the posting or
 * clearing for it, home side first, then counts games played once for both. Posting also collects
 * a database row per rostered player, built from the totals just reached. Nothing is written here:
 * the changed records and the rows are left to the caller, who must drop them if an exception
 * comes out.
 */
#include "statistics/posting/season_totals.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "common/formats/game_part.h"
#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "statistics/leaders/innings.h"
#include "statistics/posting/record_counts.h"
#include "statistics/posting/team_results.h"

namespace tvr::stats {

namespace {

// The columns take the season totals to date and not the game's own figures, so the row has to be
// built after the game was added. With 15 home runs before and 2 in the game, Homeruns is 17.
RowToInsert HitterRow(const StatsProgram& p, int16_t game, int16_t month, const std::string& code,
                      const BattingRecord& b) {
  return {"HitterStats",
          {{"seasonLeague", int64_t{p.LeagueSeasonCode}},
           {"Game", int64_t{game}},
           {"Month", int64_t{month}},
           {"Player", code},
           {"AtBats", int64_t{b.SeasonAtBats}},
           {"Singles", int64_t{b.SeasonSingles}},
           {"Doubles", int64_t{b.SeasonDoubles}},
           {"Triples", int64_t{b.SeasonTriples}},
           {"Homeruns", int64_t{b.SeasonHomeRuns}},
           {"SacFlys", int64_t{b.SeasonSacrificeFlies}},
           {"Walks", int64_t{b.SeasonWalks}},
           {"HitByPitch", int64_t{b.SeasonHitByPitch}},
           {"Strikeouts", int64_t{b.SeasonStrikeouts}},
           {"StolenBases", int64_t{b.SeasonStolenBases}},
           {"CaughtStealing", int64_t{b.SeasonCaughtStealing}},
           {"RunsBattedIn", int64_t{b.SeasonRunsBattedIn}},
           {"RunsScored", int64_t{b.SeasonRunsScored}},
           {"Errors", int64_t{b.SeasonErrors}},
           {"PassedBalls", int64_t{b.SeasonPassedBalls}}}};
}

// As with the hitters, these are totals after the game. Innings go from float to double unchanged,
// so 12.67 keeps the small error of its float form.
RowToInsert PitcherRow(const StatsProgram& p, int16_t game, int16_t month, const std::string& code,
                       const PitchingRecord& r) {
  return {"PitcherStats",
          {{"seasonLeague", int64_t{p.LeagueSeasonCode}},
           {"Game", int64_t{game}},
           {"Month", int64_t{month}},
           {"Player", code},
           {"InningsPitched", double{r.SeasonInningsPitched}},
           {"SinglesAllowed", int64_t{r.SeasonSinglesAllowed}},
           {"DoublesAllowed", int64_t{r.SeasonDoublesAllowed}},
           {"TriplesAllowed", int64_t{r.SeasonTriplesAllowed}},
           {"HomerunsAllowed", int64_t{r.SeasonHomeRunsAllowed}},
           {"Walks", int64_t{r.SeasonWalks}},
           {"Strikeouts", int64_t{r.SeasonStrikeouts}},
           // The earned runs; all runs allowed are kept in the file only.
           {"RunsAllowed", int64_t{r.SeasonEarnedRuns}},
           {"WildPitch", int64_t{r.SeasonWildPitches}}}};
}

// The posting of one record, with the file named when a sum would pass 32767.
template <class Post>
void PostNamed(const std::string& team, const std::string& code, Post post) {
  // Only an overflow is turned into a refusal that names the player; other exceptions pass
  // through. Records added before it stay changed in the working copy, so that copy must not be
  // written afterwards.
  try {
    post();
  } catch (const std::overflow_error& e) {
    throw PostingRefused("The season totals of " + code + " of the " + team + " would pass 32767 (" + e.what() +
                         "); the game was not posted.");
  }
}

}  // namespace

void PostOrDiscardGame(StatsProgram& p, SeasonFileSet& files, std::vector<RowToInsert>& rows, int mode,
                       int16_t gameNumber, int16_t month) {
  // The mode arrives as a plain int, so values outside the two known ones are possible; they leave
  // without any effect.
  if (mode != static_cast<int>(PostOrDiscard::Post) && mode != static_cast<int>(PostOrDiscard::Discard)) return;
  for (Side side : {Side::Home, Side::Visitors}) {
    // The two functions called below take their team from here. After the loop it still holds the
    // visitors' name.
    p.handOff.CurrentTeam = Of(p.handOff, side, sides::TeamName);
    if (mode == static_cast<int>(PostOrDiscard::Post))
      PostTeamGameStats(p, files, rows, gameNumber, month);
    else
      ClearGameLines(p, files);
  }
  // Stands outside the loop because it goes through both sides itself; inside, each appearance
  // would be counted twice.
  if (mode == static_cast<int>(PostOrDiscard::Post)) AddGamesPlayed(p, files);
}

// Goes by the roster and not by the players used, so a player who sat out also gets a row, with
// unchanged totals. Rows follow roster order, hitters before pitchers.
void PostTeamGameStats(StatsProgram& p, SeasonFileSet& files, std::vector<RowToInsert>& rows, int16_t gameNumber,
                       int16_t month) {
  const std::string team = p.handOff.CurrentTeam;
  const Roster& roster = files.RosterOf(team);
  for (const RosterRecord& r : roster.Hitters) {
    const std::string code = TrimBlanks(r.BatterCode);
    // A reference into the working copy: PostGamePart changes the record in place, and HitterRow
    // below reads the new totals from it.
    BattingRecord& b = files.Batting(team, code);
    PostNamed(team, code, [&] { PostGamePart(b); });
    rows.push_back(HitterRow(p, gameNumber, month, code, b));
  }
  for (const RosterRecord& r : roster.Pitchers) {
    const std::string code = TrimBlanks(r.PitcherCode);
    PitchingRecord& pr = files.Pitching(team, code);
    // Innings need a rounding function of their own because thirds are kept as decimals in a
    // float, such as 10.67 + 8 = 18.67.
    PostNamed(team, code, [&] { PostGamePart(pr, &RoundInningsPitched); });
    rows.push_back(PitcherRow(p, gameNumber, month, code, pr));
  }
  TeamRecord& t = files.Team(team);
  // A team record has no player code, so the team's name stands in for it in the message. No
  // database row is made for it.
  PostNamed(team, TrimBlanks(team), [&] { PostGamePart(t); });
}

// Covers the same records as PostTeamGameStats, but makes no rows and cannot fail on a large
// total.
void ClearGameLines(StatsProgram& p, SeasonFileSet& files) {
  const std::string team = p.handOff.CurrentTeam;
  const Roster& roster = files.RosterOf(team);
  for (const RosterRecord& r : roster.Hitters) ClearGamePart(files.Batting(team, TrimBlanks(r.BatterCode)));
  for (const RosterRecord& r : roster.Pitchers) ClearGamePart(files.Pitching(team, TrimBlanks(r.PitcherCode)));
  ClearGamePart(files.Team(team));
}

// Stops at the first record with something in its game part. False therefore means that the game
// parts of all rostered players and of both teams are empty. Nothing is changed, but the records
// looked at are loaded, so a missing file throws here.
bool HoldsGameLines(StatsProgram& p, SeasonFileSet& files) {
  for (Side side : {Side::Home, Side::Visitors}) {
    const std::string& team = Of(p.handOff, side, sides::TeamName);
    const Roster& roster = files.RosterOf(team);
    for (const RosterRecord& r : roster.Hitters)
      if (!GamePartIsEmpty(files.Batting(team, TrimBlanks(r.BatterCode)))) return true;
    for (const RosterRecord& r : roster.Pitchers)
      if (!GamePartIsEmpty(files.Pitching(team, TrimBlanks(r.PitcherCode)))) return true;
    if (!GamePartIsEmpty(files.Team(team))) return true;
  }
  return false;
}

void AddGamesPlayed(StatsProgram& p, SeasonFileSet& files) {
  const GameState& s = p.handOff;
  // The count comes from the hand-over file, so it is held to 0 to 120 before it is used as an
  // index.
  const int playersUsed = std::clamp<int>(s.GamePlayersUsedCount, 0, 120);
  for (Side side : {Side::Home, Side::Visitors}) {
    const std::string& team = Of(s, side, sides::TeamName);
    const Roster& roster = files.RosterOf(team);
    // A hitter listed twice plays one game; an empty code never matches.
    std::set<std::string> counted{""};
    for (int e = 1; e <= playersUsed; ++e) {
      const std::string entry = TrimBlanks(s.GamePlayersUsed[e]);
      for (const RosterRecord& r : roster.Hitters) {
        const std::string code = TrimBlanks(r.BatterCode);
        // Entries of the other club, or of pitchers, match no hitter on this roster and are passed
        // over. For the second DMATTNGL the code is already in the set, so it is skipped too.
        if (counted.count(code) || code != entry) continue;
        CountOne(files.Batting(team, entry).GamesPlayed, "games played");
        counted.insert(code);
        break;
      }
    }
    // Each entry is an appearance; a placeholder counts in its own file.
    const auto& used = Of(s, side, sides::PitchersUsed);
    // Kept within 0 to 15 for the same reason as the player count; a count of 0 adds no appearance
    // and no start.
    const int count = std::clamp<int>(Of(s, side, sides::PitchersUsedCount), 0, 15);
    for (int e = 1; e <= count; ++e) {
      // There is no check for repeats here, so a starter listed again must already have been
      // replaced. With JMORRIS, MHENNEMA and DUMMYPV, each gets one game pitched and only JMORRIS
      // a start.
      PitchingRecord& r = files.Pitching(team, TrimBlanks(used[e]));
      CountOne(r.GamesPitched, "games pitched");
      if (e == 1) CountOne(r.GamesStarted, "games started");
    }
  }
}

}  // namespace tvr::stats
