#pragma once
// What Scorvex's entry boxes accept and how their texts become numbers. Every
// value a user types is a number in a text box; a box admits digits, or
// digits and minus, or digits, minus and point, up to its length. The same
// rule judges a whole text, so a pasted text is held to what typing allows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvr::board {

enum class EntryKind {
  Digits,            // "0".."9"
  DigitsMinus,       // and "-"
  DigitsMinusPoint,  // and "-" and "."
};

// True when every character of `text` is one the kind admits and the text is
// no longer than `maxLength`.
bool EntryAccepts(EntryKind kind, int maxLength, std::string_view text);

// The number at the start of a text (blanks skipped, an optional sign,
// digits with an optional fraction); 0 when there is none.
double LeadingNumber(std::string_view text);

// The box's number rounded to a 16-bit integer, halves to even; an empty box
// counts 0. Nothing when the number does not fit 16 bits.
std::optional<int16_t> EntryCount(std::string_view text);

// Innings pitched as thirds of an inning. A typed value is read exactly from
// its decimal text: the whole innings, and the fraction mapped by bands
// (up to .1 none, .2 to .4 one out, .5 to .7 two outs, .9 and above a whole
// inning, anything between the bands none). So "6.2" and "45.2" both give
// one out past the whole innings.
struct InningsThirds {
  int32_t thirds = 0;
  bool operator==(const InningsThirds&) const = default;
};

// The typed innings, or nothing when the text is not a number: an optional
// minus, digits, and at most one point with digits around it ("6.2", "7",
// ".2", "-1"). An empty text is 0 innings.
std::optional<InningsThirds> ParseTypedInnings(std::string_view text);

// Season innings as the files keep them (whole innings plus .33 or .67), read
// by the same bands from the 32-bit value.
InningsThirds StoredInnings(float innings);

// Thirds as the files keep them: 17 and one out is 17.33f.
float InningsValue(InningsThirds innings);

// "##.00": two decimals, no digit before the point below 1 (".00", "7.00").
std::string FormatInnings(float innings);

}  // namespace tvr::board
