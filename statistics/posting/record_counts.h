#pragma once
// Counting one more into a 16-bit field of a statistics record. A count that
// would pass 32767 is refused rather than wrapped, so the posting it belongs
// to is refused whole.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tvr::stats {

inline void CountOne(int16_t& field, const char* what) {
  if (field == INT16_MAX) throw std::overflow_error(std::string("the count of ") + what + " would pass 32767");
  ++field;
}

}  // namespace tvr::stats
