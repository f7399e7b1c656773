#pragma once
// Reading the season's schedule: one game at a time into ScheduleBuffer with
// its two clubs in WeatherBuffer, the next game of an automatic run, and the
// automatic-series record kept for both leagues of a shared schedule.

#include <optional>
#include <string>

#include "diveved/season/diveved.h"

namespace tvr {

// The club of a schedule number: the Teams row of the league-season, or of
// its other league when the season shares one schedule file and the own
// league has no such number. DataFileError naming the database when neither
// has it: the season data are damaged.
std::string GetTeamByScheduleId(Diveved& d, int scheduleId, int leagueSeasonCode);

// True for the league-seasons whose schedule DIVEVED reads (the season
// catalogue's `scheduled`).
bool HasScheduleReader(int leagueSeasonCode);

// Reads game `gameNumber` of the current league-season into ScheduleBuffer;
// when it holds a game, its clubs' names go into WeatherBuffer (12
// characters each). False for a number without a game (ScheduleBuffer is
// then all zero, WeatherBuffer untouched). A missing or damaged schedule
// file, or a season without a reader, is a DataFileError. No file is
// written: the launch names the clubs in the home club's weather record, so
// a game saved in progress at a club keeps its record while games are only
// shown.
bool ReadCurrentScheduleGame(Diveved& d, int gameNumber);

// The next game of an automatic run (AutoSeriesBuffer.NextGameNumber). False when the season is over: the state is
// reset and GameMode set to 0.
bool LoadNextScheduledGame(Diveved& d);

// The game to be played next, as the schedule window leaves it: a record
// never written starts at game 1 (and is stored so). False when the season is completed.
bool ReadNextGameForPlay(Diveved& d);

// Reads the current league-season's automatic-series record into
// AutoSeriesBuffer (zeros when the file or the record is not there yet).
void ReadAutoSeriesBuffer(Diveved& d);

// The same, but a record never written starts at game 1 and is stored so;
// the buffer then holds the current league-season's record as stored.
void ReadAutoSeriesFromGameOne(Diveved& d);

// Writes AutoSeriesBuffer as the current league-season's record; for 2002 and
// 2004 the other league's record takes the same NextGameNumber and
// StopAtTeam, keeping its own series clubs and target game, and is left in
// AutoSeriesBuffer: a caller that goes on with its own league's series clubs
// or target reads its record again.
void StoreAutoSeries(Diveved& d);

// A club name as a series field compares: trimmed, its first nine
// characters, the width the record keeps.
std::string SeriesKey(const std::string& clubName);

}  // namespace tvr
