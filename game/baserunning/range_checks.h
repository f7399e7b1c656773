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

// `RollDecisionDieForCheck`: a fresh red die for a check, entered in the
// Manual Dice window (red die alone, then shown with the chart pause) when
// the batting side rolls its own dice, else rolled.
void RollDecisionDieForCheck(Game& g);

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
