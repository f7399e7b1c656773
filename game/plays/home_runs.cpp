#include "game/plays/home_runs.h"

#include <string>

#include "common/formats/game_side.h"
#include "game/announcer/hit_narration.h"
#include "game/engine/outs.h"
#include "game/engine/runner_moves.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

namespace {

int16_t BattingSlot(const GameState& s) {
  const int16_t slot = Batting(s, sides::BattingSlot);
  // A slot of 10 stands for slot 1, as for the batter at the plate.
  return slot == 10 ? int16_t{1} : slot;
}

}  // namespace

int16_t EnterBackToBackHomeRun(std::array<int16_t, 5>& t, int16_t slot) {
  if (t[1] == 0) {
    t[1] = slot;
    return 1;
  }
  if (slot == t[1] + 1 && t[2] == 0) {
    t[2] = slot;
    return 2;
  }
  if (t[2] != 0 && slot == t[2] + 1 && t[3] == 0) {
    t[3] = slot;
    return 3;
  }
  if (t[2] != 0 && t[3] != 0 && slot == t[3] + 1 && t[4] == 0) {
    t[4] = slot;
    return 4;
  }
  // Not entered: a home run that follows no other one of the chain stands
  // alone, however long the chain before it was; counting that chain would
  // call it back to back.
  return 1;
}

bool BackToBackChainEnds(const std::array<int16_t, 5>& t, int16_t slot) {
  return (t[1] != 0 && t[2] == 0 && slot > t[1]) || (t[2] != 0 && t[3] == 0 && slot > t[2]) ||
         (t[3] != 0 && t[4] == 0 && slot > t[3]) || t[4] != 0;
}

void ClearBackToBackTracker(Game& g) {
  for (int entry = 1; entry <= 4; ++entry) g.state.BackToBackHomeRunTracker[entry] = 0;
}

void EndBackToBackChainUnlessHomered(Game& g, int16_t slotDone) {
  const std::array<int16_t, 5>& t = g.state.BackToBackHomeRunTracker;
  int16_t last = 0;
  for (int entry = 1; entry <= 4; ++entry)
    if (t[entry] != 0) last = t[entry];
  if (slotDone == 10) slotDone = 1;
  if (last != 0 && last != slotDone) ClearBackToBackTracker(g);
}

void ScoreHomeRun(Game& g) {
  GameState& s = g.state;
  s.HitCredited = 1;
  const int16_t slot = BattingSlot(s);
  g.play.BackToBackCount = EnterBackToBackHomeRun(s.BackToBackHomeRunTracker, slot);
  const std::string batter = BatterAtPlate(g);

  Fielding(s, sides::PitcherEndurance) -= kHitEndurance;
  AddBatterHomeRun(g);
  AddPitcherHomeRunAllowed(g);
  s.ErrorCheckFlag = 0;
  UpdateBaseState(g);
  NarrateHomeRun(g);

  // Lead runner first, the batter last; each run is batted in.
  for (int base = 3; base >= 1; --base) {
    if (RunnerFlag(s, base) == 1) ScoreRun(g, RunnerName(s, base), true, 0);
  }
  ScoreRun(g, batter, true, 0);
  for (int base = kFirstBase; base <= kThirdBase; ++base) ClearBase(s, base);
  UpdateBaseState(g);

  // A deep drive was counted as a hit when it was dispatched; the home run
  // that came of it is not a second one.
  if (s.DeepFlyHitPending == 1) Batting(s, sides::Hits) -= 1;

  if (BackToBackChainEnds(s.BackToBackHomeRunTracker, slot)) ClearBackToBackTracker(g);
}

}  // namespace tvr
