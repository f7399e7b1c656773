#pragma once
// Innings pitched are kept as sums of 0.333 per out; this snaps such a sum to
// whole innings and thirds.

namespace tvr::stats {

// Whole part plus 0, .33, .67 or 1 by the fraction: 0-0.1, 0.2-0.4, 0.5-0.7,
// 0.9-1 (bounds compared as floats); any other fraction, negative ones
// included, adds 0.
float RoundInningsPitched(float innings);

}  // namespace tvr::stats
