#pragma once
// What the plate-appearance loop and start-up call in the other GAME
// subsystems: card results and plays, lineups, the computer managers and
// the end of the game. Each is defined in its own subsystem.

#include <string>

#include "game/engine/game.h"

namespace tvr {

// Dice, cards and the play routines settle the plate appearance.
void ResolvePlateAppearance(Game& g);

// The end of the game: true when the game was handed over and GAME ends
// (game modes 1 to 5); false when GAME stays open (game mode 0).
bool EndGame(Game& g);

// The start data of a game: club names, park, home-run factors, day or
// night and the home league, from the home club's weather record and the
// ballpark card table.
void LoadGameStartData(Game& g);
// Checks both starting lineups: "Visitor", "Home" (the side to put right,
// after a message) or empty when both pass.
std::string CheckStartingLineups(Game& g);

// Builds the starting lineups, or carries out a requested substitution.
void ManageLineups(Game& g);
// Warns a person-managed fielding side about fielders out of position;
// true when a message was shown.
bool CheckOutOfPosition(Game& g);

// Computer managers: the fielding side leaves DecisionLetter empty (pitch)
// or sets "C" or "I"; the batting side sets "H", "R", "B", "S" or "C".
void DecideCmDefense(Game& g);
void DecideCmDefenseOlderSeasons(Game& g);
void DecideCmOffense(Game& g);

// Steals, bunts and intentional walks.
bool CheckAutoSteal(Game& g);
void ResolveStealAttempt(Game& g);
void ResolveBunt(Game& g);
void ResolveIntentionalWalk(Game& g);

// The weather report asked for with the toolbar.
void AnnounceWeatherOnRequest(Game& g);

}  // namespace tvr
