#pragma once
// The home park's ballpark card: its three columns of park results (Singles,
// Doubles, Triples; one row per BP value from +4 down to -4), wall heights
// and picture, loaded once when a game is prepared; the die splits of its
// cells; and the starred cells that stand for the park's peculiarities.
//
// TODO: `ShowBallParkCard` and `CloseBallParkCard` (the Ball Park Card
// window) come with the game screen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/database.h"

namespace tvr {

struct ParkCardResults {
  // Index 0 is BP +4, 4 is BP 0, 8 is BP -4; texts as stored (readers trim).
  std::array<std::string, 9> SinglesColumn;
  std::array<std::string, 9> DoublesColumn;
  std::array<std::string, 9> TriplesColumn;
  // LF, LC, CF, RC, RF: the height with "ft" removed ("12ft" gives "12").
  std::array<std::string, 5> WallHeights;
  std::string ImageId;  // trimmed; names the ballpark picture "bp<ImageId>.bmp"
};

// Reads the home park's card for the season year, the home club's city and
// the park's league. A wall height that the card leaves empty keeps its
// previous text. A club found in neither league, a season without a card, a
// card missing one of its four joined rows, an empty result cell or an image
// id that could leave the picture folder is a DatabaseError, reported before
// the game starts.
void LoadBallParkCard(Database& db, std::string_view homeTeamName, int leagueSeasonCode, int16_t homeLeague,
                      ParkCardResults& card);

// The cell of a column (1 Singles, 2 Doubles, 3 Triples) for a BP value
// -4..4 (index 4 - BP). Anything else is std::out_of_range.
const std::string& ParkCardCell(const ParkCardResults& card, int column, int bpValue);

// A die split such as "(0-5)DBL (6-9)TPL": true when the decision die falls
// in the first range. `parkDieResultLetter` becomes the first letter of the
// chosen result; a die in neither range leaves it as it was and gives false.
bool ChooseParkResultByDie(std::string_view cellText, int16_t decisionDieValue, std::string& parkDieResultLetter);

// The play a starred park result stands for. The play routines are called
// with `StarredParkPlay` set.
enum class StarredParkPlay {
  None,  // no rule of the park applies: nothing is played, no hit changes
  FoulPopToCatcher,
  FoulPopToFirst,
  FoulPopToThird,
  SingleToLeft,
  SingleToCenter,
  SingleToRight,
  DoubleToLeft,
  DoubleToCenter,
  DoubleToRight,
  TripleToCenter,
};

struct StarredParkOutcome {
  StarredParkPlay play = StarredParkPlay::None;
  int16_t hitChange = 0;                         // added to the batting side's hits: -1, 0 or +1
  int16_t fielderPosition = 0;                   // 7, 8 or 9 to set `FielderPosition`; 0 leaves it to the play routine
  std::optional<std::string> doubleAdvanceCode;  // set `DoubleAdvanceCode` when present
  bool flyBallPlay = false;                      // sets `FlyBallPlay` 1 and `GroundBallPlay` 0 (a line-drive single)
  bool parkResultApplied = false;                // sets `ParkResultApplied` 1 (a double off the wall)
};

// `ApplyStarredParkResult`: which play a starred cell ("OUT*", "OUT**",
// "SINGLE*", "*DOUBLE", "DOUBLE*", "*TRIPLE", "TRIPLE*") stands for in the
// home club's park in this league-season. `hitCountAdjust` 2 takes a hit back
// for an out, 1 adds one for a hit, 0 changes no count.
// TODO: the caller applies the outcome to the game state and calls the play
// routine of `play` with `StarredParkPlay` set, once the play routines exist.
StarredParkOutcome ApplyStarredParkResult(std::string_view cellText, int16_t hitCountAdjust,
                                          std::string_view homeTeamName, int leagueSeasonCode,
                                          int16_t decisionDieValue);

}  // namespace tvr
