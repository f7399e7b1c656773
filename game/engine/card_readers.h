#pragma once
// GAME's card readers: each reads one card of a player into the card buffer
// of the game context, from the team folder the caller's side names, and
// leaves the stem length in CurrentBatterNameLength. A missing or short card
// file is a DataFileError naming it; nothing is created.

#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

// The hitter card against left- or right-handed pitchers. With
// `fieldingSide` clear the player is on the batting team, set on the
// fielding team.
void ReadHitterCardVsLeft(Game& g, std::string_view playerName, bool fieldingSide);
void ReadHitterCardVsRight(Game& g, std::string_view playerName, bool fieldingSide);

// A player of CurrentTeam: the card of this hand stays in the buffer and
// CardAtBatsTotal holds the card at-bats of both his hitter cards.
void ReadTeamHitterCardVsRight(Game& g, std::string_view playerName);
void ReadTeamHitterCardVsLeft(Game& g, std::string_view playerName);

// A pitcher of CurrentTeam: the card against right- or left-handed batters.
void ReadPitcherCardVsRight(Game& g, std::string_view playerName);
void ReadPitcherCardVsLeft(Game& g, std::string_view playerName);

// "*" when the cell text counts at the rating level of the hitter card in
// the buffer.
std::string GetRatingLevelMark(const Game& g, std::string_view cellText);

// From CurrentTeam's roster: whether the player is listed at second base or
// shortstop, and at catcher or in the outfield. A player not on the roster
// answers false.
bool HasMiddleInfieldPosition(const Game& g, std::string_view playerName);
bool HasCatcherOrOutfieldPosition(const Game& g, std::string_view playerName);

// The name to show for a name read from a card in the current season.
std::string GetFullPlayerName(const Game& g, std::string_view cardName);

bool HasSecondPositionRatings(const Game& g);

// Loads the batter's hitter card against the pitcher's hand and the
// pitcher's card against the batter's side into the card buffers, and sets
// BatterSideCode and PitcherHandLetter. A batter card whose bats field is
// none of LEFT, RIGHT, BOTH names no pitcher card: a DataFileError naming it.
void ReadCardResult(Game& g);

}  // namespace tvr
