#pragma once
// Who starts on the mound in the coming games: projected from each club's
// rotation ranks, rest, innings and availability, or, in a season played
// with its actual lineups, read from the stored lineups. Gives the schedule
// window's match-up texts and the scheduled starters that GAME receives.

#include <string>
#include <vector>

#include "common/formats/player_files.h"
#include "diveved/season/diveved.h"

namespace tvr {

// One run of projections: a pitcher chosen once is not chosen again until
// the run is emptied.
struct ProjectionRun {
  // Emptying leaves one entry, the empty text, so a blank code never qualifies.
  std::vector<std::string> ChosenStarterCodes{""};
  // Every chosen code followed by one blank.
  std::string StarterCodesText;
  void EmptyChosen() { ChosenStarterCodes.assign(1, ""); }
};

// Earned runs (this game's and the season's) times nine over the season's
// innings; 0 without innings.
float ComputePitcherEra(const PitchingRecord& record);
// "#0.00": 4.5 -> "4.50", 27 -> "27.00".
std::string FormatEra(float era);

// Whether the pitcher's season innings lie within what his card's innings
// allow at this point of the season (`teamGamesPlayed` + `offset` games), or
// it is early in the season and he is rested.
bool IsWithinInningsAllowance(int leagueSeasonCode, int cardInnings, const PitchingRecord& record, int teamGamesPlayed,
                              int offset);

// Projects the visitor's and the home club's starters of a game `offset`
// games of each club ahead; each choice joins the run. The text: CR LF,
// "Game n", CR LF, then a line per club that has a starter.
std::string BuildProjectedMatchupText(Diveved& d, ProjectionRun& run, int gameNumber, const std::string& home,
                                      const std::string& visitor, int offset);

// The actual-lineup seasons: the game's date as stored, the match-up text of
// the listed starters, and ScheduledStarters entries 1 to 4 from the clubs'
// next four listed games.
std::string GetLineupGameDate(Diveved& d, int gameNumber);
std::string BuildListedMatchupText(Diveved& d, int gameNumber, const std::string& home, const std::string& visitor);
void LoadListedStarters(Diveved& d, int gameNumber, const std::string& home, const std::string& visitor);

// Entry k (0..4) of ScheduledStarters: the game offset and the starter keys.
void SetScheduledStarters(Diveved& d, int entry, int offset, const std::string& keys);

}  // namespace tvr
