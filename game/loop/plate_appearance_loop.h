#pragma once
// The plate-appearance loop: NextBatter -> AwaitDefenseDecision ->
// AwaitOffenseDecision -> DispatchOffenseDecision -> ResolvePlateAppearance ->
// EndPlateAppearance -> NextBatter. Each step returns the step that comes
// next, so the call stack stays flat for a game of any length.

#include <string_view>

#include "common/formats/game_side.h"
#include "game/engine/current_play.h"
#include "game/engine/game.h"

namespace tvr {

enum class LoopStep {
  NextBatter,
  AwaitDefenseDecision,
  AwaitOffenseDecision,
  DispatchOffenseDecision,
  ResolvePlateAppearance,
  EndPlateAppearance,
  // The game is over and GAME stays open (game mode 0): the end-of-game
  // window comes back until the user leaves GAME through it.
  GameOverHold,
  // Terminal steps.
  ProgramEnds,     // EndGame handed the game over; GAME ends
  GameOverInMenu,  // game mode 0 in quick play: nothing more to play
  CloseRequested,  // the user closed the main window at a decision point
};

// How the loop ended.
enum class LoopOutcome { ProgramEnds, GameOverInMenu, CloseRequested };

// Runs the loop from `first` until a terminal step.
LoopOutcome RunPlateAppearanceLoop(Game& g, LoopStep first);

// One step; exposed for tests.
LoopStep RunLoopStep(Game& g, LoopStep step);

LoopStep NextBatter(Game& g);
LoopStep AwaitDefenseDecision(Game& g);
LoopStep AwaitOffenseDecision(Game& g);
LoopStep DispatchOffenseDecision(Game& g);
LoopStep EndPlateAppearance(Game& g);

// Small operations of the loop.
bool IsPitcherReplacementNeeded(const Game& g);
void CopyStartingLineups(Game& g);
void RecordBatterFacingPitcher(Game& g);
void RecordPitcherFacedBySlot(Game& g);
void ChargePlayError(Game& g);
void OpenRequestedWindow(Game& g);
void EnableDecisionButtons(Game& g, bool roster, bool defense, bool offense);

}  // namespace tvr
