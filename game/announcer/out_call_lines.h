#pragma once
// The line tables of the slow-roller, air-out and dropped-ball calls: a
// band of phrase rolls and the lines it writes. A text may name
//   {B}  the batter (his shown name, by CurrentBatterNameLength),
//   {F}  the fielder loaded last,
//   {1} {2} {3}  the runners on first, second and third, by surname,
// all as they stand when the line is written.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/engine/game.h"

namespace tvr::out_calls {

// One line; `load` (a position, when not 0) is the fielder loaded just
// before it, so that {F} names him.
struct CallLine {
  const char* text = nullptr;
  int16_t load = 0;
};
using CallLines = std::array<CallLine, 4>;

// The rolls up to `last` (from the band before it) and their lines.
// `tellsOut`: the lines end by telling the out, which spares the out line
// at fewer than two outs. `endsHere`: an opener that catches the ball
// itself; no second roll follows.
struct CallBand {
  int16_t last;
  CallLines lines;
  bool tellsOut = false;
  bool endsHere = false;
};
using CallBands = std::span<const CallBand>;

// The band of `roll`: the first whose last roll is at least it.
const CallBand& BandOf(CallBands bands, int16_t roll);

// The text with its names filled in.
std::string Fill(Game& g, const char* text);
// Writes the lines in order (none in quick play), loading each line's
// fielder first.
void SayLines(Game& g, const CallLines& lines);
// A roll of the wording stream and the lines of its band: the band.
const CallBand& SayBandOfRoll(Game& g, CallBands bands);

}  // namespace tvr::out_calls
