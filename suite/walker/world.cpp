/*
 * Builds a temporary folder tree, points the process environment at homes inside it, and reports
 * file changes as lines of text. Make comes first, since the other steps rest on the paths it
 * records; Watch then takes a baseline, and each Changes call compares against it and moves it
 * forward. The programs' home is compared by full listings. Folders outside come through fanotify
 * events, or through lists of names when fanotify_ stays negative, and that one descriptor decides
 * which path Watch, Says and Changes take.
 */
#include "suite/walker/world.h"

#include <fcntl.h>
#include <sys/fanotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace tvr::desktop {

namespace fs = std::filesystem;

namespace {

// The folders of a home that the programs and the libraries they use write
// into: their settings, caches and data.
const std::vector<std::string>& HomeFolders() {
  static const std::vector<std::string> folders{".config", ".cache", ".local/share"};
  return folders;
}

// Changes this process's own environment, so only programs started afterwards inherit the new
// home; those already running keep theirs.
void SetHome(const fs::path& home) {
  for (const std::string& sub : HomeFolders()) fs::create_directories(home / sub);
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
}

// Compares normalized text without touching the disk. The '/' check keeps siblings apart:
// "/tmp/walk-ab" starts with "/tmp/walk-a" but is not inside it.
bool Inside(const fs::path& path, const fs::path& folder) {
  const std::string p = path.lexically_normal().string(), f = folder.lexically_normal().string();
  return p == f || (p.size() > f.size() && p.compare(0, f.size(), f) == 0 && p[f.size()] == '/');
}

}  // namespace

WalkWorld::~WalkWorld() {
  if (fanotify_ >= 0) ::close(fanotify_);
}

bool WalkWorld::Make(const fs::path& base) {
  std::error_code ec;
  started_ = fs::current_path(ec);
  // Read before SetHome overwrites HOME, or the real home could no longer be found for the watch.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') realHome_ = home;
  std::string pattern = (fs::absolute(base) / "walk-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return false;
  // mkdtemp has filled in the X's in place. The canonical form matters because Inside compares
  // paths as text, so a symbolic link in the base would hide a match.
  folder_ = fs::canonical(pattern);
  home_ = folder_ / "home";
  SetHome(folder_ / "window-manager");
  ::setenv("TMPDIR", folder_.c_str(), 1);
  fs::current_path(folder_, ec);
  return !ec;
}

void WalkWorld::ForPrograms() { SetHome(home_); }

WalkWorld::Listing WalkWorld::List(const fs::path& folder, bool deep) {
  Listing listing;
  std::error_code ec;
  // lstat describes a link itself, not its target, and an entry that vanished meanwhile is
  // skipped. A folder gets no time, so a new file in it is reported once, not also as a change of
  // the folder.
  const auto note = [&](const fs::directory_entry& entry) {
    struct stat st {};
    if (::lstat(entry.path().c_str(), &st) != 0) return;
    listing[fs::relative(entry.path(), folder, ec).string()] =
        S_ISDIR(st.st_mode) ? std::string("folder")
                            : std::to_string(st.st_size) + " bytes, changed " + std::to_string(st.st_mtim.tv_sec) +
                                  "." + std::to_string(st.st_mtim.tv_nsec);
  };
  if (deep)
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
      note(*it);
  else
    for (const auto& entry : fs::directory_iterator(folder, ec)) note(entry);
  return listing;
}

// The names in a folder, each a file or a folder: what others change there
// (a file's time, a folder's) is left out.
WalkWorld::Listing WalkWorld::Names(const fs::path& folder) {
  Listing names;
  // With sizes and times dropped, a rewritten file looks unchanged; only names that come, go or
  // switch between file and folder show.
  for (const auto& [name, how] : List(folder, false)) names[name] = how == "folder" ? how : "file";
  return names;
}

void WalkWorld::MarkFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec) || Inside(folder, folder_)) return;
  // FAN_EVENT_ON_CHILD reports on direct children, not on deeper levels, and FAN_ONDIR adds events
  // about folders themselves.
  constexpr uint64_t kMask =
      FAN_CREATE | FAN_DELETE | FAN_MOVED_FROM | FAN_MOVED_TO | FAN_CLOSE_WRITE | FAN_ONDIR | FAN_EVENT_ON_CHILD;
  if (::fanotify_mark(fanotify_, FAN_MARK_ADD | FAN_MARK_ONLYDIR, kMask, AT_FDCWD, folder.c_str()) != 0) return;
  alignas(file_handle) char space[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
  auto* handle = reinterpret_cast<file_handle*>(space);
  // Goes in as the room available and comes back as the handle's real size, which the key below
  // relies on.
  handle->handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  if (::name_to_handle_at(AT_FDCWD, folder.c_str(), handle, &mount, 0) != 0) return;
  // Events builds its lookup key in the same way, type then raw bytes; the two must stay identical
  // or no event finds its folder.
  marked_[std::to_string(handle->handle_type) + ":" +
          std::string(reinterpret_cast<const char*>(handle->f_handle), handle->handle_bytes)] = folder;
  watched_.push_back(folder.string());
}

void WalkWorld::Watch() {
  homeListing_ = List(home_, true);
  std::vector<fs::path> outside{fs::path("/"), fs::path("/tmp"), started_};
  if (!realHome_.empty()) {
    outside.push_back(realHome_);
    for (const std::string& sub : HomeFolders()) outside.push_back(realHome_ / sub);
  }
  fanotify_ = ::fanotify_init(FAN_CLASS_NOTIF | FAN_CLOEXEC | FAN_NONBLOCK | FAN_REPORT_DFID_NAME, O_RDONLY);
  if (fanotify_ >= 0) {
    // The walker may have been started in /tmp or in the home; the set keeps such a folder from
    // being marked and listed twice.
    std::set<fs::path> once;
    for (const fs::path& folder : outside)
      if (once.insert(folder.lexically_normal()).second) MarkFolder(folder);
    return;
  }
  for (const fs::path& folder : {fs::path("/"), started_})
    if (!folder.empty() && !Inside(folder, folder_)) listings_[folder] = Names(folder);
}

std::string WalkWorld::Says() const {
  std::string text = "the walk's folder: " + folder_.string() + "; watched outside it: the programs' home";
  if (fanotify_ >= 0) {
    for (const std::string& folder : watched_) text += ", " + folder;
    return text + " (each change by its process)";
  }
  for (const auto& [folder, listing] : listings_) text += ", " + folder.string();
  return text + " (their names only: the kernel does not say who changes a file here)";
}

std::vector<std::string> WalkWorld::Events(const std::function<bool(pid_t)>& ours) {
  std::vector<std::string> changes;
  alignas(fanotify_event_metadata) char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fanotify_, buffer, sizeof buffer);
    // The descriptor is non-blocking, so an empty queue ends the loop instead of waiting for the
    // next change.
    if (n <= 0) break;
    for (auto* e = reinterpret_cast<fanotify_event_metadata*>(buffer); FAN_EVENT_OK(e, n); e = FAN_EVENT_NEXT(e, n)) {
      // Tested before `ours`, because an overflow belongs to no single process and would otherwise
      // be dropped.
      if (e->mask & FAN_Q_OVERFLOW) {
        changes.push_back("the watch outside lost events (too many at once)");
        continue;
      }
      if (!ours(e->pid)) continue;
      std::string where = "a folder outside", name;
      for (size_t at = e->metadata_len; at < e->event_len;) {
        const auto* info = reinterpret_cast<const fanotify_event_info_fid*>(reinterpret_cast<const char*>(e) + at);
        // A record of length zero would never advance `at`, so the loop stops here.
        if (info->hdr.len == 0) break;
        if (info->hdr.info_type == FAN_EVENT_INFO_TYPE_DFID_NAME || info->hdr.info_type == FAN_EVENT_INFO_TYPE_DFID) {
          const auto* handle = reinterpret_cast<const file_handle*>(info->handle);
          const std::string key = std::to_string(handle->handle_type) + ":" +
                                  std::string(reinterpret_cast<const char*>(handle->f_handle), handle->handle_bytes);
          if (const auto found = marked_.find(key); found != marked_.end()) where = found->second.string();
          // The name follows the handle's bytes, ending in a null. The handle of /tmp with the
          // name "a.txt" gives /tmp/a.txt; "." means the folder itself.
          if (info->hdr.info_type == FAN_EVENT_INFO_TYPE_DFID_NAME)
            name = reinterpret_cast<const char*>(handle->f_handle) + handle->handle_bytes;
        }
        at += info->hdr.len;
      }
      const fs::path path = name.empty() || name == "." ? fs::path(where) : fs::path(where) / name;
      if (Inside(path, folder_) || Allowed(path)) continue;
      // One event can carry several bits, and the first match wins: a file created and then
      // written reads as "made".
      const char* what = (e->mask & FAN_CREATE)       ? "made"
                         : (e->mask & FAN_DELETE)     ? "removed"
                         : (e->mask & FAN_MOVED_FROM) ? "moved away"
                         : (e->mask & FAN_MOVED_TO)   ? "moved in"
                                                      : "written";
      std::string who = std::to_string(e->pid);
      std::string comm;
      // The process may have ended by now; its number alone is then reported.
      if (FILE* f = std::fopen(("/proc/" + who + "/comm").c_str(), "r")) {
        char line[64] = {};
        if (std::fgets(line, sizeof line, f) != nullptr) comm = line;
        std::fclose(f);
      }
      if (!comm.empty() && comm.back() == '\n') comm.pop_back();
      changes.push_back(path.string() + (e->mask & FAN_ONDIR ? " (a folder)" : "") + " " + what + " by " +
                        (comm.empty() ? "process " + who : comm + " (" + who + ")"));
      if (e->fd >= 0) ::close(e->fd);
    }
  }
  return changes;
}

std::vector<std::string> WalkWorld::Changes(const std::function<bool(pid_t)>& ours) {
  std::vector<std::string> changes;
  // If `was` holds a at 3 bytes and `is` holds a at 5 bytes plus a new b, the lines are "a
  // written" and "b made". A rename shows as one name made and another removed.
  const auto compare = [&](const fs::path& folder, Listing& was, const Listing& is) {
    for (const auto& [name, how] : is)
      if (Allowed(folder / name))
        continue;
      else if (const auto found = was.find(name); found == was.end())
        changes.push_back((folder / name).string() + " made");
      else if (found->second != how)
        changes.push_back((folder / name).string() + " written");
    for (const auto& [name, how] : was)
      if (is.count(name) == 0) changes.push_back((folder / name).string() + " removed");
    // The new state becomes the baseline, so the next call does not report the same change again.
    was = is;
  };
  compare(home_, homeListing_, List(home_, true));
  if (fanotify_ >= 0) {
    const std::vector<std::string> events = Events(ours);
    changes.insert(changes.end(), events.begin(), events.end());
  }
  for (auto& [folder, listing] : listings_) compare(folder, listing, Names(folder));
  return changes;
}

bool WalkWorld::Allowed(const fs::path& path) const {
  // Matches whole paths only: allowing a folder does not allow the files in it.
  return std::find(allowed_.begin(), allowed_.end(), path.lexically_normal()) != allowed_.end();
}

void WalkWorld::Remove() {
  std::error_code ec;
  // Leaves the folder before deleting it, as Make had made it the working folder.
  if (!started_.empty()) fs::current_path(started_, ec);
  if (!folder_.empty()) fs::remove_all(folder_, ec);
}

}  // namespace tvr::desktop
