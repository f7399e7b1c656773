#include "common/storage/posting.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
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

#include "common/formats/text_form.h"
#include "common/storage/file_io.h"
#include "common/storage/root_folders.h"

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

// A rename is only lasting once its folder is flushed.
void FlushFolder(int folder, const fs::path& shown) {
  if (::fsync(folder) != 0) throw DataFileError(shown, std::string("cannot be flushed: ") + std::strerror(errno));
}

// The folders a posting flushes, each with its name for a message.
using FolderSet = std::map<int, fs::path>;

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
// are on the disk. Files are named by the folder that holds them (opened by
// RootFolders) and their name in it, never by a path looked up again.
class StagedWrites {
 public:
  StagedWrites() = default;
  StagedWrites(const StagedWrites&) = delete;
  StagedWrites& operator=(const StagedWrites&) = delete;
  ~StagedWrites() {
    for (const Open& f : open_) ::close(f.fd);
  }

  // Writes the whole file `name` in `folder` (`shown` in messages). On a
  // file system flushed whole the writing is left to the one flush;
  // elsewhere it is started at once, so that the disk works on every file
  // of the posting while the first is waited for. A file already there (the
  // version an earlier posting replaced, kept for this) is written over:
  // its blocks are used again instead of new ones being taken and the old
  // ones freed.
  void Write(int folder, const std::string& name, const fs::path& shown, std::string_view bytes) {
    if (open_.size() >= kMostOpen) Flush();
    struct stat st {};
    const int fd = OpenStaged(folder, name, shown, st);
    open_.push_back({fd, shown, 0});
    open_.back().disk = DiskOf(folder, st.st_dev, fd);
    if (!WriteAll(fd, bytes)) Fail(shown, errno);
    if (static_cast<uint64_t>(st.st_size) > bytes.size() && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
      Fail(shown, errno);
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

  // Flushes the files, then `folders` (which hold every folder written to),
  // so that their names last too. A folder on a file system flushed whole
  // since its last change needs nothing more.
  void FlushAll(const FolderSet& others, const RootFolders& folders) {
    Flush();
    for (const auto& [folder, shown] : others) {
      const auto own = folders_.find(folder);
      const bool synced = own != folders_.end() ? disks_[own->second].synced : OnSyncedDisk(folders.DeviceOf(folder));
      if (!synced) FlushFolder(folder, shown);
    }
  }

 private:
  struct Open {
    int fd;
    fs::path file;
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

  [[noreturn]] static void Fail(const fs::path& file, int err) {
    throw DataFileError(file, std::string("cannot be written: ") + std::strerror(err));
  }

  // Opens `name` in `folder` to be written from its start. A file already
  // there is written over only when it is a plain file of its own on the
  // folder's file system: one that is a link, another name of a file (a hard
  // link), a pipe, a mount point or that cannot be written is removed and
  // made anew, exclusively, so that nothing outside the posting is ever
  // written through it (a pipe is opened without waiting). `st` tells the
  // file's size and file system.
  static int OpenStaged(int folder, const std::string& name, const fs::path& shown, struct stat& st) {
    struct stat folderStat {};
    if (::fstat(folder, &folderStat) != 0) Fail(shown, errno);
    int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_dev == folderStat.st_dev)
      return fd;
    if (fd >= 0) ::close(fd);
    ::unlinkat(folder, name.c_str(), 0);
    fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(shown, errno);
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      Fail(shown, err);
    }
    return fd;
  }

  // The file system of `folder` (`device`, that of a file written there:
  // a folder lies on one file system).
  size_t DiskOf(int folder, dev_t device, int fd) {
    if (auto it = folders_.find(folder); it != folders_.end()) return it->second;
    size_t disk = disks_.size();
    for (size_t i = 0; i < disks_.size(); ++i)
      if (disks_[i].device == device) disk = i;
    if (disk == disks_.size()) disks_.push_back({device, FlushesWholeFileSystem(fd), false});
    folders_.emplace(folder, disk);
    return disk;
  }

  bool OnSyncedDisk(dev_t device) const {
    for (const Disk& d : disks_)
      if (d.device == device && d.synced) return true;
    return false;
  }

  std::vector<Open> open_;
  std::vector<Disk> disks_;
  std::map<int, size_t> folders_;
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
// or beside the target when that is empty (the folder cannot be used).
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

// `folder/name`, or `name` alone in the root ("").
std::string Joined(std::string_view folder, std::string_view name) {
  std::string out(folder);
  if (!out.empty()) out += '/';
  return out += name;
}

// Renames the staged file `staged` of the folder `staging` over `target` of
// `folder`. The version it replaces keeps a name under the staged name's
// other ending, which the list in the database never uses while it names
// this one: the next posting of the file writes over it there, so that the
// old file is not freed here (on a disk that is told of every freed block, a
// wait each time) only for a new one to be taken then. Where it cannot be
// kept, the rename frees it. Returns 0, or the error of the rename; a staged
// file already gone was moved before an interruption, which is no error.
int MoveIntoPlace(int staging, const std::string& staged, int folder, const std::string& target) {
  if (const std::string spare = OtherStagedName(staged); !spare.empty())
    ::linkat(folder, target.c_str(), staging, spare.c_str(), 0);
  if (::renameat(staging, staged.c_str(), folder, target.c_str()) == 0) return 0;
  const int err = errno;
  struct stat st {};
  if (err == ENOENT && ::fstatat(staging, staged.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) return 0;
  return err;
}

// The list names its files relative to the database's folder (the data
// root), so that a copy of the root with its list never reaches into the
// root it was copied from.
fs::path ListRoot(const Database& db) { return fs::absolute(db.File()).lexically_normal().parent_path(); }

// One entry of the list a committed posting leaves, checked: both names lie
// inside the root, and the staged one is a staged copy of the target, in the
// target's staging folder or beside it.
struct ListedMove {
  int64_t id;
  std::string folder;         // the target's folder inside the root ("" for the root)
  std::string name;           // the target's name in it
  std::string stagingFolder;  // the staged file's folder
  std::string staged;         // the staged file's name in it
};

// The list as checked: the entries that may be put in place, and one line
// for each entry that is refused. `lastId` is the highest Id the list holds.
struct CheckedList {
  std::vector<ListedMove> moves;
  std::vector<std::string> refused;
  int64_t lastId = 0;
};

// "row 4 (staged "..", target "..")", naming an entry of the list.
std::string RowOf(int64_t id, std::string_view staged, std::string_view target) {
  return "row " + std::to_string(id) + " (staged \"" + ReadableText(staged, 200) + "\", target \"" +
         ReadableText(target, 200) + "\")";
}

// Why an entry is refused, or nothing when it names a staged copy of its
// target inside the root.
std::optional<std::string> CheckListed(std::string_view staged, std::string_view target, ListedMove& move) {
  for (const std::string_view name : {target, staged})
    if (const std::string why = WhyNotInside(name); !why.empty())
      return "\"" + ReadableText(name, 200) + "\" " + why + ", not a file inside the data folder";
  const size_t nameStart = NameStart(target);
  move.folder.assign(target.substr(0, nameStart == 0 ? 0 : nameStart - 1));
  move.name.assign(target.substr(nameStart));
  const size_t stagedStart = NameStart(staged);
  move.stagingFolder.assign(staged.substr(0, stagedStart == 0 ? 0 : stagedStart - 1));
  move.staged.assign(staged.substr(stagedStart));
  const bool inStagingFolder = move.stagingFolder == Joined(move.folder, kPostingStagingFolder);
  const bool besideTarget = move.stagingFolder == move.folder;
  bool ownCopy = false;
  for (const std::string_view ending : kStagedEndings)
    ownCopy = ownCopy || move.staged == move.name + std::string(ending);
  if (!ownCopy || !(inStagingFolder || besideTarget))
    return std::string("the staged file is not a staged copy of the target (\"") + std::string(kPostingStagingFolder) +
           "/<name>.posting\" or \"<name>.posting2\" in the target's folder)";
  return std::nullopt;
}

CheckedList ListedMoves(Database& db) {
  CheckedList list;
  for (const DbRow& row : db.Query("SELECT \"Id\", \"Staged\", \"Target\" FROM \"PendingFileMoves\" ORDER BY \"Id\"",
                                   {}, "pending file moves")) {
    ListedMove move;
    move.id = row.Int("Id");
    list.lastId = std::max(list.lastId, move.id);
    const std::string staged = row.OptionalText("Staged").value_or("");
    const std::string target = row.OptionalText("Target").value_or("");
    if (const std::optional<std::string> why = CheckListed(staged, target, move))
      list.refused.push_back(RowOf(move.id, staged, target) + ": " + *why);
    else
      list.moves.push_back(std::move(move));
  }
  return list;
}

// Errors of a rename that no retry mends: the entry is refused.
bool IsLastingMoveError(int err) {
  switch (err) {
    case EXDEV:
    case EBUSY:
    case EISDIR:
    case ENOTDIR:
    case ENOTEMPTY:
    case EEXIST:
    case ELOOP:
    case ENAMETOOLONG:
    case EINVAL:
      return true;
    default:
      return false;
  }
}

// Puts in place each listed file whose staged copy is still there (one whose
// copy is gone was moved already) and notes the folders of every target.
// Entries this connection has seen in place are not looked at again. An
// entry whose folders are not the root's own (a link stands for one), whose
// staged file is not a plain file, or whose move cannot be done (another
// file system) is refused: nothing of it is moved and a line naming it goes
// to `list.refused`. A failure that may pass (a folder not writable now)
// throws and keeps the list for the next start. Returns how many it moved.
size_t MoveListed(Database& db, CheckedList& list, RootFolders& folders, FolderSet& touched,
                  const PostingStepHook& hook) {
  size_t moved = 0;
  const fs::path& root = folders.Root();
  for (size_t i = 0; i < list.moves.size(); ++i) {
    const ListedMove& m = list.moves[i];
    const std::string target = Joined(m.folder, m.name);
    const std::string staged = Joined(m.stagingFolder, m.staged);
    const auto refuse = [&](const std::string& why) {
      list.refused.push_back(RowOf(m.id, staged, target) + ": " + why);
    };
    int folder = -1;
    int staging = -1;
    try {
      // A folder gone since (a club folder removed) holds nothing to move.
      folder = folders.FolderIfThere(m.folder);
      if (folder < 0) continue;
      touched.emplace(folder, root / m.folder);
      if (m.id <= db.MovesInPlaceUpTo()) continue;
      staging = folders.FolderIfThere(m.stagingFolder);
      if (staging < 0) continue;
    } catch (const DataFileError& e) {
      refuse(e.what());
      continue;
    }
    struct stat st {};
    if (::fstatat(staging, m.staged.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;
      throw DataFileError(root / staged, std::string("the staged file cannot be looked at: ") + std::strerror(errno));
    }
    // A posting makes its staged files new, plain and of one name: anything
    // else stood there before, and is not put in place.
    if (!S_ISREG(st.st_mode) || st.st_nlink != 1) {
      refuse((root / staged).string() + (S_ISREG(st.st_mode) ? ": the staged file has another name too (a hard link)"
                                                             : ": the staged file is not a plain file"));
      continue;
    }
    if (const int err = MoveIntoPlace(staging, m.staged, folder, m.name); err != 0) {
      const DataFileError failure(root / target, "cannot be put in place from " + staged + ": " + std::strerror(err));
      if (!IsLastingMoveError(err)) throw failure;
      refuse(failure.what());
      continue;
    }
    ++moved;
    if (hook) hook(PostingStep::FileMoved, i);
  }
  if (!list.moves.empty()) db.NoteMovesInPlaceUpTo(list.moves.back().id);
  return moved;
}

// The message that refuses the entries of a list.
std::string RefusedEntries(const std::vector<std::string>& refused) {
  const bool one = refused.size() == 1;
  std::string text = "the list of files to put in place (PendingFileMoves) holds " + std::to_string(refused.size()) +
                     (one ? " entry that is refused; it is dropped and nothing of it was moved: "
                          : " entries that are refused; they are dropped and nothing of them was moved: ");
  for (size_t i = 0; i < refused.size(); ++i) text += (i ? "; " : "") + refused[i];
  return text;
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

std::vector<std::string_view> PostingTableNames() {
  return {std::begin(kPostingTableNames), std::end(kPostingTableNames)};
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

  // Every folder written is opened once, from the root down, without
  // following a link.
  RootFolders folders(ListRoot(db));
  // The list an earlier posting left: whatever of it is not in place yet is
  // put there first, and its folders are flushed with this posting's own, so
  // that the transaction below may clear it. Entries that are refused are
  // dropped and named, and nothing of this posting is done.
  CheckedList earlier = ListedMoves(db);
  FolderSet flushed;
  MoveListed(db, earlier, folders, flushed, {});
  if (!earlier.refused.empty()) {
    for (const auto& [folder, shown] : flushed) FlushFolder(folder, shown);
    db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {earlier.lastId});
    throw DataFileError(db.File(), RefusedEntries(earlier.refused) + ". Nothing was posted; post again.");
  }
  const int slot = FreeStagedSlot(earlier.moves);

  // Where each file goes: its folder, the folder it is staged in and the
  // names the list gives both.
  struct Place {
    int folder;
    int staging;
    std::string name;
    std::string staged;
    std::string listedTarget;
    std::string listedStaged;
  };
  std::vector<Place> places;
  places.reserve(plan.Files.size());
  auto removeStaged = [&] {
    for (const Place& p : places) ::unlinkat(p.staging, p.staged.c_str(), 0);
  };
  // 1. New files beside the old ones.
  try {
    // Each new file and its folder reach the disk before the list that
    // moves them is committed; only the posting's own files are flushed.
    StagedWrites writes;
    // Each folder's staging folder, made if it is not there yet (its name
    // then reaches the disk with the files). Where it cannot be used (it
    // cannot be made, or something that is not a folder of this file system
    // stands in its place, which is left alone), the files are staged beside
    // their targets.
    std::map<std::string, std::pair<int, std::string>, std::less<>> stagingOf;
    for (size_t i = 0; i < plan.Files.size(); ++i) {
      const fs::path& file = plan.Files[i].Target;
      std::string inside;
      const auto [folder, name] = folders.FolderOf(file, false, &inside);
      const std::string folderName = inside.substr(0, NameStart(inside) == 0 ? 0 : NameStart(inside) - 1);
      auto known = stagingOf.find(folderName);
      if (known == stagingOf.end()) {
        std::string stagingName = Joined(folderName, kPostingStagingFolder);
        int staging = -1;
        bool made = false;
        try {
          staging = folders.Folder(stagingName, true, &made);
          if (folders.DeviceOf(staging) != folders.DeviceOf(folder)) staging = -1;
        } catch (const DataFileError&) {
          staging = -1;
        }
        if (made) flushed.emplace(folder, folders.Root() / folderName);
        if (staging < 0) {
          staging = folder;
          stagingName = folderName;
        }
        flushed.emplace(staging, folders.Root() / stagingName);
        known = stagingOf.emplace(folderName, std::pair{staging, std::move(stagingName)}).first;
      }
      // The file it replaces must be a plain file of the folder's own file
      // system: anything else would stop the renames after the commit. A
      // link is refused too: what the change was made from was read through
      // it, from wherever it leads.
      struct stat st {};
      if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) throw DataFileError(file, std::string(kLinkForAFile) + "; nothing was posted");
        if (!S_ISREG(st.st_mode))
          throw DataFileError(file, "this is not a plain file and cannot be replaced; nothing was posted");
        if (st.st_dev != folders.DeviceOf(folder))
          throw DataFileError(file,
                              "this lies on another file system (a mount point) and cannot be replaced; "
                              "nothing was posted");
      }
      Place place{folder, known->second.first, name, name + std::string(kStagedEndings[slot == 0 ? 0 : 1]), inside, {}};
      place.listedStaged = Joined(known->second.second, place.staged);
      places.push_back(std::move(place));
      writes.Write(places.back().staging, places.back().staged, folders.Root() / places.back().listedStaged,
                   plan.Files[i].Bytes);
      Notify(hook, PostingStep::FileStaged, i);
    }
    writes.FlushAll(flushed, folders);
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
    if (earlier.lastId != 0) db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {earlier.lastId});
    for (const Place& p : places)
      db.Execute("INSERT INTO \"PendingFileMoves\" (\"Staged\", \"Target\") VALUES (?, ?)",
                 {p.listedStaged, p.listedTarget});
    if (!places.empty()) {
      ownLast = db.LastInsertRowId();
      ownFirst = ownLast - static_cast<int64_t>(places.size()) + 1;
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
  for (size_t i = 0; i < places.size(); ++i) {
    const Place& p = places[i];
    if (const int err = MoveIntoPlace(p.staging, p.staged, p.folder, p.name); err != 0)
      throw DataFileError(plan.Files[i].Target,
                          "cannot be put in place from " + p.listedStaged + ": " + std::strerror(err));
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
  CheckedList list = ListedMoves(db);
  if (list.lastId == 0) return 0;
  RootFolders folders(ListRoot(db));
  FolderSet touched;
  const size_t moved = MoveListed(db, list, folders, touched, hook);
  // A list wholly in place is left for the next posting to clear.
  if (moved == 0 && list.refused.empty()) return 0;
  for (const auto& [folder, shown] : touched) FlushFolder(folder, shown);
  db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {list.lastId});
  if (!list.refused.empty()) throw DataFileError(db.File(), RefusedEntries(list.refused));
  Notify(hook, PostingStep::Done, 0);
  return moved;
}

}  // namespace tvr
