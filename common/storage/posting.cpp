#include "common/storage/posting.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "common/storage/file_io.h"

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
    // The league-seasons whose files made from the posted ones are owed.
    "CREATE TABLE IF NOT EXISTS \"PendingRefresh\" (\"seasonLeague\" INTEGER PRIMARY KEY)",
};

constexpr const char* kPostingTableNames[] = {"PostedGames", "PendingFileMoves", "PendingRefresh"};
static_assert(std::size(kPostingTableNames) == std::size(kPostingTables));

// A rename is only lasting once its folder is flushed. A folder that is no
// longer there (a club folder of an earlier list, removed since) holds
// nothing to flush.
void FlushFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return;
  if (fd < 0) throw DataFileError(fs::path(folder), std::string("cannot be flushed: ") + std::strerror(errno));
  const int rc = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  if (rc != 0) throw DataFileError(fs::path(folder), std::string("cannot be flushed: ") + std::strerror(err));
}

// The folder that holds `file`, as its path names it ("" for a bare name).
std::string_view FolderOf(std::string_view file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string_view::npos) return {};
  return file.substr(0, slash == 0 ? 1 : slash);
}

// Whether syncfs() here tells of a write that failed: kernels before 5.8
// return success whatever became of the data.
bool SyncfsReportsErrors() {
  static const bool reports = [] {
    utsname u{};
    if (::uname(&u) != 0) return false;
    int major = 0;
    int minor = 0;
    if (std::sscanf(u.release, "%d.%d", &major, &minor) != 2) return false;
    return major > 5 || (major == 5 && minor >= 8);
  }();
  return reports;
}

// Whether one syncfs() of the file system holding `fd` puts everything
// written to it on the disk: the local disk file systems, where it writes
// every dirty file, folder and inode and then flushes the disk once.
// Elsewhere (network and user-space file systems) each file is flushed.
bool FlushesWholeFileSystem(int fd) {
  if (!SyncfsReportsErrors()) return false;
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // xfs
    case 0x9123683EUL:  // btrfs
    case 0xF2F52010UL:  // f2fs
      return true;
    default:
      return false;
  }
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

  // Writes the whole file. On a file system flushed whole the writing is
  // left to the one flush; elsewhere it is started at once, so that the
  // disk works on every file of the posting while the first is waited for.
  // A file already there (the version an earlier posting replaced, kept for
  // this) is written over: its blocks are used again instead of new ones
  // being taken and the old ones freed.
  void Write(const std::string& file, std::string_view bytes) {
    if (open_.size() >= kMostOpen) Flush();
    struct stat st {};
    const int fd = OpenStaged(file, st);
    open_.push_back({fd, file, 0});
    open_.back().disk = DiskOf(FolderOf(file), st.st_dev, fd);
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
    if (static_cast<uint64_t>(st.st_size) > bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
      Fail(file, errno);
    if (!disks_[open_.back().disk].whole) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  }

  // Waits until every file written so far is on the disk. A file system
  // flushed whole takes one syncfs() for all its files instead of one flush
  // each (a flush of the disk's cache, and on a virtual disk a request to
  // the host, every time). If it reports a failure, which may be another
  // program's, each of its files is flushed on its own to name the one that
  // failed, if any.
  void Flush() {
    std::vector<int> errors(open_.size(), 0);
    for (size_t k = 0; k < disks_.size(); ++k) {
      disks_[k].synced = false;
      if (!disks_[k].whole) continue;
      for (const Open& f : open_)
        if (f.disk == k) {
          disks_[k].synced = ::syncfs(f.fd) == 0;
          break;
        }
    }
    for (size_t i = 0; i < open_.size(); ++i)
      if (!disks_[open_[i].disk].synced && ::fdatasync(open_[i].fd) != 0) errors[i] = errno;
    std::vector<Open> done;
    done.swap(open_);
    for (size_t i = 0; i < done.size(); ++i)
      if (::close(done[i].fd) != 0 && errors[i] == 0) errors[i] = errno;
    for (size_t i = 0; i < done.size(); ++i)
      if (errors[i] != 0) Fail(done[i].file, errors[i]);
  }

  // Flushes the files, then the folders that hold them and `others`, so
  // that their names last too. A folder on a file system flushed whole
  // since its last change needs nothing more.
  void FlushAll(std::set<std::string>& others) {
    Flush();
    for (const auto& [folder, disk] : folders_) others.insert(folder);
    for (const std::string& folder : others) {
      const auto own = folders_.find(folder);
      const bool synced = own != folders_.end() ? disks_[own->second].synced : OnSyncedDisk(folder);
      if (!synced) FlushFolder(folder);
    }
  }

 private:
  struct Open {
    int fd;
    std::string file;
    size_t disk;
  };
  // A file system the posting writes to.
  struct Disk {
    dev_t device;
    bool whole;   // flushed by one syncfs()
    bool synced;  // and that flush succeeded
  };
  // Far below the usual limit of open files; a larger posting flushes in
  // batches.
  static constexpr size_t kMostOpen = 256;

  [[noreturn]] static void Fail(const std::string& file, int err) {
    throw DataFileError(fs::path(file), std::string("cannot be written: ") + std::strerror(err));
  }

  // Opens `file` to be written from its start. A file already there is
  // written over only when it is a plain file of its own: one that is a
  // link, or another name of a file (a hard link), or that cannot be
  // written, is removed and made anew, so that nothing outside the posting
  // is ever written through it. `st` tells the file's size and file system.
  static int OpenStaged(const std::string& file, struct stat& st) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1) return fd;
    if (fd >= 0) ::close(fd);
    ::unlink(file.c_str());
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(file, errno);
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      Fail(file, err);
    }
    return fd;
  }

  // The file system of `folder` (`device`, that of a file written there:
  // a folder lies on one file system).
  size_t DiskOf(std::string_view folder, dev_t device, int fd) {
    if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
    size_t disk = disks_.size();
    for (size_t i = 0; i < disks_.size(); ++i)
      if (disks_[i].device == device) disk = i;
    if (disk == disks_.size()) disks_.push_back({device, FlushesWholeFileSystem(fd), false});
    folders_.emplace(std::string(folder), disk);
    return disk;
  }

  bool OnSyncedDisk(const std::string& folder) const {
    struct stat st {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0) return false;
    for (const Disk& d : disks_)
      if (d.device == st.st_dev && d.synced) return true;
    return false;
  }

  std::vector<Open> open_;
  std::vector<Disk> disks_;
  std::map<std::string, size_t, std::less<>> folders_;
};

// The two endings of a staged file's name.
constexpr std::string_view kStagedEndings[] = {".posting", ".posting2"};

// Where the name of the file that `path` names begins.
size_t NameStart(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The staging folder for the files of the folder that holds `target`.
std::string StagingFolderOf(std::string_view target) {
  return std::string(target.substr(0, NameStart(target))) += kPostingStagingFolder;
}

// The name `target` is staged under in `slot` (0 or 1): in `stagingFolder`,
// or beside the target when that is empty (the folder cannot be made).
std::string StagedName(std::string_view target, int slot, std::string_view stagingFolder) {
  std::string name(stagingFolder.empty() ? target : stagingFolder);
  if (!stagingFolder.empty()) (name += '/') += target.substr(NameStart(target));
  return name += kStagedEndings[slot == 0 ? 0 : 1];
}

bool EndsWith(std::string_view name, std::string_view ending) {
  return name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
}

// A staged name under the other ending: where the version its file replaces
// is kept. Nothing for a name with neither ending.
std::string OtherStagedName(const std::string& staged) {
  if (EndsWith(staged, kStagedEndings[1]))
    return staged.substr(0, staged.size() - kStagedEndings[1].size()) += kStagedEndings[0];
  if (EndsWith(staged, kStagedEndings[0]))
    return staged.substr(0, staged.size() - kStagedEndings[0].size()) += kStagedEndings[1];
  return {};
}

// Renames the staged file over its target. The version it replaces keeps a
// name under the staged name's other ending, which the list in the
// database never uses while it names this one: the next posting of the file
// writes over it there, so that the old file is not freed here (on a disk
// that is told of every freed block, a wait each time) only for a new one
// to be taken then. Where it cannot be kept, the rename frees it.
void MoveIntoPlace(const std::string& staged, const std::string& target) {
  if (const std::string spare = OtherStagedName(staged); !spare.empty()) ::link(target.c_str(), spare.c_str());
  if (::rename(staged.c_str(), target.c_str()) == 0) return;
  const int err = errno;
  // A staged file already gone was moved before an interruption.
  if (err == ENOENT && ::access(staged.c_str(), F_OK) != 0 && errno == ENOENT) return;
  throw DataFileError(fs::path(target), "cannot be put in place from " + staged + ": " + std::strerror(err));
}

// One entry of the list a committed posting leaves.
struct ListedMove {
  int64_t id;
  std::string staged;
  std::string target;
};

// The list names its files relative to the database's folder (the data
// root), so that a copy of the root with its list never reaches into the
// root it was copied from; a file outside it is named whole.
fs::path ListRoot(const Database& db) { return fs::absolute(db.File()).parent_path(); }

std::string ListedName(const fs::path& root, const std::string& name) {
  // A file named by its normal path inside the root is the rest of its path.
  const std::string& inRoot = root.native();
  if (name.size() > inRoot.size() + 1 && name[inRoot.size()] == '/' && name.compare(0, inRoot.size(), inRoot) == 0 &&
      IsNormalAbsolutePath(name) && IsNormalAbsolutePath(inRoot))
    return name.substr(inRoot.size() + 1);
  const fs::path whole = fs::absolute(fs::path(name));
  const fs::path inside = whole.lexically_relative(root);
  if (inside.empty() || *inside.begin() == "..") return whole.string();
  return inside.string();
}

// A listed name as a path: a whole one as it stands, any other under the
// root (as `root / name` would join them).
std::string UnderRoot(const std::string& root, std::string name) {
  if (!name.empty() && name.front() == '/') return name;
  std::string whole = root;
  if (!whole.empty() && whole.back() != '/') whole += '/';
  return whole += name;
}

std::vector<ListedMove> ListedMoves(Database& db) {
  const std::string root = ListRoot(db).native();
  std::vector<ListedMove> list;
  for (const DbRow& row : db.Query("SELECT \"Id\", \"Staged\", \"Target\" FROM \"PendingFileMoves\" ORDER BY \"Id\"",
                                   {}, "pending file moves"))
    list.push_back({row.Int("Id"), UnderRoot(root, row.Text("Staged")), UnderRoot(root, row.Text("Target"))});
  return list;
}

// Puts in place each listed file whose staged copy is still there (one whose
// copy is gone was moved already) and notes the folders of every target.
// Entries this connection has seen in place are not looked at again.
// Returns how many it moved.
size_t MoveListed(Database& db, const std::vector<ListedMove>& list, std::set<std::string>& folders,
                  const PostingStepHook& hook) {
  size_t moved = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    folders.emplace(FolderOf(list[i].target));
    if (list[i].id <= db.MovesInPlaceUpTo()) continue;
    if (::access(list[i].staged.c_str(), F_OK) != 0 && errno == ENOENT) continue;
    MoveIntoPlace(list[i].staged, list[i].target);
    ++moved;
    if (hook) hook(PostingStep::FileMoved, i);
  }
  if (!list.empty()) db.NoteMovesInPlaceUpTo(list.back().id);
  return moved;
}

// The slot whose staged names no entry of the list uses.
int FreeStagedSlot(const std::vector<ListedMove>& list) {
  for (const ListedMove& m : list)
    if (EndsWith(m.staged, kStagedEndings[0])) return 1;
  return 0;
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

fs::path StagedFileName(const fs::path& target, int slot) {
  return StagedName(target.native(), slot, StagingFolderOf(target.native()));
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
  // Asking makes nothing: a database without the table has no posted game.
  if (!db.HasTable("PostedGames")) return std::nullopt;
  auto row = db.QueryFirst("SELECT \"PostedBy\" FROM \"PostedGames\" WHERE \"seasonLeague\" = ? AND \"Game\" = ?",
                           {int64_t{leagueSeasonCode}, int64_t{gameNumber}}, "posted games");
  if (!row) return std::nullopt;
  return row->OptionalText("PostedBy").value_or("");
}

std::vector<int16_t> OwedRefreshes(Database& db) {
  std::vector<int16_t> codes;
  if (!db.HasTable("PendingRefresh")) return codes;
  for (const DbRow& row :
       db.Query("SELECT \"seasonLeague\" FROM \"PendingRefresh\" ORDER BY \"seasonLeague\"", {}, "owed refreshes"))
    codes.push_back(static_cast<int16_t>(row.Int("seasonLeague")));
  return codes;
}

bool IsRefreshOwed(Database& db, int16_t leagueSeasonCode) {
  for (const int16_t code : OwedRefreshes(db))
    if (code == leagueSeasonCode) return true;
  return false;
}

void ClearOwedRefresh(Database& db, int16_t leagueSeasonCode) {
  if (!db.HasTable("PendingRefresh")) return;
  db.EndReading();
  db.Execute("DELETE FROM \"PendingRefresh\" WHERE \"seasonLeague\" = ?", {int64_t{leagueSeasonCode}});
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
  db.EndReading();
  EnsurePostingTables(db);
  if (plan.Mark && IsGamePosted(db, plan.Mark->LeagueSeasonCode, plan.Mark->GameNumber))
    return PostingResult::AlreadyPosted;

  std::unordered_set<std::string_view> targets;
  for (const ReplacedFile& f : plan.Files)
    if (!targets.insert(f.Target.native()).second)
      throw std::logic_error("a posting replaces " + f.Target.string() + " twice");

  // The list an earlier posting left: whatever of it is not in place yet is
  // put there first, and its folders are flushed with this posting's own, so
  // that the transaction below may clear it.
  const std::vector<ListedMove> earlier = ListedMoves(db);
  std::set<std::string> folders;
  MoveListed(db, earlier, folders, {});
  const int slot = FreeStagedSlot(earlier);

  // 1. New files beside the old ones.
  std::vector<std::string> staged;
  auto removeStaged = [&] {
    for (const std::string& s : staged) ::unlink(s.c_str());
  };
  try {
    // Each new file and its folder reach the disk before the list that
    // moves them is committed; only the posting's own files are flushed.
    StagedWrites writes;
    // Each folder's staging folder, made if it is not there yet (its name
    // then reaches the disk with the files); where it cannot be made, the
    // files are staged beside their targets.
    std::map<std::string, bool, std::less<>> stagingFolders;
    for (size_t i = 0; i < plan.Files.size(); ++i) {
      const std::string& target = plan.Files[i].Target.native();
      std::string stagingFolder = StagingFolderOf(target);
      auto known = stagingFolders.find(stagingFolder);
      if (known == stagingFolders.end()) {
        const bool made = ::mkdir(stagingFolder.c_str(), 0755) == 0;
        struct stat st {};
        const bool there = made || (errno == EEXIST && ::stat(stagingFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
        if (made) folders.emplace(FolderOf(target));
        known = stagingFolders.emplace(std::move(stagingFolder), there).first;
      }
      staged.push_back(StagedName(target, slot, known->second ? std::string_view(known->first) : std::string_view()));
      writes.Write(staged.back(), plan.Files[i].Bytes);
      Notify(hook, PostingStep::FileStaged, i);
    }
    writes.FlushAll(folders);
  } catch (const DataFileError&) {
    removeStaged();
    throw;
  }

  // 2. Rows, mark and list in one transaction, which clears the earlier list.
  SQLite::Database& connection = db.Connection();
  int64_t ownFirst = 0;
  int64_t ownLast = 0;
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
    if (plan.RefreshOwed)
      db.Execute("INSERT OR IGNORE INTO \"PendingRefresh\" (\"seasonLeague\") VALUES (?)",
                 {int64_t{*plan.RefreshOwed}});
    if (!earlier.empty()) db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {earlier.back().id});
    const fs::path root = ListRoot(db);
    for (size_t i = 0; i < plan.Files.size(); ++i)
      db.Execute("INSERT INTO \"PendingFileMoves\" (\"Staged\", \"Target\") VALUES (?, ?)",
                 {ListedName(root, staged[i]), ListedName(root, plan.Files[i].Target.native())});
    if (!plan.Files.empty()) {
      ownLast = db.LastInsertRowId();
      ownFirst = ownLast - static_cast<int64_t>(plan.Files.size()) + 1;
    }
    tx.commit();
  } catch (const SQLite::Exception& e) {
    removeStaged();
    throw DatabaseError(db.File(), std::string("the posting could not be stored: ") + e.what());
  } catch (const DataFileError&) {
    removeStaged();
    throw;
  }
  Notify(hook, PostingStep::Committed, 0);

  // 3. The files into place. The list stays until the next posting (or a
  // start that finds a file still staged) has flushed their folders.
  for (size_t i = 0; i < plan.Files.size(); ++i) {
    MoveIntoPlace(staged[i], plan.Files[i].Target.native());
    Notify(hook, PostingStep::FileMoved, i);
  }
  // The list is now this posting's own, unless another program listed files
  // in between.
  if (ownLast != 0 && ownFirst - 1 <= db.MovesInPlaceUpTo()) db.NoteMovesInPlaceUpTo(ownLast);
  Notify(hook, PostingStep::Done, 0);
  return PostingResult::Posted;
}

size_t FinishPendingPostings(Database& db, const PostingStepHook& hook) {
  std::error_code ec;
  if (!db.IsOpen() && !fs::is_regular_file(db.File(), ec)) return 0;
  db.EndReading();
  // Nothing to finish makes nothing: a start that goes no further leaves
  // the database as it found it.
  if (!db.HasTable("PendingFileMoves")) return 0;
  const std::vector<ListedMove> list = ListedMoves(db);
  if (list.empty()) return 0;
  std::set<std::string> folders;
  const size_t moved = MoveListed(db, list, folders, hook);
  // A list wholly in place is left for the next posting to clear.
  if (moved == 0) return 0;
  for (const std::string& folder : folders) FlushFolder(folder);
  db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {list.back().id});
  Notify(hook, PostingStep::Done, 0);
  return moved;
}

}  // namespace tvr
