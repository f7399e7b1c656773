/*
 * Supplies the programs' random draws, either from a seeded generator or from a script of fixed
 * values. Below is built on Uniform unless a source replaces it, as the scripted one does.
 * SeedForRun picks the seed, repeatable when TVR_SEED is set.
 */
#include "common/process/random_source.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tvr {

int RandomSource::Below(int n) {
  if (n <= 0) throw std::invalid_argument("a draw needs at least one outcome");
  int v = static_cast<int>(Uniform() * n);
  // Keeps the result within 0..n-1 even for a Uniform of 1.0: with n = 6, 0.5 gives 3 and 1.0
  // gives 5.
  return v >= n ? n - 1 : v;
}

static uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

SeededRandom::SeededRandom(uint64_t seed) {
  // Each call advances the local seed, so the state words differ and cannot all be zero, a state
  // the generator would never leave.
  for (auto& s : s_) s = SplitMix(seed);
}

static inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t SeededRandom::NextBits() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  // Taken before s_[1] changes below; the order of these steps is part of the generator.
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The top 53 bits fit a double exactly, so the result stays below 1.
double SeededRandom::Uniform() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

double ScriptedRandom::Uniform() {
  if (draws_.empty()) throw std::logic_error("scripted random source ran out of draws");
  int v = draws_.front();
  draws_.pop_front();
  if (v < 0 || v >= 100) throw std::logic_error("a scripted uniform draw is given in hundredths (0..99)");
  return v / 100.0;
}

// The scripted value is the outcome itself, not hundredths: 3 gives 3 here but 0.03 from Uniform.
int ScriptedRandom::Below(int n) {
  if (draws_.empty()) throw std::logic_error("scripted random source ran out of draws");
  int v = draws_.front();
  draws_.pop_front();
  if (v < 0 || v >= n)
    throw std::logic_error("scripted draw " + std::to_string(v) + " does not fit a draw below " + std::to_string(n));
  return v;
}

uint64_t SeedForRun(std::string_view workId) {
  const char* fixed = std::getenv("TVR_SEED");
  uint64_t x;
  if (fixed && *fixed) {
    x = std::strtoull(fixed, nullptr, 10);
    // FNV-1a of the work id, folded into the seed.
    uint64_t h = 1469598103934665603ULL;
    // Gives each work id its own draws under one fixed seed.
    for (unsigned char c : workId) {
      h ^= c;
      h *= 1099511628211ULL;
    }
    x ^= h;
  } else {
    x = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    x ^= static_cast<uint64_t>(::getpid()) << 32;
  }
  return SplitMix(x);
}

}  // namespace tvr
