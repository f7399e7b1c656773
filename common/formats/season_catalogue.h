#pragma once
// The 22 league-seasons. A league-season is identified everywhere by its
// code 1..22 (the record number of the weather and automatic-series files,
// `Teams.LeagueID`, and part of every file name). Every fact that differs by
// season lives here, so that a season year is added in this file: the
// programs ask the catalogue, never a list of codes or years of their own.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvr {

enum class League { American, National };

// What holds for both leagues of a season year: its cards, its rules and what
// the programs offer for it.
struct SeasonFacts {
  // Games in a club's season.
  int gamesPerClub = 162;
  // Clubs the statistics export and import take from the Teams table for the
  // year ("95Stats"); 1964 asks for more than it has.
  int statsSlots = 0;
  // The all-star game: the Teams.Team value of the club whose park hosts it,
  // and whether the National League stars are the home side.
  const char* allStarHost = "";
  bool allStarNationalAtHome = false;

  // The older rules, before the five-man rotation: starters ask a day less of
  // rest and earn a second endurance bonus, and the computer managers play by
  // their older set of rules.
  bool olderRules = false;
  // An American League park bats a designated hitter.
  bool designatedHitter = false;
  // Both leagues play from one schedule file with one run of game numbers,
  // interleague games among them.
  bool combinedSchedule = false;
  // The actual lineups of both leagues are kept as one.
  bool combinedLineups = false;
  // DIVEVED reads a schedule of the season.
  bool scheduled = true;
  // The season folder keeps tables of when players are available.
  bool availabilityTables = true;
  // An interleague game of the other games offers the other league's clubs;
  // otherwise the own league's clubs again.
  bool interleagueOffersOtherLeague = true;
  // Scorvex offers the season for board games.
  bool boardGames = true;

  // The pitcher cards carry no hold adjustment for steals and no early and
  // late grades, and a hitter's card statistics count both of his cards.
  bool plainPitcherCards = false;
  // A hitter card's batting average stands in its second average text.
  bool averageInSecondText = false;
  // Hitter cards rate a second position.
  bool secondPositionRatings = false;
  // Every batter's grade letter is "C", whatever his card holds.
  bool batterGradeAlwaysC = false;
  // A catcher's defence is his arm rating alone.
  bool catcherRatedByArm = false;
  // A wild pitch or passed ball is tested on the at-bat's decision die.
  bool wildPitchOnDecisionDie = false;
  // A closer, and a left-handed set-up man, enter with a fatigue of 6 (8
  // otherwise).
  bool shortRelieversTireSooner = false;
  // The clubs play in their parks of the fifties: the ballpark cards come
  // with diagrams and the announcer tells of those parks' walls and alleys.
  bool fiftiesParks = false;

  bool operator==(const SeasonFacts&) const = default;
};

struct LeagueSeason {
  int code;  // 1..22
  int year;  // 1995, 1956, ...
  League league;
  const char* yy;  // two-digit year, "95"
  const char* lg;  // "al" or "nl"
  SeasonFacts facts;
};

constexpr int kLeagueSeasonCount = 22;

// The entry for a code, or nothing outside 1..22.
std::optional<LeagueSeason> FindLeagueSeason(int code);
// The code of a year and league, or nothing.
std::optional<int> LeagueSeasonCodeOf(int year, League league);
// The season folder name shared by both leagues of a year: "TVR95".
std::string SeasonFolderName(const LeagueSeason& ls);
// "AL" or "NL".
std::string LeagueAbbreviation(League league);

// True when `code` is a league-season whose facts hold `fact`; false for any
// other code. `SeasonHas(code, &SeasonFacts::olderRules)`.
bool SeasonHas(int code, bool SeasonFacts::*fact);

// The code of the same year's other league (odd codes pair with the next
// even code); for a code outside 1..22 the same arithmetic.
int OtherLeagueCode(int code);
// The other league of a combined schedule, whose games share `code`'s run of
// game numbers; `code` itself for every other code.
int SchedulePartnerCode(int code);
// The codes whose games form one schedule with `code`'s, lower first: both
// leagues of a combined schedule, else `code` alone (also for a code outside
// 1..22).
std::vector<int> ScheduleCodes(int code);

// The season years, newest first.
std::vector<int> SeasonYearsNewestFirst();

}  // namespace tvr
