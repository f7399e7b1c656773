#pragma once
// What every announcer call of hits, walks and strikeouts shares: the
// batter's and the fielders' names, the phrase roll and the writing of a
// line. Rolls come from the wording stream, so a game told and the same
// game quick-played end alike.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "game/engine/game.h"

namespace tvr {

// `LoadBatterName`: CurrentBatterName := the batter at the plate,
// CurrentBatterNameLength := its trimmed length.
void LoadBatterName(Game& g);
// A lineup name as the lines show it: trimmed, then its last
// CurrentBatterNameLength - 2 characters (the name less its prefix while
// the length is the name's own).
std::string ShownName(const Game& g, std::string_view lineupName);
// The batter's shown name.
std::string ShownBatterName(const Game& g);

// `PhraseRoll`: a draw 0 .. width-1 of the wording stream, kept in
// PhraseRollValue.
int16_t PhraseRoll(Game& g, int width = 100);

// FielderPosition[0] := the position and FielderName := that fielder.
void LoadFielder(Game& g, int16_t position);
// FielderName trimmed.
std::string FielderShownName(const Game& g);

// A line built from a template: each "{X}" token replaced by its text.
std::string Compose(std::string_view line, std::initializer_list<std::pair<std::string_view, std::string_view>> fills);

// One line of play-by-play.
void Announce(Game& g, const std::string& line);

}  // namespace tvr
