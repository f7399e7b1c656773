#pragma once
// Every pause, tick and timer of a game on the screen, in milliseconds, in
// one place. The play-by-play and chart pauses are the user's (the file
// PlaySpeed, the Game Settings window); the rest are fixed. None of them
// touches a game's outcome: quick play takes no pause at all.

#include <cstdint>

namespace tvr {

// ---- The user's speeds (AnnouncerSpeed, ChartSpeed).
// Taken when the file PlaySpeed is missing, damaged or out of range.
inline constexpr int32_t kDefaultAnnouncerSpeed = 500;
inline constexpr int32_t kDefaultChartSpeed = 300;
// What the file and the Game Settings window's bars accept, and one step of
// a bar.
inline constexpr int32_t kMinPlaySpeed = 100;
inline constexpr int32_t kMaxPlaySpeed = 5000;
inline constexpr int32_t kPlaySpeedStep = 100;
// AnnouncerSpeed and ChartSpeed of quick play: the mark that nothing is shown.
inline constexpr int32_t kQuickPlaySpeed = 1;

// ---- The dice.
// One frame of the dice animation: the dice timer's tick.
inline constexpr int16_t kDiceTick = 64;
// A frame of the black die, which marks its roll's cell on the hitter card.
inline constexpr int16_t kCardCellTick = 300;

// ---- The windows.
// Typewriter mode: one character of a play-by-play line.
inline constexpr int kTypewriterCharacter = 100;
// The main window's clock shows minutes.
inline constexpr int kClockInterval = 60000;
// A sound never holds the game longer than this, whatever the device does.
inline constexpr int kLongestSound = 15000;

}  // namespace tvr
