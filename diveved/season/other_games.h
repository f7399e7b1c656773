#pragma once
// Games off the schedule: any two clubs of the season's league, or of both
// its leagues, in a month and at a time of day the user picks. The schedule
// and the automatic-series record are not touched.

#include <optional>
#include <string>
#include <vector>

#include "common/process/program_launcher.h"
#include "diveved/season/diveved.h"

namespace tvr {

// "Play Non Scheduled Game" (interleague false) and "Play Interleague Game":
// the game values cleared and the game's flags set; nothing is saved yet.
void BeginOtherGame(Diveved& d, bool interleague);

// The clubs both Pick Teams lists offer: the league's clubs (the all-star
// clubs too) and, for an interleague game, then those of the other league
// (1962, 1956 and 1997 list their own league twice).
std::vector<std::string> FillPickTeamsLists(Diveved& d, bool interleague);

// Pick Teams "OK": the two clubs named in the game state and in the home
// club's weather record held in WeatherBuffer, and made ready on trial: a
// file that cannot be read is a DataFileError now. Nothing is written. False,
// with a message, when a club is missing or both are the same club (they
// would share one set of files).
bool PickTeams(Diveved& d, const std::string& home, const std::string& visitor);

// The Game Conditions window's months, top to bottom ("MARCH" .. "SEPTEMBER").
const std::vector<std::string>& GameConditionMonths();

// "Play TVR ": the clubs made ready, the month and "DAY" or "NIGHT" written,
// the home park's weather drawn by the home club's name, the state saved with
// GameMode 0, and GAME started; all of it written at once as GAME starts
// (CommitAndLaunchGame), nothing when a file cannot be read. Nothing without a month and a time of day (a message says
// so).
std::optional<LaunchResult> PlayOtherGame(Diveved& d, const std::string& month, const std::string& dayNight);

}  // namespace tvr
