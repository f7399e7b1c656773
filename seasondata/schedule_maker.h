#pragma once
// Builds the schedule of a season file: series of 2 to 4 games between two
// clubs at one club's park, every club playing exactly its season length,
// each pair meeting about equally often at both parks, from April to
// September. The games of a series have consecutive game numbers, so that an
// automatic series runs through it. A file shared by both leagues (2002,
// 2004) also holds series between the leagues.

#include <vector>

#include "common/formats/schedule_files.h"
#include "common/process/random_source.h"

namespace tvr::demo {

// The schedule of the file of `leagueSeasonCode` (with its partner's clubs
// for 2002 and 2004), game 1 first.
std::vector<ScheduleRecord> MakeSchedule(int leagueSeasonCode, RandomSource& rng);

}  // namespace tvr::demo
