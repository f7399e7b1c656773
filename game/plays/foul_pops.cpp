/*
 * Resolves pops and flies caught in foul ground. Once the fielder is set, the error check decides:
 * a drop ends the play with the batter's at-bat taken back and no out, while a catch costs the
 * pitcher endurance, is told and is recorded as an out. The error check calls back into
 * ResolveDroppedFoulPop, so the batting slot can change in the middle of a play.
 */
#include "game/plays/foul_pops.h"

#include <string>

#include "common/formats/game_side.h"
#include "common/storage/file_io.h"
#include "game/announcer/fly_narration.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/score_sheet.h"
#include "game/engine/season_rules.h"
#include "game/engine/stat_recorders.h"
#include "game/errors/error_checks.h"

namespace tvr {

namespace {

constexpr float kOutEndurance = 0.67f;

// The error check of a foul pop. True when the pop was dropped: the batter
// of this play then loses his at-bat, though the drop has already stepped
// the slot back to the batter before him.
bool DroppedAfterErrorCheck(Game& g) {
  GameState& s = g.state;
  // Saved before the check, which may step the slot back. With slot 4 at bat a drop leaves 3; the
  // at-bat is taken from 4, and then 3 is restored.
  const int16_t slotOfPlay = Batting(s, sides::BattingSlot);
  if (s.ErrorCheckFlag == 1) {
    s.FoulPopPlay = 1;
    CheckGroundBallError(g);
  }
  // A check that clears the flag means a catch. A flag of 2 on entry skips the check but still
  // ends the play here.
  if (s.ErrorCheckFlag != 1 && s.ErrorCheckFlag != 2) return false;
  const int16_t slotNow = Batting(s, sides::BattingSlot);
  Batting(s, sides::BattingSlot) = slotOfPlay;
  RemoveBatterAtBat(g);
  Batting(s, sides::BattingSlot) = slotNow;
  return true;
}

void ResolveFoulPop(Game& g, int16_t fielder, void (*call)(Game&, int16_t), int16_t starredParkPlay) {
  GameState& s = g.state;
  s.FielderPosition[0] = fielder;
  if (DroppedAfterErrorCheck(g)) return;
  // Charged only once the catch is certain, so a drop leaves the endurance alone.
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  call(g, starredParkPlay);
  RecordOut(g);
}

struct SkiedFoul {
  int16_t fielder;
  const char* firstLine;
  const char* playLine;  // after the fielder's name
  const char* catchLine;
  const char* code;
};
constexpr SkiedFoul kDownLeftLine = {7, "SKYED FOUL DOWN THE LINE IN LEFT", " WILL HAVE A PLAY",
                                     "HE GRABS IT RIGHT IN FRONT OF THE STANDS", "FO 7"};
constexpr SkiedFoul kDownRightLine = {9, "SKYED FOUL DOWN THE RIGHT FIELD LINE", " MAY HAVE A PLAY",
                                      "HE HAS IT ABOUT THREE FEET IN FOUL GROUND", "FO 9"};

void ResolveSkiedFoul(Game& g, const SkiedFoul& foul) {
  GameState& s = g.state;
  s.FielderPosition[0] = foul.fielder;
  LoadFielderName(g);
  // Told before the error check, so a dropped foul still gets its opening line.
  Say(g, foul.firstLine);
  if (DroppedAfterErrorCheck(g)) return;
  Fielding(s, sides::PitcherEndurance) -= kOutEndurance;
  Say(g, TrimBlanks(s.FielderName) + foul.playLine);
  Say(g, foul.catchLine);
  RecordScoreSheetCode(g, foul.code, 0);
  RecordOut(g);
}

}  // namespace

void ResolveFoulPopToCatcher(Game& g, int16_t starredParkPlay) {
  ResolveFoulPop(g, 2, NarrateFoulOutToCatcher, starredParkPlay);
}
void ResolveFoulPopToFirst(Game& g, int16_t starredParkPlay) {
  ResolveFoulPop(g, 3, NarrateFoulOutToFirst, starredParkPlay);
}
void ResolveFoulPopToSecond(Game& g) {
  // This narrator takes no park argument, so the lambda discards it.
  ResolveFoulPop(
      g, 4, [](Game& game, int16_t) { NarrateFoulOutToSecond(game); }, 0);
}
void ResolveFoulPopToThird(Game& g, int16_t starredParkPlay) {
  ResolveFoulPop(g, 5, NarrateFoulOutToThird, starredParkPlay);
}
void ResolveFoulPopToShort(Game& g) {
  ResolveFoulPop(
      g, 6, [](Game& game, int16_t) { NarrateFoulOutToShort(game); }, 0);
}

void ResolveSkiedFoulDownLeftLine(Game& g) { ResolveSkiedFoul(g, kDownLeftLine); }
void ResolveSkiedFoulDownRightLine(Game& g) { ResolveSkiedFoul(g, kDownRightLine); }

void ResolveDroppedFoulPop(Game& g) {
  // Told first, while the slot still points at this batter, so that the error lands in his score
  // sheet cell.
  NarrateErrorOnFoulPop(g);
  Batting(g.state, sides::BattingSlot) -= 1;
}

}  // namespace tvr
