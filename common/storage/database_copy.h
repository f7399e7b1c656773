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
#include <memory>
#include <string>

namespace tvr {

// How much of a database file SQLite reads through a mapping instead of a
// read call a page: the export's copy compares every page of the database,
// and of the copy, after each game.
inline constexpr const char* kMapDatabaseFiles = "PRAGMA mmap_size = 1073741824";

// The log a database gathers before an update of its copy starts it over
// (the copy then holds every frame of it), and how long a connection waits
// on another's lock.
inline constexpr uint64_t kLogBytesBeforeRestart = 1 << 20;
inline constexpr int kBusyMilliseconds = 5000;

// The bytes of a database's main file as a reader sees them now (its
// write-ahead log's pages in), marked as a database that keeps a rollback
// journal: what a copy of it holds. Empty when it cannot be read.
struct DatabaseImage {
  struct Free {
    void operator()(unsigned char* p) const;
  };
  std::unique_ptr<unsigned char, Free> bytes;
  int64_t size = 0;
  uint32_t pageSize = 0;
  explicit operator bool() const { return bytes != nullptr; }
};
// Read inside the caller's transaction, when it holds one.
DatabaseImage ImageOf(sqlite3* db);

// The page size of the connection's main database, or 0 when it cannot be
// read.
uint32_t PageSizeOf(sqlite3* db);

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
// database, a link, the source in the middle of a write):
// the caller then makes the copy whole; `why` says why when something failed
// on the way. A hook that answers false leaves the copy as a stop there would.
bool UpdateCopyPageByPage(sqlite3* source, int folder, const std::filesystem::path& copy, std::string& why,
                          PageCopyCount* count = nullptr, const PageCopyHook& hook = {});

}  // namespace tvr
