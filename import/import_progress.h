#pragma once
// What the import tells its "Please Wait..." window: the step and a progress
// bar over the clubs of a season, which it hides for the steps with no count.
// Every call is optional, so the import also runs with no window.

#include "common/process/progress_sink.h"

namespace tvr::import {

using ImportProgress = tvr::ProgressSink;

// The line of the database step; each season's step shows its caption
// ("Importing 95 Stats", ImportSeasons in season_files.h).
inline constexpr const char* kImportingDatabaseLine = "Importing Database Stats";

}  // namespace tvr::import
