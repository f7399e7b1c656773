#include "common/storage/posting.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
#include "common/storage/database_copy.h"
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
    // The files postings put in place since the machine started ("Boot"),
    // with their contents (packed: "Size" bytes once unpacked): they may not
    // be on the disk yet.
    "CREATE TABLE IF NOT EXISTS \"UnflushedFiles\" (\"Target\" TEXT PRIMARY KEY, \"Boot\" TEXT NOT NULL, "
    "\"Size\" INTEGER NOT NULL, \"Bytes\" BLOB NOT NULL, UNIQUE (\"Boot\", \"Target\"))",
    // The league-seasons whose made files were last written in the boot
    // named, and may not be on the disk yet.
    "CREATE TABLE IF NOT EXISTS \"RefreshMade\" (\"seasonLeague\" INTEGER PRIMARY KEY, \"Boot\" TEXT NOT NULL)",
    // The scheduled game a quick game of each league-season could not start,
    // and why, until DIVEVED has told the user (stopped_games.h).
    "CREATE TABLE IF NOT EXISTS \"StoppedGames\" (\"seasonLeague\" INTEGER PRIMARY KEY, \"Game\" INTEGER NOT NULL, "
    "\"Reason\" TEXT NOT NULL)",
    // The files the last launch of a game changed, with what they held
    // before it, until DIVEVED next starts (stopped_games.h).
    "CREATE TABLE IF NOT EXISTS \"ReadiedGameFiles\" (\"seasonLeague\" INTEGER NOT NULL, \"Game\" INTEGER NOT NULL, "
    "\"Path\" TEXT NOT NULL, \"Bytes\" BLOB)",
};

constexpr const char* kPostingTableNames[] = {"PostedGames", "PendingFileMoves", "PendingRefresh",  "UnflushedFiles",
                                              "RefreshMade", "StoppedGames",     "ReadiedGameFiles"};
static_assert(std::size(kPostingTableNames) == std::size(kPostingTables));

// A rename is only lasting once its folder is flushed.
void FlushFolder(int folder, const fs::path& shown) {
  if (::fsync(folder) != 0) throw DataFileError(shown, std::string("cannot be flushed: ") + std::strerror(errno));
}

// The folders a posting flushes, each with its name for a message.
using FolderSet = std::map<int, fs::path>;

[[noreturn]] void FailWrite(const fs::path& file, int err) {
  throw DataFileError(file, std::string("cannot be written: ") + std::strerror(err));
}

// A file's contents as the database keeps them: packed, for a record file
// is mostly blanks and zeros and the pages it takes are written again by
// every posting of it (and copied with the database into the export).
std::string Packed(std::string_view bytes) {
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK)
    throw std::runtime_error("a file's contents could not be packed");
  packed.resize(size);
  return packed;
}

// The contents again, or nothing when what is kept is damaged.
std::optional<std::string> Unpacked(std::string_view packed, int64_t size) {
  if (size < 0 || size > (int64_t{1} << 30)) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  uLongf got = static_cast<uLongf>(size);
  if (uncompress(reinterpret_cast<Bytef*>(bytes.data()), &got, reinterpret_cast<const Bytef*>(packed.data()),
                 static_cast<uLong>(packed.size())) != Z_OK ||
      got != static_cast<uLongf>(size))
    return std::nullopt;
  return bytes;
}

// Writes the whole staged file `name` in `folder` (`shown` in messages),
// flushed to the disk when `flush`. A file already there (the version an
// earlier posting replaced, kept for this) is written over: its blocks are
// used again instead of new ones being taken and the old ones freed.
void WriteStaged(int folder, const std::string& name, const fs::path& shown, std::string_view bytes, bool flush) {
  if (!WriteOver(folder, name, bytes, flush)) FailWrite(shown, errno);
}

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
  // The file's contents, when the database keeps them (UnflushedFiles):
  // the staged file is then written from them, whatever stands there.
  std::optional<std::string> bytes;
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
  const bool kept = db.HasTable("UnflushedFiles");
  for (const DbRow& row : db.Query(
           kept
               ? "SELECT m.\"Id\", m.\"Staged\", m.\"Target\", u.\"Size\", u.\"Bytes\" FROM \"PendingFileMoves\" m "
                 "LEFT JOIN \"UnflushedFiles\" u ON u.\"Target\" = m.\"Target\" ORDER BY m.\"Id\""
               : "SELECT \"Id\", \"Staged\", \"Target\", NULL AS \"Size\", NULL AS \"Bytes\" FROM \"PendingFileMoves\" "
                 "ORDER BY \"Id\"",
           {}, "pending file moves")) {
    ListedMove move;
    move.id = row.Int("Id");
    list.lastId = std::max(list.lastId, move.id);
    const std::string staged = row.OptionalText("Staged").value_or("");
    const std::string target = row.OptionalText("Target").value_or("");
    std::optional<std::string> why;
    if (const std::optional<std::string> packed = row.OptionalText("Bytes")) {
      move.bytes = Unpacked(*packed, row.Int("Size"));
      if (!move.bytes) why = "the contents kept for the file are damaged";
    }
    if (!why) why = CheckListed(staged, target, move);
    if (why)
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

// Puts in place each listed file whose staged copy is still there: a
// posting writes every staged copy before its list is committed, so a copy
// gone was renamed into place already, and the file is left as it stands
// now (another writer may have changed it since). A copy whose contents the
// database keeps is written again from them unless it holds them. Notes the
// folders of every target. An entry whose folders are not the root's own (a
// link stands for one), whose staged file is not a plain file, or whose move
// cannot be done (another file system) is refused: nothing of it is moved
// and a line naming it goes to `list.refused`. A failure that may pass (a
// folder not writable now) throws and keeps the list for the next start.
// Returns how many it moved.
size_t MoveListed(CheckedList& list, RootFolders& folders, FolderSet& touched, const PostingStepHook& hook) {
  size_t moved = 0;
  std::string buffer;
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
    if (m.bytes && !FileHolds(staging, m.staged, *m.bytes, buffer))
      WriteStaged(staging, m.staged, root / staged, *m.bytes, false);
    if (const int err = MoveIntoPlace(staging, m.staged, folder, m.name); err != 0) {
      const DataFileError failure(root / target, "cannot be put in place from " + staged + ": " + std::strerror(err));
      if (!IsLastingMoveError(err)) throw failure;
      refuse(failure.what());
      continue;
    }
    ++moved;
    if (hook) hook(PostingStep::FileMoved, i);
  }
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

// Whether the database keeps the contents of every file of the list, in a
// start of the machine it can tell: the list may then go without a flush.
bool AllKept(const std::vector<ListedMove>& moves) {
  return !ThisBoot().empty() &&
         std::all_of(moves.begin(), moves.end(), [](const ListedMove& m) { return m.bytes.has_value(); });
}

// The staging folder for the files of the folder `folderName` (open as
// `folder`), made if it is not there yet (`made` tells), with its name in
// the root. Where it cannot be used (it cannot be made, or something that is
// not a folder of this file system stands in its place, which is left
// alone), the files are staged beside their targets: the folder itself.
std::pair<int, std::string> StagingFolderFor(RootFolders& folders, const std::string& folderName, int folder,
                                             bool* made = nullptr) {
  std::string stagingName = Joined(folderName, kPostingStagingFolder);
  int staging = -1;
  try {
    staging = folders.Folder(stagingName, true, made);
    if (folders.DeviceOf(staging) != folders.DeviceOf(folder)) staging = -1;
  } catch (const DataFileError&) {
    staging = -1;
  }
  if (staging < 0) return {folder, folderName};
  return {staging, std::move(stagingName)};
}

void Notify(const PostingStepHook& hook, PostingStep step, size_t index) {
  if (hook) hook(step, index);
}

// Runs `change` in one transaction whose commit is not flushed
// (WithoutFlush).
template <typename Change>
void CommitWithoutFlush(Database& db, Change&& change) {
  db.EndReading();
  WithoutFlush(db, [&] {
    try {
      SQLite::Transaction tx(db.Connection());
      change();
      tx.commit();
    } catch (const SQLite::Exception& e) {
      throw DatabaseError(db.File(), std::string("the statement failed: ") + e.what());
    }
  });
}

// Drops a list whose files are in place (or refused). Moved from staged
// files of their own, they have their folders (`touched`) flushed first;
// where the database keeps their contents, a restart that lost them writes
// them again, and the list goes in a commit nobody waits on.
void ClearList(Database& db, const CheckedList& list, const FolderSet& touched) {
  if (AllKept(list.moves) && list.refused.empty()) {
    CommitWithoutFlush(db, [&] { db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {list.lastId}); });
    return;
  }
  for (const auto& [folder, shown] : touched) FlushFolder(folder, shown);
  db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {list.lastId});
}

bool HasEarlierBoots(Database& db) {
  const std::string& boot = ThisBoot();
  return !boot.empty() && db.HasTable("UnflushedFiles") &&
         db.QueryFirst("SELECT 1 FROM \"UnflushedFiles\" WHERE \"Boot\" < ?1 OR \"Boot\" > ?1 LIMIT 1", {boot},
                       "files of an earlier start of the machine")
             .has_value();
}

// The files postings put in place before the machine last started, kept in
// the database because they might not have reached the disk: each is read
// back (after a restart, what is read comes from the disk) and, where it
// differs or is missing, written again and flushed with its folder. Then
// their rows go, with any entry of the list for the same file, which is in
// place now. A row naming a file outside the root, or a folder that is gone
// or a link, writes nothing. Returns the files written again.
size_t SettleEarlierBoots(Database& db, RootFolders& folders) {
  const std::string& boot = ThisBoot();
  if (boot.empty() || !db.HasTable("UnflushedFiles")) return 0;
  const std::vector<DbRow> rows =
      db.Query("SELECT \"Target\", \"Size\", \"Bytes\" FROM \"UnflushedFiles\" WHERE \"Boot\" < ?1 OR \"Boot\" > ?1",
               {boot}, "files of an earlier start of the machine");
  if (rows.empty()) return 0;
  FolderSet touched;
  size_t written = 0;
  std::string buffer;
  for (const DbRow& row : rows) {
    const std::string target = row.OptionalText("Target").value_or("");
    const std::optional<std::string> kept = Unpacked(row.OptionalText("Bytes").value_or(""), row.Int("Size"));
    if (!kept || !WhyNotInside(target).empty()) continue;
    const std::string& bytes = *kept;
    const size_t nameStart = NameStart(target);
    const std::string folderName = target.substr(0, nameStart == 0 ? 0 : nameStart - 1);
    const std::string name = target.substr(nameStart);
    int folder = -1;
    try {
      folder = folders.FolderIfThere(folderName);
    } catch (const DataFileError&) {
      continue;
    }
    if (folder < 0 || FileHolds(folder, name, bytes, buffer)) continue;
    const auto [staging, stagingName] = StagingFolderFor(folders, folderName, folder);
    const std::string staged = name + std::string(kStagedEndings[0]);
    WriteStaged(staging, staged, folders.Root() / Joined(stagingName, staged), bytes, true);
    if (const int err = MoveIntoPlace(staging, staged, folder, name); err != 0)
      throw DataFileError(folders.Root() / target, "cannot be put in place again: " + std::string(std::strerror(err)));
    touched.emplace(folder, folders.Root() / folderName);
    ++written;
  }
  for (const auto& [folder, shown] : touched) FlushFolder(folder, shown);
  try {
    SQLite::Transaction tx(db.Connection());
    db.Execute(
        "DELETE FROM \"PendingFileMoves\" WHERE \"Target\" IN "
        "(SELECT \"Target\" FROM \"UnflushedFiles\" WHERE \"Boot\" < ?1 OR \"Boot\" > ?1)",
        {boot});
    db.Execute("DELETE FROM \"UnflushedFiles\" WHERE \"Boot\" < ?1 OR \"Boot\" > ?1", {boot});
    tx.commit();
  } catch (const SQLite::Exception& e) {
    throw DatabaseError(db.File(), std::string("the statement failed: ") + e.what());
  }
  return written;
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

void CopyLogWhenFull(Database& db) {
  sqlite3* handle = db.Connection().getHandle();
  const uint32_t read = PageSizeOf(handle);
  const int pageSize = read == 0 ? 4096 : std::max(512, static_cast<int>(read));
  sqlite3_wal_autocheckpoint(handle, kLogBytesBeforeCopy / pageSize);
}

void WithoutFlush(Database& db, const std::function<void()>& change) {
  sqlite3* handle = db.Connection().getHandle();
  struct Restore {
    Database& db;
    ~Restore() {
      sqlite3_exec(db.Connection().getHandle(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
      CopyLogWhenFull(db);
    }
  } restore{db};
  sqlite3_wal_autocheckpoint(handle, 0);
  if (sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
    throw DatabaseError(db.File(), std::string("the statement failed: ") + sqlite3_errmsg(handle));
  change();
}

const std::string& ThisBoot() {
  static const std::string fromKernel = [] {
    std::string id;
    if (const int fd = ::open("/proc/sys/kernel/random/boot_id", O_RDONLY | O_CLOEXEC); fd >= 0) {
      char buffer[64];
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      ::close(fd);
      if (n > 0) id.assign(buffer, static_cast<size_t>(n));
      while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    }
    return id;
  }();
  // Tests play a restart of the machine by naming another one.
  thread_local std::string forced;
  if (const char* named = std::getenv("TVR_BOOT_ID"); named != nullptr) return forced = named;
  return fromKernel;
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
  // Files made before the machine last started may not have reached the
  // disk: they are owed again.
  const std::string& boot = ThisBoot();
  const bool madeEarlier = db.HasTable("RefreshMade");
  const std::vector<DbRow> rows =
      !madeEarlier
          ? db.Query("SELECT \"seasonLeague\" FROM \"PendingRefresh\" ORDER BY \"seasonLeague\"", {}, "owed refreshes")
          : db.Query(
                "SELECT \"seasonLeague\" FROM \"PendingRefresh\" UNION SELECT \"seasonLeague\" FROM "
                "\"RefreshMade\" WHERE \"Boot\" < ?1 OR \"Boot\" > ?1 ORDER BY 1",
                {boot}, "owed refreshes");
  for (const DbRow& row : rows) codes.push_back(static_cast<int16_t>(row.Int("seasonLeague")));
  return codes;
}

bool HasPendingPostings(Database& db) {
  if (!db.HasTable("PendingFileMoves")) return false;
  return !db.Query("SELECT 1 FROM \"PendingFileMoves\" LIMIT 1", {}, "files to put in place").empty();
}

bool IsRefreshOwed(Database& db, int16_t leagueSeasonCode) {
  for (const int16_t code : OwedRefreshes(db))
    if (code == leagueSeasonCode) return true;
  return false;
}

void ClearOwedRefresh(Database& db, int16_t leagueSeasonCode) {
  if (!db.HasTable("PendingRefresh")) return;
  db.EndReading();
  // The made files were written without a flush: the note that they are
  // made names this start of the machine, and needs no flush either.
  CommitWithoutFlush(db, [&] {
    db.Execute("DELETE FROM \"PendingRefresh\" WHERE \"seasonLeague\" = ?", {int64_t{leagueSeasonCode}});
    EnsurePostingTables(db);
    db.Execute("INSERT OR REPLACE INTO \"RefreshMade\" (\"seasonLeague\", \"Boot\") VALUES (?, ?)",
               {int64_t{leagueSeasonCode}, ThisBoot()});
  });
}

bool RefreshMadeThisBoot(Database& db, int16_t leagueSeasonCode) {
  const std::string& boot = ThisBoot();
  if (boot.empty() || !db.HasTable("RefreshMade")) return false;
  return db
      .QueryFirst("SELECT 1 FROM \"RefreshMade\" WHERE \"seasonLeague\" = ? AND \"Boot\" = ?",
                  {int64_t{leagueSeasonCode}, boot}, "made files")
      .has_value();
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
  SettleEarlierBoots(db, folders);
  // The list an earlier posting left (it was stopped before its files were
  // all in place): what of it is not in place yet is put there first, so
  // that the transaction below may clear it (a file moved from a staged
  // file of its own has its folder flushed first). Entries that are refused
  // are dropped and named, and nothing of this posting is done.
  CheckedList earlier = ListedMoves(db);
  FolderSet flushed;
  MoveListed(earlier, folders, flushed, {});
  if (!earlier.refused.empty()) {
    ClearList(db, earlier, flushed);
    throw DataFileError(db.File(), RefusedEntries(earlier.refused) + ". Nothing was posted; post again.");
  }
  if (!AllKept(earlier.moves))
    for (const auto& [folder, shown] : flushed) FlushFolder(folder, shown);
  flushed.clear();
  // The staged names the earlier list gives its files: until the
  // transaction clears it, no new file is staged under one of them.
  std::map<std::string, int, std::less<>> earlierSlot;
  for (const ListedMove& m : earlier.moves)
    earlierSlot.emplace(Joined(m.folder, m.name), EndsWith(m.staged, kStagedEndings[1]) ? 1 : 0);
  const std::string& boot = ThisBoot();
  // Where the machine's start is known, the new files' contents go into
  // the transaction too and nothing is flushed but the transaction: a
  // restart that lost the files finds them in the database
  // (SettleEarlierBoots). Elsewhere each staged file and its folder reach
  // the disk before the transaction, and the folders of the files after
  // their renames.
  const bool keptInDatabase = !boot.empty();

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
  // 1. Every new file is staged, beside the folder it goes to (its staging
  // folder made where needed), before the list that names it is stored: a
  // listed file whose staged copy is gone was put in place.
  FolderSet targetFolders;
  try {
    // Each folder's staging folder (StagingFolderFor).
    std::map<std::string, std::pair<int, std::string>, std::less<>> stagingOf;
    for (size_t i = 0; i < plan.Files.size(); ++i) {
      const fs::path& file = plan.Files[i].Target;
      std::string inside;
      const auto [folder, name] = folders.FolderOf(file, false, &inside);
      const std::string folderName = inside.substr(0, NameStart(inside) == 0 ? 0 : NameStart(inside) - 1);
      targetFolders.emplace(folder, folders.Root() / folderName);
      auto known = stagingOf.find(folderName);
      if (known == stagingOf.end()) {
        bool made = false;
        auto staging = StagingFolderFor(folders, folderName, folder, &made);
        if (made) flushed.emplace(folder, folders.Root() / folderName);
        flushed.emplace(staging.first, folders.Root() / staging.second);
        known = stagingOf.emplace(folderName, std::move(staging)).first;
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
      // A file is staged over the version the last posting of it replaced,
      // wherever that was kept, and never under the name the earlier list
      // gives it.
      const auto listed = earlierSlot.find(inside);
      const int slot = listed != earlierSlot.end()
                           ? 1 - listed->second
                           : (::fstatat(known->second.first, (name + std::string(kStagedEndings[1])).c_str(), &st,
                                        AT_SYMLINK_NOFOLLOW) == 0
                                  ? 1
                                  : 0);
      Place place{folder, known->second.first, name, name + std::string(kStagedEndings[slot]), inside, {}};
      place.listedStaged = Joined(known->second.second, place.staged);
      places.push_back(std::move(place));
      WriteStaged(places.back().staging, places.back().staged, folders.Root() / places.back().listedStaged,
                  plan.Files[i].Bytes, !keptInDatabase);
      Notify(hook, PostingStep::FileStaged, i);
    }
    if (!keptInDatabase)
      for (const auto& [folder, shown] : flushed) FlushFolder(folder, shown);
  } catch (const DataFileError&) {
    removeStaged();
    throw;
  }

  // 2. Rows, mark, list (and the files' contents) in one transaction, which
  // clears the earlier list.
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
      // A game noted as stopped that gets posted after all (its files put in
      // place once the disk had room) is stopped no more.
      db.Execute("DELETE FROM \"StoppedGames\" WHERE \"seasonLeague\" = ? AND \"Game\" = ?",
                 {int64_t{plan.Mark->LeagueSeasonCode}, int64_t{plan.Mark->GameNumber}});
      // The game was played: what its launch changed is kept no more
      // (stopped_games.h).
      db.Execute("DELETE FROM \"ReadiedGameFiles\"");
    }
    for (const RowToInsert& row : plan.Rows) InsertRow(db, row);
    if (statements) statements(db);
    if (plan.RefreshOwed)
      db.Execute("INSERT OR IGNORE INTO \"PendingRefresh\" (\"seasonLeague\") VALUES (?)",
                 {int64_t{*plan.RefreshOwed}});
    if (earlier.lastId != 0) db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" <= ?", {earlier.lastId});
    for (size_t i = 0; i < places.size(); ++i) {
      const Place& p = places[i];
      db.Execute("INSERT INTO \"PendingFileMoves\" (\"Staged\", \"Target\") VALUES (?, ?)",
                 {p.listedStaged, p.listedTarget});
      // The entry's own id, taken before the contents' row is inserted:
      // that row's id is of another table.
      ownLast = db.LastInsertRowId();
      if (ownFirst == 0) ownFirst = ownLast;
      // A file posted again keeps its row, updated where it stands. One
      // posted from a staged file of its own has no contents kept: those an
      // earlier posting kept are of an older version.
      if (keptInDatabase)
        db.Execute(
            "INSERT INTO \"UnflushedFiles\" (\"Target\", \"Boot\", \"Size\", \"Bytes\") "
            "VALUES (?1, ?2, ?3, CAST(?4 AS BLOB)) "
            "ON CONFLICT (\"Target\") DO UPDATE SET \"Boot\" = ?2, \"Size\" = ?3, \"Bytes\" = CAST(?4 AS BLOB)",
            {p.listedTarget, boot, static_cast<int64_t>(plan.Files[i].Bytes.size()), Packed(plan.Files[i].Bytes)});
      else
        db.Execute("DELETE FROM \"UnflushedFiles\" WHERE \"Target\" = ?", {p.listedTarget});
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

  // 3. The files into place.
  for (size_t i = 0; i < places.size(); ++i) {
    const Place& p = places[i];
    if (const int err = MoveIntoPlace(p.staging, p.staged, p.folder, p.name); err != 0)
      throw DataFileError(plan.Files[i].Target,
                          "cannot be put in place from " + p.listedStaged + ": " + std::strerror(err));
    Notify(hook, PostingStep::FileMoved, i);
  }
  // 4. Every file is in place: the list goes, in a commit nobody waits on.
  // Where the database keeps the contents, a restart that lost the commit
  // finds the files in place or writes them again; elsewhere the renames
  // reach the disk first, and a list that comes back names no staged file.
  if (ownLast != 0) {
    if (!keptInDatabase)
      for (const auto& [folder, shown] : targetFolders) FlushFolder(folder, shown);
    CommitWithoutFlush(db, [&] {
      db.Execute("DELETE FROM \"PendingFileMoves\" WHERE \"Id\" BETWEEN ? AND ?", {ownFirst, ownLast});
    });
  }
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
  std::optional<RootFolders> folders;
  size_t settled = 0;
  if (HasEarlierBoots(db)) {
    folders.emplace(ListRoot(db));
    settled = SettleEarlierBoots(db, *folders);
  }
  CheckedList list = ListedMoves(db);
  if (list.lastId == 0) return settled;
  if (!folders) folders.emplace(ListRoot(db));
  FolderSet touched;
  const size_t moved = MoveListed(list, *folders, touched, hook);
  // The list goes now, its files in place already or just put there: left,
  // it would stand in the way of files written since by other means.
  ClearList(db, list, touched);
  if (!list.refused.empty()) throw DataFileError(db.File(), RefusedEntries(list.refused));
  if (moved == 0) return settled;
  Notify(hook, PostingStep::Done, 0);
  return settled + moved;
}

}  // namespace tvr
