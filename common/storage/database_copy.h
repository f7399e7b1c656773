#pragma once
// Brings a copy of a database up to the database's present state by writing
// only the pages that differ, under a rollback journal of the pages it
// replaces, in SQLite's own format and place ("<copy>-journal"): a program
// stopped half-way leaves a hot journal that the next reader of the copy
// (SQLite itself) plays back, so the copy is always whole, old or new.

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace tvr {

// What an update did: pages compared, written and journalled.
struct PageCopyCount {
  uint32_t pages = 0;
  uint32_t written = 0;
  uint32_t journalled = 0;
};

// The moments of an update, for tests that stop it there.
enum class PageCopyStep { Journalled, PageWritten };
using PageCopyHook = std::function<bool(PageCopyStep)>;  // false stops the update at once, as a kill would

// Updates `copy` (a plain file of its own in the folder `folder`, already a
// database) to the bytes of `source`'s main database, read in one read
// transaction. False when it cannot be done in place (no copy there, not a
// database, a link, the source in the middle of a write, a wal database):
// the caller then makes the copy whole; `why` says why when something failed
// on the way. A hook that answers false leaves the copy as a stop there would.
bool UpdateCopyPageByPage(sqlite3* source, int folder, const std::filesystem::path& copy, std::string& why,
                          PageCopyCount* count = nullptr, const PageCopyHook& hook = {});

}  // namespace tvr
