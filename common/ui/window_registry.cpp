/*
 * Decides when two window ids name the same window.
 */
#include "common/ui/window_registry.h"

#include <algorithm>

namespace tvr {

bool SameWindowId(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // Both ends are given, so a mere prefix never matches.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace tvr
