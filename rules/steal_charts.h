#pragma once
// The running game's charts as pure lookups: the stolen-base chart (11), the
// jump chart (46), the pickoff and balk chart (44), the steal of home (25),
// the wild-pitch and passed-ball limits (6), the automatic steal numbers of
// the fielding flip card's steal cell and the score window in which an
// automatic steal may go. Rolls are white x 10 + black (11..66).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tvr {

// ---- Stolen-base chart (11). The runner is safe when 16 <= roll <= the
// limit of the row of the steal rating R (a multiple of 0.5).
struct StolenBaseChartRow {
  int16_t newerLimit;  // 1995 .. 2004
  int16_t olderLimit;  // 1956 .. 1977
  int16_t rowTop;      // highlight row top on the chart picture
};
// The row of R: 3 or more the first, -5 or less the last; a value between
// rows has none.
std::optional<StolenBaseChartRow> StolenBaseChartRowOf(float rating);
bool StolenBaseChartSafe(float rating, bool olderSeason, int16_t roll);

// ---- Jump chart (46): the runner goes when the roll is at most the limit
// for his steal number and base (2 or 3); 0 means he never goes.
struct JumpChartRow {
  int16_t toSecond;
  int16_t toThird;
  int16_t rowTop;
};
JumpChartRow JumpChartRowOf(int16_t stealNumber);
bool JumpChartGoes(int16_t stealNumber, int16_t targetBase, int16_t roll);

// ---- Pickoff and balk chart (44), by the pitcher's balk rating as stored
// (trimmed, case kept), the steal roll and a fresh decision die.
enum class PickoffBalkResult { Neither, Pickoff, Balk };
PickoffBalkResult PickoffBalkChart(std::string_view balkRating, int16_t roll, int16_t decisionDie);
// The cell marked on the chart; none for a rating or roll outside its rows.
struct ChartCell {
  int left;
  int top;
  int width;
};
std::optional<ChartCell> PickoffBalkChartCell(std::string_view balkRating, int16_t roll, int16_t decisionDie);

// ---- Steal of home (25), by the steal roll (no shift for home).
enum class StealHomeResult { Balk, Pickoff, StolenBase, CaughtStealing, Neither };
StealHomeResult StealHomeChart(int16_t roll);
// The highlight row top of the roll's band; none for 27..30 and rolls off
// the chart.
std::optional<int16_t> StealHomeChartRowTop(int16_t roll);

// ---- Wild pitch and passed ball: the catcher's range rating (1..4) sets
// the highest total of decision die + pitcher's wild-pitch rating that gives
// one; any other rating never does.
std::optional<int16_t> WildPitchHighestTotal(int16_t catcherRating);
bool WildPitchOrPassedBallHappens(int16_t total, int16_t catcherRating);
// The decision die rolled after it: 0..7 a wild pitch, 8..9 a passed ball.
bool IsWildPitchDie(int16_t decisionDie);

// ---- Automatic steals.
// The automatic steal number a part of the steal cell holds: the first of
// "-2", "-1", "0", "+1" .. "+8" found in it, tested in that order; 0 when
// none is ("NA" reads 0).
int16_t AutoStealNumberOf(std::string_view part);
// An automatic steal may go while the batting side's margin (its runs minus
// the other side's) lies in the window of the inning: -3..+4 in the 1st to
// 6th, -2..+3 in the 7th and 8th, -1..+2 from the 9th on.
bool AutoStealScoreWindowAllows(float inningValue, int margin);
// The qualification limit: the steal number needed, by the outs.
int16_t AutoStealQualifyingNumber(int16_t autoStealNumber, int16_t outs);

// ---- The catcher's arm letter as a steal rating: A -2 .. E 2 (trimmed, any
// case); none for any other letter.
std::optional<int16_t> CatcherArmRatingOf(std::string_view armLetter);

}  // namespace tvr
