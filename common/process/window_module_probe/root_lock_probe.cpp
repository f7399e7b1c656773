// A module with its own copy of the common code, for the root lock's tests:
// what that copy sees of the lock this process holds.

#include "common/process/root_lock.h"
#include "common/process/window_module.h"

TVR_WINDOW_MODULE_ENTRY int TvrRootLockProbe(const int*) { return tvr::HeldRootLock().lock; }
