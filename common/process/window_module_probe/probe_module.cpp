// A module for the loader's tests: one entry that answers its start block.

#include "common/process/window_module.h"

struct ProbeStart {
  int value;
};

TVR_WINDOW_MODULE_ENTRY int TvrProbeEntry(const ProbeStart* start) { return start->value + 1; }
