// Plays whose own rules come with later work: steals, bunts, the
// intentional walk and the weather report on request. Each stands in with
// the plainest play, so a game can be played through.

#include "game/cards/weather.h"
#include "game/engine/loop_services.h"
#include "game/engine/plate_appearance_loop.h"
#include "game/engine/walks_strikeouts.h"

namespace tvr {

// TODO: the automatic steal check and the steal signals replace this.
bool CheckAutoSteal(Game& g) { return false; }

// TODO: the steal attempt (jump, pickoff and balk charts, outcomes) replaces
// this: the runner does not go.
void ResolveStealAttempt(Game& g) { g.state.StealAttemptMade = 0; }

// TODO: the bunt and squeeze charts replace this: the batter swings away.
void ResolveBunt(Game& g) {
  ResolvePlateAppearance(g);
  ClearCurrentPlay(g);
}

// TODO: the intentional walk's own play replaces this plain walk.
void ResolveIntentionalWalk(Game& g) { RecordWalk(g); }

void AnnounceWeatherOnRequest(Game& g) {
  if (IsQuickPlay(g)) return;
  // TODO: typed out in typewriter mode once the play-by-play box has it.
  g.screen.WriteAnnouncerLine(WeatherAnnouncementText(g.Weather));
}

}  // namespace tvr
