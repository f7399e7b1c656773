#pragma once
// What the import tells its "Please Wait..." window: the step and a progress
// bar over the clubs of a season, which it hides for the steps with no count.
// Every call is optional, so the import also runs with no window.

#include "common/process/progress_sink.h"

namespace tvr::import {

using ImportProgress = tvr::ProgressSink;

}  // namespace tvr::import
