#pragma once
// Colours for the screen's Qt-free parts: as red, green and blue, and the
// window designs' &H00BBGGRR& numbers used by the main window.

#include <cstdint>

namespace tvr {

struct Rgb {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kGreen = 0x0000FF00;
inline constexpr uint32_t kYellow = 0x0000FFFF;
inline constexpr uint32_t kRed = 0x000000FF;
inline constexpr uint32_t kDarkBlue = 0x00800000;
inline constexpr uint32_t kDarkRed = 0x00000080;
inline constexpr uint32_t kWindowGreen = 0x00008000;
inline constexpr uint32_t kBlack = 0x00000000;
inline constexpr uint32_t kLightBlue = 0x00FFC0C0;
}  // namespace colours

}  // namespace tvr
