#pragma once
// What the outfield range checks share: the lines of a play with fielders'
// names in them, and the catch of a ball the cards made a hit, with the
// runners tagging up by the field's rules.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "game/engine/game.h"

namespace tvr {

inline constexpr float kRangeCatchEndurance = 0.67f;

// Lines whose "%n" (n a position 1..9) stands for that fielder's name and
// "%B" for the batter's surname. Written outside quick play only;
// FielderPosition[0] and FielderName are as they were afterwards.
void SayRangePlayLines(Game& g, std::initializer_list<const char*> lines);

// A set of lines picked by a die: the first band whose range holds it.
struct DieLines {
  int16_t from;
  int16_t to;
  std::initializer_list<const char*> lines;
};
void SayLinesForDie(Game& g, std::initializer_list<DieLines> bands, int16_t die);

// Tag-ups after a catch, by base state: which runners move up one base (the
// runner on third always scores a sacrifice fly).
inline constexpr uint8_t kSecondTags = 2;
inline constexpr uint8_t kFirstTags = 1;
using TagUps = std::array<uint8_t, 8>;

// The outfielder catches a ball the cards had made a hit: no error check,
// the pitcher's endurance, `lines` told by the decision die (chart 21 with
// the text off), the batting side's hit taken back, the fly-out code before
// a third out, else the tag-ups.
void CatchCountedHit(Game& g, int16_t fielder, std::initializer_list<DieLines> lines, const TagUps& tagUps);

// A range check changed what the card made.
void CountRangePlay(Game& g);

// The first letter of a die split's second result ("(0-4)DBL (5-9)out"
// gives 'o'); '\0' when the text has none.
char DieSplitSecondLetter(std::string_view cell);

}  // namespace tvr
