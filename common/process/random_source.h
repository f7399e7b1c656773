#pragma once
// The random source of a program. It is seeded once; a draw is the integer
// part of r x n for r uniform in [0, 1). Tests script the draws.

#include <cstdint>
#include <deque>
#include <string_view>

namespace tvr {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [0, 1).
  virtual double Uniform() = 0;
  // Integer part of Uniform() * n: 0 .. n-1.
  virtual int Below(int n);
};

// xoshiro256** seeded through splitmix64: the same seed gives the same
// draws on every machine and standard library.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed);
  double Uniform() override;
  uint64_t NextBits();

 private:
  uint64_t s_[4];
};

// Returns the scripted values in order; a draw outside the script, or a
// value that does not fit the draw, throws std::logic_error so a test fails
// loudly instead of playing on with a wrong die.
class ScriptedRandom : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> draws) : draws_(draws) {}
  void Push(int draw) { draws_.push_back(draw); }
  size_t Left() const { return draws_.size(); }
  double Uniform() override;
  int Below(int n) override;

 private:
  std::deque<int> draws_;
};

// The seed of a program run: from the clock, or, when TVR_SEED is set, that
// number mixed with what identifies the work at hand (season code and game
// number), so that an automatic run replays exactly yet every game differs.
uint64_t SeedForRun(std::string_view workId);

}  // namespace tvr
