#pragma once
// The closing lines from the top of the 2nd to the top of the 9th that name
// both clubs by their cities, what the side at bat scored, the side coming up
// in which half-inning and the score. The double-play line and the down
// phrasing share them, each with its own openers: {open1} opens the line of a
// half-inning without runs, {open2} every other.

#include <span>
#include <string>

#include "game/announcer/out_line_rows.h"

namespace tvr::out_line {

std::span<const Closing> ComingUpClosings();

// The words for the half-inning that follows InningValue 1.0 .. 8.0
// ("BOTTOM HALF OF THE SECOND" ..); empty elsewhere.
std::string ComingUpNextWords(float inningValue);

}  // namespace tvr::out_line
