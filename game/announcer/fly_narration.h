#pragma once
// The announcer's calls of the outs that are not hard or routine grounders:
// slow rollers, fly balls (long, normal, short and deep), line drives,
// pop-ups and foul pops, and the calls of a dropped fly ball, foul pop or
// pop-up. Each call runs before the play routine moves a runner or records
// an out, so Outs still counts the outs before the play. Besides its lines a
// call writes the score-sheet code it owns in every mode, and asks for the
// out line where its rule does, in a shown game only. The out calls move no
// runner and record no out or run; the dropped-fly call alone moves the
// runners of its error.

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// ---- Slow rollers with the bases empty or two outs. The first baseman's
// call takes the ball to the bag himself ("GO 3U") or tosses to the pitcher
// covering ("GO 3-1") by the decision die; the others throw to first.
void NarrateSlowRollerToFirst(Game& g);
void NarrateSlowRollerToSecond(Game& g);
void NarrateSlowRollerToThird(Game& g);
void NarrateSlowRollerToShort(Game& g);
void NarrateSlowRollerToCatcher(Game& g);
// The pitcher's also serves a runner on third, or second and third.
void NarrateSlowRollerToPitcher(Game& g);
// Runner on second alone: he moves up while the batter is out at first.
void NarrateSlowRollerToFirstRunnerToThird(Game& g);
void NarrateSlowRollerToSecondRunnerToThird(Game& g);
void NarrateSlowRollerToThirdRunnerToThird(Game& g);
void NarrateSlowRollerToShortRunnerToThird(Game& g);
void NarrateSlowRollerToCatcherRunnerToThird(Game& g);
// Runner on first (or first and second): the force at second or the out at
// first, by the hit and run and the speed in RunnerSpeedLetter, or by the
// play's own decision in SlowRollerForcePlay when it has one.
void NarrateSlowRollerToFirstRunnerOnFirst(Game& g);
void NarrateSlowRollerToSecondRunnerOnFirst(Game& g);
void NarrateSlowRollerToThirdRunnerOnFirst(Game& g);
void NarrateSlowRollerToShortRunnerOnFirst(Game& g);
// The catcher's: the out at first, the runners moving up.
void NarrateSlowRollerToCatcherRunnerOnFirst(Game& g);
// The pitcher's with runners on first or second (base states 1, 2, 4, 5):
// the out at first, the runners moving up; with the bases loaded he throws
// home for the force.
void NarrateSlowRollerToPitcherRunnersAdvance(Game& g);
void NarrateSlowRollerToPitcherForceAtHome(Game& g);
// Runner on third: he holds, is out at the plate, is safe there, or scores
// while the out is taken at first.
void NarrateSlowRollerToFirstRunnerHolds(Game& g);
void NarrateSlowRollerToSecondRunnerHolds(Game& g);
void NarrateSlowRollerToThirdRunnerHolds(Game& g);
void NarrateSlowRollerToShortRunnerHolds(Game& g);
void NarrateSlowRollerToFirstOutAtPlate(Game& g);
void NarrateSlowRollerToSecondOutAtPlate(Game& g);
void NarrateSlowRollerToThirdOutAtPlate(Game& g);
void NarrateSlowRollerToShortOutAtPlate(Game& g);
void NarrateSlowRollerToFirstSafeAtPlate(Game& g);
void NarrateSlowRollerToSecondSafeAtPlate(Game& g);
void NarrateSlowRollerToThirdSafeAtPlate(Game& g);
void NarrateSlowRollerToShortSafeAtPlate(Game& g);
void NarrateSlowRollerToFirstRunScores(Game& g);
void NarrateSlowRollerToSecondRunScores(Game& g);
void NarrateSlowRollerToThirdRunScores(Game& g);
void NarrateSlowRollerToShortRunScores(Game& g);
// The catcher takes the out at first while the runner on third scores.
void NarrateSlowRollerToCatcherRunScores(Game& g);

// ---- Fly balls caught by an outfielder. The play routine writes the code
// of a long, normal or deep fly; a short fly's call writes "FLY 7", "FLY 8"
// or "FLY 9" itself. `starredParkPlay` nonzero: the catch is the starred
// result of the home club's ballpark card.
void NarrateLongFlyOutToLeft(Game& g);
void NarrateLongFlyOutToCenter(Game& g, int16_t starredParkPlay);
void NarrateLongFlyOutToRight(Game& g);
// With ShortFlyFlag 1 these hand over to the short-fly calls.
void NarrateFlyOutToLeft(Game& g);
void NarrateFlyOutToCenter(Game& g);
void NarrateFlyOutToRight(Game& g);
void NarrateShortFlyOutToLeft(Game& g);
void NarrateShortFlyOutToCenter(Game& g);
void NarrateShortFlyOutToRight(Game& g);
void NarrateDeepFlyOutToLeft(Game& g);
void NarrateDeepFlyOutToCenter(Game& g);
void NarrateDeepFlyOutToRight(Game& g);

// ---- Caught in the air by an infielder, the pitcher or the catcher: "LO n",
// "PO n", "FO n".
void NarrateLineOutToFirst(Game& g);
void NarrateLineOutToSecond(Game& g);
void NarrateLineOutToThird(Game& g);
void NarrateLineOutToShort(Game& g);
void NarrateLineOutToPitcher(Game& g);
void NarratePopOutToCatcher(Game& g);
void NarratePopOutToFirst(Game& g);
void NarratePopOutToSecond(Game& g);
void NarratePopOutToThird(Game& g);
void NarratePopOutToShort(Game& g);
void NarrateFoulOutToCatcher(Game& g, int16_t starredParkPlay);
void NarrateFoulOutToFirst(Game& g, int16_t starredParkPlay);
void NarrateFoulOutToSecond(Game& g);
void NarrateFoulOutToThird(Game& g, int16_t starredParkPlay);
void NarrateFoulOutToShort(Game& g);

// ---- Dropped balls, called by the error checks.
// A medium or short fly dropped by the outfielder at FielderPosition[0]:
// "E7", "E8" or "E9", then the runners and the batter move by
// AdvanceRunnersOnFlyBallError. Long and deep flies go to their own calls.
void NarrateErrorOnFlyBall(Game& g);
// The runners' and the batter's moves after a dropped fly: one base each
// with fewer than two outs, two with two outs (`twoOutAdvance`); the batter
// to second when `batterTakesSecond` and second is free. Runs scored on it
// are unearned.
void AdvanceRunnersOnFlyBallError(Game& g, int16_t twoOutAdvance, int16_t batterTakesSecond);
// A dropped foul pop ("E1" .. "E6" by FielderPosition[0]: the fielder the
// error check charged, who is the one the lines name); nobody moves.
void NarrateErrorOnFoulPop(Game& g);
// A dropped infield pop-up ("E1" .. "E6"); the error routine moves the
// runners afterwards.
void NarrateErrorOnPopUp(Game& g);

}  // namespace tvr
