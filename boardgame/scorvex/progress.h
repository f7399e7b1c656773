#pragma once
// What the steps after a lock-down (the export, the leaders) tell the "Please
// Wait..." window: the suite's progress sink (common/process/progress_sink.h).

#include "common/process/progress_sink.h"

namespace tvr::board {

using BoardProgress = tvr::ProgressSink;

}  // namespace tvr::board
