#pragma once
// The two weather dice, white for the tens and black for the units, rolled
// on the window the game is started from. Showing them, the rattle and the
// pause between rolls go through WeatherDiceView; quick play and tests use
// the headless view, which does nothing.

#include <cstdint>

namespace tvr {

class WeatherDiceView {
 public:
  virtual ~WeatherDiceView() = default;
  // White die left, black die right, faces 1..6.
  virtual void ShowFaces(int white, int black) = 0;
  // Blank both dice.
  virtual void Clear() = 0;
  virtual void PlaySound() = 0;
  // A pause long enough to see the blank dice before the next roll.
  virtual void Pause() = 0;
};

class HeadlessWeatherDiceView : public WeatherDiceView {
 public:
  void ShowFaces(int, int) override {}
  void Clear() override {}
  void PlaySound() override {}
  void Pause() override {}
};

// White x 10 + black: 11..16, 21..26, ..., 61..66.
struct WeatherDice {
  int16_t WhiteDieValue = 0;
  int16_t BlackDieValue = 0;
  int16_t WeatherDiceValue = 0;
};

}  // namespace tvr
