#pragma once
// The launch of a scheduled game: both clubs made ready, the game's month,
// day or night, ballpark and weather written into the home club's weather
// record, the hand-over saved, and GAME started.

#include <filesystem>
#include <functional>
#include <optional>

#include "common/process/program_launcher.h"
#include "diveved/season/diveved.h"
#include "diveved/weather/park_weather.h"

namespace tvr {

// "MARCH" for 3 .. "OCTOBER" for 10; nothing for any other month number.
std::optional<std::string> GameMonthOf(int monthNumber);

// The pitchers' endurance adjustment of a temperature: below 56 degrees 0,
// 56 to 77 2, 78 to 90 0, 91 and above -4 in a day game and -2 at night.
// Nothing above 90 when the time of day is neither: the record keeps its value.
std::optional<int16_t> TemperatureAdjustmentOf(int temperature, const std::string& dayOrNight);

// Lines of an earlier game that was never posted nor discarded would add to
// the next game's: a club's statistics files holding a game part are cleared
// before its next game, and the user is told.
void DiscardLeftLines(Diveved& d, const std::string& club);

// The club made ready for its game, in the unit open now: an earlier game's
// lines discarded (told when `tell`), the eligibility computed (automatic
// rosters).
void MakeClubReady(Diveved& d, const std::string& club, bool tell = true);

// A game left for later (saved at a decision) of the season, which the game
// being readied takes the place of: its clubs' lines are discarded with it,
// and the launch tells the person, once the new game is sure, that it is
// dropped, unless they agreed to it before (dropOfLeftGameAgreed).
void DropGameLeftForLater(Diveved& d);

// The season's game left for later, which a new game's launch would drop,
// as "VISITOR @ HOME"; nothing when there is none.
std::optional<std::string> GameLeftForLater(Diveved& d);

// The question a road to a new game asks, while the person can still turn
// back, when the season has a game left for later (`game`, as
// GameLeftForLater gives it): Yes plays the new game and drops it.
std::string DropGameLeftForLaterQuestion(const std::string& game);

// Whether a statistics file of the club holds a game part: the lines of a
// game not yet posted nor discarded.
bool HoldsLeftLines(Diveved& d, const std::string& club);

// Runs the home club's park-and-weather generator that `generate` picks (the
// dice shown on the view), then reads the record back into WeatherBuffer with
// the pitchers' temperature adjustment set; the caller writes it. False when
// no generator knows the home club (the record is read back and adjusted all
// the same). The weather dice of a generator that ran go to the game state.
bool DrawParkWeather(Diveved& d, const std::filesystem::path& weatherFile,
                     const std::function<std::optional<Club>(WeatherGenerator&)>& generate);

// The files a launch changes (the automatic-series record, the clubs'
// rosters and statistics, the weather record, the game state) are held in one
// file unit and reach the disk together, just before GAME is started: a
// DIVEVED stopped on the way leaves the season as it was, one stopped after
// leaves the game readied for the next start to launch.

// Launches the game in ScheduleBuffer and WeatherBuffer, which the last
// schedule read left there, in the unit open now or one of its own.
// Everything is written before GAME is started; the result says whether GAME
// runs. A missing club folder or a damaged file is a DataFileError before
// anything is written.
LaunchResult LaunchScheduledGame(Diveved& d);

// Commits the unit open now, if any, and starts GAME. When GAME cannot be
// started, the files the unit changed are put back as they were, so that the
// game is neither skipped nor left readied. Started, what the files held
// before is kept in the database until DIVEVED next starts.
LaunchResult CommitAndLaunchGame(Diveved& d);

// A game that GAME could not start (noted for DIVEVED): the files its launch
// changed are put back as they were before it. False when nothing is kept of
// that game's launch.
bool PutBackReadiedFiles(Diveved& d, Database& db, int16_t leagueSeasonCode, int game);

}  // namespace tvr
