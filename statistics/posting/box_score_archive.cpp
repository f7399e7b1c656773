/*
 * Turns a finished game into database rows: a heading row with teams, weather, line score and
 * footer notes, and child rows for the batters and pitchers of both sides. BuildBoxScoreArchive
 * first settles the pitchers of record, then reads the season files through one SeasonFileSet and
 * returns a BoxScoreArchive, which StoreBoxScoreArchive inserts. The build has to run before the
 * posting adds the game to the season files, since season figures are computed here as season plus
 * game. Trouble with the month or the weather ends up as text in problems, while exceptions from
 * the other readers pass through to the caller.
 */
#include "statistics/posting/box_score_archive.h"

#include <algorithm>
#include <cmath>

#include "common/formats/game_side.h"
#include "common/formats/season_catalogue.h"
#include "common/formats/weather_record.h"
#include "common/pages/box_score_batters.h"
#include "common/pages/box_score_model.h"
#include "common/pages/box_score_sections.h"
#include "common/storage/file_io.h"
#include "common/storage/team_city.h"
#include "statistics/leaders/innings.h"
#include "statistics/posting/game_log.h"
#include "statistics/posting/pitching_decisions.h"

namespace tvr::stats {

namespace {

using Columns = std::vector<std::pair<std::string, DbValue>>;

constexpr int kInningColumns = 30;
std::string Capitalized(std::string_view word) {
  // substr(1) throws on an empty view, so the length is tested first; an empty word gives an empty
  // text.
  return ToUpperAscii(word.substr(0, 1)) + ToLowerAscii(word.size() > 1 ? word.substr(1) : "");
}

int Hits(const BattingRecord& b, bool season) {
  return season ? b.SeasonSingles + b.SeasonDoubles + b.SeasonTriples + b.SeasonHomeRuns
                : b.GameSingles + b.GameDoubles + b.GameTriples + b.GameHomeRuns;
}

// Season average including the game; the files' at-bats count walks.
double SeasonAverage(const BattingRecord& b) {
  const double hits = Hits(b, true) + Hits(b, false);
  // Walks come off both at-bat counts: 4 at-bats with 4 walks leave 0, and the average is then 0
  // instead of a division by zero. The cast to float cuts the quotient to single precision, so 3 /
  // 26 is stored as 0.11538461595773697; dropping the cast would change the stored digits.
  const double atBats = (b.SeasonAtBats + b.GameAtBats) - (b.SeasonWalks + b.GameWalks);
  return atBats == 0 ? 0.0 : static_cast<float>(hits / atBats);
}

Columns BattingColumns(const std::string& code, const std::string& position, const BattingRecord& b) {
  // The file's at-bats include walks, so a batter with one at-bat and one walk gets l_ab 0 and
  // l_bb 1.
  return {{"vc_hitter", BoxScoreDisplayName(code)},
          {"vc_position", position},
          {"l_ab", int64_t{b.GameAtBats - b.GameWalks}},
          {"l_r", int64_t{b.GameRunsScored}},
          {"l_h", int64_t{Hits(b, false)}},
          {"l_bi", int64_t{b.GameRunsBattedIn}},
          {"l_bb", int64_t{b.GameWalks}},
          {"l_so", int64_t{b.GameStrikeouts}},
          {"s_bavg", SeasonAverage(b)}};
}

std::vector<RowToInsert> HitterRows(const StatsProgram& p, SeasonFileSet& files, Side side, const std::string& table) {
  const GameState& s = p.handOff;
  const std::string& team = Of(s, side, sides::TeamName);
  std::vector<RowToInsert> rows;
  // BoxScoreBatters decides who gets a line and in which order, and the rows keep that order.
  for (const BoxScoreBatter& batter : BoxScoreBatters(s, side, files.RosterOf(team).Hitters))
    rows.push_back({table, BattingColumns(batter.code, batter.mark, files.Batting(team, TrimBlanks(batter.code)))});
  return rows;
}

std::vector<RowToInsert> PitcherRows(const StatsProgram& p, SeasonFileSet& files, Side side, const std::string& table) {
  const GameState& s = p.handOff;
  const PitchersOfRecord& of = p.pitchersOfRecord;
  const std::string& team = Of(s, side, sides::TeamName);
  const auto& used = Of(s, side, sides::PitchersUsed);
  // Pitchers sit at 1..count with entry 0 skipped, so the highest usable index is size - 1. The
  // clamp keeps a larger count inside the array, and a negative one gives no rows.
  const int count = std::clamp<int>(Of(s, side, sides::PitchersUsedCount), 0, static_cast<int>(used.size()) - 1);
  std::vector<RowToInsert> rows;
  for (int i = 1; i <= count; ++i) {
    const std::string& name = used[static_cast<size_t>(i)];
    const PitchingRecord& r = files.Pitching(team, TrimBlanks(name));
    const float gameIp = RoundInningsPitched(r.GameInningsPitched);
    // Both parts are rounded to thirds before the addition and the sum once more: 5.67 + 10.67 =
    // 16.34 becomes 16.33. Without the last step the ERA would divide by 16.34.
    const float ip = RoundInningsPitched(gameIp + RoundInningsPitched(r.SeasonInningsPitched));
    // Nine times the earned runs over the innings: 3 in 4 innings give 6.75. With no innings at
    // all the ERA is 0, even with earned runs.
    const double era = ip == 0 ? 0.0 : static_cast<float>((r.SeasonEarnedRuns + r.GameEarnedRuns) * 9.0 / ip);
    const int hits = r.GameSinglesAllowed + r.GameDoublesAllowed + r.GameTriplesAllowed + r.GameHomeRunsAllowed;
    // A pitcher who got nobody out and gave up no walk or hit keeps a blank record, even when he
    // is named a pitcher of record. One walk or hit is enough to make him count.
    const bool idle = gameIp == 0 && r.GameWalks == 0 && hits == 0;
    std::string record;
    if (!idle) {
      // The first match decides, in the order win, loss, save; the names are compared as the
      // hand-over holds them, untrimmed.
      if (name == of.WinningPitcher)
        record = of.WinningPitcherRecord;
      else if (name == of.LosingPitcher)
        record = of.LosingPitcherRecord;
      else if (name == of.SavingPitcher)
        record = of.SavingPitcherRecord;
    }
    if (record.empty()) record = " ";  // the stored page expects a text, never an empty one
    rows.push_back({table,
                    {{"vc_pitcher", BoxScoreDisplayName(name)},
                     {"vc_record", record},
                     {"s_ip", static_cast<double>(static_cast<float>(std::round(gameIp * 100.0) / 100.0))},
                     {"l_r", int64_t{r.GameRunsAllowed}},
                     {"l_er", int64_t{r.GameEarnedRuns}},
                     {"l_h", int64_t{idle ? 0 : hits}},
                     {"l_hr", int64_t{r.GameHomeRunsAllowed}},
                     {"l_bb", int64_t{r.GameWalks}},
                     {"l_so", int64_t{r.GameStrikeouts}},
                     {"s_era", era}}});
  }
  return rows;
}

void CollectNotes(const StatsProgram& p, SeasonFileSet& files, Side side, BoxScoreNotes& notes) {
  const std::string& team = Of(p.handOff, side, sides::TeamName);
  // Goes through the whole roster, not the batting lines, so a player outside the lineup still
  // gets his notes. Roster order becomes the order within a list.
  for (const RosterRecord& r : files.RosterOf(team).Hitters) {
    if (TrimBlanks(r.BatterCode).empty()) continue;
    notes.AddBatting(BoxScoreDisplayName(r.BatterCode), files.Batting(team, TrimBlanks(r.BatterCode)));
  }
}

void CollectWildPitchNotes(const StatsProgram& p, SeasonFileSet& files, Side side, BoxScoreNotes& notes) {
  const GameState& s = p.handOff;
  const std::string& team = Of(s, side, sides::TeamName);
  const auto& used = Of(s, side, sides::PitchersUsed);
  const int count = std::clamp<int>(Of(s, side, sides::PitchersUsedCount), 0, static_cast<int>(used.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const std::string& name = used[static_cast<size_t>(i)];
    const PitchingRecord& r = files.Pitching(team, TrimBlanks(name));
    // The season value does not hold this game yet: 1 wild pitch on top of 2 is shown as 1( 3).
    if (r.GameWildPitches >= 1)
      notes.Add(BoxScoreNote::WildPitches, BoxScoreDisplayName(name), r.GameWildPitches,
                r.GameWildPitches + r.SeasonWildPitches);
  }
}

std::string RecordText(const TeamRecord& t, int ownRuns, int otherRuns) {
  // A tie gives no record text, but the teams line keeps the blanks around it.
  if (ownRuns == otherRuns) return "";
  const bool won = ownRuns > otherRuns;
  // The file's record lacks this game: 2-2 before a loss is shown as "(2 -  3)". The two blanks
  // after the hyphen are part of the stored text.
  return "(" + std::to_string(t.Wins + (won ? 1 : 0)) + " -  " + std::to_string(t.Losses + (won ? 0 : 1)) + ")";
}

}  // namespace

std::string BoxScoreDisplayName(std::string_view code) {
  // DTRAMMEL becomes Rammel; a code of two characters or fewer gives an empty name.
  const std::string name = code.size() > 2 ? TrimBlanks(code.substr(2)) : "";
  return Capitalized(name);
}

std::string BoxScoreTeamsLine(const StatsProgram& p, SeasonFileSet& files) {
  const GameState& s = p.handOff;
  // Returns before files.Team is called, so these games need no team record.
  if (s.GameMode == 0 || IsAllStarClub(s.VisitorTeamName) || IsAllStarClub(s.HomeTeamName))
    return s.VisitorTeamName + " @ " + s.HomeTeamName;
  const int visitorRuns = s.TeamRuns[0];
  const int homeRuns = s.TeamRuns[1];
  return s.VisitorTeamName + " " + RecordText(files.Team(s.VisitorTeamName), visitorRuns, homeRuns) + " @ " +
         s.HomeTeamName + " " + RecordText(files.Team(s.HomeTeamName), homeRuns, visitorRuns);
}

std::string BoxScoreTeamCity(Database& db, int16_t code, const std::string& team) {
  return TeamCityOrName(db, team, code);
}

std::string BoxScoreMonthText(const StatsProgram& p, int gameNumber, std::string* problem) {
  const GameState& s = p.handOff;
  // Tested before GameMode, so an all-star game in mode 0 still gets July.
  if (IsAllStarClub(s.VisitorTeamName) || IsAllStarClub(s.HomeTeamName)) return "July";
  if (s.GameMode == 0) return "";
  try {
    return BoxScoreMonthName(GetScheduledMonth(p, gameNumber));
  } catch (const std::exception& e) {
    if (problem != nullptr) *problem = e.what();
    return "";
  }
}

std::array<std::string, 3> BoxScoreWeather(const StatsProgram& p, const std::string& month, std::string* problem) {
  const auto folder = p.SeasonPath();
  // Starts as the bare file name so that the message has a name to give when the path was never
  // built.
  std::filesystem::path file = kWeatherFileName;
  try {
    if (!folder) throw DataFileError(kWeatherFileName, "no season is chosen");
    file = WeatherFilePath(*folder, TrimBlanks(p.handOff.HomeTeamName));
    return HeadingWeatherLines(month, ReadWeatherRecord(file, p.LeagueSeasonCode));
  } catch (const std::exception& e) {
    if (problem != nullptr) {
      const std::string what = e.what();
      // The message names the file, whatever the reader said.
      *problem = "The weather of the box score was not read: " +
                 (what.find(file.filename().string()) == std::string::npos ? file.string() + ": " + what : what);
    }
    return {};
  }
}

BoxScoreArchive BuildBoxScoreArchive(StatsProgram& p, SeasonFileSet& files, Database& db, int16_t gameNumber) {
  // Must come first: PitcherRows reads p.pitchersOfRecord for the vc_record column.
  DecidePitchingRecords(p, files, StatsMode::TextsOnly);
  const GameState& s = p.handOff;
  BoxScoreArchive a;
  Columns& g = a.game.Values;
  a.game.Table = "BoxScore";
  const auto season = FindLeagueSeason(p.LeagueSeasonCode);
  g = {{"l_seasonleague", int64_t{p.LeagueSeasonCode}},
       {"l_gamenumber", int64_t{gameNumber}},
       {"vc_year", season ? std::to_string(season->year) : std::string()},
       {"vc_heading", BoxScoreTeamsLine(p, files)}};
  // A weather file that cannot be read costs the heading its weather lines,
  // never the game its posting.
  std::string monthProblem, weatherProblem;
  // A month that could not be told comes in as an empty text and does not stop the weather from
  // being read.
  const auto weather = BoxScoreWeather(p, BoxScoreMonthText(p, gameNumber, &monthProblem), &weatherProblem);
  for (const std::string* problem : {&monthProblem, &weatherProblem})
    if (!problem->empty()) a.problems.push_back(*problem);
  for (size_t i = 0; i < weather.size(); ++i) g.push_back({"vc_weather" + std::to_string(i + 1), weather[i]});
  // A half counts as a started inning: 8.0 gives floor(7.5) + 1 = 8, 8.5 gives 9 and 9.0 gives 9.
  // At 0.0 floor(-0.5) is -1, so no inning is stored. Innings past the thirtieth have no column
  // and are cut off.
  const int innings = std::min(static_cast<int>(std::floor(s.InningValue - 0.5f)) + 1, kInningColumns);
  for (Side side : {Side::Visitors, Side::Home}) {
    const char* v = side == Side::Visitors ? "v" : "h";
    const std::string& team = Of(s, side, sides::TeamName);
    g.push_back(
        {side == Side::Visitors ? "vc_visitorteam" : "vc_hometeam", BoxScoreTeamCity(db, p.LeagueSeasonCode, team)});
    // The home side's last inning is stored even when it did not bat: GAME
    // leaves that entry 0, and the stored page draws it.
    for (int i = 1; i <= innings; ++i)
      g.push_back({std::string("l_") + v + "inn" + std::to_string(i),
                   int64_t{Of(s, side, sides::LineScore)[static_cast<size_t>(i)]}});
    g.push_back({std::string("l_") + v + "runs", int64_t{s.TeamRuns[SideNumber(side)]}});
    g.push_back({std::string("l_") + v + "hits", int64_t{Of(s, side, sides::Hits)}});
    g.push_back({std::string("l_") + v + "errors", int64_t{Of(s, side, sides::Errors)}});
  }

  BoxScoreNotes notes(BoxScoreCounts::Signed);
  // Visitors go first: a list keeps its first eleven players, so the order decides who is left out
  // when it is full.
  CollectNotes(p, files, Side::Visitors, notes);
  CollectNotes(p, files, Side::Home, notes);
  CollectWildPitchNotes(p, files, Side::Visitors, notes);
  CollectWildPitchNotes(p, files, Side::Home, notes);
  const TeamRecord& visitor = files.Team(s.VisitorTeamName);
  const TeamRecord& home = files.Team(s.HomeTeamName);
  auto bothTeams = [&](const char* prefix, int16_t TeamRecord::*count) {
    return BoxScoreClubsLine(prefix, s.VisitorTeamName, std::to_string(visitor.*count), s.HomeTeamName,
                             std::to_string(home.*count));
  };
  g.push_back({"vc_recap2", bothTeams("DP - ", &TeamRecord::GameDoublePlays)});
  g.push_back({"vc_recap3", bothTeams("LOB - ", &TeamRecord::GameLeftOnBase)});
  // A list without text adds no column to the row, so its numbered recap column is not assigned.
  for (size_t list = 0; list < kBoxScoreNoteLists; ++list)
    if (const auto text = notes.Text(static_cast<BoxScoreNote>(list)))
      g.push_back({BoxScoreNotes::Column(static_cast<BoxScoreNote>(list)), *text});

  a.hitters[0] = HitterRows(p, files, Side::Visitors, "BoxScore_Visitor_Hitters");
  a.pitchers[0] = PitcherRows(p, files, Side::Visitors, "BoxScore_Visitor_Pitchers");
  a.hitters[1] = HitterRows(p, files, Side::Home, "BoxScore_Home_Hitters");
  a.pitchers[1] = PitcherRows(p, files, Side::Home, "BoxScore_Home_Pitchers");
  return a;
}

int64_t StoreBoxScoreArchive(Database& db, const BoxScoreArchive& archive) {
  return StoreBoxScoreRows(db, archive.game,
                           {&archive.hitters[0], &archive.pitchers[0], &archive.hitters[1], &archive.pitchers[1]});
}

}  // namespace tvr::stats
