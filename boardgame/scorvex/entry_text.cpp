/*
 * Filters what an entry box may hold and converts between typed text, 16-bit counts, thirds of an
 * inning and the stored float form. Typed innings are worked out in integers from their digits,
 * while stored innings go through float bands. Both end as InningsThirds, so they can be added
 * exactly before InningsValue and FormatInnings turn the sum back into a value and a text.
 */
#include "boardgame/scorvex/entry_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/formats/number_format.h"

namespace tvr::board {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Outs past the whole innings for a fraction given as digits after the point
// (read exactly: "2" is 2/10, "333" is 333/1000). Bounds are inclusive.
int OutsOfFraction(std::string_view digits, bool* wholeInning) {
  *wholeInning = false;
  // numerator / 10^n, compared with tenths as numerator * 10 against tenths * 10^n.
  long long numerator = 0, scale = 1;
  // Twelve digits keep scale at 10^12 and the products below at 10^13 or less, well inside 64
  // bits; later digits are ignored.
  for (char c : digits.substr(0, 12)) {
    numerator = numerator * 10 + (c - '0');
    scale *= 10;
  }
  const auto tenths = [&](int t) { return static_cast<long long>(t) * scale; };
  // Both sides are scaled to integers. For "45", 450 lies above tenths(4) = 400 and below
  // tenths(5) = 500, so it falls between bands and gives no out.
  const long long n10 = numerator * 10;
  struct Band {
    int lowTenths, highTenths, outs;
  };
  static constexpr Band kBands[] = {
      {0, 1, 0},   // a fraction up to .1: no out
      {2, 4, 1},   // .2 to .4: one out
      {5, 7, 2},   // .5 to .7: two outs
      {9, 10, 3},  // .9 and above: a whole inning
  };
  for (const Band& b : kBands)
    if (n10 >= tenths(b.lowTenths) && n10 <= tenths(b.highTenths)) {
      // A whole inning is reported through the flag with 0 outs, so the caller carries it into the
      // innings.
      if (b.outs == 3) *wholeInning = true;
      return b.outs == 3 ? 0 : b.outs;
    }
  return 0;  // between the bands
}

}  // namespace

bool EntryAccepts(EntryKind kind, int maxLength, std::string_view text) {
  if (static_cast<int>(text.size()) > maxLength) return false;
  // Characters are judged one by one without regard to position, so "1..2" passes here and is left
  // for the parser to refuse.
  for (char c : text) {
    if (IsDigit(c)) continue;
    if (c == '-' && kind != EntryKind::Digits) continue;
    if (c == '.' && kind == EntryKind::DigitsMinusPoint) continue;
    return false;
  }
  return true;
}

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += text[i];
  }
  // A lone sign or point has no digit and counts as 0.
  return digits ? std::strtod(number.c_str(), nullptr) : 0.0;
}

std::optional<int16_t> EntryCount(std::string_view text) {
  const double value = std::nearbyint(LeadingNumber(text));
  // The range is tested after rounding: 32767.4 fits, but 32767.5 rounds to 32768 and is refused.
  if (value < -32768.0 || value > 32767.0) return std::nullopt;
  return RoundToInt16(LeadingNumber(text));
}

std::optional<InningsThirds> ParseTypedInnings(std::string_view text) {
  if (text.empty()) return InningsThirds{};
  bool negative = false;
  // The sign comes off first and is applied to the finished thirds, so "-1.2" is 4 thirds negated,
  // -4.
  if (text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  // Refuses "." and "-", while ".2" and "7." each have one part and go on.
  if (whole.empty() && fraction.empty()) return std::nullopt;
  // A second point or a second minus ends up inside a part and fails here as a non-digit.
  for (std::string_view part : {whole, fraction})
    for (char c : part)
      if (!IsDigit(c)) return std::nullopt;
  // Five digits give at most 99999 innings, about 300000 thirds, which fits 32 bits.
  if (whole.size() > 5) return std::nullopt;
  long long innings = 0;
  for (char c : whole) innings = innings * 10 + (c - '0');
  bool wholeInning = false;
  const int outs = OutsOfFraction(fraction, &wholeInning);
  // "45.999" sets the flag with no outs: (45 + 1) * 3 = 138.
  const long long thirds = (innings + (wholeInning ? 1 : 0)) * 3 + outs;
  return InningsThirds{static_cast<int32_t>(negative ? -thirds : thirds)};
}

InningsThirds StoredInnings(float innings) {
  // The stored .33 and .67 lie inside the bands, so the float bounds never
  // decide a value the files hold.
  const float whole = static_cast<float>(static_cast<int32_t>(std::trunc(innings)));
  // 10.67 leaves about .67, two outs, so the result is 10 * 3 + 2 = 32 thirds.
  const float f = innings - whole;
  int outs = 0;
  if (f >= 0.2f && f <= 0.4f) outs = 1;
  if (f >= 0.5f && f <= 0.7f) outs = 2;
  if (f >= 0.9f && f <= 1.0f) outs = 3;
  return InningsThirds{static_cast<int32_t>(whole) * 3 + outs};
}

float InningsValue(InningsThirds innings) {
  static constexpr float kOuts[] = {0.0f, 0.33f, 0.67f};
  const int32_t whole = innings.thirds / 3;
  int32_t outs = innings.thirds % 3;
  // Division truncates toward zero and the remainder keeps the sign: -4 thirds is -1 and -1,
  // giving -1.33. The negated remainder keeps the index in range.
  if (outs < 0) return static_cast<float>(whole) - kOuts[-outs];
  return static_cast<float>(whole) + kOuts[outs];
}

std::string FormatInnings(float innings) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(innings));
  std::string text = buffer;
  // Only a zero at the very start goes: "0.33" becomes ".33", while "10.33" stays. The next line
  // does the same behind a minus sign.
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

}  // namespace tvr::board
