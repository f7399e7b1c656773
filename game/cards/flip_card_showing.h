#pragma once
// How a game shows the flip cards it draws: on its screen outside quick
// play, with its own settings.

#include "game/cards/flip_cards.h"
#include "game/engine/game.h"

namespace tvr {

inline FlipCardShowing FlipCardShowingOf(Game& g, bool noWait = false) {
  FlipCardShowing showing;
  if (IsQuickPlay(g)) return showing;
  const GameState& s = g.state;
  showing.screen = &g.screen;
  showing.pitcherDieOffFlipCardOn = s.PitcherDieOffFlipCardOn;
  showing.autoStealShown = s.AutoStealFull || s.AutoStealMinimal;
  showing.manualChartsOn = s.ManualChartsOn;
  showing.chartSpeed = s.ChartSpeed;
  showing.noWait = noWait;
  return showing;
}

}  // namespace tvr
