#pragma once
// The statistics export tree that TVRImport reads back. DERIZOZ and Scorvex
// both write it after every posted game, so it lives in common/.

#include "common/storage/season_export.h"
#include "statistics/leaders/progress.h"

namespace tvr::stats {

using tvr::CopyDatabaseToExport;
using tvr::ExportCheck;
using tvr::ExportReport;
using tvr::ExportSeasonStats;
using tvr::FindSeasonExport;
using tvr::ListTeamsOfLeaguePair;
using tvr::SeasonExport;

}  // namespace tvr::stats
