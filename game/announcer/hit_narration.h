#pragma once
// The announcer's calls of hits: infield singles, singles, doubles, triples
// and home runs. Besides its lines each call keeps the play's bookkeeping
// (the score-sheet code of the hit, and the fielder where a call names one);
// it moves no runner and books no run or statistic. The play routines call
// the narration first, while the bases still show the situation before the
// hit.
//
// `starredParkPlay` is nonzero when the hit is the starred result of the
// home club's ballpark card (its park lines).

#include <cstdint>

#include "game/engine/game.h"

namespace tvr {

// ---- Singles
void NarrateInfieldSingle(Game& g);
// "SNG 7", "SNG 8", "SNG 9".
void NarrateLinerSingleToLeft(Game& g, int16_t starredParkPlay);
void NarrateLinerSingleToCenter(Game& g, int16_t starredParkPlay);
void NarrateLinerSingleToRight(Game& g, int16_t starredParkPlay);
void NarrateGroundSingleToLeft(Game& g);
void NarrateGroundSingleToCenter(Game& g);
void NarrateGroundSingleToRight(Game& g);
void NarrateArmCheckSingleToLeft(Game& g, int16_t starredParkPlay);
void NarrateArmCheckSingleToCenter(Game& g, int16_t starredParkPlay);
void NarrateArmCheckSingleToRight(Game& g, int16_t starredParkPlay);
// The common close of the singles above: the code "SNG " + the field and a
// remark on the batter's or the team's hits.
void NarrateSingleEnding(Game& g, int16_t position);

// ---- Doubles: "DBL 7", "DBL 8", "DBL 9".
void NarrateGapDoubleToCenter(Game& g);
void NarrateWallDoubleToCenter(Game& g, int16_t starredParkPlay);
void NarrateGroundDoubleToLeft(Game& g);
void NarrateGapDoubleToLeft(Game& g);
void NarrateWallDoubleToLeft(Game& g, int16_t starredParkPlay);
void NarrateLineDoubleToRight(Game& g);
void NarrateGroundDoubleToRight(Game& g);
void NarrateGapDoubleToRight(Game& g);
void NarrateWallDoubleToRight(Game& g, int16_t starredParkPlay);

// ---- Triples: "TPL 8", "TPL 7", "TPL 9".
void NarrateTripleToCenter(Game& g, int16_t starredParkPlay);
void NarrateTripleToLeft(Game& g);
void NarrateTripleToRight(Game& g);

// ---- Home runs: the field call of the drive writes "HR 7", "HR 8" or
// "HR 9". Called after the home run is counted and before any run scores.
void NarrateHomeRun(Game& g);

// The field scored for the home run's call, by FielderPosition 7, 8 or 9:
// the fielder's own, or with the locator chart the part of the field its
// black die (1-6) gives; 0 when the position is none of them (no call, no
// code).
int16_t HomeRunCallField(int16_t fielderPosition, bool locatorChartsOn, int16_t blackDie);

}  // namespace tvr
