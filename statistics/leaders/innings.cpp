#include "statistics/leaders/innings.h"

#include <cmath>
#include <cstdint>

namespace tvr::stats {

float RoundInningsPitched(float innings) {
  // The whole part is truncated toward zero as a 16-bit integer.
  const float whole = static_cast<float>(static_cast<int16_t>(std::trunc(innings)));
  const float fraction = innings - whole;
  struct Band {
    float low, high, added;
  };
  static constexpr Band kBands[] = {
      {0.0f, 0.1f, 0.0f},   // no out past the whole innings
      {0.2f, 0.4f, 0.33f},  // one out
      {0.5f, 0.7f, 0.67f},  // two outs
      {0.9f, 1.0f, 1.0f},   // three outs short of a whole by rounding
  };
  for (const Band& band : kBands)
    if (fraction >= band.low && fraction <= band.high) return whole + band.added;
  return whole;
}

}  // namespace tvr::stats
