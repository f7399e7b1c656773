/*
 * Keeps the two halves of a base, its flag and its runner's name in GameState, changing together,
 * and sends play-by-play lines to the screen outside quick play. MoveRunner overwrites whatever
 * stands on the target base, so when several runners advance the lead runner has to go first. A
 * run empties its base before ScoreRun books it, and PlaceBatterAfterWinningRun acts only once
 * GameOver has been set.
 */
#include "game/engine/runner_moves.h"

#include "common/storage/file_io.h"
#include "game/engine/outs.h"
#include "game/engine/runners.h"
#include "game/engine/stat_recorders.h"

namespace tvr {

void Say(Game& g, const std::string& line) {
  if (!IsQuickPlay(g)) g.screen.WriteAnnouncerLine(line);
}

// The text switch is raised just for this one write and then put back, so the user's setting
// survives the call.
void SayForced(Game& g, const std::string& line) {
  if (IsQuickPlay(g)) return;
  GameState& s = g.state;
  const bool textOn = s.AnnouncerTextOn;
  s.AnnouncerTextOn = true;
  g.screen.WriteAnnouncerLine(line);
  s.AnnouncerTextOn = textOn;
}

void SayRunner(Game& g, int base, std::string_view text) {
  if (IsQuickPlay(g)) return;
  Say(g, Surname(RunnerName(g.state, base)) + std::string(text));
}

void SayBatter(Game& g, std::string_view text) {
  if (IsQuickPlay(g)) return;
  Say(g, Surname(BatterAtPlate(g)) + std::string(text));
}

void MoveRunner(GameState& s, int from, int to) {
  // Without this return, a runner told to stay would be erased by the ClearBase below.
  if (from == to) return;
  RunnerFlag(s, to) = 1;
  RunnerName(s, to) = RunnerName(s, from);
  ClearBase(s, from);
}

void ClearBase(GameState& s, int base) {
  RunnerFlag(s, base) = 0;
  RunnerName(s, base).clear();
}

void PutBatterOn(Game& g, int base) {
  RunnerFlag(g.state, base) = 1;
  RunnerName(g.state, base) = BatterAtPlate(g);
}

bool ScoreRunnerFrom(Game& g, int base, bool gameCheck) {
  GameState& s = g.state;
  // Has to be a copy: RunnerName returns a reference, and ClearBase empties that string before
  // ScoreRun needs it.
  const std::string runner = RunnerName(s, base);
  ClearBase(s, base);
  ScoreRun(g, runner, true, 0);
  if (!gameCheck) return false;
  CheckGameOver(g);
  return s.GameOver == 1;
}

void MakeActiveRunner(Game& g, int base) { g.state.RunnerName = RunnerName(g.state, base); }

void MakeBatterActiveRunner(Game& g) { g.state.RunnerName = BatterAtPlate(g); }

bool IsSpeedAOrB(int16_t speed) { return speed == kSpeedA || speed == kSpeedB; }

int16_t DrawPhrase(Game& g, int choices) {
  g.state.PhraseRollValue = static_cast<int16_t>(g.wording.Below(choices));
  return g.state.PhraseRollValue;
}

void PlaceBatterAfterWinningRun(Game& g, int base) {
  GameState& s = g.state;
  if (s.GameOver != 1) return;
  const std::string batter = BatterAtPlate(g);
  for (int b = kFirstBase; b <= kThirdBase; ++b)
    if (RunnerFlag(s, b) == 1 && RunnerName(s, b) == batter) return;
  // The first free base at or beyond his; the runners in between move up
  // one base each, lead runner first.
  int free = base;
  while (free <= kThirdBase && RunnerFlag(s, free) == 1) ++free;
  if (free > kThirdBase) return;  // a winning run always leaves a base free ahead
  // With runners on first and second and `base` 1, `free` is 3: second moves to third, then first
  // to second, and the batter takes first.
  for (int b = free; b > base; --b) MoveRunner(s, b - 1, b);
  PutBatterOn(g, base);
}

}  // namespace tvr
