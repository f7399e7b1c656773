#include "statistics/reports/leader_pages.h"

#include <cmath>
#include <functional>

#include "common/formats/number_format.h"
#include "common/formats/player_files.h"
#include "common/formats/season_catalogue.h"
#include "statistics/leaders/innings.h"
#include "statistics/leaders/leaders_file.h"
#include "statistics/leaders/value_sort.h"

namespace tvr::stats {

namespace fs = std::filesystem;

namespace {

// The rows and columns of the blocks on a leader page.
constexpr int kRow1 = 1000, kRow2 = 3500, kRow3 = 6000, kRow4 = 8500, kRow5 = 11000;
constexpr int kLeft = 2, kMiddle = 42, kRight = 82;

enum class Mask { Whole, Rate, TwoDecimals };  // "0", ".##0", "#.00"

// When a hitter's value counts; otherwise it is 0.
enum class Condition {
  None,            // every listed hitter
  OfficialAtBats,  // at-bats less walks above 0
  Qualified,       // official at-bats, and at-bats plus hit by pitch above the qualifier
};

struct HittingCategory {
  const char* title;
  int top, column;
  Condition condition;
  Mask mask;
  // Called only once the condition holds for the record. The rate formulas rely on that: they
  // divide by at-bats without testing for zero.
  double (*value)(const BattingRecord&);
};

int Hits(const BattingRecord& r) { return r.SeasonSingles + r.SeasonDoubles + r.SeasonTriples + r.SeasonHomeRuns; }
int GameHits(const BattingRecord& r) { return r.GameSingles + r.GameDoubles + r.GameTriples + r.GameHomeRuns; }
int Bases(const BattingRecord& r) {
  return r.SeasonSingles + 2 * r.SeasonDoubles + 3 * r.SeasonTriples + 4 * r.SeasonHomeRuns;
}
int GameBases(const BattingRecord& r) {
  return r.GameSingles + 2 * r.GameDoubles + 3 * r.GameTriples + 4 * r.GameHomeRuns;
}
// SeasonAtBats includes walks here, so they are taken off: 20 at-bats with 2 walks leave 18
// official ones, and 6 hits then make an average of .333.
int OfficialAtBats(const BattingRecord& r) { return r.SeasonAtBats - r.SeasonWalks; }

constexpr HittingCategory kHittingPage1[] = {
    {"Batting Average", kRow1, kLeft, Condition::Qualified, Mask::Rate,
     [](const BattingRecord& r) { return static_cast<double>(Hits(r)) / OfficialAtBats(r); }},
    {"On Base Percentage", kRow1, kMiddle, Condition::Qualified, Mask::Rate,
     [](const BattingRecord& r) {
       // Walks count in the numerator and are already part of the at-bats below, so 6 hits and 2
       // walks in 20 at-bats give 8 / 20 = .400. Hit by pitch takes no part in the formula.
       return static_cast<double>(GameHits(r) + Hits(r) + r.GameWalks + r.SeasonWalks) /
              (r.GameAtBats + r.SeasonAtBats);
     }},
    {"Slugging Percentage", kRow1, kRight, Condition::Qualified, Mask::Rate,
     [](const BattingRecord& r) {
       // Bases weigh each hit by its length: 6 singles, 1 double and 2 home runs are 6 + 2 + 8 =
       // 16 bases, which over 30 official at-bats give .533.
       return static_cast<double>(GameBases(r) + Bases(r)) / (OfficialAtBats(r) + r.GameAtBats);
     }},
    {"At Bats", kRow2, kLeft, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * OfficialAtBats(r); }},
    {"Hits", kRow2, kMiddle, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * Hits(r); }},
    {"Singles", kRow2, kRight, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonSingles; }},
    {"Doubles", kRow3, kLeft, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonDoubles; }},
    {"Triples", kRow3, kMiddle, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonTriples; }},
    {"Homeruns", kRow3, kRight, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonHomeRuns; }},
    {"Runs Scored", kRow4, kLeft, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonRunsScored; }},
    {"RBIS", kRow4, kMiddle, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonRunsBattedIn; }},
    {"Stolen Bases", kRow4, kRight, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonStolenBases; }},
    {"Caught Stealing", kRow5, kLeft, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonCaughtStealing; }},
    {"Walks", kRow5, kMiddle, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonWalks; }},
    {"Stikeouts", kRow5, kRight, Condition::OfficialAtBats, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonStrikeouts; }},
};

// No category here is Qualified, so HittingPage does not ask for the batting qualifier when it
// builds this page.
constexpr HittingCategory kHittingPage2[] = {
    {"Hit by Pitch", kRow1, kLeft, Condition::None, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.SeasonHitByPitch; }},
    {"Current Hitting Streak", kRow1, kMiddle, Condition::None, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.CurrentHitStreak; }},
    {"Longest Hitting Streak", kRow1, kRight, Condition::None, Mask::Whole,
     [](const BattingRecord& r) { return 1.0 * r.LongestHitStreak; }},
};

// A pitcher's season line as the page uses it: innings rounded to thirds.
struct PitcherLine {
  // A reference, not a copy: the line may be used only while the vector holding the record is
  // alive and unchanged. PitchingLeadersPage makes a new one for each value it computes.
  const PitchingRecord& r;
  float ip;
  int Hits() const {
    return r.SeasonSinglesAllowed + r.SeasonDoublesAllowed + r.SeasonTriplesAllowed + r.SeasonHomeRunsAllowed;
  }
};

struct PitchingCategory {
  const char* title;
  int top, column;
  // The three categories that set this are the ones that divide by innings. With a qualifier of 0
  // or more, passing the check also means innings above 0, so their formulas need no test for
  // zero.
  bool qualified;  // needs innings above the qualifier, else 50.0
  bool ascending;  // the lowest value leads
  Mask mask;
  double (*value)(const PitcherLine&);
};

// A pitcher short of the innings qualifier is given this, so he follows
// every qualifier in the lowest-first categories.
constexpr float kUnqualifiedPitcherValue = 50.0f;

// The rates are scaled to nine innings. 10 earned runs in 45 1/3 innings give 90 / 45.333 = 1.985,
// shown as 1.99; 30 hits in the same innings give 5.96.
constexpr PitchingCategory kPitchingPage[] = {
    {"ERA", kRow1, kLeft, true, true, Mask::TwoDecimals,
     [](const PitcherLine& p) { return static_cast<double>(p.r.SeasonEarnedRuns * 9) / p.ip; }},
    {"Wins", kRow1, kMiddle, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.r.SeasonWins; }},
    {"Losses", kRow1, kRight, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.r.SeasonLosses; }},
    {"Saves", kRow2, kLeft, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.r.SeasonSaves; }},
    {"Hits Allowed", kRow2, kMiddle, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.Hits(); }},
    {"Shutouts", kRow2, kRight, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.r.Shutouts; }},
    {"Complete Games", kRow3, kLeft, false, false, Mask::Whole,
     [](const PitcherLine& p) { return 1.0 * p.r.CompleteGames; }},
    {"Homeruns Allowed", kRow3, kMiddle, false, false, Mask::Whole,
     [](const PitcherLine& p) { return 1.0 * p.r.SeasonHomeRunsAllowed; }},
    {"Innings Pitched", kRow3, kRight, false, false, Mask::TwoDecimals,
     [](const PitcherLine& p) { return static_cast<double>(p.ip); }},
    // The season earned runs, as the PitcherStats rows carry them.
    {"Runs Allowed", kRow4, kLeft, false, false, Mask::Whole,
     [](const PitcherLine& p) { return 1.0 * p.r.SeasonEarnedRuns; }},
    {"Strikeouts", kRow4, kMiddle, false, false, Mask::Whole,
     [](const PitcherLine& p) { return 1.0 * p.r.SeasonStrikeouts; }},
    {"Walks", kRow4, kRight, false, false, Mask::Whole, [](const PitcherLine& p) { return 1.0 * p.r.SeasonWalks; }},
    {"Hits per 9 Innings", kRow5, kLeft, true, true, Mask::TwoDecimals,
     [](const PitcherLine& p) { return static_cast<double>(static_cast<float>(p.Hits()) / p.ip * 9); }},
    {"Hits + Walks per 9 Innings", kRow5, kMiddle, true, true, Mask::TwoDecimals,
     [](const PitcherLine& p) {
       return static_cast<double>(static_cast<float>(p.Hits() + p.r.SeasonWalks) / p.ip * 9);
     }},
};

std::string FormatValue(float value, Mask mask) {
  switch (mask) {
    case Mask::Rate:
      return FormatRate(value, 3);
    case Mask::TwoDecimals:
      return FormatRate(value, 2);
    // Leaves the switch for the rounding below; counts travel as floats and must be printed as
    // whole numbers.
    case Mask::Whole:
      break;
  }
  return std::to_string(std::lround(value));
}

// Reads every listed player's record; one that cannot be read counts as an
// empty record and is noted.
template <typename Record>
std::vector<Record> ReadRecords(const fs::path& seasonFolder, const std::vector<LeaguePlayer>& players, PlayerFile kind,
                                Record (*read)(const fs::path&), std::vector<std::string>& notes) {
  std::vector<Record> records;
  records.reserve(players.size());
  for (const LeaguePlayer& player : players) {
    try {
      records.push_back(read(PlayerFileName(seasonFolder, player.Team, player.Name, kind)));
    } catch (const std::exception& e) {
      // The empty record holds the player's place. Without it every later record would be credited
      // to the player before its owner, because records are matched to players by index. A
      // throwing read has added nothing, so there is still exactly one record per player.
      records.push_back(Record{});
      notes.push_back(std::string(e.what()) + " (counted as zero)");
    }
  }
  return records;
}

// The top ten of one category by the leader tie rule: equal values in list order.
ReportSection RankSection(const char* title, int top, int column, const std::vector<LeaguePlayer>& players,
                          const std::vector<float>& values, bool ascending, Mask mask) {
  const int n = static_cast<int>(players.size());
  // Two copies are needed: one is sorted, the other keeps each player's value under his list
  // number, so that the tie rule can trace a sorted value back to its owner.
  StatValues sorted{};
  StatValues byPlayer{};
  // StatValues is used from index 1 and the vector from 0, so list number 1 takes values[0].
  for (int i = 1; i <= n; ++i) sorted[i] = byPlayer[i] = values[i - 1];
  if (ascending)
    SortPitcherValues(sorted, n, kAscendingMode);
  else
    SortValuesDescending(sorted, 1, n);
  ReportSection section{title, top, column, {}};
  int rank = 0;
  // Each j is a player's list number, counted from 1, in order of rank. Where values are equal,
  // the player listed earlier comes first.
  for (int j : LeaderTieRule(sorted, byPlayer, n, kLeaderRanks)) {
    ++rank;
    // 0 is not a list number and marks a rank without a player. It has to be skipped before the
    // lookup below, which would otherwise read players[-1].
    if (j == 0) continue;
    section.rows.push_back({LeaderRankLabel(rank), players[j - 1].Name, FormatValue(byPlayer[j], mask)});
  }
  return section;
}

// N is deduced from the table passed in, so the 15-category page and the 3-category page share
// this one function.
template <size_t N>
ReportPage HittingPage(Database& db, const fs::path& seasonFolder, int leagueSeasonCode,
                       const HittingCategory (&categories)[N]) {
  ReportPage page;
  page.title = LeaderPageTitle(leagueSeasonCode, false);
  const std::vector<std::string> teams = ListLeagueTeams(db, leagueSeasonCode);
  const std::vector<LeaguePlayer> hitters = ListLeagueHitters(seasonFolder, teams);
  const std::vector<BattingRecord> records =
      ReadRecords(seasonFolder, hitters, PlayerFile::Batting, &ReadBattingRecord, page.notes);
  bool needsQualifier = false;
  for (const HittingCategory& c : categories) needsQualifier |= c.condition == Condition::Qualified;
  // The test for listed hitters also protects teams.front(): hitters are gathered from the teams,
  // so a listed hitter means there is at least one team. An empty league keeps a qualifier of 0,
  // which no record is compared with.
  const float qualifier = needsQualifier && !hitters.empty() ? GetBattingQualifier(seasonFolder, teams.front()) : 0.0f;

  for (const HittingCategory& c : categories) {
    std::vector<float> values;
    for (const BattingRecord& r : records) {
      const bool official = OfficialAtBats(r) > 0;
      // The qualifier comparison is strict. With a qualifier of 15.5, 15 at-bats plus 1 hit by
      // pitch pass at 16, while 15 at-bats alone do not. Official at-bats must be above 0 as well,
      // so a hitter who has only walked gets no average even when the qualifier is 0.
      const bool counts =
          c.condition == Condition::None ||
          (official && (c.condition == Condition::OfficialAtBats || r.SeasonAtBats + r.SeasonHitByPitch > qualifier));
      // A hitter who does not count is given 0 instead of being left out, so the values stay in
      // step with the list and he can still fill a low rank.
      values.push_back(counts ? static_cast<float>(c.value(r)) : 0.0f);
    }
    // The false asks for highest first, which holds for every hitting category, strikeouts and
    // caught stealing included.
    page.sections.push_back(RankSection(c.title, c.top, c.column, hitters, values, false, c.mask));
  }
  return page;
}

}  // namespace

std::string LeaderPageTitle(int leagueSeasonCode, bool pitching) {
  const auto season = FindLeagueSeason(leagueSeasonCode);
  // An unknown code yields an empty title rather than an exception.
  if (!season) return {};
  return std::to_string(season->year) +
         (season->league == League::American ? " AMERICAN LEAGUE " : " NATIONAL LEAGUE ") +
         (pitching ? "PITCHING LEADERS" : "HITTING LEADERS");
}

// The leading blank makes one-digit ranks as wide as 10, so the names after the labels line up.
std::string LeaderRankLabel(int rank) { return (rank < 10 ? " " : "") + std::to_string(rank) + ": "; }

ReportPage HittingLeadersPage1(Database& db, const fs::path& seasonFolder, int leagueSeasonCode) {
  return HittingPage(db, seasonFolder, leagueSeasonCode, kHittingPage1);
}

ReportPage HittingLeadersPage2(Database& db, const fs::path& seasonFolder, int leagueSeasonCode) {
  return HittingPage(db, seasonFolder, leagueSeasonCode, kHittingPage2);
}

ReportPage PitchingLeadersPage(Database& db, const fs::path& seasonFolder, int leagueSeasonCode) {
  ReportPage page;
  page.title = LeaderPageTitle(leagueSeasonCode, true);
  const std::vector<std::string> teams = ListLeagueTeams(db, leagueSeasonCode);
  const std::vector<LeaguePlayer> pitchers = ListLeaguePitchers(seasonFolder, teams);
  const std::vector<PitchingRecord> records =
      ReadRecords(seasonFolder, pitchers, PlayerFile::Pitching, &ReadPitchingRecord, page.notes);
  float qualifier = 0.0f;
  // As on the hitting pages, a listed pitcher guarantees a first team. The team record is read
  // outside the try block of ReadRecords, so an exception from it ends the page instead of
  // becoming a note.
  if (!pitchers.empty()) {
    // (wins + losses) x 0.8 of the league's first club.
    const TeamRecord first = ReadTeamRecord(PlayerFileName(seasonFolder, teams.front(), TeamFile::Team));
    qualifier = static_cast<float>((first.Wins + first.Losses) * 0.8);
  }

  for (const PitchingCategory& c : kPitchingPage) {
    std::vector<float> values;
    for (const PitchingRecord& r : records) {
      // The rounded innings serve the qualifier check, the formulas and the printed value alike:
      // 8.999 counts as 9, so 9 hits give exactly 9.00 per nine innings.
      const PitcherLine line{r, RoundInningsPitched(r.SeasonInningsPitched)};
      // Innings equal to the qualifier are not enough: for a 5-5 club it is 8, and a pitcher with
      // exactly 8 innings gets 50.0. Put as a negation, the test also sends a NaN to the
      // unqualified value.
      if (c.qualified && !(qualifier < line.ip))
        values.push_back(kUnqualifiedPitcherValue);
      else
        values.push_back(static_cast<float>(c.value(line)));
    }
    page.sections.push_back(RankSection(c.title, c.top, c.column, pitchers, values, c.ascending, c.mask));
  }
  return page;
}

}  // namespace tvr::stats
