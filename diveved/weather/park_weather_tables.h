#pragma once
// The ballparks of every club by league-season and the weather of each park
// by month, as data. park_weather.cpp reads them; only what no row can hold
// (the folders shared between clubs, the Dodgers' two leagues) is code.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace tvr {

// One park-and-weather generator per club. Clubs that shared a park in older
// seasons use the owner's generator (Athletics of 1956-64 the Royals', ...).
// clang-format off
enum class Club : uint8_t {
  Angels, BlueJays, Cardinals, Cubs, Phillies, RedSox, WhiteSox, Yankees, Astros, Athletics, Braves, Brewers,
  Dodgers, Giants, Tigers, Twins, Expos, Mariners, Marlins, Mets, Orioles, Padres, Pirates, Rangers, Reds,
  Senators, Indians, Rockies, Royals, Diamondbacks, DevilRays,
};
// clang-format on
inline constexpr int kClubCount = 31;

// A park's weather by month. The domes give 72 degrees and no wind in every
// month, some after showing the weather dice, some without rolling them.
// clang-format off
enum class Climate : uint8_t {
  DomeRolled, DomeUnrolled, Angels, BlueJays, Cardinals, Cubs, Phillies, RedSox, WhiteSox, Yankees,
  MinuteMaidPark, Athletics, Braves, Dodgers, Tigers, ColtStadium, CountyStadium, Candlestick, MillerPark,
  PacBell, ParcJarry, SafecoField, Marlins, Mets, Orioles, Padres, Pirates, Rangers, Reds, Senators, Indians,
  Rockies, Royals, BankOneBallPark,
};
// clang-format on

// League-season codes 1..22 as bits.
using SeasonSet = uint32_t;
constexpr SeasonSet Seasons(std::initializer_list<int> codes) {
  SeasonSet s = 0;
  for (int c : codes) s |= SeasonSet{1} << c;
  return s;
}
constexpr bool InSeasons(SeasonSet s, int code) { return code >= 0 && code < 32 && ((s >> code) & 1) != 0; }

// Months March..October as bits, in the order the month names are compared.
using MonthSet = uint8_t;
inline constexpr MonthSet kMarch = 1, kApril = 2, kMay = 4, kJune = 8, kJuly = 16, kAugust = 32, kSeptember = 64,
                          kOctober = 128;
inline constexpr const char* kMonthNames[8] = {"MARCH", "APRIL",  "MAY",       "JUNE",
                                               "JULY",  "AUGUST", "SEPTEMBER", "OCTOBER"};

enum class RuleKind : uint8_t { Fixed, Uniform, Choice, Dice };

// One cell of a month row: a fixed value, a uniform draw low..high, one draw
// among listed values, or a look-up by the weather dice (DiceRow).
struct Rule {
  RuleKind kind = RuleKind::Fixed;
  int16_t low = 0;
  int16_t high = 0;
  std::array<int16_t, 8> choices{};
  uint8_t choiceCount = 0;
};
constexpr Rule F(int v) { return Rule{RuleKind::Fixed, static_cast<int16_t>(v), static_cast<int16_t>(v), {}, 0}; }
constexpr Rule U(int low, int high) {
  return Rule{RuleKind::Uniform, static_cast<int16_t>(low), static_cast<int16_t>(high), {}, 0};
}
constexpr Rule C(std::initializer_list<int> values) {
  Rule r{RuleKind::Choice, 0, 0, {}, 0};
  for (int v : values) r.choices[r.choiceCount++] = static_cast<int16_t>(v);
  return r;
}
inline constexpr Rule kDice{RuleKind::Dice, 0, 0, {}, 0};

enum WeatherCell : uint8_t { DayTemp, DayWindDir, DayWindMph, NightTemp, NightWindDir, NightWindMph };

struct MonthRow {
  Climate climate;
  MonthSet months;
  std::array<Rule, 6> cells;  // in WeatherCell order, which is also the order of the draws
};

// Which dice a look-up reads: the roll every generator makes first, the
// value of the look-up before, or a new roll shown after the dice are cleared.
enum class DiceRoll : uint8_t { First, Same, Fresh };

inline constexpr bool kCloses = true;
struct DiceRange {
  int16_t low = 0;  // 0 ends the list
  int16_t high = 0;
  int16_t value = 0;
  bool closesRoof = false;  // the half of this cell plays under a closed roof: no wind
};

struct DiceRow {
  Climate climate;
  MonthSet months;
  WeatherCell cell;
  DiceRoll roll;
  std::array<DiceRange, 7> ranges;
};

struct ParkRow {
  Club club;
  SeasonSet seasons;
  const char* park;
  int16_t homeRunFactorRight;
  int16_t homeRunFactorLeft;
  int16_t homeLeague;  // 0 American League park, 1 National League park
};

struct ClubRow {
  Club club;
  const char* folder;           // folder of its weather file, unless a FolderRow says otherwise
  int16_t homeLeague;           // for seasons without a park row
  bool clearsWindSpeed;         // sets the wind speed to 0 before the weather is drawn
  const char* parkEverySeason;  // park name written whatever the season, or nullptr
  Climate climate;              // unless a ClimateRow says otherwise
};

struct FolderRow {
  Club club;
  SeasonSet seasons;
  const char* folder;
};

struct ClimateRow {
  Club club;
  SeasonSet seasons;
  Climate climate;
};

std::span<const ClubRow> ClubRows();
std::span<const FolderRow> FolderRows();
std::span<const ClimateRow> ClimateRows();
std::span<const ParkRow> ParkRows();
std::span<const MonthRow> MonthRows();
std::span<const DiceRow> DiceRows();

}  // namespace tvr
