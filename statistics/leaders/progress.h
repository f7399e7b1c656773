#pragma once
// What the long statistics runs (leaders, ranks, export) tell the "Please
// Wait..." window: a message line and a progress bar. The runs also work with
// no window at all (automatic posting), so every call is optional. Scorvex's
// runs share the same sink (common/process/progress_sink.h).

#include "common/process/progress_sink.h"

namespace tvr::stats {

using StatsProgress = tvr::ProgressSink;

}  // namespace tvr::stats
