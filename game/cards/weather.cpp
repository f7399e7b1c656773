/*
 * Turns a weather record into two kinds of text, a wind sentence and a full announcement, and into
 * small adjustments for flies and pitchers. The adjustments come from tables: a band lookup turns
 * speed or temperature into points, and a direction table gives the field and the sign, so a wind
 * effect is the gust plus sign times points. Two wind routines share those tables: one judges a
 * single fly and can hand back the caller's old value, the other gives one figure for the game.
 * Nothing is kept between calls.
 */
#include "game/cards/weather.h"

#include <limits>

#include "common/formats/season_catalogue.h"
#include "common/storage/file_io.h"

namespace tvr {

namespace {

// The wind sentences by direction 0..8; 1..8 are followed by the speed.
constexpr const char* kWindSentences[] = {
    "There is no wind",
    "The wind is blowing out to left at ",
    "The wind is blowing out to center at ",
    "The wind is blowing out to right at ",
    "The wind is blowing left to right at ",
    "The wind is blowing in from left at ",
    "The wind is blowing in from center at ",
    "The wind is blowing in from right at ",
    "The wind is blowing from right to left at ",
};
constexpr int16_t kNoWind = 0;
constexpr int16_t kCrosswindLeftToRight = 4;
constexpr int16_t kCrosswindRightToLeft = 8;

// The field each straight wind blows out toward (+1) or in from (-1).
struct StraightWind {
  int16_t direction;
  int16_t field;  // fielder position 7, 8 or 9
  int16_t sign;
};
constexpr StraightWind kStraightWinds[] = {
    {1, 7, +1}, {2, 8, +1}, {3, 9, +1}, {5, 7, -1}, {6, 8, -1}, {7, 9, -1},
};

// Speed bands of a straight wind: the number of points a fly moves.
struct SpeedBand {
  // Both ends belong to the band. Values are whole numbers, so 5..9 followed by 10..14 leaves no
  // gap.
  int16_t from;
  int16_t to;
  int16_t points;
};
constexpr SpeedBand kStraightWindBands[] = {{5, 9, 1}, {10, 14, 2}, {15, 19, 3}, {20, 24, 4}, {25, 30, 5}};
constexpr int16_t kCalmUpTo = 4;

// A crosswind helps the field it blows toward and hurts the one it comes from.
constexpr StraightWind kCrosswinds[] = {
    {kCrosswindLeftToRight, 7, -1},
    {kCrosswindLeftToRight, 9, +1},
    {kCrosswindRightToLeft, 9, -1},
    {kCrosswindRightToLeft, 7, +1},
};
// The last band is open upward, so a crosswind of 31 mph still counts 2, while a straight wind
// above 30 is in no band.
constexpr SpeedBand kCrosswindBands[] = {{10, 19, 1}, {20, std::numeric_limits<int16_t>::max(), 2}};

// Temperature bands up to 90 degrees; above that the time of day decides.
constexpr SpeedBand kTemperatureBands[] = {{56, 77, 2}};
// Strictly above: 90 itself goes to the bands, matches none and gives 0.
constexpr int16_t kHotAbove = 90;
constexpr int16_t kHotDayAdjustment = -4;
constexpr int16_t kHotNightAdjustment = -2;

// Returns the points of the first band holding the value: 12 in the straight-wind bands falls in
// 10..14 and gives 2. An empty result means no band, which callers treat in different ways.
std::optional<int16_t> BandPoints(const SpeedBand* begin, const SpeedBand* end, int16_t value) {
  for (const SpeedBand* b = begin; b != end; ++b)
    if (value >= b->from && value <= b->to) return b->points;
  return std::nullopt;
}

std::optional<int16_t> StraightWindPoints(int16_t speed) {
  return BandPoints(std::begin(kStraightWindBands), std::end(kStraightWindBands), speed);
}

// Null for no wind, for the two crosswinds and for an unknown direction. The pointer refers to the
// constant table, so it stays valid and is not to be freed.
const StraightWind* FindStraightWind(int16_t direction) {
  for (const StraightWind& w : kStraightWinds)
    if (w.direction == direction) return &w;
  return nullptr;
}

// Left to right at 19 mph with a gust of 5 gives the right fielder 5 + 1 * 1 = 6. The gust is
// dropped along with the wind when the speed is below 10 or the fielder is in center: both give
// plain 0.
int16_t CrosswindEffect(int16_t direction, int16_t speed, int16_t fielder, int16_t gust) {
  auto points = BandPoints(std::begin(kCrosswindBands), std::end(kCrosswindBands), speed);
  if (!points) return 0;
  for (const StraightWind& w : kCrosswinds)
    if (w.direction == direction && w.field == fielder) return static_cast<int16_t>(gust + w.sign * *points);
  return 0;
}

}  // namespace

std::string GetWindText(const WeatherRecord& weather) {
  const int16_t d = weather.WindDirection;
  if (d == kNoWind) return kWindSentences[0];
  // Keeps the index below inside the nine sentences.
  if (d < 1 || d > 8) return "";
  return std::string(kWindSentences[d]) + std::to_string(weather.WindSpeed) + " mph";
}

std::string WeatherAnnouncementText(const WeatherRecord& weather) {
  // The time of day goes in as stored, blanks and all: "DAY" is followed by
  // three blanks before "GAME", "NIGHT" by one.
  std::string line =
      "THE WEATHER FOR THIS " + weather.TimeOfDay + " GAME HERE AT " + TrimBlanks(weather.ParkName) + "....";
  // An unknown direction adds no wind sentence, and the temperature follows directly.
  const int16_t d = weather.WindDirection;
  if (d == kNoWind)
    line += "There is no wind....";
  else if (d >= 1 && d <= 8)
    line += std::string(kWindSentences[d]) + std::to_string(weather.WindSpeed) + " mph....";
  line += "The temperature is " + std::to_string(weather.Temperature) + " degrees....";
  return line;
}

int16_t GetCrosswindLeftToRightEffect(int16_t windSpeed, int16_t fielderPosition, int16_t windGustAdjustment) {
  return CrosswindEffect(kCrosswindLeftToRight, windSpeed, fielderPosition, windGustAdjustment);
}

int16_t GetCrosswindRightToLeftEffect(int16_t windSpeed, int16_t fielderPosition, int16_t windGustAdjustment) {
  return CrosswindEffect(kCrosswindRightToLeft, windSpeed, fielderPosition, windGustAdjustment);
}

int16_t ComputeWindEffect(const WeatherRecord& weather, int16_t fielderPosition, int16_t windGustAdjustment,
                          int16_t windEffect) {
  const int16_t d = weather.WindDirection, speed = weather.WindSpeed, g = windGustAdjustment;
  // Crosswinds are settled before the calm check, so at 3 mph they give 0 and not the gust.
  if (d == kCrosswindLeftToRight) return GetCrosswindLeftToRightEffect(speed, fielderPosition, g);
  if (d == kCrosswindRightToLeft) return GetCrosswindRightToLeftEffect(speed, fielderPosition, g);
  // In a calm the gust alone counts, whatever the fielder and whatever the remaining direction.
  if (speed >= 0 && speed <= kCalmUpTo) return g;
  auto points = StraightWindPoints(speed);
  const StraightWind* w = FindStraightWind(d);
  // Out to center at 20 mph with a gust of 5 gives the center fielder 5 + 4 = 9.
  if (points && w && w->field == fielderPosition) return static_cast<int16_t>(g + w->sign * *points);
  return windEffect;
}

int16_t GetWindEffect(const WeatherRecord& weather, int16_t fielderPosition, int16_t windGustAdjustment) {
  const int16_t d = weather.WindDirection, speed = weather.WindSpeed;
  if (d == kCrosswindLeftToRight || d == kCrosswindRightToLeft)
    return ComputeWindEffect(weather, fielderPosition, windGustAdjustment, 0);
  auto points = StraightWindPoints(speed);
  const StraightWind* w = FindStraightWind(d);
  // Speeds 0..4 are in no band, so a calm gives 0 here, where the single-fly routine gives the
  // gust.
  if (!points || !w) return 0;
  return static_cast<int16_t>(windGustAdjustment + w->sign * *points);
}

int16_t ComputeTemperatureEnduranceAdjustment(int16_t temperature, std::string_view timeOfDay) {
  if (temperature > kHotAbove)
    return EqualsIgnoreCase(TrimBlanks(timeOfDay), "DAY") ? kHotDayAdjustment : kHotNightAdjustment;
  return BandPoints(std::begin(kTemperatureBands), std::end(kTemperatureBands), temperature).value_or(0);
}

std::string GetSeasonYear(int leagueSeasonCode) {
  auto season = FindLeagueSeason(leagueSeasonCode);
  return season ? std::to_string(season->year) : std::string();
}

}  // namespace tvr
