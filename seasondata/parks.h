#pragma once
// The home parks of the clubs: which park a club plays its home games in for
// a league-season, with the park's home-run factors and league as the
// park-weather generators write them into the weather record, the fence
// distances and wall heights of its ballpark card, and the peculiarities
// that its starred card results stand for.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvr::demo {

struct HomePark {
  std::string ballPark;  // upper case, as the weather record holds it
  int hrRight = 0;       // home-run factor for right-handed batters
  int hrLeft = 0;
  int league = 0;  // 0 American League park, 1 National League park
};

// The club whose park-weather generator serves a club's home games: an older
// club that shared another club's park and folder is served by that club's
// generator ("ATHLETICS" of 1956-1964 by the Royals', "BRAVES" of 1956-1964
// by the Brewers', "ANGELS" of 1962 and 1964 by the Dodgers', "COLT45S" by
// the Astros', "PILOTS" by the Mariners').
std::string GeneratorClubOf(std::string_view team, int leagueSeasonCode);

// The park a club's home games are played in for the league-season, as its
// generator writes it; nothing when the generator has no row for the code.
std::optional<HomePark> HomeParkOf(std::string_view team, int leagueSeasonCode);

struct ParkDimensions {
  std::array<int, 5> distance;    // LF, LC, CF, RC, RF in feet
  std::array<int, 5> wallHeight;  // feet
};

// The dimensions of a park by its name; a park not in the table gets a
// symmetrical 330-375-400 field with 8-foot walls.
ParkDimensions DimensionsOf(std::string_view ballPark);

// The starred results a ballpark card may carry in a club's park for the
// league-season: each is a cell text that the game resolves to a play there.
struct StarredResult {
  const char* cellText;     // "OUT*", "OUT**", "SINGLE*", "DOUBLE*", "TRIPLE*"
  const char* peculiarity;  // the card's remark for it
};
std::vector<StarredResult> StarredResultsOf(std::string_view homeTeam, int leagueSeasonCode);

}  // namespace tvr::demo
