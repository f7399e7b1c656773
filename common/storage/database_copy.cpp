#include "common/storage/database_copy.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/posting.h"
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
// The most bytes one write of the copy's file takes.
constexpr size_t kLongestWrite = 64 << 10;

void Put32(unsigned char* at, uint32_t v) {
  at[0] = static_cast<unsigned char>(v >> 24);
  at[1] = static_cast<unsigned char>(v >> 16);
  at[2] = static_cast<unsigned char>(v >> 8);
  at[3] = static_cast<unsigned char>(v);
}

uint32_t Get16(const unsigned char* at) { return (uint32_t{at[0]} << 8) | at[1]; }

// Marks a database's first page as one that keeps a rollback journal (its
// file format versions for writing and reading): the copy is read on its
// own, and the database's write-ahead log stays the database's.
void MarkRollbackJournal(unsigned char* firstPage) {
  firstPage[18] = 1;
  firstPage[19] = 1;
}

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

// A transaction on the source for the update's length, in which it reads
// one state of the database. Begun here, it holds the write lock (and writes
// nothing): no writer adds to the log meanwhile, so SQLite's index of the
// log is this state's and the log's frames since the copy's last update can
// be read (LogSince). A caller's own read transaction serves as well, for a
// whole comparison; one that writes leaves the file behind its pages in
// memory, and the update is not made.
class SourceRead {
 public:
  explicit SourceRead(sqlite3* db) : db_(db) {}
  SourceRead(const SourceRead&) = delete;
  SourceRead& operator=(const SourceRead&) = delete;
  ~SourceRead() { End(); }

  // Ends the transaction when it was begun here.
  void End() {
    if (began_) Exec(db_, "COMMIT");
    began_ = false;
  }

  bool Begin() {
    if (sqlite3_get_autocommit(db_) != 0) {
      locked_ = Exec(db_, "BEGIN IMMEDIATE");
      if (!locked_ && !Exec(db_, "BEGIN")) return false;
      began_ = true;
    } else if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE) {
      return false;
    }
    // The first read takes the lock.
    return Exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1") &&
           sqlite3_txn_state(db_, "main") == (locked_ ? SQLITE_TXN_WRITE : SQLITE_TXN_READ);
  }

  // Whether no writer can add to the log until the end.
  bool Locked() const { return locked_; }

 private:
  sqlite3* db_;
  bool began_ = false;
  bool locked_ = false;
};

// The database's write-ahead log as SQLite's index of it (the "-shm" file)
// describes it: the valid frames and the database's size in pages, read while
// the log stands still (SourceRead::Locked).
struct LogState {
  uint32_t frames = 0;
  uint32_t pages = 0;
  unsigned char salt[8] = {};  // as the log's header holds them
};

uint32_t Get32(const unsigned char* at) {
  return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}

constexpr uint32_t kLogHeader = 32;
constexpr uint32_t kFrameHeader = 24;

bool ReadAll(int fd, void* into, size_t n, off_t at) {
  auto* p = static_cast<char*>(into);
  while (n > 0) {
    const ssize_t got = ::pread(fd, p, n, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    p += got;
    n -= static_cast<size_t>(got);
    at += got;
  }
  return true;
}

// An open file of the database's, beside it ("-wal", "-shm"), or -1.
int OpenBeside(sqlite3* db, const char* ending) {
  const char* file = sqlite3_db_filename(db, "main");
  if (file == nullptr || *file == '\0') return -1;
  return ::open((std::string(file) + ending).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

std::optional<LogState> ReadLogState(sqlite3* db, uint32_t pageSize) {
  // Two copies of the index's header (native byte order), equal when whole.
  unsigned char head[96];
  const int fd = OpenBeside(db, "-shm");
  if (fd < 0) return std::nullopt;
  const bool read = ReadAll(fd, head, sizeof head, 0);
  ::close(fd);
  if (!read || std::memcmp(head, head + 48, 48) != 0) return std::nullopt;
  uint32_t version = 0;
  uint16_t size = 0;
  LogState log;
  std::memcpy(&version, head, 4);
  std::memcpy(&size, head + 14, 2);
  std::memcpy(&log.frames, head + 16, 4);
  std::memcpy(&log.pages, head + 20, 4);
  std::memcpy(log.salt, head + 32, 8);
  if (version != 3007000 || head[12] != 1 || pageSize >= 65536 || size != pageSize) return std::nullopt;
  return log;
}

// The log's running checksum after `frame` (after its header for frame 0),
// from the log itself: it stands for every frame before it.
std::optional<std::pair<uint32_t, uint32_t>> ChecksumAt(int wal, uint32_t frame, uint32_t pageSize) {
  unsigned char h[8];
  const off_t at = frame == 0 ? 24 : kLogHeader + off_t{frame - 1} * (kFrameHeader + pageSize) + 16;
  if (!ReadAll(wal, h, sizeof h, at)) return std::nullopt;
  return std::pair{Get32(h), Get32(h + 4)};
}

// What the copy holds of the database, kept beside it (kMarkEnding) once an
// update is done: the copy as it was left and the log's frames it holds.
struct CopyMark {
  struct stat copy {};
  LogState log;
  std::pair<uint32_t, uint32_t> checksum;
  uint32_t pageSize = 0;
  // Whether the log was started over right after the update (a RESTART
  // checkpoint while the copy held every frame of it):
  // then every frame of the next log is new to the copy.
  bool closed = false;
  // The start of the machine the copy was updated in: the copy is written
  // without a flush, and a restart can leave old pages in it under the same
  // size and time.
  std::string boot;
};
constexpr const char* kMarkEnding = "-frames";

std::string MarkText(const CopyMark& m) {
  char salt[17];
  for (int i = 0; i < 8; ++i) std::snprintf(salt + 2 * i, 3, "%02x", m.log.salt[i]);
  return "2 " + std::to_string(m.closed) + " " + std::to_string(m.copy.st_dev) + " " + std::to_string(m.copy.st_ino) +
         " " + std::to_string(m.copy.st_size) + " " + std::to_string(m.copy.st_mtim.tv_sec) + " " +
         std::to_string(m.copy.st_mtim.tv_nsec) + " " + salt + " " + std::to_string(m.log.frames) + " " +
         std::to_string(m.checksum.first) + " " + std::to_string(m.checksum.second) + " " + std::to_string(m.pageSize) +
         " " + m.boot + "\n";
}

// The mark beside the copy, or none when it is missing or not one.
std::optional<CopyMark> ReadMark(int folder, const std::string& name) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  char text[256];
  const ssize_t n = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  if (n <= 0) return std::nullopt;
  text[n] = '\0';
  CopyMark m;
  unsigned long long closed = 0, dev = 0, ino = 0, size = 0, frames = 0, c1 = 0, c2 = 0, pageSize = 0;
  long long sec = 0, nsec = 0;
  char salt[17] = {};
  int used = 0;
  if (std::sscanf(text, "2 %llu %llu %llu %llu %lld %lld %16[0-9a-f] %llu %llu %llu %llu%n", &closed, &dev, &ino, &size,
                  &sec, &nsec, salt, &frames, &c1, &c2, &pageSize, &used) != 11 ||
      std::strlen(salt) != 16 || closed > 1)
    return std::nullopt;
  m.closed = closed == 1;
  // The rest of the line, after one blank, is the boot.
  const std::string_view rest(text + used);
  if (rest.size() < 3 || rest.front() != ' ' || rest.back() != '\n' || rest.find('\n') != rest.size() - 1)
    return std::nullopt;
  m.boot = rest.substr(1, rest.size() - 2);
  for (int i = 0; i < 8; ++i)
    m.log.salt[i] = static_cast<unsigned char>(std::stoul(std::string(salt + 2 * i, 2), nullptr, 16));
  m.copy.st_dev = static_cast<dev_t>(dev);
  m.copy.st_ino = static_cast<ino_t>(ino);
  m.copy.st_size = static_cast<off_t>(size);
  m.copy.st_mtim.tv_sec = static_cast<time_t>(sec);
  m.copy.st_mtim.tv_nsec = static_cast<long>(nsec);
  m.log.frames = static_cast<uint32_t>(frames);
  m.checksum = {static_cast<uint32_t>(c1), static_cast<uint32_t>(c2)};
  m.pageSize = static_cast<uint32_t>(pageSize);
  return m;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The pages the log's frames after the mark's wrote, each as its last frame
// up to `now` holds it (their bytes kept in `frames`), with the pages the
// copy holds past the database's end: every page that can differ from the
// copy the mark describes. None when the log cannot tell (it started over
// since, or is not the one the mark read, or is damaged): then every page is
// compared. `wal` is the log's file, open.
std::optional<std::map<uint32_t, const unsigned char*>> LogSince(int wal, const CopyMark& mark, const LogState& now,
                                                                 uint32_t pageSize, std::string& frames) {
  if (mark.pageSize != pageSize) return std::nullopt;
  // The same log as the mark's, or the next one after the mark closed its
  // own (each start over adds one to the first salt).
  const bool sameLog = std::memcmp(mark.log.salt, now.salt, 8) == 0;
  const bool nextLog = mark.closed && Get32(now.salt) == Get32(mark.log.salt) + 1;
  if (!(sameLog && mark.log.frames <= now.frames) && !nextLog) return std::nullopt;
  const uint32_t from = sameLog ? mark.log.frames : 0;
  if (wal < 0) return std::nullopt;
  std::optional<std::map<uint32_t, const unsigned char*>> pages;
  unsigned char head[kLogHeader];
  const size_t frameSize = kFrameHeader + pageSize;
  struct stat st {};
  // The frames the index names lie within the log (a damaged index names more).
  if (::fstat(wal, &st) == 0 && uint64_t(st.st_size) >= kLogHeader + uint64_t{now.frames} * frameSize &&
      ReadAll(wal, head, sizeof head, 0) && Get32(head + 8) == pageSize && std::memcmp(head + 16, now.salt, 8) == 0 &&
      (!sameLog || ChecksumAt(wal, from, pageSize) == mark.checksum)) {
    frames.resize(size_t{now.frames - from} * frameSize);
    if (ReadAll(wal, frames.data(), frames.size(), kLogHeader + off_t{from} * off_t(frameSize))) {
      pages.emplace();
      for (size_t at = 0; at < frames.size(); at += frameSize) {
        const auto* h = reinterpret_cast<const unsigned char*>(frames.data()) + at;
        if (std::memcmp(h + 8, now.salt, 8) != 0 || Get32(h) == 0) {
          pages.reset();
          break;
        }
        if (Get32(h) <= now.pages) (*pages)[Get32(h) - 1] = h + kFrameHeader;
      }
    }
  }
  return pages;
}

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
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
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

uint32_t PageSizeOf(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  uint32_t pageSize = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    pageSize = static_cast<uint32_t>(std::max(0, sqlite3_column_int(st, 0)));
  sqlite3_finalize(st);
  return pageSize;
}

DatabaseImage ImageOf(sqlite3* db) {
  DatabaseImage image;
  sqlite3_int64 size = 0;
  image.bytes.reset(sqlite3_serialize(db, "main", &size, 0));
  if (!image.bytes || size < 100) return {};
  unsigned char* head = image.bytes.get();
  const uint32_t pageSize = Get16(head + 16) == 1 ? 65536 : Get16(head + 16);
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0) return {};
  MarkRollbackJournal(head);
  image.size = size;
  image.pageSize = pageSize;
  return image;
}

bool UpdateCopyPageByPage(sqlite3* source, int folder, const fs::path& copy, std::string& why, PageCopyCount* count,
                          const PageCopyHook& hook) {
  const std::string name = copy.filename().string();
  const std::string journalName = name + "-journal";
  const std::string markName = name + kMarkEnding;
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
  const uint32_t pageSize = PageSizeOf(source);
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return false;
  CopyConnection target;
  if (!target.Open(copy)) return false;
  sqlite3_file* out = MainFile(target.Handle());
  if (out == nullptr) return false;
  sqlite3_int64 outSize = 0;
  if (out->pMethods->xFileSize(out, &outSize) != SQLITE_OK) return false;
  // Sizes that are not whole pages are no case for a page-wise copy.
  if (outSize % pageSize != 0) return false;
  const auto outPages = static_cast<uint32_t>(outSize / pageSize);

  // The pages that can differ from the copy, each with its bytes now (none
  // past the database's end): when the copy is as its mark left it and the
  // log still holds every frame since, those the frames wrote and the
  // copy's pages past the database's end; otherwise every page.
  const std::optional<LogState> log = reading.Locked() ? ReadLogState(source, pageSize) : std::nullopt;
  // The log's file, read for the frames since the mark and for the new mark.
  const int wal = log ? OpenBeside(source, "-wal") : -1;
  const struct LogFile {
    int fd;
    ~LogFile() {
      if (fd >= 0) ::close(fd);
    }
  } logFile{wal};
  std::vector<std::pair<uint32_t, const unsigned char*>> candidates;
  std::string frames;
  std::vector<unsigned char> pageOne;
  uint32_t inPages = 0;
  bool sinceMark = false;
  if (const std::optional<CopyMark> mark = log ? ReadMark(folder, markName) : std::nullopt;
      mark && !ThisBoot().empty() && mark->boot == ThisBoot() &&
      ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(mark->copy, st)) {
    if (const auto since = LogSince(wal, *mark, *log, pageSize, frames)) {
      inPages = log->pages;
      sinceMark = true;
      // Every page past the copy's end was written since.
      for (uint32_t i = outPages; i < inPages && sinceMark; ++i) sinceMark = since->count(i) != 0;
      if (sinceMark) {
        candidates.assign(since->begin(), since->end());
        for (uint32_t i = inPages; i < outPages; ++i) candidates.emplace_back(i, nullptr);
      }
      if (!candidates.empty() && candidates.front().first == 0) {
        pageOne.assign(candidates.front().second, candidates.front().second + pageSize);
        MarkRollbackJournal(pageOne.data());
        candidates.front().second = pageOne.data();
      }
    }
  }
  DatabaseImage image;
  if (!sinceMark) {
    image = ImageOf(source);
    if (!image || image.pageSize != pageSize) return false;
    inPages = static_cast<uint32_t>(image.size / pageSize);
    for (uint32_t i = 0; i < std::max(inPages, outPages); ++i)
      candidates.emplace_back(i, i < inPages ? image.bytes.get() + size_t{i} * pageSize : nullptr);
  }
  // Past the lock bytes, a database is copied whole.
  if (int64_t{std::max(inPages, outPages)} * pageSize > kLockByteOffset) return false;

  // The pages that differ: the old ones (within the copy's size) into the
  // journal, the new ones kept to be written. Neighbours are read together.
  const uint32_t nonce = Nonce();
  std::string journal(kJournalSector, '\0');
  std::string fresh;
  std::vector<uint32_t> changed;  // page index (from 0) of each page in `fresh`
  uint32_t journalled = 0;
  std::vector<unsigned char> b(static_cast<size_t>(kChunkPages) * pageSize);
  for (size_t k = 0; k < candidates.size();) {
    size_t end = k + 1;
    while (end < candidates.size() && end - k < kChunkPages && candidates[end].first == candidates[end - 1].first + 1)
      ++end;
    const uint32_t first = candidates[k].first;
    const auto n = static_cast<uint32_t>(end - k);
    const uint32_t nOut = outPages > first ? std::min(n, outPages - first) : 0;
    if (nOut && !ReadAt(out, b.data(), size_t{nOut} * pageSize, int64_t{first} * pageSize)) {
      why = "the copy cannot be read";
      return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
      const unsigned char* now = candidates[k + i].second;
      const unsigned char* was = b.data() + size_t{i} * pageSize;
      if (now != nullptr && i < nOut && std::memcmp(now, was, pageSize) == 0) continue;
      if (i < nOut) {
        unsigned char number[4];
        Put32(number, first + i + 1);
        journal.append(reinterpret_cast<const char*>(number), 4);
        journal.append(reinterpret_cast<const char*>(was), pageSize);
        Put32(number, JournalChecksum(nonce, was, pageSize));
        journal.append(reinterpret_cast<const char*>(number), 4);
        ++journalled;
      }
      if (now != nullptr) {
        changed.push_back(first + i);
        fresh.append(reinterpret_cast<const char*>(now), pageSize);
      }
    }
    k = end;
  }
  if (count != nullptr)
    *count = {static_cast<uint32_t>(candidates.size()), static_cast<uint32_t>(changed.size()), journalled};

  // Once the copy is the database's state, its mark says which: the next
  // update reads only the log's frames after it.
  const auto mark = [&] {
    CopyMark made;
    std::optional<std::pair<uint32_t, uint32_t>> checksum;
    if (wal >= 0) checksum = ChecksumAt(wal, log->frames, pageSize);
    made.boot = ThisBoot();
    if (!checksum || made.boot.empty() || ::fstatat(folder, name.c_str(), &made.copy, AT_SYMLINK_NOFOLLOW) != 0) {
      ::unlinkat(folder, markName.c_str(), 0);
      return;
    }
    made.log = *log;
    made.checksum = *checksum;
    made.pageSize = pageSize;
    // A long log is copied into the database and started over now, while the
    // copy holds every frame of it: the next update then reads the next log
    // from its start instead of comparing every page. Only a copy that took
    // every frame (no writer added one since) makes the log closed.
    if (uint64_t{log->frames} * (kFrameHeader + pageSize) >= kLogBytesBeforeRestart) {
      reading.End();
      int inLog = -1, copied = -1;
      sqlite3_busy_timeout(source, 100);  // a reader of the log: left for next time
      made.closed =
          sqlite3_wal_checkpoint_v2(source, "main", SQLITE_CHECKPOINT_RESTART, &inLog, &copied) == SQLITE_OK &&
          inLog == static_cast<int>(log->frames) && copied == inLog;
      sqlite3_busy_timeout(source, kBusyMilliseconds);
    }
    // Written over in place: a mark cut short (or one line with the end of
    // a longer one after it) is no mark, and the next update compares every
    // page.
    if (!WriteOver(folder, markName, MarkText(made), false)) ::unlinkat(folder, markName.c_str(), 0);
  };
  if (changed.empty() && inPages == outPages) {
    target.Close();
    mark();
    return true;
  }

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

  // The new pages, a run of neighbours in one write (SQLite's file layer
  // writes at most 128 KB at a time and answers a longer write with "disk
  // full"), then the size.
  const size_t pagesAWrite = std::max<size_t>(1, kLongestWrite / pageSize);
  bool written = true;
  for (size_t i = 0; written && i < changed.size();) {
    size_t end = i + 1;
    while (end < changed.size() && end - i < pagesAWrite && changed[end] == changed[end - 1] + 1) ++end;
    written = out->pMethods->xWrite(out, fresh.data() + i * pageSize, static_cast<int>((end - i) * pageSize),
                                    int64_t{changed[i]} * pageSize) == SQLITE_OK;
    if (written && hook && !hook(PageCopyStep::PageWritten)) {
      target.Drop();
      return true;
    }
    i = end;
  }
  if (written && inPages < outPages) written = out->pMethods->xTruncate(out, int64_t{inPages} * pageSize) == SQLITE_OK;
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
  mark();
  return true;
}

}  // namespace tvr
