#include "common/storage/database_copy.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <vector>

#include "common/storage/root_folders.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

// The rollback journal as SQLite writes and plays it back: a header of one
// sector (magic, record count, checksum nonce, the database's size in pages
// before the change, sector size, page size), then per page its number, its
// old bytes and a checksum.
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr uint32_t kJournalSector = 512;
// SQLite's lock bytes lie at 1 GiB and their page is never journalled: a
// database that reaches it is copied whole.
constexpr int64_t kLockByteOffset = 0x40000000;
// Pages compared at a time.
constexpr uint32_t kChunkPages = 64;

void Put32(unsigned char* at, uint32_t v) {
  at[0] = static_cast<unsigned char>(v >> 24);
  at[1] = static_cast<unsigned char>(v >> 16);
  at[2] = static_cast<unsigned char>(v >> 8);
  at[3] = static_cast<unsigned char>(v);
}

uint32_t Get16(const unsigned char* at) { return (uint32_t{at[0]} << 8) | at[1]; }

uint32_t JournalChecksum(uint32_t nonce, const unsigned char* page, uint32_t pageSize) {
  uint32_t sum = nonce;
  for (int64_t i = static_cast<int64_t>(pageSize) - 200; i > 0; i -= 200) sum += page[i];
  return sum;
}

uint32_t Nonce() {
  uint32_t n = 0;
  if (::getrandom(&n, sizeof n, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof n))
    n = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return n;
}

sqlite3_file* MainFile(sqlite3* db) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK) return nullptr;
  return file != nullptr && file->pMethods != nullptr ? file : nullptr;
}

bool ReadAt(sqlite3_file* f, void* into, size_t n, int64_t offset) {
  return f->pMethods->xRead(f, into, static_cast<int>(n), offset) == SQLITE_OK;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A read transaction on the source for the update's length: its shared lock
// keeps every writer from changing the file while it is read. A caller's own
// read transaction serves as well; one that writes leaves the file behind
// its pages in memory, and the update is not made.
class SourceRead {
 public:
  explicit SourceRead(sqlite3* db) : db_(db) {}
  SourceRead(const SourceRead&) = delete;
  SourceRead& operator=(const SourceRead&) = delete;
  ~SourceRead() {
    if (began_) Exec(db_, "COMMIT");
  }

  bool Begin() {
    if (sqlite3_get_autocommit(db_) != 0) {
      if (!Exec(db_, "BEGIN")) return false;
      began_ = true;
    } else if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE) {
      return false;
    }
    // The first read takes the lock.
    return Exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1") && sqlite3_txn_state(db_, "main") == SQLITE_TXN_READ;
  }

 private:
  sqlite3* db_;
  bool began_ = false;
};

// The copy's connection, holding it locked from the start of the update to
// its end: no reader sees it half made.
class CopyConnection {
 public:
  CopyConnection() = default;
  CopyConnection(const CopyConnection&) = delete;
  CopyConnection& operator=(const CopyConnection&) = delete;
  ~CopyConnection() { Close(); }

  // Opens and locks the copy; SQLite plays back a journal a stopped update
  // left, so the copy is whole when this answers true.
  bool Open(const fs::path& copy) {
    if (sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
      return false;
    sqlite3_busy_timeout(db_, 5000);
    Exec(db_, kMapDatabaseFiles);
    // The lock is taken, a journal played back and the header checked at
    // once; the schema is never read.
    return Exec(db_, "BEGIN EXCLUSIVE");
  }

  sqlite3* Handle() const { return db_; }

  // Ends the transaction (nothing was written through SQLite) and closes.
  void Close() {
    if (db_ == nullptr) return;
    if (sqlite3_get_autocommit(db_) == 0) Exec(db_, "COMMIT");
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }

  // Closes without a word, as a stopped program would: the locks go, a
  // journal stays.
  void Drop() {
    if (db_ == nullptr) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// Whether `name` in `folder` is a plain file of its own (no link, no second name).
bool PlainFileOfItsOwn(int folder, const char* name) {
  struct stat st {};
  return ::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

}  // namespace

void DatabaseImage::Free::operator()(unsigned char* p) const { sqlite3_free(p); }

DatabaseImage ImageOf(sqlite3* db) {
  DatabaseImage image;
  sqlite3_int64 size = 0;
  image.bytes.reset(sqlite3_serialize(db, "main", &size, 0));
  if (!image.bytes || size < 100) return {};
  unsigned char* head = image.bytes.get();
  const uint32_t pageSize = Get16(head + 16) == 1 ? 65536 : Get16(head + 16);
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0) return {};
  // The copy is read on its own, with a rollback journal: the database's
  // write-ahead log stays the database's.
  head[18] = 1;
  head[19] = 1;
  image.size = size;
  image.pageSize = pageSize;
  return image;
}

bool UpdateCopyPageByPage(sqlite3* source, int folder, const fs::path& copy, std::string& why, PageCopyCount* count,
                          const PageCopyHook& hook) {
  const std::string name = copy.filename().string();
  const std::string journalName = name + "-journal";
  if (!PlainFileOfItsOwn(folder, name.c_str())) return false;
  // Something else under the journal's name (a link, a second name of a
  // file) is no journal of the copy: it goes, so that SQLite neither reads
  // it nor writes through it.
  struct stat st {};
  if (::fstatat(folder, journalName.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      !PlainFileOfItsOwn(folder, journalName.c_str()))
    ::unlinkat(folder, journalName.c_str(), 0);

  SourceRead reading(source);
  if (!reading.Begin()) return false;
  const DatabaseImage image = ImageOf(source);
  if (!image) return false;
  CopyConnection target;
  if (!target.Open(copy)) return false;
  sqlite3_file* out = MainFile(target.Handle());
  if (out == nullptr) return false;

  const sqlite3_int64 inSize = image.size;
  sqlite3_int64 outSize = 0;
  if (out->pMethods->xFileSize(out, &outSize) != SQLITE_OK) return false;
  const uint32_t pageSize = image.pageSize;
  // Sizes that are not whole pages, or past the lock bytes, are no case for
  // a page-wise copy.
  if (outSize % pageSize != 0 || std::max(inSize, outSize) > kLockByteOffset) return false;
  const auto inPages = static_cast<uint32_t>(inSize / pageSize);
  const auto outPages = static_cast<uint32_t>(outSize / pageSize);

  // The pages that differ: the old ones (within the copy's size) into the
  // journal, the new ones kept to be written.
  const uint32_t nonce = Nonce();
  std::string journal(kJournalSector, '\0');
  std::string fresh;
  std::vector<uint32_t> changed;  // page index (from 0) of each page in `fresh`
  uint32_t journalled = 0;
  std::vector<unsigned char> b(static_cast<size_t>(kChunkPages) * pageSize);
  const uint32_t pages = std::max(inPages, outPages);
  for (uint32_t first = 0; first < pages; first += kChunkPages) {
    const uint32_t n = std::min(kChunkPages, pages - first);
    const uint32_t nIn = inPages > first ? std::min(n, inPages - first) : 0;
    const uint32_t nOut = outPages > first ? std::min(n, outPages - first) : 0;
    if (nOut && !ReadAt(out, b.data(), size_t{nOut} * pageSize, int64_t{first} * pageSize)) {
      why = "the copy cannot be read";
      return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
      const unsigned char* now = image.bytes.get() + (size_t{first} + i) * pageSize;
      const unsigned char* was = b.data() + size_t{i} * pageSize;
      if (i < nIn && i < nOut && std::memcmp(now, was, pageSize) == 0) continue;
      if (i < nOut) {
        unsigned char number[4];
        Put32(number, first + i + 1);
        journal.append(reinterpret_cast<const char*>(number), 4);
        journal.append(reinterpret_cast<const char*>(was), pageSize);
        Put32(number, JournalChecksum(nonce, was, pageSize));
        journal.append(reinterpret_cast<const char*>(number), 4);
        ++journalled;
      }
      if (i < nIn) {
        changed.push_back(first + i);
        fresh.append(reinterpret_cast<const char*>(now), pageSize);
      }
    }
  }
  if (count != nullptr) *count = {inPages, static_cast<uint32_t>(changed.size()), journalled};
  if (changed.empty() && inPages == outPages) return true;

  auto* head = reinterpret_cast<unsigned char*>(journal.data());
  std::memcpy(head, kJournalMagic, sizeof kJournalMagic);
  Put32(head + 8, journalled);
  Put32(head + 12, nonce);
  Put32(head + 16, outPages);
  Put32(head + 20, kJournalSector);
  Put32(head + 24, pageSize);
  // The journal is made new: a plain file left under its name (no hot
  // journal, or SQLite would have played it back) is old.
  int fd = ::openat(folder, journalName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0 && errno == EEXIST && ::unlinkat(folder, journalName.c_str(), 0) == 0)
    fd = ::openat(folder, journalName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = "the journal " + journalName + " cannot be made: " + ErrnoText(errno);
    return false;
  }
  int err = WriteAll(fd, journal) ? 0 : errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err != 0) {
    ::unlinkat(folder, journalName.c_str(), 0);
    why = "the journal " + journalName + " cannot be written: " + ErrnoText(err);
    return false;
  }
  if (hook && !hook(PageCopyStep::Journalled)) {
    target.Drop();
    return true;
  }

  // The new pages, a run of neighbours in one write, then the size.
  bool written = true;
  for (size_t i = 0; written && i < changed.size();) {
    size_t end = i + 1;
    while (end < changed.size() && changed[end] == changed[end - 1] + 1) ++end;
    written = out->pMethods->xWrite(out, fresh.data() + i * pageSize, static_cast<int>((end - i) * pageSize),
                                    int64_t{changed[i]} * pageSize) == SQLITE_OK;
    if (written && hook && !hook(PageCopyStep::PageWritten)) {
      target.Drop();
      return true;
    }
    i = end;
  }
  if (written && inPages < outPages) written = out->pMethods->xTruncate(out, inSize) == SQLITE_OK;
  if (!written) {
    // The journal stands: the copy's next reader (the whole copy that
    // follows, or SQLite) puts the old pages back.
    target.Drop();
    why = "the copy cannot be written";
    return false;
  }
  // Removing the journal makes the new copy the one; the lock goes after.
  if (::unlinkat(folder, journalName.c_str(), 0) != 0) {
    target.Drop();
    why = "the journal " + journalName + " cannot be removed: " + ErrnoText(errno);
    return false;
  }
  target.Close();
  return true;
}

}  // namespace tvr
