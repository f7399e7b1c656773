#include "game/manager/computer_manager.h"

namespace tvr {

namespace {

// The first decision of a half-inning ends its start: with no defensive
// replacements queued, the computer manager clears HalfInningStart, as a
// person's first defense decision does. (The game-over test for a visitors'
// lead holds only at a half-inning start.)
void PitchWithNoChange(Game& g) {
  g.state.HalfInningStart = 0;
  g.state.DecisionLetter.clear();
}

}  // namespace

// TODO: the computer managers' pitching changes, intentional walks, infield
// positioning and defensive replacements replace this plain "pitch".
void DecideCmDefense(Game& g) { PitchWithNoChange(g); }

// TODO: the older seasons' rule set replaces this plain "pitch".
void DecideCmDefenseOlderSeasons(Game& g) { PitchWithNoChange(g); }

}  // namespace tvr
