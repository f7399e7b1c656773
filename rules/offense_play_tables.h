#pragma once
// The offense computer manager's probability tables: in which situation a
// roll of 0..99 calls a bunt, a steal or a hit and run. Each table is a list
// of rows read by one routine; a row's limit N calls the play for the rolls
// 0..N (N + 1 times in 100). No table draws a roll, reads a file or writes
// the game state: the manager gathers the inputs and sets the letter.
//
// Bands of the steal composite include their lower bound and exclude their
// upper one unless a row says otherwise; windows of a score include both
// ends.

#include <cstdint>
#include <string_view>

namespace tvr {

// The batting side's situation before a pitch.
struct OffenseSituation {
  float inning = 0;       // InningValue
  int16_t outs = 0;       // 0..2
  int16_t baseState = 0;  // 0..7
  bool homeBats = false;  // the home team is at bat
  int runDifference = 0;  // the home team's runs minus the visitors'
  int16_t slot = 1;       // the batting slot 1..9
  int16_t position = 0;   // the batter's fielding position 1..10
  int roll = 0;           // PhraseRollValue, 0..99
  float endurance = 0;    // the batting side's own pitcher's endurance

  // The batting side's runs minus the fielding side's.
  int Margin() const { return homeBats ? runDifference : -runDifference; }
};

// The steal matchup as the tables weigh it: (pitcher hold + catcher arm) / 2
// + the runner's steal rating; a real number that may end in .5.
double StealComposite(int16_t pitcherHold, int16_t catcherArm, float runnerStealRating);

// ---- Hitting away when behind late: the batting side trails by too much
// for anything but a swing.
bool HitAwayWhenBehind(const OffenseSituation& x);

// ---- Bunts.
// The sacrifice bunt by batting slot, whatever the base state.
bool SacrificeBunt(const OffenseSituation& x);

enum class BuntCall { None, Bunt, HitAway };
// The bunt rules of base states 1 (runner on first), 2 (runner on second)
// and 5 (first and second): a pitcher at bat bunts or hits away; with a
// runner on second, or on first and second, other batters bunt late in a
// close game by their fielding position. Other base states: None.
BuntCall PitcherBunt(const OffenseSituation& x, bool batterIsPitcher);

// ---- Steals.
// The steal of second with a runner on first alone, innings 1 to 8. Nothing
// while the steal check of the plate appearance has ended with the runner
// holding.
bool StealSecondEarly(const OffenseSituation& x, double composite, int16_t stealNumber, bool stealCheckDone);
// The same from the 9th inning on.
bool StealSecondLate(const OffenseSituation& x, double composite, int16_t stealNumber, bool stealCheckDone);
// The steal of third with a runner on second alone (the check done and the
// automatic steal options are the caller's).
bool StealThird(const OffenseSituation& x, double composite, int16_t stealGrade);
// The runner on first going with runners on first and third.
bool StealFirstAndThird(const OffenseSituation& x, double composite, int16_t stealGrade, bool stealCheckDone);

// ---- Hit and run. `speed` is the batter's speed letter as a character
// code ('A' .. 'D'); `stealGrade` the runner on first's SBF.
bool HitAndRunOnFirst(const OffenseSituation& x, int16_t speed, double composite, int16_t stealGrade);
// The graded form of the runner-on-first table: the batter's grade letter
// "A" .. "D" adds a column.
bool HitAndRunOnFirstByGrade(const OffenseSituation& x, int16_t speed, std::string_view gradeLetter, double composite,
                             int16_t stealGrade);
bool HitAndRunFirstAndThird(const OffenseSituation& x, int16_t speed, double composite, int16_t stealGrade);
// The lead runner's (on second) composite; the runner's grade plays no part.
bool HitAndRunFirstAndSecond(const OffenseSituation& x, int16_t speed, double composite);

}  // namespace tvr
