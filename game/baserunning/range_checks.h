#pragma once
// The range checks: whether a fielder gets to a ball, held against a freshly
// drawn fielding flip card (or the home park's ballpark card). The play
// routines call the range-check twin of a hit or an out when the pitcher's
// die showed R.

#include "game/engine/game.h"

namespace tvr {

// The first steps of every check on the fielder at FielderPosition[0]: his
// name, his range rating into FielderPosition[1], the rating line and a new
// fielding flip card (its outfield-check codes and Z markers included).
void StartRangeCheck(Game& g);

// `ApplyRangeToBallParkValue`: moves the fielding flip card's BP value by
// the range rating in FielderPosition[1] (chart 14 shown first), bounded to
// -4..4. Only on the ballpark-card path of the decision.
void ApplyRangeToBallParkValue(Game& g);

// What a range check decided.
enum class RangeOutcome {
  Out,          // the fielder makes the play
  Hit,          // the ball gets through
  StarredPark,  // a starred ballpark result was handed on and carried out
};

// The range check decision every family runs: the fielder `fielder` (1..9)
// into FielderPosition[0], StartRangeCheck, then the home park's ballpark
// card (column 1 singles, 2 doubles, 3 triples) when park effects are on and
// the flip card has a BP value, else the flip card's RANGE code against the
// range rating. `starredCredit` is the credit code a starred park result is
// carried out with (2 when the ball was already counted as a hit).
// `flipCardNoPlay` makes the flip-card form a hit without the comparison
// (a hard grounder through a drawn-in infield); the ballpark card ignores it.
// A die split leaves the first letter of the result it picked in
// `g.play.ParkSplitLetter`, lower case. A starred result that the home park
// has no rule for is played as its plain text ("OUT*" an out, "SINGLE*" a
// hit), so that the batter always ends somewhere.
RangeOutcome DecideRangeCheck(Game& g, int16_t fielder, int column, int16_t starredCredit, bool flipCardNoPlay = false);

// The flip-card comparison: RANGE code 0 "MP" is always a play, 1 "DNMP"
// never, 2..4 "< n" when the range rating is below n.
bool FielderMakesPlayOnFlipCard(int16_t rangeCode, int16_t rangeRating);

// A BP value moved by a range rating (1 +2, 2 +1, 3 -1, 4 -2, other ratings
// not at all), bounded to -4..4.
int16_t MovedBallParkValue(int16_t bpValue, int16_t rangeRating);

// Chart 21 (DescriptionsRPonHits), waited for; nothing in quick play. A
// catch or a robbery shows it in place of its lines when the play-by-play
// text is off.
void ShowRangePlayDescriptionChart(Game& g);
// Chart 22 (HitsOnOutRangeCheck) without a wait; nothing in quick play.
void ShowHitsOnOutRangeChart(Game& g);

// The outfielders' checks on singles; a ground-ball single meets an
// infielder first (RangeCheckSingleLeft ..).
void CheckLeftFielderOnSingle(Game& g);
void CheckCenterFielderOnSingle(Game& g);
void CheckRightFielderOnSingle(Game& g);

// `ResolveRangeOutOnInfieldSingle`: the infielder at FielderPosition[0] ran
// down an infield single: the counted hit is taken back and his slow-roller
// out is played.
void ResolveRangeOutOnInfieldSingle(Game& g);

// Singles with the range-check mark, by outfielder.
void RangeCheckSingleLeft(Game& g);
void RangeCheckSingleCenter(Game& g);
void RangeCheckSingleRight(Game& g);

// Hits of the other kinds with the range-check mark, by fielder: the card
// home run or deep drive (caught at the wall, a home run by the rating, or a
// long hit), the triple, the double, and the infield single (the infielder
// by the decision die).
void RangeCheckDeepDriveLeft(Game& g);
void RangeCheckDeepDriveCenter(Game& g);
void RangeCheckDeepDriveRight(Game& g);
void RangeCheckTripleLeft(Game& g);
void RangeCheckTripleCenter(Game& g);
void RangeCheckTripleRight(Game& g);
void RangeCheckDoubleLeft(Game& g);
void RangeCheckDoubleCenter(Game& g);
void RangeCheckDoubleRight(Game& g);
void RangeCheckInfieldSingle(Game& g);

// Outs in play with the range-check mark ("RNG-" codes), by fielder: the
// hard, routine and slow grounders to the infielders, the long and normal
// flies to the outfielders.
void RangeCheckHardGrounderFirst(Game& g);
void RangeCheckHardGrounderSecond(Game& g);
void RangeCheckHardGrounderThird(Game& g);
void RangeCheckHardGrounderShort(Game& g);
void RangeCheckRoutineGrounderFirst(Game& g);
void RangeCheckRoutineGrounderSecond(Game& g);
void RangeCheckRoutineGrounderThird(Game& g);
void RangeCheckRoutineGrounderShort(Game& g);
void RangeCheckSlowGrounderFirst(Game& g);
void RangeCheckSlowGrounderSecond(Game& g);
void RangeCheckSlowGrounderThird(Game& g);
void RangeCheckSlowGrounderShort(Game& g);
void RangeCheckLongFlyLeft(Game& g);
void RangeCheckLongFlyCenter(Game& g);
void RangeCheckLongFlyRight(Game& g);
void RangeCheckNormalFlyLeft(Game& g);
void RangeCheckNormalFlyCenter(Game& g);
void RangeCheckNormalFlyRight(Game& g);

}  // namespace tvr
