#pragma once
// Invented player names. A name is drawn from plain first-name and surname
// lists; a player's code, as rosters, lineups and file names carry it, is
// the first initial, a period and the surname in capitals ("J.BARKER"), so
// that the two-character prefix that lines and narration drop is "J.".

#include <span>
#include <string>
#include <string_view>

#include "common/process/random_source.h"

namespace tvr::demo {

struct PersonName {
  std::string first;  // "James"
  std::string last;   // "Barker"
};

std::span<const char* const> FirstNames();
std::span<const char* const> LastNames();

PersonName DrawPersonName(RandomSource& rng);

// "J.BARKER": the code of rosters, lineups and file names.
std::string PlayerCode(const PersonName& name);
// "James Barker": the name printed on the cards.
std::string CardName(const PersonName& name);

}  // namespace tvr::demo
