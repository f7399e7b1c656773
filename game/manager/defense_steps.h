#pragma once
// The steps of the computer manager's defense decision, each usable on its
// own (the decision calls them in order). Newer and older seasons share
// every step; `older` picks the older seasons' limits.
//
// The manager's flags in the game state:
//   CmReliefCalled (per side)   the side's closer has come in
//   CmPitchingChangeThisHalf    the closer was called in this half-inning
//   CmReliefRule1Flag           a specialist was called in this half-inning
//   CmReliefRule2Flag           the matchup change called middle relief
//   CmReliefRule3Flag           the matchup change called long relief
//   CmSubstitutionPending       the letter "C" asks for a pitching change

#include "common/formats/player_files.h"
#include "game/engine/game.h"

namespace tvr {

// The fielding side's lead (its runs minus the batting side's).
int FieldingLead(const GameState& s);

// The intentional walk to reach the pitcher: "I" in DecisionLetter.
void DecideCmIntentionalWalk(Game& g);

// True when the fielding side's pitcher pitched to the batter before this
// one (and then notes him against this batter's slot).
bool HasPitcherFacedPreviousBatter(Game& g);

// The tiring test: "C" for too many runs, kept back by the hold rules when
// the pitcher bats soon with a safe lead; "C" at the end makes the change
// pending. Reads the pitcher's game line from his statistics file.
void DecideCmPitchingChange(Game& g, bool older);
// An early change of a tiring starter from the 7th inning, then the tiring
// test.
void DecideCmRandomChange(Game& g, bool older);

// From the 7th inning, while the starter or a reliever is in.
void DecideCmReliefForStarter(Game& g, const Roster& roster, bool older);
void DecideCmReliefForReliever(Game& g, const Roster& roster, bool older);
// Clears the letter when the lead is safe for the runners on base.
void HoldCmPitcherOnSafeLead(Game& g);
// OnDeckBattingSide and InTheHoleBattingSide from the next two batters'
// cards.
void LoadNextBattersBattingSides(Game& g);

// The closer in a save situation when a ranked closer is free.
void DecideCmCloserCall(Game& g, const Roster& roster);
// A reliever for the matchup with the batter, then the tiring test (not
// run for a batter whose side is unknown).
void DecideCmMatchupChange(Game& g, const Roster& roster, bool older);
// The left-handed specialist for a left-handed batter.
void DecideCmLeftySpecialistChange(Game& g, const Roster& roster, bool older);

// At the start of the 9th with a lead of one to three: one better fielder
// for one of seven positions.
void DecideCmDefensiveReplacement(Game& g);
// A player's fielding value at a position from his card: range points plus
// the error rating.
int FieldingValue(int range, int error);

// The defense decision of both rule sets.
void DecideCmDefenseWithRules(Game& g, bool older);

}  // namespace tvr
