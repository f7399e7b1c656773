// Every club's generator at the low and high edge of each month's rules,
// written to the club's file, and the values it gives over many seeded games.

#include "diveved/weather/park_weather.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "common/formats/weather_record.h"
#include "common/storage/file_io.h"
#include "common/storage/fingerprint_test_support.h"
#include "diveved/weather/park_weather_tables.h"

namespace tvr {
namespace {

namespace fs = std::filesystem;

// Every draw at its lowest (0) or its highest (n - 1): both dice 1 or both 6.
class EdgeRandom : public RandomSource {
 public:
  explicit EdgeRandom(bool high) : high_(high) {}
  double Uniform() override { return high_ ? 0.999999 : 0.0; }
  int Below(int n) override { return high_ ? n - 1 : 0; }

 private:
  bool high_;
};

class CountingView : public WeatherDiceView {
 public:
  void ShowFaces(int, int) override { ++shown; }
  void Clear() override { ++cleared; }
  void PlaySound() override { ++sounds; }
  void Pause() override {}
  int shown = 0, cleared = 0, sounds = 0;
};

struct EdgeRow {
  Club club;
  int code;
  const char* folder;
  const char* month;
  std::array<int, 6> low;  // day temperature, direction, speed; night the same
  std::array<int, 6> high;
};

// clang-format off
const EdgeRow kEdgeRows[] = {
    /* Angels March */ {Club::Angels, 1, "ANGELS", "MARCH", {69, 2, 4, 69, 2, 4}, {69, 2, 4, 69, 2, 4}},
    /* Angels April */ {Club::Angels, 1, "ANGELS", "APRIL", {73, 2, 4, 73, 2, 4}, {73, 2, 4, 73, 2, 4}},
    /* Angels May */ {Club::Angels, 1, "ANGELS", "MAY", {62, 2, 6, 60, 4, 1}, {73, 2, 10, 72, 2, 11}},
    /* Angels June */ {Club::Angels, 1, "ANGELS", "JUNE", {78, 2, 6, 65, 2, 1}, {78, 2, 6, 76, 4, 10}},
    /* Angels July */ {Club::Angels, 1, "ANGELS", "JULY", {81, 2, 2, 73, 4, 1}, {85, 4, 10, 78, 2, 9}},
    /* Angels August */ {Club::Angels, 1, "ANGELS", "AUGUST", {82, 2, 1, 74, 2, 1}, {86, 2, 7, 84, 4, 4}},
    /* Angels September */ {Club::Angels, 1, "ANGELS", "SEPTEMBER", {77, 2, 1, 71, 2, 1}, {79, 2, 1, 83, 4, 3}},
    /* Angels October */ {Club::Angels, 1, "ANGELS", "OCTOBER", {80, 2, 1, 80, 2, 1}, {80, 2, 1, 80, 2, 1}},
    /* BlueJays March */ {Club::BlueJays, 1, "BLUE JAYS", "MARCH", {70, 0, 0, 70, 0, 0}, {70, 0, 0, 70, 0, 0}},
    /* BlueJays April */ {Club::BlueJays, 1, "BLUE JAYS", "APRIL", {70, 0, 0, 70, 0, 0}, {70, 0, 0, 70, 0, 0}},
    /* BlueJays May */ {Club::BlueJays, 1, "BLUE JAYS", "MAY", {61, 0, 0, 68, 0, 0}, {75, 3, 15, 75, 4, 13}},
    /* BlueJays June */ {Club::BlueJays, 1, "BLUE JAYS", "JUNE", {77, 2, 5, 63, 6, 0}, {88, 4, 12, 78, 0, 16}},
    /* BlueJays July */ {Club::BlueJays, 1, "BLUE JAYS", "JULY", {67, 1, 0, 70, 4, 0}, {84, 4, 17, 83, 5, 12}},
    /* BlueJays August */ {Club::BlueJays, 1, "BLUE JAYS", "AUGUST", {68, 8, 0, 61, 0, 0}, {84, 6, 15, 81, 6, 18}},
    /* BlueJays September */ {Club::BlueJays, 1, "BLUE JAYS", "SEPTEMBER", {55, 6, 5, 61, 0, 0}, {70, 1, 13, 73, 8, 13}},
    /* BlueJays October */ {Club::BlueJays, 1, "BLUE JAYS", "OCTOBER", {70, 1, 17, 70, 1, 17}, {70, 1, 17, 70, 1, 17}},
    /* Cardinals March */ {Club::Cardinals, 1, "CARDINALS", "MARCH", {45, 3, 23, 72, 8, 15}, {45, 3, 23, 72, 8, 15}},
    /* Cardinals April */ {Club::Cardinals, 1, "CARDINALS", "APRIL", {55, 3, 23, 72, 8, 15}, {55, 3, 23, 72, 8, 15}},
    /* Cardinals May */ {Club::Cardinals, 1, "CARDINALS", "MAY", {63, 7, 7, 50, 2, 5}, {80, 4, 17, 85, 4, 18}},
    /* Cardinals June */ {Club::Cardinals, 1, "CARDINALS", "JUNE", {77, 7, 3, 77, 2, 6}, {90, 8, 10, 92, 4, 14}},
    /* Cardinals July */ {Club::Cardinals, 1, "CARDINALS", "JULY", {80, 4, 9, 73, 2, 9}, {91, 8, 12, 92, 8, 14}},
    /* Cardinals August */ {Club::Cardinals, 1, "CARDINALS", "AUGUST", {87, 5, 6, 76, 5, 5}, {89, 6, 6, 96, 2, 12}},
    /* Cardinals September */ {Club::Cardinals, 1, "CARDINALS", "SEPTEMBER", {72, 2, 10, 74, 2, 6}, {83, 4, 15, 86, 7, 15}},
    /* Cardinals October */ {Club::Cardinals, 1, "CARDINALS", "OCTOBER", {76, 7, 15, 76, 7, 15}, {76, 7, 15, 76, 7, 15}},
    /* Cubs March */ {Club::Cubs, 1, "CUBS", "MARCH", {36, 4, 13, 36, 4, 13}, {51, 6, 16, 51, 6, 16}},
    /* Cubs April */ {Club::Cubs, 1, "CUBS", "APRIL", {46, 4, 13, 46, 4, 13}, {61, 6, 16, 61, 6, 16}},
    /* Cubs May */ {Club::Cubs, 1, "CUBS", "MAY", {57, 1, 8, 54, 5, 11}, {73, 2, 23, 54, 6, 14}},
    /* Cubs June */ {Club::Cubs, 1, "CUBS", "JUNE", {55, 6, 5, 51, 4, 4}, {87, 3, 15, 83, 8, 18}},
    /* Cubs July */ {Club::Cubs, 1, "CUBS", "JULY", {72, 4, 8, 72, 8, 8}, {98, 8, 13, 103, 4, 17}},
    /* Cubs August */ {Club::Cubs, 1, "CUBS", "AUGUST", {72, 3, 5, 76, 6, 5}, {86, 7, 13, 79, 8, 7}},
    /* Cubs September */ {Club::Cubs, 1, "CUBS", "SEPTEMBER", {48, 1, 4, 46, 7, 8}, {83, 8, 28, 74, 2, 14}},
    /* Cubs October */ {Club::Cubs, 1, "CUBS", "OCTOBER", {72, 3, 21, 72, 3, 21}, {72, 3, 21, 72, 3, 21}},
    /* Phillies March */ {Club::Phillies, 1, "PHILLIES", "MARCH", {57, 1, 10, 57, 1, 10}, {58, 3, 13, 58, 3, 13}},
    /* Phillies April */ {Club::Phillies, 1, "PHILLIES", "APRIL", {67, 1, 10, 67, 1, 10}, {68, 3, 13, 68, 3, 13}},
    /* Phillies May */ {Club::Phillies, 1, "PHILLIES", "MAY", {62, 4, 5, 55, 1, 3}, {81, 1, 14, 88, 7, 15}},
    /* Phillies June */ {Club::Phillies, 1, "PHILLIES", "JUNE", {74, 4, 5, 65, 8, 7}, {87, 8, 6, 84, 1, 23}},
    /* Phillies July */ {Club::Phillies, 1, "PHILLIES", "JULY", {71, 5, 7, 74, 8, 8}, {94, 2, 16, 92, 3, 16}},
    /* Phillies August */ {Club::Phillies, 1, "PHILLIES", "AUGUST", {82, 4, 6, 76, 7, 3}, {88, 5, 12, 89, 3, 18}},
    /* Phillies September */ {Club::Phillies, 1, "PHILLIES", "SEPTEMBER", {64, 4, 14, 59, 7, 2}, {73, 6, 15, 81, 2, 21}},
    /* Phillies October */ {Club::Phillies, 1, "PHILLIES", "OCTOBER", {64, 4, 14, 59, 7, 2}, {73, 6, 15, 81, 2, 21}},
    /* RedSox March */ {Club::RedSox, 1, "RED SOX", "MARCH", {36, 8, 9, 44, 3, 10}, {55, 5, 13, 44, 3, 10}},
    /* RedSox April */ {Club::RedSox, 1, "RED SOX", "APRIL", {46, 8, 9, 54, 3, 10}, {65, 5, 13, 54, 3, 10}},
    /* RedSox May */ {Club::RedSox, 1, "RED SOX", "MAY", {56, 6, 10, 55, 8, 5}, {79, 4, 18, 66, 3, 18}},
    /* RedSox June */ {Club::RedSox, 1, "RED SOX", "JUNE", {63, 1, 10, 61, 1, 7}, {91, 4, 15, 85, 5, 20}},
    /* RedSox July */ {Club::RedSox, 1, "RED SOX", "JULY", {65, 1, 6, 67, 1, 5}, {93, 3, 14, 97, 4, 18}},
    /* RedSox August */ {Club::RedSox, 1, "RED SOX", "AUGUST", {85, 5, 9, 75, 8, 9}, {85, 1, 13, 86, 4, 20}},
    /* RedSox September */ {Club::RedSox, 1, "RED SOX", "SEPTEMBER", {60, 5, 8, 60, 5, 1}, {71, 8, 18, 81, 6, 18}},
    /* RedSox October */ {Club::RedSox, 1, "RED SOX", "OCTOBER", {60, 5, 8, 60, 5, 1}, {71, 8, 18, 81, 6, 18}},
    /* WhiteSox March */ {Club::WhiteSox, 1, "WHITE SOX", "MARCH", {41, 6, 5, 39, 5, 6}, {64, 4, 17, 63, 2, 23}},
    /* WhiteSox April */ {Club::WhiteSox, 1, "WHITE SOX", "APRIL", {51, 6, 5, 49, 5, 6}, {74, 4, 17, 73, 2, 23}},
    /* WhiteSox May */ {Club::WhiteSox, 1, "WHITE SOX", "MAY", {51, 6, 5, 49, 5, 6}, {74, 4, 17, 73, 2, 23}},
    /* WhiteSox June */ {Club::WhiteSox, 1, "WHITE SOX", "JUNE", {67, 4, 1, 64, 2, 5}, {84, 1, 14, 89, 4, 15}},
    /* WhiteSox July */ {Club::WhiteSox, 1, "WHITE SOX", "JULY", {75, 4, 5, 70, 8, 2}, {78, 5, 14, 93, 4, 22}},
    /* WhiteSox August */ {Club::WhiteSox, 1, "WHITE SOX", "AUGUST", {76, 7, 5, 75, 4, 6}, {95, 8, 14, 92, 5, 14}},
    /* WhiteSox September */ {Club::WhiteSox, 1, "WHITE SOX", "SEPTEMBER", {63, 4, 18, 45, 4, 8}, {63, 4, 18, 83, 7, 15}},
    /* WhiteSox October */ {Club::WhiteSox, 1, "WHITE SOX", "OCTOBER", {73, 6, 21, 73, 6, 21}, {73, 6, 21, 73, 6, 21}},
    /* Yankees March */ {Club::Yankees, 1, "YANKEES", "MARCH", {47, 8, 10, 47, 8, 10}, {47, 8, 10, 47, 8, 10}},
    /* Yankees April */ {Club::Yankees, 1, "YANKEES", "APRIL", {57, 8, 10, 57, 8, 10}, {57, 8, 10, 57, 8, 10}},
    /* Yankees May */ {Club::Yankees, 1, "YANKEES", "MAY", {62, 8, 8, 48, 4, 5}, {81, 4, 25, 76, 1, 16}},
    /* Yankees June */ {Club::Yankees, 1, "YANKEES", "JUNE", {59, 8, 8, 69, 6, 7}, {81, 5, 17, 86, 5, 19}},
    /* Yankees July */ {Club::Yankees, 1, "YANKEES", "JULY", {80, 1, 5, 77, 8, 3}, {88, 4, 13, 99, 3, 17}},
    /* Yankees August */ {Club::Yankees, 1, "YANKEES", "AUGUST", {77, 8, 5, 76, 1, 7}, {94, 4, 10, 93, 2, 18}},
    /* Yankees September */ {Club::Yankees, 1, "YANKEES", "SEPTEMBER", {60, 3, 6, 66, 2, 5}, {83, 8, 9, 80, 4, 15}},
    /* Yankees October */ {Club::Yankees, 1, "YANKEES", "OCTOBER", {60, 3, 6, 66, 2, 5}, {83, 8, 9, 80, 4, 15}},
    /* Astros March */ {Club::Astros, 1, "ASTROS", "MARCH", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros April */ {Club::Astros, 1, "ASTROS", "APRIL", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros May */ {Club::Astros, 1, "ASTROS", "MAY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros June */ {Club::Astros, 1, "ASTROS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros July */ {Club::Astros, 1, "ASTROS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros August */ {Club::Astros, 1, "ASTROS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros September */ {Club::Astros, 1, "ASTROS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros October */ {Club::Astros, 1, "ASTROS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros March */ {Club::Astros, 7, "ASTROS", "MARCH", {72, 0, 0, 72, 0, 0}, {87, 8, 20, 82, 8, 15}},
    /* Astros April */ {Club::Astros, 7, "ASTROS", "APRIL", {72, 0, 0, 72, 0, 0}, {87, 8, 20, 82, 8, 15}},
    /* Astros May */ {Club::Astros, 7, "ASTROS", "MAY", {72, 0, 0, 72, 0, 0}, {87, 8, 20, 82, 8, 15}},
    /* Astros June */ {Club::Astros, 7, "ASTROS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros July */ {Club::Astros, 7, "ASTROS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros August */ {Club::Astros, 7, "ASTROS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Astros September */ {Club::Astros, 7, "ASTROS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 92, 4, 12}},
    /* Astros October */ {Club::Astros, 7, "ASTROS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 92, 4, 12}},
    /* Astros March */ {Club::Astros, 9, "COLT45S", "MARCH", {75, 7, 10, 65, 3, 13}, {75, 7, 10, 76, 7, 20}},
    /* Astros April */ {Club::Astros, 9, "COLT45S", "APRIL", {80, 7, 10, 70, 3, 13}, {80, 7, 10, 81, 7, 20}},
    /* Astros May */ {Club::Astros, 9, "COLT45S", "MAY", {84, 7, 10, 67, 3, 9}, {95, 7, 12, 87, 2, 22}},
    /* Astros June */ {Club::Astros, 9, "COLT45S", "JUNE", {92, 7, 15, 73, 7, 3}, {92, 7, 15, 91, 4, 22}},
    /* Astros July */ {Club::Astros, 9, "COLT45S", "JULY", {95, 1, 5, 85, 7, 6}, {102, 7, 16, 99, 5, 18}},
    /* Astros August */ {Club::Astros, 9, "COLT45S", "AUGUST", {88, 6, 9, 88, 6, 9}, {94, 4, 18, 94, 4, 18}},
    /* Astros September */ {Club::Astros, 9, "COLT45S", "SEPTEMBER", {81, 5, 9, 62, 8, 3}, {81, 5, 9, 95, 6, 18}},
    /* Astros October */ {Club::Astros, 9, "COLT45S", "OCTOBER", {90, 3, 9, 90, 3, 9}, {90, 3, 9, 90, 3, 9}},
    /* Athletics March */ {Club::Athletics, 1, "ATHLETICS", "MARCH", {55, 3, 0, 51, 2, 5}, {60, 7, 15, 62, 3, 18}},
    /* Athletics April */ {Club::Athletics, 1, "ATHLETICS", "APRIL", {59, 3, 0, 53, 2, 5}, {64, 7, 15, 64, 3, 18}},
    /* Athletics May */ {Club::Athletics, 1, "ATHLETICS", "MAY", {59, 3, 0, 53, 2, 5}, {64, 7, 15, 64, 3, 20}},
    /* Athletics June */ {Club::Athletics, 1, "ATHLETICS", "JUNE", {61, 3, 11, 60, 3, 10}, {70, 4, 25, 69, 2, 15}},
    /* Athletics July */ {Club::Athletics, 1, "ATHLETICS", "JULY", {63, 3, 10, 62, 2, 9}, {77, 2, 15, 70, 3, 15}},
    /* Athletics August */ {Club::Athletics, 1, "ATHLETICS", "AUGUST", {65, 3, 9, 57, 3, 10}, {75, 5, 15, 74, 4, 15}},
    /* Athletics September */ {Club::Athletics, 1, "ATHLETICS", "SEPTEMBER", {60, 4, 5, 60, 4, 10}, {70, 3, 15, 75, 3, 17}},
    /* Athletics October */ {Club::Athletics, 1, "ATHLETICS", "OCTOBER", {60, 4, 5, 60, 4, 10}, {70, 3, 15, 75, 3, 17}},
    /* Braves March */ {Club::Braves, 1, "BRAVES", "MARCH", {62, 8, 10, 62, 8, 10}, {64, 8, 10, 64, 8, 10}},
    /* Braves April */ {Club::Braves, 1, "BRAVES", "APRIL", {72, 8, 10, 72, 8, 10}, {74, 8, 10, 74, 8, 10}},
    /* Braves May */ {Club::Braves, 1, "BRAVES", "MAY", {77, 8, 7, 72, 4, 5}, {84, 4, 17, 84, 3, 18}},
    /* Braves June */ {Club::Braves, 1, "BRAVES", "JUNE", {86, 4, 3, 73, 8, 0}, {93, 2, 7, 92, 7, 17}},
    /* Braves July */ {Club::Braves, 1, "BRAVES", "JULY", {94, 4, 12, 83, 2, 3}, {94, 4, 12, 95, 8, 17}},
    /* Braves August */ {Club::Braves, 1, "BRAVES", "AUGUST", {96, 8, 7, 75, 8, 3}, {96, 8, 7, 97, 2, 17}},
    /* Braves September */ {Club::Braves, 1, "BRAVES", "SEPTEMBER", {53, 8, 7, 57, 4, 5}, {83, 6, 15, 83, 8, 17}},
    /* Braves October */ {Club::Braves, 1, "BRAVES", "OCTOBER", {53, 8, 7, 57, 4, 5}, {83, 6, 15, 83, 8, 17}},
    /* Brewers March */ {Club::Brewers, 1, "BREWERS", "MARCH", {35, 5, 6, 35, 5, 6}, {50, 4, 15, 50, 4, 15}},
    /* Brewers April */ {Club::Brewers, 1, "BREWERS", "APRIL", {45, 5, 6, 45, 5, 6}, {60, 4, 15, 60, 4, 15}},
    /* Brewers May */ {Club::Brewers, 1, "BREWERS", "MAY", {56, 2, 8, 48, 4, 8}, {79, 5, 18, 81, 6, 18}},
    /* Brewers June */ {Club::Brewers, 1, "BREWERS", "JUNE", {63, 5, 6, 48, 4, 0}, {80, 7, 15, 81, 2, 26}},
    /* Brewers July */ {Club::Brewers, 1, "BREWERS", "JULY", {71, 1, 6, 69, 1, 3}, {89, 7, 12, 104, 5, 20}},
    /* Brewers August */ {Club::Brewers, 1, "BREWERS", "AUGUST", {75, 1, 10, 73, 5, 6}, {90, 6, 14, 91, 7, 13}},
    /* Brewers September */ {Club::Brewers, 1, "BREWERS", "SEPTEMBER", {59, 7, 3, 47, 8, 8}, {78, 8, 20, 81, 7, 18}},
    /* Brewers October */ {Club::Brewers, 1, "BREWERS", "OCTOBER", {57, 8, 18, 57, 8, 18}, {57, 8, 18, 57, 8, 18}},
    /* Brewers March */ {Club::Brewers, 7, "BREWERS", "MARCH", {72, 0, 0, 72, 0, 0}, {77, 7, 15, 86, 6, 17}},
    /* Brewers April */ {Club::Brewers, 7, "BREWERS", "APRIL", {72, 0, 0, 72, 0, 0}, {77, 7, 15, 86, 6, 17}},
    /* Brewers May */ {Club::Brewers, 7, "BREWERS", "MAY", {72, 0, 0, 72, 0, 0}, {77, 7, 15, 86, 6, 17}},
    /* Brewers June */ {Club::Brewers, 7, "BREWERS", "JUNE", {72, 3, 15, 72, 0, 0}, {86, 4, 15, 90, 8, 15}},
    /* Brewers July */ {Club::Brewers, 7, "BREWERS", "JULY", {81, 4, 8, 72, 3, 5}, {81, 3, 8, 89, 8, 12}},
    /* Brewers August */ {Club::Brewers, 7, "BREWERS", "AUGUST", {74, 4, 8, 71, 4, 10}, {72, 0, 0, 72, 0, 0}},
    /* Brewers September */ {Club::Brewers, 7, "BREWERS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {84, 4, 12, 90, 4, 14}},
    /* Brewers October */ {Club::Brewers, 7, "BREWERS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {84, 4, 12, 90, 4, 14}},
    /* Dodgers March */ {Club::Dodgers, 1, "DODGERS", "MARCH", {69, 4, 6, 65, 4, 7}, {69, 4, 6, 65, 4, 8}},
    /* Dodgers April */ {Club::Dodgers, 1, "DODGERS", "APRIL", {70, 4, 6, 65, 4, 7}, {70, 4, 6, 65, 4, 8}},
    /* Dodgers May */ {Club::Dodgers, 1, "DODGERS", "MAY", {61, 4, 6, 58, 2, 2}, {68, 4, 12, 71, 4, 12}},
    /* Dodgers June */ {Club::Dodgers, 1, "DODGERS", "JUNE", {72, 2, 10, 65, 2, 4}, {80, 4, 12, 74, 4, 10}},
    /* Dodgers July */ {Club::Dodgers, 1, "DODGERS", "JULY", {75, 1, 1, 70, 2, 2}, {93, 4, 12, 90, 4, 10}},
    /* Dodgers August */ {Club::Dodgers, 1, "DODGERS", "AUGUST", {80, 2, 6, 76, 2, 2}, {86, 4, 10, 82, 8, 14}},
    /* Dodgers September */ {Club::Dodgers, 1, "DODGERS", "SEPTEMBER", {78, 3, 5, 68, 2, 4}, {93, 4, 12, 88, 4, 11}},
    /* Dodgers October */ {Club::Dodgers, 1, "DODGERS", "OCTOBER", {78, 3, 5, 68, 2, 4}, {93, 4, 12, 88, 4, 11}},
    /* Giants March */ {Club::Giants, 1, "GIANTS", "MARCH", {52, 2, 10, 52, 2, 10}, {54, 3, 15, 54, 3, 15}},
    /* Giants April */ {Club::Giants, 1, "GIANTS", "APRIL", {62, 2, 10, 62, 2, 10}, {64, 3, 15, 64, 3, 15}},
    /* Giants May */ {Club::Giants, 1, "GIANTS", "MAY", {56, 2, 6, 53, 3, 12}, {65, 4, 20, 65, 2, 20}},
    /* Giants June */ {Club::Giants, 1, "GIANTS", "JUNE", {62, 4, 15, 54, 3, 14}, {68, 3, 20, 62, 2, 16}},
    /* Giants July */ {Club::Giants, 1, "GIANTS", "JULY", {66, 3, 6, 62, 5, 10}, {90, 7, 30, 76, 2, 17}},
    /* Giants August */ {Club::Giants, 1, "GIANTS", "AUGUST", {63, 4, 10, 60, 3, 10}, {87, 5, 20, 68, 4, 20}},
    /* Giants September */ {Club::Giants, 1, "GIANTS", "SEPTEMBER", {66, 4, 10, 50, 3, 15}, {70, 3, 15, 72, 4, 25}},
    /* Giants October */ {Club::Giants, 1, "GIANTS", "OCTOBER", {66, 4, 10, 50, 3, 15}, {70, 3, 15, 72, 4, 25}},
    /* Giants March */ {Club::Giants, 7, "GIANTS", "MARCH", {62, 1, 9, 58, 1, 12}, {67, 8, 17, 68, 3, 20}},
    /* Giants April */ {Club::Giants, 7, "GIANTS", "APRIL", {62, 1, 9, 58, 1, 12}, {67, 8, 17, 68, 3, 20}},
    /* Giants May */ {Club::Giants, 7, "GIANTS", "MAY", {62, 1, 9, 58, 1, 12}, {67, 8, 17, 68, 3, 20}},
    /* Giants June */ {Club::Giants, 7, "GIANTS", "JUNE", {61, 1, 9, 60, 1, 15}, {61, 3, 16, 60, 1, 15}},
    /* Giants July */ {Club::Giants, 7, "GIANTS", "JULY", {66, 1, 6, 59, 1, 17}, {72, 3, 13, 66, 3, 17}},
    /* Giants August */ {Club::Giants, 7, "GIANTS", "AUGUST", {59, 1, 11, 56, 3, 13}, {80, 8, 11, 69, 2, 13}},
    /* Giants September */ {Club::Giants, 7, "GIANTS", "SEPTEMBER", {64, 1, 9, 64, 1, 13}, {70, 8, 9, 71, 8, 21}},
    /* Giants October */ {Club::Giants, 7, "GIANTS", "OCTOBER", {64, 1, 9, 64, 1, 13}, {70, 8, 9, 71, 8, 21}},
    /* Tigers March */ {Club::Tigers, 1, "TIGERS", "MARCH", {48, 4, 5, 48, 1, 5}, {69, 7, 20, 71, 7, 20}},
    /* Tigers April */ {Club::Tigers, 1, "TIGERS", "APRIL", {58, 4, 5, 58, 1, 5}, {79, 7, 20, 81, 7, 20}},
    /* Tigers May */ {Club::Tigers, 1, "TIGERS", "MAY", {58, 4, 5, 58, 1, 5}, {79, 7, 20, 81, 7, 20}},
    /* Tigers June */ {Club::Tigers, 1, "TIGERS", "JUNE", {77, 4, 5, 71, 7, 5}, {93, 8, 5, 100, 2, 15}},
    /* Tigers July */ {Club::Tigers, 1, "TIGERS", "JULY", {70, 1, 5, 71, 1, 5}, {93, 3, 20, 104, 7, 20}},
    /* Tigers August */ {Club::Tigers, 1, "TIGERS", "AUGUST", {82, 7, 10, 77, 5, 5}, {89, 8, 10, 93, 8, 15}},
    /* Tigers September */ {Club::Tigers, 1, "TIGERS", "SEPTEMBER", {59, 4, 5, 68, 8, 10}, {83, 7, 15, 81, 1, 15}},
    /* Tigers October */ {Club::Tigers, 1, "TIGERS", "OCTOBER", {59, 4, 5, 68, 8, 10}, {83, 7, 15, 81, 1, 15}},
    /* Twins March */ {Club::Twins, 1, "TWINS", "MARCH", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins April */ {Club::Twins, 1, "TWINS", "APRIL", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins May */ {Club::Twins, 1, "TWINS", "MAY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins June */ {Club::Twins, 1, "TWINS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins July */ {Club::Twins, 1, "TWINS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins August */ {Club::Twins, 1, "TWINS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins September */ {Club::Twins, 1, "TWINS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins October */ {Club::Twins, 1, "TWINS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Twins March */ {Club::Twins, 5, "TWINS", "MARCH", {35, 5, 6, 35, 5, 6}, {50, 4, 15, 50, 4, 15}},
    /* Twins April */ {Club::Twins, 5, "TWINS", "APRIL", {45, 5, 6, 45, 5, 6}, {60, 4, 15, 60, 4, 15}},
    /* Twins May */ {Club::Twins, 5, "TWINS", "MAY", {56, 2, 8, 48, 4, 8}, {79, 5, 18, 81, 6, 18}},
    /* Twins June */ {Club::Twins, 5, "TWINS", "JUNE", {63, 5, 6, 48, 4, 0}, {80, 7, 15, 81, 2, 26}},
    /* Twins July */ {Club::Twins, 5, "TWINS", "JULY", {71, 1, 6, 69, 1, 3}, {89, 7, 12, 104, 5, 20}},
    /* Twins August */ {Club::Twins, 5, "TWINS", "AUGUST", {75, 1, 10, 73, 5, 6}, {90, 6, 14, 91, 7, 13}},
    /* Twins September */ {Club::Twins, 5, "TWINS", "SEPTEMBER", {59, 7, 3, 47, 8, 8}, {78, 8, 20, 81, 7, 18}},
    /* Twins October */ {Club::Twins, 5, "TWINS", "OCTOBER", {57, 8, 18, 57, 8, 18}, {57, 8, 18, 57, 8, 18}},
    /* Expos March */ {Club::Expos, 1, "EXPOS", "MARCH", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos April */ {Club::Expos, 1, "EXPOS", "APRIL", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos May */ {Club::Expos, 1, "EXPOS", "MAY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos June */ {Club::Expos, 1, "EXPOS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos July */ {Club::Expos, 1, "EXPOS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos August */ {Club::Expos, 1, "EXPOS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos September */ {Club::Expos, 1, "EXPOS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos October */ {Club::Expos, 1, "EXPOS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Expos March */ {Club::Expos, 5, "EXPOS", "MARCH", {48, 4, 5, 48, 1, 5}, {69, 7, 20, 71, 7, 20}},
    /* Expos April */ {Club::Expos, 5, "EXPOS", "APRIL", {58, 4, 5, 58, 1, 5}, {79, 7, 20, 81, 7, 20}},
    /* Expos May */ {Club::Expos, 5, "EXPOS", "MAY", {58, 4, 5, 58, 1, 5}, {79, 7, 20, 81, 7, 20}},
    /* Expos June */ {Club::Expos, 5, "EXPOS", "JUNE", {77, 4, 5, 71, 7, 5}, {93, 8, 5, 100, 2, 15}},
    /* Expos July */ {Club::Expos, 5, "EXPOS", "JULY", {70, 1, 5, 71, 1, 5}, {93, 3, 20, 104, 7, 20}},
    /* Expos August */ {Club::Expos, 5, "EXPOS", "AUGUST", {82, 7, 10, 77, 5, 5}, {89, 8, 10, 93, 8, 15}},
    /* Expos September */ {Club::Expos, 5, "EXPOS", "SEPTEMBER", {59, 4, 5, 68, 8, 10}, {83, 7, 15, 81, 1, 15}},
    /* Expos October */ {Club::Expos, 5, "EXPOS", "OCTOBER", {59, 4, 5, 68, 8, 10}, {83, 7, 15, 81, 1, 15}},
    /* Mariners March */ {Club::Mariners, 1, "MARINERS", "MARCH", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners April */ {Club::Mariners, 1, "MARINERS", "APRIL", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners May */ {Club::Mariners, 1, "MARINERS", "MAY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners June */ {Club::Mariners, 1, "MARINERS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners July */ {Club::Mariners, 1, "MARINERS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners August */ {Club::Mariners, 1, "MARINERS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners September */ {Club::Mariners, 1, "MARINERS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners October */ {Club::Mariners, 1, "MARINERS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Mariners March */ {Club::Mariners, 7, "MARINERS", "MARCH", {51, 4, 7, 54, 4, 7}, {76, 4, 7, 63, 6, 15}},
    /* Mariners April */ {Club::Mariners, 7, "MARINERS", "APRIL", {51, 4, 7, 54, 4, 7}, {76, 4, 7, 63, 6, 15}},
    /* Mariners May */ {Club::Mariners, 7, "MARINERS", "MAY", {51, 4, 7, 54, 4, 7}, {76, 4, 7, 63, 6, 15}},
    /* Mariners June */ {Club::Mariners, 7, "MARINERS", "JUNE", {63, 4, 6, 51, 4, 5}, {82, 4, 6, 72, 0, 0}},
    /* Mariners July */ {Club::Mariners, 7, "MARINERS", "JULY", {72, 0, 0, 65, 4, 7}, {62, 4, 8, 84, 6, 13}},
    /* Mariners August */ {Club::Mariners, 7, "MARINERS", "AUGUST", {72, 0, 0, 73, 4, 5}, {62, 4, 5, 91, 8, 10}},
    /* Mariners September */ {Club::Mariners, 7, "MARINERS", "SEPTEMBER", {72, 0, 0, 68, 4, 5}, {68, 4, 7, 68, 6, 13}},
    /* Mariners October */ {Club::Mariners, 7, "MARINERS", "OCTOBER", {72, 0, 0, 68, 4, 5}, {68, 4, 7, 68, 6, 13}},
    /* Marlins March */ {Club::Marlins, 1, "MARLINS", "MARCH", {44, 7, 3, 44, 7, 3}, {54, 5, 13, 54, 5, 13}},
    /* Marlins April */ {Club::Marlins, 1, "MARLINS", "APRIL", {54, 7, 3, 54, 7, 3}, {64, 5, 13, 64, 5, 13}},
    /* Marlins May */ {Club::Marlins, 1, "MARLINS", "MAY", {54, 5, 3, 80, 8, 5}, {64, 6, 13, 95, 3, 15}},
    /* Marlins June */ {Club::Marlins, 1, "MARLINS", "JUNE", {54, 5, 3, 77, 7, 3}, {64, 6, 13, 92, 4, 15}},
    /* Marlins July */ {Club::Marlins, 1, "MARLINS", "JULY", {82, 8, 5, 76, 8, 5}, {92, 4, 8, 93, 4, 22}},
    /* Marlins August */ {Club::Marlins, 1, "MARLINS", "AUGUST", {82, 8, 5, 80, 2, 5}, {92, 4, 8, 90, 5, 13}},
    /* Marlins September */ {Club::Marlins, 1, "MARLINS", "SEPTEMBER", {89, 8, 10, 75, 8, 0}, {89, 8, 10, 89, 3, 13}},
    /* Marlins October */ {Club::Marlins, 1, "MARLINS", "OCTOBER", {83, 2, 9, 83, 2, 9}, {83, 2, 9, 83, 2, 9}},
    /* Mets March */ {Club::Mets, 1, "METS", "MARCH", {44, 5, 10, 56, 4, 13}, {54, 6, 15, 56, 4, 13}},
    /* Mets April */ {Club::Mets, 1, "METS", "APRIL", {54, 5, 10, 66, 4, 13}, {64, 6, 15, 66, 4, 13}},
    /* Mets May */ {Club::Mets, 1, "METS", "MAY", {68, 4, 2, 51, 8, 5}, {82, 8, 18, 89, 6, 20}},
    /* Mets June */ {Club::Mets, 1, "METS", "JUNE", {85, 1, 7, 68, 8, 4}, {88, 1, 8, 91, 4, 14}},
    /* Mets July */ {Club::Mets, 1, "METS", "JULY", {74, 4, 8, 76, 2, 4}, {88, 1, 20, 99, 4, 15}},
    /* Mets August */ {Club::Mets, 1, "METS", "AUGUST", {71, 8, 7, 76, 1, 5}, {84, 1, 17, 94, 3, 18}},
    /* Mets September */ {Club::Mets, 1, "METS", "SEPTEMBER", {61, 8, 6, 60, 2, 5}, {74, 4, 15, 79, 4, 16}},
    /* Mets October */ {Club::Mets, 1, "METS", "OCTOBER", {66, 8, 6, 66, 8, 6}, {66, 8, 6, 66, 8, 6}},
    /* Orioles March */ {Club::Orioles, 1, "ORIOLES", "MARCH", {44, 7, 3, 44, 7, 3}, {54, 5, 13, 54, 5, 13}},
    /* Orioles April */ {Club::Orioles, 1, "ORIOLES", "APRIL", {54, 7, 3, 54, 7, 3}, {64, 5, 13, 64, 5, 13}},
    /* Orioles May */ {Club::Orioles, 1, "ORIOLES", "MAY", {59, 5, 5, 71, 3, 6}, {77, 7, 17, 79, 2, 13}},
    /* Orioles June */ {Club::Orioles, 1, "ORIOLES", "JUNE", {83, 8, 4, 71, 8, 5}, {91, 2, 15, 93, 4, 14}},
    /* Orioles July */ {Club::Orioles, 1, "ORIOLES", "JULY", {93, 8, 7, 77, 1, 6}, {95, 4, 8, 101, 6, 17}},
    /* Orioles August */ {Club::Orioles, 1, "ORIOLES", "AUGUST", {77, 3, 10, 85, 2, 0}, {95, 5, 11, 101, 4, 16}},
    /* Orioles September */ {Club::Orioles, 1, "ORIOLES", "SEPTEMBER", {73, 4, 5, 71, 3, 6}, {85, 5, 10, 91, 7, 16}},
    /* Orioles October */ {Club::Orioles, 1, "ORIOLES", "OCTOBER", {71, 7, 11, 71, 7, 11}, {71, 7, 11, 71, 7, 11}},
    /* Padres March */ {Club::Padres, 1, "PADRES", "MARCH", {69, 4, 8, 65, 8, 2}, {78, 2, 8, 71, 2, 4}},
    /* Padres April */ {Club::Padres, 1, "PADRES", "APRIL", {69, 4, 8, 65, 8, 2}, {78, 2, 8, 71, 2, 4}},
    /* Padres May */ {Club::Padres, 1, "PADRES", "MAY", {68, 8, 3, 62, 4, 0}, {72, 2, 8, 71, 2, 8}},
    /* Padres June */ {Club::Padres, 1, "PADRES", "JUNE", {67, 8, 3, 64, 4, 0}, {80, 4, 15, 71, 8, 10}},
    /* Padres July */ {Club::Padres, 1, "PADRES", "JULY", {73, 8, 3, 67, 4, 2}, {85, 4, 8, 76, 8, 11}},
    /* Padres August */ {Club::Padres, 1, "PADRES", "AUGUST", {80, 8, 9, 71, 4, 6}, {83, 4, 12, 85, 3, 10}},
    /* Padres September */ {Club::Padres, 1, "PADRES", "SEPTEMBER", {75, 8, 2, 70, 8, 2}, {84, 2, 6, 84, 3, 12}},
    /* Padres October */ {Club::Padres, 1, "PADRES", "OCTOBER", {74, 8, 10, 74, 8, 10}, {74, 8, 10, 74, 8, 10}},
    /* Pirates March */ {Club::Pirates, 1, "PIRATES", "MARCH", {65, 8, 18, 61, 1, 15}, {65, 8, 18, 61, 1, 15}},
    /* Pirates April */ {Club::Pirates, 1, "PIRATES", "APRIL", {75, 8, 18, 71, 1, 15}, {75, 8, 18, 71, 1, 15}},
    /* Pirates May */ {Club::Pirates, 1, "PIRATES", "MAY", {62, 1, 9, 62, 1, 5}, {70, 7, 16, 80, 3, 14}},
    /* Pirates June */ {Club::Pirates, 1, "PIRATES", "JUNE", {81, 1, 5, 60, 5, 3}, {93, 6, 8, 90, 2, 13}},
    /* Pirates July */ {Club::Pirates, 1, "PIRATES", "JULY", {73, 1, 3, 73, 7, 5}, {90, 8, 16, 93, 3, 12}},
    /* Pirates August */ {Club::Pirates, 1, "PIRATES", "AUGUST", {79, 1, 6, 78, 1, 5}, {94, 5, 13, 93, 3, 16}},
    /* Pirates September */ {Club::Pirates, 1, "PIRATES", "SEPTEMBER", {67, 8, 6, 61, 1, 3}, {72, 8, 6, 79, 6, 16}},
    /* Pirates October */ {Club::Pirates, 1, "PIRATES", "OCTOBER", {67, 8, 6, 61, 1, 3}, {72, 8, 6, 79, 6, 16}},
    /* Rangers March */ {Club::Rangers, 1, "RANGERS", "MARCH", {75, 7, 10, 65, 3, 13}, {75, 7, 10, 76, 7, 20}},
    /* Rangers April */ {Club::Rangers, 1, "RANGERS", "APRIL", {80, 7, 10, 70, 3, 13}, {80, 7, 10, 81, 7, 20}},
    /* Rangers May */ {Club::Rangers, 1, "RANGERS", "MAY", {84, 7, 10, 67, 3, 9}, {95, 7, 12, 87, 2, 22}},
    /* Rangers June */ {Club::Rangers, 1, "RANGERS", "JUNE", {92, 7, 15, 73, 7, 3}, {92, 7, 15, 91, 4, 22}},
    /* Rangers July */ {Club::Rangers, 1, "RANGERS", "JULY", {95, 1, 5, 85, 7, 6}, {102, 7, 16, 99, 5, 18}},
    /* Rangers August */ {Club::Rangers, 1, "RANGERS", "AUGUST", {88, 6, 9, 88, 6, 9}, {94, 4, 18, 94, 4, 18}},
    /* Rangers September */ {Club::Rangers, 1, "RANGERS", "SEPTEMBER", {81, 5, 9, 62, 8, 3}, {81, 5, 9, 95, 6, 18}},
    /* Rangers October */ {Club::Rangers, 1, "RANGERS", "OCTOBER", {90, 3, 9, 90, 3, 9}, {90, 3, 9, 90, 3, 9}},
    /* Reds March */ {Club::Reds, 1, "REDS", "MARCH", {49, 8, 17, 49, 8, 17}, {55, 2, 20, 55, 2, 20}},
    /* Reds April */ {Club::Reds, 1, "REDS", "APRIL", {59, 8, 17, 59, 8, 17}, {65, 2, 20, 65, 2, 20}},
    /* Reds May */ {Club::Reds, 1, "REDS", "MAY", {65, 4, 3, 52, 4, 6}, {71, 2, 12, 79, 2, 10}},
    /* Reds June */ {Club::Reds, 1, "REDS", "JUNE", {74, 4, 5, 70, 2, 0}, {83, 6, 13, 85, 6, 15}},
    /* Reds July */ {Club::Reds, 1, "REDS", "JULY", {76, 8, 4, 74, 1, 0}, {84, 2, 5, 81, 3, 19}},
    /* Reds August */ {Club::Reds, 1, "REDS", "AUGUST", {75, 4, 5, 76, 8, 0}, {88, 6, 9, 89, 2, 13}},
    /* Reds September */ {Club::Reds, 1, "REDS", "SEPTEMBER", {64, 8, 10, 63, 4, 5}, {77, 3, 16, 78, 5, 13}},
    /* Reds October */ {Club::Reds, 1, "REDS", "OCTOBER", {64, 8, 10, 63, 4, 5}, {77, 3, 16, 78, 5, 13}},
    /* Senators March */ {Club::Senators, 1, "SENATORS", "MARCH", {54, 7, 3, 54, 7, 3}, {64, 5, 13, 64, 5, 13}},
    /* Senators April */ {Club::Senators, 1, "SENATORS", "APRIL", {54, 7, 3, 54, 7, 3}, {64, 5, 13, 64, 5, 13}},
    /* Senators May */ {Club::Senators, 1, "SENATORS", "MAY", {59, 5, 5, 71, 3, 6}, {77, 7, 17, 79, 2, 13}},
    /* Senators June */ {Club::Senators, 1, "SENATORS", "JUNE", {83, 8, 4, 71, 8, 5}, {91, 2, 15, 93, 4, 14}},
    /* Senators July */ {Club::Senators, 1, "SENATORS", "JULY", {93, 8, 7, 77, 1, 6}, {95, 4, 8, 101, 6, 17}},
    /* Senators August */ {Club::Senators, 1, "SENATORS", "AUGUST", {77, 3, 10, 85, 2, 0}, {95, 5, 11, 101, 4, 16}},
    /* Senators September */ {Club::Senators, 1, "SENATORS", "SEPTEMBER", {73, 4, 5, 71, 3, 6}, {85, 5, 10, 91, 7, 16}},
    /* Senators October */ {Club::Senators, 1, "SENATORS", "OCTOBER", {71, 7, 11, 71, 7, 11}, {71, 7, 11, 71, 7, 11}},
    /* Indians March */ {Club::Indians, 1, "INDIANS", "MARCH", {43, 4, 5, 44, 4, 5}, {54, 4, 20, 72, 8, 15}},
    /* Indians April */ {Club::Indians, 1, "INDIANS", "APRIL", {53, 4, 5, 54, 4, 5}, {64, 4, 20, 82, 8, 15}},
    /* Indians May */ {Club::Indians, 1, "INDIANS", "MAY", {53, 4, 5, 54, 4, 5}, {64, 4, 20, 82, 8, 15}},
    /* Indians June */ {Club::Indians, 1, "INDIANS", "JUNE", {64, 5, 5, 68, 2, 3}, {81, 4, 10, 92, 5, 17}},
    /* Indians July */ {Club::Indians, 1, "INDIANS", "JULY", {66, 4, 4, 74, 4, 4}, {95, 5, 13, 89, 2, 17}},
    /* Indians August */ {Club::Indians, 1, "INDIANS", "AUGUST", {80, 7, 7, 73, 7, 3}, {90, 8, 18, 90, 6, 18}},
    /* Indians September */ {Club::Indians, 1, "INDIANS", "SEPTEMBER", {60, 7, 8, 63, 8, 5}, {78, 6, 17, 74, 4, 16}},
    /* Indians October */ {Club::Indians, 1, "INDIANS", "OCTOBER", {76, 4, 14, 76, 4, 14}, {76, 4, 14, 76, 4, 14}},
    /* Rockies March */ {Club::Rockies, 1, "ROCKIES", "MARCH", {35, 2, 3, 42, 6, 7}, {35, 2, 3, 42, 6, 7}},
    /* Rockies April */ {Club::Rockies, 1, "ROCKIES", "APRIL", {39, 2, 3, 52, 6, 7}, {39, 2, 3, 52, 6, 7}},
    /* Rockies May */ {Club::Rockies, 1, "ROCKIES", "MAY", {47, 8, 5, 38, 6, 7}, {61, 7, 15, 56, 8, 20}},
    /* Rockies June */ {Club::Rockies, 1, "ROCKIES", "JUNE", {57, 8, 5, 59, 8, 5}, {78, 8, 13, 84, 4, 22}},
    /* Rockies July */ {Club::Rockies, 1, "ROCKIES", "JULY", {77, 3, 5, 63, 6, 5}, {91, 8, 15, 90, 8, 14}},
    /* Rockies August */ {Club::Rockies, 1, "ROCKIES", "AUGUST", {84, 2, 5, 78, 2, 5}, {93, 1, 8, 87, 4, 14}},
    /* Rockies September */ {Club::Rockies, 1, "ROCKIES", "SEPTEMBER", {52, 8, 4, 50, 6, 3}, {83, 2, 8, 84, 2, 12}},
    /* Rockies October */ {Club::Rockies, 1, "ROCKIES", "OCTOBER", {61, 1, 5, 61, 1, 5}, {61, 1, 5, 61, 1, 5}},
    /* Royals March */ {Club::Royals, 1, "ROYALS", "MARCH", {44, 8, 6, 53, 1, 6}, {61, 8, 14, 53, 1, 6}},
    /* Royals April */ {Club::Royals, 1, "ROYALS", "APRIL", {54, 8, 6, 63, 1, 6}, {71, 8, 14, 63, 1, 6}},
    /* Royals May */ {Club::Royals, 1, "ROYALS", "MAY", {75, 4, 5, 54, 8, 0}, {76, 7, 8, 80, 6, 15}},
    /* Royals June */ {Club::Royals, 1, "ROYALS", "JUNE", {71, 8, 12, 72, 4, 1}, {79, 4, 23, 86, 1, 18}},
    /* Royals July */ {Club::Royals, 1, "ROYALS", "JULY", {76, 4, 4, 72, 2, 0}, {92, 1, 12, 90, 7, 12}},
    /* Royals August */ {Club::Royals, 1, "ROYALS", "AUGUST", {90, 1, 5, 76, 1, 3}, {92, 8, 18, 94, 4, 10}},
    /* Royals September */ {Club::Royals, 1, "ROYALS", "SEPTEMBER", {65, 8, 0, 48, 8, 0}, {87, 8, 15, 86, 2, 20}},
    /* Royals October */ {Club::Royals, 1, "ROYALS", "OCTOBER", {65, 8, 0, 48, 8, 0}, {87, 8, 15, 86, 2, 20}},
    /* Diamondbacks March */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "MARCH", {72, 0, 0, 72, 0, 0}, {70, 8, 10, 94, 5, 14}},
    /* Diamondbacks April */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "APRIL", {72, 0, 0, 72, 0, 0}, {70, 8, 10, 94, 5, 14}},
    /* Diamondbacks May */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "MAY", {72, 0, 0, 72, 0, 0}, {70, 8, 10, 94, 5, 14}},
    /* Diamondbacks June */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 98, 4, 4}},
    /* Diamondbacks July */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Diamondbacks August */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* Diamondbacks September */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 88, 8, 6}},
    /* Diamondbacks October */ {Club::Diamondbacks, 1, "DIAMONDBACKS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 88, 8, 6}},
    /* DevilRays March */ {Club::DevilRays, 1, "DEVIL RAYS", "MARCH", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays April */ {Club::DevilRays, 1, "DEVIL RAYS", "APRIL", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays May */ {Club::DevilRays, 1, "DEVIL RAYS", "MAY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays June */ {Club::DevilRays, 1, "DEVIL RAYS", "JUNE", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays July */ {Club::DevilRays, 1, "DEVIL RAYS", "JULY", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays August */ {Club::DevilRays, 1, "DEVIL RAYS", "AUGUST", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays September */ {Club::DevilRays, 1, "DEVIL RAYS", "SEPTEMBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
    /* DevilRays October */ {Club::DevilRays, 1, "DEVIL RAYS", "OCTOBER", {72, 0, 0, 72, 0, 0}, {72, 0, 0, 72, 0, 0}},
};
// clang-format on

class ParkWeatherFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tvr_park_weather_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Prepare(const std::string& folder, int code, const std::string& timeOfDay) {
    fs::create_directories(root_ / folder);
    WeatherRecord r;
    r.HomeClub = folder == "ANGELS" ? "ANGELS" : "HOME";
    r.TimeOfDay = timeOfDay;
    r.Temperature = -99;
    fs::path file = root_ / folder / kWeatherFileName;
    WriteWeatherRecord(file, code, r);
    return file;
  }
  fs::path root_;
};

TEST_F(ParkWeatherFiles, EveryClubAtEachMonthsEdgesWritesItsFolder) {
  for (const EdgeRow& row : kEdgeRows) {
    for (bool high : {false, true}) {
      for (const char* half : {"DAY  ", "NIGHT"}) {
        SCOPED_TRACE(std::string(row.folder) + " " + row.month + " " + half + (high ? " high" : " low") + " code " +
                     std::to_string(row.code));
        fs::path file = Prepare(row.folder, row.code, half);
        EdgeRandom random(high);
        HeadlessWeatherDiceView view;
        WeatherGenerator g(random, view);
        g.SeasonFolder = root_;
        g.LeagueSeasonCode = static_cast<int16_t>(row.code);
        g.GameMonth = row.month;
        g.GenerateParkWeather(row.club);
        WeatherRecord written = ReadWeatherRecord(file, row.code);
        const auto& want = high ? row.high : row.low;
        const int at = half[0] == 'D' ? 0 : 3;
        EXPECT_EQ(written.Temperature, want[at]);
        EXPECT_EQ(written.WindDirection, want[at + 1]);
        EXPECT_EQ(written.WindSpeed, want[at + 2]);
        EXPECT_EQ(written, g.WeatherBuffer);
        fs::remove_all(root_);
      }
    }
  }
}

TEST_F(ParkWeatherFiles, ChavezRavineFollowsTheHomeClub) {
  // An interleague game at the Angels while the National League is current
  // writes the Angels' record with their own park row.
  fs::path file = Prepare("ANGELS", 19, "DAY  ");
  EdgeRandom random(false);
  HeadlessWeatherDiceView view;
  WeatherGenerator g(random, view);
  g.SeasonFolder = root_;
  g.LeagueSeasonCode = 19;
  g.GameMonth = "MAY";
  g.WeatherBuffer.HomeClub = "ANGELS";
  ASSERT_EQ(g.GenerateHomeWeatherByName("ANGELS"), Club::Dodgers);
  WeatherRecord w = ReadWeatherRecord(file, 19);
  EXPECT_EQ(TrimBlanks(w.ParkName), "CHAVEZ RAVINE");
  EXPECT_EQ(w.HomeRunFactorRight, -4);
  EXPECT_EQ(w.HomeRunFactorLeft, -3);
  EXPECT_EQ(w.ParkLeague, 0);
  EXPECT_FALSE(fs::exists(root_ / "DODGERS"));
}

TEST(ParkWeather, AllStarGameWorksOnTheBufferAndDiceCountsFollowTheRoof) {
  EdgeRandom random(false);
  CountingView view;
  WeatherGenerator g(random, view);
  g.SeasonFolder = "/nonexistent";
  g.LeagueSeasonCode = 17;
  g.GameMonth = " JULY ";
  g.WeatherBuffer.TimeOfDay = "DAY  ";
  g.GenerateParkWeather(Club::Yankees, -1);
  EXPECT_EQ(TrimBlanks(g.WeatherBuffer.ParkName), "YANKEE STADIUM");
  EXPECT_EQ(g.WeatherBuffer.HomeRunFactorRight, -1);
  EXPECT_EQ(g.WeatherBuffer.HomeRunFactorLeft, 2);
  EXPECT_EQ(g.WeatherBuffer.Temperature, 80);
  EXPECT_EQ(view.shown, 1);

  // Kingdome: no dice at all; Safeco in May: three rolls, two clears.
  CountingView kingdome;
  WeatherGenerator k(random, kingdome);
  k.LeagueSeasonCode = 15;
  k.GameMonth = "MAY";
  k.GenerateParkWeather(Club::Mariners, -1);
  EXPECT_EQ(kingdome.shown, 0);
  CountingView safeco;
  WeatherGenerator s(random, safeco);
  s.LeagueSeasonCode = 7;
  s.GameMonth = "MAY";
  s.OutOfTownFlag = true;
  s.GenerateParkWeather(Club::Mariners, -1);
  EXPECT_EQ(safeco.shown, 3);
  EXPECT_EQ(safeco.cleared, 2);
  EXPECT_EQ(safeco.sounds, 0);
}

// Every draw at its lowest, but the weather dice as scripted: the k-th roll
// shows rolls[k]. Which draws are dice is learnt from a first run, as the
// two draws before each time the dice are shown (the draws made do not
// depend on the values drawn).
class ScriptedDice : public RandomSource {
 public:
  double Uniform() override { return 0.0; }
  int Below(int) override {
    const size_t at = calls_++;
    for (size_t k = 0; k < diceAt_.size() && k < rolls_.size(); ++k) {
      if (at == diceAt_[k]) return rolls_[k] / 10 - 1;  // white: the tens
      if (at == diceAt_[k] + 1) return rolls_[k] % 10 - 1;
    }
    return 0;
  }
  size_t calls_ = 0;
  std::vector<size_t> diceAt_;  // the first draw of each roll
  std::vector<int> rolls_;
};

class DiceRecordingView : public CountingView {
 public:
  explicit DiceRecordingView(ScriptedDice& random) : random_(random) {}
  void ShowFaces(int white, int black) override {
    CountingView::ShowFaces(white, black);
    if (recording) random_.diceAt_.push_back(random_.calls_ - 2);
  }
  bool recording = true;

 private:
  ScriptedDice& random_;
};

// The dice-table parks at the rolls their weather turns on: roofs that close
// a half (72 degrees, no wind, whatever the fresh rolls give), the fresh
// rolls made all the same, and the ranges of each look-up.
TEST(ParkWeather, DiceParksAtTheRollsTheirWeatherTurnsOn) {
  struct Case {
    const char* what;
    Club club;
    int code;
    const char* month;
    std::vector<int> rolls;
    std::array<int, 6> expected;  // day temperature, direction, speed; night the same
  } cases[] = {
      {"Minute Maid April, day roof closed", Club::Astros, 7, "APRIL", {25, 43, 54}, {72, 0, 0, 67, 4, 15}},
      {"Minute Maid September, night roof closed", Club::Astros, 8, "SEPTEMBER", {44, 66, 66}, {72, 0, 0, 72, 0, 0}},
      {"Minute Maid July", Club::Astros, 13, "JULY", {66}, {72, 0, 0, 72, 0, 0}},
      {"Miller Park May, both closed", Club::Brewers, 7, "MAY", {36, 66}, {72, 0, 0, 72, 0, 0}},
      {"Miller Park May, open", Club::Brewers, 7, "MAY", {65, 51}, {77, 7, 15, 86, 6, 17}},
      {"Miller Park June", Club::Brewers, 7, "JUNE", {21, 31, 33}, {72, 4, 15, 72, 0, 0}},
      {"Miller Park October", Club::Brewers, 13, "OCTOBER", {44, 11, 11}, {62, 4, 12, 72, 6, 6}},
      {"Miller Park October, both closed", Club::Brewers, 13, "OCTOBER", {16, 66, 66}, {72, 0, 0, 72, 0, 0}},
      {"Pac Bell March", Club::Giants, 7, "MARCH", {11, 55, 11}, {62, 7, 9, 58, 3, 12}},
      {"Pac Bell March, later fresh roll", Club::Giants, 7, "MARCH", {66, 61, 66}, {67, 8, 17, 68, 3, 20}},
      {"Safeco May, night closed", Club::Mariners, 7, "MAY", {41, 62, 62}, {60, 4, 7, 72, 0, 0}},
      {"Safeco May, night open", Club::Mariners, 7, "MAY", {35, 62, 62}, {51, 4, 7, 54, 8, 15}},
      {"Safeco June, night open at 72", Club::Mariners, 13, "JUNE", {31, 62, 63}, {72, 0, 0, 72, 2, 10}},
      {"Safeco June, night closed", Club::Mariners, 13, "JUNE", {63, 11, 11}, {82, 4, 6, 72, 0, 0}},
      {"Safeco July, day closed", Club::Mariners, 8, "JULY", {46, 11, 11}, {72, 0, 0, 65, 4, 7}},
      {"Safeco July, day open", Club::Mariners, 8, "JULY", {51, 64, 55}, {62, 4, 8, 65, 6, 13}},
      {"Sicks September", Club::Mariners, 11, "SEPTEMBER", {22, 63, 63}, {68, 4, 7, 68, 6, 13}},
      {"Bank One April", Club::Diamondbacks, 7, "APRIL", {23, 45, 55}, {72, 0, 0, 73, 8, 14}},
      {"Bank One May, both closed", Club::Diamondbacks, 7, "MAY", {12, 66, 66}, {72, 0, 0, 72, 0, 0}},
      {"Bank One June", Club::Diamondbacks, 13, "JUNE", {52, 33}, {72, 0, 0, 98, 6, 4}},
      {"Bank One July", Club::Diamondbacks, 13, "JULY", {66}, {72, 0, 0, 72, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDice random;
    DiceRecordingView view(random);
    const auto run = [&] {
      random.calls_ = 0;
      WeatherGenerator g(random, view);
      g.LeagueSeasonCode = static_cast<int16_t>(c.code);
      g.GameMonth = c.month;
      g.GenerateParkWeather(c.club, -1);
      return g;
    };
    run();
    ASSERT_EQ(random.diceAt_.size(), c.rolls.size()) << "rolls shown";
    view.recording = false;
    random.rolls_ = c.rolls;
    const WeatherGenerator g = run();
    EXPECT_EQ(g.Dice.WeatherDiceValue, c.rolls.back());
    const std::array<int, 6> got = {g.DayWeatherSet.Temperature,     g.DayWeatherSet.WindDirection,
                                    g.DayWeatherSet.WindSpeed,       g.NightWeatherSet.Temperature,
                                    g.NightWeatherSet.WindDirection, g.NightWeatherSet.WindSpeed};
    EXPECT_EQ(got, c.expected);
  }
}

// Park, factors, league and folder by season: a season without a row keeps
// the park as read (unless the club writes its park every season), clubs
// that shared a park write into the folder of the season's club.
TEST(ParkWeather, ParkFieldsLeagueAndFolderBySeason) {
  struct Case {
    const char* what;
    Club club;
    int code;
    const char* homeClub;
    const char* park;  // nullptr: as read
    int right, left;   // 9, 9: as read
    int league;
    const char* folder;
  } cases[] = {
      {"Angels 1956, no row", Club::Angels, 21, "", nullptr, 9, 9, 0, "ANGELS"},
      {"Cubs without a season", Club::Cubs, 0, "", "WRIGLEY FIELD", 9, 9, 1, "CUBS"},
      {"Astros 1956, no row", Club::Astros, 21, "", nullptr, 9, 9, 1, "ASTROS"},
      {"Colt .45s 1964", Club::Astros, 10, "", "COLT STADIUM", -3, -3, 1, "COLT45S"},
      {"Milwaukee Braves 1964", Club::Brewers, 10, "", "COUNTY STADIUM", 1, 1, 1, "BRAVES"},
      {"Brewers 1971 AL", Club::Brewers, 5, "", "COUNTY STADIUM", -1, -1, 0, "BREWERS"},
      {"Brewers 1971 NL", Club::Brewers, 6, "", "COUNTY STADIUM", -1, -1, 0, "BREWERS"},
      {"Angels at Chavez Ravine 1962", Club::Dodgers, 20, "ANGELS", "CHAVEZ RAVINE", -4, -3, 0, "ANGELS"},
      {"Dodgers at Chavez Ravine 1962", Club::Dodgers, 19, "DODGERS", "CHAVEZ RAVINE", -7, -4, 1, "DODGERS"},
      {"Athletics 1964, no row", Club::Athletics, 9, "", nullptr, 9, 9, 0, "ATHLETICS"},
      {"Giants 1956", Club::Giants, 21, "", "POLO GROUNDS", 6, 9, 1, "GIANTS"},
      {"Expos 1995", Club::Expos, 1, "", "OLYMPIC STADIUM", -4, -2, 1, "EXPOS"},
      {"Expos 1964, no row", Club::Expos, 9, "", nullptr, 9, 9, 1, "EXPOS"},
      {"Mariners 1977", Club::Mariners, 15, "", "KINGDOME", 1, 3, 0, "MARINERS"},
      {"Pilots 1969", Club::Mariners, 11, "", "SICKS STADIUM", 2, 2, 0, "PILOTS"},
      {"Marlins 1956", Club::Marlins, 21, "", "PRO PLAYER STADIUM", 9, 9, 1, "MARLINS"},
      {"Rockies 1971", Club::Rockies, 5, "", "COORS FIELD", 9, 9, 1, "ROCKIES"},
      {"Kansas City Athletics 1962", Club::Royals, 20, "", "MUNICIPAL STADIUM", 3, 3, 0, "ATHLETICS"},
      {"Royals 1971", Club::Royals, 5, "", "MUNICIPAL STADIUM", -5, -5, 0, "ROYALS"},
      {"Tigers 1971", Club::Tigers, 5, "", "TIGER STADIUM", 1, 1, 0, "TIGERS"},
      {"Mets 1964", Club::Mets, 9, "", "SHEA STADIUM", 0, 0, 1, "METS"},
      {"Senators 1956", Club::Senators, 21, "", "GRIFFITH STADIUM", 4, -1, 0, "SENATORS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EdgeRandom random(false);
    HeadlessWeatherDiceView view;
    WeatherGenerator g(random, view);
    g.LeagueSeasonCode = static_cast<int16_t>(c.code);
    g.GameMonth = "JULY";
    g.WeatherBuffer.HomeClub = c.homeClub;
    g.WeatherBuffer.ParkName = "AS READ";
    g.WeatherBuffer.HomeRunFactorRight = g.WeatherBuffer.HomeRunFactorLeft = 9;
    g.WeatherBuffer.ParkLeague = 7;
    EXPECT_EQ(g.WeatherFolder(c.club), c.folder);
    g.GenerateParkWeather(c.club, -1);
    EXPECT_EQ(TrimBlanks(g.WeatherBuffer.ParkName), c.park ? c.park : "AS READ");
    EXPECT_EQ(g.WeatherBuffer.HomeRunFactorRight, c.right);
    EXPECT_EQ(g.WeatherBuffer.HomeRunFactorLeft, c.left);
    EXPECT_EQ(g.WeatherBuffer.ParkLeague, c.league);
  }
}

// The tables go by season: a club with a park, folder or climate of its own
// in one league's code of a season has one in the other's too (the two
// codes of a season are its two leagues), whether one row serves both or
// each league has its own, as at Chavez Ravine.
TEST(ParkWeather, EverySeasonOfAClubsRowsServesBothItsLeagues) {
  const auto check = [](const char* table, const auto& rows) {
    std::map<Club, SeasonSet> seasons;
    for (const auto& row : rows) seasons[row.club] |= row.seasons;
    for (const auto& [club, set] : seasons)
      for (int code = 1; code <= 22; code += 2)
        EXPECT_EQ(InSeasons(set, code), InSeasons(set, code + 1))
            << table << ": club " << static_cast<int>(club) << ", codes " << code << " and " << code + 1;
  };
  check("parks", ParkRows());
  check("folders", FolderRows());
  check("climates", ClimateRows());
}

// The domes give 72 degrees and no wind in any month, even a text that is no
// month; some show the dice first.
TEST(ParkWeather, DomesInAnyMonth) {
  struct Case {
    const char* what;
    Club club;
    int code;
    const char* month;
    int rolls;
  } cases[] = {
      {"Astrodome", Club::Astros, 1, "SUMMER", 0}, {"Astrodome, no row", Club::Astros, 21, "JULY", 0},
      {"Metrodome", Club::Twins, 3, "OCTOBER", 1}, {"Olympic Stadium", Club::Expos, 1, "x", 1},
      {"Kingdome", Club::Mariners, 15, "MAY", 0},  {"Tropicana Field", Club::DevilRays, 7, "APRIL", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SeededRandom random(3);
    CountingView view;
    WeatherGenerator g(random, view);
    g.LeagueSeasonCode = static_cast<int16_t>(c.code);
    g.GameMonth = c.month;
    g.GenerateParkWeather(c.club, -1);
    EXPECT_EQ(g.DayWeatherSet, (WeatherSet{72, 0, 0}));
    EXPECT_EQ(g.NightWeatherSet, (WeatherSet{72, 0, 0}));
    EXPECT_EQ(view.shown, c.rolls);
  }
}

// White for the tens, black for the units: 11..16, 21..26, ..., 61..66, each
// of the 36 values, and nothing else.
TEST(ParkWeather, WeatherDiceGiveTheThirtySixValuesOfTwoDice) {
  SeededRandom random(7);
  CountingView view;
  WeatherGenerator g(random, view);
  std::set<int> values;
  for (int roll = 0; roll < 2000; ++roll) {
    g.RollWeatherDice();
    ASSERT_EQ(g.Dice.WeatherDiceValue, g.Dice.WhiteDieValue * 10 + g.Dice.BlackDieValue);
    values.insert(g.Dice.WeatherDiceValue);
  }
  std::set<int> expected;
  for (int white = 1; white <= 6; ++white)
    for (int black = 1; black <= 6; ++black) expected.insert(white * 10 + black);
  EXPECT_EQ(values, expected);
  EXPECT_EQ(view.shown, 2000);
  EXPECT_EQ(view.sounds, 2000);
}

TEST(ParkWeather, TimeOfDayAndMonthAreMatchedExactly) {
  EdgeRandom random(false);
  HeadlessWeatherDiceView view;
  WeatherGenerator g(random, view);
  g.LeagueSeasonCode = 1;
  g.GameMonth = "July";
  g.WeatherBuffer.TimeOfDay = "day  ";
  g.WeatherBuffer.Temperature = 55;
  g.WeatherBuffer.WindSpeed = 9;
  g.GenerateParkWeather(Club::RedSox, -1);
  EXPECT_EQ(g.WeatherBuffer.Temperature, 55);
  EXPECT_EQ(g.WeatherBuffer.WindSpeed, 9);
  g.GenerateParkWeather(Club::Yankees, -1);
  EXPECT_EQ(g.WeatherBuffer.WindSpeed, 0);
  EXPECT_EQ(g.DayWeatherSet, WeatherSet{});
}

struct ValueRow {
  Club club;
  const char* temperatures;
  const char* directions;
  const char* speeds;
};

// clang-format off
const ValueRow kValueRows[] = {
    /* Angels */ {Club::Angels, "60..86", "2 4 8", "1..11"},
    /* BlueJays */ {Club::BlueJays, "55..88", "0..8", "0..18"},
    /* Cardinals */ {Club::Cardinals, "45 50..96", "1..8", "3..18 23"},
    /* Cubs */ {Club::Cubs, "36..103", "1..8", "4..28"},
    /* Phillies */ {Club::Phillies, "55..94", "1..8", "2..23"},
    /* RedSox */ {Club::RedSox, "36..97", "1..6 8", "1..20"},
    /* WhiteSox */ {Club::WhiteSox, "39..95", "1..8", "1..23"},
    /* Yankees */ {Club::Yankees, "47..99", "1..6 8", "3..25"},
    /* Astros */ {Club::Astros, "62..102", "0..8", "0 3..22"},
    /* Athletics */ {Club::Athletics, "51..77", "1..5 7..8", "0..25"},
    /* Braves */ {Club::Braves, "53..97", "1..4 6..8", "0..18"},
    /* Brewers */ {Club::Brewers, "35..104", "0..8", "0..26"},
    /* Dodgers */ {Club::Dodgers, "58..93", "1..4 8", "1..14"},
    /* Giants */ {Club::Giants, "50..90", "1..5 7..8", "6..30"},
    /* Tigers */ {Club::Tigers, "48..104", "1..8", "5..20"},
    /* Twins */ {Club::Twins, "35..104", "0..8", "0..26"},
    /* Expos */ {Club::Expos, "48..104", "0..8", "0 5..20"},
    /* Mariners */ {Club::Mariners, "51 54 60 62..63 65 68 72..73 76 82 84 91", "0 2 4 6 8", "0 5..8 10 13 15"},
    /* Marlins */ {Club::Marlins, "44..64 75..95", "0..8", "0..22"},
    /* Mets */ {Club::Mets, "44..99", "1..6 8", "2..20"},
    /* Orioles */ {Club::Orioles, "44..101", "1..8", "0..17"},
    /* Padres */ {Club::Padres, "62..85", "2..4 8", "0..15"},
    /* Pirates */ {Club::Pirates, "60..94", "1..8", "3..16 18"},
    /* Rangers */ {Club::Rangers, "62..102", "1..8", "3..22"},
    /* Reds */ {Club::Reds, "49..89", "1..8", "0..20"},
    /* Senators */ {Club::Senators, "54..101", "1..8", "0..17"},
    /* Indians */ {Club::Indians, "43..95", "1..2 4..8", "3..20"},
    /* Rockies */ {Club::Rockies, "35 38..93", "1..4 6..8", "3..22"},
    /* Royals */ {Club::Royals, "44..94", "1..8", "0..23"},
    /* Diamondbacks */ {Club::Diamondbacks, "70 72..73 78 84 88 90 94 98", "0 3..6 8", "0 4..6 10 14"},
    /* DevilRays */ {Club::DevilRays, "72", "0", "0"},
};
// clang-format on

std::set<int> Parse(const char* text) {
  std::set<int> out;
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    size_t dots = item.find("..");
    int low = std::stoi(item.substr(0, dots));
    int high = dots == std::string::npos ? low : std::stoi(item.substr(dots + 2));
    for (int v = low; v <= high; ++v) out.insert(v);
  }
  return out;
}

class ParkWeatherValues : public ::testing::TestWithParam<ValueRow> {};

// Over 10,000 seeded games in any season, month (October and March included)
// and half of the day, a park gives every value its rules allow and no other.
TEST_P(ParkWeatherValues, EveryAllowedValueOccursAndNothingElse) {
  const ValueRow& row = GetParam();
  SeededRandom random(20240611 + static_cast<uint64_t>(row.club));
  HeadlessWeatherDiceView view;
  std::set<int> temperatures, directions, speeds;
  for (int game = 0; game < 10000; ++game) {
    WeatherGenerator g(random, view);
    g.LeagueSeasonCode = static_cast<int16_t>(1 + random.Below(22));
    g.GameMonth = kMonthNames[random.Below(8)];
    g.WeatherBuffer.TimeOfDay = random.Below(2) ? "DAY  " : "NIGHT";
    g.GenerateParkWeather(row.club, -1);
    temperatures.insert(g.WeatherBuffer.Temperature);
    directions.insert(g.WeatherBuffer.WindDirection);
    speeds.insert(g.WeatherBuffer.WindSpeed);
  }
  EXPECT_EQ(temperatures, Parse(row.temperatures));
  EXPECT_EQ(directions, Parse(row.directions));
  EXPECT_EQ(speeds, Parse(row.speeds));
}

INSTANTIATE_TEST_SUITE_P(AllParks, ParkWeatherValues, ::testing::ValuesIn(kValueRows),
                         [](const ::testing::TestParamInfo<ValueRow>& info) {
                           return "Club" + std::to_string(static_cast<int>(info.param.club));
                         });

// The generators' tables are transcribed from the clubs' weather records:
// nothing else says what a cell may draw. Any changed value shows here as a
// changed fingerprint; when the change is meant, take the one the failure
// prints.
TEST(ParkWeather, TheTablesAreTheAcceptedOnes) {
  std::ostringstream text;
  const auto name = [](const char* s) { return s ? s : "-"; };
  for (const ClubRow& r : ClubRows())
    text << int(r.club) << name(r.folder) << r.homeLeague << r.clearsWindSpeed << name(r.parkEverySeason)
         << int(r.climate) << '\n';
  for (const FolderRow& r : FolderRows()) text << int(r.club) << ' ' << r.seasons << name(r.folder) << '\n';
  for (const ClimateRow& r : ClimateRows()) text << int(r.club) << ' ' << r.seasons << ' ' << int(r.climate) << '\n';
  for (const ParkRow& r : ParkRows())
    text << int(r.club) << ' ' << r.seasons << name(r.park) << r.homeRunFactorRight << ' ' << r.homeRunFactorLeft << ' '
         << r.homeLeague << '\n';
  for (const MonthRow& r : MonthRows()) {
    text << int(r.climate) << ' ' << int(r.months);
    for (const Rule& rule : r.cells) {
      text << ' ' << int(rule.kind) << ':' << rule.low << ':' << rule.high;
      for (int i = 0; i < rule.choiceCount; ++i) text << ',' << rule.choices[static_cast<size_t>(i)];
    }
    text << '\n';
  }
  for (const DiceRow& r : DiceRows()) {
    text << int(r.climate) << ' ' << int(r.months) << ' ' << int(r.cell) << ' ' << int(r.roll);
    for (const DiceRange& range : r.ranges)
      text << ' ' << range.low << ':' << range.high << ':' << range.value << ':' << range.closesRoof;
    text << '\n';
  }
  EXPECT_EQ(testing_support::Fingerprint(text.str()), 3552431844u)
      << "the weather tables changed: take the new fingerprint if the change is meant";
}

}  // namespace
}  // namespace tvr
