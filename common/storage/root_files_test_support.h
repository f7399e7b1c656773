#pragma once
// The files of a data root as the tests compare them: what a run left
// against what another run left, by name and bytes.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/storage/file_io.h"
#include "common/storage/posting.h"

namespace tvr::testing_support {

// Files by their path in the root, with their bytes.
using RootFiles = std::map<std::string, std::string>;

// Every file of a data root: all but the database's files (compared by their
// rows, not their pages) and the postings' staging folders (which keep the
// versions a posting replaced).
inline RootFiles FilesOf(const std::filesystem::path& root) {
  RootFiles files;
  for (auto e = std::filesystem::recursive_directory_iterator(root);
       e != std::filesystem::recursive_directory_iterator(); ++e) {
    if (e->is_directory() && e->path().filename() == kPostingStagingFolder) e.disable_recursion_pending();
    if (e->is_regular_file() && !e->path().filename().string().starts_with("TVR.db"))
      files[e->path().lexically_relative(root).string()] = ReadWholeFile(e->path());
  }
  return files;
}

// A data root that trials start from again and again: put back, between
// them, to a kept copy, and listed as FilesOf lists it, both touching only
// what a trial changed. An entry counts as unchanged while it keeps its
// inode, kind, permissions, size and time of status change (ctime): every
// change of a file's bytes, permissions or times, and every file put in its
// place, gives it a later ctime, which nobody can set back, and each put-back
// waits until the clock has passed the ctimes it notes.
class KeptRoot {
 public:
  // Makes `root` a copy of `kept` (a root FilesOf lists).
  KeptRoot(std::filesystem::path root, std::filesystem::path kept)
      : root_(std::move(root)), kept_(std::move(kept)), keptFiles_(FilesOf(kept_)) {
    std::filesystem::remove_all(root_);
    std::filesystem::copy(kept_, root_, std::filesystem::copy_options::recursive);
    Note();
  }

  // Puts back what changed since the root was last the kept copy.
  void PutBack() {
    // A folder copied again whole comes before its entries.
    std::vector<std::string> copied;
    for (const std::string& name : Changed()) {
      if (std::any_of(copied.begin(), copied.end(),
                      [&name](const std::string& folder) { return name.starts_with(folder + "/"); }))
        continue;
      std::filesystem::remove_all(root_ / name);
      if (std::filesystem::symlink_status(kept_ / name).type() != std::filesystem::file_type::not_found) {
        std::filesystem::copy(kept_ / name, root_ / name,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks);
        copied.push_back(name);
      }
    }
    Note();
  }

  // The files of the root as FilesOf(root) gives them.
  RootFiles Files() const {
    RootFiles files = keptFiles_;
    for (const std::string& name : Changed()) {
      files.erase(name);
      const std::filesystem::path place(name);
      bool listed = !place.filename().string().starts_with("TVR.db");
      for (const auto& part : place.parent_path())
        if (part == kPostingStagingFolder) listed = false;
      if (listed && std::filesystem::is_regular_file(root_ / place)) files[name] = ReadWholeFile(root_ / place);
    }
    return files;
  }

 private:
  struct Stamp {
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    struct timespec changed {};  // zero for a folder, whose ctime follows its entries'
    bool operator==(const Stamp& o) const {
      return inode == o.inode && mode == o.mode && size == o.size && changed.tv_sec == o.changed.tv_sec &&
             changed.tv_nsec == o.changed.tv_nsec;
    }
  };
  using Stamps = std::map<std::string, Stamp>;

  Stamps StampsNow() const {
    Stamps stamps;
    for (auto e = std::filesystem::recursive_directory_iterator(root_);
         e != std::filesystem::recursive_directory_iterator(); ++e) {
      struct stat st {};
      if (::lstat(e->path().c_str(), &st) != 0) continue;
      Stamp& stamp = stamps[e->path().lexically_relative(root_).string()];
      stamp.inode = st.st_ino;
      stamp.mode = st.st_mode;
      if (!S_ISDIR(st.st_mode)) {
        stamp.size = st.st_size;
        stamp.changed = st.st_ctim;
      }
    }
    return stamps;
  }

  // The entries added, gone or changed since the last Note, in order (a
  // folder before its entries).
  std::vector<std::string> Changed() const {
    const Stamps now = StampsNow();
    std::vector<std::string> changed;
    // A link is taken as changed always: what it leads to may have.
    for (const auto& [name, stamp] : now)
      if (!noted_.contains(name) || !(noted_.at(name) == stamp) || S_ISLNK(stamp.mode)) changed.push_back(name);
    for (const auto& [name, stamp] : noted_)
      if (!now.contains(name)) changed.push_back(name);
    std::sort(changed.begin(), changed.end());
    return changed;
  }

  static bool Later(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec > b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec > b.tv_nsec);
  }

  // Notes the root as the kept copy, and waits until a change would take a
  // later ctime than any noted.
  void Note() {
    noted_ = StampsNow();
    struct timespec latest {};
    for (const auto& [name, stamp] : noted_)
      if (Later(stamp.changed, latest)) latest = stamp.changed;
    // The clock file times take, read from a file of no name beside the root.
    for (;;) {
      const int fd = ::open(root_.parent_path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      struct stat st {};
      const bool read = fd >= 0 && ::futimens(fd, nullptr) == 0 && ::fstat(fd, &st) == 0;
      if (fd >= 0) ::close(fd);
      if (!read) throw std::runtime_error("no file can be made beside " + root_.string());
      if (Later(st.st_ctim, latest)) return;
      ::usleep(500);
    }
  }

  std::filesystem::path root_, kept_;
  RootFiles keptFiles_;
  Stamps noted_;
};

// The entries that differ, by name ("+name": only in `got`), for a failure
// message; empty when both hold the same.
template <typename Entries>
std::string DifferingEntries(const Entries& want, const Entries& got) {
  std::string out;
  for (const auto& [name, held] : want)
    if (!got.contains(name) || got.at(name) != held) out += " " + name;
  for (const auto& [name, held] : got)
    if (!want.contains(name)) out += " +" + name;
  return out;
}

// The files that differ, by name.
inline std::string DifferingFiles(const RootFiles& want, const RootFiles& got) { return DifferingEntries(want, got); }

// Every row of every table of a database, as text, by table; a table that
// holds none is left out. The commits' own bookkeeping is left out too: the
// files they put in place this boot (kept against a power cut) and SQLite's
// counters.
using RootRows = std::map<std::string, std::vector<std::string>>;
inline RootRows RowsOf(const std::filesystem::path& database) {
  Database db(database);
  RootRows tables;
  for (const DbRow& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table'", {}, "tables")) {
    const std::string table = t.Text("name");
    if (table == "UnflushedFiles" || table == "sqlite_sequence") continue;
    std::vector<std::string> rows;
    db.ForEachRow("SELECT * FROM \"" + table + "\"", {}, table, [&rows](const DbCursor& row) {
      std::string text;
      for (int i = 0; i < row.ColumnCount(); ++i) {
        if (!row.AppendText(i, text)) text += "NULL";
        text += "|";
      }
      rows.push_back(std::move(text));
    });
    std::sort(rows.begin(), rows.end());
    if (!rows.empty()) tables[table] = std::move(rows);
  }
  return tables;
}

}  // namespace tvr::testing_support
