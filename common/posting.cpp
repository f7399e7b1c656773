#include "common/posting.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "common/file_io.h"

namespace tvr {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPostingTables[] = {
    // One row per posted game.
    "CREATE TABLE IF NOT EXISTS \"PostedGames\" (\"seasonLeague\" INTEGER NOT NULL, \"Game\" INTEGER NOT NULL, "
    "\"PostedBy\" TEXT, PRIMARY KEY (\"seasonLeague\", \"Game\"))",
    // The files a committed posting still has to put in place.
    "CREATE TABLE IF NOT EXISTS \"PendingFileMoves\" (\"Id\" INTEGER PRIMARY KEY AUTOINCREMENT, "
    "\"Staged\" TEXT NOT NULL, \"Target\" TEXT NOT NULL)",
};

constexpr const char* kPostingTableNames[] = {"PostedGames", "PendingFileMoves"};
static_assert(std::size(kPostingTableNames) == std::size(kPostingTables));

// A rename is only lasting once its folder is flushed.
void FlushFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw DataFileError(folder, std::string("cannot be flushed: ") + std::strerror(errno));
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0) throw DataFileError(folder, std::string("cannot be flushed: ") + std::strerror(err));
}

// A staged file being written: its descriptor stays open until its bytes
// are on the disk.
class StagedWrites {
 public:
  StagedWrites() = default;
  StagedWrites(const StagedWrites&) = delete;
  StagedWrites& operator=(const StagedWrites&) = delete;
  ~StagedWrites() {
    for (const Open& f : open_) ::close(f.fd);
  }

  // Writes the whole file and starts its writing to the disk, without
  // waiting for it: the disk works on every file of the posting at once.
  void Write(const fs::path& file, std::string_view bytes) {
    if (open_.size() >= kMostOpen) Flush();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail(file, errno);
    open_.push_back({fd, file});
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(file, errno);
      }
      p += n;
      left -= static_cast<size_t>(n);
    }
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    folders_.insert(file.parent_path());
  }

  // Waits until every file written so far is on the disk. A few threads
  // wait at once, so that the disk's flushes of many small files overlap.
  void Flush() {
    std::vector<int> errors(open_.size(), 0);
    const size_t threads = std::min<size_t>(kFlushThreads, open_.size() / kFilesPerThread);
    auto flushFrom = [&](size_t first) {
      for (size_t i = first; i < open_.size(); i += threads + 1)
        if (::fdatasync(open_[i].fd) != 0) errors[i] = errno;
    };
    std::vector<std::thread> helpers;
    try {
      for (size_t t = 1; t <= threads; ++t) helpers.emplace_back(flushFrom, t);
    } catch (const std::system_error&) {
      // No thread to spare: the files are flushed all the same, one by one.
    }
    if (helpers.size() != threads)
      for (size_t i = 0; i < open_.size(); ++i)
        if (i % (threads + 1) != 0 && i % (threads + 1) > helpers.size() && ::fdatasync(open_[i].fd) != 0)
          errors[i] = errno;
    flushFrom(0);
    for (std::thread& helper : helpers) helper.join();
    std::vector<Open> done;
    done.swap(open_);
    for (size_t i = 0; i < done.size(); ++i)
      if (::close(done[i].fd) != 0 && errors[i] == 0) errors[i] = errno;
    for (size_t i = 0; i < done.size(); ++i)
      if (errors[i] != 0) Fail(done[i].file, errors[i]);
  }

  // Flushes the files, then the folders that hold them, so that their names
  // last too.
  void FlushAll() {
    Flush();
    for (const fs::path& folder : folders_) FlushFolder(folder);
  }

 private:
  struct Open {
    int fd;
    fs::path file;
  };
  // Far below the usual limit of open files; a larger posting flushes in
  // batches.
  static constexpr size_t kMostOpen = 256;
  static constexpr size_t kFlushThreads = 3;
  static constexpr size_t kFilesPerThread = 16;

  [[noreturn]] static void Fail(const fs::path& file, int err) {
    throw DataFileError(file, std::string("cannot be written: ") + std::strerror(err));
  }

  std::vector<Open> open_;
  std::set<fs::path> folders_;
};

void MoveIntoPlace(const fs::path& staged, const fs::path& target) {
  if (::rename(staged.c_str(), target.c_str()) == 0) return;
  const int err = errno;
  // A staged file already gone was moved before an interruption.
  if (err == ENOENT && ::access(staged.c_str(), F_OK) != 0 && errno == ENOENT) return;
  throw DataFileError(target, "cannot be put in place from " + staged.string() + ": " + std::strerror(err));
}

void Notify(const PostingStepHook& hook, PostingStep step, size_t index) {
  if (hook) hook(step, index);
}

}  // namespace

void InsertRow(Database& db, const RowToInsert& row, const std::vector<std::pair<std::string, DbValue>>& first) {
  std::string columns;
  std::string marks;
  std::vector<DbValue> values;
  for (const auto* part : {&first, &row.Values})
    for (const auto& [column, value] : *part) {
      columns += (columns.empty() ? "\"" : ", \"") + column + "\"";
      marks += marks.empty() ? "?" : ", ?";
      values.push_back(value);
    }
  db.Execute("INSERT INTO \"" + row.Table + "\" (" + columns + ") VALUES (" + marks + ")", values);
}

int64_t StoreBoxScoreRows(Database& db, const RowToInsert& game,
                          std::initializer_list<const std::vector<RowToInsert>*> lines) {
  InsertRow(db, game);
  const int64_t key = db.LastInsertRowId();
  const std::vector<std::pair<std::string, DbValue>> parent{{"l_boxscoreid", key}};
  for (const std::vector<RowToInsert>* rows : lines)
    for (const RowToInsert& row : *rows) InsertRow(db, row, parent);
  return key;
}

fs::path StagedFileName(const fs::path& target) {
  fs::path staged = target;
  staged += ".posting";
  return staged;
}

void EnsurePostingTables(Database& db) {
  // Asked of the tables read at opening first: a statement that makes
  // nothing still locks the database and looks for a journal.
  for (size_t i = 0; i < std::size(kPostingTables); ++i)
    if (!db.HasTable(kPostingTableNames[i])) db.Execute(kPostingTables[i]);
}

bool IsGamePosted(Database& db, int16_t leagueSeasonCode, int32_t gameNumber) {
  return PostedByOf(db, leagueSeasonCode, gameNumber).has_value();
}

std::optional<std::string> PostedByOf(Database& db, int16_t leagueSeasonCode, int32_t gameNumber) {
  EnsurePostingTables(db);
  auto row = db.QueryFirst("SELECT \"PostedBy\" FROM \"PostedGames\" WHERE \"seasonLeague\" = ? AND \"Game\" = ?",
                           {int64_t{leagueSeasonCode}, int64_t{gameNumber}}, "posted games");
  if (!row) return std::nullopt;
  return row->OptionalText("PostedBy").value_or("");
}

std::string AlreadyPostedMessage(int32_t gameNumber, const std::string& postedBy) {
  return "Game " + std::to_string(gameNumber) + " of this season has already been posted" +
         (postedBy.empty() ? std::string() : " (by " + postedBy + ")") + "; it is not posted again.";
}

PostingResult CommitPosting(Database& db, const PostingPlan& plan, const PostingStepHook& hook) {
  return CommitPostingWith(db, plan, {}, hook);
}

PostingResult CommitPostingWith(Database& db, const PostingPlan& plan, const PostingStatements& statements,
                                const PostingStepHook& hook) {
  EnsurePostingTables(db);
  if (plan.Mark && IsGamePosted(db, plan.Mark->LeagueSeasonCode, plan.Mark->GameNumber))
    return PostingResult::AlreadyPosted;

  std::set<fs::path> targets;
  for (const ReplacedFile& f : plan.Files)
    if (!targets.insert(f.Target).second) throw std::logic_error("a posting replaces " + f.Target.string() + " twice");

  // 1. New files beside the old ones.
  std::vector<fs::path> staged;
  auto removeStaged = [&] {
    std::error_code ec;
    for (const fs::path& s : staged) fs::remove(s, ec);
  };
  try {
    // Each new file and its folder reach the disk before the list that
    // moves them is committed; only the posting's own files are flushed.
    StagedWrites writes;
    for (size_t i = 0; i < plan.Files.size(); ++i) {
      const fs::path s = StagedFileName(plan.Files[i].Target);
      staged.push_back(s);
      writes.Write(s, plan.Files[i].Bytes);
      Notify(hook, PostingStep::FileStaged, i);
    }
    writes.FlushAll();
  } catch (const DataFileError&) {
    removeStaged();
    throw;
  }

  // 2. Rows, mark and list in one transaction.
  SQLite::Database& connection = db.Connection();
  try {
    SQLite::Transaction tx(connection);
    if (plan.Mark) {
      // Asked again inside the transaction: another program may have posted
      // the game since.
      if (IsGamePosted(db, plan.Mark->LeagueSeasonCode, plan.Mark->GameNumber)) {
        removeStaged();
        return PostingResult::AlreadyPosted;
      }
      db.Execute("INSERT INTO \"PostedGames\" (\"seasonLeague\", \"Game\", \"PostedBy\") VALUES (?, ?, ?)",
                 {int64_t{plan.Mark->LeagueSeasonCode}, int64_t{plan.Mark->GameNumber}, plan.Mark->PostedBy});
    }
    for (const RowToInsert& row : plan.Rows) InsertRow(db, row);
    if (statements) statements(db);
    for (size_t i = 0; i < plan.Files.size(); ++i)
      db.Execute("INSERT INTO \"PendingFileMoves\" (\"Staged\", \"Target\") VALUES (?, ?)",
                 {fs::absolute(staged[i]).string(), fs::absolute(plan.Files[i].Target).string()});
    tx.commit();
  } catch (const SQLite::Exception& e) {
    removeStaged();
    throw DatabaseError(db.File(), std::string("the posting could not be stored: ") + e.what());
  } catch (const DataFileError&) {
    removeStaged();
    throw;
  }
  Notify(hook, PostingStep::Committed, 0);

  // 3. and 4.
  FinishPendingPostings(db, hook);
  return PostingResult::Posted;
}

size_t FinishPendingPostings(Database& db, const PostingStepHook& hook) {
  std::error_code ec;
  if (!db.IsOpen() && !fs::is_regular_file(db.File(), ec)) return 0;
  EnsurePostingTables(db);
  const auto pending =
      db.Query("SELECT \"Staged\", \"Target\" FROM \"PendingFileMoves\" ORDER BY \"Id\"", {}, "pending file moves");
  if (pending.empty()) return 0;
  std::set<fs::path> folders;
  for (size_t i = 0; i < pending.size(); ++i) {
    const fs::path target = pending[i].Text("Target");
    MoveIntoPlace(pending[i].Text("Staged"), target);
    folders.insert(target.parent_path());
    Notify(hook, PostingStep::FileMoved, i);
  }
  for (const fs::path& folder : folders) FlushFolder(folder);
  db.Execute("DELETE FROM \"PendingFileMoves\"");
  Notify(hook, PostingStep::ListCleared, 0);
  return pending.size();
}

}  // namespace tvr
