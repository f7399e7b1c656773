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
#include <optional>

#include "common/formats/player_files.h"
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
// The crack of the bat, and the crowd once the ball is gone (the home crowd
// by a roll of the wording stream; the visitors' always the same).
void PlayBatSound(Game& g);
void PlayHomeRunCrowdSound(Game& g);

// The field calls: with the locator charts an opening and the depth
// description, else lines by rolls; every call writes its code, in quick
// play too (left line, left and left-center "HR 7", center "HR 8", the rest
// "HR 9").
enum class HomeRunCall {
  None,
  DownLeftFieldLine,
  ToLeft,
  ToLeftCenter,
  ToCenter,
  ToRightCenter,
  ToRight,
  DownRightFieldLine
};
// The call for the drive's FielderPosition 7, 8 or 9: with the locator
// charts by the black die (1-2, 3-4, 5-6), else a red die of 7 (to left) or
// 9 (to right) moves the drive into the alley. None for any other fielder.
HomeRunCall ChooseHomeRunCall(int16_t fielderPosition, bool locatorChartsOn, int16_t blackDie, int16_t decisionDie);
void NarrateHomeRunDownLeftFieldLine(Game& g);
void NarrateHomeRunToLeft(Game& g);
void NarrateHomeRunToLeftCenter(Game& g);
void NarrateHomeRunToCenter(Game& g);
void NarrateHomeRunToRightCenter(Game& g);
void NarrateHomeRunToRight(Game& g);
void NarrateHomeRunDownRightFieldLine(Game& g);
// The flights of the calls (shown games only). A nonzero argument: the call
// came from the alley. The center flight writes the code "HR 8".
void NarrateHomeRunFlightToLeft(Game& g, int16_t fromLeftCenter);
void NarrateHomeRunFlightToCenter(Game& g);
void NarrateHomeRunFlightToRight(Game& g, int16_t fromRightCenter);

// The batter's batting record for the count remarks of his extra-base hits:
// read by his file stem (CurrentBatterNameLength meanwhile the stem's
// length, afterwards his name's full trimmed length again). Nothing, after a
// message naming the file, when it cannot be read.
std::optional<BattingRecord> ReadBatterRecordForRemarks(Game& g);

}  // namespace tvr
