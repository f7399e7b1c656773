/*
 * Rounds numbers and turns them into text, each format refining the one before: fixed decimals,
 * then no leading zero, then no trailing zeros, then a point that is always kept.
 */
#include "common/formats/number_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace tvr {

// nearbyint follows the current rounding mode, which is half to even unless the program changes
// it.
long RoundHalfEven(double value) { return static_cast<long>(std::nearbyint(value)); }

int16_t RoundToInt16(double value) {
  long v = RoundHalfEven(value);
  if (v < std::numeric_limits<int16_t>::min()) v = std::numeric_limits<int16_t>::min();
  if (v > std::numeric_limits<int16_t>::max()) v = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(v);
}

std::string FormatFixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  // A value that rounds to nothing shows no sign ("0.0", not "-0.0").
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FormatRate(double value, int decimals) {
  std::string s = FormatFixed(value, decimals);
  // Only a zero before the point goes; "10.5" starts with neither prefix and stays.
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

std::string FormatUpTo(double value, int decimals) {
  std::string s = FormatRate(value, decimals);
  // Without a point the zeros belong to the number: 10 with no decimals must not become "1".
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // Zero with two decimals goes from ".00" to "." to an empty text.
  if (s.empty() || s == "-") return "0";
  return s;
}

std::string FormatUpToWithPoint(double value, int decimals) {
  const std::string s = FormatUpTo(value, decimals);
  if (s == "0") return ".";
  return s.find('.') == std::string::npos ? s + "." : s;
}

}  // namespace tvr
