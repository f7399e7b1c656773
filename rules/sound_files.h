#pragma once
// The sounds GAME plays, by the names of their files in the data root (the
// programs' current folder). The demo maker writes a file for each.

#include <array>
#include <string_view>

namespace tvr::sounds {

inline constexpr std::string_view kDiceRoll = "dice.wav";
// The rally of the bottom of the seventh: one of the two charges.
inline constexpr std::string_view kCharge = "Charge.wav";
inline constexpr std::string_view kChargeAgain = "Chargea.wav";
// The crowd: two cheers for the home club (after a rally's charge, a home
// run, the home club's win) and a groan for the visitors' home run or win.
inline constexpr std::string_view kCrowdCheer = "crowd2.wav";
inline constexpr std::string_view kCrowdRoar = "crowd3.wav";
inline constexpr std::string_view kCrowdGroan = "crowd4.wav";
// A home run's bat, and the cannon of a big one and of the home club's win.
inline constexpr std::string_view kBatCrack = "batmono.wav";
inline constexpr std::string_view kBigGun = "biggun.wav";

inline constexpr std::array<std::string_view, 8> kAll = {kDiceRoll,  kCharge,     kChargeAgain, kCrowdCheer,
                                                         kCrowdRoar, kCrowdGroan, kBatCrack,    kBigGun};

}  // namespace tvr::sounds
