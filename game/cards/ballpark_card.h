#pragma once
// The home park's ballpark card: its three columns of park results (Singles,
// Doubles, Triples; one row per BP value from +4 down to -4), wall heights
// and picture, loaded once when a game is prepared; the die splits of its
// cells; the starred cells that stand for the park's peculiarities; and
// the Ball Park Card window's showing and closing around a reading.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/storage/database.h"
#include "game/engine/game_screen.h"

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

// A wall height of the home park's card ("12"), in feet; empty is 0.
int WallFeet(std::string_view height);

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
// for an out, 1 adds one for a hit, 0 changes no count. The range check
// applies the outcome to the game state and plays `play` as a starred park
// play.
StarredParkOutcome ApplyStarredParkResult(std::string_view cellText, int16_t hitCountAdjust,
                                          std::string_view homeTeamName, int leagueSeasonCode,
                                          int16_t decisionDieValue);

// Everything the Ball Park Card window shows of the home park's card, as
// stored (distances and wall heights keep their "ft"; a null one is empty).
struct BallParkCardView {
  std::string Caption;  // lblCaption1: park - city    (year)
  std::string HrLefties;
  std::string HrRighties;
  std::array<std::array<std::string, 9>, 3> Results;  // Result1..Result3, index 0 is BP +4
  std::array<std::string, 3> Peculiarities;
  std::array<std::string, 5> Distances;    // LF, LC, CF, RC, RF
  std::array<std::string, 5> WallHeights;  // LF, LC, CF, RC, RF
  std::string ImageId;                     // names "BallParks/bp<ImageId>.bmp"
  std::string DiagramImageId;              // names "Ball Park Diagrams/bpd<id>.bmp"; 1956 seasons only
};

// Reads the window's contents for the home club in this league-season. The
// same failures as LoadBallParkCard are a DatabaseError.
BallParkCardView ReadBallParkCardView(Database& db, std::string_view homeTeamName, int leagueSeasonCode,
                                      int16_t homeLeague);

// `ShowBallParkCard`: outside quick play the window shows the card with the
// column's cell for the BP value marked (column 1 Singles, 2 Doubles, 3
// Triples; 0 or a BP value outside -4..4 marks nothing).
void ShowBallParkCard(GameScreen& screen, bool quickPlay, int column, int bpValue);
// `CloseBallParkCard`: outside quick play waits for Enter (manual charts)
// or the chart pause, then closes the window.
void CloseBallParkCard(GameScreen& screen, bool quickPlay, bool manualChartsOn, int32_t chartSpeed);

}  // namespace tvr
