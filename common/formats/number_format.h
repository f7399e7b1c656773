#pragma once
// Rounding and number texts used across the programs.

#include <cstdint>
#include <string>

namespace tvr {

// Rounds half to even, as the original's integer conversion does (2.5 -> 2, 3.5 -> 4).
long RoundHalfEven(double value);
// The same into a 16-bit integer, clamped to its range.
int16_t RoundToInt16(double value);
// A rate such as a batting average: three decimals without the leading
// zero (".287", "1.000").
std::string FormatRate(double value, int decimals = 3);
// Fixed decimals with the leading zero kept ("3.45", "0.50").
std::string FormatFixed(double value, int decimals);
// At most `decimals` decimals, without trailing zeros, a bare point or the
// leading zero: "9", "6.33", ".5", "-2.5"; 0 gives "0".
std::string FormatUpTo(double value, int decimals);
// At most `decimals` decimals without trailing zeros or the leading zero,
// the point always kept: "7.", "6.67", ".33"; 0 gives "." alone.
std::string FormatUpToWithPoint(double value, int decimals);

}  // namespace tvr
