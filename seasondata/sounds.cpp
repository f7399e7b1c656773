#include "seasondata/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "rules/sound_files.h"

namespace tvr::demo {
namespace {

namespace fs = std::filesystem;

using Samples = std::vector<double>;  // -1 .. 1

constexpr double kTwoPi = 2 * std::numbers::pi;

// A noise source of its own, so that the sounds do not depend on the seed
// of the season or on the library's random engines.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
  }

 private:
  uint32_t state_;
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kSoundRate), 0.0); }

double Time(size_t i) { return static_cast<double>(i) / kSoundRate; }

// Adds `burst` into `into` from `at` seconds on.
void MixAt(Samples& into, const Samples& burst, double at) {
  const size_t start = static_cast<size_t>(at * kSoundRate);
  for (size_t i = 0; i < burst.size() && start + i < into.size(); ++i) into[start + i] += burst[i];
}

// Noise through a one-pole low-pass filter: `smoothing` near 1 keeps only
// the low rumble, near 0 the hiss.
Samples FilteredNoise(double seconds, double smoothing, uint32_t seed) {
  Noise noise(seed);
  Samples out = Silence(seconds);
  double level = 0;
  for (double& v : out) {
    level = smoothing * level + (1 - smoothing) * noise.Next();
    v = level;
  }
  return out;
}

// A click of the dice on the board: a few milliseconds of bright noise.
Samples Click(uint32_t seed, double loudness) {
  Samples click = FilteredNoise(0.03, 0.2, seed);
  for (size_t i = 0; i < click.size(); ++i) click[i] *= loudness * std::exp(-Time(i) * 180);
  return click;
}

Samples Dice() {
  Samples out = Silence(0.5);
  const double at[] = {0.00, 0.06, 0.11, 0.19, 0.24, 0.33, 0.41};
  for (size_t k = 0; k < std::size(at); ++k) MixAt(out, Click(17 + static_cast<uint32_t>(k), 0.9 - 0.1 * k), at[k]);
  return out;
}

// The crack of the bat: a sharp burst over two ringing tones.
Samples Bat() {
  Samples out = Silence(0.35);
  MixAt(out, Click(5, 1.0), 0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    out[i] += 0.5 * std::exp(-t * 30) * (std::sin(kTwoPi * 1100 * t) + 0.6 * std::sin(kTwoPi * 2350 * t));
  }
  return out;
}

// A cannon: a low boom and its rumble.
Samples BigGun() {
  Samples out = FilteredNoise(1.2, 0.97, 31);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i);
    out[i] = std::exp(-t * 4) * (6 * out[i] + 0.7 * std::sin(kTwoPi * (60 - 20 * t) * t));
  }
  MixAt(out, Click(32, 0.8), 0);
  return out;
}

// The charge: the bugle's six notes, the last one held. The second version
// is the organ's, with fuller tones.
Samples Charge(bool organ) {
  struct Note {
    double hertz, seconds;
  };
  const Note notes[] = {{392.0, 0.14}, {523.25, 0.14}, {659.25, 0.14}, {783.99, 0.28}, {659.25, 0.14}, {783.99, 0.7}};
  Samples out;
  for (const Note& n : notes) {
    Samples note = Silence(n.seconds);
    for (size_t i = 0; i < note.size(); ++i) {
      const double t = Time(i);
      const double attack = std::min(1.0, t * 60), release = std::min(1.0, (n.seconds - t) * 40);
      const double phase = kTwoPi * n.hertz * t;
      const double tone = organ ? std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.33 * std::sin(3 * phase)
                                : std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.2 * std::sin(4 * phase);
      note[i] = 0.45 * attack * std::max(0.0, release) * tone;
    }
    out.insert(out.end(), note.begin(), note.end());
  }
  return out;
}

// A crowd: rumbling noise that swells and fades, with a flutter of voices.
Samples Crowd(double seconds, double swell, double flutter, uint32_t seed) {
  Samples out = FilteredNoise(seconds, 0.85, seed);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = Time(i) / seconds;
    const double envelope = std::sin(std::numbers::pi * std::pow(t, swell));
    out[i] *= 3.5 * envelope * (1 + 0.25 * std::sin(kTwoPi * flutter * Time(i)));
  }
  return out;
}

// Scaled to a peak of nine tenths, as 16-bit samples.
std::string WaveFile(const Samples& samples) {
  double peak = 0;
  for (double v : samples) peak = std::max(peak, std::abs(v));
  const double scale = peak > 0 ? 0.9 / peak : 0;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes;
  auto text = [&](const char* four) { bytes.append(four, 4); };
  auto u32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  text("RIFF");
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kSoundRate);
  u32(kSoundRate * 2);  // bytes per second
  u16(2);               // bytes per sample
  u16(16);              // bits per sample
  text("data");
  u32(dataBytes);
  for (double v : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * scale * 32767))));
  return bytes;
}

struct SoundFile {
  std::string_view name;
  std::function<Samples()> make;
};

}  // namespace

void WriteGameSounds(const fs::path& dataRoot) {
  const SoundFile files[] = {
      {sounds::kDiceRoll, Dice},
      {sounds::kCharge, [] { return Charge(false); }},
      {sounds::kChargeAgain, [] { return Charge(true); }},
      {sounds::kCrowdCheer, [] { return Crowd(1.6, 0.6, 5.0, 41); }},
      {sounds::kCrowdRoar, [] { return Crowd(2.2, 0.4, 3.0, 42); }},
      {sounds::kCrowdGroan, [] { return Crowd(1.4, 1.6, 1.5, 43); }},
      {sounds::kBatCrack, Bat},
      {sounds::kBigGun, BigGun},
  };
  static_assert(std::size(files) == sounds::kAll.size(), "a sound of GAME without its file");
  for (const SoundFile& f : files) WriteFileAtomically(dataRoot / std::string(f.name), WaveFile(f.make()));
}

}  // namespace tvr::demo
